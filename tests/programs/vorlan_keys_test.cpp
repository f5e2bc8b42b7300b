// What the keys of the four lighting screens do to the cursor and to the
// project: the MAIN SCREEN's field cycles, the bookkeeping of unsaved
// changes, lines moving with Ins and Del (on the screens that have them),
// Copy Down, the code-set toggle, the credit popup and the strict reading of
// typed numbers.
#include <gtest/gtest.h>

#include <string>

#include "console/screen/rows.h"
#include "lighting/app/vorlan.h"
#include "lighting/engine/evaluation.h"
#include "lighting/engine/project.h"
#include "lighting/screens/ui_state.h"
#include "tests/harness/run_keys.h"
#include "tests/lighting/run_workspace.h"

using namespace lighting;
using lighting_test::ws;
using testing_support::run_program;

namespace {

testing_support::ProgramRun run(const std::string& keys) {
  return run_program(lighting_test::vorlan_kept, {"-c"}, keys);
}

space_record& line(int n) { return ws().prj.data_record[static_cast<size_t>(n - 1)]; }

// A complete space line typed from column 1 of the SPACE SCREEN: type,
// area and ceiling height; the cursor ends on column 1 of the next line.
std::string space_line(int type, int area, const std::string& height) {
  return "<Right>" + std::to_string(type) + "<Right><Right><Right>" + std::to_string(area) + "<Right>" + height +
         "<Right><Right>";
}

// Ten lines labelled 1 to 10, each of 100 ft2 more than the one before.
std::string ten_lines() {
  std::string keys = "<F5>";
  for (int n = 1; n <= 10; ++n) keys += std::to_string(n) + space_line(12, 100 * n, "9");
  return keys;
}

TEST(VorlanMainScreen, FieldCyclesOfTheCursorKeysAndEnter) {
  struct Case {
    const char* keys;
    con::rccoord cursor;
  };
  const Case cases[] = {
      {"", {2, 2}},
      {"<Up>", {1, 50}},
      {"<Up><Up>", {8, 18}},
      {"<Up><Down>", {2, 50}},
      {"<Up><Down><Down>", {7, 18}},
      {"<Down>", {3, 2}},
      {"<Down><Down><Down>", {7, 18}},
      {"<Down><Down><Down><Up>", {4, 28}},
      {"<Right>", {2, 28}},
      {"<Right><Down>", {3, 28}},
      {"<Left>", {2, 50}},
      {"<Left><Left>", {1, 50}},
      {"<Up><Left>", {8, 18}},
      {"<Up><Up><Right>", {1, 50}},
      {"<Up>ab<Right>", {1, 53}},
      {"<Up>abc<Left><Left><End>", {1, 53}},
      {"<Enter>", {2, 28}},
      {"<Enter><Enter>", {3, 2}},
      {"<Right><Down><Down><Enter>", {7, 18}},
      {"<Up><Up><Enter>", {1, 50}},
      {"<Up><Enter>", {2, 50}},
      {"<Up><Enter><Enter>", {2, 2}},
  };
  for (const Case& c : cases) {
    const auto r = run(c.keys);
    EXPECT_EQ(r.screen.cursor, c.cursor) << c.keys;
  }
}

TEST(VorlanMainScreen, ADescriptionAloneIsNoChangeToSave) {
  const auto description = run("<Up>OFFICE<Esc>y");
  EXPECT_EQ(description.status, 0);
  EXPECT_EQ(std::string(ws().prj.building_descrip), "OFFICE");

  const auto area = run("c1000<Enter><Esc>y");
  EXPECT_EQ(area.status, -1);  // the save question waits
  EXPECT_EQ(ws().ui.clear, 0);
  EXPECT_EQ(ws().ui.VRLENT, 1);
}

TEST(VorlanLists, InsAndDelMoveTheLinesWithTheirCounters) {
  run(ten_lines() + "<Home><Down><Down><Ins>");
  EXPECT_EQ(ws().prj.record_counter, 12);  // ten lines and the blank one the cursor reached, and the inserted one
  EXPECT_EQ(line(3).part_space, line_blank);
  EXPECT_EQ(line(3).num_cntrl1, 0);  // a blank line of an insert, not of a fresh project
  EXPECT_EQ(line(3).totreqd, 0u);
  EXPECT_STREQ(line(4).space_num, "3   ");
  EXPECT_STREQ(line(11).space_num, "10  ");

  run(ten_lines() + "<Home><Down><Down><Del>y");
  EXPECT_EQ(ws().prj.record_counter, 10);  // the blank line the cursor reached after line 10 counts
  EXPECT_STREQ(line(3).space_num, "4   ");
  EXPECT_EQ(line(10).part_space, line_blank);
  EXPECT_DOUBLE_EQ(ws().prj.sum_area, 100.0 * (55 - 3));

  run(ten_lines() + "<Home><Down><Down><Del>n");
  EXPECT_STREQ(line(3).space_num, "3   ");
}

TEST(VorlanLists, DelOnAnEmptyListAsksNothing) {
  const auto r = run("<F5><Del>");
  EXPECT_EQ(r.screen.text_at(con::row::message, 1, 6), "  F5 C");  // the bar, no question
}

TEST(VorlanLists, ControlWattsMoveWithTheirLines) {
  // Credits on line 2, then a line inserted above it and one deleted below.
  const std::string credits = "<F5>" + space_line(3, 1250, "9") + space_line(3, 1250, "9") + space_line(3, 1250, "9") +
                              "<F5><Up><Left><F6>600<Down><F10><F5>";
  run(credits + "<Home><Ins><Down><Down><Down><Del>y");
  ASSERT_TRUE(line(3).control_watts);
  EXPECT_EQ(line(3).control_watts->cntrl_arr[0], 600);
  EXPECT_FALSE(line(2).control_watts);
  EXPECT_FALSE(line(1).control_watts);
}

TEST(VorlanLists, CopyDownFromAHeightOfZeroChangesNothing) {
  run("<F5>" + space_line(12, 100, "9") + "<Right>12<Right><Right><Right>200<Left><Left><C-F10>");
  EXPECT_DOUBLE_EQ(line(1).clght, 9.0);
  EXPECT_DOUBLE_EQ(line(2).clght, 0.0);
}

TEST(VorlanLists, TheCodeSetToggleRunsOnlyInTheZanEdition) {
  for (const char* keys : {"<F10>", "<F5><F10>"}) {
    run(keys);
    EXPECT_EQ(ws().prj.temp_yr_flag, orveca ? code_set_orveca : code_set_zan_1993) << keys;
  }
  run("<F5><F10><F10><F10>");
  EXPECT_EQ(ws().prj.temp_yr_flag, orveca ? code_set_orveca : code_set_zan_1989);
}

// Every row of the screen and the cursor, to tell two screens apart.
std::string screen_of(const con::Screen& screen) {
  std::string rows;
  for (int row = 1; row <= con::screen_rows; ++row) rows += screen.text_at(row, 1, con::screen_cols) + "\n";
  return rows + std::to_string(screen.cursor.row) + "," + std::to_string(screen.cursor.col);
}

TEST(VorlanLists, KeysOfOneListScreenAreNoCommandOnTheOthers) {
  // CONTROLS with lines to insert before, delete or copy down; EXTERIOR LIGHTING empty.
  const std::string controls = ten_lines() + "<Home><F5>";
  const std::string exterior = "<F8>";
  struct Case {
    const char* screen;
    const std::string& to_screen;
    const char* key;
  };
  const Case cases[] = {
      {"CONTROLS", controls, "<Ins>"}, {"CONTROLS", controls, "<Del>"},   {"CONTROLS", controls, "<C-F10>"},
      {"CONTROLS", controls, "<F10>"}, {"EXTERIOR", exterior, "<C-F10>"}, {"EXTERIOR", exterior, "<F10>"},
  };
  for (const Case& c : cases) {
    const std::string before = screen_of(run(c.to_screen).screen);
    const int16_t lines = ws().prj.record_counter;
    EXPECT_EQ(screen_of(run(c.to_screen + c.key).screen), before) << c.screen << " " << c.key;
    EXPECT_EQ(ws().prj.record_counter, lines) << c.screen << " " << c.key;
  }
}

TEST(VorlanCreditPopup, TheCreditCountsForEveryIdenticalSpace) {
  run("c10000<Enter><Down><Down>5000<F5><Right>3<Right><Right><Right>1250<Right>9<Right>4<Right>" +
      std::string("<F5><Up><Left><F6>600<Down>400<Down><F10><F8>"));
  ASSERT_TRUE(line(1).control_watts);
  const double per_space = orveca ? line(1).control_watts->total_credit : 300.0;
  EXPECT_FLOAT_EQ(line(1).control_watts->total_credit, static_cast<float>(per_space));
  EXPECT_DOUBLE_EQ(ws().prj.lpcc_total, 4 * per_space);
}

TEST(VorlanCreditPopup, CellsOfTheRightHalfAndTheDigitLimit) {
  if (!orveca) GTEST_SKIP() << "the two-column layout is that of the ORVECA code set";
  run("<F5>" + space_line(102, 9999999, "9") +
      "<F5><Up><Left><F6>123456789<Right>11<Down><Down><Down><Down><Down><Down><Down><Down><Down>20"
      "<Down><F10>");
  ASSERT_TRUE(line(1).control_watts);
  const auto& watts = line(1).control_watts->cntrl_arr;
  EXPECT_EQ(watts[0], 12345678);
  EXPECT_EQ(watts[11], 11);
  EXPECT_EQ(watts[20], 20);
}

TEST(VorlanFields, TypedNumbersAreReadStrictly) {
  struct Case {
    const char* typed;
    double area;
  };
  // Digits, one full stop and an exponent; the number ends at the first
  // other character, and text without a leading digit reads as nothing
  // (refused, 0). 1e9 is above the 9,999,999 ft2 that AREA shows: refused.
  const Case cases[] = {{"1250", 1250.0}, {"12.5", 12.5}, {"1e6", 1e6},    {"2.5E2", 250.0}, {"1e", 1.0},
                        {"1e9", 0.0},     {"inf", 0.0},   {"nan", 0.0},    {"0x10", 0.0},    {"1.2.3", 1.2},
                        {"1e2e3", 100.0}, {"1e999", 0.0}, {"1e-999", 0.0}, {"e5", 0.0}};
  for (const Case& c : cases) {
    run(std::string("<F5><Right>12<Right><Right><Right>") + c.typed + "<Right>");
    EXPECT_DOUBLE_EQ(line(1).area, c.area) << c.typed;
  }
}

// Every decimal field reads an exponent, and refuses what goes beyond the
// digits it shows; on the MAIN SCREEN a sign can stand in front of the
// number and of its exponent.
TEST(VorlanFields, ExponentsWithinEachDecimalFieldsLimit) {
  struct Case {
    const char* field;  // the keys that bring the cursor to it
    const char* typed;
    double (*stored)();
    double value;
  };
  const auto gross_area = [] { return ws().prj.gross_area[1]; };
  const auto clp = [] { return ws().prj.design_sum1; };
  const auto exterior_watts = [] { return ws().prj.design_sum2; };
  const auto height = [] { return line(1).clght; };
  const auto length = [] { return ws().prj.area_record[0].alength; };
  const char* main_gross_area = "<Right>";
  const char* main_clp = "<Down><Down><Down>";
  const char* main_exterior = "<Up><Up>";
  const char* space_height = "<F5><Right>12<Right><Right><Right>100<Right>";
  const char* exterior_length = "<F8><Right>";
  const Case cases[] = {
      {main_gross_area, "5e7", gross_area, 5e7},
      {main_gross_area, "9.9e7", gross_area, 9.9e7},
      {main_gross_area, "1e8", gross_area, 0.0},  // nine digits: refused
      {main_gross_area, "-1e3", gross_area, 0.0},
      {main_gross_area, "25e-1", gross_area, 2.5},
      {main_clp, "9.99e8", clp, 9.99e8},
      {main_clp, "1e9", clp, 0.0},
      {main_exterior, "1e+4", exterior_watts, 1e4},
      {main_exterior, "1e99", exterior_watts, 0.0},
      {space_height, "5e2", height, 500.0},
      {space_height, "6e2", height, 0.0},
      {exterior_length, "9e8", length, 9e8},
      {exterior_length, "1e9", length, 0.0},
  };
  for (const Case& c : cases) {
    run(std::string(c.field) + c.typed + "<Right>");
    EXPECT_DOUBLE_EQ(c.stored(), c.value) << c.field << " " << c.typed;
  }
}

}  // namespace
