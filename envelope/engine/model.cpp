#include "envelope/engine/model.h"

#include <cstring>
#include <initializer_list>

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

char skylight_pct_text[other_text_size] = "";
char skylight_pct_max_text[other_text_size] = "";
char skylight_vlt_text[other_text_size] = "";
char footcandles_text[other_text_size] = "";
char roof_uo_text[other_text_size] = "";
char roof_uo_max_text[other_text_size] = "";
char wall_adj_uo_text[other_text_size] = "";
char wall_adj_uo_max_text[other_text_size] = "";
char floor_uo_text[other_text_size] = "";
char floor_uo_max_text[other_text_size] = "";
char below_grade_r_text[other_text_size] = "";
char below_grade_r_min_text[other_text_size] = "";
char slab_r_text[other_text_size] = "";
char slab_r_min_text[other_text_size] = "";
char slab_heated_text[choice_text_size] = "";
char slab_position_text[choice_text_size] = "";
char slab_depth_text[choice_text_size] = "";

double skylight_vlt = 0;
double footcandles = 0;

int16_t skylight_mark = 0;
int16_t roof_mark = 0;
int16_t wall_adj_mark = 0;
int16_t floor_mark = 0;
int16_t below_grade_mark = 0;
int16_t slab_mark = 0;

project_results results;

namespace {

template <typename T, std::size_t n>
void zero(T (&values)[n]) {
  for (T& value : values) value = 0;
}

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

void clear_other_requirements() {
  for (char* text :
       {skylight_pct_text, skylight_pct_max_text, skylight_vlt_text, footcandles_text, roof_uo_text, roof_uo_max_text,
        wall_adj_uo_text, wall_adj_uo_max_text, floor_uo_text, floor_uo_max_text, below_grade_r_text,
        below_grade_r_min_text, slab_r_text, slab_r_min_text, slab_heated_text, slab_position_text, slab_depth_text})
    text[0] = '\0';
  skylight_vlt = 0;
  footcandles = 0;
  skylight_mark = roof_mark = wall_adj_mark = floor_mark = below_grade_mark = slab_mark = 0;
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
  clear_other_requirements();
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
  fenestration_89 = orveca_edition;
  checks_passed = 0;
}

}  // namespace envelope
