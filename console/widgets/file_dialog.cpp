/*
 * Runs the load and save dialogues as one loop: list the files, prompt for a name, make it the
 * current name, then hand over to an attempt that either ends the dialogue or asks for another
 * round. The load and save sides differ in the attempt they pass in. The names are references into
 * the program's own strings, so each change is seen by its callbacks at once, and the name from
 * before the prompt is carried along so that a failed attempt can restore it.
 */
#include "console/widgets/file_dialog.h"

#include <string_view>

#include "console/screen/cp437.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/text/dirlist.h"
#include "console/widgets/fileprompt.h"

namespace con {

namespace {

constexpr int16_t notice_row = 24;

// Blanks `row` from column 1 through column 79 in the colour in force.
void blank_row(int16_t row) {
  _settextposition(row, 1);
  _outtext(std::string(79, ' '));
}

// The colour in force is put back at the end, so the question that follows starts from the
// caller's colour.
void write_notice(const OverwriteQuestion& overwrite, const std::string& existing) {
  blank_row(notice_row);
  const int16_t before = _settextcolor(overwrite.question.colour);
  _settextposition(notice_row, 1);
  _outtext(file_name_for_screen(existing) + overwrite.notice);
  _settextcolor(before);
}

int16_t ask_to_replace(const OverwriteQuestion& overwrite, const std::string& existing) {
  if (overwrite.notice != nullptr) write_notice(overwrite, existing);
  return ask_on_message_row(overwrite.question);
}

// The prompt until a name is accepted (the current name it gives) or Esc
// is pressed (nullopt); an empty name is told and asked again.
std::optional<std::string> prompt_for_name(const FileDialogue& dialogue, bool saving, const FileNames& names) {
  const FileDialogueTexts& texts = dialogue.texts;
  for (;;) {
    dialogue.clear_prompt_rows();
    // The current-file line depends on a file being in use but shows the current name, and is left
    // empty for a load. The click handler looks names up in the listing as it stands on the screen
    // at the time of the click.
    const NamePrompt prompt{
        .current_file = saving && !names.current_file.empty() ? current_file_line(names.current_name) : std::string(),
        .current_colour = dialogue.current_file_colour.value_or(_gettextcolor()),
        .question = saving ? texts.save_question : texts.read_question,
        .question_colour = saving ? texts.save_colour : texts.read_colour,
        .max_chars = dialogue.max_chars,
        .clicked_name = [&dialogue](int row, int col) { return listed_name_at(dialogue.listing, screen(), row, col); }};
    std::string typed;
    switch (ask_name(prompt, typed)) {
      case NameAnswer::esc:
        return std::nullopt;
      case NameAnswer::blank:
        dialogue.show_failure(texts.no_name);
        break;
      case NameAnswer::accepted:
        return dialogue.name_of(typed);
    }
  }
}

// Asks for names under the listing already shown and hands each accepted one
// to `attempt`, which gives the dialogue's end or nullopt to ask again; it is
// given the current name from before, to put back when it fails.
template <typename Attempt>
DialogueEnd name_dialogue(const FileDialogue& dialogue, bool saving, const FileNames& names, Attempt attempt) {
  // The caller has already listed the files, so only later rounds may list them again.
  for (bool first = true;; first = false) {
    if (!first && dialogue.listing_each_attempt) list_project_files(dialogue);
    // Copied before the prompt, because the assignment below overwrites the program's string.
    // After a load that was not a project the tried name is what the next round remembers: with A
    // current, B not a project and C unreadable, the name ends as B.
    const std::string remembered = names.current_name;
    const std::optional<std::string> name = prompt_for_name(dialogue, saving, names);
    if (!name) return DialogueEnd::abandoned;
    names.current_name = *name;
    if (const std::optional<DialogueEnd> end = attempt(remembered)) return *end;
  }
}

// What an attempt leaves of the names.
enum class NamesAfter { taken_as_file, kept, put_back };

NamesAfter names_after(LoadOutcome outcome) {
  switch (outcome) {
    case LoadOutcome::loaded:
      return NamesAfter::taken_as_file;
    case LoadOutcome::not_a_project:
      return NamesAfter::kept;
    case LoadOutcome::unreadable:
      break;
  }
  return NamesAfter::put_back;
}

// Sets the names as the attempt leaves them, then runs the program's `then`.
void settle(const FileNames& names, NamesAfter after, const std::string& remembered,
            const std::function<void()>& then) {
  if (after == NamesAfter::taken_as_file) names.current_file = names.current_name;
  if (after == NamesAfter::put_back) names.current_name = remembered;
  if (then) then();
}

}  // namespace

int16_t ask_on_message_row(const RowQuestion& question) {
  blank_row(row::message);
  const int16_t before = _settextcolor(question.colour);
  _settextposition(row::message, 1);
  _outtext(question.text);
  _settextposition(row::message, question.answer_col);
  // Done before the answer is read, so an echoed key shows in the question's colour only when that
  // colour stays.
  if (!question.colour_stays) _settextcolor(before);
  // The question has to reach the screen before the wait for a key begins.
  present();
  return question.read_answer();
}

int16_t yes_on_echoed_key() {
  // An extended key has 0 as its first value, so it is not echoed and counts as no.
  const int c = read_key_press().first;
  if (c >= ' ' && c <= '~') _outtext(std::string(1, static_cast<char>(c)));
  return c == 'Y' || c == 'y' ? 1 : 0;
}

size_t list_project_files(const FileDialogue& dialogue) {
  return list_names(dialogue.listing, project_names(dialogue.folder, dialogue.extension));
}

DialogueEnd load_dialogue(const FileDialogue& dialogue, FileNames names, const std::function<LoadAttempt()>& load) {
  // Without the callback an empty folder still leads to the prompt, where a name can be typed.
  if (list_project_files(dialogue) == 0 && dialogue.no_files_to_load) {
    dialogue.no_files_to_load();
    return DialogueEnd::abandoned;
  }
  return name_dialogue(dialogue, false, names, [&](const std::string& remembered) -> std::optional<DialogueEnd> {
    const LoadAttempt attempt = load();
    settle(names, names_after(attempt.outcome), remembered, attempt.then);
    // Both other outcomes give nullopt and so ask for a name again, after the names and the
    // program's callback are dealt with.
    if (attempt.outcome == LoadOutcome::loaded) return DialogueEnd::done;
    return std::nullopt;
  });
}

DialogueEnd save_dialogue(const FileDialogue& dialogue, FileNames names, const ExistingFile& existing,
                          const SaveTo& save) {
  list_project_files(dialogue);
  return name_dialogue(dialogue, true, names, [&](const std::string& remembered) -> std::optional<DialogueEnd> {
    // Asked only now because the answer depends on the name just accepted, which is already in
    // place.
    const std::optional<std::string> replacing = existing();
    if (replacing) {
      const int16_t answer = ask_to_replace(dialogue.overwrite, *replacing);
      // The name goes back before either way out. No (0) returns to the prompt; any answer but 0
      // and 1, such as 27 for Esc, ends the dialogue with nothing saved.
      if (answer != 1) {
        names.current_name = remembered;
        if (answer == 0) return std::nullopt;
        return DialogueEnd::abandoned;
      }
    }
    const SaveAttempt attempt = save(replacing);
    settle(names, attempt.saved ? NamesAfter::taken_as_file : NamesAfter::put_back, remembered, attempt.then);
    return attempt.saved ? DialogueEnd::done : DialogueEnd::abandoned;
  });
}

SaveFirst ask_save_first(const SaveFirstQuestion& ask, const std::function<bool()>& save) {
  const int16_t answer = ask_on_message_row(ask.question);
  // Runs whatever the answer was, Esc included, and before the save can write to the screen.
  if (ask.answered) ask.answered();
  if (answer == 1) return save() ? SaveFirst::go_on : SaveFirst::cancel;
  return answer == 0 ? SaveFirst::go_on : SaveFirst::cancel;
}

}  // namespace con
