// The soak harness itself, on a small stand-in program: the same seed gives
// the same keys, the weights choose the keys, a quit starts the program
// again, and a failure is reported with the keys that replay it.
#include "tests/soak/soak.h"

#include <gtest/gtest.h>

#include <string>

#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "tests/harness/run_keys.h"
#include "tests/soak/invariants.h"

namespace {

// The stand-in: echoes printable keys at the cursor, ends on "q", returns
// the status "x" asks for, and draws a control byte on "!".
std::string typed;
// Every key but the extended ones is recorded in `typed` before it is acted on, so "q" and "x" are
// counted too. Tests that read `typed` clear it first, since it outlasts each start.
int stand_in(int, char**) {
  con::_setvideomode();
  for (;;) {
    const int c = con::getch();
    // An extended key arrives as zero and then a second byte; reading that byte here keeps it from
    // being taken for a typed character.
    if (c == 0) {
      con::getch();
      continue;
    }
    typed += static_cast<char>(c);
    if (c == 'q') return 0;
    if (c == 'x') return 3;
    const char shown = c == '!' ? '\x07' : static_cast<char>(c);
    // Tests the key, not the byte shown: "!" is 33, so its control byte 7 does reach the screen.
    if (c >= 32) con::_outtext(std::string_view(&shown, 1));
    // Going back to the first column before the line is full keeps the echo on row 1.
    if (con::_gettextposition().col == 80) con::_settextposition(1, 1);
  }
}

// The `high` weight is already 0 by default, so the script's keys are the only ones left to draw.
soak::KeyWeights only(std::string script) {
  soak::KeyWeights w;
  w.printable = w.control = w.enter = w.backspace = w.esc = w.extended = 0;
  w.favoured = {{std::move(script), 1}};
  return w;
}

soak::Program program_with(std::string script) {
  // The script is captured by value because the weights callback runs after this function has
  // returned.
  return {stand_in, {}, [script](const con::Screen&) { return only(script); }, soak::screen_invariants()};
}

TEST(SoakHarness, TheSameSeedGivesTheSameKeys) {
  std::string keys[3];
  // Seeds 7, 7 and 8: the first two must agree and the third must differ.
  for (int i = 0; i < 3; ++i) {
    soak::KeyDraw draw(i < 2 ? 7 : 8);
    for (int k = 0; k < 200; ++k) keys[i] += draw.next(soak::KeyWeights{});
  }
  EXPECT_EQ(keys[0], keys[1]);
  EXPECT_NE(keys[0], keys[2]);
}

TEST(SoakHarness, WeightsChooseTheKeysAndEveryExtendedKeyComes) {
  soak::KeyDraw draw(1);
  std::string extended;
  for (int k = 0; k < 2000; ++k) {
    const std::string key = draw.next(only("ab<F10>"));
    EXPECT_TRUE(key == "a" || key == "b" || key == con::key_script("<F10>")) << con::key_script_of(key);
  }
  soak::KeyWeights extended_only = only("");
  // Without this the favoured entry would keep its weight of 1 and compete with the extended keys.
  extended_only.favoured.clear();
  extended_only.extended = 1;
  std::set<std::string> seen;
  // With 21 keys equally likely, each is expected about 95 times in 2000 draws, so a missing one
  // points to the draw and not to chance.
  for (int k = 0; k < 2000; ++k) seen.insert(draw.next(extended_only));
  EXPECT_EQ(seen.size(), soak::extended_keys().size());
  EXPECT_EQ(soak::default_printable().find('/'), std::string::npos);
}

TEST(SoakHarness, AQuitStartsTheProgramAgain) {
  typed.clear();
  const soak::Result r = soak::run(program_with("aq"), 3, 500);
  EXPECT_FALSE(r.failed) << r.failure;
  EXPECT_EQ(r.keys, 500u);
  EXPECT_EQ(typed.size(), 500u);
  // The limit is noticed at a key wait, so even a "q" as key 500 is followed by one more start.
  // Hence one start more than quits.
  EXPECT_EQ(r.starts, static_cast<int>(std::count(typed.begin(), typed.end(), 'q')) + 1);
}

TEST(SoakHarness, AFailureGivesItsKeyNumberAndAReplayScript) {
  typed.clear();
  const soak::Result r = soak::run(program_with("ab!q"), 5, 100000);
  ASSERT_TRUE(r.failed);
  EXPECT_EQ(r.keys, typed.size());
  EXPECT_EQ(typed.back(), '!');
  // Counts the keys since the last quit: with "q" at index 4 and 8 keys typed, the "!" is in
  // column 3. If there was no quit, rfind gives npos and the unsigned arithmetic wraps round to
  // the full size.
  EXPECT_EQ(r.failure, "no control byte on the screen: byte 7 at row 1 column " +
                           std::to_string(typed.size() - typed.rfind('q') - 1));
  // The script of the last start replays the failure.
  typed.clear();
  // Only the last start is replayed, so the equal screens show that the failure does not depend on
  // earlier starts.
  const auto replay = testing_support::run_program(stand_in, {}, r.run_keys);
  EXPECT_EQ(replay.shown.dump(), r.screen);
  EXPECT_NE(soak::describe(r, "soak").find("replay: SOAK_SEED=5 SOAK_KEYS=" + std::to_string(r.keys) + " soak"),
            std::string::npos);
}

TEST(SoakHarness, AnUnexpectedStatusIsAFailure) {
  const soak::Result r = soak::run(program_with("ax"), 2, 1000);
  EXPECT_TRUE(r.failed);
  // This failure comes from the exit status in the restart loop, not from an invariant.
  EXPECT_EQ(r.failure, "the program ended with status 3");
}

TEST(SoakInvariants, NanAndInfAreFoundAsWordsOutsideFreeText) {
  struct Case {
    const char* text;
    bool found;
  };
  // The last three hold "nan" or "inf" inside a longer word and must pass; a sign or a space
  // beside the word does not hide it.
  const Case cases[] = {{"  nan ", true},   {"-INF", true},          {"12.5 Inf", true},
                        {"finance", false}, {"Infiltration", false}, {"banana", false}};
  for (const Case& c : cases) {
    con::Screen screen;
    for (int i = 0; c.text[i] != '\0'; ++i) screen.put(3, 10 + i, con::Cell{static_cast<uint8_t>(c.text[i])});
    EXPECT_EQ(soak::no_nan_or_inf().check(screen).empty(), !c.found) << c.text;
    // The callback marks row 3, where the text was put, as free text, so even the true cases give
    // no fault.
    EXPECT_EQ(soak::no_nan_or_inf([](int row, int) { return row == 3; }).check(screen), "") << c.text;
  }
}

TEST(SoakInvariants, TextsEndWithinTheirWidthWithoutControlBytes) {
  const char fits[4] = "abc";
  // All four bytes are used, leaving no terminating zero; the width reported is 3, one less than
  // the array.
  const char full[4] = {'a', 'b', 'c', 'd'};
  const char tab[4] = "a\tb";
  EXPECT_EQ(soak::text_fault("city", fits), "");
  EXPECT_EQ(soak::text_fault("city", full), "city has no end within its 3 characters");
  EXPECT_EQ(soak::text_fault("city", tab), "city holds byte 9 at character 2");
}

TEST(KeyScripts, ReadableScriptsGiveTheSameKeysBack) {
  std::string all;
  // Byte 0 is followed by byte 1 here, so the round trip also covers a zero that is not part of a
  // listed key.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (const std::string& key : soak::extended_keys()) all += key;
  EXPECT_EQ(con::key_script(con::key_script_of(all)), all);
  EXPECT_EQ(con::key_script_of(con::key_script("a<Lt>b<Enter><F10><C-F10><x01>")), "a<Lt>b<Enter><F10><C-F10><x01>");
}

}  // namespace
