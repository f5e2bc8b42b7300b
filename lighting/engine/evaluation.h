#pragma once
// The compliance evaluation of the lighting project: building totals, the
// consistency rules between gross areas and space areas, and the verdicts.
#include <cstdint>

#include "lighting/engine/message_numbers.h"
#include "lighting/engine/project.h"

namespace lighting {

// Recomputes the totals, the credits (with the excess check of every line,
// which sets main_credit_error), the 10% rule, the main sums, the
// prescriptive allowance and the ALP. Returns evaluation_normal (1), or the
// message number to show: 12 (a building type below 10% of the gross area
// was cleared), 13 (space areas exceed the gross area; tot_gross is 0) or
// 19 (some credit wattage exceeds its LPB; no verdict can be given).
uint16_t calcnow(project& prj);

// Sets the three verdicts from the totals;
// changes nothing while tot_gross is 0.
void comply(project& prj);

// A space line with fewer control points installed than required, or whose
// control data its file lacked.
bool short_of_controls(const space_record& r);

// The space lines with a type (not blank as space lines) and how many of
// them are short of controls, as the batch figures and the certificate
// count them.
struct controlled_spaces {
  int spaces = 0;
  int short_of_controls = 0;
};
controlled_spaces count_controlled_spaces(const project& prj);

// True when some space line in use (not blank as a space line) has fewer
// control points installed than required: the test of the controls verdict.
bool controls_shortfall(const project& prj);

// The evaluation the project file is written from: calcnow and comply, and
// all three verdicts FAILS when the building could not be evaluated
// (codes 13 and 19, or no gross area), so a report never shows a verdict
// the evaluation refused. Returns the code of calcnow.
uint16_t evaluate_for_report(project& prj);

}  // namespace lighting
