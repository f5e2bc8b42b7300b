// Recalculation and evaluation of a full lighting project: 500 space lines
// (each with a control-watts record), 100 exterior lines.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "lighting/calcrecs.h"
#include "lighting/credit.h"
#include "lighting/evaluate.h"
#include "lighting/initdata.h"
#include "lighting/model.h"

namespace {

using namespace lighting;

void fill_full_project() {
  init_data_records(data_record, record_pointer, area_record, area_pointer);
  init_flags_swtchs(screen_switch, error);
  init_scrn_1();
  for (int n = 0; n < max_space_lines; ++n) {
    space_record& r = data_record[static_cast<size_t>(n)];
    std::snprintf(r.space_num, sizeof r.space_num, "%4d", n + 1);
    r.space = static_cast<uint16_t>(1 + n % 135);
    r.dim1 = static_cast<uint16_t>(10 + n % 40);
    r.dim2 = static_cast<uint16_t>(12 + n % 30);
    r.clght = 8.0 + n % 7;
    r.idnum = static_cast<uint16_t>(1 + n % 3);
    r.tasks = static_cast<int16_t>(1 + n % 4);
    r.code1 = 'O';
    r.credit1 = 2;
    r.num_cntrl1 = 2;
    control_watts_record& w = ensure_control_watts(r);
    for (int k = 0; k < 21; ++k) w.cntrl_arr[static_cast<size_t>(k)] = 1 + k;
  }
  record_counter = max_space_lines;
  for (int n = 0; n < max_exterior_lines; ++n) {
    exterior_record& e = area_record[static_cast<size_t>(n)];
    e.acode = static_cast<uint16_t>(1 + n % 13);
    e.alength = 100.0 + n;
  }
  area_counter = max_exterior_lines;
  building_type[1] = 3;
  gross_area[1] = 2000000.0;
  design_sum1 = 1500000.0;
  design_sum2 = 50000.0;
}

void BM_CalcAllCalcnowComply(benchmark::State& state) {
  fill_full_project();
  for (auto _ : state) {
    Calc_All();
    benchmark::DoNotOptimize(calcnow());
    comply();
    benchmark::DoNotOptimize(int_flag_pass);
  }
}
BENCHMARK(BM_CalcAllCalcnowComply)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
