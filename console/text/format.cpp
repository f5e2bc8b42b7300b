#include "console/text/format.h"

#include <charconv>
#include <cstdarg>
#include <cstring>

#include "console/text/columns.h"
#include "console/text/fixed.h"
#include "console/text/format_printf.h"

namespace con {

namespace {

// The reports are made of thousands of short fixed-width fields, and the C
// library's printf spends most of its time on machinery those fields never
// need (locales, streams, wide characters, multi-precision rounding). Until
// the callers write their fields with con::Columns or {fmt} (see format.h),
// the plain conversions are therefore done here: '%' [-] [width]
// [.precision] [l] and one of d i u c s f, and "%%". Numbers are converted
// by std::to_chars and fixed.h (quick exact code or {fmt}), which give the
// same characters as printf in the "C" locale. Any other form (other flags, '*',
// other lengths or conversions, a null string) hands the whole call to
// vsnprintf.

struct conversion {
  bool left = false;   // '-': pad on the right
  int width = 0;       // minimum width, padded with blanks
  int precision = -1;  // -1 when none is given
  bool long_arg = false;
  char kind = 0;
};

int read_digits(const char*& p) {
  int n = 0;
  while (*p >= '0' && *p <= '9' && n < 10000) n = n * 10 + (*p++ - '0');
  return n;
}

// Reads the conversion after a '%'; nullptr when it is not one of the plain forms.
const char* read_conversion(const char* p, conversion& c) {
  if (*p == '-') {
    c.left = true;
    ++p;
  }
  c.width = read_digits(p);
  if (*p == '.') {
    ++p;
    c.precision = read_digits(p);
  }
  if (*p == 'l') {
    c.long_arg = true;
    ++p;
  }
  c.kind = *p;
  switch (c.kind) {
    case 'd':
    case 'i':
    case 'u':
      return c.precision < 0 ? p + 1 : nullptr;
    case 'c':
    case 's':
      return c.long_arg ? nullptr : p + 1;
    case 'f':
      return p + 1;
    default:
      return nullptr;
  }
}

// The pieces of one call are gathered by the column writer, so that the
// string grows once or a few times per call rather than once per piece.
void put_padded(Columns& to, const conversion& c, const char* text, size_t length) {
  const std::string_view piece(text, length);
  const size_t width = c.width > 0 ? static_cast<size_t>(c.width) : 0;
  if (c.left)
    to.left(piece, width);
  else
    to.right(piece, width);
}

template <typename Number>
void put_integer(Columns& to, const conversion& c, Number value) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  put_padded(to, c, text, static_cast<size_t>(end - text));
}

// Puts one conversion, taking its argument; false when the argument cannot
// be converted here.
bool put_conversion(Columns& to, const conversion& c, va_list& args) {
  switch (c.kind) {
    case 'd':
    case 'i':
      if (c.long_arg)
        put_integer(to, c, va_arg(args, long));
      else
        put_integer(to, c, va_arg(args, int));
      return true;
    case 'u':
      if (c.long_arg)
        put_integer(to, c, va_arg(args, unsigned long));
      else
        put_integer(to, c, va_arg(args, unsigned));
      return true;
    case 'c': {
      const char ch = static_cast<char>(va_arg(args, int));
      put_padded(to, c, &ch, 1);
      return true;
    }
    case 's': {
      const char* text = va_arg(args, const char*);
      if (text == nullptr) return false;
      const size_t length = c.precision < 0 ? std::strlen(text) : strnlen(text, static_cast<size_t>(c.precision));
      put_padded(to, c, text, length);
      return true;
    }
    default: {  // 'f'
      const double value = va_arg(args, double);
      const int places = c.precision < 0 ? 6 : c.precision;
      if (c.left) {
        const std::string text = fixed_text(value, places);
        put_padded(to, c, text.data(), text.size());
      } else {
        to.fixed(value, static_cast<size_t>(c.width), places);
      }
      return true;
    }
  }
}

// The plain forms; false (with `out` partly appended) at the first other one.
bool append_plain(std::string& out, const char* fmt, va_list& args) {
  Columns to(out);
  for (const char* p = fmt;;) {
    const char* percent = std::strchr(p, '%');
    if (percent == nullptr) {
      to.text(p);
      return true;
    }
    to.text({p, static_cast<size_t>(percent - p)});
    if (percent[1] == '%') {
      to.text("%");
      p = percent + 2;
      continue;
    }
    conversion c;
    p = read_conversion(percent + 1, c);
    if (p == nullptr || !put_conversion(to, c, args)) return false;
  }
}

void append_formatted(std::string& out, const char* fmt, va_list args) {
  va_list plain;
  va_copy(plain, args);
  const size_t old_size = out.size();
  const bool done = append_plain(out, fmt, plain);
  va_end(plain);
  if (!done) {
    out.resize(old_size);
    append_printf(out, fmt, args);
  }
}

}  // namespace

std::string format(const char* fmt, ...) {
  std::string out;
  va_list args;
  va_start(args, fmt);
  append_formatted(out, fmt, args);
  va_end(args);
  return out;
}

void append_format(std::string& out, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  append_formatted(out, fmt, args);
  va_end(args);
}

}  // namespace con
