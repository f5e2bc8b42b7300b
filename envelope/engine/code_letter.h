// The CODE <B,C,H> letter: B both heated and cooled, C cooled only, H heated
// only, in either case.
#pragma once

#include "console/text/ascii.h"
#include "envelope/engine/project.h"

namespace envelope {

inline char code_letter(const project& p) { return con::ascii::to_upper(p.code_char); }

inline bool valid_code(const project& p) {
  const char letter = code_letter(p);
  return letter == 'B' || letter == 'C' || letter == 'H';
}

}  // namespace envelope
