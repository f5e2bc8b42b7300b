// The CODE <B,C,H> letter: B both heated and cooled, C cooled only, H heated
// only, in either case.
#pragma once

#include "console/text/ascii.h"
#include "envelope/engine/model.h"

namespace envelope {

inline char code_letter() { return con::ascii::to_upper(code_char); }

inline bool valid_code() {
  const char letter = code_letter();
  return letter == 'B' || letter == 'C' || letter == 'H';
}

}  // namespace envelope
