// A resident's hair as the frames show it: the colour its figure tint picks
// (CitizenData::FigureTint), in the shades the hair's plane draws it in, or
// for the kind's own hair the dark hair every kind has of its own.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "game/forms/layout/Res.h"
#include "tests/program/ProgramReplay.h"

namespace ardel::testing::replay {

// Whether (r, g, b) is the hair `argb` (opaque RGB of HumanTint::HUMAN_HAIRS)
// shaded as a plane draws it: the colour times a grey from a quarter up to
// the plane's light grey, each channel within a rounding of that (so that
// no grey and no other hair passes).
inline bool ShadedHair(uint32_t argb, int32_t r, int32_t g, int32_t b) {
  const int32_t hr = static_cast<int32_t>(argb >> 16 & 0xFF), hg = static_cast<int32_t>(argb >> 8 & 0xFF),
                hb = static_cast<int32_t>(argb & 0xFF);
  const int32_t sum = hr + hg + hb, p = r + g + b;
  if (sum == 0 || p * 100 < sum * 25 || p * 100 > sum * 92) return false;
  const auto near = [&](int32_t c, int32_t h) { return std::abs(c * sum - h * p) <= 4 * sum; };
  return near(r, hr) && near(g, hg) && near(b, hb);
}

// Whether (r, g, b) is the hair of the resident whose figure tint is `tint`.
inline bool HairOf(int32_t tint, int32_t r, int32_t g, int32_t b) {
  const int32_t hair = game::Res::HumanTint::Hair(tint);
  return hair == 0 ? Dark(r, g, b) : ShadedHair(static_cast<uint32_t>(hair), r, g, b);
}

// Whether (r, g, b) is one of the natural hairs the tints offer children and
// adults.
inline bool YoungHair(int32_t r, int32_t g, int32_t b) {
  using T = game::Res::HumanTint;
  for (int32_t k = T::HUMAN_HAIRS_YOUNG; k < T::HUMAN_HAIRS_AGED; ++k)
    if (ShadedHair(T::HUMAN_HAIRS[k], r, g, b)) return true;
  return false;
}
// A figure's dark lines and the hair of a child or adult of any colour.
inline bool DarkOrHair(int32_t r, int32_t g, int32_t b) { return Dark(r, g, b) || YoungHair(r, g, b); }

}  // namespace ardel::testing::replay
