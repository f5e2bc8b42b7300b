#include "lighting/screens/cursor_moves.h"

#include <array>
#include <cstdint>
#include <span>

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/text/format.h"
#include "lighting/engine/control_credit.h"
#include "lighting/engine/line_calculations.h"
#include "lighting/engine/message_numbers.h"
#include "lighting/engine/project.h"
#include "lighting/engine/project_reset.h"
#include "lighting/screens/draw.h"
#include "lighting/screens/field_editor.h"
#include "lighting/screens/message_display.h"
#include "lighting/screens/screen_templates.h"
#include "lighting/screens/screen_values.h"
#include "lighting/screens/ui_state.h"

namespace lighting {

namespace {

constexpr uint16_t first_data_row = 5;
constexpr uint16_t scroll_row = 20;      // moving down from here scrolls
constexpr uint16_t scrolled_row = 18;    // where the cursor lands after scrolling
constexpr int scrolled_top_offset = 13;  // the page then starts 13 lines above the current line
constexpr int page_lines = 17;

bool on_exterior() { return ui.screen_switch == exterior_screen; }
bool on_controls() { return ui.screen_switch == controls_screen; }
bool on_space() { return ui.screen_switch == space_screen; }

// The list in front: its current line, last line, capacity and page top.
int current_line() { return on_exterior() ? area_pointer : record_pointer; }
void set_current_line(int line) {
  if (on_exterior()) {
    area_pointer = static_cast<int16_t>(line);
  } else {
    record_pointer = static_cast<int16_t>(line);
  }
}
int counter() { return on_exterior() ? area_counter : record_counter; }
void set_counter(int n) {
  if (on_exterior()) {
    area_counter = static_cast<uint16_t>(n);
  } else {
    record_counter = static_cast<uint16_t>(n);
  }
}
int capacity() { return on_exterior() ? max_exterior_lines : max_space_lines; }
void set_page_top(int top) {
  if (on_exterior()) {
    ui.temp_ptr2 = static_cast<uint16_t>(top);
  } else {
    ui.temp_ptr1 = static_cast<uint16_t>(top);
  }
}

bool line_is_blank(int line) {
  if (on_exterior()) return area_record[static_cast<size_t>(line - 1)].part_rec == line_blank;
  const space_record& r = data_record[static_cast<size_t>(line - 1)];
  return (on_controls() ? r.part_cntrl : r.part_space) == line_blank;
}

void show_page(int top) {
  set_page_top(top);
  if (on_exterior()) {
    print_ext_records(top);
  } else {
    print_records(top);
  }
}

void redraw_line_in_place() {
  go(ui.y, 1);
  if (on_exterior()) {
    print_ext_record(area_pointer - 1);
  } else {
    print_record(record_pointer - 1);
  }
  go(ui.y, ui.x);
}

// ---- leaving a line ----

bool space_calculation() {
  ui.space_error = calc_space_line(on_space() ? line_edited::on_space_screen : line_edited::elsewhere);
  if (ui.space_error != space_line_refused) return true;
  error_print(msg_office_types_need_900);
  return false;
}

bool credit_check() {
  ui.space_credit_error = 0;
  if (space_credit_check() == 0) return true;
  error_print(msg_space_credit_exceeds_lpb);
  return false;
}

enum class leaving { vertical, page_down, page_up };

// Brings the line being left up to date; false when the line is refused
// and must not be left. A credit excess is shown but never blocks.
bool leave_line(leaving how, bool moving_down = false) {
  if (on_exterior()) {
    if (!moving_down || current_exterior().part_rec == line_complete) calc_exterior_line();
    return true;
  }
  if (on_space() || how == leaving::vertical) {
    if (!space_calculation()) return false;
  }
  switch (how) {
    case leaving::vertical:
      credit_check();
      calc_controls_line();
      break;
    case leaving::page_down:
      if (on_controls())
        calc_controls_line();
      else
        credit_check();
      break;
    case leaving::page_up:
      if (credit_check() && on_controls()) calc_controls_line();
      break;
  }
  return true;
}

void to_first_field() {
  ui.y = first_data_row;
  ui.x = ui.first_column;
  go(ui.y, ui.x);
}

// ---- the cycles of fields ----

constexpr std::array<uint16_t, 7> space_columns{1, 6, 12, 18, 22, 30, 41};
constexpr std::array<uint16_t, 6> controls_columns{24, 28, 33, 43, 48, 59};
constexpr std::array<uint16_t, 2> exterior_columns{1, 46};

std::span<const uint16_t> columns_in_front() {
  if (on_space()) return space_columns;
  if (on_controls()) return controls_columns;
  return exterior_columns;
}

uint16_t next_column(uint16_t x, int step) {
  const std::span<const uint16_t> cols = columns_in_front();
  const int n = static_cast<int>(cols.size());
  for (int i = 0; i < n; ++i) {
    if (cols[static_cast<size_t>(i)] == x) return cols[static_cast<size_t>((i + step + n) % n)];
  }
  return cols[0];
}

void show_half_dimensions(const space_record& r) {
  if ((r.dim1 == 0) == (r.dim2 == 0)) return;
  std::string dims = r.dim1 == 0 ? blanks(5) : fit(con::format("%5d", r.dim1), 5);
  dims += " X";
  if (r.dim2 != 0) dims += fit(con::format("%4d", r.dim2), 4);
  put(static_cast<int16_t>(ui.y), 10, dims, con::colour::value);
}

// The line brought up to date after a sideways move on the SPACE SCREEN.
void space_line_after_sideways_move(bool wrapped) {
  space_record& r = current_space();
  r.part_space = partial_datarec(r, space_screen);
  if (r.part_space == line_blank) return;
  if (ui.space_error != space_line_refused) {
    ui.space_error = calc_space_line(line_edited::on_space_screen);
    if (ui.space_error == space_line_refused) error_print(msg_office_types_need_900);
  }
  if (ui.space_credit_error == 0) {
    ui.space_credit_error = space_credit_check();
    if (ui.space_credit_error != 0) error_print(msg_space_credit_exceeds_lpb);
  }
  redraw_line_in_place();
  if (!wrapped) show_half_dimensions(r);
}

void list_line_after_sideways_move(bool wrapped) {
  if (on_space()) {
    space_line_after_sideways_move(wrapped);
  } else if (on_controls()) {
    if (current_space().part_cntrl != line_complete) {
      calc_controls_line();
      redraw_line_in_place();
    }
  } else {
    const int16_t state = current_exterior().part_rec;
    if (state == line_complete) calc_exterior_line();
    if (state != line_blank) redraw_line_in_place();
  }
}

void move_sideways(int step) {
  const uint16_t target = next_column(ui.x, step);
  const bool wrapped = step > 0 && target == columns_in_front()[0];
  list_line_after_sideways_move(wrapped && on_space());
  ui.x = target;
  go(ui.y, ui.x);
  if (on_space() && wrapped) move_down();
}

// ---- the MAIN SCREEN ----

struct place {
  uint16_t row, col;
};
constexpr std::array<place, 10> main_fields{
    {{1, 50}, {2, 50}, {2, 2}, {2, 28}, {3, 2}, {3, 28}, {4, 2}, {4, 28}, {7, 18}, {8, 18}}};

int main_field_index(uint16_t row, uint16_t col) {
  for (size_t i = 0; i < main_fields.size(); ++i) {
    if (main_fields[i].row == row && main_fields[i].col == col) return static_cast<int>(i);
  }
  return -1;
}

void go_main(place p) {
  ui.y = p.row;
  ui.x = p.col;
  go(ui.y, ui.x);
}

void main_sideways(int step) {
  const bool text_row = ui.y <= 2 && ui.x >= 50;
  if (text_row && step > 0 && ui.x < 80) {
    ++ui.x;
    go(ui.y, ui.x);
    return;
  }
  if (text_row && step < 0 && ui.x > 50) {
    --ui.x;
    go(ui.y, ui.x);
    return;
  }
  const int i = main_field_index(ui.y, text_row ? 50 : ui.x);
  if (i < 0) {
    ui.x = static_cast<uint16_t>(ui.x + (step > 0 ? 1 : -1));
    if (ui.x < 1) ui.x = 1;
    go(ui.y, ui.x);
    return;
  }
  const int n = static_cast<int>(main_fields.size());
  go_main(main_fields[static_cast<size_t>((i + step + n) % n)]);
}

// Up and Down on the building-type rows keep to the column of the field.
place type_row(uint16_t row, uint16_t col) { return {row, static_cast<uint16_t>(col < 5 ? 2 : 28)}; }

void main_vertical(bool down) {
  const uint16_t x = ui.x;
  switch (ui.y) {
    case 1:
      go_main(down ? place{2, 50} : place{8, 18});
      return;
    case 2:
      if (!down) {
        go_main({1, 50});
      } else {
        go_main(x >= 50 ? place{7, 18} : type_row(3, x));
      }
      return;
    case 3:
      if (down) {
        go_main(x >= 50 ? place{7, 18} : type_row(4, x));
      } else if (x < 50) {
        go_main(type_row(2, x));
      }
      return;
    case 4:
      if (down) {
        go_main({7, 18});
      } else if (x < 50) {
        go_main(type_row(3, x));
      }
      return;
    case 7:
      go_main(down ? place{8, 18} : place{4, 28});
      return;
    case 8:
      go_main(down ? place{1, 50} : place{7, 18});
      return;
    default:
      return;
  }
}

}  // namespace

void move_down() {
  if (ui.screen_switch == main_screen) {
    main_vertical(true);
    return;
  }
  const int line = current_line();
  const int end = on_controls() ? line + 1 : line;
  if (line_is_blank(line) && end >= counter()) return;
  if (line >= capacity()) {
    error_print(msg_end_of_data_block);
    return;
  }
  if (!leave_line(leaving::vertical, true)) return;
  if (ui.y < scroll_row) {
    redraw_line_in_place();
    ++ui.y;
    set_current_line(line + 1);
  } else {
    set_current_line(line + 1);
    ui.y = scrolled_row;
    show_page(line + 1 - scrolled_top_offset);
  }
  if (current_line() > counter()) set_counter(current_line());
  go(ui.y, ui.x);
  print_space_type();
}

void move_up() {
  if (ui.screen_switch == main_screen) {
    main_vertical(false);
    return;
  }
  const int line = current_line();
  if (ui.y > ui.first_row) {
    if (!leave_line(leaving::vertical)) return;
    redraw_line_in_place();
    --ui.y;
    set_current_line(line - 1);
  } else if (line > 1) {
    if (!leave_line(leaving::vertical)) return;
    set_current_line(line - 1);
    show_page(line - 1);
  }
  go(ui.y, ui.x);
  print_space_type();
}

void move_right() {
  if (ui.screen_switch == main_screen) {
    main_sideways(1);
  } else {
    move_sideways(1);
  }
}

void move_left() {
  if (ui.screen_switch == main_screen) {
    main_sideways(-1);
  } else {
    move_sideways(-1);
  }
}

void page_down() {
  if (counter() <= 1) return;
  if (!leave_line(leaving::page_down)) return;
  int line = current_line();
  if (line + page_lines > capacity()) {
    to_first_field();
    show_page(line);
    error_print(msg_end_of_data_block);
    return;
  }
  if (line + page_lines <= counter()) {
    set_current_line(line + page_lines);
    show_page(line + page_lines);
    to_first_field();
    return;
  }
  if (line >= counter()) {
    while (line > 1 && line_is_blank(line)) --line;
  }
  // The last line always lands on the page, however many blank lines the
  // step back passed over.
  const int top = counter() - line >= page_lines ? counter() - page_lines + 1 : line;
  show_page(top);
  int last = counter();
  ui.y = static_cast<uint16_t>(first_data_row + last - top);
  if (on_controls() && line_is_blank(last) && ui.y > first_data_row) {
    --last;
    --ui.y;
  }
  set_current_line(last);
  ui.x = ui.first_column;
  go(ui.y, ui.x);
  print_space_type();
}

void page_up() {
  if (!leave_line(leaving::page_up)) return;
  to_first_field();
  const int line = current_line() - page_lines < 1 ? 1 : current_line() - page_lines;
  set_current_line(line);
  show_page(line);
  print_space_type();
}

void home_key() {
  if (!leave_line(leaving::page_up)) return;
  set_current_line(1);
  show_page(1);
  to_first_field();
  print_space_type();
}

void main_enter_key() {
  if (main_entry_pending()) store_values();
  const uint16_t x = ui.x;
  switch (ui.y) {
    case 1:
      go_main({2, 50});
      return;
    case 2:
    case 3:
      if (x >= 50) {
        go_main({2, 2});
      } else if (x >= 28) {
        go_main({static_cast<uint16_t>(ui.y + 1), 2});
      } else {
        go_main({ui.y, 28});
      }
      return;
    case 4:
      go_main(x >= 28 ? place{7, 18} : place{4, 28});
      return;
    case 7:
      go_main({8, 18});
      return;
    case 8:
      go_main({1, 50});
      return;
    default:
      return;
  }
}

void clear_the_screen() {
  clear_project();
  clear_view();
  print_template_screen();
  tem_plate_1_boundaries();
  prn_scrn_1_var();
}

}  // namespace lighting
