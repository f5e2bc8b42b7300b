#pragma once
// Line calculations of the lighting project: what a space line, a controls
// line and an exterior line derive from their inputs, the building totals
// and the prescriptive unit lighting power allowance.
#include <cstdint>

#include "lighting/engine/project.h"

namespace lighting {

// Result of calc_space_line when the line was refused: a space of the office
// types 30..35 smaller than 900 ft2 typed on the SPACE SCREEN. The screen
// shows message 16 (msg_office_types_need_900).
inline constexpr int16_t space_line_refused = -1;

// Where the space line being calculated was edited. Only a line left on the
// SPACE SCREEN can be refused.
enum class line_edited { on_space_screen, elsewhere };

// Recalculates the current space line (record_pointer): area from the
// dimensions (keeping the running sum_area), the line state and, for a
// complete line, upd, af, pb, lpb and totlpb. Returns 0, or
// space_line_refused without changing anything.
int16_t calc_space_line(project& prj, line_edited where);

// Control points installed in all identical spaces of a line:
// |(num_cntrl2 x credit2 + num_cntrl1 x credit1) x idnum|, in 32 bits.
uint32_t installed_points(const space_record& rec);

// Sets the first (or second) control code of a line, the credit of that
// code with it, and the points the line's controls now install.
void set_control_code(space_record& rec, bool first, char code);

// Recalculates part_cntrl, totreqd and totinst of the current space line.
void calc_controls_line(project& prj);

// Recalculates part_rec and watts of the current exterior line (area_pointer).
void calc_exterior_line(project& prj);

void get_upd(const project& prj, space_record& rec);  // upd of the code set in force
void calc_af(space_record& rec);                      // area factor, 1.0 to 1.8
void calc_pb(space_record& rec);                      // pb = af x upd
void calc_lpb(space_record& rec);                     // lpb = area x pb
void calc_totlpb(space_record& rec);                  // totlpb = idnum x lpb

// Sums sum_lpb, lba and sum_ext over the complete lines and sets the system
// performance allowance `allow`.
void calc_main_sums(project& prj);

// Size bracket 0..5 of a building's total gross lighted area.
int size_bracket(double total_gross);

// Prescriptive allowance `ilpl` and `ulpa`; only while tot_gross is not 0.
void calc_ulpa(project& prj);

// Recalculates every space, controls and exterior line with the code set in
// force, then makes line 1 of both lists current. Lines are never refused
// here: the refusal of small office spaces belongs to leaving a typed line.
void Calc_All(project& prj);

}  // namespace lighting
