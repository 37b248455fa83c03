// The game data's sound requests as the screen runtime makes them: sound
// effects, music and jingles by their numbers. The game data resolves the
// numbers to its loaded sounds and plays them through the drawing layer's
// sound player; until it installs its own, the requests play nothing (no
// sound is loaded before the game data exists).
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::game {

class GameSoundServices {
 public:
  virtual ~GameSoundServices() = default;

  // Sound effect `se` at `volumeScale` (-1: the effect's own), `delay` ms later.
  virtual void PlaySe(int32_t se, int32_t volumeScale, int32_t delay) {
    ARDEL_DEFAULT_SERVED();
    (void)se, (void)volumeScale, (void)delay;
  }
  // Music `bgm`, looping or played once.
  virtual void PlayBgm(int32_t bgm, bool isLoop) {
    ARDEL_DEFAULT_SERVED();
    (void)bgm, (void)isLoop;
  }
  // Stops every music playing.
  virtual void StopBgm() { ARDEL_DEFAULT_SERVED(); }
  // Jingle `jingle` at `volumeScale`, the music resuming `wait` frames after it.
  virtual void PlayJingle(int32_t jingle, int32_t volumeScale, int32_t wait) {
    ARDEL_DEFAULT_SERVED();
    (void)jingle, (void)volumeScale, (void)wait;
  }

  // Effect `se` as PlaySe when the map point (x, y) is on screen at the
  // game's scale and camera; whether it was.
  virtual bool PlaySeInScreen(int32_t se, int32_t x, int32_t y, int32_t volumeScale, int32_t delay) {
    ARDEL_DEFAULT_SERVED();
    (void)se, (void)x, (void)y, (void)volumeScale, (void)delay;
    return false;
  }
  // The town's theme (the fever's or the town rank's music) when it is not
  // already playing.
  virtual void UpdateGameBgm() { ARDEL_DEFAULT_SERVED(); }
  // Stops the jingle playing, if any.
  virtual void StopJingle() { ARDEL_DEFAULT_SERVED(); }

  static std::shared_ptr<GameSoundServices> Get() { return Service<GameSoundServices>::Get(); }
};

}  // namespace ardel::game
