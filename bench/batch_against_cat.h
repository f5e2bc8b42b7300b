#pragma once
// Times a program's batch mode over a folder of project files, on one
// thread and on its default number of threads, against `cat` of the same
// files, all writing to /dev/null, in the same iteration so that all see
// the same cache. Reports the three times and their ratios.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace batch_bench {

// Runs the command with standard output and error to /dev/null; seconds taken.
inline double run_seconds(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int status = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
  const auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  return std::chrono::duration<double>(end - start).count();
}

// A fresh folder for the generated files.
inline std::filesystem::path bench_folder(const char* name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// `program` (its path, then its options) given all `files`, with --jobs 1
// and with its default number of threads, against `cat` of them. The time
// of an iteration is that of the default.
inline void time_against_cat(benchmark::State& state, std::vector<std::string> program,
                             const std::vector<std::string>& files) {
  program.insert(program.end(), files.begin(), files.end());
  std::vector<std::string> one_thread = program;
  one_thread.insert(one_thread.begin() + 1, {"--jobs", "1"});
  std::vector<std::string> cat{"cat"};
  cat.insert(cat.end(), files.begin(), files.end());
  double one_thread_total = 0, default_total = 0, cat_total = 0;
  for (auto _ : state) {
    one_thread_total += run_seconds(one_thread);
    const double d = run_seconds(program);
    default_total += d;
    cat_total += run_seconds(cat);
    state.SetIterationTime(d);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["jobs1_ms"] = 1000 * one_thread_total / n;
  state.counters["default_ms"] = 1000 * default_total / n;
  state.counters["cat_ms"] = 1000 * cat_total / n;
  state.counters["jobs1_times_cat"] = one_thread_total / cat_total;
  state.counters["times_cat"] = default_total / cat_total;
  state.counters["speedup"] = one_thread_total / default_total;
}

}  // namespace batch_bench
