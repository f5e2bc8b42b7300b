/*
 * Asks for a file name below the listing: it writes the current-file line, if there is one, and
 * the question, reads the entry into a character buffer and sorts the outcome into accepted, blank
 * or Esc. The text colour is put back after each step.
 */
#include "console/widgets/fileprompt.h"

#include <algorithm>
#include <vector>

#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/text/ascii.h"
#include "console/widgets/entry.h"

namespace con {

namespace {

constexpr int16_t current_file_row = 23;
constexpr int16_t question_row = 24;

void write_line(std::string_view text, int16_t row, int16_t colour) {
  const int16_t before = _settextcolor(colour);
  _settextposition(row, 1);
  _outtext(text);
  _settextcolor(before);
}

}  // namespace

bool is_blank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return ascii::is_space(c); });
}

std::string current_file_line(std::string_view name) { return "Current file is (" + std::string(name) + ")."; }

NameAnswer ask_name(const NamePrompt& prompt, std::string& typed) {
  if (!prompt.current_file.empty()) write_line(prompt.current_file, current_file_row, prompt.current_colour);
  write_line(prompt.question, question_row, prompt.question_colour);
  // Columns count from 1, so a question of 10 characters puts the entry at column 11, right behind
  // it.
  _settextposition(question_row, static_cast<int16_t>(std::string_view(prompt.question).size() + 1));
  // The extra element leaves room for the terminating zero that the assignment to typed depends
  // on.
  std::vector<char> buffer(static_cast<size_t>(prompt.max_chars) + 1, '\0');
  const int16_t before = _settextcolor(prompt.question_colour);
  const int16_t esc = get_file_strg(buffer, prompt.max_chars, prompt.clicked_name);
  _settextcolor(before);
  // typed is overwritten even after Esc, so a caller has to go by the returned answer.
  typed = buffer.data();
  if (esc != 0) return NameAnswer::esc;
  return is_blank(typed) ? NameAnswer::blank : NameAnswer::accepted;
}

}  // namespace con
