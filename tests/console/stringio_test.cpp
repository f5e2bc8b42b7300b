/*
 * Checks typed entry, the yes/no question, the message writers of both programs and the small
 * string helpers. The screen tests feed a key script to a routine through run_with_keys, then look
 * at its result, the text it stored, the cells it drew and sometimes the keys it left unread. The
 * lighting_io and envelope_io versions of a routine differ in what they return and clear, so each
 * is checked on its own. The string helpers work on plain buffers and need no screen.
 */
#include "console/text/stringio.h"
#include "console/widgets/entry.h"
#include "console/widgets/messages.h"

#include <gtest/gtest.h>

#include <string>

#include "console/screen/platform.h"
#include "tests/harness/run_keys.h"

using namespace con;
using testing_support::run_with_keys;

namespace {

struct Entry {
  std::string text;
  // Starts at a value that none of the tests expects, so an entry that never returned is not taken
  // for a success.
  int16_t result = -1;
  con::Screen screen;
};

Entry file_entry(std::string_view keys, int16_t chr_count, size_t buffer_size = 33) {
  Entry e;
  // The filling of # makes a missing terminator visible: c_str() below would run on into it.
  std::string buffer(buffer_size, '#');
  const auto run = run_with_keys(keys, [&] {
    _settextposition(10, 5);
    e.result = get_file_strg(buffer, chr_count);
  });
  e.text = buffer.c_str();
  e.screen = run.screen;
  return e;
}

TEST(FileNameEntry, Cases) {
  struct Case {
    const char* keys;
    int16_t count;
    const char* text;
    int16_t result;
    const char* shown;
  };
  // The trailing blanks in the last column matter, because they show that a refused or erased
  // character left nothing on the screen.
  const Case cases[] = {
      {"ABCDEFGH", 8, "ABCDEFGH", 0, "ABCDEFGH"},  // the 8th character ends the entry
      {"AB. C<Enter>", 8, "ABC", 0, "ABC     "},   // full stop and space refused silently
      {"<BS>A<Enter>", 8, "A", 0, "A       "},     // Backspace on an empty entry does nothing
      {"AB<BS><Enter>", 8, "A", 0, "A       "},    // Backspace blanks the B
      {"A<F1>B<Enter>", 8, "AB", 0, "AB      "},   // an extended key changes nothing
      {"X!#$%&'()-:@\\^_`{}~<Enter>", 30, "X!#$%&'()-:@\\^_`{}~", 0, "X!#$%&'()-:@\\^_`{}~"},
      {"A\"*+,/;<Lt>=>?[]|B<Enter>", 30, "AB", 0, "AB   "},
      {"AB<Esc>", 8, "AB", 1, "AB      "},  // Esc keeps what was typed
      // the screen's characters beyond ASCII are part of a name; one it lacks is no key
      {"Bü€ro<Enter>", 8, "B\x81ro", 0, "Büro    "},
  };
  for (const Case& c : cases) {
    const Entry e = file_entry(c.keys, c.count);
    EXPECT_EQ(e.text, c.text) << c.keys;
    EXPECT_EQ(e.result, c.result) << c.keys;
    // The length is counted in screen cells, since a character such as ü is one cell but two bytes
    // of UTF-8.
    EXPECT_EQ(e.screen.text_at(10, 5, testing_support::cells_of(c.shown)), c.shown) << c.keys;
  }
}

// The count allows 30 characters but the buffer has 4 bytes, so three letters and the terminator
// fit. The entry ends there with result 0, though no Enter was typed.
TEST(FileNameEntry, NeverWritesPastASmallBuffer) {
  const Entry e = file_entry("ABCDEFGHIJ", 30, 4);
  EXPECT_EQ(e.text, "ABC");
  EXPECT_EQ(e.result, 0);
}

TEST(ShortCodeEntry, AcceptsLettersDigitsSpaceAndStopsOnExtendedKeys) {
  std::string buffer(10, '#');
  int16_t result = -1;
  // The hyphen is refused without ending the entry; the Right key ends it with result 0.
  run_with_keys("a 1-<Right>", [&] { result = get_alnum_strg(buffer, 5); });
  EXPECT_EQ(result, 0);
  EXPECT_STREQ(buffer.c_str(), "a 1");

  // Esc gives 27 here, while the file name entry gives 1 for it.
  run_with_keys("ab<Esc>", [&] { result = get_alnum_strg(buffer, 5); });
  EXPECT_EQ(result, 27);

  // A character the screen lacks ends no entry.
  run_with_keys("a€b<Enter>", [&] { result = get_alnum_strg(buffer, 5); });
  EXPECT_EQ(result, 0);
  EXPECT_STREQ(buffer.c_str(), "ab");
}

// Only y, n in either case and Esc end the question. The count of keys left shows that nothing
// after the answer is read: "Nx" leaves the x.
TEST(YesNo, IgnoresOtherKeysAndAnswers) {
  struct Case {
    const char* keys;
    int16_t answer;
    size_t left;
  };
  const Case cases[] = {{"<F1> <Enter>y", 1, 0}, {"Nx", 0, 1}, {"<Esc>", 27, 0}, {"qY", 1, 0}};
  for (const Case& c : cases) {
    int16_t answer = -1;
    const auto run = run_with_keys(c.keys, [&] { answer = yesno(); });
    EXPECT_EQ(answer, c.answer) << c.keys;
    EXPECT_EQ(run.keys_left, c.left) << c.keys;
  }
}

TEST(MessageWriter, LightingFormWithoutWaitLeavesCursorAfterTextAndColourAsBefore) {
  run_with_keys("", [] {
    _settextcolor(11);
    _settextposition(3, 3);
    lighting_io::ScrPutS("Hello", 10, 20, 14, 0);
    // "Hello" covers columns 20 to 24, so the cursor stands at 25. Without a wait the position is
    // not restored, but the colour is.
    EXPECT_EQ(_gettextposition(), (rccoord{10, 25}));
    EXPECT_EQ(_gettextcolor(), 11);
  });
}

TEST(MessageWriter, LightingFormWaitsAndKeepsThePromptOnRow25) {
  const auto run = run_with_keys("<F2>z", [] {
    _settextposition(3, 3);
    lighting_io::ScrPutS("Saved", 24, 1, 14, 1);
    EXPECT_EQ(_gettextposition(), (rccoord{3, 3}));
    // Had the wait taken just the leading zero of F2, this would read its scan code, 60.
    EXPECT_EQ(getch(), 'z');  // both bytes of F2 were taken by the wait
  });
  EXPECT_EQ(run.screen.text_at(25, 1, 27), "Press any key to continue> ");
  EXPECT_EQ(run.screen.at(25, 1).attr.fg(), 14);
  EXPECT_EQ(run.screen.text_at(24, 1, 5), "Saved");
}

// For an extended key the scan code is returned, not the zero before it. Unlike the lighting form,
// this one removes its prompt after the key.
TEST(MessageWriter, EnvelopeFormReturnsTheKeyAndClearsRow25) {
  int16_t key = -1;
  const auto run = run_with_keys("<F2>", [&] {
    _settextposition(3, 3);
    key = envelope_io::ScrPutS("Oops", 24, 1, 12, 1);
    EXPECT_EQ(_gettextposition(), (rccoord{3, 3}));
  });
  EXPECT_EQ(key, 60);
  EXPECT_EQ(run.screen.row_text(25), std::string(80, ' '));
  EXPECT_EQ(envelope_io::ScrPutS("", 1, 1, 7, 0), 0);
}

TEST(ClearToEndOfLine, ExtentsOfBothPrograms) {
  struct Case {
    bool envelope;
    int16_t row, col;
    int blanks;
  };
  // The lighting form stops before column 80, so from column 80 it blanks nothing and from column
  // 1 it blanks 79 cells. The envelope form includes column 80, except on row 25: from column 71
  // of row 3 it blanks 10.
  const Case cases[] = {{false, 5, 80, 0}, {false, 5, 1, 79}, {false, 25, 1, 79},
                        {true, 25, 1, 79}, {true, 24, 1, 80}, {true, 3, 71, 10}};
  for (const Case& c : cases) {
    const auto run = run_with_keys("", [&] {
      // The whole screen is filled with x first, so the blanks counted below can come only from
      // the clearing.
      for (int r = 1; r <= 25; ++r) {
        _settextposition(static_cast<int16_t>(r), 1);
        _outtext(std::string(r == 25 ? 79 : 80, 'x'));
      }
      _settextposition(25, 80);
      _outtext("x");
      _settextposition(c.row, c.col);
      c.envelope ? envelope_io::scrn_clreol() : lighting_io::scrn_clreol();
    });
    const std::string row = run.screen.row_bytes(c.row);
    EXPECT_EQ(std::count(row.begin(), row.end(), ' '), c.blanks) << c.envelope << " " << c.row << "," << c.col;
  }
}

TEST(Substrings, CopyDeleteAndFind) {
  char out[32];
  // Both positions count from 0 and are inclusive: 2 to 4 of BUILDING is I, L, D. A last position
  // before the first gives an empty string.
  strgcopy("BUILDING", 2, 4, out);
  EXPECT_STREQ(out, "ILD");
  strgcopy("BUILDING", 3, 2, out);
  EXPECT_STREQ(out, "");
  strgcopy("AB", 1, 40, out);  // a window past the end stops at the end
  EXPECT_STREQ(out, "B");
  char tiny[3];
  // The size of the target also limits the copy: three bytes hold two letters and the terminator.
  strgcopy("BUILDING", 0, 7, tiny);
  EXPECT_STREQ(tiny, "BU");

  // Here the start counts from 1 and the next number is a length, so 3 and 2 remove C and D. A
  // length past the end removes the rest, and a start past the end removes nothing.
  substrg_del("ABCDEF", 3, 2, out);
  EXPECT_STREQ(out, "ABEF");
  substrg_del("ABCDEF", 4, 25, out);
  EXPECT_STREQ(out, "ABC");
  substrg_del("ABC", 9, 1, out);
  EXPECT_STREQ(out, "ABC");

  // Positions count from 1, which leaves 0 free to mean not found.
  EXPECT_EQ(substrg_pos("AB CD", ' '), 3);
  EXPECT_EQ(substrg_pos("ABCD", ' '), 0);
}

// A negative count does nothing, and a count above the size of the buffer stops at its end.
TEST(Substrings, ZeroFillIsBounded) {
  char buf[4] = {'a', 'b', 'c', 'd'};
  zero_fill(buf, -1);
  EXPECT_EQ(buf[0], 'a');
  zero_fill(buf, 2);
  EXPECT_EQ(buf[1], '\0');
  EXPECT_EQ(buf[2], 'c');
  zero_fill(buf, 100);
  EXPECT_EQ(buf[3], '\0');
}

TEST(PutAtAndHere, RestoreCursorAndColour) {
  const auto run = run_with_keys("", [] {
    _settextcolor(7);
    _settextposition(2, 2);
    ScrPutAt("AT", 9, 9, 12);
    EXPECT_EQ(_gettextposition(), (rccoord{2, 2}));
    EXPECT_EQ(_gettextcolor(), 7);
    // The text is written from the cursor at (2, 2), which then returns there instead of staying
    // after the last letter.
    ScrPutHere("HERE", 15);
    EXPECT_EQ(_gettextposition(), (rccoord{2, 2}));
    EXPECT_EQ(_gettextcolor(), 7);
  });
  EXPECT_EQ(run.screen.text_at(9, 9, 2), "AT");
  EXPECT_EQ(run.screen.at(9, 9).attr.fg(), 12);
  EXPECT_EQ(run.screen.text_at(2, 2, 4), "HERE");
}

}  // namespace
