#include "lighting/screens/field_editor.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/text/ascii.h"
#include "console/text/numbers.h"
#include "console/widgets/messages.h"
#include "lighting/engine/field_rules.h"
#include "lighting/engine/line_calculations.h"
#include "lighting/engine/message_numbers.h"
#include "lighting/engine/project.h"
#include "lighting/screens/draw.h"
#include "lighting/screens/message_display.h"
#include "lighting/screens/screen_templates.h"
#include "lighting/screens/screen_values.h"
#include "lighting/screens/ui_state.h"
#include "lighting/screens/workspace.h"
#include "lighting/tables/tables.h"

namespace lighting {

namespace {

using con::colour::value;

// A field: which one, where it stands, and where and how wide its value is
// shown. Typing reaches as many columns from the first as the field's rule
// takes characters.
struct field {
  field_id id;
  uint16_t screen;
  uint16_t row_first, row_last;
  uint16_t first;
  uint16_t shown_at, shown_width;
};

constexpr uint16_t data_first = 5;
constexpr uint16_t data_last = 21;

constexpr field fields[] = {
    {field_id::description, main_screen, 1, 1, 50, 50, 30},
    {field_id::date, main_screen, 2, 2, 50, 50, 30},
    {field_id::building_type, main_screen, 2, 4, 2, 2, 2},
    {field_id::gross_area, main_screen, 2, 4, 28, 28, 8},
    {field_id::clp, main_screen, 7, 7, 18, 18, 9},
    {field_id::exterior_watts, main_screen, 8, 8, 18, 18, 9},
    {field_id::space_num, space_screen, data_first, data_last, 1, 1, 4},
    {field_id::space_type, space_screen, data_first, data_last, 6, 6, 4},
    {field_id::length, space_screen, data_first, data_last, 12, 12, 3},
    {field_id::width, space_screen, data_first, data_last, 18, 18, 3},
    {field_id::area, space_screen, data_first, data_last, 22, 22, 7},
    {field_id::ceiling_height, space_screen, data_first, data_last, 30, 30, 6},
    {field_id::identical_spaces, space_screen, data_first, data_last, 41, 40, 3},
    {field_id::tasks, controls_screen, data_first, data_last, 28, 28, 3},
    {field_id::control_type_1, controls_screen, data_first, data_last, 33, 33, 9},
    {field_id::count_1, controls_screen, data_first, data_last, 43, 43, 2},
    {field_id::control_type_2, controls_screen, data_first, data_last, 48, 48, 9},
    {field_id::count_2, controls_screen, data_first, data_last, 59, 59, 2},
    {field_id::area_code, exterior_screen, data_first, data_last, 1, 1, 3},
    {field_id::area_or_length, exterior_screen, data_first, data_last, 46, 46, 12},
};

// The last column typing reaches in the field.
uint16_t last_column(const field& f) { return static_cast<uint16_t>(f.first + rule_of(f.id).keyboard.width - 1); }

bool on_row(workspace& ws, const field& f, uint16_t y) {
  return ws.ui.screen_switch == f.screen && y >= f.row_first && y <= f.row_last;
}

// The field whose first column is `x`, or whose entry the cursor at `x`
// continues (right of the first column, at most one past the last).
const field* field_at(workspace& ws, uint16_t x, uint16_t y, bool pending) {
  for (const field& f : fields) {
    if (!on_row(ws, f, y)) continue;
    if (!pending && x == f.first) return &f;
    if (pending && x > f.first && x <= last_column(f) + 1) return &f;
  }
  return nullptr;
}

void show_at(workspace& ws, const field& f, const std::string& text) {
  put(static_cast<int16_t>(ws.ui.y), static_cast<int16_t>(f.shown_at), fit(text, f.shown_width), value);
}

void blank_field(workspace& ws, const field& f) { show_at(ws, f, blanks(f.shown_width)); }

uint16_t slot_of_row(workspace& ws) { return static_cast<uint16_t>(ws.ui.y - 1); }

bool is_text_field(field_id k) { return k == field_id::description || k == field_id::date; }

char* main_text(workspace& ws, field_id k) {
  return k == field_id::description ? ws.prj.building_descrip : ws.prj.date;
}

// ---- beginning an entry: the stored value is cleared at once ----

void clear_stored_value(workspace& ws, const field& f) {
  // An emptied or refused TYPE entry gives the line this type back.
  if (f.id == field_id::space_type) ws.ui.storespace = static_cast<int16_t>(ws.prj.current_space().space);
  clear_for_entry(ws.prj, f.id, slot_of_row(ws));
  switch (f.id) {
    case field_id::building_type:
      put(static_cast<int16_t>(ws.ui.y), 5, blanks(21), value);  // the type's name
      break;
    case field_id::gross_area:
      put(5, 27, blanks(9), value);  // the total gross area
      break;
    case field_id::area:
      put(static_cast<int16_t>(ws.ui.y), 10, blanks(11), value);  // the dimensions no longer hold
      break;
    default:
      break;
  }
}

void begin_entry(workspace& ws, const field& f) {
  ws.ui.max_string_len = last_column(f);
  ws.ui.value_char.clear();
  clear_stored_value(ws, f);
  blank_field(ws, f);
  go(ws.ui.y, ws.ui.x);
}

void echo(workspace& ws, char key) {
  out(std::string(1, key), value);
  ++ws.ui.x;
}

void refuse_building_letter(workspace& ws) {
  clear_bottom();
  con::lighting_io::ScrPutS("Please enter an alphabetic (a-k or n)", 24, 1, con::colour::fails, 1);
  const uint16_t row = ws.ui.y;
  redraw(ws);
  put(static_cast<int16_t>(row), 2, "NA" + blanks(20), value);
  ws.ui.y = row;
  ws.ui.x = 2;
  go(ws.ui.y, ws.ui.x);
}

void show_points(workspace& ws, const space_record& r) {
  put(static_cast<int16_t>(ws.ui.y), 64, fit(fmt::format(FMT_COMPILE(" {:>5}   "), r.totinst), 9), value);
}

void type_control_code(workspace& ws, const field& f, char key) {
  set_control_code(ws.prj.current_space(), f.id == field_id::control_type_1, key);
  print_code(key);
  show_points(ws, ws.prj.current_space());
  go(ws.ui.y, ws.ui.x);
}

void type_text_character(workspace& ws, char key) {
  char* text = main_text(ws, ws.ui.y == 1 ? field_id::description : field_id::date);
  const size_t at = ws.ui.x - 50u;
  // Typing past the end of the text fills the gap with blanks, so the
  // character is kept.
  for (size_t i = strnlen(text, text_size - 1); i < at; ++i) text[i] = ' ';
  text[at] = key;
  echo(ws, key);
}

}  // namespace

bool main_entry_pending(workspace& ws) {
  if (ws.ui.y <= 6) return ws.ui.x < 50 && ws.ui.x != 2 && ws.ui.x != 28;
  if (ws.ui.y <= 8) return ws.ui.x != 18;
  return false;
}

bool at_field_start(workspace& ws, uint16_t x, uint16_t y) { return field_at(ws, x, y, false) != nullptr; }

bool takes_free_text(workspace& ws) {
  const field* f = field_at(ws, ws.ui.x, ws.ui.y, false);
  if (f == nullptr) f = field_at(ws, ws.ui.x, ws.ui.y, true);
  return f != nullptr && is_text_field(f->id);
}

std::optional<uint16_t> field_column_at(workspace& ws, uint16_t x, uint16_t y) {
  for (const field& f : fields) {
    if (!on_row(ws, f, y)) continue;
    const uint16_t left = std::min(f.first, f.shown_at);
    const auto right = static_cast<uint16_t>(std::max<int>(last_column(f), f.shown_at + f.shown_width - 1));
    if (x < left || x > right) continue;
    return is_text_field(f.id) ? x : f.first;
  }
  return std::nullopt;
}

void get_a_digit(workspace& ws) {
  const char key = static_cast<char>(ws.ui.ch1);
  const field* f = field_at(ws, ws.ui.x, ws.ui.y, false);
  if (f != nullptr) {
    begin_entry(ws, *f);
  } else {
    f = field_at(ws, ws.ui.x, ws.ui.y, true);
    if (f == nullptr) return;
  }
  // Within the field being typed; the description and date can also be
  // entered in the middle, after moving there.
  const uint16_t last = is_text_field(f->id) ? last_column(*f) : ws.ui.max_string_len;
  if (ws.ui.x > last || ws.ui.x > last_column(*f)) return;
  switch (f->id) {
    case field_id::control_type_1:
    case field_id::control_type_2:
      type_control_code(ws, *f, key);
      return;
    case field_id::description:
    case field_id::date:
      type_text_character(ws, key);
      return;
    case field_id::building_type:
      if (!building_letter(key)) {
        refuse_building_letter(ws);
        return;
      }
      echo(ws, key);
      ws.ui.value_char += key;
      store_values(ws);
      ws.ui.x = 28;
      go(ws.ui.y, ws.ui.x);
      return;
    default:
      echo(ws, key);
      ws.ui.value_char += key;
      if (f->id == field_id::length || f->id == field_id::width) {
        put_back(static_cast<int16_t>(ws.ui.y), 16, "X", value);
      }
      return;
  }
}

namespace {

// ---- committing: the typed text is read, the engine stores it under the
// field's rule, and the screen shows what became of it ----

void blank_main_results(workspace& ws) {
  for (const auto& [col, width] : {std::pair{34, 8}, std::pair{46, 8}, std::pair{57, 9}}) {
    put(7, static_cast<int16_t>(col), blanks(width), value);
  }
  for (int16_t row : {12, 13, 16, 17, 20}) put(row, 41, blanks(8), value);
  for (const auto& [col, width] : {std::pair{16, 6}, std::pair{37, 16}, std::pair{71, 6}}) {
    put(22, static_cast<int16_t>(col), blanks(width), value);
  }
  put(7, 18, fit(fmt::format(FMT_COMPILE("{:>9.0f}"), ws.prj.design_sum1), 9), value);
  put(8, 18, fit(fmt::format(FMT_COMPILE("{:>9.0f}"), ws.prj.design_sum2), 9), value);
}

// The typed number of a field, read as far as it goes: digits, with one
// full stop and an exponent in a decimal field; a sign only on the MAIN
// SCREEN, where the minus can be typed. No digits reads as 0; an exponent
// beyond the range of double reads as the largest double, which every
// field refuses.
double typed_number(workspace& ws, const field& f) {
  const bool decimal = rule_of(f.id).format == field_format::decimal;
  con::NumberForm form;
  form.sign = ws.ui.screen_switch == main_screen;
  form.fraction = decimal;
  form.exponent = decimal;
  form.fill = false;
  form.largest = std::numeric_limits<double>::max();
  return con::read_number(ws.ui.value_char, form).value_or(0.0);
}

void accepted(workspace& ws) { ws.ui.clear = 0; }

void refuse(workspace& ws, const field& f, uint16_t message) {
  blank_field(ws, f);
  if (message != 0) error_print(ws, message);
}

// Shows a whole number right-aligned in `width` columns.
void show_whole(workspace& ws, const field& f, int v, int width) {
  show_at(ws, f, fmt::format(FMT_COMPILE("{:>{}}"), v, width));
}

// Shows a decimal number right-aligned in `width` columns with `places`
// decimals.
void show_decimal(workspace& ws, const field& f, double v, int width, int places) {
  show_at(ws, f, fmt::format(FMT_COMPILE("{:>{}.{}f}"), v, width, places));
}

void commit_building_type(workspace& ws) {
  const char letter = ws.ui.value_char.empty() ? 'N' : ws.ui.value_char[0];
  const uint16_t slot = slot_of_row(ws);
  if (!set_building_type(ws.prj, slot, letter).stored) return;
  const uint16_t type = ws.prj.building_type[slot];
  const auto y = static_cast<int16_t>(ws.ui.y);
  if (type == 0) {
    put(y, 2, "NA", value);
    put(y, 5, blanks(17), value);
    return;
  }
  const std::string_view name = std::string_view(building_string[type - 1]).substr(0, 21);
  put(y, 2, std::string(1, con::ascii::to_upper(letter)) + "  " + std::string(name), value);
  accepted(ws);
}

// Exterior areas measured in feet of length rather than square feet.
bool metric_unit(int code) { return code == 1 || code == 2 || code == 6; }

// What the screen shows after a number field's commit.
void show_refusal(workspace& ws, const field& f, uint16_t message) {
  switch (f.id) {
    case field_id::space_type:
      // The line keeps the type it had before the entry.
      ws.prj.current_space().space = static_cast<uint16_t>(ws.ui.storespace);
      break;
    case field_id::length:
    case field_id::width:
      put(static_cast<int16_t>(ws.ui.y), 16, " ", value);
      break;
    default:
      break;
  }
  refuse(ws, f, message);
}

void show_stored(workspace& ws, const field& f) {
  const space_record& r = ws.prj.current_space();
  const exterior_record& e = ws.prj.current_exterior();
  const auto y = static_cast<int16_t>(ws.ui.y);
  switch (f.id) {
    case field_id::gross_area:
      show_decimal(ws, f, ws.prj.gross_area[slot_of_row(ws)], 8, 0);
      break;
    case field_id::clp:
      show_decimal(ws, f, ws.prj.design_sum1, 9, 0);
      break;
    case field_id::exterior_watts:
      show_decimal(ws, f, ws.prj.design_sum2, 9, 0);
      break;
    case field_id::space_type:
      show_whole(ws, f, r.space, 4);
      print_space_type(ws);
      break;
    case field_id::length:
    case field_id::width:
      show_whole(ws, f, f.id == field_id::length ? r.dim1 : r.dim2, 3);
      put(y, 16, "X", value);
      break;
    case field_id::area:
      show_decimal(ws, f, r.area, 7, 0);
      break;
    case field_id::ceiling_height:
      show_decimal(ws, f, r.clght, 6, 1);
      break;
    case field_id::identical_spaces:
      show_whole(ws, f, r.idnum, 3);
      break;
    case field_id::count_1:
    case field_id::count_2:
      show_whole(ws, f, f.id == field_id::count_1 ? r.num_cntrl1 : r.num_cntrl2, 2);
      break;
    case field_id::area_code:
      show_whole(ws, f, e.acode, 3);
      put(y, 58, metric_unit(e.acode) ? " ft  " : " ft\xFD ", value);
      break;
    case field_id::area_or_length:
      show_decimal(ws, f, e.alength, 12, 2);
      break;
    default:
      break;
  }
}

// TASKS: the whole controls line is calculated and drawn again.
void show_tasks(workspace& ws) {
  calc_controls_line(ws.prj);
  go(ws.ui.y, 1);
  print_record(ws, ws.prj.record_pointer - 1);
}

void commit_number(workspace& ws, const field& f) {
  const set_outcome outcome = set_typed_number(ws.prj, f.id, typed_number(ws, f), slot_of_row(ws));
  if (!outcome.stored) {
    show_refusal(ws, f, outcome.message);
    return;
  }
  show_stored(ws, f);
  accepted(ws);
  if (f.id == field_id::tasks) show_tasks(ws);
  if (f.id == field_id::count_1 || f.id == field_id::count_2) show_points(ws, ws.prj.current_space());
}

void commit_space_label(workspace& ws, const field& f) {
  set_space_label(ws.prj, ws.ui.value_char);
  show_at(ws, f, ws.prj.current_space().space_num);
  accepted(ws);
}

void commit(workspace& ws, const field& f) {
  switch (f.id) {
    case field_id::building_type:
      commit_building_type(ws);
      return;
    case field_id::space_num:
      commit_space_label(ws, f);
      return;
    case field_id::control_type_1:
    case field_id::control_type_2:
      return;  // a control type is stored as it is typed
    default:
      commit_number(ws, f);
      return;
  }
}

}  // namespace

void store_values(workspace& ws) {
  const bool main = ws.ui.screen_switch == main_screen;
  if (main) {
    con::_displaycursor(0);
    blank_main_results(ws);
  }
  const field* f = field_at(ws, ws.ui.x, ws.ui.y, true);
  if (f != nullptr && !is_text_field(f->id)) {
    const uint16_t row = ws.ui.y;
    ws.ui.x = f->first;
    commit(ws, *f);
    ws.ui.value_char.clear();
    ws.ui.y = row;
    ws.ui.x = f->first;
  }
  if (main) con::_displaycursor(1);
  go(ws.ui.y, ws.ui.x);
}

namespace {

struct field_span {
  uint16_t screen;
  uint16_t row_first, row_last;
  uint16_t from, to, start;
};

// Cursor columns of each field and the field's first column, for Backspace
// and Delete; the last column of each range is the one after a full entry.
constexpr field_span spans[] = {
    {main_screen, 1, 4, 2, 4, 2},         {main_screen, 1, 4, 28, 36, 28},      {main_screen, 1, 4, 50, 80, 50},
    {main_screen, 7, 8, 18, 27, 18},      {space_screen, 5, 21, 2, 5, 1},       {space_screen, 5, 21, 6, 11, 6},
    {space_screen, 5, 21, 12, 15, 12},    {space_screen, 5, 21, 18, 21, 18},    {space_screen, 5, 21, 22, 29, 22},
    {space_screen, 5, 21, 30, 36, 30},    {space_screen, 5, 21, 41, 43, 41},    {controls_screen, 5, 21, 28, 31, 28},
    {controls_screen, 5, 21, 33, 33, 33}, {controls_screen, 5, 21, 43, 45, 43}, {controls_screen, 5, 21, 48, 48, 48},
    {controls_screen, 5, 21, 59, 61, 59}, {exterior_screen, 5, 21, 1, 3, 1},    {exterior_screen, 5, 21, 46, 58, 46},
};

std::optional<uint16_t> span_start(workspace& ws, uint16_t x, uint16_t y) {
  for (const field_span& s : spans) {
    if (s.screen == ws.ui.screen_switch && y >= s.row_first && y <= s.row_last && x >= s.from && x <= s.to) {
      return s.start;
    }
  }
  return std::nullopt;
}

// A TYPE entry erased to nothing gives the line its type back: a line
// without a type would silently drop out of the saved project.
void restore_space_type(workspace& ws) {
  space_record& r = ws.prj.current_space();
  r.space = static_cast<uint16_t>(ws.ui.storespace);
  if (r.space != 0) put(static_cast<int16_t>(ws.ui.y), 6, fmt::format(FMT_COMPILE("{:>4}"), r.space), value);
  print_space_type(ws);
}

}  // namespace

void print_a_backspace(workspace& ws, uint16_t& x, uint16_t y, int flag) {
  const std::optional<uint16_t> start = span_start(ws, x, y);
  if (!start) return;
  const uint16_t s = *start;
  if (flag == 0 ? x <= s : x < s) return;
  const bool main_text_field = ws.ui.screen_switch == main_screen && s == 50 && y <= 2;
  std::string text =
      main_text_field ? std::string(main_text(ws, y == 1 ? field_id::description : field_id::date)) : ws.ui.value_char;
  const size_t at = static_cast<size_t>((flag == 0 ? x - 1 : x) - s);
  if (at >= text.size()) return;
  if (flag == 0) --x;
  text.erase(at, 1);
  if (main_text_field) {
    char* target = main_text(ws, y == 1 ? field_id::description : field_id::date);
    std::memset(target, 0, text_size);
    std::memcpy(target, text.data(), text.size());
  } else {
    ws.ui.value_char = text;
  }
  put(static_cast<int16_t>(y), static_cast<int16_t>(s), text + " ", value);
  if (ws.ui.screen_switch == space_screen && s == 6 && text.empty()) restore_space_type(ws);
  go(y, x);
}

void end_key(workspace& ws) {
  if (ws.ui.y == 1) ws.ui.x = static_cast<uint16_t>(strnlen(ws.prj.building_descrip, text_size - 1) + 50);
  if (ws.ui.y == 2) ws.ui.x = static_cast<uint16_t>(strnlen(ws.prj.date, text_size - 1) + 50);
  go(ws.ui.y, ws.ui.x);
}

}  // namespace lighting
