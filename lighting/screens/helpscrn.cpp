/*
 * Writes a one-line notice on the message row; helpscrn then returns the cursor to the position it
 * was given, since writing may move it.
 */
#include "lighting/screens/helpscrn.h"

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/widgets/messages.h"

namespace lighting {

void helpscrn(int16_t rowp, int16_t colp) {
  hlpscrn(11, 4, 0);
  con::_settextposition(rowp, colp);
}

void hlpscrn(int16_t, int16_t, int16_t) {
  con::lighting_io::ScrPutS("Help is not available yet.", con::row::message, 1, con::colour::message, 0);
}

}  // namespace lighting
