// A decoded sound clip: interleaved float samples (-1 to 1) of one or two
// channels at the clip's own sample rate.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/String.h"

namespace ardel::stage::ui {

struct AudioClip {
  String name;
  int32_t sampleRate = 44100;
  int32_t channels = 1;
  std::vector<float> samples;

  // Sample frames (one sample per channel each).
  int64_t Frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
  // Length in seconds.
  double Length() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};

}  // namespace ardel::stage::ui
