#include "envelope/screens/file_dialogs.h"

#include <sys/stat.h>
#include <cstring>
#include <string>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/text/dirlist.h"
#include "console/text/file_error.h"
#include "console/widgets/entry.h"
#include "console/widgets/filelist.h"
#include "console/widgets/fileprompt.h"
#include "console/widgets/messages.h"
#include "envelope/engine/city.h"
#include "envelope/engine/code_letter.h"
#include "envelope/engine/extreme.h"
#include "envelope/engine/project.h"
#include "envelope/file/project_file.h"
#include "envelope/screens/messages.h"
#include "envelope/screens/wall_checks.h"
#include "envelope/screens/wall_screen.h"
#include "envelope/screens/workspace.h"

namespace envelope {

namespace {

const con::ListingLayout kestro_listing{"List of KESTRO files in current directory:", 20, true};
constexpr int16_t typed_name_chars = 22;

void clear_row(int16_t row) {
  con::_settextposition(row, 1);
  con::envelope_io::scrn_clreol();
}

// A file error on row 24 in red with the key wait; the reason, when the
// system gave one, on row 23 above it.
void show_file_failure(const std::string& path, const con::FileError& why) {
  clear_message_rows();
  if (!why.ok()) con::envelope_io::ScrPutS((path + ": " + why.what()).c_str(), 23, 1, con::colour::fails, 0);
  con::envelope_io::ScrPutS(cannot_open_message(path).c_str(), 24, 1, con::colour::fails, 1);
}

bool file_exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

// One key read whole; an ordinary printable key is echoed.
int read_key_with_echo() {
  const int first = con::read_key_press().first;
  if (first >= 32 && first <= 126) con::_outtext(std::string(1, static_cast<char>(first)));
  return first;
}

bool overwrite_confirmed() {
  clear_row(25);
  const char* question = "File already exists;  Overwrite? (Y/N)> ";
  put_text(25, 1, con::colour::message, question);
  con::_settextposition(25, 41);
  const int key = read_key_with_echo();
  return key == 'Y' || key == 'y';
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

}  // namespace

void list_project_files() {
  // The names come in the colour in force: that of the screen's values.
  con::list_names(kestro_listing, con::project_names(".", "KST"));
}

int16_t ask_file_name(workspace& ws, int16_t kind) {
  for (;;) {
    for (int16_t row = 23; row <= 25; ++row) clear_row(row);
    con::NamePrompt prompt{};
    if (kind == 1) {
      if (!ws.ui.current_file.empty()) prompt.current_file = con::current_file_line(ws.ui.current_name);
      prompt.current_colour = con::colour::value;
      prompt.question = "Enter name of file to be saved. Press ESC to abort> ";
      prompt.question_colour = con::colour::message;
    } else {
      prompt.question = "Enter name of file to be read. Press ESC to abort> ";
      prompt.question_colour = con::colour::passes;
    }
    prompt.max_chars = typed_name_chars;
    std::string typed;
    switch (con::ask_name(prompt, typed)) {
      case con::NameAnswer::esc:
        return 1;
      case con::NameAnswer::blank:
        clear_message_rows();
        con::envelope_io::ScrPutS("No filename entered.  Please try again.", 24, 1, con::colour::fails, 1);
        continue;
      case con::NameAnswer::accepted:
        break;
    }
    const project_name name = project_file_name(typed);
    ws.ui.current_name = name.current;
    ws.ui.file_path = name.path;
    return 0;
  }
}

int16_t load_project(workspace& ws) {
  const std::string previous_name = ws.ui.current_name;
  list_project_files();
  if (ask_file_name(ws, 0) != 0) {
    ws.ui.current_name = previous_name;
    redraw_wall_values(ws);
    return 1;
  }
  con::FileError why;
  con::FileDefect defect;
  const int16_t loaded = load_project_file(ws.proj, resolve_project_path(ws.ui.file_path), &why, &defect);
  if (loaded != load_ok) {
    // A file that is not a project leaves the project in memory as it was.
    show_file_failure(ws.ui.file_path, why);
    ws.ui.current_name = previous_name;
    return -1;
  }
  ws.ui.current_file = ws.ui.current_name;
  ws.ui.hint_shown = 0;
  // A blank CODE label reads back as the first letter after it ("D" of
  // DATE); any letter other than B, C or H is no CODE at all.
  if (!valid_code(ws.proj)) ws.proj.code_char = ' ';
  // A cut file is loaded as far as it goes, and the user is told what it lacks.
  if (!defect.ok()) {
    clear_message_rows();
    con::envelope_io::ScrPutS(defect.notice().c_str(), 24, 1, con::colour::fails, 1);
  }
  calculate_loaded_project(ws);
  return 0;
}

int16_t save_project(workspace& ws, int16_t redraw) {
  const std::string previous_name = ws.ui.current_name;
  for (;;) {
    list_project_files();
    if (ask_file_name(ws, 1) != 0) {
      ws.ui.current_name = previous_name;
      redraw_wall_values(ws);
      return 1;
    }
    const std::string path = resolve_project_path(ws.ui.file_path);
    if (file_exists(path) && !overwrite_confirmed()) {
      ws.ui.current_name = previous_name;
      continue;
    }
    con::FileError why;
    if (save_project_file(ws.proj, path, &why, ws.debug_file) != 0) {
      // The old file is left as it was, and the command is not done.
      show_file_failure(ws.ui.file_path, why);
      ws.ui.current_name = previous_name;
      redraw_wall_values(ws);
      return 1;
    }
    ws.ui.current_file = ws.ui.current_name;
    if (redraw) redraw_wall_values(ws);
    clear_row(25);
    put_text(25, 1, con::colour::value, saved_message(ws.ui.file_path).c_str());
    con::_settextcolor(con::colour::value);
    restore_cursor(ws);
    return 0;
  }
}

int16_t ask_save_first(workspace& ws, save_first_kind kind) {
  const char* question = kind == before_exiting   ? "Do you want to save before exiting (Y/N)?> "
                         : kind == before_loading ? "Do you want to save before loading (Y/N)?> "
                                                  : "Do you want to save before clearing (Y/N)? Press ESC to abort> ";
  clear_row(25);
  put_text(25, 1, con::colour::message, question);
  con::_settextposition(25, static_cast<int16_t>(std::strlen(question)));
  const int16_t answer = con::yesno();
  clear_row(25);
  restore_cursor(ws);
  if (answer == 1) return save_project(ws, 0) != 0 ? 27 : 0;
  return answer;  // 0 for N, 27 for Esc
}

}  // namespace envelope
