// Initialisation of the lighting project and the line-state rules.
#include "lighting/engine/project_reset.h"

namespace lighting {

void init_data_records(project& prj) {
  for (space_record& rec : prj.data_record) rec = space_record{};
  for (exterior_record& rec : prj.area_record) rec = exterior_record{};
  prj.record_pointer = 1;
  prj.record_counter = 1;
  prj.area_pointer = 1;
  prj.area_counter = 1;
}

void init_flags_swtchs(project& prj) {
  prj.verdicts = verdict_flags{};
  prj.main_credit_error = 0;
  prj.temp_yr_flag = orveca ? code_set_orveca : code_set_zan_1989;
}

void init_scrn_1(project& prj) {
  prj.ilpl = 0.0;
  prj.allow = 0.0;
  prj.design_sum1 = 0.0;
  prj.design_sum2 = 0.0;
  prj.lpcc_total = 0.0;
  prj.alp_total = 0.0;
  prj.ulpa = 0.0;
  prj.sum_lpb = 0.0;
  prj.sum_ext = 0.0;
  prj.lba = 0.0;
  prj.building_type.fill(0);
  prj.gross_area.fill(0.0);
  // A terminator in the first position is enough to empty the text; the characters after it stay.
  prj.building_descrip[0] = '\0';
  prj.date[0] = '\0';
  prj.record_pointer = 1;
}

bool label_is_blank(const char* label) {
  // Both bounds matter: the scan ends at the terminator or after label_size characters, and an
  // empty label counts as blank.
  for (int i = 0; i < label_size && label[i] != '\0'; ++i)
    if (label[i] != ' ') return false;
  return true;
}

namespace {

bool has_area(const space_record& r) { return r.area != 0.0 || (r.dim1 != 0 && r.dim2 != 0); }

int16_t space_line_state(const space_record& r) {
  // An area alone does not stop a line from being blank while both dimensions are 0. Once a type
  // and a ceiling height are present, has_area accepts that same area and the line is complete.
  if (r.space == 0 && label_is_blank(r.space_num) && r.clght == 0.0 && (r.area == 0.0 || (r.dim1 == 0 && r.dim2 == 0)))
    return line_blank;
  if (r.space != 0 && r.clght != 0.0 && has_area(r)) return line_complete;
  return line_incomplete;
}

int16_t controls_line_state(const space_record& r) {
  if (label_is_blank(r.space_num) && r.space == 0 && r.area == 0.0 && r.tasks == -1 && r.code1 == '0' &&
      r.code2 == '0' && r.num_cntrl1 == -1 && r.num_cntrl2 == -1)
    return line_blank;
  // totlpb is a result of the space line, so that line has to be calculated before this one can be
  // complete. Zero tasks count as entered; control codes and their numbers are not required.
  if (r.tasks != -1 && r.area != 0.0 && r.totlpb != 0.0) return line_complete;
  return line_incomplete;
}

}  // namespace

// Any screen number other than controls_screen is judged by the space rules.
int16_t partial_datarec(const space_record& data_rec, int16_t screen) {
  return screen == controls_screen ? controls_line_state(data_rec) : space_line_state(data_rec);
}

int16_t partial_arearec(const exterior_record& area_rec) {
  if (area_rec.acode == 0 && area_rec.alength == 0.0) return line_blank;
  // Either value without the other leaves the line incomplete.
  if (area_rec.acode != 0 && area_rec.alength != 0.0) return line_complete;
  return line_incomplete;
}

void clear_project(project& prj) {
  init_data_records(prj);
  init_flags_swtchs(prj);
  init_scrn_1(prj);
}

}  // namespace lighting
