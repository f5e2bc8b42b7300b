// The batch mode of KESTRO over 6,000 project files, on one thread and on
// all cores, against `cat` of the same files.
#include <benchmark/benchmark.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include <string>
#include <vector>

#include "bench/batch_against_cat.h"
#include "bench/envelope/full_project.h"
#include "envelope/file/project_file.h"

namespace {

std::vector<std::string> project_files() {
  const auto folder = batch_bench::bench_folder("kestro_batch_bench");
  std::vector<std::string> files;
  envelope::project p;
  for (int n = 0; n < 6000; ++n) {
    envelope_bench::fill_full_project(p);
    files.push_back((folder / fmt::format(FMT_COMPILE("P{}.KST"), n)).string());
    envelope::save_project_file(p, files.back());
  }
  return files;
}

void BM_KestroBatchAgainstCat(benchmark::State& state, const char* mode) {
  static const std::vector<std::string> files = project_files();
  batch_bench::time_against_cat(state, {KESTRO_PATH, mode}, files);
}
BENCHMARK_CAPTURE(BM_KestroBatchAgainstCat, report, "--report")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_KestroBatchAgainstCat, summary, "--summary")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_KestroBatchAgainstCat, json, "--json")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
