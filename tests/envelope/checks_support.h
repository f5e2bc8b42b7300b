// A small project for the tests of the input checks, the other requirements
// and the extreme-climate check: a start-up state with a city and CODE, and
// helpers that type cell texts the way the grid editor leaves them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "envelope/engine/model.h"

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
  void (*change)();
};

class project_test : public ::testing::Test {
 protected:
  void SetUp() override {
    envelope::orveca_edition = 0;
    envelope::init_project();
    choose_city(chicago);
    envelope::code_char = 'B';
  }

  static void choose_city(int16_t city) {
    const std::string number = std::to_string(city);
    std::snprintf(envelope::city_text, sizeof envelope::city_text, "%.3s", number.c_str());
    envelope::city_index = city;
  }

  // A cell text as the editor leaves it: right-justified in five characters.
  static void cell(int o, int row, const char* text) {
    std::snprintf(envelope::wall_text[o][row], envelope::cell_width + 1, "%5s", text);
  }

  static std::string text_of(int o, int row) { return envelope::wall_text[o][row]; }

  // A complete orientation with wall and glass.
  static void glazed_wall(int o, const char* wl, const char* gl) {
    const char* texts[envelope::grid_rows] = {wl, gl, "0.5", "0", "0.7", "0.5", "0.1", "10", "2", "0.5", "1.0", "0"};
    for (int row = 0; row < envelope::grid_rows; ++row) cell(o, row, texts[row]);
  }

  // A complete orientation without glass: the glazing cells stay blank.
  static void opaque_wall(int o, const char* wl) {
    glazed_wall(o, wl, "0");
    for (int row : {envelope::row_scx, envelope::row_pf, envelope::row_vlt, envelope::row_uof, envelope::row_dlcf})
      cell(o, row, "");
  }

  static int flag_count() {
    int count = 0;
    for (const auto& column : envelope::cell_flag)
      for (int16_t flag : column) count += flag != 0;
    return count;
  }
};

}  // namespace envelope_test
