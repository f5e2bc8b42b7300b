/*
 * Turns a judged project into the two data forms of a batch run: a row of summary texts, and a
 * JSON tree of inputs, results, verdicts and messages. The checks and the wall calculation have to
 * be done beforehand, because loads and averages are copied from p.results as they stand. The
 * project and the judged_project handed in must therefore come from the same run. Most helpers
 * write one branch of the tree: the caller writes the key, and the helper opens and closes the
 * value behind it.
 */
#include "envelope/app/batch_figures.h"

#include <optional>
#include <string_view>

#include "console/screen/cp437.h"
#include "console/text/lines.h"
#include "console/text/numbers.h"
#include "envelope/engine/city.h"
#include "envelope/engine/criteria.h"
#include "envelope/engine/other_reqs.h"
#include "envelope/engine/project.h"
#include "envelope/file/report.h"

namespace envelope {

namespace {

// The order has to match the first index of wall_text and of the load arrays, since one counter
// picks both the name and the figures.
constexpr const char* orientation_names[orientation_count] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
// One JSON key for each row of the wall grid, in grid order. A row added to the grid without a
// name here would leave a null pointer in the array.
constexpr const char* row_names[grid_rows] = {"wl_area", "gl_area", "scx",     "pf",    "vlt",    "uof",
                                              "wall_uo", "hc",      "ins_pos", "equip", "lights", "dlcf"};

// A typed or computed text as a number; none when blank or not a number.
std::optional<double> number_of(const char* text) {
  return con::read_number(con::trim_blanks(text), {.sign = true, .fraction = true, .fill = true});
}

// The words of a verdict line without its stars; empty for none.
std::string verdict_words(const char* line) {
  if (line == nullptr) return "";
  // Stars and blanks go only from the two ends, so "** WALL PASSES **" becomes "WALL PASSES" with
  // its inner blank kept.
  std::string_view words(line);
  while (!words.empty() && (words.front() == ' ' || words.front() == '*')) words.remove_prefix(1);
  while (!words.empty() && (words.back() == ' ' || words.back() == '*')) words.remove_suffix(1);
  return std::string(words);
}

// The index is tested before the climate table is read. Without a valid one the column shows the
// city as the project holds it, so the entry can still be recognised.
std::string city_words(const project& p) {
  if (!valid_city(p.city_index)) return std::string(con::trim_blanks(p.city_text));
  const climate_row& site = climate(p.city_index);
  return std::to_string(p.city_index) + " " + site.name + " " + site.state;
}

// A zero and a blank both count as no code. Without the test, a zero would become a one-character
// string holding a zero byte.
std::string code_text(const project& p) {
  return p.code_char == 0 || p.code_char == ' ' ? "" : std::string(1, p.code_char);
}

// The wall is judged only after the checks have passed, so a failed check counts as a failed wall
// whatever the results hold.
bool wall_verdict_passes(const project& p, const check_result& checks) {
  return checks.code == checks_ok && wall_passes(p) == 1;
}

// The check message of a failed check run, as one line.
std::string check_failure(const project& p, const check_result& checks) {
  char first[check_line_size], second[check_line_size];
  // Both buffers start uninitialised and are read right after this call, which therefore has to
  // fill each of them with a terminated text.
  check_message(p, checks, first, second);
  std::string text(con::trim_blanks(first));
  const std::string_view more = con::trim_blanks(second);
  // The blank goes in only between two texts: "A" and "B" give "A B", while an empty half leaves
  // no stray blank.
  if (!text.empty() && !more.empty()) text += ' ';
  return text.append(more);
}

// `words` without `part` (when it holds it).
std::string without(std::string words, std::string_view part) {
  // Takes out the first occurrence only, and words that do not hold the part come back unchanged.
  if (const size_t at = words.find(part); at != std::string::npos) words.erase(at, part.size());
  return words;
}

// The verdict line's words short of what the column title says ("PASSES
// TOTAL", "FAILS: NO VALID CITY CODE"), or for a failed check without a
// line the first sentence of its message.
std::string wall_summary(const project& p, const check_result& checks) {
  // "EXTERIOR WALL PASSES TOTAL CRITERIA" is cut to "PASSES TOTAL". The blanks inside the removed
  // parts matter, as they would otherwise be left at the ends of the column.
  if (const char* line = wall_verdict_line(p, checks.code))
    return without(without(verdict_words(line), "EXTERIOR WALL "), " CRITERIA");
  const std::string message = check_failure(p, checks);
  // Looking for a stop followed by a blank keeps decimals whole: "Value 0.5 is high. Retype."
  // gives "FAILS: Value 0.5 is high". A message without such a stop is taken in full.
  return "FAILS: " + message.substr(0, message.find(". "));
}

void city(const project& p, con::FigureWriter& json) {
  json.begin_object();
  json.member("text", con::trim_blanks(p.city_text));
  if (valid_city(p.city_index)) {
    const climate_row& site = climate(p.city_index);
    json.member("number", p.city_index);
    json.member("name", site.name);
    json.member("state", site.state);
  } else {
    // The same three keys are written as null, so the object has the same members with or without
    // a valid city.
    for (const char* key : {"number", "name", "state"}) json.member(key, nullptr);
  }
  json.end_object();
}

void orientations(const project& p, con::FigureWriter& json) {
  json.begin_array();
  for (int o = 0; o < orientation_count; ++o) {
    json.begin_object();
    json.member("orientation", orientation_names[o]);
    // The grid cells are texts, converted one by one, so a blank or unreadable cell affects only
    // its own member.
    for (int row = 0; row < grid_rows; ++row) json.member(row_names[row], number_of(p.wall_text[o][row]));
    json.end_object();
  }
  json.end_array();
}

void other_inputs(const project& p, con::FigureWriter& json) {
  const other_requirements& r = p.other_reqs;
  json.begin_object();
  json.member("skylight_pct", number_of(r.skylight_pct_text));
  json.member("skylight_vlt", number_of(r.skylight_vlt_text));
  json.member("footcandles", number_of(r.footcandles_text));
  json.member("roof_uo", number_of(r.roof_uo_text));
  json.member("wall_adj_uo", number_of(r.wall_adj_uo_text));
  json.member("floor_uo", number_of(r.floor_uo_text));
  json.member("below_grade_r", number_of(r.below_grade_r_text));
  json.member("slab_r", number_of(r.slab_r_text));
  // These three skip number_of and go out as trimmed text, so an entry that is not a number is
  // kept.
  json.member("slab_heated", con::trim_blanks(r.slab_heated_text));
  json.member("slab_position", con::trim_blanks(r.slab_position_text));
  json.member("slab_depth", con::trim_blanks(r.slab_depth_text));
  json.end_object();
}

void inputs(const project& p, con::FigureWriter& json) {
  json.begin_object();
  json.key("city");
  city(p, json);
  // JSON is exchanged as UTF-8 while these texts are in code page 437, so characters beyond ASCII
  // need converting here.
  json.member("building", con::cp437_text_to_utf8(con::trim_blanks(p.building_text)));
  json.member("date", con::cp437_text_to_utf8(con::trim_blanks(p.date_text)));
  json.member("code", code_text(p));
  json.member("fenestration", p.fenestration_89 != 0 ? "89 Fund." : "85 Fund.");
  json.key("orientations");
  orientations(p, json);
  json.key("other_requirements");
  other_inputs(p, json);
  json.end_object();
}

// Adds its members to an object that is already open, which lets an orientation put them beside
// its name; loads_object wraps the same three in an object of their own.
void loads(con::FigureWriter& json, double heating, double cooling, double total) {
  json.member("heating", heating);
  json.member("cooling", cooling);
  json.member("total", total);
}

void loads_object(con::FigureWriter& json, std::string_view key, double heating, double cooling, double total) {
  json.key(key);
  json.begin_object();
  loads(json, heating, cooling, total);
  json.end_object();
}

void design_averages(const project& p, con::FigureWriter& json) {
  json.begin_object();
  json.member("wwr", p.results.avg_wwr);
  json.member("scx", p.results.avg_sc);
  json.member("pf", p.results.avg_pf);
  json.member("vlt", p.results.avg_vlt);
  json.member("uof", p.results.avg_uof);
  json.member("wall_uo", p.results.avg_wall_uo);
  json.member("hc", p.results.avg_hc);
  json.member("ins_pos", p.results.avg_ins_pos);
  json.member("equip", p.results.avg_equip);
  json.member("lights", p.results.avg_lights);
  json.member("dlcf", p.results.avg_dlcf);
  json.end_object();
}

// The keys repeat those of design_averages, so a reader can set each limit beside the design's
// figure. Only six of the eleven averages have a counterpart here.
void criteria_averages(const project& p, con::FigureWriter& json) {
  json.begin_object();
  json.member("wwr", p.results.avg_crit_wwr);
  json.member("scx", p.results.avg_crit_sc);
  json.member("uof", p.results.avg_crit_uof);
  json.member("wall_uo", p.results.avg_crit_wall_uo);
  json.member("equip", p.results.avg_crit_equip);
  json.member("lights", p.results.avg_crit_lights);
  json.end_object();
}

// The members of the wall calculation, written only when the checks pass.
void wall_results(const project& p, con::FigureWriter& json) {
  // Writes straight into the results object opened by write_project_figures, with no object of its
  // own around the members.
  json.key("loads");
  json.begin_array();
  for (int o = 0; o < orientation_count; ++o) {
    json.begin_object();
    json.member("orientation", orientation_names[o]);
    loads(json, p.results.heat_load[o], p.results.cool_load[o], p.results.total_load[o]);
    json.end_object();
  }
  json.end_array();
  loads_object(json, "building", p.results.bldg_heat, p.results.bldg_cool, p.results.bldg_total);
  loads_object(json, "criteria", p.results.crit_heat, p.results.crit_cool, p.results.crit_total);
  json.key("design_averages");
  design_averages(p, json);
  json.key("criteria_averages");
  criteria_averages(p, json);
}

// The limits are stored as texts that the batch run brings up to date through
// other_requirements_line, so that call has to come first. They are written whether or not the
// checks pass.
void other_criteria(const project& p, con::FigureWriter& json) {
  const other_requirements& r = p.other_reqs;
  json.begin_object();
  json.member("skylight_pct_max", number_of(r.skylight_pct_max_text));
  json.member("roof_uo_max", number_of(r.roof_uo_max_text));
  json.member("wall_adj_uo_max", number_of(r.wall_adj_uo_max_text));
  json.member("floor_uo_max", number_of(r.floor_uo_max_text));
  json.member("below_grade_r_min", number_of(r.below_grade_r_min_text));
  json.member("slab_r_min", number_of(r.slab_r_min_text));
  json.end_object();
}

const char* verdict_value(bool passes) { return passes ? "passes" : "fails"; }

// The other requirements are reported as the caller judged them, independently of the checks: a
// project can fail its checks and the wall and still show "passes" there. A verdict without a line
// gives an empty string.
void verdict_members(const project& p, con::FigureWriter& json, const judged_project& judged) {
  const check_result& checks = judged.checks;
  json.begin_object();
  json.member("checks", verdict_value(checks.code == checks_ok));
  json.member("exterior_wall", verdict_value(wall_verdict_passes(p, checks)));
  json.member("exterior_wall_line", verdict_words(wall_verdict_line(p, checks.code)));
  json.member("other_requirements", verdict_value(judged.other == other_outcome::passes));
  json.member("other_requirements_line", verdict_words(judged.other_line));
  json.end_object();
}

// The array is written in either case: empty when the checks pass, with a single entry when they
// fail.
void messages(const project& p, con::FigureWriter& json, const check_result& checks) {
  json.begin_array();
  if (checks.code != checks_ok) {
    json.begin_object();
    json.member("check", checks.code);
    json.member("text", check_failure(p, checks));
    json.end_object();
  }
  json.end_array();
}

}  // namespace

const char* edition_name(int16_t orveca_edition) { return orveca_edition != 0 ? "ORVECA" : "ZAN"; }

// The titles pair with the values of summary_columns by position, so a column added, dropped or
// moved in one has to change in the other as well.
std::vector<std::string> summary_titles() { return {"EDITION", "CITY", "CODE", "EXTERIOR WALL", "OTHER REQUIREMENTS"}; }

std::vector<std::string> summary_columns(const project& p, const judged_project& judged) {
  return {edition_name(p.orveca_edition), city_words(p), code_text(p), wall_summary(p, judged.checks),
          without(verdict_words(judged.other_line), " OTHER ENVELOPE REQUIREMENTS")};
}

// Writes members only, so the caller must have an object open on the writer and close it
// afterwards.
void write_project_figures(const project& p, con::FigureWriter& json, const judged_project& judged) {
  const check_result& checks = judged.checks;
  json.member("edition", edition_name(p.orveca_edition));
  json.key("inputs");
  inputs(p, json);
  json.key("results");
  json.begin_object();
  // After a failed check the results object holds other_criteria alone, and readers must expect
  // the loads and averages to be absent.
  if (checks.code == checks_ok) wall_results(p, json);
  json.key("other_criteria");
  other_criteria(p, json);
  json.end_object();
  json.key("verdicts");
  verdict_members(p, json, judged);
  json.key("messages");
  messages(p, json, checks);
}

// Sends a freshly initialised project through the same writer as a real one, so a member added
// there appears here too with no second list to maintain.
void write_blank_figures(con::FigureWriter& out) {
  project blank;
  init_project(blank);
  const judged_project passed{check_result{}, nullptr, other_outcome::passes};
  write_project_figures(blank, out, passed);
}

}  // namespace envelope
