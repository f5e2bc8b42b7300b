#include "lighting/screens/file_dialogs.h"

#include <cstring>
#include <optional>

#include "console/screen/colours.h"
#include "console/screen/cp437.h"
#include "console/screen/platform.h"
#include "console/text/ascii.h"
#include "console/text/find_file.h"
#include "console/widgets/entry.h"
#include "console/widgets/file_dialog.h"
#include "console/widgets/messages.h"
#include "lighting/engine/message_numbers.h"
#include "lighting/file/file_names.h"
#include "lighting/file/project_reader.h"
#include "lighting/file/project_writer.h"
#include "lighting/screens/file_messages.h"
#include "lighting/screens/screen_templates.h"
#include "lighting/screens/screen_values.h"
#include "lighting/screens/ui_state.h"
#include "lighting/screens/workspace.h"

namespace lighting {

namespace {

using con::lighting_io::ScrPutS;

constexpr int16_t text_row = 24;
constexpr int16_t first_data_row = 2;
constexpr int16_t first_data_column = 2;

// Clears the bottom rows and shows `text` on row 24 in `colour` with the key wait.
void show_and_wait(const std::string& text, int16_t colour) {
  clear_bottom();
  ScrPutS(text.c_str(), text_row, 1, colour, 1);
}

// "Cannot read " and the name on row 24 with the key wait; the reason the
// system gave, when it gave one ("no such file", a file over the size
// bound), on row 23 above it.
void show_cannot_read(const std::string& path, const con::FileError& why) {
  clear_bottom();
  if (!why.ok()) ScrPutS((path + ": " + why.what()).c_str(), text_row - 1, 1, con::colour::fails, 0);
  ScrPutS(("Cannot read " + path).c_str(), text_row, 1, con::colour::fails, 1);
}

// The list request: the message row (the no-files notice or nothing), the
// key wait, then the MAIN SCREEN again.
void finish_listing(workspace& ws, bool none_found) {
  show_and_wait(none_found ? "No VORLAN Files can be found in the current directory..." : "", con::_gettextcolor());
  redraw(ws);
}

// After a name was accepted: the project is the file's now, from its first field.
void project_taken_over(workspace& ws) {
  ws.ui.VRLENT = 0;
  con::_settextposition(first_data_row, first_data_column);
}

// The file of the name accepted at the prompt, as the file system names it.
std::string file_path(const workspace& ws) { return con::file_name_of_screen_text(ws.names.filename); }

// The load of the name accepted at the prompt, and what the user is told of it.
con::LoadAttempt load_named_file(workspace& ws) {
  const load_report report = get_a_file(ws.prj, file_path(ws));
  if (report.messages[0] == msg_file_not_found) {
    return {con::LoadOutcome::unreadable, [&ws, why = report.error] { show_cannot_read(ws.names.filename, why); }};
  }
  if (report.taken_in == 0) {
    // A damaged field is named; anything else is no project file.
    const std::string why =
        report.defect.ok() ? ws.names.filename + " is not a Version 2.2 program file" : report.defect.notice();
    return {con::LoadOutcome::not_a_project, [why] { show_and_wait(why, con::colour::fails); }};
  }
  ws.ui.clear = 0;
  ws.ui.screen_switch = main_screen;
  return {con::LoadOutcome::loaded, [&ws, report] {
            show_load_messages(ws, report);
            // A cut file is loaded as far as it goes, and the user is told what it lacks.
            if (!report.defect.ok()) show_and_wait(report.defect.notice(), con::colour::fails);
            redraw(ws);  // the project loaded, on the MAIN SCREEN
            project_taken_over(ws);
          }};
}

// The save under the name accepted at the prompt (over `replacing` when set).
con::SaveAttempt save_named_file(workspace& ws, const std::optional<std::string>& replacing) {
  const std::string target = replacing.value_or(file_path(ws));
  con::_settextposition(text_row, 1);
  con::lighting_io::scrn_clreol();
  con::FileError why;
  if (write_a_file(ws.prj, target, &why) != 0) {
    return {false, [&ws, target, why] { show_save_failure(ws, con::file_name_for_screen(target), why); }};
  }
  return {true, [&ws, target] {
            show_saved(con::file_name_for_screen(target));
            project_taken_over(ws);
          }};
}

// The typed name upper-cased over its front is the current name; the file
// is that name with the extension.
std::string name_of(workspace& ws, std::string typed) {
  con::ascii::upper_case_front(typed, upper_cased_name_length);
  ws.names.filename = project_file_name(typed);
  return typed;
}

// The lighting program's file dialogues: its texts, and the callbacks that
// work on `ws`.
con::FileDialogue vorlan_dialogue(workspace& ws) {
  return {.listing = {"List of VORLAN files in current directory:", 19, false},
          .extension = "vrl",
          .folder = ".",
          .max_chars = typed_name_chars,
          .current_file_colour = std::nullopt,
          .listing_each_attempt = false,
          .texts = {},
          .overwrite = {.notice = " already exists.",
                        .question = {"Overwrite? (Y/N)> ", con::colour::fails, 19, false, con::yesno}},
          .clear_prompt_rows =
              [&ws] {
                clear_bottom();
                ws.names.filename.clear();
              },
          .show_failure = [](const std::string& text) { show_and_wait(text, con::colour::fails); },
          .name_of = [&ws](const std::string& typed) { return name_of(ws, typed); },
          // A load that finds nothing to load loads nothing: it counts as abandoned.
          .no_files_to_load = [&ws] { finish_listing(ws, true); }};
}

con::FileNames names_of(workspace& ws) { return {ws.names.CurName, ws.names.CurFile}; }

con::DialogueEnd load_or_save(workspace& ws, bool loading) {
  const con::FileDialogue dialogue = vorlan_dialogue(ws);
  if (loading) return con::load_dialogue(dialogue, names_of(ws), [&ws] { return load_named_file(ws); });
  // A file whose name differs only in case is the same project: it is the
  // one asked about and replaced, so that two of them never exist.
  return con::save_dialogue(
      dialogue, names_of(ws), [&ws] { return con::find_ignoring_case(file_path(ws)); },
      [&ws](const std::optional<std::string>& replacing) { return save_named_file(ws, replacing); });
}

}  // namespace

int16_t get_dir(workspace& ws, int16_t chkval) {
  if (chkval == 0) {
    finish_listing(ws, con::list_project_files(vorlan_dialogue(ws)) == 0);
    return 0;
  }
  return load_or_save(ws, chkval == 1) == con::DialogueEnd::done ? 0 : 1;
}

bool ask_save_first(workspace& ws, const char* question, void (*after_save)()) {
  const con::SaveFirstQuestion ask{
      .question = {question, con::colour::message, static_cast<int16_t>(std::strlen(question) + 1), false, con::yesno},
      .answered = {}};
  return con::ask_save_first(ask, [&] {
           const bool saved = get_dir(ws, 2) == 0;
           if (after_save != nullptr) after_save();
           return saved;
         }) == con::SaveFirst::go_on;
}

}  // namespace lighting
