// The space type list over the whole catalogue: whatever the moves, the
// entry under the cursor is the current one, and the cursor stays on the
// rows that hold entries.
#include <gtest/gtest.h>

#include <string>

#include "console/text/format.h"
#include "lighting/screens/spacelist.h"
#include "lighting/tables/tables.h"
#include "tests/harness/run_keys.h"

using namespace lighting;

namespace {

// The code shown on the cursor's row, or -1 when the row shows none.
int code_on_row(int16_t row) {
  const std::string text = con::screen().text_at(row, 23, 3);
  return text == "   " ? -1 : std::stoi(text);
}

void expect_cursor_on(int16_t s, int16_t d, int16_t lin, const std::string& where) {
  ASSERT_GE(lin, 6) << where;
  ASSERT_LE(lin, 19) << where;
  EXPECT_EQ(code_on_row(lin), spaces[s].id[d]) << where;
}

TEST(SpaceTypeList, DownAndUpOverTheWholeCatalogueKeepTheCursorOnTheCurrentEntry) {
  testing_support::run_with_keys("", [] {
    int16_t s = 1, d = 0, lin = 6;
    prnscrn_spaces(s, d, 5);
    for (int code = 2; code <= space_type_count; ++code) {
      move_it(s, d, lin, 1);
      ASSERT_EQ(spaces[s].id[d], code);
      expect_cursor_on(s, d, lin, "down to " + std::to_string(code));
    }
    move_it(s, d, lin, 1);  // the last entry stays
    expect_cursor_on(s, d, lin, "down on the last");
    for (int code = space_type_count - 1; code >= 1; --code) {
      move_it(s, d, lin, 0);
      ASSERT_EQ(spaces[s].id[d], code);
      expect_cursor_on(s, d, lin, "up to " + std::to_string(code));
    }
  });
}

TEST(SpaceTypeList, PagingLandsOnAnEntryWithItsTitleAbove) {
  testing_support::run_with_keys("", [] {
    int16_t s = 1, d = 0, lin = 6;
    for (int way : {1, 0}) {
      for (int n = 0; n < 14; ++n) {
        page_it(s, d, lin, static_cast<int16_t>(way));
        expect_cursor_on(s, d, lin, con::format("way %d page %d", way, n));
        const std::string title = std::string(spaces[s].category).substr(0, 20);
        EXPECT_EQ(con::screen().text_at(5, 22, static_cast<int>(title.size())), title);
      }
      EXPECT_EQ(s, way == 1 ? category_count : 1);
      EXPECT_EQ(d, 0);
    }
  });
}

}  // namespace
