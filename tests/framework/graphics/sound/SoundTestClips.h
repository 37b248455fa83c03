// Clips and mixing helpers for the sound player's tests: constant-level
// clips made in memory, and mixed frames pulled straight from the mixer.
#pragma once

#include <memory>
#include <vector>

#include "framework/graphics/sound/AudioClip.h"
#include "framework/graphics/sound/AudioEngine.h"
#include "framework/graphics/sound/SoundOGG.h"

namespace ardel::stage::ui::testing {

// A mono clip of `seconds` at a constant `level`.
inline std::shared_ptr<AudioClip> ConstantClip(double seconds, float level) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = 44100;
  clip->channels = 1;
  clip->samples.assign(static_cast<std::size_t>(seconds * 44100), level);
  return clip;
}

inline std::shared_ptr<SoundOGG> SoundOf(double seconds, float level, int32_t type, int32_t loop) {
  return std::make_shared<SoundOGG>(ConstantClip(seconds, level), type, loop);
}

// Mixes `frames` frames and answers the left channel of the last one.
inline float MixFrames(int32_t frames) {
  std::vector<float> out(2 * static_cast<std::size_t>(frames));
  AudioEngine::Mixer().Mix(out.data(), frames);
  return frames > 0 ? out[out.size() - 2] : 0.0f;
}

}  // namespace ardel::stage::ui::testing
