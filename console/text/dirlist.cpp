/*
 * Lists a folder's files of one extension as sorted bare names. The filters on the name run first,
 * so the file type is asked only for entries that could be listed.
 */
#include "console/text/dirlist.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "console/text/ascii.h"

namespace con {

namespace {

bool before_ignoring_case(const std::string& a, const std::string& b) {
  const auto upper_less = [](char x, char y) { return ascii::to_upper(x) < ascii::to_upper(y); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), upper_less)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), upper_less)) return false;
  // Without this, "a" and "A" would compare equal and std::sort could leave them in either order.
  return a < b;  // names that differ only in case keep one fixed order
}

}  // namespace

std::vector<std::string> project_names(const std::string& folder, std::string_view extension) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The last full stop counts: "A.B.VRL" is listed as "A.B".
    const size_t dot = name.rfind('.');
    if (name.empty() || name[0] == '.' || dot == std::string::npos) continue;
    if (!ascii::equal_ignoring_case(std::string_view(name).substr(dot + 1), extension)) continue;
    // A separate code, so that a failed type query skips one entry; in ec it would end the loop.
    std::error_code type_ec;
    if (!fs::is_regular_file(it->path(), type_ec)) continue;
    names.push_back(name.substr(0, dot));
  }
  std::sort(names.begin(), names.end(), before_ignoring_case);
  return names;
}

}  // namespace con
