#include "envelope/app/batch_figures.h"

#include <string_view>

#include "console/screen/cp437.h"
#include "console/text/lines.h"
#include "console/text/numbers.h"
#include "envelope/engine/city.h"
#include "envelope/engine/criteria.h"
#include "envelope/engine/model.h"
#include "envelope/engine/other_reqs.h"
#include "envelope/file/report.h"

namespace envelope {

namespace {

using json = nlohmann::ordered_json;

constexpr const char* orientation_names[orientation_count] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
constexpr const char* row_names[grid_rows] = {"wl_area", "gl_area", "scx",     "pf",    "vlt",    "uof",
                                              "wall_uo", "hc",      "ins_pos", "equip", "lights", "dlcf"};

// A typed or computed text as a number; null when blank or not a number.
json number_of(const char* text) {
  const std::optional<double> value =
      con::read_number(con::trim_blanks(text), {.sign = true, .fraction = true, .fill = true});
  return value ? json(*value) : json(nullptr);
}

// The words of a verdict line without its stars; empty for none.
std::string verdict_words(const char* line) {
  if (line == nullptr) return "";
  std::string_view words(line);
  while (!words.empty() && (words.front() == ' ' || words.front() == '*')) words.remove_prefix(1);
  while (!words.empty() && (words.back() == ' ' || words.back() == '*')) words.remove_suffix(1);
  return std::string(words);
}

std::string city_words() {
  if (!valid_city(city_index)) return std::string(con::trim_blanks(city_text));
  const climate_row& site = climate(city_index);
  return std::to_string(city_index) + " " + site.name + " " + site.state;
}

std::string code_text() { return code_char == 0 || code_char == ' ' ? "" : std::string(1, code_char); }

const char* edition_name() { return orveca_edition != 0 ? "ORVECA" : "ZAN"; }

bool wall_verdict_passes(const check_result& checks) { return checks.code == checks_ok && wall_passes() == 1; }

// The check message of a failed check run, as one line.
std::string check_failure(const check_result& checks) {
  char first[check_line_size], second[check_line_size];
  check_message(checks, first, second);
  std::string text(con::trim_blanks(first));
  const std::string_view more = con::trim_blanks(second);
  if (!text.empty() && !more.empty()) text += ' ';
  return text.append(more);
}

// `words` without `part` (when it holds it).
std::string without(std::string words, std::string_view part) {
  if (const size_t at = words.find(part); at != std::string::npos) words.erase(at, part.size());
  return words;
}

// The verdict line's words short of what the column title says ("PASSES
// TOTAL", "FAILS: NO VALID CITY CODE"), or for a failed check without a
// line the first sentence of its message.
std::string wall_summary(const check_result& checks) {
  if (const char* line = wall_verdict_line(checks.code))
    return without(without(verdict_words(line), "EXTERIOR WALL "), " CRITERIA");
  const std::string message = check_failure(checks);
  return "FAILS: " + message.substr(0, message.find(". "));
}

// The members are set one by one: nlohmann's nested initializer lists copy
// every value, which costs more than the rest of a --json run.
json inputs() {
  json out;
  json& city = out["city"];
  city["text"] = std::string(con::trim_blanks(city_text));
  city["number"] = valid_city(city_index) ? json(city_index) : json(nullptr);
  city["name"] = valid_city(city_index) ? json(climate(city_index).name) : json(nullptr);
  city["state"] = valid_city(city_index) ? json(climate(city_index).state) : json(nullptr);
  out["building"] = con::cp437_text_to_utf8(con::trim_blanks(building_text));
  out["date"] = con::cp437_text_to_utf8(con::trim_blanks(date_text));
  out["code"] = code_text();
  out["fenestration"] = fenestration_89 != 0 ? "89 Fund." : "85 Fund.";
  json& orientations = out["orientations"] = json::array();
  for (int o = 0; o < orientation_count; ++o) {
    json& cells = orientations.emplace_back();
    cells["orientation"] = orientation_names[o];
    for (int row = 0; row < grid_rows; ++row) cells[row_names[row]] = number_of(wall_text[o][row]);
  }
  const other_requirements& r = other_reqs;
  json& other = out["other_requirements"];
  other["skylight_pct"] = number_of(r.skylight_pct_text);
  other["skylight_vlt"] = number_of(r.skylight_vlt_text);
  other["footcandles"] = number_of(r.footcandles_text);
  other["roof_uo"] = number_of(r.roof_uo_text);
  other["wall_adj_uo"] = number_of(r.wall_adj_uo_text);
  other["floor_uo"] = number_of(r.floor_uo_text);
  other["below_grade_r"] = number_of(r.below_grade_r_text);
  other["slab_r"] = number_of(r.slab_r_text);
  other["slab_heated"] = std::string(con::trim_blanks(r.slab_heated_text));
  other["slab_position"] = std::string(con::trim_blanks(r.slab_position_text));
  other["slab_depth"] = std::string(con::trim_blanks(r.slab_depth_text));
  return out;
}

void set_loads(json& out, double heating, double cooling, double total) {
  out["heating"] = heating;
  out["cooling"] = cooling;
  out["total"] = total;
}

void wall_results(json& out) {
  json& loads = out["loads"] = json::array();
  for (int o = 0; o < orientation_count; ++o) {
    json& load = loads.emplace_back();
    load["orientation"] = orientation_names[o];
    set_loads(load, results.heat_load[o], results.cool_load[o], results.total_load[o]);
  }
  set_loads(out["building"], results.bldg_heat, results.bldg_cool, results.bldg_total);
  set_loads(out["criteria"], results.crit_heat, results.crit_cool, results.crit_total);
  json& design = out["design_averages"];
  design["wwr"] = results.avg_wwr;
  design["scx"] = results.avg_sc;
  design["pf"] = results.avg_pf;
  design["vlt"] = results.avg_vlt;
  design["uof"] = results.avg_uof;
  design["wall_uo"] = results.avg_wall_uo;
  design["hc"] = results.avg_hc;
  design["ins_pos"] = results.avg_ins_pos;
  design["equip"] = results.avg_equip;
  design["lights"] = results.avg_lights;
  design["dlcf"] = results.avg_dlcf;
  json& criteria = out["criteria_averages"];
  criteria["wwr"] = results.avg_crit_wwr;
  criteria["scx"] = results.avg_crit_sc;
  criteria["uof"] = results.avg_crit_uof;
  criteria["wall_uo"] = results.avg_crit_wall_uo;
  criteria["equip"] = results.avg_crit_equip;
  criteria["lights"] = results.avg_crit_lights;
}

void other_criteria(json& out) {
  const other_requirements& r = other_reqs;
  out["skylight_pct_max"] = number_of(r.skylight_pct_max_text);
  out["roof_uo_max"] = number_of(r.roof_uo_max_text);
  out["wall_adj_uo_max"] = number_of(r.wall_adj_uo_max_text);
  out["floor_uo_max"] = number_of(r.floor_uo_max_text);
  out["below_grade_r_min"] = number_of(r.below_grade_r_min_text);
  out["slab_r_min"] = number_of(r.slab_r_min_text);
}

const char* verdict_value(bool passes) { return passes ? "passes" : "fails"; }

}  // namespace

std::vector<std::string> summary_titles() { return {"EDITION", "CITY", "CODE", "EXTERIOR WALL", "OTHER REQUIREMENTS"}; }

std::vector<std::string> summary_columns(const check_result& checks) {
  return {edition_name(), city_words(), code_text(), wall_summary(checks),
          without(verdict_words(other_requirements_line()), " OTHER ENVELOPE REQUIREMENTS")};
}

nlohmann::ordered_json project_figures(const check_result& checks) {
  const std::string other_line = verdict_words(other_requirements_line());  // brings the criteria up to date
  const bool checked = checks.code == checks_ok;
  json out;
  out["program"] = "kestro";
  out["edition"] = edition_name();
  out["inputs"] = inputs();
  json& results_object = out["results"] = json::object();
  if (checked) wall_results(results_object);
  other_criteria(results_object["other_criteria"]);
  json& verdicts = out["verdicts"];
  verdicts["checks"] = verdict_value(checked);
  verdicts["exterior_wall"] = verdict_value(wall_verdict_passes(checks));
  verdicts["exterior_wall_line"] = verdict_words(wall_verdict_line(checks.code));
  verdicts["other_requirements"] = verdict_value(other_verdict() == other_outcome::passes);
  verdicts["other_requirements_line"] = other_line;
  json& messages = out["messages"] = json::array();
  if (!checked) {
    json& message = messages.emplace_back();
    message["check"] = checks.code;
    message["text"] = check_failure(checks);
  }
  return out;
}

}  // namespace envelope
