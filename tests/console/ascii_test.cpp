/*
 * Checks the con::ascii character helpers against small tables of cases, chosen mostly at the
 * edges of the ASCII ranges and among bytes above them. The expected values are written out, so
 * nothing is compared with the locale-dependent C functions.
 */
#include "console/text/ascii.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace con::ascii;

namespace {

TEST(Ascii, ClassesAreTheAsciiOnesWhateverTheLocale) {
  std::setlocale(LC_ALL, "");  // a Latin-1 or UTF-8 locale must not widen them
  struct Case {
    int c;
    bool digit, letter, space;
  };
  // '@', '[', '`' and '{' are the direct neighbours of A, Z, a and z, and '\x0e' follows '\r', so
  // a range that is off by one fails here. -23 is the byte 0xE9 read as a signed char.
  const Case cases[] = {
      {'0', true, false, false},    {'9', true, false, false},
      {'a', false, true, false},    {'Z', false, true, false},
      {'@', false, false, false},   {'[', false, false, false},
      {'`', false, false, false},   {'{', false, false, false},
      {' ', false, false, true},    {'\t', false, false, true},
      {'\r', false, false, true},   {'\x0e', false, false, false},
      {0xE9, false, false, false},  {-23, false, false, false},
      {0x1F4, false, false, false},  // é, a byte as char, a key
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_digit(c.c), c.digit) << c.c;
    EXPECT_EQ(is_letter(c.c), c.letter) << c.c;
    EXPECT_EQ(is_letter_or_digit(c.c), c.letter || c.digit) << c.c;
    EXPECT_EQ(is_space(c.c), c.space) << c.c;
  }
  // The locale belongs to the whole process, so it is reset for the tests that follow.
  std::setlocale(LC_ALL, "C");
}

TEST(Ascii, CaseChangesTouchOnlyAsciiLetters) {
  struct Case {
    char in, upper, lower;
  };
  const Case cases[] = {{'a', 'A', 'a'}, {'Z', 'Z', 'z'},          {'5', '5', '5'},         {'@', '@', '@'},
                        {'{', '{', '{'}, {'\xe9', '\xe9', '\xe9'}, {'\xc9', '\xc9', '\xc9'}};
  for (const Case& c : cases) {
    EXPECT_EQ(to_upper(c.in), c.upper) << c.in;
    EXPECT_EQ(to_lower(c.in), c.lower) << c.in;
  }
  for (char c : {'\0', '\t', '\x1f', '\x7f'}) EXPECT_EQ(control_to_blank(c), ' ') << int(c);
  for (char c : {' ', 'a', '~', '\x80', '\xff'}) EXPECT_EQ(control_to_blank(c), c) << int(c);
  std::string name = "abcdef";
  upper_case_front(name, 3);
  EXPECT_EQ(name, "ABCdef");
  // A count beyond the six characters stops at the end of the string.
  upper_case_front(name, 99);
  EXPECT_EQ(name, "ABCDEF");
  EXPECT_TRUE(equal_ignoring_case("Proj.Kst", "PROJ.KST"));
  EXPECT_FALSE(equal_ignoring_case("PROJ.KST", "PROJ.KS"));
  EXPECT_FALSE(equal_ignoring_case("\xe9", "\xc9"));  // é and É are not ASCII letters
}

}  // namespace
