#pragma once
// Running the batch report mode of a program inside a test, and the files
// it cannot read with the reason it must give for each.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/text/cli.h"

namespace testing_support {

struct BatchRun {
  int status;
  std::string out;
  std::string err;
};

// run_reports over `files` in the layout's mode, with what it wrote to
// standard output and error.
inline BatchRun capture_reports(const std::vector<std::string>& files, const con::ReportFile& one, const char* program,
                                const con::BatchLayout& layout = {}) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = con::run_reports(files, one, program, {}, layout);
  return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// The objects of --json output, one a line; a line that is no JSON fails
// the test.
inline std::vector<rapidjson::Document> json_lines(const std::string& out) {
  std::istringstream lines(out);
  std::vector<rapidjson::Document> objects;
  for (std::string line; std::getline(lines, line);) {
    rapidjson::Document& object = objects.emplace_back();
    object.Parse<rapidjson::kParseFullPrecisionFlag>(line.c_str());  // numbers as they were written
    EXPECT_FALSE(object.HasParseError()) << line;
  }
  return objects;
}

// A parsed value written back as compact JSON, its members in the order
// they were read.
inline std::string json_text(const rapidjson::Value& value) {
  rapidjson::StringBuffer text;
  rapidjson::Writer<rapidjson::StringBuffer> writer(text);
  value.Accept(writer);
  return text.GetString();
}

// The records of RFC 4180 text (CR LF ends, fields in quotes with their
// quotes doubled); a record that does not end in CR LF fails the test.
inline std::vector<std::vector<std::string>> csv_records(const std::string& text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"')
        field += c;
      else if (i + 1 < text.size() && text[i + 1] == '"')
        field += text[++i];
      else
        quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.push_back(std::exchange(field, {}));
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      fields.push_back(std::exchange(field, {}));
      records.push_back(std::exchange(fields, {}));
      ++i;
    } else {
      field += c;
    }
  }
  EXPECT_TRUE(fields.empty() && field.empty() && !quoted) << "the last record does not end in CR LF";
  return records;
}

// The members of a --json object as the columns of --csv name them: the
// keys leading to each value outside an array joined by ".", an array as
// its compact JSON text, a text as it is, null as an empty cell.
inline void flatten_json(const rapidjson::Value& value, const std::string& column,
                         std::vector<std::pair<std::string, std::string>>& cells) {
  if (value.IsObject()) {
    for (const auto& m : value.GetObject())
      flatten_json(m.value, column.empty() ? m.name.GetString() : column + "." + m.name.GetString(), cells);
    return;
  }
  std::string text;
  if (value.IsString())
    text = value.GetString();
  else if (!value.IsNull())
    text = json_text(value);
  cells.emplace_back(column, text);
}

// Checks that the --csv output `csv` holds what the --json output `json`
// of the same files holds: the header names the members of the first
// object (a file that reports with every member there is) and then
// "error.reason", and each row has each value of its object in the column
// of its name, the other cells empty. The records of `csv`.
inline std::vector<std::vector<std::string>> expect_csv_holds_json(const std::string& csv, const std::string& json) {
  const std::vector<rapidjson::Document> objects = json_lines(json);
  std::vector<std::vector<std::string>> records = csv_records(csv);
  EXPECT_EQ(records.size(), objects.size() + 1);
  if (objects.empty() || records.size() != objects.size() + 1) return records;
  std::vector<std::pair<std::string, std::string>> first;
  flatten_json(objects[0], "", first);
  std::vector<std::string> columns;
  for (const auto& cell : first) columns.push_back(cell.first);
  columns.emplace_back("error.reason");
  EXPECT_EQ(records[0], columns);
  for (size_t n = 0; n < objects.size(); ++n) {
    std::vector<std::pair<std::string, std::string>> cells;
    flatten_json(objects[n], "", cells);
    std::vector<std::string> expected(columns.size());
    for (const auto& [column, text] : cells) {
      const auto at = std::find(columns.begin(), columns.end(), column);
      EXPECT_NE(at, columns.end()) << column;
      if (at != columns.end()) expected[static_cast<size_t>(at - columns.begin())] = text;
    }
    EXPECT_EQ(records[n + 1], expected) << n;
  }
  return records;
}

// run_reports with standard input read from the file `input`.
inline BatchRun capture_reports_reading(const std::string& input, const std::vector<std::string>& files,
                                        const con::ReportFile& one, const char* program,
                                        const con::BatchLayout& layout = {}) {
  const int kept = ::dup(STDIN_FILENO);
  const int from = ::open(input.c_str(), O_RDONLY);
  ::dup2(from, STDIN_FILENO);
  ::close(from);
  BatchRun run = capture_reports(files, one, program, layout);
  ::dup2(kept, STDIN_FILENO);
  ::close(kept);
  return run;
}

// run_reports in a child process whose standard output is the file `out`
// ("/dev/full", say), or closed when `out` is empty; its exit status and
// what it wrote to standard error.
inline BatchRun reports_into(const std::string& out, const std::vector<std::string>& files, const con::ReportFile& one,
                             const char* program, const con::BatchLayout& layout = {}) {
  std::fflush(nullptr);
  int err[2];
  if (::pipe(err) != 0) return {-1, "", "no pipe"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(err[0]);
    ::dup2(err[1], STDERR_FILENO);
    if (out.empty()) {
      ::close(STDOUT_FILENO);
    } else {
      ::dup2(::open(out.c_str(), O_WRONLY), STDOUT_FILENO);
    }
    ::_exit(con::run_reports(files, one, program, {}, layout));
  }
  ::close(err[1]);
  std::string text;
  char chunk[4096];
  for (ssize_t n; (n = ::read(err[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<size_t>(n));
  ::close(err[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", text};
}

// Files that cannot be read, made in the current folder: one that does not
// exist, a folder, and (unless the tests run as root, who may read
// anything) a file its owner may not read. Each report of one alone prints
// nothing, exits with 2 and says why on standard error.
inline void expect_unreadable_files_say_why(const char* program, const std::string& extension,
                                            const std::function<BatchRun(const std::vector<std::string>&)>& run) {
  struct Unreadable {
    std::string path;
    std::string reason;
  };
  std::vector<Unreadable> files = {{"MISSING." + extension, "no such file"}, {"FOLDER." + extension, "is a directory"}};
  std::filesystem::create_directories(files[1].path);
  if (::geteuid() != 0) {
    const std::string locked = "LOCKED." + extension;
    { std::ofstream(locked) << "a project nobody may read\n"; }
    ::chmod(locked.c_str(), 0);
    files.push_back({locked, "permission denied"});
  }
  for (const Unreadable& file : files) {
    const BatchRun got = run({file.path});
    EXPECT_EQ(got.status, 2) << file.path;
    EXPECT_EQ(got.out, "") << file.path;
    EXPECT_EQ(got.err, std::string(program) + ": " + file.path + ": cannot be read: " + file.reason + "\n");
  }
}

}  // namespace testing_support
