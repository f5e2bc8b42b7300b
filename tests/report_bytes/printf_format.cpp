// The C library's formatting, as the reports were formatted before the
// formatter and the column writer of console/text. Linked ahead of
// console_text, these definitions take the place of both, so that the same
// generated projects can be reported both ways and the texts compared.
#include <cstdarg>
#include <cstdio>

#include "console/text/columns.h"
#include "console/text/format.h"
#include "console/text/format_printf.h"

namespace con {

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

namespace {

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
