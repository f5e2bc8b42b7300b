// The batch mode of VORLAN over 6,000 project files (a tenth of them full,
// the rest of 20 to 79 space lines, a third of the lines with control
// wattages), on one thread and on all cores, against `cat` of the same
// files, in the three batch modes.
#include <benchmark/benchmark.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/batch_against_cat.h"
#include "bench/lighting/full_project.h"
#include "lighting/engine/line_calculations.h"
#include "lighting/file/project_writer.h"

namespace {

std::vector<std::string> project_files() {
  const auto owned = std::make_unique<lighting::project>();
  lighting::project& prj = *owned;
  const auto folder = batch_bench::bench_folder("vorlan_batch_bench");
  std::vector<std::string> files;
  for (int n = 0; n < 6000; ++n) {
    lighting_bench::fill_full_project(prj, n % 10 == 0 ? lighting::max_space_lines : 20 + n % 60);
    for (size_t k = 0; k < prj.data_record.size(); ++k)
      if (k % 3 != 0) prj.data_record[k].control_watts.reset();
    lighting::Calc_All(prj);
    files.push_back((folder / fmt::format(FMT_COMPILE("P{}.VRL"), n)).string());
    lighting::write_a_file(prj, files.back());
  }
  return files;
}

void BM_VorlanBatchAgainstCat(benchmark::State& state, const char* mode) {
  static const std::vector<std::string> files = project_files();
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
