/*
 * Checks how raw terminal bytes turn into the program's keys, covering function and cursor keys,
 * characters beyond ASCII, mouse reports and input that arrives in pieces. Most tests are tables
 * of bytes and expected keys run through `decode_all`, which plays the part of the reading loop;
 * the split-input tests call `decode` directly to see its byte counts. A count of 0 means that
 * more bytes are needed and the caller must offer the same bytes again with the new ones behind
 * them. What characters beyond ASCII become depends on the locale, so those tests set one before
 * decoding.
 */
#include "console/screen/keydecoder.h"

#include <gtest/gtest.h>

#include <string>

#include "console/screen/keys.h"
#include "console/screen/mouse.h"
#include "tests/harness/in_locale.h"

using namespace con;

namespace {

// Typed characters are read in the encoding of the locale.
using testing_support::InLocale;

// The key expected for a well-formed character that the screen cannot show. Malformed bytes give
// no key at all, so the tables keep the two outcomes apart.
const std::string refused = extended(scan::unavailable_char);

// Decodes all of `bytes` as a terminal delivers them, treating the end of
// the input as the end of the Esc delay.
std::string decode_all(const KeyDecoder& decoder, std::string bytes) {
  std::string out;
  while (!bytes.empty()) {
    // `used` counts bytes taken, not keys made: a swallowed sequence is taken while `out` stays as
    // it was.
    size_t used = decoder.decode(bytes, false, out);
    // Nothing more will come, so the second call says the wait is over. It must take at least one
    // byte, or this loop would never end.
    if (used == 0) used = decoder.decode(bytes, true, out);
    bytes.erase(0, used);
  }
  return out;
}

TEST(KeyDecoder, TerminalBytesBecomeTwoByteKeys) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string keys;
  };
  // Some literals are split because a hex escape takes in every hex digit after it: "\x1b"
  // followed directly by "d" would be read as one escape, \x1bd. The ctrl-space text needs its
  // explicit length 2, since a plain literal would end at the NUL.
  const Case cases[] = {
      {"printable", "aZ9 .", "aZ9 ."},
      {"enter as CR or LF", "\r\n", "\r\r"},
      {"backspace as BS or DEL", std::string("\x08\x7f"), "\b\b"},
      {"lone esc", "\x1b", "\x1b"},
      {"F1 xterm", "\x1bOP", extended(59)},
      {"F1 linux console", "\x1b[[A", extended(59)},
      {"F1 rxvt", "\x1b[11~", extended(59)},
      {"F5 linux console", "\x1b[[E", extended(63)},
      {"F5..F10", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
       extended(63) + extended(64) + extended(65) + extended(66) + extended(67) + extended(68)},
      {"ctrl-F10 xterm", "\x1b[21;5~", extended(103)},
      {"ctrl-F10 rxvt", "\x1b[21^", extended(103)},
      {"arrows normal and application mode", "\x1b[A\x1bOB\x1b[C\x1bOD",
       extended(72) + extended(80) + extended(77) + extended(75)},
      {"home and end variants", "\x1b[H\x1bOH\x1b[1~\x1b[7~\x1b[F\x1bOF\x1b[4~\x1b[8~",
       extended(71) + extended(71) + extended(71) + extended(71) + extended(79) + extended(79) + extended(79) +
           extended(79)},
      {"ins del pgup pgdn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", extended(82) + extended(83) + extended(73) + extended(81)},
      {"alt+digit as F-keys",
       "\x1b"
       "1\x1b"
       "9\x1b"
       "0",
       extended(59) + extended(67) + extended(68)},
      {"esc d as ctrl-F10",
       "\x1b"
       "d",
       extended(103)},
      {"esc then a letter", "\x1by", "\x1by"},
      {"unknown sequences are swallowed", "\x1b[99~x\x1bOZy\x1bO1;2Pz\x1bO5Rw", "xyzw"},
      {"ctrl-space is no key", std::string("\0a", 2), "a"},
  };
  // One decoder serves all rows, so a row also fails if an earlier one leaves something behind in
  // it.
  const KeyDecoder decoder;
  for (const Case& c : cases) EXPECT_EQ(decode_all(decoder, c.bytes), c.keys) << c.what;
}

TEST(KeyDecoder, WaitsForTheRestOfASplitSequence) {
  const KeyDecoder decoder;
  std::string out;
  EXPECT_EQ(decoder.decode("\x1b", false, out), 0u);
  EXPECT_EQ(decoder.decode("\x1b[", false, out), 0u);
  // ESC [ 2 could still become Ins (ESC [ 2 ~) or F10 (ESC [ 2 1 ~), so nothing may be decided
  // yet.
  EXPECT_EQ(decoder.decode("\x1b[2", false, out), 0u);
  EXPECT_EQ(decoder.decode("\x1b[21", false, out), 0u);
  EXPECT_EQ(out, "");
  EXPECT_EQ(decoder.decode("\x1b[21~", false, out), 5u);
  EXPECT_EQ(out, extended(68));
}

TEST(KeyDecoder, UtfEightCharactersBecomeTheirScreenCodes) {
  const InLocale utf8("C.UTF-8");
  struct Case {
    const char* what;
    std::string bytes;
    std::string keys;
  };
  // E0 83 A9 is a three-byte spelling of U+00E9, which fits in two, so all three bytes go and only
  // "q" is left. In CF CF 80 the first CF is dropped alone, and the second still forms pi with 80.
  const Case cases[] = {
      {"letters of the screen's character set", "B\xC3\xBCr\xC3\xB6", "B\x81r\x94"},
      {"pi", "\xCF\x80", "\xE3"},
      {"superscript two typed is a character, not a key", "\xC2\xB2", "\xFD"},
      {"pound sign and n with tilde", "\xC2\xA3\xC3\xB1", "\x9C\xA4"},
      {"a character the screen lacks is refused", "\xE4\xB8\x80z", refused + "z"},
      {"the euro sign is refused", "\xE2\x82\xAC", refused},
      {"a glyph of a control code is refused, not typed as the control", "\xE2\x98\xBA", refused},
      {"beyond the basic plane", "\xF0\x9F\x98\x80.", refused + "."},
      {"stray continuation byte", "\x80q", "q"},
      {"an overlong form is no character", "\xE0\x83\xA9q", "q"},
      {"a character cut short by the next one", "\xCF\xCF\x80", "\xE3"},
      {"a byte that begins no character",
       "\xFF"
       "a",
       "a"},
  };
  const KeyDecoder decoder;
  for (const Case& c : cases) EXPECT_EQ(decode_all(decoder, c.bytes), c.keys) << c.what;
}

TEST(KeyDecoder, WaitsForTheRestOfACharacterSplitAcrossReads) {
  const InLocale utf8("C.UTF-8");
  const KeyDecoder decoder;
  std::string out;
  // E4 opens a three-byte character and only two bytes are here.
  EXPECT_EQ(decoder.decode("\xE4\xB8", false, out), 0u);
  EXPECT_EQ(decoder.decode("\xE4\xB8", true, out), 2u);  // it never ended: no key
  EXPECT_EQ(out, "");
  EXPECT_EQ(decoder.decode("\xFF", false, out), 1u);  // can begin no character: no wait
  EXPECT_EQ(decoder.decode("\xC3", false, out), 0u);
  EXPECT_EQ(decoder.decode("\xC3\xBC", false, out), 2u);
  // `out` is never cleared, so this also shows that the cut-off character and the FF added
  // nothing.
  EXPECT_EQ(out, "\x81");
}

TEST(KeyDecoder, BytesBeyondAsciiAreNoCharacterInTheCLocale) {
  const InLocale plain("C");
  const KeyDecoder decoder;
  EXPECT_EQ(decode_all(decoder, "B\xC3\xBCr"), "Br");
}

TEST(KeyDecoder, SequencesFromTheTerminalDescriptionWin) {
  KeyDecoder decoder;
  decoder.add_sequence("\x1b[24;5~", scan::ctrl_f10);
  // ESC O P is F1 by default; once added as F2 it must give 60 instead of 59.
  decoder.add_sequence("\x1bOP", scan::fn(2));
  EXPECT_EQ(decode_all(decoder, "\x1b[24;5~\x1bOP"), extended(103) + extended(60));
}

// Key scripts type characters beyond ASCII as the keyboard does.
TEST(KeyScript, CharactersBeyondAsciiAreTypedAsTheKeyboardTypesThem) {
  EXPECT_EQ(key_script("Bürö"), "B\x81r\x94");
  EXPECT_EQ(key_script("a€<F1>"), "a" + refused + extended(59));
  EXPECT_EQ(key_script("<Unavailable>"), refused);
  EXPECT_EQ(key_script("\xFCx"), "\xFCx");  // a byte that is no UTF-8 stands for itself
  // On the way back, a byte beyond ASCII is written as its hex code, not as the character it
  // shows.
  EXPECT_EQ(key_script_of("B\x81" + refused), "B<x81><Unavailable>");
}

// Takes the row first, while the terminal's reports give the column first.
std::string mouse(MouseEvent::Action action, int row, int col) { return mouse_bytes({action, row, col, 1}); }

// A report that makes no event must still be consumed whole, or its digits would arrive as typed
// text; the "x" after such reports shows where decoding resumes.
TEST(KeyDecoder, MouseReportsBecomeMouseEventsAndNeverTypedCharacters) {
  using Action = MouseEvent::Action;
  struct Case {
    const char* what;
    std::string bytes;
    std::string keys;
  };
  // The newer form is button;column;row, so 0;5;24 is the left button at row 24, column 5. Button
  // 24 is the left button with alt (8) and ctrl (16). The older form sends three bytes, each 32
  // too high: space, "$" and "8" are button 0, column 4 and row 24, and "a" is 65, wheel down.
  const Case cases[] = {
      {"left press, column then row", "\x1b[<0;5;24M", mouse(Action::press, 24, 5)},
      {"left release", "\x1b[<0;5;24m", mouse(Action::release, 24, 5)},
      {"corners of the screen", "\x1b[<0;1;1M\x1b[<0;80;25M",
       mouse(Action::press, 1, 1) + mouse(Action::press, 25, 80)},
      {"wheel up and down", "\x1b[<64;10;3M\x1b[<65;10;3M",
       mouse(Action::wheel_up, 3, 10) + mouse(Action::wheel_down, 3, 10)},
      {"shift, alt and ctrl held change nothing", "\x1b[<4;2;2M\x1b[<24;2;2M",
       mouse(Action::press, 2, 2) + mouse(Action::press, 2, 2)},
      {"keys around a report", "a\x1b[<0;3;4Mb\x1bOP", "a" + mouse(Action::press, 4, 3) + "b" + extended(59)},
      {"middle and right buttons are none", "\x1b[<1;3;3M\x1b[<2;3;3Mx", "x"},
      {"motion with a button held is none", "\x1b[<32;3;3Mx", "x"},
      {"a wheel release is none", "\x1b[<64;3;3mx", "x"},
      {"column outside 80", "\x1b[<0;81;3Mx", "x"},
      {"row outside 25", "\x1b[<0;3;26Mx", "x"},
      {"position 0", "\x1b[<0;0;3Mx", "x"},
      {"two numbers", "\x1b[<0;3Mx", "x"},
      {"four numbers", "\x1b[<0;3;4;5Mx", "x"},
      {"an empty number", "\x1b[<0;;4Mx", "x"},
      {"a number too big", "\x1b[<0;99999999999;4Mx", "x"},
      {"another final byte", "\x1b[<0;3;4Hx", "x"},
      {"a control byte cuts it off", "\x1b[<0;3\r", "\r"},
      {"cut off by the end of the input", "\x1b[<0;3;", ""},
      {"the older form: press, release, wheel", "\x1b[M $8\x1b[M#$8\x1b[Ma$8",
       mouse(Action::press, 24, 4) + mouse(Action::release, 24, 4) + mouse(Action::wheel_down, 24, 4)},
      {"the older form outside 80x25, and another button",
       "\x1b[M \x7f"
       "8\x1b[M!$8x",
       "x"},
      {"the older form cut off", "\x1b[M $", ""},
  };
  const KeyDecoder decoder;
  for (const Case& c : cases) EXPECT_EQ(decode_all(decoder, c.bytes), c.keys) << c.what;
}

TEST(KeyDecoder, AMouseReportSplitOverReadsWaitsForItsEnd) {
  const KeyDecoder decoder;
  const std::string report = "\x1b[<0;12;7M";
  // Tries every proper prefix, from ESC alone up to the report without its final M; none may be
  // taken or typed early.
  for (size_t cut = 1; cut < report.size(); ++cut) {
    std::string out;
    EXPECT_EQ(decoder.decode(report.substr(0, cut), false, out), 0u) << cut;
    EXPECT_EQ(out, "") << cut;
  }
  std::string out;
  EXPECT_EQ(decoder.decode(report, false, out), report.size());
  EXPECT_EQ(out, mouse(MouseEvent::Action::press, 7, 12));
}

}  // namespace
