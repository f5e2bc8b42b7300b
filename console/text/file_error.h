#pragma once
// Why a file operation failed, in the operating system's terms: the errno
// value it gave, kept so that a message can say "permission denied" rather
// than only "cannot be read".
#include <optional>
#include <string>
#include <utility>

namespace con {

struct FileError {
  // An existing file that is neither a regular file nor a folder (a FIFO, a
  // device, a socket); not an errno value.
  static constexpr int not_regular = -1;
  // A file larger than any project file can be (see project_file_limit).
  static constexpr int too_large = -2;

  int code = 0;  // 0 when nothing failed; else errno or not_regular

  bool ok() const { return code == 0; }
  // A short lower-case reason: "no such file", "permission denied",
  // "is a directory", "not a regular file", "larger than any project file
  // can be (over 4 MiB)", ...; empty when nothing failed.
  std::string what() const;
};

// The value of a file operation, or why there is none.
template <typename T>
struct FileResult {
  std::optional<T> value;
  FileError error;

  // Both convert, so that a function returns either as it is.
  FileResult(T v) : value(std::move(v)) {}
  FileResult(FileError e) : error(e) {}
  bool ok() const { return value.has_value(); }
};

}  // namespace con
