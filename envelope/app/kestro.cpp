#include "envelope/app/kestro.h"

#include <cstdio>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/text/cli.h"
#include "console/widgets/entry.h"
#include "console/widgets/messages.h"
#include "envelope/engine/model.h"
#include "envelope/screens/ui_state.h"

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
  if (con::yesno() == 1) {
    // The save-first question comes with the project file; until then the
    // program does not end over unsaved data.
    if (ui.data_entered == 0) {
      end_program();
      return;
    }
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

void dispatch() {
  if (ui.key_char == con::key::esc) quit_sequence();
}

void common_end_step() {
  if (ui.results_stale == 1) {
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
  if (orveca_edition != 0) fenestration_89 = 1;
  con::_settextcolor(con::colour::label);
  init_project();
  ui.program_running = 1;
  con::_settextposition(1, 9);
}

void main_loop() {
  while (ui.program_running != 0) {
    read_cursor();
    ui.key_char = static_cast<int16_t>(con::getch());
    // Only a 0 byte has a scan code behind it; any other waiting key is
    // the next key press and is left for the next turn.
    ui.scan_code = (ui.key_char == 0 && con::kbhit()) ? static_cast<int16_t>(con::getch()) : 0;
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
