// The random-key soak of the envelope program, in both editions.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

#include "envelope/app/kestro.h"
#include "envelope/engine/cell_numbers.h"
#include "envelope/engine/checks.h"
#include "envelope/engine/code_letter.h"
#include "envelope/engine/project.h"
#include "envelope/screens/wall_screen.h"
#include "envelope/screens/workspace.h"
#include "tests/envelope/kept_workspace.h"
#include "tests/soak/invariants.h"
#include "tests/soak/soak_check.h"

using namespace envelope;

namespace {

// The project of the run in progress.
const project& running() { return envelope_test::kept_workspace.proj; }

// As a favoured script this gives up one key per draw, so the ten keys share the script's weight:
// at weight 6, each counts for 0.6.
const std::string function_keys = "<F1><F2><F3><F4><F5><F6><F7><F8><F9><F10>";

// The mix is the same on both screens. Only `favoured` is set, so the default kinds (printable,
// Enter, Esc, extended and so on) stay in the draw beside it; <F9> gets its own entry on top of
// its share of `function_keys`.
soak::KeyWeights weights(const con::Screen&) {
  soak::KeyWeights w;
  w.favoured = {{"0123456789.", 20}, {function_keys, 6}, {"<F9>", 4}, {"<Up><Down><Left><Right><Home><End>", 10}};
  return w;
}

std::string header_texts() {
  return soak::first_of({soak::text_fault("city_text", running().city_text),
                         soak::text_fault("building_text", running().building_text),
                         soak::text_fault("date_text", running().date_text),
                         soak::text_fault("floor_area_class", running().floor_area_class)});
}

std::string wall_texts() {
  // The width test comes first so that the cell's name is put together only for a faulty cell;
  // this runs for the whole grid at each key wait.
  for (int o = 0; o < orientation_count; ++o)
    for (int row = 0; row < grid_rows; ++row)
      if (!soak::text_ok(running().wall_text[o][row], sizeof running().wall_text[o][row]))
        return soak::text_fault("wall_text[" + std::to_string(o) + "][" + std::to_string(row) + "]",
                                running().wall_text[o][row]);
  return {};
}

std::string other_texts() {
  const other_requirements& r = running().other_reqs;
  return soak::first_of({
      soak::text_fault("skylight_pct_text", r.skylight_pct_text),
      soak::text_fault("skylight_pct_max_text", r.skylight_pct_max_text),
      soak::text_fault("skylight_vlt_text", r.skylight_vlt_text),
      soak::text_fault("footcandles_text", r.footcandles_text),
      soak::text_fault("roof_uo_text", r.roof_uo_text),
      soak::text_fault("roof_uo_max_text", r.roof_uo_max_text),
      soak::text_fault("wall_adj_uo_text", r.wall_adj_uo_text),
      soak::text_fault("wall_adj_uo_max_text", r.wall_adj_uo_max_text),
      soak::text_fault("floor_uo_text", r.floor_uo_text),
      soak::text_fault("floor_uo_max_text", r.floor_uo_max_text),
      soak::text_fault("below_grade_r_text", r.below_grade_r_text),
      soak::text_fault("below_grade_r_min_text", r.below_grade_r_min_text),
      soak::text_fault("slab_r_text", r.slab_r_text),
      soak::text_fault("slab_r_min_text", r.slab_r_min_text),
      soak::text_fault("slab_heated_text", r.slab_heated_text),
      soak::text_fault("slab_position_text", r.slab_position_text),
      soak::text_fault("slab_depth_text", r.slab_depth_text),
  });
}

std::string code_choice() {
  // The zero byte needs its own test: a string_view made from a literal leaves out the terminating
  // zero, so find would not match it.
  if (std::string_view("BCHbch ").find(running().code_char) != std::string_view::npos || running().code_char == '\0')
    return {};
  // Going through uint8_t keeps bytes above 127 positive where char is signed: 0xE9 is reported as
  // 233, not -23.
  return "code_char is byte " + std::to_string(static_cast<uint8_t>(running().code_char));
}

// The screen in front, told by its command bar.
bool wall_screen_in_front(const con::Screen& s) { return s.text_at(23, 1, 8) == "F1 Load "; }
// The two bars differ from their second character on, so at most one of these tests is true at a
// wait. When neither is, the cursor checks pass without looking.
bool other_screen_in_front(const con::Screen& s) { return s.text_at(23, 1, 15) == "F5 Wall Screen "; }
// Row 25 holds no question or key wait: the cursor is back on the screen.
bool editing(const con::Screen& s) {
  const std::string row = s.row_text(25);
  return row.find("(Y/N)") == std::string::npos && row.find("Press any key") == std::string::npos;
}

// On the Exterior Wall screen while editing, the cursor is on a header field
// or in a grid cell (the column after a cell's fifth character included).
std::string cursor_on_wall_field(const con::Screen& s) {
  if (!wall_screen_in_front(s) || !editing(s)) return {};
  const int row = s.cursor.row;
  const int col = s.cursor.col;
  const bool header = (row == 1 && ((col >= 9 && col <= 12) || (col >= 53 && col <= 78))) ||
                      (row == 2 && (col == 15 || (col >= 53 && col <= 78))) || (row == 3 && (col == 19 || col == 53));
  // Cell o starts at column 10 + 7 * o and may hold the cursor on its five characters and the
  // column after, 10 to 15 for the first. Column 16 is the gap, (16 + 5) % 7 == 0, and 17 starts
  // the next cell. The limit 64 is the column after the cell that starts at 59.
  const bool cell =
      row >= first_grid_row && row < first_grid_row + grid_rows && col >= 10 && col <= 64 && (col + 5) % 7 != 0;
  if (header || cell) return {};
  return "cursor at " + std::to_string(row) + "," + std::to_string(col) + " is on no field or cell";
}

std::string cursor_on_other_field(const con::Screen& s) {
  if (!other_screen_in_front(s) || !editing(s)) return {};
  const int row = s.cursor.row;
  // The rows between the three blocks, 8 to 10 and 14 to 16, count as faults.
  const bool field_row = (row >= 5 && row <= 7) || (row >= 11 && row <= 13) || (row >= 17 && row <= 21);
  if (field_row && s.cursor.col >= 57 && s.cursor.col <= 65) return {};
  return "cursor at " + std::to_string(row) + "," + std::to_string(s.cursor.col) + " is on no field";
}

// The inputs a calculation reads, as numbers: a cell moved to the right
// within its five places is the same input.
struct calculation_inputs {
  int16_t city = 0;
  char code = 0;
  int16_t fenestration = 0;
  double cells[orientation_count][grid_rows] = {};
  // Compares member by member, the cells by value, so a NaN in a cell would differ even from
  // itself. A new input needs a member here and a line in `current_inputs`; a member left unfilled
  // compares equal and hides changes.
  bool operator==(const calculation_inputs&) const = default;
};

calculation_inputs current_inputs() {
  calculation_inputs in;
  in.city = running().city_index;
  in.code = code_letter(running());
  in.fenestration = running().fenestration_89;
  for (int o = 0; o < orientation_count; ++o)
    for (int r = 0; r < grid_rows; ++r) in.cells[o][r] = text_value(running().wall_text[o][r]);
  return in;
}

// Shown results are the model's, beside the inputs they were computed from:
// the totals on screen are the stored ones, every grid cell shows its text,
// and no input has changed since the results came up.
std::string results_of_the_inputs(const con::Screen& s) {
  // Static because the check is called afresh at each wait. It holds the inputs seen at the first
  // wait with totals on screen and lasts, even over a restart of the program, until a wait below
  // clears it.
  static std::optional<calculation_inputs> computed_from;
  // Leaves the snapshot in place while another screen is in front, so totals still shown on return
  // are held against the same inputs.
  if (!wall_screen_in_front(s)) return {};
  // Seven blanks in the last total's place mean no results; the next totals to appear then take a
  // new snapshot.
  if (running().extreme_climate || s.text_at(21, 66, 7) == "       ") {
    computed_from.reset();
    return {};
  }
  if (!envelope_test::kept_workspace.ui.results_shown) return "totals shown while no results are";
  if (!computed_from) computed_from = current_inputs();
  if (!(*computed_from == current_inputs())) return "an input changed while its results are still shown";
  const double totals[3] = {running().results.bldg_heat, running().results.bldg_cool, running().results.bldg_total};
  for (int i = 0; i < 3; ++i) {
    char shown[16];
    std::snprintf(shown, sizeof shown, "%7.3lf", totals[i]);
    // Only a number that fits the seven columns is compared: 12.345 becomes " 12.345", while
    // 1234.567 takes eight characters and is passed over.
    if (std::string(shown).size() == 7 && s.text_at(19 + i, 66, 7) != shown)
      return "row " + std::to_string(19 + i) + " shows " + s.text_at(19 + i, 66, 7) + ", the results hold " + shown;
  }
  for (int o = 0; o < orientation_count; ++o)
    for (int r = 0; r < grid_rows; ++r) {
      char text[8];
      // Pads or cuts to exactly five characters, so "12" is compared as "12" and three blanks, as
      // a cell fills its place on screen.
      std::snprintf(text, sizeof text, "%-5.5s", running().wall_text[o][r]);
      if (!running().cell_flag[o][r] && s.text_at(first_grid_row + r, 10 + 7 * o, 5) != text)
        return "cell " + std::to_string(o) + "," + std::to_string(r) + " shows other than its text";
    }
  return {};
}

// A file just saved holds no NaN and no infinity.
std::string saved_file_is_finite(const con::Screen& s) {
  const std::string row = s.row_text(25);
  const std::string marker = "Save output to file --> ";
  const size_t at = row.find(marker);
  if (at == std::string::npos) return {};
  std::string name = row.substr(at + marker.size());
  // With nothing typed yet, find_last_not_of gives npos, npos + 1 wraps to 0 and the name becomes
  // empty.
  name.erase(name.find_last_not_of(' ') + 1);
  // A name that cannot be opened, such as one half typed, yields no bytes and passes.
  std::ifstream in(name, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // The two spellings printf gives these values, lower case for %f and upper case for %F.
  for (const char* word : {"nan", "NAN", "inf", "INF"})
    if (bytes.find(word) != std::string::npos) return name + " holds \"" + word + "\"";
  return {};
}

// The program started on a complete project of one orientation, so that
// random keys reach calculated results often.
int kestro_with_project(int argc, char** argv) {
  workspace& ws = envelope_test::kept_workspace;
  // Clears what an earlier start left in the kept workspace; it has to come before `start_up`, and
  // the project's texts after it.
  ws = workspace{};
  start_up(ws, argc, argv);
  std::snprintf(ws.proj.city_text, sizeof ws.proj.city_text, "12");
  ws.proj.code_char = 'B';
  // Five characters each, right-aligned, with blanks for an empty row; only orientation 0 is
  // filled.
  const char* const north[grid_rows] = {"  500", "  100", "  0.5", "    0", "     ", "  0.5",
                                        "  0.1", "     ", "     ", "    1", "  1.5", "     "};
  for (int r = 0; r < grid_rows; ++r)
    std::snprintf(ws.proj.wall_text[0][r], sizeof ws.proj.wall_text[0][r], "%s", north[r]);
  ws.ui.cursor_col = 9;  // on CITY, where the screen leaves it
  // The texts were written straight into the project, not typed, so the screen must be redrawn
  // before the first wait, where the cells are compared with their texts.
  redraw_wall_values(ws);
  main_loop(ws);
  return 0;
}

soak::Program kestro(std::vector<std::string> args) {
  // The initialisers follow the member order of `soak::Program`; the checks below are added after
  // the general screen ones.
  soak::Program program{envelope_test::kestro_kept, std::move(args), weights, soak::screen_invariants()};
  program.invariants.push_back({"texts within their widths", [](const con::Screen&) {
                                  return soak::first_of({header_texts(), wall_texts(), other_texts(), code_choice()});
                                }});
  program.invariants.push_back({"cursor on a field or cell", [](const con::Screen& s) {
                                  return soak::first_of({cursor_on_wall_field(s), cursor_on_other_field(s)});
                                }});
  program.invariants.push_back({"results of the current inputs, or none", results_of_the_inputs});
  program.invariants.push_back({"no NaN or infinity written", saved_file_is_finite});
  return program;
}

TEST(KestroSoak, RandomKeysKeepTheInvariants) { soak::expect_clean(kestro({"-c"})); }
TEST(KestroSoak, RandomKeysKeepTheInvariantsInTheOrvecaEdition) { soak::expect_clean(kestro({"-ca"})); }
TEST(KestroSoak, RandomKeysOnACompleteProjectKeepTheInvariants) {
  soak::Program program = kestro({"-c"});
  // Only the main routine is replaced: arguments, key mix and invariants stay, and "-c" still
  // reaches `start_up`. Each restart after a quit begins from the filled project again.
  program.main = kestro_with_project;
  soak::expect_clean(program);
}

}  // namespace
