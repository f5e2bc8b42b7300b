#pragma once
// Project files that cannot be read, made in the current folder, with the
// reason a report of them gives: one that does not exist, a folder, and
// (unless the tests run as root, who may read anything) a file its owner
// may not read.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

struct UnreadableFile {
  std::string path;
  std::string reason;
};

inline std::vector<UnreadableFile> unreadable_files(const std::string& extension) {
  std::vector<UnreadableFile> files = {{"MISSING." + extension, "no such file"},
                                       {"FOLDER." + extension, "is a directory"}};
  std::filesystem::create_directories(files[1].path);
  if (::geteuid() != 0) {
    const std::string locked = "LOCKED." + extension;
    { std::ofstream(locked) << "a project nobody may read\n"; }
    ::chmod(locked.c_str(), 0);
    files.push_back({locked, "permission denied"});
  }
  return files;
}

}  // namespace testing_support
