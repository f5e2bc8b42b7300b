/*
 * Builds a separate Screen holding the size warning, so the program's own grid is left untouched
 * while the notice is shown.
 */
#include "console/screen/size_notice.h"

#include <string>

namespace con {

namespace {

// Text beyond column 80 is cut, and cells beyond the end of the text keep what they held.
void put_line(Screen& grid, int row, const std::string& text, Attr attr) {
  for (int col = 1; col <= screen_cols && col <= static_cast<int>(text.size()); ++col)
    grid.put(row, col, Cell{static_cast<uint8_t>(text[static_cast<size_t>(col - 1)]), attr});
}

}  // namespace

Screen size_notice(int width, int height) {
  const Attr grey = Attr::make(7, 0, false);
  Screen grid;
  grid.clear(grey);
  put_line(grid, 1,
           "Terminal must be at least 80x25 (now " + std::to_string(width) + " x " + std::to_string(height) + ")",
           grey);
  put_line(grid, 2, "Make the window larger, or press Ctrl-C to leave the program.", grey);
  grid.cursor_visible = false;
  return grid;
}

}  // namespace con
