/*
 * Checks the number reader in two ways: against a table of accepted and refused texts, and against
 * a second reader on random texts. A NumberForm says what a text may contain, whether the number
 * must fill it, and at what value a large one saturates; a refused text gives an empty optional.
 * The random tests compare with std::from_chars for exact equality, and the last one compares the
 * reader's quick and full entry points with each other.
 */
#include "console/text/numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>

using con::NumberForm;
using con::read_number;

namespace {

// The forms differ from the default by the named members alone. By default a number is unsigned,
// has neither fraction nor exponent, and must take up the whole text; with fill off, a number at
// the front is enough and the rest is ignored.
constexpr NumberForm whole{};
constexpr NumberForm decimal{.fraction = true};
constexpr NumberForm signed_decimal{.sign = true, .fraction = true};
constexpr NumberForm decimal_in_front{.fraction = true, .fill = false};
constexpr NumberForm whole_in_front{.fill = false};
constexpr NumberForm whole_to_999{.largest = 999};
constexpr NumberForm scientific{.fraction = true, .exponent = true};
constexpr NumberForm scientific_in_front{.fraction = true, .fill = false, .exponent = true};
constexpr NumberForm signed_scientific{.sign = true, .fraction = true, .exponent = true};
constexpr NumberForm scientific_to_999{.fraction = true, .exponent = true, .largest = 999};

TEST(ReadNumber, FormsAndRefusals) {
  // Both texts lie outside the range of a double: 400 nines are close to 1e400, and the other is
  // 1e-401. The first may saturate if the form has a largest value; the second is refused and does
  // not become 0.
  const std::string huge(400, '9');
  const std::string tiny = "0." + std::string(400, '0') + "1";
  struct Case {
    std::string text;
    NumberForm form;
    std::optional<double> value;
  };
  // Range is judged on the value, not on the exponent as written: "0e400" is plain 0, while
  // "0.001e312" is 1e309, too big for a double, and so becomes 999 under that limit. Without fill,
  // an exponent lacking digits is left unread, so "1e+" gives 1.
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
      // An exponent, as the C library's atof takes it.
      {"1e9", scientific, 1e9},
      {"1E9", scientific, 1e9},
      {"1e+9", scientific, 1e9},
      {"25e-1", scientific, 2.5},
      {".5e1", scientific, 5},
      {"5.e1", scientific, 50},
      {"0e400", scientific, 0},
      {"-1e3", signed_scientific, -1000},
      {"1e", scientific, std::nullopt},  // the "e" is no part of the number
      {"1e", scientific_in_front, 1},
      {"1e+", scientific_in_front, 1},
      {"1e5x", scientific_in_front, 1e5},
      {"1e5.5", scientific_in_front, 1e5},
      {"e5", scientific_in_front, std::nullopt},
      {"1e9", decimal_in_front, 1},  // no exponent asked for
      {"1e400", scientific, std::nullopt},
      {"1e400", scientific_to_999, 999},
      {"0.001e312", scientific_to_999, 999},
      {"1e" + huge, scientific_to_999, 999},
      {"1e-400", scientific_to_999, std::nullopt},  // too small: refused, not saturated
      {"10e-400", scientific_to_999, std::nullopt},
      {"1e-" + huge, scientific_to_999, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(read_number(c.text, c.form), c.value) << c.text.substr(0, 20);
}

// Every decimal text reads as the double the standard library's correctly
// rounded conversion gives, short texts and long ones alike.
TEST(ReadNumber, DecimalsAsTheStandardConversion) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937_64 random(20261222);
  for (int n = 0; n < 200000; ++n) {
    std::string text;
    const int length = std::uniform_int_distribution<int>(1, 22)(random);
    // The point goes in before digit number `point`. 0 gives a text such as ".5", while -1 and
    // `length` are never reached by k and leave a whole number.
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

// With an exponent too, every text reads as the standard library's correctly
// rounded conversion gives it.
TEST(ReadNumber, ExponentsAsTheStandardConversion) {
  std::mt19937_64 random(20261231);
  for (int n = 0; n < 100000; ++n) {
    std::string text;
    const int length = std::uniform_int_distribution<int>(1, 20)(random);
    const int point = std::uniform_int_distribution<int>(-1, length)(random);
    for (int k = 0; k < length; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    text += random() % 2 == 0 ? 'e' : 'E';
    // These bounds keep the value within a double. Twenty digits with e280 stay below 1e300, and
    // the smallest nonzero text, a point and twenty digits ending in 1 with e-300, is 1e-320,
    // which is subnormal but not zero. A wider range would bring in texts that read_number
    // refuses.
    const int power = std::uniform_int_distribution<int>(-300, 280)(random);
    if (power >= 0 && random() % 2 == 0) text += '+';
    text += std::to_string(power);
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    const std::optional<double> got = read_number(text, scientific);
    ASSERT_TRUE(got.has_value()) << text;
    ASSERT_EQ(*got, expected) << text;
  }
}

// The quick reading of a few plain digits gives what the full reader gives,
// saturation included, on either side of the length it takes.
TEST(ReadNumber, QuickDigitsAsTheFullReader) {
  std::mt19937 random(20261222);
  // Plain digits suit each of these forms, so both readers must accept every text; whole_to_999
  // brings in saturation.
  const NumberForm forms[] = {whole, decimal, whole_to_999, NumberForm{.fill = false}};
  for (int n = 0; n < 20000; ++n) {
    std::string digits(1 + random() % 10, '0');
    for (char& c : digits) c = static_cast<char>('0' + random() % 10);
    for (const NumberForm& form : forms) {
      // No text of plain digits reads as -1, so a result that just one of the readers fails to
      // store shows up as a difference.
      double quick = -1, full = -1;
      ASSERT_TRUE(con::read_number_into(digits, form, quick)) << digits;
      ASSERT_TRUE(con::read_any_number_into(digits, form, full)) << digits;
      ASSERT_EQ(quick, full) << digits;
    }
  }
}

}  // namespace
