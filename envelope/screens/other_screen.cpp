/*
 * Draws and runs the screen for the skylight, roof, wall, floor and slab inputs, in a normal and
 * an extreme-climate form. Each form hands read_screen_keys a command table, a handler for the
 * remaining keys and a model of its arrows, and the loop ends when a command returns false.
 * Accepted characters go into the project's texts through the field rules, and the criteria are
 * recomputed from there. The cursor position and the flags for a shown hint and shown N/A fillers
 * live in ws.ui and are shared by all the commands. draw_other_screen clears everything and leaves
 * out the field values, so these must be shown after it.
 */
#include "envelope/screens/other_screen.h"

#include <cstring>
#include <optional>
#include <string>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/text/ascii.h"
#include "console/text/columns.h"
#include "console/widgets/command_table.h"
#include "console/widgets/cursor_walk.h"
#include "console/widgets/messages.h"
#include "console/widgets/mouse_targets.h"
#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/city.h"
#include "envelope/engine/extreme.h"
#include "envelope/engine/field_rules.h"
#include "envelope/engine/other_checks.h"
#include "envelope/engine/other_reqs.h"
#include "envelope/engine/project.h"
#include "envelope/file/report_texts.h"
#include "envelope/screens/help.h"
#include "envelope/screens/messages.h"
#include "envelope/screens/wall_checks.h"
#include "envelope/screens/wall_screen.h"
#include "envelope/screens/workspace.h"

namespace envelope {

namespace {

using con::colour::label;
using con::colour::value;

constexpr int16_t field_col = 60;
// The comparison mark shares this column with the right frame bar: a sign replaces the bar, and
// removing the sign means drawing the bar again.
constexpr int16_t mark_col = 68;
constexpr int16_t criterion_col = 73;
constexpr int16_t first_row = skylight_row;
constexpr int16_t last_row = slab_depth_row;

constexpr int16_t numeric_rows[] = {skylight_row, skylight_vlt_row, roof_row, wall_adj_row,
                                    floor_row,    below_grade_row,  slab_row};
// Rows whose blank field shows "N/A" after a calculation.
constexpr int16_t filler_rows[] = {skylight_row, wall_adj_row, floor_row, below_grade_row, slab_row};

// rule_of is asked only once the row is known to have a field.
bool is_numeric_row(int16_t row) {
  input_field field{};
  return other_field_on_row(row, field) && rule_of(field).format == field_format::decimal;
}

// The width of the field on a row (0 for a row without one).
int field_width(int16_t row) {
  input_field field{};
  return other_field_on_row(row, field) ? rule_of(field).width : 0;
}

// The column the cursor takes on a row: the first of its field.
int16_t home_column(int16_t row) { return row == slab_depth_row ? 59 : field_col; }

std::string rule(const char* glyph, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += glyph;
  return out;
}

// Also draws the bar at mark_col, so a row's comparison mark has to be shown after its frame line.
void frame_line(int16_t row, const char* label_text, int16_t colour) {
  put_text(row, 1, colour, label_text);
  put_text(row, 55, label, "\xBA");
  put_text(row, mark_col, label, "\xBA");
}

void reverse_char(int16_t row, int16_t col, char ch) {
  con::_setbkcolor(con::colour::light_grey);
  put_text(row, col, con::colour::black, std::string(1, ch).c_str());
  // The background is set apart from the text colour and would stay grey for the texts that
  // follow.
  con::_setbkcolor(con::colour::black);
}

// A choice list with its hot characters in reverse video.
void choice_line(int16_t row, const char* text, const char* hot) {
  frame_line(row, text, label);
  const std::string line = text;
  // Starting at the bracket keeps letters and digits of the label itself from matching. Each
  // search then goes on behind the last hit: in "(24, 36, or 48 in.)" with "234" the 4 found is
  // that of 48, since the search for 3 has already passed 24. The hot characters must therefore be
  // given in the order they stand in the text.
  size_t from = line.find('(');
  for (const char* h = hot; *h != '\0'; ++h) {
    from = line.find(*h, from);
    // find counts from 0 and screen columns from 1: the 2 of "(24" is at index 33 and so in column
    // 34.
    reverse_char(row, static_cast<int16_t>(from + 1), *h);
    ++from;
  }
}

void split_rule(int16_t row) {
  // 54 + 1 + 12 + 1 + 11 glyphs make 79 columns, with the joints in columns 55 and 68 under the
  // frame bars.
  put_text(row, 1, label, (rule("\xC4", 54) + "\xD2" + rule("\xC4", 12) + "\xD2" + rule("\xC4", 11)).c_str());
}

void closing_rule(int16_t row) {
  put_text(row, 1, label, rule("\xC4", 79).c_str());
  put_text(row, 55, label, "\xD0");
  put_text(row, mark_col, label, "\xD0");
}

void heads(int16_t row, const char* title, const char* head) {
  put_text(row, 1, label, title);
  put_text(row, 71, label, head);
}

void show_header_values(workspace& ws) {
  put_text(1, 9, value, ws.proj.city_text);
  // Blanks columns 15 to 38 first, so that a shorter name leaves nothing of a longer one;
  // BUILDING: starts in column 40.
  put_text(1, 15, value, std::string(24, ' ').c_str());
  // The name goes with the number shown: a text typed over the city and not
  // yet accepted shows none.
  if (const int16_t city = current_city(ws.proj); city != 0) {
    char site[site_text_size];
    format_site_text(city, site);
    put_text(1, 15, value, site);
  }
  put_text(1, 50, value, ws.proj.building_text);
}

// A blank design value has no comparison to show: the frame line stays, as
// Del leaves it and as the report prints such a row.
void show_mark(const other_requirements& r, const other_element& e) {
  // Any result other than -1, 0 or 1 puts the frame bar back, which also removes a sign shown
  // earlier.
  switch (is_blank_text(e.design(r)) ? no_mark : e.mark(r)) {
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

// Prints the stored criterion without computing it, so update_other_row has to run first when an
// input has changed. Rows without an element are skipped, which lets show_all_values call this for
// its whole range.
void show_criterion(workspace& ws, int16_t row) {
  const other_element* e = other_element_at(row);
  if (e == nullptr) return;
  put_text(row, criterion_col, value, con::left_aligned(e->criterion(ws.proj.other_reqs), 5, 5).c_str());
  show_mark(ws.proj.other_reqs, *e);
}

// The numeric fields and the footcandles have a text of their own and start at column 60; the
// three slab choices are longer words with their own start columns. Each text is padded to its
// full width to cover the old one, and all of them end before the bar in column 68. A row without
// a field draws nothing.
void show_field(workspace& ws, int16_t row) {
  if (char* text = other_field_text(ws.proj, row)) {
    const size_t width = row == footcandles_row ? 2 : 5;
    put_text(row, field_col, value, con::left_aligned(text, width, width).c_str());
  } else if (row == slab_heated_row) {
    put_text(row, 58, value, con::left_aligned(ws.proj.other_reqs.slab_heated_text, 8, 8).c_str());
  } else if (row == slab_position_row) {
    put_text(row, 57, value, con::left_aligned(ws.proj.other_reqs.slab_position_text, 10, 10).c_str());
  } else if (row == slab_depth_row) {
    put_text(row, 59, value, con::left_aligned(ws.proj.other_reqs.slab_depth_text, 6, 6).c_str());
  }
}

void show_all_values(workspace& ws) {
  for (int16_t row = first_row; row <= last_row; ++row) {
    show_field(ws, row);
    show_criterion(ws, row);
  }
}

// ws.ui holds the position that counts; code that writes elsewhere on the screen ends with this to
// bring the cursor back to it.
void place_cursor(workspace& ws) { con::_settextposition(ws.ui.other_row, ws.ui.other_column); }

// The filler exists on the screen only, and the project's text stays blank. na_shown tells
// clear_hint to remove the fillers and help_here to draw them again.
void show_fillers(workspace& ws) {
  for (int16_t row : filler_rows)
    if (is_blank_text(other_field_text(ws.proj, row))) put_text(row, field_col, con::colour::list_title, "N/A  ");
  ws.ui.na_shown = 1;
}

void blank_fillers(workspace& ws) {
  for (int16_t row : filler_rows)
    if (is_blank_text(other_field_text(ws.proj, row))) put_text(row, field_col, label, "     ");
  ws.ui.na_shown = 0;
}

void clear_row(int16_t row) {
  con::_settextposition(row, 1);
  con::envelope_io::scrn_clreol();
}

// A field on `row` was edited: the project has changed, and the field's
// block is the user's now, even where a loaded file lacked it.
void entered(workspace& ws, int16_t row) {
  ws.ui.data_entered = 1;
  other_row_entered(ws.proj, row);
}

// Leaving a field: its element's criterion and mark are brought up to date.
void check_field(workspace& ws, int16_t row) {
  // Returns for the slab choices, which have no criterion of their own on their rows.
  if (row >= slab_heated_row || row < first_row) return;
  if (row > footcandles_row && other_element_at(row) == nullptr) return;
  update_other_row(ws.proj, row);
  // The first three field rows share the one criterion on the skylight row, so leaving the
  // footcandles on row 7 refreshes row 5.
  show_criterion(ws, row <= footcandles_row ? int16_t{skylight_row} : row);
}

// Does no range check: the caller must pass a row that has a field. The column always goes back to
// the start of the field.
void move_to(workspace& ws, int16_t row) {
  ws.ui.other_row = row;
  ws.ui.other_column = home_column(row);
  place_cursor(ws);
}

// The row Up and Down go to from `row`, over the rows without a field;
// `row` itself at either end.
int16_t row_up_from(int16_t row) {
  if (row == below_grade_row) return floor_row;
  if (row == roof_row) return footcandles_row;
  return row > first_row ? static_cast<int16_t>(row - 1) : row;
}

// From the footcandles on row 7 this goes to the roof on row 11, over the rules and heads between.
// Key presses and click walks both use these two functions, so a change here reaches both.
int16_t row_down_from(int16_t row) {
  if (row == footcandles_row) return roof_row;
  if (row == floor_row) return below_grade_row;
  return row < last_row ? static_cast<int16_t>(row + 1) : row;
}

// At either end the column is kept, where move_to would reset it: Up on the first row leaves the
// cursor where it was inside the number.
void move_to_row_or_stay(workspace& ws, int16_t row) {
  if (row != ws.ui.other_row)
    move_to(ws, row);
  else
    place_cursor(ws);
}

void move_up(workspace& ws) {
  // Comes before the move because it needs the row being left.
  check_field(ws, ws.ui.other_row);
  move_to_row_or_stay(ws, row_up_from(ws.ui.other_row));
}

void move_down(workspace& ws) {
  check_field(ws, ws.ui.other_row);
  move_to_row_or_stay(ws, row_down_from(ws.ui.other_row));
}

// The hint may overwrite the second line of the command bar on row 24. hint_shown makes the next
// printable key bring the bar back through clear_hint.
void show_hint(workspace& ws, other_hint hint) {
  const hint_lines lines = other_hint_text(hint);
  clear_row(24);
  clear_row(25);
  if (lines.row_24[0] != '\0') con::envelope_io::ScrPutS(lines.row_24, 24, 1, con::colour::message, 0);
  con::envelope_io::ScrPutS(lines.row_25, 25, 1, con::colour::message, 0);
  ws.ui.hint_shown = 1;
}

// Bit n of `rows` stands for screen row n, so row 11 is tested with 1u << 11 = 2048. The offending
// values blink while the message waits for a key.
void show_out_of_range(workspace& ws, uint32_t rows) {
  for (int16_t row : numeric_rows)
    if (rows & (1u << row))
      put_text(row, field_col, con::colour::message + con::colour::blink,
               con::left_aligned(other_field_text(ws.proj, row), 5, 5).c_str());
  clear_message_rows();
  con::envelope_io::ScrPutS(other_range_message, 24, 1, con::colour::message, 1);
  // clear_message_rows has wiped the command bar on rows 23 and 24.
  draw_other_commands(ws);
  // The cursor goes to the transmittance row whichever rows were out of range.
  move_to(ws, skylight_vlt_row);
}

void show_verdict(workspace& ws, other_outcome outcome) {
  for (const other_element& e : other_elements()) show_criterion(ws, e.row);
  // Comes with hint_shown below: the next printable key then removes the verdict and the fillers
  // together.
  show_fillers(ws);
  clear_row(25);
  const int16_t colour = outcome == other_outcome::passes  ? con::colour::passes
                         : outcome == other_outcome::fails ? con::colour::fails
                                                           : con::colour::message;
  // Blocks a loaded file lacked fail as missing data, in the report's words.
  const bool lacking = outcome == other_outcome::fails && other_inputs_lacking(ws.proj);
  put_text(25, 1, colour, lacking ? other_missing_data_line : other_verdict_text(outcome));
  ws.ui.hint_shown = 1;
}

void calculate_other(workspace& ws) {
  // F9 can be pressed in the middle of an edit, so the current field is brought up to date before
  // the calculation.
  check_field(ws, ws.ui.other_row);
  const other_calculation done = run_other_calculation(ws.proj);
  switch (done.stage) {
    case other_calculation::no_city:
      clear_row(25);
      put_text(25, 1, con::colour::message, other_no_city_message);
      ws.ui.hint_shown = 1;
      break;
    case other_calculation::hint:
      show_hint(ws, done.hint_found);
      break;
    case other_calculation::out_of_range:
      show_out_of_range(ws, done.rows_out_of_range);
      // Skips the common ending: the command bar has already reset the colour and move_to has
      // placed the cursor.
      return;
    case other_calculation::verdict:
      show_verdict(ws, done.outcome);
      break;
  }
  con::_settextcolor(value);
  place_cursor(ws);
}

void delete_entry(workspace& ws) {
  clear_row(24);
  clear_row(25);
  draw_other_commands(ws);
  if (char* text = other_field_text(ws.proj, ws.ui.other_row)) {
    text[0] = '\0';
    // The sign goes with the value it compared; the criterion beside it stays.
    if (other_element_at(ws.ui.other_row) != nullptr) put_text(ws.ui.other_row, mark_col, label, "\xBA");
    put_text(ws.ui.other_row, field_col, value, "     ");
    // Back to the first position, where the next character starts a new value.
    ws.ui.other_column = field_col;
  } else if (ws.ui.other_row == slab_heated_row) {
    ws.proj.other_reqs.slab_heated_text[0] = '\0';
  } else if (ws.ui.other_row == slab_position_row) {
    ws.proj.other_reqs.slab_position_text[0] = '\0';
  } else if (ws.ui.other_row == slab_depth_row) {
    ws.proj.other_reqs.slab_depth_text[0] = '\0';
  }
  show_field(ws, ws.ui.other_row);
  entered(ws, ws.ui.other_row);
  place_cursor(ws);
}

// Blanks the character left of the cursor and steps back onto it. Slab choices have no text to
// edit here, the footcandles are left alone, and the cursor must stand behind at least one
// position and at most one column past the field.
void take_back_char(workspace& ws) {
  clear_row(25);
  char* text = other_field_text(ws.proj, ws.ui.other_row);
  const int width = field_width(ws.ui.other_row);
  if (text == nullptr || ws.ui.other_row == footcandles_row || ws.ui.other_column <= field_col ||
      ws.ui.other_column > field_col + width) {
    place_cursor(ws);
    return;
  }
  // With the cursor in column 63 the index is 63 - 1 - 60 = 2, the third character, and the cursor
  // ends in column 62.
  const auto index = static_cast<size_t>(ws.ui.other_column - 1 - field_col);
  // Fills the text with blanks to its full width, so that the index never lies behind the
  // terminator. At width 5, "0.5" becomes "0.5  " and then, with index 2 blanked, "0." and three
  // blanks. The buffer must hold width + 1 characters.
  for (size_t i = std::strlen(text); i < static_cast<size_t>(width); ++i) text[i] = ' ';
  text[width] = '\0';
  text[index] = ' ';
  --ws.ui.other_column;
  put_text(ws.ui.other_row, ws.ui.other_column, value, " ");
  entered(ws, ws.ui.other_row);
  place_cursor(ws);
}

void help_here(workspace& ws) {
  const int16_t entry = other_help_entry(ws.ui.other_row);
  if (entry >= 0) show_help_box(ws, ws.ui.other_row <= floor_row ? 12 : 1, 4, entry);
  // The box has overwritten part of the screen, so all of it is drawn again. The fillers come
  // after the values because show_all_values writes blanks over them.
  draw_other_screen(ws);
  show_all_values(ws);
  if (ws.ui.na_shown) show_fillers(ws);
  place_cursor(ws);
}

void clear_hint(workspace& ws) {
  if (!ws.ui.hint_shown) return;
  draw_other_commands(ws);
  ws.ui.hint_shown = 0;
  // The command bar covers rows 23 and 24 only, so row 25 is cleared separately.
  clear_row(25);
  if (ws.ui.na_shown) blank_fillers(ws);
  place_cursor(ws);
}

bool is_printable(int c) { return c >= 32 && c <= 126; }

// A digit or "." typed into a numeric field; the first replaces the value.
bool type_numeric(workspace& ws, int16_t row, int16_t col, char ch) {
  input_field field{};
  const int position = col - field_col;
  if (!other_field_on_row(row, field) || enter_field_key(ws.proj, field, position, ch) == entry_outcome::refused)
    return false;
  // A character in the first position replaces the whole value, so the old digits are wiped from
  // the screen as well.
  if (position == 0) put_text(row, field_col, value, std::string(static_cast<size_t>(field_width(row)), ' ').c_str());
  put_text(row, col, value, std::string(1, ch).c_str());
  // After the last position the cursor stands one column past the field, which take_back_char
  // still accepts.
  ws.ui.other_column = static_cast<int16_t>(col + 1);
  return true;
}

// A key on the footcandles or a slab choice: the form it chooses is shown.
bool type_choice(workspace& ws, int16_t row, int16_t col, char ch) {
  input_field field{};
  if (!other_field_on_row(row, field) ||
      choose_field_value(ws.proj, field, col - home_column(row), ch) == entry_outcome::refused)
    return false;
  show_field(ws, row);
  return true;
}

// The last field gets its check here, since leaving the screen moves off it without Up or Down.
// Both flags describe this screen only and are dropped with it.
void leave_for_wall_screen(workspace& ws) {
  check_field(ws, ws.ui.other_row);
  ws.ui.hint_shown = 0;
  ws.ui.na_shown = 0;
  redraw_wall_values(ws);
}

// A key's command on the Other Requirements screen: false when the key
// leaves the screen.
using other_command = con::Command<bool (*)(workspace&)>;

bool leave(workspace&) { return false; }

// `action`, after which the screen stays.
template <void (*action)(workspace&)>
bool and_stay(workspace& ws) {
  action(ws);
  return true;
}

// Esc and F5 give the Exterior Wall screen back on both forms of the screen.
constexpr con::CommandKey esc_key = con::CommandKey::ordinary(con::key::esc);
constexpr con::CommandKey wall_screen_key = con::CommandKey::extended(con::scan::fn(5));

// A character the screen's character set lacks is refused with a notice,
// as on the Exterior Wall screen, and the cursor goes back to its field.
void refuse_character(workspace& ws) {
  refuse_unavailable_character(ws);
  place_cursor(ws);
}

constexpr con::CommandKey unavailable_key = con::CommandKey::extended(con::scan::unavailable_char);

// The command keys of the screen; the other keys are typed into the field.
constexpr other_command other_commands[] = {
    {esc_key, leave},
    {wall_screen_key, leave},
    {con::CommandKey::extended(con::scan::fn(7)), and_stay<help_here>},
    {con::CommandKey::extended(con::scan::fn(9)), and_stay<calculate_other>},
    {con::CommandKey::extended(con::scan::up), and_stay<move_up>},
    {con::CommandKey::extended(con::scan::down), and_stay<move_down>},
    {con::CommandKey::extended(con::scan::del), and_stay<delete_entry>},
    {con::CommandKey::ordinary(con::key::enter), and_stay<move_down>},
    {con::CommandKey::ordinary(con::key::backspace), and_stay<take_back_char>},
    {unavailable_key, and_stay<refuse_character>},
};

// The extreme-climate form: help keeps the skylight criterion "N/A", and the
// arrows move between the two slab choices alone.
void extreme_help(workspace& ws) {
  // help_here writes the stored skylight criterion over the "N/A", so it is put back afterwards.
  help_here(ws);
  put_text(5, criterion_col, value, "N/A");
  place_cursor(ws);
}

// Only the row changes, because both choices have their home in column 60. The slab criterion is
// already current, as the key handler refreshes it on each accepted choice.
void extreme_down(workspace& ws) {
  if (ws.ui.other_row == slab_heated_row) ws.ui.other_row = slab_position_row;
  place_cursor(ws);
}

void extreme_up(workspace& ws) {
  if (ws.ui.other_row == slab_position_row) ws.ui.other_row = slab_heated_row;
  place_cursor(ws);
}

// F9, Del, Enter and Backspace have no command here and fall through to the handler for other
// keys.
constexpr other_command extreme_commands[] = {
    {esc_key, leave},
    {wall_screen_key, leave},
    {con::CommandKey::extended(con::scan::fn(7)), and_stay<extreme_help>},
    {con::CommandKey::extended(con::scan::down), and_stay<extreme_down>},
    {con::CommandKey::extended(con::scan::up), and_stay<extreme_up>},
    {unavailable_key, and_stay<refuse_character>},
};

// Where Up and Down take the cursor on the screen, for a click to find its
// way: the normal form goes over its rows, the extreme-climate form between
// the two slab choices.
std::optional<con::CursorPlace> other_arrow_place(con::CursorPlace at, uint8_t scan) {
  const auto row = static_cast<int16_t>(at.row);
  const int16_t to = scan == con::scan::up ? row_up_from(row) : scan == con::scan::down ? row_down_from(row) : row;
  if (to == row) return std::nullopt;
  return con::CursorPlace{to, home_column(to)};
}

std::optional<con::CursorPlace> extreme_arrow_place(con::CursorPlace at, uint8_t scan) {
  if (scan == con::scan::down && at.row == slab_heated_row) return con::CursorPlace{slab_position_row, field_col};
  if (scan == con::scan::up && at.row == slab_position_row) return con::CursorPlace{slab_heated_row, field_col};
  return std::nullopt;
}

// The field a click at (row, col) is on: the place the cursor takes there.
std::optional<con::CursorPlace> other_field_place(int row, int col) {
  const auto r = static_cast<int16_t>(row);
  const int width = field_width(r);
  if (width == 0 || col < home_column(r) || col >= home_column(r) + width) return std::nullopt;
  return con::CursorPlace{row, home_column(r)};
}

// Reads keys until one leaves the screen: a command key runs its command,
// any other key is given to `other_key`. A click on a command of the bar is
// its key, one on a field takes the cursor there by the arrows (`arrows`
// says where each goes), and the wheel is Up and Down.
template <typename Table, typename OtherKey>
void read_screen_keys(workspace& ws, const Table& commands, OtherKey other_key, const con::ArrowModel& arrows) {
  // False when the key leaves the screen.
  const auto take = [&](const con::KeyPress& key) {
    const auto* command = con::find_command(commands, con::command_key(key));
    if (command != nullptr) return (*command)(ws);
    other_key(key);
    return true;
  };
  // Reads ws.ui anew at each call, so the walk sees where the last arrow really took the cursor.
  const auto cursor = [&ws] { return con::CursorPlace{ws.ui.other_row, ws.ui.other_column}; };
  bool staying = true;
  while (staying) {
    const con::Input in = con::read_input();
    if (!in.mouse) {
      staying = take(in.key);
      continue;
    }
    const con::MouseEvent& e = *in.mouse;
    using Action = con::MouseEvent::Action;
    if (e.action == Action::wheel_up || e.action == Action::wheel_down) {
      // A first byte of 0 with a scan code behind it is the form of an extended key, here Up or
      // Down.
      staying = take(con::KeyPress{0, e.action == Action::wheel_up ? con::scan::up : con::scan::down});
    } else if (!e.is_press()) {
      continue;
    } else if (const std::optional<con::KeyPress> key = con::command_bar_key(con::screen(), e.row, e.col)) {
      staying = take(*key);
    } else if (const std::optional<con::CursorPlace> to = other_field_place(e.row, e.col);
               to && to->row != ws.ui.other_row) {
      // The walk sends real arrow keys, so in the normal form each field passed gets its check on
      // leaving. The result of `take` can be dropped because Up and Down stay on the screen in
      // both tables.
      con::walk_to(
          cursor(), *to, arrows,
          [&](uint8_t scan) {
            take(con::KeyPress{0, scan});
          },
          cursor);
    }
  }
}

}  // namespace

void draw_other_screen(workspace& ws) {
  con::DrawInOnePiece whole;
  con::_clearscreen();
  put_text(1, 1, label, "CITY:");
  put_text(1, 40, label, "BUILDING:");
  // Padding the edition text to 70 characters puts CRITERIA in column 71, in line with the heads
  // below it.
  put_text(
      2, 1, label,
      (con::left_aligned((ws.proj.orveca_edition ? orveca_report_texts : zan_report_texts).version, 70) + "CRITERIA")
          .c_str());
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
  // The joints in columns 55 and 68 end the frame bars above, and those in columns 27 and 55 meet
  // the bars of the command bar below.
  put_text(
      22, 1, label,
      (rule("\xCD", 26) + "\xCB" + rule("\xCD", 27) + "\xCE" + rule("\xCD", 12) + "\xCA" + rule("\xCD", 11)).c_str());
  draw_other_commands(ws);
  show_header_values(ws);
  con::_settextcolor(value);
}

void draw_other_commands(workspace& ws) {
  struct entry {
    const char* key;
    const char* text;
  };
  // The blanks are part of the layout: they place the bars in columns 27 and 55 on both rows. Del
  // is one character longer than F9, so its text has one blank less; a changed label needs its
  // padding changed too.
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
  place_cursor(ws);
}

// The project counts as changed only when the character was accepted; the cursor is put back
// either way.
void type_other_field(workspace& ws, int16_t row, int16_t col, char ch) {
  const bool typed = is_numeric_row(row) ? type_numeric(ws, row, col, ch) : type_choice(ws, row, col, ch);
  if (typed) entered(ws, row);
  place_cursor(ws);
}

void other_screen_loop(workspace& ws) {
  draw_other_screen(ws);
  // The criteria are computed before show_all_values, which only prints what is stored.
  for (const other_element& e : other_elements()) update_other_row(ws.proj, e.row);
  show_all_values(ws);
  ws.ui.hint_shown = 0;
  ws.ui.na_shown = 0;
  move_to(ws, first_row);
  read_screen_keys(
      ws, other_commands,
      [&ws](const con::KeyPress& key) {
        // Extended keys without a command and control characters end here and leave a shown hint
        // standing.
        if (key.first == 0 || !is_printable(key.first)) return;
        // The hint and the fillers go first, so the character is drawn into a clean field.
        clear_hint(ws);
        type_other_field(ws, ws.ui.other_row, ws.ui.other_column, static_cast<char>(key.first));
      },
      other_arrow_place);
  leave_for_wall_screen(ws);
}

// Only the two slab choices can be edited in this form. The requirements are prepared before any
// criterion is shown, and the skylight row is left out of that loop because its criterion reads
// "N/A".
void extreme_other_screen(workspace& ws) {
  draw_other_screen(ws);
  put_text(5, criterion_col, value, "N/A");
  prepare_extreme_other_requirements(ws.proj);
  for (int16_t row : {roof_row, wall_adj_row, floor_row, below_grade_row, slab_row}) show_criterion(ws, row);
  for (int16_t row = first_row; row <= last_row; ++row) show_field(ws, row);
  ws.ui.other_row = slab_heated_row;
  ws.ui.other_column = field_col;
  place_cursor(ws);
  read_screen_keys(
      ws, extreme_commands,
      [&ws](const con::KeyPress& key) {
        // A typed h is taken as H.
        const char upper = con::ascii::to_upper(static_cast<char>(key.first));
        if (key.first != 0 && type_choice(ws, ws.ui.other_row, ws.ui.other_column, upper)) {
          // The slab criterion is refreshed at once, because the arrows of this form do no check
          // on leaving a field.
          update_other_row(ws.proj, slab_row);
          show_criterion(ws, slab_row);
          entered(ws, ws.ui.other_row);
        }
        place_cursor(ws);
      },
      extreme_arrow_place);
  redraw_wall_values(ws);
  prescriptive_on_screen(ws);
}

}  // namespace envelope
