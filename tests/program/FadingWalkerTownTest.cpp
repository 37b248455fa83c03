// Walkers fading in the continued town, from the program's real start: the
// golden save continues from the title, and as walkers appear, go into
// buildings and come out of them, each one part way through its fade
// has its own picture, a layer of the frame holding its figure, drawn
// through as one; the pictures go once the fades end, so the town keeps
// no layer for a walker that no longer fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "framework/graphics/backend/IRenderBackend.h"
#include "framework/graphics/layer/Offscreen.h"
#include "game/data/Define.h"
#include "game/map/services/Walker.h"
#include "game/people/WalkerDraw.h"
#include "game/state/AppData.h"
#include "tests/program/ContinueRun.h"

using namespace ardel::testing::replay;

namespace fading_walker_town {

// Continue slot 1: the title, the slot, "つづきから". The town opens at
// about frame 190; walkers fade from about 375 to 395 and again at 540.
const std::vector<Tap> kTaps = {{30, 320, 340}, {100, 313, 198}, {180, 320, 172}};
constexpr int32_t kFrames = 560;

// The pixels of a walker's picture, as its camera painted them last, and
// their row length.
std::vector<uint8_t> PictureOf(const Psnger& p, int32_t& width) {
  auto* be = stage::ui::backend::RenderBackend::Current();
  const auto& texture = p.picture_->layer->Camera().Target();
  if (be == nullptr || !texture || !texture->Target()) return {};
  width = texture->TextureWidth();
  be->SetRenderTarget(texture->Target());
  std::vector<uint8_t> px = be->ReadPixels(0, 0, width, texture->TextureHeight());
  be->SetRenderTarget(nullptr);
  return px;
}

class FadingWalkerTownTest : public ContinueRunTest {};

TEST_F(FadingWalkerTownTest, AWalkerPartWayThroughItsFadeIsDrawnThroughItsOwnPictureUntilTheFadeEnds) {
  WriteReplayFrom(kTaps, kFrames, GoldenStore());
  int32_t fading = 0, looked = 0, emptyPictures = 0, missing = 0, layerRuns = 0;
  int32_t townLayers = -1, changedLayers = 0;
  const int32_t w = Define::HUMAN_OFFSCREEN_SIZE[0], h = Define::HUMAN_OFFSCREEN_SIZE[1];
  const int32_t played = Play([&](int32_t, const std::u16string& top, platform::SdlHost&) {
    const GameForm* town = GameForm::current_;
    if (town == nullptr || town->map_ == nullptr || top != u"GameForm") return;
    const bool insides = AppData::GetInstance().SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING) == 1;
    size_t pictures = 0;
    for (const auto& walker : town->map_->psnger_) {
      if (!walker) continue;
      for (const Psnger* p : {walker.get(), walker->buddyPsnger_.get()}) {
        if (p == nullptr) continue;
        if (p->picture_ != nullptr) ++pictures;
        // Part way: the fade moves only in the walker's own update, which
        // then decides its picture.
        const bool midway = p->render_ > 0 && p->render_ < 255;
        if (!midway || !walker->hasOffscreen_ || (!insides && walker->IsMotion(MotionData::ID::SLEEP))) continue;
        ++fading;
        if (p->picture_ == nullptr || !p->picture_->Live()) {
          ++missing;
          continue;
        }
        // Its figure stands in the middle of the picture's 128 x 90, its
        // feet (and shadow) at the bottom edge. Rows are read from the
        // texture's bottom, the picture's top is its top.
        int32_t tw = 0;
        const std::vector<uint8_t> px = PictureOf(*p, tw);
        ASSERT_GE(tw, w);
        const int32_t th = static_cast<int32_t>(px.size() / 4 / tw);
        int32_t ink = 0, top = th, bottom = -1, left = tw, right = -1;
        for (int32_t row = 0; row < th; ++row) {
          for (int32_t x = 0; x < tw; ++x) {
            if (px[(static_cast<size_t>(row) * tw + x) * 4 + 3] == 0) continue;
            const int32_t y = th - 1 - row;
            ++ink, top = std::min(top, y), bottom = std::max(bottom, y);
            left = std::min(left, x), right = std::max(right, x);
          }
        }
        ++looked;
        if (ink < 40) {
          ++emptyPictures;
          continue;
        }
        EXPECT_NEAR(bottom, h, 3) << "its feet at the bottom";
        EXPECT_LT(top, h - 20) << "a whole figure";
        EXPECT_LT(left, w / 2);
        EXPECT_GT(right, w / 2);
        EXPECT_GT(left, w / 4);
        EXPECT_LT(right, w * 3 / 4);
      }
    }
    // Every layer beyond the town's own is a walker's picture.
    const int32_t others = static_cast<int32_t>(stage::ui::Offscreen::List().size() - pictures);
    if (townLayers < 0) townLayers = others;
    if (others != townLayers) ++changedLayers;
    ++layerRuns;
  });
  ASSERT_GE(played, kFrames - 40) << "the replay played";
  ASSERT_GT(layerRuns, 300) << "the town was shown";
  EXPECT_GE(fading, 10) << "walkers faded in and out";
  EXPECT_EQ(missing, 0) << "a walker part way through its fade without its picture";
  EXPECT_GT(looked, 0);
  EXPECT_LT(emptyPictures * 10, looked) << "pictures with no figure in them";
  EXPECT_EQ(changedLayers, 0) << "layers kept for walkers that no longer fade";
}

}  // namespace fading_walker_town
