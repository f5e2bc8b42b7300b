// The random-key soak of the lighting program, for the edition this binary
// is built for.
#include <set>

#include "lighting/app/vorlan.h"
#include "lighting/engine/model.h"
#include "lighting/screens/ui_state.h"
#include "tests/soak/invariants.h"
#include "tests/soak/soak_check.h"

using namespace lighting;

namespace {

// The eleven keys share the weight given to the script; they do not get it each.
const std::string function_keys = "<F1><F2><F3><F4><F5><F6><F7><F8><F9><F10><C-F10>";

// The keys of the screen in front, by its number.
soak::KeyWeights weights(const con::Screen&) {
  // Starts from the default weights, so ordinary typing, Enter and Esc still come on every screen,
  // with the favoured keys added to them.
  soak::KeyWeights w;
  switch (ui.screen_switch) {
    case main_screen:
      w.favoured = {{"0123456789.", 20}, {function_keys, 6}};
      break;
    default:
      // These add 36 to the default total of 87, so about 29 percent of the draws come from the
      // favoured scripts.
      w.favoured = {{"0123456789.", 20}, {function_keys, 6}, {"<Up><Down><PgUp><PgDn><Ins><Del>", 10}};
      break;
  }
  return w;
}

// The counters may be 0 but the current lines start at 1. The upper bounds of the current lines
// are asked for at each check, because they move as the lists grow and shrink.
std::string counters() {
  return soak::first_of({soak::within("record_counter", record_counter, 0, max_space_lines),
                         soak::within("area_counter", area_counter, 0, max_exterior_lines),
                         soak::within("record_pointer", record_pointer, 1, last_space_line()),
                         soak::within("area_pointer", area_pointer, 1, last_exterior_line())});
}

bool valid_state(int16_t state) { return state == line_blank || state == line_complete || state == line_incomplete; }

std::string line_state(const char* what, int line, int16_t state) {
  return std::string(what) + " of line " + std::to_string(line) + " is " + std::to_string(state);
}

// Goes through the full arrays, not just the lines in use, so a line past the last must hold one
// of the three states as well. Lines are numbered from 1 in the report and from 0 in the arrays.
std::string line_states() {
  for (int n = 1; n <= max_space_lines; ++n) {
    const space_record& line = data_record[static_cast<size_t>(n - 1)];
    if (!valid_state(line.part_space)) return line_state("part_space", n, line.part_space);
    if (!valid_state(line.part_cntrl)) return line_state("part_cntrl", n, line.part_cntrl);
  }
  for (int n = 1; n <= max_exterior_lines; ++n) {
    const int16_t state = area_record[static_cast<size_t>(n - 1)].part_rec;
    if (!valid_state(state)) return line_state("part_rec", n, state);
  }
  return {};
}

// Each control-watts record belongs to one line of the list: none is shared,
// none is left on a line past the last.
std::string control_watts_owners() {
  std::set<const control_watts_record*> seen;
  for (int n = 1; n <= max_space_lines; ++n) {
    const control_watts_record* record = data_record[static_cast<size_t>(n - 1)].control_watts.get();
    if (record == nullptr) continue;
    if (n > last_space_line()) return "line " + std::to_string(n) + ", past the last line, owns a record";
    // insert() gives false when the pointer was already met on an earlier line; the line named is
    // the later of the two.
    if (!seen.insert(record).second) return "line " + std::to_string(n) + " shares its record with another line";
  }
  return {};
}

soak::Program vorlan() {
  // The added invariants follow the screen ones and are checked in this order, so a screen fault
  // is reported ahead of a fault in the data.
  soak::Program program{vorlan_main, {"-c"}, weights, soak::screen_invariants()};
  program.invariants.push_back({"counters and current lines", [](const con::Screen&) { return counters(); }});
  program.invariants.push_back({"line states", [](const con::Screen&) { return line_states(); }});
  program.invariants.push_back({"control-watts owners", [](const con::Screen&) { return control_watts_owners(); }});
  return program;
}

TEST(VorlanSoak, RandomKeysKeepTheInvariants) { soak::expect_clean(vorlan()); }

}  // namespace
