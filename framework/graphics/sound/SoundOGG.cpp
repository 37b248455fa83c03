// Starting, re-levelling and stopping an OGG sound on a port of the player.
#include "framework/graphics/sound/SoundOGG.h"

#include <algorithm>
#include <cmath>

#include "framework/base/Exceptions.h"
#include "framework/base/graph/Graph.h"
#include "framework/graphics/sound/AudioEngine.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "framework/graphics/sound/SoundThread.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::ui {

using sound_thread::OnMain;

// Loads clips by name and plays them through a port borrowed from the player. Play gives up any
// port the sound still holds, asks for one by priority, then sets level, loop, pitch and position
// before starting the source. The source is reachable only while the port is held, so StopHere
// silences it before releasing the port. Load always returns a sound, even when no clip was found.
std::shared_ptr<SoundOGG> SoundOGG::Load(const String& file) {
  String name = file;
  const std::size_t dot = file.IsNull() ? std::u16string_view::npos : file.view().rfind(u'.');
  if (dot != std::u16string_view::npos) name = String(std::u16string(file.view().substr(0, dot)));
  std::shared_ptr<AudioClip> clip = OnMain([&name] { return AudioEngine::LoadClip(name); });
  return std::make_shared<SoundOGG>(std::move(clip), SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE);
}

std::shared_ptr<SoundOGG> SoundOGG::Load(java::io::InputStream&) {
  throw NotSupportedException(u"load:ストリームからのロードは対応していません。");
}

std::shared_ptr<SoundOGG> SoundOGG::Load(const ByteArray&) {
  throw NotSupportedException(u"load:バイナリからのロードは対応していません。");
}

void SoundOGG::LogFailure(const char16_t* where, const std::exception& e) {
  if (Config::PRINT) util::Log::Info(String(where) + u":" + ToString(), &e);
}

void SoundOGG::Play(int32_t volume, bool mute) {
  OnMain([&] {
    try {
      SoundPlayer& player = SoundPlayer::GetInstance();
      std::shared_ptr<AudioSource> track = track_();
      // Reads and clears the reserved time in one go. It is called only once a port is held, so a
      // start that gives up earlier keeps the reservation.
      auto startTime = [this] {
        const float at = std::isnan(playTimeReserve_) ? 0.0f : playTimeReserve_;
        ClearPlayTimeReserve();
        return at;
      };
      if (track && state_() == PLAYING) {
        // Already playing: start over on the same port.
        SetVolume(volume, mute);
        track->SetTime(startTime());
        return;
      }
      StopHere();
      // A muted effect ends here without taking a port; muted music goes on and plays at level 0.
      if (type_ == SoundPlayer::TYPE_SE && mute) return;
      if (type_ == SoundPlayer::TYPE_BGM) {
        const std::shared_ptr<SoundBase>& paused = player.JinglePauseBgm();
        // Different music replaces the one set aside for a jingle, whose reserved time is dropped.
        // The same sound coming back keeps its own for startTime.
        if (paused && paused.get() != this) {
          paused->ClearPlayTimeReserve();
          player.ForgetJinglePauseBgm();
        }
      }
      // Any loop gets the highest priority whatever its type; a one-shot effect gets the lowest
      // and other one-shots the middle one.
      priority_ = loop_ != 0 ? MAX_PRIORITY : (type_ == SoundPlayer::TYPE_SE ? MIN_PRIORITY : NORM_PRIORITY);
      const int32_t port = player.GetPort(priority_);
      if (port < 0) return;
      // Taken before SetPort, so a throw here leaves no port assigned.
      std::shared_ptr<SoundBase> self = shared_from_this();
      player.SetPort(port, self);
      // Must follow SetPort, since SetVolume returns early without a source.
      SetVolume(volume, mute);
      track = track_();
      track->SetLoop(loop_ != 0);
      if (loop_ != 0) player.AddPlayingList(self);
      track->SetPitch(pitch_);
      track->SetTime(startTime());
      track->Play();
    } catch (const Exception& e) {
      LogFailure(u"Play", e);
      StopHere();
    } catch (const std::bad_weak_ptr& e) {
      // A sound not held by a shared pointer cannot take a port.
      LogFailure(u"Play", e);
    }
  });
}

void SoundOGG::SetVolume(int32_t volume, bool mute) {
  std::shared_ptr<AudioSource> track = track_();
  if (!track) return;
  OnMain([&] {
    try {
      int32_t v = volume;
      // Integer arithmetic: 200 becomes 20, and anything from 0 to 9 becomes 0.
      if (Config::STAGE_EDITOR) v = v * 10 / 100;
      float level = 0.0f;
      if (!mute) {
        float e = static_cast<float>(v) / 255.0f;
        if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) {
          e = v >= 255 ? 1.0f : graph::Graph::Easing(0.0f, 0.6f, 204.0f, static_cast<float>(v), -50.0f);
        }
        // On the linear path, volume 128 with base volume 128 gives about 0.25.
        level = std::clamp(e * static_cast<float>(baseVolume_) / 255.0f, 0.0f, 1.0f);
      }
      track->SetVolume(level);
    } catch (const Exception& e) {
      LogFailure(u"SetVolume", e);
      StopHere();
    }
  });
}

void SoundOGG::StopHere() {
  SoundPlayer& player = SoundPlayer::GetInstance();
  if (std::shared_ptr<AudioSource> track = track_()) track->Stop();
  player.RemovePort(this);
  if (loop_ != 0) player.RemovePlayingList(this);
}

void SoundOGG::Stop() {
  OnMain([this] {
    try {
      StopHere();
    } catch (const Exception& e) {
      LogFailure(u"Stop", e);
    }
  });
}

void SoundOGG::Dispose() {
  // Stops first, so the port is released before the base class drops the clip.
  Stop();
  SoundBase::Dispose();
}

}  // namespace ardel::stage::ui
