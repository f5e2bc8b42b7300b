#include "envelope/app/batch_figures.h"

#include <string_view>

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

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A typed or computed text as a number; null when blank or not a number.
json number_of(const char* text) {
  const std::optional<double> value = con::read_number(trimmed(text), {.sign = true, .fraction = true, .fill = true});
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

bool valid_city() { return city_index >= 1 && city_index <= city_count; }

std::string city_words() {
  if (!valid_city()) return std::string(trimmed(city_text));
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
  std::string text(trimmed(first));
  const std::string_view more = trimmed(second);
  if (!text.empty() && !more.empty()) text += ' ';
  return text.append(more);
}

// The verdict line's words, or for a failed check without one the first
// sentence of its message.
std::string wall_summary(const check_result& checks) {
  if (const char* line = wall_verdict_line(checks.code)) return verdict_words(line);
  const std::string message = check_failure(checks);
  return "FAILS: " + message.substr(0, message.find(". "));
}

json inputs() {
  json city = {{"text", std::string(trimmed(city_text))}, {"number", nullptr}, {"name", nullptr}, {"state", nullptr}};
  if (valid_city()) {
    city["number"] = city_index;
    city["name"] = climate(city_index).name;
    city["state"] = climate(city_index).state;
  }
  json orientations = json::array();
  for (int o = 0; o < orientation_count; ++o) {
    json cells = {{"orientation", orientation_names[o]}};
    for (int row = 0; row < grid_rows; ++row) cells[row_names[row]] = number_of(wall_text[o][row]);
    orientations.push_back(cells);
  }
  const other_requirements& r = other_reqs;
  return {{"city", city},
          {"building", std::string(trimmed(building_text))},
          {"date", std::string(trimmed(date_text))},
          {"code", code_text()},
          {"fenestration", fenestration_89 != 0 ? "89 Fund." : "85 Fund."},
          {"orientations", orientations},
          {"other_requirements",
           {{"skylight_pct", number_of(r.skylight_pct_text)},
            {"skylight_vlt", number_of(r.skylight_vlt_text)},
            {"footcandles", number_of(r.footcandles_text)},
            {"roof_uo", number_of(r.roof_uo_text)},
            {"wall_adj_uo", number_of(r.wall_adj_uo_text)},
            {"floor_uo", number_of(r.floor_uo_text)},
            {"below_grade_r", number_of(r.below_grade_r_text)},
            {"slab_r", number_of(r.slab_r_text)},
            {"slab_heated", std::string(trimmed(r.slab_heated_text))},
            {"slab_position", std::string(trimmed(r.slab_position_text))},
            {"slab_depth", std::string(trimmed(r.slab_depth_text))}}}};
}

json wall_results() {
  json loads = json::array();
  for (int o = 0; o < orientation_count; ++o)
    loads.push_back({{"orientation", orientation_names[o]},
                     {"heating", results.heat_load[o]},
                     {"cooling", results.cool_load[o]},
                     {"total", results.total_load[o]}});
  return {{"loads", loads},
          {"building", {{"heating", results.bldg_heat}, {"cooling", results.bldg_cool}, {"total", results.bldg_total}}},
          {"criteria", {{"heating", results.crit_heat}, {"cooling", results.crit_cool}, {"total", results.crit_total}}},
          {"design_averages",
           {{"wwr", results.avg_wwr},
            {"scx", results.avg_sc},
            {"pf", results.avg_pf},
            {"vlt", results.avg_vlt},
            {"uof", results.avg_uof},
            {"wall_uo", results.avg_wall_uo},
            {"hc", results.avg_hc},
            {"ins_pos", results.avg_ins_pos},
            {"equip", results.avg_equip},
            {"lights", results.avg_lights},
            {"dlcf", results.avg_dlcf}}},
          {"criteria_averages",
           {{"wwr", results.avg_crit_wwr},
            {"scx", results.avg_crit_sc},
            {"uof", results.avg_crit_uof},
            {"wall_uo", results.avg_crit_wall_uo},
            {"equip", results.avg_crit_equip},
            {"lights", results.avg_crit_lights}}}};
}

json other_criteria() {
  const other_requirements& r = other_reqs;
  return {{"skylight_pct_max", number_of(r.skylight_pct_max_text)},   {"roof_uo_max", number_of(r.roof_uo_max_text)},
          {"wall_adj_uo_max", number_of(r.wall_adj_uo_max_text)},     {"floor_uo_max", number_of(r.floor_uo_max_text)},
          {"below_grade_r_min", number_of(r.below_grade_r_min_text)}, {"slab_r_min", number_of(r.slab_r_min_text)}};
}

const char* verdict_value(bool passes) { return passes ? "passes" : "fails"; }

}  // namespace

std::vector<std::string> summary_titles() { return {"EDITION", "CITY", "CODE", "EXTERIOR WALL", "OTHER REQUIREMENTS"}; }

std::vector<std::string> summary_columns(const check_result& checks) {
  return {edition_name(), city_words(), code_text(), wall_summary(checks), verdict_words(other_requirements_line())};
}

nlohmann::ordered_json project_figures(const check_result& checks) {
  const std::string other_line = verdict_words(other_requirements_line());  // brings the criteria up to date
  const bool checked = checks.code == checks_ok;
  json results_object = checked ? wall_results() : json::object();
  results_object["other_criteria"] = other_criteria();
  json messages = json::array();
  if (!checked) messages.push_back({{"check", checks.code}, {"text", check_failure(checks)}});
  return {{"program", "kestro"},
          {"edition", edition_name()},
          {"inputs", inputs()},
          {"results", results_object},
          {"verdicts",
           {{"checks", verdict_value(checked)},
            {"exterior_wall", verdict_value(wall_verdict_passes(checks))},
            {"exterior_wall_line", verdict_words(wall_verdict_line(checks.code))},
            {"other_requirements", verdict_value(other_verdict() == other_outcome::passes)},
            {"other_requirements_line", other_line}}},
          {"messages", messages}};
}

}  // namespace envelope
