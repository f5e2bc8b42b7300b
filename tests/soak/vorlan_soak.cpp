// The random-key soak of the lighting program, for the edition this binary
// is built for.
#include <set>
#include <vector>

#include "console/screen/platform.h"

#include "lighting/app/vorlan.h"
#include "lighting/engine/project.h"
#include "lighting/screens/ui_state.h"
#include "tests/lighting/run_workspace.h"
#include "tests/soak/invariants.h"
#include "tests/soak/soak_check.h"

using namespace lighting;
using lighting_test::ws;

namespace {

const std::string function_keys = "<F1><F2><F3><F4><F5><F6><F7><F8><F9><F10><C-F10>";
const std::string moves = "<Up><Down><Left><Right><PgUp><PgDn><Home>";

// The keys of the screen in front, by its number: its own letters and
// digits, its moves and the keys that change screens or lines.
soak::KeyWeights weights(const con::Screen&) {
  soak::KeyWeights w;
  switch (ws().ui.screen_switch) {
    case main_screen:
      w.favoured = {{"0123456789.-abcknz", 20}, {"<F5><F8><F9><F10><Enter>", 8}, {moves, 10}, {function_keys, 3}};
      break;
    case space_screen:
      w.favoured = {{"0123456789.", 25},
                    {"<Right><Right><Enter><Down><Up>", 15},
                    {"<PgUp><PgDn><Home><Ins><Del>y", 6},
                    {"<F5><F8><F10><C-F10>", 4},
                    {function_keys, 2}};
      break;
    case controls_screen:
      w.favoured = {{"0123456789MOA34T", 25},
                    {"<Right><Left><Enter><Down><Up>", 15},
                    {"<F6>", 3},
                    {"<F5><F8><PgUp><PgDn><Home>", 4},
                    {function_keys, 2}};
      break;
    default:
      w.favoured = {{"0123456789.", 25},
                    {"<Right><Enter><Down><Up>", 15},
                    {"<PgUp><PgDn><Home><Ins><Del>y", 6},
                    {"<F6><F8>", 3},
                    {function_keys, 2}};
      break;
  }
  return w;
}

// First columns of the fields of each list screen (CREDIT on the CONTROLS
// SCREEN is the popup's column) and the column after each field's last.
struct span {
  int first, after_last;
};
const std::vector<span> space_fields{{1, 5}, {6, 9}, {12, 15}, {18, 21}, {22, 29}, {30, 35}, {41, 43}};
const std::vector<span> controls_fields{{24, 24}, {28, 31}, {33, 33}, {43, 45}, {48, 48}, {59, 61}};
const std::vector<span> exterior_fields{{1, 3}, {46, 58}};
const std::vector<span> main_fields_row1{{50, 80}};
const std::vector<span> main_fields_rows2to4{{2, 3}, {28, 36}, {50, 80}};
const std::vector<span> main_fields_rows7to8{{18, 27}};

const std::vector<span>* fields_of(int row) {
  switch (ws().ui.screen_switch) {
    case main_screen:
      if (row == 1) return &main_fields_row1;
      if (row >= 2 && row <= 4) return &main_fields_rows2to4;
      if (row == 7 || row == 8) return &main_fields_rows7to8;
      return nullptr;
    case space_screen:
      return row >= 5 && row <= 21 ? &space_fields : nullptr;
    case controls_screen:
      return row >= 5 && row <= 21 ? &controls_fields : nullptr;
    default:
      return row >= 5 && row <= 21 ? &exterior_fields : nullptr;
  }
}

// While the key loop waits (the cursor is where the last key left it), the
// cursor stands inside a field of the screen in front, or on the message
// rows below the page; and on a list screen its row shows the current line.
std::string cursor_in_a_field(const con::Screen& screen) {
  const con::rccoord at = screen.cursor;
  if (at.row != ws().ui.y || at.col != ws().ui.x || at.row >= 22) return {};  // a popup or a prompt has the cursor
  const std::vector<span>* fields = fields_of(at.row);
  if (fields == nullptr) return "the cursor is at row " + std::to_string(at.row) + ", outside the field rows";
  bool inside = false;
  for (const span& f : *fields) inside = inside || (at.col >= f.first && at.col <= f.after_last);
  if (!inside) return "the cursor is at row " + std::to_string(at.row) + " column " + std::to_string(at.col);
  if (ws().ui.screen_switch == main_screen) return {};
  const bool exterior = ws().ui.screen_switch == exterior_screen;
  const int top = exterior ? ws().ui.temp_ptr2 : ws().ui.temp_ptr1;
  const int current = exterior ? ws().prj.area_pointer : ws().prj.record_pointer;
  if (top + (at.row - 5) == current) return {};
  return "row " + std::to_string(at.row) + " shows line " + std::to_string(top + at.row - 5) +
         ", the current line is " + std::to_string(current);
}

// Where the user's own text stands: the description and date, the line
// labels, what is being typed left of the cursor, and the prompt rows.
bool free_text(int row, int col) {
  if (row >= 22) return true;
  if (ws().ui.screen_switch == main_screen && row <= 2 && col >= 50) return true;
  if (ws().ui.screen_switch != main_screen && row >= 5 && row <= 21 && col <= 4) return true;
  return con::screen().cursor.row == row && col < con::screen().cursor.col;
}

std::string counters() {
  return soak::first_of({soak::within("record_counter", ws().prj.record_counter, 0, max_space_lines),
                         soak::within("area_counter", ws().prj.area_counter, 0, max_exterior_lines),
                         soak::within("record_pointer", ws().prj.record_pointer, 1, ws().prj.last_space_line()),
                         soak::within("area_pointer", ws().prj.area_pointer, 1, ws().prj.last_exterior_line())});
}

bool valid_state(int16_t state) { return state == line_blank || state == line_complete || state == line_incomplete; }

std::string line_state(const char* what, int line, int16_t state) {
  return std::string(what) + " of line " + std::to_string(line) + " is " + std::to_string(state);
}

std::string line_states() {
  for (int n = 1; n <= max_space_lines; ++n) {
    const space_record& line = ws().prj.data_record[static_cast<size_t>(n - 1)];
    if (!valid_state(line.part_space)) return line_state("part_space", n, line.part_space);
    if (!valid_state(line.part_cntrl)) return line_state("part_cntrl", n, line.part_cntrl);
  }
  for (int n = 1; n <= max_exterior_lines; ++n) {
    const int16_t state = ws().prj.area_record[static_cast<size_t>(n - 1)].part_rec;
    if (!valid_state(state)) return line_state("part_rec", n, state);
  }
  return {};
}

// Each control-watts record belongs to one line of the list: none is shared,
// none is left on a line past the last.
std::string control_watts_owners() {
  std::set<const control_watts_record*> seen;
  for (int n = 1; n <= max_space_lines; ++n) {
    const control_watts_record* record = ws().prj.data_record[static_cast<size_t>(n - 1)].control_watts.get();
    if (record == nullptr) continue;
    if (n > ws().prj.last_space_line()) return "line " + std::to_string(n) + ", past the last line, owns a record";
    if (!seen.insert(record).second) return "line " + std::to_string(n) + " shares its record with another line";
  }
  return {};
}

soak::Program vorlan() {
  soak::Program program{lighting_test::vorlan_kept, {"-c"}, weights, soak::screen_invariants({}, free_text)};
  program.invariants.push_back({"cursor in a field", cursor_in_a_field});
  program.invariants.push_back({"counters and current lines", [](const con::Screen&) { return counters(); }});
  program.invariants.push_back({"line states", [](const con::Screen&) { return line_states(); }});
  program.invariants.push_back({"control-watts owners", [](const con::Screen&) { return control_watts_owners(); }});
  return program;
}

TEST(VorlanSoak, RandomKeysKeepTheInvariants) { soak::expect_clean(vorlan()); }

}  // namespace
