#include "console/text/format.h"

#include <charconv>
#include <cstdarg>
#include <cstring>

#include "console/text/fixed.h"
#include "console/text/format_printf.h"

namespace con {

namespace {

// The reports are made of thousands of short fixed-width fields, and the C
// library's printf spends most of its time on machinery those fields never
// need (locales, streams, wide characters, multi-precision rounding). The
// plain conversions are therefore done here: '%' [-] [width] [.precision]
// [l] and one of d i u c s f, and "%%". Numbers are converted by
// std::to_chars and write_fixed, which give the same characters as printf
// in the "C" locale. Any other form (other flags, '*', other lengths or
// conversions, a null string) hands the whole call to vsnprintf.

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
    if (c.precision > most_fixed_places) return nullptr;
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

// Collects the text of one call in a buffer on the stack, so that the
// string grows once or a few times per call rather than once per piece.
class sink {
 public:
  explicit sink(std::string& out) : out_(out) {}
  sink(const sink&) = delete;
  sink& operator=(const sink&) = delete;
  ~sink() { flush(); }

  void put(const char* text, size_t length) {
    if (length > room()) {
      flush();
      if (length > sizeof buffer_) {
        out_.append(text, length);
        return;
      }
    }
    std::memcpy(buffer_ + used_, text, length);
    used_ += length;
  }
  void put(char c) {
    if (room() == 0) flush();
    buffer_[used_++] = c;
  }
  // Copies the format's text up to its next '%' or its end; where it stopped.
  const char* literal(const char* p) {
    for (;;) {
      char* to = buffer_ + used_;
      char* const end = buffer_ + sizeof buffer_;
      while (to < end && *p != '\0' && *p != '%') *to++ = *p++;
      used_ = static_cast<size_t>(to - buffer_);
      if (to < end) return p;
      flush();
    }
  }
  void blanks(size_t count) {
    if (count <= room()) {
      for (size_t k = 0; k < count; ++k) buffer_[used_ + k] = ' ';
      used_ += count;
      return;
    }
    while (count > 0) {
      if (room() == 0) flush();
      const size_t n = count < room() ? count : room();
      std::memset(buffer_ + used_, ' ', n);
      used_ += n;
      count -= n;
    }
  }
  void flush() {
    out_.append(buffer_, used_);
    used_ = 0;
  }

 private:
  size_t room() const { return sizeof buffer_ - used_; }

  std::string& out_;
  char buffer_[512];
  size_t used_ = 0;
};

void put_padded(sink& to, const conversion& c, const char* text, size_t length) {
  const size_t pad = c.width > 0 && static_cast<size_t>(c.width) > length ? static_cast<size_t>(c.width) - length : 0;
  if (!c.left) to.blanks(pad);
  to.put(text, length);
  if (c.left) to.blanks(pad);
}

template <typename Number>
void put_integer(sink& to, const conversion& c, Number value) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  put_padded(to, c, text, static_cast<size_t>(end - text));
}

// Puts one conversion, taking its argument; false when the argument cannot
// be converted here.
bool put_conversion(sink& to, const conversion& c, va_list& args) {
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
      char text[fixed_text_room];
      const char* end = write_fixed(text, va_arg(args, double), c.precision < 0 ? 6 : c.precision);
      put_padded(to, c, text, static_cast<size_t>(end - text));
      return true;
    }
  }
}

// The plain forms; false (with `out` partly appended) at the first other one.
bool append_plain(std::string& out, const char* fmt, va_list& args) {
  sink to(out);
  const char* p = fmt;
  while (*(p = to.literal(p)) != '\0') {
    if (p[1] == '%') {
      to.put('%');
      p += 2;
      continue;
    }
    conversion c;
    p = read_conversion(p + 1, c);
    if (p == nullptr || !put_conversion(to, c, args)) return false;
  }
  return true;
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
