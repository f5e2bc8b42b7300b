#include "console/text/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

TEST(Format, FormatsAndAppendsWithoutCutting) {
  EXPECT_EQ(con::format("%3d X %3d", 12, 345), " 12 X 345");
  EXPECT_EQ(con::format("%7.3lf", 2.0 / 3.0), "  0.667");
  EXPECT_EQ(con::format("%s", ""), "");
  const std::string long_text(1000, 'x');
  EXPECT_EQ(con::format("[%s]", long_text.c_str()), "[" + long_text + "]");  // longer than any buffer
  std::string out = "head ";
  con::append_format(out, "%-5s|%c", "ab", 'Z');
  EXPECT_EQ(out, "head ab   |Z");
  con::append_format(out, "%s", long_text.c_str());
  EXPECT_EQ(out.size(), 12 + long_text.size());
  con::append_format(out, "%s", "");
  EXPECT_EQ(out.size(), 12 + long_text.size());
  con::append_format(out, "%1200s|", "wide");  // padding longer than any buffer
  EXPECT_EQ(out.size(), 12 + long_text.size() + 1201);
}

std::string c_library(const char* fmt, double value) {
  char text[512];
  std::snprintf(text, sizeof text, fmt, value);
  return text;
}

// Every fixed-point form the reports use, and the forms handed on to the C
// library, give the C library's characters: ties rounded to even on the
// exact binary value, negative zero, values beyond 2^53, tiny values.
TEST(Format, FixedPointAsTheCLibrary) {
  const char* const formats[] = {"%6.3lf", "%7.3lf", "%8.0f",   "%11.2lf", "%4.1lf", "%-5.1f",
                                 "%.2lf",  "%9.3lf", "%11.0lf", "%lf",     "%.5f",   "%e"};
  const double values[] = {0.0,
                           -0.0,
                           0.125,
                           0.375,
                           2.5,
                           3.5,
                           -2.5,
                           0.0005,
                           0.0015,
                           1.0005,
                           99.95,
                           999999.5,
                           -0.0004,
                           1e-300,
                           std::numeric_limits<double>::denorm_min(),
                           9007199254740991.0,
                           9007199254740992.0,
                           1e22,
                           -1.7976931348623157e308,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::nan("")};
  for (const char* fmt : formats)
    for (double value : values) EXPECT_EQ(con::format(fmt, value), c_library(fmt, value)) << fmt << " " << value;

  std::mt19937_64 random(20261222);
  std::uniform_int_distribution<int> places(-4, 9);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int n = 0; n < 200000; ++n) {
    // Values with few decimals lie next to the ties the rounding must get right.
    const double scale = std::pow(10.0, places(random));
    const double value = n % 2 == 0 ? unit(random) * scale : std::round(unit(random) * 1e6) / 2000.0;
    const char* fmt = formats[static_cast<size_t>(n) % 9];
    ASSERT_EQ(con::format(fmt, value), c_library(fmt, value)) << fmt << " " << value;
  }
}

TEST(Format, WholeNumbersTextsAndOtherFormsAsTheCLibrary) {
  char expected[128];
  std::snprintf(expected, sizeof expected, "%4s %4d %-20.20s %5d|%6u|%8li|%c|%%|%3d", "12", -7,
                "Reading, Typing & Filing", 0, 4000000000u, -123456789L, 'x', 1234);
  EXPECT_EQ(con::format("%4s %4d %-20.20s %5d|%6u|%8li|%c|%%|%3d", "12", -7, "Reading, Typing & Filing", 0, 4000000000u,
                        -123456789L, 'x', 1234),
            expected);
  // Forms the reports do not use go to the C library whole.
  std::snprintf(expected, sizeof expected, "%05d|%+d|%x|%.3d|%*d|%hd|%lld", 42, 42, 255, 7, 6, 9, 70000, 1LL << 40);
  EXPECT_EQ(con::format("%05d|%+d|%x|%.3d|%*d|%hd|%lld", 42, 42, 255, 7, 6, 9, 70000, 1LL << 40), expected);
  EXPECT_EQ(con::format("%.3s|%-3c|%3c", "abcdef", 'a', 'b'), "abc|a  |  b");
}

}  // namespace
