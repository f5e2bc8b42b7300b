#include "console/text/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "console/text/ending_signals_held.h"

namespace con {

namespace {

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// The errno of the call that just failed.
FileError last_error() { return FileError{errno}; }

FileError write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return last_error();
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return {};
}

std::string folder_of(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// Gives the new file the permissions (and, where allowed, the owner) of the
// file it replaces, or those a plain create would give a new file.
FileError keep_permissions(int fd, const std::string& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    // A user may not give a file away: then the new file stays the saver's.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) return last_error();
    return ::fchmod(fd, old.st_mode & 07777) == 0 ? FileError{} : last_error();
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return ::fchmod(fd, 0666 & ~mask) == 0 ? FileError{} : last_error();
}

// Writes the new text into `fd` and flushes it to the disk; the first failure.
FileError write_new_text(int fd, const std::string& target, std::string_view bytes) {
  FileError error = keep_permissions(fd, target);
  if (error.ok()) error = write_all(fd, bytes);
  if (error.ok() && ::fsync(fd) != 0) error = last_error();
  return error;
}

// Closes the written file and renames `temp` over the target.
FileError close_and_rename(Fd& file, const std::string& temp, const std::string& target) {
  const int closed = ::close(file.fd);
  file.fd = -1;
  if (closed != 0) return last_error();
  return ::rename(temp.c_str(), target.c_str()) == 0 ? FileError{} : last_error();
}

// The save through a file without a name, named `temp` only once it is
// whole; nullopt when the system offers no such file (or cannot name it),
// before anything was changed.
std::optional<FileError> save_unnamed(const std::string& folder, const std::string& temp, const std::string& target,
                                      std::string_view bytes) {
  Fd file{::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600)};
  if (file.fd < 0) return std::nullopt;
  const FileError error = write_new_text(file.fd, target, bytes);
  if (!error.ok()) return error;
  const std::string self = "/proc/self/fd/" + std::to_string(file.fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) != 0) return std::nullopt;
  return close_and_rename(file, temp, target);
}

// The save through a temporary file named `temp` from the start.
FileError save_named(const std::string& temp, const std::string& target, std::string_view bytes) {
  Fd file{::open(temp.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600)};
  if (file.fd < 0) return last_error();
  const FileError error = write_new_text(file.fd, target, bytes);
  return error.ok() ? close_and_rename(file, temp, target) : error;
}

void sync_folder(const std::string& folder) {
  Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
}

// Reads what is left of the open file `fd` into `bytes`, whose size is the
// room of the first read (at least 1); more than `limit` bytes is refused.
FileResult<std::string> read_rest(int fd, std::string bytes, size_t limit) {
  size_t used = 0;
  for (;;) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      return last_error();
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
    if (used > limit) return FileError{FileError::too_large};
  }
  bytes.resize(used);
  return bytes;
}

}  // namespace

FileResult<std::string> read_regular_file(const std::string& path, size_t limit) {
  Fd file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return last_error();
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return last_error();
  if (S_ISDIR(st.st_mode)) return FileError{EISDIR};
  if (!S_ISREG(st.st_mode)) return FileError{FileError::not_regular};
  if (static_cast<uintmax_t>(st.st_size) > limit) return FileError{FileError::too_large};
  // Read straight into the string, with a byte of room beyond the size
  // fstat gave, so that the end of the file shows without a second pass;
  // a file that grew meanwhile grows the string (and is refused when it
  // grew beyond the limit).
  return read_rest(file.fd, std::string(static_cast<size_t>(st.st_size) + 1, '\0'), limit);
}

FileResult<std::string> read_stream(int fd, size_t limit) {
  constexpr size_t first_room = 64 * 1024;
  return read_rest(fd, std::string(first_room, '\0'), limit);
}

std::string_view text_before_end_mark(std::string_view bytes) { return bytes.substr(0, bytes.find('\x1a')); }

std::string unfinished_save_name(const std::string& target) { return target + ".unfinished-save"; }

FileError save_file_atomically(const std::string& path, std::string_view bytes) {
  // Through a symbolic link the file it names is replaced, not the link.
  std::error_code no_link;
  const std::filesystem::path linked = std::filesystem::canonical(path, no_link);
  const std::string target = no_link ? path : linked.string();
  // A file its owner made read-only is not replaced behind their back.
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return last_error();
  const std::string folder = folder_of(target);
  const EndingSignalsHeld held;
  // The new text is written into a file without a name (O_TMPFILE), which a
  // killed save leaves nowhere; it is named only to be renamed over the
  // target. Where the file system has no such files it is written under
  // that name from the start. Either way the name says what it is, and the
  // next save of the same project removes what a killed one left.
  const std::string temp = unfinished_save_name(target);
  ::unlink(temp.c_str());
  const std::optional<FileError> unnamed = save_unnamed(folder, temp, target, bytes);
  const FileError error = unnamed ? *unnamed : save_named(temp, target, bytes);
  if (!error.ok()) {
    ::unlink(temp.c_str());
    return error;
  }
  sync_folder(folder);
  return {};
}

}  // namespace con
