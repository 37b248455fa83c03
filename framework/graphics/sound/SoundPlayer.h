// The sound player: one instance owning the audio ports (four by default), a
// volume, mute flag and master switch per sound type, the list of looping
// sounds that were started, and the jingle, which silences the background
// music while it plays and gives the music its position and volume back
// once it has ended and a wait has passed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/graphics/sound/AudioMixer.h"
#include "framework/graphics/sound/SoundBase.h"

namespace ardel::stage::ui {

class SoundPlayer {
 public:
  static constexpr int32_t TYPE_BGM = 0;
  static constexpr int32_t TYPE_SE = 1;
  static constexpr int32_t TYPE_MAX = 2;
  static constexpr int32_t LOOP_NONE = 0;
  static constexpr int32_t LOOP_INFINITY = -1;
  static constexpr int32_t LOOP_MAX = 255;
  static constexpr int32_t MAX_VOLUME = 255;
  static constexpr int32_t MAX_PRIO = 255;

  enum class JingleState { None = 0, Play = 1, End = 2 };

  struct Port {
    std::shared_ptr<AudioSource> component;
    std::shared_ptr<SoundBase> sound;
  };

  ~SoundPlayer();

  // The instance, made with its ports on first use.
  static SoundPlayer& GetInstance();
  // Disposes the current instance and makes a new one.
  static void Init(bool usePort);
  // Stops every looping sound and forgets the instance.
  static void Dispose();

  void Play(const std::shared_ptr<SoundBase>& sound);
  void Stop(const std::shared_ptr<SoundBase>& sound);
  void StopAll();
  int32_t GetVolume(int32_t type) const;
  bool IsMute(int32_t type) const;
  void SetVolume(int32_t type, int32_t volume);
  void SetMute(int32_t type, bool mute);
  void SetMasterVolume(int32_t type, int32_t vol);
  int32_t GetMasterVolume(int32_t type) const;
  void ReflectVolumeAndMute();

  void PlayJingle(const std::shared_ptr<SoundBase>& sound) { PlayJingle(sound, 1000); }
  void PlayJingle(const std::shared_ptr<SoundBase>& sound, int32_t afterWait);
  // Advances the jingle; the shell calls it once per frame.
  void UpdateJingle();
  JingleState GetJingleState() const { return jingleState_; }

  void Suspend() { suspend2_ = true; }
  void Resume() { suspend2_ = false; }
  bool IsSuspended() const { return suspend2_; }

  std::shared_ptr<AudioSource> GetAudioSource(const SoundBase* sound) const;
  // A port for a sound of `priority`, or -1 when every port holds a sound
  // of higher priority.
  int32_t GetPort(int32_t priority);
  void SetPort(int32_t port, const std::shared_ptr<SoundBase>& sound);
  void RemovePort(int32_t port);
  void RemovePort(const SoundBase* sound);
  const std::shared_ptr<SoundBase>& PortSound(int32_t port) const;

  void AddPlayingList(const std::shared_ptr<SoundBase>& sound);
  void RemovePlayingList(const SoundBase* sound);
  const std::vector<std::shared_ptr<SoundBase>>& GetPlayingList() const { return playingList_; }

  void SetPortMax(int32_t max);
  int32_t GetPortMax() const { return static_cast<int32_t>(port_.size()); }
  bool IsSilentMode() const { return false; }
  bool IsOtherAudioPlay() const { return isOtherAudioPlay_; }
  void UpdateOtherAudioPlay() {}
  // The device's broadcast receiver (audio routing changes): no effect.
  void OnReceive(const void* context, const void* intent) { (void)context, (void)intent; }

  // The background music whose position the jingle saved, and forgetting it.
  const std::shared_ptr<SoundBase>& JinglePauseBgm() const { return jinglePauseBgm_; }
  void ForgetJinglePauseBgm() { jinglePauseBgm_.reset(); }
  bool JingleNow() const { return playJingleNow_; }

  // The clock of the jingle's wait, in milliseconds (tests drive it).
  static void SetClock(std::function<int64_t()> clock);

 private:
  SoundPlayer();
  static int64_t Now();

  std::array<int32_t, TYPE_MAX> volume_{127, 127};
  std::array<bool, TYPE_MAX> mute_{false, false};
  std::vector<std::shared_ptr<SoundBase>> playingList_;
  // Calls `f` on each sound playing when the walk starts (a sound may leave
  // the list meanwhile); the copy walked keeps its storage between walks.
  template <class F>
  void ForEachPlaying(F&& f);
  std::vector<std::shared_ptr<SoundBase>> walkList_;
  bool walking_ = false;
  std::vector<Port> port_;
  bool suspend2_ = false;
  bool isSilentMode_ = false;
  bool isOtherAudioPlay_ = false;
  std::array<int32_t, TYPE_MAX> masterVolume_{1, 1};
  JingleState jingleState_ = JingleState::None;
  std::shared_ptr<SoundBase> jingle_;
  int64_t jingleEndTime_ = 0;
  int32_t jingleBgmVolume_ = -1;
  std::shared_ptr<SoundBase> jinglePauseBgm_;
  int32_t jingleAfterWait_ = 20;
  bool playJingleNow_ = false;
};

}  // namespace ardel::stage::ui
