// The compliance report: its layout line by line, its edge cases and the
// bytes Save writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "envelope/engine/project.h"
#include "envelope/file/report.h"
#include "tests/envelope/report_fixture.h"
#include "tests/envelope/test_data.h"

namespace envelope {
namespace {

using envelope_test::type_cell;
using envelope_test::type_complete_project;

// getline drops the line ends, and one that closes the text adds no element: "a\n\n" gives "a" and
// "". So lines.back() is the last printed line only when at most one line end follows it. The
// project is not const because report_text rewrites its cells on the way.
std::vector<std::string> report_lines(envelope::project& p) {
  std::vector<std::string> lines;
  std::istringstream in(report_text(p));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first line that begins with `start`, or nullptr. The pointer leads into `lines`, so the
// caller must keep that vector in a variable and leave it unchanged while using the result.
const std::string* find_line(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& line : lines)
    if (line.rfind(start, 0) == 0) return &line;
  return nullptr;
}

class Report : public ::testing::Test {
 protected:
  envelope::project p;

  // Tests that build several reports call type_complete_project again between them, since a report
  // and the settings of a case leave their changes in p.
  void SetUp() override { type_complete_project(p); }
  void TearDown() override { p.orveca_edition = 0; }
};

TEST_F(Report, CompleteProjectAsLaidOut) {
  EXPECT_EQ(report_text(p), envelope_test::read_data("complete_project.txt"));
}

// Blanks behind the text move in front of it; a full cell, a blank one and one already
// right-justified stay as they are. The odd rows fix less obvious results: " 1   ", with a blank
// first, is not moved, and "1 2" gives "   1 ".
TEST(RightJustify, CellTexts) {
  struct {
    const char* before;
    const char* after;
  } const cases[] = {
      {"12   ", "   12"}, {"1.5  ", "  1.5"}, {"12345", "12345"}, {"     ", "     "}, {"   12", "   12"},
      {" 1   ", " 1   "}, {"7", "    7"},     {"", "     "},      {"1 2", "   1 "},
  };
  for (const auto& c : cases) {
    char cell[6];
    std::snprintf(cell, sizeof cell, "%s", c.before);
    right_justify_cell(cell);
    EXPECT_STREQ(cell, c.after) << '"' << c.before << '"';
  }
}

// The report is built only for its side effect here: the cell texts in the project itself are
// padded to five columns. A cell without a number, such as the wall area of orientation 3, holds
// five blanks.
TEST_F(Report, GridTextsAreRightJustifiedInTheModel) {
  report_text(p);
  EXPECT_STREQ(p.wall_text[0][row_wl_area], " 1200");
  EXPECT_STREQ(p.wall_text[1][row_hc], "   25");
  EXPECT_STREQ(p.wall_text[3][row_wl_area], "     ");
}

TEST_F(Report, TitleAndHeaderOfBothEditions) {
  for (int16_t orveca : {0, 1}) {
    type_complete_project(p);
    p.orveca_edition = orveca;
    p.fenestration_89 = 1;
    const auto lines = report_lines(p);
    ASSERT_GT(lines.size(), 12u);
    EXPECT_EQ(lines[0], "           ENVELOPE SYSTEM PERFORMANCE COMPLIANCE CALCULATION PROGRAM");
    EXPECT_EQ(lines[1], "                                   VERSION 2.4");
    EXPECT_EQ(lines[5], "");
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(lines[i].find("CITY"), std::string::npos);
      EXPECT_EQ(lines[i].find('|'), std::string::npos);
    }
    if (orveca != 0) {
      EXPECT_EQ(lines[2], "");
      EXPECT_EQ(lines[3].rfind(std::string(16, ' ') + "ORVECA", 0), 0u);
      EXPECT_EQ(lines[4], " ENERGY EFFICIENT DESIGN OF NEW BUILDINGS EXCEPT LOW-RISE RESIDENTIAL BUILDINGS");
      EXPECT_EQ(lines[8], std::string(64, ' '));
      EXPECT_EQ(lines[9], "KESTRO Version 2.4 - March 1996");
    } else {
      EXPECT_EQ(lines[2].rfind(std::string(28, ' '), 0), 0u);
      EXPECT_NE(lines[2][28], ' ');
      EXPECT_EQ(lines[8], std::string(31, ' ') + "FENESTRATION VALUES: 89 Fund.");
      EXPECT_EQ(lines[9], "KESTRO Version 2.4 - February 1993");
    }
    EXPECT_EQ(lines[6], "CITY: 47  Chicago IL                      BUILDING: Office block A           ");
    EXPECT_EQ(lines[7], "CODE <B,C,H>: Both Heated and Cooled          DATE: 22 Dec 2026                 ");
  }
}

// Code letters count in either case. City 0 and a blank code leave their texts empty but keep the
// width, so "BUILDING:" starts at offset 42 in all four rows.
TEST_F(Report, CityAndCodeFields) {
  struct {
    const char* city;
    char code;
    const char* line1_start;
    const char* code_label;
  } const cases[] = {
      {"149", 'h', "CITY: 149  New York (Central Park) NY     BUILDING: ", "Heated Only           "},
      {"217", 'C', "CITY: 217  Truth or Consequences NM       BUILDING: ", "Cooled Only           "},
      {"311", 'b', "CITY: 311  Ste. Agathe des Monts PQ       BUILDING: ", "Both Heated and Cooled"},
      {"0", ' ', "CITY: 0                                   BUILDING: ", "                      "},
  };
  for (const auto& c : cases) {
    type_complete_project(p);
    std::snprintf(p.city_text, sizeof p.city_text, "%s", c.city);
    p.code_char = c.code;
    const auto lines = report_lines(p);
    EXPECT_EQ(lines[6].rfind(c.line1_start, 0), 0u) << lines[6];
    // Offset 14 is just behind "CODE <B,C,H>: ", and 22 is the length of the longest label, so the
    // padding of the shorter ones is checked too.
    EXPECT_EQ(lines[7].substr(14, 22), c.code_label);
  }
}

// Each case spoils one input and leaves the others valid, so the verdict can come from that input
// alone.
TEST_F(Report, FailedChecksBlankTheLoadsAndNameTheFailure) {
  struct {
    const char* city;
    char code;
    const char* scx;
    const char* verdict;
  } const cases[] = {
      {"0", 'B', "0.55", "               **********  FAILS: NO VALID CITY CODE  **********"},
      {"47", ' ', "0.55", "              **********  FAILS: NO VALID CODE (B,C,H)  **********"},
      {"47", 'B', "1.5", "               **********  FAILS: VALUES OUT OF RANGE **********"},
  };
  for (const auto& c : cases) {
    type_complete_project(p);
    std::snprintf(p.city_text, sizeof p.city_text, "%s", c.city);
    p.code_char = c.code;
    type_cell(p, 0, row_scx, c.scx);
    const auto lines = report_lines(p);
    const std::string* heating = find_line(lines, "HEATING|");
    ASSERT_NE(heating, nullptr);
    EXPECT_EQ(*heating, "HEATING|" + std::string(55, ' ') + "|      ");
    EXPECT_EQ(*find_line(lines, "TOTAL  |"), "TOTAL  |" + std::string(55, ' ') + "|       ");
    EXPECT_NE(find_line(lines, c.verdict), nullptr) << c.verdict;
    EXPECT_NE(find_line(lines, "OTHER ENVELOPE REQUIREMENTS"), nullptr);
  }
  // no wall at all
  type_complete_project(p);
  // With city and code valid again and every grid cell empty, the total wall area is 0 and gets a
  // verdict of its own.
  for (int o = 0; o < orientation_count; ++o)
    for (int row = 0; row < grid_rows; ++row) type_cell(p, o, row, "");
  const auto lines = report_lines(p);
  EXPECT_NE(find_line(lines, "          **********  FAILS: TOTAL WALL AREA MUST EXCEED 0  **********"), nullptr);
  EXPECT_EQ(*find_line(lines, "WL AREA|"), "WL AREA|" + std::string(55, ' ') + "|        |");
}

// These five orientations get the same heat capacity, so the average is 100 whatever their areas.
// Written with three decimals it takes seven characters, one more than 25.000 would.
TEST_F(Report, HeatCapacityAverageOfOneHundredKeepsTheColumn) {
  for (int o : {0, 1, 2, 4, 6}) type_cell(p, o, row_hc, "100");
  const std::string* hc_line = nullptr;
  const auto lines = report_lines(p);
  hc_line = find_line(lines, "   HC  |");
  ASSERT_NE(hc_line, nullptr);
  // The label with its bar takes 8 characters and the orientation columns 55, so the bar before
  // the average is at offset 63.
  EXPECT_EQ(hc_line->substr(63), "|100.000|     1");
  EXPECT_EQ(find_line(lines, "   SCx |")->size(), hc_line->size());
}

// One and the same project fails on heating and passes on the total, so the code alone decides
// which criterion gives the verdict.
TEST_F(Report, CodeVerdictLines) {
  struct {
    char code;
    const char* verdict;
  } const cases[] = {
      {'H', "          **********  FAILS EXTERIOR WALL HEATING CRITERIA  **********"},
      {'c', "          **********  PASSES EXTERIOR WALL COOLING CRITERIA  **********"},
      {'B', "           **********  PASSES EXTERIOR WALL TOTAL CRITERIA  **********"},
  };
  for (const auto& c : cases) {
    type_complete_project(p);
    p.code_char = c.code;
    const auto lines = report_lines(p);
    EXPECT_NE(find_line(lines, c.verdict), nullptr) << c.code;
  }
}

TEST_F(Report, OtherRequirementsRowsAndVerdicts) {
  p.other_reqs.roof_uo_text[0] = '\0';
  auto lines = report_lines(p);
  const std::string* roof = find_line(lines, "Roof  ");
  ASSERT_NE(roof, nullptr);
  EXPECT_EQ(roof->substr(54), "|            |    0.054");
  EXPECT_EQ(lines.back(), "                  *********  FAILS: MISSING DATA  *********");

  type_complete_project(p);
  std::snprintf(p.other_reqs.wall_adj_uo_text, sizeof p.other_reqs.wall_adj_uo_text, "0.1  ");
  std::snprintf(p.other_reqs.floor_uo_text, sizeof p.other_reqs.floor_uo_text, "0.05 ");
  std::snprintf(p.other_reqs.slab_r_text, sizeof p.other_reqs.slab_r_text, "13.0 ");
  // The passing verdict is followed by two empty lines, so lines.back() would be empty; the raw
  // text is checked instead. Its last 70 characters are the 67 of the verdict line and three line
  // ends.
  const std::string text = report_text(p);
  EXPECT_EQ(text.substr(text.size() - 70), "           *********  PASSES OTHER ENVELOPE REQUIREMENTS  *********\n\n\n");

  type_complete_project(p);
  std::snprintf(p.other_reqs.roof_uo_text, sizeof p.other_reqs.roof_uo_text, "1.5  ");
  lines = report_lines(p);
  EXPECT_EQ(lines.back(), "               *********  FAILS: VALUES OUT OF RANGE  *********");
}

TEST_F(Report, FileBytesEndEveryLineWithCrLf) {
  const std::string text = report_text(p);
  // The first report has right-justified the cells, so the project is typed afresh and both
  // outputs start from the same input.
  type_complete_project(p);
  const std::string bytes = report_file_bytes(p);
  std::string expected;
  for (char c : text) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(bytes, expected);
}

TEST(MarkChar, States) {
  EXPECT_EQ(mark_char(-1), '<');
  EXPECT_EQ(mark_char(0), '=');
  EXPECT_EQ(mark_char(1), '>');
}

}  // namespace
}  // namespace envelope
