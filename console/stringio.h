#pragma once
// Shared text routines of both programs: positioned messages with the
// "press any key" wait, clearing to the end of a line, the yes/no reader,
// keyboard entry of file names and short codes, and small string helpers.
// Every routine that writes into a buffer is told the buffer's size and
// never writes past it, nor reads past the end of a string.
#include <cstdint>
#include <cstdio>
#include <span>

namespace con {

// Waits for an answer: Y/y gives 1, N/n 0, Esc 27; other keys are ignored.
int16_t yesno();

// Reads a file name typed at the cursor into `x`: at most `chr_count`
// characters (and never more than `x` can hold with its terminator).
// Returns 1 when the entry ended with Esc, else 0.
int16_t get_file_strg(std::span<char> x, int16_t chr_count);

// Reads a short code or name (letters, digits, space) typed at the cursor.
// Returns 27 at once on Esc (the buffer is then not terminated), else 0.
int16_t get_alnum_strg(std::span<char> x, int16_t chr_count);

// Reads one line of `ifile` into `istrg` without its newline, at most
// `nchar` characters; a longer line comes back in pieces. Always 0.
int16_t strio(std::FILE* ifile, std::span<char> istrg, int16_t nchar);

// Copies the characters at 0-based positions ibeg..iend of `strg` into
// `tmpstrg`, terminated; empty when ibeg > iend.
void strgcopy(const char* strg, int ibeg, int iend, std::span<char> tmpstrg);

// `instrg` without `number` characters from 1-based position `start`.
void substrg_del(const char* instrg, int start, int number, std::span<char> dest);

// 1-based position of the first `cfind` in `instrg`, 0 when absent.
uint16_t substrg_pos(const char* instrg, char cfind);

// Sets the first `count` bytes of `buffer` to 0; nothing when count <= 0.
void zero_fill(std::span<char> buffer, int count);

// Writes `text` at (row, col) in `colour`, then restores cursor and colour.
void ScrPutAt(const char* text, int16_t row, int16_t col, int16_t colour);

// Writes `text` at the cursor in `colour`, then puts the cursor back where
// the text began and restores the colour.
void ScrPutHere(const char* text, int16_t colour);

// The lighting program's forms of the message writer and line clearing.
namespace lighting_io {
// Writes `buffer` at (Row, Col) in NewColor; with AnyKey non-zero waits for
// a key behind "Press any key to continue> " on row 25 and puts the cursor
// back. The colour is always restored.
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
