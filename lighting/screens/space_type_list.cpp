/*
 * Pages, moves and searches through a catalogue of space types grouped in categories, shown as a
 * window of 15 screen lines. The caller holds the position and the cursor row; the functions
 * change them through references and keep no state between calls. A category's title takes a line
 * of its own, so a walk from one category into another counts two rows instead of one. Pages are
 * drawn from row 5 here, which puts a title there and the first entry on row 6.
 */
#include "lighting/screens/space_type_list.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <string_view>

#include "console/screen/colours.h"
#include "console/screen/keys.h"
#include "console/screen/platform.h"
#include "console/text/ascii.h"
#include "console/text/columns.h"
#include "lighting/engine/code_set.h"
#include "lighting/engine/project.h"
#include "lighting/screens/popup.h"
#include "lighting/screens/workspace.h"
#include "lighting/tables/tables.h"

namespace lighting {

namespace {

using popup::extended;
using popup::read_key;
using popup::write_at;

constexpr int16_t page_lines = 15;
constexpr int16_t top_entry_row = 6;
constexpr int16_t page_steps = 15;
constexpr int16_t search_row = 22;
constexpr int16_t search_column = 29;
constexpr size_t search_length = 45;
constexpr int16_t not_found_row = 23;

int16_t members(int16_t s) { return static_cast<int16_t>(spaces[s].number); }
uint16_t code_at(int16_t s, int16_t d) { return spaces[s].id[d]; }
bool last_of_catalogue(int16_t s, int16_t d) { return s == category_count && d == members(s) - 1; }

void title_line(int16_t row, int16_t s) {
  // The blanks wipe columns 22 to 77; otherwise the value of an entry drawn here before would stay
  // beside the title at columns 65 to 70.
  write_at(row, 22, std::string(56, ' '));
  write_at(row, 22, con::left_aligned(spaces[s].category, 45));
}

void entry_line(workspace& ws, int16_t row, int16_t s, int16_t d) {
  const uint16_t code = code_at(s, d);
  write_at(row, 22, std::string(56, ' '));
  write_at(row, 22, fmt::format(FMT_COMPILE(" {:>3}  "), code) + con::left_aligned(sp_val[code], 41));
  write_at(row, 65, fmt::format(FMT_COMPILE("{:>6.2f}"), upd_table(ws.prj.temp_yr_flag)[code]));
}

// The entry after (s, d), from a category's last to the next one's first;
// the last of the catalogue stays.
void next_entry(int16_t& s, int16_t& d) {
  if (last_of_catalogue(s, d)) return;
  if (++d == members(s)) {
    ++s;
    d = 0;
  }
}

bool contains(std::string_view text, std::string_view wanted) {
  if (wanted.size() > text.size()) return false;
  for (size_t at = 0; at + wanted.size() <= text.size(); ++at)
    if (con::ascii::equal_ignoring_case(text.substr(at, wanted.size()), wanted)) return true;
  return false;
}

bool matches_at(int16_t s, int16_t d, std::string_view text) {
  return contains(spaces[s].category, text) || contains(sp_val[code_at(s, d)], text);
}

// The search text typed at row 22; Enter alone keeps `text`.
void read_search_text(std::string& text) {
  std::string typed;
  con::_settextposition(search_row, search_column);
  for (int key = read_key(); key != con::key::enter; key = read_key()) {
    // After the pop, typed.size() is the offset of the removed character: with two typed at
    // columns 29 and 30, the blank and the cursor go to column 30.
    if (key == con::key::backspace && !typed.empty()) {
      typed.pop_back();
      write_at(search_row, static_cast<int16_t>(search_column + typed.size()), " ");
      con::_settextposition(search_row, static_cast<int16_t>(search_column + typed.size()));
    } else if (key >= ' ' && key <= '~' && typed.size() < search_length) {
      // The field is blanked only at the first character, so Enter alone leaves what stands there.
      if (typed.empty()) write_at(search_row, search_column, std::string(40, ' '));
      typed += static_cast<char>(key);
      write_at(search_row, static_cast<int16_t>(search_column + typed.size() - 1), std::string(1, typed.back()));
    }
  }
  if (!typed.empty()) text = typed;
}

// One search step from `from`: the found entry, or false.
bool search_step(std::string_view text, int16_t& from_s, int16_t& from_d, int16_t& found_s, int16_t& found_d) {
  if (matches_at(from_s, from_d, text)) next_entry(from_s, from_d);
  for (int16_t s = from_s; s <= category_count; ++s) {
    // The title of the starting category is passed over, since a hit there would lead back to
    // entry 0 even when the search has already gone past it.
    if (s != from_s && contains(spaces[s].category, text)) {
      found_s = s;
      found_d = 0;
      return true;
    }
    for (int16_t d = s == from_s ? from_d : 0; d < members(s); ++d) {
      if (contains(sp_val[code_at(s, d)], text)) {
        found_s = s;
        found_d = d;
        return true;
      }
    }
  }
  return false;
}

// The failed search's line, in the message colour whatever the list's.
void show_not_found() {
  const int16_t colour = con::_settextcolor(con::colour::message);
  write_at(not_found_row, 22, " String not found...Press any key to continue> ");
  con::_settextcolor(colour);
}

}  // namespace

void prnscrn_spaces(workspace& ws, int16_t space_index, int16_t descrip_index, int16_t row) {
  int16_t written = 0;
  for (int16_t s = space_index; s <= category_count && written < page_lines; ++s) {
    title_line(static_cast<int16_t>(row + written++), s);
    for (int16_t d = s == space_index ? descrip_index : 0; d < members(s) && written < page_lines; ++d)
      entry_line(ws, static_cast<int16_t>(row + written++), s, d);
  }
  // Rows left over at the end of the catalogue are blanked, so that nothing of the page before
  // shows.
  for (; written < page_lines; ++written) write_at(static_cast<int16_t>(row + written), 21, std::string(56, ' '));
}

// Adds up rows on the way from the page start to the entry: one per entry, two when leaving a
// category's last entry, because a title lies between. From (2, 3) in a category of 5 to (3, 0)
// the row goes 6, 7, 9. The start must not lie after the entry, since the walk only goes forward.
int16_t find_position(int16_t start_indx, int16_t start_desc, int16_t s_indx, int16_t s_desc) {
  int16_t row = top_entry_row;
  for (int16_t s = start_indx, d = start_desc; s != s_indx || d != s_desc; next_entry(s, d))
    row = static_cast<int16_t>(row + (d == members(s) - 1 ? 2 : 1));
  return row;
}

void find_start(int16_t s_indx, int16_t s_desc, int16_t lin, int16_t& start_indx, int16_t& start_desc) {
  start_indx = s_indx;
  start_desc = s_desc;
  for (int16_t row = lin; row > top_entry_row;) {
    if (start_desc > 0) {
      --start_desc;
      --row;
    } else if (start_indx == 1 || row - top_entry_row < 2) {
      break;
    } else {
      --start_indx;
      start_desc = static_cast<int16_t>(members(start_indx) - 1);
      row = static_cast<int16_t>(row - 2);
    }
  }
}

void move_it(workspace& ws, int16_t& s_indx, int16_t& s_desc, int16_t& lin, int16_t way) {
  if (way == 1) {
    if (last_of_catalogue(s_indx, s_desc)) return;
    const bool new_category = s_desc == members(s_indx) - 1;
    next_entry(s_indx, s_desc);
    // Below row 19 the page has no line left, so the page moves under the cursor instead; a step
    // over a title needs two rows and does so from row 17 on.
    if (lin == 19 || (new_category && (lin == 17 || lin == 18))) {
      int16_t start_s = 0, start_d = 0;
      find_start(s_indx, s_desc, lin, start_s, start_d);
      prnscrn_spaces(ws, start_s, start_d, 5);
      lin = find_position(start_s, start_d, s_indx, s_desc);
    } else {
      lin = static_cast<int16_t>(lin + (new_category ? 2 : 1));
    }
    return;
  }
  const bool first_of_category = s_desc == 0;
  // Two rows up from row 7 would put the cursor on title row 5, so the page is redrawn with the
  // entry on row 6, as it is for a move that starts in category 1.
  const bool redraw = s_indx == 1 || lin == top_entry_row || (lin == 7 && first_of_category);
  if (s_desc > 0) {
    --s_desc;
  } else if (s_indx > 1) {
    --s_indx;
    s_desc = static_cast<int16_t>(members(s_indx) - 1);
  }
  if (redraw) {
    prnscrn_spaces(ws, s_indx, s_desc, 5);
    lin = top_entry_row;
  } else {
    lin = static_cast<int16_t>(lin - (first_of_category ? 2 : 1));
  }
}

void page_it(workspace& ws, int16_t& s_indx, int16_t& s_desc, int16_t& line, int16_t way) {
  if (way == 2) {
    s_indx = 1;
    s_desc = 0;
  } else if (way == 1 && s_indx == category_count) {
    s_desc = 0;
  } else if (way == 1) {
    // Titles cost a step as entries do: a category of 4 entries is left from its entry 0 after 5
    // steps, with 10 still to go. Reaching the last category ends the walk at its first entry.
    for (int16_t steps = page_steps; steps > 0 && s_indx < category_count;) {
      ++s_desc;
      --steps;
      if (s_desc == members(s_indx) && steps > 0) {
        ++s_indx;
        s_desc = 0;
        --steps;
      }
    }
  } else if (s_indx == 1) {
    s_desc = 0;
  } else {
    for (int16_t steps = page_steps; steps > 0 && s_indx > 1; --steps) {
      if (s_desc > 0) {
        --s_desc;
      } else {
        --s_indx;
        // Standing past the end makes the crossing cost one step for the title; the next step
        // reaches the last entry.
        s_desc = members(s_indx);  // one past its last entry
      }
    }
  }
  // Either walk can run out of steps one past the last entry, which is no valid index for drawing.
  if (s_desc >= members(s_indx)) s_desc = static_cast<int16_t>(members(s_indx) - 1);
  line = top_entry_row;
  prnscrn_spaces(ws, s_indx, s_desc, 5);
}

void string_search(workspace& ws, std::string& string_buffer, int16_t& index, int16_t& desc, int16_t& row,
                   int16_t& val) {
  index = 1;
  desc = 0;
  row = top_entry_row;
  prnscrn_spaces(ws, index, desc, 5);
  int16_t from_s = 1, from_d = 0;
  read_search_text(string_buffer);
  for (;;) {
    int16_t found_s = 0, found_d = 0;
    const bool found = search_step(string_buffer, from_s, from_d, found_s, found_d);
    if (found) {
      index = found_s;
      desc = found_d;
      from_s = found_s;
      from_d = found_d;
      next_entry(from_s, from_d);
    } else {
      show_not_found();
      index = 1;
      desc = 0;
      from_s = 1;
      from_d = 0;
    }
    row = top_entry_row;
    prnscrn_spaces(ws, index, desc, 5);
    con::_settextposition(row, 25);
    const int key = read_key();
    // A failed search ends here with the position back at the first entry; Enter is handed on,
    // while another key merely removes the message.
    if (!found) {
      write_at(not_found_row, 22, std::string(55, ' '));
      con::_settextposition(row, 25);
      val = key == con::key::enter ? static_cast<int16_t>(key) : 0;
      return;
    }
    if (key != ' ') {
      val = static_cast<int16_t>(key >= extended(0) ? key - extended(0) : key);
      return;
    }
  }
}

}  // namespace lighting
