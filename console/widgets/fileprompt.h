#pragma once
// The file-name prompt under the listing and the overwrite question, shared
// by both programs' Load and Save dialogues.
#include <cstdint>
#include <string>
#include <string_view>

#include "console/widgets/entry.h"

namespace con {

// True when `s` is empty or holds only blanks, tabs, line feeds, vertical
// tabs, form feeds and carriage returns.
bool is_blank(std::string_view s);

// "Current file is (NAME)." — the line above the save prompt.
std::string current_file_line(std::string_view name);

struct NamePrompt {
  std::string current_file;  // written at row 23, column 1 in current_colour unless empty
  int16_t current_colour;    //
  const char* question;      // written at row 24, column 1 in question_colour
  int16_t question_colour;   //
  int16_t max_chars;         // characters the name may have
  ClickedText clicked_name;  // the name a click types, as on a listed file
};

enum class NameAnswer { accepted, esc, blank };

// Writes the prompt and reads the name typed after the question
// (get_file_strg: letters, digits, the file-name punctuation and the
// characters beyond ASCII, no full stop) into `typed`. Esc gives esc, a
// name that is_blank gives blank.
NameAnswer ask_name(const NamePrompt& prompt, std::string& typed);

}  // namespace con
