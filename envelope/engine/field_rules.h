// The rules of the input fields of both screens: for the header (CITY,
// BUILDING, DATE, CODE), the twelve rows of the wall grid and the fields of
// the Other Requirements screen, the form of the value, its width, its
// accepted range and what the keyboard and the project file reader take into
// it. The screens type through enter_field_key and choose_field_value, which
// check a key against its field's rule and store it; the reader cuts every
// text at the width given here; the checks before a calculation take the
// ranges from here.
#pragma once

#include <cstdint>
#include <span>

#include "envelope/engine/project.h"

namespace envelope {

enum class field_format : int16_t {
  whole,    // a whole number
  decimal,  // a decimal number
  text,     // free text
  choice,   // one of a few forms, chosen by a key
};

// The input fields. The grid rows follow CODE in screen order (grid_field
// gives the field of a grid row), then the Other Requirements fields.
enum class input_field : int16_t {
  city,
  building,
  date,
  code,
  wl_area,
  gl_area,
  scx,
  pf,
  vlt,
  uof,
  wall_uo,
  hc,
  ins_pos,
  equip,
  lights,
  dlcf,
  skylight_pct,
  skylight_vlt,
  footcandles,
  roof_uo,
  wall_adj_uo,
  floor_uo,
  below_grade_r,
  slab_r,
  slab_heated,
  slab_position,
  slab_depth,
};
inline constexpr int input_field_count = static_cast<int>(input_field::slab_depth) + 1;

// What one way of entry takes into a field: the keyboard (a choice takes a
// single key), or the reader of a project file (the characters of the field's
// place in its line, of any kind: the checks judge them later).
struct entry_limits {
  int16_t width;     // keys, or characters of the file, at most
  int16_t decimals;  // digits after the decimal point at most; -1: any
  bool number_keys;  // only the digits and "."; else any character
};

// A key of a choice field (letter case ignored) and the text it stores;
// a null text stores the key as typed.
struct field_choice {
  char key;
  const char* text;
};

struct field_rule {
  field_format format;
  int16_t width;  // characters of the stored text, as shown, saved and read back
  bool ranged;    // the number must lie in min..max (closed) before a calculation
  double min;
  double max;
  entry_limits keyboard;
  entry_limits file;
  std::span<const field_choice> choices;  // choice fields: the keys and what they store
};

const field_rule& rule_of(input_field field);

// The field of grid row 0..11 (WL AREA .. DLCF).
input_field grid_field(int row);

// The field on a screen row of the Other Requirements screen; false for a
// row without one.
bool other_field_on_row(int16_t row, input_field& field);

// True when `value` lies in the field's range (always for an unranged field).
bool within_range(input_field field, double value);

// What a key did to a field.
enum class entry_outcome : int16_t {
  refused,  // the rule does not take it there: nothing changed
  stored,   // stored; the field takes more keys
  filled,   // stored into the last place the keyboard takes
};

// A key typed at `position` (0-based) of CITY, BUILDING, DATE or a numeric
// Other Requirements field. A key at the first position replaces the old
// value (the text is emptied first); a key after the end of the text fills
// the gap with blanks. The keys, the width and the decimals of the field's
// keyboard limits decide what is refused.
entry_outcome enter_field_key(project& p, input_field field, int position, char ch);

// The same for the cell of orientation o in grid row r; a key at the first
// position also clears the cell's out-of-range flag.
entry_outcome enter_cell_key(project& p, int o, int r, int position, char ch);

// A key on a choice field (CODE, the footcandles and the three slab
// choices), typed at `position` of it: one of its keys at position 0 stores
// its form. A key CODE refuses leaves CODE at 0 (no letter); the other
// fields keep their text.
entry_outcome choose_field_value(project& p, input_field field, int position, char ch);

// The text the project holds for a field: CITY, BUILDING, DATE and the
// numeric and choice Other Requirements fields (CODE and the grid cells are
// not held as one text).
char* field_text(project& p, input_field field);

}  // namespace envelope
