#pragma once
// The reference tables of the three lighting code sets ("ZAN 1989",
// "ZAN 1993", "ORVECA"): building types and their unit lighting power
// allowances, the space-type catalogue and its unit power densities, the
// exterior area codes, the control type codes and the control strategies.
// Nothing in these tables changes while the program runs. Text bytes are
// code page 437.
#include <cstdint>

namespace lighting {

inline constexpr int building_type_count = 11;  // types 1..11, letters A..K
inline constexpr int size_brackets = 6;
inline constexpr int space_type_count = 135;  // codes 1..135
inline constexpr int category_count = 48;     // category rows 1..48
inline constexpr int category_members = 12;
inline constexpr int exterior_code_count = 13;  // codes 1..13
inline constexpr int control_code_rows = 7;
inline constexpr int strategy_rows = 22;          // rows 0..20 used, row 21 blank
inline constexpr int orveca_strategy_count = 21;  // strategies in force under ORVECA
inline constexpr int zan_strategy_count = 6;      // strategies in force under ZAN 1989 and 1993

// Building type names, 30 characters blank-padded; row t-1 is type t, row 11 empty.
extern const char building_string[12][31];

// Unit lighting power allowance, W/ft2 of gross area: row = type - 1,
// column = size bracket of the building's total gross lighted area.
extern const double bld_type_89[12][size_brackets];
extern const double bld_type_93[12][size_brackets];
inline constexpr const double (&bld_type_ORVECA)[12][size_brackets] = bld_type_89;  // the same values as 1989

// Space-type names by code; entries 0 and 136 are empty.
extern const char sp_val[space_type_count + 2][33];

// Unit power density by space-type code, W/ft2; entry 0 is 0.
extern const double temp_upd_89[space_type_count + 1];
extern const double temp_upd_93[space_type_count + 1];
extern const double temp_upd_ORVECA[space_type_count + 1];

// A category of the space-type catalogue: its title, how many codes it holds
// and the codes themselves (remaining slots 0).
struct space_category {
  char category[63];
  uint16_t number;
  uint16_t id[category_members];
};
// Records 1..48 are the categories in catalogue order; 0 and 49 are empty.
extern const space_category spaces[category_count + 2];

// Exterior area descriptions, 50 characters blank-padded; row 0 blank.
extern const char extscr_val[exterior_code_count + 1][51];
// Exterior allowance by area code: W per linear ft for codes 1, 2 and 6,
// W/ft2 for the others; entry 0 is 0.
extern const double temp_allow[exterior_code_count + 1];

// Rows of the control type help list, shown as stored.
extern const char control_code[control_code_rows][16];

// A control type code with its control-point credit and its texts on the
// CONTROLS screen (9 characters) and in the project file (10 characters).
struct control_type {
  char code;
  uint16_t credit;
  char screen_text[10];
  char file_text[11];
};
extern const control_type control_types[control_code_rows];

// Control strategy names, 25 characters blank-padded; row 21 blank.
extern const char controls_text[strategy_rows][27];
// Power adjustment factor of each strategy row (single precision); row 21 is 0.
extern const float control_factor[strategy_rows];

// Code-set captions of the screens: " ZAN 1989", " ZAN 1993", " ORVECA  ".
extern const char code_set_caption[3][10];

}  // namespace lighting
