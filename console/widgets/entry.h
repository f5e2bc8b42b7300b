#pragma once
// Keyboard entry at the cursor: the yes/no reader, file names and short codes.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace con {

// Waits for an answer: Y/y gives 1, N/n 0, Esc 27; other keys are ignored.
int16_t yesno();

// The text a click at (row, col) stands for in an entry, none where a click
// means nothing: a click on a listed city or file types its number or name
// into the entry over what was typed, and a second click on it, with the
// entry then holding it, is Enter.
using ClickedText = std::function<std::optional<std::string>(int row, int col)>;

// Reads a file name typed at the cursor into `x`: at most `chr_count`
// characters (and never more than `x` can hold with its terminator):
// letters, digits, the file-name punctuation and the code page 437
// characters beyond ASCII.
// Returns 1 when the entry ended with Esc, else 0.
int16_t get_file_strg(std::span<char> x, int16_t chr_count, const ClickedText& clicked = {});

// Reads a short code or name (letters, digits, space) typed at the cursor.
// Returns 27 at once on Esc (the buffer is then not terminated), else 0.
int16_t get_alnum_strg(std::span<char> x, int16_t chr_count, const ClickedText& clicked = {});

}  // namespace con
