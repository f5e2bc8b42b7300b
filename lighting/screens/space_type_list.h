#pragma once
// The steps of the space type list: its pages, the moves of its cursor and
// its text search. A position is a category (1-48) and the 0-based entry
// within it; the cursor stands on rows 6 to 19.
#include <cstdint>
#include <string>

#include "lighting/screens/workspace.h"

namespace lighting {

// Draws the page of 15 lines that starts at the title of category
// `space_index` followed by its entries from `descrip_index` on, from
// screen row `row` down.
void prnscrn_spaces(workspace& ws, int16_t space_index, int16_t descrip_index, int16_t row);

// One entry up (`way` 0) or down (1), drawing the page again where the
// cursor would leave it.
void move_it(workspace& ws, int16_t& s_indx, int16_t& s_desc, int16_t& lin, int16_t way);

// Page up (`way` 0), page down (1) or home (2); the page is drawn from the
// new position with the cursor on row 6.
void page_it(workspace& ws, int16_t& s_indx, int16_t& s_desc, int16_t& line, int16_t way);

// The page start from which the entry (`s_indx`, `s_desc`) lands on row
// `lin`, or as near below row 6 as the titles allow.
void find_start(int16_t s_indx, int16_t s_desc, int16_t lin, int16_t& start_indx, int16_t& start_desc);

// The row on which entry (`s_indx`, `s_desc`) lands on the page starting at
// (`start_indx`, `start_desc`).
int16_t find_position(int16_t start_indx, int16_t start_desc, int16_t s_indx, int16_t s_desc);

// F1 in the list: reads a search text on row 22 (Enter alone keeps the
// previous one in `string_buffer`) and searches; Space searches further.
// The key that ended the search comes back in `val` (0 for none).
void string_search(workspace& ws, std::string& string_buffer, int16_t& index, int16_t& desc, int16_t& row,
                   int16_t& val);

}  // namespace lighting
