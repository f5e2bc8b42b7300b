/*
 * Copies, edits and searches NUL-terminated strings, cutting oversized ranges down to what the
 * string and the destination hold instead of refusing them.
 */
#include "console/text/stringio.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace con {

void strgcopy(const char* strg, int ibeg, int iend, std::span<char> tmpstrg) {
  if (tmpstrg.empty()) return;
  const int len = static_cast<int>(std::strlen(strg));
  ibeg = std::max(ibeg, 0);
  // The -2 leaves room for the terminator: with ibeg 2 and a 4-byte buffer, iend is at most 4,
  // three characters.
  iend = std::min({iend, len - 1, ibeg + static_cast<int>(tmpstrg.size()) - 2});
  int n = 0;
  for (int i = ibeg; i <= iend; ++i) tmpstrg[static_cast<size_t>(n++)] = strg[i];
  tmpstrg[static_cast<size_t>(n)] = '\0';
}

void substrg_del(const char* instrg, int start, int number, std::span<char> dest) {
  if (dest.empty()) return;
  const std::string_view in(instrg);
  const int len = static_cast<int>(in.size());
  // Editing a copy lets `dest` be the buffer `instrg` points into.
  std::string out(in);
  if (start >= 1 && start <= len && number > 0) {
    // With len 5, start 4 and number 9 this gives 2.
    number = std::min(number, len - start + 1);
    out.erase(static_cast<size_t>(start - 1), static_cast<size_t>(number));
  }
  const size_t n = std::min(out.size(), dest.size() - 1);
  std::memcpy(dest.data(), out.data(), n);
  dest[n] = '\0';
}

uint16_t substrg_pos(const char* instrg, char cfind) {
  const char* hit = std::strchr(instrg, cfind);
  // strchr finds the terminator when asked for '\0', so that case is turned into 0 here.
  if (hit == nullptr || cfind == '\0') return 0;
  return static_cast<uint16_t>(hit - instrg + 1);
}

void zero_fill(std::span<char> buffer, int count) {
  if (count <= 0) return;
  std::fill_n(buffer.begin(), std::min(static_cast<size_t>(count), buffer.size()), '\0');
}

}  // namespace con
