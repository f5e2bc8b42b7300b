#include "console/text/rescue_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include <filesystem>
#include <set>

#include "console/text/ascii.h"
#include "console/text/ending_signals_held.h"

namespace con {

namespace {

std::string upper(std::string name) {
  ascii::upper_case_front(name, name.size());
  return name;
}

// The names of the current folder's entries, upper-cased.
std::set<std::string> names_in_folder() {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(".", error))
    names.insert(upper(entry.path().filename().string()));
  return names;
}

enum class Made { made, exists, failed };

Made create_exclusively(const std::string& name) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? Made::exists : Made::failed;
  ::close(fd);
  return Made::made;
}

}  // namespace

std::optional<std::string> create_new_file(const std::function<std::string(int)>& name_of, int tries) {
  const std::set<std::string> taken = names_in_folder();
  for (int n = 1; n <= tries; ++n) {
    const std::string name = name_of(n);
    if (taken.contains(upper(name))) continue;
    const Made made = create_exclusively(name);
    if (made == Made::made) return name;
    if (made == Made::failed) break;  // a folder that may not be written, a full disk
  }
  return std::nullopt;
}

std::string rescue_name(std::string_view current, int n, size_t max_chars) {
  std::string suffix = current.empty() ? "RESCUE" : "-RESCUE";
  if (n > 1) suffix += std::to_string(n);
  const size_t room = max_chars > suffix.size() ? max_chars - suffix.size() : 0;
  return std::string(current.substr(0, room)) + suffix;
}

std::string keep_in_new_file(const std::function<std::string(int)>& name_of,
                             const std::function<FileError(const std::string& path)>& save) {
  // A second hang-up (the terminal closing after the first) must not end
  // the program between the new empty file and the save over it.
  const EndingSignalsHeld held;
  const std::optional<std::string> path = create_new_file(name_of);
  if (!path) return "The unsaved project could not be saved: no new file could be made.";
  const FileError error = save(*path);
  if (error.ok()) return "The unsaved project was saved as " + *path + ".";
  ::unlink(path->c_str());
  return "The unsaved project could not be saved as " + *path + ": " + error.what() + ".";
}

}  // namespace con
