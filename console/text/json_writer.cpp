#include "console/text/json_writer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cassert>
#include <cmath>

#include "console/text/utf8.h"

namespace con {

namespace {

bool is_utf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++at;
      continue;
    }
    const Utf8Char c = first_utf8_char(text.substr(at));
    if (!c.valid) return false;
    at += c.length;
  }
  return true;
}

// `text` with each invalid run of bytes replaced by U+FFFD.
std::string with_replacements(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t at = 0; at < text.size();) {
    const Utf8Char c = first_utf8_char(text.substr(at));
    out.append(c.valid ? text.substr(at, c.length) : "\xEF\xBF\xBD");
    at += c.length;
  }
  return out;
}

rapidjson::SizeType size_of(std::string_view text) { return static_cast<rapidjson::SizeType>(text.size()); }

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
  if (is_utf8(text)) return written(library_->writer.String(text.data(), size_of(text)));
  const std::string replaced = with_replacements(text);
  written(library_->writer.String(replaced.data(), size_of(replaced)));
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
