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
#include "game/state/Fever.h"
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
    auto pack =
        std::make_shared<stage::ui::ResourcePack>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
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

// Each edge of the view at full scale and at half scale (where the view
// covers twice the map): the last point inside and the first outside.
TEST_F(AppResTest, TheScreenTestHoldsOnEverySideAtFullAndHalfScale) {
  AppData& app = AppData::GetInstance();
  const int32_t cx = 300, cy = 200;
  app.SetSaveI(AppData::SAVEI_CAMERA_X, cx);
  app.SetSaveI(AppData::SAVEI_CAMERA_Y, cy);
  const auto view = surface::GameView::GetInstance();
  view->SetSize(240, 320);
  const int32_t w = view->GetGameWidth(), h = view->GetGameHeight();
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  struct Case {
    int32_t scale, dx, dy;
    bool inside;
    const char* side;
  } cases[] = {
      {100, 0, 0, true, "top left corner"},
      {100, -1, 0, false, "left"},
      {100, 0, -1, false, "top"},
      {100, w, h, true, "bottom right corner"},
      {100, w + 1, 0, false, "right"},
      {100, 0, h + 1, false, "bottom"},
      {50, -1, -1, true, "half: top left"},
      {50, -2, 0, false, "half: left"},
      {50, 0, -2, false, "half: top"},
      {50, 2 * w + 1, 2 * h + 1, true, "half: bottom right"},
      {50, 2 * w + 2, 0, false, "half: right"},
      {50, 0, 2 * h + 2, false, "half: bottom"},
      {50, w, h, true, "half: the middle"},
  };
  for (const Case& c : cases) {
    app.SetSaveI(AppData::SAVEI_SCALE, c.scale);
    AppRes::ClearRequests();
    EXPECT_EQ(AppRes::IsInScreen(cx + c.dx, cy + c.dy), c.inside) << c.side;
    // The effect is requested only for a point on screen.
    EXPECT_EQ(AppRes::PlaySeInScreen(41, cx + c.dx, cy + c.dy, -1, 0), c.inside) << c.side;
    AppRes::PlaySeFinal();
    EXPECT_EQ(sounds[41]->played.size(), c.inside ? 1u : 0u) << c.side;
    sounds[41]->played.clear();
  }
}

// The town's theme follows the fever and the town rank, clamped to the
// table, and a piece that plays is not started again.
TEST_F(AppResTest, TheTownThemeIsTheFeversMusicElseTheTownRanksAndDoesNotRestart) {
  AppData& app = AppData::GetInstance();
  struct Case {
    bool fever;
    int32_t rank, music;
  } cases[] = {{false, 0, 2},   {false, 2, 4},  {false, 5, 9}, {false, 9, 11},
               {false, 15, 11}, {false, -1, 2}, {true, 3, 12}};
  for (const Case& c : cases) {
    for (const auto& s : sounds) {
      s->played.clear();
      s->state = SoundBase::READY;
    }
    app.fever_ = std::make_shared<Fever>();
    app.fever_->isActive_ = c.fever;
    app.SetSaveI(AppData::SAVEI_TOWN_RANK, c.rank);
    AppRes::UpdateGameBgm();
    AppRes::UpdateGameBgm();
    for (int32_t id = 0; id < AppRes::SOUND_MAX; ++id) {
      EXPECT_EQ(sounds[static_cast<size_t>(id)]->played.size(), id == c.music ? 1u : 0u)
          << "rank " << c.rank << (c.fever ? " in a fever" : "") << ", sound " << id;
    }
  }
  // The fever ends: its music stops and the rank's starts.
  app.fever_->isActive_ = false;
  AppRes::UpdateGameBgm();
  EXPECT_EQ(sounds[12]->state, SoundBase::PAUSED);
  EXPECT_EQ(sounds[4]->played.size(), 1u);
}

}  // namespace
