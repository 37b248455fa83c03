// The continued town from the program's real start: its music is the town
// rank's theme, played through the engine's mixer; a walker the player
// follows (as the resident's command screen starts it) is kept in the
// middle of the view frame after frame as it walks, and the back key,
// pressed on the keyboard, stops the following and leaves the town on top.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "framework/graphics/sound/AudioEngine.h"
#include "framework/graphics/sound/SoundBase.h"
#include "game/main/AppRes.h"
#include "game/map/services/Walker.h"
#include "game/state/AppData.h"
#include "platform/audio/VorbisClipDecoder.h"
#include "tests/program/ContinueRun.h"

using namespace ardel::testing::replay;

namespace followed_walker_town {

// Continue slot 1: the title, the slot, "つづきから". The town opens at
// about frame 190 with nothing waiting.
const std::vector<Tap> kTaps = {{30, 320, 340}, {100, 313, 198}, {180, 320, 172}};
// The music is looked at once the town runs; the following starts a little
// later, the back key goes down and up once the camera is with the walker.
constexpr int32_t kMusicAt = 215, kFollowAt = 220, kBackDownAt = 262, kBackUpAt = 264, kAfterBackAt = 270;
constexpr int32_t kFrames = 300;

void PushKey(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

// The sounds decode their clips (no device plays them: the mixer is pulled
// by the test) for the length of the run.
class FollowedWalkerTownTest : public ContinueRunTest {
 protected:
  void SetUp() override {
    ContinueRunTest::SetUp();
    stage::ui::AudioEngine::InstallDecoder(std::make_shared<platform::audio::VorbisClipDecoder>());
  }
  void TearDown() override {
    stage::ui::AudioEngine::InstallDecoder(nullptr);
    ContinueRunTest::TearDown();
  }
};

TEST_F(FollowedWalkerTownTest, TheTownPlaysItsThemeAndTheBackKeyStopsFollowingAWalker) {
  WriteReplayFrom(kTaps, kFrames, GoldenStore());
  int32_t theme = -1, playing = -1;
  float loudest = 0;
  std::shared_ptr<Psnger> walker;
  int32_t followed = 0, alongside = 0, stillFollowedAfterBack = -1;
  std::u16string topAfterBack;
  const int32_t played = Play([&](int32_t at, const std::u16string& top, platform::SdlHost&) {
    GameForm* town = GameForm::current_;
    if (town == nullptr || town->map_ == nullptr || top != u"GameForm") return;
    AppData& app = AppData::GetInstance();
    if (at == kMusicAt) {
      theme = AppRes::GameBgm();
      playing = AppRes::GetPlayingBgm();
      // What the mixer gives the device: the theme's samples.
      std::vector<float> out(2 * 2048);
      stage::ui::AudioEngine::Mixer().Mix(out.data(), 2048);
      for (float s : out) loudest = std::max(loudest, std::abs(s));
    }
    if (at == kFollowAt) {
      // A walker out in the town (the residents are still at home; a
      // visitor walks), handed over as the follow button hands it.
      for (const auto& p : town->map_->psnger_) {
        if (p != nullptr && !p->isHide_ && !p->isInside_ && !p->isStayingBuilding_) {
          walker = p;
          break;
        }
      }
      if (walker != nullptr) town->StartFocusPsnger(walker);
    }
    if (at > kFollowAt && at < kBackDownAt && town->isFocusPsnger_) {
      ++followed;
      // Once the glide arrived the cursor stays on the walker's head, within
      // the walker's step of a frame.
      const int32_t dx = app.SaveI(AppData::SAVEI_CURSOR_X) - walker->crntX_;
      const int32_t dy = app.SaveI(AppData::SAVEI_CURSOR_Y) - (walker->crntY_ - walker->highY_);
      if (!town->isFocus_ && dx * dx + dy * dy <= 16 * 16) ++alongside;
    }
    if (at == kBackDownAt) PushKey(SDLK_ESCAPE, true);
    if (at == kBackUpAt) PushKey(SDLK_ESCAPE, false);
    if (at == kAfterBackAt) {
      stillFollowedAfterBack = town->isFocusPsnger_ ? 1 : 0;
      topAfterBack = top;
    }
  });
  ASSERT_GE(played, kAfterBackAt) << "the replay played";
  // The town's theme for its rank plays, and the mixer gives its sound.
  ASSERT_GE(theme, 0);
  EXPECT_EQ(playing, theme);
  EXPECT_GT(loudest, 0.01f) << "the theme's samples reach the mixer";
  // The following went on frame after frame with the camera on the walker.
  ASSERT_NE(walker, nullptr) << "nobody walked in the town";
  EXPECT_GE(followed, kBackDownAt - kFollowAt - 2);
  EXPECT_GE(alongside, 10) << "the camera kept with the walker";
  // The back key stopped it, and the town stays on top (no quit question).
  EXPECT_EQ(stillFollowedAfterBack, 0);
  EXPECT_EQ(topAfterBack, u"GameForm");
}

}  // namespace followed_walker_town
