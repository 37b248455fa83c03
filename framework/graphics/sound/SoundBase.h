// A sound of the sound player: its clip, type, loop count, priority, pitch,
// own volume and a reserved playback position for its next start. The port
// that holds it (if any) gives its audio source and its state.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "framework/graphics/sound/AudioClip.h"

namespace ardel::stage::ui {

class AudioSource;

class SoundBase : public std::enable_shared_from_this<SoundBase> {
 public:
  static constexpr int32_t NO_DATA = 0;
  static constexpr int32_t READY = 1;
  static constexpr int32_t PLAYING = 2;
  static constexpr int32_t PAUSED = 3;
  static constexpr int32_t MIN_PRIORITY = 0;
  static constexpr int32_t NORM_PRIORITY = 1;
  static constexpr int32_t MAX_PRIORITY = 2;

  SoundBase(std::shared_ptr<AudioClip> data, int32_t type, int32_t loop);
  SoundBase(const SoundBase&) = delete;
  SoundBase& operator=(const SoundBase&) = delete;
  virtual ~SoundBase();

  virtual void Play(int32_t volume, bool mute) = 0;
  virtual void SetVolume(int32_t volume, bool mute) = 0;
  virtual void Stop() = 0;
  // Unloads the clip and leaves the list of sounds.
  virtual void Dispose();
  virtual int32_t GetState() = 0;

  void SetName(const String& name) { name_ = name; }
  const String& GetName() const { return name_; }
  int32_t GetSoundType() const { return type_; }
  void SetSoundType(int32_t type) { type_ = type; }
  int32_t GetLoop() const { return loop_; }
  // Stores the count; a held audio source loops exactly when it is -1.
  void SetLoop(int32_t loop);
  void SetPitch(float pitch);
  float GetPitch() const { return pitch_; }
  const std::shared_ptr<AudioClip>& GetData() const { return data_; }
  int32_t GetPriority() const { return priority_; }
  int32_t GetBaseVolume() const { return baseVolume_; }
  // Stores the volume and applies the type's volume and mute again.
  void SetBaseVolume(int32_t volume);
  // Playback position in seconds; NaN without a port.
  float GetTime();
  // Reserved for the next start while no port holds the sound or a jingle
  // plays; otherwise the position is set at once.
  void SetTime(float time);
  float GetPlayTimeReserve() const { return playTimeReserve_; }
  void SetPlayTimeReserve(float time) { playTimeReserve_ = time; }
  void ClearPlayTimeReserve() { playTimeReserve_ = std::numeric_limits<float>::quiet_NaN(); }

  String ToString() const;
  int32_t GetHashCode() const;

  // Every sound made and not yet disposed.
  static std::vector<SoundBase*> SoundList();

 protected:
  // The audio source of the port that holds the sound, or nullptr.
  std::shared_ptr<AudioSource> track_() const;
  int32_t state_() const;

  String name_ = String::Empty();
  std::shared_ptr<AudioClip> data_;
  int32_t type_ = 0;
  int32_t loop_ = 0;
  int32_t priority_ = 1;
  float pitch_ = 1.0f;
  int32_t baseVolume_ = 255;
  float playTimeReserve_ = std::numeric_limits<float>::quiet_NaN();

 private:
  void Unlist();
  bool listed_ = true;
};

}  // namespace ardel::stage::ui
