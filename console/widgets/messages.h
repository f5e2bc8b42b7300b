#pragma once
// Positioned, coloured messages with the "press any key" wait, and clearing
// to the end of a line.
#include <cstdint>

#include "console/screen/screen.h"

namespace con {

// Writes `text` at (row, col) in `colour`, then restores cursor and colour.
void ScrPutAt(const char* text, int16_t row, int16_t col, int16_t colour);

// Writes `text` at the cursor in `colour`, then puts the cursor back where
// the text began and restores the colour.
void ScrPutHere(const char* text, int16_t colour);

// Keeps rows first..last of the screen, with the cursor, while a notice
// covers them, and puts them back when it ends: a notice that has had its
// key wait leaves the screen as it found it.
class KeptRows {
 public:
  KeptRows(int16_t first, int16_t last);
  ~KeptRows();
  KeptRows(const KeptRows&) = delete;
  KeptRows& operator=(const KeptRows&) = delete;

 private:
  int16_t first_, last_;
  Screen kept_;
};

// The lighting program's forms of the message writer and line clearing.
namespace lighting_io {
// Writes `buffer` at (Row, Col) in NewColor; with AnyKey non-zero waits for
// a key behind "Press any key to continue> " on row 25 and puts the cursor
// back, without it presents the screen at once. The colour is always
// restored. A whole screen drawn with it is drawn under DrawInOnePiece.
void ScrPutS(const char* buffer, int16_t Row, int16_t Col, int16_t NewColor, int16_t AnyKey);
// Blanks from the cursor through column 79.
void scrn_clreol();
}  // namespace lighting_io

// The envelope program's forms.
namespace envelope_io {
// As the lighting form, but returns the key read (its scan code for an
// extended key; 0 without AnyKey) and clears row 25 again afterwards.
int16_t ScrPutS(const char* buffer, int16_t Row, int16_t Col, int16_t NewColor, int16_t AnyKey);
// Blanks from the cursor through column 80 (through 79 on row 25).
void scrn_clreol();
}  // namespace envelope_io

}  // namespace con
