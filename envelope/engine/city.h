// Choosing the city: acceptance of a typed city number and the logic of the
// F6 list of the sites of one state or province. These routines change the
// project and return what the screen is to show; they draw nothing.
#pragma once

#include <cstdint>

#include "envelope/engine/project.h"
#include "envelope/tables/climate.h"

namespace envelope {

inline constexpr char incorrect_city_message[] = "Incorrect CITY:  Enter an integer between 1 and 350.";
inline constexpr char invalid_state_message[] = "Please enter a valid state id";

constexpr int site_text_size = 32;  // "name state": at most 23 + 1 + 2 characters

struct city_outcome {
  int16_t result;                  // 0 accepted, 1 refused (city_text emptied)
  char site_text[site_text_size];  // "name state" of an accepted city, else empty
  int16_t extreme_mode;            // mode to switch to: 1 for a site of HDD65 >= 15000
  int16_t leave_extreme;           // 1 when an ordinary site replaced an extreme one:
                                   // the prescriptive results are to be reset
};

// Reads an unsigned integer with optional surrounding blanks. False for an
// empty, blank or non-numeric text.
bool parse_city_number(const char* text, int16_t& value);

// "name state" of a valid city number.
void format_site_text(int16_t city, char (&text)[site_text_size]);

// The city the CITY text names at this moment: the accepted city while the
// text still reads as its number, else 0. A text typed over an accepted
// city and not yet accepted itself ("b", or a first digit) names none.
int16_t current_city(const project& p);

// Validates city_text: previous_city takes the old city_index, city_index the
// typed number (0 when not a number). A number outside 1..350 is refused
// (result 1, the screen takes its results off display) and city_text is
// emptied.
city_outcome accept_city(project& p);

// F6 list: the numbers of the sites whose state id equals `id` (letter case
// ignored), in table order. Returns how many were stored; 0 means the id is
// not valid.
int16_t match_state(const char* id, int16_t (&numbers)[city_count]);

// One line of the F6 list: " %3d  %s" (number and name).
void format_list_line(int16_t city, char (&text)[site_text_size + 8]);

// The city number typed under the F6 list becomes city_text (at most three
// characters); when it is an unsigned integer it also becomes city_index.
// Result 0 with the site text for a number in 1..350, else 1 and no text; the
// caller's redisplay runs accept_city, which reports a wrong number and sets
// the mode.
city_outcome choose_listed_city(project& p, const char* typed);

}  // namespace envelope
