/*
 * Passes each request on in a single call: effects, music and jingles need the game sound service
 * to be available, while stopping uses the player singleton without it.
 */
#include "game/forms/widgets/Sound.h"

#include "framework/graphics/sound/SoundPlayer.h"
#include "game/forms/services/GameSoundServices.h"

namespace ardel::RuDoviRediro {

void Sound::PlaySe(int32_t se) { game::GameSoundServices::Get()->PlaySe(se, -1, 0); }

void Sound::PlayBgm(int32_t bgm, bool isLoop) { game::GameSoundServices::Get()->PlayBgm(bgm, isLoop); }

void Sound::StopBgm() { stage::ui::SoundPlayer::GetInstance().StopAll(); }

void Sound::PlayJingle(int32_t jingle) { game::GameSoundServices::Get()->PlayJingle(jingle, 0, 20); }

}  // namespace ardel::RuDoviRediro
