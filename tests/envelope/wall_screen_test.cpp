// The result places of the Exterior Wall screen: the width rule of the
// loads and the mark and banner of totals equal after rounding.
#include "envelope/screens/wall_screen.h"

#include <gtest/gtest.h>

#include "console/screen/colours.h"
#include "envelope/engine/project.h"
#include "envelope/screens/workspace.h"
#include "tests/harness/run_keys.h"

using namespace envelope;

namespace {

// Three decimals are kept while they fit: 99.999 takes six characters. 100.000 would take seven,
// so it loses a decimal, and 12345.6 has no room even with two, so asterisks fill the field.
TEST(WallScreenLoads, KeepTheirSixColumns) {
  struct Case {
    double load;
    const char* shown;
  };
  const Case cases[] = {
      {100.0, "100.00"}, {-10.0, "-10.00"}, {99.999, "99.999"}, {-9.999, "-9.999"}, {12345.6, "******"},
  };
  for (const Case& c : cases) {
    const auto run = testing_support::run_with_keys("", [&] {
      workspace ws;
      init_project(ws.proj);
      ws.ui.results_shown = 1;
      ws.proj.results.heat_load[7] = c.load;
      show_orientation_loads(ws, 7);
    });
    // The field covers columns 58 to 63; the check after this one makes sure that nothing spills
    // into 64.
    EXPECT_EQ(run.screen.text_at(19, 58, 6), c.shown) << c.load;
    EXPECT_EQ(run.screen.text_at(19, 64, 1), " ") << "the frame at column 65 stays clear of " << c.load;
  }
}

TEST(WallScreenVerdict, EqualTotalsAreMarkedEqualAndFail) {
  const auto run = testing_support::run_with_keys("", [] {
    workspace ws;
    init_project(ws.proj);
    ws.ui.results_shown = 1;
    ws.proj.code_char = 'B';
    // One assignment gives both totals the same double, so they are exactly equal. A total that
    // only equals its criterion does not pass.
    ws.proj.results.bldg_total = ws.proj.results.crit_total = 12.345;
    show_load_totals(ws);
    show_wall_verdict(ws);
  });
  EXPECT_EQ(run.screen.text_at(21, 66, 15), " 12.345= 12.345");
  EXPECT_EQ(run.screen.text_at(25, 12, 56), "*********  FAILS EXTERIOR WALL TOTAL CRITERIA  *********");
  EXPECT_EQ(run.screen.at(25, 12).attr.fg(), con::colour::fails);
}

}  // namespace
