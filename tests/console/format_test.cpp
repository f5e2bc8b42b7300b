#include "console/text/format.h"

#include <gtest/gtest.h>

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
}

}  // namespace
