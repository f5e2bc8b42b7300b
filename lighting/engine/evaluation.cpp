// Totals, the 10% rule and the three verdicts of the lighting program.
#include "lighting/engine/evaluation.h"

#include <cmath>

#include "lighting/engine/control_credit.h"
#include "lighting/engine/line_calculations.h"
#include "lighting/engine/message_numbers.h"
#include "lighting/engine/project.h"

namespace lighting {

namespace {

constexpr double minimum_type_share = 0.1;  // of the building's gross area

// Adds to sum_area and lpcc_total without clearing them, so calcnow zeroes both first. Area counts
// only for complete lines, credit for every line with a record. Both are multiplied by idnum: 3
// identical spaces of 200 add 600.
void sum_spaces_and_credits(project& prj) {
  for (space_record& r : prj.data_record) {
    if (r.part_space == line_complete) prj.sum_area += r.idnum * r.area;
    if (r.control_watts) {
      calculate_credit(prj, *r.control_watts, static_cast<int>(&r - prj.data_record.data()));
      prj.lpcc_total += r.idnum * static_cast<double>(r.control_watts->total_credit);
    }
  }
}

// Clears every building type whose gross area is below a tenth of the
// total and sums the others into tot_gross.
uint16_t apply_ten_percent_rule(project& prj, double minimum) {
  // The caller fixes the minimum before any type is cleared. Areas 9000, 900 and 600 give 1050, so
  // the last two are cleared and tot_gross becomes 9000.
  uint16_t result = evaluation_normal;
  prj.tot_gross = 0.0;
  for (int slot = 1; slot <= 3; ++slot) {
    // A zero, negative or NaN area is passed over without raising the message.
    if (!(prj.gross_area[slot] > 0.0)) continue;
    if (prj.gross_area[slot] < minimum) {
      prj.gross_area[slot] = 0.0;
      result = msg_area_below_ten_percent;
    }
    prj.tot_gross += prj.gross_area[slot];
  }
  return result;
}

// The tests run in order: 0 when both allowances fall short, 1 when both suffice, 2 when the first
// covers the ALP, 3 when only the second covers the CLP. Both sufficing with an ALP of 0 gives 2,
// not 1.
int16_t interior_verdict(const project& prj, double spc_allowance, double pc_allowance, double alp, double clp) {
  if (spc_allowance < alp && pc_allowance < clp) return 0;
  if (spc_allowance >= alp && pc_allowance >= clp && alp != 0.0) return 1;
  if (spc_allowance >= alp) return 2;
  if (pc_allowance >= clp && prj.allow < prj.ilpl) return 3;
  // Only the second allowance suffices but allow is not below ilpl: the verdict already in the
  // project stays.
  return prj.verdicts.int_flag_pass;
}

}  // namespace

uint16_t calcnow(project& prj) {
  uint16_t result = evaluation_normal;
  prj.sum_area = 0.0;
  prj.lpcc_total = 0.0;
  prj.alp_total = 0.0;
  // Has to run before the branches below, which read main_credit_error.
  update_main_credit_error(prj);
  sum_spaces_and_credits(prj);
  prj.tot_gross = prj.gross_area[1] + prj.gross_area[2] + prj.gross_area[3];
  const double minimum = minimum_type_share * prj.tot_gross;
  if (prj.sum_area <= prj.tot_gross && prj.main_credit_error == 0) {
    result = apply_ten_percent_rule(prj, minimum);
  } else if (prj.main_credit_error == 1) {
    // Excess credit outranks excess area when both occur, and tot_gross keeps its sum, so
    // calc_ulpa still runs.
    result = msg_credits_block_evaluation;
  } else {
    result = msg_space_areas_exceed_gross;
    prj.tot_gross = 0.0;
  }
  calc_main_sums(prj);
  if (prj.tot_gross != 0.0) calc_ulpa(prj);
  prj.alp_total = prj.design_sum1 - prj.lpcc_total;
  // Credits may exceed the design power: 1000 - 1200 would give -200, and the ALP stops at 0.
  if (prj.alp_total < 0.0) prj.alp_total = 0.0;
  return result;
}

bool short_of_controls(const space_record& r) { return r.controls_lacking || r.totreqd > r.totinst; }

controlled_spaces count_controlled_spaces(const project& prj) {
  controlled_spaces count;
  for (const space_record& rec : prj.data_record) {
    if (rec.space == 0 || rec.part_space == line_blank) continue;
    ++count.spaces;
    if (short_of_controls(rec)) ++count.short_of_controls;
  }
  return count;
}

// Unlike count_controlled_spaces, this also tests lines without a space type, and it looks no
// further than last_space_line.
bool controls_shortfall(const project& prj) {
  const int last = prj.last_space_line();
  for (int line = 1; line <= last; ++line) {
    const space_record& r = prj.data_record[static_cast<size_t>(line - 1)];
    if (r.part_space != line_blank && short_of_controls(r)) return true;
  }
  return false;
}

void comply(project& prj) {
  if (prj.tot_gross == 0.0) return;
  const double alp = prj.alp_total;
  const double clp = prj.design_sum1;
  const double ext = prj.design_sum2;
  if (alp == 0.0 && ext == 0.0) {
    prj.verdicts = verdict_flags{};
    return;
  }
  prj.verdicts.cntrl_flag_pass = controls_shortfall(prj) ? 0 : 1;
  // The allowances are rounded to whole watts but ALP and CLP are not: 999.5 counts as 1000 and
  // covers 1000, but not 1000.2.
  prj.verdicts.int_flag_pass = interior_verdict(prj, std::floor(prj.allow + 0.5), std::floor(prj.ilpl + 0.5), alp, clp);
  prj.verdicts.ext_flag_pass = ext > prj.sum_ext ? 0 : 1;
}

uint16_t evaluate_for_report(project& prj) {
  const uint16_t result = calcnow(prj);
  comply(prj);
  // comply leaves old verdicts alone when tot_gross is 0, and does judge after excess credit, so
  // both cases are overwritten here.
  if (result == msg_space_areas_exceed_gross || result == msg_credits_block_evaluation || prj.tot_gross == 0.0) {
    prj.verdicts = verdict_flags{};
  }
  return result;
}

}  // namespace lighting
