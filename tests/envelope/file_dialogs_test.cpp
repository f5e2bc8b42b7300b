// The question whether to save first: which keys answer it, and what an
// extended key whose scan code is a letter does.
#include "envelope/screens/file_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "envelope/engine/project.h"
#include "envelope/screens/workspace.h"
#include "tests/harness/run_keys.h"

using namespace envelope;

namespace {

const std::string exit_question = "Do you want to save before exiting (Y/N)?> ";
const int question_width = static_cast<int>(exit_question.size());

struct Asked {
  testing_support::KeyRun run;
  int16_t answer = -1;
};

Asked ask_before_exiting(const char* keys) {
  Asked asked;
  asked.run = testing_support::run_with_keys(keys, [&] {
    workspace ws;
    init_project(ws.proj);
    asked.answer = ask_save_first(ws, before_exiting);
  });
  return asked;
}

TEST(SaveFirstQuestion, TakesOnlyYNOrEsc) {
  struct Case {
    const char* keys;
    int16_t answer;
  };
  const Case cases[] = {
      {"n", 0},
      {"N", 0},
      {"<Esc>", 27},
      {"x<Enter>7n", 0},
      {"<F5><Del>n", 0},
      // Shift-F6 has the scan code of 'Y': it is no answer.
      {"<x00>Yn", 0},
      {"<x00>Y<Esc>", 27},
      // Yes opens the save dialogue; abandoning it cancels the command.
      {"y<Esc>", 27},
  };
  for (const Case& c : cases) {
    const Asked asked = ask_before_exiting(c.keys);
    EXPECT_FALSE(asked.run.script_ended) << c.keys;
    EXPECT_EQ(asked.run.keys_left, 0u) << c.keys;
    EXPECT_EQ(asked.answer, c.answer) << c.keys;
  }
}

TEST(SaveFirstQuestion, StaysOnRow25UntilAnswered) {
  const Asked waiting = ask_before_exiting("x<F5>");
  ASSERT_TRUE(waiting.run.script_ended);
  EXPECT_EQ(waiting.run.screen.text_at(25, 1, question_width), exit_question);
  EXPECT_EQ(waiting.run.screen.text_at(25, question_width + 1, 1), " ") << "an ignored key is not echoed";

  const Asked answered = ask_before_exiting("n");
  EXPECT_EQ(answered.run.screen.text_at(25, 1, question_width), std::string(exit_question.size(), ' '));
}

}  // namespace
