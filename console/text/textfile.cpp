#include "console/text/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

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

// Writes the temporary file and renames it over the target; the first failure.
FileError replace_with_temporary(Fd& file, const std::string& temp, const std::string& target, std::string_view bytes) {
  FileError error = keep_permissions(file.fd, target);
  if (error.ok()) error = write_all(file.fd, bytes);
  if (error.ok() && ::fsync(file.fd) != 0) error = last_error();
  const int closed = ::close(file.fd);
  file.fd = -1;
  if (error.ok() && closed != 0) error = last_error();
  if (error.ok() && ::rename(temp.c_str(), target.c_str()) != 0) error = last_error();
  return error;
}

void sync_folder(const std::string& folder) {
  Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
}

}  // namespace

FileResult<std::string> read_regular_file(const std::string& path) {
  Fd file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return last_error();
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return last_error();
  if (S_ISDIR(st.st_mode)) return FileError{EISDIR};
  if (!S_ISREG(st.st_mode)) return FileError{FileError::not_regular};
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return last_error();
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<size_t>(n));
  }
  return bytes;
}

std::string_view text_before_end_mark(std::string_view bytes) { return bytes.substr(0, bytes.find('\x1a')); }

std::string_view cut_line(std::string_view& rest) {
  const size_t nl = rest.find('\n');
  std::string_view line = rest.substr(0, nl);
  rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
  if (nl != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

std::vector<std::string_view> split_lines(std::string_view bytes) {
  std::string_view rest = text_before_end_mark(bytes);
  std::vector<std::string_view> lines;
  while (!rest.empty()) lines.push_back(cut_line(rest));
  return lines;
}

FileError save_file_atomically(const std::string& path, std::string_view bytes) {
  // Through a symbolic link the file it names is replaced, not the link.
  std::error_code no_link;
  const std::filesystem::path linked = std::filesystem::canonical(path, no_link);
  const std::string target = no_link ? path : linked.string();
  // A file its owner made read-only is not replaced behind their back.
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return last_error();
  const std::string folder = folder_of(target);
  std::string temp = folder + "/.saveXXXXXX";
  Fd file{::mkstemp(temp.data())};
  if (file.fd < 0) return last_error();
  const FileError error = replace_with_temporary(file, temp, target, bytes);
  if (!error.ok()) {
    ::unlink(temp.c_str());
    return error;
  }
  sync_folder(folder);
  return {};
}

}  // namespace con
