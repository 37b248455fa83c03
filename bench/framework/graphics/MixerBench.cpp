// The mixer's device callback: four playing ports (three at the output rate,
// one resampled and pitched) mixed into one buffer of 1,024 stereo frames,
// whose period at 44.1 kHz is about 23 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "framework/graphics/sound/AudioMixer.h"

namespace {

using ardel::stage::ui::AudioClip;
using ardel::stage::ui::AudioMixer;
using ardel::stage::ui::AudioSource;

// Samples are interleaved, so their number is frames times channels: two seconds of stereo at
// 44,100 make 88,200 frames and 176,400 samples. The sine runs over the sample index, so the two
// stereo channels differ slightly.
std::shared_ptr<AudioClip> Tone(int32_t rate, int32_t channels, double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = rate;
  clip->channels = channels;
  const std::size_t frames = static_cast<std::size_t>(seconds * rate);
  clip->samples.resize(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < clip->samples.size(); ++i)
    clip->samples[i] = 0.2f * std::sin(0.01f * static_cast<float>(i));
  return clip;
}

void BM_MixFourPorts(benchmark::State& state) {
  AudioMixer mixer;
  std::vector<std::shared_ptr<AudioSource>> sources;
  const struct {
    int32_t rate, channels;
    float pitch;
  } ports[] = {{44100, 2, 1.0f}, {44100, 2, 1.0f}, {44100, 1, 1.0f}, {22050, 2, 1.25f}};
  for (const auto& p : ports) {
    std::shared_ptr<AudioSource> source = mixer.CreateSource();
    source->SetClip(Tone(p.rate, p.channels, 2.0));
    // Without looping, a two-second clip at the output rate would run out after about 86 buffers
    // of 1,024 frames, and later rounds would mix fewer ports.
    source->SetLoop(true);
    source->SetPitch(p.pitch);
    source->SetVolume(0.5f);
    source->Play();
    sources.push_back(source);
  }
  constexpr int32_t kFrames = 1024;
  std::vector<float> out(2 * kFrames);
  for (auto _ : state) {
    mixer.Mix(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
  }
  // The time one buffer lasts, about 23,220 microseconds, is reported in the same unit as the
  // measured time, so the two compare directly. The 1e6 factor makes the whole expression floating
  // point, so the division does not truncate.
  state.counters["period_us"] = 1e6 * kFrames / AudioMixer::OUTPUT_RATE;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kFrames);
}
BENCHMARK(BM_MixFourPorts)->Unit(benchmark::kMicrosecond);

}  // namespace
