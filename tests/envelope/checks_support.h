// A small project for the tests of the input checks, the other requirements
// and the extreme-climate check: a start-up state with a city and CODE, and
// helpers that type cell texts the way the grid editor leaves them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "envelope/engine/project.h"

namespace envelope_test {

// City numbers of the climate table used below.
constexpr int16_t abilene = 1;     // HDD65 2714, CDH80 13206
constexpr int16_t anchorage = 9;   // HDD65 10540
constexpr int16_t chicago = 47;    // HDD65 6151
constexpr int16_t honolulu = 98;   // HDD65 0.1, CDH80 4537
constexpr int16_t phoenix = 163;   // HDD65 1382, CDD65 3646.5, CDH80 34521
constexpr int16_t resolute = 304;  // HDD65 22852

// A named change of the project, for tables of cases.
struct named_change {
  const char* name;
  std::function<void()> change;
};

class project_test : public ::testing::Test {
 protected:
  envelope::project p;

  void SetUp() override {
    p.orveca_edition = 0;
    envelope::init_project(p);
    choose_city(chicago);
    p.code_char = 'B';
  }

  void choose_city(int16_t city) {
    const std::string number = std::to_string(city);
    std::snprintf(p.city_text, sizeof p.city_text, "%.3s", number.c_str());
    p.city_index = city;
  }

  // A cell text as the editor leaves it: right-justified in five characters.
  void cell(int o, int row, const char* text) {
    std::snprintf(p.wall_text[o][row], envelope::cell_width + 1, "%5s", text);
  }

  std::string text_of(int o, int row) { return p.wall_text[o][row]; }

  // A complete orientation with wall and glass.
  void glazed_wall(int o, const char* wl, const char* gl) {
    const char* texts[envelope::grid_rows] = {wl, gl, "0.5", "0", "0.7", "0.5", "0.1", "10", "2", "0.5", "1.0", "0"};
    for (int row = 0; row < envelope::grid_rows; ++row) cell(o, row, texts[row]);
  }

  // A complete orientation without glass: the glazing cells stay blank.
  void opaque_wall(int o, const char* wl) {
    glazed_wall(o, wl, "0");
    for (int row : {envelope::row_scx, envelope::row_pf, envelope::row_vlt, envelope::row_uof, envelope::row_dlcf})
      cell(o, row, "");
  }

  int flag_count() {
    int count = 0;
    for (const auto& column : p.cell_flag)
      for (int16_t flag : column) count += flag != 0;
    return count;
  }
};

}  // namespace envelope_test
