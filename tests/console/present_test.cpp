// What reaches the display between key waits: a message written without a
// key wait is shown at once, so that it is seen before the work it
// announces; a whole screen drawn in one piece is shown once.
#include <gtest/gtest.h>

#include "console/screen/memory_backend.h"
#include "console/screen/platform.h"
#include "console/widgets/messages.h"

using namespace con;

namespace {

// The in-memory display, attached for one test.
class Present : public testing::Test {
 protected:
  void SetUp() override {
    attach(&backend);
    _setvideomode();
  }
  void TearDown() override { attach(nullptr); }
  MemoryBackend backend;
};

TEST_F(Present, AMessageWithoutAKeyWaitIsShownBeforeTheWorkThatFollows) {
  using Writer = void (*)(const char*);
  const Writer writers[] = {
      [](const char* text) { lighting_io::ScrPutS(text, 24, 1, 14, 0); },
      [](const char* text) { envelope_io::ScrPutS(text, 24, 1, 14, 0); },
  };
  for (const Writer write : writers) {
    _clearscreen();
    write("Saving ...");
    // No key has been awaited: this is what the user sees during the save.
    EXPECT_EQ(backend.shown().text_at(24, 1, 10), "Saving ...");
    EXPECT_EQ(backend.shown().at(24, 1).attr.fg(), 14);
  }
}

TEST_F(Present, PlainWritesWaitForTheNextKeyWaitOrPresent) {
  const int before = backend.shows();
  _settextposition(3, 1);
  _outtext("drawn");
  ScrPutAt("placed", 4, 1, 11);
  EXPECT_EQ(backend.shows(), before);
  EXPECT_EQ(backend.shown().text_at(3, 1, 5), "     ");
  present();
  EXPECT_EQ(backend.shows(), before + 1);
  EXPECT_EQ(backend.shown().text_at(3, 1, 5), "drawn");
  EXPECT_EQ(backend.shown().text_at(4, 1, 6), "placed");
}

TEST_F(Present, AWholeScreenOfMessagesIsShownOnceAtTheEndOfTheDraw) {
  const int before = backend.shows();
  {
    DrawInOnePiece drawing;
    for (int16_t row = 1; row <= screen_rows; ++row) {
      DrawInOnePiece inner;  // a part drawn by a routine of its own
      lighting_io::ScrPutS("title line", row, 1, 15, 0);
    }
    EXPECT_EQ(backend.shows(), before);
  }
  EXPECT_EQ(backend.shows(), before + 1);
  EXPECT_EQ(backend.shown().text_at(25, 1, 10), "title line");
  {
    DrawInOnePiece nothing_to_present;
    _outtext("x");
  }
  EXPECT_EQ(backend.shows(), before + 1);
}

}  // namespace
