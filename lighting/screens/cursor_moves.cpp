#include "lighting/screens/cursor_moves.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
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
#include "lighting/screens/workspace.h"

namespace lighting {

namespace {

constexpr uint16_t first_data_row = 5;
constexpr uint16_t scroll_row = 20;      // moving down from here scrolls
constexpr uint16_t scrolled_row = 18;    // where the cursor lands after scrolling
constexpr int scrolled_top_offset = 13;  // the page then starts 13 lines above the current line
constexpr int page_lines = 17;

bool on_exterior(workspace& ws) { return ws.ui.screen_switch == exterior_screen; }
bool on_controls(workspace& ws) { return ws.ui.screen_switch == controls_screen; }
bool on_space(workspace& ws) { return ws.ui.screen_switch == space_screen; }

// The list in front: its current line, last line, capacity and page top.
int current_line(workspace& ws) { return on_exterior(ws) ? ws.prj.area_pointer : ws.prj.record_pointer; }
void set_current_line(workspace& ws, int line) {
  if (on_exterior(ws)) {
    ws.prj.area_pointer = static_cast<int16_t>(line);
  } else {
    ws.prj.record_pointer = static_cast<int16_t>(line);
  }
}
int counter(workspace& ws) { return on_exterior(ws) ? ws.prj.area_counter : ws.prj.record_counter; }
void set_counter(workspace& ws, int n) {
  if (on_exterior(ws)) {
    ws.prj.area_counter = static_cast<uint16_t>(n);
  } else {
    ws.prj.record_counter = static_cast<uint16_t>(n);
  }
}
int capacity(workspace& ws) { return on_exterior(ws) ? max_exterior_lines : max_space_lines; }
void set_page_top(workspace& ws, int top) {
  if (on_exterior(ws)) {
    ws.ui.temp_ptr2 = static_cast<uint16_t>(top);
  } else {
    ws.ui.temp_ptr1 = static_cast<uint16_t>(top);
  }
}

bool line_is_blank(workspace& ws, int line) {
  if (on_exterior(ws)) return ws.prj.area_record[static_cast<size_t>(line - 1)].part_rec == line_blank;
  const space_record& r = ws.prj.data_record[static_cast<size_t>(line - 1)];
  return (on_controls(ws) ? r.part_cntrl : r.part_space) == line_blank;
}

void show_page(workspace& ws, int top) {
  set_page_top(ws, top);
  if (on_exterior(ws)) {
    print_ext_records(ws, top);
  } else {
    print_records(ws, top);
  }
}

void redraw_line_in_place(workspace& ws) {
  go(ws.ui.y, 1);
  if (on_exterior(ws)) {
    print_ext_record(ws, ws.prj.area_pointer - 1);
  } else {
    print_record(ws, ws.prj.record_pointer - 1);
  }
  go(ws.ui.y, ws.ui.x);
}

// ---- leaving a line ----

bool space_calculation(workspace& ws) {
  ws.ui.space_error = calc_space_line(ws.prj, on_space(ws) ? line_edited::on_space_screen : line_edited::elsewhere);
  if (ws.ui.space_error != space_line_refused) return true;
  error_print(ws, msg_office_types_need_900);
  return false;
}

bool credit_check(workspace& ws) {
  ws.ui.space_credit_error = 0;
  if (space_credit_check(ws.prj) == 0) return true;
  error_print(ws, msg_space_credit_exceeds_lpb);
  return false;
}

enum class leaving { vertical, page_down, page_up };

// Brings the line being left up to date; false when the line is refused
// and must not be left. A credit excess is shown but never blocks.
bool leave_line(workspace& ws, leaving how, bool moving_down = false) {
  if (on_exterior(ws)) {
    if (!moving_down || ws.prj.current_exterior().part_rec == line_complete) calc_exterior_line(ws.prj);
    return true;
  }
  if (on_space(ws) || how == leaving::vertical) {
    if (!space_calculation(ws)) return false;
  }
  switch (how) {
    case leaving::vertical:
      credit_check(ws);
      calc_controls_line(ws.prj);
      break;
    case leaving::page_down:
      if (on_controls(ws))
        calc_controls_line(ws.prj);
      else
        credit_check(ws);
      break;
    case leaving::page_up:
      if (credit_check(ws) && on_controls(ws)) calc_controls_line(ws.prj);
      break;
  }
  return true;
}

void to_first_field(workspace& ws) {
  ws.ui.y = first_data_row;
  ws.ui.x = ws.ui.first_column;
  go(ws.ui.y, ws.ui.x);
}

// ---- the cycles of fields ----

constexpr std::array<uint16_t, 7> space_columns{1, 6, 12, 18, 22, 30, 41};
constexpr std::array<uint16_t, 6> controls_columns{24, 28, 33, 43, 48, 59};
constexpr std::array<uint16_t, 2> exterior_columns{1, 46};

std::span<const uint16_t> columns_in_front(workspace& ws) {
  if (on_space(ws)) return space_columns;
  if (on_controls(ws)) return controls_columns;
  return exterior_columns;
}

uint16_t next_column(workspace& ws, uint16_t x, int step) {
  const std::span<const uint16_t> cols = columns_in_front(ws);
  const int n = static_cast<int>(cols.size());
  for (int i = 0; i < n; ++i) {
    if (cols[static_cast<size_t>(i)] == x) return cols[static_cast<size_t>((i + step + n) % n)];
  }
  return cols[0];
}

void show_half_dimensions(workspace& ws, const space_record& r) {
  if ((r.dim1 == 0) == (r.dim2 == 0)) return;
  std::string dims = r.dim1 == 0 ? blanks(5) : fit(fmt::format(FMT_COMPILE("{:>5}"), r.dim1), 5);
  dims += " X";
  if (r.dim2 != 0) dims += fit(fmt::format(FMT_COMPILE("{:>4}"), r.dim2), 4);
  put(static_cast<int16_t>(ws.ui.y), 10, dims, con::colour::value);
}

// The line brought up to date after a sideways move on the SPACE SCREEN.
void space_line_after_sideways_move(workspace& ws, bool wrapped) {
  space_record& r = ws.prj.current_space();
  r.part_space = partial_datarec(r, space_screen);
  if (r.part_space == line_blank) return;
  if (ws.ui.space_error != space_line_refused) {
    ws.ui.space_error = calc_space_line(ws.prj, line_edited::on_space_screen);
    if (ws.ui.space_error == space_line_refused) error_print(ws, msg_office_types_need_900);
  }
  if (ws.ui.space_credit_error == 0) {
    ws.ui.space_credit_error = space_credit_check(ws.prj);
    if (ws.ui.space_credit_error != 0) error_print(ws, msg_space_credit_exceeds_lpb);
  }
  redraw_line_in_place(ws);
  if (!wrapped) show_half_dimensions(ws, r);
}

void list_line_after_sideways_move(workspace& ws, bool wrapped) {
  if (on_space(ws)) {
    space_line_after_sideways_move(ws, wrapped);
  } else if (on_controls(ws)) {
    if (ws.prj.current_space().part_cntrl != line_complete) {
      calc_controls_line(ws.prj);
      redraw_line_in_place(ws);
    }
  } else {
    const int16_t state = ws.prj.current_exterior().part_rec;
    if (state == line_complete) calc_exterior_line(ws.prj);
    if (state != line_blank) redraw_line_in_place(ws);
  }
}

void move_sideways(workspace& ws, int step) {
  const uint16_t target = next_column(ws, ws.ui.x, step);
  const bool wrapped = step > 0 && target == columns_in_front(ws)[0];
  list_line_after_sideways_move(ws, wrapped && on_space(ws));
  ws.ui.x = target;
  go(ws.ui.y, ws.ui.x);
  if (on_space(ws) && wrapped) move_down(ws);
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

void go_main(workspace& ws, place p) {
  ws.ui.y = p.row;
  ws.ui.x = p.col;
  go(ws.ui.y, ws.ui.x);
}

place main_side_step(place p, int step) {
  const bool text_row = p.row <= 2 && p.col >= 50;
  if (text_row && step > 0 && p.col < 80) return {p.row, static_cast<uint16_t>(p.col + 1)};
  if (text_row && step < 0 && p.col > 50) return {p.row, static_cast<uint16_t>(p.col - 1)};
  const int i = main_field_index(p.row, text_row ? 50 : p.col);
  if (i < 0) {
    const int col = p.col + (step > 0 ? 1 : -1);
    return {p.row, static_cast<uint16_t>(col < 1 ? 1 : col)};
  }
  const int n = static_cast<int>(main_fields.size());
  return main_fields[static_cast<size_t>((i + step + n) % n)];
}

void main_sideways(workspace& ws, int step) { go_main(ws, main_side_step({ws.ui.y, ws.ui.x}, step)); }

// Up and Down on the building-type rows keep to the column of the field.
place type_row(uint16_t row, uint16_t col) { return {row, static_cast<uint16_t>(col < 5 ? 2 : 28)}; }

// Where Up or Down takes the cursor on the MAIN SCREEN; none where it stays.
std::optional<place> main_vertical_step(place p, bool down) {
  const uint16_t x = p.col;
  switch (p.row) {
    case 1:
      return down ? place{2, 50} : place{8, 18};
    case 2:
      if (!down) return place{1, 50};
      return x >= 50 ? place{7, 18} : type_row(3, x);
    case 3:
      if (down) return x >= 50 ? place{7, 18} : type_row(4, x);
      if (x < 50) return type_row(2, x);
      return std::nullopt;
    case 4:
      if (down) return place{7, 18};
      if (x < 50) return type_row(3, x);
      return std::nullopt;
    case 7:
      return down ? place{8, 18} : place{4, 28};
    case 8:
      return down ? place{1, 50} : place{7, 18};
    default:
      return std::nullopt;
  }
}

void main_vertical(workspace& ws, bool down) {
  if (const std::optional<place> to = main_vertical_step({ws.ui.y, ws.ui.x}, down)) go_main(ws, *to);
}

con::CursorPlace cursor_place(place p) { return {p.row, p.col}; }

std::optional<con::CursorPlace> main_arrow_place(con::CursorPlace at, uint8_t scan) {
  const place p{static_cast<uint16_t>(at.row), static_cast<uint16_t>(at.col)};
  switch (scan) {
    case con::scan::up:
    case con::scan::down:
      if (const std::optional<place> to = main_vertical_step(p, scan == con::scan::down)) return cursor_place(*to);
      return std::nullopt;
    case con::scan::left:
    case con::scan::right:
      return cursor_place(main_side_step(p, scan == con::scan::right ? 1 : -1));
    default:
      return std::nullopt;
  }
}

// On a list screen the arrows move within the rows shown without scrolling;
// Right from the last field of a SPACE line also goes down a line, which is
// left to the keys.
std::optional<con::CursorPlace> list_arrow_place(workspace& ws, con::CursorPlace at, uint8_t scan) {
  const auto x = static_cast<uint16_t>(at.col);
  switch (scan) {
    case con::scan::up:
      if (at.row <= ws.ui.first_row) return std::nullopt;
      return con::CursorPlace{at.row - 1, at.col};
    case con::scan::down:
      if (at.row >= scroll_row) return std::nullopt;
      return con::CursorPlace{at.row + 1, at.col};
    case con::scan::left:
      return con::CursorPlace{at.row, next_column(ws, x, -1)};
    case con::scan::right: {
      const uint16_t to = next_column(ws, x, 1);
      if (on_space(ws) && to == columns_in_front(ws)[0]) return std::nullopt;
      return con::CursorPlace{at.row, to};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<con::CursorPlace> arrow_place(workspace& ws, con::CursorPlace at, uint8_t scan) {
  if (ws.ui.screen_switch == main_screen) return main_arrow_place(at, scan);
  return list_arrow_place(ws, at, scan);
}

void move_down(workspace& ws) {
  if (ws.ui.screen_switch == main_screen) {
    main_vertical(ws, true);
    return;
  }
  const int line = current_line(ws);
  const int end = on_controls(ws) ? line + 1 : line;
  if (line_is_blank(ws, line) && end >= counter(ws)) return;
  if (line >= capacity(ws)) {
    error_print(ws, msg_end_of_data_block);
    return;
  }
  if (!leave_line(ws, leaving::vertical, true)) return;
  if (ws.ui.y < scroll_row) {
    redraw_line_in_place(ws);
    ++ws.ui.y;
    set_current_line(ws, line + 1);
  } else {
    set_current_line(ws, line + 1);
    ws.ui.y = scrolled_row;
    show_page(ws, line + 1 - scrolled_top_offset);
  }
  if (current_line(ws) > counter(ws)) set_counter(ws, current_line(ws));
  go(ws.ui.y, ws.ui.x);
  print_space_type(ws);
}

void move_up(workspace& ws) {
  if (ws.ui.screen_switch == main_screen) {
    main_vertical(ws, false);
    return;
  }
  const int line = current_line(ws);
  if (ws.ui.y > ws.ui.first_row) {
    if (!leave_line(ws, leaving::vertical)) return;
    redraw_line_in_place(ws);
    --ws.ui.y;
    set_current_line(ws, line - 1);
  } else if (line > 1) {
    if (!leave_line(ws, leaving::vertical)) return;
    set_current_line(ws, line - 1);
    show_page(ws, line - 1);
  }
  go(ws.ui.y, ws.ui.x);
  print_space_type(ws);
}

void move_right(workspace& ws) {
  if (ws.ui.screen_switch == main_screen) {
    main_sideways(ws, 1);
  } else {
    move_sideways(ws, 1);
  }
}

void move_left(workspace& ws) {
  if (ws.ui.screen_switch == main_screen) {
    main_sideways(ws, -1);
  } else {
    move_sideways(ws, -1);
  }
}

void page_down(workspace& ws) {
  if (counter(ws) <= 1) return;
  if (!leave_line(ws, leaving::page_down)) return;
  int line = current_line(ws);
  if (line + page_lines > capacity(ws)) {
    to_first_field(ws);
    show_page(ws, line);
    error_print(ws, msg_end_of_data_block);
    return;
  }
  if (line + page_lines <= counter(ws)) {
    set_current_line(ws, line + page_lines);
    show_page(ws, line + page_lines);
    to_first_field(ws);
    return;
  }
  if (line >= counter(ws)) {
    while (line > 1 && line_is_blank(ws, line)) --line;
  }
  // The last line always lands on the page, however many blank lines the
  // step back passed over.
  const int top = counter(ws) - line >= page_lines ? counter(ws) - page_lines + 1 : line;
  show_page(ws, top);
  int last = counter(ws);
  ws.ui.y = static_cast<uint16_t>(first_data_row + last - top);
  if (on_controls(ws) && line_is_blank(ws, last) && ws.ui.y > first_data_row) {
    --last;
    --ws.ui.y;
  }
  set_current_line(ws, last);
  ws.ui.x = ws.ui.first_column;
  go(ws.ui.y, ws.ui.x);
  print_space_type(ws);
}

void page_up(workspace& ws) {
  if (!leave_line(ws, leaving::page_up)) return;
  to_first_field(ws);
  const int line = current_line(ws) - page_lines < 1 ? 1 : current_line(ws) - page_lines;
  set_current_line(ws, line);
  show_page(ws, line);
  print_space_type(ws);
}

void home_key(workspace& ws) {
  if (!leave_line(ws, leaving::page_up)) return;
  set_current_line(ws, 1);
  show_page(ws, 1);
  to_first_field(ws);
  print_space_type(ws);
}

void main_enter_key(workspace& ws) {
  if (main_entry_pending(ws)) store_values(ws);
  const uint16_t x = ws.ui.x;
  switch (ws.ui.y) {
    case 1:
      go_main(ws, {2, 50});
      return;
    case 2:
    case 3:
      if (x >= 50) {
        go_main(ws, {2, 2});
      } else if (x >= 28) {
        go_main(ws, {static_cast<uint16_t>(ws.ui.y + 1), 2});
      } else {
        go_main(ws, {ws.ui.y, 28});
      }
      return;
    case 4:
      go_main(ws, x >= 28 ? place{7, 18} : place{4, 28});
      return;
    case 7:
      go_main(ws, {8, 18});
      return;
    case 8:
      go_main(ws, {1, 50});
      return;
    default:
      return;
  }
}

void clear_the_screen(workspace& ws) {
  clear_project(ws.prj);
  clear_view(ws.ui);
  print_template_screen();
  tem_plate_1_boundaries(ws);
  prn_scrn_1_var(ws);
}

}  // namespace lighting
