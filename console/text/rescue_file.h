#pragma once
// Keeping unsaved work when a program is ended from outside: written by the
// program's own Save to a new file, under a name no file of the folder has.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/text/file_error.h"

namespace con {

// Creates an empty file in the current folder under the first of the names
// name_of(1), name_of(2), ... name_of(tries) that no entry of the folder has
// in any letter case (the programs find their files whatever the case), and
// returns that name. The file is made only if it does not exist (O_EXCL), so
// no file is ever replaced, not even one made meanwhile. nullopt when no name
// could be made.
std::optional<std::string> create_new_file(const std::function<std::string(int)>& name_of, int tries = 999);

// The n-th name (n from 1) for the rescue of the file named `current`, as
// typed at the file prompt without extension: "CURRENT-RESCUE", then
// "CURRENT-RESCUE2", ...; "RESCUE", "RESCUE2", ... when `current` is empty.
// `current` is cut so that the name has at most `max_chars` characters.
std::string rescue_name(std::string_view current, int n, size_t max_chars);

// Writes unsaved work to a new file: create_new_file(name_of), then `save`
// writes the work there, over the empty file just made; a failed save
// removes that file again. Returns the line for standard error that names
// the file, or says why the work could not be kept.
std::string keep_in_new_file(const std::function<std::string(int)>& name_of,
                             const std::function<FileError(const std::string& path)>& save);

}  // namespace con
