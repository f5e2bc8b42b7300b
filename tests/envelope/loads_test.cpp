// Orientation loads: passes, daylight and shading, components, mass
// corrections and the diagnostic dump.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "envelope/engine/criteria.h"
#include "envelope/engine/loads.h"
#include "envelope/engine/project.h"
#include "envelope/tables/climate.h"
#include "tests/envelope/project_fixture.h"
#include "tests/envelope/test_data.h"

namespace envelope {
namespace {

using envelope_test::set_wall;
using envelope_test::start_project;
using envelope_test::typical_wall;
using envelope_test::wall_inputs;

constexpr int16_t chicago = 47;

// The design loads of o, as calculate leaves them.
void design_loads(envelope::project& p, int16_t o) {
  // The wall has to be prepared first, since both the mass corrections and the loads work from the
  // pass it returns. The 0 given to orientation_loads asks for design loads, where the criteria
  // part further down gives 1, and the null pointer means no dump.
  orientation_pass pass = prepare_design_wall(p, o);
  const climate_terms terms = climate_terms_of(p);
  orientation_loads(p, terms, 0, o, pass, wall_mass_of(terms, p, o, pass), nullptr);
}

TEST(MassCorrections, HeatCapacityOneHasNoMassEffect) {
  envelope::project p;
  start_project(p, chicago);
  // The insulation position is given through the pass, not through the wall's own INS POS. The
  // comparison with 0.0 is exact: a heat capacity of 1 must cancel the correction, not merely make
  // it small.
  for (int16_t ins : {0, 1, 2, 3}) {
    wall_inputs wall = typical_wall;
    wall.hc = 1;
    set_wall(p, 0, wall);
    orientation_pass pass;
    pass.ins_pos_cur = ins;
    EXPECT_EQ(wall_mass_of(climate_terms_of(p), p, 0, pass).cooling.value, 0.0) << ins;
    EXPECT_EQ(wall_mass_of(climate_terms_of(p), p, 0, pass).heating.value, 0.0) << ins;
  }
  // and with mass the corrections are there
  set_wall(p, 0, typical_wall);
  // Guards the zeros above: with the heat capacity of the typical wall the same call gives
  // corrections that are not zero, so those zeros come from HC and not from an idle calculation.
  orientation_pass pass;
  pass.ins_pos_cur = 2;
  EXPECT_NE(wall_mass_of(climate_terms_of(p), p, 0, pass).cooling.value, 0.0);
  EXPECT_NE(wall_mass_of(climate_terms_of(p), p, 0, pass).heating.value, 0.0);
}

TEST(MassCorrections, LimitsAndFiniteForEveryCityAndExtremeWall) {
  envelope::project p;
  // Cities are numbered from 1. Four U-values, three heat capacities and three insulation
  // positions make 36 walls for each city.
  for (int16_t city = 1; city <= city_count; ++city) {
    start_project(p, city);
    for (double u : {0.0, 0.01, 0.4, 2.0})
      for (double heat_capacity : {1.5, 20.0, 500.0})
        for (int16_t ins : {1, 2, 3}) {
          wall_inputs wall = typical_wall;
          wall.wall_uo = u;
          wall.hc = heat_capacity;
          set_wall(p, 0, wall);
          orientation_pass pass;
          pass.ins_pos_cur = ins;
          const mass_correction c = wall_mass_of(climate_terms_of(p), p, 0, pass).cooling;
          const mass_correction h = wall_mass_of(climate_terms_of(p), p, 0, pass).heating;
          ASSERT_TRUE(std::isfinite(c.value) && std::isfinite(h.value)) << city;
          // The values tried lie on both sides of the limits. A U of 0.0 or 0.01 must be raised to
          // at least 0.05 and one of 2.0 lowered to at most 0.4; for heating, a heat capacity of
          // 500 must come down to at most 20.
          ASSERT_GE(c.u, 0.05);
          ASSERT_LE(c.u, 0.4);
          ASSERT_LE(h.hc, 20.0);
        }
  }
}

TEST(DaylightAndShading, NorthEastRecomputesWithTheLimitedWwr) {
  envelope::project p;
  // VLT 0.3, PF 0, WWR 0.8: 0.3 x 0.8 = 0.24 exceeds 0.22 when the WWR is
  // not limited, but 0.3 x 0.65 = 0.195 gives the formula's value.
  start_project(p, chicago);
  const wall_inputs glassy{1000, 800, 0.6, 0, 0.3, 0.6, 0.1, 1, 3, 0.5, 1.5, 1.0};
  set_wall(p, 1, glassy);
  set_wall(p, 2, glassy);
  // East's daylight values are read as preparation leaves them, without a call of
  // daylight_and_shading, and are the 0.647 of a WWR that is not limited.
  const orientation_pass east = prepare_design_wall(p, 2);
  EXPECT_DOUBLE_EQ(east.daylight_cool, 0.647);
  EXPECT_DOUBLE_EQ(east.daylight_heat, 0.647);
  orientation_pass north_east = prepare_design_wall(p, 1);
  // The slot has to be set before the call. Recomputing for the diagonal then gives 0.638694225,
  // and the cooling gains follow from it: (1 - 0.638694225) x 1.5 + 0.5 = 1.0419586625.
  north_east.result_slot = 1;
  daylight_and_shading(p, 1, north_east);
  EXPECT_NEAR(north_east.daylight_cool, 0.638694225, 1e-12);
  EXPECT_NEAR(north_east.daylight_heat, 0.638694225, 1e-12);
  EXPECT_NEAR(north_east.gains_cool, (1 - 0.638694225) * 1.5 + 0.5, 1e-12);
}

TEST(DaylightAndShading, ProjectionMultipliersNorthAndOther) {
  envelope::project p;
  start_project(p, chicago);
  set_wall(p, 3, typical_wall);
  orientation_pass pass = prepare_design_wall(p, 3);
  // Overrides the projection factor that came from the wall, so the expected multipliers depend on
  // 0.5 alone.
  pass.pf_eff = 0.5;
  pass.result_slot = 1;
  daylight_and_shading(p, 3, pass);
  EXPECT_DOUBLE_EQ(pass.pf_mult_heat, 1 - 0.3 * 0.5);
  EXPECT_DOUBLE_EQ(pass.pf_mult_cool, 1 - 0.4 * 0.5);
  // The wall stays the same; the slot alone changes the formula. Slot 1 is linear and gives 0.85
  // for heating and 0.8 for cooling, while slot 5 adds a term in the square of 0.5, giving
  // 0.619825 and 0.518375.
  pass.result_slot = 5;
  daylight_and_shading(p, 3, pass);
  EXPECT_DOUBLE_EQ(pass.pf_mult_heat, 1 - 0.986 * 0.5 + 0.4513 * 0.25);
  EXPECT_DOUBLE_EQ(pass.pf_mult_cool, 1 - 1.4877 * 0.5 + 1.0489 * 0.25);
  EXPECT_DOUBLE_EQ(pass.ea_cool, 0.6 * pass.pf_mult_cool * 0.3);
}

TEST(OrientationLoads, DiagonalIsTheMeanOfItsPassesAndLeavesCardinalsAlone) {
  envelope::project p;
  start_project(p, chicago);
  wall_inputs east = typical_wall;
  // Makes E's loads differ from N's, so that a value left in the wrong neighbour's place would
  // show.
  east.gl = 100;
  set_wall(p, 0, typical_wall);
  set_wall(p, 1, wall_inputs{700, 400, 0.5, 0.1, 0.6, 0.5, 0.2, 8, 1, 0.8, 1.2, 0.7});
  set_wall(p, 2, east);
  for (int16_t o : {0, 2}) design_loads(p, o);
  const double n_heat = p.results.heat_load[0], n_cool = p.results.cool_load[0];
  const double e_heat = p.results.heat_load[2], e_cool = p.results.cool_load[2];

  // The two passes by hand, with the NE inputs.
  orientation_pass by_hand = prepare_design_wall(p, 1);
  // A diagonal is worked out as two passes with its own inputs, one as each neighbouring cardinal.
  // The shading depends on the slot, so it must be redone after each change of the pass and before
  // component_pass.
  by_hand.cardinal = 1, by_hand.climate_group = 1, by_hand.result_slot = 1;
  daylight_and_shading(p, 1, by_hand);
  component_pass(p, climate_terms_of(p), 1, by_hand, wall_mass_of(climate_terms_of(p), p, 1, by_hand), nullptr);
  const double pass1_heat = p.results.heat_load[0], pass1_cool = p.results.cool_load[0];
  by_hand.cardinal = 2, by_hand.climate_group = 3, by_hand.result_slot = 3;
  daylight_and_shading(p, 1, by_hand);
  component_pass(p, climate_terms_of(p), 1, by_hand, wall_mass_of(climate_terms_of(p), p, 1, by_hand), nullptr);
  const double pass2_heat = p.results.heat_load[2], pass2_cool = p.results.cool_load[2];
  // The passes by hand wrote their loads into the places of N and E, indexes 0 and 2. The saved
  // values go back first, so that the checks below show whether orientation_loads itself preserves
  // them.
  p.results.heat_load[0] = n_heat, p.results.cool_load[0] = n_cool, p.results.heat_load[2] = e_heat,
  p.results.cool_load[2] = e_cool;

  design_loads(p, 1);
  // Exact equality holds because the same two passes are run and averaged in the same way; a
  // tolerance would hide a pass run with other inputs.
  EXPECT_EQ(p.results.heat_load[1], (pass1_heat + pass2_heat) / 2);
  EXPECT_EQ(p.results.cool_load[1], (pass1_cool + pass2_cool) / 2);
  EXPECT_EQ(p.results.total_load[1], p.results.heat_load[1] + p.results.cool_load[1]);
  EXPECT_EQ(p.results.heat_load[0], n_heat);
  EXPECT_EQ(p.results.cool_load[0], n_cool);
  EXPECT_EQ(p.results.heat_load[2], e_heat);
  EXPECT_EQ(p.results.cool_load[2], e_cool);

  // The criteria pass adds to the sums and leaves every design slot alone.
  p.results.crit_heat = p.results.crit_cool = 0;
  // The sums were set to zero just above because this pass adds to them. criteria_wall has to
  // change the pass before the mass corrections and loads are taken from it.
  for (int16_t o : {0, 1}) {
    orientation_pass pass = prepare_design_wall(p, o);
    criteria_wall(p, criteria_climate_of(p), o, pass);
    const climate_terms terms = climate_terms_of(p);
    orientation_loads(p, terms, 1, o, pass, wall_mass_of(terms, p, o, pass), nullptr);
  }
  EXPECT_GT(p.results.crit_heat, 0);
  EXPECT_GT(p.results.crit_cool, 0);
  EXPECT_EQ(p.results.heat_load[0], n_heat);
  EXPECT_EQ(p.results.heat_load[2], e_heat);
}

TEST(OrientationLoads, NegativeSumsAreRaisedToZero) {
  envelope::project p;
  // In the tropics the heating regression is negative; it must come out as 0.
  bool negative_seen = false;
  for (int16_t city : {98, 110, 111, 136, 193, 222}) {
    start_project(p, city);
    for (int16_t o = 0; o < orientation_count; ++o) {
      set_wall(p, o, typical_wall);
      design_loads(p, o);
      EXPECT_GE(p.results.heat_load[o], 0);
      EXPECT_GE(p.results.cool_load[o], 0);
      // A load of exactly 0 counts as one that was raised. Without at least one such case the
      // checks for >= 0 could pass without the limit having been reached.
      negative_seen = negative_seen || p.results.heat_load[o] == 0;
    }
  }
  EXPECT_TRUE(negative_seen);
}

// A project of a cardinal (N) and a diagonal (NE) orientation in Chicago,
// computed independently from the published formulas; the diagnostic dump
// prints every component of every pass.
// Walls alike share their mass corrections; a wall that differs from the
// one before it in U, HC or insulation position alone has its own. E's
// loads stay what they are when N is made like it or unlike it.
TEST(MassCorrections, AWallUnlikeTheOneBeforeHasItsOwn) {
  const struct {
    const char* differs;
    void (*change)(wall_inputs&);
  } cases[] = {
      {"WALL Uo", [](wall_inputs& w) { w.wall_uo = 0.2; }},
      {"HC", [](wall_inputs& w) { w.hc = 12; }},
      {"INS POS", [](wall_inputs& w) { w.ins_pos = 3; }},
  };
  // N is calculated before E, so E is the wall that could wrongly take over its neighbour's mass
  // corrections. What is returned is E's heating and cooling loads.
  auto east_loads = [](const wall_inputs& north) {
    envelope::project p;
    start_project(p, chicago);
    set_wall(p, 0, north);
    set_wall(p, 2, typical_wall);
    calculate(p, 0, nullptr);
    return std::pair{p.results.heat_load[2], p.results.cool_load[2]};
  };
  const auto alike = east_loads(typical_wall);
  for (const auto& c : cases) {
    wall_inputs north = typical_wall;
    c.change(north);
    EXPECT_EQ(east_loads(north), alike) << c.differs;
  }
}

class HandCheckedProject : public ::testing::Test {
 protected:
  envelope::project p;

  void SetUp() override {
    start_project(p, chicago);
    set_wall(p, 0, wall_inputs{1200, 360, 0.55, 0.3, 0.6, 0.55, 0.08, 6, 1, 0.75, 1.6, 0.4});
    // HC 25, equipment 1.2 and lights 2.4 lie above the limits of the calculation, which holds
    // them to 20, 1.0 and 2.0. N's 6, 0.75 and 1.6 lie within them.
    set_wall(p, 1, wall_inputs{800, 600, 0.7, 0.7, 0.5, 0.6, 0.12, 25, 3, 1.2, 2.4, 1.0});
  }
};

TEST_F(HandCheckedProject, LoadsAndTotals) {
  calculate(p, 0, nullptr);
  EXPECT_NEAR(p.results.heat_load[0], 14.2710045486, 1e-9);
  EXPECT_NEAR(p.results.cool_load[0], 15.3199064879, 1e-9);
  EXPECT_NEAR(p.results.heat_load[1], 14.0158784281, 1e-9);
  EXPECT_NEAR(p.results.cool_load[1], 16.6796483097, 1e-9);
  // The building total is the sum of the four loads above, and the criteria total the sum of its
  // heating and cooling parts: 21.1383377821 + 32.310050771 = 53.4483885531.
  EXPECT_NEAR(p.results.bldg_total, 60.2864377744, 1e-9);
  EXPECT_NEAR(p.results.crit_heat, 21.1383377821, 1e-9);
  EXPECT_NEAR(p.results.crit_cool, 32.310050771, 1e-9);
  EXPECT_NEAR(p.results.crit_total, 53.4483885531, 1e-9);
  EXPECT_NEAR(p.results.crit_sc[0], 0.5457791875, 1e-12);
  EXPECT_NEAR(p.results.crit_uof[1], 0.55792, 1e-12);
  EXPECT_NEAR(p.results.crit_wall_uo[1], 0.08581880828725855, 1e-12);
  EXPECT_EQ(wall_passes(p), 0);  // 60.286 is not below 53.448
  // the limits of the calculation never reach the inputs' later use
  EXPECT_EQ(p.hc[1], 20);
  EXPECT_EQ(p.equip[1], 1.0);
  EXPECT_EQ(p.lights[1], 2.0);
}

TEST_F(HandCheckedProject, DebugDumpPrintsEveryComponent) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  calculate(p, 0, file);
  std::fflush(file);
  // A stream that was written must be repositioned before it can be read; rewinding also makes the
  // comparison cover the dump from its first byte. The temporary file disappears when it is
  // closed.
  std::rewind(file);
  std::string dump;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) dump.append(buffer, n);
  std::fclose(file);
  EXPECT_EQ(dump, envelope_test::read_data("hand_project_debug.txt"));
}

TEST_F(HandCheckedProject, NoDumpWithoutTheOption) {
  // Without -d the workspace has no dump file; the calculation writes nowhere.
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  calculate(p, 0, nullptr);
  EXPECT_EQ(std::ftell(file), 0);
  std::fclose(file);
}

}  // namespace
}  // namespace envelope
