#pragma once
// The check both programs' rescue tests share: runs that change nothing
// worth keeping leave no rescue file behind when the program is ended.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <span>
#include <string>

#include "tests/harness/run_keys.h"

namespace testing_support {

struct UnchangedRun {
  const char* what;
  const char* keys;
};

// Runs `program` (with -c) on each case's keys and ends it with SIGTERM:
// nothing is kept, and neither RESCUE.EXT nor PROJ-RESCUE.EXT is written.
// OTHER.EXT, which a case may save, is removed before each run.
inline void expect_nothing_rescued(int (*program)(int, char**), std::span<const UnchangedRun> cases,
                                   const std::string& extension) {
  for (const UnchangedRun& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove("OTHER." + extension);
    const LeftRun left = run_program_until_left(program, {"-c"}, c.keys, SIGTERM);
    ASSERT_TRUE(left.left);
    EXPECT_EQ(left.kept, "");
    EXPECT_FALSE(std::filesystem::exists("RESCUE." + extension));
    EXPECT_FALSE(std::filesystem::exists("PROJ-RESCUE." + extension));
  }
}

}  // namespace testing_support
