// The criteria wall, the design averages, the totals and the verdict.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "envelope/engine/criteria.h"
#include "envelope/engine/project.h"
#include "tests/envelope/project_fixture.h"

namespace envelope {
namespace {

using envelope_test::set_wall;
using envelope_test::start_project;
using envelope_test::typical_wall;
using envelope_test::wall_inputs;

// Checks the calculation from single formulas up to full runs of calculate and the verdict.
// start_project and set_wall prepare the grid, calculate turns it into p.results, and wall_passes
// compares the design totals with the criteria totals. calculate also writes limited inputs back
// into the grid, so a test that runs it twice must call set_wall again first. Its second argument
// selects the rounding of the totals for display.
constexpr int16_t chicago = 47;

// Lights plus equipment may reach 3 in edition 0 and 6 in edition 1, and the excess comes off the
// lights alone. With edition 0, lights 2.5 and equipment 1.0 make 3.5, so 2.0 is used; with
// edition 1, 5.5 and 1.0 give 5.0.
TEST(LightsUsed, LimitedByTheEditionsLightsPlusEquipment) {
  envelope::project p;
  struct {
    int16_t orveca;
    double lights, equip, used;
  } const cases[] = {
      {0, 2.0, 1.0, 2.0}, {0, 2.5, 1.0, 2.0}, {0, 3.0, 0.0, 3.0}, {0, 3.5, 0.0, 3.0},
      {1, 2.5, 1.0, 2.5}, {1, 5.0, 1.0, 5.0}, {1, 5.5, 1.0, 5.0}, {1, 6.5, 0.0, 6.0},
  };
  for (const auto& c : cases) {
    p.orveca_edition = c.orveca;
    p.lights[0] = c.lights;
    p.equip[0] = c.equip;
    EXPECT_DOUBLE_EQ(lights_used(p, 0), c.used) << c.orveca << " " << c.lights;
  }
  p.orveca_edition = 0;
}

TEST(Calculate, LimitsTheInputsItUses) {
  envelope::project p;
  struct {
    int16_t orveca;
    double lights, equip, pf, hc;
    // Equipment is cut to 1.0 before the lights are limited. In the first case that leaves 3 - 1.0
    // = 2.0 for the lights; with the entered 1.5 it would be 1.5. The projection factor stops at
    // 0.5 and counts as 0 below 0.001, and HC stops at 20.
    double lights_after, equip_after, pf_used, hc_after;
  } const cases[] = {
      {0, 2.5, 1.5, 0.7, 25, 2.0, 1.0, 0.5, 20},
      {1, 2.5, 1.5, 0.0005, 5, 2.5, 1.0, 0.0, 5},
      {0, 1.0, 0.5, 0.001, 20, 1.0, 0.5, 0.001, 20},
  };
  for (const auto& c : cases) {
    p.orveca_edition = c.orveca;
    start_project(p, chicago);
    wall_inputs wall = typical_wall;
    wall.lights = c.lights;
    wall.equip = c.equip;
    wall.pf = c.pf;
    wall.hc = c.hc;
    // With a single wall in the project, each area-weighted average equals that wall's own input,
    // so the averages can be compared with the entered values directly.
    set_wall(p, 4, wall);
    calculate(p, 0, nullptr);
    EXPECT_DOUBLE_EQ(p.lights[4], c.lights_after);
    EXPECT_DOUBLE_EQ(p.equip[4], c.equip_after);
    EXPECT_DOUBLE_EQ(p.results.crit_lights[4], c.lights_after);
    EXPECT_DOUBLE_EQ(p.hc[4], c.hc_after);
    // the design averages use the inputs as entered
    EXPECT_DOUBLE_EQ(p.results.avg_lights, c.lights);
    EXPECT_DOUBLE_EQ(p.results.avg_equip, c.equip);
    EXPECT_DOUBLE_EQ(p.results.avg_hc, c.hc);
    // the projection factor of the design pass, from the grid as calculate left it
    EXPECT_DOUBLE_EQ(prepare_design_wall(p, 4).pf_eff, c.pf_used);
  }
  p.orveca_edition = 0;
}

TEST(CriteriaFormulas, StepsAtTheirThresholds) {
  // The second argument is taken one below and at 4,000,000, the first at and just above 3000,
  // which still belongs to the lower branch. Both slopes run into their constant: 0.85 - 0.35 =
  // 0.5 and 0.85 - 0.5 = 0.35.
  EXPECT_DOUBLE_EQ(criteria_shading_coefficient(3000, 3999999), 0.85 - 8.75e-08 * 3999999);
  EXPECT_DOUBLE_EQ(criteria_shading_coefficient(3000, 4000000), 0.5);
  EXPECT_DOUBLE_EQ(criteria_shading_coefficient(3000.5, 4000000), 0.35);
  EXPECT_DOUBLE_EQ(criteria_shading_coefficient(3000.5, 3999999), 0.85 - 1.25e-07 * 3999999);
  // w1 jumps at the step: its line comes down to 0.48 - 0.13 = 0.35, but from 8,000,000 on the
  // value is 0.34. w2 meets its constant 0.24 without a jump.
  EXPECT_NEAR(criteria_w1(7999999), 0.35, 1e-7);
  EXPECT_DOUBLE_EQ(criteria_w1(8000000), 0.34);
  EXPECT_NEAR(criteria_w2(7999999), 0.24, 1e-8);
  EXPECT_DOUBLE_EQ(criteria_w2(8000000), 0.24);
  EXPECT_DOUBLE_EQ(criteria_max_wwr(3999), 0.4 - 2.5e-05 * 3999);
  EXPECT_DOUBLE_EQ(criteria_max_wwr(4000), 0.3);
  // The power law gives about 0.998 at 196, so the constant 1.0 takes over just where the curve
  // would pass it.
  EXPECT_DOUBLE_EQ(criteria_wall_u(195.5), 1.0);
  EXPECT_DOUBLE_EQ(criteria_wall_u(196), 42.787 * std::pow(196.0, -0.712));
}

TEST(CriteriaFormulas, FenestrationUOfBothSets) {
  envelope::project p;
  struct {
    int16_t set_89;
    double hdd65, u;
  } const cases[] = {
      {0, 2999.5, 1.15}, {0, 3000, 0.81}, {0, 5000, 0.81 - 8e-05 * 2000},    {0, 7500, 0.45},
      {1, 2999.5, 1.23}, {1, 3000, 0.72}, {1, 5000, 0.72 - 4.44e-05 * 2000}, {1, 7500, 0.52},
  };
  // Both sets drop sharply at 3000, fall in a line and end in a constant. At 7500 the line of the
  // 89 set would give 0.5202, so the expected 0.52 shows that the constant already applies there.
  for (const auto& c : cases) {
    p.fenestration_89 = c.set_89;
    EXPECT_DOUBLE_EQ(criteria_fenestration_u(p, c.hdd65), c.u) << c.set_89 << " " << c.hdd65;
  }
  p.fenestration_89 = 0;
}

TEST(CriteriaWall, WwrFromLightsAndEquipmentUpToTheMaximum) {
  envelope::project p;
  start_project(p, chicago);  // HDD65 6151: maximum criteria WWR 0.3
  wall_inputs wall = typical_wall;
  wall.lights = 0.5;
  wall.equip = 0.25;
  set_wall(p, 0, wall);
  orientation_pass pass;
  pass.area_fraction = 1;
  // Lights and equipment of 0.75 place the WWR a quarter of the way from w1 to w2: 0.4405 - 0.25 *
  // 0.1726 = 0.397, which is cut to 0.3.
  criteria_wall(p, criteria_climate_of(p), 0, pass);
  EXPECT_DOUBLE_EQ(pass.wwr, 0.3);  // 0.48 - ... is above the maximum
  wall.lights = 2.0;
  wall.equip = 1.0;
  // The wall is entered afresh because the first criteria_wall call replaced its HC; a second call
  // on the same grid would save that replacement instead of the input.
  set_wall(p, 0, wall);
  criteria_wall(p, criteria_climate_of(p), 0, pass);
  const double x = 729 * 3338.5;
  const double w1 = 0.48 - 1.625e-08 * x, w2 = 0.28 - 5e-09 * x;
  // The sum 3.0 goes the whole way to w2, 0.28 - 0.0122 = 0.268, which is below the maximum and so
  // stands.
  EXPECT_DOUBLE_EQ(pass.wwr, w1 - 3.0 / 3 * (w1 - w2));
  // The criteria wall is computed with an HC of 1.0 in the grid itself, and the entered 5.0 is
  // kept in hc_saved.
  EXPECT_EQ(p.hc[0], 1.0);
  EXPECT_EQ(p.results.hc_saved[0], 5.0);
  EXPECT_EQ(pass.ins_pos_cur, 0);
  EXPECT_EQ(pass.pf_mult_heat, 1.0);
  EXPECT_DOUBLE_EQ(pass.ea_cool, p.results.crit_sc[0] * pass.wwr);
  EXPECT_DOUBLE_EQ(pass.gains_heat, 3.0);
}

TEST(Calculate, RepeatedRunsGiveTheSameResults) {
  envelope::project p;
  start_project(p, chicago);
  set_wall(p, 0, typical_wall);
  set_wall(p, 3, typical_wall);
  calculate(p, 0, nullptr);
  // Copied out now, because the second run overwrites p.results.
  const double first[] = {p.results.avg_crit_wwr,     p.results.avg_crit_sc,    p.results.avg_crit_uof,
                          p.results.avg_crit_wall_uo, p.results.avg_crit_equip, p.results.avg_crit_lights,
                          p.results.crit_heat,        p.results.crit_cool,      p.results.bldg_total};
  // the grid numbers are derived again from the texts before each run
  set_wall(p, 0, typical_wall);
  set_wall(p, 3, typical_wall);
  calculate(p, 0, nullptr);
  const double second[] = {p.results.avg_crit_wwr,     p.results.avg_crit_sc,    p.results.avg_crit_uof,
                           p.results.avg_crit_wall_uo, p.results.avg_crit_equip, p.results.avg_crit_lights,
                           p.results.crit_heat,        p.results.crit_cool,      p.results.bldg_total};
  // Compared exactly, so even a last-digit drift from state left by the first run would show.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(first[i], second[i]) << i;
  // Two runs that both produced only zeros would also agree; this rules that out.
  EXPECT_GT(first[0], 0);
}

TEST(Calculate, NothingWhenTheChecksFailed) {
  envelope::project p;
  start_project(p, chicago);
  set_wall(p, 0, typical_wall);
  // A marker no calculation put there: it can only read 0 afterwards if calculate clears the old
  // results before it gives up on the failed checks.
  p.results.crit_sc[0] = 7;
  p.checks_passed = 0;
  calculate(p, 1, nullptr);
  EXPECT_EQ(p.results.crit_sc[0], 0);
  EXPECT_EQ(p.results.bldg_total, 0);
  EXPECT_EQ(p.results.heat_load[0], 0);
}

TEST(Calculate, DisplayRoundsTheTotalsToThreeDecimals) {
  envelope::project p;
  start_project(p, chicago);
  set_wall(p, 0, typical_wall);
  set_wall(p, 5, typical_wall);
  calculate(p, 0, nullptr);
  const double raw[] = {p.results.bldg_heat, p.results.bldg_cool, p.results.bldg_total,
                        p.results.crit_heat, p.results.crit_cool, p.results.crit_total};
  // Entered again so that the display run starts from the same inputs as the raw one, not from
  // those the first run limited.
  set_wall(p, 0, typical_wall);
  set_wall(p, 5, typical_wall);
  calculate(p, 1, nullptr);
  const double shown[] = {p.results.bldg_heat, p.results.bldg_cool, p.results.bldg_total,
                          p.results.crit_heat, p.results.crit_cool, p.results.crit_total};
  for (int i = 0; i < 6; ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", raw[i]);
    EXPECT_EQ(shown[i], std::strtod(text, nullptr)) << i;
    // A total that already had three decimals would pass the line above without any rounding, so
    // each raw value must differ from the shown one.
    EXPECT_NE(shown[i], raw[i]) << i;
  }
}

// Halves of a thousandth held exactly (0.0625, 2.5625), values a hair on
// either side of a half, the largest exact thousandths and beyond, zeros
// and negatives: each total reads as its "%.3f" text reads back.
TEST(RoundTotals, EachTotalIsItsTextWithThreeDecimalsReadBack) {
  // 4294967.2955 is half a thousandth-step below 2^32 thousandths, and the last large values are
  // far beyond what an integer count of thousandths could hold.
  const double values[] = {0.0,
                           -0.0,
                           0.0004,
                           -0.0004,
                           0.0625,
                           2.5625,
                           -0.0625,
                           1.0005,
                           2.4995,
                           std::nextafter(0.0005, 0.0),
                           std::nextafter(0.0005, 1.0),
                           123456.7895,
                           4.2949672955e6,
                           999999999.9995,
                           1e9 + 0.0625,
                           3.1e15,
                           1e300,
                           std::nextafter(1.0, 0.0),
                           0.1 + 0.2};
  for (double value : values) {
    envelope::project p;
    p.results.bldg_heat = p.results.bldg_cool = p.results.bldg_total = value;
    p.results.crit_heat = p.results.crit_cool = p.results.crit_total = value;
    round_totals(p);
    // 1e300 prints 301 digits before the point, so a short buffer would cut the text and change
    // the expected value.
    char text[400];
    std::snprintf(text, sizeof text, "%.3f", value);
    const double expected = std::strtod(text, nullptr);
    for (double total : {p.results.bldg_heat, p.results.bldg_cool, p.results.bldg_total, p.results.crit_heat,
                         p.results.crit_cool, p.results.crit_total}) {
      EXPECT_EQ(total, expected) << text;
      // -0.0 equals 0.0, so EXPECT_EQ cannot see a lost sign. -0.0004 prints as "-0.000", which
      // reads back as negative zero.
      EXPECT_EQ(std::signbit(total), std::signbit(expected)) << text;
    }
  }
}

TEST(Calculate, FenestrationSetChangesOnlyTheCriteriaFenestration) {
  envelope::project p;
  start_project(p, chicago);
  set_wall(p, 2, typical_wall);
  calculate(p, 0, nullptr);
  const double sc85 = p.results.crit_sc[2], wall85 = p.results.crit_wall_uo[2], uof85 = p.results.crit_uof[2];
  const double design85 = p.results.bldg_total, crit85 = p.results.crit_total;
  p.fenestration_89 = 1;
  set_wall(p, 2, typical_wall);
  calculate(p, 0, nullptr);
  EXPECT_EQ(p.results.crit_sc[2], sc85);
  EXPECT_EQ(p.results.crit_wall_uo[2], wall85);
  // The design side works with the Uof entered for the wall, so changing the criteria set must
  // leave it alone while the criteria total moves.
  EXPECT_EQ(p.results.bldg_total, design85);
  EXPECT_NE(p.results.crit_uof[2], uof85);
  EXPECT_NE(p.results.crit_total, crit85);
  p.fenestration_89 = 0;
}

TEST(DesignAverages, WeightedByGlassOpaqueAndWallArea) {
  envelope::project p;
  start_project(p, chicago);
  set_wall(p, 0, wall_inputs{1000, 200, 0.5, 0.1, 0.6, 0.5, 0.1, 4, 1, 0.5, 1.0, 0.2});
  set_wall(p, 4, wall_inputs{500, 500, 0.8, 0.4, 0.9, 0.8, 0.3, 9, 3, 1.0, 2.0, 0.8});
  // HC, lights and equipment are handed over as separate arrays, indexed by orientation, so that
  // the averages can use values the grid no longer holds.
  const double hc_in[8] = {4, 0, 0, 0, 9}, lights_in[8] = {1.0, 0, 0, 0, 2.0}, equip_in[8] = {0.5, 0, 0, 0, 1.0};
  // The returned value is the wall areas averaged with themselves as weights: 1,250,000 / 1500 =
  // 833.3.
  EXPECT_DOUBLE_EQ(design_averages(p, hc_in, lights_in, equip_in), (1000.0 * 1000 + 500 * 500) / 1500);
  EXPECT_DOUBLE_EQ(p.results.avg_wwr, 700.0 / 1500);
  EXPECT_DOUBLE_EQ(p.results.avg_sc, (200 * 0.5 + 500 * 0.8) / 700);
  EXPECT_DOUBLE_EQ(p.results.avg_uof, (200 * 0.5 + 500 * 0.8) / 700);
  EXPECT_DOUBLE_EQ(p.results.avg_wall_uo, 0.1);  // the all-glass wall has no opaque area
  // Weighted by opaque area, 800 and 0, so the 9 of the all-glass wall has no influence.
  EXPECT_DOUBLE_EQ(p.results.avg_hc, 4);
  EXPECT_DOUBLE_EQ(p.results.avg_ins_pos, (1000.0 * 1 + 500 * 3) / 1500);
  EXPECT_DOUBLE_EQ(p.results.avg_lights, (1000 * 1.0 + 500 * 2.0) / 1500);
  start_project(p, chicago);
  // With no wall entered the total area is 0, and the averages must come out as 0, not as the
  // result of a division by zero.
  EXPECT_EQ(design_averages(p, hc_in, lights_in, equip_in), 0);
  EXPECT_EQ(p.results.avg_wwr, 0);
}

TEST(WallVerdict, ByCodeLetterAndEqualLoadsFail) {
  envelope::project p;
  struct {
    char code;
    double heat, cool, crit_h, crit_c;
    int16_t passes;
  } const cases[] = {
      {'B', 1, 1, 1.5, 1, 1}, {'b', 1, 1, 1, 1, 0},     {' ', 1, 1, 2, 1, 1},
      {'\0', 2, 1, 1, 1, 0},  {'H', 1, 9, 1.001, 0, 1}, {'h', 1, 0, 1, 9, 0},
      {'C', 9, 1, 0, 1.5, 1}, {'c', 0, 1, 9, 1, 0},     {'X', 0, 0, 9, 9, 0},
  };
  // B, blank and NUL compare the totals alone: the first case passes with equal cooling loads
  // because 2 is below 2.5. H looks only at heating and C only at cooling, so a 9 on the other
  // side does not matter. Case is ignored, equality fails, and an unknown letter fails whatever
  // the loads are.
  for (const auto& c : cases) {
    p.code_char = c.code;
    p.results.bldg_heat = c.heat, p.results.bldg_cool = c.cool, p.results.bldg_total = c.heat + c.cool;
    p.results.crit_heat = c.crit_h, p.results.crit_cool = c.crit_c, p.results.crit_total = c.crit_h + c.crit_c;
    EXPECT_EQ(wall_passes(p), c.passes) << "CODE '" << c.code << "'";
  }
}

}  // namespace
}  // namespace envelope
