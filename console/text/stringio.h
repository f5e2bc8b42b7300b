#pragma once
// Small substring routines both programs share. Every routine that writes
// into a buffer is told the buffer's size and never writes past it, nor
// reads past the end of a string.
#include <cstdint>
#include <span>

namespace con {

// Copies the characters at 0-based positions ibeg..iend of `strg` into
// `tmpstrg`, terminated; empty when ibeg > iend.
void strgcopy(const char* strg, int ibeg, int iend, std::span<char> tmpstrg);

// `instrg` without `number` characters from 1-based position `start`.
void substrg_del(const char* instrg, int start, int number, std::span<char> dest);

// 1-based position of the first `cfind` in `instrg`, 0 when absent.
uint16_t substrg_pos(const char* instrg, char cfind);

// Sets the first `count` bytes of `buffer` to 0; nothing when count <= 0.
void zero_fill(std::span<char> buffer, int count);

}  // namespace con
