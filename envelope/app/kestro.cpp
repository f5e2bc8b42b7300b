#include "envelope/app/kestro.h"

#include <cstdio>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/text/cli.h"
#include "console/widgets/entry.h"
#include "console/widgets/messages.h"
#include "envelope/engine/extreme.h"
#include "envelope/engine/model.h"
#include "envelope/screens/city_entry.h"
#include "envelope/screens/file_dialogs.h"
#include "envelope/screens/help.h"
#include "envelope/screens/messages.h"
#include "envelope/screens/other_screen.h"
#include "envelope/screens/title_screens.h"
#include "envelope/screens/ui_state.h"
#include "envelope/screens/wall_checks.h"
#include "envelope/screens/wall_editing.h"
#include "envelope/screens/wall_screen.h"
#include "envelope/tables/climate.h"

namespace envelope {

using con::envelope_io::scrn_clreol;
using con::envelope_io::ScrPutS;

namespace {

bool show_titles = true;

void read_option_letter(char letter) {
  switch (letter) {
    case 'a':
      orveca_edition = 1;
      fenestration_89 = 1;
      break;
    case 'c':
      show_titles = false;
      break;
    case 'd':
      debug_on = 1;
      break;
    default:
      break;  // other letters are ignored
  }
}

void clear_row_25() {
  con::_settextposition(con::row::message, 1);
  scrn_clreol();
}

void end_program() {
  con::_clearscreen();
  if (debug_file != nullptr) {
    std::fclose(debug_file);
    debug_file = nullptr;
  }
  ui.program_running = 0;
}

void quit_sequence() {
  const con::rccoord at = con::_gettextposition();
  clear_row_25();
  ScrPutS("Do you want to quit? (Y/N) ", con::row::message, 1, con::colour::message, 0);
  if (con::yesno() == 1 && (ui.data_entered == 0 || ask_save_first(before_exiting) != 27)) {
    end_program();
    return;
  }
  clear_row_25();
  con::_settextposition(at.row, at.col);
}

void read_cursor() {
  const con::rccoord at = con::_gettextposition();
  ui.cursor_row = at.row;
  ui.cursor_col = at.col;
  ui.grid_column = static_cast<int16_t>((ui.cursor_col + 5) / 7 - 1);
  ui.cell_offset = static_cast<int16_t>((ui.cursor_col + 5) % 7);
}

bool is_printable(int16_t c) { return c >= 32 && c <= 122; }

void header_character(char ch) {
  const int16_t row = ui.cursor_row;
  const int16_t col = ui.cursor_col;
  if (row == 1 && col >= 9 && col <= 11)
    type_city_digit(ch);
  else if ((row == 1 || row == 2) && col >= 53 && col <= 77)
    type_text_char(ch);
  else if (row == 2 && col == 15)
    type_code(ch);
  else if (row == 3 && col == 19)
    type_floor_area(ch);
  else if (row == 3 && col == 53)
    type_fenestration(ch);
}

void save_key() {
  if (extreme_climate)
    wall_message(extreme_save_refused_message, con::colour::message);
  else
    save_project(1);
}

void load_key() {
  if (ui.data_entered && ask_save_first(before_loading) == 27) {
    clear_row_25();
    restore_cursor();
    return;
  }
  int16_t loaded = -1;
  while (loaded == -1) loaded = load_project();
  if (loaded == 0) ui.data_entered = 1;
}

void clear_key() {
  if (ui.data_entered && ask_save_first(before_clearing) == 27) return;
  clear_input();
  ui.cursor_row = 1;
  ui.cursor_col = 9;
  draw_wall_screen();
  draw_wall_commands();
  ui.current_name.clear();
  ui.current_file.clear();
  ui.data_entered = 0;
  ui.results_shown = 0;
}

void directory_key() {
  con::_clearscreen();
  list_project_files();
  ScrPutS("", 24, 1, con::colour::message, 1);
  ui.cursor_row = 1;
  ui.cursor_col = 9;
  redraw_wall_values();
}

void other_screen_key() {
  if (extreme_climate)
    extreme_other_screen();
  else
    other_screen_loop();
  restore_cursor();
}

void list_cities() {
  if (!on_city_field()) {
    wall_message("Must be in CITY field for help", con::colour::fails);
    redraw_wall_values();
    return;
  }
  const int16_t left = city_list();
  redraw_wall_values();
  if (left != 27) ui.results_stale = 1;
}

void calculate_key(bool in_header) {
  if (in_header) {
    if (on_city_field()) {
      // As Enter would; an incorrect city is reported once, and not calculated.
      next_header_field();
      if (!valid_city(city_index)) return;
    }
  } else {
    justify_current_cell();
  }
  if (extreme_climate)
    prescriptive_on_screen();
  else
    calculate_on_screen();
}

void copy_across_key() {
  if (ui.cursor_row == 6 || ui.cursor_row == 7) {
    wall_message("Copy Across (F10) can not be used for WL AREA or GL AREA.", con::colour::message);
    return;
  }
  copy_across();
}

void extended_key(bool in_header) {
  switch (ui.scan_code) {
    case con::scan::fn(1):
      load_key();
      break;
    case con::scan::fn(2):
      save_key();
      break;
    case con::scan::fn(3):
      clear_key();
      break;
    case con::scan::fn(4):
      directory_key();
      break;
    case con::scan::fn(5):
      other_screen_key();
      break;
    case con::scan::fn(6):
      list_cities();
      break;
    case con::scan::fn(7):
      wall_help(ui.cursor_row, ui.cursor_col);
      redraw_wall_values();
      break;
    case con::scan::fn(9):
      calculate_key(in_header);
      break;
    case con::scan::fn(10):
      if (!in_header) copy_across_key();
      break;
    case con::scan::up:
    case con::scan::down:
    case con::scan::left:
    case con::scan::right:
      if (in_header)
        header_arrow(ui.scan_code);
      else
        grid_arrow(ui.scan_code);
      break;
    case con::scan::del:
      if (!in_header)
        grid_delete();
      else if (ui.cursor_row == 2 && ui.cursor_col == 15)
        erase_code();
      else
        delete_header_char(1);
      break;
    default:
      break;  // F8, Home, End, PgUp, PgDn, Ins and the rest
  }
}

void dispatch() {
  const bool in_header = ui.cursor_row < first_grid_row;
  const int16_t c = ui.key_char;
  if (c == 0) {
    extended_key(in_header);
  } else if (c == con::key::esc) {
    quit_sequence();
  } else if (in_header) {
    if (is_printable(c))
      header_character(static_cast<char>(c));
    else if (c == con::key::backspace)
      delete_header_char(0);
    else if (c == con::key::enter)
      next_header_field();
  } else if ((c >= '0' && c <= '9') || c == '.') {
    type_cell_char(static_cast<char>(c));
  } else if (c == con::key::backspace) {
    grid_backspace();
  } else if (c == con::key::enter) {
    grid_enter();
  }
}

void common_end_step() {
  if (ui.results_stale == 1) {
    if (!extreme_climate) erase_results();
    draw_wall_commands();
    ui.results_shown = 0;
    ui.results_stale = 0;
  }
}

}  // namespace

void read_options(int argc, char** argv) { con::for_each_option_letter(argc, argv, read_option_letter); }

void start_up(int argc, char** argv) {
  show_titles = true;
  orveca_edition = 0;
  debug_on = 0;
  con::_setvideomode();
  con::_settextwindow(1, 1, 25, 80);
  con::_settextcolor(con::colour::white);
  ui = ui_state{};
  read_options(argc, argv);
  if (debug_on != 0) {
    debug_file = std::fopen("debug", "w");
    if (debug_file == nullptr) {
      debug_on = 0;  // no file, no dump
    } else {
      // Line by line, so that the dump survives the program being killed.
      std::setvbuf(debug_file, nullptr, _IOLBF, 0);
    }
  }
  if (show_titles) show_title_screens();
  if (orveca_edition != 0) fenestration_89 = 1;
  con::_settextcolor(con::colour::label);
  init_project();
  ui.program_running = 1;
  draw_wall_screen();
  ui.data_entered = 0;
}

void main_loop() {
  draw_wall_commands();
  while (ui.program_running != 0) {
    read_cursor();
    const con::KeyPress key = con::read_key_press();
    ui.key_char = static_cast<int16_t>(key.first);
    ui.scan_code = static_cast<int16_t>(key.scan);
    dispatch();
    common_end_step();
  }
}

int kestro_main(int argc, char** argv) {
  start_up(argc, argv);
  main_loop();
  return 0;
}

}  // namespace envelope
