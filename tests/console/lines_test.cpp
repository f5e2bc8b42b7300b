/*
 * Exercises the helpers that take text apart: trimming, fixed windows, words with their columns,
 * and a cursor over lines. Columns count from 0, line numbers from 1. Both cursors move forward as
 * they are read, so the order of the calls within a test matters.
 */
#include "console/text/lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace con;

namespace {

TEST(TrimBlanks, EachEnd) {
  struct Case {
    const char* text;
    Ends ends;
    const char* trimmed;
  };
  const Case cases[] = {
      {"  a b  ", Ends::both, "a b"}, {"  a b  ", Ends::leading, "a b  "}, {"  a b  ", Ends::trailing, "  a b"},
      {"    ", Ends::both, ""},       {"    ", Ends::leading, ""},         {"    ", Ends::trailing, ""},
      {"", Ends::both, ""},           {"\ta\t", Ends::both, "\ta\t"},  // only blanks are trimmed
  };
  for (const Case& c : cases) EXPECT_EQ(trim_blanks(c.text, c.ends), c.trimmed) << '[' << c.text << ']';
}

TEST(Words, WindowsWordsAndTheCursor) {
  EXPECT_EQ(window("ABCDEF", 2, 3), "CDE");
  EXPECT_EQ(window("ABCDEF", 4), "EF");
  EXPECT_EQ(window("ABC", 3, 2), "");
  EXPECT_EQ(first_word("   one two"), "one");
  EXPECT_EQ(first_word("    "), "");
  const Word past = word_from("ab", 5);
  EXPECT_EQ(past.text, "");
  // A start past the end is pulled back to the length of the text, here from 5 to 2.
  EXPECT_EQ(past.column, 2u);

  WordCursor words("  12  X 34   56");
  EXPECT_EQ(words.peek().column, 2u);
  EXPECT_EQ(words.next().text, "12");
  EXPECT_EQ(words.next().text, "X");
  // Jumping to column 14 lands on the second digit of 56 and passes over 34, which has not been
  // read; the next word is then empty.
  const Word jumped = words.from(14);
  EXPECT_EQ(jumped.text, "6");  // from a column inside a word, the rest of it
  EXPECT_EQ(jumped.column, 14u);
  EXPECT_EQ(words.next().text, "");
}

TEST(LineCursor, TakesSkipsAndFinds) {
  LineCursor lines("one\r\ntwo\nthree CITY\nfour\nfive");
  EXPECT_TRUE(lines.has_lines(5));
  EXPECT_FALSE(lines.has_lines(6));
  EXPECT_EQ(lines.take(), "one");
  EXPECT_EQ(lines.line_number(), 1u);
  std::string_view line;
  // The search begins at the second line, passes over it and takes the match as well, so skip(1)
  // drops "four" and the next line is "five".
  ASSERT_TRUE(lines.find("CITY", line));
  EXPECT_EQ(line, "three CITY");
  lines.skip(1);
  ASSERT_TRUE(lines.next(line));
  EXPECT_EQ(line, "five");
  EXPECT_TRUE(lines.at_end());
  EXPECT_FALSE(lines.next(line));
  EXPECT_EQ(line, "five");  // left alone at the end
  EXPECT_EQ(lines.take(), "");
  lines.skip(3);
  EXPECT_FALSE(lines.has_lines(1));
  // Skipping past the end does not inflate the count: it stays at the five lines that exist.
  EXPECT_EQ(lines.line_number(), 5u);

  LineCursor search("a\nb\n");
  EXPECT_FALSE(search.find("z", line));
  EXPECT_TRUE(search.at_end());
}

}  // namespace
