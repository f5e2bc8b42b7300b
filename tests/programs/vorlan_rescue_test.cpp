// The unsaved project kept when the lighting program is left from outside
// (a signal, the terminal gone, Ctrl-C at the size notice): what reaches the
// disk, under which name, and that nothing is written when nothing changed.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "lighting/app/vorlan.h"
#include "tests/harness/files.h"
#include "tests/harness/in_locale.h"
#include "tests/harness/rescue_runs.h"
#include "tests/harness/run_keys.h"

namespace {

using testing_support::read_bytes;
using testing_support::run_program_until_left;
using testing_support::write_bytes;

namespace fs = std::filesystem;

// The tests use bare file names and count the entries of ".", so each relies on starting in an
// empty folder of its own. Google Test builds a new fixture for every test, and folder_ lives as
// long as that fixture.
class VorlanRescue : public testing::Test {
  testing_support::ScratchFolder folder_{"vorlan_rescue"};
};

// A building type, its area and the interior CLP, calculated.
const std::string typed = "c10000<Enter><Down><Down>5000<F9>";

// Counts every entry, folders included, so a stray file of any name is noticed.
size_t files_in_folder() {
  return static_cast<size_t>(std::distance(fs::directory_iterator("."), fs::directory_iterator()));
}

// One run saves the typed project with F2 as the reference; every way out must then write the same
// bytes.
TEST_F(VorlanRescue, EveryWayOutKeepsTheTypedProjectAsSaveWritesIt) {
  testing_support::run_program(lighting::vorlan_main, {"-c"}, typed + "<F2>saved<Enter>");
  const std::string saved = read_bytes("SAVED.VRL");
  // Without this check a reference lacking the typed entry could still equal the rescue, and the
  // comparison below would prove little.
  ASSERT_NE(saved.find("  C  Offices                              10000 sq ft"), std::string::npos);
  struct Way {
    int signal;
    const char* reason;
  };
  // A way out has either a signal and an empty reason, or signal 0 and a reason text; both are
  // compared with what the run reports.
  for (const Way way : {Way{SIGHUP, ""}, Way{SIGTERM, ""}, Way{SIGINT, ""}, Way{SIGQUIT, ""},
                        Way{0, "The terminal is smaller than 80x25: the program was left."},
                        Way{0, "The terminal was lost: the program was left."}}) {
    SCOPED_TRACE(way.signal);
    SCOPED_TRACE(way.reason);
    // The name must be free on each pass: a file left by the pass before could satisfy the
    // comparison, or push the rescue to a numbered name. Removing a file that does not exist is no
    // error, so the first pass is fine.
    fs::remove("RESCUE.VRL");
    const auto left = run_program_until_left(lighting::vorlan_main, {"-c"}, typed, way.signal, way.reason);
    ASSERT_TRUE(left.left);
    EXPECT_EQ(left.signal, way.signal);
    EXPECT_EQ(left.reason, way.reason);
    EXPECT_EQ(left.kept, "The unsaved project was saved as RESCUE.VRL.");
    EXPECT_EQ(read_bytes("RESCUE.VRL"), saved);
  }
}

// The user's file has the rescue's name in lower case, and that counts as taken: the rescue moves
// on to PROJ-RESCUE2.VRL.
TEST_F(VorlanRescue, TheRescueOfALoadedProjectIsNamedAfterItAndReplacesNothing) {
  testing_support::run_program(lighting::vorlan_main, {"-c"}, typed + "<F2>proj<Enter>");
  write_bytes("proj-rescue.vrl", "a file of the user's\n");
  const std::string proj = read_bytes("PROJ.VRL");
  // Loading alone leaves nothing to rescue; the area changed from 10000 to 7000 makes the project
  // unsaved.
  const auto left = run_program_until_left(lighting::vorlan_main, {"-c"}, "<F1>proj<Enter>c7000<Enter>", SIGHUP);
  EXPECT_EQ(left.kept, "The unsaved project was saved as PROJ-RESCUE2.VRL.");
  EXPECT_NE(read_bytes("PROJ-RESCUE2.VRL").find("  C  Offices                               7000 sq ft"),
            std::string::npos);
  EXPECT_EQ(read_bytes("PROJ.VRL"), proj);
  EXPECT_EQ(read_bytes("proj-rescue.vrl"), "a file of the user's\n");
  // The three are PROJ.VRL, proj-rescue.vrl and PROJ-RESCUE2.VRL.
  EXPECT_EQ(files_in_folder(), 3U);
}

// In a UTF-8 locale the rescue of a project named beyond ASCII has a UTF-8
// name too, as the listings show and the prompts find.
TEST_F(VorlanRescue, TheRescueOfANameBeyondAsciiIsAUtfEightName) {
  // Declared before the first run and alive to the end of the test, so saving, loading and
  // rescuing all happen in the same locale.
  const testing_support::InLocale utf8("C.UTF-8");
  testing_support::run_program(lighting::vorlan_main, {"-c"}, typed + "<F2>büro<Enter>");
  const auto left = run_program_until_left(lighting::vorlan_main, {"-c"}, "<F1>büro<Enter>c7000<Enter>", SIGHUP);
  // The bytes C3 BC are a lower-case ü: the ASCII letters of the typed name are put in upper case,
  // the ü stays as typed.
  EXPECT_EQ(left.kept, "The unsaved project was saved as B\xC3\xBCRO-RESCUE.VRL.");
  EXPECT_TRUE(fs::exists("B\xC3\xBCRO-RESCUE.VRL"));
}

// Each script stops inside a field, with no Enter after the last digits, so the line is found only
// if the rescue takes in the open entry too.
TEST_F(VorlanRescue, TheEntryBeingTypedIsKeptWithTheRest) {
  const struct {
    const char* screen;
    const char* keys;
    const char* line;
  } cases[] = {
      {"MAIN", "c10000", "  C  Offices                              10000 sq ft"},
      {"SPACE", "c10000<Enter><F5><Right>12<Right><Right><Right>100",
       "       12 Active Traffic                       100  0.0      1"},
      {"EXTERIOR", "<F8>2<Right>50", "  2   Entrance (without canopy)                   50.00 ft"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    fs::remove("RESCUE.VRL");
    const auto left = run_program_until_left(lighting::vorlan_main, {"-c"}, c.keys, SIGHUP);
    EXPECT_EQ(left.kept, "The unsaved project was saved as RESCUE.VRL.");
    EXPECT_NE(read_bytes("RESCUE.VRL").find(c.line), std::string::npos);
  }
}

TEST_F(VorlanRescue, NothingIsWrittenWhenNothingChanged) {
  // Leaves PROJ.VRL on disk for the second case to load.
  testing_support::run_program(lighting::vorlan_main, {"-c"}, typed + "<F2>proj<Enter><Esc>y");
  // The first two cases never change the project; the last two change it with c and then settle
  // it, by a save or by a clear, before the run is left.
  const testing_support::UnchangedRun cases[] = {
      {"nothing typed", ""},
      {"loaded, not changed", "<F1>proj<Enter>"},
      {"typed and saved", "c<F2>other<Enter>"},
      {"typed and cleared", "c<F3>n"},
  };
  testing_support::expect_nothing_rescued(lighting::vorlan_main, cases, "VRL");
}

}  // namespace
