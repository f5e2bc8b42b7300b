#include "console/text/find_file.h"

#include <filesystem>
#include <system_error>

#include "console/text/ascii.h"

namespace con {

namespace {

bool is_regular(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::optional<std::string> find_ignoring_case(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path wanted(path);
  if (is_regular(wanted)) return path;
  const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
  const std::string leaf = wanted.filename().string();
  std::optional<std::string> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!ascii::equal_ignoring_case(name, leaf) || !is_regular(it->path())) continue;
    if (found) return std::nullopt;
    found = wanted.has_parent_path() ? (folder / name).string() : name;
  }
  return found;
}

}  // namespace con
