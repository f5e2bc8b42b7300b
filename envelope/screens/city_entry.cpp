#include "envelope/screens/city_entry.h"

#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/widgets/entry.h"
#include "envelope/engine/city.h"
#include "envelope/engine/extreme.h"
#include "envelope/engine/field_rules.h"
#include "envelope/engine/project.h"
#include "envelope/screens/help.h"
#include "envelope/screens/messages.h"
#include "envelope/screens/wall_checks.h"
#include "envelope/screens/wall_screen.h"
#include "envelope/screens/workspace.h"

namespace envelope {

namespace {

using con::colour::value;

constexpr int16_t list_left = 45;
constexpr int16_t list_right = 79;

void put_cursor(workspace& ws, int16_t row, int16_t col) {
  ws.ui.cursor_row = row;
  ws.ui.cursor_col = col;
  restore_cursor(ws);
}

void refuse_city(workspace& ws) {
  ws.ui.results_shown = 0;
  wall_message(ws, incorrect_city_message, con::colour::message);
  // The number and the whole site name go.
  put_text(1, 9, value, std::string(32, ' ').c_str());
  put_cursor(ws, 1, 9);
}

void show_site(workspace& ws, const char* site_text) {
  put_text(1, 9, value, ws.proj.city_text);
  blank_site_name();
  put_text(1, 15, value, site_text);
}

// The help of the mode decides: Esc keeps the data and the previous city,
// any other key clears the data and runs the prescriptive check.
void enter_extreme_mode(workspace& ws) {
  show_code_label(ws);
  const int16_t key = show_help_box(ws, 12, 4, extreme_site_help);
  if (key == con::key::esc) {
    cancel_extreme_site(ws.proj);
    redraw_wall_values(ws);
    return;
  }
  confirm_extreme_site(ws.proj);
  redraw_wall_values(ws);
  prescriptive_on_screen(ws);
}

// Reads up to `count` characters at the cursor; false on Esc.
bool read_alnum(std::span<char> buffer, int16_t count, const con::ClickedText& clicked = {}) {
  std::memset(buffer.data(), 0, buffer.size());
  return con::get_alnum_strg(buffer, count, clicked) != 27;
}

void list_sites(const int16_t (&numbers)[city_count], int16_t count) {
  put_text(4, 46, con::colour::message, std::string(33, ' ').c_str());
  char line[site_text_size + 8];
  for (int16_t i = 0; i < count && 4 + i < 24; ++i) {
    format_list_line(numbers[i], line);
    put_text(static_cast<int16_t>(4 + i), 46, con::colour::message, line);
  }
}

// Steps 3 and 4: the state id until a valid one is typed; false on Esc.
bool read_state(int16_t (&numbers)[city_count], int16_t& count) {
  for (;;) {
    put_text(2, 55, con::colour::message, "City list for __");
    put_text(3, 47, con::colour::message, "Enter State/Province Abbreviation");
    con::_settextposition(2, 69);
    char id[3];
    if (!read_alnum(id, 2)) return false;
    count = match_state(id, numbers);
    if (count > 0) return true;
    put_text(4, 48, con::colour::fails, "Please enter a valid state id");
  }
}

}  // namespace

int16_t accept_city_on_screen(workspace& ws) {
  const int16_t mode_before = ws.proj.extreme_climate;
  const city_outcome outcome = accept_city(ws.proj);
  if (outcome.result != 0) {
    refuse_city(ws);
    return 1;
  }
  show_site(ws, outcome.site_text);
  set_extreme_mode(ws.proj, outcome.extreme_mode);
  if (outcome.leave_extreme) {
    leave_extreme_mode(ws.proj);
    erase_results(ws);
  }
  if (ws.proj.extreme_climate != mode_before) show_mode_line(ws);
  restore_cursor(ws);
  if (ws.proj.extreme_entry_pending) enter_extreme_mode(ws);
  return 0;
}

int16_t city_list(workspace& ws) {
  put_text(1, 1, con::colour::label, "CITY:   ");
  put_text(1, 9, value, std::string(32, ' ').c_str());
  draw_double_box(1, list_left, 24, list_right, con::colour::message);
  int16_t numbers[city_count];
  int16_t count = 0;
  if (!read_state(numbers, count)) {
    put_cursor(ws, 1, 9);
    return 27;
  }
  list_sites(numbers, count);
  con::_settextcolor(value);
  con::_settextposition(1, 9);
  char typed[sizeof ws.proj.city_text];
  // A click on a listed city types its number.
  const auto clicked = [&numbers, count](int row, int col) -> std::optional<std::string> {
    const int i = row - 4;
    if (i < 0 || i >= count || row >= 24 || col < list_left + 1 || col > list_right - 1) return std::nullopt;
    return std::to_string(numbers[i]);
  };
  if (!read_alnum(typed, rule_of(input_field::city).width, clicked)) {
    put_cursor(ws, 1, 9);
    return 27;
  }
  // The redisplay that follows accepts the chosen city; it must find the
  // city before the list as the previous one, for Esc at the question of an
  // extreme-climate site to go back to it.
  const int16_t city_before = ws.proj.city_index;
  const city_outcome chosen = choose_listed_city(ws.proj, typed);
  ws.proj.city_index = city_before;
  put_text(1, 1, con::colour::label, "CITY:   ");
  show_site(ws, chosen.site_text);
  put_cursor(ws, 2, 15);
  return 1;
}

}  // namespace envelope
