#include "envelope/screens/unsaved_project.h"

#include "console/screen/cp437.h"
#include "console/text/rescue_file.h"
#include "envelope/engine/extreme.h"
#include "envelope/file/project_file.h"
#include "envelope/file/report.h"

namespace envelope {

namespace {

// The file text Save would write, without touching the project: the
// report calculates and lays out the grid on the project it is given.
std::string file_text_of(const project& p) {
  project copy = p;
  return report_file_bytes(copy, nullptr);
}

}  // namespace

void note_project_stored(workspace& ws) { ws.ui.stored_file_text = file_text_of(ws.proj); }

bool project_unsaved(const workspace& ws) {
  return ws.ui.data_entered != 0 && file_text_of(ws.proj) != ws.ui.stored_file_text;
}

std::string keep_unsaved_project(workspace& ws) {
  if (!project_unsaved(ws)) return {};
  if (ws.proj.extreme_climate) return std::string("The unsaved project was not saved: ") + extreme_save_refused_message;
  const auto name_of = [&ws](int n) {
    return con::file_name_of_screen_text(
        project_file_name(con::rescue_name(ws.ui.current_file, n, file_name_chars)).path);
  };
  const auto save = [&ws](const std::string& path) {
    con::FileError why;
    save_project_file(ws.proj, path, &why, ws.debug_file);
    return why;
  };
  return con::keep_in_new_file(name_of, save);
}

}  // namespace envelope
