// Mixing the playing audio sources into stereo frames.
#include "framework/graphics/sound/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace ardel::stage::ui {

// Resamples each playing source from its clip's rate to the output rate and sums the results into
// stereo frames. The sources' public methods and the mixing pass share the mixer's one lock, so a
// change takes effect between two buffers, not inside one. MixInto runs under the lock Mix already
// holds and must not call those methods, since the mutex is not recursive. A source keeps a
// reference to its mixer and must not outlive it.
void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  std::lock_guard<std::mutex> hold(mixer_.lock_);
  clip_ = std::move(clip);
  playing_ = false;
  position_ = 0.0;
}

std::shared_ptr<const AudioClip> AudioSource::Clip() const {
  std::lock_guard<std::mutex> hold(mixer_.lock_);
  return clip_;
}

void AudioSource::SetLoop(bool loop) {
  std::lock_guard<std::mutex> hold(mixer_.lock_);
  loop_ = loop;
}

bool AudioSource::Loop() const {
  std::lock_guard<std::mutex> hold(mixer_.lock_);
  return loop_;
}

void AudioSource::SetPitch(float pitch) {
  std::lock_guard<std::mutex> hold(mixer_.lock_);
  // A negative pitch becomes 0, which holds the position still; NaN or infinity falls back to
  // normal speed.
  pitch_ = std::isfinite(pitch) ? std::max(pitch, 0.0f) : 1.0f;
}

float AudioSource::Pitch() const {
  std::lock_guard<std::mutex> hold(mixer_.lock_);
  return pitch_;
}

void AudioSource::SetVolume(float volume) {
  std::lock_guard<std::mutex> hold(mixer_.lock_);
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

float AudioSource::Volume() const {
  std::lock_guard<std::mutex> hold(mixer_.lock_);
  return volume_;
}

void AudioSource::SetTime(double seconds) {
  std::lock_guard<std::mutex> hold(mixer_.lock_);
  if (!clip_ || !std::isfinite(seconds)) {
    position_ = 0.0;
    return;
  }
  const double frames = static_cast<double>(clip_->Frames());
  // The last frame is the furthest reachable position: in a 2 second clip at 44100 Hz, 5 seconds
  // gives 220500 and is cut to 88199.
  position_ = std::clamp(seconds * clip_->sampleRate, 0.0, std::max(frames - 1.0, 0.0));
}

double AudioSource::Time() const {
  std::lock_guard<std::mutex> hold(mixer_.lock_);
  return clip_ && clip_->sampleRate > 0 ? position_ / clip_->sampleRate : 0.0;
}

void AudioSource::Play() {
  std::lock_guard<std::mutex> hold(mixer_.lock_);
  playing_ = clip_ && clip_->Frames() > 0;
}

void AudioSource::Stop() {
  std::lock_guard<std::mutex> hold(mixer_.lock_);
  playing_ = false;
  position_ = 0.0;
}

bool AudioSource::IsPlaying() const {
  std::lock_guard<std::mutex> hold(mixer_.lock_);
  return playing_;
}

// Called with the mixer's lock held.
void AudioSource::MixInto(float* out, int32_t frames, int32_t outputRate) {
  if (!playing_ || !clip_) return;
  const AudioClip& clip = *clip_;
  const int64_t length = clip.Frames();
  const int32_t channels = clip.channels;
  if (length <= 0 || channels < 1) {
    playing_ = false;
    return;
  }
  // Clip frames per output frame: a 22050 Hz clip at pitch 1 advances 0.5, at pitch 2 it advances
  // 1.
  const double step = static_cast<double>(clip.sampleRate) / outputRate * pitch_;
  const float* samples = clip.samples.data();
  // Past the end a looping clip wraps to its start and others read silence; a mono clip answers
  // both output channels.
  auto at = [&](int64_t frame, int32_t channel) {
    if (frame >= length) {
      if (!loop_) return 0.0f;
      frame %= length;
    }
    return samples[frame * channels + std::min(channel, channels - 1)];
  };
  for (int32_t i = 0; i < frames; ++i) {
    const int64_t whole = static_cast<int64_t>(position_);
    const float frac = static_cast<float>(position_ - static_cast<double>(whole));
    for (int32_t c = 0; c < 2; ++c) {
      float s = at(whole, c);
      // Linear interpolation: position 10.25 takes three quarters of frame 10 and one quarter of
      // frame 11.
      if (frac != 0.0f) s += (at(whole + 1, c) - s) * frac;
      out[2 * i + c] += s * volume_;
    }
    position_ += step;
    if (position_ >= static_cast<double>(length)) {
      if (!loop_) {
        playing_ = false;
        position_ = 0.0;
        return;
      }
      // The remainder keeps the loop in phase: with 100 frames, 101.5 continues at 1.5, and a step
      // longer than the clip still lands inside it.
      position_ = std::fmod(position_, static_cast<double>(length));
    }
  }
}

std::shared_ptr<AudioSource> AudioMixer::CreateSource() {
  auto source = std::make_shared<AudioSource>(*this);
  std::lock_guard<std::mutex> hold(lock_);
  sources_.push_back(source);
  return source;
}

void AudioMixer::DestroySource(const std::shared_ptr<AudioSource>& source) {
  std::lock_guard<std::mutex> hold(lock_);
  // Matches by pointer, so an unknown source changes nothing.
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void AudioMixer::Mix(float* out, int32_t frames) {
  std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(std::max(frames, 0)), 0.0f);
  std::lock_guard<std::mutex> hold(lock_);
  for (const std::shared_ptr<AudioSource>& source : sources_) source->MixInto(out, frames, OUTPUT_RATE);
  // Clamped only after all sources are added, so opposite peaks can still cancel out.
  for (int32_t i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

int32_t AudioMixer::SourceCount() const {
  std::lock_guard<std::mutex> hold(lock_);
  return static_cast<int32_t>(sources_.size());
}

}  // namespace ardel::stage::ui
