#include "console/text/columns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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
