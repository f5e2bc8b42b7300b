#include "console/text/format.h"

#include <cstdarg>
#include <cstdio>

namespace con {

namespace {

// Measures the text first, then writes it in place at the end of `out`.
void append_formatted(std::string& out, const char* fmt, va_list args) {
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
