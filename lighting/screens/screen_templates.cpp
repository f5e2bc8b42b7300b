/*
 * Draws the fixed parts of the four lighting screens: headings, ruling lines, column dividers and
 * command bars. A template hides the cursor, clears the screen, writes its table of texts, adds
 * lines and bar, then parks the cursor and shows it again. The bars are built from left to right
 * at the running cursor, so the order of the pieces and the spaces inside them set the layout. The
 * boundary functions then store the first cell and the cursor in ws.ui, where the key handling and
 * the value drawing pick them up.
 */
#include "lighting/screens/screen_templates.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/widgets/messages.h"
#include "lighting/engine/project.h"
#include "lighting/screens/draw.h"
#include "lighting/screens/ui_state.h"
#include "lighting/screens/workspace.h"
#include "lighting/tables/tables.h"

namespace lighting {

namespace {

using con::colour::label;
using con::colour::list_title;
using con::colour::value;

// Rows 5 to 21 hold the list lines, 17 in number, between the ruling on row 4 and the command bar
// from row 22. The paging in the value drawing counts on the same 17 rows.
constexpr int16_t first_data_row = 5;

// A fixed text of a template: where it stands and its colour.
struct template_text {
  int16_t row, col;
  const char* text;
  int16_t colour;
};
constexpr int16_t last_data_row = 21;

// A ruling line: runs of the horizontal line joined by junction characters.
std::string ruling(std::initializer_list<int> runs, std::initializer_list<char> junctions) {
  // Builds the line run by run, putting one junction between neighbours. Runs of 44 and 34 with
  // one cross give 44 + 1 + 34 = 79 columns, with the cross in column 45.
  std::string line;
  auto junction = junctions.begin();
  for (int run : runs) {
    // The first run gets no junction before it, and runs beyond the supplied junctions are joined
    // without one.
    if (!line.empty() && junction != junctions.end()) line += *junction++;
    line += repeat(glyph::horizontal, run);
  }
  return line;
}

void rule(int16_t row, std::initializer_list<int> runs, std::initializer_list<char> junctions) {
  put(row, 1, ruling(runs, junctions), label);
}

// The column must match a junction in the rulings above and below, or the divider will not meet
// them.
void verticals(int column) {
  for (int16_t row = first_data_row; row <= last_data_row; ++row) {
    put(row, static_cast<int16_t>(column), std::string_view(&glyph::vertical, 1), label);
  }
}

// A bar piece: a key name or a label, with a separator after a label.
void key(std::string_view text) { out(text, value); }
void text(std::string_view text) { out(text, label); }
// Closes a section of the bar with the vertical line. The padding spaces in the text decide its
// column, so changing a label's length moves the divider.
void bar_end(std::string_view text) {
  out(text, label);
  out(std::string_view(&glyph::vertical, 1), label);
}

void start_row(int16_t row) {
  con::_settextposition(row, 1);
  con::_settextcolor(label);
}

void blank_row(int16_t row) {
  start_row(row);
  con::lighting_io::scrn_clreol();
  // Clearing may leave the cursor elsewhere, so it is put back to column 1 for the pieces that
  // follow.
  con::_settextposition(row, 1);
}

void movement_group() {
  key("  Arrows");
  text(", ");
  key("Pg Up");
  text(", ");
  key("Pg Dn");
  text(" and ");
  key("Home");
}

// Decides whether the version texts and F10 entries are drawn, here and in the other bars.
bool zan_edition() { return orveca == 0; }

// Leaves the cursor hidden; the template that calls this must show it again as its last step.
void begin_template() {
  con::_displaycursor(0);
  con::_clearscreen();
}

// The three rows each fill 44 columns before their divider: on row 23 the movement keys take 31
// and the Move label 13, so the line lands in column 45 under the cross.
void space_bar(workspace& ws) {
  blank_row(22);
  rule(22, {44, 34}, {glyph::cross});
  blank_row(23);
  movement_group();
  bar_end(" Move        ");
  key("  F7");
  text(" Help ");
  key(" F8");
  text(" Main Screen ");
  if (zan_edition()) {
    key(" F10");
    text(" Ver");
  }
  blank_row(24);
  key("  Ins");
  text(" Insert Record   ");
  key("Del");
  bar_end(" Delete Record     ");
  if (zan_edition()) {
    key("  F10");
    text(" Toggle Year:  ");
  }
  // This writes up on row 2, away from the bar; row 25 is then positioned afresh by blank_row.
  print_code_set_caption(ws);
  blank_row(25);
  key("  F5");
  text(" Controls Screen   ");
  key("F6");
  bar_end(" Space Type Codes  ");
  key("  Ctrl-F10 ");
  text("Copy Down (CLG HT)");
}

// The CONTROLS bar keeps row 25 free for the prompts and the control-point
// warning: its third line would only repeat "F7 Help".
void controls_bar() {
  blank_row(22);
  // The junctions fall in columns 18, 50 and 63: the outer two close the list dividers from above,
  // and the middle one opens the divider of the bar below.
  rule(22, {17, 31, 12, 16}, {glyph::tee_up, glyph::tee_down, glyph::tee_up});
  blank_row(23);
  movement_group();
  text(" Move        ");
  bar_end("     ");
  key("  F7");
  text(" Help");
  blank_row(24);
  key("  F5");
  text(" Space Screen  ");
  key(" F6");
  bar_end(" Controls & Credits Popups ");
  key("  F8");
  text(" Main Screen");
  blank_row(25);
}

// The fixed texts of the MAIN SCREEN.
const template_text main_texts[] = {
    {1, 1, "BUILDING TYPE:               AREA:     BUILDING: ", label},
    {2, 37, "ft\xFD    DATE: ", label},
    {3, 37, "ft\xFD     VER: ", label},
    {4, 37, "ft\xFD", label},
    {5, 37, "Gross ft\xFD", label},
    {6, 1, "BUILDING DESIGN:       CLP     -     LPCC   =     ALP     W/Gross ft\xFD", label},
    {7, 1, "  INTERIOR                 W   -          W =         W", label},
    {8, 1, "  EXTERIOR                 W", label},
    {10, 35, "MAIN SCREEN", list_title},
    {11, 1, " PRESCRIPTIVE CRITERIA (PC)", label},
    {12, 1, "   Unit Lighting Power Allowance                 W/Gross ft\xFD", label},
    {13, 1, "   Interior Lighting Power Allowance             W", label},
    {15, 1, " SYSTEM PERFORMANCE CRITERIA (SPC)", label},
    {16, 1, "   Unit Power Density                            W/Gross ft\xFD", label},
    {17, 1, "   Interior Lighting Power Allowance             W", label},
    {19, 1, " EXTERIOR LIGHTING CRITERIA", label},
    {20, 1, "   Exterior Lighting Power Allowance             W", label},
    {22, 1, "     CONTROLS:           INTERIOR:                         EXTERIOR:", label},
};

// The fixed texts of the SPACE SCREEN.
const template_text space_texts[] = {
    {1, 1, "SPACE SCREEN", list_title},
    {1, 17, "TYPE:", label},
    {2, 1, "TOTAL AREA:           UNLISTED:", label},
    {2, 41, " NO.", label},
    {2, 76, "TOTAL", label},
    {3, 1, "NO.   TYPE  DIMENSIONS  AREA  CLG HT  SPACES   AF    UPD    PB     LPB      LPB", label},
};

// The fixed texts of the CONTROLS SCREEN.
const template_text controls_texts[] = {
    {1, 18,
     "\xC7\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 CONTROLS (per space) "
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB6TOTAL EQUIVALENT",
     label},
    {2, 18,
     "\xBA          NO.                               \xBA"
     "CONTROL POINTS",
     label},
    {1, 1, "CONTROLS SCREEN", list_title},
    {3, 1, "NO.  DESCRIPTION \xBA CREDIT TASKS  TYPE     NO.  TYPE       NO. \xBAINSTLD.    REQD.", label},
};

// The fixed texts of the EXTERIOR LIGHTING SCREEN.
const template_text exterior_texts[] = {
    {1, 1, "EXTERIOR LIGHTING SCREEN", list_title},
    {2, 1, "AREA                AREA                            AREA OR         ALLOWANCE", label},
    {3, 1, "CODE             DESCRIPTION                         LENGTH           WATTS", label},
};

void draw_texts(std::span<const template_text> texts) {
  for (const template_text& t : texts) put(t.row, t.col, t.text, t.colour);
}

}  // namespace

void print_template_screen() {
  con::DrawInOnePiece one_piece;
  begin_template();
  draw_texts(main_texts);
  put(9, 1, repeat(glyph::horizontal, 79), label);
  prn_commands();
  con::_displaycursor(1);
}

// The bar is picked by ws.ui.screen_switch, so the caller must set that to the SPACE SCREEN before
// calling, or the wrong commands appear under this template.
void data_entry_screen(workspace& ws) {
  con::DrawInOnePiece one_piece;
  begin_template();
  draw_texts(space_texts);
  if (zan_edition()) put(2, 57, "VER:", label);
  rule(4, {44, 34}, {glyph::tee_down});
  verticals(45);
  print_code_set_caption(ws);
  prn_editor_commands(ws);
  con::_settextposition(1, 50);
  con::_displaycursor(1);
}

// Needs ws.ui.screen_switch to be controls_screen already, since prn_editor_commands reads it to
// choose the bar.
void data_entry_screen2(workspace& ws) {
  con::DrawInOnePiece one_piece;
  begin_template();
  draw_texts(controls_texts);
  // Crosses in columns 18 (17 + 1) and 63 (18 + 44 + 1) line up with the two verticals drawn next.
  rule(4, {17, 44, 16}, {glyph::cross, glyph::cross});
  verticals(18);
  verticals(63);
  prn_editor_commands(ws);
  con::_settextposition(1, 50);
  con::_displaycursor(1);
}

void prn_exterior_screen() {
  con::DrawInOnePiece one_piece;
  begin_template();
  draw_texts(exterior_texts);
  rule(4, {62, 16}, {glyph::tee_down});
  verticals(63);
  rule(22, {62, 16}, {glyph::tee_up});
  prn_ext_commands();
  con::_settextposition(first_data_row, 1);
  con::_displaycursor(1);
}

void prn_commands() {
  rule(23, {9, 14, 20, 16, 16}, {glyph::tee_down, glyph::tee_down, glyph::tee_down, glyph::tee_down});
  start_row(24);
  key(" F1");
  bar_end(" Load ");
  key(" F3");
  bar_end(" Clear     ");
  key(" F5");
  bar_end(" Space Screen    ");
  key(" F7");
  bar_end(" Help        ");
  key(" F9");
  text(" Calc");
  if (zan_edition()) {
    key(" F10");
    text(" Ver");
  }
  start_row(25);
  key(" F2");
  bar_end(" Save ");
  key(" F4");
  bar_end(" Directory ");
  key(" F6");
  bar_end(" Bldg Type Codes ");
  key(" F8");
  bar_end(" Ext. Screen ");
  key(" Esc");
  text(" Exit to DOS");
  con::_settextposition(2, 2);
}

// A screen_switch other than controls_screen gets the SPACE bar. The text cursor is left at the
// end of the bar, so callers have to position it themselves.
void prn_editor_commands(workspace& ws) {
  if (ws.ui.screen_switch == controls_screen) {
    controls_bar();
  } else {
    space_bar(ws);
  }
  con::_settextcolor(value);
}

void prn_ext_commands() {
  // Draws row 22 again with two junctions: column 45 opens the bar's own divider and column 63
  // closes the list divider above.
  rule(22, {44, 17, 16}, {glyph::tee_down, glyph::tee_up});
  start_row(23);
  movement_group();
  bar_end(" Move        ");
  key("   F6");
  text(" Exterior Area Codes");
  start_row(24);
  key("  Ins");
  text(" Insert Record   ");
  key("Del");
  bar_end(" Delete Record     ");
  key("   F7");
  text(" Help");
  con::_settextposition(25, 45);
  // An empty label leaves just the divider, in column 45 where the two rows above have theirs.
  bar_end("");
  text("   ");
  key("F8");
  text(" Main Screen");
}

// Draws nothing for a flag above code_set_orveca, which also keeps such a flag from indexing the
// caption table.
void print_code_set_caption(workspace& ws) {
  if (ws.prj.temp_yr_flag > code_set_orveca) return;
  // With orveca set, this code set gets no caption here; the MAIN SCREEN writes a fixed text for
  // the same case.
  if (ws.prj.temp_yr_flag == code_set_orveca && orveca != 0) return;
  put_back(2, 61, code_set_caption[ws.prj.temp_yr_flag], value);
}

void tem_plate_1_boundaries(workspace& ws) {
  ws.ui.first_row = 2;
  ws.ui.first_column = 2;
  ws.ui.x = 2;
  ws.ui.y = 2;
  go(ws.ui.y, ws.ui.x);
}

// The row comes from the caller so that a screen switch can keep the cursor on the line it was on.
void tem_plate_2_boundaries(workspace& ws, int16_t row) {
  ws.ui.first_row = first_data_row;
  ws.ui.first_column = 1;
  ws.ui.x = 1;
  ws.ui.y = static_cast<uint16_t>(row);
  go(ws.ui.y, ws.ui.x);
}

void tem_plate_3_boundaries(workspace& ws, int16_t row) {
  ws.ui.first_row = first_data_row;
  // Column 28 is the first digit of TASKS: 17 columns of head, the divider, 8 of credit and one
  // leading space come before it.
  ws.ui.first_column = 28;
  ws.ui.x = 28;
  ws.ui.y = static_cast<uint16_t>(row);
  go(ws.ui.y, ws.ui.x);
}

void tem_plate_4_boundaries(workspace& ws) {
  ws.ui.first_row = first_data_row;
  ws.ui.first_column = 1;
  ws.ui.x = 1;
  ws.ui.y = first_data_row;
  // Unlike the other three grids, this one also changes the current screen, so it affects later
  // code that tests screen_switch.
  ws.ui.screen_switch = exterior_screen;
  go(ws.ui.y, ws.ui.x);
}

// The cursor is saved and restored, so this can be called in the middle of an entry without losing
// the place.
void clear_bottom() {
  const con::rccoord at = con::_gettextposition();
  for (int16_t row = con::row::command_bar_first; row <= con::row::last; ++row) {
    con::_settextposition(row, 1);
    con::lighting_io::scrn_clreol();
  }
  con::_settextposition(at.row, at.col);
}

}  // namespace lighting
