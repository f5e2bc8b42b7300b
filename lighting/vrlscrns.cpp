/*
 * Blanks the bottom rows of the screen, then puts the cursor back where the caller had left it.
 */
#include "lighting/vrlscrns.h"

#include "console/platform.h"
#include "console/stringio.h"

namespace lighting {

void clear_bottom() {
  const con::rccoord at = con::_gettextposition();
  for (int16_t row = 22; row <= 25; ++row) {
    con::_settextposition(row, 1);
    con::lighting_io::scrn_clreol();
  }
  con::_settextposition(at.row, at.col);
}

}  // namespace lighting
