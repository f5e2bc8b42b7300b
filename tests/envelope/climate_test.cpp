// The climate table and the choice of the city.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "console/text/ascii.h"
#include "envelope/engine/city.h"
#include "envelope/engine/project.h"
#include "envelope/tables/climate.h"
#include "tests/envelope/test_data.h"

namespace envelope {
namespace {

using envelope_test::data_lines;
using envelope_test::table_cells;

// Compares the climate table with two listings from the test data, then follows a city from typed
// text to accepted number. The table tests read rows by number, which start at 1. The acceptance
// tests write a text into p.city_text, call accept_city, and look at both the returned outcome and
// what it left in the project. State carries over between calls within a test, so the order of
// cities matters where the previous city or the extreme mode is checked.
TEST(ClimateTable, NumbersNamesAndStatesAsListed) {
  const auto lines = data_lines("sites_list.txt");
  // Stops the test here on a wrong count, because the loop reads lines[city - 1] for each city
  // number.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(city_count));
  for (int16_t city = 1; city <= city_count; ++city) {
    const climate_row& row = climate(city);
    const std::string expected = lines[city - 1];
    EXPECT_EQ(std::to_string(city) + " " + row.name + " " + row.state, expected);
    EXPECT_LE(std::strlen(row.name), 23u);
  }
}

TEST(ClimateTable, ExampleRowsAreExact) {
  int rows = 0;
  for (const std::string& line : data_lines("example_sites.md")) {
    const auto cells = table_cells(line);
    // Only data rows have twelve cells and a number first, so headings, rulers and running text
    // drop out. Cells 0 to 2 are number, name and state, cells 3 to 11 the nine values.
    if (cells.size() != 12 || cells[0].empty() || !con::ascii::is_digit(cells[0][0])) continue;
    const climate_row& row = climate(static_cast<int16_t>(std::stoi(cells[0])));
    SCOPED_TRACE(cells[1]);
    EXPECT_STREQ(row.name, cells[1].c_str());
    EXPECT_STREQ(row.state, cells[2].c_str());
    const double values[] = {row.hdd65, row.hdd50, row.cdd65, row.cdd50, row.cdh80,
                             row.dr,    row.vs[0], row.vs[1], row.vs[2]};
    // Exact comparison: the table must hold the very double that the listed text reads as.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(values[i], std::strtod(cells[3 + i].c_str(), nullptr));
    ++rows;
  }
  // Without this count the test would pass with nothing compared if the listing's layout changed
  // and every line was skipped.
  EXPECT_EQ(rows, 9);
}

TEST(ClimateTable, ExtremeSitesStateGroupsAndPlausibleValues) {
  std::set<std::string> extreme;
  std::map<std::string, int> per_state;
  for (int16_t city = 1; city <= city_count; ++city) {
    const climate_row& row = climate(city);
    if (row.hdd65 >= extreme_hdd65) extreme.insert(row.name);
    EXPECT_NE(row.hdd65, extreme_hdd65) << row.name;  // no site sits on the threshold
    ++per_state[row.state];
    for (double v : {row.hdd65, row.hdd50, row.cdd65, row.cdd50, row.cdh80, row.dr, row.vs[0], row.vs[1], row.vs[2]})
      EXPECT_GE(v, 0) << row.name;
    EXPECT_GT(row.vs[0], 0) << row.name;  // the load regressions need sunlight on every side
  }
  const std::set<std::string> expected = {"Baker Lake", "Cambridge Bay", "Churchill", "Coral Harbour", "Hall Beach",
                                          "Inuvik",     "Norman Wells",  "Resolute",  "Schefferville", "Yellowknife"};
  EXPECT_EQ(extreme, expected);
  // Counted before per_state["TX"] is read, since operator[] would add a missing state and raise
  // the size.
  EXPECT_EQ(per_state.size(), 66u);
  EXPECT_EQ(per_state["TX"], 20);
  for (const auto& [state, count] : per_state) EXPECT_LE(count, 20) << state;
}

class AcceptCity : public ::testing::Test {
 protected:
  envelope::project p;

  void SetUp() override { init_project(p); }
  city_outcome accept(const char* text) {
    std::snprintf(p.city_text, sizeof p.city_text, "%s", text);
    return accept_city(p);
  }
};

TEST_F(AcceptCity, NumbersInRangeShowTheSite) {
  struct {
    const char* text;
    int16_t city;
    const char* site;
  } const cases[] = {
      {"1", 1, "Abilene TX"},
      {" 47", 47, "Chicago IL"},
      {"47 ", 47, "Chicago IL"},
      {"350", 350, "Yorkton SK"},
      {"149", 149, "New York (Central Park) NY"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const city_outcome outcome = accept(c.text);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(p.city_index, c.city);
    EXPECT_STREQ(outcome.site_text, c.site);
    EXPECT_EQ(outcome.extreme_mode, 0);
  }
}

TEST_F(AcceptCity, RefusedTextsEmptyTheField) {
  // Out of range, blank inside, letters, signs and nothing at all are refused alike; only blanks
  // around a number are tolerated, as in " 47" above.
  for (const char* text : {"0", "351", "999", "12a", "", "   ", "1 2", "-1", "+5"}) {
    SCOPED_TRACE(text);
    const city_outcome outcome = accept(text);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(p.city_text[0], '\0');
    EXPECT_FALSE(valid_city(p.city_index));
  }
  EXPECT_STREQ(incorrect_city_message, "Incorrect CITY:  Enter an integer between 1 and 350.");
}

TEST_F(AcceptCity, ExtremeSitesSwitchTheModeAndBack) {
  const city_outcome resolute = accept("304");
  EXPECT_EQ(resolute.extreme_mode, 1);
  EXPECT_STREQ(resolute.site_text, "Resolute NW");
  // accept_city only reports the mode in its outcome, so the test sets the flag itself before the
  // next city.
  p.extreme_climate = 1;  // as the mode switch leaves it
  const city_outcome second_extreme = accept("349");
  EXPECT_EQ(second_extreme.extreme_mode, 1);
  EXPECT_EQ(second_extreme.leave_extreme, 0);
  const city_outcome chicago = accept("47");
  EXPECT_EQ(p.previous_city, 349);
  EXPECT_EQ(chicago.extreme_mode, 0);
  EXPECT_EQ(chicago.leave_extreme, 1);
  // The request to leave is raised once: 47 follows the extreme 349, but 1 follows the ordinary
  // 47.
  const city_outcome next = accept("1");
  EXPECT_EQ(next.leave_extreme, 0);
}

// Typing over an accepted city changes the text at once and the city only
// when the text is accepted: until then the text names no city.
TEST_F(AcceptCity, TheTextNamesTheAcceptedCityOnlyWhileItReadsAsIt) {
  ASSERT_EQ(accept("47").result, 0);
  struct {
    const char* typed;
    int16_t named;
  } const cases[] = {{"47", 47}, {" 47 ", 47}, {"b", 0}, {"4", 0}, {"48", 0}, {"", 0}};
  for (const auto& c : cases) {
    std::snprintf(p.city_text, sizeof p.city_text, "%s", c.typed);
    EXPECT_EQ(current_city(p), c.named) << c.typed;
    EXPECT_EQ(p.city_index, 47) << c.typed;
  }
  // Text and index both say 400 here, yet no city is named, because the number must also be in
  // range.
  choose_listed_city(p, "400");
  EXPECT_EQ(current_city(p), 0);
}

TEST(CityList, StateIdsMatchIgnoringCase) {
  // Room for the whole table, the most that one id could match.
  int16_t numbers[city_count];
  struct {
    const char* id;
    int16_t count;
  } const cases[] = {{"tx", 20}, {"TX", 20}, {"Tx", 20}, {"yt", 1}, {"xx", 0}, {"t", 0}, {"", 0}, {"txa", 0}};
  for (const auto& c : cases) EXPECT_EQ(match_state(c.id, numbers), c.count) << c.id;
  // Must hold before numbers[8] is read, as a shorter result would leave that element unset.
  ASSERT_EQ(match_state("nw", numbers), 9);
  EXPECT_EQ(numbers[0], 239);  // table order
  EXPECT_EQ(numbers[8], 349);
  char line[site_text_size + 8];
  format_list_line(numbers[0], line);
  EXPECT_STREQ(line, " 239  Baker Lake");
  format_list_line(1, line);
  EXPECT_STREQ(line, "   1  Abilene");
}

TEST(CityList, ChosenNumberBecomesTheCity) {
  envelope::project p;
  init_project(p);
  city_outcome chosen = choose_listed_city(p, "245");
  EXPECT_EQ(chosen.result, 0);
  EXPECT_EQ(p.city_index, 245);
  EXPECT_STREQ(p.city_text, "245");
  EXPECT_STREQ(chosen.site_text, "Calgary AB");
  // Unlike a typed text, a listed number is stored even when it is refused, and the text stays for
  // the later accept_city to reject.
  chosen = choose_listed_city(p, "400");
  EXPECT_EQ(chosen.result, 1);
  EXPECT_EQ(p.city_index, 400);  // reported by the redisplay's acceptance
  EXPECT_STREQ(chosen.site_text, "");
  EXPECT_EQ(accept_city(p).result, 1);
}

}  // namespace
}  // namespace envelope
