// Mouse events in the key stream: their script names, the byte form the back
// ends deliver, the double click, and how the key waits see them.
#include "console/screen/mouse.h"

#include <gtest/gtest.h>

#include <string>

#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "tests/harness/run_keys.h"

using namespace con;
using testing_support::run_with_keys;

namespace {

using Action = MouseEvent::Action;

// A double click has no action of its own: it is a press with a click count of 2, while the other
// events here carry a count of 1.
TEST(MouseScript, EventsAreNamedByActionAndCellBothWays) {
  struct Case {
    const char* script;
    MouseEvent event;
  };
  const Case cases[] = {
      {"<Click 24,7>", {Action::press, 24, 7, 1}},          {"<DoubleClick 1,80>", {Action::press, 1, 80, 2}},
      {"<Release 25,1>", {Action::release, 25, 1, 1}},      {"<WheelUp 10,5>", {Action::wheel_up, 10, 5, 1}},
      {"<WheelDown 3,40>", {Action::wheel_down, 3, 40, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(key_script(c.script), mouse_bytes(c.event)) << c.script;
    EXPECT_EQ(key_script_of(mouse_bytes(c.event)), c.script) << c.script;
    EXPECT_EQ(mouse_event_at(key_script(c.script)), c.event) << c.script;
  }
}

// Rows run from 1 to 25 and columns from 1 to 80, so row 26, row 0 and column 81 each fall one
// past an edge. key_script hands a refused name back unchanged.
TEST(MouseScript, AMalformedOrOffScreenEventIsTypedText) {
  for (const char* script : {"<Click 26,1>", "<Click 0,5>", "<Click 5,81>", "<Click 5>", "<Click 5,6,7>", "<Click a,b>",
                             "<Click 5, 6>", "<Tap 5,6>", "<Click>"})
    EXPECT_EQ(key_script(script), script) << script;
}

TEST(MouseBytes, OnlyAWholeValidEventReadsAsOne) {
  const std::string click = mouse_bytes({Action::press, 3, 4, 1});
  // Bytes after a whole event do not matter, so an event can be read from the front of a longer
  // stream.
  EXPECT_TRUE(mouse_event_at(click + "x"));
  EXPECT_FALSE(mouse_event_at(click.substr(0, 5)));
  EXPECT_FALSE(mouse_event_at(extended(scan::fn(1)) + "abcd"));
  std::string bad_action = click;
  // Byte 2 holds the action and byte 5 the click count; an unknown action or a count of zero makes
  // the bytes no event.
  bad_action[2] = 9;
  EXPECT_FALSE(mouse_event_at(bad_action));
  std::string no_clicks = click;
  no_clicks[5] = 0;
  EXPECT_FALSE(mouse_event_at(no_clicks));
}

// The limit is inclusive and runs from press to press. The release at 1050 ms falls between the
// two, reports one click and must not break the pair.
TEST(ClickCounter, ASecondPressOnTheSameCellSoonAfterIsADoubleClick) {
  struct Case {
    const char* what;
    MouseEvent second;
    long after_ms;
    int clicks;
  };
  const Case cases[] = {
      {"same cell, soon", {Action::press, 5, 5, 1}, 200, 2},
      {"same cell, at the limit", {Action::press, 5, 5, 1}, ClickCounter::double_click_ms, 2},
      {"same cell, too late", {Action::press, 5, 5, 1}, ClickCounter::double_click_ms + 1, 1},
      {"another cell", {Action::press, 5, 6, 1}, 100, 1},
  };
  for (const Case& c : cases) {
    ClickCounter counter;
    counter.count({Action::press, 5, 5, 1}, 1000);
    EXPECT_EQ(counter.count({Action::release, 5, 5, 1}, 1050).clicks, 1) << c.what;
    EXPECT_EQ(counter.count(c.second, 1000 + c.after_ms).clicks, c.clicks) << c.what;
  }
  // A third press is a first click again.
  ClickCounter counter;
  // Each press is within the limit of the one before, so only the pair completed at 100 ms can
  // bring the count back to 1.
  counter.count({Action::press, 5, 5, 1}, 0);
  counter.count({Action::press, 5, 5, 1}, 100);
  EXPECT_EQ(counter.count({Action::press, 5, 5, 1}, 200).clicks, 1);
}

TEST(MouseInput, KeyWaitsPassOverMouseEventsAndReadInputGivesThem) {
  run_with_keys("<Click 2,3>a<WheelUp 1,1><F1><Release 4,4>", [] {
    const Input click = read_input();
    ASSERT_TRUE(click.mouse);
    EXPECT_EQ(*click.mouse, (MouseEvent{Action::press, 2, 3, 1}));
    EXPECT_EQ(read_input().key.first, 'a');
    // getch and kbhit, as every key wait, see the keys alone.
    EXPECT_EQ(getch(), 0);
    // The wheel event was passed over to reach F1, whose leading zero is now taken; the scan code
    // still to come counts as waiting.
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), scan::fn(1));
    // Only the release is left in the stream, and a mouse event alone must not look like a waiting
    // key.
    EXPECT_FALSE(kbhit());
  });
}

}  // namespace
