// The C library's formatting, as the reports were formatted before the
// formatter of console/text. Linked ahead of console_text, these definitions
// take the place of that formatter, so that the same generated projects can
// be reported both ways and the texts compared.
#include <cstdarg>
#include <cstdio>

#include "console/text/format.h"

namespace con {

namespace {

void append_printf(std::string& out, const char* fmt, va_list args) {
  va_list measure;
  va_copy(measure, args);
  const int n = std::vsnprintf(nullptr, 0, fmt, measure);
  va_end(measure);
  if (n <= 0) return;
  const size_t old_size = out.size();
  out.resize(old_size + static_cast<size_t>(n) + 1);
  std::vsnprintf(out.data() + old_size, static_cast<size_t>(n) + 1, fmt, args);
  out.resize(old_size + static_cast<size_t>(n));
}

}  // namespace

std::string format(const char* fmt, ...) {
  std::string out;
  va_list args;
  va_start(args, fmt);
  append_printf(out, fmt, args);
  va_end(args);
  return out;
}

void append_format(std::string& out, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  append_printf(out, fmt, args);
  va_end(args);
}

}  // namespace con
