#pragma once
// Files in tests: whole-file reading and writing, a fresh folder to work in,
// and a disk that fills up.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

inline std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// While it lives, the current folder is a fresh, empty folder `name`
// (write permission given back and removed afterwards), also when a key
// script ends inside.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name = "scratch") : home_(std::filesystem::current_path()), name_(name) {
    std::filesystem::remove_all(name_);
    std::filesystem::create_directory(name_);
    std::filesystem::current_path(name_);
  }
  ~ScratchFolder() {
    std::filesystem::current_path(home_);
    std::error_code ignored;
    std::filesystem::permissions(name_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(name_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

 private:
  std::filesystem::path home_;
  std::string name_;
};

// While it lives, files cannot grow beyond `limit` bytes: every write beyond
// fails as on a full disk (EFBIG instead of a SIGXFSZ).
class FullDisk {
 public:
  explicit FullDisk(rlim_t limit = 1024) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

}  // namespace testing_support
