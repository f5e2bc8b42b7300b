/*
 * Turns typed city text into a site number and works out what the screen must show or switch as a
 * result. accept_city and choose_listed_city both store the parsed number in city_index before
 * testing its range, so city_index can hold a number that names no site. For that reason
 * is_extreme and current_city test valid_city themselves.
 */
#include "envelope/engine/city.h"

#include <cstdio>
#include <cstring>

#include "console/text/ascii.h"
#include "console/text/lines.h"
#include "console/text/numbers.h"
#include "envelope/engine/field_rules.h"
#include "envelope/engine/project.h"

namespace envelope {

namespace {

bool is_extreme(int16_t city) { return valid_city(city) && climate(city).hdd65 >= extreme_hdd65; }

}  // namespace

bool parse_city_number(const char* text, int16_t& value) {
  // city_text holds at most three digits; longer texts stay out of range
  const std::optional<double> number = con::read_number(con::trim_blanks(text), {.largest = 10000});
  // On failure value is left untouched, so callers that go on to use it set it to 0 first.
  if (!number) return false;
  value = static_cast<int16_t>(*number);
  return true;
}

void format_site_text(int16_t city, char (&text)[site_text_size]) {
  const climate_row& row = climate(city);
  std::snprintf(text, sizeof text, "%s %s", row.name, row.state);
}

int16_t current_city(const project& p) {
  int16_t number = 0;
  // With city 12 accepted, a text cut back to "1" parses but differs from city_index, so no city
  // is named.
  if (!parse_city_number(p.city_text, number) || number != p.city_index) return 0;
  return valid_city(number) ? number : int16_t{0};
}

city_outcome accept_city(project& p) {
  city_outcome outcome{};
  // Must come before city_index is overwritten, because leave_extreme below compares the old site
  // with the new one.
  p.previous_city = p.city_index;
  int16_t number = 0;
  p.city_index = parse_city_number(p.city_text, number) ? number : int16_t{0};
  if (!within_range(input_field::city, p.city_index)) {
    std::memset(p.city_text, 0, sizeof p.city_text);
    outcome.result = 1;
    // A refused entry keeps the mode the project is already in.
    outcome.extreme_mode = p.extreme_climate;
    return outcome;
  }
  format_site_text(p.city_index, outcome.site_text);
  outcome.extreme_mode = is_extreme(p.city_index) ? 1 : 0;
  outcome.leave_extreme = (outcome.extreme_mode == 0 && is_extreme(p.previous_city)) ? 1 : 0;
  return outcome;
}

int16_t match_state(const char* id, int16_t (&numbers)[city_count]) {
  int16_t count = 0;
  // The exact length makes reading id[1] valid. Only the typed id is upper-cased, so the state ids
  // in the table must be in capitals to match.
  if (std::strlen(id) != 2) return 0;
  for (int16_t city = 1; city <= city_count; ++city) {
    const char* state = climate(city).state;
    if (con::ascii::to_upper(id[0]) == state[0] && con::ascii::to_upper(id[1]) == state[1]) numbers[count++] = city;
  }
  return count;
}

void format_list_line(int16_t city, char (&text)[site_text_size + 8]) {
  std::snprintf(text, sizeof text, " %3d  %s", city, climate(city).name);
}

city_outcome choose_listed_city(project& p, const char* typed) {
  city_outcome outcome{};
  std::snprintf(p.city_text, sizeof p.city_text, "%s", typed);
  int16_t number = 0;
  // Refused unless both the parse and the range test succeed. A text that does not parse leaves
  // city_index as it was.
  outcome.result = 1;
  if (parse_city_number(p.city_text, number)) {
    p.city_index = number;
    if (within_range(input_field::city, p.city_index)) {
      format_site_text(p.city_index, outcome.site_text);
      outcome.result = 0;
    }
  }
  return outcome;
}

}  // namespace envelope
