/*
 * Tells the user how a load or a save ended. Numbered messages go through error_print; the
 * system's reason for a failed save and the note of a successful one are written directly, each on
 * a row cleared beforehand.
 */
#include "lighting/screens/file_messages.h"

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/widgets/messages.h"
#include "lighting/engine/message_numbers.h"
#include "lighting/screens/message_display.h"
#include "lighting/screens/workspace.h"

namespace lighting {

namespace {

// Above the rows the numbered messages use.
constexpr int16_t reason_row = 22;

}  // namespace

void show_load_messages(workspace& ws, const load_report& report) {
  for (const uint16_t number : report.messages) {
    // A 0 ends the list before the end of the array.
    if (number == 0) break;
    error_print(ws, number);
  }
}

void show_save_failure(workspace& ws, const std::string& path, const con::FileError& why) {
  con::_settextposition(reason_row, 1);
  con::lighting_io::scrn_clreol();
  con::lighting_io::ScrPutS((path + ": " + why.what()).c_str(), reason_row, 1, con::colour::fails, 0);
  // Comes last because it waits for the key; the reason must already be visible above it.
  error_print(ws, msg_cannot_save);
}

void show_saved(const std::string& path) {
  con::_settextposition(con::row::message, 1);
  con::lighting_io::scrn_clreol();
  con::lighting_io::ScrPutS(("  Save output to file --> " + path).c_str(), con::row::message, 1, con::_gettextcolor(),
                            0);
}

}  // namespace lighting
