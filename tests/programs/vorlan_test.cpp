#include "lighting/app/vorlan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "console/screen/colours.h"
#include "console/screen/rows.h"
#include "lighting/engine/model.h"
#include "tests/harness/run_keys.h"

using namespace lighting;
using testing_support::run_program;
using testing_support::run_with_keys;

namespace {

constexpr const char* quit_question = "Do you want to quit? (Y/N)> ";
constexpr const char* save_question = "Do you want to save data before stopping? (Y/N) Press ESC to abort> ";

TEST(VorlanStartUp, SelectsTheEditionsCodeSetAndAnEmptyProject) {
  const auto run = run_program(vorlan_main, {"-c"}, "");
  EXPECT_TRUE(run.script_ended);
  EXPECT_EQ(temp_yr_flag, orveca ? 2 : 0);
  EXPECT_EQ(incl_orveca, 1);
  EXPECT_EQ(screen_switch, 1);
  EXPECT_EQ(clear, 1);
  EXPECT_EQ(VRLENT, 0);
  EXPECT_EQ(record_counter, 1);
  EXPECT_EQ(area_counter, 1);
  EXPECT_EQ(run.screen.cursor, (con::rccoord{2, 2}));
}

TEST(VorlanOptions, DebugFileAndWhereParsingStops) {
  struct Case {
    std::vector<std::string> args;
    bool debug_created;
  };
  const Case cases[] = {
      {{"-c"}, false}, {{"-cd"}, true}, {{"-c", "-x", "-d"}, true}, {{"file", "-d"}, false}, {{"--help", "-d"}, true},
  };
  for (const Case& c : cases) {
    std::filesystem::remove("debug");
    const auto run = run_program(vorlan_main, c.args, "<Esc>y");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(std::filesystem::exists("debug"), c.debug_created) << c.args.size();
  }
  std::filesystem::remove("debug");
}

TEST(VorlanOptions, CodeListsAreWrittenDuringOptionParsing) {
  for (const char* name : {"SPCODE89.FIL", "SPCODE93.FIL"}) std::filesystem::remove(name);
  const auto run = run_program(vorlan_main, {"-8", "-9", "-c"}, "<Esc>y");
  EXPECT_EQ(run.status, 0);
  EXPECT_GT(std::filesystem::file_size("SPCODE89.FIL"), 1000u);
  EXPECT_GT(std::filesystem::file_size("SPCODE93.FIL"), 1000u);
  std::ifstream f89("SPCODE89.FIL"), f93("SPCODE93.FIL");
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(f89), {}), std::string(std::istreambuf_iterator<char>(f93), {}));
}

TEST(VorlanQuit, EscAsksOnRow25AndNoKeepsRunning) {
  const auto run = run_program(vorlan_main, {"-c"}, "<Esc>");
  EXPECT_EQ(run.screen.text_at(25, 1, 28), quit_question);
  EXPECT_EQ(run.screen.at(con::row::message, 1).attr.fg(), con::colour::message);

  const auto no = run_program(vorlan_main, {"-c"}, "<Esc>n");
  EXPECT_EQ(no.status, -1);
  EXPECT_EQ(no.screen.row_text(25), std::string(80, ' '));
  EXPECT_EQ(no.screen.cursor, (con::rccoord{2, 2}));
}

TEST(VorlanQuit, WithoutChangesEscYEndsWithoutTheSaveQuestion) {
  const auto run = run_program(vorlan_main, {"-c"}, "<Esc>y");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.keys_left, 0u);
  EXPECT_EQ(run.screen.row_text(25), std::string(80, ' '));
}

TEST(VorlanQuit, UnsavedChangesAskToSaveAndEscReturnsWithTheDataIntact) {
  finished = 0;
  const auto run = run_with_keys("<Esc>y<Esc>", [] {
    start_up(0, nullptr);
    clear = 0;
    VRLENT = 1;
    gross_area[1] = 5000.0;
    main_loop();
    EXPECT_FALSE(end_of_run());
  });
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(gross_area[1], 5000.0);
  EXPECT_TRUE(run.script_ended || run.keys_left == 0);

  const auto asked = run_with_keys("<Esc>y", [] {
    start_up(0, nullptr);
    clear = 0;
    VRLENT = 1;
    main_loop();
    end_of_run();
  });
  EXPECT_EQ(asked.screen.text_at(25, 1, 68), save_question);

  const auto answered_no = run_with_keys("<Esc>yn", [] {
    start_up(0, nullptr);
    clear = 0;
    VRLENT = 1;
    main_loop();
    EXPECT_TRUE(end_of_run());
  });
  EXPECT_EQ(answered_no.keys_left, 0u);
}

}  // namespace
