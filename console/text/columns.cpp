/*
 * Pads report fields and converts numbers inside the buffer of Columns. A number's length is
 * worked out before its digits are written, so the blanks go in first and the digits follow in
 * place. The width is a minimum: a number or text longer than it is written unpadded, and only a
 * cut shortens a text.
 */
#include "console/text/columns.h"

#include <charconv>

#include "console/text/fixed.h"

namespace con {

namespace {

// Characters of `value` in decimal, with its sign.
size_t decimal_length(int64_t value) {
  // Negating in unsigned arithmetic stays defined for the lowest int64_t, whose magnitude no
  // int64_t can hold.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  size_t length = value < 0 ? 2 : 1;
  for (; magnitude >= 10; magnitude /= 10) ++length;
  return length;
}

}  // namespace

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
  const size_t length = decimal_length(value);
  if (width > length) blank(width - length);
  // Asked for after the padding, which may itself have used up the buffer.
  make_room();  // a block holds any int64_t
  used_ = static_cast<size_t>(std::to_chars(buffer_ + used_, buffer_ + buffer_size, value).ptr - buffer_);
  return *this;
}

Columns& Columns::fixed(double value, size_t width, int places) {
  if (const std::optional<ShortFixed> number = short_fixed(value, places)) {
    // -0.04 with 1 place has length 4, for "-0.0".
    const size_t length = text_length(*number);
    if (width > length) blank(width - length);
    make_room();  // a block holds any short fixed-point text
    used_ = static_cast<size_t>(write_fixed(buffer_ + used_, *number) - buffer_);
    return *this;
  }
  return right(fixed_text(value, places), width);
}

std::string left_aligned(std::string_view text, size_t width, size_t cut) {
  std::string field;
  // The unnamed Columns ends with this statement, and its destructor flushes the text into field
  // before the return.
  Columns(field).left(text, width, cut);
  return field;
}

std::string right_aligned(std::string_view text, size_t width, size_t cut) {
  std::string field;
  Columns(field).right(text, width, cut);
  return field;
}

}  // namespace con
