#include "lighting/app/batch_figures.h"

#include <string_view>

#include "console/screen/cp437.h"
#include "console/text/format.h"
#include "console/text/lines.h"
#include "lighting/engine/edition.h"
#include "lighting/engine/messages.h"
#include "lighting/engine/model.h"
#include "lighting/tables/tables.h"

namespace lighting {

namespace {

using json = nlohmann::ordered_json;

std::string code_set_name() {
  return std::string(
      con::trim_blanks(code_set_caption[temp_yr_flag <= code_set_orveca ? temp_yr_flag : code_set_orveca]));
}

// The interior verdict passes the prescriptive criteria (PC) for 1 and 3,
// the system performance criteria (SPC) for 1 and 2.
bool prescriptive_passes() { return verdicts.int_flag_pass == 1 || verdicts.int_flag_pass == 3; }
bool system_performance_passes() { return verdicts.int_flag_pass == 1 || verdicts.int_flag_pass == 2; }

const char* verdict_word(bool passes) { return passes ? "PASSES" : "FAILS"; }
const char* verdict_value(bool passes) { return passes ? "passes" : "fails"; }

std::string trimmed(const char* text) { return std::string(con::trim_blanks(text, con::Ends::trailing)); }

// A quotient, or null when the gross area is 0.
json per_gross_area(double value) { return tot_gross == 0.0 ? json(nullptr) : json(value / tot_gross); }

// The members are set one by one: nlohmann's nested initializer lists copy
// every value.
json building_types() {
  json types = json::array();
  for (int slot = 1; slot <= 3; ++slot) {
    const uint16_t type = building_type[static_cast<size_t>(slot)];
    if (type == 0 || type > building_type_count) continue;
    json& entry = types.emplace_back();
    entry["type"] = std::string(1, static_cast<char>('A' + type - 1));
    entry["name"] = trimmed(building_string[type - 1]);
    entry["gross_area"] = gross_area[static_cast<size_t>(slot)];
  }
  return types;
}

json inputs() {
  int spaces = 0, short_of_controls = 0;
  for (const space_record& rec : data_record) {
    if (rec.space == 0 || rec.part_space == line_blank) continue;
    ++spaces;
    if (rec.totreqd > rec.totinst) ++short_of_controls;
  }
  int areas = 0;
  for (const exterior_record& rec : area_record) areas += rec.acode != 0 && rec.part_rec != line_blank ? 1 : 0;
  json out;
  out["building"] = con::cp437_text_to_utf8(trimmed(building_descrip));
  out["date"] = con::cp437_text_to_utf8(trimmed(date));
  out["building_types"] = building_types();
  out["gross_area"] = tot_gross;
  out["interior_design_watts"] = design_sum1;
  out["exterior_design_watts"] = design_sum2;
  out["space_lines"] = spaces;
  out["spaces_short_of_controls"] = short_of_controls;
  out["exterior_lines"] = areas;
  return out;
}

json results() {
  json out;
  out["designated_area"] = sum_area;
  out["control_credit_watts"] = lpcc_total;
  out["adjusted_lighting_power_watts"] = alp_total;
  out["adjusted_lighting_power_per_gross_area"] = per_gross_area(alp_total);
  out["prescriptive"]["unit_lighting_power_allowance"] = ulpa;
  out["prescriptive"]["interior_allowance_watts"] = ilpl;
  out["system_performance"]["unit_power_density"] = per_gross_area(allow);
  out["system_performance"]["interior_allowance_watts"] = allow;
  out["exterior_allowance_watts"] = sum_ext;
  return out;
}

json verdict_members() {
  static const char* const interior[] = {"FAILS", "PASSES SPC & PC", "PASSES SPC", "PASSES PC"};
  const int verdict = verdicts.int_flag_pass >= 0 && verdicts.int_flag_pass <= 3 ? verdicts.int_flag_pass : 0;
  json out;
  out["prescriptive"] = verdict_value(prescriptive_passes());
  out["system_performance"] = verdict_value(system_performance_passes());
  out["interior"] = interior[verdict];
  out["controls"] = verdict_value(verdicts.cntrl_flag_pass == 1);
  out["exterior"] = verdict_value(verdicts.ext_flag_pass == 1);
  return out;
}

json messages(uint16_t evaluation) {
  json list = json::array();
  auto add = [&](uint16_t number, const char* text) {
    json& message = list.emplace_back();
    message["number"] = number;
    message["text"] = text;
  };
  switch (evaluation) {
    case msg_area_below_ten_percent:
      add(evaluation, "Area Must Be > 10% of total gross lighted area");
      break;
    case msg_space_areas_exceed_gross:
      add(evaluation, "Sum of Space Areas > Gross Building Area");
      break;
    case msg_credits_block_evaluation:
      add(evaluation, "The total control credit wattage for one or more spaces exceeds the LPB for the space(s).");
      break;
    default:
      break;
  }
  if (tot_gross == 0.0 && evaluation != msg_space_areas_exceed_gross) add(0, "No gross area: no verdict can be given.");
  return list;
}

}  // namespace

std::vector<std::string> summary_titles() {
  return {"CODE SET", "GROSS AREA", "PRESCRIPTIVE", "SYSTEM PERF.", "CONTROLS", "EXTERIOR"};
}

std::vector<std::string> summary_columns() {
  return {code_set_name(),
          con::format("%.0f", tot_gross),
          verdict_word(prescriptive_passes()),
          verdict_word(system_performance_passes()),
          verdict_word(verdicts.cntrl_flag_pass == 1),
          verdict_word(verdicts.ext_flag_pass == 1)};
}

nlohmann::ordered_json project_figures(uint16_t evaluation) {
  json out;
  out["program"] = "vorlan";
  out["edition"] = orveca ? "ORVECA" : "ZAN";
  out["code_set"] = code_set_name();
  out["inputs"] = inputs();
  out["results"] = results();
  out["verdicts"] = verdict_members();
  out["messages"] = messages(evaluation);
  return out;
}

}  // namespace lighting
