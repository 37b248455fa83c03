// Shortcuts of the screens to the game's sounds: effects, music and jingles
// go to the game data by number, stopping goes straight to the sound player.
// Frame-loop thread only.
#pragma once

#include <cstdint>

namespace ardel::RuDoviRediro {

class Sound {
 public:
  Sound() = default;

  static void PlaySe(int32_t se);
  // Music that loops unless `isLoop` is false (then it plays once).
  static void PlayBgm(int32_t bgm, bool isLoop = true);
  // Stops every playing sound: music and effects alike.
  static void StopBgm();
  // Kept for the screens that call it; stops nothing.
  static void Stop(int32_t soundId) { (void)soundId; }
  static void PlayJingle(int32_t jingle);
};

}  // namespace ardel::RuDoviRediro
