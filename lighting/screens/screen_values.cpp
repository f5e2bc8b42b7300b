/*
 * Writes the project's values into the screen templates and moves between the screens. The MAIN
 * SCREEN is recalculated first, then its inputs, results and verdicts are placed at fixed
 * positions in colours derived from the verdicts. The list screens are drawn as pages of 17 rows,
 * where a row is written at the running cursor and ends in a newline that leads to the next.
 * screen_switch in ws.ui selects the layout, while record_pointer and temp_ptr1 tie the cursor's
 * line to the top of the page. template_switch and redraw put template, values and cursor grid
 * together in that dependency.
 */
#include "lighting/screens/screen_values.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <string>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/text/columns.h"
#include "lighting/engine/control_codes.h"
#include "lighting/engine/evaluation.h"
#include "lighting/engine/line_calculations.h"
#include "lighting/engine/project.h"
#include "lighting/screens/draw.h"
#include "lighting/screens/message_display.h"
#include "lighting/screens/screen_templates.h"
#include "lighting/screens/ui_state.h"
#include "lighting/screens/workspace.h"
#include "lighting/tables/tables.h"

namespace lighting {

namespace {

using con::colour::label;
using con::colour::value;

constexpr int16_t first_data_row = 5;
// Lines per page: from row 5 this fills rows 5 to 21. A larger number would run into the command
// bar on row 22.
constexpr int page_lines = 17;
const std::string vertical(1, glyph::vertical);

// Hides the cursor while a routine draws and puts cursor, colour and
// visibility back afterwards.
class drawing {
 public:
  // _displaycursor(0) hides the cursor and hands back its former state, which is kept for the
  // destructor. Nested use therefore works: an inner object restores the hidden state and the
  // outer one the original.
  drawing() : at_(con::_gettextposition()), colour_(con::_gettextcolor()), shown_(con::_displaycursor(0)) {}
  ~drawing() {
    con::_settextposition(at_.row, at_.col);
    con::_settextcolor(colour_);
    con::_displaycursor(shown_);
  }
  // A copy would restore the cursor a second time, at a later and wrong moment.
  drawing(const drawing&) = delete;
  drawing& operator=(const drawing&) = delete;

 private:
  con::rccoord at_;
  int16_t colour_;
  int16_t shown_;
};

std::string first_chars(const char* text, size_t count) {
  if (text == nullptr) return {};
  // strnlen stops at count, so a text that fills its field without a terminator is not read past
  // that length.
  return std::string(text, strnlen(text, count));
}

// The table is read up to index space_type_count + 1; a higher number yields an empty name.
const char* space_name(uint16_t space) { return space <= space_type_count + 1 ? sp_val[space] : ""; }

// `v` with `places` decimals, right-aligned in `width` columns.
std::string fixed_field(double v, int width, int places) {
  return fit(fmt::format(FMT_COMPILE("{:>{}.{}f}"), v, width, places), width);
}

// ---- the MAIN SCREEN ----

struct result_colours {
  // The label colour stands for no verdict, and or_value relies on that meaning.
  int16_t pc = label;
  int16_t spc = label;
  int16_t exterior = label;
};

// Picks the colour of the two interior allowances and the exterior one. The verdict sets them
// first; the tests after the switch then take colours back where there is nothing to judge, so
// they must stay last.
result_colours colours_of_results(workspace& ws) {
  result_colours c;
  // On failure the larger allowance is marked, on passing both the smaller. With allow 1200 and
  // ilpl 1000, flag 0 marks SPC as failing and flag 1 marks PC as passing; a tie counts as SPC
  // being larger.
  const bool spc_larger = ws.prj.allow >= ws.prj.ilpl;
  switch (ws.prj.verdicts.int_flag_pass) {
    case 0:
      (spc_larger ? c.spc : c.pc) = con::colour::fails;
      break;
    case 1:
      (spc_larger ? c.pc : c.spc) = con::colour::passes;
      break;
    case 2:
      c.spc = con::colour::passes;
      break;
    case 3:
      c.pc = con::colour::passes;
      break;
    default:
      break;
  }
  if (ws.prj.sum_area > ws.prj.tot_gross) c.pc = c.spc = label;
  // The floor makes a total below one watt count as none: 0.7 becomes 0 and the colour is dropped.
  if (std::floor(ws.prj.alp_total) <= 0.0) c.spc = label;
  if (ws.prj.ilpl <= 0.0) c.pc = label;
  if (ws.prj.sum_area == 0.0 || ws.prj.tot_gross == 0.0) c.spc = label;
  c.exterior = ws.prj.verdicts.ext_flag_pass == 1 ? con::colour::green : con::colour::red;
  if (ws.prj.sum_ext <= 0.0 || ws.prj.sum_area > ws.prj.tot_gross) c.exterior = label;
  return c;
}

// Design figures without a verdict are shown as ordinary values, not in the label colour; verdict
// colours pass through unchanged.
int16_t or_value(int16_t colour) { return colour == label ? value : colour; }

std::string building_letter(uint16_t type) {
  if (type == 0 || type > building_type_count) return "NA";
  // Type 1 gives A, type 3 gives C. The trailing space keeps the result two wide, so it covers an
  // earlier NA.
  return {static_cast<char>('A' + type - 1), ' '};
}

std::string building_name(uint16_t type) {
  if (type == 0 || type > building_type_count) return blanks(21);
  // Types count from 1 and the table from 0, so type 1 reads entry 0; the test above keeps 0 from
  // reaching the subtraction.
  return con::right_aligned(first_chars(building_string[type - 1], 21), 18);
}

void main_inputs(workspace& ws) {
  put(1, 50, con::left_aligned(ws.prj.building_descrip, 29), value);
  for (int slot = 1; slot <= 3; ++slot) {
    // Slots 1 to 3 go to rows 2 to 4.
    const int16_t row = static_cast<int16_t>(slot + 1);
    put(row, 2, building_letter(ws.prj.building_type[slot]), value);
    put(row, 5, building_name(ws.prj.building_type[slot]), value);
    put(row, 28, fixed_field(ws.prj.gross_area[slot], 8, 0), value);
  }
  put(2, 50, con::left_aligned(ws.prj.date, 29), value);
  if (ws.prj.temp_yr_flag == code_set_orveca && orveca != 0) {
    put(3, 49, " ORVECA VORLAN Version 2.4.2", label);
  } else if (ws.prj.temp_yr_flag <= code_set_orveca) {
    put(3, 49, code_set_caption[ws.prj.temp_yr_flag], value);
  }
  put(5, 27, fixed_field(ws.prj.tot_gross, 9, 0), label);
}

// Gates the allowances and the ratio: both are withheld while lba exceeds the gross area or a
// credit error stands.
bool building_evaluated(workspace& ws) { return ws.prj.lba <= ws.prj.tot_gross && ws.prj.main_credit_error == 0; }

void main_design_values(workspace& ws, const result_colours& c) {
  put(7, 18, fixed_field(ws.prj.design_sum1, 9, 0), or_value(c.pc));
  put(7, 34, fixed_field(ws.prj.lpcc_total, 8, 0), label);
  put(7, 46, fixed_field(ws.prj.alp_total, 8, 0), c.spc);
  // The extra test for a zero gross area protects the division on the next line.
  const bool ratio = building_evaluated(ws) && ws.prj.tot_gross != 0.0;
  put(7, 57, ratio ? fixed_field(ws.prj.alp_total / ws.prj.tot_gross, 9, 3) : "    0.000", label);
  put(8, 18, fixed_field(ws.prj.design_sum2, 9, 0), or_value(c.exterior));
}

void main_allowances(workspace& ws, const result_colours& c) {
  put(12, 41, ws.prj.ulpa <= 0.0 ? "      NA" : fixed_field(ws.prj.ulpa, 8, 3), label);
  // Adding 0.5 and taking the floor rounds halves up before formatting: 1234.5 is shown as 1235.
  // The NA texts are as wide as the numbers they replace.
  put(13, 40, ws.prj.ilpl <= 0.0 ? "       NA" : fixed_field(std::floor(ws.prj.ilpl + 0.5), 9, 0), c.pc);
  // Also guards the division by tot_gross below, since building_evaluated can hold with a gross
  // area of 0.
  const bool no_spaces = ws.prj.sum_area == 0.0 || ws.prj.tot_gross == 0.0;
  put(16, 41, no_spaces ? "      NA" : fixed_field(ws.prj.allow / ws.prj.tot_gross, 8, 3), label);
  put(17, 40, ws.prj.sum_area > 0.0 ? fixed_field(std::floor(ws.prj.allow + 0.5), 9, 0) : "       NA", c.spc);
  if (ws.prj.sum_ext > 0.0) {
    put(20, 41, fixed_field(ws.prj.sum_ext, 8, 0), c.exterior);
  } else {
    put(20, 41, "      NA", label);
  }
}

void main_verdicts(workspace& ws) {
  const bool controls = ws.prj.verdicts.cntrl_flag_pass == 1;
  put(22, 16, controls ? "PASSES" : "FAILS ", controls ? con::colour::passes : con::colour::fails);
  // Indexed by int_flag_pass, with the same meanings as in colours_of_results. The texts are
  // padded to 16 characters so that a shorter one wipes out a longer one.
  static const char* const interior[] = {"FAILS           ", "PASSES PC & SPC ", "PASSES SPC      ",
                                         "PASSES PC       "};
  // A flag outside 0 to 3 is shown as FAILS and cannot index past the table.
  const int16_t flag =
      ws.prj.verdicts.int_flag_pass >= 0 && ws.prj.verdicts.int_flag_pass <= 3 ? ws.prj.verdicts.int_flag_pass : 0;
  put(22, 37, interior[flag], flag == 0 ? con::colour::fails : con::colour::passes);
  const bool exterior = ws.prj.verdicts.ext_flag_pass == 1;
  put(22, 71, exterior ? "PASSES" : "FAILS ", exterior ? con::colour::green : con::colour::red);
}

// ---- the list screens ----

void blank_space_row() { out(blanks(44) + vertical + blanks(34) + "\n", label); }
void blank_controls_row() { out(blanks(17) + vertical + blanks(44) + vertical + blanks(16) + "\n", label); }
void blank_exterior_row() { out(blanks(62) + vertical + blanks(16) + "\n", label); }

// TOTAL AREA and UNLISTED on row 2 of the SPACE SCREEN. The total is summed
// afresh over the complete lines, so that abandoned entries never leave it
// drifting.
void space_totals(workspace& ws) {
  ws.prj.sum_area = 0.0;
  for (const space_record& r : ws.prj.data_record) {
    // A line counts its area once per space: idnum 3 and area 200 add 600.
    if (r.part_space == line_complete) ws.prj.sum_area += r.idnum * r.area;
  }
  const float gross = static_cast<float>(ws.prj.gross_area[1]) + static_cast<float>(ws.prj.gross_area[2]) +
                      static_cast<float>(ws.prj.gross_area[3]);
  put(2, 13, fit(fmt::format(FMT_COMPILE("{:<7.0f}"), ws.prj.sum_area), 8), con::colour::list_title);
  const int16_t colour = ws.prj.sum_area > gross ? con::colour::fails : con::colour::passes;
  // The remainder goes negative when more is listed than exists: a gross area of 500 with 600
  // listed shows -100 in the failing colour.
  put(2, 33, fit(fmt::format(FMT_COMPILE("{:<7.0f}"), gross - ws.prj.sum_area), 8), colour);
}

std::string dimensions(const space_record& r) {
  // One missing side blanks the whole field. Otherwise the widths are 5 + 2 + 4 = 11, so 20 by 30
  // reads as 20 X 30 with padding.
  if (r.dim1 == 0 || r.dim2 == 0) return blanks(11);
  return fit(fmt::format(FMT_COMPILE("{:>5} X{:>4}"), r.dim1, r.dim2), 11);
}

// `v` with `places` decimals in `width` columns, or blanks when it is 0.
std::string number_or_blank(double v, int width, int places) {
  return v == 0.0 ? blanks(width) : fixed_field(v, width, places);
}

// The fields left of the divider add up to 44 columns (4 + 5 + 11 + 8 + 7 + 7 + 2) and the results
// to 34 (5 + 6 + 6 + 8 + 9). Changing one width means adjusting another.
void space_line(const space_record& r) {
  std::string line = con::right_aligned(r.space_num, 4);
  line += r.space == 0 ? blanks(5) : fit(fmt::format(FMT_COMPILE("{:>5}"), r.space), 5);
  line += dimensions(r);
  line += number_or_blank(r.area, 8, 0);
  line += number_or_blank(r.clght, 7, 1);
  // On an incomplete line a count of 0 means it has not been entered yet, so it stays blank; a
  // complete line shows it regardless.
  const bool spaces = r.part_space == line_complete || (r.part_space == line_incomplete && r.idnum != 0);
  line += spaces ? fit(fmt::format(FMT_COMPILE("{:>7}"), r.idnum), 7) : blanks(7);
  line += "  ";
  out(line, value);
  out(vertical, label);
  if (r.part_space == line_complete) {
    std::string results = fixed_field(r.af, 5, 2);
    results += fixed_field(r.upd, 6, 2);
    results += fixed_field(r.pb, 6, 2);
    results += fixed_field(r.lpb, 8, 0);
    results += fixed_field(r.totlpb, 9, 0);
    out(results + "\n", value);
  } else {
    out(blanks(34) + "\n", value);
  }
}

// `count` in the six columns of `layout` (a compiled format), or blanks
// when it is not entered.
template <typename Layout>
std::string count_or_blank(int16_t count, const Layout& layout) {
  // Negative marks a count as not entered, so 0 is a real entry and is printed.
  return count < 0 ? blanks(6) : fit(fmt::format(layout, count), 6);
}

void controls_line(workspace& ws, int index) {
  const space_record& r = ws.prj.data_record[static_cast<size_t>(index)];
  std::string head = con::right_aligned(r.space_num, 4);
  head += ' ';
  head += r.space == 0 ? blanks(12) : con::left_aligned(first_chars(space_name(r.space), 10), 12);
  out(head, value);
  out(vertical, label);
  const double credit = r.control_watts ? static_cast<double>(r.control_watts->total_credit) : 0.0;
  out(fit(fmt::format(FMT_COMPILE(" {:>6.0f} "), credit), 8), value);
  // The control fields need both a started controls entry and a space type; otherwise blanks of
  // equal width keep the second divider in column 63.
  const bool shown = r.part_cntrl != line_blank && r.space != 0;
  if (shown) {
    out(r.tasks < 0 ? blanks(6) : fit(fmt::format(FMT_COMPILE(" {:>3}  "), r.tasks), 6), value);
    print_code(r.code1);
    out(count_or_blank(r.num_cntrl1, FMT_COMPILE(" {:>2}   ")), value);
    print_code(r.code2);
    out(count_or_blank(r.num_cntrl2, FMT_COMPILE("  {:>2}  ")), value);
  } else {
    out(blanks(36), value);
  }
  out(vertical, label);
  if (shown) {
    std::string points = r.tasks == -1 ? blanks(9) : fit(fmt::format(FMT_COMPILE(" {:>5}   "), r.totinst), 9);
    points += fit(fmt::format(FMT_COMPILE("{:>5}"), r.totreqd), 5);
    out(points + "\n", value);
  } else {
    out(blanks(14) + "\n", value);
  }
}

bool metric_unit(uint16_t acode) { return acode == 1 || acode == 2 || acode == 6; }

// Takes a line number counted from 1, which the caller must have checked against the table's
// range. The screen decides which half of the record is tested, as a space may be entered without
// controls.
bool space_line_blank(workspace& ws, int line) {
  const space_record& r = ws.prj.data_record[static_cast<size_t>(line - 1)];
  return (ws.ui.screen_switch == controls_screen ? r.part_cntrl : r.part_space) == line_blank;
}

}  // namespace

void prn_scrn_1_var(workspace& ws) {
  con::DrawInOnePiece one_piece;
  con::_settextcolor(value);
  const uint16_t code = calcnow(ws.prj);
  if (code > evaluation_normal) error_print(ws, code);
  // Runs before the colours are chosen, because colours_of_results reads both the totals and the
  // verdicts.
  comply(ws.prj);
  const result_colours c = colours_of_results(ws);
  {
    const drawing d;
    main_inputs(ws);
    main_design_values(ws, c);
    if (building_evaluated(ws)) main_allowances(ws, c);
    if (ws.prj.tot_gross != 0.0 && ws.prj.main_credit_error == 0) main_verdicts(ws);
  }
  go(ws.ui.y, ws.ui.x);
}

// Writes at the present cursor position, so the caller positions it first. The index counts from
// 0, and one equal to record_counter is accepted, which is the line just after the counted ones.
void print_record(workspace& ws, int index) {
  if (index < 0 || index >= max_space_lines || index > ws.prj.record_counter) return;
  const int16_t shown = con::_displaycursor(0);
  if (ws.ui.screen_switch == space_screen) {
    // After the Home key the totals are not summed again. In other cases they are redrawn on row
    // 2, so the position is saved around them for the line itself.
    if (ws.ui.ch1 != con::scan::home) {
      const con::rccoord at = con::_gettextposition();
      space_totals(ws);
      con::_settextposition(at.row, at.col);
    }
    space_line(ws.prj.data_record[static_cast<size_t>(index)]);
  } else if (ws.ui.screen_switch == controls_screen) {
    controls_line(ws, index);
  }
  con::_displaycursor(shown);
}

// Left of the divider the widths are 45 + 12 + 5 = 62, whether or not a code is entered; the
// cursor must already stand on the row.
void print_ext_record(workspace& ws, int index) {
  if (index < 0 || index >= max_exterior_lines) return;
  const int16_t shown = con::_displaycursor(0);
  const exterior_record& e = ws.prj.area_record[static_cast<size_t>(index)];
  std::string line;
  if (e.acode == 0) {
    line = blanks(45);
  } else {
    line = fit(fmt::format(FMT_COMPILE("{:>3}   "), e.acode), 6);
    const char* text = e.acode <= exterior_code_count ? extscr_val[e.acode] : "";
    line += con::right_aligned(first_chars(text, 37), 37) + "  ";
  }
  line += number_or_blank(e.alength, 12, 2);
  if (e.acode == 0) {
    line += blanks(5);
  } else {
    line += metric_unit(e.acode) ? " ft  " : " ft\xFD ";
  }
  out(line, value);
  out(vertical + " ", label);
  out((e.part_rec == line_complete ? fixed_field(e.watts, 14, 2) : blanks(14)) + "\n", value);
  con::_displaycursor(shown);
}

void print_code(char code) {
  const control_type* type = find_control_type(code);
  // An unknown code prints nine blanks, which erases an old code and keeps the following columns
  // in place.
  out(type != nullptr ? type->screen_text : blanks(9), value);
}

void print_records(workspace& ws, int top) {
  if (ws.ui.clear == 1) return;
  const drawing d;
  con::_settextcolor(value);
  con::_settextposition(first_data_row, 1);
  for (int line = top; line < top + page_lines; ++line) {
    // The range tests must come first, since space_line_blank indexes the table. Lines outside it
    // are drawn blank, so that a page near the end leaves no old rows behind.
    if (line < 1 || line > max_space_lines || space_line_blank(ws, line)) {
      if (ws.ui.screen_switch == controls_screen) {
        blank_controls_row();
      } else {
        blank_space_row();
      }
    } else {
      print_record(ws, line - 1);
    }
  }
  if (ws.ui.screen_switch == space_screen) print_space_type(ws);
  if (ws.ui.screen_switch == controls_screen) check_controls(ws);
}

void print_ext_records(workspace& ws, int top) {
  const drawing d;
  con::_settextcolor(value);
  con::_settextposition(first_data_row, 1);
  for (int line = top; line < top + page_lines; ++line) {
    if (line < 1 || line > max_exterior_lines ||
        ws.prj.area_record[static_cast<size_t>(line - 1)].part_rec == line_blank) {
      blank_exterior_row();
    } else {
      print_ext_record(ws, line - 1);
    }
  }
}

void print_space_type(workspace& ws) {
  if (ws.ui.screen_switch != space_screen) return;
  const con::rccoord at = con::_gettextposition();
  const int16_t colour = con::_gettextcolor();
  // Wipes the field before the new name, in the colour that is current when this is called.
  put(1, 23, blanks(32), colour);
  const std::string name = first_chars(space_name(ws.prj.current_space().space), 31);
  put(1, 23, con::left_aligned(name, 31), colour);
  con::_settextposition(at.row, at.col);
}

void check_controls(workspace& ws) {
  const drawing d;
  // cntrls_msg records that the warning is on row 25. Blanks are written just when it is set, so
  // other text on that row is not erased needlessly; 60 blanks match the warning's length.
  if (controls_shortfall(ws.prj)) {
    put(25, 1, "At least one of the spaces has fewer controls than required.", con::colour::fails);
    ws.ui.cntrls_msg = 1;
  } else if (ws.ui.cntrls_msg == 1) {
    put(25, 1, blanks(60), label);
    ws.ui.cntrls_msg = 0;
  }
}

namespace {

void show_space_screen(workspace& ws, int top, int16_t row) {
  // Set before drawing, because the command bar, print_records and print_space_type all choose by
  // it.
  ws.ui.screen_switch = space_screen;
  data_entry_screen(ws);
  ws.ui.temp_ptr1 = static_cast<uint16_t>(top);
  print_records(ws, top);
  tem_plate_2_boundaries(ws, row);
  print_space_type(ws);
}

int page_top_of(int line, int16_t row) {
  const int top = line - (row - first_data_row);
  return top < 1 ? 1 : top;
}

}  // namespace

void template_switch(workspace& ws) {
  con::DrawInOnePiece one_piece;
  // Read before drawing, since the boundary functions overwrite ws.ui.y.
  const int16_t row = static_cast<int16_t>(ws.ui.y);
  const int line = ws.prj.record_pointer;
  switch (ws.ui.screen_switch) {
    case main_screen:
      ws.ui.previous_screen = main_screen;
      show_space_screen(ws, line, first_data_row);
      break;
    case controls_screen:
      ws.ui.previous_screen = controls_screen;
      show_space_screen(ws, page_top_of(line, row), row);
      break;
    case space_screen: {
      // Recalculates first, so that credits and control points on the CONTROLS SCREEN reflect what
      // was just entered on the SPACE SCREEN.
      calcnow(ws.prj);
      ws.ui.previous_screen = space_screen;
      ws.ui.screen_switch = controls_screen;
      data_entry_screen2(ws);
      // The template has cleared the screen, so the warning is gone; print_records brings it back
      // if it still applies.
      ws.ui.cntrls_msg = 0;
      const int top = page_top_of(line, row);
      ws.ui.temp_ptr1 = static_cast<uint16_t>(top);
      print_records(ws, top);
      int16_t r = row;
      if (ws.prj.current_space().part_cntrl == line_blank && r > first_data_row && line >= ws.prj.record_counter) {
        --r;
        --ws.prj.record_pointer;
      }
      tem_plate_3_boundaries(ws, r);
      break;
    }
    case exterior_screen:
      ws.ui.previous_screen = exterior_screen;
      ws.ui.screen_switch = main_screen;
      redraw(ws);
      break;
    default:
      break;
  }
}

void redraw(workspace& ws) {
  con::DrawInOnePiece one_piece;
  switch (ws.ui.screen_switch) {
    case main_screen:
      print_template_screen();
      // Must come before prn_scrn_1_var, which ends by moving the cursor to ws.ui.y and ws.ui.x.
      tem_plate_1_boundaries(ws);
      prn_scrn_1_var(ws);
      break;
    case space_screen:
    case controls_screen:
      if (ws.ui.screen_switch == space_screen) {
        data_entry_screen(ws);
      } else {
        data_entry_screen2(ws);
      }
      // The current line becomes the top of the page, which is why the cursor goes to the first
      // data row below.
      ws.ui.temp_ptr1 = static_cast<uint16_t>(ws.prj.record_pointer);
      print_records(ws, ws.prj.record_pointer);
      if (ws.ui.screen_switch == space_screen) {
        tem_plate_2_boundaries(ws, first_data_row);
        print_space_type(ws);
      } else {
        tem_plate_3_boundaries(ws, first_data_row);
      }
      break;
    case exterior_screen:
      prn_exterior_screen();
      // The exterior list keeps its page top in temp_ptr2, apart from the one used by the space
      // lines.
      ws.ui.temp_ptr2 = static_cast<uint16_t>(ws.prj.area_pointer);
      print_ext_records(ws, ws.prj.area_pointer);
      tem_plate_4_boundaries(ws);
      break;
    default:
      break;
  }
}

}  // namespace lighting
