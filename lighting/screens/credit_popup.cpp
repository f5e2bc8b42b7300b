#include "lighting/screens/credit_popup.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/text/columns.h"
#include "console/widgets/cursor_walk.h"
#include "lighting/engine/code_set.h"
#include "lighting/engine/control_credit.h"
#include "lighting/engine/field_rules.h"
#include "lighting/screens/code_list_popups.h"
#include "lighting/screens/draw.h"
#include "lighting/screens/message_display.h"
#include "lighting/screens/workspace.h"
#include "lighting/tables/tables.h"

namespace lighting {

namespace {

using con::colour::message;
using con::colour::white;

constexpr int16_t first_row = 5;
constexpr int16_t left_cell = 31;
constexpr int16_t right_cell = 64;
constexpr int16_t right_half_first = 11;  // strategy of row 5 of the right half
constexpr int16_t zan_timer_row = 10;     // PROGRAMMABLE TIMER: shown as NA, closed to input

// Where the two layouts put their parts.
struct layout {
  bool orveca;
  int16_t width, last_row;
  int16_t title_col;
  const char* heading;  // followed by the LPB of one space
  const char* columns;
  int16_t total_row, total_col;
  int16_t message_row, message_col;
  int16_t left_last, right_last;  // last rows open to input in each half
};

const layout zan_layout{false,
                        39,
                        13,
                        14,
                        "DS=Daylight Sensor  LPB/SPACE=",
                        "CONTROL STRATEGY         FLUOR WATTS",
                        11,
                        25,
                        12,
                        3,
                        zan_timer_row - 1,
                        0};
const layout orveca_layout{true,
                           72,
                           17,
                           30,
                           "DS = Daylight Sensor                           LPB PER SPACE = ",
                           "CONTROL STRATEGY               WATTS   CONTROL STRATEGY         WATTS",
                           16,
                           58,
                           16,
                           13,
                           15,
                           14};

const char* const press_f10 = "          PRESS F10 TO EXIT";

std::string watts_text(int64_t watts) { return fit(fmt::format(FMT_COMPILE("{:>8}"), watts), 8); }

int slot_of(int16_t row, int16_t col) { return row - first_row + (col > 45 ? right_half_first : 0); }

// The first `width` characters of strategy `k`, padded to `width`.
std::string strategy_name(int k, size_t width) { return con::right_aligned(controls_text[k], width, width); }

void fill_cntrl_menu(workspace& ws, const layout& l, const control_watts_record& watts) {
  if (!l.orveca) {
    for (int k = 0; k < zan_strategy_count; ++k) {
      const int16_t row = static_cast<int16_t>(first_row + k);
      put(row, 3, strategy_name(k, 25), message);
      put(row, left_cell, row == zan_timer_row ? "      NA" : watts_text(watts.cntrl_arr[k]), message);
    }
  } else {
    for (int k = 0; k < right_half_first; ++k) {
      const int16_t row = static_cast<int16_t>(first_row + k);
      put(row, 3, strategy_name(k, 25), message);
      put(row, left_cell, watts_text(watts.cntrl_arr[k]), message);
      const int right = right_half_first + k;
      put(row, 43, strategy_name(right, 18), message);
      if (right < orveca_strategy_count) put(row, right_cell, watts_text(watts.cntrl_arr[right]), message);
    }
  }
  put(l.total_row, l.total_col, "Total " + watts_text(watts_in_force(ws.prj, watts)), white);
  put(l.message_row, l.message_col, press_f10, white);
}

// The cell an arrow goes to from the cell at `at`: the halves wrap round
// from their last open row to the first.
con::CursorPlace cell_after(const layout& l, con::CursorPlace at, uint8_t scan) {
  const int last = !l.orveca || at.col == left_cell ? l.left_last : l.right_last;
  switch (scan) {
    case con::scan::down:
      return {at.row >= last ? first_row : at.row + 1, at.col};
    case con::scan::up:
      return {at.row <= first_row ? last : at.row - 1, at.col};
    case con::scan::left:
      return {at.row, l.orveca ? left_cell : at.col};
    case con::scan::right:
      if (!l.orveca) return at;
      return {std::min<int>(at.row, l.right_last), right_cell};
    default:
      return at;
  }
}

// The cell a click at (row, col) is on: its eight columns, in a row open to
// input.
std::optional<con::CursorPlace> cell_at(const layout& l, int row, int col) {
  constexpr int cell_columns = 8;
  const auto on = [&](int first, int last_row) {
    return col >= first && col < first + cell_columns && row <= last_row;
  };
  if (row < first_row) return std::nullopt;
  if (on(left_cell, l.left_last)) return con::CursorPlace{row, left_cell};
  if (l.orveca && on(right_cell, l.right_last)) return con::CursorPlace{row, right_cell};
  return std::nullopt;
}

// The popup's state: the copy, the cell under the cursor and its entry.
struct popup {
  const project& prj;
  const layout& l;
  const space_record& line;
  control_watts_record copy;
  int16_t row = first_row;
  int16_t col = left_cell;
  std::string typed;  // the cell's entry: its value as digits, or the digits typed
  int digits = 0;     // digits typed into this cell

  void go_cell() const { con::_settextposition(row, static_cast<int16_t>(col + digits)); }

  // cvt_watts: the cell's slot into the entry, or the entry into the slot.
  void load_cell() {
    const int32_t v = copy.cntrl_arr[static_cast<size_t>(slot_of(row, col))];
    typed = v == 0 ? std::string{} : std::to_string(v);
    digits = 0;
  }
  void store_cell() {
    int32_t v = 0;
    for (char c : typed) v = v * 10 + (c - '0');
    copy.cntrl_arr[static_cast<size_t>(slot_of(row, col))] = v;
  }

  void show_cell() const { put(row, col, typed.empty() ? "       0" : con::right_aligned(typed, 8), message); }

  // The sum against the LPB of one space; message 17 when it is exceeded.
  bool within_lpb() const {
    const int64_t sum = watts_in_force(prj, copy);
    put(l.total_row, static_cast<int16_t>(l.total_col + 6), watts_text(sum), white);
    if (sum > lpb_whole_watts(line)) {
      popup_wattage_message(l.message_row);
      return false;
    }
    // Blanks over an earlier message, inside the frame of either layout.
    const int inside = l.width - 2 < 51 ? l.width - 2 : 51;
    put(l.message_row, 3, con::left_aligned(press_f10, static_cast<size_t>(inside)), white);
    return true;
  }

  void move(uint8_t scan) {
    show_cell();
    store_cell();
    const con::CursorPlace to = cell_after(l, {row, col}, scan);
    row = static_cast<int16_t>(to.row);
    col = static_cast<int16_t>(to.col);
    load_cell();
    show_cell();
    within_lpb();
    go_cell();
  }

  void type_digit(char c) {
    const int max_digits = rule_of(field_id::strategy_watts).keyboard.width;
    if (digits >= max_digits) return;
    if (digits == 0) {
      put(row, col, blanks(max_digits), message);
      typed.clear();
    }
    typed += c;
    ++digits;
    put(row, static_cast<int16_t>(col + digits - 1), std::string(1, c), message);
  }

  void backspace() {
    if (digits == 0) return;
    typed.pop_back();
    --digits;
    put(row, static_cast<int16_t>(col + digits), " ", message);
    go_cell();
  }
};

void draw_popup(workspace& ws, const layout& l, const space_record& line, const control_watts_record& copy) {
  con::DrawInOnePiece one_piece;
  draw_window(2, 2, static_cast<int16_t>(l.width - 1), static_cast<int16_t>(l.last_row - 2));
  put(2, l.title_col, "Control Credits", message);
  put(3, 3, l.heading + fmt::format(FMT_COMPILE("{:>6.0f}"), line.lpb), white);
  put(4, 3, l.columns, message);
  fill_cntrl_menu(ws, l, copy);
}

}  // namespace

int16_t control_credit_menu(workspace& ws, std::unique_ptr<control_watts_record>& credit_watts) {
  const space_record& line = ws.prj.current_space();
  const layout& l = strategies_in_force(ws.prj) == orveca_strategy_count ? orveca_layout : zan_layout;
  const int16_t colour = con::_gettextcolor();
  popup p{ws.prj, l, line, credit_watts ? *credit_watts : control_watts_record{}, first_row, left_cell, {}, 0};
  if (!l.orveca) p.copy.cntrl_arr[zan_timer_row - first_row] = 0;
  draw_popup(ws, l, line, p.copy);
  p.load_cell();
  p.go_cell();
  int16_t result = 0;
  const auto arrow_model = [&l](con::CursorPlace at, uint8_t scan) -> std::optional<con::CursorPlace> {
    const con::CursorPlace to = cell_after(l, at, scan);
    if (to == at) return std::nullopt;
    return to;
  };
  for (;;) {
    const con::Input in = con::read_input();
    if (in.mouse) {
      // A click on a cell takes the cursor there by the arrows.
      const std::optional<con::CursorPlace> to =
          in.mouse->is_press() ? cell_at(l, in.mouse->row, in.mouse->col) : std::nullopt;
      if (to)
        con::walk_to(
            {p.row, p.col}, *to, arrow_model, [&p](uint8_t scan) { p.move(scan); },
            [&p] {
              return con::CursorPlace{p.row, p.col};
            });
      continue;
    }
    const con::KeyPress key = in.key;
    const int c = key.first;
    if (c >= '0' && c <= '9') {
      p.type_digit(static_cast<char>(c));
    } else if (c == con::key::backspace) {
      p.backspace();
    } else if (c == con::key::esc) {
      break;
    } else if (c == con::key::enter) {
      p.move(con::scan::down);
    } else if (c == 0) {
      const int scan = key.scan;
      if (scan == con::scan::up || scan == con::scan::down || scan == con::scan::left || scan == con::scan::right) {
        p.move(static_cast<uint8_t>(scan));
      } else if (scan == con::scan::f10) {
        p.store_cell();
        if (!p.within_lpb()) {
          p.go_cell();
          continue;
        }
        calculate_credit(ws.prj, p.copy, ws.prj.record_pointer - 1);
        if (!credit_watts) credit_watts = std::make_unique<control_watts_record>();
        *credit_watts = p.copy;
        result = 1;
        break;
      }
    }
  }
  con::_settextcolor(colour);
  return result;
}

}  // namespace lighting
