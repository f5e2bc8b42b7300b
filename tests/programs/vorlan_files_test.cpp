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
#include "lighting/app/vorlan.h"
#include "lighting/engine/model.h"
#include "lighting/file/writfile.h"
#include "lighting/screens/ui_state.h"
#include "tests/harness/run_keys.h"
#include "tests/lighting/sample_project.h"

using namespace lighting;

namespace {

namespace fs = std::filesystem;

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Each test in a fresh folder of its own.
class VorlanFiles : public testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all("files");
    fs::create_directory("files");
    fs::current_path("files");
  }
  void TearDown() override {
    fs::current_path(home_);
    fs::permissions("files", fs::perms::owner_all);
    fs::remove_all("files");
  }

 private:
  fs::path home_ = fs::current_path();
};

// The program from start-up on `keys`; `prepare` runs after start-up, before
// the first key. With `changed` the project holds the sample and unsaved
// changes.
testing_support::KeyRun run(
    std::string_view keys, bool changed = true, const std::function<void()>& prepare = [] {}) {
  return testing_support::run_with_keys(keys, [&] {
    start_up(0, nullptr);
    if (changed) {
      lighting_test::build_sample_project();
      ui.clear = 0;
      ui.VRLENT = 1;
    }
    prepare();
    do {
      main_loop();
    } while (!end_of_run());
  });
}

TEST_F(VorlanFiles, SaveThenLoadGivesTheProjectBack) {
  const auto saved = run("<F2>proj<Enter>");
  EXPECT_TRUE(saved.script_ended);
  ASSERT_TRUE(fs::exists("PROJ.VRL"));
  EXPECT_EQ(read_bytes("PROJ.VRL"), save_text());
  EXPECT_EQ(ui.CurName, "PROJ");
  EXPECT_EQ(ui.CurFile, "PROJ");
  EXPECT_EQ(ui.VRLENT, 0);
  EXPECT_EQ(saved.screen.cursor, (con::rccoord{2, 2}));

  // A fresh run loads it typed in lower case; saving it again writes the same bytes.
  const auto loaded = run("<F1>proj<Enter>", false);
  EXPECT_TRUE(loaded.script_ended);
  EXPECT_EQ(std::string(building_descrip), "OFFICE BUILDING");
  EXPECT_EQ(ui.CurFile, "PROJ");
  EXPECT_EQ(ui.clear, 0);
  EXPECT_EQ(ui.VRLENT, 0);
  EXPECT_EQ(save_text(), read_bytes("PROJ.VRL"));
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
    const auto result = run(c.keys, true, [] { ui.CurName = "EARLIER"; });
    EXPECT_EQ(read_bytes("proj.vrl") != "old project\n", c.replaced) << c.keys;
    EXPECT_FALSE(fs::exists("PROJ.VRL")) << c.keys;
    EXPECT_EQ(ui.CurName, c.cur_name) << c.keys;
    EXPECT_EQ(ui.VRLENT, c.replaced ? 0 : 1) << c.keys;
    const bool prompt = result.screen.text_at(24, 1, 31) == "Enter name of file to be saved.";
    const bool question = result.screen.text_at(25, 1, 10) == "Overwrite?";
    EXPECT_EQ(prompt || question, c.still_in_dialogue) << c.keys;
  }
}

TEST_F(VorlanFiles, AFailedLoadChangesNothingAndAsksAgain) {
  write_bytes("JUNK.VRL", "not a project\n");
  struct Case {
    const char* keys;
    const char* message;
    const char* cur_name;  // a readable file keeps the name tried
  };
  const Case cases[] = {
      {"<F1>none<Enter>", "Cannot read NONE.VRL", "EARLIER"},
      {"<F1>junk<Enter>", "JUNK.VRL is not a Version 2.2 program file", "JUNK"},
      {"<F1> <Enter>", "No filename entered.  Please try again.", "EARLIER"},
  };
  for (const Case& c : cases) {
    const auto shown = run(c.keys, false, [] { ui.CurName = "EARLIER"; });
    EXPECT_EQ(shown.screen.text_at(24, 1, static_cast<int>(strlen(c.message))), c.message) << c.keys;
    EXPECT_EQ(shown.screen.at(24, 1).attr.fg(), con::colour::fails) << c.keys;
    EXPECT_EQ(ui.CurName, c.cur_name) << c.keys;
    EXPECT_EQ(ui.CurFile, "") << c.keys;
    EXPECT_EQ(ui.clear, 1) << c.keys;
    // After the key wait the prompt comes back.
    const auto again = run(std::string(c.keys) + "x", false);
    EXPECT_EQ(again.screen.text_at(24, 1, 30), "Enter name of file to be read.") << c.keys;
  }
}

TEST_F(VorlanFiles, LoadWithoutFilesOrAbandonedLeavesTheChangesUnsaved) {
  // F1 in an empty folder: no prompt, and nothing counts as saved.
  const auto none = run("<F1>n");
  EXPECT_EQ(none.screen.text_at(24, 1, 56), "No VORLAN Files can be found in the current directory...");
  run("<F1>nx");
  EXPECT_EQ(ui.VRLENT, 1);
  // Save first, then Esc at its prompt: no load, the project as it was.
  write_bytes("OTHER.VRL", "x");
  const auto abandoned = run("<F1>y<Esc>");
  EXPECT_TRUE(abandoned.script_ended);
  EXPECT_EQ(ui.VRLENT, 1);
  EXPECT_EQ(std::string(building_descrip), "OFFICE BUILDING");
  EXPECT_NE(abandoned.screen.text_at(24, 1, 5), "Enter");  // the MAIN SCREEN, no prompt
  // Esc at the question itself.
  run("<F1><Esc>");
  EXPECT_EQ(ui.VRLENT, 1);
}

// Runs `body` with files limited to 1 KiB, as on a full disk.
void on_a_full_disk(const std::function<void()>& body) {
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  body();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
}

TEST_F(VorlanFiles, AFailedSaveSaysWhyAndLeavesTheOldFile) {
  write_bytes("PROJ.VRL", "old project\n");
  testing_support::KeyRun failed;
  on_a_full_disk([&] { failed = run("<F2>proj<Enter>y", true, [] { ui.CurName = "EARLIER"; }); });
  EXPECT_EQ(failed.screen.text_at(22, 1, 24), "PROJ.VRL: file too large");
  EXPECT_EQ(failed.screen.text_at(24, 1, 37), "ERROR: Unable to save file on disk...");
  EXPECT_EQ(read_bytes("PROJ.VRL"), "old project\n");
  EXPECT_EQ(ui.VRLENT, 1);
  EXPECT_EQ(ui.CurName, "EARLIER");
  EXPECT_EQ(ui.CurFile, "");
  // Quitting then still offers the save, and a failed one keeps the program running.
  on_a_full_disk([&] { failed = run("<Esc>yyproj<Enter>yx", true); });
  EXPECT_TRUE(failed.script_ended);
  EXPECT_EQ(ui.finished, 0);
  EXPECT_EQ(read_bytes("PROJ.VRL"), "old project\n");
}

// The read-only folder: the save runs as an ordinary user, since the
// superuser may write anywhere.
TEST_F(VorlanFiles, SavingIntoAReadOnlyFolderFailsAndLeavesTheOldFile) {
  write_bytes("PROJ.VRL", "old project\n");
  fs::current_path("..");
  fs::permissions("files", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  fs::current_path("files");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
    const auto failed = run("<F2>proj<Enter>y", true);
    const bool said = failed.screen.text_at(24, 1, 37) == "ERROR: Unable to save file on disk..." &&
                      failed.screen.text_at(22, 1, 27) == "PROJ.VRL: permission denied";
    _exit(said && ui.VRLENT == 1 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(read_bytes("PROJ.VRL"), "old project\n");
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
  EXPECT_EQ(read_bytes("PROJ.VRL"), save_text());
}

TEST_F(VorlanFiles, ClearAsksEvenRightAfterStartUpAndEmptiesTheNames) {
  const auto asked = run("<F3>", false);
  EXPECT_EQ(asked.screen.text_at(25, 1, 68), "Do you want to save data before clearing? (Y/N) Press ESC to abort> ");
  run("<F3>n", true, [] { ui.CurName = ui.CurFile = "PROJ"; });
  EXPECT_EQ(std::string(building_descrip), "");
  EXPECT_EQ(ui.CurName, "");
  EXPECT_EQ(ui.CurFile, "");
  EXPECT_EQ(ui.clear, 1);
  EXPECT_EQ(ui.VRLENT, 0);
  run("<F3><Esc>", true, [] { ui.CurName = ui.CurFile = "PROJ"; });
  EXPECT_EQ(std::string(building_descrip), "OFFICE BUILDING");
  EXPECT_EQ(ui.CurFile, "PROJ");
  // Y saves first, then clears.
  run("<F3>yproj<Enter>");
  EXPECT_EQ(std::string(building_descrip), "");
  EXPECT_TRUE(fs::exists("PROJ.VRL"));
}

}  // namespace
