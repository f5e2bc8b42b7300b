#include "lighting/screens/file_dialogs.h"

#include <optional>

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/text/ascii.h"
#include "console/text/dirlist.h"
#include "console/text/find_file.h"
#include "console/widgets/filelist.h"
#include "console/widgets/fileprompt.h"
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

const con::ListingLayout vorlan_listing{"List of VORLAN files in current directory:", 19, false};
constexpr int16_t typed_name_chars = 28;
constexpr int16_t text_row = 24;
constexpr int16_t first_data_row = 2;
constexpr int16_t first_data_column = 2;

// Clears the bottom rows and shows `text` on row 24 in `colour` with the key wait.
void show_and_wait(const std::string& text, int16_t colour) {
  clear_bottom();
  ScrPutS(text.c_str(), text_row, 1, colour, 1);
}

void no_name_typed() { show_and_wait("No filename entered.  Please try again.", con::colour::fails); }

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

// The load of a name accepted at the prompt: nullopt to ask again, else
// the dialogue's result. `remembered` is CurName before the prompt.
std::optional<int16_t> try_loading(workspace& ws, const std::string& remembered) {
  const load_report report = get_a_file(ws.prj, ws.names.filename);
  if (report.messages[0] == msg_file_not_found) {
    ws.names.CurName = remembered;
    show_and_wait("Cannot read " + ws.names.filename, con::colour::fails);
    return std::nullopt;
  }
  if (report.taken_in == 0) {
    // CurName keeps the name just tried, as the prompt does for a readable
    // file. A damaged field is named; anything else is no project file.
    show_and_wait(
        report.defect.ok() ? ws.names.filename + " is not a Version 2.2 program file" : report.defect.notice(),
        con::colour::fails);
    return std::nullopt;
  }
  ws.names.CurFile = ws.names.CurName;
  ws.ui.clear = 0;
  ws.ui.screen_switch = main_screen;
  show_load_messages(ws, report);
  // A cut file is loaded as far as it goes, and the user is told what it lacks.
  if (!report.defect.ok()) show_and_wait(report.defect.notice(), con::colour::fails);
  redraw(ws);  // the project loaded, on the MAIN SCREEN
  project_taken_over(ws);
  return 0;
}

// The save under a name accepted at the prompt, as try_loading.
std::optional<int16_t> try_saving(workspace& ws, const std::string& remembered) {
  // A file whose name differs only in case is the same project: it is the
  // one asked about and replaced, so that two of them never exist.
  const std::optional<std::string> existing = con::find_ignoring_case(ws.names.filename);
  if (existing) {
    const int16_t overwrite =
        con::ask_overwrite(*existing + " already exists.", "Overwrite? (Y/N)> ", con::colour::fails);
    if (overwrite != 1) {
      ws.names.CurName = remembered;
      if (overwrite == 0) return std::nullopt;
      return 1;
    }
  }
  const std::string target = existing.value_or(ws.names.filename);
  con::_settextposition(text_row, 1);
  con::lighting_io::scrn_clreol();
  con::FileError why;
  if (write_a_file(ws.prj, target, &why) != 0) {
    ws.names.CurName = remembered;
    show_save_failure(ws, target, why);
    return 1;
  }
  ws.names.CurFile = ws.names.CurName;
  show_saved(target);
  project_taken_over(ws);
  return 0;
}

// Prompts until a name is accepted and `attempt` with it gives the result;
// Esc abandons. A failed attempt puts CurName back itself.
template <typename Attempt>
int16_t name_dialogue(workspace& ws, int16_t inval, Attempt attempt) {
  for (;;) {
    const std::string remembered = ws.names.CurName;
    const int16_t answer = get_filnam(ws, inval);
    if (answer != 0) ws.names.CurName = remembered;
    if (answer == 1) return 1;
    if (answer == 2) {
      no_name_typed();
      continue;
    }
    if (const std::optional<int16_t> result = attempt(ws, remembered)) return *result;
  }
}

}  // namespace

int16_t get_filnam(workspace& ws, int16_t inval) {
  clear_bottom();
  ws.names.filename.clear();
  const bool reading = inval == 1;
  const con::NamePrompt prompt{
      .current_file = !reading && !ws.names.CurFile.empty() ? con::current_file_line(ws.names.CurName) : std::string(),
      .current_colour = con::_gettextcolor(),
      .question = reading ? "Enter name of file to be read. Press ESC to abort> "
                          : "Enter name of file to be saved. Press ESC to abort> ",
      .question_colour = reading ? con::colour::passes : con::colour::message,
      .max_chars = typed_name_chars};
  std::string typed;
  const con::NameAnswer answer = con::ask_name(prompt, typed);
  if (answer == con::NameAnswer::esc) return 1;
  if (answer == con::NameAnswer::blank) return 2;
  con::ascii::upper_case_front(typed, upper_cased_name_length);
  ws.names.CurName = typed;
  ws.names.filename = project_file_name(typed);
  return 0;
}

int16_t get_dir(workspace& ws, int16_t chkval) {
  const bool none_found = con::list_names(vorlan_listing, con::project_names(".", "vrl")) == 0;
  if (chkval == 0 || (chkval == 1 && none_found)) {
    finish_listing(ws, none_found);
    // A load that found nothing to load loaded nothing: it counts as abandoned.
    return chkval == 0 ? 0 : 1;
  }
  return chkval == 1 ? name_dialogue(ws, 1, try_loading) : name_dialogue(ws, 0, try_saving);
}

}  // namespace lighting
