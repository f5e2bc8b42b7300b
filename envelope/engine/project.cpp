/*
 * Returns a project to its empty states. reset_project_data clears the grid, the Other
 * Requirements and the results, and the other two public functions start with it and then empty
 * the header. After that init_project adds the start-up settings, while clear_input switches the
 * extreme-climate mode off.
 */
#include "envelope/engine/project.h"

#include <cstring>

namespace envelope {

namespace {

template <typename T, std::size_t n>
void zero(T (&values)[n]) {
  for (T& value : values) value = 0;
}

void clear_grid(project& p) {
  // An empty cell is five blanks plus the terminator, not an empty string.
  for (auto& column : p.wall_text)
    for (auto& cell : column) std::memcpy(cell, "     ", cell_width + 1);
  std::memset(p.cell_flag, 0, sizeof p.cell_flag);
  zero(p.orient_used);
  zero(p.wl_area);
  zero(p.gl_area);
  zero(p.scx);
  zero(p.pf);
  zero(p.vlt);
  zero(p.uof);
  zero(p.wall_uo);
  zero(p.hc);
  zero(p.ins_pos);
  zero(p.equip);
  zero(p.lights);
  zero(p.dlcf);
  p.total_glass_area = 0;
  p.total_opaque_area = 0;
}

void clear_header_texts(project& p) {
  p.city_text[0] = '\0';
  p.city_index = 0;
  p.building_text[0] = '\0';
  p.date_text[0] = '\0';
  p.code_char = ' ';
}

}  // namespace

void reset_project_data(project& p) {
  clear_grid(p);
  p.other_reqs = other_requirements{};
  p.missing = missing_inputs{};
  p.results = project_results{};
}

void clear_input(project& p) {
  reset_project_data(p);
  clear_header_texts(p);
  set_extreme_mode(p, 0);
}

void init_project(project& p) {
  reset_project_data(p);
  clear_header_texts(p);
  p.previous_city = 0;
  p.extreme_climate = 0;
  // The literal is 12 characters plus its terminator, exactly the 13 of the field.
  std::memcpy(p.floor_area_class, "\xF2 12,000 ft\xFD", sizeof p.floor_area_class);
  // Copied from the edition, so orveca_edition must be set before this call.
  p.fenestration_89 = p.orveca_edition;
  p.checks_passed = 0;
}

}  // namespace envelope
