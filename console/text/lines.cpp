/*
 * Trims blanks and walks lines as views into the caller's bytes, copying no text. Here next, skip,
 * find and has_lines all advance through take, which keeps the line count, the whole-line flag and
 * the stop at 0x1A in step.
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

bool LineCursor::has_lines(size_t count) const {
  // Counts on a copy, so this cursor stays where it is.
  LineCursor ahead = *this;
  for (; count > 0 && !ahead.at_end(); --count) ahead.take();
  return count == 0;
}

std::string_view LineCursor::take() {
  if (at_end()) return {};
  ++taken_;
  const size_t before = rest_.size();
  const std::string_view line = cut_line(rest_);
  last_whole_ = before - rest_.size() > line.size();  // a line end was cut off too
  // An end mark inside the line ends the text there.
  const size_t mark = line.find(end_mark);
  if (mark != std::string_view::npos) {
    rest_ = {};
    last_whole_ = false;
    return line.substr(0, mark);
  }
  // Makes at_end true at once when only the mark follows; next would otherwise report one more,
  // empty line.
  stop_at_end_mark();
  return line;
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
  // Lines passed over are consumed; after a failed search `line` holds the last one taken.
  while (next(line))
    if (line.find(word) != std::string_view::npos) return true;
  return false;
}

}  // namespace con
