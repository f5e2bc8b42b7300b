// The envelope project as a value: header, wall grid, Other Requirements
// inputs and the results. Orientation index o = 0..7 is N, NE, E, SE, S, SW,
// W, NW.
#pragma once

#include <cstdint>

namespace envelope {

constexpr int orientation_count = 8;
constexpr int grid_rows = 12;      // WL AREA .. DLCF
constexpr int cell_width = 5;      // characters of a grid cell text
constexpr int first_grid_row = 6;  // screen row of WL AREA

// Grid rows, as offsets from WL AREA (screen row = first_grid_row + row).
enum grid_row : int16_t {
  row_wl_area = 0,
  row_gl_area,
  row_scx,
  row_pf,
  row_vlt,
  row_uof,
  row_wall_uo,
  row_hc,
  row_ins_pos,
  row_equip,
  row_lights,
  row_dlcf,
};

// ---- Other Requirements ------------------------------------------------------------
constexpr int other_text_size = 6;    // numeric texts: up to 5 characters
constexpr int choice_text_size = 11;  // slab choice texts: up to 10 characters

// Design texts (empty = not entered) and the criteria texts shown beside
// them; a fresh value is the state after Clear.
struct other_requirements {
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
  char slab_heated_text[choice_text_size] = "";    // "Unheated" or " Heated "
  char slab_position_text[choice_text_size] = "";  // "Horizontal" or " Vertical "
  char slab_depth_text[choice_text_size] = "";     // "24 in.", "36 in." or "48 in."

  double skylight_vlt = 0;  // skylight visible transmittance taken from its text
  double footcandles = 0;   // footcandle level taken from its text

  // Comparison marks: -1 design below criterion, 0 equal, 1 above.
  int16_t skylight_mark = 0;
  int16_t roof_mark = 0;
  int16_t wall_adj_mark = 0;
  int16_t floor_mark = 0;
  int16_t below_grade_mark = 0;
  int16_t slab_mark = 0;
};

// ---- Inputs a file lacked -----------------------------------------------------------
// What a loaded file did not give: it was cut short, or the project saved
// into it still lacked them. They are missing data, never passing, until
// the user enters them; a fresh value is a project that lacks nothing.
struct missing_inputs {
  int16_t first_grid_row = grid_rows;  // the wall-table rows from this one on (grid_rows: none)
  // The blocks of the Other Requirements, each until a field of it is edited.
  bool skylights = false;
  bool uo = false;
  bool r_value = false;
};

// ---- Results -----------------------------------------------------------------------------
// What the last calculation left; a fresh value is the state before any.
struct project_results {
  double heat_load[orientation_count] = {};  // design loads per orientation, per ft2 of total wall
  double cool_load[orientation_count] = {};
  double total_load[orientation_count] = {};
  double bldg_heat = 0, bldg_cool = 0, bldg_total = 0;  // sums over the orientations
  double crit_heat = 0, crit_cool = 0, crit_total = 0;  // criteria building sums
  double crit_sc[orientation_count] = {};               // criteria values per orientation
  double crit_uof[orientation_count] = {};
  double crit_wall_uo[orientation_count] = {};
  double crit_lights[orientation_count] = {};
  double hc_saved[orientation_count] = {};  // HC of the design while the criteria pass uses 1.0

  // Area-weighted averages of the criteria building and of the design.
  double avg_crit_wwr = 0, avg_crit_sc = 0, avg_crit_uof = 0, avg_crit_wall_uo = 0, avg_crit_equip = 0,
         avg_crit_lights = 0;
  double avg_wwr = 0, avg_sc = 0, avg_pf = 0, avg_vlt = 0, avg_uof = 0, avg_wall_uo = 0, avg_hc = 0, avg_ins_pos = 0,
         avg_equip = 0, avg_lights = 0, avg_dlcf = 0;
};

// ---- The project -------------------------------------------------------------------------
// Everything one project is: the header, the wall grid as texts, flags and
// numbers, the Other Requirements, the results, the edition and mode flags
// the calculation reads and the extreme-climate state. A fresh value is the
// state before init_project.
struct project {
  // Edition and mode flags
  int16_t orveca_edition = 0;   // option -a: ORVECA edition texts
  int16_t fenestration_89 = 0;  // 0 = "85 Fund.", 1 = "89 Fund."
  int16_t extreme_climate = 0;  // 1 while the city has HDD65 of 15000 or more
  int16_t previous_city = 0;    // city number before the last accept_city
  int16_t checks_passed = 0;    // 1 when the last input check run passed

  // Extreme-climate state: the question of a newly chosen extreme site is
  // pending until answered, and Esc there gives back the CODE from before.
  int16_t extreme_entry_pending = 0;
  char code_before_extreme = ' ';

  // Header
  char city_text[4] = "";                            // CITY: up to 3 digits
  int16_t city_index = 0;                            // 1..350, 0 = no valid city
  char building_text[26] = "";                       // BUILDING: 25 characters
  char date_text[26] = "";                           // DATE: 25 characters
  char code_char = ' ';                              // CODE <B,C,H>: 'B', 'C', 'H' (either case), ' ' or 0 = none
  char floor_area_class[13] = "\xF2 12,000 ft\xFD";  // "<" or "\xF2", then " 12,000 ft\xFD"

  // Wall grid
  char wall_text[orientation_count][grid_rows][cell_width + 1] = {};
  int16_t cell_flag[orientation_count][grid_rows] = {};  // 1 = out of range (blinks)
  int16_t orient_used[orientation_count] = {};           // 1 = orientation has a wall area

  double wl_area[orientation_count] = {};   // gross wall area incl. glazing, ft2
  double gl_area[orientation_count] = {};   // glazing area, ft2
  double scx[orientation_count] = {};       // shading coefficient of the glazing
  double pf[orientation_count] = {};        // projection factor of an overhang
  double vlt[orientation_count] = {};       // visible light transmittance
  double uof[orientation_count] = {};       // fenestration assembly U
  double wall_uo[orientation_count] = {};   // opaque wall U
  double hc[orientation_count] = {};        // wall heat capacity, Btu/(ft2 F)
  int16_t ins_pos[orientation_count] = {};  // insulation position 1..3
  double equip[orientation_count] = {};     // equipment power density, W/ft2
  double lights[orientation_count] = {};    // lighting power density, W/ft2
  double dlcf[orientation_count] = {};      // daylighting control fraction

  double total_glass_area = 0;   // sum of GL AREA
  double total_opaque_area = 0;  // sum of WL AREA - GL AREA

  other_requirements other_reqs;
  missing_inputs missing;
  project_results results;
  // 1 after a calculation in which some orientation has a wall area: the
  // weighted-average columns are to be shown.
  int16_t weighted_columns = 0;
};

// ---- Lifecycle -------------------------------------------------------------------------------
// Start-up state: empty header, floor-area class 12,000 or more, fenestration
// set from the edition, data reset.
void init_project(project& p);
// F3 Clear: data reset, then header reset and the extreme-climate mode off.
void clear_input(project& p);
// The data reset alone: grid, Other Requirements and results;
// header, CODE and mode unchanged (used when an extreme-climate site is confirmed).
void reset_project_data(project& p);

// Switches the extreme-climate mode on (1) or off (0).
void set_extreme_mode(project& p, int16_t on);

}  // namespace envelope
