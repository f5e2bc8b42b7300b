/*
 * Shows the outcome of a load or a save on the bottom rows without needing a workspace. Errors go
 * through show_error, which does not clear its row, so both callers blank the rows first.
 */
#include "lighting/screens/filemsgs.h"

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/widgets/messages.h"
#include "lighting/engine/messages.h"

namespace lighting {

namespace {

using con::lighting_io::ScrPutS;

constexpr int16_t reason_row = 23;
constexpr int16_t message_row = 24;

const char* file_message_text(uint16_t number) {
  switch (number) {
    case msg_cannot_save:
      return "Unable to save file on disk...    ";
    case msg_file_too_big:
      return "File too big to read completely...     ";
    case msg_space_type_out_of_range:
      return "Space type value out of range...       ";
    case msg_area_code_out_of_range:
      return "Exterior area code out of range...  ";
    // Any number without a case of its own ends up here, so a new message needs its own case.
    default:
      return "File not found...      ";
  }
}

void blank_message_rows() {
  for (int16_t row = reason_row; row <= message_row; ++row) {
    con::_settextposition(row, 1);
    con::lighting_io::scrn_clreol();
  }
}

void show_error(uint16_t number) {
  ScrPutS("ERROR: ", message_row, 1, con::colour::warning_label, 0);
  // Column 8 follows the seven characters of "ERROR: ". This call waits for the key, so several
  // messages appear one after another.
  ScrPutS(file_message_text(number), message_row, 8, con::colour::message, 1);
}

}  // namespace

void show_load_messages(const load_report& report) {
  for (const uint16_t number : report.messages) {
    if (number == 0) break;
    blank_message_rows();
    show_error(number);
  }
}

void show_save_failure(const std::string& path, const con::FileError& why) {
  // Must come before the reason is written, as it clears that row too.
  blank_message_rows();
  ScrPutS((path + ": " + why.what()).c_str(), reason_row, 1, con::colour::fails, 0);
  show_error(msg_cannot_save);
}

void show_saved(const std::string& path) {
  con::_settextposition(con::row::message, 1);
  con::lighting_io::scrn_clreol();
  ScrPutS(("  Save output to file --> " + path).c_str(), con::row::message, 1, con::_gettextcolor(), 0);
}

}  // namespace lighting
