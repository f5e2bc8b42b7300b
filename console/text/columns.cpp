#include "console/text/columns.h"

#include <fmt/compile.h>
#include <fmt/format.h>

namespace con {

Columns& Columns::right(std::string_view text, size_t width, size_t cut) {
  text = text.substr(0, cut);
  if (width > text.size()) blank(width - text.size());
  return this->text(text);
}

Columns& Columns::left(std::string_view text, size_t width, size_t cut) {
  text = text.substr(0, cut);
  this->text(text);
  return width > text.size() ? blank(width - text.size()) : *this;
}

Columns& Columns::whole(int64_t value, size_t width) {
  char digits[24];  // any int64_t with its sign
  const char* end = fmt::format_to(digits, FMT_COMPILE("{}"), value);
  return right({digits, static_cast<size_t>(end - digits)}, width);
}

Columns& Columns::fixed(double value, size_t width, int places) {
  // Held on the stack but for the rare value of hundreds of digits.
  fmt::memory_buffer digits;
  fmt::format_to(fmt::appender(digits), FMT_COMPILE("{:.{}f}"), value, places);
  return right({digits.data(), digits.size()}, width);
}

}  // namespace con
