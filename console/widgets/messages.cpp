/*
 * Writes coloured messages at chosen places on the screen and puts the colour back, with an
 * optional wait for a key on the message row. The two namespaces hold variants of one writer that
 * differ in how far they clear a line and in whether the key is handed back. Both share one wait,
 * which takes the variant's line clearing as a parameter. KeptRows serves larger notices by
 * copying the screen first and restoring a band of rows at the end.
 */
#include "console/widgets/messages.h"

#include <string>
#include <string_view>

#include "console/screen/platform.h"
#include "console/screen/rows.h"

namespace con {

namespace {

constexpr std::string_view press_any_key = "Press any key to continue> ";

// Leaves its colour in force and the cursor moved, so callers save both beforehand and restore
// what they need.
void write_at(const char* text, int16_t row, int16_t col, int16_t colour) {
  _settextcolor(colour);
  _settextposition(row, col);
  _outtext(text);
}

void blank_cells(int count) {
  if (count > 0) _outtext(std::string(static_cast<size_t>(count), ' '));
}

// Shows the wait text on the message row and reads one key press; returns the last
// byte read (the scan code of an extended key).
template <typename ClearLine>
int16_t wait_any_key(ClearLine clear_line) {
  _settextposition(row::message, 1);
  clear_line();
  // The clearing writes blanks and so moves the cursor; without going back, the wait text would
  // start behind them.
  _settextposition(row::message, 1);
  _outtext(press_any_key);
  const KeyPress key = read_key_press();
  return static_cast<int16_t>(key.first == 0 ? key.scan : key.first);
}

}  // namespace

void ScrPutAt(const char* text, int16_t row, int16_t col, int16_t colour) {
  const rccoord pos = _gettextposition();
  const int16_t before = _gettextcolor();
  write_at(text, row, col, colour);
  _settextposition(pos.row, pos.col);
  _settextcolor(before);
}

void ScrPutHere(const char* text, int16_t colour) {
  const rccoord pos = _gettextposition();
  const int16_t before = _gettextcolor();
  write_at(text, pos.row, pos.col, colour);
  _settextposition(pos.row, pos.col);
  _settextcolor(before);
}

KeptRows::KeptRows(int16_t first, int16_t last) : first_(first), last_(last), kept_(screen()) {}

// Only the rows first_ to last_ are written back. Whatever was drawn on other rows in the meantime
// stays, while the cursor and its visibility return to their earlier state.
KeptRows::~KeptRows() {
  Screen& grid = screen();
  for (int row = first_; row <= last_; ++row)
    for (int col = 1; col <= screen_cols; ++col) grid.put(row, col, kept_.at(row, col));
  grid.cursor = kept_.cursor;
  grid.cursor_visible = kept_.cursor_visible;
}

namespace lighting_io {

// At column 1 this gives 79 blanks; at column 80 the count is 0 and nothing is written.
void scrn_clreol() { blank_cells(80 - _gettextposition().col); }

void ScrPutS(const char* buffer, int16_t Row, int16_t Col, int16_t NewColor, int16_t AnyKey) {
  const rccoord pos = _gettextposition();
  const int16_t before = _gettextcolor();
  write_at(buffer, Row, Col, NewColor);
  if (AnyKey != 0) {
    wait_any_key(scrn_clreol);
    // The cursor goes back only after a key wait; otherwise it stays where the message left it.
    _settextposition(pos.row, pos.col);
  } else {
    present();  // a message without a key wait may precede a long task
  }
  _settextcolor(before);
}

}  // namespace lighting_io

namespace envelope_io {

void scrn_clreol() {
  const rccoord pos = _gettextposition();
  // From column 1 this writes 80 blanks on an ordinary row and 79 on the last one.
  blank_cells((pos.row == row::last ? 80 : 81) - pos.col);
}

int16_t ScrPutS(const char* buffer, int16_t Row, int16_t Col, int16_t NewColor, int16_t AnyKey) {
  const rccoord pos = _gettextposition();
  const int16_t before = _gettextcolor();
  write_at(buffer, Row, Col, NewColor);
  int16_t key = 0;
  if (AnyKey != 0) {
    key = wait_any_key(scrn_clreol);
    // Removes the wait text, so the message row is empty again when the caller goes on.
    _settextposition(row::message, 1);
    scrn_clreol();
    _settextposition(pos.row, pos.col);
  } else {
    present();  // a message without a key wait may precede a long task
  }
  _settextcolor(before);
  return key;
}

}  // namespace envelope_io

}  // namespace con
