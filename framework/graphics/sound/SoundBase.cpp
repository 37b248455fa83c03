// The common part of the player's sounds: the list of live sounds, loop,
// pitch, own volume, and the playback position through the holding port.
#include "framework/graphics/sound/SoundBase.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "framework/base/IdentityHash.h"
#include "framework/graphics/sound/AudioMixer.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "framework/graphics/sound/SoundThread.h"
#include "framework/io/serial/TypeName.h"

namespace ardel::stage::ui {

using sound_thread::OnMain;

namespace {

// Both outlive every static, since sounds held by statics leave the list
// while statics are destroyed.
std::mutex& ListLock() {
  static std::mutex* lock = new std::mutex();
  return *lock;
}

// Callers hold ListLock() for as long as they use the returned reference.
std::vector<SoundBase*>& List() {
  static std::vector<SoundBase*>* list = new std::vector<SoundBase*>();
  return *list;
}

}  // namespace

SoundBase::SoundBase(std::shared_ptr<AudioClip> data, int32_t type, int32_t loop)
    : data_(std::move(data)), type_(type), loop_(loop) {
  std::lock_guard<std::mutex> hold(ListLock());
  List().push_back(this);
}

SoundBase::~SoundBase() { Unlist(); }

// Reached from both Dispose and the destructor; the flag, guarded by the list lock, makes the
// second call do nothing.
void SoundBase::Unlist() {
  std::lock_guard<std::mutex> hold(ListLock());
  if (!listed_) return;
  listed_ = false;
  std::vector<SoundBase*>& list = List();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<SoundBase*> SoundBase::SoundList() {
  std::lock_guard<std::mutex> hold(ListLock());
  // Returns a copy, so the caller can iterate without the lock while sounds come and go. The raw
  // pointers do not keep the sounds alive.
  return List();
}

void SoundBase::Dispose() {
  OnMain([this] { data_.reset(); });
  type_ = 0;
  Unlist();
}

// Looked up on each call and not cached, because the sound can gain or lose its port between
// calls.
std::shared_ptr<AudioSource> SoundBase::track_() const { return SoundPlayer::GetInstance().GetAudioSource(this); }

// A missing clip outranks the port. PAUSED also covers a sound that has never started or has
// played to its end, and READY is not reported here.
int32_t SoundBase::state_() const {
  if (!data_) return NO_DATA;
  std::shared_ptr<AudioSource> track = track_();
  if (!track) return PAUSED;
  return OnMain([&track] { return track->IsPlaying(); }) ? PLAYING : PAUSED;
}

void SoundBase::SetLoop(int32_t loop) {
  loop_ = loop;
  if (std::shared_ptr<AudioSource> track = track_()) OnMain([&] { track->SetLoop(loop == -1); });
}

void SoundBase::SetPitch(float pitch) {
  pitch_ = pitch;
  if (std::shared_ptr<AudioSource> track = track_()) OnMain([&] { track->SetPitch(pitch); });
}

void SoundBase::SetBaseVolume(int32_t volume) {
  baseVolume_ = volume;
  // The player's volume and mute are asked for by type, so a type out of range only stores the
  // value.
  if (type_ < 0 || type_ >= SoundPlayer::TYPE_MAX) return;
  SoundPlayer& player = SoundPlayer::GetInstance();
  // Virtual: the derived sound combines the type's volume with baseVolume_.
  SetVolume(player.GetVolume(type_), player.IsMute(type_));
}

float SoundBase::GetTime() {
  std::shared_ptr<AudioSource> track = track_();
  if (!track) return std::numeric_limits<float>::quiet_NaN();
  return OnMain([&track] { return static_cast<float>(track->Time()); });
}

void SoundBase::SetTime(float time) {
  std::shared_ptr<AudioSource> track = track_();
  if (!track || SoundPlayer::GetInstance().GetJingleState() == SoundPlayer::JingleState::Play) {
    // Kept until the next start takes it; a later call overwrites it.
    playTimeReserve_ = time;
    return;
  }
  OnMain([&] { track->SetTime(time); });
}

String SoundBase::ToString() const {
  // typeid on the object gives the derived class's name, not SoundBase.
  return u"[" + name_ + u"] " + String::FromUtf8(util::DemangledTypeName(typeid(*this)));
}

int32_t SoundBase::GetHashCode() const { return IdentityHash(this); }

}  // namespace ardel::stage::ui
