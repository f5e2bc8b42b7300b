/*
 * Draws the frame that popups and the field help write into, and answers the list requests with a
 * notice on the message row. The requests choose nothing.
 */
#include "lighting/screens/helpspac.h"

#include <string>

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/widgets/messages.h"

namespace lighting {

namespace {

void not_yet(const char* what) { con::lighting_io::ScrPutS(what, con::row::message, 1, con::colour::message, 0); }

}  // namespace

// The frame is msgln + 1 columns wide and nomsg + 1 rows high, edges included: 73 and 13 give 74
// columns and 14 rows, 12 of them free for text. The inside is filled with blanks, so text must be
// written after this call. The text colour found on entry is put back.
void draw_window(int16_t row, int16_t col, int16_t msgln, int16_t nomsg) {
  const int16_t colour = con::_settextcolor(con::colour::message);
  const auto line = [&](int16_t r, const char* left, const char* fill, const char* right) {
    std::string text = left;
    for (int16_t i = 1; i < msgln; ++i) text += fill;
    text += right;
    con::_settextposition(r, col);
    con::_outtext(text);
  };
  line(row, "\xC9", "\xCD", "\xBB");
  for (int16_t r = static_cast<int16_t>(row + 1); r < row + nomsg; ++r) line(r, "\xBA", " ", "\xBA");
  line(static_cast<int16_t>(row + nomsg), "\xC8", "\xCD", "\xBC");
  con::_settextcolor(colour);
}

void helpspac(int16_t, int16_t, uint16_t&, int16_t) { not_yet("The space type list is not available yet."); }

void helpcntrl(int16_t, int16_t, int16_t& tmpcode, char value, int16_t iflag) {
  not_yet("The control type list is not available yet.");
  // A nonzero iflag reports -1; otherwise the caller gets its own value back.
  tmpcode = iflag != 0 ? -1 : value;
}

int16_t helpcodes(uint16_t&, int16_t) {
  not_yet("The area code list is not available yet.");
  return 0;
}

void helpbldg(int16_t, int16_t, uint16_t&, int16_t) { not_yet("The building type list is not available yet."); }

void return_screen(int16_t, uint16_t, uint16_t, uint16_t) {}

}  // namespace lighting
