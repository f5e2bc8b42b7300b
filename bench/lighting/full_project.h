/*
 * Fills a project the caller owns with values derived only from the line index, so each benchmark
 * run starts from the same input. The inputs go in first and the calculation runs last.
 */
#pragma once
// A lighting project for the benchmarks: 500 space lines (or `spaces`), each
// with a control-watts record, and 100 exterior lines.
#include <cstdio>

#include "lighting/engine/control_credit.h"
#include "lighting/engine/line_calculations.h"
#include "lighting/engine/project.h"
#include "lighting/engine/project_reset.h"

namespace lighting_bench {

using namespace lighting;

// `spaces` must lie between 0 and the number of records in data_record, which the loop indexes
// directly.
inline void fill_full_project(project& prj, int spaces = max_space_lines) {
  clear_project(prj);
  prj.temp_yr_flag = code_set_orveca;
  for (int n = 0; n < spaces; ++n) {
    space_record& r = prj.data_record[static_cast<size_t>(n)];
    std::snprintf(r.space_num, sizeof r.space_num, "%4d", n + 1);
    r.space = static_cast<uint16_t>(1 + n % 135);
    // The two dimensions repeat as a pair after 120 lines: n = 120 gives 20 and 22 again, as n = 0
    // does.
    r.dim1 = static_cast<uint16_t>(20 + n % 40);
    r.dim2 = static_cast<uint16_t>(22 + n % 30);
    r.clght = 8.0 + n % 7;
    r.idnum = static_cast<uint16_t>(1 + n % 3);
    r.tasks = static_cast<int16_t>(1 + n % 4);
    r.code1 = 'O';
    r.credit1 = 2;
    r.num_cntrl1 = 2;
    control_watts_record& w = ensure_control_watts(r);
    for (int k = 0; k < 21; ++k) w.cntrl_arr[static_cast<size_t>(k)] = 1 + k;
  }
  prj.record_counter = static_cast<uint16_t>(spaces);
  for (int n = 0; n < max_exterior_lines; ++n) {
    prj.area_record[static_cast<size_t>(n)].acode = static_cast<uint16_t>(1 + n % 13);
    prj.area_record[static_cast<size_t>(n)].alength = 100.0 + n;
  }
  prj.area_counter = max_exterior_lines;
  prj.building_type[1] = 3;
  prj.gross_area[1] = 2000000.0;
  prj.design_sum1 = 1500000.0;
  // Callers that change inputs afterwards run this again, as fill_project does.
  Calc_All(prj);
}

}  // namespace lighting_bench
