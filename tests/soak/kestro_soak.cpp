// The random-key soak of the envelope program, in both editions.

#include "envelope/app/kestro.h"
#include "envelope/engine/model.h"
#include "envelope/screens/ui_state.h"
#include "tests/soak/invariants.h"
#include "tests/soak/soak_check.h"

using namespace envelope;

namespace {

const std::string function_keys = "<F1><F2><F3><F4><F5><F6><F7><F8><F9><F10>";

soak::KeyWeights weights(const con::Screen&) {
  soak::KeyWeights w;
  w.favoured = {{"0123456789.", 20}, {function_keys, 6}, {"<Up><Down><Left><Right><Home><End>", 10}};
  return w;
}

std::string header_texts() {
  return soak::first_of({soak::text_fault("city_text", city_text), soak::text_fault("building_text", building_text),
                         soak::text_fault("date_text", date_text),
                         soak::text_fault("floor_area_class", floor_area_class)});
}

std::string wall_texts() {
  for (int o = 0; o < orientation_count; ++o)
    for (int row = 0; row < grid_rows; ++row)
      if (!soak::text_ok(wall_text[o][row], sizeof wall_text[o][row]))
        return soak::text_fault("wall_text[" + std::to_string(o) + "][" + std::to_string(row) + "]", wall_text[o][row]);
  return {};
}

std::string other_texts() {
  const other_requirements& r = other_reqs;
  return soak::first_of({
      soak::text_fault("skylight_pct_text", r.skylight_pct_text),
      soak::text_fault("skylight_pct_max_text", r.skylight_pct_max_text),
      soak::text_fault("skylight_vlt_text", r.skylight_vlt_text),
      soak::text_fault("footcandles_text", r.footcandles_text),
      soak::text_fault("roof_uo_text", r.roof_uo_text),
      soak::text_fault("roof_uo_max_text", r.roof_uo_max_text),
      soak::text_fault("wall_adj_uo_text", r.wall_adj_uo_text),
      soak::text_fault("wall_adj_uo_max_text", r.wall_adj_uo_max_text),
      soak::text_fault("floor_uo_text", r.floor_uo_text),
      soak::text_fault("floor_uo_max_text", r.floor_uo_max_text),
      soak::text_fault("below_grade_r_text", r.below_grade_r_text),
      soak::text_fault("below_grade_r_min_text", r.below_grade_r_min_text),
      soak::text_fault("slab_r_text", r.slab_r_text),
      soak::text_fault("slab_r_min_text", r.slab_r_min_text),
      soak::text_fault("slab_heated_text", r.slab_heated_text),
      soak::text_fault("slab_position_text", r.slab_position_text),
      soak::text_fault("slab_depth_text", r.slab_depth_text),
  });
}

std::string code_choice() {
  if (std::string_view("BCHbch ").find(code_char) != std::string_view::npos || code_char == '\0') return {};
  return "code_char is byte " + std::to_string(static_cast<uint8_t>(code_char));
}

soak::Program kestro(std::vector<std::string> args) {
  soak::Program program{kestro_main, std::move(args), weights, soak::screen_invariants()};
  program.invariants.push_back({"texts within their widths", [](const con::Screen&) {
                                  return soak::first_of({header_texts(), wall_texts(), other_texts(), code_choice()});
                                }});
  return program;
}

TEST(KestroSoak, RandomKeysKeepTheInvariants) { soak::expect_clean(kestro({"-c"})); }
TEST(KestroSoak, RandomKeysKeepTheInvariantsInTheOrvecaEdition) { soak::expect_clean(kestro({"-ca"})); }

}  // namespace
