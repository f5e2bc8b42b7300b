// Load, Save, Clear and the save at the end of the run of the envelope
// program, in a folder of its own: what reaches the disk, what comes back,
// and that no answer loses a project.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "console/screen/colours.h"
#include "envelope/app/batch.h"
#include "envelope/app/kestro.h"
#include "envelope/engine/project.h"
#include "envelope/file/project_file.h"
#include "envelope/screens/workspace.h"
#include "tests/envelope/kept_workspace.h"
#include "tests/harness/files.h"
#include "tests/harness/in_locale.h"
#include "tests/harness/run_keys.h"

using namespace envelope;
using testing_support::run_program;

namespace {

using testing_support::read_bytes;
using testing_support::write_bytes;

namespace fs = std::filesystem;

class KestroFiles : public testing::Test {
 protected:
  envelope::workspace& ws = envelope_test::kept_workspace;

  testing_support::ScratchFolder folder_{"kestro_files"};
};

// A project of one orientation, calculated.
const std::string project_keys =
    "12<Enter>bOffice<Enter>today<Enter><Enter>500<Enter>100<Enter>0.5<Enter>0<Enter><Enter>0.5<Enter>"
    "0.1<Enter><Enter><Enter>1<Enter>1.5<Enter><F9>";

// In a UTF-8 locale a name typed beyond ASCII names its file in UTF-8; the
// listing shows the name as typed, and typing it, in either case, loads it.
TEST_F(KestroFiles, ANameBeyondAsciiIsAUtfEightFileNameListedAndLoadedAsTyped) {
  const testing_support::InLocale utf8("C.UTF-8");
  const auto saved = run_program(envelope_test::kestro_kept, {"-c"}, project_keys + "<F2>büro<Enter>");
  EXPECT_EQ(saved.screen.text_at(25, 1, 34), "  Save output to file --> BüRO.KST");
  ASSERT_TRUE(fs::exists("B\xC3\xBCRO.KST"));
  fs::rename("B\xC3\xBCRO.KST", "B\xC3\xBCro.kst");
  const auto listed = run_program(envelope_test::kestro_kept, {"-c"}, "<F4>");
  EXPECT_EQ(listed.shown.text_at(2, 1, 5), "Büro ");
  const auto loaded = run_program(envelope_test::kestro_kept, {"-c"}, "<F1>büro<Enter>");
  EXPECT_EQ(loaded.screen.text_at(1, 9, 20), "12    Arcata CA     ");
  EXPECT_EQ(ws.ui.current_file, "b\x81ro");
}

TEST_F(KestroFiles, ASavedProjectLoadsBackWithTheSameResults) {
  const auto saved = run_program(envelope_test::kestro_kept, {"-c"}, project_keys + "<F2>proj<Enter>");
  EXPECT_EQ(saved.screen.text_at(25, 1, 34), "  Save output to file --> PROJ.KST");
  ASSERT_TRUE(fs::exists("PROJ.KST"));
  const std::string totals = saved.screen.text_at(21, 66, 15);

  const auto loaded = run_program(envelope_test::kestro_kept, {"-c"}, "<F1>proj<Enter>");
  EXPECT_EQ(loaded.screen.text_at(1, 9, 20), "12    Arcata CA     ");
  EXPECT_EQ(loaded.screen.text_at(21, 66, 15), totals);
  EXPECT_EQ(loaded.screen.text_at(25, 12, 9), "*********");
  EXPECT_EQ(ws.ui.current_file, "proj");
  EXPECT_EQ(ws.ui.data_entered, 1);
}

TEST_F(KestroFiles, QuitAnsweredYesSavesAndEnds) {
  const auto run = run_program(envelope_test::kestro_kept, {"-c"}, project_keys + "<Esc>yYdone<Enter>");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(fs::exists("DONE.KST"));
}

TEST_F(KestroFiles, QuitWithTheSaveAbandonedStaysInTheProgram) {
  const auto run = run_program(envelope_test::kestro_kept, {"-c"}, project_keys + "<Esc>yY<Esc>");
  EXPECT_EQ(run.status, -1);
  EXPECT_EQ(run.screen.text_at(1, 1, 5), "CITY:");
}

TEST_F(KestroFiles, TheOverwriteQuestionReadsAWholeKey) {
  write_bytes("PROJ.KST", "old\n");
  // An arrow at the question is one key: no "H" is typed into the next name.
  const auto run = run_program(envelope_test::kestro_kept, {"-c"}, project_keys + "<F2>proj<Enter><Up>");
  EXPECT_EQ(read_bytes("PROJ.KST"), "old\n");
  EXPECT_EQ(run.screen.text_at(24, 1, 51), "Enter name of file to be saved. Press ESC to abort>");
  EXPECT_EQ(run.screen.text_at(24, 53, 3), "   ");
}

TEST_F(KestroFiles, AFailedSaveSaysSoAndLeavesTheOldFile) {
  write_bytes("PROJ.KST", "old project\n");
  testing_support::ProgramRun failed;
  {
    const testing_support::FullDisk full_disk;
    failed = run_program(envelope_test::kestro_kept, {"-c"}, project_keys + "<F2>proj<Enter>y");
  }
  EXPECT_EQ(failed.screen.text_at(24, 1, 20), "Cannot open PROJ.KST");
  EXPECT_EQ(failed.screen.text_at(23, 1, 24), "PROJ.KST: file too large");
  EXPECT_EQ(read_bytes("PROJ.KST"), "old project\n");
  EXPECT_EQ(ws.ui.current_file, "");
}

TEST_F(KestroFiles, AMissingFileIsReportedAndThePromptComesAgain) {
  const auto run = run_program(envelope_test::kestro_kept, {"-c"}, "<F1>none<Enter> ");
  EXPECT_EQ(run.screen.text_at(24, 1, 50), "Enter name of file to be read. Press ESC to abort>");
  const auto shown = run_program(envelope_test::kestro_kept, {"-c"}, "<F1>none<Enter>");
  EXPECT_EQ(shown.screen.text_at(24, 1, 20), "Cannot open NONE.KST");
}

// An attempt that fails, and the dialogue then abandoned, leaves the name
// and the file in use as they were before it.
TEST_F(KestroFiles, AFailedAttemptKeepsTheNameOfTheFileInUse) {
  struct Case {
    const char* what;
    const char* keys;
  };
  const Case cases[] = {
      {"a file that cannot be opened", "<F1>nnone<Enter> <Esc>"},
      {"an overwrite answered no", "<F2>other<Enter>n<Esc>"},
  };
  for (const Case& c : cases) {
    fs::remove("PROJ.KST");
    write_bytes("OTHER.KST", "old\n");
    run_program(envelope_test::kestro_kept, {"-c"}, project_keys + "<F2>proj<Enter>" + c.keys);
    EXPECT_EQ(ws.ui.current_name, "proj") << c.what;
    EXPECT_EQ(ws.ui.current_file, "proj") << c.what;
    EXPECT_EQ(read_bytes("OTHER.KST"), "old\n") << c.what;
  }
}

// The file opened, so the message says what it holds, not that it cannot be opened.
TEST_F(KestroFiles, AFileThatIsNoProjectLeavesTheProjectAsItWas) {
  struct Case {
    const char* name;
    const char* bytes;
    const char* message;
  };
  const Case cases[] = {
      {"notes", "just some notes\n", "NOTES.KST is not an envelope project file"},
      {"empty", "", "EMPTY.KST is not an envelope project file"},
  };
  for (const Case& c : cases) {
    write_bytes(std::string(c.name) + ".KST", c.bytes);
    const auto run = run_program(envelope_test::kestro_kept, {"-c"}, project_keys + "<F1>n<F1>" + c.name + "<Enter>");
    const std::string message = c.message;
    EXPECT_EQ(run.screen.text_at(24, 1, static_cast<int>(message.size()) + 1), message + " ") << c.name;
    EXPECT_EQ(run.screen.at(24, 1).attr.fg(), con::colour::fails) << c.name;
    EXPECT_EQ(run.screen.row_text(23), std::string(80, ' ')) << c.name;
    EXPECT_STREQ(ws.proj.city_text, "12") << c.name;
    EXPECT_STREQ(ws.proj.wall_text[0][0], "  500") << c.name;
  }
}

TEST_F(KestroFiles, ACutFileLoadsAsFarAsItGoesAndSaysWhatItLacks) {
  run_program(envelope_test::kestro_kept, {"-c"}, project_keys + "<F2>proj<Enter>");
  const std::string bytes = read_bytes("PROJ.KST");
  const size_t r_value = bytes.find("R-VALUE");
  ASSERT_NE(r_value, std::string::npos);
  write_bytes("CUT.KST", bytes.substr(0, r_value));
  const auto run = run_program(envelope_test::kestro_kept, {"-c"}, "<F1>cut<Enter>");
  EXPECT_EQ(run.screen.text_at(24, 1, 16), "File incomplete:");
  EXPECT_EQ(run.screen.at(24, 1).attr.fg(), con::colour::fails);
  EXPECT_STREQ(ws.proj.wall_text[0][0], "  500");  // what was read stays
  EXPECT_EQ(ws.ui.current_file, "cut");
}

// A project that fails on its slab alone: the R-value of the slab
// insulation is below the criterion, all else passes.
std::string slab_failing_report() {
  std::string bytes = read_bytes(std::string(std::getenv("TESTDATA")) + "/PASSES.KST");
  const std::string slab = "R-Value of Concrete Slab Insulation                   |   13.0";
  const size_t at = bytes.find(slab);
  EXPECT_NE(at, std::string::npos);
  bytes.replace(at + slab.size() - 4, 4, "11.0");
  return bytes;
}

// The place a cut file ends: before the first `before` that follows the
// first `after` (both from the start of the report when empty).
size_t cut_place(const std::string& bytes, const char* after, const char* before) {
  const size_t from = bytes.find(after);
  EXPECT_NE(from, std::string::npos) << after;
  const size_t at = bytes.find(before, from);
  EXPECT_NE(at, std::string::npos) << before;
  return at;
}

// A failing file cut short never passes through the screens: whatever the
// file lacked stays missing data through Load and Save, so the saved file
// fails where the whole one fails, and Load gives the same lack back.
TEST_F(KestroFiles, AFailingFileCutShortAndSavedNeverPasses) {
  const std::string whole = slab_failing_report();
  write_bytes("WHOLE.KST", whole);
  ASSERT_EQ(envelope::report_file("WHOLE.KST").outcome, con::FileReport::Outcome::fails);
  struct Case {
    const char* what;
    const char* after;
    const char* before;  // the cut comes right before it
  };
  const Case cases[] = {
      {"in the wall table", "WL AREA", "LIGHTS"},
      {"in the last line of the wall table", "DLCF", "|"},
      {"before the SKYLIGHTS block", "", "OTHER ENVELOPE REQUIREMENTS"},
      {"inside the SKYLIGHTS block", "SKYLIGHTS", "   Visible"},
      {"before the Uo block", "SKYLIGHTS", "MAXIMUM ALLOWABLE Uo"},
      {"before the R-VALUE block", "Uo:", "MINIMUM ALLOWABLE R-VALUE"},
      {"inside the R-VALUE block", "R-VALUE", "R-Value of Concrete"},
      {"inside the slab's line", "R-Value of Concrete", "|"},
      {"inside the last line of the R-VALUE block", "Depth or Width", "48 in."},
      {"before the verdict", "Depth or Width", "==="},
  };
  for (const Case& c : cases) {
    write_bytes("CUT.KST", whole.substr(0, cut_place(whole, c.after, c.before)));
    fs::remove("SAVED.KST");
    // The key waits of the load's messages take <Home>, which the wall screen ignores.
    run_program(envelope_test::kestro_kept, {"-c"}, "<F1>cut<Enter><Home><Home><Home><F2>saved<Enter>");
    ASSERT_TRUE(fs::exists("SAVED.KST")) << c.what;
    const con::FileReport saved = envelope::report_file("SAVED.KST");
    EXPECT_EQ(saved.outcome, con::FileReport::Outcome::fails) << c.what;
    EXPECT_EQ(saved.reason, "") << c.what;
    envelope::project again;
    ASSERT_EQ(load_project_file(again, "SAVED.KST"), load_ok);
    envelope::project cut;
    ASSERT_EQ(load_project_file(cut, "CUT.KST"), load_ok);
    EXPECT_EQ(again.missing.first_grid_row < grid_rows, cut.missing.first_grid_row < grid_rows) << c.what;
    EXPECT_EQ(again.missing.r_value, cut.missing.r_value) << c.what;
  }
}

// The blocks a file lacked fail as missing data on the screen; editing a
// field of a block makes the block the user's.
TEST_F(KestroFiles, ABlockAFileLackedIsMissingDataUntilAFieldOfItIsEdited) {
  const std::string whole = slab_failing_report();
  write_bytes("CUT.KST", whole.substr(0, cut_place(whole, "R-VALUE", "R-Value of Concrete")));
  const std::string load = "<F1>cut<Enter><Home><F5>";
  const auto lacking = run_program(envelope_test::kestro_kept, {"-c"}, load + "<F9>");
  EXPECT_EQ(lacking.screen.text_at(25, 1, 59), "                  *********  FAILS: MISSING DATA  *********");
  EXPECT_EQ(lacking.screen.at(25, 19).attr.fg(), con::colour::fails);
  EXPECT_TRUE(ws.proj.missing.r_value);
  EXPECT_FALSE(ws.proj.missing.uo);
  // Del on the slab's R-value (row 18) says there is none: the block passes.
  const auto edited =
      run_program(envelope_test::kestro_kept, {"-c"}, load + "<Down><Down><Down><Down><Down><Down><Del><F9>");
  EXPECT_FALSE(ws.proj.missing.r_value);
  EXPECT_EQ(edited.screen.text_at(25, 1, 39), "           *********   PASSES OTHER ENV");
}

// What a save ended half-way leaves is never listed as a project.
TEST_F(KestroFiles, TheDirectoryListsNoStraySave) {
  write_bytes("PROJ.KST", "x");
  write_bytes("PROJ.KST.unfinished-save", "x");
  write_bytes("ZETA.KST.unfinished-save", "x");
  const auto run = run_program(envelope_test::kestro_kept, {"-c"}, "<F4>");
  EXPECT_EQ(run.screen.text_at(2, 1, 14), "PROJ          ");
  EXPECT_EQ(run.screen.text_at(3, 1, 14), std::string(14, ' '));
  EXPECT_EQ(run.screen.text_at(2, 15, 14), std::string(14, ' '));
}

TEST_F(KestroFiles, AFarNorthSiteLoadsIntoThePrescriptiveCheckWithoutTheQuestion) {
  run_program(envelope_test::kestro_kept, {"-c"}, project_keys + "<F2>proj<Enter>");
  std::string bytes = read_bytes("PROJ.KST");
  bytes.replace(bytes.find("CITY: 12 "), 9, "CITY: 304");
  write_bytes("NORTH.KST", bytes);
  const auto run = run_program(envelope_test::kestro_kept, {"-c"}, "<F1>north<Enter>");
  EXPECT_EQ(ws.proj.extreme_climate, 1);
  EXPECT_STREQ(ws.proj.wall_text[0][0], "  500");  // the data loaded stay
  EXPECT_EQ(run.screen.text_at(3, 1, 18), "GROSS FLOOR AREA: ");
  EXPECT_EQ(run.screen.text_at(6, 75, 6), " 0.200");
  EXPECT_EQ(run.screen.text_at(25, 1, 10), std::string(10, ' '));
}

TEST_F(KestroFiles, ClearAskedFirstThenEmptiesTheProject) {
  const auto run = run_program(envelope_test::kestro_kept, {"-c"}, project_keys + "<F3>n");
  EXPECT_STREQ(ws.proj.city_text, "");
  EXPECT_EQ(ws.ui.data_entered, 0);
  EXPECT_EQ(run.screen.cursor, (con::rccoord{1, 9}));
  run_program(envelope_test::kestro_kept, {"-c"}, project_keys + "<F3><Esc>");
  EXPECT_STREQ(ws.proj.city_text, "12");
}

}  // namespace
