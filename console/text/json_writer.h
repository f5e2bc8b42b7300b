#pragma once
// A JSON text written as it goes, member after member, with no tree built
// first: what the batch mode's --json prints. The library underneath does
// the structure, the escapes and the numbers; this class adds what the
// output promises beyond it, and keeps the library out of every other file.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace con {

class JsonWriter {
 public:
  // Appends each JSON text to `out` (which must outlive the writer) once
  // its outermost value is complete; then the next one may begin. Between
  // two texts the caller may change `out` as it likes: one writer and one
  // buffer can so serve the lines of a whole run.
  explicit JsonWriter(std::string& out);
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void begin_object();
  void end_object();
  void begin_array();
  void end_array();
  // The name of the next member of the object being written.
  void key(std::string_view name);

  // Bytes of a text that are not UTF-8 become U+FFFD, one for each run
  // first_utf8_char reads as invalid.
  void value(std::string_view text);
  void value(const char* text) { value(std::string_view(text)); }
  // A number that is not finite is null: JSON has no such number.
  void value(double number);
  void value(bool truth);
  void value(std::nullptr_t);
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool>) void value(Integer number) {
    if constexpr (std::is_signed_v<Integer>)
      signed_value(number);
    else
      unsigned_value(number);
  }

  // A value that may be missing: null when it is.
  template <typename Value>
  void value(const std::optional<Value>& v) {
    if (v)
      value(*v);
    else
      value(nullptr);
  }

  // A member: its key and its value.
  template <typename Value>
  void member(std::string_view name, const Value& v) {
    key(name);
    value(v);
  }

 private:
  void signed_value(std::int64_t number);
  void unsigned_value(std::uint64_t number);
  void written(bool ok);

  std::string& out_;

  struct Library;
  std::unique_ptr<Library> library_;
};

}  // namespace con
