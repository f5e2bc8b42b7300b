#pragma once
// A JSON text written as it goes, member after member, with no tree built
// first: what the batch mode's --json prints. The library underneath does
// the structure, the escapes and the numbers; this class adds what the
// output promises beyond it, and keeps the library out of every other file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "console/text/figure_writer.h"

namespace con {

class JsonWriter final : public FigureWriter {
 public:
  // Appends each JSON text to `out` (which must outlive the writer) once
  // its outermost value is complete; then the next one may begin. Between
  // two texts the caller may change `out` as it likes: one writer and one
  // buffer can so serve the lines of a whole run.
  explicit JsonWriter(std::string& out);
  ~JsonWriter() override;
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void begin_object() override;
  void end_object() override;
  void begin_array() override;
  void end_array() override;
  void key(std::string_view name) override;

  using FigureWriter::value;
  // Bytes of a text that are not UTF-8 become U+FFFD, one for each run
  // first_utf8_char reads as invalid.
  void value(std::string_view text) override;
  // A number that is not finite is null: JSON has no such number.
  void value(double number) override;
  void value(bool truth) override;
  void value(std::nullptr_t) override;

 private:
  void signed_value(std::int64_t number) override;
  void unsigned_value(std::uint64_t number) override;
  void written(bool ok);

  std::string& out_;

  struct Library;
  std::unique_ptr<Library> library_;
};

}  // namespace con
