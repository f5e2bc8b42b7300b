/*
 * Exercises the console's text-file layer on real files in the working directory: splitting bytes
 * into lines up to an end-of-file mark, reading a file or giving the reason for a refusal, and
 * saving so that a target is either replaced whole or left as it was. Failures are compared by
 * FileError code, results by the bytes on disk. The tests share the folder as state, and two of
 * them scan all of it for temporaries that a save left behind.
 */
#include "console/text/textfile.h"

#include "console/text/lines.h"
#include "tests/harness/files.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace con;

namespace {

TEST(LineCursor, LineEndsAndTheEndOfFileMark) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
    bool last_whole;  // the last line ended in a line end
  };
  // A literal is split after \x1a where the next letter is a hex digit, since the escape would
  // swallow it. The mark ends the text wherever it stands: "b", \x1a, "c" gives an unfinished b.
  // In "a\r\x1a\n" the \r stays in the line because no \n follows it directly.
  const Case cases[] = {
      {"", {}, false},
      {"a\nb\n", {"a", "b"}, true},
      {"a\r\nb\r\n", {"a", "b"}, true},
      {"a\r\nb\nc", {"a", "b", "c"}, false},
      {"\n\n", {"", ""}, true},
      {"a\r\r\n", {"a\r"}, true},
      {"a\nb\x1a"
       "c\n",
       {"a", "b"},
       false},
      {"a\n\x1a"
       "b\n",
       {"a"},
       true},
      {"\x1a"
       "a\n",
       {},
       false},
      {"a\r\x1a\n", {"a\r"}, false},
      {"a\x1a\r\n", {"a"}, false},
  };
  for (const Case& c : cases) {
    LineCursor cursor(c.bytes);
    // Asked on both sides of the true count before any line is read. The loop below still expects
    // the first line, so asking must not move the cursor.
    EXPECT_TRUE(cursor.has_lines(c.lines.size())) << c.bytes;
    EXPECT_FALSE(cursor.has_lines(c.lines.size() + 1)) << c.bytes;
    std::vector<std::string> got;
    for (std::string_view line; cursor.next(line);) got.emplace_back(line);
    EXPECT_EQ(got, c.lines) << c.bytes;
    EXPECT_EQ(cursor.last_line_whole(), c.last_whole) << c.bytes;
  }
}

// Lines a reader knows by their bytes are taken whole, and the cursor
// stops at an end mark that follows them.
TEST(LineCursor, FixedLinesTakenFromTheRest) {
  LineCursor lines(
      "abc\ndef\n\x1a"
      "ghi\n");
  ASSERT_TRUE(lines.rest().starts_with("abc\ndef\n"));
  // Takes two lines of three bytes, each with its line end, so 8 bytes in all. The caller must
  // already know that the rest starts with such lines, hence the comparison before it.
  lines.take_lines_of(3, 2);
  EXPECT_EQ(lines.line_number(), 2u);
  EXPECT_TRUE(lines.last_line_whole());
  EXPECT_TRUE(lines.at_end());
  EXPECT_EQ(lines.take(), "");
}

TEST(ReadRegularFile, ReadsFilesAndRefusesOthersWithTheReason) {
  { std::ofstream("plain.txt", std::ios::binary) << std::string("x\0y", 3); }
  EXPECT_EQ(read_regular_file("plain.txt").value, std::string("x\0y", 3));
  ::unlink("pipe.VRL");
  // mkfifo fails on an existing name, hence the unlink before it. Nothing writes to this pipe, so
  // an ordinary blocking open for reading would hang the test.
  ASSERT_EQ(::mkfifo("pipe.VRL", 0600), 0);
  struct Case {
    const char* path;
    int code;
    const char* reason;
  };
  const Case cases[] = {
      {"missing.txt", ENOENT, "no such file"},
      {".", EISDIR, "is a directory"},
      {"pipe.VRL", FileError::not_regular, "not a regular file"},  // and it did not block
      {"plain.txt/x", ENOTDIR, "not a directory"},
  };
  for (const Case& c : cases) {
    const FileResult<std::string> got = read_regular_file(c.path);
    EXPECT_FALSE(got.ok()) << c.path;
    EXPECT_EQ(got.error.code, c.code) << c.path;
    EXPECT_EQ(got.error.what(), c.reason) << c.path;
  }
  ::unlink("pipe.VRL");
}

TEST(FileError, ReasonsAreShortAndLowerCase) {
  struct Case {
    int code;
    const char* reason;
  };
  const Case cases[] = {
      {0, ""},
      {EACCES, "permission denied"},
      {EPERM, "permission denied"},
      {ENOSPC, "no space left on the disk"},
      {EROFS, "read-only file system"},
      {EFBIG, "file too large"},  // from the system's own text, first letter lowered
  };
  for (const Case& c : cases) EXPECT_EQ(FileError{c.code}.what(), c.reason) << c.code;
  EXPECT_TRUE(FileError{}.ok());
  EXPECT_FALSE(FileError{ENOENT}.ok());
}

TEST(SafeSave, ReplacesTheFileWhole) {
  { std::ofstream("proj.VRL") << "old contents"; }
  ASSERT_TRUE(save_file_atomically("proj.VRL", "new\r\ncontents\r\n").ok());
  EXPECT_EQ(testing_support::read_bytes("proj.VRL"), "new\r\ncontents\r\n");
  for (const auto& entry : std::filesystem::directory_iterator("."))
    EXPECT_EQ(entry.path().filename().string().find(".unfinished-save"), std::string::npos) << entry.path();
}

// The unfinished name depends on the target's name alone, so a later save can find what an earlier
// process left under it.
TEST(SafeSave, TheNextSaveRemovesWhatAKilledSaveLeft) {
  { std::ofstream("killed.VRL") << "old"; }
  { std::ofstream(unfinished_save_name("killed.VRL")) << "half a proj"; }
  ASSERT_TRUE(save_file_atomically("killed.VRL", "new").ok());
  EXPECT_EQ(testing_support::read_bytes("killed.VRL"), "new");
  EXPECT_FALSE(std::filesystem::exists("killed.VRL.unfinished-save"));
}

TEST(SafeSave, KeepsThePermissionsAndWritesThroughALink) {
  { std::ofstream("private.VRL") << "old"; }
  ::chmod("private.VRL", 0600);
  ASSERT_TRUE(save_file_atomically("private.VRL", "new").ok());
  struct stat st {};
  ::stat("private.VRL", &st);
  // The mask drops the file type bits, leaving the permission bits to compare.
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  std::filesystem::create_directories("elsewhere");
  { std::ofstream("elsewhere/real.VRL") << "old"; }
  // This call throws if the link already exists, so the test needs a folder without one from an
  // earlier run.
  std::filesystem::create_symlink("elsewhere/real.VRL", "link.VRL");
  ASSERT_TRUE(save_file_atomically("link.VRL", "through the link").ok());
  // A rename over the link itself would leave a regular file here and the old text in the real
  // file.
  EXPECT_TRUE(std::filesystem::is_symlink("link.VRL"));
  EXPECT_EQ(testing_support::read_bytes("elsewhere/real.VRL"), "through the link");
}

TEST(SafeSave, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  { std::ofstream("keep.KST") << "the old report"; }
  FileError saved;
  {
    // The inner block ends the limit before the results are read back; 100000 bytes are far more
    // than the 1000 allowed.
    const testing_support::FullDisk full_disk(1000);  // the write fails half-way
    saved = save_file_atomically("keep.KST", std::string(100000, 'x'));
  }
  EXPECT_EQ(saved.code, EFBIG);
  EXPECT_EQ(testing_support::read_bytes("keep.KST"), "the old report");
  for (const auto& entry : std::filesystem::directory_iterator("."))
    EXPECT_EQ(entry.path().filename().string().find(".unfinished-save"), std::string::npos) << entry.path();
}

// Runs `body` as an ordinary user when the tests run as root (to whom every
// file is writable); returns what it returned.
bool as_ordinary_user(const std::function<bool()>& body) {
  if (::geteuid() != 0) return body();
  // Dropping root cannot be undone, so a child does it and the test process keeps its rights. Only
  // the exit status comes back, which is why the body returns a bool.
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first: once the user is no longer root, the group could not be changed.
    // Status 2 keeps a failed drop apart from a body that returned true (1).
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    ::_exit(body() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(SafeSave, AReadOnlyFileIsNotReplaced) {
  // The folder is open to everyone, so a refusal can come only from the mode of the file itself.
  std::filesystem::create_directories("shared");
  ::chmod("shared", 0777);
  { std::ofstream("shared/locked.VRL") << "keep me"; }
  ::chmod("shared/locked.VRL", 0444);
  EXPECT_TRUE(as_ordinary_user([] { return save_file_atomically("shared/locked.VRL", "new").code == EACCES; }));
  EXPECT_EQ(testing_support::read_bytes("shared/locked.VRL"), "keep me");
  // A new name in the same folder can be saved, which shows that the refusal above was not the
  // folder's.
  EXPECT_TRUE(as_ordinary_user([] { return save_file_atomically("shared/other.VRL", "new").ok(); }));
}

TEST(SafeSave, AnUnwritableTargetIsAFailure) {
  std::filesystem::create_directories("adir");
  EXPECT_EQ(save_file_atomically("adir", "text").code, EISDIR);
  EXPECT_TRUE(std::filesystem::is_directory("adir"));
  EXPECT_EQ(save_file_atomically("no/such/folder/x.VRL", "text").code, ENOENT);
}

}  // namespace
