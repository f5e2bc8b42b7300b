// Save and load of a full lighting project (500 space lines with credits on
// every line, 100 exterior lines), its report text and the reading of it in
// memory, against the references: reading and writing the same bytes
// plainly. Each case fails unless it did its work (the file written, the
// project taken in with all its lines).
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

// A load took the whole project in.
void expect_taken_in(benchmark::State& state, const load_report& report, const project& prj) {
  if (report.taken_in != 1 || prj.record_counter != max_space_lines || prj.area_counter != max_exterior_lines)
    state.SkipWithError("the project was not taken in whole");
}

void BM_SaveFullProject(benchmark::State& state) {
  const auto owned = std::make_unique<project>();
  project& prj = *owned;
  fill_full_project(prj);
  for (auto _ : state)
    if (write_a_file(prj, bench_file) != 0) state.SkipWithError("save failed");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(save_text(prj).size()));
}
BENCHMARK(BM_SaveFullProject)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadFullProject(benchmark::State& state) {
  const auto owned = std::make_unique<project>();
  project& prj = *owned;
  fill_full_project(prj);
  write_a_file(prj, bench_file);
  load_report report;
  for (auto _ : state) benchmark::DoNotOptimize(report = get_a_file(prj, bench_file));
  expect_taken_in(state, report, prj);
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
  load_report report;
  for (auto _ : state) benchmark::DoNotOptimize(report = load_project_text(prj, text));
  expect_taken_in(state, report, prj);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadReportText)->Repetitions(5)->ReportAggregatesOnly(true);

// The yardsticks: reading and safely writing the same bytes without the format.
void BM_ReadSameBytes(benchmark::State& state) {
  const auto owned = std::make_unique<project>();
  project& prj = *owned;
  fill_full_project(prj);
  write_a_file(prj, bench_file);
  for (auto _ : state)
    if (!con::read_regular_file(bench_file).ok()) state.SkipWithError("read failed");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(save_text(prj).size()));
}
BENCHMARK(BM_ReadSameBytes)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WriteSameBytes(benchmark::State& state) {
  const auto owned = std::make_unique<project>();
  project& prj = *owned;
  fill_full_project(prj);
  const std::string text = save_text(prj);
  for (auto _ : state)
    if (!con::save_file_atomically(bench_file, text).ok()) state.SkipWithError("write failed");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_WriteSameBytes)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
