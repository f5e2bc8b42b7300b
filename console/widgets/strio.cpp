/*
 * Reads one line from an open stream through a local buffer and copies it, zero-terminated, to the
 * caller.
 */
#include "console/widgets/strio.h"

#include <algorithm>
#include <cstring>

#include "console/screen/colours.h"
#include "console/screen/platform.h"

namespace con {

int16_t strio(std::FILE* ifile, std::span<char> istrg, int16_t nchar) {
  constexpr int private_size = 150;
  if (nchar >= private_size) {
    _settextcolor(colour::message);
    _outtext("error in strio \n");
    _settextcolor(colour::value);
  }
  if (istrg.empty()) return 0;
  // Never more than the private buffer or the caller's buffer can hold.
  const int limit = std::min({static_cast<int>(nchar), private_size - 1, static_cast<int>(istrg.size()) - 1});
  char line[private_size];
  int count = 0;
  int last = 0;
  // With a limit of 5, "ABCDEFG" comes back as "ABCDE" and then "FG". A line of exactly 5 leaves
  // its newline unread, so the next call gives an empty text.
  while (count < limit && last != '\n') {
    const int c = std::getc(ifile);
    if (c == EOF) break;
    last = c;
    line[count++] = static_cast<char>(c);
  }
  // At the end of the file the result is empty too, just like a blank line, and only the stream
  // tells the two apart.
  if (count > 0 && last == '\n') --count;
  line[count] = '\0';
  std::memcpy(istrg.data(), line, static_cast<size_t>(count) + 1);
  return 0;
}

}  // namespace con
