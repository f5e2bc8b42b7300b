#pragma once
// Times a program's batch mode over a folder of project files, on one
// thread and on its default number of threads, against `cat` of the same
// files, all writing to /dev/null, in the same iteration so that all see
// the same cache. Reports the three times and their ratios, after checking
// that one thread and the default give the same bytes and status.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

namespace batch_bench {

// What a run of a command left: its wait status and the seconds it took.
struct Run {
  int status = -1;
  double seconds = 0;
};

// Runs the command with standard output to `out` and standard error to
// `err` (both /dev/null unless given).
inline Run run(const std::vector<std::string>& command, const char* out = "/dev/null", const char* err = "/dev/null") {
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Run done;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &done.status, 0);
  const auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  done.seconds = std::chrono::duration<double>(end - start).count();
  return done;
}

inline std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// True when both commands print the same standard output and standard
// error and end with the same status.
inline bool same_output(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const auto out = [&](const char* name) { return (folder / name).string(); };
  const Run first = run(a, out("batch_a.out").c_str(), out("batch_a.err").c_str());
  const Run second = run(b, out("batch_b.out").c_str(), out("batch_b.err").c_str());
  return first.status == second.status && file_bytes(out("batch_a.out")) == file_bytes(out("batch_b.out")) &&
         file_bytes(out("batch_a.err")) == file_bytes(out("batch_b.err"));
}

// How many of the files differ from all the others, counted by a hash of
// their bytes: never more than the distinct contents, so that a check
// against the number of files is sound, and without keeping all the bytes.
inline size_t distinct_files(const std::vector<std::string>& files) {
  std::unordered_set<size_t> contents;
  for (const std::string& file : files) contents.insert(std::hash<std::string>{}(file_bytes(file)));
  return contents.size();
}

// True when `distinct` (of distinct_files) is the number of files, each a
// project of its own, with it as the counter `distinct_projects`; stops the
// benchmark with an error otherwise.
inline bool all_distinct(benchmark::State& state, size_t distinct, size_t files) {
  state.counters["distinct_projects"] = static_cast<double>(distinct);
  if (distinct == files) return true;
  state.SkipWithError("some project files are copies of others");
  return false;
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
  if (!same_output(one_thread, program)) {
    state.SkipWithError("--jobs 1 and the default print different bytes or end differently");
    return;
  }
  double one_thread_total = 0, default_total = 0, cat_total = 0;
  for (auto _ : state) {
    one_thread_total += run(one_thread).seconds;
    const double d = run(program).seconds;
    default_total += d;
    cat_total += run(cat).seconds;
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
