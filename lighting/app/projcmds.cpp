/*
 * Carries out the project file commands of the main screen and guards unsaved work before it is
 * replaced or dropped. Load, clear and quit share one question, and each goes on only when it was
 * answered N or the save succeeded. ui.VRLENT at 1 marks unsaved changes. The file dialogue itself
 * is get_dir, whose result 0 is taken here as success.
 */
#include "lighting/app/projcmds.h"

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/widgets/entry.h"
#include "console/widgets/messages.h"
#include "lighting/engine/model.h"
#include "lighting/screens/getdir.h"
#include "lighting/screens/scrndata.h"
#include "lighting/screens/scrnmove.h"
#include "lighting/screens/ui_state.h"
#include "lighting/screens/vrlscrns.h"

namespace lighting {

namespace {

constexpr int16_t save_dialogue = 2;
constexpr int16_t load_dialogue = 1;
constexpr int16_t list_only = 0;

// Asks on row 25 whether to save first and saves on Y. True when the
// command may go on: N, or Y and the project was saved.
bool saved_or_not_wanted(const char* question) {
  // An answer that is neither 0 nor 1, such as Esc, counts as a refusal, and so does a save that
  // did not return 0.
  con::_settextposition(con::row::message, 1);
  con::lighting_io::scrn_clreol();
  con::lighting_io::ScrPutS(question, con::row::message, 1, con::colour::message, 0);
  const int16_t answer = con::yesno();
  if (answer == 0) return true;
  return answer == 1 && get_dir(save_dialogue) == 0;
}

void load() {
  // With nothing unsaved the question is skipped. A refusal only redraws, leaving the project as
  // it was.
  if (ui.VRLENT == 1 && !saved_or_not_wanted("Do you want to save data before loading? (Y/N) Press ESC to abort> ")) {
    con::_clearscreen();
    redraw();
    return;
  }
  main_credit_error = 0;
  con::_clearscreen();
  if (get_dir(load_dialogue) == 0) {
    // Done only after a successful load: an abandoned one must leave VRLENT alone, or unsaved
    // changes would no longer be asked about.
    ui.temp_ptr1 = static_cast<uint16_t>(record_pointer);
    ui.temp_ptr2 = static_cast<uint16_t>(area_pointer);
    ui.VRLENT = 0;
  }
  redraw();
}

void save() {
  con::_clearscreen();
  if (get_dir(save_dialogue) == 0) {
    con::_settextcolor(con::colour::label);
    ui.screen_switch = main_screen;
  }
  redraw();
}

void clear() {
  clear_bottom();
  // Unlike load, this asks whether or not there are unsaved changes.
  if (!saved_or_not_wanted("Do you want to save data before clearing? (Y/N) Press ESC to abort> ")) {
    redraw();
    return;
  }
  con::_settextcolor(con::colour::label);
  ui.CurFile.clear();
  ui.CurName.clear();
  main_credit_error = 0;
  clear_the_screen();  // also nothing to save and the project untouched since
}

}  // namespace

// True means the key was one of F1 to F4, not that its command succeeded; an abandoned load also
// gives true.
bool file_command(uint8_t chval) {
  switch (chval) {
    case con::scan::fn(1):
      load();
      return true;
    case con::scan::fn(2):
      save();
      return true;
    case con::scan::fn(3):
      clear();
      return true;
    case con::scan::fn(4):
      get_dir(list_only);
      return true;
    default:
      return false;
  }
}

bool may_stop() {
  // A cleared project or one without unsaved changes may stop without a question.
  if (ui.clear != 0 || ui.VRLENT != 1) return true;
  if (saved_or_not_wanted("Do you want to save data before stopping? (Y/N) Press ESC to abort> ")) return true;
  redraw();
  return false;
}

}  // namespace lighting
