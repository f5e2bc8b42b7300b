#pragma once
// Appending printf-style text through the C library's vsnprintf: the
// formatter's way for the forms it does not convert itself.
#include <cstdarg>
#include <cstdio>
#include <string>

namespace con {

inline void append_printf(std::string& out, const char* fmt, va_list args) {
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

}  // namespace con
