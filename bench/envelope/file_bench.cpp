// Load and Save of a full envelope project against plain reading and safe
// writing of the same number of bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/envelope/full_project.h"
#include "console/text/textfile.h"
#include "envelope/engine/project.h"
#include "envelope/file/project_file.h"
#include "envelope/file/report.h"

namespace {

using envelope_bench::fill_full_project;

// Both names are relative, so the files land in the working directory and stay there after the
// run. The save, load and plain read benchmarks share this one, each writing it before any read.
const char* const project_path = "BENCH_FULL.KST";
const char* const plain_path = "BENCH_PLAIN.KST";

void BM_EnvelopeSave(benchmark::State& state) {
  envelope::project p;
  fill_full_project(p);
  for (auto _ : state)
    if (envelope::save_project_file(p, project_path) != 0) state.SkipWithError("save failed");
}
BENCHMARK(BM_EnvelopeSave)->Repetitions(5)->ReportAggregatesOnly(true);

// The bytes are made once, before the loop, so an iteration times the atomic write alone, while an
// iteration of BM_EnvelopeSave times the whole of save_project_file.
void BM_PlainSafeWriteOfTheSameBytes(benchmark::State& state) {
  envelope::project p;
  fill_full_project(p);
  const std::string bytes = envelope::report_file_bytes(p);
  for (auto _ : state)
    if (!con::save_file_atomically(plain_path, bytes).ok()) state.SkipWithError("write failed");
}
BENCHMARK(BM_PlainSafeWriteOfTheSameBytes)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_EnvelopeLoad(benchmark::State& state) {
  envelope::project p;
  fill_full_project(p);
  // Saved here, outside the timed loop, so that this benchmark also works when a filter runs it
  // alone.
  envelope::save_project_file(p, project_path);
  // Each pass loads into the same project object, which already holds the full project from the
  // first pass on.
  for (auto _ : state)
    if (envelope::load_project_file(p, project_path) != envelope::load_ok) state.SkipWithError("load failed");
}
BENCHMARK(BM_EnvelopeLoad)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PlainReadOfTheSameBytes(benchmark::State& state) {
  envelope::project p;
  fill_full_project(p);
  // The same project goes to the same path as in BM_EnvelopeLoad, which keeps the two byte counts
  // equal.
  envelope::save_project_file(p, project_path);
  for (auto _ : state) {
    auto bytes = con::read_regular_file(project_path);
    if (!bytes.ok()) state.SkipWithError("read failed");
    // The bytes are otherwise unused after the check; this keeps the compiler from dropping the
    // result.
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_PlainReadOfTheSameBytes)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
