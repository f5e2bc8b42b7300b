// The Load and Save dialogues and the save-first question, run for a small
// program of fake project files on the in-memory screen.
#include "console/widgets/file_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/screen/platform.h"
#include "console/widgets/entry.h"
#include "tests/harness/run_keys.h"

namespace {

namespace fs = std::filesystem;
using con::DialogueEnd;
using con::LoadOutcome;
using testing_support::run_with_keys;

// A relative path that each Folder deletes and makes anew, so two of these tests must not run at
// once in the same working directory.
constexpr const char* folder = "dialog_files";
// Its 18 characters put the answer at column 19, the column given with the question in dialogue().
constexpr const char* overwrite_question = "Overwrite? (Y/N)> ";

// The temporary stream is closed at the end of the statement, so the file is on disk when this
// returns. The folder must exist already.
void touch(const std::string& name) { std::ofstream(fs::path(folder) / name) << "x"; }

// A folder holding ALPHA.FAK and beta.fak, and an unrelated file.
struct Folder {
  // Clears the folder first, so that files left by an interrupted run cannot enter a listing.
  explicit Folder(std::vector<std::string> names = {"ALPHA.FAK", "beta.fak", "gamma.txt"}) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const std::string& name : names) touch(name);
  }
  // Runs also when an ASSERT leaves the test early.
  ~Folder() { fs::remove_all(folder); }
};

// The program: its names, what it was asked to do and what it told the user.
struct FakeProgram {
  std::string current_name = "OLD";
  std::string current_file = "OLD";
  std::string path;  // of the name accepted last
  std::vector<std::string> told;
  std::vector<std::string> loads;  // the paths the load was given
  // Applies to the first attempt only; later ones succeed, so that a second try can end the
  // dialogue.
  LoadOutcome first_load = LoadOutcome::loaded;
  std::vector<std::string> saves;       // the files written
  std::vector<std::string> names_told;  // current name and file when the program went on after an attempt
  bool save_works = true;
  std::string existing_name = "alpha";  // the typed name whose file exists

  // Hands out access to the two strings themselves: nothing in this struct assigns them later, yet
  // the tests find them changed after a dialogue.
  con::FileNames names() { return {current_name, current_file}; }
  void note_names() { names_told.push_back(current_name + "/" + current_file); }

  con::FileDialogue dialogue() {
    return {.listing = {"List of FAKE files:", 19, false},
            .extension = "fak",
            .folder = folder,
            .max_chars = 20,
            .current_file_colour = con::colour::value,
            .listing_each_attempt = false,
            .texts = {},
            .overwrite = {.notice = " already exists.",
                          .question = {overwrite_question, con::colour::fails, 19, false, [] { return con::yesno(); }}},
            .clear_prompt_rows =
                [] {
                  // Blanks the full 80 columns of rows 22 to 25, which hold the current file, the
                  // prompt and the questions. The blanks take the text colour in force at the
                  // time.
                  for (int16_t row = 22; row <= 25; ++row) {
                    con::_settextposition(row, 1);
                    con::_outtext(std::string(80, ' '));
                  }
                },
            .show_failure = [this](const std::string& text) { told.push_back(text); },
            .name_of =
                [this](const std::string& typed) {
                  // Sets the path that the load and save callbacks read, so a dialogue has to call
                  // this before it makes an attempt.
                  path = typed + ".FAK";
                  return typed;
                },
            .no_files_to_load = {}};
  }

  DialogueEnd load(const con::FileDialogue& d) {
    return con::load_dialogue(d, names(), [this] {
      loads.push_back(path);
      // The path has just been added, so a size of 1 means the first attempt. The second member is
      // called by the dialogue once the names are settled, and records them as they are then.
      return con::LoadAttempt{loads.size() == 1 ? first_load : LoadOutcome::loaded, [this] { note_names(); }};
    });
  }

  DialogueEnd save(const con::FileDialogue& d) {
    return con::save_dialogue(
        d, names(),
        [this]() -> std::optional<std::string> {
          // Compares the current name, not the typed text, so the dialogue must have put the typed
          // name there before it asks whether the file exists.
          if (current_name != existing_name) return std::nullopt;
          return "ALPHA.FAK";
        },
        [this](const std::optional<std::string>& replacing) {
          // A file found is written under the name it has on disk: typing alpha saves ALPHA.FAK,
          // not alpha.FAK. Without one, the path made from the typed name is used.
          saves.push_back(replacing.value_or(path));
          return con::SaveAttempt{save_works, [this] { note_names(); }};
        });
  }
};

TEST(LoadDialogue, ListsTheProjectFilesAndAsksUnderThem) {
  const Folder files;
  FakeProgram program;
  DialogueEnd end{};
  const auto run = run_with_keys("<Esc>", [&] { end = program.load(program.dialogue()); });
  EXPECT_EQ(end, DialogueEnd::abandoned);
  EXPECT_EQ(run.screen.text_at(1, 1, 19), "List of FAKE files:");
  // Names are listed without extension and in their own case, and "fak" matches both .FAK and
  // .fak. The text file is left out, so row 4 is blank.
  EXPECT_EQ(run.screen.text_at(2, 1, 6), "ALPHA ");
  EXPECT_EQ(run.screen.text_at(3, 1, 5), "beta ");
  EXPECT_EQ(run.screen.text_at(4, 1, 5), "     ");
  EXPECT_EQ(run.shown.text_at(24, 1, 51), "Enter name of file to be read. Press ESC to abort> ");
  EXPECT_EQ(run.shown.at(24, 1).attr.fg(), con::colour::passes);
  EXPECT_EQ(run.shown.text_at(23, 1, 10), std::string(10, ' '));  // no current file above a load
  EXPECT_TRUE(program.loads.empty());
  EXPECT_EQ(program.current_name, "OLD");
}

TEST(LoadDialogue, AnEmptyNameIsToldAndAskedAgain) {
  const Folder files;
  FakeProgram program;
  DialogueEnd end{};
  // The first Enter accepts an empty name, which must reach the failure message but not the load.
  run_with_keys("<Enter>plan<Enter>", [&] { end = program.load(program.dialogue()); });
  EXPECT_EQ(end, DialogueEnd::done);
  EXPECT_EQ(program.told, std::vector<std::string>{"No filename entered.  Please try again."});
  EXPECT_EQ(program.loads, std::vector<std::string>{"plan.FAK"});
  EXPECT_EQ(program.current_name, "plan");
  EXPECT_EQ(program.current_file, "plan");
  EXPECT_EQ(program.names_told, std::vector<std::string>{"plan/plan"});  // the file is the project's before it is shown
}

TEST(LoadDialogue, AFailedLoadAsksAgainWithTheNameItsOutcomeLeaves) {
  const struct {
    // A file that cannot be read brings the old name back; one that is not a project leaves the
    // typed name in force. The current file stays OLD in both cases.
    LoadOutcome outcome;
    const char* name_after;
  } cases[] = {{LoadOutcome::unreadable, "OLD"}, {LoadOutcome::not_a_project, "bad"}};
  for (const auto& c : cases) {
    const Folder files;
    FakeProgram program;
    program.first_load = c.outcome;
    DialogueEnd end{};
    const auto run = run_with_keys("bad<Enter><Esc>", [&] { end = program.load(program.dialogue()); });
    EXPECT_EQ(end, DialogueEnd::abandoned);
    // The Esc must end the second prompt by itself, before the script runs out of keys.
    EXPECT_FALSE(run.script_ended);
    EXPECT_EQ(program.loads, std::vector<std::string>{"bad.FAK"});
    EXPECT_EQ(program.current_name, c.name_after);
    EXPECT_EQ(program.current_file, "OLD");
    EXPECT_EQ(program.names_told, std::vector<std::string>{c.name_after + std::string("/OLD")});
  }
}

TEST(LoadDialogue, AFailedAttemptListsTheFolderAfreshOnlyWhereAsked) {
  for (const bool each_attempt : {false, true}) {
    const Folder files;
    FakeProgram program;
    con::FileDialogue d = program.dialogue();
    d.listing_each_attempt = each_attempt;
    // The load fails after a file came into the folder; the next prompt waits.
    const auto run = run_with_keys("bad<Enter>", [&] {
      con::load_dialogue(d, program.names(), [] {
        // The file is made inside the load, after the first listing was drawn, so only a fresh
        // listing can show it.
        touch("NEW.FAK");
        return con::LoadAttempt{LoadOutcome::unreadable, {}};
      });
    });
    // The script has no key for the second prompt, so the run stops there with the prompt still
    // up.
    ASSERT_TRUE(run.script_ended);
    // Row 4 is the next free one after ALPHA and beta in rows 2 and 3.
    EXPECT_EQ(run.shown.text_at(4, 1, 3), each_attempt ? "NEW" : "   ") << each_attempt;
  }
}

TEST(LoadDialogue, NoFileToLoadEndsBeforeThePromptWhenTheProgramSaysSo) {
  // The empty list has to be passed, since the default would make three files.
  const Folder empty(std::vector<std::string>{});
  for (const bool program_says_so : {false, true}) {
    FakeProgram program;
    con::FileDialogue d = program.dialogue();
    int told_none = 0;
    if (program_says_so) d.no_files_to_load = [&] { ++told_none; };
    // Starts as the other result, so that abandoned can only come from the dialogue.
    DialogueEnd end = DialogueEnd::done;
    const auto run = run_with_keys("<Esc>", [&] { end = program.load(d); });
    EXPECT_EQ(end, DialogueEnd::abandoned);
    EXPECT_EQ(told_none, program_says_so ? 1 : 0);
    EXPECT_EQ(run.keys_left, program_says_so ? 1u : 0u);  // else the prompt reads the Esc
  }
}

TEST(SaveDialogue, TheCurrentFileStandsAboveThePrompt) {
  // Without a current file row 23 is blank. With one but no colour given, the line is written in
  // the label colour.
  const struct {
    const char* current_file;
    std::optional<int16_t> colour;
    const char* row_23;
    int16_t fg;
  } cases[] = {{"", con::colour::value, "                     ", con::colour::label},
               {"OLD", con::colour::value, "Current file is (OLD).", con::colour::value},
               {"OLD", std::nullopt, "Current file is (OLD).", con::colour::label}};
  for (const auto& c : cases) {
    const Folder files;
    FakeProgram program;
    program.current_file = c.current_file;
    con::FileDialogue d = program.dialogue();
    d.current_file_colour = c.colour;
    const auto run = run_with_keys("<Esc>", [&] { program.save(d); });
    const std::string row_23 = c.row_23;
    EXPECT_EQ(run.shown.text_at(23, 1, static_cast<int>(row_23.size())), row_23) << c.current_file;
    EXPECT_EQ(run.shown.at(23, 1).attr.fg(), c.fg) << c.current_file;
    EXPECT_EQ(run.shown.text_at(24, 1, 52), "Enter name of file to be saved. Press ESC to abort> ");
    EXPECT_EQ(run.shown.at(24, 1).attr.fg(), con::colour::message);
  }
}

// At the question, keys other than Y, N and Esc are passed over, as "x<F1>" shows. No returns to
// the prompt for a name: in "nnew" the first n is the answer and "new" the next name. Esc abandons
// the whole dialogue, not just the question.
TEST(SaveDialogue, AFileThatExistsIsSavedOverOnlyAfterYes) {
  const struct {
    const char* keys;
    DialogueEnd end;
    std::vector<std::string> saves;
    const char* name_after;
    const char* file_after;
  } cases[] = {
      {"alpha<Enter>Y", DialogueEnd::done, {"ALPHA.FAK"}, "alpha", "alpha"},
      {"alpha<Enter>y", DialogueEnd::done, {"ALPHA.FAK"}, "alpha", "alpha"},
      {"alpha<Enter>x<F1>N<Esc>", DialogueEnd::abandoned, {}, "OLD", "OLD"},
      {"alpha<Enter>nnew<Enter>", DialogueEnd::done, {"new.FAK"}, "new", "new"},
      {"alpha<Enter><Esc>", DialogueEnd::abandoned, {}, "OLD", "OLD"},
      {"new<Enter>", DialogueEnd::done, {"new.FAK"}, "new", "new"},
  };
  for (const auto& c : cases) {
    const Folder files;
    FakeProgram program;
    DialogueEnd end{};
    const auto run = run_with_keys(c.keys, [&] { end = program.save(program.dialogue()); });
    EXPECT_FALSE(run.script_ended) << c.keys;
    // With the check before it, this shows that the dialogue read exactly the keys given: it
    // neither waited for more nor ended early.
    EXPECT_EQ(run.keys_left, 0u) << c.keys;
    EXPECT_EQ(end, c.end) << c.keys;
    EXPECT_EQ(program.saves, c.saves) << c.keys;
    EXPECT_EQ(program.current_name, c.name_after) << c.keys;
    EXPECT_EQ(program.current_file, c.file_after) << c.keys;
  }
}

TEST(SaveDialogue, TheOverwriteQuestionNamesTheFileFound) {
  const Folder files;
  FakeProgram program;
  // No key answers the question, so the run stops while it is on the screen.
  const auto run = run_with_keys("alpha<Enter>", [&] { program.save(program.dialogue()); });
  ASSERT_TRUE(run.script_ended);
  EXPECT_EQ(run.shown.text_at(24, 1, 26), "ALPHA.FAK already exists. ");
  EXPECT_EQ(run.shown.at(24, 1).attr.fg(), con::colour::fails);
  EXPECT_EQ(run.shown.text_at(25, 1, 18), overwrite_question);
  EXPECT_EQ(run.shown.at(25, 1).attr.fg(), con::colour::fails);
  EXPECT_EQ(run.shown.at(25, 30).attr.fg(), con::colour::label);  // the row blanked in the colour in force
  EXPECT_EQ(run.shown.cursor, (con::rccoord{25, 19}));
}

TEST(SaveDialogue, WithoutANoticeThePromptStaysAboveTheQuestion) {
  const Folder files;
  FakeProgram program;
  con::FileDialogue d = program.dialogue();
  // With no notice, row 24 is not written over. The question has 31 characters, so its answer is
  // read at column 32.
  d.overwrite = {
      .notice = nullptr,
      .question = {"File exists; Overwrite? (Y/N)> ", con::colour::message, 32, true, con::yes_on_echoed_key}};
  const auto run = run_with_keys("alpha<Enter>", [&] { program.save(d); });
  ASSERT_TRUE(run.script_ended);
  // The prompt fills columns 1 to 52, so the typed name begins at 53.
  EXPECT_EQ(run.shown.text_at(24, 53, 5), "alpha");
  EXPECT_EQ(run.shown.text_at(25, 1, 31), "File exists; Overwrite? (Y/N)> ");
}

TEST(SaveDialogue, AFailedSaveAbandonsWithTheNameFromBefore) {
  const Folder files;
  FakeProgram program;
  program.save_works = false;
  DialogueEnd end{};
  run_with_keys("new<Enter>", [&] { end = program.save(program.dialogue()); });
  // Unlike a failed load, a failed save does not ask for another name: the script has no further
  // keys, yet the dialogue returns.
  EXPECT_EQ(end, DialogueEnd::abandoned);
  EXPECT_EQ(program.saves, std::vector<std::string>{"new.FAK"});
  EXPECT_EQ(program.current_name, "OLD");
  EXPECT_EQ(program.current_file, "OLD");
  EXPECT_EQ(program.names_told, std::vector<std::string>{"OLD/OLD"});  // put back before the failure is told
}

TEST(EchoedKey, OnlyYesIsYesAndOnlyPrintableKeysShow) {
  const struct {
    const char* keys;
    int16_t answer;
    const char* shown;
  } cases[] = {{"Y", 1, "Y"}, {"y", 1, "y"}, {"n", 0, "n"}, {"<Esc>", 0, " "}, {"<Up>", 0, " "}};
  for (const auto& c : cases) {
    // Neither of the two answers, so a call that gave none would show.
    int16_t answer = -1;
    const auto run = run_with_keys(c.keys, [&] {
      con::_settextcolor(con::colour::message);
      con::_settextposition(25, 41);
      answer = con::yes_on_echoed_key();
    });
    EXPECT_EQ(answer, c.answer) << c.keys;
    EXPECT_EQ(run.keys_left, 0u) << c.keys;  // an extended key is read whole
    EXPECT_EQ(run.screen.text_at(25, 41, 1), c.shown) << c.keys;
  }
}

TEST(RowQuestion, TheAnswerIsReadAtItsColumnInTheColourAsked) {
  for (const bool stays : {false, true}) {
    int16_t colour_read = -1;
    // Colour and cursor are noted while the answer is being read, as both may change once the
    // question is over.
    con::rccoord cursor_read{};
    const auto run = run_with_keys("", [&] {
      con::_settextcolor(con::colour::value);
      // The fourth member decides whether the question's colour stays in force for the answer;
      // otherwise the colour from before is back by then. The callback reads no key, so an empty
      // script is enough.
      con::ask_on_message_row({"Sure? ", con::colour::message, 6, stays, [&]() -> int16_t {
                                 colour_read = con::_gettextcolor();
                                 cursor_read = con::_gettextposition();
                                 return 0;
                               }});
    });
    EXPECT_EQ(colour_read, stays ? con::colour::message : con::colour::value);
    // The text fills columns 1 to 6, so the cursor stands on its last blank: the column comes from
    // the question, not from the text's length.
    EXPECT_EQ(cursor_read, (con::rccoord{25, 6}));
    EXPECT_EQ(run.shown.text_at(25, 1, 6), "Sure? ");
    EXPECT_EQ(run.shown.at(25, 1).attr.fg(), con::colour::message);
  }
}

// Yes goes on only if the save works; a failed save cancels, as Esc does. No goes on without
// saving, and other keys, such as x and F2, are passed over.
TEST(SaveFirst, YesSavesAndOnlyASavedProjectOrNoGoesOn) {
  const struct {
    const char* keys;
    bool save_works;
    int saves;
    con::SaveFirst result;
  } cases[] = {
      {"Y", true, 1, con::SaveFirst::go_on},      {"y", false, 1, con::SaveFirst::cancel},
      {"N", true, 0, con::SaveFirst::go_on},      {"x<F2>n", true, 0, con::SaveFirst::go_on},
      {"<Esc>", true, 0, con::SaveFirst::cancel},
  };
  for (const auto& c : cases) {
    int saves = 0;
    int answered = 0;
    con::SaveFirst result{};
    const auto run = run_with_keys(c.keys, [&] {
      const con::SaveFirstQuestion ask{
          .question = {"Save first (Y/N)?> ", con::colour::message, 19, false, [] { return con::yesno(); }},
          .answered = [&] { answered += saves == 0 ? 1 : 100; }};
      result = con::ask_save_first(ask, [&] {
        ++saves;
        return c.save_works;
      });
    });
    EXPECT_EQ(run.keys_left, 0u) << c.keys;
    EXPECT_EQ(result, c.result) << c.keys;
    EXPECT_EQ(saves, c.saves) << c.keys;
    EXPECT_EQ(answered, 1) << c.keys;  // once, before any save
  }
}

}  // namespace
