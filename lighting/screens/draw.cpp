/*
 * Writes coloured text through the console's cursor and colour state, which put and out leave
 * changed and put_back restores.
 */
#include "lighting/screens/draw.h"

#include "console/screen/platform.h"

namespace lighting {

void put(int16_t row, int16_t col, std::string_view text, int16_t colour) {
  con::_settextposition(row, col);
  out(text, colour);
}

void out(std::string_view text, int16_t colour) {
  con::_settextcolor(colour);
  con::_outtext(text);
}

void put_back(int16_t row, int16_t col, std::string_view text, int16_t colour) {
  // Position and colour are read before put changes them both.
  const con::rccoord at = con::_gettextposition();
  const int16_t before = con::_gettextcolor();
  put(row, col, text, colour);
  con::_settextcolor(before);
  con::_settextposition(at.row, at.col);
}

std::string repeat(char c, int count) { return count > 0 ? std::string(static_cast<size_t>(count), c) : std::string{}; }

std::string fit(std::string text, int width) {
  // A five-digit value in a field of 3 gives three stars; text as wide as the field passes
  // unchanged.
  if (static_cast<int>(text.size()) > width) return repeat('*', width);
  return text;
}

void go(uint16_t row, uint16_t col) { con::_settextposition(static_cast<int16_t>(row), static_cast<int16_t>(col)); }

}  // namespace lighting
