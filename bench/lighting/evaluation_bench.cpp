// Recalculation and evaluation of a full lighting project: 500 space lines
// (each with a control-watts record), 100 exterior lines. The evaluation
// that reaches its verdicts, and apart from it the one that credits larger
// than their lines' LPB block, which stops short of them.
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/lighting/full_project.h"
#include "lighting/engine/control_credit.h"
#include "lighting/engine/evaluation.h"
#include "lighting/engine/message_numbers.h"

namespace {

using namespace lighting;
using lighting_bench::fill_full_project;

// The full project with 1 W a strategy on the lines whose credits exceed
// their LPB, so that no credit blocks the evaluation.
void fill_evaluable_project(project& prj) {
  fill_full_project(prj);
  for (space_record& r : prj.data_record)
    if (r.control_watts && credit_exceeds_lpb(prj, r))
      for (int32_t& watts : r.control_watts->cntrl_arr) watts = watts != 0 ? 1 : 0;
  Calc_All(prj);
}

// Times Calc_All, calcnow and comply; the case fails unless calcnow gives
// `expected` on every run.
void time_evaluation(benchmark::State& state, project& prj, uint16_t expected) {
  bool as_expected = true;
  for (auto _ : state) {
    Calc_All(prj);
    const uint16_t code = calcnow(prj);
    as_expected = as_expected && code == expected;
    comply(prj);
    benchmark::DoNotOptimize(prj.verdicts.int_flag_pass);
  }
  if (!as_expected) state.SkipWithError("calcnow did not give the evaluation the case is named for");
  state.counters["calcnow"] = expected;
}

void BM_CalcAllCalcnowComply(benchmark::State& state) {
  const auto owned = std::make_unique<project>();
  fill_evaluable_project(*owned);
  time_evaluation(state, *owned, evaluation_normal);
}
BENCHMARK(BM_CalcAllCalcnowComply)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_CalcAllCalcnowComplyBlockedByCredits(benchmark::State& state) {
  const auto owned = std::make_unique<project>();
  fill_full_project(*owned);
  time_evaluation(state, *owned, msg_credits_block_evaluation);
}
BENCHMARK(BM_CalcAllCalcnowComplyBlockedByCredits)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
