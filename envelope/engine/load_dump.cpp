/*
 * Prints the intermediate and final numbers of a load pass as labelled text. component_pass fills
 * a pass_record and hands it to dump_pass, which prints the mass correction, the CLM inputs, then
 * the components and the pass loads. The two public routines test for a null file; the helpers
 * rely on that.
 */
#include "envelope/engine/load_dump.h"

#include <cstdio>

#include "envelope/engine/project.h"

namespace envelope {

void dump_loads_heading(std::FILE* dump, int16_t criteria) {
  if (dump == nullptr) return;
  std::fputs(criteria != 0 ? "CRITERIA LOAD TOTALS:\n" : "BUILDING LOAD TOTALS:\n", dump);
}

namespace {

// Runs twice per pass, once directly and once inside dump_clm, so its block appears twice in the
// output.
void dump_cmc(std::FILE* f, const mass_correction& cmc) {
  std::fputs("\nCOMPUTING CMC\n", f);
  for (int i = 0; i < 8; ++i) std::fprintf(f, "   CP%d = %lf\n", i + 1, cmc.p[i]);
  std::fprintf(f, "   HC = %lf\n", cmc.hc);
  std::fprintf(f, "   U = %lf\n", cmc.u);
  std::fprintf(f, "   A = %lf\n", cmc.a);
  std::fprintf(f, "   B = %lf\n\n", cmc.b);
}

void dump_clm(std::FILE* f, const pass_record& pass) {
  std::fputs("\nCALCULATION OF CLM:\n", f);
  std::fputs("Using the Following Variables:\n", f);
  std::fprintf(f, "  FOij = %lf\n", pass.opaque_fraction);
  dump_cmc(f, pass.cmc);
  std::fprintf(f, "  CMCij = %lf\n", pass.cmc.value);
  std::fprintf(f, "  EAi = %lf\n", pass.ea_cool);
  std::fprintf(f, "  VSi = %lf\n", pass.vs);
  std::fprintf(f, "  Gi = %lf\n", pass.gains_cool);
  std::fprintf(f, "  CDD50 = %lf\n", pass.cdd50);
  std::fprintf(f, "  CDD65 = %lf\n", pass.cdd65);
  // Each of the seven pointers is dereferenced, so the record must arrive with all of them set.
  for (int i = 0; i < 7; ++i) std::fprintf(f, "  CM%di = %lf\n", i + 1, *pass.clm_coefficients[i]);
  std::fprintf(f, "  RETURNING VALUE: %lf\n\n", pass.components[CLM]);
}

}  // namespace

void dump_pass(std::FILE* f, const pass_record& pass) {
  if (f == nullptr) return;
  dump_cmc(f, pass.cmc);
  dump_clm(f, pass);
  const int number = pass.orientation + 1;
  std::fprintf(f, "Orientation %d\n", number);
  for (int c = 0; c < component_count; ++c) std::fprintf(f, "   %s: %lf\n", component_names[c], pass.components[c]);
  std::fprintf(f, "   Heating for orientation %d = %lf\n", number, pass.heating);
  std::fprintf(f, "   Cooling for orientation %d = %lf\n\n\n", number, pass.cooling);
}

}  // namespace envelope
