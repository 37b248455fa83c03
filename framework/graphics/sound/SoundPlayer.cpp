// The player's ports, volumes, playing list and jingle.
#include "framework/graphics/sound/SoundPlayer.h"

#include <cmath>
#include <mutex>

#include "framework/base/Exceptions.h"
#include "framework/base/JSystem.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/sound/AudioEngine.h"
#include "framework/graphics/sound/SoundThread.h"

namespace ardel::stage::ui {

using sound_thread::OnMain;

namespace {

// Empty until GetInstance or Init fills it, and again after Dispose.
std::unique_ptr<SoundPlayer>& Instance() {
  static std::unique_ptr<SoundPlayer> instance;
  return instance;
}

// While no clock has been set, the function is empty and Now falls back to the system time.
std::function<int64_t()>& SoundClock() {
  static std::function<int64_t()> clock;
  return clock;
}

// Guards the per-type arrays, which are indexed without a check of their own: 0 and 1 pass, -1 and
// 2 throw.
void CheckType(int32_t type) {
  if (type < 0 || type >= SoundPlayer::TYPE_MAX)
    throw IndexOutOfRangeException("Index was outside the bounds of the array.");
}

}  // namespace

SoundPlayer::SoundPlayer() {
  OnMain([this] {
    for (int32_t i = 0; i < 4; ++i) port_.push_back(Port{AudioEngine::Mixer().CreateSource(), nullptr});
  });
}

SoundPlayer::~SoundPlayer() {
  OnMain([this] {
    for (Port& p : port_) AudioEngine::Mixer().DestroySource(p.component);
  });
}

SoundPlayer& SoundPlayer::GetInstance() {
  std::unique_ptr<SoundPlayer>& instance = Instance();
  if (!instance) instance.reset(new SoundPlayer());
  return *instance;
}

void SoundPlayer::Init(bool usePort) {
  (void)usePort;
  // The old sources are destroyed before new ones are created, and volumes, mutes and jingle state
  // fall back to their defaults because they live in the instance.
  Dispose();
  Instance().reset(new SoundPlayer());
}

void SoundPlayer::Dispose() {
  std::unique_ptr<SoundPlayer>& instance = Instance();
  if (!instance) return;
  // Stops come first, while GetInstance still answers this player; reset empties the pointer
  // before the destructor runs, and the destructor only destroys sources.
  instance->StopAll();
  instance.reset();
}

void SoundPlayer::SetClock(std::function<int64_t()> clock) { SoundClock() = std::move(clock); }

int64_t SoundPlayer::Now() { return SoundClock() ? SoundClock()() : java::lang::JSystem::CurrentTimeMillis(); }

void SoundPlayer::Play(const std::shared_ptr<SoundBase>& sound) {
  if (!sound || isSilentMode_) return;
  const int32_t type = sound->GetSoundType();
  CheckType(type);
  // The master switch is 0 or 1, so the product is the type's volume or silence: 127 * 1 = 127,
  // 127 * 0 = 0. Mute travels separately, which leaves the stored volume intact.
  sound->Play(volume_[static_cast<std::size_t>(type)] * masterVolume_[static_cast<std::size_t>(type)],
              mute_[static_cast<std::size_t>(type)]);
}

void SoundPlayer::Stop(const std::shared_ptr<SoundBase>& sound) {
  if (sound) sound->Stop();
}

void SoundPlayer::StopAll() {
  // Loops over a copy because a RemovePlayingList call during a Stop would shift the list under
  // the loop; the copy also keeps each sound alive until its Stop returns.
  const std::vector<std::shared_ptr<SoundBase>> list = playingList_;
  for (const std::shared_ptr<SoundBase>& sound : list) sound->Stop();
  playingList_.clear();
}

int32_t SoundPlayer::GetVolume(int32_t type) const {
  CheckType(type);
  return volume_[static_cast<std::size_t>(type)];
}

bool SoundPlayer::IsMute(int32_t type) const {
  CheckType(type);
  return mute_[static_cast<std::size_t>(type)];
}

int32_t SoundPlayer::GetMasterVolume(int32_t type) const {
  CheckType(type);
  return masterVolume_[static_cast<std::size_t>(type)];
}

template <class F>
void SoundPlayer::ForEachPlaying(F&& f) {
  // walkList_ belongs to the outer walk here; assigning to it again would invalidate the iterators
  // that walk is using.
  if (walking_) {
    // A walk from inside a walk takes its own copy.
    const std::vector<std::shared_ptr<SoundBase>> list = playingList_;
    for (const std::shared_ptr<SoundBase>& sound : list) f(sound);
    return;
  }
  walking_ = true;
  // Runs even when f throws. Clearing drops the references, so the list does not keep stopped
  // sounds alive, while the vector keeps its capacity for the next walk.
  ScopeExit done{[this] {
    walkList_.clear();
    walking_ = false;
  }};
  walkList_.assign(playingList_.begin(), playingList_.end());
  for (const std::shared_ptr<SoundBase>& sound : walkList_) f(sound);
}

void SoundPlayer::SetVolume(int32_t type, int32_t volume) {
  CheckType(type);
  // A music volume set from outside PlayJingle replaces the saved one: with 100 saved, setting 60
  // during a jingle turns the saved value into -1, and the end of the jingle leaves 60 in place.
  // PlayJingle's own calls are let through by playJingleNow_.
  if (type == TYPE_BGM && !playJingleNow_) jingleBgmVolume_ = -1;
  const std::size_t t = static_cast<std::size_t>(type);
  volume_[t] = volume;
  ForEachPlaying([&](const std::shared_ptr<SoundBase>& sound) {
    if (sound->GetSoundType() == type) sound->SetVolume(volume * masterVolume_[t], mute_[t]);
  });
}

void SoundPlayer::SetMute(int32_t type, bool mute) {
  CheckType(type);
  const std::size_t t = static_cast<std::size_t>(type);
  mute_[t] = mute;
  // Walks the list itself instead of going through SetVolume, so muting the music leaves the
  // volume saved for the jingle alone.
  ForEachPlaying([&](const std::shared_ptr<SoundBase>& sound) {
    if (sound->GetSoundType() == type) sound->SetVolume(volume_[t] * masterVolume_[t], mute);
  });
}

void SoundPlayer::SetMasterVolume(int32_t type, int32_t vol) {
  CheckType(type);
  // Acts as a switch, not a scale: 80 is stored as 1, and 0 or less as 0. The SetVolume call then
  // sends the new product to the sounds already playing.
  masterVolume_[static_cast<std::size_t>(type)] = vol > 0 ? 1 : 0;
  SetVolume(type, volume_[static_cast<std::size_t>(type)]);
}

void SoundPlayer::ReflectVolumeAndMute() {
  for (int32_t type = 0; type < TYPE_MAX; ++type) {
    SetVolume(type, volume_[static_cast<std::size_t>(type)]);
    SetMute(type, mute_[static_cast<std::size_t>(type)]);
  }
}

// A sound starts a jingle; null ends the current one and restores the music. UpdateJingle makes
// the null call once the wait is over.
void SoundPlayer::PlayJingle(const std::shared_ptr<SoundBase>& sound, int32_t afterWait) {
  playJingleNow_ = true;
  // Resets the flag on the early return and on exceptions too; left set, it would stop SetVolume
  // from discarding the saved volume.
  ScopeExit running{[this] { playJingleNow_ = false; }};
  if (sound) {
    // Saved only when nothing is saved yet. A second jingle started over the first finds the music
    // volume already at 0 and must keep the earlier value, say 100.
    if (jingleBgmVolume_ == -1) jingleBgmVolume_ = volume_[TYPE_BGM];
    jingleAfterWait_ = afterWait;
    const std::vector<std::shared_ptr<SoundBase>> list = playingList_;
    for (const std::shared_ptr<SoundBase>& music : list) {
      if (music->GetSoundType() != TYPE_BGM) continue;
      music->SetPlayTimeReserve(music->GetTime());
      jinglePauseBgm_ = music;
    }
    jingleState_ = JingleState::Play;
    jingle_ = sound;
    // Only the music's slot goes to 0, so a jingle of the other type plays at its own volume.
    SetVolume(TYPE_BGM, 0);
    Play(sound);
    return;
  }
  jingleState_ = JingleState::None;
  if (jingle_) {
    // Moved out first, so jingle_ is already empty during the Stop, and the local reference keeps
    // the sound alive until it returns. After a normal end UpdateJingle has emptied jingle_ and
    // this is skipped.
    std::shared_ptr<SoundBase> ended = std::move(jingle_);
    jingle_.reset();
    ended->Stop();
  }
  if (jingleBgmVolume_ != -1) {
    const std::vector<std::shared_ptr<SoundBase>> list = playingList_;
    for (const std::shared_ptr<SoundBase>& music : list) {
      // NaN marks music without a saved position; it keeps playing from where it is.
      if (music->GetSoundType() != TYPE_BGM || std::isnan(music->GetPlayTimeReserve())) continue;
      music->SetTime(music->GetPlayTimeReserve());
      music->ClearPlayTimeReserve();
      jinglePauseBgm_.reset();
    }
    // Must come before the reset to -1, as it reads the saved volume.
    SetVolume(TYPE_BGM, jingleBgmVolume_);
    jingleBgmVolume_ = -1;
  }
}

// Moves Play to End to None, at most one step per call, so even a wait of 0 ends on a later call
// than the one that noticed the jingle had finished.
void SoundPlayer::UpdateJingle() {
  switch (jingleState_) {
    case JingleState::Play:
      if (!jingle_ || jingle_->GetState() == SoundBase::NO_DATA || jingle_->GetState() == SoundBase::PAUSED) {
        jingleState_ = JingleState::End;
        jingle_.reset();
        jingleEndTime_ = Now();
      }
      break;
    case JingleState::End: {
      const int64_t now = Now();
      // With an end at 5000 and a wait of 1000, 5999 still waits and 6000 restores the music. A
      // clock that moved back counts as a finished wait. The 1000 passed here has no effect, since
      // afterWait is read only with a sound.
      if (now < jingleEndTime_ || now - jingleEndTime_ >= jingleAfterWait_) PlayJingle(nullptr, 1000);
      break;
    }
    case JingleState::None:
      break;
  }
}

std::shared_ptr<AudioSource> SoundPlayer::GetAudioSource(const SoundBase* sound) const {
  for (const Port& p : port_) {
    if (p.sound && p.sound.get() == sound) return p.component;
  }
  return nullptr;
}

// The port answered may still hold a sound; SetPort clears it before use.
int32_t SoundPlayer::GetPort(int32_t priority) {
  const int32_t count = static_cast<int32_t>(port_.size());
  for (int32_t i = 0; i < count; ++i) {
    Port& p = port_[static_cast<std::size_t>(i)];
    // Ports whose source has finished are released first, so a playing sound is given up only when
    // all ports are busy.
    if (p.sound && !OnMain([&p] { return p.component->IsPlaying(); })) RemovePort(i);
  }
  for (int32_t i = 0; i < count; ++i) {
    if (!port_[static_cast<std::size_t>(i)].sound) return i;
  }
  // Every port holds a sound by now. The lowest priority goes first, up to and including the
  // caller's: with 3, 1, 2, 1 a request of 2 gets port 1, and a request of 0 gets -1.
  for (int32_t level = 0; level <= priority; ++level) {
    for (int32_t i = 0; i < count; ++i) {
      if (port_[static_cast<std::size_t>(i)].sound->GetPriority() == level) return i;
    }
  }
  return -1;
}

void SoundPlayer::SetPort(int32_t port, const std::shared_ptr<SoundBase>& sound) {
  // A bad index throws; a negative one becomes a huge unsigned value and throws as well.
  Port& p = port_.at(static_cast<std::size_t>(port));
  if (p.sound) RemovePort(port);
  OnMain([&] { p.component->SetClip(sound ? sound->GetData() : nullptr); });
  p.sound = sound;
}

void SoundPlayer::RemovePort(int32_t port) {
  Port& p = port_.at(static_cast<std::size_t>(port));
  // The source lets go of the clip while the port still holds the sound.
  OnMain([&p] { p.component->SetClip(nullptr); });
  p.sound.reset();
}

void SoundPlayer::RemovePort(const SoundBase* sound) {
  for (std::size_t i = 0; i < port_.size(); ++i) {
    if (port_[i].sound && port_[i].sound.get() == sound) RemovePort(static_cast<int32_t>(i));
  }
}

// The reference points into the port list, so it does not outlast a resize by SetPortMax.
const std::shared_ptr<SoundBase>& SoundPlayer::PortSound(int32_t port) const {
  return port_.at(static_cast<std::size_t>(port)).sound;
}

void SoundPlayer::AddPlayingList(const std::shared_ptr<SoundBase>& sound) {
  // Each sound is listed once, so StopAll and the volume walks reach it once.
  for (const std::shared_ptr<SoundBase>& s : playingList_) {
    if (s == sound) return;
  }
  playingList_.push_back(sound);
}

void SoundPlayer::RemovePlayingList(const SoundBase* sound) {
  std::erase_if(playingList_, [sound](const std::shared_ptr<SoundBase>& s) { return s.get() == sound; });
}

void SoundPlayer::SetPortMax(int32_t max) {
  max = std::max(max, 0);
  if (static_cast<int32_t>(port_.size()) == max) return;
  // One trip to the main thread covers the whole resize. Shrinking goes from the back: from 4 to
  // 2, port 3 and then port 2 are emptied and destroyed, while ports 0 and 1 keep their sounds.
  OnMain([&] {
    while (static_cast<int32_t>(port_.size()) > max) {
      RemovePort(static_cast<int32_t>(port_.size()) - 1);
      AudioEngine::Mixer().DestroySource(port_.back().component);
      port_.pop_back();
    }
    while (static_cast<int32_t>(port_.size()) < max)
      port_.push_back(Port{AudioEngine::Mixer().CreateSource(), nullptr});
  });
}

}  // namespace ardel::stage::ui
