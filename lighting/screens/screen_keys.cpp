/*
 * Turns one key press into an edit or a command on the screen in front. take_key drops keys that
 * mean nothing, stores the two key bytes and passes them to the MAIN SCREEN handler or the one for
 * the list screens; mouse clicks arrive here too, as keys. The handlers send typed characters to
 * the field editor and look other keys up in command tables. An extended key first commits the
 * entry being typed, so its command works on stored values. After the command the console's cursor
 * is read back into ws.ui, where the next key finds it. VRLENT marks changes, and load_key asks
 * about saving when it is 1.
 */
#include "lighting/screens/screen_keys.h"

#include <span>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/widgets/command_table.h"
#include "console/widgets/entry.h"
#include "console/widgets/messages.h"
#include "lighting/engine/code_set.h"
#include "lighting/engine/control_credit.h"
#include "lighting/engine/line_calculations.h"
#include "lighting/engine/message_numbers.h"
#include "lighting/engine/project.h"
#include "lighting/engine/project_reset.h"
#include "lighting/screens/certificate_file.h"
#include "lighting/screens/code_list_popups.h"
#include "lighting/screens/credit_popup.h"
#include "lighting/screens/cursor_moves.h"
#include "lighting/screens/draw.h"
#include "lighting/screens/field_editor.h"
#include "lighting/screens/field_help.h"
#include "lighting/screens/file_dialogs.h"
#include "lighting/screens/line_insert_delete.h"
#include "lighting/screens/message_display.h"
#include "lighting/screens/screen_templates.h"
#include "lighting/screens/screen_values.h"
#include "lighting/screens/ui_state.h"
#include "lighting/screens/workspace.h"

namespace lighting {

using con::lighting_io::scrn_clreol;
using con::lighting_io::ScrPutS;

namespace {

// The line at the top of a list page is on this row, so a cursor on row 9 stands 4 lines below the
// page top.
constexpr uint16_t first_data_row = 5;
constexpr int16_t abandoned = 1;

// Only puts the question, without a key wait; the caller reads the answer.
void ask_on_row_25(const char* question) {
  con::_settextposition(con::row::message, 1);
  scrn_clreol();
  ScrPutS(question, con::row::message, 1, con::colour::message, 0);
}

// Both F10 handlers return at once when this is false.
bool zan_edition() { return orveca == 0; }

// ---- the MAIN SCREEN ----

void quit_question(workspace& ws) {
  ask_on_row_25("Do you want to quit? (Y/N)> ");
  if (con::yesno() == 1) {
    ws.ui.finished = 1;
  } else {
    redraw(ws);
  }
}

void load_key(workspace& ws) {
  // The question is asked only when VRLENT is 1; with no marked change the load goes straight on.
  if (ws.ui.VRLENT == 1 && !ask_save_first(ws, "Do you want to save data before loading? (Y/N) Press ESC to abort> ")) {
    con::_clearscreen();
    redraw(ws);
    return;
  }
  ws.prj.main_credit_error = 0;
  con::_clearscreen();
  if (get_dir(ws, 1) == abandoned) {
    redraw(ws);
    return;
  }
  ws.ui.temp_ptr1 = static_cast<uint16_t>(ws.prj.record_pointer);
  ws.ui.temp_ptr2 = static_cast<uint16_t>(ws.prj.area_pointer);
  // The data just loaded counts as unchanged until the next edit.
  ws.ui.VRLENT = 0;
}

void save_key(workspace& ws) {
  con::_clearscreen();
  if (get_dir(ws, 2) == abandoned) {
    redraw(ws);
    return;
  }
  con::_settextcolor(con::colour::label);
  // The same two steps as in to_main_screen: template_switch goes on from the exterior screen to
  // the MAIN SCREEN.
  ws.ui.screen_switch = exterior_screen;
  template_switch(ws);
}

void clear_key(workspace& ws) {
  clear_bottom();
  // Unlike load_key, this calls ask_save_first without looking at VRLENT beforehand.
  const bool go_on = ask_save_first(ws, "Do you want to save data before clearing? (Y/N) Press ESC to abort> ", [] {
    con::_settextcolor(con::colour::label);
    prn_commands();
  });
  if (!go_on) {
    redraw(ws);
    return;
  }
  ws.names.CurFile.clear();
  ws.names.CurName.clear();
  clear_the_screen(ws);
}

void building_type_key(workspace& ws) {
  con::_settextcolor(con::colour::message);
  const uint16_t row = ws.ui.y;
  // Rows 2 to 4 stand for building_type[1] to building_type[3]: on row 3 the element is
  // building_type[2]. Anywhere else the list is opened with building_type[1] and a last argument
  // of 1, and nothing is stored.
  if (row >= 2 && row <= 4 && ws.ui.x >= 2 && ws.ui.x <= 3) {
    // A copy goes to the list, so that the comparison below can tell a new choice from the old one
    // and VRLENT is set only for a real change.
    uint16_t type = ws.prj.building_type[row - 1];
    helpbldg(5, 39, type, 0);
    if (type != ws.prj.building_type[row - 1]) ws.ui.VRLENT = 1;
    ws.prj.building_type[row - 1] = type;
    ws.ui.x = 28;
  } else {
    helpbldg(5, 39, ws.prj.building_type[1], 1);
  }
  // Read after the branch, so that the move to column 28 survives the redrawing, while a list
  // opened elsewhere leaves the column as it was.
  const uint16_t x = ws.ui.x;
  print_template_screen();
  ws.ui.y = row;
  ws.ui.x = x;
  prn_scrn_1_var(ws);
}

// The help of the place where the cursor stood when F7 was pressed, before
// the commit of a pending entry put it back on the field's first column: a
// column inside a field has no help.
void help_where_pressed(workspace& ws) {
  con::_settextcolor(con::colour::message);
  helpscrn(ws, ws.ui.cursor.row, ws.ui.cursor.col);
}

void help_key(workspace& ws) {
  // Saved here because the help and the template are drawn over the screen before the values are
  // printed again.
  const uint16_t x = ws.ui.x;
  const uint16_t y = ws.ui.y;
  help_where_pressed(ws);
  print_template_screen();
  ws.ui.x = x;
  ws.ui.y = y;
  prn_scrn_1_var(ws);
}

void code_set_key_main(workspace& ws) {
  if (!zan_edition()) return;
  // The flag is set before Calc_All and the values are printed last, so the screen shows results
  // for the new setting.
  set_temp_yr_flag(ws.prj);
  Calc_All(ws.prj);
  prn_scrn_1_var(ws);
}

// Mode 0 lists; 1 is used for loading and 2 for saving. The result is not needed here, as nothing
// follows.
void list_key(workspace& ws) { get_dir(ws, 0); }

void exterior_lighting_key(workspace& ws) {
  // Gives Esc on the exterior screen its way back. It must be set here, because
  // identify_keybrd_char_1 has just put 0 there.
  ws.ui.previous_screen = main_screen;
  ws.ui.screen_switch = exterior_screen;
  redraw(ws);
}

// End and Del work in the value column only.
void main_end_key(workspace& ws) {
  if (ws.ui.x >= 50) end_key(ws);
}
void main_delete_key(workspace& ws) {
  if (ws.ui.x >= 50) print_a_backspace(ws, ws.ui.x, ws.ui.y, 1);
}

// The last argument tells the two keys apart, 0 for Backspace and 1 for Del. Backspace has no
// column limit here.
void main_backspace_key(workspace& ws) { print_a_backspace(ws, ws.ui.x, ws.ui.y, 0); }

using screen_command = con::Command<void (*)(workspace&)>;
using con::CommandKey;

// The MAIN SCREEN's commands; a typed character is no command but goes into
// the field under the cursor.
constexpr screen_command main_commands[] = {
    {CommandKey::extended(con::scan::fn(1)), load_key},
    {CommandKey::extended(con::scan::fn(2)), save_key},
    {CommandKey::extended(con::scan::fn(3)), clear_key},
    {CommandKey::extended(con::scan::fn(4)), list_key},
    {CommandKey::extended(con::scan::fn(5)), template_switch},
    {CommandKey::extended(con::scan::fn(6)), building_type_key},
    {CommandKey::extended(con::scan::fn(7)), help_key},
    {CommandKey::extended(con::scan::fn(8)), exterior_lighting_key},
    {CommandKey::extended(con::scan::fn(9)), prn_scrn_1_var},
    {CommandKey::extended(con::scan::f10), code_set_key_main},
    {CommandKey::extended(con::scan::up), move_up},
    {CommandKey::extended(con::scan::down), move_down},
    {CommandKey::extended(con::scan::left), move_left},
    {CommandKey::extended(con::scan::right), move_right},
    {CommandKey::extended(con::scan::end), main_end_key},
    {CommandKey::extended(con::scan::del), main_delete_key},
    {CommandKey::ordinary(con::key::backspace), main_backspace_key},
    {CommandKey::ordinary(con::key::enter), main_enter_key},
    {CommandKey::ordinary(con::key::esc), quit_question},
    {CommandKey::extended(con::scan::alt_p), certificate_key},
};

// ---- the list screens ----

bool on_space(workspace& ws) { return ws.ui.screen_switch == space_screen; }
bool on_controls(workspace& ws) { return ws.ui.screen_switch == controls_screen; }
bool on_exterior(workspace& ws) { return ws.ui.screen_switch == exterior_screen; }

// A space or a minus sign is not taken, unlike on the MAIN SCREEN, where the whole range from ' '
// to 'z' goes into the field.
bool list_key_typed(uint8_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'z') || c == '.'; }

// Commits the entry of the current line and brings the line's state of the
// screen in front up to date.
void commit_list_entry(workspace& ws) {
  // A cursor on the first column of its field means that no entry is pending, so there is nothing
  // to store.
  if (at_field_start(ws, ws.ui.x, ws.ui.y)) return;
  // Comes first, because the line states below are worked out from the stored record.
  store_values(ws);
  if (on_exterior(ws)) {
    ws.prj.current_exterior().part_rec = partial_arearec(ws.prj.current_exterior());
  } else if (on_space(ws)) {
    // A space record has two states, part_space and part_cntrl, one for each screen that edits it;
    // only the one of the screen in front is renewed.
    ws.prj.current_space().part_space = partial_datarec(ws.prj.current_space(), space_screen);
    forget_line_refusal(ws.ui);
  } else {
    ws.prj.current_space().part_cntrl = partial_datarec(ws.prj.current_space(), controls_screen);
  }
}

void current_line_to_page_top(workspace& ws) {
  const int rows_above = ws.ui.y - first_data_row;
  if (on_exterior(ws)) {
    ws.prj.area_pointer =
        static_cast<int16_t>(ws.prj.area_pointer - rows_above < 1 ? 1 : ws.prj.area_pointer - rows_above);
  } else {
    ws.prj.record_pointer =
        static_cast<int16_t>(ws.prj.record_pointer - rows_above < 1 ? 1 : ws.prj.record_pointer - rows_above);
  }
}

// The current space line recalculated as it is left; false (with the
// warning shown) when it is refused.
bool space_line_accepted(workspace& ws) {
  // Only space_line_refused keeps the user on the line; other results are stored in space_error
  // and let the key go on.
  ws.ui.space_error = calc_space_line(ws.prj, line_edited::on_space_screen);
  if (ws.ui.space_error != space_line_refused) return true;
  error_print(ws, msg_office_types_need_900);
  return false;
}

// F5: the next of the SPACE and CONTROLS screens, the line recalculated as it is left.
void controls_f5(workspace& ws) {
  calc_controls_line(ws.prj);
  template_switch(ws);
}
void space_f5(workspace& ws) {
  // After the check the line goes through controls_f5, so it gets both calculations before the
  // screen changes.
  if (space_line_accepted(ws)) controls_f5(ws);
}
void exterior_f5(workspace& ws) { error_print(ws, msg_f5_no_function); }

// template_switch picks the next screen from screen_switch. With exterior_screen put there first,
// the next one is the MAIN SCREEN, whichever list was in front.
void to_main_screen(workspace& ws) {
  ws.ui.screen_switch = exterior_screen;
  template_switch(ws);
}

// F8: back to the MAIN SCREEN, the current line recalculated first.
void leave_for_main_screen(workspace& ws) {
  // Changes the current line, so the callers must recalculate first: the line calculations work on
  // the line the pointers name.
  current_line_to_page_top(ws);
  if (!on_exterior(ws)) update_main_credit_error(ws.prj);
  to_main_screen(ws);
}
void space_f8(workspace& ws) {
  if (space_line_accepted(ws)) leave_for_main_screen(ws);
}
void controls_f8(workspace& ws) {
  calc_controls_line(ws.prj);
  leave_for_main_screen(ws);
}
void exterior_f8(workspace& ws) {
  calc_exterior_line(ws.prj);
  leave_for_main_screen(ws);
}

// Puts the current line and the cursor back after a popup that redrew the
// screen from the page top.
struct keep_place {
  explicit keep_place(workspace& w) : ws(w) {}
  // A copy would put the place back a second time, at the end of its own life.
  keep_place(const keep_place&) = delete;
  keep_place& operator=(const keep_place&) = delete;
  // Must stay above the saved values: members are initialised in the order of declaration, and
  // those below read through this reference.
  workspace& ws;
  int16_t line = ws.prj.record_pointer;
  int16_t area_line = ws.prj.area_pointer;
  uint16_t x = ws.ui.x;
  uint16_t y = ws.ui.y;
  // Runs at each return of the function that holds it, after the drawing there. Changes made to
  // the pointers and the cursor in between are undone, so a function that means to move the cursor
  // must not hold one.
  ~keep_place() {
    ws.prj.record_pointer = line;
    ws.prj.area_pointer = area_line;
    ws.ui.x = x;
    ws.ui.y = y;
    go(y, x);
  }
};

// Leaves the pointer on the page's first line. The callers hold a keep_place, which brings the
// real line back.
void redraw_from_page_top(workspace& ws) {
  current_line_to_page_top(ws);
  redraw(ws);
}

void space_f6(workspace& ws) {
  if (ws.ui.x > 44) return;
  const keep_place place(ws);
  uint16_t code = 0;
  // The last argument is 0 in columns 5 to 9 and 1 in the other columns up to 44.
  helpspac(ws, static_cast<int16_t>(ws.ui.y), static_cast<int16_t>(ws.ui.x), code,
           ws.ui.x >= 5 && ws.ui.x <= 9 ? 0 : 1);
  // A code of 0 means nothing was picked: the page is still drawn again, but the project is not
  // marked as changed.
  if (code != 0) ws.ui.VRLENT = 1;
  return_screen(ws, static_cast<int16_t>(code), ws.ui.temp_ptr1, ws.ui.x, ws.ui.y);
}

void controls_f6(workspace& ws) {
  const keep_place place(ws);
  // Columns 24 to 27 open the credit menu on the record's own control_watts; a result other than 0
  // marks a change.
  if (ws.ui.x >= 24 && ws.ui.x <= 27) {
    if (control_credit_menu(ws, ws.prj.current_space().control_watts) != 0) ws.ui.VRLENT = 1;
    redraw_from_page_top(ws);
    return;
  }
  if (ws.ui.x < 28 || ws.ui.x > 62) return;
  int16_t code = 0;
  // The exact columns are enough, because the commit before the command has put the cursor on the
  // first column of its field. Column 33 goes with code1 and column 48 with code2.
  const bool first = ws.ui.x == 33;
  const bool second = ws.ui.x == 48;
  const char value = first ? ws.prj.current_space().code1 : ws.prj.current_space().code2;
  // Other columns from 28 to 62 also open the list, with code2 as the value and 1 as the last
  // argument; the page is then only redrawn, with no code passed on.
  helpcntrl(static_cast<int16_t>(ws.ui.y), static_cast<int16_t>(ws.ui.x), code, value, first || second ? 0 : 1);
  if (code != 0) ws.ui.VRLENT = 1;
  if (first || second) {
    return_screen(ws, code, ws.ui.temp_ptr1, ws.ui.x, ws.ui.y);
  } else {
    redraw_from_page_top(ws);
  }
}

void exterior_f6(workspace& ws) {
  // This branch holds no keep_place because the cursor is meant to move: to column 46 after a
  // choice, to column 1 without one.
  if (ws.ui.x <= 3) {
    uint16_t code = 0;
    const int16_t chosen = helpcodes(code, 0);
    const uint16_t y = ws.ui.y;
    // Without a choice 0 is passed on, whatever the list left in code.
    return_screen(ws, static_cast<int16_t>(chosen != 0 ? code : 0), ws.ui.temp_ptr2, ws.ui.x, y);
    if (chosen != 0) {
      ws.ui.VRLENT = 1;
      // Codes 1, 2 and 6 are measured by length. Both unit texts are 5 characters wide, so either
      // one fully covers the other.
      const bool length = code == 1 || code == 2 || code == 6;
      put(static_cast<int16_t>(y), 58, length ? " ft  " : " ft\xFD ", con::colour::value);
    }
    ws.ui.y = y;
    ws.ui.x = chosen != 0 ? 46 : 1;
    go(ws.ui.y, ws.ui.x);
  } else if (ws.ui.x <= 59) {
    const keep_place place(ws);
    uint16_t code = 0;
    helpcodes(code, 1);
    redraw_from_page_top(ws);
  }
}

void f7_key(workspace& ws) {
  // Taken before the help opens, since the help and the page are drawn over the current cursor
  // place.
  const keep_place place(ws);
  help_where_pressed(ws);
  switch (ws.ui.screen_switch) {
    case space_screen:
      data_entry_screen(ws);
      print_records(ws, ws.ui.temp_ptr1);
      break;
    case controls_screen:
      data_entry_screen2(ws);
      print_records(ws, ws.ui.temp_ptr1);
      break;
    // Stands for the exterior screen: this key is in the table of the list screens only, and the
    // other two have cases above.
    default:
      prn_exterior_screen();
      print_ext_records(ws, ws.ui.temp_ptr2);
      break;
  }
}

void code_set_key_list(workspace& ws) {
  if (!zan_edition()) return;
  const keep_place place(ws);
  con::_settextcolor(con::colour::value);
  set_temp_yr_flag(ws.prj);
  // The caption is chosen by the flag, so it is drawn after set_temp_yr_flag.
  put(2, 61, code_set_caption[ws.prj.temp_yr_flag], con::colour::value);
  Calc_All(ws.prj);
  print_records(ws, ws.ui.temp_ptr1);
}

void delete_key(workspace& ws) {
  // With at most one counted line and a blank first line there is nothing to delete, so no
  // question is asked. A first line that is partly filled still gets the question.
  const bool empty = on_exterior(ws) ? ws.prj.area_counter <= 1 && ws.prj.area_record[0].part_rec == line_blank
                                     : ws.prj.record_counter <= 1 && ws.prj.data_record[0].part_space == line_blank;
  if (empty) return;
  // Deleting moves the later lines up, so the same line number put back here afterwards stands for
  // the line that followed the deleted one.
  const keep_place place(ws);
  ask_on_row_25("Do you want to delete the record? (Y/N)> ");
  const int16_t answer = con::yesno();
  con::_settextposition(con::row::message, 1);
  scrn_clreol();
  // Row 25 holds a line of the command bar: it comes back after the
  // question (on the EXTERIOR screen also after an answer N).
  if (on_exterior(ws)) {
    prn_ext_commands();
  } else {
    prn_editor_commands(ws);
  }
  go(place.y, place.x);
  if (answer == 1) {
    delete_a_record(ws);
    ws.ui.VRLENT = 1;
  }
}

// The cursor keys of the list screens call this after the move, so check_controls sees the new
// place and not the old one.
void after_move(workspace& ws) {
  if (on_controls(ws)) check_controls(ws);
}

int current_list_line(workspace& ws) { return on_exterior(ws) ? ws.prj.area_pointer : ws.prj.record_pointer; }
int list_counter(workspace& ws) { return on_exterior(ws) ? ws.prj.area_counter : ws.prj.record_counter; }

void list_up_key(workspace& ws) {
  if (current_list_line(ws) > 1) move_up(ws);
  after_move(ws);
}
void list_down_key(workspace& ws) {
  if (current_list_line(ws) <= list_counter(ws) + 1) move_down(ws);
  after_move(ws);
}
void list_left_key(workspace& ws) {
  move_left(ws);
  after_move(ws);
}
void list_right_key(workspace& ws) {
  move_right(ws);
  after_move(ws);
}
void list_page_up_key(workspace& ws) {
  page_up(ws);
  after_move(ws);
}
void list_page_down_key(workspace& ws) {
  page_down(ws);
  after_move(ws);
}
void list_home_key(workspace& ws) {
  if (current_list_line(ws) != 1) home_key(ws);
}
void insert_key(workspace& ws) {
  insert_a_record(ws);
  ws.ui.VRLENT = 1;
}
// Backspace is an ordinary key, so the entry is not committed beforehand and stays open for
// correction.
void list_backspace_key(workspace& ws) {
  print_a_backspace(ws, ws.ui.x, ws.ui.y, 0);
  ws.ui.VRLENT = 1;
}

// Esc is an ordinary key too, so no commit has been made when this runs; the switch between the
// paired screens makes its own.
void leave_list_with_esc(workspace& ws) {
  const bool pair = (on_space(ws) && ws.ui.previous_screen == controls_screen) ||
                    (on_controls(ws) && ws.ui.previous_screen == space_screen);
  if (pair) {
    // Esc between the SPACE and CONTROLS screens is their F5.
    commit_list_entry(ws);
    if (on_space(ws)) {
      space_f5(ws);
    } else {
      controls_f5(ws);
    }
    return;
  }
  // 0 is what a MAIN SCREEN key leaves in previous_screen unless its command sets another value.
  // Esc then goes to the MAIN SCREEN directly, without recalculating the line.
  if (ws.ui.previous_screen == 0 && !on_exterior(ws)) {
    ws.ui.screen_switch = main_screen;
    redraw(ws);
    return;
  }
  // A refused space line keeps the user on the SPACE screen, as with F5 and F8.
  if (on_space(ws) && !space_line_accepted(ws)) return;
  if (!on_exterior(ws)) update_main_credit_error(ws.prj);
  current_line_to_page_top(ws);
  // The two screens change places, so the one being left becomes the previous one.
  const uint16_t front = ws.ui.screen_switch;
  ws.ui.screen_switch = ws.ui.previous_screen;
  ws.ui.previous_screen = front;
  redraw(ws);
}

// The keys of each list screen alone, looked up first, then the keys all
// three share.
constexpr screen_command space_commands[] = {
    {CommandKey::extended(con::scan::fn(5)), space_f5},     {CommandKey::extended(con::scan::fn(6)), space_f6},
    {CommandKey::extended(con::scan::fn(8)), space_f8},     {CommandKey::extended(con::scan::f10), code_set_key_list},
    {CommandKey::extended(con::scan::ctrl_f10), copy_down}, {CommandKey::extended(con::scan::ins), insert_key},
    {CommandKey::extended(con::scan::del), delete_key},
};
// Ins and Del are missing here and in the shared table, so they do nothing on this screen: lines
// are added and removed on the other two.
constexpr screen_command controls_commands[] = {
    {CommandKey::extended(con::scan::fn(5)), controls_f5},
    {CommandKey::extended(con::scan::fn(6)), controls_f6},
    {CommandKey::extended(con::scan::fn(8)), controls_f8},
};
constexpr screen_command exterior_commands[] = {
    {CommandKey::extended(con::scan::fn(5)), exterior_f5}, {CommandKey::extended(con::scan::fn(6)), exterior_f6},
    {CommandKey::extended(con::scan::fn(8)), exterior_f8}, {CommandKey::extended(con::scan::ins), insert_key},
    {CommandKey::extended(con::scan::del), delete_key},
};
// Enter has no entry because identify_keybrd_char_2 has already turned it into the right arrow.
constexpr screen_command list_commands[] = {
    {CommandKey::extended(con::scan::fn(7)), f7_key},
    {CommandKey::extended(con::scan::up), list_up_key},
    {CommandKey::extended(con::scan::down), list_down_key},
    {CommandKey::extended(con::scan::left), list_left_key},
    {CommandKey::extended(con::scan::right), list_right_key},
    {CommandKey::extended(con::scan::pgup), list_page_up_key},
    {CommandKey::extended(con::scan::pgdn), list_page_down_key},
    {CommandKey::extended(con::scan::home), list_home_key},
    {CommandKey::ordinary(con::key::backspace), list_backspace_key},
    {CommandKey::ordinary(con::key::esc), leave_list_with_esc},
    {CommandKey::extended(con::scan::alt_p), certificate_key},
};

// The span refers to a constant table, so it stays valid after the return.
std::span<const screen_command> own_commands(workspace& ws) {
  if (on_space(ws)) return space_commands;
  if (on_controls(ws)) return controls_commands;
  return exterior_commands;
}

void run_list_command(workspace& ws, CommandKey key) {
  // The shared table is tried only when the screen's own table did not have the key, so an own
  // entry would win over a shared one.
  if (!con::run_command(own_commands(ws), key, ws)) con::run_command(list_commands, key, ws);
}

}  // namespace

// Makes the same commit as an extended key does, but with no command after it. An empty value_char
// means nothing has been typed.
void commit_typed_entry(workspace& ws) {
  if (ws.ui.value_char.empty()) return;
  if (ws.ui.screen_switch != main_screen)
    commit_list_entry(ws);
  else if (main_entry_pending(ws))
    store_values(ws);
}

void remember_cursor(workspace& ws) {
  // The full position is kept beside x and y because a commit can move those during the next key,
  // while F7 still needs the place where it was pressed.
  ws.ui.cursor = con::_gettextposition();
  ws.ui.y = static_cast<uint16_t>(ws.ui.cursor.row);
  ws.ui.x = static_cast<uint16_t>(ws.ui.cursor.col);
}

void take_key(workspace& ws, con::KeyPress key) {
  // A 0 with no scan code behind it (Ctrl-Space) is no key at all.
  if (key.first == 0 && key.scan == 0) return;
  // Returns before ch1, ch2 and the stored cursor are touched, so a refused character leaves an
  // entry being typed as it was.
  if (key.first == 0 && key.scan == con::scan::unavailable_char) {
    refuse_unavailable_character();
    return;
  }
  // For an extended key ch1 is 0 and ch2 the scan code; for an ordinary key ch1 is the character
  // itself.
  ws.ui.ch1 = static_cast<uint8_t>(key.first);
  ws.ui.ch2 = static_cast<uint8_t>(key.scan);
  if (ws.ui.screen_switch == main_screen) {
    identify_keybrd_char_1(ws, ws.ui.ch2);
  } else {
    identify_keybrd_char_2(ws, ws.ui.ch2);
  }
  // Must follow the handler: go_to_field reads the cursor from ws.ui to see where an arrow has
  // led.
  remember_cursor(ws);
}

void identify_keybrd_char_1(workspace& ws, uint8_t chval) {
  // Set before the command runs, so a command that opens another screen can still put its own
  // value there.
  ws.ui.previous_screen = 0;
  con::_settextcolor(con::colour::value);
  const uint8_t c = ws.ui.ch1;
  if (c == 0) {
    ws.ui.ch1 = chval;
    // Stored before the command runs, since the command may leave the field, recalculate or save.
    if (main_entry_pending(ws)) store_values(ws);
    con::run_command(main_commands, CommandKey::extended(chval), ws);
    return;
  }
  // Characters from 0x80 up are taken only in fields with free text; elsewhere they fall through
  // to the command lookup.
  if ((c >= ' ' && c <= 'z') || (c >= 0x80 && takes_free_text(ws))) {
    get_a_digit(ws);
    ws.ui.VRLENT = 1;
  } else {
    con::run_command(main_commands, CommandKey::ordinary(static_cast<char>(c)), ws);
  }
}

void identify_keybrd_char_2(workspace& ws, uint8_t chval) {
  con::_settextcolor(con::colour::value);
  const uint8_t c = ws.ui.ch1;
  if (c == 0 || c == con::key::enter) {
    // Enter acts as the right arrow, including the commit below.
    const uint8_t scan = c == 0 ? chval : con::scan::right;
    ws.ui.ch1 = scan;
    // Must come before the command: it stores into the current line, and the command may move to
    // another one.
    commit_list_entry(ws);
    run_list_command(ws, CommandKey::extended(scan));
    return;
  }
  if (list_key_typed(c)) {
    get_a_digit(ws);
    ws.ui.VRLENT = 1;
  } else {
    run_list_command(ws, CommandKey::ordinary(static_cast<char>(c)));
  }
}

// Gives the current line's clght to the lines of the list that are not blank and recalculates each
// of them, then draws the page again with the cursor where it was.
void copy_down(workspace& ws) {
  con::DrawInOnePiece one_piece;
  const uint16_t x = ws.ui.x;
  const uint16_t y = ws.ui.y;
  con::_clearscreen();
  ws.ui.temp_ptr1 = static_cast<uint16_t>(ws.prj.record_pointer - (y - first_data_row));
  const int16_t source = ws.prj.record_pointer;
  const double height = ws.prj.current_space().clght;
  const int last = ws.prj.record_counter + 1 < max_space_lines ? ws.prj.record_counter + 1 : max_space_lines;
  // -1.0 and 0.0 count as no value given. The loop then does not run, but the cleared screen is
  // still drawn again.
  const bool height_given = height != -1.0 && height != 0.0;
  for (int line = 1; height_given && line <= last; ++line) {
    space_record& r = ws.prj.data_record[static_cast<size_t>(line - 1)];
    if (r.part_space == line_blank) continue;
    r.clght = height;
    // The calculations find their line through record_pointer, so it has to follow the loop; the
    // source line is put back afterwards.
    ws.prj.record_pointer = static_cast<int16_t>(line);
    calc_space_line(ws.prj, line_edited::elsewhere);
    calc_controls_line(ws.prj);
  }
  ws.prj.record_pointer = source;
  data_entry_screen(ws);
  go(ws.ui.first_row, ws.ui.first_column);
  print_records(ws, ws.ui.temp_ptr1);
  ws.ui.x = x;
  ws.ui.y = y;
  go(y, x);
  print_space_type(ws);
}

}  // namespace lighting
