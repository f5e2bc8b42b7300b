#include "console/terminal/cell_output.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

#include <algorithm>
#include <utility>

#undef lines
#undef columns
#undef cursor_visible

namespace con {

namespace {

// A control string with its parameters filled in and terminfo's padding
// (`$<...>`, delays for slow hardware terminals) left out.
std::string filled(const std::string& control, int first, int second = 0) {
  if (control.empty()) return {};
  const char* s = tiparm(control.c_str(), first, second);
  std::string out = s != nullptr ? s : "";
  for (size_t at = out.find("$<"); at != std::string::npos; at = out.find("$<", at)) {
    const size_t end = out.find('>', at);
    if (end == std::string::npos) break;
    out.erase(at, end - at + 1);
  }
  return out;
}

std::string without_padding(const std::string& control) {
  return control.find("$<") == std::string::npos ? control : filled(control, 0);
}

void append_utf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool is_blank(const TerminalCell& cell) { return cell.glyph == U' '; }

}  // namespace

CellOutput::CellOutput(TerminalControls controls) : controls_(std::move(controls)) {
  for (std::string* s : {&controls_.open_line, &controls_.close_line, &controls_.clear_all, &controls_.clear_line_end,
                         &controls_.normal, &controls_.bold, &controls_.cursor_hidden, &controls_.cursor_shown,
                         &controls_.margins_off, &controls_.margins_on})
    *s = without_padding(*s);
}

void CellOutput::forget() {
  known_ = false;
  pen_known_ = false;
  cursor_ = Cursor{};
  cursor_visible_ = -1;
}

void CellOutput::update(const Frame& frame, std::string& out) {
  if (!known_ || frame.rows != rows_ || frame.cols != cols_) clear(frame, out);
  shift_rows(frame, out);
  for (int row = 0; row < rows_; ++row) update_row(frame, row, out);
  // A hidden cursor is left where the drawing ended, and moved when shown.
  if (frame.cursor_visible) move_to(frame.cursor_row, frame.cursor_col, out);
  show_cursor(frame.cursor_visible, out);
}

void CellOutput::release(std::string& out) {
  if (!pen_known_ || !(pen_ == Pen{})) out += controls_.normal;
  show_cursor(true, out);
  forget();
}

// The whole terminal blank in the frame's background, or in the terminal's
// own where clearing does not paint the pen's background: those cells are
// then written as any other changed cell.
void CellOutput::clear(const Frame& frame, std::string& out) {
  rows_ = frame.rows;
  cols_ = frame.cols;
  known_ = true;
  if (controls_.clear_all.empty()) {
    shown_.assign(frame.cells.size(), TerminalCell{U'\0', Pen{}});
    return;
  }
  set_pen(frame.background, out);
  out += controls_.clear_all;
  const Pen left = controls_.erase_with_background ? frame.background : Pen{};
  shown_.assign(frame.cells.size(), TerminalCell{U' ', left});
  cursor_ = Cursor{0, 0};
}

// Whether the frame's row is the one shown `by` rows above it, and is not
// shown already.
bool CellOutput::row_moved(const Frame& frame, int row, int by) const {
  const int from = row - by;
  if (from < 0 || from >= rows_) return false;
  bool same_as_from = true;
  bool same_as_shown = true;
  for (int col = 0; col < cols_ && (same_as_from || same_as_shown); ++col) {
    const TerminalCell& cell = frame.at(row, col);
    same_as_from = same_as_from && cell == shown_[static_cast<size_t>(from * cols_ + col)];
    same_as_shown = same_as_shown && cell == shown_[static_cast<size_t>(row * cols_ + col)];
  }
  return same_as_from && !same_as_shown;
}

// Where a block of rows is to show what is shown one row above or below it
// (a line inserted or deleted in a list), the terminal moves the rows itself.
void CellOutput::shift_rows(const Frame& frame, std::string& out) {
  constexpr int fewest_rows_worth_moving = 3;
  if (controls_.open_line.empty() || controls_.close_line.empty()) return;
  for (const int by : {1, -1}) {
    int first = -1;
    for (int row = 0; row <= rows_; ++row) {
      const bool moved = row < rows_ && row_moved(frame, row, by);
      if (moved && first < 0) first = row;
      if (moved || first < 0) continue;
      if (row - first >= fewest_rows_worth_moving) shift_block(frame, first, row - 1, by, out);
      first = -1;
    }
  }
}

// Rows first..last take the rows `by` (1 or -1) above them: one row is
// deleted past the block and one inserted before it, or the other way
// round, so that the rows outside stay; the row left over is blank.
void CellOutput::shift_block(const Frame& frame, int first, int last, int by, std::string& out) {
  const int deleted = by > 0 ? last : first;
  const int inserted = by > 0 ? first - 1 : last + 1;
  set_pen(frame.background, out);
  move_to(deleted, 0, out);
  out += controls_.close_line;
  cursor_ = Cursor{};
  move_to(inserted, 0, out);
  out += controls_.open_line;
  cursor_ = Cursor{};
  const auto row_at = [this](int row) { return shown_.begin() + static_cast<std::ptrdiff_t>(row * cols_); };
  if (by > 0) {
    std::copy_backward(row_at(first - 1), row_at(last), row_at(last + 1));
  } else {
    std::copy(row_at(first + 1), row_at(last + 2), row_at(first));
  }
  const Pen left = controls_.erase_with_background ? frame.background : Pen{};
  std::fill(row_at(inserted), row_at(inserted + 1), TerminalCell{U' ', left});
}

void CellOutput::update_row(const Frame& frame, int row, std::string& out) {
  for (int col = 0; col < cols_; ++col) {
    if (frame.at(row, col) == shown_at(row, col)) continue;
    if (clear_row_tail(frame, row, col, out)) return;
    if (const int erased = erase_blank_run(frame, row, col, out); erased > 0) {
      col += erased - 1;
      continue;
    }
    write_cell(frame, row, col, out);
  }
}

// Whether the terminal's clearing leaves cells blank in `pen`.
bool CellOutput::clears_to(const Pen& pen) const { return controls_.erase_with_background || pen == Pen{}; }

// Erases a run of cells to be blank in one pen, where that costs less than
// writing them and moving on after them; the number of cells erased, or 0.
int CellOutput::erase_blank_run(const Frame& frame, int row, int from, std::string& out) {
  constexpr int shortest_worth_erasing = 9;
  const TerminalCell first = frame.at(row, from);
  if (controls_.erase_cells.empty() || !is_blank(first) || !clears_to(first.pen)) return 0;
  int end = from;
  while (end < cols_ && frame.at(row, end) == first) ++end;
  if (end - from < shortest_worth_erasing) return 0;
  move_to(row, from, out);
  set_pen(first.pen, out);
  out += filled(controls_.erase_cells, end - from);
  for (int col = from; col < end; ++col) shown_at(row, col) = first;
  return end - from;
}

// Clears the row from `from` on where every cell there is to be blank in one
// pen that clearing leaves, and that costs less than writing the changed
// cells.
bool CellOutput::clear_row_tail(const Frame& frame, int row, int from, std::string& out) {
  if (controls_.clear_line_end.empty()) return false;
  const Pen pen = frame.at(row, from).pen;
  if (!clears_to(pen)) return false;
  int last_changed = from;
  for (int col = from; col < cols_; ++col) {
    const TerminalCell& cell = frame.at(row, col);
    if (!is_blank(cell) || !(cell.pen == pen)) return false;
    if (!(cell == shown_at(row, col))) last_changed = col;
  }
  if (static_cast<size_t>(last_changed - from + 1) <= controls_.clear_line_end.size()) return false;
  move_to(row, from, out);
  set_pen(pen, out);
  out += controls_.clear_line_end;
  for (int col = from; col < cols_; ++col) shown_at(row, col) = TerminalCell{U' ', pen};
  return true;
}

void CellOutput::write_cell(const Frame& frame, int row, int col, std::string& out) {
  const TerminalCell& cell = frame.at(row, col);
  const bool corner = row == rows_ - 1 && col == cols_ - 1;
  // The last cell of the terminal scrolls it on a terminal that wraps at
  // once, unless wrapping can be turned off around it.
  const bool corner_scrolls = corner && controls_.auto_margins && !controls_.wrap_deferred;
  if (corner_scrolls && (controls_.margins_off.empty() || controls_.margins_on.empty())) {
    shown_at(row, col) = cell;
    return;
  }
  move_to(row, col, out);
  set_pen(cell.pen, out);
  if (corner_scrolls) out += controls_.margins_off;
  append_utf8(cell.glyph, out);
  if (corner_scrolls) out += controls_.margins_on;
  shown_at(row, col) = cell;
  // After the last column the cursor waits to wrap or has wrapped: where it
  // is depends on the terminal.
  cursor_ = col + 1 < cols_ ? Cursor{row, col + 1} : Cursor{};
}

void CellOutput::move_to(int row, int col, std::string& out) {
  if (cursor_.row == row && cursor_.col == col) return;
  std::string move = move_bytes(row, col);
  // The cells on the way, already shown and drawn in the pen set, written
  // again where that is shorter.
  if (cursor_.row == row && cursor_.col >= 0 && cursor_.col < col && pen_known_) {
    std::string over;
    for (int c = cursor_.col; c < col && over.size() < move.size(); ++c) {
      const TerminalCell& shown = shown_at(row, c);
      if (!(shown.pen == pen_)) {
        over = move;
        break;
      }
      append_utf8(shown.glyph, over);
    }
    if (over.size() < move.size()) move = over;
  }
  out += move;
  cursor_ = Cursor{row, col};
}

// The shortest of the moves the terminal has: back to the row's start, to a
// column of the same row, or to the row and column.
std::string CellOutput::move_bytes(int row, int col) const {
  if (cursor_.row == row && cursor_.col >= 0) {
    if (col == 0) return "\r";
    if (!controls_.column.empty()) {
      std::string column = filled(controls_.column, col);
      std::string address = filled(controls_.address, row, col);
      return column.size() < address.size() ? column : address;
    }
  }
  return filled(controls_.address, row, col);
}

// Bold can only be turned off with all attributes, which takes the colours
// with it.
void CellOutput::set_pen(const Pen& pen, std::string& out) {
  if (pen_known_ && pen_ == pen) return;
  if (!pen_known_ || (pen_.bold && !pen.bold) || (pen_.fg >= 0 && pen.fg < 0) || (pen_.bg >= 0 && pen.bg < 0)) {
    out += controls_.normal;
    pen_ = Pen{};
    pen_known_ = true;
  }
  if (pen.bold && !pen_.bold) out += controls_.bold;
  if (pen.fg >= 0 && pen.fg != pen_.fg) out += filled(controls_.foreground, pen.fg);
  if (pen.bg >= 0 && pen.bg != pen_.bg) out += filled(controls_.background, pen.bg);
  pen_ = pen;
}

void CellOutput::show_cursor(bool visible, std::string& out) {
  if (cursor_visible_ == (visible ? 1 : 0)) return;
  out += visible ? controls_.cursor_shown : controls_.cursor_hidden;
  cursor_visible_ = visible ? 1 : 0;
}

}  // namespace con
