/*
 * Fills a project with a small office building: header figures, four space lines and two exterior
 * lines, followed by one calculation over the whole. fill_space and set_exterior take line numbers
 * that start at 1 and raise the count of lines in use as they go. build_sample_project starts from
 * a cleared project and runs Calc_All only when the input is complete.
 */
#pragma once
// The sample project of the file tests; make_sample.py in the test data
// builds the same project into sample_orveca.VRL and sample_zan.VRL.
#include <cstdio>
#include <cstring>

#include "lighting/engine/control_codes.h"
#include "lighting/engine/control_credit.h"
#include "test_support.h"

namespace lighting_test {

inline void fill_space(lighting::project& prj, int n, const char* label, uint16_t space, uint16_t dim1, uint16_t dim2,
                       double area, double clght, uint16_t idnum, int16_t tasks, char code1, int16_t n1, char code2,
                       int16_t n2) {
  lighting::space_record& r = line(prj, n);
  // Copies five bytes, so a label has to be exactly four characters and its terminator.
  std::memcpy(r.space_num, label, 5);
  r.space = space;
  r.dim1 = dim1;
  r.dim2 = dim2;
  r.area = area;
  r.clght = clght;
  r.idnum = idnum;
  r.tasks = tasks;
  r.code1 = code1;
  r.num_cntrl1 = n1;
  r.credit1 = lighting::set_credit(code1);
  r.code2 = code2;
  r.num_cntrl2 = n2;
  r.credit2 = lighting::set_credit(code2);
  if (n > prj.record_counter) prj.record_counter = static_cast<uint16_t>(n);
}

inline void set_exterior(lighting::project& prj, int n, uint16_t acode, double alength) {
  ext_line(prj, n).acode = acode;
  ext_line(prj, n).alength = alength;
  if (n > prj.area_counter) prj.area_counter = static_cast<uint16_t>(n);
}

inline void build_sample_project(lighting::project& prj) {
  using namespace lighting;
  fresh_project(prj);
  std::snprintf(prj.building_descrip, sizeof prj.building_descrip, "OFFICE BUILDING");
  std::snprintf(prj.date, sizeof prj.date, "DEC 22 2026");
  prj.building_type[1] = 3;
  prj.gross_area[1] = 9000.0;
  prj.building_type[2] = 4;
  prj.gross_area[2] = 1000.0;
  prj.design_sum1 = 15000.0;
  prj.design_sum2 = 2000.0;
  fill_space(prj, 1, "   1", 27, 20, 30, 0.0, 9.0, 2, 2, 'M', 2, 'O', 1);
  control_watts_record& first = ensure_control_watts(line(prj, 1));
  first.cntrl_arr[0] = 500;
  first.cntrl_arr[3] = 200;
  first.cntrl_arr[10] = 100;
  fill_space(prj, 2, "A2  ", 50, 0, 0, 1000.0, 10.0, 1, 1, 'A', 1, '0', -1);
  fill_space(prj, 3, "X   ", 0, 0, 0, 0.0, 9.0, 1, -1, '0', -1, '0', -1);
  fill_space(prj, 4, "    ", 102, 0, 0, 500.0, 12.5, 1, -1, 'D', 1, '0', -1);
  ensure_control_watts(line(prj, 4)).cntrl_arr[1] = 100;
  set_exterior(prj, 1, 1, 100.0);
  set_exterior(prj, 2, 13, 10000000.0);
  Calc_All(prj);
}

}  // namespace lighting_test
