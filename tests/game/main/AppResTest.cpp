// The game's sound operations on a sound pack of recording sounds: effects
// requested during a pass play once at its end (delays counted in passes,
// volume scales capped), the jingle ducks the music until 20 frames after
// it stops, the sound switch, and the on-screen test of map points.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/sound/SoundBase.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppRes.h"
#include "game/main/Main.h"
#include "game/state/AppData.h"
#include "tests/framework/io/storage/StorageTestSupport.h"

using namespace ardel;
using namespace ardel::game;
using stage::ui::SoundBase;
using stage::ui::SoundPlayer;

namespace {

// A sound that records the volumes it was played at.
class RecordingSound : public SoundBase {
 public:
  RecordingSound() : SoundBase(nullptr, SoundPlayer::TYPE_SE, 0) {}
  void Play(int32_t volume, bool mute) override {
    played.push_back(mute ? -volume : volume);
    state = PLAYING;
  }
  void SetVolume(int32_t volume, bool mute) override { (void)volume, (void)mute; }
  void Stop() override { state = PAUSED; }
  int32_t GetState() override { return state; }
  std::vector<int32_t> played;
  int32_t state = READY;
};

// Saves go to the fixture's folder.
class AppResTest : public storage_test::StorageFixture {
 protected:
  std::vector<std::shared_ptr<RecordingSound>> sounds;
  void SetUp() override {
    StorageFixture::SetUp();
    AppData::Create();
    SoundPlayer::Init(true);
    auto pack = std::make_shared<stage::ui::ResourcePack>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (int32_t i = 0; i < AppRes::SOUND_MAX; ++i) {
      sounds.push_back(std::make_shared<RecordingSound>());
      pack->sound.push_back(sounds.back());
    }
    AppRes::resSound_ = pack;
    AppRes::ClearRequests();
    SoundPlayer::GetInstance().SetVolume(SoundPlayer::TYPE_SE, 255);
    SoundPlayer::GetInstance().SetVolume(SoundPlayer::TYPE_BGM, 153);
  }
  void TearDown() override {
    AppRes::resSound_.reset();
    AppRes::ClearRequests();
    Main::SetJingle(nullptr, 0, 20);
    SoundPlayer::Dispose();
    StorageFixture::TearDown();
  }
};

TEST_F(AppResTest, AnEffectRequestedTwiceInAPassPlaysOnceAtTheLaterRequestsDelay) {
  AppRes::PlaySe(53, -1, 0);
  AppRes::PlaySe(53, -1, 5);
  for (int32_t pass = 0; pass < 5; ++pass) {
    AppRes::PlaySeFinal();
    EXPECT_TRUE(sounds[53]->played.empty()) << "pass " << pass;
  }
  AppRes::PlaySeFinal();
  AppRes::PlaySeFinal();
  EXPECT_EQ(sounds[53]->played, (std::vector<int32_t>{255}));
}

TEST_F(AppResTest, VolumeScalesArePercentOfTheEffectVolumeCappedAtFull) {
  struct Case {
    int32_t channel, scale, played;
  } cases[] = {{255, 150, 255}, {102, 150, 153}, {200, 50, 100}, {200, -1, 200}};
  for (const Case& c : cases) {
    sounds[40]->played.clear();
    SoundPlayer::GetInstance().SetVolume(SoundPlayer::TYPE_SE, c.channel);
    AppRes::PlaySe(40, c.scale, 0);
    AppRes::PlaySeFinal();
    EXPECT_EQ(sounds[40]->played, (std::vector<int32_t>{c.played})) << c.channel << " " << c.scale;
    EXPECT_EQ(SoundPlayer::GetInstance().GetVolume(SoundPlayer::TYPE_SE), c.channel) << "the channel is put back";
  }
}

TEST_F(AppResTest, IdsOutsideTheSoundTableAreIgnored) {
  for (int32_t id : {-1, 72, 1000}) AppRes::PlaySe(id, -1, 0);
  AppRes::PlaySeFinal();
  for (const auto& s : sounds) EXPECT_TRUE(s->played.empty());
}

TEST_F(AppResTest, AJingleWithScaleZeroMutesTheMusicUntilTwentyFramesAfterItStops) {
  AppData::GetInstance().SetSysSaveI(AppData::SYSSAVEI_BGM_LEVEL, 3);
  AppRes::PlayJingle(22, 0, 20);
  auto& player = SoundPlayer::GetInstance();
  EXPECT_EQ(player.GetVolume(SoundPlayer::TYPE_BGM), 0);
  AppRes::PlaySeFinal();  // the jingle itself plays at the end of the pass
  EXPECT_EQ(sounds[22]->played.size(), 1u);
  // While it plays, the frames do not count.
  for (int32_t i = 0; i < 50; ++i) Main::CountJingleFrame();
  EXPECT_EQ(player.GetVolume(SoundPlayer::TYPE_BGM), 0);
  sounds[22]->Stop();
  for (int32_t i = 0; i < 20; ++i) {
    Main::CountJingleFrame();
    EXPECT_EQ(player.GetVolume(SoundPlayer::TYPE_BGM), 0) << "frame " << i;
  }
  Main::CountJingleFrame();
  EXPECT_EQ(player.GetVolume(SoundPlayer::TYPE_BGM), 153);
  EXPECT_EQ(Main::GetJingle(), nullptr);
}

TEST_F(AppResTest, SwitchingTheSoundSetsBothLevelsAndTheFlag) {
  AppData& app = AppData::GetInstance();
  app.SetSysSaveI(AppData::SYSSAVEI_PLAY_SOUND, 0);
  AppRes::SwitchPlaySound();
  EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_PLAY_SOUND), 1);
  EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_BGM_LEVEL), 3);
  EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_SE_LEVEL), 3);
  EXPECT_EQ(SoundPlayer::GetInstance().GetVolume(SoundPlayer::TYPE_SE), 153);
  AppRes::SwitchPlaySound();
  EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_PLAY_SOUND), 0);
  EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_BGM_LEVEL), 0);
  EXPECT_TRUE(SoundPlayer::GetInstance().IsMute(SoundPlayer::TYPE_BGM));
}

TEST_F(AppResTest, APointLeftOfTheCameraIsOnScreenOnlyWhenZoomedOut) {
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_CAMERA_X, 100);
  app.SetSaveI(AppData::SAVEI_CAMERA_Y, 100);
  app.SetSaveI(AppData::SAVEI_SCALE, 100);
  EXPECT_FALSE(AppRes::IsInScreen(99, 100));
  EXPECT_TRUE(AppRes::IsInScreen(100, 100));
  app.SetSaveI(AppData::SAVEI_SCALE, 50);
  EXPECT_TRUE(AppRes::IsInScreen(99, 100));
  EXPECT_FALSE(AppRes::IsInScreen(97, 100));
}

}  // namespace
