// Prints the reports (as Save writes them) of a seeded set of generated
// lighting projects, each in the three code sets, and then the code lists
// of both years, to standard output.
//   lighting_reports [PROJECTS]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "lighting/engine/control_credit.h"
#include "lighting/engine/line_calculations.h"
#include "lighting/engine/project.h"
#include "lighting/engine/project_reset.h"
#include "lighting/file/code_lists.h"
#include "lighting/file/project_writer.h"
#include "tests/report_bytes/random_texts.h"

namespace {

using namespace lighting;

// The size is passed in because a pointer does not carry it; callers give sizeof the field, and
// longer texts are cut to fit with their terminator.
void copy_text(char* destination, size_t size, const std::string& text) {
  std::snprintf(destination, size, "%s", text.c_str());
}

void fill_space(report_bytes::random_source& random, space_record& r) {
  copy_text(r.space_num, sizeof r.space_num, random.text(4));
  r.space = static_cast<uint16_t>(random.chance(5) ? 0 : random.whole(1, 135));
  // A space gets either two dimensions or a typed area, never both: the side not chosen is set to
  // 0.
  const bool dimensions = random.chance(70);
  r.dim1 = static_cast<uint16_t>(dimensions ? random.whole(1, random.chance(5) ? 1500 : 200) : 0);
  r.dim2 = static_cast<uint16_t>(dimensions ? random.whole(1, 200) : 0);
  r.area = dimensions ? 0.0 : random.amount(6, 2);
  // Mostly tenths from 7.0 to 40.0. One in five of these gets 0.05 more, so 8.3 becomes 8.35,
  // halfway between two values of one decimal.
  r.clght = random.chance(5) ? random.amount(3, 2) : random.whole(70, 400) / 10.0 + (random.chance(20) ? 0.05 : 0.0);
  r.idnum = static_cast<uint16_t>(random.whole(1, 99));
  r.tasks = static_cast<int16_t>(random.chance(30) ? -1 : random.whole(0, 1200));
  // Capitals, small letters and digits are mixed on purpose, so both spellings of a code reach the
  // calculation. The 14 characters make sizeof 15, so the last index drawn is 13.
  static const char codes[] = "0MOT34ADmotadZ";
  r.code1 = codes[random.whole(0, sizeof codes - 2)];
  r.code2 = codes[random.whole(0, sizeof codes - 2)];
  r.num_cntrl1 = static_cast<int16_t>(random.chance(20) ? -1 : random.whole(0, 150));
  r.num_cntrl2 = static_cast<int16_t>(random.chance(20) ? -1 : random.whole(0, 150));
  if (random.chance(40)) {
    // Called for 40 spaces in 100 only; the others go on without asking for a watts record. Within
    // a record about six entries in ten are 0.
    control_watts_record& watts = ensure_control_watts(r);
    for (int32_t& w : watts.cntrl_arr)
      w = random.chance(60) ? 0 : random.whole(0, random.chance(10) ? max_strategy_watts : 5000);
  }
}

void fill_project(project& prj, report_bytes::random_source& random) {
  // The same project object is used again for every number, so without this the lines of a longer
  // earlier project would stay behind a shorter one.
  clear_project(prj);
  copy_text(prj.building_descrip, sizeof prj.building_descrip, random.text(30));
  copy_text(prj.date, sizeof prj.date, random.text(30));
  // One project in ten is filled to the last line, to reach the limit of the table.
  const int spaces = random.chance(10) ? max_space_lines : random.whole(0, 60);
  for (int n = 0; n < spaces; ++n) fill_space(random, prj.data_record[static_cast<size_t>(n)]);
  // Here the counter is the number of filled lines, which lie at 0 to spaces - 1; with no spaces
  // it is 0.
  prj.record_counter = static_cast<uint16_t>(spaces);
  const int areas = random.chance(10) ? max_exterior_lines : random.whole(0, 20);
  for (int n = 0; n < areas; ++n) {
    exterior_record& a = prj.area_record[static_cast<size_t>(n)];
    a.acode = static_cast<uint16_t>(random.whole(0, 14));
    a.alength = random.amount(random.chance(5) ? 9 : 5, 3);
  }
  prj.area_counter = static_cast<uint16_t>(areas);
  // Building slots count from 1, unlike the space and exterior lines above, which start at 0.
  for (int slot = 1; slot <= 3; ++slot) {
    prj.building_type[static_cast<size_t>(slot)] = static_cast<uint16_t>(random.chance(40) ? 0 : random.whole(1, 12));
    prj.gross_area[static_cast<size_t>(slot)] = random.chance(20) ? 0.0 : random.amount(7, 1);
  }
  prj.design_sum1 = random.amount(7, 1);
  prj.design_sum2 = random.amount(random.chance(5) ? 9 : 6, 2);
}

}  // namespace

int main(int argc, char** argv) {
  const int projects = argc > 1 ? std::atoi(argv[1]) : 1000;
  // The fixed seed makes two runs comparable. All projects draw from this one generator, so a
  // change in the order of draws alters every later project.
  report_bytes::random_source random(20261222);
  const auto generated = std::make_unique<project>();
  project& prj = *generated;
  prj.incl_orveca = 1;
  for (int n = 0; n < projects; ++n) {
    fill_project(prj, random);
    // Nothing is drawn between the code sets, so the three reports of a project come from one
    // generated input. The flag has to be set before Calc_All, and the text taken after it, for
    // the results to belong to that set.
    for (uint16_t set : {code_set_zan_1989, code_set_zan_1993, code_set_orveca}) {
      prj.temp_yr_flag = set;
      Calc_All(prj);
      const std::string text = save_text(prj);
      std::printf("==== project %d, code set %d\n", n, set);
      std::fwrite(text.data(), 1, text.size(), stdout);
    }
  }
  // The code lists depend on no generated project, so they are printed once after the loop; with a
  // count of 0 they are the whole output.
  for (int year : {8, code_list_1993}) {
    const std::string text = code_list_text(year);
    std::printf("==== code list %d\n", year);
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
  return 0;
}
