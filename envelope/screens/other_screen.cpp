/*
 * Draws the Other Requirements screen and runs its key loop, in a full form and in a reduced form
 * for the extreme-climate mode. A key moves the cursor kept in field_row and field_column, edits
 * one of the engine's requirement texts or starts a calculation. Leaving a field goes through
 * check_field, which has the engine renew the criterion and mark before they are drawn. Typed
 * characters go through type_other_field, which splits them between free numbers and fixed
 * choices. The flags hint_shown and na_shown record what a calculation left on the screen, so that
 * the next typed character can erase it.
 */
#include "envelope/screens/other_screen.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/text/ascii.h"
#include "console/text/format.h"
#include "console/widgets/messages.h"
#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/city.h"
#include "envelope/engine/extreme.h"
#include "envelope/engine/model.h"
#include "envelope/engine/other_checks.h"
#include "envelope/engine/other_reqs.h"
#include "envelope/file/report_texts.h"
#include "envelope/screens/help.h"
#include "envelope/screens/messages.h"
#include "envelope/screens/ui_state.h"
#include "envelope/screens/wall_checks.h"
#include "envelope/screens/wall_screen.h"

namespace envelope {

namespace {

using con::colour::label;
using con::colour::value;

constexpr int16_t field_col = 60;
constexpr int16_t mark_col = 68;
constexpr int16_t criterion_col = 73;
constexpr int16_t first_row = skylight_row;
constexpr int16_t last_row = slab_depth_row;

// The cursor on this screen.
int16_t field_row = first_row;
// Moves right as digits are typed, from 60 up to 65 when five characters are in; on a choice row
// it stays where move_to put it.
int16_t field_column = field_col;

// Rows typed freely with digits and a point. The footcandles row and the three slab rows below
// slab_row are missing here because they take a fixed choice.
constexpr int16_t numeric_rows[] = {skylight_row, skylight_vlt_row, roof_row, wall_adj_row,
                                    floor_row,    below_grade_row,  slab_row};
// Rows whose blank field shows "N/A" after a calculation.
constexpr int16_t filler_rows[] = {skylight_row, wall_adj_row, floor_row, below_grade_row, slab_row};

bool is_numeric_row(int16_t row) {
  for (int16_t r : numeric_rows)
    if (r == row) return true;
  return false;
}

std::string rule(const char* glyph, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += glyph;
  return out;
}

// Draws both vertical bars again with the text. The one at mark_col is also the place of the
// comparison mark, so show_mark can overwrite it later.
void frame_line(int16_t row, const char* label_text, int16_t colour) {
  put_text(row, 1, colour, label_text);
  put_text(row, 55, label, "\xBA");
  put_text(row, mark_col, label, "\xBA");
}

// The background is a setting that lasts, so it goes back to black at once; otherwise the text
// drawn next would stand on grey.
void reverse_char(int16_t row, int16_t col, char ch) {
  con::_setbkcolor(con::colour::light_grey);
  put_text(row, col, con::colour::black, std::string(1, ch).c_str());
  con::_setbkcolor(con::colour::black);
}

// A choice list with its hot characters in reverse video.
void choice_line(int16_t row, const char* text, const char* hot) {
  frame_line(row, text, label);
  const std::string line = text;
  // The search starts at the bracket so that the same characters in the words before it are not
  // matched. The text must hold a bracket and, after it, the hot characters in the order given.
  size_t from = line.find('(');
  for (const char* h = hot; *h != '\0'; ++h) {
    // Each search goes on from behind the last hit. With "(24, 36, or 48 in.)" and "234" the 4
    // found is that of 48, not that of 24, because the 3 has been passed already.
    from = line.find(*h, from);
    // String positions count from 0 and columns from 1: the 3 of "(30, 50, 70)" is at index 41 and
    // is drawn in column 42.
    reverse_char(row, static_cast<int16_t>(from + 1), *h);
    ++from;
  }
}

void split_rule(int16_t row) {
  // The parts add up to 54 + 1 + 12 + 1 + 11 = 79 columns, which puts the joints in columns 55 and
  // 68, in line with the bars of frame_line.
  put_text(row, 1, label, (rule("\xC4", 54) + "\xD2" + rule("\xC4", 12) + "\xD2" + rule("\xC4", 11)).c_str());
}

void closing_rule(int16_t row) {
  // The whole rule goes first, since the two joints are written over it.
  put_text(row, 1, label, rule("\xC4", 79).c_str());
  put_text(row, 55, label, "\xD0");
  put_text(row, mark_col, label, "\xD0");
}

void heads(int16_t row, const char* title, const char* head) {
  put_text(row, 1, label, title);
  put_text(row, 71, label, head);
}

void show_header_values() {
  put_text(1, 9, value, city_text);
  // Blanks wipe the site text shown before, so that nothing of it remains when the new one is
  // shorter or the city is not valid.
  put_text(1, 15, value, std::string(24, ' ').c_str());
  if (valid_city(city_index)) {
    char site[site_text_size];
    format_site_text(city_index, site);
    put_text(1, 15, value, site);
  }
  put_text(1, 50, value, building_text);
}

// A blank design value has no comparison to show: the frame line stays, as
// Del leaves it and as the report prints such a row.
void show_mark(const other_element& e) {
  // The stored mark may still come from an earlier value, so a blank design text overrides it here
  // and ends in the default branch.
  switch (is_blank_text(e.design) ? no_mark : *e.mark) {
    case -1:
      put_text(e.row, mark_col, value, "<");
      break;
    case 0:
      put_text(e.row, mark_col, value, "=");
      break;
    case 1:
      put_text(e.row, mark_col, con::colour::fails, ">");
      break;
    default:
      put_text(e.row, mark_col, label, "\xBA");
      break;
  }
}

void show_criterion(int16_t row) {
  const other_element* e = other_element_at(row);
  // Rows without an element are passed over, which lets callers loop over a whole range of rows.
  if (e == nullptr) return;
  put_text(row, criterion_col, value, con::format("%-5.5s", e->criterion).c_str());
  show_mark(*e);
}

void show_field(int16_t row) {
  if (char* text = other_field_text(row)) {
    // The width serves as both padding and limit, so a shorter text wipes a longer one and an
    // overlong one cannot run into the bar.
    const int width = row == footcandles_row ? 2 : 5;
    put_text(row, field_col, value, con::format("%-*.*s", width, width, text).c_str());
  } else if (row == slab_heated_row) {
    // The three slab choices are centred between the bars, in columns 56 to 67: 8 characters from
    // 58, 10 from 57 and 6 from 59.
    put_text(row, 58, value, con::format("%-8.8s", other_reqs.slab_heated_text).c_str());
  } else if (row == slab_position_row) {
    put_text(row, 57, value, con::format("%-10.10s", other_reqs.slab_position_text).c_str());
  } else if (row == slab_depth_row) {
    put_text(row, 59, value, con::format("%-6.6s", other_reqs.slab_depth_text).c_str());
  }
}

void show_all_values() {
  // The range also covers the headings and rules between the fields; they have neither a field nor
  // an element and are left alone.
  for (int16_t row = first_row; row <= last_row; ++row) {
    show_field(row);
    show_criterion(row);
  }
}

void place_cursor() { con::_settextposition(field_row, field_column); }

void show_fillers() {
  for (int16_t row : filler_rows)
    if (is_blank_text(other_field_text(row))) put_text(row, field_col, con::colour::list_title, "N/A  ");
  ui.na_shown = 1;
}

void blank_fillers() {
  for (int16_t row : filler_rows)
    if (is_blank_text(other_field_text(row))) put_text(row, field_col, label, "     ");
  ui.na_shown = 0;
}

void clear_row(int16_t row) {
  con::_settextposition(row, 1);
  con::envelope_io::scrn_clreol();
}

// Leaving a field: its element's criterion and mark are brought up to date.
void check_field(int16_t row) {
  if (row >= slab_heated_row || row < first_row) return;
  // Below the footcandles row, a row without an element has no criterion to renew.
  if (row > footcandles_row && other_element_at(row) == nullptr) return;
  update_other_row(row);
  // The three skylight rows share one criterion, shown on skylight_row, so a change of
  // transmittance or footcandles redraws that row.
  show_criterion(row <= footcandles_row ? int16_t{skylight_row} : row);
}

void move_to(int16_t row) {
  field_row = row;
  // The depth text is six characters wide and starts in column 59. type_choice accepts a depth
  // digit in that column alone, so the two must agree.
  field_column = row == slab_depth_row ? 59 : field_col;
  place_cursor();
}

void move_up() {
  // The field being left is checked first, while field_row still names it. At the first row the
  // cursor stays, but the check has been made all the same.
  check_field(field_row);
  // The headings and rules between the three blocks are jumped over here and on the way to the
  // footcandles row; within a block the step is one row.
  if (field_row == below_grade_row)
    move_to(floor_row);
  else if (field_row == roof_row)
    move_to(footcandles_row);
  else if (field_row > first_row)
    move_to(static_cast<int16_t>(field_row - 1));
  else
    place_cursor();
}

void move_down() {
  // Mirrors move_up: the old field is checked, then the cursor jumps from block to block or steps
  // down one row, and stays put on the last.
  check_field(field_row);
  if (field_row == footcandles_row)
    move_to(roof_row);
  else if (field_row == floor_row)
    move_to(below_grade_row);
  else if (field_row < last_row)
    move_to(static_cast<int16_t>(field_row + 1));
  else
    place_cursor();
}

void show_hint(other_hint hint) {
  const hint_lines lines = other_hint_text(hint);
  // Both rows are cleared even if the hint needs one, because row 24 holds the lower line of the
  // command bar.
  clear_row(24);
  clear_row(25);
  if (lines.row_24[0] != '\0') con::envelope_io::ScrPutS(lines.row_24, 24, 1, con::colour::message, 0);
  con::envelope_io::ScrPutS(lines.row_25, 25, 1, con::colour::message, 0);
  // Tells clear_hint to restore the command bar and empty row 25 when the next character is typed.
  ui.hint_shown = 1;
}

void show_out_of_range(uint32_t rows) {
  for (int16_t row : numeric_rows)
    if (rows & (1u << row))
      put_text(row, field_col, con::colour::message + con::colour::blink,
               con::format("%-5.5s", other_field_text(row)).c_str());
  clear_message_rows();
  con::envelope_io::ScrPutS(other_range_message, 24, 1, con::colour::message, 1);
  // The message was written on row 24, which belongs to the command bar, so the bar is drawn again
  // after it.
  draw_other_commands();
  move_to(skylight_vlt_row);
}

void show_verdict(other_outcome outcome) {
  // The calculation may have changed any mark, so all elements are redrawn before the verdict
  // appears.
  for (const other_element& e : other_elements()) show_criterion(e.row);
  show_fillers();
  clear_row(25);
  const int16_t colour = outcome == other_outcome::passes  ? con::colour::passes
                         : outcome == other_outcome::fails ? con::colour::fails
                                                           : con::colour::message;
  put_text(25, 1, colour, other_verdict_text(outcome));
  // The verdict counts as a hint: the next typed character removes it together with the "N/A"
  // fillers.
  ui.hint_shown = 1;
}

void calculate_other() {
  // The cursor may still be in a field just typed, whose criterion is otherwise renewed only on
  // leaving it.
  check_field(field_row);
  const other_calculation done = run_other_calculation();
  switch (done.stage) {
    case other_calculation::no_city:
      clear_row(25);
      put_text(25, 1, con::colour::message, other_no_city_message);
      ui.hint_shown = 1;
      break;
    case other_calculation::hint:
      show_hint(done.hint_found);
      break;
    case other_calculation::out_of_range:
      show_out_of_range(done.rows_out_of_range);
      // Returns at once because show_out_of_range has already chosen a field and placed the
      // cursor; the other stages leave the cursor where the user had it.
      return;
    case other_calculation::verdict:
      show_verdict(done.outcome);
      break;
  }
  con::_settextcolor(value);
  place_cursor();
}

void delete_entry() {
  clear_row(24);
  clear_row(25);
  // Row 24 was just cleared, so the command bar has to be drawn again.
  draw_other_commands();
  if (char* text = other_field_text(field_row)) {
    text[0] = '\0';
    // Without a design value there is nothing to compare, so the frame line takes the place of the
    // mark.
    if (other_element_at(field_row) != nullptr) put_text(field_row, mark_col, label, "\xBA");
    put_text(field_row, field_col, value, "     ");
    // Back in the first column, the next digit starts the number afresh.
    field_column = field_col;
  } else if (field_row == slab_heated_row) {
    other_reqs.slab_heated_text[0] = '\0';
  } else if (field_row == slab_position_row) {
    other_reqs.slab_position_text[0] = '\0';
  } else if (field_row == slab_depth_row) {
    other_reqs.slab_depth_text[0] = '\0';
  }
  show_field(field_row);
  ui.data_entered = 1;
  place_cursor();
}

void take_back_char() {
  clear_row(25);
  char* text = other_field_text(field_row);
  // There must be a typed position to the left, so the cursor has to be in columns 61 to 65. The
  // footcandles are replaced as a whole and cannot be taken back digit by digit.
  if (text == nullptr || field_row == footcandles_row || field_column <= field_col || field_column > field_col + 5) {
    place_cursor();
    return;
  }
  // The character to erase is left of the cursor: with the cursor in column 63 the index is 2, the
  // third character.
  const auto index = static_cast<size_t>(field_column - 1 - field_col);
  // Padding to five characters first makes sure that the index lies inside the text. The character
  // is then blanked, and what follows it does not move up.
  for (size_t i = std::strlen(text); i < 5; ++i) text[i] = ' ';
  text[5] = '\0';
  text[index] = ' ';
  --field_column;
  put_text(field_row, field_column, value, " ");
  ui.data_entered = 1;
  place_cursor();
}

void help_here() {
  const int16_t entry = other_help_entry(field_row);
  // A negative entry means that the row has no help; the screen is still redrawn.
  if (entry >= 0) show_help_box(field_row <= floor_row ? 12 : 1, 4, entry);
  // Redrawing clears the whole screen, so the values, and the "N/A" fillers if they were up, have
  // to follow in this order.
  draw_other_screen();
  show_all_values();
  if (ui.na_shown) show_fillers();
  place_cursor();
}

void clear_hint() {
  if (!ui.hint_shown) return;
  // A hint may have covered row 24, so the bar is restored as well as row 25 emptied.
  draw_other_commands();
  ui.hint_shown = 0;
  clear_row(25);
  if (ui.na_shown) blank_fillers();
  place_cursor();
}

bool is_printable(int c) { return c >= 32 && c <= 126; }

// Cuts the choice to the buffer and always ends it with a terminator.
void set_choice(char* text, size_t size, const char* choice) { std::snprintf(text, size, "%s", choice); }

bool type_numeric(int16_t row, int16_t col, char ch) {
  // A refused character changes nothing. After the fifth digit the cursor is in column 65, so more
  // digits are refused until it moves.
  if (col < field_col || col > field_col + 4 || !((ch >= '0' && ch <= '9') || ch == '.')) return false;
  char* text = other_field_text(row);
  // Typing in the first column replaces the old number: six bytes are copied, five blanks and the
  // terminator.
  if (col == field_col) {
    std::memcpy(text, "     ", 6);
    put_text(row, field_col, value, "     ");
  } else if (row == below_grade_row || row == slab_row) {
    // One decimal place at most in the R-values.
    const char* point = std::strchr(text, '.');
    // With "12.5" in the field a further digit is refused, as the point already has a digit behind
    // it; with "12." the 5 is still accepted, since a blank follows the point.
    if (point != nullptr && point[1] >= '0' && point[1] <= '9') return false;
  }
  // The text is brought to full length so that the new character can go in at any of the five
  // places.
  for (size_t i = std::strlen(text); i < 5; ++i) text[i] = ' ';
  text[5] = '\0';
  text[col - field_col] = ch;
  put_text(row, col, value, std::string(1, ch).c_str());
  field_column = static_cast<int16_t>(col + 1);
  return true;
}

bool type_choice(int16_t row, int16_t col, char ch) {
  // Lets h, u and v work like the capitals on the slab rows.
  const char upper = con::ascii::to_upper(ch);
  if (row == footcandles_row) {
    if (col != field_col || (ch != '3' && ch != '5' && ch != '7')) return false;
    // The first digit is enough: 5 gives "50".
    const char levels[3] = {ch, '0', '\0'};
    set_choice(other_reqs.footcandles_text, sizeof other_reqs.footcandles_text, levels);
  } else if (row == slab_heated_row && (upper == 'H' || upper == 'U')) {
    // The blanks around "Heated" make both choices eight characters long, so the shorter one is
    // centred in the field.
    set_choice(other_reqs.slab_heated_text, sizeof other_reqs.slab_heated_text, upper == 'H' ? " Heated " : "Unheated");
  } else if (row == slab_position_row && (upper == 'V' || upper == 'H')) {
    set_choice(other_reqs.slab_position_text, sizeof other_reqs.slab_position_text,
               upper == 'V' ? " Vertical " : "Horizontal");
  } else if (row == slab_depth_row) {
    if (col != 59 || (ch != '2' && ch != '3' && ch != '4')) return false;
    // The first digit decides here too: 2, 3 and 4 stand for 24, 36 and 48 inches.
    const char* depth = ch == '2' ? "24 in." : ch == '3' ? "36 in." : "48 in.";
    set_choice(other_reqs.slab_depth_text, sizeof other_reqs.slab_depth_text, depth);
  } else {
    return false;
  }
  show_field(row);
  return true;
}

void leave_for_wall_screen() {
  // The last field is checked as if the cursor had moved on, so its criterion is not left out of
  // date.
  check_field(field_row);
  ui.hint_shown = 0;
  ui.na_shown = 0;
  redraw_wall_values();
}

}  // namespace

void draw_other_screen() {
  con::DrawInOnePiece whole;
  // Everything is erased, field values included; callers have to show those again afterwards.
  con::_clearscreen();
  put_text(1, 1, label, "CITY:");
  put_text(1, 40, label, "BUILDING:");
  // Padding the version text to 70 columns puts CRITERIA in column 71, above the heads of the
  // blocks.
  put_text(2, 1, label,
           con::format("%-70sCRITERIA", (orveca_edition ? orveca_report_texts : zan_report_texts).version).c_str());
  heads(3, "MAXIMUM PERCENTAGE OF ROOF AREA IN SKYLIGHTS:", "MAXIMUM");
  put_text(3, 59, label, "DESIGN");
  split_rule(4);
  frame_line(5, "Percentage of Roof Area in Skylights:", con::colour::list_title);
  frame_line(6, "   Visible Transmittance of Skylight", label);
  choice_line(7, "   Design Lighting Footcandles of Space (30, 50, 70)", "357");
  closing_rule(8);
  heads(9, "MAXIMUM ALLOWABLE Uo:", "MAXIMUM");
  split_rule(10);
  frame_line(11, "Roof", con::colour::list_title);
  frame_line(12, "Wall Adjacent to Unconditioned Space", con::colour::list_title);
  frame_line(13, "Floor Over Unconditioned Space", con::colour::list_title);
  closing_rule(14);
  heads(15, "MINIMUM ALLOWABLE R-VALUE:", "MINIMUM");
  split_rule(16);
  frame_line(17, "Wall Below Grade", con::colour::list_title);
  frame_line(18, "R-Value of Slab Insulation", con::colour::list_title);
  frame_line(19, "   Heated or Unheated Slab (H/U)", label);
  frame_line(20, "   Horizontal or Vertical Insulation Position (H/V)", label);
  choice_line(21, "   Depth or Width of Insulation (24, 36, or 48 in.)", "234");
  // The parts make up 79 columns with joints in 27, 55 and 68. The first two meet the bars of the
  // command lines below, the last two those of the frame above.
  put_text(
      22, 1, label,
      (rule("\xCD", 26) + "\xCB" + rule("\xCD", 27) + "\xCE" + rule("\xCD", 12) + "\xCA" + rule("\xCD", 11)).c_str());
  draw_other_commands();
  show_header_values();
  con::_settextcolor(value);
}

void draw_other_commands() {
  struct entry {
    const char* key;
    const char* text;
  };
  // The blanks in the texts are counted so that the bars of both lines fall in columns 27 and 55,
  // below the joints of row 22.
  const entry rows[2][3] = {
      {{"F5", " Wall Screen            \xBA  "},
       {"F9", " Calculate             \xBA  "},
       {"Arrows", " Move           "}},
      {{"F7", " Help                   \xBA  "},
       {"Del", " Delete Entry         \xBA  "},
       {"Esc", " Wall Screen       "}},
  };
  for (int i = 0; i < 2; ++i) {
    con::_settextposition(static_cast<int16_t>(23 + i), 1);
    for (const entry& e : rows[i]) {
      con::_settextcolor(value);
      con::_outtext(e.key);
      con::_settextcolor(label);
      con::_outtext(e.text);
    }
  }
  con::_settextcolor(value);
  place_cursor();
}

void type_other_field(int16_t row, int16_t col, char ch) {
  // Both typing routines return whether the character was accepted, and only then does the project
  // count as changed.
  const bool typed = is_numeric_row(row) ? type_numeric(row, col, ch) : type_choice(row, col, ch);
  if (typed) ui.data_entered = 1;
  place_cursor();
}

void other_screen_loop() {
  draw_other_screen();
  // The criteria are renewed before anything is shown, because the project may have changed on the
  // other screen since the last visit.
  for (const other_element& e : other_elements()) update_other_row(e.row);
  show_all_values();
  ui.hint_shown = 0;
  ui.na_shown = 0;
  move_to(first_row);
  for (;;) {
    const con::KeyPress key = con::read_key_press();
    // A first byte of 0 marks an extended key, and the scan code is looked at only in that case.
    if (key.first == con::key::esc || (key.first == 0 && key.scan == con::scan::fn(5))) break;
    if (key.first != 0) {
      if (is_printable(key.first)) {
        // The hint and the "N/A" fillers must go before the character is drawn. Arrow keys do not
        // come this way, so a verdict stays readable while the cursor moves.
        clear_hint();
        type_other_field(field_row, field_column, static_cast<char>(key.first));
      } else if (key.first == con::key::enter) {
        move_down();
      } else if (key.first == con::key::backspace) {
        take_back_char();
      }
      continue;
    }
    switch (key.scan) {
      case con::scan::fn(7):
        help_here();
        break;
      case con::scan::fn(9):
        calculate_other();
        break;
      case con::scan::up:
        move_up();
        break;
      case con::scan::down:
        move_down();
        break;
      case con::scan::del:
        delete_entry();
        break;
      default:
        break;
    }
  }
  leave_for_wall_screen();
}

// Two slab rows are open to the cursor here, heated and position. Their choices go straight to
// type_choice, and the slab criterion is renewed after each accepted key.
void extreme_other_screen() {
  draw_other_screen();
  put_text(5, criterion_col, value, "N/A");
  prepare_extreme_other_requirements();
  // The skylight row is left out because its criterion shows "N/A" in this mode.
  for (int16_t row : {roof_row, wall_adj_row, floor_row, below_grade_row, slab_row}) show_criterion(row);
  for (int16_t row = first_row; row <= last_row; ++row) show_field(row);
  field_row = slab_heated_row;
  field_column = field_col;
  place_cursor();
  for (;;) {
    const con::KeyPress key = con::read_key_press();
    if (key.first == con::key::esc || (key.first == 0 && key.scan == con::scan::fn(5))) break;
    const char upper = con::ascii::to_upper(static_cast<char>(key.first));
    if (key.first == 0 && key.scan == con::scan::fn(7)) {
      help_here();
      // The redraw after help writes the ordinary skylight criterion, so "N/A" has to be put over
      // it again.
      put_text(5, criterion_col, value, "N/A");
    } else if (key.first == 0 && key.scan == con::scan::down && field_row == slab_heated_row) {
      field_row = slab_position_row;
    } else if (key.first == 0 && key.scan == con::scan::up && field_row == slab_position_row) {
      field_row = slab_heated_row;
    } else if (key.first != 0 && type_choice(field_row, field_column, upper)) {
      // Both choices are entered on rows of their own, but the criterion to renew and redraw is
      // the one on slab_row.
      update_other_row(slab_row);
      show_criterion(slab_row);
      ui.data_entered = 1;
    }
    place_cursor();
  }
  redraw_wall_values();
  // Runs after the wall screen is redrawn, which would otherwise wipe the criteria column it
  // shows.
  prescriptive_on_screen();
}

}  // namespace envelope
