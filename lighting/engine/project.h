#pragma once
// A lighting project: the space list, the exterior list, the building inputs
// and the derived results. What belongs to the screens (the screen in front,
// paging, the editor's flags) is kept by the screens layer. The lists are
// fixed in size; the only dynamic part is the control-watts record a space
// line may own.
#include <array>
#include <cstdint>
#include <memory>

#include "lighting/engine/edition.h"

namespace lighting {

inline constexpr int max_space_lines = 500;
inline constexpr int max_exterior_lines = 100;
inline constexpr int strategy_slots = 24;  // slots 0..20 are used, 21..23 stay 0
inline constexpr int label_size = 5;       // four characters and the terminator
inline constexpr int text_size = 31;       // thirty characters and the terminator

// Code sets selected by `temp_yr_flag`.
inline constexpr uint16_t code_set_zan_1989 = 0;
inline constexpr uint16_t code_set_zan_1993 = 1;
inline constexpr uint16_t code_set_orveca = 2;

// Line states kept in part_space, part_cntrl and part_rec.
inline constexpr int16_t line_blank = -1;
inline constexpr int16_t line_complete = 0;
inline constexpr int16_t line_incomplete = 1;

// The screens, by number; the numbers 2 and 3 also name the two ways of
// reading a space line (partial_datarec).
inline constexpr uint16_t main_screen = 1;
inline constexpr uint16_t space_screen = 2;
inline constexpr uint16_t controls_screen = 3;
inline constexpr uint16_t exterior_screen = 4;

// Watts of lighting controlled by each control strategy of one space.
struct control_watts_record {
  float total_credit = 0.0f;                        // credit of one space, W
  std::array<int32_t, strategy_slots> cntrl_arr{};  // W per strategy row
};

// One line of the space list. The control-watts record belongs to the line:
// it moves with the line and is released with it.
struct space_record {
  uint16_t space = 0;                                       // space type 1..135, 0 = none
  char space_num[label_size] = {' ', ' ', ' ', ' ', '\0'};  // four blanks = no label
  uint16_t dim1 = 0;                                        // length, ft
  uint16_t dim2 = 0;                                        // width, ft
  int16_t tasks = -1;                                       // -1 = not entered
  uint16_t credit1 = 0;                                     // control points of code1
  uint16_t credit2 = 0;                                     // control points of code2
  // Control points of all identical spaces. 32 bits: 99 spaces of a large
  // room need more points than 16 bits hold, and a wrapped count would hide
  // a shortfall.
  uint32_t totreqd = 1;
  uint32_t totinst = 0;
  uint16_t idnum = 1;   // identical spaces, 1..99
  double lpb = 0.0;     // W for one space
  double upd = 0.0;     // W/ft2
  double pb = 0.0;      // W/ft2 after the area factor
  double totlpb = 0.0;  // idnum x lpb, W
  double clght = 0.0;   // ceiling height, ft
  double af = 0.0;      // area factor
  double area = 0.0;    // ft2 of one space
  char code1 = '0';
  char code2 = '0';
  int16_t num_cntrl1 = -1;  // -1 = not entered
  int16_t num_cntrl2 = -1;
  int16_t part_space = line_blank;
  int16_t part_cntrl = line_blank;
  // The file the line was loaded from lacked its control data (cut short,
  // or saved with "?" for it): short of controls until they are entered.
  bool controls_lacking = false;
  std::unique_ptr<control_watts_record> control_watts;
};

// One line of the exterior list.
struct exterior_record {
  uint16_t acode = 0;    // area code 1..13, 0 = none
  double alength = 0.0;  // ft2, or linear ft for codes 1, 2 and 6
  double watts = 0.0;    // allowance of the area, W
  int16_t part_rec = line_blank;
};

using space_array = std::array<space_record, max_space_lines>;
using exterior_array = std::array<exterior_record, max_exterior_lines>;

// The three verdicts, all FAILS until an evaluation gives them.
struct verdict_flags {
  int16_t int_flag_pass = 0;    // interior: 0 FAILS, 1 PASSES PC & SPC, 2 PASSES SPC, 3 PASSES PC
  int16_t cntrl_flag_pass = 0;  // controls: 0 FAILS, 1 PASSES
  int16_t ext_flag_pass = 0;    // exterior: 0 FAILS, 1 PASSES
};
// Everything one lighting project is: the code set, both lists with their
// counters and current lines, the building inputs and the derived results.
// A control-watts record belongs to its line, so a project is moved, never
// copied.
struct project {
  project() = default;
  project(const project&) = delete;
  project& operator=(const project&) = delete;
  project(project&&) = default;
  project& operator=(project&&) = default;

  // Code set and edition.
  uint16_t temp_yr_flag = orveca ? code_set_orveca : code_set_zan_1989;
  int16_t incl_orveca = 1;

  // The lists: line n is element n-1.
  space_array data_record;
  exterior_array area_record;
  uint16_t record_counter = 1;
  int16_t record_pointer = 1;
  uint16_t area_counter = 1;
  int16_t area_pointer = 1;

  // Building inputs; slots 1..3 are used.
  std::array<uint16_t, 4> building_type{};
  std::array<double, 4> gross_area{};
  char building_descrip[text_size] = "";
  char date[text_size] = "";
  double design_sum1 = 0.0;  // CLP, W
  double design_sum2 = 0.0;  // exterior design wattage, W

  // Derived results.
  double tot_gross = 0.0;
  double sum_area = 0.0;
  double lba = 0.0;
  double sum_lpb = 0.0;
  double allow = 0.0;
  double ilpl = 0.0;
  double ulpa = 0.0;
  double sum_ext = 0.0;
  double lpcc_total = 0.0;
  double alp_total = 0.0;
  verdict_flags verdicts;

  // 1 while some space's control credit wattage exceeds its LPB; it blocks
  // the evaluation.
  int16_t main_credit_error = 0;

  // Numbers of the last lines in use, never beyond the capacities.
  int last_space_line() const { return record_counter < max_space_lines ? record_counter : max_space_lines; }
  int last_exterior_line() const { return area_counter < max_exterior_lines ? area_counter : max_exterior_lines; }

  // The current space and exterior lines (record_pointer, area_pointer).
  space_record& current_space() { return data_record[static_cast<size_t>(record_pointer - 1)]; }
  exterior_record& current_exterior() { return area_record[static_cast<size_t>(area_pointer - 1)]; }
  const space_record& current_space() const { return data_record[static_cast<size_t>(record_pointer - 1)]; }
};

}  // namespace lighting
