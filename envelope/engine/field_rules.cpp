#include "envelope/engine/field_rules.h"

#include <cstring>

#include "console/text/ascii.h"
#include "envelope/engine/other_reqs.h"
#include "envelope/engine/project.h"
#include "envelope/tables/climate.h"

namespace envelope {

namespace {

constexpr field_choice code_choices[] = {{'B', nullptr}, {'C', nullptr}, {'H', nullptr}};
constexpr field_choice footcandle_choices[] = {{'3', "30"}, {'5', "50"}, {'7', "70"}};
// In the order the slab criterion indexes them: unheated before heated,
// horizontal before vertical, the depths from 24 in.
constexpr field_choice heated_choices[] = {{'U', "Unheated"}, {'H', " Heated "}};
constexpr field_choice position_choices[] = {{'H', "Horizontal"}, {'V', " Vertical "}};
constexpr field_choice depth_choices[] = {{'2', "24 in."}, {'3', "36 in."}, {'4', "48 in."}};

constexpr entry_limits any_characters(int16_t width) { return {width, -1, false}; }
constexpr entry_limits number_keys(int16_t width, int16_t decimals = -1) { return {width, decimals, true}; }
constexpr entry_limits one_key = {1, -1, false};

// A text field: the keyboard and the file take `width` characters of any kind.
constexpr field_rule text_field(int16_t width) {
  return {field_format::text, width, false, 0, 0, any_characters(width), any_characters(width), {}};
}

// A number typed into `width` characters; the file takes any `width`
// characters, which the checks then read (a text that is no number is out
// of range).
constexpr field_rule number_field(field_format format, int16_t width, double min, double max, int16_t decimals = -1) {
  return {format, width, true, min, max, number_keys(width, decimals), any_characters(width), {}};
}

// A grid row without a range of its own: its five characters bound it.
constexpr field_rule unranged_cell() {
  return {field_format::decimal, cell_width, false, 0, 0, number_keys(cell_width), any_characters(cell_width), {}};
}

constexpr field_rule cell(double min, double max) { return number_field(field_format::decimal, cell_width, min, max); }

// A choice: one key on the keyboard, `width` characters of the text in the file.
constexpr field_rule choice_field(int16_t width, std::span<const field_choice> choices) {
  return {field_format::choice, width, false, 0, 0, one_key, any_characters(width), choices};
}

constexpr int16_t other_width = other_text_size - 1;

// Indexed by input_field.
constexpr field_rule rules[] = {
    // CITY: the keyboard takes any character; a text that is no number in
    // range is refused when the city is accepted.
    {field_format::whole, 3, true, 1, city_count, any_characters(3), any_characters(3), {}},
    text_field(25),                                               // BUILDING
    text_field(25),                                               // DATE
    choice_field(1, code_choices),                                // CODE
    unranged_cell(),                                              // WL AREA
    unranged_cell(),                                              // GL AREA
    cell(0, 1.0),                                                 // SCx
    cell(0, 2.0),                                                 // PF
    cell(0, 1.0),                                                 // VLT
    cell(0, 1.4),                                                 // Uof
    cell(0, 1.4),                                                 // WALL Uo
    cell(1.0, 100.0),                                             // HC
    number_field(field_format::whole, cell_width, 1, 3),          // INS POS
    cell(0, 10.0),                                                // EQUIP
    cell(0, 10.0),                                                // LIGHTS
    cell(0, 1.0),                                                 // DLCF
    number_field(field_format::decimal, other_width, 0, 100),     // skylights, percent of the roof area
    number_field(field_format::decimal, other_width, 0, 1.0),     // skylight visible transmittance
    choice_field(2, footcandle_choices),                          // design footcandles
    number_field(field_format::decimal, other_width, 0, 1.4),     // roof Uo
    number_field(field_format::decimal, other_width, 0, 1.4),     // wall adjacent to unconditioned space Uo
    number_field(field_format::decimal, other_width, 0, 1.4),     // floor over unconditioned space Uo
    number_field(field_format::decimal, other_width, 0, 100, 1),  // wall below grade R: one decimal typed
    number_field(field_format::decimal, other_width, 0, 100, 1),  // slab insulation R: one decimal typed
    choice_field(8, heated_choices),                              // heated or unheated slab
    choice_field(10, position_choices),                           // insulation position
    choice_field(6, depth_choices),                               // insulation depth or width
};
static_assert(sizeof rules / sizeof rules[0] == input_field_count);

// The project holds each field's full width with its terminator.
constexpr bool holds(input_field field, std::size_t size) {
  return static_cast<std::size_t>(rules[static_cast<int>(field)].width) + 1 <= size;
}
static_assert(holds(input_field::city, sizeof project::city_text) &&
              holds(input_field::building, sizeof project::building_text) &&
              holds(input_field::date, sizeof project::date_text));
static_assert([] {
  for (int f = static_cast<int>(input_field::wl_area); f <= static_cast<int>(input_field::dlcf); ++f)
    if (!holds(static_cast<input_field>(f), cell_width + 1)) return false;
  for (int f = static_cast<int>(input_field::skylight_pct); f <= static_cast<int>(input_field::slab_r); ++f)
    if (!holds(static_cast<input_field>(f), other_text_size)) return false;
  return holds(input_field::slab_heated, choice_text_size) && holds(input_field::slab_position, choice_text_size) &&
         holds(input_field::slab_depth, choice_text_size);
}());

struct other_field_row {
  int16_t row;
  input_field field;
};

constexpr other_field_row other_rows[] = {
    {skylight_row, input_field::skylight_pct},     {skylight_vlt_row, input_field::skylight_vlt},
    {footcandles_row, input_field::footcandles},   {roof_row, input_field::roof_uo},
    {wall_adj_row, input_field::wall_adj_uo},      {floor_row, input_field::floor_uo},
    {below_grade_row, input_field::below_grade_r}, {slab_row, input_field::slab_r},
    {slab_heated_row, input_field::slab_heated},   {slab_position_row, input_field::slab_position},
    {slab_depth_row, input_field::slab_depth},
};

bool is_number_key(char ch) { return con::ascii::is_digit(ch) || ch == '.'; }

// The digits that follow the decimal point of `text`.
int digits_after_point(const char* text) {
  const char* point = std::strchr(text, '.');
  if (point == nullptr) return 0;
  int digits = 0;
  while (con::ascii::is_digit(point[1 + digits])) ++digits;
  return digits;
}

bool keyboard_refuses(const field_rule& rule, const char* text, int position, char ch) {
  const entry_limits& keys = rule.keyboard;
  if (position < 0 || position >= keys.width) return true;
  if (keys.number_keys && !is_number_key(ch)) return true;
  // The first key replaces the old value, so only a later one meets its decimals.
  return position > 0 && keys.decimals >= 0 && digits_after_point(text) >= keys.decimals;
}

// Stores `ch` at `position` of `text` (room for `width` characters). The
// first position empties the text first. Numbers are kept `width`
// characters long, padded with blanks; free text keeps a key typed after its
// end in its place, the gap filled with blanks.
entry_outcome store_key(const field_rule& rule, char* text, int position, char ch) {
  const auto width = static_cast<std::size_t>(rule.width);
  const bool padded = rule.keyboard.number_keys;
  if (position == 0) std::memset(text, padded ? ' ' : '\0', width + 1);
  if (padded) {
    for (std::size_t i = std::strlen(text); i < width; ++i) text[i] = ' ';
    text[width] = '\0';
  } else if (rule.format == field_format::text) {
    for (std::size_t i = std::strlen(text); i < static_cast<std::size_t>(position); ++i) text[i] = ' ';
  }
  text[position] = ch;
  return position + 1 == rule.keyboard.width ? entry_outcome::filled : entry_outcome::stored;
}

const field_choice* choice_for(const field_rule& rule, char ch) {
  const char key = con::ascii::to_upper(ch);
  for (const field_choice& choice : rule.choices)
    if (choice.key == key) return &choice;
  return nullptr;
}

}  // namespace

const field_rule& rule_of(input_field field) { return rules[static_cast<int>(field)]; }

input_field grid_field(int row) { return static_cast<input_field>(static_cast<int>(input_field::wl_area) + row); }

bool other_field_on_row(int16_t row, input_field& field) {
  for (const other_field_row& at : other_rows)
    if (at.row == row) {
      field = at.field;
      return true;
    }
  return false;
}

bool within_range(input_field field, double value) {
  const field_rule& rule = rule_of(field);
  return !rule.ranged || (value >= rule.min && value <= rule.max);
}

char* field_text(project& p, input_field field) {
  other_requirements& r = p.other_reqs;
  switch (field) {
    case input_field::city:
      return p.city_text;
    case input_field::building:
      return p.building_text;
    case input_field::date:
      return p.date_text;
    case input_field::skylight_pct:
      return r.skylight_pct_text;
    case input_field::skylight_vlt:
      return r.skylight_vlt_text;
    case input_field::footcandles:
      return r.footcandles_text;
    case input_field::roof_uo:
      return r.roof_uo_text;
    case input_field::wall_adj_uo:
      return r.wall_adj_uo_text;
    case input_field::floor_uo:
      return r.floor_uo_text;
    case input_field::below_grade_r:
      return r.below_grade_r_text;
    case input_field::slab_r:
      return r.slab_r_text;
    case input_field::slab_heated:
      return r.slab_heated_text;
    case input_field::slab_position:
      return r.slab_position_text;
    case input_field::slab_depth:
      return r.slab_depth_text;
    default:
      return nullptr;  // CODE and the grid cells
  }
}

entry_outcome enter_field_key(project& p, input_field field, int position, char ch) {
  const field_rule& rule = rule_of(field);
  char* text = field_text(p, field);
  if (text == nullptr || rule.format == field_format::choice || keyboard_refuses(rule, text, position, ch))
    return entry_outcome::refused;
  return store_key(rule, text, position, ch);
}

entry_outcome enter_cell_key(project& p, int o, int r, int position, char ch) {
  const field_rule& rule = rule_of(grid_field(r));
  char* text = p.wall_text[o][r];
  if (keyboard_refuses(rule, text, position, ch)) return entry_outcome::refused;
  if (position == 0) p.cell_flag[o][r] = 0;
  return store_key(rule, text, position, ch);
}

entry_outcome choose_field_value(project& p, input_field field, int position, char ch) {
  const field_rule& rule = rule_of(field);
  const field_choice* choice = position == 0 ? choice_for(rule, ch) : nullptr;
  if (field == input_field::code) {
    p.code_char = choice != nullptr ? ch : '\0';
    return choice != nullptr ? entry_outcome::filled : entry_outcome::refused;
  }
  char* text = field_text(p, field);
  if (choice == nullptr || text == nullptr || choice->text == nullptr) return entry_outcome::refused;
  std::memcpy(text, choice->text, std::strlen(choice->text) + 1);
  return entry_outcome::filled;
}

}  // namespace envelope
