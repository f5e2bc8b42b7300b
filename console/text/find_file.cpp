/*
 * Looks a file up by its exact path first, then by its upper-cased name in a listing of its
 * folder. FileFinder keeps each listing for its lifetime, so files added later are not seen by the
 * fallback.
 */
#include "console/text/find_file.h"

#include <filesystem>
#include <system_error>

#include "console/text/ascii.h"

namespace con {

namespace {

bool is_regular(const std::filesystem::path& path) {
  // With an error code, a path that cannot be examined counts as not regular instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::string upper_cased(std::string name) {
  ascii::upper_case_front(name, name.size());
  return name;
}

std::multimap<std::string, std::string> list_regular_files(const std::filesystem::path& folder) {
  std::multimap<std::string, std::string> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code not_regular;
    if (!it->is_regular_file(not_regular)) continue;
    std::string name = it->path().filename().string();
    // The key is made from a copy before emplace moves the name, so the order of the arguments
    // does not matter.
    files.emplace(upper_cased(name), std::move(name));
  }
  return files;
}

}  // namespace

std::optional<std::string> find_ignoring_case(const std::string& path) { return FileFinder{}.find(path); }

std::optional<std::string> FileFinder::find(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path wanted(path);
  if (is_regular(wanted)) return path;
  const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
  // Held while a folder is listed too, so two threads never list the same one twice.
  const std::lock_guard lock(mutex_);
  auto listed = folders_.find(folder.string());
  if (listed == folders_.end()) listed = folders_.emplace(folder.string(), list_regular_files(folder)).first;
  const auto [first, last] = listed->second.equal_range(upper_cased(wanted.filename().string()));
  // With both Abc.dat and ABC.DAT present, abc.dat matches two entries and gives nullopt.
  if (first == last || std::next(first) != last) return std::nullopt;
  return wanted.has_parent_path() ? (folder / first->second).string() : first->second;
}

}  // namespace con
