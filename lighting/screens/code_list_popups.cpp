#include "lighting/screens/code_list_popups.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/text/ascii.h"
#include "console/text/columns.h"
#include "lighting/engine/line_calculations.h"
#include "lighting/engine/project.h"
#include "lighting/engine/project_reset.h"
#include "lighting/screens/draw.h"
#include "lighting/screens/popup.h"
#include "lighting/screens/screen_templates.h"
#include "lighting/screens/screen_values.h"
#include "lighting/screens/space_type_list.h"
#include "lighting/screens/ui_state.h"
#include "lighting/screens/workspace.h"
#include "lighting/tables/tables.h"

namespace lighting {

namespace {

using popup::extended;
using popup::read_key;
using popup::read_list_key;
using popup::write_at;

// A notice: a frame, four lines in it, one key.
void notice(int16_t row, int16_t col, int16_t width, int16_t text_col, std::initializer_list<const char*> lines) {
  draw_window(row, col, width, 6);
  int16_t at = static_cast<int16_t>(row + 1);
  for (const char* line : lines) write_at(at++, text_col, line);
  read_key();
}

// Cursor moves of the short lists, Up (`way` 0) or Down (1): entry `num` of
// `max` on row `lin`, the first on row `start`; the cursor never wraps.
void up_down(int16_t& num, int16_t& lin, int16_t way, int16_t start, int16_t max) {
  if (way == 1) {
    if (num < max && lin < start + max - 1) {
      ++num;
      ++lin;
    } else {
      num = max;
      lin = static_cast<int16_t>(start + max - 1);
    }
  } else if (num > 1 && lin > start) {
    --num;
    --lin;
  } else {
    num = 1;
    lin = start;
  }
}

// Up and Down of a short list; true when `key` was one of them.
bool short_list_move(int key, int16_t& num, int16_t& lin, int16_t start, int16_t max) {
  if (key != extended(con::scan::up) && key != extended(con::scan::down)) return false;
  up_down(num, lin, key == extended(con::scan::down) ? 1 : 0, start, max);
  return true;
}

// A ruling of `count` double lines and a blank, under a list's heading.
std::string rule(int count) { return repeat(glyph::horizontal, count) + " "; }

void space_list(workspace& ws, uint16_t& tmpspac) {
  draw_window(1, 19, 61, 23);
  write_at(2, 21, "Space Type                          Home   Pg Up   Pg Dn");
  write_at(3, 21, "Code            Description                UPD VALUE");
  write_at(4, 21, rule(58));
  write_at(20, 21, rule(58));
  write_at(21, 21, "F1:  search for string / Space Bar: search further");
  write_at(22, 21, "Search: ");
  int16_t s = 1, d = 0, lin = 6;
  std::string search_text;
  prnscrn_spaces(ws, s, d, 5);
  con::ListInput input({5, 19, 20, 78});
  int key = 0;
  for (;;) {
    if (key == 0) {
      con::_settextposition(lin, 25);
      key = read_list_key(input);
    }
    int next = 0;
    if (key == con::key::enter) {
      tmpspac = spaces[s].id[d];
      return;
    }
    if (key == con::key::esc || key == ' ') return;
    if (key == extended(con::scan::up) || key == extended(con::scan::down)) {
      move_it(ws, s, d, lin, key == extended(con::scan::down) ? 1 : 0);
    } else if (key == extended(con::scan::pgup) || key == extended(con::scan::pgdn) ||
               key == extended(con::scan::home)) {
      page_it(ws, s, d, lin, key == extended(con::scan::pgup) ? 0 : key == extended(con::scan::pgdn) ? 1 : 2);
    } else if (key == extended(con::scan::f1)) {
      int16_t val = 0;
      string_search(ws, search_text, s, d, lin, val);
      // The key that ended the search acts in the list; F1 and the
      // semicolon (the same byte as F1's scan code) search anew.
      next = val == con::scan::f1 ? extended(con::scan::f1) : val;
    }
    key = next;
  }
}

void control_list(int16_t& tmpcode, char value) {
  draw_window(6, 1, 20, 11);
  write_at(7, 3, "    Controls     ");
  write_at(8, 3, "Type       Credit");
  write_at(9, 3, rule(17));
  for (int16_t r = 0; r < control_code_rows; ++r)
    write_at(static_cast<int16_t>(10 + r), 4, con::right_aligned(control_code[r], 15));
  int16_t num = 1, lin = 10;
  con::ListInput input({10, 10 + control_code_rows - 1, 2, 20});
  for (;;) {
    con::_settextposition(lin, 4);
    const int key = read_list_key(input);
    if (short_list_move(key, num, lin, 10, control_code_rows)) continue;
    if (key >= 256) continue;
    if (std::string_view("0MmOo3Tt4AaDd").find(static_cast<char>(key)) != std::string_view::npos) {
      tmpcode = static_cast<int16_t>(key);
      return;
    }
    if (key == con::key::enter) {
      tmpcode = control_code[num - 1][0];
      return;
    }
    if (key == con::key::esc || key == ' ') {
      tmpcode = value;
      return;
    }
  }
}

int16_t area_code_list(uint16_t& tmpcode) {
  draw_window(4, 9, 60, 17);
  write_at(5, 11, "Area                                              Arrows");
  write_at(6, 11, "Code                 Description                  Move");
  write_at(7, 11, rule(57));
  for (int16_t code = 1; code <= exterior_code_count; ++code)
    write_at(static_cast<int16_t>(7 + code), 12,
             fmt::format(FMT_COMPILE("{:>2}   "), code) + con::right_aligned(extscr_val[code], 50));
  int16_t num = 1, lin = 8;
  con::ListInput input({8, 8 + exterior_code_count - 1, 10, 68});
  for (;;) {
    con::_settextposition(lin, 11);
    const int key = read_list_key(input);
    if (short_list_move(key, num, lin, 8, exterior_code_count) || key >= 256) continue;
    if (key != con::key::enter) return 0;
    tmpcode = static_cast<uint16_t>(num);
    return 1;
  }
}

void building_list(int16_t row, int16_t col, uint16_t& tmpcode) {
  draw_window(row, col, 40, 16);
  write_at(static_cast<int16_t>(row + 1), 41, "Building                       Arrows");
  write_at(static_cast<int16_t>(row + 2), 41, "Types        Description         Move");
  write_at(static_cast<int16_t>(row + 3), 41, rule(37));
  for (int16_t type = 1; type <= building_type_count; ++type)
    write_at(static_cast<int16_t>(8 + type), 42,
             std::string{static_cast<char>('A' + type - 1)} + "   " + building_string[type - 1]);
  write_at(20, 42, "N   NA");
  constexpr int16_t entries = building_type_count + 1;
  int16_t num = 1, lin = 9;
  con::ListInput input({9, 9 + entries - 1, col + 1, col + 39});
  for (;;) {
    con::_settextposition(lin, 42);
    const int key = read_list_key(input);
    if (short_list_move(key, num, lin, 9, entries) || key >= 256) continue;
    const char letter = con::ascii::to_upper(static_cast<char>(key));
    if (letter >= 'A' && letter < 'A' + building_type_count) {
      tmpcode = static_cast<uint16_t>(letter - 'A' + 1);
      return;
    }
    if (letter == 'N') {
      tmpcode = 0;
      return;
    }
    if (key == con::key::enter) {
      tmpcode = num == entries ? 0 : static_cast<uint16_t>(num);
      return;
    }
    if (key == con::key::esc) return;
  }
}

}  // namespace

void draw_window(int16_t row, int16_t col, int16_t msgln, int16_t nomsg) {
  const int16_t colour = con::_settextcolor(con::colour::message);
  const auto line = [&](int16_t r, char left, char fill, char right) {
    write_at(r, col, left + repeat(fill, msgln - 1) + right);
  };
  line(row, '\xC9', glyph::horizontal, '\xBB');
  for (int16_t r = static_cast<int16_t>(row + 1); r < row + nomsg; ++r) line(r, glyph::vertical, ' ', glyph::vertical);
  line(static_cast<int16_t>(row + nomsg), '\xC8', glyph::horizontal, '\xBC');
  con::_settextcolor(colour);
}

void helpspac(workspace& ws, int16_t, int16_t, uint16_t& tmpspac, int16_t iflag) {
  if (iflag != 0) {
    notice(1, 19, 30, 21, {"The cursor must be", "in the TYPE field ", "for choices. ", "Hit a key to continue"});
    return;
  }
  space_list(ws, tmpspac);
}

void helpcntrl(int16_t, int16_t, int16_t& tmpcode, char value, int16_t iflag) {
  if (iflag != 0) {
    notice(6, 1, 25, 3, {"Cursor must be in", "the TYPE or CREDIT", "field for choices", "Hit a key to continue"});
    tmpcode = -1;
    return;
  }
  control_list(tmpcode, value);
}

int16_t helpcodes(uint16_t& tmpcode, int16_t iflag) {
  if (iflag != 0) {
    notice(4, 9, 25, 12, {"Cursor must be in", "the AREA CODE", "field for help", "Hit a key to continue"});
    return 0;
  }
  return area_code_list(tmpcode);
}

void helpbldg(int16_t row, int16_t col, uint16_t& tmpcode, int16_t iflag) {
  if (iflag != 0) {
    notice(4, 9, 25, 12, {"Cursor must be in", "the BUILDING TYPE", "field for choices", "Hit a key to continue"});
    return;
  }
  building_list(row, col, tmpcode);
}

void return_screen(workspace& ws, int16_t spac, uint16_t ptr, uint16_t tmpx, uint16_t tmpy) {
  (void)tmpy;  // the caller puts the cursor back
  con::_settextcolor(con::colour::value);
  if (ws.ui.screen_switch == exterior_screen) {
    exterior_record& line = ws.prj.area_record[static_cast<size_t>(ws.prj.area_pointer - 1)];
    if (spac != 0) {
      line.acode = static_cast<uint16_t>(spac);
      ws.ui.clear = 0;
    }
    line.part_rec = partial_arearec(line);
    prn_exterior_screen();
    if (line.part_rec != line_blank) calc_exterior_line(ws.prj);
    print_ext_records(ws, ptr);
    tem_plate_4_boundaries(ws);
    return;
  }
  space_record& line = ws.prj.data_record[static_cast<size_t>(ws.prj.record_pointer - 1)];
  if (ws.ui.screen_switch == space_screen) {
    if (spac != 0) {
      line.space = static_cast<uint16_t>(spac);
      ws.ui.clear = 0;
    }
    line.part_space = partial_datarec(line, 2);
    data_entry_screen(ws);
  } else {
    if (tmpx < 50) set_control_code(line, tmpx < 46, static_cast<char>(spac));
    ws.ui.clear = 0;
    line.part_cntrl = partial_datarec(line, 3);
    data_entry_screen2(ws);
  }
  if (line.part_space != line_blank)
    calc_space_line(ws.prj,
                    ws.ui.screen_switch == space_screen ? line_edited::on_space_screen : line_edited::elsewhere);
  if (line.part_cntrl != line_blank) calc_controls_line(ws.prj);
  print_records(ws, ptr);
  if (ws.ui.screen_switch == space_screen) {
    tem_plate_2_boundaries(ws, 5);
    print_space_type(ws);
  } else {
    tem_plate_3_boundaries(ws, 5);
  }
}

}  // namespace lighting
