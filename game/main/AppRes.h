// The game's resource packs and its sounds: one pack per packaged file,
// loaded at boot, and the sound operations over the framework's sound
// player: music that loops and does not restart, jingles that turn the music
// down while they play, and sound effects that are only requested during a
// pass and played together at its end, each sound at most once a pass, with
// an optional delay and volume scale. Everything but LoadRes runs on the main
// thread; LoadRes runs on the boot loader before any screen reads the packs.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "framework/base/String.h"
#include "game/state/AppSounds.h"

namespace ardel::stage::ui {
class ResourcePack;
class SoundBase;
}  // namespace ardel::stage::ui

namespace ardel::game {

class POS;

// Its sounds are the game's named sounds (AppSoundIds).
class AppRes : public AppSoundIds {
 public:
  using Pack = std::shared_ptr<stage::ui::ResourcePack>;
  using Sound = std::shared_ptr<stage::ui::SoundBase>;

  // Sounds of the sound pack by group.
  static constexpr int32_t SOUND_MAX = 72;
  static constexpr std::array<int32_t, 14> BGM = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15};
  static const std::array<int32_t, 19>& JINGLE();
  static const std::array<int32_t, 39>& SE();
  // The low-volume scale of the short forms.
  static constexpr int32_t LOW_VOLUME = 40;

  // One pending sound-effect request.
  struct SeRequest {
    bool exist_ = false;
    int32_t wait_ = 0;
    int32_t volumeScale_ = -1;
  };

  // ---- packs (null until loaded) ----
  static inline Pack resLoad_, resFormEditor_, resGauge_, resHuman_, resChips_, resCom_, resSound_, resGame_, resTitle_,
      resNum_, resEffect_, resWindow_, resEvent_;

  // A new pack from record `rcId` of the packaged store.
  static Pack LoadPack(int32_t rcId);
  // A new pack from the packaged file `name` (such as "load.dat").
  static Pack LoadPackFile(const String& name);
  // The ten packs of the boot's loader, in order, each adding 1 to
  // `loadCnt`; the music loops forever on the music channel, jingles and
  // effects are on the effect channel. A pack that fails throws. The loader
  // thread only loads them: PublishLoaded, on the main thread, puts them in
  // place of the old ones (disposed of), so no screen reads a pack field
  // while the loader writes it.
  static void LoadRes(int32_t& loadCnt);
  static void PublishLoaded();
  // Disposes of every pack (tests, the end of the run).
  static void DisposeAll();

  // ---- sound ----
  // Requests effect `se` (0..71, others ignored) `delay` passes later at
  // `volumeScale` percent of the effect volume (negative: the effect's own).
  static void PlaySe(int32_t se, int32_t volumeScale, int32_t delay);
  static void PlaySeLow(int32_t se, int32_t delay) { PlaySe(se, LOW_VOLUME, delay); }
  // Plays the requests that are due; the end of every pass.
  static void PlaySeFinal();
  // Whether the map point is on screen at the game save's scale and camera.
  static bool IsInScreen(int32_t x, int32_t y);
  static bool PlaySeInScreen(int32_t se, int32_t x, int32_t y, int32_t volumeScale, int32_t delay);
  static bool PlaySeInScreenLow(int32_t se, int32_t x, int32_t y, int32_t delay) {
    return PlaySeInScreen(se, x, y, LOW_VOLUME, delay);
  }
  // The same at the centre of cell `pos` of the town's current map; false
  // without a map or for a cell outside it.
  static bool PlaySeInScreen(int32_t se, const POS& pos, int32_t volumeScale, int32_t delay);
  static bool PlaySeInScreenLow(int32_t se, const POS& pos, int32_t delay) {
    return PlaySeInScreen(se, pos, LOW_VOLUME, delay);
  }
  static void StopSe(int32_t se);
  static void StopAllSe();
  static Sound GetSound(int32_t id);
  static int32_t SoundCount();
  // Plays music `bgm` (looping or once) unless it is already playing; an id
  // outside the pack stops all music.
  static void PlayBgm(int32_t bgm, bool loop);
  static void StopBgm();
  static void StopBgm(int32_t bgm);
  static bool IsPlaying(int32_t id);
  // The lowest playing music id, -1 when none plays.
  static int32_t GetPlayingBgm();
  // The town's theme: the fever's music during a fever, else the current
  // town rank's; started when it is not already playing.
  static void UpdateGameBgm();
  // The music UpdateGameBgm plays now.
  static int32_t GameBgm();
  static void PlayJingle(int32_t jingle, int32_t volumeScale, int32_t wait);
  static void PlayJingleNotBusy(int32_t jingle);
  static void StopJingle();
  // The music and effect levels 0..5, stored in the system save.
  static void SetBGMVolume(int32_t level);
  static void SetSEVolume(int32_t level);
  // Sound on (both levels 3) or off (both 0), stored and written.
  static void SwitchPlaySound();
  static bool isMute() { return false; }
  // Volume scales by effect id for requests without their own.
  static inline std::map<int32_t, int32_t> SeVolumeTable;

  // The pending requests (tests).
  static std::array<SeRequest, SOUND_MAX>& Requests();
  static void ClearRequests();
};

}  // namespace ardel::game
