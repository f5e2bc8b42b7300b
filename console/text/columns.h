#pragma once
// The fixed-width fields of report lines: the same characters printf writes
// for "%*.*s", "%*lld" and "%*.*f" in the "C" locale, without reading a
// format at run time; texts are padded and cut by bytes, as printf does. A
// large report is hundreds of thousands of such fields, so the text is
// gathered in a buffer of its own: whole numbers and those of few places
// are written in place (the rest by {fmt}), blanks and short texts in
// moves of a fixed size (a few machine stores rather than a call to the C
// library), and the buffer goes to the string in large pieces.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace con {

inline constexpr size_t whole_text = std::string_view::npos;  // no cut: the whole text

// Report text put together field by field and line by line, appended to
// `out` whenever the buffer fills and, for the rest, when the Columns goes:
//   Columns(out).right(label, 4).blank().whole(type, 4).end_line();
class Columns {
 public:
  explicit Columns(std::string& out) : out_(out) {}
  Columns(const Columns&) = delete;
  Columns& operator=(const Columns&) = delete;
  ~Columns() { flush(); }

  Columns& text(std::string_view text) {
    if (text.size() > buffer_size - used_) {
      flush();
      if (text.size() > buffer_size) {
        out_ += text;
        return *this;
      }
    }
    copy_short(buffer_ + used_, text.data(), text.size());
    used_ += text.size();
    return *this;
  }
  Columns& blank(size_t count = 1) {
    static constexpr char blanks[block] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                           ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                           ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    while (count > 0) {
      const size_t n = count < block ? count : block;
      make_room();
      std::memcpy(buffer_ + used_, blanks, block);
      used_ += n;
      count -= n;
    }
    return *this;
  }
  // `text`, at most `cut` of its characters, padded with blanks on the left
  // (right) or on the right (left) to `width`.
  Columns& right(std::string_view text, size_t width, size_t cut = whole_text);
  Columns& left(std::string_view text, size_t width, size_t cut = whole_text);
  // `value` in decimal, padded with blanks on the left to `width`.
  Columns& whole(int64_t value, size_t width);
  // `value` with `places` (0 or more; 0..3 is the quick case) decimals,
  // padded with blanks on the left to `width`.
  Columns& fixed(double value, size_t width, int places);
  Columns& character(char c) {
    make_room();
    buffer_[used_++] = c;
    return *this;
  }
  void end_line() {
    make_room();
    buffer_[used_++] = '\n';
  }

 private:
  static constexpr size_t block = 32;  // blanks stored at a time, and room for any short number
  static constexpr size_t buffer_size = 4096;

  // Copies a short piece of text in fixed-size moves (the last one overlapping
  // the one before), which the compiler makes single loads and stores: the
  // C library's copy, or the string instruction the compiler puts in its
  // place, takes longer to start than these pieces take to copy.
  static void copy_short(char* to, const char* from, size_t length) {
    if (length >= 16) {
      for (size_t at = 0; at + 16 < length; at += 16) std::memcpy(to + at, from + at, 16);
      std::memcpy(to + length - 16, from + length - 16, 16);
    } else if (length >= 8) {
      std::memcpy(to, from, 8);
      std::memcpy(to + length - 8, from + length - 8, 8);
    } else if (length >= 4) {
      std::memcpy(to, from, 4);
      std::memcpy(to + length - 4, from + length - 4, 4);
    } else {
      for (size_t at = 0; at < length; ++at) to[at] = from[at];
    }
  }
  // At least one block of room after what the buffer holds.
  void make_room() {
    if (used_ > buffer_size - block) flush();
  }
  void flush() {
    out_.append(buffer_, used_);
    used_ = 0;
  }
  std::string& out_;
  char buffer_[buffer_size];
  size_t used_ = 0;
};

// One field alone, for a text put on the screen: `text`, at most `cut`
// bytes of it, padded with blanks to `width` bytes after it (left_aligned,
// printf's "%-*.*s") or before it (right_aligned, "%*.*s"). {fmt} pads and
// cuts by UTF-8 characters, which a text of bytes above 0x7F is not.
std::string left_aligned(std::string_view text, size_t width, size_t cut = whole_text);
std::string right_aligned(std::string_view text, size_t width, size_t cut = whole_text);

}  // namespace con
