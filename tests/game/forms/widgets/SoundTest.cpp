// The screens' sound shortcuts: what reaches the game data, and stopping.
#include "game/forms/widgets/Sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/Service.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "framework/io/runtime/Config.h"
#include "game/forms/services/GameSoundServices.h"
#include "tests/framework/graphics/sound/SoundTestClips.h"

using namespace ardel;
using namespace ardel::RuDoviRediro;
using stage::ui::SoundBase;
using stage::ui::SoundPlayer;

namespace {

// Replaces the game's sound service with a recorder that turns each request into a line of text,
// so a test can compare a whole run of calls at once. The fixture installs the recorder and starts
// the sound player before each test, then undoes both. Requests that go through the game data show
// up in the recorder, while stopping is checked on real player sounds by their state.
class FakeSounds : public game::GameSoundServices {
 public:
  std::vector<std::string> calls;
  void PlaySe(int32_t se, int32_t volumeScale, int32_t delay) override {
    calls.push_back("se " + std::to_string(se) + " " + std::to_string(volumeScale) + " " + std::to_string(delay));
  }
  void PlayBgm(int32_t bgm, bool isLoop) override {
    calls.push_back("bgm " + std::to_string(bgm) + (isLoop ? " loop" : " once"));
  }
  void PlayJingle(int32_t jingle, int32_t volumeScale, int32_t wait) override {
    calls.push_back("jingle " + std::to_string(jingle) + " " + std::to_string(volumeScale) + " " +
                    std::to_string(wait));
  }
};

class SoundTest : public ::testing::Test {
 protected:
  std::shared_ptr<FakeSounds> sounds = std::make_shared<FakeSounds>();
  // Declared after sounds because members are built in order and this initializer reads it.
  ScopedService<game::GameSoundServices> scope{sounds};
  void SetUp() override {
    // Config is static and outlives a test, so it is reset both before and after.
    stage::Config::ResetToDefaults();
    stage::Config::PRINT = false;
    SoundPlayer::Init(true);
  }
  void TearDown() override {
    SoundPlayer::Dispose();
    stage::Config::ResetToDefaults();
  }
};

TEST_F(SoundTest, RequestsReachTheGameData) {
  Sound::PlaySe(7);
  Sound::PlayBgm(3);
  Sound::PlayBgm(4, false);
  Sound::PlayJingle(2);
  Sound::Stop(7);
  // The short calls show the default arguments: PlaySe(7) arrives with volume scale -1 and delay
  // 0, PlayJingle(2) with 0 and 20, and PlayBgm(3) loops. Stop(7) leaves no entry in the list.
  EXPECT_EQ(sounds->calls, (std::vector<std::string>{"se 7 -1 0", "bgm 3 loop", "bgm 4 once", "jingle 2 0 20"}));
}

TEST_F(SoundTest, StoppingTheMusicStopsTheEffectsToo) {
  auto music = stage::ui::testing::SoundOf(2.0, 0.5f, SoundPlayer::TYPE_BGM, SoundPlayer::LOOP_INFINITY);
  // The player keeps the sounds that loop in its playing list; a looping effect shows it stops effects as well.
  auto effect = stage::ui::testing::SoundOf(2.0, 0.5f, SoundPlayer::TYPE_SE, SoundPlayer::LOOP_INFINITY);
  SoundPlayer::GetInstance().Play(music);
  SoundPlayer::GetInstance().Play(effect);
  ASSERT_EQ(music->GetState(), SoundBase::PLAYING);
  ASSERT_EQ(effect->GetState(), SoundBase::PLAYING);
  // Stopping number 0 leaves the effect playing, so the change checked below comes from StopBgm
  // alone.
  Sound::Stop(0);
  EXPECT_EQ(effect->GetState(), SoundBase::PLAYING);
  Sound::StopBgm();
  EXPECT_NE(music->GetState(), SoundBase::PLAYING);
  EXPECT_NE(effect->GetState(), SoundBase::PLAYING);
}

}  // namespace
