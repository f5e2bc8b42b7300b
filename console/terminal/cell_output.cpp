#include "console/terminal/cell_output.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

#include <algorithm>
#include <utility>

#include "console/text/utf8.h"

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

bool is_blank(const TerminalCell& cell) { return cell.glyph == U' '; }

}  // namespace

CellOutput::CellOutput(TerminalControls controls) : controls_(std::move(controls)) {
  for (std::string* s : {&controls_.down, &controls_.open_line, &controls_.close_line, &controls_.clear_all,
                         &controls_.clear_line_end, &controls_.normal, &controls_.bold, &controls_.cursor_hidden,
                         &controls_.cursor_shown, &controls_.margins_off, &controls_.margins_on})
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
  const std::vector<Cursor> next = next_changes(frame);
  for (int row = 0; row < rows_; ++row) update_row(frame, row, next[static_cast<size_t>(row)], out);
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

// The row's changed cells are drawn span by span, from left to right or from
// right to left, whichever sends fewer bytes from where the cursor is to the
// first changed cell below, `next`.
void CellOutput::update_row(const Frame& frame, int row, Cursor next, std::string& out) {
  std::vector<Span> spans = row_spans(frame, row);
  if (spans.size() > 1 && cheaper_backwards(frame, row, spans, next)) std::reverse(spans.begin(), spans.end());
  draw_spans(frame, row, spans, out);
}

std::vector<CellOutput::Span> CellOutput::row_spans(const Frame& frame, int row) const {
  std::vector<Span> spans;
  for (int col = 0; col < cols_; ++col) {
    if (frame.at(row, col) == shown_at(row, col)) continue;
    if (tail_clears(frame, row, col)) {
      spans.push_back({Span::Kind::tail, col, cols_});
      break;
    }
    if (const int end = erasable_run_end(frame, row, col); end > col) {
      spans.push_back({Span::Kind::blanks, col, end});
      col = end - 1;
      continue;
    }
    if (!spans.empty() && spans.back().kind == Span::Kind::cells && spans.back().end == col) {
      spans.back().end = col + 1;
    } else {
      spans.push_back({Span::Kind::cells, col, col + 1});
    }
  }
  return spans;
}

// For each row, the first changed cell of the rows below it (row -1: none).
std::vector<CellOutput::Cursor> CellOutput::next_changes(const Frame& frame) const {
  std::vector<Cursor> next(static_cast<size_t>(rows_));
  Cursor below;
  for (int row = rows_ - 1; row >= 0; --row) {
    next[static_cast<size_t>(row)] = below;
    for (int col = 0; col < cols_; ++col) {
      if (frame.at(row, col) == shown_at(row, col)) continue;
      below = Cursor{row, col};
      break;
    }
  }
  return next;
}

bool CellOutput::cheaper_backwards(const Frame& frame, int row, const std::vector<Span>& spans, Cursor next) {
  const RowState before = row_state(row);
  const auto trial = [&](const std::vector<Span>& order) {
    std::string bytes;
    draw_spans(frame, row, order, bytes);
    if (next.row >= 0) bytes += move_bytes(cursor_, next.row, next.col);
    restore(before, row);
    return bytes;
  };
  const std::string forwards = trial(spans);
  const std::string backwards = trial(std::vector<Span>(spans.rbegin(), spans.rend()));
  return backwards.size() < forwards.size();
}

CellOutput::RowState CellOutput::row_state(int row) const {
  const auto first = shown_.begin() + static_cast<std::ptrdiff_t>(row * cols_);
  return RowState{cursor_, pen_known_, pen_, std::vector<TerminalCell>(first, first + cols_)};
}

void CellOutput::restore(const RowState& state, int row) {
  cursor_ = state.cursor;
  pen_known_ = state.pen_known;
  pen_ = state.pen;
  std::copy(state.cells.begin(), state.cells.end(), shown_.begin() + static_cast<std::ptrdiff_t>(row * cols_));
}

void CellOutput::draw_spans(const Frame& frame, int row, const std::vector<Span>& spans, std::string& out) {
  for (size_t i = 0; i < spans.size(); ++i)
    draw_span(frame, row, spans[i], i + 1 < spans.size() ? spans[i + 1].from : -1, out);
}

// `next_col`: where the row's next span starts, -1 if none.
void CellOutput::draw_span(const Frame& frame, int row, const Span& span, int next_col, std::string& out) {
  const TerminalCell first = frame.at(row, span.from);
  if (span.kind == Span::Kind::cells || (span.kind == Span::Kind::blanks && !erase_is_shorter(row, span, next_col))) {
    for (int col = span.from; col < span.end; ++col) write_cell(frame, row, col, out);
    return;
  }
  move_to(row, span.from, out);
  set_pen(first.pen, out);
  out += span.kind == Span::Kind::tail ? controls_.clear_line_end : filled(controls_.erase_cells, span.end - span.from);
  for (int col = span.from; col < span.end; ++col) shown_at(row, col) = first;
}

// Whether erasing a run of blanks, which leaves the cursor where it was,
// and moving on to the next span costs less than writing the blanks and
// moving on from after them; with no next span, where the cursor is left
// does not count.
bool CellOutput::erase_is_shorter(int row, const Span& span, int next_col) const {
  const size_t erasing = filled(controls_.erase_cells, span.end - span.from).size();
  const size_t writing = static_cast<size_t>(span.end - span.from);
  if (next_col < 0) return erasing < writing;
  const Cursor after = span.end < cols_ ? Cursor{row, span.end} : Cursor{};
  return erasing + move_bytes(Cursor{row, span.from}, row, next_col).size() <
         writing + move_bytes(after, row, next_col).size();
}

// Whether the terminal's clearing leaves cells blank in `pen`.
bool CellOutput::clears_to(const Pen& pen) const { return controls_.erase_with_background || pen == Pen{}; }

// The end of the run of cells from `from` on to be blank in one pen, where
// erasing them is shorter than writing them; `from` where there is none.
int CellOutput::erasable_run_end(const Frame& frame, int row, int from) const {
  const TerminalCell first = frame.at(row, from);
  if (controls_.erase_cells.empty() || !is_blank(first) || !clears_to(first.pen)) return from;
  int end = from;
  while (end < cols_ && frame.at(row, end) == first) ++end;
  return filled(controls_.erase_cells, end - from).size() < static_cast<size_t>(end - from) ? end : from;
}

// Whether the row from `from` on is to be blank in one pen that clearing
// leaves, and clearing costs less than writing the changed cells; writing up
// to the last column loses the cursor, which then takes a whole address.
bool CellOutput::tail_clears(const Frame& frame, int row, int from) const {
  if (controls_.clear_line_end.empty()) return false;
  const Pen pen = frame.at(row, from).pen;
  if (!clears_to(pen)) return false;
  int last_changed = from;
  for (int col = from; col < cols_; ++col) {
    const TerminalCell& cell = frame.at(row, col);
    if (!is_blank(cell) || !(cell.pen == pen)) return false;
    if (!(cell == shown_at(row, col))) last_changed = col;
  }
  const size_t written = static_cast<size_t>(last_changed - from + 1);
  const size_t clearing = controls_.clear_line_end.size();
  const size_t lost_cursor = last_changed == cols_ - 1 ? filled(controls_.address, row, from).size() : 0;
  return written + lost_cursor > clearing;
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
  append_utf8(out, cell.glyph);
  if (corner_scrolls) out += controls_.margins_on;
  shown_at(row, col) = cell;
  // After the last column the cursor waits to wrap or has wrapped: where it
  // is depends on the terminal.
  cursor_ = col + 1 < cols_ ? Cursor{row, col + 1} : Cursor{};
}

void CellOutput::move_to(int row, int col, std::string& out) {
  if (cursor_.row == row && cursor_.col == col) return;
  std::string move = move_bytes(cursor_, row, col);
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
      append_utf8(over, shown.glyph);
    }
    if (over.size() < move.size()) move = over;
  }
  out += move;
  cursor_ = Cursor{row, col};
}

// The shortest of the moves the terminal has from `from`: to the row and
// column, or where the cursor is known and the row is the same or below,
// down row by row and then along the row.
std::string CellOutput::move_bytes(Cursor from, int row, int col) const {
  std::string best = filled(controls_.address, row, col);
  if (from.row < 0 || from.col < 0 || row < from.row) return best;
  if (row > from.row && controls_.down.empty()) return best;
  std::string move;
  for (int r = from.row; r < row; ++r) move += controls_.down;
  move += column_move(from.col, col);
  return best.empty() || move.size() < best.size() ? move : best;
}

// The shortest move along a row from column `from` to `col`: back to the
// row's start, to the column, by a number of columns, or back to the start
// and on from there.
std::string CellOutput::column_move(int from, int col) const {
  if (from == col) return {};
  if (col == 0) return "\r";
  std::string best;
  const auto consider = [&best](std::string move) {
    if (!move.empty() && (best.empty() || move.size() < best.size())) best = std::move(move);
  };
  consider(filled(controls_.column, col));
  if (col > from) consider(filled(controls_.right, col - from));
  if (col < from) consider(filled(controls_.left, from - col));
  if (!controls_.right.empty()) {
    std::string from_start(1, '\r');
    from_start += filled(controls_.right, col);
    consider(std::move(from_start));
  }
  return best;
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
