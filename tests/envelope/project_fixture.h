// A small way to put a calculated project into the model: numbers as the
// input checks leave them, without going through the cell texts.
#pragma once

#include <cstdint>

#include "envelope/engine/project.h"

namespace envelope_test {

struct wall_inputs {
  double wl, gl, sc, pf, vlt, uof, wall_uo, hc;
  int16_t ins_pos;
  double equip, lights, dlcf;
};

inline void start_project(envelope::project& p, int16_t city, char code = 'B') {
  envelope::init_project(p);
  p.city_index = city;
  p.code_char = code;
  p.checks_passed = 1;
}

inline void set_wall(envelope::project& p, int16_t o, const wall_inputs& in) {
  using namespace envelope;
  p.wl_area[o] = in.wl;
  p.gl_area[o] = in.gl;
  p.scx[o] = in.sc;
  p.pf[o] = in.pf;
  p.vlt[o] = in.vlt;
  p.uof[o] = in.uof;
  p.wall_uo[o] = in.wall_uo;
  p.hc[o] = in.hc;
  p.ins_pos[o] = in.ins_pos;
  p.equip[o] = in.equip;
  p.lights[o] = in.lights;
  p.dlcf[o] = in.dlcf;
  p.orient_used[o] = in.wl > 0 ? 1 : 0;
  p.total_glass_area = p.total_opaque_area = 0;
  for (int i = 0; i < orientation_count; ++i) {
    p.total_glass_area += p.gl_area[i];
    p.total_opaque_area += p.wl_area[i] - p.gl_area[i];
  }
}

// An ordinary wall with some glass, overhang, mass and daylighting.
constexpr wall_inputs typical_wall{1000, 300, 0.6, 0.2, 0.7, 0.6, 0.1, 5, 2, 0.5, 1.5, 0.5};

}  // namespace envelope_test
