#pragma once
// Bringing the lighting project to its empty state, and the rules that
// classify a line as blank, complete or incomplete.
#include <cstdint>

#include "lighting/engine/project.h"

namespace lighting {

// Empties both lists (releasing every control-watts record) and makes line 1
// of each the current and last line.
void init_data_records(project& prj);

// Clears the three verdicts and the credit excess of the last evaluation,
// and selects the edition's starting code set.
void init_flags_swtchs(project& prj);

// Clears the building inputs and totals of the MAIN SCREEN and makes line 1
// the current space line.
void init_scrn_1(project& prj);

// The Clear of the project: init_data_records, init_flags_swtchs and
// init_scrn_1 in that order, on the project's own lists. The screens set
// their own state back themselves (the MAIN SCREEN in front, nothing typed,
// nothing to save).
void clear_project(project& prj);

// State of a space record as a line of screen 2 (SPACE) or 3 (CONTROLS):
// line_blank, line_complete or line_incomplete.
int16_t partial_datarec(const space_record& data_rec, int16_t screen);

// State of an exterior record.
int16_t partial_arearec(const exterior_record& area_rec);

// True when a space label holds no character but blanks (four blanks is the
// "no label" marker).
bool label_is_blank(const char* label);

}  // namespace lighting
