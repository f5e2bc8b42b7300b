#pragma once
// What is wrong with the content of a project file that was read: it ends
// before the last part that Save always writes (incomplete), or a field
// holds what Save could not have written there (damaged).
#include <cstddef>
#include <string>

namespace con {

struct FileDefect {
  enum class Kind { none, incomplete, damaged };
  Kind kind = Kind::none;
  // incomplete: the first part the file lacks ("the R-VALUE block");
  // damaged: the field that holds no number ("CLP").
  std::string part;
  std::size_t line = 0;  // damaged: the 1-based line of the field

  bool ok() const { return kind == Kind::none; }
  // One line: "incomplete: the R-VALUE block is missing" or
  // "damaged: line 17, field CLP is not a number".
  std::string what() const;
  // The same as the message a Load shows: "File incomplete: ..." or
  // "File damaged: ...".
  std::string notice() const;
};

FileDefect incomplete_file(std::string part);
FileDefect damaged_field(std::size_t line, std::string field);

}  // namespace con
