// The game's resource packs and sound operations.
#include "game/main/AppRes.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/sound/SoundBase.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/storage/Storage.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppIds.h"
#include "game/main/DataFileError.h"
#include "game/main/Main.h"
#include "game/map/Map.h"
#include "game/map/Pos.h"
#include "game/state/AppData.h"
#include "game/state/Fever.h"
#include "game/state/TownRank.h"

namespace ardel::game {

using stage::ui::ResourcePack;
using stage::ui::SoundBase;
using stage::ui::SoundPlayer;

namespace {

// Resource packs load with their pictures bound to the packaged record
// (read on demand) and their sounds by name beside the packs.
AppRes::Pack NewPack() {
  return std::make_shared<ResourcePack>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Disposes of the old pack even if other shared pointers still hold it, then takes the new one; a
// null `fresh` just empties the slot.
void Replace(AppRes::Pack& slot, AppRes::Pack fresh) {
  if (slot) slot->Dispose();
  slot = std::move(fresh);
}

// The packs LoadRes loaded, by field, until PublishLoaded.
struct Loaded {
  // Points at one of the static pack fields, so it stays valid however long the entry waits.
  AppRes::Pack* field;
  AppRes::Pack pack;
};
std::vector<Loaded>& Pending() {
  static std::vector<Loaded> pending;
  return pending;
}
std::mutex& PendingLock() {
  static std::mutex lock;
  return lock;
}

// Runs on the loader thread and only stores the field's address; the field itself is first touched
// by PublishLoaded.
void Stage(AppRes::Pack& field, AppRes::Pack pack) {
  std::lock_guard<std::mutex> hold(PendingLock());
  Pending().push_back({&field, std::move(pack)});
}

bool InGroup(const int32_t* begin, const int32_t* end, int32_t id) { return std::find(begin, end, id) != end; }

}  // namespace

// Ids 16 to 34 in a row, built once on the first call.
const std::array<int32_t, 19>& AppRes::JINGLE() {
  static const std::array<int32_t, 19> ids = [] {
    std::array<int32_t, 19> a{};
    for (int32_t i = 0; i < 19; ++i) a[static_cast<size_t>(i)] = 16 + i;
    return a;
  }();
  return ids;
}

// Ids 7 and 8, then 35 to 71. With the 14 music ids and 19 jingles this makes 72, so each id below
// SOUND_MAX is in exactly one group.
const std::array<int32_t, 39>& AppRes::SE() {
  static const std::array<int32_t, 39> ids = [] {
    std::array<int32_t, 39> a{};
    a[0] = 7, a[1] = 8;
    for (int32_t i = 0; i < 37; ++i) a[static_cast<size_t>(2 + i)] = 35 + i;
    return a;
  }();
  return ids;
}

std::array<AppRes::SeRequest, AppRes::SOUND_MAX>& AppRes::Requests() {
  static std::array<SeRequest, SOUND_MAX> table;
  return table;
}

void AppRes::ClearRequests() { Requests().fill(SeRequest{}); }

// ---- packs ----

AppRes::Pack AppRes::LoadPack(int32_t rcId) {
  Pack pack = NewPack();
  ReadingDataFile(stage::io::RecordStore::GetFileName(RS_RESOURCE, rcId), [&] { pack->LoadRecord(RS_RESOURCE, rcId); });
  return pack;
}

AppRes::Pack AppRes::LoadPackFile(const String& name) {
  Pack pack = NewPack();
  ReadingDataFile(name, [&] {
    const ByteArray data = stage::io::Storage::Read(stage::io::Storage::MEDIA_RESOURCE, false, name);
    // Null data is turned into an error that names the file before the pack tries to parse it.
    if (data.IsNull()) throw DataFileError(name, nullptr);
    pack->LoadBytes(data);
  });
  return pack;
}

// The counter rises only after a pack is staged, so progress never runs ahead of the loading. If a
// pack throws, those staged before it stay pending until PublishLoaded or DisposeAll takes them.
void AppRes::LoadRes(int32_t& loadCnt) {
  Stage(resHuman_, LoadPack(RSRES_HUMAN)), ++loadCnt;
  Stage(resChips_, LoadPack(RSRES_CHIPS)), ++loadCnt;
  Stage(resCom_, LoadPack(RSRES_COM)), ++loadCnt;
  {
    // The sound list from its packaged file; the sounds it names are read by
    // name beside the packs.
    Pack sound = LoadPack(RSRES_SOUND);
    for (int32_t id : BGM) {
      // The sound list may be shorter than the music ids or have empty slots, so both are checked
      // before use.
      if (id < static_cast<int32_t>(sound->sound.size()) && sound->sound[static_cast<size_t>(id)]) {
        sound->sound[static_cast<size_t>(id)]->SetLoop(-1);
        sound->sound[static_cast<size_t>(id)]->SetSoundType(SoundPlayer::TYPE_BGM);
      }
    }
    // Whatever isn't music goes to the effect channel, so jingles follow the effect volume.
    for (int32_t id = 0; id < static_cast<int32_t>(sound->sound.size()); ++id) {
      const auto& s = sound->sound[static_cast<size_t>(id)];
      if (s && !InGroup(BGM.data(), BGM.data() + BGM.size(), id)) s->SetSoundType(SoundPlayer::TYPE_SE);
    }
    Stage(resSound_, std::move(sound)), ++loadCnt;
  }
  Stage(resGame_, LoadPack(RSRES_GAME)), ++loadCnt;
  Stage(resTitle_, LoadPack(RSRES_TITLE)), ++loadCnt;
  Stage(resNum_, LoadPack(RSRES_NUM)), ++loadCnt;
  Stage(resEffect_, LoadPack(RSRES_EFFECT)), ++loadCnt;
  Stage(resWindow_, LoadPack(RSRES_WINDOW)), ++loadCnt;
  Stage(resEvent_, LoadPack(RSRES_EVENT)), ++loadCnt;
}

void AppRes::PublishLoaded() {
  std::vector<Loaded> loaded;
  {
    std::lock_guard<std::mutex> hold(PendingLock());
    // Swapping empties the shared list under the lock, and the packs are then replaced without
    // holding it. A second call finds nothing to do.
    loaded.swap(Pending());
  }
  for (Loaded& l : loaded) Replace(*l.field, std::move(l.pack));
}

void AppRes::DisposeAll() {
  // Staged packs are moved into their fields first, so the loop below disposes of them too and
  // none is left to appear later.
  PublishLoaded();
  for (Pack* p : {&resLoad_, &resFormEditor_, &resGauge_, &resHuman_, &resChips_, &resCom_, &resSound_, &resGame_,
                  &resTitle_, &resNum_, &resEffect_, &resWindow_, &resEvent_}) {
    Replace(*p, nullptr);
  }
  ClearRequests();
}

// ---- sound ----

int32_t AppRes::SoundCount() { return resSound_ ? static_cast<int32_t>(resSound_->sound.size()) : 0; }

AppRes::Sound AppRes::GetSound(int32_t id) {
  if (id < 0 || id >= SoundCount()) return nullptr;
  return resSound_->sound[static_cast<size_t>(id)];
}

// There is one slot per sound, so a second request before the first has played overwrites its
// delay and scale. Nothing sounds until PlaySeFinal.
void AppRes::PlaySe(int32_t se, int32_t volumeScale, int32_t delay) {
  if (se < 0 || se >= SOUND_MAX) return;
  SeRequest& r = Requests()[static_cast<size_t>(se)];
  r.exist_ = true;
  r.wait_ = delay;
  r.volumeScale_ = volumeScale;
}

void AppRes::PlaySeFinal() {
  // Without a sound pack the requests are left as they are, and their delays don't count down.
  if (SoundCount() == 0) return;
  SoundPlayer& player = SoundPlayer::GetInstance();
  for (int32_t id = 0; id < SOUND_MAX; ++id) {
    SeRequest& r = Requests()[static_cast<size_t>(id)];
    if (!r.exist_) continue;
    // A delay of 2 is counted down on two calls and the sound plays on the third; a delay of 0
    // plays on the next call.
    if (r.wait_ >= 1) {
      --r.wait_;
      continue;
    }
    // Cleared before the lookup, so a request for a sound the pack lacks is dropped instead of
    // being retried each pass.
    r.exist_ = false;
    const Sound sound = GetSound(id);
    if (!sound) continue;
    const int32_t v = player.GetVolume(SoundPlayer::TYPE_SE);
    int32_t s = r.volumeScale_;
    // A negative scale looks for the effect's own entry in the table; with no entry it stays
    // negative and the channel volume is used unchanged.
    if (s < 0) {
      auto it = SeVolumeTable.find(id);
      if (it != SeVolumeTable.end()) s = it->second;
    }
    // With a channel volume of 153, a scale of 40 gives 6120 / 100 = 61. Scales above 100 are
    // allowed, but the result is capped at 255.
    const int32_t volume = s < 0 ? v : std::min(v * s / 100, 255);
    player.SetVolume(SoundPlayer::TYPE_SE, volume);
    player.Play(sound);
    // The volume belongs to the channel, not the sound, so it is put back at once. Otherwise the
    // next sound in the loop would scale from the reduced value: 153, then 61, then 24.
    player.SetVolume(SoundPlayer::TYPE_SE, v);
  }
}

// The scale is a percentage, so `a` and `b` are hundredths of a screen pixel: scale 200, camera 50
// and x 60 give 2000, which is pixel 20. Down to -99 is accepted, less than one pixel outside, and
// a point exactly at the width or height still counts as on screen.
bool AppRes::IsInScreen(int32_t x, int32_t y) {
  const AppData& app = AppData::GetInstance();
  const int32_t s = app.SaveI(AppData::SAVEI_SCALE);
  const int32_t a = s * (x - app.SaveI(AppData::SAVEI_CAMERA_X));
  const int32_t b = s * (y - app.SaveI(AppData::SAVEI_CAMERA_Y));
  const auto view = surface::GameView::GetInstance();
  return a >= -99 && b >= -99 && a / 100 <= view->GetGameWidth() && b / 100 <= view->GetGameHeight();
}

bool AppRes::PlaySeInScreen(int32_t se, int32_t x, int32_t y, int32_t volumeScale, int32_t delay) {
  if (!IsInScreen(x, y)) return false;
  PlaySe(se, volumeScale, delay);
  return true;
}

bool AppRes::PlaySeInScreen(int32_t se, const POS& pos, int32_t volumeScale, int32_t delay) {
  const AppData& app = AppData::GetInstance();
  const auto& maps = app.mapList_;
  const int32_t index = app.SaveI(AppData::SAVEI_MAP_IDX);
  if (index < 0 || index >= static_cast<int32_t>(maps.size()) || !maps[static_cast<size_t>(index)]) return false;
  const Map& map = *maps[static_cast<size_t>(index)];
  // The cell is checked before GetChip is asked for it, since `pos` may lie outside the map.
  if (!map.CheckLot(pos.X, pos.Y)) return false;
  const MapChip& chip = map.GetChip(pos);
  return PlaySeInScreen(se, chip.GetCenterX(), chip.GetCenterY(), volumeScale, delay);
}

int32_t AppRes::GameBgm() {
  const AppData& app = AppData::GetInstance();
  if (app.fever_ && app.fever_->IsFever()) return BgmTownFever;
  // The rank is clamped to the table, so a rank past its end keeps the last theme.
  const int32_t rank = std::clamp(TownRank::GetTownRank(), 0, static_cast<int32_t>(BgmTownRank.size()) - 1);
  return BgmTownRank[static_cast<size_t>(rank)];
}

void AppRes::UpdateGameBgm() {
  const int32_t bgm = GameBgm();
  // PlayBgm unmutes the music channel even when the music is already playing; this check avoids
  // that when the theme hasn't changed.
  if (!IsPlaying(bgm)) PlayBgm(bgm, true);
}

void AppRes::StopSe(int32_t se) {
  if (const Sound s = GetSound(se)) SoundPlayer::GetInstance().Stop(s);
}

// Stops what is sounding now; requests still waiting in the table are kept and play when due.
void AppRes::StopAllSe() {
  for (int32_t id : SE()) StopSe(id);
}

bool AppRes::IsPlaying(int32_t id) {
  const Sound s = GetSound(id);
  return s && s->GetState() == SoundBase::PLAYING;
}

void AppRes::StopBgm() {
  for (int32_t id : BGM) {
    if (IsPlaying(id)) StopSe(id);
  }
}

void AppRes::StopBgm(int32_t bgm) { StopSe(bgm); }

// Goes by the channel type LoadRes gave each sound, not by the BGM list.
int32_t AppRes::GetPlayingBgm() {
  for (int32_t id = 0; id < SoundCount(); ++id) {
    const Sound s = GetSound(id);
    if (s && s->GetSoundType() == SoundPlayer::TYPE_BGM && s->GetState() == SoundBase::PLAYING) return id;
  }
  return -1;
}

void AppRes::PlayBgm(int32_t bgm, bool loop) {
  const Sound sound = GetSound(bgm);
  if (!sound) {
    StopBgm();
    return;
  }
  SoundPlayer& player = SoundPlayer::GetInstance();
  // Done before the early return, so asking for music that is already playing still unmutes the
  // channel, while its loop setting stays as it was.
  player.SetMute(SoundPlayer::TYPE_BGM, false);
  if (sound->GetState() == SoundBase::PLAYING) return;
  StopBgm();
  sound->SetLoop(loop ? -1 : 0);
  player.Play(sound);
}

void AppRes::PlayJingle(int32_t jingle, int32_t volumeScale, int32_t wait) {
  if (jingle < 0 || SoundCount() == 0) return;
  // The old jingle must be stopped before the new one is registered, because StopJingle finds it
  // through Main and clears that entry.
  StopJingle();
  Main::SetJingle(GetSound(jingle), volumeScale, wait);
  // The given scale and wait go to Main with the jingle; the jingle itself is requested at its own
  // volume and starts at the next PlaySeFinal.
  PlaySe(jingle, -1, 0);
}

void AppRes::PlayJingleNotBusy(int32_t jingle) {
  if (jingle < 0 || SoundCount() == 0) return;
  const Sound current = Main::GetJingle();
  // A different jingle in progress wins and the new one is dropped; the same jingle is restarted.
  if (current && current != GetSound(jingle)) return;
  StopJingle();
  PlayJingle(jingle, 0, 20);
}

void AppRes::StopJingle() {
  if (const Sound current = Main::GetJingle()) {
    SoundPlayer::GetInstance().Stop(current);
    Main::SetJingle(nullptr, 0, 20);
  }
}

void AppRes::SetBGMVolume(int32_t level) {
  AppData::GetInstance().SetSysSaveI(AppData::SYSSAVEI_BGM_LEVEL, level);
  SoundPlayer& player = SoundPlayer::GetInstance();
  // Spreads levels 0 to 5 over 0 to 255: level 3 gives 153, level 5 gives 255.
  player.SetVolume(SoundPlayer::TYPE_BGM, level * 51);
  player.SetMute(SoundPlayer::TYPE_BGM, level == 0);
  player.ReflectVolumeAndMute();
}

void AppRes::SetSEVolume(int32_t level) {
  AppData::GetInstance().SetSysSaveI(AppData::SYSSAVEI_SE_LEVEL, level);
  SoundPlayer& player = SoundPlayer::GetInstance();
  player.SetVolume(SoundPlayer::TYPE_SE, level * 51);
  player.SetMute(SoundPlayer::TYPE_SE, level == 0);
  player.ReflectVolumeAndMute();
}

void AppRes::SwitchPlaySound() {
  AppData& app = AppData::GetInstance();
  // Turning sound off overwrites both levels with 0, so turning it on again gives 3 and 3, not the
  // levels from before. Any stored value other than 1 counts as off.
  if (app.SysSaveI(AppData::SYSSAVEI_PLAY_SOUND) == 1) {
    app.SetSysSaveI(AppData::SYSSAVEI_PLAY_SOUND, 0);
    SetBGMVolume(0);
    SetSEVolume(0);
  } else {
    app.SetSysSaveI(AppData::SYSSAVEI_PLAY_SOUND, 1);
    SetBGMVolume(3);
    SetSEVolume(3);
  }
  // Saved last, so the switch and both new levels go into the same write.
  app.SaveSystem();
}

}  // namespace ardel::game
