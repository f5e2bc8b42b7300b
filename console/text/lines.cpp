/*
 * Trims blanks and walks file text as views into the caller's bytes, which must outlive them; each
 * LineCursor method that advances goes through take(), keeping line_number() right.
 */
#include "console/text/lines.h"

#include "console/text/textfile.h"

namespace con {

std::string_view trim_blanks(std::string_view text, Ends ends) {
  if (ends != Ends::trailing) {
    const size_t begin = text.find_first_not_of(' ');
    text.remove_prefix(begin == std::string_view::npos ? text.size() : begin);
  }
  if (ends != Ends::leading) {
    const size_t last = text.find_last_not_of(' ');
    text = last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
  }
  return text;
}

LineCursor::LineCursor(std::string_view bytes) : rest_(text_before_end_mark(bytes)) {}

bool LineCursor::has_lines(size_t count) const {
  std::string_view rest = rest_;
  // Cuts from a copy of the view, so the cursor stays put, and stops after `count` lines.
  for (; count > 0 && !rest.empty(); --count) cut_line(rest);
  return count == 0;
}

std::string_view LineCursor::take() {
  if (at_end()) return {};
  ++taken_;
  return cut_line(rest_);
}

bool LineCursor::next(std::string_view& line) {
  if (at_end()) return false;
  line = take();
  return true;
}

void LineCursor::skip(size_t count) {
  for (; count > 0 && !at_end(); --count) take();
}

bool LineCursor::find(std::string_view word, std::string_view& line) {
  // Lines passed over stay consumed; after a failed search `line` holds the last one read, if any.
  while (next(line))
    if (line.find(word) != std::string_view::npos) return true;
  return false;
}

}  // namespace con
