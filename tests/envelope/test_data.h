// Reading the test data files kept beside the envelope tests.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace envelope_test {

// Without TESTDATA in the environment, the files are looked for in the working directory.
inline std::string data_path(const std::string& name) {
  const char* dir = std::getenv("TESTDATA");
  return std::string(dir != nullptr ? dir : ".") + "/" + name;
}

// Opened as binary so that line ends arrive unchanged. A file that cannot be opened gives an empty
// string, not an error.
inline std::string read_data(const std::string& name) {
  std::ifstream in(data_path(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::vector<std::string> data_lines(const std::string& name) {
  std::vector<std::string> lines;
  std::istringstream in(read_data(name));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The cells of a markdown table row "| a | b |", trimmed.
inline std::vector<std::string> table_cells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  // Starts after the leading bar. A cell is stored only when its closing bar is reached, so text
  // behind the last bar is dropped.
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '|') {
      const auto first = cell.find_first_not_of(' ');
      const auto last = cell.find_last_not_of(' ');
      // A cell of blanks only has no first character to cut from and becomes an empty string.
      cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
      cell.clear();
    } else {
      cell += line[i];
    }
  }
  return cells;
}

}  // namespace envelope_test
