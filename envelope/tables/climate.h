// The city climate table: 350 sites, numbered 1..350 (the city code typed
// in the CITY field), with the climate values the load calculation and the
// other requirements use.
#pragma once

#include <cstdint>

namespace envelope {

constexpr int16_t city_count = 350;
constexpr double extreme_hdd65 = 15000;  // HDD65 at or above which a site is extreme

// Index of the solar value VS: the climate group of a pass minus 1.
enum vs_group : int16_t { vs_north = 0, vs_south = 1, vs_east_west = 2 };

struct climate_row {
  char name[24];  // up to 23 characters, held in the row so the table is read-only data
  char state[3];  // two-letter state, territory or province id
  double hdd65;   // heating degree-days, base 65 F
  double hdd50;   // heating degree-days, base 50 F
  double cdd65;   // cooling degree-days, base 65 F
  double cdd50;   // cooling degree-days, base 50 F
  double cdh80;   // cooling degree-hours above 80 F
  double dr;      // mean daily temperature range, F
  double vs[3];   // solar value: north, south, east/west
};

extern const climate_row climate_table[city_count];

// The row of a valid city number 1..350.
inline const climate_row& climate(int16_t city) { return climate_table[city - 1]; }

inline bool valid_city(int16_t city) { return city >= 1 && city <= city_count; }

}  // namespace envelope
