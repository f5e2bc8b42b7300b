// Save and load of a full lighting project (500 space lines with credits on
// every line, 100 exterior lines), its report text and the reading of it in
// memory, against reading and writing the same bytes plainly.
#include <benchmark/benchmark.h>
#include <memory>

#include <string>

#include "bench/lighting/full_project.h"
#include "console/text/textfile.h"
#include "lighting/file/project_reader.h"
#include "lighting/file/project_writer.h"

namespace {

using namespace lighting;
using lighting_bench::fill_full_project;

const char* const bench_file = "BENCH_LIGHTING.VRL";

void BM_SaveFullProject(benchmark::State& state) {
  const auto owned = std::make_unique<project>();
  project& prj = *owned;
  fill_full_project(prj);
  for (auto _ : state) benchmark::DoNotOptimize(write_a_file(prj, bench_file));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(save_text(prj).size()));
}
BENCHMARK(BM_SaveFullProject)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadFullProject(benchmark::State& state) {
  const auto owned = std::make_unique<project>();
  project& prj = *owned;
  fill_full_project(prj);
  write_a_file(prj, bench_file);
  for (auto _ : state) benchmark::DoNotOptimize(get_a_file(prj, bench_file));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(save_text(prj).size()));
}
BENCHMARK(BM_LoadFullProject)->Repetitions(5)->ReportAggregatesOnly(true);

// The two halves of a batch report, without the disk: the report text of
// the project as read back from its file (with the wattage blocks the file
// gives it), and the reading of that text.
void BM_ReportText(benchmark::State& state) {
  const auto owned = std::make_unique<project>();
  project& prj = *owned;
  fill_full_project(prj);
  load_project_text(prj, save_text(prj));
  for (auto _ : state) benchmark::DoNotOptimize(project_file_text(prj));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(save_text(prj).size()));
}
BENCHMARK(BM_ReportText)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadReportText(benchmark::State& state) {
  const auto owned = std::make_unique<project>();
  project& prj = *owned;
  fill_full_project(prj);
  const std::string text = save_text(prj);
  for (auto _ : state) benchmark::DoNotOptimize(load_project_text(prj, text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadReportText)->Repetitions(5)->ReportAggregatesOnly(true);

// The yardsticks: reading and safely writing the same bytes without the format.
void BM_ReadSameBytes(benchmark::State& state) {
  const auto owned = std::make_unique<project>();
  project& prj = *owned;
  fill_full_project(prj);
  write_a_file(prj, bench_file);
  for (auto _ : state) benchmark::DoNotOptimize(con::read_regular_file(bench_file));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(save_text(prj).size()));
}
BENCHMARK(BM_ReadSameBytes)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WriteSameBytes(benchmark::State& state) {
  const auto owned = std::make_unique<project>();
  project& prj = *owned;
  fill_full_project(prj);
  const std::string text = save_text(prj);
  for (auto _ : state) benchmark::DoNotOptimize(con::save_file_atomically(bench_file, text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_WriteSameBytes)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
