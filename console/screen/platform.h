#pragma once
// The character-screen and keyboard operations both programs are written
// against, kept under the names the programs use. They work on one 80x25
// grid of cells; the attached back end shows it and supplies the keys.
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/screen/backend.h"
#include "console/screen/mouse.h"
#include "console/screen/screen.h"

namespace con {

// Chooses where the screen is shown and where keys come from. The back end
// must outlive its use; attaching a new one resets the screen state.
void attach(Backend* backend);
// The grid every routine below writes into.
Screen& screen();

void _setvideomode();
// Gives the display back (end of the program, or a fatal error).
void end_video();
void _clearscreen();
rccoord _settextposition(int16_t row, int16_t col);
rccoord _gettextposition();
// Writes at the current position in the current colour and advances; past
// the last column it continues at column 1 of the next row, and on the last
// row it stops instead of scrolling. A newline moves to column 1 of the next
// row. Every other byte is a glyph of the screen's character set.
void _outtext(std::string_view text);
// Colours 0-15, plus 16 to blink. Both return the colour in force before.
int16_t _settextcolor(int16_t color);
int16_t _gettextcolor();
long _setbkcolor(long color);
// 0 hides the cursor, anything else shows it; returns the previous state.
int16_t _displaycursor(int16_t on);
// Confines text output and positions to rows r1..r2 and columns c1..c2.
void _settextwindow(int16_t r1, int16_t c1, int16_t r2, int16_t c2);

// The next byte of the key stream, waiting for a key press when none is
// pending. An extended key gives 0 and then, at once, its scan code.
int getch();
// getch, and an ordinary key is also echoed at the cursor.
int getche();
// Non-zero when a byte of the key stream is waiting.
int kbhit();

// A key press read whole: its first byte and, after a 0 byte, the scan code
// (0 when no byte follows the 0, as for Ctrl-Space). Any other waiting byte
// is the next key press and is left for the next read.
struct KeyPress {
  int first;
  int scan;
};
inline KeyPress read_key_press() {
  const int first = getch();
  const int scan = first == 0 && kbhit() ? getch() : 0;
  return {first, scan};
}

// A key press or a mouse event, whichever comes first: for the key loops
// that take the mouse. getch, kbhit and read_key_press pass mouse events
// over, so every other wait sees the keys alone.
struct Input {
  KeyPress key;                     // {0, 0} for a mouse event
  std::optional<MouseEvent> mouse;  // the event, when it is one
};
Input read_input();

// Every key wait shows the grid; present() shows it at once, for text that
// must be seen before work that takes a while ("Saving ..."). The back end
// sends only the cells that changed. Without a back end it does nothing.
void present();

// Held while a whole screen is drawn, so that the draw reaches the display
// in one piece: present() calls meanwhile are put off, and when the
// outermost holder ends the grid is presented once, if any call was put off.
class DrawInOnePiece {
 public:
  DrawInOnePiece();
  ~DrawInOnePiece();
  DrawInOnePiece(const DrawInOnePiece&) = delete;
  DrawInOnePiece& operator=(const DrawInOnePiece&) = delete;
};

}  // namespace con
