#include "lighting/screens/screen_keys.h"

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/widgets/entry.h"
#include "console/widgets/messages.h"
#include "lighting/engine/code_set.h"
#include "lighting/engine/control_credit.h"
#include "lighting/engine/line_calculations.h"
#include "lighting/engine/message_numbers.h"
#include "lighting/engine/project.h"
#include "lighting/engine/project_reset.h"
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

namespace lighting {

using con::lighting_io::scrn_clreol;
using con::lighting_io::ScrPutS;

namespace {

constexpr uint16_t first_data_row = 5;
constexpr int16_t abandoned = 1;

void ask_on_row_25(const char* question) {
  con::_settextposition(con::row::message, 1);
  scrn_clreol();
  ScrPutS(question, con::row::message, 1, con::colour::message, 0);
}

bool zan_edition() { return orveca == 0; }

// ---- the MAIN SCREEN ----

void quit_question() {
  ask_on_row_25("Do you want to quit? (Y/N)> ");
  if (con::yesno() == 1) {
    ui.finished = 1;
  } else {
    redraw();
  }
}

void load_key() {
  if (ui.VRLENT == 1) {
    ask_on_row_25("Do you want to save data before loading? (Y/N) Press ESC to abort> ");
    const int16_t answer = con::yesno();
    if (answer == con::key::esc || (answer == 1 && get_dir(2) == abandoned)) {
      con::_clearscreen();
      redraw();
      return;
    }
  }
  main_credit_error = 0;
  con::_clearscreen();
  if (get_dir(1) == abandoned) {
    redraw();
    return;
  }
  ui.temp_ptr1 = static_cast<uint16_t>(record_pointer);
  ui.temp_ptr2 = static_cast<uint16_t>(area_pointer);
  ui.VRLENT = 0;
}

void save_key() {
  con::_clearscreen();
  if (get_dir(2) == abandoned) {
    redraw();
    return;
  }
  con::_settextcolor(con::colour::label);
  ui.screen_switch = exterior_screen;
  template_switch();
}

void clear_key() {
  clear_bottom();
  ask_on_row_25("Do you want to save data before clearing? (Y/N) Press ESC to abort> ");
  const int16_t answer = con::yesno();
  bool stay = answer == con::key::esc;
  if (answer == 1) {
    stay = get_dir(2) == abandoned;
    con::_settextcolor(con::colour::label);
    prn_commands();
  }
  if (stay) {
    redraw();
    return;
  }
  ui.CurFile.clear();
  ui.CurName.clear();
  clear_the_screen();
}

void building_type_key() {
  con::_settextcolor(con::colour::message);
  const uint16_t row = ui.y;
  if (row >= 2 && row <= 4 && ui.x >= 2 && ui.x <= 3) {
    uint16_t type = building_type[row - 1];
    helpbldg(5, 39, type, 0);
    if (type != building_type[row - 1]) ui.VRLENT = 1;
    building_type[row - 1] = type;
    ui.x = 28;
  } else {
    helpbldg(5, 39, building_type[1], 1);
  }
  const uint16_t x = ui.x;
  print_template_screen();
  ui.y = row;
  ui.x = x;
  prn_scrn_1_var();
}

void help_key() {
  const uint16_t x = ui.x;
  const uint16_t y = ui.y;
  con::_settextcolor(con::colour::message);
  helpscrn(static_cast<int16_t>(y), static_cast<int16_t>(x));
  print_template_screen();
  ui.x = x;
  ui.y = y;
  prn_scrn_1_var();
}

void code_set_key_main() {
  if (!zan_edition()) return;
  set_temp_yr_flag();
  Calc_All();
  prn_scrn_1_var();
}

void main_extended_key(uint8_t scan) {
  switch (scan) {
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
      get_dir(0);
      break;
    case con::scan::fn(5):
      template_switch();
      break;
    case con::scan::fn(6):
      building_type_key();
      break;
    case con::scan::fn(7):
      help_key();
      break;
    case con::scan::fn(8):
      ui.previous_screen = main_screen;
      ui.screen_switch = exterior_screen;
      redraw();
      break;
    case con::scan::fn(9):
      prn_scrn_1_var();
      break;
    case con::scan::f10:
      code_set_key_main();
      break;
    case con::scan::up:
      move_up();
      break;
    case con::scan::down:
      move_down();
      break;
    case con::scan::left:
      move_left();
      break;
    case con::scan::right:
      move_right();
      break;
    case con::scan::end:
      if (ui.x >= 50) end_key();
      break;
    case con::scan::del:
      if (ui.x >= 50) print_a_backspace(ui.x, ui.y, 1);
      break;
    default:
      break;
  }
}

// ---- the list screens ----

bool on_space() { return ui.screen_switch == space_screen; }
bool on_controls() { return ui.screen_switch == controls_screen; }
bool on_exterior() { return ui.screen_switch == exterior_screen; }

bool list_key_typed(uint8_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'z') || c == '.'; }

// Commits the entry of the current line and brings the line's state of the
// screen in front up to date.
void commit_list_entry() {
  if (at_field_start(ui.x, ui.y)) return;
  store_values();
  if (on_exterior()) {
    current_exterior().part_rec = partial_arearec(current_exterior());
  } else if (on_space()) {
    current_space().part_space = partial_datarec(current_space(), space_screen);
  } else {
    current_space().part_cntrl = partial_datarec(current_space(), controls_screen);
  }
}

void current_line_to_page_top() {
  const int rows_above = ui.y - first_data_row;
  if (on_exterior()) {
    area_pointer = static_cast<int16_t>(area_pointer - rows_above < 1 ? 1 : area_pointer - rows_above);
  } else {
    record_pointer = static_cast<int16_t>(record_pointer - rows_above < 1 ? 1 : record_pointer - rows_above);
  }
}

// The current space line recalculated as it is left; false (with the
// warning shown) when it is refused.
bool space_line_accepted() {
  ui.space_error = calc_space_line(line_edited::on_space_screen);
  if (ui.space_error != space_line_refused) return true;
  error_print(msg_office_types_need_900);
  return false;
}

void f5_key() {
  if (on_space()) {
    if (!space_line_accepted()) return;
    calc_controls_line();
    template_switch();
  } else if (on_controls()) {
    calc_controls_line();
    template_switch();
  } else {
    error_print(msg_f5_no_function);
  }
}

void to_main_screen() {
  ui.screen_switch = exterior_screen;
  template_switch();
}

void f8_key() {
  if (on_space()) {
    if (!space_line_accepted()) return;
  } else if (on_controls()) {
    calc_controls_line();
  } else {
    calc_exterior_line();
  }
  current_line_to_page_top();
  if (!on_exterior()) update_main_credit_error();
  to_main_screen();
}

// Puts the current line and the cursor back after a popup that redrew the
// screen from the page top.
struct keep_place {
  int16_t line = record_pointer;
  int16_t area_line = area_pointer;
  uint16_t x = ui.x;
  uint16_t y = ui.y;
  ~keep_place() {
    record_pointer = line;
    area_pointer = area_line;
    ui.x = x;
    ui.y = y;
    go(y, x);
  }
};

void redraw_from_page_top() {
  current_line_to_page_top();
  redraw();
}

void space_f6() {
  if (ui.x > 44) return;
  const keep_place place;
  uint16_t code = 0;
  helpspac(static_cast<int16_t>(ui.y), static_cast<int16_t>(ui.x), code, ui.x >= 5 && ui.x <= 9 ? 0 : 1);
  if (code != 0) ui.VRLENT = 1;
  return_screen(static_cast<int16_t>(code), ui.temp_ptr1, ui.x, ui.y);
}

void controls_f6() {
  const keep_place place;
  if (ui.x >= 24 && ui.x <= 27) {
    if (control_credit_menu(current_space().control_watts) != 0) ui.VRLENT = 1;
    redraw_from_page_top();
    return;
  }
  if (ui.x < 28 || ui.x > 62) return;
  int16_t code = 0;
  const bool first = ui.x == 33;
  const bool second = ui.x == 48;
  const char value = first ? current_space().code1 : current_space().code2;
  helpcntrl(static_cast<int16_t>(ui.y), static_cast<int16_t>(ui.x), code, value, first || second ? 0 : 1);
  if (code != 0) ui.VRLENT = 1;
  if (first || second) {
    return_screen(code, ui.temp_ptr1, ui.x, ui.y);
  } else {
    redraw_from_page_top();
  }
}

void exterior_f6() {
  if (ui.x <= 3) {
    uint16_t code = 0;
    const int16_t chosen = helpcodes(code, 0);
    const uint16_t y = ui.y;
    return_screen(static_cast<int16_t>(chosen != 0 ? code : 0), ui.temp_ptr2, ui.x, y);
    if (chosen != 0) {
      ui.VRLENT = 1;
      const bool length = code == 1 || code == 2 || code == 6;
      put(static_cast<int16_t>(y), 58, length ? " ft  " : " ft\xFD ", con::colour::value);
    }
    ui.y = y;
    ui.x = chosen != 0 ? 46 : 1;
    go(ui.y, ui.x);
  } else if (ui.x <= 59) {
    const keep_place place;
    uint16_t code = 0;
    helpcodes(code, 1);
    redraw_from_page_top();
  }
}

void f6_key() {
  if (on_space()) {
    space_f6();
  } else if (on_controls()) {
    controls_f6();
  } else {
    exterior_f6();
  }
}

void f7_key() {
  const keep_place place;
  con::_settextcolor(con::colour::message);
  helpscrn(static_cast<int16_t>(ui.y), static_cast<int16_t>(ui.x));
  switch (ui.screen_switch) {
    case space_screen:
      data_entry_screen();
      print_records(ui.temp_ptr1);
      break;
    case controls_screen:
      data_entry_screen2();
      print_records(ui.temp_ptr1);
      break;
    default:
      prn_exterior_screen();
      print_ext_records(ui.temp_ptr2);
      break;
  }
}

void code_set_key_list() {
  if (!zan_edition() || !on_space()) return;
  const keep_place place;
  con::_settextcolor(con::colour::value);
  set_temp_yr_flag();
  put(2, 61, code_set_caption[temp_yr_flag], con::colour::value);
  Calc_All();
  print_records(ui.temp_ptr1);
}

void delete_key() {
  const bool empty = on_exterior() ? area_counter <= 1 && area_record[0].part_rec == line_blank
                                   : record_counter <= 1 && data_record[0].part_space == line_blank;
  if (empty) return;
  const keep_place place;
  ask_on_row_25("Do you want to delete the record? (Y/N)> ");
  const int16_t answer = con::yesno();
  con::_settextposition(con::row::message, 1);
  scrn_clreol();
  // Row 25 holds a line of the command bar: it comes back after the
  // question (on the EXTERIOR screen also after an answer N).
  if (on_exterior()) {
    prn_ext_commands();
  } else {
    prn_editor_commands();
  }
  go(place.y, place.x);
  if (answer == 1) {
    delete_a_record();
    ui.VRLENT = 1;
  }
}

void after_move() {
  if (on_controls()) check_controls();
}

int current_list_line() { return on_exterior() ? area_pointer : record_pointer; }
int list_counter() { return on_exterior() ? area_counter : record_counter; }

void list_extended_key(uint8_t scan) {
  switch (scan) {
    case con::scan::fn(5):
      f5_key();
      break;
    case con::scan::fn(6):
      f6_key();
      break;
    case con::scan::fn(7):
      f7_key();
      break;
    case con::scan::fn(8):
      f8_key();
      break;
    case con::scan::f10:
      code_set_key_list();
      break;
    case con::scan::ctrl_f10:
      if (on_space()) copy_down();
      break;
    case con::scan::up:
      if (current_list_line() > 1) move_up();
      after_move();
      break;
    case con::scan::down:
      if (current_list_line() <= list_counter() + 1) move_down();
      after_move();
      break;
    case con::scan::left:
      move_left();
      after_move();
      break;
    case con::scan::right:
      move_right();
      after_move();
      break;
    case con::scan::pgup:
      page_up();
      after_move();
      break;
    case con::scan::pgdn:
      page_down();
      after_move();
      break;
    case con::scan::home:
      if (current_list_line() != 1) home_key();
      break;
    case con::scan::ins:
      if (!on_controls()) {
        insert_a_record();
        ui.VRLENT = 1;
      }
      break;
    case con::scan::del:
      if (!on_controls()) delete_key();
      break;
    default:
      break;
  }
}

void leave_list_with_esc() {
  const bool pair =
      (on_space() && ui.previous_screen == controls_screen) || (on_controls() && ui.previous_screen == space_screen);
  if (pair) {
    commit_list_entry();
    f5_key();
    return;
  }
  if (ui.previous_screen == 0 && !on_exterior()) {
    ui.screen_switch = main_screen;
    redraw();
    return;
  }
  if (on_space() && !space_line_accepted()) return;
  if (!on_exterior()) update_main_credit_error();
  current_line_to_page_top();
  const uint16_t front = ui.screen_switch;
  ui.screen_switch = ui.previous_screen;
  ui.previous_screen = front;
  redraw();
}

}  // namespace

void identify_keybrd_char_1(uint8_t chval) {
  ui.previous_screen = 0;
  con::_settextcolor(con::colour::value);
  const uint8_t c = ui.ch1;
  if (c == 0) {
    ui.ch1 = chval;
    if (main_entry_pending()) store_values();
    main_extended_key(chval);
    return;
  }
  if (c >= ' ' && c <= 'z') {
    get_a_digit();
    ui.VRLENT = 1;
  } else if (c == con::key::backspace) {
    print_a_backspace(ui.x, ui.y, 0);
  } else if (c == con::key::enter) {
    main_enter_key();
  } else if (c == con::key::esc) {
    quit_question();
  }
}

void identify_keybrd_char_2(uint8_t chval) {
  con::_settextcolor(con::colour::value);
  const uint8_t c = ui.ch1;
  if (c == 0 || c == con::key::enter) {
    const uint8_t scan = c == 0 ? chval : con::scan::right;
    ui.ch1 = scan;
    commit_list_entry();
    list_extended_key(scan);
    return;
  }
  if (list_key_typed(c)) {
    get_a_digit();
    ui.VRLENT = 1;
  } else if (c == con::key::backspace) {
    print_a_backspace(ui.x, ui.y, 0);
    ui.VRLENT = 1;
  } else if (c == con::key::esc) {
    leave_list_with_esc();
  }
}

void copy_down() {
  con::DrawInOnePiece one_piece;
  const uint16_t x = ui.x;
  const uint16_t y = ui.y;
  con::_clearscreen();
  ui.temp_ptr1 = static_cast<uint16_t>(record_pointer - (y - first_data_row));
  const int16_t source = record_pointer;
  const double height = current_space().clght;
  const int last = record_counter + 1 < max_space_lines ? record_counter + 1 : max_space_lines;
  const bool height_given = height != -1.0 && height != 0.0;
  for (int line = 1; height_given && line <= last; ++line) {
    space_record& r = data_record[static_cast<size_t>(line - 1)];
    if (r.part_space == line_blank) continue;
    r.clght = height;
    record_pointer = static_cast<int16_t>(line);
    calc_space_line(line_edited::elsewhere);
    calc_controls_line();
  }
  record_pointer = source;
  data_entry_screen();
  go(ui.first_row, ui.first_column);
  print_records(ui.temp_ptr1);
  ui.x = x;
  ui.y = y;
  go(y, x);
  print_space_type();
}

}  // namespace lighting
