#pragma once
// The line reader of the project files.
#include <cstdint>
#include <cstdio>
#include <span>

namespace con {

// Reads one line of `ifile` into `istrg` without its newline, at most
// `nchar` characters; a longer line comes back in pieces. A request of 150
// characters or more is reported on the screen. Always 0.
int16_t strio(std::FILE* ifile, std::span<char> istrg, int16_t nchar);

}  // namespace con
