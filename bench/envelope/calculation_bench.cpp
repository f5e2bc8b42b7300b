// The whole F9 calculation of the Exterior Wall screen: the input checks
// (conversion of the 96 cell texts, defaults, ranges) followed by the wall
// calculation, for a project with glass in all eight orientations; beside
// it, the reference: the same 96 cell texts read with strtod and nothing
// else.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/envelope/full_project.h"
#include "envelope/engine/checks.h"
#include "envelope/engine/criteria.h"
#include "envelope/engine/project.h"

namespace {

using envelope_bench::fill_full_project;

// Every run must reach the calculation and give the loads of the project.
void expect_calculated(benchmark::State& state, const envelope::project& p) {
  if (p.checks_passed != 1) state.SkipWithError("the project did not pass the checks");
  if (!(p.results.bldg_total > 0 && p.results.crit_total > 0)) state.SkipWithError("no loads were calculated");
}

void BM_F9Calculation(benchmark::State& state) {
  envelope::project p;
  fill_full_project(p);
  int64_t calculated = 0;
  for (auto _ : state) {
    const envelope::check_result result = envelope::run_checks(p);
    if (p.checks_passed == 1) {
      envelope::calculate(p, 1, nullptr);
      ++calculated;
    }
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(p.results.bldg_total);
  }
  expect_calculated(state, p);
  state.counters["calculations"] =
      benchmark::Counter(static_cast<double>(calculated), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_F9Calculation)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_StrtodCellsReference(benchmark::State& state) {
  envelope::project p;
  fill_full_project(p);
  int64_t cells = 0;
  for (auto _ : state) {
    double sum = 0;
    for (const auto& column : p.wall_text)
      for (const auto& text : column) {
        sum += std::strtod(text, nullptr);
        ++cells;
      }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["cells"] = benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StrtodCellsReference)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_CalculateOnly(benchmark::State& state) {
  envelope::project p;
  fill_full_project(p);
  envelope::run_checks(p);
  for (auto _ : state) {
    envelope::calculate(p, 0, nullptr);
    benchmark::DoNotOptimize(p.results.bldg_total);
  }
  expect_calculated(state, p);
}
BENCHMARK(BM_CalculateOnly)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
