#pragma once
// Helpers of the lighting engine tests: a fresh empty project, lines filled
// in one call, and the copies of the code-set tables kept in the test data.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lighting/engine/line_calculations.h"
#include "lighting/engine/project.h"
#include "lighting/engine/project_reset.h"

namespace lighting_test {

// The project the engine tests work on; each test starts it with
// fresh_project.
inline lighting::project& the_project() {
  static lighting::project tested;
  return tested;
}

inline void fresh_project(lighting::project& prj) {
  using namespace lighting;
  clear_project(prj);
  prj.main_credit_error = 0;
  prj.sum_area = 0.0;
  prj.tot_gross = 0.0;
}

inline lighting::space_record& line(lighting::project& prj, int n) {
  return prj.data_record[static_cast<size_t>(n - 1)];
}
inline lighting::exterior_record& ext_line(lighting::project& prj, int n) {
  return prj.area_record[static_cast<size_t>(n - 1)];
}

// Fills space line n with a type, an area of one space, a ceiling height and
// a multiplier, and makes it the last line in use when it is further down.
inline lighting::space_record& set_space(lighting::project& prj, int n, uint16_t space, double area, double clght,
                                         uint16_t idnum = 1) {
  lighting::space_record& r = line(prj, n);
  r.space = space;
  r.area = area;
  r.clght = clght;
  r.idnum = idnum;
  if (n > prj.record_counter) prj.record_counter = static_cast<uint16_t>(n);
  return r;
}

inline void set_label(lighting::space_record& r, const char* label) {
  std::snprintf(r.space_num, sizeof r.space_num, "%-4.4s", label);
}

// Runs the space and controls calculation of line n as the editor does off
// the SPACE SCREEN (no refusal).
inline void calc_line(lighting::project& prj, int n) {
  prj.record_pointer = static_cast<int16_t>(n);
  lighting::calc_space_line(prj, lighting::line_edited::elsewhere);
  lighting::calc_controls_line(prj);
}

// Rows of a tab-separated table of the test data, without its heading line.
inline std::vector<std::vector<std::string>> read_table(const std::string& name) {
  const char* dir = std::getenv("TESTDATA");
  std::ifstream in(std::string(dir ? dir : ".") + "/" + name);
  std::vector<std::vector<std::string>> rows;
  std::string text;
  std::getline(in, text);
  while (std::getline(in, text)) {
    std::vector<std::string> cells;
    std::stringstream split(text);
    std::string cell;
    while (std::getline(split, cell, '\t')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

inline std::string data_path(const std::string& name) {
  const char* dir = std::getenv("TESTDATA");
  return std::string(dir ? dir : ".") + "/" + name;
}

}  // namespace lighting_test
