// The coefficient tables of the load calculation against a copy of the
// published tables kept as test data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "envelope/engine/load_terms.h"
#include "envelope/tables/load_coefficients.h"
#include "tests/envelope/test_data.h"

namespace envelope {
namespace {

using envelope_test::data_lines;
using envelope_test::table_cells;

// "CDH80²" -> "CDH80^2", "Gc·EAc" -> "Gc*EAc".
std::string ascii_term(std::string term) {
  // Each symbol is two bytes in UTF-8 and is spelled out in ASCII, as the labels in term_labels
  // are.
  const std::pair<std::string, std::string> replacements[] = {
      {"\xC2\xB2", "^2"}, {"\xC2\xB3", "^3"}, {"\xC2\xB7", "*"}};
  // Each search starts from the front again. It comes to an end because no replacement contains
  // the bytes looked for.
  for (const auto& [from, to] : replacements)
    for (auto at = term.find(from); at != std::string::npos; at = term.find(from)) term.replace(at, from.size(), to);
  return term;
}

// The cell count picks the table and the prefix picks its rows: 6 cells for the component table, 4
// for the mass table. The count is tested first, so row[0] is not read from a line without cells.
std::vector<std::vector<std::string>> rows_starting(const std::string& prefix, std::size_t cells) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : data_lines("load_tables.md")) {
    auto row = table_cells(line);
    if (row.size() == cells && row[0].rfind(prefix, 0) == 0 && row[0] != "k" && row[0] != "component")
      rows.push_back(row);
  }
  return rows;
}

// Rows are paired by index, so component_table must keep the order of the data file, with the CL
// rows ahead of the HL rows.
TEST(LoadTables, ComponentTableMatchesThePublishedTable) {
  std::vector<std::vector<std::string>> rows = rows_starting("CL", 6);
  for (auto& row : rows_starting("HL", 6)) rows.push_back(row);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(component_row_count));
  for (int i = 0; i < component_row_count; ++i) {
    const component_row& row = component_table[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(component_names[row.component], rows[i][0]);
    EXPECT_EQ(term_labels[row.term], ascii_term(rows[i][1]));
    // The coefficients begin in cell 2. Exact equality works because the same decimal gives the
    // same double in the source and through strtod.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(row.coefficient[c], std::strtod(rows[i][2 + c].c_str(), nullptr));
  }
}

TEST(LoadTables, MassTableMatchesThePublishedTable) {
  const auto rows = rows_starting("M", 4);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(mass_row_count));
  for (int k = 0; k < mass_row_count; ++k) {
    // The name must match the index, so a missing or swapped row is caught even if its numbers
    // agree.
    EXPECT_EQ(rows[k][0], "M" + std::to_string(k));
    for (int p = 0; p < 3; ++p) EXPECT_EQ(mass_table[k][p], std::strtod(rows[k][1 + p].c_str(), nullptr)) << k;
  }
}

// The climate terms are evaluated apart from the pass terms: each of the two
// writes its own terms and no other.
TEST(LoadTables, ClimateAndPassTermsAreEvaluatedApart) {
  const term_inputs in{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  // NaN marks a slot that was not written. It equals nothing, not even itself, so the checks use
  // isnan.
  const double unset = std::numeric_limits<double>::quiet_NaN();
  double climate_only[term_count], pass_only[term_count];
  std::fill(std::begin(climate_only), std::end(climate_only), unset);
  std::fill(std::begin(pass_only), std::end(pass_only), unset);
  climate_term_values(in, climate_only);
  pass_term_values(in, pass_only);
  for (int t = 0; t < term_count; ++t) {
    const bool climate = is_climate_term(static_cast<load_term>(t));
    EXPECT_EQ(std::isnan(climate_only[t]), !climate) << term_labels[t];
    EXPECT_EQ(std::isnan(pass_only[t]), climate) << term_labels[t];
  }
}

// Every term evaluates the product its label names.
TEST(LoadTables, TermsEvaluateTheirLabels) {
  // Distinct primes: by unique factorisation a product with a wrong factor or power gives another
  // value.
  const term_inputs in{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  double values[term_count];
  climate_term_values(in, values);
  pass_term_values(in, values);
  const std::pair<const char*, double> names[] = {{"HDD65", in.hdd65},   {"HDD50", in.hdd50},   {"CDD65", in.cdd65},
                                                  {"CDD50", in.cdd50},   {"CDH80", in.cdh80},   {"DR", in.dr},
                                                  {"VS", in.vs},         {"EAh", in.ea_heat},   {"EAc", in.ea_cool},
                                                  {"Gh", in.gains_heat}, {"Gc", in.gains_cool}, {"UO", in.overall_u}};
  // A small reader of the labels: factors joined by "*", "^n" powers,
  // "(...)^2" groups and one "/" divisor.
  auto factor = [&](const std::string& name) {
    for (const auto& [n, v] : names)
      if (name == n) return v;
    ADD_FAILURE() << name;
    return 0.0;
  };
  // Kept in a std::function because it calls itself for a group and for a divisor, which an auto
  // lambda cannot do by name.
  std::function<double(const std::string&)> product = [&](const std::string& text) {
    double value = 1;
    std::size_t i = 0;
    while (i < text.size()) {
      double f;
      if (text[i] == '(') {
        const auto close = text.find(')', i);
        f = product(text.substr(i + 1, close - i - 1));
        i = close + 1;
      } else {
        auto end = text.find_first_of("*^/", i);
        if (end == std::string::npos) end = text.size();
        const std::string name = text.substr(i, end - i);
        f = name == "1" ? 1.0 : factor(name);
        i = end;
      }
      if (i < text.size() && text[i] == '^') {
        // The power is a single digit. With a factor of 5 and "^3", f goes from 5 to 25 to 125.
        const int power = text[i + 1] - '0';
        double base = f;
        for (int k = 1; k < power; ++k) f *= base;
        i += 2;
      }
      value *= f;
      if (i < text.size() && text[i] == '*') ++i;
      // Everything behind the slash belongs to the divisor: a/b*c is read as a/(b*c).
      if (i < text.size() && text[i] == '/') return value / product(text.substr(i + 1));
    }
    return value;
  };
  // Compared within a few units in the last place, since the two sides may multiply in a different
  // order.
  for (int t = 0; t < term_count; ++t) EXPECT_DOUBLE_EQ(values[t], product(term_labels[t])) << term_labels[t];
}

}  // namespace
}  // namespace envelope
