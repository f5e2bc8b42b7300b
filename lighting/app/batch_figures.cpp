/*
 * Turns an evaluated lighting project into batch output, either one row of summary text or a tree
 * of keyed figures sent to a FigureWriter. Nothing here evaluates: the figures and verdicts are
 * read from the project as they stand, so evaluate_for_report has to run first, and its return
 * value is passed in to pick the message texts. write_project_figures fixes the order of the
 * sections and hands each one to a helper that writes exactly one value after its key. The same
 * path run on a fresh project supplies the column names for CSV.
 */
#include "lighting/app/batch_figures.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <memory>
#include <string_view>

#include "console/screen/cp437.h"
#include "console/text/lines.h"
#include "lighting/engine/edition.h"
#include "lighting/engine/evaluation.h"
#include "lighting/engine/message_numbers.h"
#include "lighting/engine/project.h"
#include "lighting/tables/tables.h"

namespace lighting {

namespace {

// The interior verdict passes the prescriptive criteria (PC) for 1 and 3,
// the system performance criteria (SPC) for 1 and 2.
bool prescriptive_passes(const project& prj) {
  return prj.verdicts.int_flag_pass == 1 || prj.verdicts.int_flag_pass == 3;
}
bool system_performance_passes(const project& prj) {
  return prj.verdicts.int_flag_pass == 1 || prj.verdicts.int_flag_pass == 2;
}

const char* verdict_word(bool passes) { return passes ? "PASSES" : "FAILS"; }
const char* verdict_value(bool passes) { return passes ? "passes" : "fails"; }

// Cuts trailing blanks only, so leading blanks in a name or description are kept.
std::string trimmed(const char* text) { return std::string(con::trim_blanks(text, con::Ends::trailing)); }

// A quotient, or null when the gross area is 0.
void per_gross_area(const project& prj, con::FigureWriter& json, std::string_view key, double value) {
  // The key goes out before the test, so both branches must write one value. For example, 12000
  // over a gross area of 10000 gives 1.2.
  json.key(key);
  if (prj.tot_gross == 0.0)
    json.value(nullptr);
  else
    json.value(value / prj.tot_gross);
}

// Unused slots are skipped, so the array can hold fewer than three entries and an entry's position
// is not its slot number.
void building_types(const project& prj, con::FigureWriter& json) {
  json.begin_array();
  // Slots count from 1; element 0 of building_type and gross_area is not read here.
  for (int slot = 1; slot <= 3; ++slot) {
    const uint16_t type = prj.building_type[static_cast<size_t>(slot)];
    // Type 0 marks an empty slot. The upper bound keeps the index into building_string within its
    // table.
    if (type == 0 || type > building_type_count) continue;
    json.begin_object();
    // Types count from 1 while letters and table rows start at the first element: type 3 gives 'C'
    // and building_string[2].
    json.member("type", std::string(1, static_cast<char>('A' + type - 1)));
    json.member("name", trimmed(building_string[type - 1]));
    json.member("gross_area", prj.gross_area[static_cast<size_t>(slot)]);
    json.end_object();
  }
  json.end_array();
}

void inputs(const project& prj, con::FigureWriter& json) {
  const controlled_spaces controlled = count_controlled_spaces(prj);
  int areas = 0;
  // A line counts when it has an area code and its part_rec is not line_blank; both conditions
  // must hold.
  for (const exterior_record& rec : prj.area_record) areas += rec.acode != 0 && rec.part_rec != line_blank ? 1 : 0;
  json.begin_object();
  // The project holds its text in code page 437, so it is converted to UTF-8 before it reaches the
  // writer.
  json.member("building", con::cp437_text_to_utf8(trimmed(prj.building_descrip)));
  json.member("date", con::cp437_text_to_utf8(trimmed(prj.date)));
  json.key("building_types");
  building_types(prj, json);
  json.member("gross_area", prj.tot_gross);
  json.member("interior_design_watts", prj.design_sum1);
  json.member("exterior_design_watts", prj.design_sum2);
  json.member("space_lines", controlled.spaces);
  json.member("spaces_short_of_controls", controlled.short_of_controls);
  json.member("exterior_lines", areas);
  json.end_object();
}

void results(const project& prj, con::FigureWriter& json) {
  json.begin_object();
  json.member("designated_area", prj.sum_area);
  json.member("control_credit_watts", prj.lpcc_total);
  json.member("adjusted_lighting_power_watts", prj.alp_total);
  per_gross_area(prj, json, "adjusted_lighting_power_per_gross_area", prj.alp_total);
  json.key("prescriptive");
  json.begin_object();
  json.member("unit_lighting_power_allowance", prj.ulpa);
  json.member("interior_allowance_watts", prj.ilpl);
  json.end_object();
  json.key("system_performance");
  json.begin_object();
  // prj.allow is written twice, here divided by the gross area and below as the undivided wattage.
  per_gross_area(prj, json, "unit_power_density", prj.allow);
  json.member("interior_allowance_watts", prj.allow);
  json.end_object();
  json.member("exterior_allowance_watts", prj.sum_ext);
  json.end_object();
}

void verdict_members(const project& prj, con::FigureWriter& json) {
  // Indexed by int_flag_pass, so the order must agree with prescriptive_passes and
  // system_performance_passes: 2 reads "PASSES SPC", with system_performance "passes" and
  // prescriptive "fails". A flag outside 0 to 3 falls back to "FAILS".
  static const char* const interior[] = {"FAILS", "PASSES SPC & PC", "PASSES SPC", "PASSES PC"};
  const int verdict =
      prj.verdicts.int_flag_pass >= 0 && prj.verdicts.int_flag_pass <= 3 ? prj.verdicts.int_flag_pass : 0;
  json.begin_object();
  json.member("prescriptive", verdict_value(prescriptive_passes(prj)));
  json.member("system_performance", verdict_value(system_performance_passes(prj)));
  json.member("interior", interior[verdict]);
  json.member("controls", verdict_value(prj.verdicts.cntrl_flag_pass == 1));
  json.member("exterior", verdict_value(prj.verdicts.ext_flag_pass == 1));
  json.end_object();
}

// Writes an array in every case, empty when there is nothing to say. Evaluation numbers without a
// case below add no entry.
void messages(const project& prj, con::FigureWriter& json, uint16_t evaluation) {
  auto add = [&](uint16_t number, const char* text) {
    json.begin_object();
    json.member("number", number);
    json.member("text", text);
    json.end_object();
  };
  json.begin_array();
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
  // Stands apart from the switch, so a zero gross area can add a second entry after an evaluation
  // message. It is left out when the space areas exceed the gross area, as that message already
  // covers the case.
  if (prj.tot_gross == 0.0 && evaluation != msg_space_areas_exceed_gross)
    add(0, "No gross area: no verdict can be given.");
  json.end_array();
}

}  // namespace

std::string code_set_name(uint16_t code_set) {
  // Numbers above code_set_orveca are read as code_set_orveca, which keeps the index inside the
  // caption table.
  return std::string(con::trim_blanks(code_set_caption[code_set <= code_set_orveca ? code_set : code_set_orveca]));
}

const char* edition_name(int16_t orveca_edition) { return orveca_edition != 0 ? "ORVECA" : "ZAN"; }

std::vector<std::string> summary_titles() {
  return {"CODE SET", "GROSS AREA", "PRESCRIPTIVE", "SYSTEM PERF.", "CONTROLS", "EXTERIOR"};
}

// The order must match summary_titles entry for entry, since titles and values are paired by
// position alone.
std::vector<std::string> summary_columns(const project& prj) {
  return {code_set_name(prj.temp_yr_flag),
          fmt::format(FMT_COMPILE("{:.0f}"), prj.tot_gross),
          verdict_word(prescriptive_passes(prj)),
          verdict_word(system_performance_passes(prj)),
          verdict_word(prj.verdicts.cntrl_flag_pass == 1),
          verdict_word(prj.verdicts.ext_flag_pass == 1)};
}

// Opens no object of its own, so the caller must already have the writer inside one.
void write_project_figures(const project& prj, con::FigureWriter& json, uint16_t evaluation) {
  // The edition comes from the build's own orveca setting, whereas the code set below comes from
  // the project.
  json.member("edition", edition_name(orveca));
  json.member("code_set", code_set_name(prj.temp_yr_flag));
  json.key("inputs");
  inputs(prj, json);
  json.key("results");
  results(prj, json);
  json.key("verdicts");
  verdict_members(prj, json);
  json.key("messages");
  messages(prj, json, evaluation);
}

void write_blank_figures(con::FigureWriter& out) {
  const auto blank = std::make_unique<project>();
  // Going through the same function keeps the CSV columns in step with any member added to the
  // figures.
  write_project_figures(*blank, out, 0);
}

}  // namespace lighting
