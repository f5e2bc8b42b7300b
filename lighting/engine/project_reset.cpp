// Initialisation of the lighting project and the line-state rules.
#include "lighting/engine/project_reset.h"

namespace lighting {

void init_data_records(space_array& data_rec, int16_t& current_rec, exterior_array& area_rec, int16_t& curr_area) {
  for (space_record& rec : data_rec) rec = space_record{};
  for (exterior_record& rec : area_rec) rec = exterior_record{};
  current_rec = 1;
  record_counter = 1;
  curr_area = 1;
  area_counter = 1;
}

void init_flags_swtchs() {
  verdicts = verdict_flags{};
  main_credit_error = 0;
  temp_yr_flag = orveca ? code_set_orveca : code_set_zan_1989;
}

void init_scrn_1() {
  ilpl = 0.0;
  allow = 0.0;
  design_sum1 = 0.0;
  design_sum2 = 0.0;
  lpcc_total = 0.0;
  alp_total = 0.0;
  ulpa = 0.0;
  sum_lpb = 0.0;
  sum_ext = 0.0;
  lba = 0.0;
  building_type.fill(0);
  gross_area.fill(0.0);
  building_descrip[0] = '\0';
  date[0] = '\0';
  record_pointer = 1;
}

bool label_is_blank(const char* label) {
  for (int i = 0; i < label_size && label[i] != '\0'; ++i)
    if (label[i] != ' ') return false;
  return true;
}

namespace {

bool has_area(const space_record& r) { return r.area != 0.0 || (r.dim1 != 0 && r.dim2 != 0); }

int16_t space_line_state(const space_record& r) {
  if (r.space == 0 && label_is_blank(r.space_num) && r.clght == 0.0 && (r.area == 0.0 || (r.dim1 == 0 && r.dim2 == 0)))
    return line_blank;
  if (r.space != 0 && r.clght != 0.0 && has_area(r)) return line_complete;
  return line_incomplete;
}

int16_t controls_line_state(const space_record& r) {
  if (label_is_blank(r.space_num) && r.space == 0 && r.area == 0.0 && r.tasks == -1 && r.code1 == '0' &&
      r.code2 == '0' && r.num_cntrl1 == -1 && r.num_cntrl2 == -1)
    return line_blank;
  if (r.tasks != -1 && r.area != 0.0 && r.totlpb != 0.0) return line_complete;
  return line_incomplete;
}

}  // namespace

int16_t partial_datarec(const space_record& data_rec, int16_t screen) {
  return screen == controls_screen ? controls_line_state(data_rec) : space_line_state(data_rec);
}

int16_t partial_arearec(const exterior_record& area_rec) {
  if (area_rec.acode == 0 && area_rec.alength == 0.0) return line_blank;
  if (area_rec.acode != 0 && area_rec.alength != 0.0) return line_complete;
  return line_incomplete;
}

void clear_project() {
  init_data_records(data_record, record_pointer, area_record, area_pointer);
  init_flags_swtchs();
  init_scrn_1();
}

}  // namespace lighting
