/*
 * Offers keyboard entry, line reading, substring work and coloured output on top of the console
 * calls. Both keyboard entry routines run entry_loop, which echoes and stores accepted characters,
 * and then add the terminator themselves. Copies into a caller's buffer are cut to its size. The
 * output routines save the colour, and where needed the position, before write_at changes them;
 * the two ScrPutS variants differ in how they clean up after a key wait.
 */
#include "console/stringio.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "console/keys.h"
#include "console/platform.h"

namespace con {

namespace {

constexpr std::string_view press_any_key = "Press any key to continue> ";

bool is_letter_or_digit(int c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool file_name_punctuation(int c) {
  switch (c) {
    case '!': case '#': case '$': case '%': case '&': case '\'': case '(': case ')':
    case '-': case ':': case '@': case '\\': case '^': case '_': case '`': case '{':
    case '}': case '~':
      return true;
    default:
      return false;
  }
}

// Drops the scan code that follows a 0 byte.
void drop_scan_code() {
  // The kbhit test matters for a lone 0, as from Ctrl-Space: getch would otherwise wait for the
  // next key press and swallow it.
  if (kbhit()) getch();
}

// The usable length of an entry buffer: the caller's count, cut to what the
// buffer holds with its terminator.
int entry_limit(std::span<char> x, int16_t chr_count) {
  if (x.empty()) return -1;
  // One byte is kept for the terminator: a count of 20 with a 12-byte buffer gives 11. A negative
  // result, from an empty buffer or a negative count, makes the entry routines return before they
  // read a key.
  return std::min<int>(chr_count, static_cast<int>(x.size()) - 1);
}

void echo(char c) { _outtext(std::string_view(&c, 1)); }

void rub_out() {
  // Writing the blank moves the cursor on again, hence the second step back: from column 6 the
  // blank goes to column 5 and the cursor ends there.
  rccoord pos = _gettextposition();
  _settextposition(pos.row, static_cast<int16_t>(pos.col - 1));
  _outtext(" ");
  _settextposition(pos.row, static_cast<int16_t>(pos.col - 1));
}

// The keyboard entry loop both entry routines share. Returns the key that
// ended it (Enter, Esc, 0 for an extended key in a short-code entry) or -1
// when the field filled up.
template <typename Accept>
int entry_loop(std::span<char> x, int limit, int& len, bool extended_ends, Accept accept) {
  // The field ends as soon as it is full, without Enter: with a limit of 3, the third character
  // returns -1 and an Enter typed after it stays for the next read. A limit of 0 reads no key at
  // all.
  while (len < limit) {
    const int c = getch();
    if (c == key::enter || c == key::esc) return c;
    if (c == 0) {
      drop_scan_code();
      if (extended_ends) return 0;
    } else if (c == key::backspace) {
      // In an empty field backspace does nothing, so it cannot eat into the prompt on its left.
      if (len > 0) {
        rub_out();
        --len;
      }
    } else if (accept(c)) {
      echo(static_cast<char>(c));
      x[static_cast<size_t>(len++)] = static_cast<char>(c);
    }
  }
  return -1;
}

void write_at(const char* text, int16_t row, int16_t col, int16_t colour) {
  _settextcolor(colour);
  _settextposition(row, col);
  _outtext(text);
}

void blank_cells(int count) {
  if (count > 0) _outtext(std::string(static_cast<size_t>(count), ' '));
}

// Shows the wait text on row 25 and reads one key press; returns the last
// byte read (the scan code of an extended key).
template <typename ClearLine>
int16_t wait_any_key(ClearLine clear_line) {
  _settextposition(25, 1);
  clear_line();
  // Clearing the line moved the cursor, so it is set back before the text is written.
  _settextposition(25, 1);
  _outtext(press_any_key);
  int c = getch();
  if (c == 0 && kbhit()) c = getch();
  return static_cast<int16_t>(c);
}

}  // namespace

int16_t yesno() {
  for (;;) {
    const int c = getch();
    if (c == 'Y' || c == 'y') return 1;
    if (c == 'N' || c == 'n') return 0;
    if (c == key::esc) return 27;
    // Without this the scan code would be taken for a typed letter on the next pass.
    if (c == 0) drop_scan_code();
  }
}

int16_t get_file_strg(std::span<char> x, int16_t chr_count) {
  const int limit = entry_limit(x, chr_count);
  if (limit < 0) return 0;
  int len = 0;
  const int last = entry_loop(x, limit, len, false,
                              [](int c) { return is_letter_or_digit(c) || file_name_punctuation(c); });
  // The text is terminated after Esc too, so the caller finds what was typed so far along with the
  // return value 1.
  x[static_cast<size_t>(len)] = '\0';
  return last == key::esc ? 1 : 0;
}

int16_t get_alnum_strg(std::span<char> x, int16_t chr_count) {
  const int limit = entry_limit(x, chr_count);
  if (limit < 0) return 0;
  int len = 0;
  const int last = entry_loop(x, limit, len, true, [](int c) { return is_letter_or_digit(c) || c == ' '; });
  // Esc returns before the terminator is written, so after 27 the buffer must not be read as a
  // string. Enter, an extended key and a full field all end with 0.
  if (last == key::esc) return 27;
  x[static_cast<size_t>(len)] = '\0';
  return 0;
}

int16_t strio(std::FILE* ifile, std::span<char> istrg, int16_t nchar) {
  constexpr int private_size = 150;
  if (nchar >= private_size) {
    _settextcolor(14);
    _outtext("error in strio \n");
    _settextcolor(11);
  }
  if (istrg.empty()) return 0;
  // Never more than the private buffer or the caller's buffer can hold.
  const int limit = std::min({static_cast<int>(nchar), private_size - 1, static_cast<int>(istrg.size()) - 1});
  char line[private_size];
  int count = 0;
  int last = 0;
  // The newline counts towards the limit: with nchar 5, "abcd" and its newline are read whole,
  // while "abcdefg" gives "abcde" and leaves "fg" for the next call.
  while (count < limit && last != '\n') {
    const int c = std::getc(ifile);
    // End of file gives the text read so far, perhaps an empty string, and the same return value
    // 0; the caller has to ask the stream itself.
    if (c == EOF) break;
    last = c;
    line[count++] = static_cast<char>(c);
  }
  if (count > 0 && last == '\n') --count;
  line[count] = '\0';
  std::memcpy(istrg.data(), line, static_cast<size_t>(count) + 1);
  return 0;
}

void strgcopy(const char* strg, int ibeg, int iend, std::span<char> tmpstrg) {
  if (tmpstrg.empty()) return;
  const int len = static_cast<int>(std::strlen(strg));
  ibeg = std::max(ibeg, 0);
  // Both indexes count from 0 and are inclusive. For a 4-byte buffer and ibeg 2 the last index is
  // at most 2 + 4 - 2 = 4: three characters and the terminator. An end before the beginning gives
  // an empty string.
  iend = std::min({iend, len - 1, ibeg + static_cast<int>(tmpstrg.size()) - 2});
  int n = 0;
  for (int i = ibeg; i <= iend; ++i) tmpstrg[static_cast<size_t>(n++)] = strg[i];
  tmpstrg[static_cast<size_t>(n)] = '\0';
}

void substrg_del(const char* instrg, int start, int number, std::span<char> dest) {
  if (dest.empty()) return;
  const std::string_view in(instrg);
  const int len = static_cast<int>(in.size());
  // Working on a copy allows dest to be the same buffer as instrg.
  std::string out(in);
  if (start >= 1 && start <= len && number > 0) {
    // Positions count from 1: deleting 9 characters from position 4 of "ABCDE" is cut to 5 - 4 + 1
    // = 2 and leaves "ABC". A start outside the string deletes nothing.
    number = std::min(number, len - start + 1);
    out.erase(static_cast<size_t>(start - 1), static_cast<size_t>(number));
  }
  const size_t n = std::min(out.size(), dest.size() - 1);
  std::memcpy(dest.data(), out.data(), n);
  dest[n] = '\0';
}

uint16_t substrg_pos(const char* instrg, char cfind) {
  const char* hit = std::strchr(instrg, cfind);
  // strchr finds the terminator when asked for a 0 byte, so that case is turned into "not found"
  // here.
  if (hit == nullptr || cfind == '\0') return 0;
  return static_cast<uint16_t>(hit - instrg + 1);
}

void zero_fill(std::span<char> buffer, int count) {
  // A negative count would become a huge size_t in the cast below and clear the whole buffer.
  if (count <= 0) return;
  std::fill_n(buffer.begin(), std::min(static_cast<size_t>(count), buffer.size()), '\0');
}

void ScrPutAt(const char* text, int16_t row, int16_t col, int16_t colour) {
  const rccoord pos = _gettextposition();
  const int16_t before = _gettextcolor();
  write_at(text, row, col, colour);
  _settextposition(pos.row, pos.col);
  _settextcolor(before);
}

void ScrPutHere(const char* text, int16_t colour) {
  const rccoord pos = _gettextposition();
  const int16_t before = _gettextcolor();
  write_at(text, pos.row, pos.col, colour);
  // The cursor goes back to the start of the text, so the caller's next output overwrites it.
  _settextposition(pos.row, pos.col);
  _settextcolor(before);
}

namespace lighting_io {

// Blanks stop at column 79: from column 71 that is 80 - 71 = 9 cells, and column 80 keeps its
// content on every row.
void scrn_clreol() { blank_cells(80 - _gettextposition().col); }

void ScrPutS(const char* buffer, int16_t Row, int16_t Col, int16_t NewColor, int16_t AnyKey) {
  const rccoord pos = _gettextposition();
  const int16_t before = _gettextcolor();
  write_at(buffer, Row, Col, NewColor);
  // The position is restored only after a key wait; otherwise the cursor stays behind the text.
  // The wait line appears in NewColor, as the old colour comes back last.
  if (AnyKey != 0) {
    wait_any_key(scrn_clreol);
    _settextposition(pos.row, pos.col);
  }
  _settextcolor(before);
}

}  // namespace lighting_io

namespace envelope_io {

void scrn_clreol() {
  const rccoord pos = _gettextposition();
  // Column 80 is blanked too, except on row 25: from column 71 that is 10 cells on row 10 but 9 on
  // row 25.
  blank_cells((pos.row == 25 ? 80 : 81) - pos.col);
}

int16_t ScrPutS(const char* buffer, int16_t Row, int16_t Col, int16_t NewColor, int16_t AnyKey) {
  const rccoord pos = _gettextposition();
  const int16_t before = _gettextcolor();
  write_at(buffer, Row, Col, NewColor);
  int16_t key = 0;
  if (AnyKey != 0) {
    key = wait_any_key(scrn_clreol);
    // Unlike the other ScrPutS, this one wipes the wait text from row 25 once the key is read, and
    // hands that key back, or 0 when there was no wait.
    _settextposition(25, 1);
    scrn_clreol();
    _settextposition(pos.row, pos.col);
  }
  _settextcolor(before);
  return key;
}

}  // namespace envelope_io

}  // namespace con
