// The batch mode of VORLAN over 6,000 project files, each a project of its
// own (a tenth of them full, the rest of 20 to 79 space lines, a third of
// the lines with control wattages; the dimensions of the lines vary), on one
// thread and on all cores, against `cat` of the same files, in the three
// batch modes.
#include <benchmark/benchmark.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/batch_against_cat.h"
#include "bench/lighting/full_project.h"
#include "lighting/engine/line_calculations.h"
#include "lighting/file/project_writer.h"

namespace {

// The n-th project: a tenth of them full, the rest of 20 to 79 space
// lines, a third of the lines with control wattages, and the dimensions of
// its lines and its description its own.
void fill_project(lighting::project& prj, int n) {
  lighting_bench::fill_full_project(prj, n % 10 == 0 ? lighting::max_space_lines : 20 + n % 60);
  std::snprintf(prj.building_descrip, sizeof prj.building_descrip, "Benchmark building %d", n);
  for (size_t k = 0; k < prj.data_record.size(); ++k) {
    lighting::space_record& r = prj.data_record[k];
    const auto m = static_cast<int>(static_cast<size_t>(n) + 7 * k);
    r.dim1 = static_cast<uint16_t>(20 + m % 40);
    r.dim2 = static_cast<uint16_t>(22 + (m / 40) % 30);
    if (k % 3 != 0) r.control_watts.reset();
  }
  lighting::Calc_All(prj);
}

std::vector<std::string> project_files() {
  const auto owned = std::make_unique<lighting::project>();
  lighting::project& prj = *owned;
  const auto folder = batch_bench::bench_folder("vorlan_batch_bench");
  std::vector<std::string> files;
  for (int n = 0; n < 6000; ++n) {
    fill_project(prj, n);
    files.push_back((folder / fmt::format(FMT_COMPILE("P{}.VRL"), n)).string());
    lighting::write_a_file(prj, files.back());
  }
  return files;
}

void BM_VorlanBatchAgainstCat(benchmark::State& state, const char* mode) {
  static const std::vector<std::string> files = project_files();
  static const size_t distinct = batch_bench::distinct_files(files);
  if (batch_bench::all_distinct(state, distinct, files.size()))
    batch_bench::time_against_cat(state, {VORLAN_PATH, mode}, files);
}
BENCHMARK_CAPTURE(BM_VorlanBatchAgainstCat, report, "--report")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_VorlanBatchAgainstCat, summary, "--summary")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_VorlanBatchAgainstCat, json, "--json")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
