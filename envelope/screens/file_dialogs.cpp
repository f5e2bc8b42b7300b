#include "envelope/screens/file_dialogs.h"

#include <sys/stat.h>
#include <cstring>
#include <optional>
#include <string>

#include "console/screen/colours.h"
#include "console/screen/cp437.h"
#include "console/screen/platform.h"
#include "console/text/file_error.h"
#include "console/widgets/entry.h"
#include "console/widgets/file_dialog.h"
#include "console/widgets/messages.h"
#include "envelope/engine/city.h"
#include "envelope/engine/code_letter.h"
#include "envelope/engine/extreme.h"
#include "envelope/engine/project.h"
#include "envelope/file/project_file.h"
#include "envelope/screens/messages.h"
#include "envelope/screens/unsaved_project.h"
#include "envelope/screens/wall_checks.h"
#include "envelope/screens/wall_screen.h"
#include "envelope/screens/workspace.h"

namespace envelope {

namespace {

void clear_row(int16_t row) {
  con::_settextposition(row, 1);
  con::envelope_io::scrn_clreol();
}

// A failure text on row 24 in red with the key wait.
void show_failure(const std::string& text) {
  clear_message_rows();
  con::envelope_io::ScrPutS(text.c_str(), 24, 1, con::colour::fails, 1);
}

// A file error on row 24 in red with the key wait; the reason, when the
// system gave one, on row 23 above it.
void show_file_failure(const std::string& path, const con::FileError& why) {
  clear_message_rows();
  if (!why.ok()) con::envelope_io::ScrPutS((path + ": " + why.what()).c_str(), 23, 1, con::colour::fails, 0);
  con::envelope_io::ScrPutS(cannot_open_message(path).c_str(), 24, 1, con::colour::fails, 1);
}

// The file of the name accepted at the prompt, as the file system names it,
// in whatever letter case it has there.
std::string file_path(const workspace& ws) {
  return resolve_project_path(con::file_name_of_screen_text(ws.ui.file_path));
}

bool file_exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

// A loaded project is checked and calculated; a far-north site takes the
// prescriptive check instead, without the question that would clear it.
void calculate_loaded_project(workspace& ws) {
  const city_outcome outcome = accept_city(ws.proj);
  if (outcome.result == 0) set_extreme_mode(ws.proj, outcome.extreme_mode);
  if (ws.proj.extreme_entry_pending) keep_loaded_extreme_site(ws.proj);
  ws.ui.cursor_row = 1;
  ws.ui.cursor_col = 9;
  redraw_wall_values(ws);
  if (ws.proj.extreme_climate) {
    prescriptive_on_screen(ws);
    return;
  }
  calculate_on_screen(ws);
  if (ws.proj.checks_passed) {
    ws.ui.cursor_row = 1;
    ws.ui.cursor_col = 9;
    restore_cursor(ws);
  }
}

// The load of the name accepted at the prompt; a file that cannot be read
// or is not a project leaves the project in memory as it was, and the user
// is told which of the two it was.
con::LoadAttempt load_named_file(workspace& ws) {
  con::FileError why;
  con::FileDefect defect;
  switch (load_project_file(ws.proj, file_path(ws), &why, &defect)) {
    case load_cannot_open:
      return {con::LoadOutcome::unreadable, [&ws, why] { show_file_failure(ws.ui.file_path, why); }};
    case load_not_project:
      return {con::LoadOutcome::unreadable, [&ws] { show_failure(not_project_message(ws.ui.file_path)); }};
    default:
      break;
  }
  ws.ui.hint_shown = 0;
  // A blank CODE label reads back as the first letter after it ("D" of
  // DATE); any letter other than B, C or H is no CODE at all.
  if (!valid_code(ws.proj)) ws.proj.code_char = ' ';
  return {con::LoadOutcome::loaded, [&ws, defect] {
            // A cut file is loaded as far as it goes, and the user is told what it lacks.
            if (!defect.ok()) show_failure(defect.notice());
            calculate_loaded_project(ws);
          }};
}

std::optional<std::string> file_to_replace(const workspace& ws) {
  std::string path = file_path(ws);
  if (!file_exists(path)) return std::nullopt;
  return path;
}

// The save under the name accepted at the prompt; a failed one leaves the
// old file as it was, and the command is not done.
con::SaveAttempt save_named_file(workspace& ws, const std::optional<std::string>& replacing, bool redraw) {
  con::FileError why;
  if (save_project_file(ws.proj, replacing.value_or(file_path(ws)), &why, ws.debug_file) != 0)
    return {false, [&ws, why] { show_file_failure(ws.ui.file_path, why); }};
  note_project_stored(ws);
  return {true, [&ws, redraw] {
            if (redraw) redraw_wall_values(ws);
            clear_row(25);
            put_text(25, 1, con::colour::value, saved_message(ws.ui.file_path).c_str());
            con::_settextcolor(con::colour::value);
            restore_cursor(ws);
          }};
}

// The dialogues' texts and places; the listed names come in the colour in
// force, that of the screen's values.
const con::FileDialogue kestro_files{
    .listing = {"List of KESTRO files in current directory:", 20, true},
    .extension = "KST",
    .folder = ".",
    .max_chars = 22,
    .current_file_colour = con::colour::value,
    .listing_each_attempt = true,
    .texts = {},
    // The answer is echoed, and any key but Y asks for a name again.
    .overwrite = {.notice = nullptr,
                  .question = {"File already exists;  Overwrite? (Y/N)> ", con::colour::message, 41, true,
                               con::yes_on_echoed_key}},
    .clear_prompt_rows =
        [] {
          for (int16_t row = 23; row <= 25; ++row) clear_row(row);
        },
    .show_failure = show_failure,
    .name_of = {},
    .no_files_to_load = {}};

// The dialogues on the workspace: a typed name, cut, is the current name,
// and the path of its file is noted with it.
con::FileDialogue kestro_dialogue(workspace& ws) {
  con::FileDialogue dialogue = kestro_files;
  dialogue.name_of = [&ws](const std::string& typed) {
    const project_name name = project_file_name(typed);
    ws.ui.file_path = name.path;
    return name.current;
  };
  return dialogue;
}

con::FileNames names(workspace& ws) { return {ws.ui.current_name, ws.ui.current_file}; }

// An abandoned dialogue gives the Exterior Wall screen back.
int16_t ended(workspace& ws, con::DialogueEnd end) {
  if (end == con::DialogueEnd::done) return 0;
  redraw_wall_values(ws);
  return 1;
}

}  // namespace

void list_project_files() { con::list_project_files(kestro_files); }

int16_t load_project(workspace& ws) {
  return ended(ws, con::load_dialogue(kestro_dialogue(ws), names(ws), [&ws] { return load_named_file(ws); }));
}

int16_t save_project(workspace& ws, int16_t redraw) {
  const auto save = [&ws, redraw](const std::optional<std::string>& replacing) {
    return save_named_file(ws, replacing, redraw != 0);
  };
  return ended(ws, con::save_dialogue(
                       kestro_dialogue(ws), names(ws), [&ws] { return file_to_replace(ws); }, save));
}

int16_t ask_save_first(workspace& ws, save_first_kind kind) {
  const char* question = kind == before_exiting   ? "Do you want to save before exiting (Y/N)?> "
                         : kind == before_loading ? "Do you want to save before loading (Y/N)?> "
                                                  : "Do you want to save before clearing (Y/N)? Press ESC to abort> ";
  const con::SaveFirstQuestion ask{
      // The cursor waits on the question's last column.
      .question = {question, con::colour::message, static_cast<int16_t>(std::strlen(question)), true, con::yesno},
      .answered = [&ws] {
        clear_row(25);
        restore_cursor(ws);
      }};
  return con::ask_save_first(ask, [&ws] { return save_project(ws, 0) == 0; }) == con::SaveFirst::go_on ? 0 : 27;
}

}  // namespace envelope
