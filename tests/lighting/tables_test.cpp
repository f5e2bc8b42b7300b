// Every value and text of the code-set tables against the copy of the
// published tables kept in the test data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lighting/engine/control_codes.h"
#include "lighting/tables/tables.h"
#include "test_support.h"

namespace {

using namespace lighting;
using lighting_test::read_table;

// The width must be at least the length of the text; for a longer one the unsigned difference
// wraps and the string constructor throws.
std::string padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

// The published titles write the superscript two and the greater-or-equal
// sign; the program holds them as their code page 437 bytes.
std::string as_cp437(std::string text) {
  // The search starts from the front after each replacement and still ends, since the single byte
  // put in cannot form the longer sequence again.
  for (auto [utf8, byte] : {std::pair<std::string, std::string>{"\xC2\xB2", "\xFD"}, {"\xE2\x89\xA5", "\xF2"}}) {
    for (size_t at; (at = text.find(utf8)) != std::string::npos;) text.replace(at, utf8.size(), byte);
  }
  return text;
}

double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

TEST(CodeSetTables, BuildingTypesAndAllowances) {
  const auto rows = read_table("building_types.tsv");
  ASSERT_EQ(rows.size(), 11u);
  for (const auto& row : rows) {
    const int t = std::atoi(row[0].c_str());
    SCOPED_TRACE(row[2]);
    // Type 1 has the letter A, and type 11 has K.
    EXPECT_EQ(row[1][0], 'A' + t - 1);
    EXPECT_EQ(std::string(building_string[t - 1]), padded(row[2], 30));
    // The cells from 3 on serve both the 89 and the ORVECA tables, those from 9 on the 93 table.
    for (int b = 0; b < size_brackets; ++b) {
      EXPECT_EQ(bld_type_89[t - 1][b], number(row[3 + b]));
      EXPECT_EQ(bld_type_ORVECA[t - 1][b], number(row[3 + b]));
      EXPECT_EQ(bld_type_93[t - 1][b], number(row[9 + b]));
    }
  }
  // Index 11 lies just past the eleven types and must hold an empty text and zeros.
  EXPECT_STREQ(building_string[11], "");
  for (int b = 0; b < size_brackets; ++b) {
    EXPECT_EQ(bld_type_89[11][b], 0.0);
    EXPECT_EQ(bld_type_93[11][b], 0.0);
    EXPECT_EQ(bld_type_ORVECA[11][b], 0.0);
  }
}

// These tables are indexed by the code itself, unlike the building types, which are shifted by
// one; hence the blank entries at 0 and, for the texts, at 136.
TEST(CodeSetTables, SpaceTypesAndDensities) {
  const auto rows = read_table("space_types.tsv");
  ASSERT_EQ(rows.size(), 135u);
  for (const auto& row : rows) {
    const int code = std::atoi(row[0].c_str());
    SCOPED_TRACE(code);
    EXPECT_EQ(std::string(sp_val[code]), row[1]);
    EXPECT_EQ(temp_upd_89[code], number(row[3]));
    EXPECT_EQ(temp_upd_93[code], number(row[4]));
    EXPECT_EQ(temp_upd_ORVECA[code], number(row[5]));
  }
  EXPECT_STREQ(sp_val[0], "");
  EXPECT_STREQ(sp_val[136], "");
  EXPECT_EQ(temp_upd_89[0], 0.0);
  EXPECT_EQ(temp_upd_93[0], 0.0);
  EXPECT_EQ(temp_upd_ORVECA[0], 0.0);
}

TEST(CodeSetTables, CategoriesHoldEveryCodeOnceInOrder) {
  const auto rows = read_table("space_categories.tsv");
  const auto types = read_table("space_types.tsv");
  ASSERT_EQ(rows.size(), 48u);
  // Runs on across the categories, so a code that is skipped, repeated or out of order fails;
  // after code 135 it stands at 136.
  int next_code = 1;
  for (const auto& row : rows) {
    const int c = std::atoi(row[0].c_str());
    SCOPED_TRACE(row[1]);
    EXPECT_EQ(std::string(spaces[c].category), as_cp437(row[1]));
    int members = 0;
    // Walks a comma-separated list, as atoi stops at the comma: in "4,5" it reads 4 at position 0,
    // finds the comma at 1 and reads 5 at position 2.
    for (size_t from = 0; from < row[2].size();) {
      const int code = std::atoi(row[2].c_str() + from);
      EXPECT_EQ(spaces[c].id[members], code);
      EXPECT_EQ(code, next_code++);
      // Both sides come from the test data here, so neither goes through as_cp437.
      EXPECT_EQ(types[static_cast<size_t>(code - 1)][2], row[1]) << "category column of code " << code;
      ++members;
      from = row[2].find(',', from);
      if (from == std::string::npos) break;
      ++from;
    }
    EXPECT_EQ(spaces[c].number, members);
    // The slots after the last member must be 0.
    for (int k = members; k < category_members; ++k) EXPECT_EQ(spaces[c].id[k], 0);
  }
  EXPECT_EQ(next_code, 136);
  EXPECT_STREQ(spaces[0].category, "");
  EXPECT_STREQ(spaces[49].category, "");
  // Looks for the two code page bytes directly, independent of what as_cp437 does.
  EXPECT_NE(std::string(spaces[15].category).find("Area \xF2 900ft\xFD)"), std::string::npos);
}

TEST(CodeSetTables, ExteriorAreaCodes) {
  const auto rows = read_table("exterior_codes.tsv");
  ASSERT_EQ(rows.size(), 13u);
  for (const auto& row : rows) {
    const int code = std::atoi(row[0].c_str());
    SCOPED_TRACE(code);
    EXPECT_EQ(std::string(extscr_val[code]), padded(row[1], 50));
    EXPECT_EQ(temp_allow[code], number(row[2]));
  }
  // Entry 0 is a full width of blanks, not an empty text.
  EXPECT_EQ(std::string(extscr_val[0]), std::string(50, ' '));
  EXPECT_EQ(temp_allow[0], 0.0);
}

// The test data names the blank texts in words; other text passes through unchanged.
std::string blanks_named(const std::string& text) {
  if (text == "nine blanks") return std::string(9, ' ');
  if (text == "ten blanks") return std::string(10, ' ');
  return text;
}

TEST(CodeSetTables, ControlTypeCodes) {
  const auto rows = read_table("control_codes.tsv");
  ASSERT_EQ(rows.size(), 7u);
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    SCOPED_TRACE(row[0]);
    EXPECT_EQ(std::string(control_code[i]), row[1]);
    const char code = row[0][0];
    const control_type* type = find_control_type(code);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->credit, std::atoi(row[2].c_str()));
    EXPECT_EQ(std::string(type->screen_text), blanks_named(row[3]));
    EXPECT_EQ(std::string(type->file_text), blanks_named(row[4]));
    EXPECT_EQ(set_credit(code), std::atoi(row[2].c_str()));
    // Only capital letters change; for a digit the check below compares the code with itself.
    const char lower = static_cast<char>(code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code);
    EXPECT_EQ(set_credit(lower), set_credit(code));
  }
  for (char other : {'D', 'd', 'X', ' ', '\0', '9'}) EXPECT_EQ(set_credit(other), 0) << other;
}

TEST(CodeSetTables, ControlStrategiesAndFactors) {
  const auto rows = read_table("strategies.tsv");
  ASSERT_EQ(rows.size(), 21u);
  for (const auto& row : rows) {
    const int k = std::atoi(row[0].c_str());
    SCOPED_TRACE(row[1]);
    EXPECT_EQ(std::string(controls_text[k]), padded(row[1], 25));
    // Read as a float on purpose: a decimal such as 0.15 rounds to a different value as a double,
    // and the exact comparison would fail.
    EXPECT_EQ(control_factor[k], std::strtof(row[2].c_str(), nullptr));
    // The strategies marked "all" must be exactly those numbered below zan_strategy_count.
    EXPECT_EQ(row[3] == "all", k < zan_strategy_count);
  }
  EXPECT_EQ(std::string(controls_text[21]), std::string(25, ' '));
}

}  // namespace
