// Arithmetic of the space, controls and exterior lines and of the building.
#include "lighting/engine/line_calculations.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "lighting/engine/code_set.h"
#include "lighting/engine/control_codes.h"
#include "lighting/engine/project_reset.h"
#include "lighting/tables/tables.h"

namespace lighting {

namespace {

constexpr double open_office_min_area = 900.0;    // ft2, types 30..35
constexpr double area_per_control_point = 450.0;  // ft2
constexpr double watts_per_control_point = 1500.0;
constexpr double unlisted_density = 0.2;  // W/ft2 for uncovered gross area
constexpr double area_factor_cap = 1.8;
constexpr double private_office_cap = 1.55;  // types 27..29
constexpr double area_factor_floor = 1.0;

bool is_open_office(uint16_t space) { return space >= 30 && space <= 35; }

// A space of exactly 900 ft2 is accepted, and so is a line whose area is still 0, since there is
// nothing to judge yet.
bool refused(const space_record& r, line_edited where) {
  return where == line_edited::on_space_screen && is_open_office(r.space) && r.area > 0.0 &&
         r.area < open_office_min_area;
}

void recalc_space_line(project& prj, space_record& r) {
  if (r.dim1 != 0 && r.dim2 != 0) {
    // The line's former share leaves sum_area before the new one enters, so recalculating a line
    // does not count it twice: one 10 x 20 space changed to 10 x 30 takes 200 out and puts 300 in.
    if (prj.sum_area != 0.0 && r.area != 0.0) prj.sum_area -= r.idnum * r.area;
    // The cast makes this a floating-point product; two uint16_t sides multiplied as int could
    // overflow.
    r.area = static_cast<double>(r.dim1) * r.dim2;
    prj.sum_area += r.idnum * r.area;
  }
  r.part_space = partial_datarec(r, space_screen);
  // A complete line has a nonzero area, by which calc_af divides. The five steps keep this order
  // because each reads what an earlier one stored; a line that is not complete keeps its former
  // results.
  if (r.part_space == line_complete) {
    get_upd(prj, r);
    calc_af(r);
    calc_pb(r);
    calc_lpb(r);
    calc_totlpb(r);
  }
}

bool has_fixed_area_factor(uint16_t space) {
  return space == 3 || space == 5 || space == 6 || is_open_office(space) || space == 65 || space > 110;
}

// A count of control points as a whole number that fits its field; a
// negative or undefined count is 0.
uint32_t clamp_count(double points) {
  if (!(points > 0.0)) return 0;
  constexpr double largest = std::numeric_limits<uint32_t>::max();
  // Converting a double beyond the range of uint32_t is undefined behaviour, so the limit is
  // tested before the cast.
  return points >= largest ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(points);
}

double exterior_allowance(uint16_t acode) { return acode <= exterior_code_count ? temp_allow[acode] : 0.0; }

}  // namespace

int16_t calc_space_line(project& prj, line_edited where) {
  space_record& r = prj.current_space();
  if (refused(r, where)) return space_line_refused;
  recalc_space_line(prj, r);
  return 0;
}

void get_upd(const project& prj, space_record& rec) {
  const double* table = upd_table(prj.temp_yr_flag);
  // Without a table the former upd stays. A type beyond the table gets 0 instead, which carries
  // through pb and lpb to totlpb and keeps the controls line from being complete.
  if (table == nullptr) return;
  rec.upd = rec.space <= space_type_count ? table[rec.space] : 0.0;
}

void calc_af(space_record& rec) {
  double af = area_factor_floor;
  if (!has_fixed_area_factor(rec.space)) {
    // The factor is 0.2 + 0.8 / 0.9^x, and x grows with the ceiling height and shrinks with the
    // area. For 100 ft2 and 8.5 ft, x = 10.21 * 6 / 10 - 1 = 5.126, 0.9^x is about 0.583 and af
    // about 1.57, which types 27..29 have cut to 1.55.
    const double x = 10.21 * (rec.clght - 2.5) / std::sqrt(rec.area) - 1.0;
    const double power = std::exp(x * std::log(0.9));
    // A tiny area drives 0.9^x to 0; the quotient then exceeds every cap.
    af = power > 0.0 ? 0.2 + 0.8 / power : area_factor_cap;
    if (af > area_factor_cap) af = area_factor_cap;
    if (rec.space >= 27 && rec.space <= 29 && af > private_office_cap) af = private_office_cap;
    // A low ceiling or a large area makes x negative; 0.9^x then exceeds 1 and the sum falls below
    // 1.0.
    if (af < area_factor_floor) af = area_factor_floor;
  }
  rec.af = af;
}

void calc_pb(space_record& rec) { rec.pb = rec.af * rec.upd; }

void calc_lpb(space_record& rec) { rec.lpb = rec.area * rec.pb; }

void calc_totlpb(space_record& rec) { rec.totlpb = rec.idnum * rec.lpb; }

// Reads area, lpb and totlpb, so the space line must be calculated first. A blank line keeps its
// counts, and an incomplete one gets a new totreqd but keeps totinst.
void calc_controls_line(project& prj) {
  space_record& r = prj.current_space();
  r.part_cntrl = partial_datarec(r, controls_screen);
  if (r.part_cntrl == line_blank) return;
  // The need per space is the smaller of the area and task counts, raised to the wattage count if
  // that is larger. With 1000 ft2, 2 tasks, 1800 W and 3 identical spaces: the area gives 3 + 1 =
  // 4, the tasks 2 + 1 = 3, the watts 2, so totreqd = 3 * 3 = 9.
  double points = std::ceil(r.area / area_per_control_point) + 1.0;
  const double tasks = r.tasks == -1 ? 0.0 : r.tasks;
  if (tasks + 1.0 < points) points = tasks + 1.0;
  const double by_watts = std::ceil(r.lpb / watts_per_control_point);
  r.totreqd = clamp_count(r.idnum * (by_watts > points ? by_watts : points));
  if (r.part_cntrl == line_complete) r.totinst = installed_points(r);
}

uint32_t installed_points(const space_record& rec) {
  const int32_t per_space =
      static_cast<int32_t>(rec.num_cntrl2) * rec.credit2 + static_cast<int32_t>(rec.num_cntrl1) * rec.credit1;
  return static_cast<uint32_t>(std::abs(per_space * static_cast<int32_t>(rec.idnum)));
}

// Code and credit change together because installed_points multiplies by the stored credit, not by
// the code. Here totinst is refreshed whatever the state of the line.
void set_control_code(space_record& rec, bool first, char code) {
  (first ? rec.code1 : rec.code2) = code;
  (first ? rec.credit1 : rec.credit2) = set_credit(code);
  rec.totinst = installed_points(rec);
}

void calc_exterior_line(project& prj) {
  exterior_record& e = prj.current_exterior();
  e.part_rec = partial_arearec(e);
  // An incomplete line keeps its former watts; calc_main_sums leaves them out by testing part_rec.
  if (e.part_rec == line_complete) e.watts = e.alength * exterior_allowance(e.acode);
}

// Relies on the line states and results already stored, and starts from zero so that repeated
// calls do not accumulate.
void calc_main_sums(project& prj) {
  prj.sum_lpb = 0.0;
  prj.lba = 0.0;
  prj.sum_ext = 0.0;
  for (const space_record& r : prj.data_record) {
    if (r.part_space != line_complete) continue;
    prj.sum_lpb += r.idnum * r.lpb;
    prj.lba += r.idnum * r.area;
  }
  for (const exterior_record& e : prj.area_record)
    if (e.part_rec == line_complete) prj.sum_ext += e.watts;
  // Gross area not covered by complete lines earns 0.2 W/ft2: with 10000 ft2 gross, 8000 ft2
  // listed and 12000 W, allow = 2000 * 0.2 + 12000 = 12400 W.
  prj.allow = (prj.tot_gross - prj.lba) * unlisted_density + prj.sum_lpb;
}

// The limits ascend, so the number exceeded is the bracket. Each limit belongs to the bracket
// below it: 2000 gives 0, 2001 gives 1, and anything above 250000 gives 5.
int size_bracket(double total_gross) {
  static constexpr double upper_limits[] = {2000.0, 10000.0, 25000.0, 50000.0, 250000.0};
  int bracket = 0;
  for (double limit : upper_limits)
    if (total_gross > limit) ++bracket;
  return bracket;
}

void calc_ulpa(project& prj) {
  prj.ilpl = 0.0;
  // The bracket comes from the whole building's area, not from the area of each slot.
  const int bracket = size_bracket(prj.tot_gross);
  ulpa_rows table = ulpa_table(prj.temp_yr_flag);
  for (int slot = 1; slot <= 3; ++slot) {
    const uint16_t type = prj.building_type[slot];
    if (type == 0 || type > building_type_count || table == nullptr) continue;
    prj.ilpl += prj.gross_area[slot] * table[type - 1][bracket];
  }
  prj.ulpa = prj.ilpl / prj.tot_gross;
}

// The loops move the project's own pointers because the line routines work on the current line.
// The totals of calc_main_sums are not refreshed here.
void Calc_All(project& prj) {
  const int last_space = prj.last_space_line();
  const int last_area = prj.last_exterior_line();
  for (prj.record_pointer = 1; prj.record_pointer <= last_space; ++prj.record_pointer) {
    recalc_space_line(prj, prj.current_space());
    calc_controls_line(prj);
  }
  for (prj.area_pointer = 1; prj.area_pointer <= last_area; ++prj.area_pointer) calc_exterior_line(prj);
  prj.record_pointer = 1;
  prj.area_pointer = 1;
}

}  // namespace lighting
