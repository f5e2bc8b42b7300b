/*
 * Turns a console screen into text that can be kept in a file, reads such text back, and describes
 * how two screens differ. seen_on copies glyphs, attributes and cursor out of a Screen; format
 * writes them as part of a Case, and parse rebuilds the Case with a Reader that only moves
 * forward. The text has comments, five header fields in fixed order, then for each row a glyph
 * line, a foreground line and, where needed, a background line. format and parse must agree on
 * this layout. On bad text parse returns nullopt and explains why in error.
 */
#include "tests/golden/golden_screen.h"

#include <sstream>

#include "console/screen/cp437.h"

namespace golden {

namespace {

// Indexed by value when writing and searched when reading, so only lower-case digits are accepted.
constexpr char hex[] = "0123456789abcdef";
constexpr size_t prefix_len = 4;  // "01 |", "fg |", "bg |"

std::string utf8(const std::array<char32_t, con::screen_cols>& glyphs) {
  std::string out;
  for (char32_t g : glyphs) con::append_utf8(out, g);
  return out;
}

// The code points of a UTF-8 text; false on a malformed sequence.
bool decode_utf8(const std::string& text, std::u32string& out) {
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length: 0xE2 >> 4 is 14, so three bytes. A byte
    // that cannot begin a sequence gives 0 and is refused below.
    const int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > text.size()) return false;
    // The mask keeps the payload of the first byte, 0x1F for two bytes and 0x0F for three. For C3
    // A9 that leaves 3, and the loop makes it (3 << 6) | 0x29 = 0xE9. A following byte must have
    // the top bits 10 and adds six bits.
    char32_t cp = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
      const auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((c >> 6) != 2) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    out += cp;
    i += static_cast<size_t>(len);
  }
  return true;
}

int hex_value(char c) {
  for (int v = 0; v < 16; ++v)
    if (hex[v] == c) return v;
  return -1;
}

// The upper four bits of an attribute hold the background and the blinking, so a blinking cell on
// black counts here too.
bool row_has_background(const std::array<con::Attr, con::screen_cols>& attrs) {
  for (con::Attr a : attrs)
    if ((a.value >> 4) != 0) return true;
  return false;
}

// Shift 0 gives the foreground digits and shift 4 the background digits: attribute 0x4E is written
// as 'e' in one line and '4' in the other.
std::string nibble_row(const std::array<con::Attr, con::screen_cols>& attrs, int shift) {
  std::string out;
  for (con::Attr a : attrs) out += hex[(a.value >> shift) & 15];
  return out;
}

// Two digits for every row, so that the prefix always has the length framed cuts off.
std::string row_number(int row) { return (row < 10 ? "0" : "") + std::to_string(row); }

std::string cursor_text(const Seen& s) {
  if (!s.cursor_visible) return "hidden";
  return std::to_string(s.cursor.row) + " " + std::to_string(s.cursor.col);
}

// Positions count from 1, as on the screen. For "hidden" the position is left at its default,
// since cursor_text does not print it.
bool parse_cursor(const std::string& text, Seen& s) {
  if (text == "hidden") {
    s.cursor_visible = false;
    return true;
  }
  std::istringstream in(text);
  int row = 0, col = 0;
  if (!(in >> row >> col) || row < 1 || row > con::screen_rows || col < 1 || col > con::screen_cols) return false;
  s.cursor = con::rccoord{static_cast<int16_t>(row), static_cast<int16_t>(col)};
  return true;
}

// Reads "NAME: value" into `value`; false when the line is not that field.
bool field(const std::string& line, const std::string& name, std::string& value) {
  if (line.rfind(name + ":", 0) != 0) return false;
  value = line.substr(name.size() + 1);
  // Removes just the one blank that format puts after the colon; further blanks belong to the
  // value.
  if (!value.empty() && value[0] == ' ') value.erase(0, 1);
  return true;
}

// The contents of a screen line "XX |...|", or nullopt when it has no frame.
std::optional<std::string> framed(const std::string& line, const std::string& prefix) {
  // The length test comes first because back() needs a non-empty line and the cut below needs both
  // prefix and closing bar. Only the last character is tested for the bar, so a '|' among the
  // glyphs does no harm.
  if (line.size() < prefix_len + 1 || line.compare(0, prefix_len, prefix) != 0 || line.back() != '|')
    return std::nullopt;
  return line.substr(prefix_len, line.size() - prefix_len - 1);
}

bool parse_nibbles(const std::string& digits, std::array<con::Attr, con::screen_cols>& attrs, int shift) {
  if (digits.size() != static_cast<size_t>(con::screen_cols)) return false;
  for (int col = 0; col < con::screen_cols; ++col) {
    const int v = hex_value(digits[static_cast<size_t>(col)]);
    if (v < 0) return false;
    // Joins the digit to the bits already there, so the foreground and background lines can fill
    // the same attribute one after the other. The caller must have cleared the attributes before
    // the first of them.
    attrs[static_cast<size_t>(col)].value |= static_cast<uint8_t>(v << shift);
  }
  return true;
}

// Hands out the lines of a text in order. peek and take do not check for the end, so done must be
// asked first. The references they return stay valid as long as the Reader does.
class Reader {
 public:
  explicit Reader(const std::string& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
  }
  bool done() const { return next_ >= lines_.size(); }
  const std::string& peek() const { return lines_[next_]; }
  const std::string& take() { return lines_[next_++]; }
  // Since next_ counts from 0 and has already moved on, this is the number, counted from 1, of the
  // line taken last.
  size_t line_number() const { return next_; }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

bool parse_header(Reader& in, Case& c, std::string& error) {
  while (!in.done() && !in.peek().empty() && in.peek()[0] == '#') c.comments.push_back(in.take());
  struct Field {
    const char* name;
    std::string* value;
  };
  std::string cursor;
  // The order is part of the format: each field must stand on the next line, and a missing one is
  // reported under the name expected there.
  const Field fields[] = {
      {"program", &c.program}, {"options", &c.options}, {"keys", &c.keys}, {"cursor", &cursor}, {"ends", &c.seen.ends}};
  for (const Field& f : fields) {
    if (in.done() || !field(in.take(), f.name, *f.value)) {
      error = "line " + std::to_string(in.line_number()) + ": expected \"" + f.name + ": ...\"";
      return false;
    }
  }
  if (!parse_cursor(cursor, c.seen)) {
    error = "cursor: expected \"ROW COLUMN\" or \"hidden\", got \"" + cursor + "\"";
    return false;
  }
  return true;
}

bool parse_row(Reader& in, int row, Seen& s, std::string& error) {
  // Returns false so that a caller can fill in the error and leave in one statement.
  const auto at = [&](const std::string& what) {
    error = "line " + std::to_string(in.line_number()) + ": row " + std::to_string(row) + ": " + what;
    return false;
  };
  const auto r = static_cast<size_t>(row - 1);
  const auto text = in.done() ? std::nullopt : framed(in.take(), row_number(row) + " |");
  std::u32string glyphs;
  if (!text || !decode_utf8(*text, glyphs)) return at("expected \"" + row_number(row) + " |<80 glyphs>|\"");
  // Checked before the copy, which would otherwise overrun the row's array or leave part of it
  // unset.
  if (glyphs.size() != static_cast<size_t>(con::screen_cols))
    return at(std::to_string(glyphs.size()) + " glyphs instead of 80");
  std::copy(glyphs.begin(), glyphs.end(), s.glyphs[r].begin());
  // parse_nibbles only adds bits, so the row must start from zero.
  s.attrs[r].fill(con::Attr{0});
  const auto fg = in.done() ? std::nullopt : framed(in.take(), "fg |");
  if (!fg || !parse_nibbles(*fg, s.attrs[r], 0)) return at("expected \"fg |<80 hex digits>|\"");
  // Only peeks, because without a background line this is already the next row. The upper four
  // bits then stay 0.
  if (!in.done() && in.peek().rfind("bg |", 0) == 0) {
    const auto bg = framed(in.take(), "bg |");
    if (!bg || !parse_nibbles(*bg, s.attrs[r], 4)) return at("expected \"bg |<80 hex digits>|\"");
  }
  return true;
}

// Runs of consecutive columns whose colours differ the same way, by name.
void colour_differences(const Seen& e, const Seen& a, size_t r, std::ostringstream& out) {
  for (int col = 0; col < con::screen_cols;) {
    const auto c = static_cast<size_t>(col);
    if (e.attrs[r][c] == a.attrs[r][c]) {
      ++col;
      continue;
    }
    int last = col;
    // A run goes on only while both sides keep their colours. With 14 against 11 in columns 12 and
    // 13, col is 11, last becomes 12, and "cols 12-13" is printed.
    while (last + 1 < con::screen_cols && e.attrs[r][c] == e.attrs[r][static_cast<size_t>(last + 1)] &&
           a.attrs[r][c] == a.attrs[r][static_cast<size_t>(last + 1)])
      ++last;
    out << "  "
        << (last == col ? "col " + std::to_string(col + 1)
                        : "cols " + std::to_string(col + 1) + "-" + std::to_string(last + 1))
        << ": expected " << colour_name(e.attrs[r][c]) << ", got " << colour_name(a.attrs[r][c]) << "\n";
    col = last + 1;
  }
}

}  // namespace

std::string colour_name(con::Attr attr) {
  static const char* const names[16] = {
      "black",     "blue",       "green",       "cyan",       "red",       "magenta",       "brown",  "light grey",
      "dark grey", "light blue", "light green", "light cyan", "light red", "light magenta", "yellow", "white"};
  return std::string(attr.blink() ? "blinking " : "") + names[attr.fg()] + " on " + names[attr.bg()];
}

// Splits at white space and knows no quotes, so an argument cannot contain a blank.
std::vector<std::string> arguments(const std::string& options) {
  std::istringstream in(options);
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

Seen seen_on(const con::Screen& screen, std::string ends) {
  Seen s;
  for (int row = 1; row <= con::screen_rows; ++row) {
    for (int col = 1; col <= con::screen_cols; ++col) {
      const con::Cell& cell = screen.at(row, col);
      // The screen counts rows and columns from 1, the arrays from 0. The character code is
      // translated to Unicode here, so everything after this works with code points.
      s.glyphs[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)] = con::cp437_to_unicode[cell.ch];
      s.attrs[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)] = cell.attr;
    }
  }
  s.cursor_visible = screen.cursor_visible;
  s.cursor = screen.cursor;
  s.ends = std::move(ends);
  return s;
}

std::optional<Case> parse(const std::string& text, std::string& error) {
  Reader in(text);
  Case c;
  if (!parse_header(in, c, error)) return std::nullopt;
  for (int row = 1; row <= con::screen_rows; ++row)
    if (!parse_row(in, row, c.seen, error)) return std::nullopt;
  if (!in.done()) {
    // The extra line has not been taken yet, so its number is one more than line_number().
    error = "line " + std::to_string(in.line_number() + 1) + ": text after row 25";
    return std::nullopt;
  }
  return c;
}

std::string format(const Case& c) {
  std::ostringstream out;
  for (const std::string& line : c.comments) out << line << "\n";
  const auto line = [&out](const char* name, const std::string& value) {
    // An empty value gets no blank after the colon, which avoids trailing white space; field reads
    // either form.
    out << name << ":" << (value.empty() ? "" : " ") << value << "\n";
  };
  line("program", c.program);
  line("options", c.options);
  line("keys", c.keys);
  line("cursor", cursor_text(c.seen));
  line("ends", c.seen.ends);
  for (int row = 1; row <= con::screen_rows; ++row) {
    const auto r = static_cast<size_t>(row - 1);
    out << row_number(row) << " |" << utf8(c.seen.glyphs[r]) << "|\n";
    out << "fg |" << nibble_row(c.seen.attrs[r], 0) << "|\n";
    if (row_has_background(c.seen.attrs[r])) out << "bg |" << nibble_row(c.seen.attrs[r], 4) << "|\n";
  }
  return out.str();
}

// Lists what differs between the expected and the actual screen; an empty string means they match.
std::string differences(const Seen& e, const Seen& a) {
  std::ostringstream out;
  if (e.ends != a.ends) out << "the run ends: expected " << e.ends << ", got " << a.ends << "\n";
  // Compares the printed form, so two hidden cursors are equal wherever they stand.
  if (cursor_text(e) != cursor_text(a))
    out << "cursor: expected " << cursor_text(e) << ", got " << cursor_text(a) << "\n";
  for (int row = 1; row <= con::screen_rows; ++row) {
    const auto r = static_cast<size_t>(row - 1);
    std::string marker;
    for (int col = 0; col < con::screen_cols; ++col) {
      const auto c = static_cast<size_t>(col);
      marker += e.glyphs[r][c] != a.glyphs[r][c] || !(e.attrs[r][c] == a.attrs[r][c]) ? '^' : ' ';
    }
    if (marker.find('^') == std::string::npos) continue;
    // At least one '^' is present here, so the search for the last non-blank always finds a
    // position.
    marker.erase(marker.find_last_not_of(' ') + 1);
    out << "row " << row << ":\n"
        << "  expected |" << utf8(e.glyphs[r]) << "|\n"
        << "  actual   |" << utf8(a.glyphs[r]) << "|\n"
        << "            " << marker << "\n";
    colour_differences(e, a, r, out);
  }
  return out.str();
}

}  // namespace golden
