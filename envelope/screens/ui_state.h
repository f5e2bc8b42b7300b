#pragma once
// The user-interface state of the envelope program: the cursor on the
// Exterior Wall screen, the key being handled, and what the screen shows.
// The project and its results are apart, in the engine's project value; the
// engine routines report what happened and the screens set these flags from
// it.
#include <cstdint>
#include <string>

namespace envelope {

struct ui_state {
  int16_t cursor_row = 1, cursor_col = 1;  // cursor read back before every key
  int16_t grid_column = 0;                 // 1 = N .. 8 = NW on the wall grid
  int16_t cell_offset = 0;                 // 1..5 inside a cell, 6 and 0 between cells
  int16_t key_char = 0;                    // first byte of the key
  int16_t scan_code = 0;                   // scan code of an extended key, else 0
  int16_t data_entered = 0;                // project data typed or loaded since start or Clear
  int16_t results_stale = 0;               // the key changed input: erase shown results
  int16_t results_shown = 0;               // 1 while calculated results are on the screen
  int16_t program_running = 0;             // the key loop runs while 1
  int16_t hint_shown = 0;                  // a hint or the Other Requirements verdict is on rows 24-25
  int16_t na_shown = 0;                    // "N/A" fills the blank fields of the Other Requirements screen
  int16_t other_row = 5;                   // the field of the Other Requirements screen: its row (skylights first)
  int16_t other_column = 60;               // and the cursor column in it
  std::string current_name;                // the file name as typed, without extension
  std::string current_file;                // the project file in use; empty until a load or save
  std::string file_path;                   // the path of the file to read or write (".KST")
  std::string stored_file_text;            // the file text of the project last loaded or saved; empty after Clear
};

}  // namespace envelope
