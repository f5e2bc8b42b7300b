#pragma once
// A soak as a test: runs SOAK_KEYS keys (default 20,000) from SOAK_SEED
// (default 1) and fails with the report of the first failure.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/soak/soak.h"

namespace soak {

inline void expect_clean(const Program& program) {
  const Result result = run(program, seed_from_environment(1), keys_from_environment(20000));
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string replay = std::filesystem::read_symlink("/proc/self/exe").string() +
                             " --gtest_filter=" + test->test_suite_name() + "." + test->name();
  EXPECT_FALSE(result.failed) << describe(result, replay);
  std::printf("seed %llu: %llu keys, %d start-ups\n", static_cast<unsigned long long>(result.seed),
              static_cast<unsigned long long>(result.keys), result.starts);
}

}  // namespace soak
