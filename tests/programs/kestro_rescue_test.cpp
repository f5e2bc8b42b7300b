// The unsaved project kept when the envelope program is left from outside
// (a signal, the terminal gone, Ctrl-C at the size notice): what reaches the
// disk, under which name, and that nothing is written when nothing changed.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "envelope/app/kestro.h"
#include "envelope/engine/project.h"
#include "envelope/file/project_file.h"
#include "tests/harness/files.h"
#include "tests/harness/rescue_runs.h"
#include "tests/harness/run_keys.h"

namespace {

using testing_support::read_bytes;
using testing_support::run_program_until_left;
using testing_support::write_bytes;

namespace fs = std::filesystem;

// googletest builds a new fixture for each test, so the scratch folder is new each time too; the
// exact file counts below rely on "." holding nothing at the start.
class KestroRescue : public testing::Test {
  testing_support::ScratchFolder folder_{"kestro_rescue"};
};

// A project of one orientation, calculated; the ZAN edition asks for the
// gross floor area after the date.
std::string typed_in(const std::string& edition) {
  // The comparison is with "-c" exactly: any other spelling of the options gets the keys without
  // the extra Enter.
  return std::string("12<Enter>bOffice<Enter>today<Enter>") + (edition == "-c" ? "<Enter>" : "") +
         "500<Enter>100<Enter>0.5<Enter>0<Enter><Enter>0.5<Enter>0.1<Enter><Enter><Enter>1<Enter>1.5<Enter><F9>";
}
const std::string typed = typed_in("-c");

size_t files_in_folder() {
  return static_cast<size_t>(std::distance(fs::directory_iterator("."), fs::directory_iterator()));
}

// EXPECT rather than ASSERT, since googletest's ASSERT macros need a function returning void;
// after a failed load the caller's comparisons still run.
envelope::project read_back(const std::string& path) {
  envelope::project p;
  EXPECT_EQ(envelope::load_project_file(p, path), envelope::load_ok);
  return p;
}

TEST_F(KestroRescue, EveryWayOutKeepsTheTypedProjectAsSaveWritesIt) {
  for (const std::string edition : {"-c", "-ac"}) {
    SCOPED_TRACE(edition);
    // The second edition's pass must not be measured against the file the first one saved.
    fs::remove("SAVED.KST");
    testing_support::run_program(envelope::kestro_main, {edition}, typed_in(edition) + "<F2>saved<Enter>");
    const std::string saved = read_bytes("SAVED.KST");
    // If nothing had been saved, a missing rescue could compare equal to it further down.
    ASSERT_FALSE(saved.empty());
    // A run is ended either by a signal, with an empty reason, or with signal 0 and the text the
    // program gives for leaving.
    struct Way {
      int signal;
      const char* reason;
    };
    for (const Way way : {Way{SIGHUP, ""}, Way{SIGTERM, ""}, Way{SIGINT, ""}, Way{SIGQUIT, ""},
                          Way{0, "The terminal is smaller than 80x25: the program was left."},
                          Way{0, "The terminal was lost: the program was left."}}) {
      SCOPED_TRACE(way.signal);
      SCOPED_TRACE(way.reason);
      // A rescue replaces nothing, so a file left by the previous way out would push this one to
      // another name than RESCUE.KST.
      fs::remove("RESCUE.KST");
      const auto left =
          run_program_until_left(envelope::kestro_main, {edition}, typed_in(edition), way.signal, way.reason);
      ASSERT_TRUE(left.left);
      EXPECT_EQ(left.signal, way.signal);
      EXPECT_EQ(left.reason, way.reason);
      EXPECT_EQ(left.kept, "The unsaved project was saved as RESCUE.KST.");
      EXPECT_EQ(read_bytes("RESCUE.KST"), saved);
    }
  }
}

TEST_F(KestroRescue, TheRescueOfALoadedProjectIsNamedAfterItAndReplacesNothing) {
  testing_support::run_program(envelope::kestro_main, {"-c"}, typed + "<F2>proj<Enter>");
  // The name differs in case from PROJ-RESCUE.KST and still counts as taken, which is why the
  // rescue below gets the number 2.
  write_bytes("Proj-Rescue.kst", "a file of the user's\n");
  const std::string proj = read_bytes("PROJ.KST");
  // The 13 goes over the loaded city 12 and is never saved, so the two files must differ in that
  // field.
  const auto left = run_program_until_left(envelope::kestro_main, {"-c"}, "<F1>proj<Enter>13<Enter>", SIGHUP);
  EXPECT_EQ(left.kept, "The unsaved project was saved as PROJ-RESCUE2.KST.");
  EXPECT_STREQ(read_back("PROJ-RESCUE2.KST").city_text, "13");
  EXPECT_STREQ(read_back("PROJ.KST").city_text, "12");
  EXPECT_EQ(read_bytes("PROJ.KST"), proj);
  EXPECT_EQ(read_bytes("Proj-Rescue.kst"), "a file of the user's\n");
  // PROJ.KST, the user's file and the one rescue.
  EXPECT_EQ(files_in_folder(), 3U);
}

TEST_F(KestroRescue, AFarNorthSiteWhichSaveRefusesIsNotWritten) {
  const auto left = run_program_until_left(envelope::kestro_main, {"-c"}, "304x", SIGHUP);
  // The reason for refusing is passed on in the message, and the count of 0 shows that no partial
  // file stays behind.
  EXPECT_EQ(left.kept, "The unsaved project was not saved: File I/O is not supported for cities with HDD65 > 15,000.");
  EXPECT_EQ(files_in_folder(), 0U);
}

TEST_F(KestroRescue, NothingIsWrittenWhenNothingChanged) {
  // Leaves PROJ.KST on disk for the cases that load it.
  testing_support::run_program(envelope::kestro_main, {"-c"}, typed + "<F2>proj<Enter><Esc>yn");
  const testing_support::UnchangedRun cases[] = {
      {"nothing typed", ""},
      {"loaded, not changed", "<F1>proj<Enter>"},
      {"loaded and calculated again", "<F1>proj<Enter><F9>"},
      {"typed and saved", "12<Enter><F2>other<Enter>"},
      {"typed and cleared", "12<Enter><F3>n"},
  };
  testing_support::expect_nothing_rescued(envelope::kestro_main, cases, "KST");
}

}  // namespace
