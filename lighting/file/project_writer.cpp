// Writing the lighting project file.
#include "lighting/file/project_writer.h"

#include <array>
#include <cmath>
#include <span>

#include "console/text/columns.h"
#include "console/text/textfile.h"
#include "lighting/engine/code_set.h"
#include "lighting/engine/control_codes.h"
#include "lighting/engine/evaluation.h"
#include "lighting/tables/tables.h"

namespace lighting {

namespace {

// A load reports a file as unreadable by the program partly on the strength of this title, so it
// has to stay exactly as the reader expects it.
const char* const title_line = "   LIGHTING PRESCRIPTIVE AND SYSTEM PERFORMANCE COMPLIANCE CALCULATION PROGRAM";
// The loader classifies files by this line: the number after the first "2." is 4.2, times 10 is
// 42, limited to 41, which selects the current layout. A change here changes how saved files are
// read back.
const char* const version_line = "                                  VERSION 2.4.2";

void line(con::Columns& out, std::string_view text = "") { out.text(text).end_line(); }

void rule(con::Columns& out, size_t width, char c = '-') { line(out, std::string(width, c)); }

// A type beyond the table gets an empty name, which the caller pads to its full width, so a bad
// type cannot read past the table or shift the columns.
const char* space_name(uint16_t space) { return space <= space_type_count ? sp_val[space] : ""; }

// The label, type and type name that start the lines of a space.
con::Columns& space_line_start(con::Columns& line, const space_record& rec) {
  // The start takes 31 columns when its values fit: 4 + 1 + 4 + 1 + 20 + 1. The three sections
  // with space lines all begin this way, so a width changed here moves the fields of each of them.
  return line.right(rec.space_num, 4).blank().whole(rec.space, 4).blank().left(space_name(rec.space), 20, 20).blank();
}

// Type 0 marks an unused line. The sections on spaces all skip such lines through this test,
// directly or by way of has_wattage_block, so they list the same spaces in the same order.
bool is_written(const space_record& rec) { return rec.space != 0; }

// The report's own test: a line written in the CONTROL DATA section has
// fewer control points installed than required (or lacks its control data).
bool written_line_short_of_controls(std::span<const space_record> lines) {
  // Unused lines are passed over, so control data left in one cannot bring up the message about
  // too few controls.
  for (const space_record& rec : lines)
    if (is_written(rec) && short_of_controls(rec)) return true;
  return false;
}

// Appends "  label" and the allowance, or "      NA" when it is 0.
void allowance_line(con::Columns& out, const char* caption, int places, double value, const char* unit) {
  // "      NA" is 8 characters, as wide as the number it replaces, so the unit starts in the same
  // column either way.
  out.text(caption);
  if (value == 0.0)
    out.text("      NA");
  else
    out.fixed(value, 8, places);
  line(out, unit);
}

}  // namespace

const char* file_version_text(const project& prj) {
  // Any flag other than the two ZAN code sets falls to the default, where the edition decides the
  // text.
  switch (prj.temp_yr_flag) {
    case code_set_zan_1989:
      return "VERSION:   ZAN 1989";
    case code_set_zan_1993:
      return "VERSION:   ZAN 1993";
    default:
      return orveca ? "VERSION: ORVECA VORLAN V2.4.2 1997" : "VERSION:  ORVECA   ";
  }
}

const char* interior_verdict_text(const project& prj) {
  // Indexed by int_flag_pass: 0 fails, 1 passes both criteria, 2 the system performance one alone,
  // 3 the prescriptive one alone. The texts are all padded to 26 characters so that the exterior
  // verdict keeps its place.
  static const char* const interior[] = {"INTERIOR:  FAILS          ", "INTERIOR:  PASSES SPC & PC",
                                         "INTERIOR:  PASSES SPC     ", "INTERIOR:  PASSES PC      "};
  // A flag outside 0..3 is reported as FAILS, which also keeps the index inside the table.
  const int verdict =
      prj.verdicts.int_flag_pass >= 0 && prj.verdicts.int_flag_pass <= 3 ? prj.verdicts.int_flag_pass : 0;
  return interior[verdict];
}

// The line is 74 characters whatever the verdicts: 17 + 7 + 26 + 7 + 17. The blank after "FAILS"
// makes it as long as "PASSES".
std::string verdict_line(const project& prj) {
  std::string text = prj.verdicts.cntrl_flag_pass ? "CONTROLS:  PASSES" : "CONTROLS:  FAILS ";
  text.append(7, ' ').append(interior_verdict_text(prj)).append(7, ' ');
  return text.append(prj.verdicts.ext_flag_pass ? "EXTERIOR:  PASSES" : "EXTERIOR:  FAILS ");
}

// Both outcomes append ten characters; the result tells the caller whether to write a count or
// blanks in the columns that follow. D is answered before the table is consulted, in either case
// of the letter.
int16_t prnfile_code(char code, con::Columns& line) {
  if (code == 'D' || code == 'd') {
    line.text(" DS ON/OFF");
    return 1;
  }
  const control_type* type = find_control_type(code);
  if (type == nullptr || type->code == '0') {
    line.blank(10);
    return 0;
  }
  line.text(type->file_text);
  return 1;
}

bool has_wattage_block(const space_record& rec) {
  if (!is_written(rec) || !rec.control_watts) return false;
  // The credit prints as a whole number, ties to even: 0.5 prints as 0.
  const float credit = rec.control_watts->total_credit;
  // The comparison is strict to agree with the printed credit: 0.5 prints as 0 and gets no block,
  // 0.6 prints as 1 and gets one, and so does -0.6. An infinite credit would pass the comparison,
  // hence the separate test.
  return std::isfinite(credit) && std::fabs(credit) > 0.5f;
}

namespace {

void write_file_header(con::Columns& out) {
  line(out, title_line);
  line(out, version_line);
  if (orveca) {
    line(out, "                       ORVECA/TORVI STANDARD 47.3-1989");
    line(out, " ENERGY EFFICIENT DESIGN OF NEW BUILDINGS EXCEPT LOW-RISE RESIDENTIAL BUILDINGS");
  } else {
    line(out, "       VOLUNTARY PERFORMANCE STANDARDS FOR NEW COMMERCIAL AND MULTI-FAMILY    ");
    line(out, "         HIGH RISE RESIDENTIAL BUILDINGS; MANDATORY FOR FEDERAL BUILDINGS");
  }
  line(out);
}

void write_first_screen(const project& prj, con::Columns& out) {
  out.text("BUILDING ").left(prj.building_descrip, 30).blank().end_line();
  // The nine-character caption puts the date in columns 10..39, where the reader takes it from;
  // the caption of the description above is as long for the same reason.
  out.text("    DATE ").left(prj.date, 30).blank(2).right(file_version_text(prj), 10).end_line();
  line(out);
  line(out, "BUILDING TYPE                             AREA");
  // Slots count from 1; entry 0 of the arrays is not written. Type 3, for example, gives the lead
  // "  C" and the name in building_string[2]. A slot without a valid type shows NA but still
  // writes its area, so there are three lines in every file.
  for (int slot = 1; slot <= 3; ++slot) {
    const uint16_t type = prj.building_type[slot];
    if (type == 0 || type > building_type_count)
      out.text(" NA                               ");
    else
      out.blank(2).character(static_cast<char>('A' + type - 1)).blank().right(building_string[type - 1], 30, 29);
    out.blank(2).fixed(prj.gross_area[slot], 11, 0).text(" sq ft").end_line();
  }
  line(out, "                                    -----------");
  out.blank(36).fixed(prj.tot_gross, 11, 0).text(" Gross sq ft").end_line();
  line(out);
  line(out, "BUILDING DESIGN:       CLP     -     LPCC   =      ALP     W/Gross sq ft");
  out.text("  INTERIOR        ").fixed(prj.design_sum1, 8, 0).text(" W   - ").fixed(prj.lpcc_total, 8, 0);
  out.text(" W = ").fixed(prj.alp_total, 8, 0).text(" W");
  // Without gross area there is nothing to divide by, so a zero of the same 11 columns is written.
  // Otherwise 15000 W over 10000 sq ft gives 1.500.
  if (prj.tot_gross == 0.0)
    line(out, "      0.000");
  else
    out.blank(2).fixed(prj.alp_total / prj.tot_gross, 9, 3).end_line();
  out.text("  EXTERIOR      ").fixed(prj.design_sum2, 9, 0).text("  W").end_line();
  rule(out, 74);
  line(out);
  line(out, " PRESCRIPTIVE CRITERIA");
  allowance_line(out, "   Unit Lighting Power Allowance           ", 3, prj.ulpa, " W/Gross sq ft");
  allowance_line(out, "   Interior Lighting Power Allowance       ", 0, prj.ilpl, " W");
  line(out);
  line(out, " SYSTEM PERFORMANCE CRITERIA");
  out.text("   Unit Power Density                      ");
  if (prj.tot_gross == 0.0)
    out.text("    0.000");
  else
    out.fixed(prj.allow / prj.tot_gross, 8, 3);
  line(out, " W/Gross sq ft");
  out.text("   Interior Lighting Power Allowance       ").fixed(prj.allow, 8, 0).text(" W").end_line();
  line(out);
  line(out, " EXTERIOR LIGHTING CRITERIA");
  allowance_line(out, "   Exterior Lighting Power Allowance       ", 0, prj.sum_ext, " W");
  line(out);
  rule(out, 75, '*');
  line(out, verdict_line(prj));
  rule(out, 75, '*');
  line(out);
}

void write_screen1_header(con::Columns& out) {
  line(out);
  line(out);
  line(out, "SPACE DATA");
  line(out, "                                                   CLG      NO.                   TOTAL");
  line(out, " NO. TYPE DESCRIPTION            DIMENSIONS   AREA  HT    SPACES   AF      UPD     LPB");
  rule(out, 87);
}

void write_a_record_1(con::Columns& line, const space_record& rec) {
  // "a X b" in the 11 columns of the dimensions (cut there when a side is
  // wider than three digits), or blanks.
  std::string dimensions;
  // The temporary Columns ends with this statement, so `dimensions` is complete before the next
  // one uses it. Sides of 12 and 30 give " 12 X  30"; if either is 0 the field stays blank.
  if (rec.dim1 != 0 && rec.dim2 != 0) con::Columns(dimensions).whole(rec.dim1, 3).text(" X ").whole(rec.dim2, 3);
  space_line_start(line, rec).right(dimensions, 11, 11);
  // From 100 ft the height is written without its tenth, so that it keeps
  // its four columns and SPACES stays where readers look for it.
  line.blank().fixed(rec.area, 7, 0).blank().fixed(rec.clght, 4, rec.clght >= 100.0 ? 0 : 1);
  line.blank().whole(rec.idnum, 6).blank(2).fixed(rec.af, 6, 2).blank(2).fixed(rec.upd, 6, 2);
  line.blank(2).fixed(rec.totlpb, 7, 0).end_line();
}

void write_screen2_header(con::Columns& out) {
  line(out);
  line(out);
  line(out, "CONTROL DATA                             ------ CONTROLS (per space) ----- TOTAL EQUIV.");
  line(out, "                                          NO.                              CONTROL PTS.");
  line(out, " NO. TYPE DESCRIPTION            CREDIT  TASKS  TYPE     NO.   TYPE    NO. INST.  REQD.");
  rule(out, 87);
}

void write_a_record_2(con::Columns& line, const space_record& rec) {
  space_line_start(line, rec);
  // A line without a control watts record writes a credit of 0.
  line.fixed(rec.control_watts ? static_cast<double>(rec.control_watts->total_credit) : 0.0, 8, 0).blank();
  // Each branch fills six columns. Tasks of -1 mean none were entered and stay blank, whereas 0 is
  // written as a number.
  if (rec.controls_lacking)
    line.right("?", 5).blank();  // read back as the same lack
  else if (rec.tasks == -1)
    line.blank(6);
  else
    line.whole(rec.tasks, 5).blank();
  // Each control takes 14 columns, 10 for the type and 4 for the count or blanks, so a missing
  // first control does not move the second.
  for (auto [code, count] : {std::pair{rec.code1, rec.num_cntrl1}, std::pair{rec.code2, rec.num_cntrl2}}) {
    if (prnfile_code(code, line))
      line.blank().whole(count, 3);
    else
      line.blank(4);
  }
  // Installed points come first, then required; a 0 leaves its seven columns blank.
  for (uint32_t points : {rec.totinst, rec.totreqd}) {
    if (points == 0)
      line.blank(7);
    else
      line.blank().whole(points, 6);
  }
  line.end_line();
}

void write_ext_header(con::Columns& out) {
  line(out);
  line(out);
  line(out, "EXTERIOR LIGHTING DATA");
  line(out, "AREA                AREA                         AREA OR          ALLOWANCE");
  line(out, "CODE             DESCRIPTION                      LENGTH            WATTS");
  rule(out, 75);
}

void write_ext_record(con::Columns& out, const exterior_record& rec) {
  // The code indexes extscr_val directly, so this test guards the lookup as well as leaving out
  // unused lines.
  if (rec.acode == 0 || rec.acode > exterior_code_count) return;
  // Codes 1, 2 and 6 are measured by length, the others by area. Both unit texts are five
  // characters, which keeps the watts in their column.
  const bool linear = rec.acode == 1 || rec.acode == 2 || rec.acode == 6;
  out.whole(rec.acode, 3)
      .blank(3)
      .left(extscr_val[rec.acode], 36, 36)
      .blank(2)
      .fixed(rec.alength, 11, 2)
      .blank()
      .text(linear ? "ft   " : "sq ft")
      .blank(2)
      .fixed(rec.watts, 11, 2)
      .end_line();
}

void write_control_watts_header(con::Columns& out) {
  line(out);
  line(out);
  line(out, "CONTROL WATTS PER SPACE ");
  line(out);
  line(out, " NO. TYPE DESCRIPTION");
  line(out, "     control type                   watts");
  rule(out, 52);
}

// The control type that starts each line of a wattage block, the same on
// every line of its type: put together once at start-up, since a full
// project writes thousands of such lines.
const std::array<std::string, strategy_rows> wattage_captions = [] {
  std::array<std::string, strategy_rows> texts;
  // A caption is 32 columns (5 + 25 + 2); with 8 for the watts a line comes to 40.
  for (int k = 0; k < strategy_rows; ++k)
    con::Columns(texts[static_cast<size_t>(k)]).blank(5).right(controls_text[k], 25, 25).blank(2);
  return texts;
}();

// The row is not checked and must lie in 0..strategy_rows - 1.
const std::string& wattage_caption(int row) { return wattage_captions[static_cast<size_t>(row)]; }

void write_control_watts(const project& prj, con::Columns& out, const space_record& rec) {
  if (!has_wattage_block(rec)) return;
  space_line_start(out, rec).end_line();
  // Only the first rows, as many as the project has in force, are written; watts stored in later
  // rows do not reach the file.
  const int in_force = strategies_in_force(prj);
  for (int k = 0; k < in_force; ++k) {
    const int32_t watts = rec.control_watts->cntrl_arr[static_cast<size_t>(k)];
    // Strategies with 0 watts are left out, so a block can consist of its heading and the closing
    // blank line alone.
    if (watts != 0) out.text(wattage_caption(k)).whole(watts, 8).end_line();
  }
  line(out);
}

// Room for the whole text of a project, so that the text is never moved
// while it grows: the fixed lines, and the longest each line can be.
size_t text_room(std::span<const space_record> spaces, std::span<const exterior_record> areas) {
  // A wattage block is counted at its longest: heading, closing blank line and one line per
  // strategy. The result need not be exact, since the string still grows if it is too small, at
  // the cost of a move.
  constexpr size_t fixed_lines = 8192, space_lines = 2 * 90, block_line = 42, area_line = 80;
  size_t room = fixed_lines + areas.size() * area_line;
  for (const space_record& rec : spaces)
    if (is_written(rec)) room += space_lines + (rec.control_watts ? (2 + strategy_rows) * block_line : 0);
  return room;
}

// The order of the sections is part of the file layout, and the spaces are gone through once for
// each of their three sections.
void write_project_text(const project& prj, con::Columns& out, std::span<const space_record> spaces_in_use,
                        std::span<const exterior_record> areas_in_use) {
  write_file_header(out);
  write_first_screen(prj, out);
  write_screen1_header(out);
  for (const space_record& rec : spaces_in_use)
    if (is_written(rec)) write_a_record_1(out, rec);
  rule(out, 87);
  out.text("                     Total Designated Area ").fixed(prj.sum_area, 7, 0).end_line();
  write_screen2_header(out);
  for (const space_record& rec : spaces_in_use)
    if (is_written(rec)) write_a_record_2(out, rec);
  rule(out, 87);
  // A line is written in either case, so the number of lines before the exterior section does not
  // depend on the outcome.
  line(out, written_line_short_of_controls(spaces_in_use)
                ? "At least one of the spaces has fewer controls than required."
                : "  ");
  write_ext_header(out);
  for (const exterior_record& rec : areas_in_use) write_ext_record(out, rec);
  rule(out, 74);
  write_control_watts_header(out);
  for (const space_record& rec : spaces_in_use) write_control_watts(prj, out, rec);
  rule(out, 51);
}

}  // namespace

std::string project_file_text(const project& prj) {
  // The spans only view the project's arrays up to the last line in use; unused lines may still
  // lie in between.
  const std::span<const space_record> spaces_in_use(prj.data_record.data(), static_cast<size_t>(prj.last_space_line()));
  const std::span<const exterior_record> areas_in_use(prj.area_record.data(),
                                                      static_cast<size_t>(prj.last_exterior_line()));
  std::string text;
  text.reserve(text_room(spaces_in_use, areas_in_use));
  {
    // `out` may hold text back until it is destroyed, so it must go out of scope before `text` is
    // returned.
    con::Columns out(text);
    write_project_text(prj, out, spaces_in_use, areas_in_use);
  }  // the last lines go to `text` here
  return text;
}

std::string save_text(project& prj) {
  evaluate_for_report(prj);
  return project_file_text(prj);
}

// The evaluation runs before the file is written, so its results stay in the project even when the
// save fails; the current line moves only on success.
int16_t write_a_file(project& prj, const std::string& path, con::FileError* why) {
  const con::FileError saved = con::save_file_atomically(path, save_text(prj));
  // The reason is stored on success too, replacing whatever the caller's object held before.
  if (why != nullptr) *why = saved;
  if (!saved.ok()) return 1;
  prj.record_pointer = 1;  // the screens start again from the first line
  return 0;
}

}  // namespace lighting
