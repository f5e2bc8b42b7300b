// Prints the reports (as Save writes them, with LF line ends) of a seeded
// set of generated envelope projects, each in both editions, to standard
// output.
//   envelope_reports [PROJECTS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "envelope/engine/city.h"
#include "envelope/engine/project.h"
#include "envelope/file/report.h"
#include "tests/report_bytes/random_texts.h"

namespace {

using namespace envelope;

// N comes from the array itself, so a pointer does not compile here. A longer text is cut to N - 1
// characters and still gets its terminator.
template <size_t N>
void copy_text(char (&destination)[N], const std::string& text) {
  std::snprintf(destination, N, "%s", text.c_str());
}

// One orientation as a designer types it (values the checks accept, for
// the most part), or with junk and out-of-range cells now and then.
void fill_orientation(envelope::project& p, report_bytes::random_source& random, int o, double hdd65) {
  // The cells start empty, and a row that is not filled below is copied as an empty text. One
  // orientation in five gets no glazing, which leaves six rows blank.
  std::string cells[grid_rows];
  const int wall = random.chance(70) ? random.whole(50, 3000) : random.whole(1, 99999);
  cells[row_wl_area] = std::to_string(wall);
  if (random.chance(80)) {
    // The glass is 2 to 100 percent of the wall in whole numbers. A wall of 10 at 5 percent gives
    // 50 / 100 = 0, which max raises to 1.
    cells[row_gl_area] = std::to_string(std::max(1, wall * random.whole(2, 100) / 100));
    cells[row_scx] = random.typed_number(cell_width, 0.15, 1.0);
    cells[row_pf] = random.chance(40) ? "0" : random.typed_number(cell_width, 0, 1.0);
    cells[row_vlt] = random.chance(20) ? "" : random.typed_number(cell_width, 0.1, 1.0);
    cells[row_uof] = random.typed_number(cell_width, 0.25, hdd65 > 3000 ? 0.81 : 1.2);
    cells[row_dlcf] = random.chance(30) ? "" : random.typed_number(cell_width, 0, 1.0);
  }
  // The limit falls as hdd65 grows: at 3000 it is 0.1703 + 0.0528 = 0.2231, so walls are drawn up
  // to 0.2181. At 540 the formula gives 0.9989, close to the flat 1.0 used below it.
  const double u_limit = hdd65 > 540 ? 510.9 / hdd65 + 0.0528 : 1.0;
  cells[row_wall_uo] = random.typed_number(cell_width, 0.02, std::max(0.021, u_limit - 0.005));
  if (random.chance(50)) cells[row_hc] = random.typed_number(cell_width, 1, 100);
  static const char* const positions[] = {"", "1", "2", "3"};
  cells[row_ins_pos] = positions[random.whole(0, 3)];
  cells[row_equip] = random.typed_number(cell_width, 0, 2.0);
  cells[row_lights] = random.typed_number(cell_width, 0.5, 3.0);
  // The spoiled cells come after the normal ones so that they replace them.
  if (random.chance(5)) cells[random.whole(0, grid_rows - 1)] = random.text(cell_width);
  if (random.chance(5)) cells[row_scx] = "1.2";
  for (int row = 0; row < grid_rows; ++row) copy_text(p.wall_text[o][row], cells[row]);
}

void fill_other_requirements(envelope::project& p, report_bytes::random_source& random) {
  // Leaves the field blank 15 times in 100; otherwise the number may fill the field up to the byte
  // kept for the terminator.
  auto number = [&](char(&text)[other_text_size], double high) {
    copy_text(text, random.chance(15) ? std::string() : random.typed_number(other_text_size - 1, 0, high));
  };
  number(p.other_reqs.skylight_pct_text, 15);
  number(p.other_reqs.skylight_vlt_text, 1);
  static const char* const footcandles[] = {"30", "50", "70", "45", ""};
  copy_text(p.other_reqs.footcandles_text, footcandles[random.whole(0, 4)]);
  number(p.other_reqs.roof_uo_text, 0.3);
  number(p.other_reqs.wall_adj_uo_text, 0.5);
  number(p.other_reqs.floor_uo_text, 0.5);
  number(p.other_reqs.below_grade_r_text, 20);
  number(p.other_reqs.slab_r_text, 20);
  // The blanks belong to the texts: they make both choices 8 characters wide here, and 10 in the
  // next line.
  copy_text(p.other_reqs.slab_heated_text, random.chance(50) ? "Unheated" : " Heated ");
  copy_text(p.other_reqs.slab_position_text, random.chance(50) ? "Horizontal" : " Vertical ");
  static const char* const depths[] = {"24 in.", "36 in.", "48 in."};
  copy_text(p.other_reqs.slab_depth_text, depths[random.whole(0, 2)]);
}

// False for a site of the extreme-climate check, which the batch mode does not report.
bool fill_project(envelope::project& p, report_bytes::random_source& random) {
  // Must come first, since some orientations are skipped below and keep what this sets.
  init_project(p);
  copy_text(p.city_text, random.chance(3) ? random.text(3) : std::to_string(random.whole(0, 351)));
  copy_text(p.building_text, random.text(25));
  copy_text(p.date_text, random.text(25));
  static const char codes[] = "BCHbchX ";
  // sizeof counts the terminator too: the 8 letters give 9, so the highest index drawn is 7, the
  // blank.
  p.code_char = codes[random.whole(0, sizeof codes - 2)];
  p.fenestration_89 = static_cast<int16_t>(random.whole(0, 1));
  // Needs city_text filled, and comes before city_index is read for the climate below.
  const city_outcome city = accept_city(p);
  if (city.extreme_mode == 1) return false;
  // climate is called only for an index from 1 to city_count; any other city takes 3000.
  const double hdd65 = p.city_index >= 1 && p.city_index <= city_count ? climate(p.city_index).hdd65 : 3000;
  for (int o = 0; o < orientation_count; ++o)
    if (random.chance(60)) fill_orientation(p, random, o, hdd65);
  fill_other_requirements(p, random);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // A text that is not a number gives 0, and then nothing is printed.
  const int projects = argc > 1 ? std::atoi(argv[1]) : 3000;
  // One generator with a fixed seed feeds all projects in turn, so adding, removing or moving a
  // single draw changes everything generated after it. The standard distributions may also give
  // other values under another standard library, so compare only outputs built with the same one.
  report_bytes::random_source random(20261222);
  for (int n = 0; n < projects; ++n) {
    envelope::project p;
    // Even projects take edition 0 and odd ones edition 1; each project is reported once.
    p.orveca_edition = static_cast<int16_t>(n % 2);
    // A skipped project keeps its number, so the headings can have gaps.
    if (!fill_project(p, random)) continue;
    const std::string text = report_text(p);
    std::printf("==== project %d, edition %d\n", n, p.orveca_edition);
    // Written by length and not as a format, so a percent sign in the report stays as it is.
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
  return 0;
}
