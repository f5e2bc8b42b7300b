// One compliance certificate (the report, the certificate's content and the
// PDF drawn in memory) of a full lighting project and of a full envelope
// project, timed against the report alone of the same project in the same
// run: "report_ms" is the report's time, "times_report" what the
// certificate costs in reports.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/envelope/full_project.h"
#include "bench/lighting/full_project.h"
#include "console/print/certificate_pdf.h"
#include "envelope/file/certificate_content.h"
#include "envelope/file/report.h"
#include "lighting/file/certificate_content.h"
#include "lighting/file/project_writer.h"

namespace {

using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point start) {
  return std::chrono::duration<double>(clock_type::now() - start).count();
}

// Times `report` and then `certificate` (which makes the report again,
// as --pdf does) in each iteration; the benchmark's time is the
// certificate's.
template <typename Report, typename Certificate>
void time_against_report(benchmark::State& state, Report report, Certificate certificate) {
  double report_total = 0.0, certificate_total = 0.0;
  for (auto _ : state) {
    const clock_type::time_point start = clock_type::now();
    benchmark::DoNotOptimize(report());
    report_total += seconds_since(start);
    const clock_type::time_point drawn = clock_type::now();
    benchmark::DoNotOptimize(certificate());
    const double took = seconds_since(drawn);
    certificate_total += took;
    state.SetIterationTime(took);
  }
  state.counters["report_ms"] = benchmark::Counter(1000.0 * report_total / static_cast<double>(state.iterations()));
  state.counters["times_report"] = certificate_total / report_total;
}

con::PdfResult pdf_of(const con::Certificate& certificate, const std::string& report) {
  return con::certificate_pdf({certificate, report, "BENCH", 1798761600, con::Paper::letter});
}

void BM_LightingCertificate(benchmark::State& state) {
  const auto prj = std::make_unique<lighting::project>();
  lighting_bench::fill_full_project(*prj);
  time_against_report(
      state, [&] { return lighting::save_text(*prj); },
      [&] {
        const std::string report = lighting::save_text(*prj);
        return pdf_of(lighting::certificate_of(*prj), report).bytes.size();
      });
}
BENCHMARK(BM_LightingCertificate)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EnvelopeCertificate(benchmark::State& state) {
  envelope::project p;
  envelope_bench::fill_full_project(p);
  time_against_report(
      state, [&] { return envelope::report_text(p); },
      [&] {
        const envelope::check_result checks = envelope::prepare_report(p);
        const std::string report = envelope::prepared_report_text(p, checks);
        return pdf_of(envelope::certificate_of(p, checks), report).bytes.size();
      });
}
BENCHMARK(BM_EnvelopeCertificate)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
