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

void sum_spaces_and_credits() {
  for (space_record& r : data_record) {
    if (r.part_space == line_complete) sum_area += r.idnum * r.area;
    if (r.control_watts) {
      calculate_credit(*r.control_watts, static_cast<int>(&r - data_record.data()));
      lpcc_total += r.idnum * static_cast<double>(r.control_watts->total_credit);
    }
  }
}

// Clears every building type whose gross area is below a tenth of the
// total and sums the others into tot_gross.
uint16_t apply_ten_percent_rule(double minimum) {
  uint16_t result = evaluation_normal;
  tot_gross = 0.0;
  for (int slot = 1; slot <= 3; ++slot) {
    if (!(gross_area[slot] > 0.0)) continue;
    if (gross_area[slot] < minimum) {
      gross_area[slot] = 0.0;
      result = msg_area_below_ten_percent;
    }
    tot_gross += gross_area[slot];
  }
  return result;
}

int16_t interior_verdict(double spc_allowance, double pc_allowance, double alp, double clp) {
  if (spc_allowance < alp && pc_allowance < clp) return 0;
  if (spc_allowance >= alp && pc_allowance >= clp && alp != 0.0) return 1;
  if (spc_allowance >= alp) return 2;
  if (pc_allowance >= clp && allow < ilpl) return 3;
  return verdicts.int_flag_pass;
}

}  // namespace

uint16_t calcnow() {
  uint16_t result = evaluation_normal;
  sum_area = 0.0;
  lpcc_total = 0.0;
  alp_total = 0.0;
  update_main_credit_error();
  sum_spaces_and_credits();
  tot_gross = gross_area[1] + gross_area[2] + gross_area[3];
  const double minimum = minimum_type_share * tot_gross;
  if (sum_area <= tot_gross && main_credit_error == 0) {
    result = apply_ten_percent_rule(minimum);
  } else if (main_credit_error == 1) {
    result = msg_credits_block_evaluation;
  } else {
    result = msg_space_areas_exceed_gross;
    tot_gross = 0.0;
  }
  calc_main_sums();
  if (tot_gross != 0.0) calc_ulpa();
  alp_total = design_sum1 - lpcc_total;
  if (alp_total < 0.0) alp_total = 0.0;
  return result;
}

bool controls_shortfall() {
  const int last = last_space_line();
  for (int line = 1; line <= last; ++line) {
    const space_record& r = data_record[static_cast<size_t>(line - 1)];
    if (r.part_space != line_blank && r.totreqd > r.totinst) return true;
  }
  return false;
}

void comply() {
  if (tot_gross == 0.0) return;
  const double alp = alp_total;
  const double clp = design_sum1;
  const double ext = design_sum2;
  if (alp == 0.0 && ext == 0.0) {
    verdicts = verdict_flags{};
    return;
  }
  verdicts.cntrl_flag_pass = controls_shortfall() ? 0 : 1;
  verdicts.int_flag_pass = interior_verdict(std::floor(allow + 0.5), std::floor(ilpl + 0.5), alp, clp);
  verdicts.ext_flag_pass = ext > sum_ext ? 0 : 1;
}

uint16_t evaluate_for_report() {
  const uint16_t result = calcnow();
  comply();
  if (result == msg_space_areas_exceed_gross || result == msg_credits_block_evaluation || tot_gross == 0.0) {
    verdicts = verdict_flags{};
  }
  return result;
}

}  // namespace lighting
