// Storage of the lighting project.
#include "lighting/engine/project.h"

namespace lighting {

// The edition decides the starting code set; init_flags_swtchs makes the same choice for a
// project.
uint16_t temp_yr_flag = orveca ? code_set_orveca : code_set_zan_1989;
int16_t incl_orveca = 1;

space_array data_record;
exterior_array area_record;
uint16_t record_counter = 1;
int16_t record_pointer = 1;
uint16_t area_counter = 1;
int16_t area_pointer = 1;

std::array<uint16_t, 4> building_type{};
std::array<double, 4> gross_area{};
char building_descrip[text_size] = "";
char date[text_size] = "";
double design_sum1 = 0.0;
double design_sum2 = 0.0;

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

int16_t main_credit_error = 0;

// Limiting the counter to the capacity keeps a loop up to the last line inside the array, even
// when the counter has run past 500.
int last_space_line() { return record_counter < max_space_lines ? record_counter : max_space_lines; }

int last_exterior_line() { return area_counter < max_exterior_lines ? area_counter : max_exterior_lines; }

// Lines count from 1 and elements from 0. The pointer must be at least 1, since 0 would become a
// huge index after the cast.
space_record& current_space() { return data_record[static_cast<size_t>(record_pointer - 1)]; }

exterior_record& current_exterior() { return area_record[static_cast<size_t>(area_pointer - 1)]; }

}  // namespace lighting
