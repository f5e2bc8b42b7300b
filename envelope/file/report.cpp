/*
 * Lays out the compliance report in fixed columns and returns it as one string, or as bytes for a
 * file. Data runs one way: prepare_report checks, calculates and justifies the project, then the
 * write_ functions append title, header, wall table, loads, wall verdict and other requirements in
 * turn to one con::Columns. The outcome of the checks goes along with the project; a failure
 * blanks the loads and picks the wall verdict. The project changes on the way, since grid texts
 * are justified and the other requirements get fresh criteria and marks. prepared_report_text
 * therefore needs prepare_report to have run on the same project first.
 */
#include "envelope/file/report.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "console/text/columns.h"
#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/checks.h"
#include "envelope/engine/criteria.h"
#include "envelope/engine/other_reqs.h"
#include "envelope/engine/project.h"
#include "envelope/file/report_texts.h"
#include "envelope/tables/climate.h"

namespace envelope {

namespace {

void append_line(con::Columns& out, std::string_view text = "") { out.text(text).end_line(); }

// The rule of '=' under each part of the report.
constexpr std::string_view double_rule =
    "================================================================================";
static_assert(double_rule.size() == 80);

// Works in place on the project, so the grid keeps the justified texts after the report is done.
void right_justify_grid(project& p) {
  for (auto& column : p.wall_text)
    for (auto& cell : column) right_justify_cell(cell);
}

// ---- Title and header ---------------------------------------------------------

void write_title(const project& p, con::Columns& out) {
  const report_edition_texts& texts = edition_texts(p.orveca_edition);
  for (const char* line : texts.title) append_line(out, line);
}

// "CITY: " with the text as typed and two blanks, then name and state of a
// valid city. Built in a string: the longest names need 37 characters.
std::string city_field(const project& p) {
  std::string field = "CITY: ";
  field += p.city_text;
  field += "  ";
  // The index is tested before climate() is asked for the row; without a valid city the field ends
  // after the typed text and its two blanks.
  if (valid_city(p.city_index)) {
    const climate_row& row = climate(p.city_index);
    field += row.name;
    field += ' ';
    field += row.state;
  }
  return field;
}

// Every label, the blank one for any other letter included, is 22 characters long, so DATE starts
// in the same column whatever the code.
const char* code_label(const project& p) {
  switch (p.code_char) {
    case 'H':
    case 'h':
      return "Heated Only           ";
    case 'C':
    case 'c':
      return "Cooled Only           ";
    case 'B':
    case 'b':
      return "Both Heated and Cooled";
    default:
      return "                      ";
  }
}

void write_header(const project& p, con::Columns& out) {
  // City fields of up to 37 characters fit the 39 columns, which keeps BUILDING in its place.
  out.left(city_field(p), 39).text("   BUILDING: ").left(p.building_text, 25).end_line();
  out.text("CODE <B,C,H>: ").text(code_label(p)).text("          DATE: ").left(p.date_text, 25).blank(3).end_line();
  if (p.extreme_climate != 0)
    out.text("GROSS FLOOR AREA: ").text(p.floor_area_class).blank();
  else
    out.blank(31);
  if (p.orveca_edition != 0)
    out.blank(33).end_line();
  else
    out.text("FENESTRATION VALUES: ").text(p.fenestration_89 != 0 ? "89" : "85").text(" Fund.").end_line();
  append_line(out, edition_texts(p.orveca_edition).version);
  // The 64 blanks bring the heading over the design figures: a wall row has 9 label columns, eight
  // cells of 5 and seven gaps of 2, together 63, and the bar is the 64th.
  out.blank(64).text("WEIGHTED").end_line();
  out.blank(64).text("AVERAGE CRITERIA").end_line();
  append_line(out, "------- ---N------NE------E-----SE------S-----SW------W-----NW- ------- --------");
}

// ---- Exterior-wall table ----------------------------------------------------------

void design_and_criterion(con::Columns& out, double design, double criterion) {
  out.text("|").fixed(design, 6, 3).text(" |").fixed(criterion, 6, 3);
}

void write_value_part(const project& p, con::Columns& out, int row) {
  // A zero crit_total counts as having no results, so the row gets its two bars and no averages.
  // The test looks at the results alone and not at the outcome of the checks.
  if (p.results.crit_total == 0) {
    out.text("|        |");
    return;
  }
  switch (row) {
    case row_wl_area:
      design_and_criterion(out, p.results.avg_wwr, p.results.avg_crit_wwr);
      break;
    case row_gl_area:
      // Captions the two figures one row up: the wall-area row shows the average ratio and its
      // criterion in place of an area, and this row names them.
      out.text("|   WWR |   WWR");
      break;
    case row_scx:
      design_and_criterion(out, p.results.avg_sc, p.results.avg_crit_sc);
      break;
    case row_pf:
      out.text("|").fixed(p.results.avg_pf, 6, 3).text(" | 0.000");
      break;
    case row_vlt:
      out.text("|").fixed(p.results.avg_vlt, 6, 3).text(" |   N/A");
      break;
    case row_uof:
      design_and_criterion(out, p.results.avg_uof, p.results.avg_crit_uof);
      break;
    case row_wall_uo:
      design_and_criterion(out, p.results.avg_wall_uo, p.results.avg_crit_wall_uo);
      break;
    case row_hc:
      // From 100.0 on, three decimals need seven characters, as in 100.000, one more than the
      // field's six. Leaving out the blank before the bar makes up for it.
      out.text("|").fixed(p.results.avg_hc, 6, 3).text(p.results.avg_hc >= 100.0 ? "|     1" : " |     1");
      break;
    case row_ins_pos:
      out.text("|   N/A |   N/A");
      break;
    case row_equip:
      design_and_criterion(out, p.results.avg_equip, p.results.avg_crit_equip);
      break;
    case row_lights:
      design_and_criterion(out, p.results.avg_lights, p.results.avg_crit_lights);
      break;
    case row_dlcf:
      out.text("|").fixed(p.results.avg_dlcf, 6, 3).text(" | 0.000");
      break;
    default:
      break;
  }
}

// A value the project lacks since a file lacked it is written as "?", which
// Load reads back as the same lack.
const char lacking_cell[] = "    ?";

void write_wall_row(const project& p, con::Columns& out, int row) {
  // Indexed by the row_ constants, so the order here must follow theirs. Each label is nine
  // characters wide, which the column arithmetic of the heading relies on.
  static const char* const labels[grid_rows] = {"WL AREA| ", "GL AREA| ", "   SCx | ", "   PF  | ",
                                                "   VLT | ", "   Uof | ", "WALL Uo| ", "   HC  | ",
                                                "INS POS| ", "EQUIP  | ", "LIGHTS | ", "DLCF   | "};
  out.text(labels[row]);
  for (int o = 0; o < orientation_count; ++o) {
    if (o > 0) out.blank(2);
    // The cell goes out as it stands, without padding; the columns line up because
    // right_justify_cell has made it five characters wide, the width of lacking_cell.
    out.text(grid_cell_lacking(p, o, row) ? lacking_cell : p.wall_text[o][row]);
  }
  write_value_part(p, out, row);
  out.end_line();
}

// ---- Loads ------------------------------------------------------------------------

struct load_line {
  const char* label;
  // Points at one load for each orientation, in the order of the wall table's columns. The array
  // belongs to the project's results and must outlive the line.
  const double* loads;
  double building, criterion;
  // Written in place of the bar and the total when the checks failed or the total is zero.
  const char* blank_total;
};

// Label 8, eight loads of 6 and seven single blanks make 63 columns, so the total's bar stands
// under the bar of the wall table. A load of exactly zero is left blank, not written as 0.000.
void write_load_line(con::Columns& out, const load_line& line, bool failed) {
  out.text(line.label);
  for (int o = 0; o < orientation_count; ++o) {
    if (failed || line.loads[o] == 0)
      out.blank(6);
    else
      out.fixed(line.loads[o], 6, 3);
    if (o < orientation_count - 1) out.blank();
  }
  if (failed || line.building == 0)
    out.text(line.blank_total);
  else
    out.text("|").fixed(line.building, 7, 3);
  // Mark and criterion are left out only when both figures are zero. A zero total with a criterion
  // above zero still gets its "<" and the criterion.
  if (!failed && !(line.building == 0 && line.criterion == 0)) {
    // The difference of the two comparisons is 1, 0 or -1: 1.250 against 1.100 gives 1 - 0 = 1 and
    // so ">". Unrounded values are compared, so 1.2501 and 1.2504 both print as 1.250 with "<"
    // between them.
    const int16_t state = static_cast<int16_t>((line.building > line.criterion) - (line.building < line.criterion));
    out.character(mark_char(state)).fixed(line.criterion, 7, 3);
  }
  out.end_line();
}

void write_loads(const project& p, con::Columns& out, bool failed) {
  append_line(out, "------- ---------------------- L O A D S ---------------------- -TOTAL- -------");
  const load_line lines[] = {
      {"HEATING|", p.results.heat_load, p.results.bldg_heat, p.results.crit_heat, "|      "},
      {"COOLING|", p.results.cool_load, p.results.bldg_cool, p.results.crit_cool, "|       "},
      {"TOTAL  |", p.results.total_load, p.results.bldg_total, p.results.crit_total, "|       "},
  };
  for (const load_line& line : lines) write_load_line(out, line, failed);
}

// Check failures are settled first, and each known one returns its own line. Only checks_ok goes
// on to wall_passes, whose answer picks between two lines for the code letter; any letter but H
// and C, B among them, is given the total criteria.
const char* verdict_line_of_wall(const project& p, int16_t failure) {
  switch (failure) {
    case checks_ok:
      break;
    case check_city:
      return "               **********  FAILS: NO VALID CITY CODE  **********";
    case check_code_letter:
      return "              **********  FAILS: NO VALID CODE (B,C,H)  **********";
    case check_no_wall:
      return "          **********  FAILS: TOTAL WALL AREA MUST EXCEED 0  **********";
    case check_range:
      return "               **********  FAILS: VALUES OUT OF RANGE **********";
    default:
      return nullptr;
  }
  const bool passes = wall_passes(p) != 0;
  switch (p.code_char) {
    case 'H':
    case 'h':
      return passes ? "          **********  PASSES EXTERIOR WALL HEATING CRITERIA  **********"
                    : "          **********  FAILS EXTERIOR WALL HEATING CRITERIA  **********";
    case 'C':
    case 'c':
      return passes ? "          **********  PASSES EXTERIOR WALL COOLING CRITERIA  **********"
                    : "          **********  FAILS EXTERIOR WALL COOLING CRITERIA  **********";
    default:
      return passes ? "           **********  PASSES EXTERIOR WALL TOTAL CRITERIA  **********"
                    : "           **********  FAILS EXTERIOR WALL TOTAL CRITERIA  **********";
  }
}

void write_wall_verdict(const project& p, con::Columns& out, int16_t failure) {
  append_line(out, double_rule);
  // With no line for the failure code, the '=' rule stands alone and no empty line takes the
  // verdict's place.
  if (const char* line = verdict_line_of_wall(p, failure)) append_line(out, line);
}

// ---- Other requirements -------------------------------------------------------------

char row_mark(const other_requirements& r, const other_element& e) {
  // Without both texts there is nothing to compare, so a plain bar fills the mark's column and the
  // stored mark is ignored.
  if (is_blank_text(e.design(r)) || is_blank_text(e.criterion(r))) return '|';
  return mark_char(e.mark(r));
}

// The design text of the field on screen row `row`, or "?" for one of a
// block a loaded file lacked that is still blank.
const char* design_text(const project& p, int16_t row, const char* text) {
  // Both conditions must hold: a field filled in since the load shows its text, and a blank one
  // that the file did not lack stays blank.
  return other_block_lacking(p, row) && is_blank_text(text) ? "?" : text;
}

// The row of the element whose design field is on screen row `row`.
void write_compared_row(const project& p, con::Columns& out, const char* label, int16_t row) {
  // The pointer is used untested, so `row` must be the design row of a compared element; the
  // callers pass the skylight, roof, adjacent wall, floor, below-grade and slab rows.
  const other_element& e = *other_element_at(row);
  const other_requirements& r = p.other_reqs;
  out.text(label).text("|   ").right(design_text(p, row, e.design(r)), 5).blank(4).character(row_mark(r, e)).blank(4);
  out.right(e.criterion(r), 5).end_line();
}

// The gaps fall on columns 55 and 68, where the rows below have their bar and their mark.
const char* const dash_rule = "------------------------------------------------------ ------------ ------------";

// The verdict line names why the other requirements fail.
const char* other_verdict_line(project& p) {
  // Both callers run update_other_elements beforehand, so the verdict agrees with the marks just
  // computed.
  switch (other_shortfall_as_marked(p)) {
    case other_shortfall::out_of_range:
      return other_out_of_range_line;
    case other_shortfall::missing_data:
      return other_missing_data_line;
    case other_shortfall::not_met:
      return other_not_met_line;
    case other_shortfall::none:
      break;
  }
  return other_passes_line;
}

// The criteria and marks of the six compared elements brought up to date.
void update_other_elements(project& p) {
  // The criteria come first because a mark sets a design value against its criterion.
  compute_other_criteria(p);
  compute_other_marks(p);
}

void write_other_requirements(project& p, con::Columns& out) {
  update_other_elements(p);
  append_line(out);
  append_line(out);
  append_line(out, "OTHER ENVELOPE REQUIREMENTS");
  // The version fills 69 columns, so CRITERIA ends in column 77, the last column of the criterion
  // figures in the compared rows.
  out.left(edition_texts(p.orveca_edition).version, 69).text("CRITERIA").end_line();
  append_line(out, "MAXIMUM PERCENTAGE OF ROOF AREA IN SKYLIGHTS:             DESIGN     MAXIMUM");
  append_line(out, dash_rule);
  write_compared_row(p, out, "Percentage of Roof Area in Skylights:                 ", skylight_row);
  out.text("   Visible Transmittance of Skylight                  |   ");
  out.right(design_text(p, skylight_vlt_row, p.other_reqs.skylight_vlt_text), 5).text("    |").end_line();
  out.text("   Design Lighting Footcandles of Space (30, 50, 70)  |   ");
  // Field width and trailing blanks vary from row to row but always bring the closing bar to
  // column 68. Here 58 columns of label, 2 of text and 7 blanks come before it; the slab rows
  // reach the same 67 with fields of 8, 10 and 6.
  out.right(design_text(p, footcandles_row, p.other_reqs.footcandles_text), 2).text("       |").end_line();
  append_line(out);
  append_line(out, "MAXIMUM ALLOWABLE Uo:                                                MAXIMUM");
  append_line(out, dash_rule);
  write_compared_row(p, out, "Roof                                                  ", roof_row);
  write_compared_row(p, out, "Wall Adjacent to Unconditioned Space                  ", wall_adj_row);
  write_compared_row(p, out, "Floor Over Unconditioned Space                        ", floor_row);
  append_line(out);
  append_line(out, "MINIMUM ALLOWABLE R-VALUE:                                           MINIMUM");
  append_line(out, dash_rule);
  write_compared_row(p, out, "Wall Below Grade                                      ", below_grade_row);
  write_compared_row(p, out, "R-Value of Concrete Slab Insulation                   ", slab_row);
  out.text("   Heated or Unheated Slab (H/U)                      |  ");
  out.right(design_text(p, slab_heated_row, p.other_reqs.slab_heated_text), 8).text("  |").end_line();
  out.text("   Horizontal or Vertical Insulation Position (H/V)   | ");
  out.right(design_text(p, slab_position_row, p.other_reqs.slab_position_text), 10).text(" |").end_line();
  out.text("   Depth or Width of Insulation (24, 36, or 48 in.)   |   ");
  out.right(design_text(p, slab_depth_row, p.other_reqs.slab_depth_text), 6).text("   |").end_line();
  append_line(out, double_rule);
  const char* verdict = other_verdict_line(p);
  append_line(out, verdict);
  // Compares addresses, not characters. This works because other_verdict_line returns the shared
  // array itself; returning a literal with the same words would lose the two closing line feeds.
  if (verdict == other_passes_line) {
    append_line(out);
    append_line(out);
  }
}

}  // namespace

// Every path writes the full width and the terminator back, so `cell` must have room for
// cell_width + 1 characters even when its text is shorter. An empty text comes out as all blanks.
void right_justify_cell(char* cell) {
  // The text with blanks after it to the width of the cell.
  char text[cell_width + 1];
  const size_t length = std::min(std::strlen(cell), static_cast<size_t>(cell_width));
  std::memcpy(text, cell, length);
  std::memset(text + length, ' ', cell_width - length);
  text[cell_width] = '\0';
  int n = 0;
  for (int i = 0; i < cell_width; ++i) n += text[i] != ' ' ? 1 : 0;
  if (text[0] == ' ' || n == cell_width) {
    std::memcpy(cell, text, sizeof text);
    return;
  }
  std::memset(cell, ' ', cell_width);
  // The copy in `text` allows the cell to be blanked before its characters return. For "1.5" n is
  // 3, and the characters land on places 2 to 4 behind two blanks.
  std::memcpy(cell + cell_width - n, text, n);
  cell[cell_width] = '\0';
}

char mark_char(int16_t state) {
  if (state < 0) return '<';
  return state == 0 ? '=' : '>';
}

check_result prepare_report(project& p, std::FILE* dump) {
  // The report shows the CITY text as typed even when the checks refuse it;
  // only the screen's message step empties the field.
  char typed_city[sizeof p.city_text];
  std::memcpy(typed_city, p.city_text, sizeof typed_city);
  const check_result checks = run_checks(p);
  std::memcpy(p.city_text, typed_city, sizeof p.city_text);
  if (checks.code == checks_ok) calculate(p, 0, dump);
  // Done after a failed check as well, since the wall table is written in either case and needs
  // cells of full width.
  right_justify_grid(p);
  return checks;
}

const char* wall_verdict_line(const project& p, int16_t failure) { return verdict_line_of_wall(p, failure); }

const char* other_requirements_line(project& p) {
  update_other_elements(p);
  return other_verdict_line(p);
}

// The project is passed by reference and the inner call finishes before the outer body starts, so
// the text is built from the checked and calculated project.
std::string report_text(project& p, std::FILE* dump) { return prepared_report_text(p, prepare_report(p, dump)); }

std::string prepared_report_text(project& p, const check_result& checks) {
  const bool failed = checks.code != checks_ok;

  std::string text;
  text.reserve(6000);
  {
    con::Columns out(text);
    write_title(p, out);
    write_header(p, out);
    for (int row = 0; row < grid_rows; ++row) write_wall_row(p, out, row);
    write_loads(p, out, failed);
    write_wall_verdict(p, out, checks.code);
    // Comes last because its verdict is the line that marks a report as complete.
    write_other_requirements(p, out);
  }  // the last lines go to `text` here
  return text;
}

std::string report_file_bytes(project& p, std::FILE* dump) {
  const std::string text = report_text(p, dump);
  std::string bytes;
  // The extra 128 bytes leave room for one CR per line; a report with both verdicts written and
  // the other requirements passed has 58 line ends.
  bytes.reserve(text.size() + 128);
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

}  // namespace envelope
