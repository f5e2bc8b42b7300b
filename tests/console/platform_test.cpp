/*
 * Checks the emulated text screen and keyboard, and the code page 437 tables behind them. Most
 * tests pass a key script and a drawing routine to run_with_keys, check return values inside the
 * routine, and then inspect the screen it hands back. Rows and columns count from 1 on a screen of
 * 25 by 80, and a run starts with the cursor at (1, 1) and colour 7. The Codepage tests call the
 * conversions directly, without a screen.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/screen/cp437.h"
#include "console/screen/platform.h"
#include "tests/harness/run_keys.h"

using namespace con;
using testing_support::run_with_keys;

namespace {

TEST(Platform, OutputWrapsPastColumn80AndStopsAtTheLastCell) {
  const auto run = run_with_keys("", [] {
    // ABC fills columns 78 to 80 and DE goes on at column 1 of row 4. On row 25 there is no next
    // row: X and Y take columns 79 and 80, and Z is dropped.
    _settextposition(3, 78);
    _outtext("ABCDE");
    _settextposition(25, 79);
    _outtext("XYZ");
  });
  EXPECT_EQ(run.screen.text_at(3, 78, 3), "ABC");
  EXPECT_EQ(run.screen.text_at(4, 1, 3), "DE ");
  EXPECT_EQ(run.screen.text_at(25, 79, 2), "XY");
  // Nothing scrolled: row 1 is still blank and Z went nowhere.
  EXPECT_EQ(run.screen.row_text(1), std::string(80, ' '));
  EXPECT_EQ(run.screen.text_at(1, 1, 1), " ");
}

TEST(Platform, PositionColourAndCursorCalls) {
  run_with_keys("", [] {
    // The setters return the value they replace, so the first call gives the starting position.
    EXPECT_EQ(_settextposition(5, 10), (rccoord{1, 1}));
    EXPECT_EQ(_gettextposition(), (rccoord{5, 10}));
    _outtext("hi\nx");
    EXPECT_EQ(_gettextposition(), (rccoord{6, 2}));
    EXPECT_EQ(_settextcolor(28), 7);
    EXPECT_EQ(_gettextcolor(), 28);
    EXPECT_EQ(_displaycursor(0), 1);
    EXPECT_EQ(_displaycursor(1), 0);
  });
}

TEST(Platform, CellsCarryForegroundBlinkAndBackground) {
  const auto run = run_with_keys("", [] {
    _settextposition(1, 1);
    // Text colours of 16 and up mean blinking: 30 is 14 plus 16. In the attribute byte, blink is
    // the top bit, the background the next three and the foreground the low four, hence 8e here
    // and 70 for black on 7.
    _settextcolor(30);
    _outtext("W");
    _settextcolor(0);
    _setbkcolor(7);
    _outtext("g");
  });
  EXPECT_EQ(run.screen.at(1, 1).attr, Attr::make(14, 0, true));
  EXPECT_EQ(run.screen.at(1, 2).attr, Attr::make(0, 7, false));
  EXPECT_EQ(run.screen.row_attrs(1).substr(0, 4), "8e70");
}

TEST(Platform, ControlBytesAreGlyphsNotCommands) {
  const auto run = run_with_keys("", [] {
    _settextposition(2, 1);
    // A terminal would take the first four bytes as the command to clear the screen. Here each of
    // the ten bytes must fill one cell.
    _outtext("\x1b[2J\x07\xFD\xF2\xDF\xF9\xCD");
  });
  EXPECT_EQ(run.screen.text_at(2, 1, 10), "\u2190[2J\u2022\u00B2\u2265\u2580\u2219\u2550");
}

TEST(Platform, ClearScreenBlanksAllRowsAndHomesTheCursor) {
  const auto run = run_with_keys("", [] {
    _settextposition(25, 1);
    _outtext("gone");
    _clearscreen();
    EXPECT_EQ(_gettextposition(), (rccoord{1, 1}));
  });
  EXPECT_EQ(run.screen.row_text(25), std::string(80, ' '));
}

TEST(Platform, AnExtendedKeyArrivesWholeAndKbhitSeesTheScanCode) {
  run_with_keys("a<F1>", [] {
    EXPECT_EQ(getch(), 'a');
    EXPECT_EQ(getch(), 0);
    // The scan code is a second byte of the same key press, so it must count as waiting once the
    // zero has been read.
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), 59);
    EXPECT_FALSE(kbhit());
  });
}

TEST(Platform, GetcheEchoesOrdinaryKeysButNotScanCodes) {
  const auto run = run_with_keys("q<F1>", [] {
    _settextposition(4, 4);
    EXPECT_EQ(getche(), 'q');
    EXPECT_EQ(getche(), 0);
    // Echoed as a character, 59 would put a semicolon after the q.
    EXPECT_EQ(getche(), 59);
  });
  EXPECT_EQ(run.screen.text_at(4, 4, 3), "q  ");
}

TEST(Platform, WholeScreenTextWindowKeepsPositionsAbsolute) {
  run_with_keys("", [] {
    _settextwindow(1, 1, 25, 80);
    _settextposition(7, 9);
    EXPECT_EQ(_gettextposition(), (rccoord{7, 9}));
  });
}

TEST(Platform, DumpGivesEveryRowsGlyphsThenEveryRowsAttributes) {
  const auto run = run_with_keys("", [] {
    _settextposition(3, 5);
    _settextcolor(14);
    _setbkcolor(1);
    _outtext("\xC9x");
  });
  std::vector<std::string> lines;
  std::istringstream dump(run.screen.dump());
  for (std::string line; std::getline(dump, line);) lines.push_back(line);
  // 25 lines of glyphs come first, then 25 of attributes, so row r has its attributes at index 24
  // + r. Each cell takes two hex digits there, which makes 160 characters for a row.
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_EQ(lines[0], std::string(80, ' '));
  EXPECT_EQ(lines[2], "    \u2554x" + std::string(74, ' '));
  // Row 3's attributes: light grey on black, then yellow on blue.
  EXPECT_EQ(lines[27].substr(0, 12), "070707071e1e");
  EXPECT_EQ(lines[27].size(), 160u);
  EXPECT_EQ(lines[49], run.screen.row_attrs(25));
}

TEST(Codepage, EveryByteHasAGlyphAndTypedGlyphsMapBack) {
  for (int b = 0; b < 256; ++b) EXPECT_NE(cp437_to_unicode[static_cast<size_t>(b)], 0u) << b;
  EXPECT_EQ(unicode_to_cp437(U'\u00B2'), 0xFD);
  EXPECT_EQ(unicode_to_cp437(U'\u2265'), 0xF2);
  // A character that the code page lacks gives no value, not a substitute byte.
  EXPECT_EQ(unicode_to_cp437(U'\u4E00'), std::nullopt);
  EXPECT_EQ(cp437_to_ascii(0xCD), '=');
  EXPECT_EQ(cp437_to_ascii(0xBA), '|');
}

// Texts of the screens as a terminal without UTF-8 shows them: they must
// still read as meant, and nothing beyond ASCII may reach it.
TEST(Codepage, ScreenTextsReadAsMeantInASCII) {
  struct Case {
    const char* shown;  // code page 437
    const char* ascii;
  };
  const Case cases[] = {
      {"\xF2 12,000 ft\xFD", "> 12,000 ft2"},
      {"\xC9\xCD\xCD\xCB\xCD\xBB", "+==+=+"},
      {"\xBA ab \xB3 \xC4\xC4 \xCC", "| ab | -- |"},
      {"\xB0\xDB\x82\x01", "##??"},
  };
  for (const Case& c : cases) {
    std::string ascii;
    // char may be signed, and then a byte such as 0xF2 would be negative without the cast.
    for (const char* p = c.shown; *p != '\0'; ++p) ascii += cp437_to_ascii(static_cast<uint8_t>(*p));
    EXPECT_EQ(ascii, c.ascii) << c.ascii;
  }
}

}  // namespace
