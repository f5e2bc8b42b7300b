/*
 * Runs one session of the lighting program: start-up, an input loop, and an end that can send the
 * user back into the loop. The phases work together through ws.ui: the loop goes on while finished
 * is 0, and end_of_run puts it back to 0 when the user stays. start_up has to come first, since it
 * resets that state and empties the list of code list failures, which is kept at file level and so
 * outlasts the workspace.
 */
#include "lighting/app/vorlan.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/leave_program.h"
#include "console/screen/platform.h"
#include "console/text/cli.h"
#include "console/widgets/messages.h"
#include "lighting/engine/project.h"
#include "lighting/engine/project_reset.h"
#include "lighting/file/code_lists.h"
#include "lighting/screens/cursor_moves.h"
#include "lighting/screens/file_dialogs.h"
#include "lighting/screens/file_messages.h"
#include "lighting/screens/mouse_clicks.h"
#include "lighting/screens/screen_keys.h"
#include "lighting/screens/screen_templates.h"
#include "lighting/screens/screen_values.h"
#include "lighting/screens/title_screens.h"
#include "lighting/screens/ui_state.h"
#include "lighting/screens/unsaved_project.h"
#include "lighting/screens/workspace.h"

namespace lighting {

namespace {

std::vector<std::string> code_list_failures;

// A code list that cannot be written is shown at once, as a failed save
// is, and named again on standard error when the run is over.
void write_code_list(workspace& ws, int year) {
  const con::FileError error = dump_codes(year);
  if (error.ok()) return;
  code_list_failures.push_back(std::string("cannot write ") + code_list_name(year) + ": " + error.what());
  show_save_failure(ws, code_list_name(year), error);
}

void read_option_letter(workspace& ws, bool& show_titles, char letter) {
  switch (letter) {
    case '8':
      write_code_list(ws, 8);
      break;
    case '9':
      write_code_list(ws, code_list_1993);
      break;
    case 'c':
      show_titles = false;
      break;
    case 'd':
      // Only noted here: start_up opens the file after all letters are read, so a repeated d still
      // opens it once.
      ws.set_debug = 1;
      break;
    default:
      break;  // other letters are ignored
  }
}

}  // namespace

const std::vector<std::string>& code_list_failures_of_run() { return code_list_failures; }

void start_up(workspace& ws, int argc, char** argv) {
  bool show_titles = true;
  code_list_failures.clear();
  ws.ui = ui_state{};
  // Set in both editions, so set_temp_yr_flag steps through all three code sets; the edition only
  // decides whether the run starts on set 2.
  ws.prj.incl_orveca = 1;
  if (orveca != 0) ws.prj.temp_yr_flag = 2;
  // The screen mode comes before the options, because a code list that fails to be written is
  // shown while they are read.
  con::_setvideomode();
  con::for_each_option_letter(argc, argv, [&](char letter) { read_option_letter(ws, show_titles, letter); });
  if (ws.set_debug != 0) ws.debug1.reset(std::fopen("debug", "w"));
  if (show_titles) program_start_up();
  clear_the_screen(ws);
  ws.ui.clear = 1;
  con::_settextcolor(con::colour::label);
  ws.ui.finished = 0;
  remember_cursor(ws);
}

void main_loop(workspace& ws) {
  while (ws.ui.finished == 0) {
    const con::Input in = con::read_input();
    if (in.mouse) {
      take_mouse(ws, *in.mouse);
    } else {
      take_key(ws, in.key);
    }
  }
}

bool end_of_run(workspace& ws) {
  clear_bottom();
  // start_up leaves clear at 1, so a session in which nothing changes it ends without the
  // question.
  if (ws.ui.clear == 0 && ws.ui.VRLENT == 1) {
    if (!ask_save_first(ws, "Do you want to save data before stopping? (Y/N) Press ESC to abort> ")) {
      redraw(ws);
      // main_loop tests finished before it reads any input; left non-zero, it would return at once
      // and the question would come straight back.
      ws.ui.finished = 0;
      return false;
    }
  }
  con::_clearscreen();
  ws.debug1.reset();
  return true;
}

int run_vorlan(workspace& ws, int argc, char** argv) {
  start_up(ws, argc, argv);
  do {
    main_loop(ws);
  } while (!end_of_run(ws));
  return 0;
}

int vorlan_main(int argc, char** argv) {
  const auto ws = std::make_unique<workspace>();
  // Both callables hold ws by reference, so the workspace must outlive the call for the project to
  // be there when a run is cut short.
  return con::run_keeping_work([&] { return run_vorlan(*ws, argc, argv); }, [&] { return keep_unsaved_project(*ws); });
}

}  // namespace lighting
