// The golden-screen files themselves: every case reads and names a program
// some binary runs, a screen survives writing and reading back, and a
// difference is reported where a reader can see it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/screen/screen.h"
#include "tests/golden/golden_screen.h"

namespace golden {

namespace {

namespace fs = std::filesystem;

// Checks the case files without running any program. An unreadable file ends the test at once, as
// there is no case left to look at, while an unknown program is only recorded and the remaining
// files are still checked.
TEST(GoldenCases, EveryFileReadsAndNamesAKnownProgram) {
  int count = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(GOLDEN_CASES)) {
    if (e.path().extension() != ".screen") continue;
    ++count;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const auto c = parse(text.str(), error);
    ASSERT_TRUE(c) << e.path().string() << ": " << error;
    EXPECT_NE(std::find(known_programs.begin(), known_programs.end(), c->program), known_programs.end())
        << e.path().string() << ": no golden test runs program \"" << c->program << "\"";
  }
  // An empty or wrong directory would otherwise let the test pass without having checked anything.
  EXPECT_GT(count, 0) << "no case files in " << GOLDEN_CASES;
}

// Every character code in every attribute, some rows with backgrounds.
con::Screen every_cell_kind() {
  con::Screen s;
  for (int i = 0; i < con::screen_rows * con::screen_cols; ++i) {
    const int row = i / con::screen_cols + 1, col = i % con::screen_cols + 1;
    // The cells run through the 256 character codes over and over. Rows 1 to 12 use only
    // attributes 0 to 15, which have no background. From row 13 on, the attribute is the low byte
    // of i, and the 1040 cells left are enough for all 256 values.
    s.put(row, col, con::Cell{static_cast<uint8_t>(i % 256), con::Attr{static_cast<uint8_t>(row < 13 ? i % 16 : i)}});
  }
  // The last cell of the screen, the largest position the reader accepts.
  s.cursor = con::rccoord{25, 80};
  return s;
}

TEST(GoldenFormat, AScreenReadsBackAsWritten) {
  Case c;
  c.comments = {"# a comment"};
  c.program = "kestro";
  c.options = "-a -c";
  c.keys = "x <Esc>";
  c.seen = seen_on(every_cell_kind(), "status 0");
  std::string error;
  const auto back = parse(format(c), error);
  ASSERT_TRUE(back) << error;
  // Comparing the two texts also covers the comments and the program, which differences does not
  // look at.
  EXPECT_EQ(format(*back), format(c));
  EXPECT_EQ(differences(c.seen, back->seen), "");
  EXPECT_EQ(back->keys, "x <Esc>");
  EXPECT_EQ(arguments(back->options), (std::vector<std::string>{"-a", "-c"}));
  // Rows without a background or blinking have no background line.
  const std::string text = format(c);
  const size_t fg_line = 86;  // "fg |", 80 digits, "|" and the newline
  // Steps from row 12's colour line to the line after it. That must be row 13 itself, because row
  // 12 has no background, while row 13's colour line must be followed by a background line.
  EXPECT_EQ(text.substr(text.find("fg |", text.find("12 |")) + fg_line, 4), "13 |");
  EXPECT_EQ(text.substr(text.find("fg |", text.find("13 |")) + fg_line, 4), "bg |");
}

TEST(GoldenFormat, FaultsAreNamedWithTheirLine) {
  Case c;
  c.program = "vorlan";
  c.seen = seen_on(con::Screen{}, "waiting for a key");
  const std::string good = format(c);
  struct Fault {
    std::string text;
    std::string says;
  };
  // Each text spoils one place of a good case. Without its first line it begins with the options
  // field; cut before "02 |" it ends after row 1; with one glyph erased row 1 has 79; and "0 0"
  // lies outside the cursor range, which starts at 1.
  const Fault faults[] = {
      {good.substr(good.find('\n') + 1), "line 1: expected \"program: ...\""},
      {good.substr(0, good.find("02 |")), "row 2"},
      {good + "more\n", "text after row 25"},
      {std::string(good).replace(good.find("fg |") + 4, 1, "x"), "row 1: expected \"fg |<80 hex digits>|\""},
      {std::string(good).replace(good.find("01 |") + 4, 1, ""), "row 1: 79 glyphs instead of 80"},
      {std::string(good).replace(good.find("cursor: ") + 8, 3, "0 0"), "cursor: expected"},
  };
  for (const Fault& f : faults) {
    std::string error;
    EXPECT_FALSE(parse(f.text, error));
    // Looks for part of the message only, so its wording around that part may change.
    EXPECT_NE(error.find(f.says), std::string::npos) << error;
  }
}

TEST(GoldenReport, OnlyDifferingRowsWithAMarkerAndTheColoursByName) {
  con::Screen expected;
  expected.put(3, 12, con::Cell{'Y', con::Attr::make(14, 0, false)});
  expected.put(3, 13, con::Cell{'Z', con::Attr::make(14, 0, false)});
  con::Screen actual = expected;
  // Column 12 differs in colour alone and column 13 in glyph and colour. Both change from the same
  // colour to the same colour, so the report must join them into one range.
  actual.put(3, 12, con::Cell{'Y', con::Attr::make(11, 0, false)});
  actual.put(3, 13, con::Cell{'Q', con::Attr::make(11, 0, false)});
  // A blank in place of a blank: the two printed rows look alike, and only the marker and the
  // colour line tell them apart.
  actual.put(7, 1, con::Cell{' ', con::Attr::make(15, 4, true)});
  actual.cursor_visible = false;
  const std::string report = differences(seen_on(expected, "waiting for a key"), seen_on(actual, "status 0"));
  // Columns 1 to 11. With the two letters and 67 more blanks, the row has its 80 characters.
  const std::string blanks(11, ' ');
  EXPECT_EQ(report,
            "the run ends: expected waiting for a key, got status 0\n"
            "cursor: expected 1 1, got hidden\n"
            "row 3:\n"
            "  expected |" +
                blanks + "YZ" + std::string(67, ' ') +
                "|\n"
                "  actual   |" +
                blanks + "YQ" + std::string(67, ' ') +
                "|\n"
                "            " +
                blanks +
                "^^\n"
                "  cols 12-13: expected yellow on black, got light cyan on black\n"
                "row 7:\n"
                "  expected |" +
                std::string(80, ' ') +
                "|\n"
                "  actual   |" +
                std::string(80, ' ') +
                "|\n"
                "            ^\n"
                "  col 1: expected light grey on black, got blinking white on red\n");
}

}  // namespace

}  // namespace golden
