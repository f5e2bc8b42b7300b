// The Load, Save, Clear and Directory commands and the save at the end of
// the run, on the whole program in a folder of their own: what reaches the
// disk, what the names become, and that no answer loses a project.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "console/screen/colours.h"
#include "console/text/textfile.h"
#include "lighting/app/batch.h"
#include "lighting/app/vorlan.h"
#include "lighting/engine/project.h"
#include "lighting/file/project_writer.h"
#include "lighting/screens/ui_state.h"
#include "tests/harness/files.h"
#include "tests/harness/in_locale.h"
#include "tests/harness/run_keys.h"
#include "tests/lighting/run_workspace.h"
#include "tests/lighting/sample_project.h"

using namespace lighting;
using lighting_test::ws;

namespace {

using testing_support::read_bytes;
using testing_support::write_bytes;

namespace fs = std::filesystem;

// Each test in a fresh folder of its own.
class VorlanFiles : public testing::Test {
  testing_support::ScratchFolder folder_{"files"};
};

// The program from start-up on `keys`; `prepare` runs after start-up, before
// the first key. With `changed` the project holds the sample and unsaved
// changes.
testing_support::KeyRun run(
    std::string_view keys, bool changed = true, const std::function<void()>& prepare = [] {}) {
  return testing_support::run_with_keys(keys, [&] {
    std::string program = "vorlan", no_titles = "-c";
    char* argv[] = {program.data(), no_titles.data(), nullptr};
    start_up(ws(), 2, argv);
    if (changed) {
      lighting_test::build_sample_project(ws().prj);
      ws().ui.clear = 0;
      ws().ui.VRLENT = 1;
    }
    prepare();
    do {
      main_loop(ws());
    } while (!end_of_run(ws()));
  });
}

// In a UTF-8 locale a name typed beyond ASCII names its file in UTF-8; the
// listing shows the name as typed, and typing it, in either case, loads it.
TEST_F(VorlanFiles, ANameBeyondAsciiIsAUtfEightFileNameListedAndLoadedAsTyped) {
  const testing_support::InLocale utf8("C.UTF-8");
  run("<F2>büro<Enter>");
  ASSERT_TRUE(fs::exists("B\xC3\xBCRO.VRL"));
  EXPECT_EQ(ws().names.CurName, "B\x81RO");
  fs::rename("B\xC3\xBCRO.VRL", "B\xC3\xBCro.vrl");
  const auto listed = run("<F4>", false);
  EXPECT_EQ(listed.shown.text_at(2, 1, 5), "Büro ");
  const auto again = run("<F2>büro<Enter>", false);
  EXPECT_EQ(again.shown.text_at(24, 1, 25), "Büro.vrl already exists. ");
  const auto loaded = run("<F1>büro<Enter>", false);
  EXPECT_EQ(loaded.screen.text_at(1, 50, 15), "OFFICE BUILDING");
  EXPECT_EQ(ws().names.CurFile, "B\x81RO");
}

TEST_F(VorlanFiles, SaveThenLoadGivesTheProjectBack) {
  const auto saved = run("<F2>proj<Enter>");
  EXPECT_TRUE(saved.script_ended);
  ASSERT_TRUE(fs::exists("PROJ.VRL"));
  EXPECT_EQ(read_bytes("PROJ.VRL"), save_text(ws().prj));
  EXPECT_EQ(ws().names.CurName, "PROJ");
  EXPECT_EQ(ws().names.CurFile, "PROJ");
  EXPECT_EQ(ws().ui.VRLENT, 0);
  EXPECT_EQ(saved.screen.cursor, (con::rccoord{2, 2}));

  // A fresh run loads it typed in lower case; saving it again writes the same bytes.
  const auto loaded = run("<F1>proj<Enter>", false);
  EXPECT_TRUE(loaded.script_ended);
  EXPECT_EQ(std::string(ws().prj.building_descrip), "OFFICE BUILDING");
  EXPECT_EQ(ws().names.CurFile, "PROJ");
  EXPECT_EQ(ws().ui.clear, 0);
  EXPECT_EQ(ws().ui.VRLENT, 0);
  EXPECT_EQ(save_text(ws().prj), read_bytes("PROJ.VRL"));

  // Made elsewhere with a lower-case name: listed and loaded all the same.
  fs::rename("PROJ.VRL", "proj.vrl");
  const auto listed = run("<F4>", false);
  EXPECT_EQ(listed.screen.text_at(2, 1, 5), "proj ");
  run("<F3>n<F1>PROJ<Enter>", false);
  EXPECT_EQ(std::string(ws().prj.building_descrip), "OFFICE BUILDING");
  EXPECT_EQ(ws().names.CurFile, "PROJ");
}

TEST_F(VorlanFiles, TheOverwriteQuestionKeepsTheOldFileUnlessAnsweredY) {
  write_bytes("proj.vrl", "old project\n");  // the same name in another case
  struct Case {
    const char* keys;
    bool replaced;
    bool still_in_dialogue;
    const char* cur_name;
  };
  const Case cases[] = {
      {"<F2>PROJ<Enter>n", false, true, "EARLIER"},
      {"<F2>PROJ<Enter><Esc>", false, false, "EARLIER"},
      {"<F2>PROJ<Enter><F1>", false, true, "PROJ"},  // not an answer: still asked
      {"<F2>Proj<Enter>y", true, false, "PROJ"},
  };
  for (const Case& c : cases) {
    const auto result = run(c.keys, true, [] { ws().names.CurName = "EARLIER"; });
    EXPECT_EQ(read_bytes("proj.vrl") != "old project\n", c.replaced) << c.keys;
    EXPECT_FALSE(fs::exists("PROJ.VRL")) << c.keys;
    EXPECT_EQ(ws().names.CurName, c.cur_name) << c.keys;
    EXPECT_EQ(ws().ui.VRLENT, c.replaced ? 0 : 1) << c.keys;
    const bool prompt = result.screen.text_at(24, 1, 31) == "Enter name of file to be saved.";
    const bool question = result.screen.text_at(25, 1, 10) == "Overwrite?";
    EXPECT_EQ(prompt || question, c.still_in_dialogue) << c.keys;
  }
}

TEST_F(VorlanFiles, AFailedLoadChangesNothingAndAsksAgain) {
  write_bytes("JUNK.VRL", "not a project\n");
  write_bytes("HUGE.VRL", "");
  fs::resize_file("HUGE.VRL", con::project_file_limit + 1);
  struct Case {
    const char* keys;
    const char* reason;  // row 23, above the message
    const char* message;
    const char* cur_name;  // a readable file keeps the name tried
  };
  const Case cases[] = {
      {"<F1>none<Enter>", "NONE.VRL: no such file", "Cannot read NONE.VRL", "EARLIER"},
      {"<F1>huge<Enter>", "HUGE.VRL: larger than any project file can be (over 4 MiB)", "Cannot read HUGE.VRL",
       "EARLIER"},
      {"<F1>junk<Enter>", "", "JUNK.VRL is not a Version 2.2 program file", "JUNK"},
      {"<F1> <Enter>", "", "No filename entered.  Please try again.", "EARLIER"},
  };
  for (const Case& c : cases) {
    const auto shown = run(c.keys, false, [] { ws().names.CurName = "EARLIER"; });
    EXPECT_EQ(shown.screen.row_text(23), c.reason + std::string(80 - strlen(c.reason), ' ')) << c.keys;
    EXPECT_EQ(shown.screen.text_at(24, 1, static_cast<int>(strlen(c.message))), c.message) << c.keys;
    EXPECT_EQ(shown.screen.at(24, 1).attr.fg(), con::colour::fails) << c.keys;
    EXPECT_EQ(ws().names.CurName, c.cur_name) << c.keys;
    EXPECT_EQ(ws().names.CurFile, "") << c.keys;
    EXPECT_EQ(ws().ui.clear, 1) << c.keys;
    // After the key wait the prompt comes back.
    const auto again = run(std::string(c.keys) + "x", false);
    EXPECT_EQ(again.screen.text_at(24, 1, 30), "Enter name of file to be read.") << c.keys;
  }
}

TEST_F(VorlanFiles, ALoadThatDroppedValuesSaysSoOneMessageAfterTheOther) {
  lighting_test::build_sample_project(ws().prj);
  std::string text = save_text(ws().prj);
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"   1   27 Reading", "   1  140 Reading"}, {"  1   Exit", " 50   Exit"}}) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  write_bytes("CRAFTED.VRL", text);
  const auto first = run("<F1>crafted<Enter>", false);
  EXPECT_EQ(first.screen.text_at(24, 1, 39), "ERROR: Space type value out of range...");
  const auto second = run("<F1>crafted<Enter>x", false);
  EXPECT_EQ(second.screen.text_at(24, 1, 41), "ERROR: Exterior area code out of range...");
  // Then the MAIN SCREEN, with nothing more to say: the line that lost its
  // type was dropped whole, its credit with it.
  const auto done = run("<F1>crafted<Enter>xx", false);
  EXPECT_TRUE(done.script_ended);
  EXPECT_EQ(done.screen.text_at(1, 1, 14), "BUILDING TYPE:");
  EXPECT_EQ(done.screen.cursor, (con::rccoord{2, 2}));
  EXPECT_EQ(ws().names.CurFile, "CRAFTED");
  EXPECT_EQ(ws().ui.VRLENT, 0);
}

TEST_F(VorlanFiles, ADamagedFileIsRefusedAndACutOneLoadedWithANotice) {
  lighting_test::build_sample_project(ws().prj);
  const std::string text = save_text(ws().prj);
  std::string damaged = text;
  const size_t clp = damaged.find("CLP");
  ASSERT_NE(clp, std::string::npos);
  const size_t digit = damaged.find_first_of("123456789", clp);
  damaged[digit] = 'O';
  write_bytes("DAMAGED.VRL", damaged);
  write_bytes("CUT.VRL", text.substr(0, text.find("CONTROL DATA")));

  const auto refused = run("<F1>damaged<Enter>", false);
  EXPECT_EQ(refused.screen.text_at(24, 1, 48), "File damaged: line 17, field CLP is not a number");
  EXPECT_EQ(refused.screen.at(24, 1).attr.fg(), con::colour::fails);
  EXPECT_EQ(ws().names.CurFile, "");
  EXPECT_EQ(ws().ui.clear, 1);

  const auto cut = run("<F1>cut<Enter>", false);
  EXPECT_EQ(cut.screen.text_at(24, 1, 16), "File incomplete:");
  EXPECT_EQ(cut.screen.at(24, 1).attr.fg(), con::colour::fails);
  EXPECT_EQ(ws().names.CurFile, "CUT");
  EXPECT_EQ(ws().ui.clear, 0);
  EXPECT_GT(ws().prj.record_counter, 0);
}

// The spaces of a file cut before its CONTROL DATA lack their controls:
// F9 gives CONTROLS: FAILS, Save writes "?" for them, and the saved file
// fails in the batch as the whole one does.
TEST_F(VorlanFiles, AFileCutBeforeItsControlsIsSavedStillShortOfControls) {
  lighting_test::build_sample_project(ws().prj);
  const std::string text = save_text(ws().prj);
  write_bytes("CUT.VRL", text.substr(0, text.find("CONTROL DATA")));
  const auto calculated = run("<F1>cut<Enter> <F9>", false);
  EXPECT_EQ(calculated.screen.text_at(22, 6, 15), "CONTROLS: FAILS");
  EXPECT_TRUE(ws().prj.data_record[0].controls_lacking);

  run("<F1>cut<Enter> <F2>saved<Enter>", false);
  const std::string saved = read_bytes("SAVED.VRL");
  const size_t controls = saved.find("CONTROL DATA");
  ASSERT_NE(controls, std::string::npos);
  EXPECT_NE(saved.find("        0     ?", controls), std::string::npos);
  EXPECT_EQ(report_file("SAVED.VRL").outcome, con::FileReport::Outcome::fails);
}

// What a save ended half-way leaves is never listed as a project: alone in
// the folder it leaves nothing to list.
TEST_F(VorlanFiles, TheDirectoryListsNoStraySave) {
  write_bytes("PROJ.VRL.unfinished-save", "x");
  const auto listed = run("<F4>");
  EXPECT_EQ(listed.screen.text_at(24, 1, 56), "No VORLAN Files can be found in the current directory...");
}

TEST_F(VorlanFiles, LoadWithoutFilesOrAbandonedLeavesTheChangesUnsaved) {
  // F1 in an empty folder: no prompt, and nothing counts as saved.
  const auto none = run("<F1>n");
  EXPECT_EQ(none.screen.text_at(24, 1, 56), "No VORLAN Files can be found in the current directory...");
  run("<F1>nx");
  EXPECT_EQ(ws().ui.VRLENT, 1);
  // Save first, then Esc at its prompt: no load, the project as it was.
  write_bytes("OTHER.VRL", "x");
  const auto abandoned = run("<F1>y<Esc>");
  EXPECT_TRUE(abandoned.script_ended);
  EXPECT_EQ(ws().ui.VRLENT, 1);
  EXPECT_EQ(std::string(ws().prj.building_descrip), "OFFICE BUILDING");
  EXPECT_NE(abandoned.screen.text_at(24, 1, 5), "Enter");  // the MAIN SCREEN, no prompt
  // Esc at the question itself.
  run("<F1><Esc>");
  EXPECT_EQ(ws().ui.VRLENT, 1);
  // N, a folder without project files, then quitting: still asked to save.
  fs::remove("OTHER.VRL");
  const auto quitting = run("<F1>nx<Esc>y");
  EXPECT_EQ(quitting.screen.text_at(25, 1, 42), "Do you want to save data before stopping? ");
}

TEST_F(VorlanFiles, AFailedSaveSaysWhyAndLeavesTheOldFile) {
  write_bytes("PROJ.VRL", "old project\n");
  testing_support::KeyRun failed;
  {
    const testing_support::FullDisk full_disk;
    failed = run("<F2>proj<Enter>y", true, [] { ws().names.CurName = "EARLIER"; });
  }
  EXPECT_EQ(failed.screen.text_at(22, 1, 24), "PROJ.VRL: file too large");
  EXPECT_EQ(failed.screen.text_at(24, 1, 37), "ERROR: Unable to save file on disk...");
  EXPECT_EQ(read_bytes("PROJ.VRL"), "old project\n");
  EXPECT_EQ(ws().ui.VRLENT, 1);
  EXPECT_EQ(ws().names.CurName, "EARLIER");
  EXPECT_EQ(ws().names.CurFile, "");
  // Quitting then still offers the save, and a failed one keeps the program running.
  {
    const testing_support::FullDisk full_disk;
    failed = run("<Esc>yyproj<Enter>yx", true);
  }
  EXPECT_TRUE(failed.script_ended);
  EXPECT_EQ(ws().ui.finished, 0);
  EXPECT_EQ(read_bytes("PROJ.VRL"), "old project\n");
}

// The save as an ordinary user, since the superuser may write anywhere:
// true when it failed with the messages and the changes still unsaved.
bool save_refused_to_ordinary_user() {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
    const auto failed = run("<F2>proj<Enter>y", true);
    const bool said = failed.screen.text_at(24, 1, 37) == "ERROR: Unable to save file on disk..." &&
                      failed.screen.text_at(22, 1, 27) == "PROJ.VRL: permission denied";
    _exit(said && ws().ui.VRLENT == 1 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(VorlanFiles, SavingIntoAReadOnlyFolderOrOntoAReadOnlyFileLeavesTheOldFile) {
  using fs::perms;
  const perms read_only = perms::owner_read | perms::group_read | perms::others_read;
  const perms search = perms::owner_exec | perms::group_exec | perms::others_exec;
  write_bytes("PROJ.VRL", "old project\n");
  // A folder nobody but its owner may write to.
  fs::permissions(".", read_only | search);
  EXPECT_TRUE(save_refused_to_ordinary_user());
  EXPECT_EQ(read_bytes("PROJ.VRL"), "old project\n");
  // A folder everyone may write to, with a file nobody may.
  fs::permissions(".", perms::all);
  fs::permissions("PROJ.VRL", read_only);
  EXPECT_TRUE(save_refused_to_ordinary_user());
  EXPECT_EQ(read_bytes("PROJ.VRL"), "old project\n");
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(VorlanFiles, TheEndOfTheRunSavesAndStopsOnlyWhenSaved) {
  struct Case {
    const char* keys;
    bool ended;
  };
  const Case cases[] = {
      {"<Esc>yy<Esc>", false},       // Esc at the name prompt: back in the program
      {"<Esc>yyproj<Enter>", true},  // saved: the run ends
      {"<Esc>yn", true},             // not saved on purpose
  };
  for (const Case& c : cases) {
    const auto result = run(c.keys);
    EXPECT_EQ(!result.script_ended, c.ended) << c.keys;
    EXPECT_EQ(result.keys_left, 0u) << c.keys;
  }
  EXPECT_EQ(read_bytes("PROJ.VRL"), save_text(ws().prj));
}

TEST_F(VorlanFiles, ClearAsksEvenRightAfterStartUpAndEmptiesTheNames) {
  const auto asked = run("<F3>", false);
  EXPECT_EQ(asked.screen.text_at(25, 1, 68), "Do you want to save data before clearing? (Y/N) Press ESC to abort> ");
  run("<F3>n", true, [] { ws().names.CurName = ws().names.CurFile = "PROJ"; });
  EXPECT_EQ(std::string(ws().prj.building_descrip), "");
  EXPECT_EQ(ws().names.CurName, "");
  EXPECT_EQ(ws().names.CurFile, "");
  EXPECT_EQ(ws().ui.clear, 1);
  EXPECT_EQ(ws().ui.VRLENT, 0);
  run("<F3><Esc>", true, [] { ws().names.CurName = ws().names.CurFile = "PROJ"; });
  EXPECT_EQ(std::string(ws().prj.building_descrip), "OFFICE BUILDING");
  EXPECT_EQ(ws().names.CurFile, "PROJ");
  // Y saves first, then clears.
  run("<F3>yproj<Enter>");
  EXPECT_EQ(std::string(ws().prj.building_descrip), "");
  EXPECT_TRUE(fs::exists("PROJ.VRL"));
}

TEST_F(VorlanFiles, TypedNamesBecomeFilesOfTheCurrentFolder) {
  struct Case {
    const char* typed;
    const char* file;      // the file the save writes
    const char* cur_name;  // the name kept
  };
  const Case cases[] = {
      {"proj", "PROJ.VRL", "PROJ"},
      // 28 characters: the first 25 upper-cased, 32 with the extension.
      {"abcdefghijklmnopqrstuvwxyz12",
       "ABCDEFGHIJKLMNOPQRSTUVWXY"
       "z12.VRL",
       "ABCDEFGHIJKLMNOPQRSTUVWXYz12"},
      // A drive letter and a backslash mean nothing here: they stay
      // characters of a name in this folder.
      {"c:\\plan", "C:\\PLAN.VRL", "C:\\PLAN"},
  };
  for (const Case& c : cases) {
    run(std::string("<F2>") + c.typed + "<Enter>");
    EXPECT_TRUE(fs::is_regular_file(c.file)) << c.typed;
    EXPECT_EQ(std::string(c.file).size(), std::string(c.cur_name).size() + 4) << c.typed;
    EXPECT_EQ(ws().names.CurName, c.cur_name) << c.typed;
  }
  // Only the files written: nothing outside the folder, no folders made.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 3);
  // A name that cannot be read gets the message, whatever it holds.
  const auto shown = run("<F1>d:\\x<Enter>", false);
  EXPECT_EQ(shown.screen.text_at(24, 1, 20), "Cannot read D:\\X.VRL");
}

}  // namespace
