#pragma once
// The bytes that bring a terminal from what it shows to a new frame of
// cells. Only changed cells are written; the pen (bold and colours) is set
// only where it changes and is kept from one update to the next, so a key
// that changes one cell in the colours last used costs that cell and no
// more. The terminal is given back with its normal pen by `release`.
// Works on the terminal's control strings alone (terminfo's, parameters
// still to be filled in), so the bytes can be checked without a terminal.
#include <string>
#include <vector>

namespace con {

// How a cell is drawn: colour numbers of the terminal's palette (-1 on a
// terminal without colours) and bold.
struct Pen {
  short fg = -1;
  short bg = -1;
  bool bold = false;
  constexpr bool operator==(const Pen&) const = default;
};

struct TerminalCell {
  char32_t glyph = U' ';
  Pen pen;
  constexpr bool operator==(const TerminalCell&) const = default;
};

// The terminal's control strings, empty where it has none, and its flags.
struct TerminalControls {
  std::string address;         // cup: row, column from 0
  std::string column;          // hpa: column from 0
  std::string down;            // cud1: one row down, same column
  std::string right;           // cuf: a number of columns right
  std::string left;            // cub: a number of columns left
  std::string clear_all;       // clear: also homes the cursor
  std::string clear_line_end;  // el
  std::string erase_cells;     // ech: a number of cells from the cursor on
  std::string open_line;       // il1: rows from the cursor's down by one
  std::string close_line;      // dl1: rows below the cursor's up by one
  std::string normal;          // sgr0
  std::string bold;
  std::string foreground;  // setaf
  std::string background;  // setab
  std::string cursor_hidden;
  std::string cursor_shown;
  std::string margins_off;             // rmam
  std::string margins_on;              // smam
  bool auto_margins = false;           // am: writing the last column wraps
  bool wrap_deferred = false;          // xenl: ... only at the next glyph
  bool erase_with_background = false;  // bce: clearing paints the pen's background
};

// What the terminal is to show: all its cells, row by row, and the cursor.
struct Frame {
  int rows = 0;
  int cols = 0;
  std::vector<TerminalCell> cells;
  int cursor_row = 0;  // from 0
  int cursor_col = 0;
  bool cursor_visible = true;
  Pen background;  // what clearing the terminal is to leave
  const TerminalCell& at(int row, int col) const { return cells[static_cast<size_t>(row * cols + col)]; }
};

class CellOutput {
 public:
  explicit CellOutput(TerminalControls controls);

  // What the terminal shows is unknown from now on: the next update clears
  // it and draws every cell.
  void forget();
  // Appends the bytes that make the terminal show `frame`.
  void update(const Frame& frame, std::string& out);
  // Appends the bytes that leave the terminal with its normal pen and the
  // cursor shown; what it shows is forgotten.
  void release(std::string& out);

 private:
  struct Cursor {
    int row = -1;  // -1: not known
    int col = -1;
  };

  void clear(const Frame& frame, std::string& out);
  void shift_rows(const Frame& frame, std::string& out);
  void shift_block(const Frame& frame, int first, int last, int by, std::string& out);
  bool row_moved(const Frame& frame, int row, int by) const;
  // Changed cells of a row drawn in one go: written, erased as blanks, or
  // the row's tail cleared.
  struct Span {
    enum class Kind { cells, blanks, tail };
    Kind kind;
    int from;
    int end;  // one past the last cell
  };
  // What a trial drawing of a row changes, to be put back after it.
  struct RowState {
    Cursor cursor;
    bool pen_known;
    Pen pen;
    std::vector<TerminalCell> cells;
  };

  std::vector<Cursor> next_changes(const Frame& frame) const;
  void update_row(const Frame& frame, int row, Cursor next, std::string& out);
  std::vector<Span> row_spans(const Frame& frame, int row) const;
  bool tail_clears(const Frame& frame, int row, int from) const;
  int erasable_run_end(const Frame& frame, int row, int from) const;
  bool cheaper_backwards(const Frame& frame, int row, const std::vector<Span>& spans, Cursor next);
  RowState row_state(int row) const;
  void restore(const RowState& state, int row);
  void draw_spans(const Frame& frame, int row, const std::vector<Span>& spans, std::string& out);
  void draw_span(const Frame& frame, int row, const Span& span, int next_col, std::string& out);
  bool erase_is_shorter(int row, const Span& span, int next_col) const;
  bool clears_to(const Pen& pen) const;
  void write_cell(const Frame& frame, int row, int col, std::string& out);
  void move_to(int row, int col, std::string& out);
  std::string move_bytes(Cursor from, int row, int col) const;
  std::string column_move(int from, int col) const;
  void set_pen(const Pen& pen, std::string& out);
  void show_cursor(bool visible, std::string& out);
  TerminalCell& shown_at(int row, int col) { return shown_[static_cast<size_t>(row * cols_ + col)]; }
  const TerminalCell& shown_at(int row, int col) const { return shown_[static_cast<size_t>(row * cols_ + col)]; }

  TerminalControls controls_;
  bool known_ = false;  // shown_ is what the terminal shows
  int rows_ = 0;
  int cols_ = 0;
  std::vector<TerminalCell> shown_;
  bool pen_known_ = false;
  Pen pen_;
  Cursor cursor_;
  int cursor_visible_ = -1;  // -1: not known
};

}  // namespace con
