#pragma once
// The Load and Save dialogues and the question whether to save first, as both
// programs run them: the project files listed, the name typed under the list,
// the name kept and put back when the attempt fails, the overwrite question.
// The flow is here; each program gives its texts, colours and positions as
// data, and its own loading, saving and messages as callbacks.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "console/screen/colours.h"
#include "console/widgets/filelist.h"

namespace con {

// A question on row 25: the row is blanked through column 79, `text` is
// written at column 1 in `colour`, the screen presented with the cursor at
// `answer_col`, and `read_answer` gives 1 for yes, 0 for no, 27 for Esc.
struct RowQuestion {
  const char* text;
  int16_t colour;
  int16_t answer_col;
  bool colour_stays;  // the question's colour stays in force (an echoed answer shows in it); else it is put back
  std::function<int16_t()> read_answer;
};

int16_t ask_on_message_row(const RowQuestion& question);

// One key read whole and echoed when printable: Y or y is yes (1), any other
// key no (0).
int16_t yes_on_echoed_key();

// Asked before saving over a file that exists.
struct OverwriteQuestion {
  // Follows the existing file's name on row 24, blanked first, in the
  // question's colour; nullptr leaves row 24 as it is.
  const char* notice;
  RowQuestion question;
};

// The texts both programs share; a program may give its own.
struct FileDialogueTexts {
  const char* read_question = "Enter name of file to be read. Press ESC to abort> ";
  int16_t read_colour = colour::passes;
  const char* save_question = "Enter name of file to be saved. Press ESC to abort> ";
  int16_t save_colour = colour::message;
  const char* no_name = "No filename entered.  Please try again.";
};

// A program's file dialogues.
struct FileDialogue {
  ListingLayout listing;
  const char* extension;  // of the project files listed, without the full stop, in any case
  std::string folder;     // listed
  int16_t max_chars;      // characters a typed name may have
  // "Current file is (NAME)." above the save prompt; nullopt: in the colour in force.
  std::optional<int16_t> current_file_colour;
  // A failed attempt lists the files again before the next prompt; else the
  // prompt comes back under the first listing.
  bool listing_each_attempt;
  FileDialogueTexts texts;
  OverwriteQuestion overwrite;
  std::function<void()> clear_prompt_rows;               // before each prompt
  std::function<void(const std::string&)> show_failure;  // a failure text with the key wait
  // The current name an accepted typed name gives; the program notes the
  // path that goes with it.
  std::function<std::string(const std::string& typed)> name_of;
  // When set, a Load that lists no file calls it and ends abandoned without a prompt.
  std::function<void()> no_files_to_load;
};

// The two names the dialogues keep, where the program holds them.
struct FileNames {
  std::string& current_name;  // the last name accepted; put back when its attempt fails
  std::string& current_file;  // the project file in use; empty until a load or save
};

enum class DialogueEnd { done, abandoned };

// What the program's load made of the name accepted.
enum class LoadOutcome {
  loaded,
  unreadable,     // the current name is put back, and the name asked again
  not_a_project,  // the name tried stays the current name, and the name is asked again
};

// A load or save done, and what the program does once the dialogue has set
// its names by the result: tells the user how it went, draws its screen.
struct LoadAttempt {
  LoadOutcome outcome;
  std::function<void()> then;  // may be empty
};
struct SaveAttempt {
  bool saved;
  std::function<void()> then;  // may be empty
};

// Clears the screen and lists the project files of the folder; returns their number.
size_t list_project_files(const FileDialogue& dialogue);

// Lists the files and asks for a name to read until `load` takes one in
// (done) or Esc is pressed (abandoned).
DialogueEnd load_dialogue(const FileDialogue& dialogue, FileNames names, const std::function<LoadAttempt()>& load);

// The file a save under the name just accepted would replace, if one exists.
using ExistingFile = std::function<std::optional<std::string>()>;
// Writes the project, over `replacing` when set.
using SaveTo = std::function<SaveAttempt(const std::optional<std::string>& replacing)>;

// Lists the files and asks for a name to save under; a file that exists is
// saved over only after yes to the overwrite question (no asks for a name
// again, Esc abandons). A failed save abandons the dialogue.
DialogueEnd save_dialogue(const FileDialogue& dialogue, FileNames names, const ExistingFile& existing,
                          const SaveTo& save);

// The question whether to save before a command that would lose the project.
struct SaveFirstQuestion {
  RowQuestion question;
  std::function<void()> answered;  // right after the answer, before any save; may be empty
};

enum class SaveFirst { go_on, cancel };

// Y runs `save` (true when saved; its failure cancels the command), N goes
// on without saving, Esc cancels.
SaveFirst ask_save_first(const SaveFirstQuestion& ask, const std::function<bool()>& save);

}  // namespace con
