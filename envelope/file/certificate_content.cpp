/*
 * Turns a project and its input-check result into certificate data. The wall verdict comes first,
 * from the load comparison when the checks passed and from the failure message otherwise. One
 * verdict per other requirement follows, then their joint verdict. Pass marks come from the
 * engine's results, while the margins are worked out here from the loads and the displayed texts.
 */
#include "envelope/file/certificate_content.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

#include "console/text/lines.h"
#include "console/text/numbers.h"
#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/criteria.h"
#include "envelope/engine/other_reqs.h"
#include "envelope/file/report.h"
#include "envelope/file/report_texts.h"

namespace envelope {

namespace {

const char* verdict_word(bool passes) { return passes ? "PASSES" : "FAILS"; }

// A verdict line of the report in its own words, without the stars around it.
std::string verdict_words(std::string_view line) {
  const size_t begin = line.find_first_not_of(" *");
  // A line of nothing but blanks and stars ends here, since substr would throw on npos.
  if (begin == std::string_view::npos) return {};
  // For " ** PASSES ** " begin is 4 and the last kept character is at 9, so 9 + 1 - 4 = 6
  // characters remain.
  return std::string(line.substr(begin, line.find_last_not_of(" *") + 1 - begin));
}

std::string code_set_text(const project& p) {
  // A nonzero edition takes its title from the report texts and ignores fenestration_89.
  if (p.orveca_edition != 0) return std::string(con::trim_blanks(orveca_report_texts.title[3]));
  return std::string("ZAN VOLUNTARY PERFORMANCE STANDARDS, FENESTRATION VALUES ") +
         (p.fenestration_89 != 0 ? "89" : "85") + " Fund.";
}

// The building's load against the criterion the CODE compares it with.
con::CertificateVerdict wall_verdict(const project& p) {
  const project_results& r = p.results;
  struct compared_load {
    const char* requirement;
    double design, criterion;
  };
  // Total loads stay in place for any code other than H or C in either case.
  compared_load load{"Exterior walls, total criteria", r.bldg_total, r.crit_total};
  if (p.code_char == 'H' || p.code_char == 'h') load = {"Exterior walls, heating criteria", r.bldg_heat, r.crit_heat};
  if (p.code_char == 'C' || p.code_char == 'c') load = {"Exterior walls, cooling criteria", r.bldg_cool, r.crit_cool};
  const bool passes = wall_passes(p) != 0;
  // The margin is criterion minus design, so a design of 10 against a criterion of 12.5 leaves
  // 2.5.
  return {load.requirement,
          verdict_word(passes),
          {{"design", fmt::format("{:.3f}", load.design)},
           {"criteria", fmt::format("{:.3f}", load.criterion)},
           {"margin", con::margin_text(load.criterion - load.design, load.criterion, 3, "")}}};
}

// A failed input check: the report's failure line where it writes one, and
// the message the screen shows.
con::CertificateVerdict failed_checks_verdict(const project& p, const check_result& checks) {
  const char* line = wall_verdict_line(p, checks.code);
  char first[check_line_size], second[check_line_size];
  check_message(p, checks, first, second);
  std::string reason = std::string(con::trim_blanks(first)) + ' ' + std::string(con::trim_blanks(second));
  // The second trim removes the joining blank when either half of the message is empty.
  return {"Exterior walls, input checks",
          line != nullptr ? verdict_words(line) : "FAILS",
          {{"reason:", std::string(con::trim_blanks(reason))}}};
}

const char* element_name(int16_t row) {
  switch (row) {
    case skylight_row:
      return "Percentage of roof area in skylights";
    case roof_row:
      return "Roof Uo";
    case wall_adj_row:
      return "Wall adjacent to unconditioned space Uo";
    case floor_row:
      return "Floor over unconditioned space Uo";
    case below_grade_row:
      return "Wall below grade R-value";
    // Any row not listed above gets the slab label.
    default:
      return "Concrete slab insulation R-value";
  }
}

con::CertificateVerdict element_verdict(const other_requirements& r, const other_element& e) {
  const std::string design(con::trim_blanks(e.design(r)));
  const std::string criterion(con::trim_blanks(e.criterion(r)));
  const char* limit = e.maximum ? "maximum" : "minimum";
  // The design is tested first, so an element lacking both texts reads NOT ENTERED, with "-" as
  // its limit.
  if (design.empty()) return {element_name(e.row), "NOT ENTERED", {{limit, criterion.empty() ? "-" : criterion}}};
  if (criterion.empty()) return {element_name(e.row), "NO CRITERION", {{"design", design}}};
  // A maximum fails on mark 1 and a minimum on -1; a mark of 0 passes both.
  const bool passes = e.mark(r) != (e.maximum ? 1 : -1);
  con::CertificateVerdict verdict{element_name(e.row), verdict_word(passes), {{"design", design}, {limit, criterion}}};
  constexpr con::NumberForm decimal{.sign = true, .fraction = true};
  const std::optional<double> d = con::read_number(design, decimal), c = con::read_number(criterion, decimal);
  // The subtraction turns round for a minimum, so a met limit gives a positive margin: maximum
  // 0.05 with design 0.04 gives 0.01, minimum 10 with design 12 gives 2. Text that does not read
  // as a number leaves the margin out but keeps the verdict.
  if (d && c) verdict.figures.push_back({"margin", con::margin_text(e.maximum ? *c - *d : *d - *c, *c, 3, "")});
  return verdict;
}

}  // namespace

con::Certificate certificate_of(project& p, const check_result& checks) {
  con::Certificate c;
  c.code_set = code_set_text(p);
  c.building = std::string(con::trim_blanks(p.building_text));
  c.date = std::string(con::trim_blanks(p.date_text));
  const bool checked = checks.code == checks_ok;
  c.verdicts.push_back(checked ? wall_verdict(p) : failed_checks_verdict(p, checks));
  for (const other_element& e : other_elements()) c.verdicts.push_back(element_verdict(p.other_reqs, e));
  const char* other_line = other_requirements_line(p);
  const bool other_passes = other_verdict_as_marked(p) == other_outcome::passes;
  c.verdicts.push_back({"Other envelope requirements", verdict_words(other_line), {}});
  // A null wall line is skipped, leaving the other requirements' line alone in verdict_lines.
  if (const char* wall_line = wall_verdict_line(p, checks.code)) c.verdict_lines.emplace_back(wall_line);
  c.verdict_lines.emplace_back(other_line);
  // The whole certificate passes when all four conditions hold, so one failure on either side is
  // enough to fail it.
  c.passes = checked && p.checks_passed == 1 && wall_passes(p) == 1 && other_passes;
  return c;
}

}  // namespace envelope
