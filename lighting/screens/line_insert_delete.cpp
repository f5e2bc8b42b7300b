#include "lighting/screens/line_insert_delete.h"

#include <cstddef>
#include <utility>

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "lighting/engine/message_numbers.h"
#include "lighting/engine/project.h"
#include "lighting/screens/draw.h"
#include "lighting/screens/message_display.h"
#include "lighting/screens/screen_values.h"
#include "lighting/screens/ui_state.h"
#include "lighting/screens/workspace.h"

namespace lighting {

namespace {

constexpr int last_data_row = 21;

// The line an insert opens: it differs from a line of a fresh project in
// totreqd (0) and the two control counts (0).
space_record blank_space_line() {
  space_record r;
  r.totreqd = 0;
  r.num_cntrl1 = 0;
  r.num_cntrl2 = 0;
  return r;
}

bool on_exterior(workspace& ws) { return ws.ui.screen_switch == exterior_screen; }

// Rows `from` to 21 with the lines from `line` on; rows past the end of the
// list show the blank row, as on a page.
void draw_rows_below(workspace& ws, int from, int line) {
  for (int row = from; row <= last_data_row; ++row, ++line) {
    go(static_cast<uint16_t>(row), ws.ui.first_column);
    const std::string vertical(1, glyph::vertical);
    if (on_exterior(ws)) {
      if (line <= max_exterior_lines) {
        print_ext_record(ws, line - 1);
      } else {
        out(blanks(62) + vertical + blanks(16), con::colour::label);
      }
    } else if (line <= max_space_lines) {
      print_record(ws, line - 1);
    } else {
      out(blanks(44) + vertical + blanks(34), con::colour::label);
    }
  }
}

// Opens `blank` at the current line of `list` (the lines from there down
// move one place, their control-watts records with them), draws the blank
// row with its separator after `left` columns, and the rows below. A full
// list shows message 8 and changes nothing: false.
template <class Array, class Record>
bool open_line(workspace& ws, Array& list, uint16_t& counter, int pointer, Record blank, int left, int right) {
  const bool room = counter < list.size();
  if (!room) {
    ws.ui.error = msg_data_block_full;
    error_print(ws, msg_data_block_full);
  } else {
    for (int n = counter; n >= pointer; --n) list[static_cast<size_t>(n)] = std::move(list[static_cast<size_t>(n - 1)]);
    list[static_cast<size_t>(pointer - 1)] = std::move(blank);
    go(ws.ui.y, ws.ui.first_column);
    out(blanks(left), con::colour::value);
    out(std::string(1, glyph::vertical), con::colour::label);
    out(blanks(right) + "\n", con::colour::value);
    ++counter;
    draw_rows_below(ws, ws.ui.y + 1, pointer + 1);
  }
  go(ws.ui.y, ws.ui.first_column);
  return room;
}

void delete_space_line(workspace& ws) {
  go(ws.ui.y, ws.ui.first_column);
  ws.prj.sum_area -= ws.prj.current_space().idnum * ws.prj.current_space().area;
  const int last = ws.prj.record_counter + 1 < max_space_lines ? ws.prj.record_counter + 1 : max_space_lines;
  for (int n = ws.prj.record_pointer; n <= last; ++n) {
    if (n < max_space_lines) {
      ws.prj.data_record[static_cast<size_t>(n - 1)] = std::move(ws.prj.data_record[static_cast<size_t>(n)]);
    } else {
      ws.prj.data_record[static_cast<size_t>(n - 1)] = blank_space_line();
    }
  }
  if (ws.prj.record_pointer < ws.prj.record_counter) --ws.prj.record_counter;
  forget_line_refusal(ws.ui);
  draw_rows_below(ws, ws.ui.y, ws.prj.record_pointer);
  go(ws.ui.y, ws.ui.x);
  print_space_type(ws);
}

void delete_exterior_line(workspace& ws) {
  go(ws.ui.y, ws.ui.first_column);
  for (int n = ws.prj.area_pointer; n <= ws.prj.area_counter; ++n) {
    if (n < max_exterior_lines) {
      ws.prj.area_record[static_cast<size_t>(n - 1)] = ws.prj.area_record[static_cast<size_t>(n)];
    } else {
      ws.prj.area_record[static_cast<size_t>(n - 1)] = exterior_record{};
    }
  }
  exterior_record& former_last = ws.prj.area_record[static_cast<size_t>(ws.prj.area_counter - 1)];
  former_last.acode = 0;
  former_last.alength = 0.0;
  former_last.part_rec = line_blank;
  if (ws.prj.area_pointer < ws.prj.area_counter) --ws.prj.area_counter;
  draw_rows_below(ws, ws.ui.y, ws.prj.area_pointer);
  go(ws.ui.y, ws.ui.x);
}

}  // namespace

void insert_a_record(workspace& ws) {
  if (on_exterior(ws)) {
    open_line(ws, ws.prj.area_record, ws.prj.area_counter, ws.prj.area_pointer, exterior_record{}, 62, 15);
  } else {
    if (open_line(ws, ws.prj.data_record, ws.prj.record_counter, ws.prj.record_pointer, blank_space_line(), 44, 34))
      forget_line_refusal(ws.ui);
    print_space_type(ws);
  }
}

void delete_a_record(workspace& ws) {
  if (on_exterior(ws)) {
    delete_exterior_line(ws);
  } else {
    delete_space_line(ws);
  }
}

}  // namespace lighting
