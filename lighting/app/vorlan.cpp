#include "lighting/app/vorlan.h"

#include <cstring>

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

int16_t set_debug = 0;
std::FILE* debug1 = nullptr;

namespace {

bool show_titles = true;

void read_option_letter(char letter) {
  switch (letter) {
    case '8':
      dump_codes(8);
      break;
    case '9':
      dump_codes(code_list_1993);
      break;
    case 'c':
      show_titles = false;
      break;
    case 'd':
      set_debug = 1;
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
    finished = 1;
  } else {
    redraw();
  }
}

void remember_cursor() {
  cursor = con::_gettextposition();
  y = static_cast<uint16_t>(cursor.row);
  x = static_cast<uint16_t>(cursor.col);
}

}  // namespace

void start_up(int argc, char** argv) {
  show_titles = true;
  set_debug = 0;
  incl_orveca = 1;
  if (orveca != 0) temp_yr_flag = 2;
  con::_setvideomode();
  con::for_each_option_letter(argc, argv, read_option_letter);
  if (set_debug != 0) debug1 = std::fopen("debug", "w");
  clear_the_screen();
  clear = 1;
  con::_settextcolor(con::colour::label);
  finished = 0;
  remember_cursor();
}

void identify_keybrd_char_1(uint8_t chval) {
  previous_screen = 0;
  con::_settextcolor(con::colour::value);
  if (ch1 == con::key::esc) quit_question();
  (void)chval;
}

void identify_keybrd_char_2(uint8_t chval) {
  con::_settextcolor(con::colour::value);
  (void)chval;
}

void main_loop() {
  while (finished == 0) {
    ch1 = static_cast<uint8_t>(con::getch());
    ch2 = 0;
    if (ch1 == 0) {
      // A 0 with no scan code behind it (Ctrl-Space) is no key at all.
      if (!con::kbhit()) continue;
      ch2 = static_cast<uint8_t>(con::getch());
    }
    if (screen_switch == 1) {
      identify_keybrd_char_1(ch2);
    } else {
      identify_keybrd_char_2(ch2);
    }
    remember_cursor();
  }
}

bool end_of_run() {
  clear_bottom();
  if (clear == 0 && VRLENT == 1) {
    ScrPutS("Do you want to save data before stopping? (Y/N) Press ESC to abort> ", con::row::message, 1,
            con::colour::message, 0);
    const int16_t answer = con::yesno();
    // Saving comes with the file dialogues; until then Y keeps the user in
    // the program rather than losing the changes.
    if (answer != 0) {
      redraw();
      finished = 0;
      return false;
    }
  }
  con::_clearscreen();
  if (debug1 != nullptr) {
    std::fclose(debug1);
    debug1 = nullptr;
  }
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
