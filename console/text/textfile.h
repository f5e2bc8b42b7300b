#pragma once
// Whole-file reading and safe saving of the programs' project files.
#include <string>
#include <string_view>
#include <vector>

#include "console/text/file_error.h"

namespace con {

// The largest project file the programs read: the largest real project (a
// lighting project of 500 spaces with every control strategy, about 0.6 MiB)
// several times over, so that no real file is refused while a hostile one
// cannot make a program take memory without end.
inline constexpr size_t project_file_limit = size_t{4} << 20;

// Reads a whole file. Only regular files are read (a FIFO or a device would
// block or misbehave): a folder gives EISDIR, any other file that is not a
// regular one FileError::not_regular. A file of more than `limit` bytes is
// refused with FileError::too_large before it is read.
FileResult<std::string> read_regular_file(const std::string& path, size_t limit = project_file_limit);

// Reads a stream to its end (standard input, say: a pipe, a terminal or a
// file), refused with FileError::too_large beyond `limit` bytes.
FileResult<std::string> read_stream(int fd, size_t limit = project_file_limit);

// The text of file bytes up to the byte 0x1A that ends it, if any.
std::string_view text_before_end_mark(std::string_view bytes);

// Cuts the first line off the front of `rest` and returns it; `rest` is
// empty after the last line. Lines end in LF, CR LF or a mixture (one CR
// before the LF is dropped); a last line without a newline is kept. Lines
// may be of any length.
// (Inline: the readers cut every line of a file with it.)
inline std::string_view cut_line(std::string_view& rest) {
  const size_t nl = rest.find('\n');
  std::string_view line = rest.substr(0, nl);
  rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
  if (nl != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Writes `bytes` to `path` so that the old file survives any failure: the
// text goes to a temporary file in the same folder, every write is checked,
// the file is flushed to the disk and then renamed over the target, and the
// folder is synced; the new file keeps the old one's permissions. A file
// that may not be written is refused. On failure the temporary is removed,
// the old file is left as it was and the first failure is returned (EACCES
// for a file that may not be written).
// The signals that end a program (SIGHUP, SIGINT, SIGQUIT, SIGTERM) are held
// back until the save is over. A save ended otherwise (SIGKILL, a crash,
// the machine stopping) can leave unfinished_save_name(target): where the
// file system makes files without a name, only in the instant between
// naming the whole new text and renaming it, elsewhere at any time while
// it is written. The old file stays whole, and the next save removes it.
FileError save_file_atomically(const std::string& path, std::string_view bytes);

// The name of the temporary file of a save of `target`: the target's name
// followed by ".unfinished-save".
std::string unfinished_save_name(const std::string& target);

}  // namespace con
