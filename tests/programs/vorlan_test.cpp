/*
 * Runs the lighting program from scripts of keys and checks the screen, the files and the
 * workspace it leaves behind. A run stops either when the script has no key left for a waiting
 * program, which sets script_ended, or when the program ends by itself with a status. The
 * workspace ws() outlives the run and is shared by the tests, so it is read after a run and holds
 * the state of the latest one only. Tests that need a state no short script gives set ws()
 * themselves inside run_with_keys. Files go to the working folder under fixed names, so tests
 * remove them before they rely on them.
 */
#include "lighting/app/vorlan.h"
#include "tests/lighting/run_workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "console/screen/colours.h"
#include "console/screen/rows.h"
#include "lighting/engine/message_numbers.h"
#include "lighting/engine/project.h"
#include "lighting/screens/cursor_moves.h"
#include "lighting/screens/ui_state.h"
#include "tests/harness/run_keys.h"

using namespace lighting;
using lighting_test::ws;
using testing_support::run_program;
using testing_support::run_with_keys;

namespace {

// The blank at the end counts: the tests read exactly 28 columns for this question and 68 for the
// next one.
constexpr const char* quit_question = "Do you want to quit? (Y/N)> ";
constexpr const char* save_question = "Do you want to save data before stopping? (Y/N) Press ESC to abort> ";

// With no keys the run stops at the first key wait, so the values are those start-up leaves before
// any input.
TEST(VorlanStartUp, SelectsTheEditionsCodeSetAndAnEmptyProject) {
  const auto run = run_program(lighting_test::vorlan_kept, {"-c"}, "");
  EXPECT_TRUE(run.script_ended);
  EXPECT_EQ(ws().prj.temp_yr_flag, orveca ? 2 : 0);
  EXPECT_EQ(ws().prj.incl_orveca, 1);
  EXPECT_EQ(ws().ui.screen_switch, main_screen);
  EXPECT_EQ(ws().ui.clear, 1);
  EXPECT_EQ(ws().ui.VRLENT, 0);
  EXPECT_EQ(ws().ui.finished, 0);
  // The counters of an empty project stand at 1, not 0; clearing the screen sets record_counter
  // back to the same value.
  EXPECT_EQ(ws().prj.record_counter, 1);
  EXPECT_EQ(ws().prj.area_counter, 1);
  EXPECT_EQ(run.screen.cursor, (con::rccoord{2, 2}));
}

// An unknown option such as -x or --help does not stop the parsing, so a -d after it still counts.
// A plain word does stop it: in {"file", "-d"} the -d is not read and no debug file appears.
TEST(VorlanOptions, DebugFileAndWhereParsingStops) {
  struct Case {
    std::vector<std::string> args;
    bool debug_created;
    bool titles;  // -c was not read: the three title pages come first
  };
  const Case cases[] = {
      {{"-c"}, false, false},        {{"-cd"}, true, false},         {{"-c", "-x", "-d"}, true, false},
      {{"file", "-d"}, false, true}, {{"--help", "-d"}, true, true},
  };
  for (const Case& c : cases) {
    // A debug file from the case before would make a case that expects none fail.
    std::filesystem::remove("debug");
    // Without -c each of the three title pages takes one key, here a, b and c, before Esc and y
    // can reach the quit question.
    const auto run = run_program(lighting_test::vorlan_kept, c.args, c.titles ? "abc<Esc>y" : "<Esc>y");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(std::filesystem::exists("debug"), c.debug_created) << c.args.size();
  }
  std::filesystem::remove("debug");
}

// The sizes are checked before the texts are compared, because an empty list would also differ
// from a full one.
TEST(VorlanOptions, CodeListsAreWrittenDuringOptionParsing) {
  for (const char* name : {"SPCODE89.FIL", "SPCODE93.FIL"}) std::filesystem::remove(name);
  const auto run = run_program(lighting_test::vorlan_kept, {"-8", "-9", "-c"}, "<Esc>y");
  EXPECT_EQ(run.status, 0);
  EXPECT_GT(std::filesystem::file_size("SPCODE89.FIL"), 1000u);
  EXPECT_GT(std::filesystem::file_size("SPCODE93.FIL"), 1000u);
  std::ifstream f89("SPCODE89.FIL"), f93("SPCODE93.FIL");
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(f89), {}), std::string(std::istreambuf_iterator<char>(f93), {}));
  EXPECT_TRUE(code_list_failures_of_run().empty());
}

TEST(VorlanOptions, ACodeListThatCannotBeWrittenIsNamedForTheEndOfTheRun) {
  std::filesystem::remove("SPCODE93.FIL");
  // A folder under the file's name makes opening it for writing fail whatever rights the user
  // running the tests has.
  std::filesystem::create_directories("SPCODE93.FIL");
  run_program(lighting_test::vorlan_kept, {"-9", "-c"}, "<Esc>y");
  EXPECT_EQ(code_list_failures_of_run(), std::vector<std::string>{"cannot write SPCODE93.FIL: is a directory"});
  // The folder is empty, so remove can delete it; left behind, it would make later runs with -9
  // fail to write their list.
  std::filesystem::remove("SPCODE93.FIL");
}

// The user learns of the failure while the program runs, as of a failed
// save: the reason above the message, and a key wait before the title pages.
TEST(VorlanOptions, ACodeListThatCannotBeWrittenIsShownBeforeTheTitlePages) {
  std::filesystem::remove("SPCODE93.FIL");
  std::filesystem::create_directories("SPCODE93.FIL");
  // Without -c the title pages would follow, so an empty script stopping on the message shows that
  // the key wait comes before them.
  const auto shown = run_program(lighting_test::vorlan_kept, {"-9"}, "");
  EXPECT_TRUE(shown.script_ended);
  EXPECT_EQ(shown.screen.text_at(22, 1, 28), "SPCODE93.FIL: is a directory");
  EXPECT_EQ(shown.screen.at(22, 1).attr.fg(), con::colour::fails);
  EXPECT_EQ(shown.screen.text_at(24, 8, 30), "Unable to save file on disk...");
  // The single key answers the message and nothing more; the script then runs out on the first
  // title page, where row 22 is blank.
  const auto after_key = run_program(lighting_test::vorlan_kept, {"-9"}, "x");
  EXPECT_TRUE(after_key.script_ended);
  EXPECT_EQ(after_key.screen.text_at(22, 1, 28), std::string(28, ' '));  // the first title page
  std::filesystem::remove("SPCODE93.FIL");
}

TEST(VorlanQuit, EscAsksOnRow25AndNoKeepsRunning) {
  const auto run = run_program(lighting_test::vorlan_kept, {"-c"}, "<Esc>");
  EXPECT_EQ(run.screen.text_at(25, 1, 28), quit_question);
  EXPECT_EQ(run.screen.at(con::row::message, 1).attr.fg(), con::colour::message);

  const auto no = run_program(lighting_test::vorlan_kept, {"-c"}, "<Esc>n");
  // The run was still waiting for keys when the script ended, so there is no exit status and -1
  // stands in its place.
  EXPECT_EQ(no.status, -1);
  EXPECT_EQ(no.screen.text_at(25, 1, 8), " F2 Save");  // the MAIN SCREEN is back with its bar
  EXPECT_EQ(no.screen.cursor, (con::rccoord{2, 2}));
}

TEST(VorlanQuit, WithoutChangesEscYEndsWithoutTheSaveQuestion) {
  const auto run = run_program(lighting_test::vorlan_kept, {"-c"}, "<Esc>y");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.keys_left, 0u);
  // The quit question is wiped from row 25 before the program ends.
  EXPECT_EQ(run.screen.row_text(25), std::string(80, ' '));
}

// Start-up with a value typed and not saved, then the run as the program
// runs it: the key loop again until the end of the run is confirmed.
testing_support::KeyRun run_with_unsaved_changes(std::string_view keys) {
  return run_with_keys(keys, [] {
    // Strings rather than literals, because argv needs writable characters; the argument count of
    // 2 leaves out the closing null.
    std::string program = "vorlan", no_titles = "-c";
    char* argv[] = {program.data(), no_titles.data(), nullptr};
    start_up(ws(), 2, argv);
    // These must follow start_up, which sets clear to 1 and VRLENT to 0 and would undo them.
    ws().ui.clear = 0;
    ws().ui.VRLENT = 1;
    ws().prj.gross_area[1] = 5000.0;
    // main_loop returns once quitting is confirmed, and end_of_run then asks about saving. Esc
    // there makes it return false, so the key loop starts again with the data as it was.
    do {
      main_loop(ws());
    } while (!end_of_run(ws()));
  });
}

// Every call starts the program afresh, so each script repeats the keys of the step before and
// adds the next ones.
TEST(VorlanQuit, UnsavedChangesAskToSaveAndEscReturnsWithTheDataIntact) {
  const auto asked = run_with_unsaved_changes("<Esc>y");
  EXPECT_TRUE(asked.script_ended);
  EXPECT_EQ(asked.screen.text_at(25, 1, 68), save_question);

  // Esc at the question: the MAIN SCREEN is back, the key loop waits for the
  // next key, and the project is still unsaved.
  const auto escaped = run_with_unsaved_changes("<Esc>y<Esc>");
  EXPECT_TRUE(escaped.script_ended);
  EXPECT_EQ(escaped.keys_left, 0u);
  EXPECT_EQ(ws().ui.finished, 0);
  EXPECT_EQ(escaped.screen.text_at(25, 1, 8), " F2 Save");
  EXPECT_EQ(escaped.screen.cursor, (con::rccoord{2, 2}));
  EXPECT_EQ(ws().prj.gross_area[1], 5000.0);
  EXPECT_EQ(ws().ui.clear, 0);
  EXPECT_EQ(ws().ui.VRLENT, 1);

  // So quitting again asks again; N then ends the run.
  const auto asked_again = run_with_unsaved_changes("<Esc>y<Esc><Esc>y");
  EXPECT_TRUE(asked_again.script_ended);
  EXPECT_EQ(asked_again.screen.text_at(25, 1, 68), save_question);
  const auto answered_no = run_with_unsaved_changes("<Esc>y<Esc><Esc>yn");
  // script_ended is false because the program ended by itself on the n; keys_left of 0 shows that
  // it used the whole script.
  EXPECT_FALSE(answered_no.script_ended);
  EXPECT_EQ(answered_no.keys_left, 0u);
}

// Each field gets a value unlike its cleared one, so a field that clear_the_screen misses shows
// up, and so does one it should leave alone, such as space_error at -1.
TEST(VorlanClear, SetsTheViewBackAndKeepsTheEditorsLatches) {
  const auto run = run_with_keys("", [] {
    // Earlier tests leave their state in the shared workspace, so the view starts from its
    // defaults here.
    ws().ui = ui_state{};
    ws().ui.screen_switch = exterior_screen;
    ws().ui.clear = 0;
    ws().ui.VRLENT = 1;
    ws().ui.error = msg_data_block_full;
    ws().ui.temp_ptr1 = 40;
    ws().ui.temp_ptr2 = 7;
    ws().ui.previous_screen = space_screen;
    ws().ui.space_error = -1;
    ws().prj.record_counter = 60;
    ws().prj.record_pointer = 45;
    clear_the_screen(ws());
  });
  EXPECT_EQ(ws().ui.screen_switch, main_screen);
  EXPECT_EQ(ws().ui.clear, 1);
  EXPECT_EQ(ws().ui.VRLENT, 0);
  EXPECT_EQ(ws().ui.error, 0);
  EXPECT_EQ(ws().ui.temp_ptr1, 1);
  EXPECT_EQ(ws().ui.temp_ptr2, 1);
  EXPECT_EQ(ws().ui.previous_screen, space_screen);
  EXPECT_EQ(ws().ui.space_error, -1);
  EXPECT_EQ(ws().prj.record_counter, 1);
  EXPECT_EQ(ws().prj.record_pointer, 1);
  // The stored position and the cursor on the screen are checked apart, since one could move
  // without the other.
  EXPECT_EQ(ws().ui.y, 2);
  EXPECT_EQ(ws().ui.x, 2);
  EXPECT_EQ(run.screen.cursor, (con::rccoord{2, 2}));
}

}  // namespace
