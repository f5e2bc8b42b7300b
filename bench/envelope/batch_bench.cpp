// The batch mode of KESTRO over 6,000 project files, each a project of its
// own (the wall and glass areas and the lighting of its orientations vary),
// on one thread and on all cores, against `cat` of the same files.
#include <benchmark/benchmark.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/batch_against_cat.h"
#include "bench/envelope/full_project.h"
#include "envelope/file/project_file.h"

namespace {

// The n-th project: the full project with areas and lighting of its own.
void fill_project(envelope::project& p, int n) {
  using namespace envelope;
  envelope_bench::fill_full_project(p);
  std::snprintf(p.building_text, sizeof p.building_text, "Benchmark building %d", n);
  for (int o = 0; o < orientation_count; ++o) {
    const int k = n + 97 * o;
    std::snprintf(p.wall_text[o][row_wl_area], cell_width + 1, "%-5d", 800 + k % 1000);
    std::snprintf(p.wall_text[o][row_gl_area], cell_width + 1, "%-5d", 100 + k % 400);
    std::snprintf(p.wall_text[o][row_lights], cell_width + 1, "%-5.1f", 0.5 + (k % 20) / 10.0);
  }
}

std::vector<std::string> project_files() {
  const auto folder = batch_bench::bench_folder("kestro_batch_bench");
  std::vector<std::string> files;
  envelope::project p;
  for (int n = 0; n < 6000; ++n) {
    fill_project(p, n);
    files.push_back((folder / fmt::format(FMT_COMPILE("P{}.KST"), n)).string());
    envelope::save_project_file(p, files.back());
  }
  return files;
}

void BM_KestroBatchAgainstCat(benchmark::State& state, const char* mode) {
  static const std::vector<std::string> files = project_files();
  static const size_t distinct = batch_bench::distinct_files(files);
  if (batch_bench::all_distinct(state, distinct, files.size()))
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
