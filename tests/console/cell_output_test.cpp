#include "console/terminal/cell_output.h"

#include <gtest/gtest.h>

#include <string>

namespace con {
namespace {

// A colour terminal that clears with the pen's background, with the usual
// ANSI control strings.
TerminalControls ansi() {
  TerminalControls c;
  c.address = "\x1b[%i%p1%d;%p2%dH";
  c.column = "\x1b[%i%p1%dG";
  c.clear_all = "\x1b[H\x1b[2J";
  c.clear_line_end = "\x1b[K";
  c.erase_cells = "\x1b[%p1%dX";
  c.normal = "\x1b[m";
  c.bold = "\x1b[1m";
  c.foreground = "\x1b[3%p1%dm";
  c.background = "\x1b[4%p1%dm";
  c.cursor_hidden = "\x1b[?25l";
  c.cursor_shown = "\x1b[?25h";
  c.open_line = "\x1b[L";
  c.close_line = "\x1b[M";
  c.margins_off = "\x1b[?7l";
  c.margins_on = "\x1b[?7h";
  c.auto_margins = true;
  c.wrap_deferred = true;
  c.erase_with_background = true;
  return c;
}

constexpr Pen white{7, 0, false};
constexpr Pen cyan{6, 0, false};

Frame blank_frame(int rows, int cols) {
  Frame f;
  f.rows = rows;
  f.cols = cols;
  f.background = white;
  f.cells.assign(static_cast<size_t>(rows * cols), TerminalCell{U' ', white});
  return f;
}

void put(Frame& f, int row, int col, const std::u32string& text, Pen pen) {
  for (char32_t c : text) f.cells[static_cast<size_t>(row * f.cols + col++)] = TerminalCell{c, pen};
}

// The bytes of the update from `before` to `after`, once `before` is shown.
std::string change(CellOutput& out, const Frame& before, const Frame& after) {
  std::string bytes;
  out.update(before, bytes);
  bytes.clear();
  out.update(after, bytes);
  return bytes;
}

TEST(CellOutput, SendsOnlyWhatChangesAndKeepsThePenBetweenUpdates) {
  struct Case {
    const char* name;
    Frame before;
    Frame after;
    std::string bytes;
  };
  Frame field = blank_frame(3, 10);
  put(field, 1, 2, U"12345", cyan);
  field.cursor_row = 1;
  field.cursor_col = 7;
  Frame typed = field;
  put(typed, 1, 7, U"6", cyan);
  typed.cursor_col = 8;
  Frame moved = field;
  moved.cursor_row = 2;
  moved.cursor_col = 0;
  Frame glyph = field;
  put(glyph, 0, 0, U"\u2550", white);
  Frame bold = field;
  put(bold, 1, 2, U"1", Pen{6, 0, true});
  Frame bold_last = field;
  put(bold_last, 1, 6, U"5", Pen{6, 0, true});
  Frame erased = field;
  put(erased, 1, 2, U"     ", white);
  Frame hidden = field;
  hidden.cursor_visible = false;
  const Case cases[] = {
      // The cyan pen of the field is still set: the digit alone.
      {"typed digit", field, typed, "6"},
      {"nothing changed", field, field, ""},
      {"cursor only", field, moved, "\x1b[3;1H"},
      {"glyph as UTF-8, pen set where it changes", field, glyph, "\x1b[1;1H\x1b[37m\xe2\x95\x90\x1b[2;8H"},
      {"bold turned on", field, bold, "\x1b[3G\x1b[1m1\x1b[8G"},
      // Bold goes only with all attributes, and the colours with it.
      {"bold turned off", bold_last, field, "\x1b[7G\x1b[m\x1b[36m\x1b[40m5"},
      // The rest of the row is blank: cleared to its end in its colours.
      {"erased to the row's end", field, erased, "\x1b[3G\x1b[37m\x1b[K\x1b[8G"},
      {"cursor hidden", field, hidden, "\x1b[?25l"},
  };
  for (const Case& c : cases) {
    CellOutput out(ansi());
    EXPECT_EQ(change(out, c.before, c.after), c.bytes) << c.name;
  }
}

// With moves by rows and columns, the cheapest way there is taken, and a
// row's changes are drawn from whichever end costs less from the cursor on
// to the next row's.
TEST(CellOutput, MovesAndErasesByWhatTheyCost) {
  struct Case {
    const char* name;
    Frame before;
    Frame after;
    std::string bytes;
  };
  TerminalControls controls = ansi();
  controls.down = "\n";
  controls.right = "\x1b[%p1%dC";
  controls.left = "\x1b[%p1%dD";
  Frame field = blank_frame(3, 10);
  put(field, 1, 2, U"12345", cyan);
  field.cursor_row = 1;
  field.cursor_col = 7;
  Frame moved = field;
  moved.cursor_row = 2;
  moved.cursor_col = 0;
  Frame moved_right = field;
  moved_right.cursor_row = 2;
  moved_right.cursor_col = 9;
  // Two rows of results, each with a label in another pen between them.
  Frame results = blank_frame(3, 12);
  for (int row = 0; row < 2; ++row) {
    put(results, row, 2, U"xxxxxx", white);
    put(results, row, 8, U"ab", cyan);
    put(results, row, 10, U"yy", white);
  }
  Frame erased = blank_frame(3, 12);
  for (int row = 0; row < 2; ++row) put(erased, row, 8, U"ab", cyan);
  erased.cursor_visible = false;
  const Case cases[] = {
      {"down and back to the row's start", field, moved, "\n\r"},
      {"down and right by columns", field, moved_right, "\n\x1b[2C"},
      // The first row from its end, leaving the cursor above the second
      // row's first change, which is drawn from its start; the last column
      // is cleared rather than written, which would lose the cursor.
      {"erased around a label", results, erased, "\x1b[11G\x1b[K\x1b[3G\x1b[6X\n\x1b[6X\x1b[8C\x1b[K\x1b[?25l"},
  };
  for (const Case& c : cases) {
    CellOutput out(controls);
    EXPECT_EQ(change(out, c.before, c.after), c.bytes) << c.name;
  }
}

TEST(CellOutput, StartsWithTheNormalPenAndAClearScreenInTheBackground) {
  CellOutput out(ansi());
  Frame f = blank_frame(2, 4);
  put(f, 0, 0, U"ab", cyan);
  std::string bytes;
  out.update(f, bytes);
  EXPECT_EQ(bytes, "\x1b[m\x1b[37m\x1b[40m\x1b[H\x1b[2J\x1b[36mab\r\x1b[?25h");
  bytes.clear();
  out.forget();
  out.update(f, bytes);
  EXPECT_EQ(bytes.rfind("\x1b[m\x1b[37m\x1b[40m\x1b[H\x1b[2J", 0), 0u) << "a forgotten terminal is cleared again";
}

// Without clearing in the pen's background, a cleared terminal shows its own
// background, and every cell in another is written.
TEST(CellOutput, WritesTheBlanksWhereClearingLeavesTheTerminalsBackground) {
  TerminalControls c = ansi();
  c.erase_with_background = false;
  CellOutput out(c);
  Frame f = blank_frame(1, 3);
  f.cursor_visible = false;
  std::string bytes;
  out.update(f, bytes);
  EXPECT_EQ(bytes, "\x1b[m\x1b[37m\x1b[40m\x1b[H\x1b[2J   \x1b[?25l");
}

// A line opened in a list: the rows below it are moved down by the
// terminal, one row deleted after them so that the rows further down stay.
TEST(CellOutput, RowsThatMoveByOneAreMovedByTheTerminal) {
  CellOutput out(ansi());
  Frame before = blank_frame(7, 4);
  before.cursor_visible = false;
  for (int row = 1; row <= 4; ++row) put(before, row, 0, std::u32string(1, U'0' + row), white);
  put(before, 6, 0, U"end", white);
  Frame after = before;
  put(after, 1, 0, U"n", white);
  for (int row = 2; row <= 5; ++row) put(after, row, 0, std::u32string(1, U'0' + row - 1), white);
  EXPECT_EQ(change(out, before, after), "\x1b[6;1H\x1b[M\x1b[2;1H\x1b[L\x1b[2;1Hn");
  Frame back = before;
  EXPECT_EQ(change(out, after, back), "\r\x1b[M\x1b[6;1H\x1b[L");
}

TEST(CellOutput, TheLastCellOfAWrappingTerminalIsWrittenWithWrappingOff) {
  TerminalControls c = ansi();
  c.wrap_deferred = false;
  CellOutput out(c);
  Frame before = blank_frame(2, 2);
  before.cursor_visible = false;
  Frame after = before;
  put(after, 1, 1, U"x", white);
  EXPECT_EQ(change(out, before, after), "\x1b[2;2H\x1b[?7lx\x1b[?7h");
}

TEST(CellOutput, ReleaseLeavesTheNormalPenAndTheCursorShown) {
  CellOutput out(ansi());
  Frame f = blank_frame(1, 2);
  f.cursor_visible = false;
  std::string bytes;
  out.update(f, bytes);
  bytes.clear();
  out.release(bytes);
  EXPECT_EQ(bytes, "\x1b[m\x1b[?25h");
}

}  // namespace
}  // namespace con
