#pragma once
// The listing of the project files in five columns, page by page, that both
// programs show before asking for a file name.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/screen/screen.h"

namespace con {

struct ListingLayout {
  const char* title;           // row 1, column 1, colour 15
  int16_t first_column_names;  // names in column 1 (from row 2); the other four columns hold 20
  bool title_on_every_page;    // else row 1 stays empty after the first page
};

// The page a layout holds: its first column and four more of 20 names.
constexpr int16_t names_per_page(const ListingLayout& layout) { return layout.first_column_names + 4 * 20; }

// Screen position of the n-th name of a page (n from 1).
struct ListingCell {
  int16_t row;
  int16_t col;
};
ListingCell listing_cell(const ListingLayout& layout, int16_t n);

// Columns a name may take; a longer one is cut and ends in "~".
inline constexpr size_t listing_cell_width = 14;

// The name a click at (row, col) of the listing on `grid` is on; none
// between the names, and for a name cut short to fit.
std::optional<std::string> listed_name_at(const ListingLayout& layout, const Screen& grid, int row, int col);

// Clears the screen, writes the title and then `names` at their page
// positions in the colour in force. When a page is full and names remain,
// asks "There are more files. Pick a file or continue? > P/C " on row 25:
// P or Esc end the listing with the page left on the screen, C clears the
// screen and goes on with the next page. Returns the number of names given.
size_t list_names(const ListingLayout& layout, const std::vector<std::string>& names);

}  // namespace con
