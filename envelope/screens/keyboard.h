#pragma once
// A key press read whole from the two-byte keyboard model.
#include "console/screen/platform.h"

namespace envelope {

// The first byte of a key press, and the scan code after a 0 byte (0 for
// an ordinary key, and when no byte follows the 0).
struct key_press {
  int first;
  int scan;
};

// Reads one key press. Only a 0 byte has a scan code behind it; any other
// waiting byte is the next key press and is left for the next read.
inline key_press read_key_whole() {
  const int first = con::getch();
  const int scan = (first == 0 && con::kbhit()) ? con::getch() : 0;
  return {first, scan};
}

}  // namespace envelope
