#include "envelope/app/kestro.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "console/screen/colours.h"
#include "console/screen/rows.h"
#include "envelope/engine/project.h"
#include "tests/envelope/kept_workspace.h"
#include "tests/harness/run_keys.h"

using namespace envelope;
using testing_support::run_program;

namespace {

TEST(KestroOptions, LettersAndWhereParsingStops) {
  const envelope::project& p = envelope_test::kept_workspace.proj;
  struct Case {
    std::vector<std::string> args;
    int16_t edition;
    bool debug_created;
  };
  const Case cases[] = {
      {{"-acd"}, 1, true},
      {{"-c"}, 0, false},
      {{"-x", "-c"}, 0, false},
      {{"-c", "file", "-a", "-d"}, 0, false},
      {{"--version", "-ca"}, 1, false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove("debug");
    const auto run = run_program(envelope_test::kestro_kept, c.args, "<Esc>y");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(p.orveca_edition, c.edition);
    EXPECT_EQ(p.fenestration_89, c.edition);
    EXPECT_EQ(std::filesystem::exists("debug"), c.debug_created);
  }
  std::filesystem::remove("debug");
}

TEST(KestroQuit, NoLeavesDataAndCursorAndYesEnds) {
  const auto no = run_program(kestro_main, {"-c"}, "<Esc>");
  EXPECT_EQ(no.screen.text_at(25, 1, 27), "Do you want to quit? (Y/N) ");
  EXPECT_EQ(no.screen.at(con::row::message, 1).attr.fg(), con::colour::message);

  const auto stays = run_program(kestro_main, {"-c"}, "<Esc>n");
  EXPECT_EQ(stays.status, -1);
  EXPECT_EQ(stays.screen.row_text(25), std::string(80, ' '));
  EXPECT_EQ(stays.screen.cursor, (con::rccoord{1, 9}));

  const auto ends = run_program(kestro_main, {"-c"}, "<Esc>y");
  EXPECT_EQ(ends.status, 0);
  EXPECT_EQ(ends.keys_left, 0u);
}

TEST(KestroKeys, AKeyTypedAheadIsNotTakenForAScanCode) {
  // The x waits behind nothing; the Esc behind it must still be read as Esc.
  const auto run = run_program(kestro_main, {"-c"}, "x<Esc>y");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.keys_left, 0u);
}

}  // namespace
