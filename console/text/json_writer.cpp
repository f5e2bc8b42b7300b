#include "console/text/json_writer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cassert>
#include <cmath>

#include "console/text/utf8.h"

namespace con {

namespace {

rapidjson::SizeType size_of(std::string_view text) { return static_cast<rapidjson::SizeType>(text.size()); }

// A character the library would write as it is although it is a control
// character, or one that ends a line in some readers: DEL, the C1 controls
// U+0080-U+009F, and the line and paragraph separators U+2028 and U+2029.
bool passed_on_raw(char32_t c) { return c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

bool has_raw_controls(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const Utf8Char c = first_utf8_char(text.substr(at));
    if (c.valid && passed_on_raw(c.code_point)) return true;
    at += c.length;
  }
  return false;
}

void append_u_escape(std::string& out, char32_t c) {
  static constexpr char hex[] = "0123456789ABCDEF";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += hex[(c >> shift) & 0xF];
}

// The letter of the two-character escape the library writes for a control
// character, or 0 for one it writes as \u00XX.
char short_escape(char32_t c) {
  switch (c) {
    case '\b':
      return 'b';
    case '\t':
      return 't';
    case '\n':
      return 'n';
    case '\f':
      return 'f';
    case '\r':
      return 'r';
    default:
      return 0;
  }
}

// `text` (valid UTF-8) as a JSON string, quotes included, with the escapes
// the library writes and every control character besides as \uXXXX.
std::string quoted_with_all_escapes(std::string_view text) {
  std::string out = "\"";
  for (size_t at = 0; at < text.size();) {
    const Utf8Char c = first_utf8_char(text.substr(at));
    const char32_t code = c.code_point;
    if (code == '"' || code == '\\') {
      out += '\\';
      out += static_cast<char>(code);
    } else if (const char letter = short_escape(code); letter != 0) {
      out += '\\';
      out += letter;
    } else if (code < 0x20 || passed_on_raw(code)) {
      append_u_escape(out, code);
    } else {
      out.append(text.substr(at, c.length));
    }
    at += c.length;
  }
  out += '"';
  return out;
}

}  // namespace

// The library writes into a buffer of its own, kept for the writer's life
// so that its room is reused from one text to the next.
struct JsonWriter::Library {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

JsonWriter::JsonWriter(std::string& out) : out_(out), library_(std::make_unique<Library>()) {}
JsonWriter::~JsonWriter() = default;

// The library answers false only for what this class never hands it (a
// number that is not finite) or for a call out of place, which is a fault
// of the caller. A complete text goes to `out_`.
void JsonWriter::written(bool ok) {
  assert(ok);
  (void)ok;
  if (!library_->writer.IsComplete()) return;
  out_.append(library_->buffer.GetString(), library_->buffer.GetSize());
  library_->buffer.Clear();
  library_->writer.Reset(library_->buffer);
}

void JsonWriter::begin_object() { written(library_->writer.StartObject()); }
void JsonWriter::end_object() { written(library_->writer.EndObject()); }
void JsonWriter::begin_array() { written(library_->writer.StartArray()); }
void JsonWriter::end_array() { written(library_->writer.EndArray()); }
void JsonWriter::key(std::string_view name) { written(library_->writer.Key(name.data(), size_of(name))); }

void JsonWriter::value(std::string_view text) {
  const std::string replaced = is_utf8(text) ? std::string() : with_replacements(text);
  const std::string_view utf8 = replaced.empty() ? text : std::string_view(replaced);
  if (!has_raw_controls(utf8)) return written(library_->writer.String(utf8.data(), size_of(utf8)));
  const std::string quoted = quoted_with_all_escapes(utf8);
  written(library_->writer.RawValue(quoted.data(), quoted.size(), rapidjson::kStringType));
}

void JsonWriter::value(double number) {
  if (!std::isfinite(number)) return value(nullptr);
  written(library_->writer.Double(number));
}

void JsonWriter::value(bool truth) { written(library_->writer.Bool(truth)); }
void JsonWriter::value(std::nullptr_t) { written(library_->writer.Null()); }
void JsonWriter::signed_value(std::int64_t number) { written(library_->writer.Int64(number)); }
void JsonWriter::unsigned_value(std::uint64_t number) { written(library_->writer.Uint64(number)); }

}  // namespace con
