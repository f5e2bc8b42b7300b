#pragma once
// State of the lighting program's user interface: the screen in front and its
// field grid, the paging of the lists, the flags of the editor, the key just
// read and the cursor. The project (lists, building inputs, results, the
// current lines) stands beside it in the workspace; nothing here is saved or
// enters a calculation.
#include <cstdint>
#include <string>

#include "console/screen/screen.h"
#include "lighting/engine/project.h"

namespace lighting {

// The part of the state that the Clear of the project sets back: the MAIN
// SCREEN in front, nothing typed, nothing to save, no error, both lists shown
// from line 1.
struct view_state {
  uint16_t screen_switch = main_screen;  // screen in front, main_screen..exterior_screen
  uint16_t clear = 1;                    // 1 until a value is stored or a file is loaded after start-up or Clear
  int16_t VRLENT = 0;                    // 1 when the project changed since it was loaded, saved or cleared
  uint16_t error = 0;                    // number of the last file or insertion error shown
  uint16_t temp_ptr1 = 1;                // line at the top of the SPACE and CONTROLS pages
  uint16_t temp_ptr2 = 1;                // line at the top of the EXTERIOR page
};

struct ui_state : view_state {
  uint16_t previous_screen = main_screen;  // screen in front before the last screen change; 0 after a MAIN SCREEN key
  int16_t space_error = 0;                 // last result of calc_space_line; space_line_refused latches the line
  int16_t space_credit_error = 0;          // latch of the control credit check of the current line

  // Field grid of the screen in front: its first data row and first field column.
  uint16_t first_row = 2;
  uint16_t first_column = 2;

  uint8_t ch1 = 0;        // first byte of the last key (0 for an extended key)
  uint8_t ch2 = 0;        // scan code of the last extended key, 0 for none
  uint16_t finished = 0;  // 1 once the user confirmed quitting
  con::rccoord cursor{};  // the cursor read back after every key: where the key in hand was pressed
  uint16_t x = 1;         // cursor column
  uint16_t y = 1;         // cursor row

  // The entry in progress: the characters typed into the field since its
  // entry began, the last column typing may reach, and the space type the
  // line had before its TYPE entry began.
  std::string value_char;
  uint16_t max_string_len = 0;
  int16_t storespace = 0;

  uint16_t cntrls_msg = 0;  // 1 while the control-point warning shows on the CONTROLS SCREEN
};

// The current space line was edited, or another line took its place: the
// refusal that its last calculation latched no longer holds, and the next
// move along the line calculates it again.
inline void forget_line_refusal(ui_state& ui) { ui.space_error = 0; }

// The Clear's part: the view back to its start value, the rest kept.
inline void clear_view(ui_state& ui) { static_cast<view_state&>(ui) = view_state{}; }

}  // namespace lighting
