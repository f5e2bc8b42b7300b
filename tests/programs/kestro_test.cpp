/*
 * Plays scripted keys into the envelope program and checks the exit status, the screen and the
 * cursor at the end of the script. A script may stop in the middle of a dialogue, which lets a
 * test look at a question still waiting for its answer. The option test runs through kestro_kept
 * instead of kestro_main, because it reads the project in kept_workspace after the program has
 * returned.
 */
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
  // An "a" anywhere in a group gives edition 1, and "d" creates the debug file. After the plain
  // word "file" the -a and -d have no effect, while the -ca behind --version still counts.
  const Case cases[] = {
      {{"-acd"}, 1, true},
      {{"-c"}, 0, false},
      {{"-x", "-c"}, 0, false},
      {{"-c", "file", "-a", "-d"}, 0, false},
      {{"--version", "-ca"}, 1, false},
  };
  for (const Case& c : cases) {
    // The first case creates this file; left in place, it would fail the cases that expect none.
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

  // The keys run out with the program still running, hence status -1 where a finished run gives 0.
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

// Keys that are neither commands of a screen nor typing there leave it as it
// was, on every screen and in every part of the Exterior Wall screen.
TEST(KestroKeys, KeysOfNoCommandLeaveEachScreenAsItWas) {
  const std::string never_commands = "<F8><Home><End><PgUp><PgDn><Ins><C-F10><x01>";
  const std::string calculated =
      "12<Enter>bOffice<Enter>today<Enter><Enter>500<Enter>100<Enter>0.5<Enter>0<Enter><Enter>0.5<Enter>"
      "0.1<Enter><Enter><Enter>1<Enter>1.5<Enter><F9>";
  // no_commands_there holds further keys that do nothing on that one screen but are commands on
  // others, so they cannot join never_commands.
  struct Case {
    const char* where;
    std::string keys;
    const char* no_commands_there;
  };
  const Case cases[] = {
      {"Exterior Wall screen, header", "12<Enter>bOffice<Enter>", ""},
      {"Exterior Wall screen, grid", "12<Enter>bOffice<Enter>today<Enter><Enter>500", ""},
      {"Exterior Wall screen, results shown", calculated, ""},
      {"Other Requirements screen", "12<Enter>bOffice<Enter><F5>1", "<F1><F2><F3><F4><F6><F10><Left><Right>"},
      {"its extreme-climate form", "304x<F5>", "<F1><F2><F3><F4><F6><F9><F10><Left><Right><Del><Enter><BS>"},
  };
  for (const Case& c : cases) {
    // Both runs start afresh and play the same keys; only the second goes on with the idle ones,
    // so any difference on the screen comes from them.
    const auto before = run_program(kestro_main, {"-c"}, c.keys);
    const auto after = run_program(kestro_main, {"-c"}, c.keys + never_commands + c.no_commands_there);
    // Had the program ended before the script did, equal screens would say nothing about the keys
    // left unplayed.
    ASSERT_TRUE(after.script_ended) << c.where;
    EXPECT_EQ(after.screen.dump(), before.screen.dump()) << c.where;
    EXPECT_EQ(after.screen.cursor, before.screen.cursor) << c.where;
  }
}

}  // namespace
