#include "envelope/app/kestro.h"

#include <cstdio>
#include <optional>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/leave_program.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/text/cli.h"
#include "console/widgets/command_table.h"
#include "console/widgets/cursor_walk.h"
#include "console/widgets/entry.h"
#include "console/widgets/messages.h"
#include "console/widgets/mouse_targets.h"
#include "envelope/engine/extreme.h"
#include "envelope/engine/project.h"
#include "envelope/screens/certificate_file.h"
#include "envelope/screens/city_entry.h"
#include "envelope/screens/file_dialogs.h"
#include "envelope/screens/help.h"
#include "envelope/screens/messages.h"
#include "envelope/screens/other_screen.h"
#include "envelope/screens/title_screens.h"
#include "envelope/screens/unsaved_project.h"
#include "envelope/screens/wall_checks.h"
#include "envelope/screens/wall_editing.h"
#include "envelope/screens/wall_screen.h"
#include "envelope/screens/workspace.h"
#include "envelope/tables/climate.h"

namespace envelope {

using con::envelope_io::scrn_clreol;
using con::envelope_io::ScrPutS;

namespace {

void read_option_letter(kestro_options& options, char letter) {
  switch (letter) {
    case 'a':
      options.orveca_edition = 1;
      break;
    case 'c':
      options.show_titles = false;
      break;
    case 'd':
      options.debug_on = 1;
      break;
    default:
      break;  // other letters are ignored
  }
}

void clear_row_25() {
  con::_settextposition(con::row::message, 1);
  scrn_clreol();
}

void end_program(workspace& ws) {
  con::_clearscreen();
  if (ws.debug_file != nullptr) {
    std::fclose(ws.debug_file);
    ws.debug_file = nullptr;
  }
  ws.ui.program_running = 0;
}

void quit_sequence(workspace& ws) {
  const con::rccoord at = con::_gettextposition();
  clear_row_25();
  ScrPutS("Do you want to quit? (Y/N) ", con::row::message, 1, con::colour::message, 0);
  if (con::yesno() == 1 && (ws.ui.data_entered == 0 || ask_save_first(ws, before_exiting) != 27)) {
    end_program(ws);
    return;
  }
  clear_row_25();
  con::_settextposition(at.row, at.col);
}

void read_cursor(workspace& ws) {
  const con::rccoord at = con::_gettextposition();
  ws.ui.cursor_row = at.row;
  ws.ui.cursor_col = at.col;
  ws.ui.grid_column = static_cast<int16_t>((ws.ui.cursor_col + 5) / 7 - 1);
  ws.ui.cell_offset = static_cast<int16_t>((ws.ui.cursor_col + 5) % 7);
}

bool is_printable(int16_t c) { return c >= 32 && c <= 122; }

// A character of the screen's character set beyond ASCII, which only the
// free text of BUILDING and DATE takes.
bool beyond_ascii(int16_t c) { return c >= 0x80 && c <= 0xFF; }

bool on_header_text(const workspace& ws) {
  return (ws.ui.cursor_row == 1 || ws.ui.cursor_row == 2) && ws.ui.cursor_col >= 53 && ws.ui.cursor_col <= 77;
}

void header_character(workspace& ws, char ch) {
  const int16_t row = ws.ui.cursor_row;
  const int16_t col = ws.ui.cursor_col;
  if (row == 1 && col >= 9 && col <= 11)
    type_city_digit(ws, ch);
  else if (on_header_text(ws))
    type_text_char(ws, ch);
  else if (row == 2 && col == 15)
    type_code(ws, ch);
  else if (row == 3 && col == 19)
    type_floor_area(ws, ch);
  else if (row == 3 && col == 53)
    type_fenestration(ws, ch);
}

void save_key(workspace& ws) {
  if (ws.proj.extreme_climate)
    wall_message(ws, extreme_save_refused_message, con::colour::message);
  else
    save_project(ws, 1);
}

void load_key(workspace& ws) {
  if (ws.ui.data_entered && ask_save_first(ws, before_loading) == 27) {
    clear_row_25();
    restore_cursor(ws);
    return;
  }
  if (load_project(ws) == 0) {
    ws.ui.data_entered = 1;
    note_project_stored(ws);
  }
}

void clear_key(workspace& ws) {
  if (ws.ui.data_entered && ask_save_first(ws, before_clearing) == 27) return;
  clear_input(ws.proj);
  ws.ui.cursor_row = 1;
  ws.ui.cursor_col = 9;
  draw_wall_screen(ws);
  draw_wall_commands();
  ws.ui.current_name.clear();
  ws.ui.current_file.clear();
  ws.ui.stored_file_text.clear();
  ws.ui.data_entered = 0;
  ws.ui.results_shown = 0;
}

void directory_key(workspace& ws) {
  con::_clearscreen();
  list_project_files();
  ScrPutS("", 24, 1, con::colour::message, 1);
  ws.ui.cursor_row = 1;
  ws.ui.cursor_col = 9;
  redraw_wall_values(ws);
}

void other_screen_key(workspace& ws) {
  if (ws.proj.extreme_climate)
    extreme_other_screen(ws);
  else
    other_screen_loop(ws);
  restore_cursor(ws);
}

void list_cities(workspace& ws) {
  if (!on_city_field(ws)) {
    wall_message(ws, "Must be in CITY field for help", con::colour::fails);
    redraw_wall_values(ws);
    return;
  }
  const int16_t left = city_list(ws);
  redraw_wall_values(ws);
  if (left != 27) ws.ui.results_stale = 1;
}

bool in_header(const workspace& ws) { return ws.ui.cursor_row < first_grid_row; }

void help_key(workspace& ws) {
  wall_help(ws, ws.ui.cursor_row, ws.ui.cursor_col);
  redraw_wall_values(ws);
}

void calculate_key(workspace& ws) {
  if (in_header(ws)) {
    if (on_city_field(ws)) {
      // As Enter would; an incorrect city is reported once, and not calculated.
      next_header_field(ws);
      if (!valid_city(ws.proj.city_index)) return;
    }
  } else {
    justify_current_cell(ws);
  }
  if (ws.proj.extreme_climate)
    prescriptive_on_screen(ws);
  else
    calculate_on_screen(ws);
}

// Copies the cell across the grid; in the header the key does nothing.
void copy_across_key(workspace& ws) {
  if (in_header(ws)) return;
  if (ws.ui.cursor_row == 6 || ws.ui.cursor_row == 7) {
    wall_message(ws, "Copy Across (F10) can not be used for WL AREA or GL AREA.", con::colour::message);
    return;
  }
  copy_across(ws);
}

// The command keys of the Exterior Wall screen, in the header and on the
// grid alike (F8 is none); the other keys edit the field at the cursor.
using wall_command = con::Command<void (*)(workspace&)>;
constexpr wall_command wall_commands[] = {
    {con::CommandKey::extended(con::scan::fn(1)), load_key},
    {con::CommandKey::extended(con::scan::fn(2)), save_key},
    {con::CommandKey::extended(con::scan::fn(3)), clear_key},
    {con::CommandKey::extended(con::scan::fn(4)), directory_key},
    {con::CommandKey::extended(con::scan::fn(5)), other_screen_key},
    {con::CommandKey::extended(con::scan::fn(6)), list_cities},
    {con::CommandKey::extended(con::scan::fn(7)), help_key},
    {con::CommandKey::extended(con::scan::fn(9)), calculate_key},
    {con::CommandKey::extended(con::scan::fn(10)), copy_across_key},
    {con::CommandKey::ordinary(con::key::esc), quit_sequence},
    {con::CommandKey::extended(con::scan::unavailable_char), refuse_unavailable_character},
    {con::CommandKey::extended(con::scan::alt_p), certificate_key},
};

// The editing keys of an extended key: the arrows and Del, by the part of
// the screen the cursor is in.
void extended_editing_key(workspace& ws) {
  switch (ws.ui.scan_code) {
    case con::scan::up:
    case con::scan::down:
    case con::scan::left:
    case con::scan::right:
      if (in_header(ws))
        header_arrow(ws, ws.ui.scan_code);
      else
        grid_arrow(ws, ws.ui.scan_code);
      break;
    case con::scan::del:
      if (!in_header(ws))
        grid_delete(ws);
      else if (ws.ui.cursor_row == 2 && ws.ui.cursor_col == 15)
        erase_code(ws);
      else
        delete_header_char(ws, 1);
      break;
    default:
      break;  // Home, End, PgUp, PgDn, Ins and the rest
  }
}

// An editing key of an ordinary key: a typed character, Backspace or
// Enter, by the part of the screen the cursor is in.
void ordinary_editing_key(workspace& ws) {
  const int16_t c = ws.ui.key_char;
  if (in_header(ws)) {
    if (is_printable(c) || (beyond_ascii(c) && on_header_text(ws)))
      header_character(ws, static_cast<char>(c));
    else if (c == con::key::backspace)
      delete_header_char(ws, 0);
    else if (c == con::key::enter)
      next_header_field(ws);
  } else if ((c >= '0' && c <= '9') || c == '.') {
    type_cell_char(ws, static_cast<char>(c));
  } else if (c == con::key::backspace) {
    grid_backspace(ws);
  } else if (c == con::key::enter) {
    grid_enter(ws);
  }
}

void dispatch(workspace& ws, const con::KeyPress& key) {
  if (con::run_command(wall_commands, con::command_key(key), ws)) return;
  if (key.first == 0)
    extended_editing_key(ws);
  else
    ordinary_editing_key(ws);
}

void common_end_step(workspace& ws) {
  if (ws.ui.results_stale == 1) {
    if (!ws.proj.extreme_climate) erase_results(ws);
    draw_wall_commands();
    ws.ui.results_shown = 0;
    ws.ui.results_stale = 0;
  }
}

// One key on the Exterior Wall screen, the cursor read before it.
void take_key(workspace& ws, const con::KeyPress& key) {
  read_cursor(ws);
  ws.ui.key_char = static_cast<int16_t>(key.first);
  ws.ui.scan_code = static_cast<int16_t>(key.scan);
  dispatch(ws, key);
  common_end_step(ws);
}

con::CursorPlace cursor_place() {
  const con::rccoord at = con::_gettextposition();
  return {at.row, at.col};
}

// A click on a field: the arrows that take the cursor there, from the
// first column of the grid cell it is in (where an arrow starts).
void go_to_field(workspace& ws, con::CursorPlace to) {
  read_cursor(ws);
  const con::CursorPlace here = cursor_place();
  const con::CursorPlace from = here.row >= first_grid_row ? wall_field_place(ws, here).value_or(here) : here;
  const auto model = [&ws](con::CursorPlace at, uint8_t scan) { return wall_arrow_place(ws, at, scan); };
  const auto press = [&ws](uint8_t scan) { take_key(ws, con::KeyPress{0, scan}); };
  con::walk_to(from, to, model, press, cursor_place);
}

// A click on a command of the bar is its key, one on a field takes the
// cursor there; the rest, and the wheel, do nothing here.
void take_mouse(workspace& ws, const con::MouseEvent& event) {
  if (!event.is_press()) return;
  if (const std::optional<con::KeyPress> key = con::command_bar_key(con::screen(), event.row, event.col)) {
    take_key(ws, *key);
  } else if (const std::optional<con::CursorPlace> to = wall_field_place(ws, {event.row, event.col})) {
    go_to_field(ws, *to);
  }
}

}  // namespace

kestro_options read_options(int argc, char** argv) {
  kestro_options options;
  con::for_each_option_letter(argc, argv, [&options](char letter) { read_option_letter(options, letter); });
  return options;
}

void start_up(workspace& ws, int argc, char** argv) {
  con::_setvideomode();
  con::_settextwindow(1, 1, 25, 80);
  con::_settextcolor(con::colour::white);
  const kestro_options options = read_options(argc, argv);
  ws.proj.orveca_edition = options.orveca_edition;
  ws.proj.fenestration_89 = options.orveca_edition;
  if (options.debug_on != 0) {
    ws.debug_file = std::fopen("debug", "w");
    // Line by line, so that the dump survives the program being killed; no
    // file, no dump.
    if (ws.debug_file != nullptr) std::setvbuf(ws.debug_file, nullptr, _IOLBF, 0);
  }
  if (options.show_titles) show_title_screens(ws.proj);
  con::_settextcolor(con::colour::label);
  init_project(ws.proj);
  ws.ui.program_running = 1;
  draw_wall_screen(ws);
  ws.ui.data_entered = 0;
}

void main_loop(workspace& ws) {
  draw_wall_commands();
  while (ws.ui.program_running != 0) {
    const con::Input in = con::read_input();
    if (in.mouse)
      take_mouse(ws, *in.mouse);
    else
      take_key(ws, in.key);
  }
}

int kestro_run(workspace& ws, int argc, char** argv) {
  start_up(ws, argc, argv);
  main_loop(ws);
  return 0;
}

int kestro_main(int argc, char** argv) {
  workspace ws;
  return con::run_keeping_work([&] { return kestro_run(ws, argc, argv); }, [&] { return keep_unsaved_project(ws); });
}

}  // namespace envelope
