// Bytes sent to the terminal and time per key of the lighting program.
// To add a case, append it to the list: a name, the arguments, the setup
// script typed first and the key measured (see key_bytes.h), e.g.
//   {"TypedDigit", {"-c"}, "<F2>", "7"}
//
// The large cases load a project of 500 complete space lines, each with
// control credit wattages, written into a folder of its own when the
// benchmark starts.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bench/keys/key_bytes.h"
#include "lighting/app/vorlan.h"
#include "lighting/engine/control_codes.h"
#include "lighting/engine/control_credit.h"
#include "lighting/engine/line_calculations.h"
#include "lighting/engine/project.h"
#include "lighting/engine/project_reset.h"
#include "lighting/file/project_writer.h"

namespace {

using namespace lighting;

// 500 spaces with their controls and 300 W of controlled lighting each,
// ceiling heights of 8 to 14 ft, on a building large enough to hold them.
void write_full_project(const char* path) {
  const auto owned = std::make_unique<project>();
  project& p = *owned;
  clear_project(p);
  p.building_type[1] = 3;
  p.gross_area[1] = 3000000.0;
  p.design_sum1 = 1000000.0;
  for (int n = 1; n <= max_space_lines; ++n) {
    space_record& r = p.data_record[static_cast<size_t>(n - 1)];
    std::snprintf(r.space_num, label_size, "%d", n);
    r.space = static_cast<uint16_t>(1 + n % 120);
    r.area = 2000.0 + n;
    r.clght = 8.0 + n % 7;  // copy-down has heights to change
    r.idnum = 2;
    r.tasks = 3;
    r.code1 = 'O';
    r.num_cntrl1 = 2;
    r.credit1 = set_credit('O');
    r.code2 = 'M';
    r.num_cntrl2 = 1;
    r.credit2 = set_credit('M');
    ensure_control_watts(r).cntrl_arr[0] = 200;
    r.control_watts->cntrl_arr[1] = 100;
  }
  p.record_counter = max_space_lines;
  Calc_All(p);
  if (write_a_file(p, path) != 0) std::abort();
}

// A folder of its own for the project file, entered for the whole run.
void enter_bench_folder() {
  char folder[] = "/tmp/vorlan_bench_XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) std::abort();
  write_full_project("FULL.VRL");
}

const std::string load = "<F1>full<Enter>";

const bool registered = [] {
  enter_bench_folder();
  const std::vector<std::string> args{"-c"};
  std::vector<key_bench::KeyCase> cases = key_bench::common_cases(args);
  cases.insert(cases.end(), {
                                {"TypedDigit", args, "<F5>", "7"},
                                {"TypedLetterBuildingType", args, "", "b"},
                                {"TypedDigitGrossArea", args, "b", "5"},
                                {"CursorRight", args, "<F5>", "<Right>"},
                                {"CursorRightAfterTyping", args, "<F5><Right>", "<Right>"},
                                {"CursorDownFull", args, load + "<F5>", "<Down>"},
                                {"CursorRightFull", args, load + "<F5>", "<Right>"},
                                {"PgDnFull", args, load + "<F5>", "<PgDn>"},
                                {"PgDnFullControls", args, load + "<F5><F5>", "<PgDn>"},
                                {"ScreenChangeMainToSpace", args, "", "<F5>"},
                                {"ScreenChangeMainToSpaceFull", args, load, "<F5>"},
                                {"ScreenChangeSpaceToControlsFull", args, load + "<F5>", "<F5>"},
                                {"ScreenChangeToMainFull", args, load + "<F5>", "<F8>"},
                                // Building type B in place of C erases the results F9 then shows.
                                {"CalcFull", args, load + "b", "<F9>"},
                                {"CopyDownFull", args, load + "<F5>", "<C-F10>"},
                                {"InsertFull", args, load + "<F5><Del>y", "<Ins>"},
                                {"CreditPopupFull", args, load + "<F5><F5><Left>", "<F6>"},
                                {"CreditPopupCommitFull", args, load + "<F5><F5><Left><F6>1<Down>", "<F10>"},
                            });
  if (orveca == 0) {
    cases.insert(cases.end(), {
                                  {"CodeSetToggleMainFull", args, load, "<F10>"},
                                  {"CodeSetToggleSpaceFull", args, load + "<F5>", "<F10>"},
                              });
  }
  key_bench::register_cases(orveca != 0 ? "vorlan" : "vorlan_zan", lighting::vorlan_main, cases);
  return true;
}();

}  // namespace
