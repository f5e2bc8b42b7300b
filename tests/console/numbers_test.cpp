/*
 * Checks how text becomes a number under a form that says whether a sign or a fraction is allowed,
 * whether the whole text must be used, and what the largest value is. A table covers accepted and
 * refused spellings. Two random tests then compare results for exact equality, one with the
 * standard library's conversion and one between the quick and the full reader. Their seeds are
 * fixed, so each run tries the same texts.
 */
#include "console/text/numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>

using con::NumberForm;
using con::read_number;

namespace {

// The default form takes digits alone, must use up the whole text and has no upper limit.
constexpr NumberForm whole{};
constexpr NumberForm decimal{.fraction = true};
constexpr NumberForm signed_decimal{.sign = true, .fraction = true};
// With fill off, reading stops at the first character that does not fit and the rest is ignored:
// 12.5.3 gives 12.5.
constexpr NumberForm decimal_in_front{.fraction = true, .fill = false};
constexpr NumberForm whole_in_front{.fill = false};
constexpr NumberForm whole_to_999{.largest = 999};

TEST(ReadNumber, FormsAndRefusals) {
  // 400 nines lie beyond the largest double, and the next text, about 1e-401, lies below the
  // smallest one above zero.
  const std::string huge(400, '9');
  const std::string tiny = "0." + std::string(400, '0') + "1";
  struct Case {
    std::string text;
    NumberForm form;
    std::optional<double> value;
  };
  // The limit caps large values, so 1000 becomes 999, but it does not rescue a negative number too
  // big for a double: the last case is refused.
  const Case cases[] = {
      {"12", whole, 12},
      {"12.5", whole, std::nullopt},  // no fraction in a whole number
      {"12.5", decimal, 12.5},
      {"5.", decimal, 5},
      {".5", decimal, 0.5},
      {".", decimal, std::nullopt},
      {"", decimal, std::nullopt},
      {"1.2.3", decimal, std::nullopt},
      {" 1", decimal, std::nullopt},  // blanks are the caller's to trim
      {"1 ", decimal, std::nullopt},
      {"-3", decimal, std::nullopt},
      {"-3", signed_decimal, -3},
      {"+3.25", signed_decimal, 3.25},
      {"+", signed_decimal, std::nullopt},
      {"--3", signed_decimal, std::nullopt},
      {"inf", signed_decimal, std::nullopt},
      {"nan", signed_decimal, std::nullopt},
      {"0x10", signed_decimal, std::nullopt},
      {"1e9", signed_decimal, std::nullopt},
      {"12a", whole_in_front, 12},
      {"12.5.3", decimal_in_front, 12.5},
      {"12.5", whole_in_front, 12},
      {"a12", whole_in_front, std::nullopt},
      {"1000", whole_to_999, 999},  // saturates
      {huge, whole_to_999, 999},
      {huge, decimal, std::nullopt},  // beyond double with no limit: refused
      {tiny, decimal, std::nullopt},
      {"-" + huge, NumberForm{.sign = true, .largest = 999}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(read_number(c.text, c.form), c.value) << c.text.substr(0, 20);
}

// Every decimal text reads as the double the standard library's correctly
// rounded conversion gives, short texts and long ones alike.
TEST(ReadNumber, DecimalsAsTheStandardConversion) {
  std::mt19937_64 random(20261222);
  for (int n = 0; n < 200000; ++n) {
    std::string text;
    const int length = std::uniform_int_distribution<int>(1, 22)(random);
    // Both -1 and a value equal to the length leave the text without a point, since k reaches
    // neither. A 0 puts the point in front, as in .52, and at least one digit is present in any
    // case.
    const int point = std::uniform_int_distribution<int>(-1, length)(random);
    for (int k = 0; k < length; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected, std::chars_format::fixed);
    const std::optional<double> got = read_number(text, {.fraction = true});
    ASSERT_TRUE(got.has_value()) << text;
    ASSERT_EQ(*got, expected) << text;
  }
}

// The quick reading of a few plain digits gives what the full reader gives,
// saturation included, on either side of the length it takes.
TEST(ReadNumber, QuickDigitsAsTheFullReader) {
  std::mt19937 random(20261222);
  const NumberForm forms[] = {whole, decimal, whole_to_999, NumberForm{.fill = false}};
  for (int n = 0; n < 20000; ++n) {
    // One to ten digits, leading zeros included. Under the 999 limit, a text such as 4821 must
    // give 999 from both readers.
    std::string digits(1 + random() % 10, '0');
    for (char& c : digits) c = static_cast<char>('0' + random() % 10);
    for (const NumberForm& form : forms) {
      double quick = -1, full = -1;
      ASSERT_TRUE(con::read_number_into(digits, form, quick)) << digits;
      ASSERT_TRUE(con::read_any_number_into(digits, form, full)) << digits;
      ASSERT_EQ(quick, full) << digits;
    }
  }
}

}  // namespace
