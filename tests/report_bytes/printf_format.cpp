// The C library's formatting, as the report fields were formatted before
// the column writer of console/text. Linked ahead of console_text, these
// definitions take the place of its fields, so that the same generated
// projects can be reported both ways and the texts compared. (con::format
// is the C library's vsnprintf already.)
#include "console/text/columns.h"
#include "console/text/format.h"

namespace con {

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
