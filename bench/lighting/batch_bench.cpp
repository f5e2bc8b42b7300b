// The batch mode of VORLAN over 1,000 project files of 20 to 500 space lines,
// a third of them with control wattages, against `cat` of the same
// files, in the three batch modes.
#include <benchmark/benchmark.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include <string>
#include <vector>

#include "bench/batch_against_cat.h"
#include "bench/lighting/full_project.h"
#include "lighting/engine/calcrecs.h"
#include "lighting/file/writfile.h"

namespace {

std::vector<std::string> project_files() {
  const auto folder = batch_bench::bench_folder("vorlan_batch_bench");
  std::vector<std::string> files;
  for (int n = 0; n < 1000; ++n) {
    lighting_bench::fill_full_project(n % 10 == 0 ? lighting::max_space_lines : 20 + n % 60);
    for (size_t k = 0; k < lighting::data_record.size(); ++k)
      if (k % 3 != 0) lighting::data_record[k].control_watts.reset();
    lighting::Calc_All();
    files.push_back((folder / fmt::format(FMT_COMPILE("P{}.VRL"), n)).string());
    lighting::write_a_file(files.back());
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
