#pragma once
// Numbers of the lighting program's messages. The calculations and the file
// routines report a condition by its number; the screens show the text.
#include <cstdint>

namespace lighting {

inline constexpr uint16_t msg_file_not_found = 1;
inline constexpr uint16_t msg_cannot_save = 3;
inline constexpr uint16_t msg_file_too_big = 5;
inline constexpr uint16_t msg_space_type_out_of_range = 6;
inline constexpr uint16_t msg_end_of_data_block = 7;
inline constexpr uint16_t msg_data_block_full = 8;
inline constexpr uint16_t msg_area_code_out_of_range = 10;
inline constexpr uint16_t msg_area_below_ten_percent = 12;
inline constexpr uint16_t msg_space_areas_exceed_gross = 13;
inline constexpr uint16_t msg_f5_no_function = 14;
inline constexpr uint16_t msg_office_types_need_900 = 16;
inline constexpr uint16_t msg_popup_wattage_exceeds_lpb = 17;
inline constexpr uint16_t msg_space_credit_exceeds_lpb = 18;
inline constexpr uint16_t msg_credits_block_evaluation = 19;

// Result of the evaluation when the building can be evaluated normally.
inline constexpr uint16_t evaluation_normal = 1;

}  // namespace lighting
