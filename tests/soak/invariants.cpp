/*
 * Makes the checks that a soak applies to a screen, and the helpers for writing more. Each check
 * pairs a name with a function that returns an empty string when the rule holds and otherwise
 * describes the first fault found. The range and text helpers follow the same convention, so
 * first_of can join their answers into one.
 */
#include "tests/soak/invariants.h"

#include "console/text/ascii.h"

namespace soak {

namespace {

std::string where(int row, int col) { return "row " + std::to_string(row) + " column " + std::to_string(col); }

// A column off the screen counts as no letter, so word_at may ask about columns 0 and 81 without
// reading outside the screen.
bool letter_at(const con::Screen& screen, int row, int col) {
  return col >= 1 && col <= con::screen_cols && con::ascii::is_letter(screen.at(row, col).ch);
}

// True when `word` (lower case) stands at `col` of `row`, in any case, with
// no letter either side.
bool word_at(const con::Screen& screen, int row, int col, std::string_view word) {
  // A three-letter word at column 78 ends at 80 and fits; at 79 it would end at 81 and is turned
  // down before any cell is read.
  const int last = col + static_cast<int>(word.size()) - 1;
  if (last > con::screen_cols) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (con::ascii::to_lower(static_cast<char>(screen.at(row, col + static_cast<int>(i)).ch)) != word[i]) return false;
  // Only letters extend a word: "Finance" does not count as nan, but "-nan" and "inf%" do.
  return !letter_at(screen, row, col - 1) && !letter_at(screen, row, last + 1);
}

}  // namespace

Invariant cursor_on_screen() {
  return {"cursor on the screen", [](const con::Screen& screen) {
            const con::rccoord at = screen.cursor;
            if (at.row >= 1 && at.row <= con::screen_rows && at.col >= 1 && at.col <= con::screen_cols)
              return std::string();
            return "the cursor is at " + where(at.row, at.col);
          }};
}

Invariant no_control_bytes(std::string glyphs) {
  // The closure keeps its own copy of the glyphs, because it is called long after this function
  // has returned.
  return {"no control byte on the screen", [glyphs = std::move(glyphs)](const con::Screen& screen) {
            for (int row = 1; row <= con::screen_rows; ++row)
              for (int col = 1; col <= con::screen_cols; ++col) {
                const uint8_t ch = screen.at(row, col).ch;
                if (con::ascii::is_control(ch) && glyphs.find(static_cast<char>(ch)) == std::string::npos)
                  return "byte " + std::to_string(ch) + " at " + where(row, col);
              }
            return std::string();
          }};
}

Invariant no_nan_or_inf(FreeText free_text) {
  return {"no NaN or infinity shown", [free_text = std::move(free_text)](const con::Screen& screen) {
            for (int row = 1; row <= con::screen_rows; ++row)
              for (int col = 1; col <= con::screen_cols; ++col) {
                const char first = con::ascii::to_lower(static_cast<char>(screen.at(row, col).ch));
                // Cells that cannot start either word are passed over cheaply.
                if (first != 'n' && first != 'i') continue;
                const std::string_view word = first == 'n' ? "nan" : "inf";
                // An empty free_text is tested first, since calling an empty std::function throws.
                // Only the cell where the word starts is asked about.
                if (word_at(screen, row, col, word) && !(free_text && free_text(row, col)))
                  return "\"" + screen.text_at(row, col, 3) + "\" at " + where(row, col);
              }
            return std::string();
          }};
}

std::vector<Invariant> screen_invariants(std::string glyphs, FreeText free_text) {
  return {cursor_on_screen(), no_control_bytes(std::move(glyphs)), no_nan_or_inf(std::move(free_text))};
}

// Both ends belong to the range.
std::string within(std::string_view what, long long value, long long lo, long long hi) {
  if (value >= lo && value <= hi) return {};
  return std::string(what) + " is " + std::to_string(value) + ", not within " + std::to_string(lo) + ".." +
         std::to_string(hi);
}

// Builds no string, which keeps it cheap for large tables. Bytes after the terminator are not
// looked at.
bool text_ok(const char* text, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    if (text[i] == '\0') return true;
    if (con::ascii::is_control(static_cast<uint8_t>(text[i]))) return false;
  }
  return false;
}

std::string text_fault(std::string_view what, const char* text, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    const auto ch = static_cast<uint8_t>(text[i]);
    // The terminator is tested before the control bytes, so a 0 ends the text and is not reported
    // as a fault.
    if (ch == 0) return {};
    if (con::ascii::is_control(ch))
      return std::string(what) + " holds byte " + std::to_string(ch) + " at character " + std::to_string(i + 1);
  }
  // One byte is kept for the terminator: an array of 6 has room for 5 characters.
  return std::string(what) + " has no end within its " + std::to_string(size - 1) + " characters";
}

// The whole list is built before the call, so every check in it runs even when the first one has
// failed.
std::string first_of(std::initializer_list<std::string> faults) {
  for (const std::string& fault : faults)
    if (!fault.empty()) return fault;
  return {};
}

}  // namespace soak
