#pragma once
// The keys of a list popup, and what the mouse stands for in it: the wheel
// is Up and Down; a click on an entry makes it current by pressing Up or
// Down until the cursor (which the popup keeps on its current entry) is on
// the clicked row, and a click on the current entry (the second click on
// it, or a double click) is Enter. Clicks outside the list are ignored.
#include <optional>

#include "console/screen/platform.h"

namespace con {

// The cells of a popup's entries, rows and columns from 1.
struct ListArea {
  int top, bottom, left, right;
  bool holds(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
};

class ListInput {
 public:
  explicit ListInput(ListArea area) : area_(area) {}

  // The next key, pressed or stood for by the mouse.
  KeyPress read();

 private:
  std::optional<KeyPress> step_to_clicked_row();

  ListArea area_;
  std::optional<int> clicked_row_;  // where a click asked the cursor to go
  int last_distance_ = -1;          // rows from there before the last step, -1 before the first
};

}  // namespace con
