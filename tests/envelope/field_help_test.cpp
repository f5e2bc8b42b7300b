// The help of every number field quotes the range its rule accepts, and the
// R-values' help the one decimal their keyboard takes: a rule changed without
// its help, or the other way round, shows here.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "envelope/engine/field_rules.h"
#include "envelope/engine/project.h"
#include "envelope/screens/help.h"
#include "envelope/screens/help_texts.h"

namespace envelope {
namespace {

// The body of a help entry as one line, its blanks run together.
std::string body_text(int16_t entry) {
  std::string lines;
  for (const char* line : help_table[static_cast<std::size_t>(entry)].body) lines += std::string(" ") + line;
  std::string text;
  for (char c : lines)
    if (c != ' ' || (!text.empty() && text.back() != ' ')) text += c;
  return text;
}

// The number at `at` of "values from A to B", thousands separators dropped.
double number_at(const std::string& text, std::size_t at) {
  std::string digits;
  for (; at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.' || text[at] == ',');
       ++at)
    if (text[at] != ',') digits += text[at];
  if (!digits.empty() && digits.back() == '.') digits.pop_back();  // the full stop of the sentence
  return std::strtod(digits.c_str(), nullptr);
}

void expect_quoted_rule(input_field field, int16_t entry) {
  const field_rule& rule = rule_of(field);
  const std::string text = body_text(entry);
  SCOPED_TRACE(help_table[static_cast<std::size_t>(entry)].title);
  const std::string from_words = "accepts values from ";
  const std::string to_words = " to ";
  const std::size_t from = text.find(from_words);
  ASSERT_NE(from, std::string::npos) << text;
  const std::size_t to = text.find(to_words, from);
  ASSERT_NE(to, std::string::npos);
  // A field without a range of its own is bound by its width.
  const double min = rule.ranged ? rule.min : 0;
  const double max = rule.ranged ? rule.max : std::pow(10.0, rule.width) - 1;
  EXPECT_EQ(number_at(text, from + from_words.size()), min);
  EXPECT_EQ(number_at(text, to + to_words.size()), max);
  EXPECT_EQ(text.find("with one decimal") != std::string::npos, rule.keyboard.decimals == 1);
}

TEST(FieldHelp, QuotesTheRangeOfTheFieldsRule) {
  // The help entries of the grid rows come in row order from WL AREA's.
  constexpr int16_t wl_area_entry = 4;
  for (int row = 0; row < grid_rows; ++row)
    if (row != row_ins_pos)  // its help lists the codes
      expect_quoted_rule(grid_field(row), static_cast<int16_t>(wl_area_entry + row));
  for (int16_t row = 5; row <= 21; ++row) {
    input_field field{};
    if (other_field_on_row(row, field) && rule_of(field).format == field_format::decimal)
      expect_quoted_rule(field, other_help_entry(row));
  }
}

}  // namespace
}  // namespace envelope
