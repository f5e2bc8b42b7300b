/*
 * Paints the wall form at fixed row and column positions from the project and the user-interface
 * state held in the workspace. Most output goes through put_text, which leaves the colour and
 * cursor changed, so a routine either ends with restore_cursor or leaves that to its caller.
 * redraw_wall_values runs the full sequence: frame, header, cells, loads, command bar, and then
 * the design averages and the verdict. The smaller routines repaint one field or column over a
 * frame already drawn, padding their texts to a fixed width so that older text is covered.
 * erase_results goes beyond the screen and also marks the project's wall results out of date.
 */
#include "envelope/screens/wall_screen.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/text/columns.h"
#include "console/widgets/messages.h"
#include "envelope/engine/checks.h"
#include "envelope/engine/city.h"
#include "envelope/engine/code_letter.h"
#include "envelope/engine/criteria.h"
#include "envelope/engine/project.h"
#include "envelope/file/report_texts.h"
#include "envelope/screens/city_entry.h"
#include "envelope/screens/workspace.h"

namespace envelope {

namespace {

using con::colour::label;
using con::colour::value;

// The right-hand columns share the 80-column line: totals take 66 to 72, a bar stands at 73 on the
// grid rows, and criteria take 75 to 80.
constexpr int16_t total_column = 66;
constexpr int16_t criteria_column = 75;
// On the three load rows this column holds the comparison mark instead of a bar, with the
// seven-character criterion after it in 74 to 80.
constexpr int16_t mark_column = 73;
constexpr int16_t heating_row = 19;

// Indexed by grid row, in the same order as wall_text[o][r] and the texts of show_criteria_column.
// Each label is seven characters wide, which puts the bar after it in column 8.
const char* const grid_labels[grid_rows] = {"WL AREA", "GL AREA", "   SCx ", "   PF  ", "   VLT ", "   Uof ",
                                            "WALL Uo", "   HC  ", "INS POS", "EQUIP  ", "LIGHTS ", "DLCF   "};

// `count` is the number of glyphs, not bytes; zero or less gives an empty string.
// draw_wall_commands indexes the result by column, which works because its glyph is a single byte.
std::string repeat(const char* glyph, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += glyph;
  return out;
}

// `text` when it fits `width`, else `width` stars: a value never spills
// over the frame.
std::string fit(std::string text, size_t width) { return text.size() <= width ? text : std::string(width, '*'); }

// `number` with three places in six characters or more, fitted to `width`.
std::string three_places(double number, size_t width) {
  // For example, 12.3456 becomes "12.346", while 1234.5 becomes "1234.500", eight characters, and
  // shows as seven stars in a width of 7.
  return fit(fmt::format(FMT_COMPILE("{:>6.3f}"), number), width);
}

const char* version_text(workspace& ws) {
  return (ws.proj.orveca_edition ? orveca_report_texts : zan_report_texts).version;
}

// The blank places of values are blanks of the value colour, so that the
// values written into them need no change of colour on the terminal.
void value_blanks(int16_t row, int16_t col, int count) {
  put_text(row, col, value, std::string(static_cast<size_t>(count), ' ').c_str());
}

// The horizontal rules must meet the bars at columns 8, 65 and 73. Between the first two lie 56
// columns, seven for each of the eight orientations, so changing a cell's width means changing
// both rules, the blanks and the column formulas together.
void draw_grid_frame() {
  // The literal is split before the lone E because E is a hexadecimal digit: written directly
  // after \xC4 it would be read as part of that escape.
  put_text(5, 1, label,
           (repeat("\xC4", 7) + "\xD2" + "\xC4\xC4\xC4N\xC4\xC4\xC4\xC4\xC4\xC4NE\xC4\xC4\xC4\xC4\xC4" +
            "E\xC4\xC4\xC4\xC4\xC4\xC4SE\xC4\xC4\xC4\xC4\xC4S\xC4\xC4\xC4\xC4\xC4\xC4SW\xC4\xC4\xC4\xC4\xC4" +
            "W\xC4\xC4\xC4\xC4\xC4\xC4NW\xC4\xC4" + "\xD2" + repeat("\xC4", 7) + "\xD2" + repeat("\xC4", 7))
               .c_str());
  for (int r = 0; r < grid_rows; ++r) {
    const auto row = static_cast<int16_t>(first_grid_row + r);
    put_text(row, 1, label, (std::string(grid_labels[r]) + "\xBA").c_str());
    value_blanks(row, 9, 56);
    put_text(row, 65, label, "\xBA");
    value_blanks(row, total_column, 7);
    put_text(row, 73, label, "\xBA");
    value_blanks(row, criteria_column - 1, 7);
  }
  // The 22 and 23 dashes around the 11-character title again make 56, keeping the joints at
  // columns 8 and 65.
  put_text(18, 1, label,
           (repeat("\xC4", 7) + "\xD7" + repeat("\xC4", 22) + " L O A D S " + repeat("\xC4", 23) + "\xD7\xC4TOTAL\xC4" +
            "\xD0" + repeat("\xC4", 7))
               .c_str());
  const char* const load_labels[3] = {"HEATING", "COOLING", "TOTAL  "};
  for (int i = 0; i < 3; ++i) {
    const auto row = static_cast<int16_t>(heating_row + i);
    put_text(row, 1, label, (std::string(load_labels[i]) + "\xBA").c_str());
    value_blanks(row, 9, 56);
    put_text(row, 65, label, "\xBA");
    // Fifteen blanks run from 66 to 80 with no bar at 73, since the mark is written there.
    value_blanks(row, total_column, 15);
  }
}

void show_load_value(int16_t row, int16_t col, double load) {
  // Dropping one decimal keeps larger loads within six characters: 123.456 shows as "123.46" and
  // -12.345 as "-12.35" or "-12.34" by rounding, while 1234.5 would need seven and shows as stars.
  const int places = (load >= 100.0 || load <= -10.0) ? 2 : 3;
  put_text(row, col, value, fit(fmt::format(FMT_COMPILE("{:>6.{}f}"), load, places), 6).c_str());
}

void show_totals_with_marks(workspace& ws) {
  const double building[3] = {ws.proj.results.bldg_heat, ws.proj.results.bldg_cool, ws.proj.results.bldg_total};
  const double criteria[3] = {ws.proj.results.crit_heat, ws.proj.results.crit_cool, ws.proj.results.crit_total};
  for (int i = 0; i < 3; ++i) {
    const auto row = static_cast<int16_t>(heating_row + i);
    put_text(row, total_column, value, fit(fmt::format(FMT_COMPILE("{:>7.3f}"), building[i]), 7).c_str());
    // The comparison uses the unrounded values, so two figures that print alike can still carry
    // '<' or '>'. The mark is formatted together with the criterion, so a criterion too wide for
    // the field turns the mark into a star as well.
    const char mark = building[i] < criteria[i] ? '<' : (building[i] > criteria[i] ? '>' : '=');
    put_text(row, mark_column, value, fit(fmt::format(FMT_COMPILE("{}{:>7.3f}"), mark, criteria[i]), 8).c_str());
  }
}

}  // namespace

void put_text(int16_t row, int16_t col, int16_t colour, const char* text) {
  con::_settextcolor(colour);
  con::_settextposition(row, col);
  con::_outtext(text);
}

void restore_cursor(workspace& ws) { con::_settextposition(ws.ui.cursor_row, ws.ui.cursor_col); }

void draw_wall_screen(workspace& ws) {
  con::DrawInOnePiece whole;
  con::_clearscreen();
  put_text(1, 1, label, "CITY:   ");
  put_text(1, 43, label, "BUILDING: ");
  put_text(2, 1, label, "CODE <B,C,H>: ");
  put_text(2, 47, label, "DATE: ");
  if (ws.proj.extreme_climate) show_floor_area_field(ws);
  if (!ws.proj.orveca_edition) {
    put_text(3, 32, label, "FENESTRATION VALUES: ");
    show_fenestration_choice(ws);
  }
  put_text(3, 65, label, "WEIGHTED");
  // With the version text held to 64 columns, the heading starts at column 65, directly under
  // WEIGHTED on the row above.
  put_text(4, 1, label, (con::left_aligned(version_text(ws), 64) + "AVERAGE CRITERIA").c_str());
  draw_grid_frame();
  // This moves the screen cursor without touching the editing position in ws.ui; a caller that
  // redraws during editing has to call restore_cursor afterwards.
  con::_settextposition(1, 9);
  con::_settextcolor(value);
}

void draw_wall_commands() {
  // No workspace is passed in, so the position to return to is read from the screen itself. The
  // colour is not saved: the value colour is left set.
  const con::rccoord at = con::_gettextposition();
  std::string bar = repeat("\xCD", 80);
  // Columns 8 and 65 meet the bars of the load rows above; 10, 28, 47 and 63 meet the separators
  // of the two command rows below.
  for (int col : {8, 65}) bar[static_cast<size_t>(col - 1) * 1] = '\xCA';
  for (int col : {10, 28, 47, 63}) bar[static_cast<size_t>(col - 1)] = '\xCB';
  put_text(22, 1, label, bar.c_str());
  struct entry {
    const char* key;
    const char* text;
  };
  // Key and text lengths fix the separators: "F1" and " Load  " fill columns 1 to 9, so the first
  // falls at 10, and the next entry's 17 characters put the second at 28. Both rows need equal
  // widths entry by entry to stay aligned with the bar.
  const entry rows[2][5] = {
      {{"F1", " Load  "},
       {"  F3", " Clear Input "},
       {"  F5", " Other Screen "},
       {"  F7", " Help      "},
       {"  F10", " Copy Across"}},
      {{"F2", " Save  "},
       {"  F4", " Directory   "},
       {"  F6", " List Cities  "},
       {"  F9", " Calculate "},
       {"  Esc", " Exit to DOS"}},
  };
  for (int i = 0; i < 2; ++i) {
    con::_settextposition(static_cast<int16_t>(23 + i), 1);
    for (int k = 0; k < 5; ++k) {
      con::_settextcolor(value);
      con::_outtext(rows[i][k].key);
      con::_settextcolor(label);
      con::_outtext(rows[i][k].text);
      if (k < 4) con::_outtext("\xBA");
    }
  }
  // This wipes any verdict on the message row, so a verdict has to be drawn after the command bar.
  con::_settextposition(con::row::message, 1);
  con::envelope_io::scrn_clreol();
  con::_settextcolor(value);
  con::_settextposition(at.row, at.col);
}

// The five characters sit one column inside the seven-column cell: orientation 0 uses 10 to 14 and
// orientation 7 uses 59 to 63. Their right edge lines up with the six-character loads, which start
// one column earlier.
void show_cell(workspace& ws, int o, int r) {
  put_text(static_cast<int16_t>(first_grid_row + r), static_cast<int16_t>(10 + 7 * o), value,
           con::left_aligned(ws.proj.wall_text[o][r], 5, 5).c_str());
}

void show_code_label(workspace& ws) {
  const char letter = code_letter(ws.proj);
  // All four texts are 22 characters long, so a new label, or the blank one for any other letter,
  // fully covers the previous one.
  const char* text = letter == 'B'   ? "Both Heated and Cooled"
                     : letter == 'H' ? "Heated Only           "
                     : letter == 'C' ? "Cooled Only           "
                                     : "                      ";
  put_text(2, 15, value, text);
}

void blank_site_name() { put_text(1, 15, value, std::string(26, ' ').c_str()); }

void show_floor_area_field(workspace& ws) {
  put_text(3, 1, label, "GROSS FLOOR AREA: ");
  put_text(3, 19, value, ws.proj.floor_area_class);
}

void show_fenestration_choice(workspace& ws) {
  // Both choices have eight characters, so either one overwrites the other without blanking first.
  put_text(3, 53, value, ws.proj.fenestration_89 ? "89 Fund." : "85 Fund.");
}

// The 30 blanks stop short of column 32, where the fenestration label begins on the same row.
void show_mode_line(workspace& ws) {
  if (ws.proj.extreme_climate)
    show_floor_area_field(ws);
  else
    put_text(3, 1, label, std::string(30, ' ').c_str());
}

void show_orientation_loads(workspace& ws, int o) {
  if (!ws.ui.results_shown) return;
  const auto col = static_cast<int16_t>(9 + 7 * o);
  show_load_value(heating_row, col, ws.proj.results.heat_load[o]);
  show_load_value(heating_row + 1, col, ws.proj.results.cool_load[o]);
  show_load_value(heating_row + 2, col, ws.proj.results.total_load[o]);
  restore_cursor(ws);
}

// Values are placed by literal row numbers that must follow the order of grid_labels: row 6 holds
// the window-to-wall ratio with its caption on row 7, and row 14, the insulation position, has no
// average. The cursor is not put back.
void show_design_column(workspace& ws) {
  const double averages[] = {ws.proj.results.avg_sc,  ws.proj.results.avg_pf,      ws.proj.results.avg_vlt,
                             ws.proj.results.avg_uof, ws.proj.results.avg_wall_uo, ws.proj.results.avg_hc};
  put_text(6, total_column, value, three_places(ws.proj.results.avg_wwr, 7).c_str());
  put_text(7, total_column, value, "   WWR ");
  for (int i = 0; i < 6; ++i)
    put_text(static_cast<int16_t>(8 + i), total_column, value, three_places(averages[i], 7).c_str());
  put_text(14, total_column, value, "   N/A ");
  const double last[] = {ws.proj.results.avg_equip, ws.proj.results.avg_lights, ws.proj.results.avg_dlcf};
  for (int i = 0; i < 3; ++i)
    put_text(static_cast<int16_t>(15 + i), total_column, value, three_places(last[i], 7).c_str());
}

// `zero_text` should be six characters, like the other entries, so that it fills columns 75 to 80.
// The two callers pass different spellings of zero.
void show_criteria_column(workspace& ws, const char* zero_text) {
  auto number = [](double v) { return three_places(v, 6); };
  const std::string texts[grid_rows] = {number(ws.proj.results.avg_crit_wwr),
                                        "   WWR",
                                        number(ws.proj.results.avg_crit_sc),
                                        zero_text,
                                        "   N/A",
                                        number(ws.proj.results.avg_crit_uof),
                                        number(ws.proj.results.avg_crit_wall_uo),
                                        "     1",
                                        "   N/A",
                                        number(ws.proj.results.avg_crit_equip),
                                        number(ws.proj.results.avg_crit_lights),
                                        zero_text};
  for (int r = 0; r < grid_rows; ++r)
    put_text(static_cast<int16_t>(first_grid_row + r), criteria_column, value, texts[r].c_str());
  con::_settextposition(heating_row, total_column);
}

// The cursor is left in the totals area, so the caller must restore it.
void show_load_totals(workspace& ws) {
  if (!ws.ui.results_shown) return;
  show_criteria_column(ws, " 0.000");
  show_totals_with_marks(ws);
}

void show_wall_verdict(workspace& ws) {
  // The row is cleared first because the banners differ in length and the shorter ones would leave
  // the tail of a longer one behind.
  con::_settextposition(con::row::message, 1);
  con::envelope_io::scrn_clreol();
  const char upper = code_letter(ws.proj);
  const char* text = "               *********  FAILS EXTERIOR WALL CRITERIA  *********";
  const bool passes = wall_passes(ws.proj) != 0;
  // A blank or missing letter is reported with the same total-criteria wording as 'B'.
  if (upper == 'B' || upper == ' ' || upper == '\0')
    text = passes ? "           *********  PASSES EXTERIOR WALL TOTAL CRITERIA  *********"
                  : "           *********  FAILS EXTERIOR WALL TOTAL CRITERIA  *********";
  else if (upper == 'H')
    text = passes ? "          *********  PASSES EXTERIOR WALL HEATING CRITERIA  *********"
                  : "          *********  FAILS EXTERIOR WALL HEATING CRITERIA  *********";
  else if (upper == 'C')
    text = passes ? "          *********  PASSES EXTERIOR WALL COOLING CRITERIA  *********"
                  : "          *********  FAILS EXTERIOR WALL COOLING CRITERIA  *********";
  put_text(con::row::message, 1, passes ? con::colour::passes : con::colour::fails, text);
  con::_settextcolor(value);
  restore_cursor(ws);
}

// The blanks match the widths written by the show routines and spare the bar at column 73 on the
// grid rows. ws.ui.results_shown is not changed here.
void erase_results(workspace& ws) {
  for (int r = 0; r < grid_rows; ++r) {
    const auto row = static_cast<int16_t>(first_grid_row + r);
    put_text(row, total_column, value, "       ");
    put_text(row, criteria_column, value, "      ");
  }
  for (int16_t row = heating_row; row < heating_row + 3; ++row) {
    for (int o = 0; o < orientation_count; ++o) put_text(row, static_cast<int16_t>(9 + 7 * o), value, "       ");
    put_text(row, total_column, value, "       ");
    put_text(row, mark_column, value, "        ");
  }
  mark_wall_results_out_of_date(ws.proj);
  con::_settextposition(con::row::message, 1);
  con::envelope_io::scrn_clreol();
  con::_settextcolor(value);
  restore_cursor(ws);
}

// Fills four rows of the criteria column: the ratio and its caption on 6 and 7, the fenestration U
// on 11 and the wall U on 12.
void show_prescriptive_column(workspace& ws) {
  put_text(6, criteria_column, value, three_places(ws.proj.results.avg_crit_wwr, 6).c_str());
  put_text(7, criteria_column, value, "   WWR");
  put_text(11, criteria_column, value, three_places(ws.proj.results.avg_crit_uof, 6).c_str());
  put_text(12, criteria_column, value, three_places(ws.proj.results.avg_crit_wall_uo, 6).c_str());
  con::_settextcolor(value);
  restore_cursor(ws);
}

void redraw_wall_values(workspace& ws) {
  con::DrawInOnePiece whole;
  draw_wall_screen(ws);
  if (ws.proj.city_text[0] != '\0') accept_city_on_screen(ws);
  put_text(1, 53, value, ws.proj.building_text);
  show_code_label(ws);
  put_text(2, 53, value, ws.proj.date_text);
  // Stays false when no orientation is in use, and the criteria and building totals are then left
  // blank even though results are marked as shown.
  bool loads_shown = false;
  for (int o = 0; o < orientation_count; ++o) {
    for (int r = 0; r < grid_rows; ++r) show_cell(ws, o, r);
    if (ws.ui.results_shown && ws.proj.orient_used[o]) {
      show_orientation_loads(ws, o);
      loads_shown = true;
    }
  }
  if (ws.ui.results_shown && loads_shown) {
    show_criteria_column(ws, "   0.0");
    show_totals_with_marks(ws);
  }
  // Done before the command bar, which returns the cursor to wherever it found it.
  restore_cursor(ws);
  draw_wall_commands();
  // Comes after draw_wall_commands, which clears the message row the verdict uses. The averages
  // also need weighted_columns and a city number from 1 to 350.
  if (ws.ui.results_shown && ws.proj.weighted_columns && valid_city(ws.proj.city_index)) {
    show_design_column(ws);
    show_wall_verdict(ws);
  }
  // Does not depend on results_shown: in the extreme-climate mode these criteria appear as soon as
  // the ratio criterion is above zero.
  if (ws.proj.extreme_climate && ws.proj.results.avg_crit_wwr > 0) show_prescriptive_column(ws);
  restore_cursor(ws);
}

}  // namespace envelope
