// Recalculation and evaluation of a full lighting project: 500 space lines
// (each with a control-watts record), 100 exterior lines.
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/lighting/full_project.h"
#include "lighting/engine/evaluation.h"

namespace {

using namespace lighting;
using lighting_bench::fill_full_project;

void BM_CalcAllCalcnowComply(benchmark::State& state) {
  const auto owned = std::make_unique<project>();
  project& prj = *owned;
  fill_full_project(prj);
  for (auto _ : state) {
    Calc_All(prj);
    benchmark::DoNotOptimize(calcnow(prj));
    comply(prj);
    benchmark::DoNotOptimize(prj.verdicts.int_flag_pass);
  }
}
BENCHMARK(BM_CalcAllCalcnowComply)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
