#pragma once
// The project files of a folder, as the file dialogues list them.
#include <string>
#include <string_view>
#include <vector>

namespace con {

// The names, without their extension, of the regular files in `folder`
// whose extension is `extension` (without the full stop) in any letter
// case: the programs write upper-case extensions, files copied from
// elsewhere often carry lower-case ones. Names starting with a full stop
// (hidden files, the save's temporaries) and everything that is not a
// regular file are left out. The names are sorted by name, letters compared
// without regard to case, so that the listing reads like a catalogue rather
// than in the folder's storage order. Empty when the folder cannot be read.
std::vector<std::string> project_names(const std::string& folder, std::string_view extension);

}  // namespace con
