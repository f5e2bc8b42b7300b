#include "console/text/format.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "console/text/format_printf.h"

namespace con {

namespace {

// The reports are made of thousands of short fixed-width fields, and the C
// library's printf spends most of its time on machinery those fields never
// need (locales, streams, wide characters, multi-precision rounding). The
// plain conversions are therefore done here: '%' [-] [width] [.precision]
// [l] and one of d i u c s f, and "%%". Numbers are converted by
// std::to_chars, which is defined to give the same characters as printf in
// the "C" locale. Any other form (other flags, '*', other lengths or
// conversions, a null string, a number that is not finite) hands the whole
// call to vsnprintf.

struct conversion {
  bool left = false;   // '-': pad on the right
  int width = 0;       // minimum width, padded with blanks
  int precision = -1;  // -1 when none is given
  bool long_arg = false;
  char kind = 0;
};

constexpr int max_precision = 60;  // keeps a converted double within number_buffer
constexpr size_t number_buffer = 400;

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
    if (c.precision > max_precision) return nullptr;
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

constexpr int short_precision = 3;                  // 10^3 < 2^10, so that 53 + 10 bits fit in 64
constexpr double whole_limit = 9007199254740992.0;  // 2^53
constexpr uint64_t powers_of_ten[short_precision + 1] = {1, 10, 100, 1000};

// The value rounded to `precision` places, times 10^precision: the exact
// binary value m * 2^e scaled in whole numbers and rounded half to even, as
// printf rounds. For |value| < 2^53 and a precision of at most 3.
uint64_t scaled_round(double magnitude, int precision) {
  // magnitude = mantissa * 2^-shift, with the bits of the IEEE double.
  const auto bits = std::bit_cast<uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 52);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  const uint64_t mantissa = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
  const int shift = biased == 0 ? 1074 : 1075 - biased;
  const uint64_t scaled = mantissa * powers_of_ten[precision];  // below 2^63
  if (shift <= 0) return scaled << -shift;
  if (shift >= 64) return 0;  // below a quarter of the last place
  const uint64_t whole = scaled >> shift;
  const uint64_t rest = scaled & ((uint64_t{1} << shift) - 1);
  const uint64_t half = uint64_t{1} << (shift - 1);
  return rest > half || (rest == half && (whole & 1) != 0) ? whole + 1 : whole;
}

// Writes "%.<precision>f" of a finite value at `text`; the end, or nullptr
// when it does not fit.
char* write_fixed(char* text, double value, int precision) {
  const double magnitude = std::fabs(value);
  if (precision > short_precision || magnitude >= whole_limit) {
    const auto [end, error] = std::to_chars(text, text + number_buffer, value, std::chars_format::fixed, precision);
    return error == std::errc() ? end : nullptr;
  }
  char* p = text;
  if (std::signbit(value)) *p++ = '-';
  const uint64_t scaled = scaled_round(magnitude, precision);
  const uint64_t unit = powers_of_ten[precision];
  p = std::to_chars(p, text + number_buffer, scaled / unit).ptr;
  if (precision > 0) {
    *p++ = '.';
    uint64_t places = scaled % unit;
    for (int k = precision - 1; k >= 0; --k) {
      p[k] = static_cast<char>('0' + places % 10);
      places /= 10;
    }
    p += precision;
  }
  return p;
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
      const double value = va_arg(args, double);
      if (!std::isfinite(value)) return false;
      char text[number_buffer];
      const char* end = write_fixed(text, value, c.precision < 0 ? 6 : c.precision);
      if (end == nullptr) return false;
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
