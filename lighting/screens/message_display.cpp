/*
 * Finds a numbered message in a constant table, writes its texts on the bottom rows of the screen
 * and holds them until a key is pressed. error_print leads this path: it looks the number up,
 * clears two rows, shows the texts, and then has restore_command_bar redraw what they covered on
 * the screen in front. The cursor position in ws.ui is read but not changed, so the cursor can go
 * back to it at the end. The other two functions stand apart from the table: one saves and
 * restores its rows around a fixed text, the other writes on a popup and returns without a wait.
 */
#include "lighting/screens/message_display.h"

#include <initializer_list>
#include <string_view>

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/widgets/messages.h"
#include "lighting/engine/message_numbers.h"
#include "lighting/engine/project.h"
#include "lighting/screens/draw.h"
#include "lighting/screens/screen_templates.h"
#include "lighting/screens/screen_values.h"
#include "lighting/screens/ui_state.h"
#include "lighting/screens/workspace.h"

namespace lighting {

namespace {

using con::colour::message;
using con::colour::message_label;

// One stretch of text in one colour; a message in two colours or on several rows is a sequence of
// these.
struct message_text {
  int16_t row;
  int16_t col;
  std::string_view text;
  int16_t colour;
};

// Copying an entry copies only the handle to its texts, not the texts; their array lives as long
// as the table.
struct numbered_message {
  uint16_t number;
  std::initializer_list<message_text> texts;
};

// These lengths fix the columns in the table: "ERROR: " has 7 characters, so its text starts in
// column 8, and "WARNING: " has 9, so its text starts in column 10.
constexpr std::string_view error_word = "ERROR: ";
constexpr std::string_view warning_word = "WARNING: ";

// Every message waits for a key after its last text.
const numbered_message messages[] = {
    {msg_file_not_found, {{24, 1, error_word, message_label}, {24, 8, "File not found...      ", message}}},
    {msg_cannot_save, {{24, 1, error_word, message_label}, {24, 8, "Unable to save file on disk...    ", message}}},
    {msg_file_too_big,
     {{24, 1, error_word, message_label}, {24, 8, "File too big to read completely...     ", message}}},
    {msg_space_type_out_of_range,
     {{24, 1, error_word, message_label}, {24, 8, "Space type value out of range...       ", message}}},
    {msg_end_of_data_block,
     {{24, 1, error_word, message_label}, {24, 8, "End of Data Block... maximum spaces used", message}}},
    {msg_data_block_full,
     {{24, 1, error_word, message_label}, {24, 8, "Data Block full... maximum spaces used  ", message}}},
    {msg_area_code_out_of_range,
     {{24, 1, error_word, message_label}, {24, 8, "Exterior area code out of range...  ", message}}},
    {msg_area_below_ten_percent,
     {{24, 1, error_word, message_label}, {24, 8, "Area Must Be > 10% of total gross lighted area ...\n", message}}},
    {msg_space_areas_exceed_gross,
     {{22, 1, warning_word, message_label},
      {22, 10, "Sum of Space Areas > Gross Building Area", message},
      {23, 1, "You must increase Gross Area (above) or reduce Total Space Area (Space Screen)", message},
      {24, 1, "before the program can calculate compliance.", message}}},
    {msg_f5_no_function, {{24, 1, "F5 key has no function in this screen...", message}}},
    {msg_office_types_need_900,
     {{23, 1, warning_word, message_label},
      {23, 10, "For area types 30-35, the total space area must be \xF2 900ft\xFD.", message},
      {24, 1, "Please choose an area type of 27-29 or increase the space area.", message}}},
    {msg_space_credit_exceeds_lpb,
     {{23, 1, error_word, message_label},
      {23, 8, "The total control credit wattage for this space exceeds its LPB.", message},
      {24, 1, "Please update the space area or the control credits.", message}}},
    {msg_credits_block_evaluation,
     {{21, 1, error_word, message_label},
      {21, 8, "The total control credit wattage for one or more spaces exceeds the     ", message},
      {22, 1, "LPB for the space(s).  You must reduce the control credit wattages (Controls   ", message},
      {23, 1, "screen) or increase the space area(s) (Space screen) before the program can    ", message},
      {24, 1, "calculate compliance.                                                          ", message}}},
};

// The result points into the constant table, so it stays valid and is not to be freed.
const numbered_message* find_message(uint16_t number) {
  for (const numbered_message& m : messages) {
    if (m.number == number) return &m;
  }
  return nullptr;
}

void show_texts(const numbered_message& m) {
  // Needs at least one text: with an empty list there would be no last element to point to.
  const message_text* last = m.texts.end() - 1;
  for (const message_text& t : m.texts) {
    // A string_view promises no terminating zero, which c_str() supplies for ScrPutS.
    const std::string text(t.text);
    // The last text is told by its address, not its content, so equal texts cannot be confused. A
    // message of four texts passes 0, 0, 0, 1 and waits once, when it is complete.
    con::lighting_io::ScrPutS(text.c_str(), t.row, t.col, t.colour, &t == last ? 1 : 0);
  }
}

void blank_row(int16_t row) {
  con::_settextposition(row, 1);
  con::lighting_io::scrn_clreol();
}

void restore_command_bar(workspace& ws) {
  switch (ws.ui.screen_switch) {
    case main_screen:
      blank_row(22);
      print_template_screen();
      break;
    case space_screen:
    case controls_screen:
      prn_editor_commands(ws);
      break;
    case exterior_screen:
      // Clears columns 1 to 29 of row 25 before the exterior commands are written.
      put(25, 1, blanks(29), con::colour::label);
      prn_ext_commands();
      break;
    default:
      break;
  }
}

}  // namespace

void error_print(workspace& ws, uint16_t number) {
  const numbered_message* m = find_message(number);
  // An unknown number returns before the screen or the colour is touched.
  if (m == nullptr) return;
  con::_settextcolor(message);
  // Only rows 23 and 24 are cleared; a message that starts on row 21 or 22 writes over what is
  // there.
  blank_row(23);
  blank_row(24);
  show_texts(*m);
  con::_settextcolor(con::colour::label);
  if (number != msg_file_not_found && number != msg_cannot_save) restore_command_bar(ws);
  con::_settextcolor(con::colour::value);
  print_space_type(ws);
  // The cursor goes back last, since the drawing above may have moved it.
  go(ws.ui.y, ws.ui.x);
}

void refuse_unavailable_character() {
  // Must stay a named local declared before the row is blanked: it holds rows 24 and 25 until the
  // key wait is over.
  const con::KeptRows kept(24, 25);
  blank_row(24);
  con::lighting_io::ScrPutS("Character not available...", 24, 1, con::colour::fails, 1);
}

void popup_wattage_message(int16_t row) {
  // Kept and set again below, so the popup goes on in the text colour it was using.
  const int16_t colour = con::_gettextcolor();
  put(row, 3, "ERROR:  ", con::colour::popup_error);
  put(row, 11, orveca != 0 ? "Total wattage exceeds LPB for this space..." : "Total wattage exceeds LPB...",
      con::colour::fails);
  con::_settextcolor(colour);
  con::present();
}

}  // namespace lighting
