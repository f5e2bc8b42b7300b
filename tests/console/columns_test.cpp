#include "console/text/columns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string c_library(const char* fmt, auto... args) {
  const int n = std::snprintf(nullptr, 0, fmt, args...);
  std::string text(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), fmt, args...);
  text.resize(static_cast<size_t>(n));
  return text;
}

// One field of each kind, as the column writer and as printf write it.
struct Field {
  enum Kind { right, left, whole, fixed, blanks } kind;
  std::string text;
  int64_t number = 0;
  double value = 0;
  size_t width = 0;
  size_t cut = con::whole_text;
  int places = 0;

  void write(con::Columns& out) const {
    switch (kind) {
      case right:
        out.right(text, width, cut);
        break;
      case left:
        out.left(text, width, cut);
        break;
      case whole:
        out.whole(number, width);
        break;
      case fixed:
        out.fixed(value, width, places);
        break;
      case blanks:
        out.blank(width);
        break;
    }
  }
  std::string expected() const {
    const int w = static_cast<int>(width);
    const int shown = static_cast<int>(std::min(text.size(), cut));
    switch (kind) {
      case right:
        return c_library("%*.*s", w, shown, text.c_str());
      case left:
        return c_library("%-*.*s", w, shown, text.c_str());
      case whole:
        return c_library("%*lld", w, static_cast<long long>(number));
      case fixed:
        return c_library("%*.*f", w, places, value);
      case blanks:
        return std::string(width, ' ');
    }
    return {};
  }
};

// The fields the reports use and their edges: cut texts, numbers wider
// than their field, the slow fixed-point forms and the values that are not
// finite.
TEST(Columns, FieldsAsTheCLibrary) {
  const double inf = std::numeric_limits<double>::infinity();
  const Field fields[] = {
      {Field::right, "  1", 0, 0, 4},
      {Field::right, "Auditorium (Multi-function)", 0, 0, 11, 11},
      {Field::left, "Auditorium (Multi-function)", 0, 0, 20, 20},
      {Field::left, "ab", 0, 0, 5},
      {Field::left, "Offices (Area \xF2 900ft\xFD)", 0, 0, 45},  // bytes, not UTF-8 characters
      {Field::right, "caf\xC3\xA9", 0, 0, 8, 4},
      {Field::right, "", 0, 0, 3},
      {Field::whole, "", 42, 0, 4},
      {Field::whole, "", -1, 0, 3},
      {Field::whole, "", 65535, 0, 3},
      {Field::whole, "", std::numeric_limits<int64_t>::min(), 0, 8},
      {Field::fixed, "", 0, 2.5, 7, con::whole_text, 0},
      {Field::fixed, "", 0, 3.5, 7, con::whole_text, 0},
      {Field::fixed, "", 0, -0.0, 6, con::whole_text, 2},
      {Field::fixed, "", 0, 0.125, 6, con::whole_text, 2},
      {Field::fixed, "", 0, 99.95, 4, con::whole_text, 1},
      {Field::fixed, "", 0, 1e22, 11, con::whole_text, 2},
      {Field::fixed, "", 0, -1.7976931348623157e308, 11, con::whole_text, 0},
      {Field::fixed, "", 0, 2.0 / 3.0, 9, con::whole_text, 6},
      {Field::fixed, "", 0, inf, 8, con::whole_text, 0},
      {Field::fixed, "", 0, -inf, 8, con::whole_text, 3},
      {Field::fixed, "", 0, std::nan(""), 8, con::whole_text, 2},
      {Field::blanks, "", 0, 0, 40},
  };
  for (const Field& f : fields) {
    std::string out;
    {
      con::Columns line(out);
      f.write(line);
    }
    EXPECT_EQ(out, f.expected()) << f.kind << " " << f.text << f.number << " " << f.value << " " << f.width;
  }
}

std::string fixed_field(double value, size_t width, int places) {
  std::string out;
  con::Columns(out).fixed(value, width, places);
  return out;
}

// Fixed-point fields of every width and number of places give the C
// library's characters: ties rounded to even on the exact binary value,
// negative zero and values that round to zero ("-0.00"), the spellings of
// the values that are not finite, tiny and huge values.
TEST(Columns, FixedPointAsTheCLibrary) {
  const double inf = std::numeric_limits<double>::infinity();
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
                           -0.001,
                           -0.005,
                           -0.0051,
                           1e-300,
                           std::numeric_limits<double>::denorm_min(),
                           9007199254740991.0,
                           9007199254740993.0,
                           1e22,
                           -1.7976931348623157e308,
                           inf,
                           -inf,
                           std::nan(""),
                           -std::nan("")};
  for (double value : values)
    for (int places : {0, 1, 2, 3, 6, 17})
      for (size_t width : {0, 4, 8, 11, 400})
        EXPECT_EQ(fixed_field(value, width, places), c_library("%*.*f", static_cast<int>(width), places, value))
            << value << " " << width << " " << places;

  std::mt19937_64 random(20261222);
  std::uniform_int_distribution<int> scales(-4, 9);
  std::uniform_int_distribution<int> places(0, 6);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int n = 0; n < 200000; ++n) {
    // Values with few decimals lie next to the ties the rounding must get right.
    const double value =
        n % 2 == 0 ? unit(random) * std::pow(10.0, scales(random)) : std::round(unit(random) * 1e6) / 2000.0;
    const int p = places(random);
    ASSERT_EQ(fixed_field(value, 9, p), c_library("%9.*f", p, value)) << value << " " << p;
  }
}

// The fields alone pad and cut by bytes as printf does, whatever the bytes.
TEST(Columns, FieldsAloneAsTheCLibrary) {
  const char* const texts[] = {"", "ab", "Auditorium (Multi-function)", "Area \xF2 900ft\xFD", "caf\xC3\xA9"};
  for (const char* text : texts)
    for (size_t width : {0, 2, 5, 45})
      for (size_t cut : {size_t{0}, size_t{3}, size_t{6}, con::whole_text}) {
        const int w = static_cast<int>(width);
        const int shown = static_cast<int>(std::min(std::strlen(text), cut));
        EXPECT_EQ(con::left_aligned(text, width, cut), c_library("%-*.*s", w, shown, text)) << text << width << cut;
        EXPECT_EQ(con::right_aligned(text, width, cut), c_library("%*.*s", w, shown, text)) << text << width << cut;
      }
}

// A long text of random fields and lines, with texts longer than the
// buffer, comes out whole and in order however the buffer fills.
TEST(Columns, LongTextsThroughTheBuffer) {
  std::mt19937 random(20261222);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::string got, expected;
  {
    con::Columns out(got);
    for (int n = 0; n < 20000; ++n) {
      Field f{static_cast<Field::Kind>(below(5)), ""};
      f.text = std::string(static_cast<size_t>(below(10) == 0 ? 3000 + below(3000) : below(40)),
                           static_cast<char>('a' + below(26)));
      f.number = static_cast<int64_t>(random()) - 2147483648LL;
      f.value = (below(2000000) - 1000000) / 1000.0;
      f.width = static_cast<size_t>(below(10) == 0 ? 5000 : below(15));
      f.cut = below(2) == 0 ? con::whole_text : static_cast<size_t>(below(50));
      f.places = below(5);
      f.write(out);
      expected += f.expected();
      if (below(8) == 0) {
        out.end_line();
        expected += '\n';
      }
    }
  }
  ASSERT_EQ(got.size(), expected.size());
  EXPECT_TRUE(got == expected);
}

}  // namespace
