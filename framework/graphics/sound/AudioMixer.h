// The engine's audio sources and the mixer that plays them: each source holds
// a clip, loop, pitch, volume and playback position; Mix adds every playing
// source into interleaved stereo frames at the output rate and advances the
// positions. Positions count sample frames of the clip, so a time that is
// set is read back exactly. Sources and the mixer may be used from the main
// thread while the output device mixes on its own thread.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/graphics/sound/AudioClip.h"

namespace ardel::stage::ui {

class AudioMixer;

class AudioSource {
 public:
  explicit AudioSource(AudioMixer& mixer) : mixer_(mixer) {}

  // A new clip stops the source and rewinds it.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  std::shared_ptr<const AudioClip> Clip() const;
  void SetLoop(bool loop);
  bool Loop() const;
  void SetPitch(float pitch);
  float Pitch() const;
  // 0 to 1.
  void SetVolume(float volume);
  float Volume() const;
  // Playback position in seconds (0 without a clip); set positions are
  // clamped to the clip.
  void SetTime(double seconds);
  double Time() const;
  // Starts from the current position (a source without a clip stays quiet).
  void Play();
  // Stops and rewinds.
  void Stop();
  bool IsPlaying() const;

 private:
  friend class AudioMixer;
  void MixInto(float* out, int32_t frames, int32_t outputRate);

  AudioMixer& mixer_;
  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float pitch_ = 1.0f;
  float volume_ = 1.0f;
  double position_ = 0.0;  // in clip frames
  bool playing_ = false;
};

class AudioMixer {
 public:
  static constexpr int32_t OUTPUT_RATE = 44100;

  std::shared_ptr<AudioSource> CreateSource();
  void DestroySource(const std::shared_ptr<AudioSource>& source);
  // Fills `frames` stereo frames (2 floats each): the sum of every playing
  // source, clamped to -1..1.
  void Mix(float* out, int32_t frames);
  int32_t SourceCount() const;

 private:
  friend class AudioSource;
  mutable std::mutex lock_;
  std::vector<std::shared_ptr<AudioSource>> sources_;
};

}  // namespace ardel::stage::ui
