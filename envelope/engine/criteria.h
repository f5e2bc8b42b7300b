// The exterior wall calculation: design wall, criteria wall, area-weighted
// averages, building and criteria totals, and the verdict by CODE.
#pragma once

#include <cstdint>
#include <cstdio>

#include "envelope/engine/loads.h"
#include "envelope/engine/project.h"

namespace envelope {

// Runs the whole wall calculation on the numbers the input checks produced
// (nothing when checks_passed is 0). With display 1 the six totals are
// replaced by their three-decimal values ("%7.3lf" read back), as the screen
// shows them and the verdict compares them; the report path uses 0.
void calculate(project& p, int16_t display, std::FILE* dump);

// LIGHTS of o reduced so that LIGHTS + EQUIP stays within the edition's limit.
double lights_used(const project& p, int16_t o);

// The design wall of o before its passes: HC, EQUIP and LIGHTS of o are
// limited in the grid numbers, and the working values are prepared from them.
orientation_pass prepare_design_wall(project& p, int16_t o);

// The criteria values that depend on the city alone (and the fenestration
// set in use): shading coefficient, W1, W2, largest WWR, fenestration U and
// wall U.
struct criteria_climate {
  double sc, w1, w2, wwr_max, uof, wall_uo;
};
criteria_climate criteria_climate_of(const project& p);

// Prepares the criteria values of o and turns the working values of its
// design pass (their area_fraction is kept) into those of the criteria pass;
// adds the criteria values to the weighted-average criteria.
void criteria_wall(project& p, const criteria_climate& criteria, int16_t o, orientation_pass& pass);

// Area-weighted averages of the design inputs (HC, LIGHTS and EQUIP as
// entered, from the given copies). Returns the sum of WL AREA squared over
// the sum of WL AREA: non-zero exactly when some orientation has a wall area.
double design_averages(project& p, const double (&hc_entered)[orientation_count],
                       const double (&lights_entered)[orientation_count],
                       const double (&equip_entered)[orientation_count]);

// The criteria formulas by climate: HDD65 and X = VS east/west x CDD50.
double criteria_shading_coefficient(double hdd65, double x);
double criteria_w1(double x);
double criteria_w2(double x);
double criteria_max_wwr(double hdd65);
double criteria_fenestration_u(const project& p, double hdd65);  // of the fenestration set in use
double criteria_wall_u(double hdd65);

// Replaces the six totals by their values printed with "%7.3lf" and read back.
void round_totals(project& p);

// 1 when the wall passes: by CODE "B", "b" or blank the totals, by "H"/"h"
// the heating, by "C"/"c" the cooling; the design must be below the
// criteria (equal loads fail); any other CODE fails.
int16_t wall_passes(const project& p);

}  // namespace envelope
