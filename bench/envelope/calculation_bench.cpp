// The whole F9 calculation of the Exterior Wall screen: the input checks
// (conversion of the 96 cell texts, defaults, ranges) followed by the wall
// calculation, for a project with glass in all eight orientations.
#include <benchmark/benchmark.h>

#include "bench/envelope/full_project.h"
#include "envelope/engine/checks.h"
#include "envelope/engine/criteria.h"
#include "envelope/engine/project.h"

namespace {

using envelope_bench::fill_full_project;

void BM_F9Calculation(benchmark::State& state) {
  envelope::project p;
  fill_full_project(p);
  for (auto _ : state) {
    const envelope::check_result result = envelope::run_checks(p);
    if (p.checks_passed == 1) envelope::calculate(p, 1, nullptr);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(p.results.bldg_total);
  }
  if (p.checks_passed != 1) state.SkipWithError("the project did not pass the checks");
}
BENCHMARK(BM_F9Calculation)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_CalculateOnly(benchmark::State& state) {
  envelope::project p;
  fill_full_project(p);
  envelope::run_checks(p);
  for (auto _ : state) {
    envelope::calculate(p, 0, nullptr);
    benchmark::DoNotOptimize(p.results.bldg_total);
  }
}
BENCHMARK(BM_CalculateOnly)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
