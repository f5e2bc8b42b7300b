#include "lighting/screens/field_editor.h"

#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/text/ascii.h"
#include "console/text/format.h"
#include "console/text/numbers.h"
#include "console/widgets/messages.h"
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

using con::format;
using con::colour::value;

enum class field_kind {
  description,
  date,
  building_type,
  gross_area,
  clp,
  exterior_watts,
  space_num,
  space_type,
  length,
  width,
  area,
  ceiling_height,
  spaces,
  tasks,
  control_type_1,
  count_1,
  control_type_2,
  count_2,
  area_code,
  area_or_length,
};

// A field: where it stands, the last column typing reaches, and where and
// how wide its value is shown.
struct field {
  field_kind kind;
  uint16_t screen;
  uint16_t row_first, row_last;
  uint16_t first, last;
  uint16_t shown_at, shown_width;
};

constexpr uint16_t data_first = 5;
constexpr uint16_t data_last = 21;

constexpr field fields[] = {
    {field_kind::description, main_screen, 1, 1, 50, 79, 50, 30},
    {field_kind::date, main_screen, 2, 2, 50, 79, 50, 30},
    {field_kind::building_type, main_screen, 2, 4, 2, 2, 2, 2},
    {field_kind::gross_area, main_screen, 2, 4, 28, 35, 28, 8},
    {field_kind::clp, main_screen, 7, 7, 18, 26, 18, 9},
    {field_kind::exterior_watts, main_screen, 8, 8, 18, 26, 18, 9},
    {field_kind::space_num, space_screen, data_first, data_last, 1, 4, 1, 4},
    {field_kind::space_type, space_screen, data_first, data_last, 6, 8, 6, 4},
    {field_kind::length, space_screen, data_first, data_last, 12, 14, 12, 3},
    {field_kind::width, space_screen, data_first, data_last, 18, 20, 18, 3},
    {field_kind::area, space_screen, data_first, data_last, 22, 28, 22, 7},
    {field_kind::ceiling_height, space_screen, data_first, data_last, 30, 34, 30, 6},
    {field_kind::spaces, space_screen, data_first, data_last, 41, 42, 40, 3},
    {field_kind::tasks, controls_screen, data_first, data_last, 28, 30, 28, 3},
    {field_kind::control_type_1, controls_screen, data_first, data_last, 33, 33, 33, 9},
    {field_kind::count_1, controls_screen, data_first, data_last, 43, 44, 43, 2},
    {field_kind::control_type_2, controls_screen, data_first, data_last, 48, 48, 48, 9},
    {field_kind::count_2, controls_screen, data_first, data_last, 59, 60, 59, 2},
    {field_kind::area_code, exterior_screen, data_first, data_last, 1, 2, 1, 3},
    {field_kind::area_or_length, exterior_screen, data_first, data_last, 46, 57, 46, 12},
};

bool on_row(workspace& ws, const field& f, uint16_t y) {
  return ws.ui.screen_switch == f.screen && y >= f.row_first && y <= f.row_last;
}

// The field whose first column is `x`, or whose entry the cursor at `x`
// continues (right of the first column, at most one past the last).
const field* field_at(workspace& ws, uint16_t x, uint16_t y, bool pending) {
  for (const field& f : fields) {
    if (!on_row(ws, f, y)) continue;
    if (!pending && x == f.first) return &f;
    if (pending && x > f.first && x <= f.last + 1) return &f;
  }
  return nullptr;
}

void show_at(workspace& ws, const field& f, const std::string& text) {
  put(static_cast<int16_t>(ws.ui.y), static_cast<int16_t>(f.shown_at), fit(text, f.shown_width), value);
}

void blank_field(workspace& ws, const field& f) { show_at(ws, f, blanks(f.shown_width)); }

uint16_t slot_of_row(workspace& ws) { return static_cast<uint16_t>(ws.ui.y - 1); }

bool is_text_field(field_kind k) { return k == field_kind::description || k == field_kind::date; }

char* main_text(workspace& ws, field_kind k) {
  return k == field_kind::description ? ws.prj.building_descrip : ws.prj.date;
}

// ---- beginning an entry: the stored value is cleared at once ----

void clear_stored_value(workspace& ws, const field& f) {
  space_record& r = ws.prj.current_space();
  switch (f.kind) {
    case field_kind::description:
    case field_kind::date:
      std::memset(main_text(ws, f.kind), 0, text_size);
      break;
    case field_kind::building_type:
      ws.prj.building_type[slot_of_row(ws)] = 0;
      put(static_cast<int16_t>(ws.ui.y), 5, blanks(21), value);
      break;
    case field_kind::gross_area:
      ws.prj.gross_area[slot_of_row(ws)] = 0.0;
      ws.prj.tot_gross = 0.0;
      put(5, 27, blanks(9), value);
      break;
    case field_kind::clp:
      ws.prj.design_sum1 = 0.0;
      break;
    case field_kind::exterior_watts:
      ws.prj.design_sum2 = 0.0;
      break;
    case field_kind::space_num:
      std::memcpy(r.space_num, "    ", label_size);
      break;
    case field_kind::space_type:
      ws.ui.storespace = static_cast<int16_t>(r.space);
      r.space = 0;
      break;
    case field_kind::length:
      r.dim1 = 0;
      break;
    case field_kind::width:
      r.dim2 = 0;
      break;
    case field_kind::area:
      r.dim1 = 0;
      r.dim2 = 0;
      put(static_cast<int16_t>(ws.ui.y), 10, blanks(11), value);  // the dimensions no longer hold
      break;
    case field_kind::ceiling_height:
      r.clght = 0.0;
      break;
    case field_kind::spaces:
      r.idnum = 1;
      break;
    case field_kind::tasks:
      r.tasks = -1;
      break;
    case field_kind::control_type_1:
      r.code1 = '0';
      break;
    case field_kind::control_type_2:
      r.code2 = '0';
      break;
    case field_kind::count_1:
      r.num_cntrl1 = 0;
      break;
    case field_kind::count_2:
      r.num_cntrl2 = 0;
      break;
    case field_kind::area_code:
      ws.prj.current_exterior().acode = 0;
      break;
    case field_kind::area_or_length:
      ws.prj.current_exterior().alength = 0.0;
      break;
  }
}

void begin_entry(workspace& ws, const field& f) {
  ws.ui.max_string_len = f.last;
  ws.ui.value_char.clear();
  clear_stored_value(ws, f);
  blank_field(ws, f);
  go(ws.ui.y, ws.ui.x);
}

void echo(workspace& ws, char key) {
  out(std::string(1, key), value);
  ++ws.ui.x;
}

bool building_letter(char key) {
  const char upper = con::ascii::to_upper(key);
  return (upper >= 'A' && upper <= 'K') || upper == 'N';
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
  put(static_cast<int16_t>(ws.ui.y), 64, fit(format(" %5u   ", r.totinst), 9), value);
}

void type_control_code(workspace& ws, const field& f, char key) {
  set_control_code(ws.prj.current_space(), f.kind == field_kind::control_type_1, key);
  print_code(key);
  show_points(ws, ws.prj.current_space());
  go(ws.ui.y, ws.ui.x);
}

void type_text_character(workspace& ws, char key) {
  char* text = main_text(ws, ws.ui.y == 1 ? field_kind::description : field_kind::date);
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
  const uint16_t last = is_text_field(f->kind) ? f->last : ws.ui.max_string_len;
  if (ws.ui.x > last || ws.ui.x > f->last) return;
  switch (f->kind) {
    case field_kind::control_type_1:
    case field_kind::control_type_2:
      type_control_code(ws, *f, key);
      return;
    case field_kind::description:
    case field_kind::date:
      type_text_character(ws, key);
      return;
    case field_kind::building_type:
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
      if (f->kind == field_kind::length || f->kind == field_kind::width) {
        put_back(static_cast<int16_t>(ws.ui.y), 16, "X", value);
      }
      return;
  }
}

namespace {

// ---- committing ----

void blank_main_results(workspace& ws) {
  for (const auto& [col, width] : {std::pair{34, 8}, std::pair{46, 8}, std::pair{57, 9}}) {
    put(7, static_cast<int16_t>(col), blanks(width), value);
  }
  for (int16_t row : {12, 13, 16, 17, 20}) put(row, 41, blanks(8), value);
  for (const auto& [col, width] : {std::pair{16, 6}, std::pair{37, 16}, std::pair{71, 6}}) {
    put(22, static_cast<int16_t>(col), blanks(width), value);
  }
  put(7, 18, fit(format("%9.0lf", ws.prj.design_sum1), 9), value);
  put(8, 18, fit(format("%9.0lf", ws.prj.design_sum2), 9), value);
}

// A typed number: digits with one full stop; a sign only on the MAIN
// SCREEN, where the minus can be typed. No digits reads as 0.
double typed_number(workspace& ws, bool fraction) {
  con::NumberForm form;
  form.sign = ws.ui.screen_switch == main_screen;
  form.fraction = fraction;
  form.fill = false;
  return con::read_number(ws.ui.value_char, form).value_or(0.0);
}

constexpr double largest_integer = 32767.0;

int typed_integer(workspace& ws) {
  const double v = typed_number(ws, false);
  return static_cast<int>(v > largest_integer ? largest_integer : v);
}

void mark_space_and_controls(workspace& ws) {
  space_record& r = ws.prj.current_space();
  r.part_space = line_incomplete;
  r.part_cntrl = line_incomplete;
}

void accepted(workspace& ws) { ws.ui.clear = 0; }

void commit_main(workspace& ws, const field& f) {
  const double v = typed_number(ws, true);
  double* target = nullptr;
  switch (f.kind) {
    case field_kind::building_type: {
      const char upper = con::ascii::to_upper(ws.ui.value_char.empty() ? 'N' : ws.ui.value_char[0]);
      const uint16_t type = upper == 'N' ? 0 : static_cast<uint16_t>(upper - 'A' + 1);
      ws.prj.building_type[slot_of_row(ws)] = type;
      if (type == 0) {
        put(static_cast<int16_t>(ws.ui.y), 2, "NA", value);
        put(static_cast<int16_t>(ws.ui.y), 5, blanks(17), value);
        return;
      }
      put(static_cast<int16_t>(ws.ui.y), 2, format("%c  %s", upper, std::string(building_string[type - 1], 21).c_str()),
          value);
      accepted(ws);
      return;
    }
    case field_kind::gross_area:
      target = &ws.prj.gross_area[slot_of_row(ws)];
      break;
    case field_kind::clp:
      target = &ws.prj.design_sum1;
      break;
    case field_kind::exterior_watts:
      target = &ws.prj.design_sum2;
      break;
    default:
      return;
  }
  if (v < 0.0) {
    *target = 0.0;
    blank_field(ws, f);
    return;
  }
  *target = v;
  show_at(ws, f, format(f.shown_width == 8 ? "%8.0lf" : "%9.0lf", v));
  accepted(ws);
}

void refuse(workspace& ws, const field& f, uint16_t message) {
  blank_field(ws, f);
  if (message != 0) error_print(ws, message);
}

// The last space type that can be typed; the codes above it are chosen from
// the space type list.
constexpr int last_typed_space_type = 131;

void commit_space_type(workspace& ws, const field& f, space_record& r) {
  const int v = typed_integer(ws);
  if (v < 1 || v > last_typed_space_type) {
    r.space = static_cast<uint16_t>(ws.ui.storespace);
    refuse(ws, f, msg_space_type_out_of_range);
    return;
  }
  r.space = static_cast<uint16_t>(v);
  show_at(ws, f, format("%4d", v));
  print_space_type(ws);
  mark_space_and_controls(ws);
  accepted(ws);
}

void commit_dimension(workspace& ws, const field& f, space_record& r) {
  const int v = typed_integer(ws);
  uint16_t& dim = f.kind == field_kind::length ? r.dim1 : r.dim2;
  if (v < 1) {
    dim = 0;
    put(static_cast<int16_t>(ws.ui.y), 16, " ", value);
    refuse(ws, f, msg_space_type_out_of_range);
    return;
  }
  dim = static_cast<uint16_t>(v);
  show_at(ws, f, format("%3d", v));
  put(static_cast<int16_t>(ws.ui.y), 16, "X", value);
  mark_space_and_controls(ws);
  accepted(ws);
}

// A decimal field of the lists, accepted within (0, largest]; a refusal
// stores 0 and blanks it.
bool commit_decimal(workspace& ws, const field& f, double& target, double largest, const char* fmt) {
  const double v = typed_number(ws, true);
  if (!(v > 0.0) || v > largest) {
    target = 0.0;
    refuse(ws, f, 0);
    return false;
  }
  target = v;
  show_at(ws, f, format(fmt, v));
  accepted(ws);
  return true;
}

constexpr double largest_area = 9999999.0;
constexpr double largest_ceiling = 500.0;
constexpr double largest_length = 999999999.0;

void commit_space(workspace& ws, const field& f) {
  space_record& r = ws.prj.current_space();
  switch (f.kind) {
    case field_kind::space_num: {
      const std::string label = ws.ui.value_char.substr(0, 4);
      std::memcpy(r.space_num, "    ", label_size);
      std::memcpy(r.space_num, label.data(), label.size());
      show_at(ws, f, r.space_num);
      if (std::strcmp(r.space_num, "    ") != 0) mark_space_and_controls(ws);
      accepted(ws);
      return;
    }
    case field_kind::space_type:
      commit_space_type(ws, f, r);
      return;
    case field_kind::length:
    case field_kind::width:
      commit_dimension(ws, f, r);
      return;
    case field_kind::area:
      if (commit_decimal(ws, f, r.area, largest_area, "%7.0lf")) mark_space_and_controls(ws);
      return;
    case field_kind::ceiling_height:
      if (commit_decimal(ws, f, r.clght, largest_ceiling, "%6.1lf")) r.part_space = line_incomplete;
      return;
    case field_kind::spaces: {
      const int v = typed_integer(ws);
      r.idnum = static_cast<uint16_t>(v < 1 || v > 99 ? 1 : v);
      if (v < 1 || v > 99) {
        refuse(ws, f, 0);
        return;
      }
      show_at(ws, f, format("%3d", v));
      r.part_space = line_incomplete;
      accepted(ws);
      return;
    }
    default:
      return;
  }
}

void commit_controls(workspace& ws, const field& f) {
  space_record& r = ws.prj.current_space();
  const int v = typed_integer(ws);
  switch (f.kind) {
    case field_kind::tasks:
      r.tasks = static_cast<int16_t>(v);
      r.part_cntrl = line_incomplete;
      accepted(ws);
      calc_controls_line(ws.prj);
      go(ws.ui.y, 1);
      print_record(ws, ws.prj.record_pointer - 1);
      return;
    case field_kind::count_1:
    case field_kind::count_2: {
      const bool first = f.kind == field_kind::count_1;
      (first ? r.num_cntrl1 : r.num_cntrl2) = static_cast<int16_t>(v);
      show_at(ws, f, format("%2d", v));
      if (first || v != 0) r.part_cntrl = line_incomplete;
      accepted(ws);
      r.totinst = installed_points(r);
      show_points(ws, r);
      return;
    }
    default:
      return;
  }
}

bool metric_unit(int code) { return code == 1 || code == 2 || code == 6; }

void commit_exterior(workspace& ws, const field& f) {
  exterior_record& e = ws.prj.current_exterior();
  if (f.kind == field_kind::area_code) {
    const int v = typed_integer(ws);
    if (v < 1 || v > exterior_code_count) {
      e.acode = 0;
      refuse(ws, f, msg_area_code_out_of_range);
      return;
    }
    e.acode = static_cast<uint16_t>(v);
    show_at(ws, f, format("%*d", 3, v));
    put(static_cast<int16_t>(ws.ui.y), 58, metric_unit(v) ? " ft  " : " ft\xFD ", value);
    e.part_rec = line_incomplete;
    accepted(ws);
    return;
  }
  if (commit_decimal(ws, f, e.alength, largest_length, "%12.2lf")) e.part_rec = line_incomplete;
}

}  // namespace

void store_values(workspace& ws) {
  const bool main = ws.ui.screen_switch == main_screen;
  if (main) {
    con::_displaycursor(0);
    blank_main_results(ws);
  }
  const field* f = field_at(ws, ws.ui.x, ws.ui.y, true);
  if (f != nullptr && !is_text_field(f->kind)) {
    const uint16_t row = ws.ui.y;
    ws.ui.x = f->first;
    switch (ws.ui.screen_switch) {
      case main_screen:
        commit_main(ws, *f);
        break;
      case space_screen:
        commit_space(ws, *f);
        break;
      case controls_screen:
        commit_controls(ws, *f);
        break;
      default:
        commit_exterior(ws, *f);
        break;
    }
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
  if (r.space != 0) put(static_cast<int16_t>(ws.ui.y), 6, format("%4d", r.space), value);
  print_space_type(ws);
}

}  // namespace

void print_a_backspace(workspace& ws, uint16_t& x, uint16_t y, int flag) {
  const std::optional<uint16_t> start = span_start(ws, x, y);
  if (!start) return;
  const uint16_t s = *start;
  if (flag == 0 ? x <= s : x < s) return;
  const bool main_text_field = ws.ui.screen_switch == main_screen && s == 50 && y <= 2;
  std::string text = main_text_field ? std::string(main_text(ws, y == 1 ? field_kind::description : field_kind::date))
                                     : ws.ui.value_char;
  const size_t at = static_cast<size_t>((flag == 0 ? x - 1 : x) - s);
  if (at >= text.size()) return;
  if (flag == 0) --x;
  text.erase(at, 1);
  if (main_text_field) {
    char* target = main_text(ws, y == 1 ? field_kind::description : field_kind::date);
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
