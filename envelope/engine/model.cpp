/*
 * Holds the one copy of the project state that the engine shares through globals, and returns it
 * to blank at three depths. The innermost reset empties the wall grid, the Other Requirements and
 * the results but keeps the header. Clearing the input adds the header and ends the
 * extreme-climate mode, and start-up adds the first values of the flags.
 */
#include "envelope/engine/model.h"

#include <cstring>

namespace envelope {

int16_t orveca_edition = 0;
int16_t fenestration_89 = 0;
int16_t extreme_climate = 0;
int16_t previous_city = 0;
int16_t debug_on = 0;
std::FILE* debug_file = nullptr;
int16_t checks_passed = 0;

char city_text[4] = "";
int16_t city_index = 0;
char building_text[26] = "";
char date_text[26] = "";
char code_char = ' ';
char floor_area_class[13] = "\xF2 12,000 ft\xFD";

char wall_text[orientation_count][grid_rows][cell_width + 1] = {};
int16_t cell_flag[orientation_count][grid_rows] = {};
int16_t orient_used[orientation_count] = {};

double wl_area[orientation_count] = {};
double gl_area[orientation_count] = {};
double scx[orientation_count] = {};
double pf[orientation_count] = {};
double vlt[orientation_count] = {};
double uof[orientation_count] = {};
double wall_uo[orientation_count] = {};
double hc[orientation_count] = {};
int16_t ins_pos[orientation_count] = {};
double equip[orientation_count] = {};
double lights[orientation_count] = {};
double dlcf[orientation_count] = {};

double total_glass_area = 0;
double total_opaque_area = 0;

other_requirements other_reqs;
project_results results;

namespace {

template <typename T, std::size_t n>
void zero(T (&values)[n]) {
  for (T& value : values) value = 0;
}

// A cleared cell holds five blanks and a terminator, not an empty string. The copy takes
// cell_width + 1 bytes, so the blank literal must change together with cell_width.
void clear_grid() {
  for (auto& column : wall_text)
    for (auto& cell : column) std::memcpy(cell, "     ", cell_width + 1);
  std::memset(cell_flag, 0, sizeof cell_flag);
  zero(orient_used);
  zero(wl_area);
  zero(gl_area);
  zero(scx);
  zero(pf);
  zero(vlt);
  zero(uof);
  zero(wall_uo);
  zero(hc);
  zero(ins_pos);
  zero(equip);
  zero(lights);
  zero(dlcf);
  total_glass_area = 0;
  total_opaque_area = 0;
}

void clear_header_texts() {
  city_text[0] = '\0';
  city_index = 0;
  building_text[0] = '\0';
  date_text[0] = '\0';
  code_char = ' ';
}

}  // namespace

void reset_project_data() {
  clear_grid();
  // Assigning a fresh value overwrites the members in place, so pointers into other_reqs, such as
  // those of the element table, stay valid.
  other_reqs = other_requirements{};
  results = project_results{};
}

void clear_input() {
  reset_project_data();
  clear_header_texts();
  set_extreme_mode(0);
}

void init_project() {
  reset_project_data();
  clear_header_texts();
  previous_city = 0;
  extreme_climate = 0;
  std::memcpy(floor_area_class, "\xF2 12,000 ft\xFD", sizeof floor_area_class);
  // Copied once here, so orveca_edition has to be set before init_project runs.
  fenestration_89 = orveca_edition;
  checks_passed = 0;
}

}  // namespace envelope
