// The C library's printf, as the reports were formatted before the column
// writer of console/text. Linked ahead of console_text, these definitions
// take the place of its fields, so that the same generated projects can be
// reported both ways and the texts compared.
#include <cstdarg>
#include <cstdio>

#include "console/text/columns.h"

namespace con {

namespace {

// The text printf writes for `fmt`.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list measure;
  va_copy(measure, args);
  const int n = std::vsnprintf(nullptr, 0, fmt, measure);
  va_end(measure);
  std::string out(n > 0 ? static_cast<size_t>(n) + 1 : 1, '\0');
  if (n > 0) std::vsnprintf(out.data(), out.size(), fmt, args);
  va_end(args);
  out.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return out;
}

int shown(std::string_view field, size_t cut) { return static_cast<int>(field.size() < cut ? field.size() : cut); }

}  // namespace

// The fields of the column writer through the C library.
Columns& Columns::right(std::string_view field, size_t width, size_t cut) {
  return text(format("%*.*s", static_cast<int>(width), shown(field, cut), std::string(field).c_str()));
}

Columns& Columns::left(std::string_view field, size_t width, size_t cut) {
  return text(format("%-*.*s", static_cast<int>(width), shown(field, cut), std::string(field).c_str()));
}

Columns& Columns::whole(int64_t value, size_t width) {
  return text(format("%*lld", static_cast<int>(width), static_cast<long long>(value)));
}

Columns& Columns::fixed(double value, size_t width, int places) {
  return text(format("%*.*f", static_cast<int>(width), places, value));
}

}  // namespace con
