#include "lighting/app/vorlan.h"

#include <cstring>
#include <string>
#include <vector>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/text/cli.h"
#include "console/widgets/entry.h"
#include "console/widgets/messages.h"
#include "lighting/engine/initdata.h"
#include "lighting/engine/model.h"
#include "lighting/file/codelist.h"
#include "lighting/screens/scrndata.h"
#include "lighting/screens/scrnmove.h"
#include "lighting/screens/ui_state.h"
#include "lighting/screens/vrlscrns.h"

namespace lighting {

using con::lighting_io::scrn_clreol;
using con::lighting_io::ScrPutS;

namespace {

bool show_titles = true;
std::vector<std::string> code_list_failures;

void write_code_list(int year) {
  const con::FileError error = dump_codes(year);
  if (!error.ok())
    code_list_failures.push_back(std::string("cannot write ") + code_list_name(year) + ": " + error.what());
}

void read_option_letter(char letter) {
  switch (letter) {
    case '8':
      write_code_list(8);
      break;
    case '9':
      write_code_list(code_list_1993);
      break;
    case 'c':
      show_titles = false;
      break;
    case 'd':
      ui.set_debug = 1;
      break;
    default:
      break;  // other letters are ignored
  }
}

void ask_on_row_25(const char* question) {
  con::_settextposition(con::row::message, 1);
  scrn_clreol();
  ScrPutS(question, con::row::message, 1, con::colour::message, 0);
}

void quit_question() {
  ask_on_row_25("Do you want to quit? (Y/N)> ");
  if (con::yesno() == 1) {
    ui.finished = 1;
  } else {
    redraw();
  }
}

void remember_cursor() {
  ui.cursor = con::_gettextposition();
  ui.y = static_cast<uint16_t>(ui.cursor.row);
  ui.x = static_cast<uint16_t>(ui.cursor.col);
}

}  // namespace

const std::vector<std::string>& code_list_failures_of_run() { return code_list_failures; }

void start_up(int argc, char** argv) {
  show_titles = true;
  code_list_failures.clear();
  ui = ui_state{};
  incl_orveca = 1;
  if (orveca != 0) temp_yr_flag = 2;
  con::_setvideomode();
  con::for_each_option_letter(argc, argv, read_option_letter);
  if (ui.set_debug != 0) ui.debug1.reset(std::fopen("debug", "w"));
  clear_the_screen();
  ui.clear = 1;
  con::_settextcolor(con::colour::label);
  ui.finished = 0;
  remember_cursor();
}

void identify_keybrd_char_1(uint8_t chval) {
  ui.previous_screen = 0;
  con::_settextcolor(con::colour::value);
  if (ui.ch1 == con::key::esc) quit_question();
  (void)chval;
}

void identify_keybrd_char_2(uint8_t chval) {
  con::_settextcolor(con::colour::value);
  (void)chval;
}

void main_loop() {
  while (ui.finished == 0) {
    ui.ch1 = static_cast<uint8_t>(con::getch());
    ui.ch2 = 0;
    if (ui.ch1 == 0) {
      // A 0 with no scan code behind it (Ctrl-Space) is no key at all.
      if (!con::kbhit()) continue;
      ui.ch2 = static_cast<uint8_t>(con::getch());
    }
    if (ui.screen_switch == main_screen) {
      identify_keybrd_char_1(ui.ch2);
    } else {
      identify_keybrd_char_2(ui.ch2);
    }
    remember_cursor();
  }
}

bool end_of_run() {
  clear_bottom();
  if (ui.clear == 0 && ui.VRLENT == 1) {
    ScrPutS("Do you want to save data before stopping? (Y/N) Press ESC to abort> ", con::row::message, 1,
            con::colour::message, 0);
    const int16_t answer = con::yesno();
    // Saving comes with the file dialogues; until then Y keeps the user in
    // the program rather than losing the changes.
    if (answer != 0) {
      redraw();
      ui.finished = 0;
      return false;
    }
  }
  con::_clearscreen();
  ui.debug1.reset();
  return true;
}

int vorlan_main(int argc, char** argv) {
  start_up(argc, argv);
  do {
    main_loop();
  } while (!end_of_run());
  return 0;
}

}  // namespace lighting
