#pragma once
// Walking the text of a project file: its lines one after another, the
// fixed column windows and blank-delimited words of a line, and blanks
// trimmed off a text. Only the blank (' ') separates words and is trimmed.
#include <cstddef>
#include <string_view>

namespace con {

// Which ends of a text lose their blanks.
enum class Ends { both, leading, trailing };

// `text` without the blanks at `ends`.
std::string_view trim_blanks(std::string_view text, Ends ends = Ends::both);

// The characters of `line` from column `start` (0-based) on, at most
// `count` of them; empty when the line is shorter.
// (Inline, as the word helpers below: the readers call them several times
// for each of a file's hundreds of thousands of lines.)
inline std::string_view window(std::string_view line, size_t start, size_t count = std::string_view::npos) {
  if (start >= line.size()) return {};
  return line.substr(start, count);
}

// A blank-delimited word of a line and the column where it starts.
struct Word {
  std::string_view text;
  size_t column;
};

// The word that starts at or after `column`; empty, at the line's end, when
// there is none.
// Plain loops: the words of a file line are a few characters long, shorter
// than a library search takes to start.
inline Word word_from(std::string_view line, size_t column) {
  size_t begin = column;
  while (begin < line.size() && line[begin] == ' ') ++begin;
  if (begin >= line.size()) return {{}, line.size()};
  size_t end = begin;
  while (end < line.size() && line[end] != ' ') ++end;
  return {line.substr(begin, end - begin), begin};
}

// The first word of `text`; empty when there is none.
inline std::string_view first_word(std::string_view text) { return word_from(text, 0).text; }

// Walks the words of a line from left to right.
class WordCursor {
 public:
  explicit WordCursor(std::string_view line, size_t column = 0) : line_(line), column_(column) {}
  Word next() { return from(column_); }
  Word from(size_t column) {
    const Word w = word_from(line_, column);
    column_ = w.column + w.text.size();
    return w;
  }
  Word peek() const { return word_from(line_, column_); }

 private:
  std::string_view line_;
  size_t column_;
};

// Walks the lines of file bytes (cut as cut_line cuts them, up to the byte
// 0x1A that ends a text) from the first.
// The lines are cut one at a time as they are taken, and the end mark is
// looked for only in the lines taken, so that walking a file needs no
// memory beyond its bytes and no pass over them before the first line.
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes) : rest_(bytes) { stop_at_end_mark(); }
  bool at_end() const { return rest_.empty(); }
  // True when at least `count` lines are still to be taken.
  bool has_lines(size_t count) const;
  // The number of lines taken so far: the 1-based number of the last one.
  size_t line_number() const { return taken_; }
  // The last line taken ended in a line end (none was taken: false). At the
  // end, whether the text's last line is whole.
  bool last_line_whole() const { return last_whole_; }
  // The next line; empty after the last.
  std::string_view take();
  // The next line in `line`; false, leaving it alone, after the last.
  bool next(std::string_view& line);
  // The next line that contains `word`, in `line`; false when none is left.
  bool find(std::string_view word, std::string_view& line);
  void skip(size_t count);
  // The bytes not taken yet, for a reader that knows fixed-layout lines by
  // their bytes and their length; take_lines_of then takes `count` such
  // lines, each `length` bytes that the caller found followed by '\n'. The
  // bytes may run past the end mark: a line taken so holds no 0x1A.
  std::string_view rest() const { return rest_; }
  void take_lines_of(size_t length, size_t count) {
    rest_.remove_prefix((length + 1) * count);
    taken_ += count;
    last_whole_ = true;
    stop_at_end_mark();
  }

 private:
  static constexpr char end_mark = '\x1a';
  // A text whose next byte is the end mark has no more lines.
  void stop_at_end_mark() {
    if (!rest_.empty() && rest_.front() == end_mark) rest_ = {};
  }

  std::string_view rest_;
  size_t taken_ = 0;
  bool last_whole_ = false;
};

}  // namespace con
