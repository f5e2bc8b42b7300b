#pragma once
// Where the screen grid is shown and where keys come from.
#include <string>

#include "console/screen/screen.h"

namespace con {

class Backend {
 public:
  virtual ~Backend() = default;
  // Takes over the display (the program selects its text mode).
  virtual void start() = 0;
  // Gives the display back as it was found.
  virtual void stop() = 0;
  // Makes the display show `screen`: cells, cursor position and visibility.
  virtual void show(const Screen& screen) = 0;
  // Appends the next key press to `out` in the two-byte model: one byte for
  // an ordinary key, 0 and the scan code for a function or cursor key. With
  // `wait` false it returns false at once when no key is waiting.
  virtual bool read_key(std::string& out, bool wait, const Screen& screen) = 0;
};

}  // namespace con
