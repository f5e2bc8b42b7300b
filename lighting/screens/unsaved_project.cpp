/*
 * Saves unsaved work under a rescue name, by handing keep_in_new_file one function that names the
 * file and one that writes it.
 */
#include "lighting/screens/unsaved_project.h"

#include "console/screen/cp437.h"
#include "console/text/rescue_file.h"
#include "lighting/file/file_names.h"
#include "lighting/file/project_writer.h"
#include "lighting/screens/screen_keys.h"

namespace lighting {

std::string keep_unsaved_project(workspace& ws) {
  commit_typed_entry(ws);
  // Tested after the commit, since storing the typed entry may itself be the change to save.
  if (ws.ui.clear != 0 || ws.ui.VRLENT != 1) return {};
  const auto name_of = [&ws](int n) {
    return con::file_name_of_screen_text(project_file_name(con::rescue_name(ws.names.CurFile, n, typed_name_chars)));
  };
  const auto save = [&ws](const std::string& path) {
    con::FileError why;
    write_a_file(ws.prj, path, &why);
    return why;
  };
  return con::keep_in_new_file(name_of, save);
}

}  // namespace lighting
