// Test entry point: every test process works in a folder of its own, so that
// tests run side by side never meet in the files they write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const std::filesystem::path folder = std::filesystem::current_path() / ("run-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  const int status = RUN_ALL_TESTS();
  std::filesystem::current_path(folder.parent_path());
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return status;
}
