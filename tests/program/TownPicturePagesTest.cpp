// The town picture's shared texture pages, from the program's real start:
// the golden save continues from the title twice, once with every picture
// drawing from its own texture and once with the pack pictures gathered
// into the town's pages. The frames are the same to the pixel, and the town
// picture's layer takes fewer GL draws (its buildings', ground's and
// walkers' quads join under one material per page and pass), and so does
// the screen pass's HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/graphics/atlas/ImageAtlas.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/town/GameForm.h"
#include "game/town/services/TownHudServices.h"
#include "tests/program/ContinueRun.h"
#include "tests/support/Sanitized.h"

using namespace ardel::testing::replay;

namespace town_picture_pages {

// Continue slot 1: the title, the slot, "つづきから". The town opens at
// about frame 190, its walkers come out from about 375.
const std::vector<Tap> kTaps = {{30, 320, 340}, {100, 313, 198}, {180, 320, 172}};
// The frames compared to the pixel: the town just opened (while it settles
// some pictures draw both 1:1 and scaled or at a part of a pixel in one
// frame: walkers, a building's bounce), and with its walkers out.
const std::vector<int32_t> kShots = {200, 230, 260, 300, 420};
// The first of them with the walkers out, the town as a player continues it.
constexpr int32_t kWalkersOut = 420;
// Every frame from the town's opening on is compared by a digest of its pixels.
constexpr int32_t kFirstDigest = 190;
constexpr int32_t kFrames = 480;

// Where the top bar's pictures lie in the town's first page: how many are
// in it, and how many were taken in after a figure sheet of the people's
// pack (a town that opens screens over itself first draws their figures).
struct BarPlaces {
  int32_t pictures = 0, inFirstPage = 0, afterAFigure = 0;
};

BarPlaces TopBarPlaces() {
  BarPlaces places;
  if (GameForm::current_ == nullptr) return places;
  const auto& bar = GameForm::current_->mainTopBarSub_;
  const auto people = LayoutResourceServices::Get()->GetPack(LayoutResourceServices::PACK::HUMAN);
  const auto page = stage::ui::ImageAtlasManager::GetInstance().GetAtlas(GameForm::PICTURE_PAGE_FIRST);
  if (bar == nullptr || people == nullptr || page == nullptr) return places;
  bool figureSeen = false;
  std::vector<const stage::ui::Image*> afterFigure;
  for (const auto& region : page->Regions()) {
    const auto picture = region->Image.lock();
    if (!picture || !region->Valid) continue;
    if (std::find(people->img.begin(), people->img.end(), picture) != people->img.end()) figureSeen = true;
    if (figureSeen) afterFigure.push_back(picture.get());
  }
  for (const auto& picture : bar->Pictures()) {
    ++places.pictures;
    const auto& region = picture->GetAtlasRegion();
    if (region && region->Valid && region->Atlas == page.get()) ++places.inFirstPage;
    if (std::find(afterFigure.begin(), afterFigure.end(), picture.get()) != afterFigure.end()) ++places.afterAFigure;
  }
  return places;
}

struct Shot {
  stage::ui::RgbaPixels pixels;
  int64_t draws = -1, layerDraws = -1;
};

uint64_t Digest(const stage::ui::RgbaPixels& pixels) {
  uint64_t h = 1469598103934665603ull;
  for (int32_t i = 0; i < pixels.data.Length(); ++i) h = (h ^ static_cast<uint8_t>(pixels.data[i])) * 1099511628211ull;
  return h;
}

class TownPicturePagesTest : public ContinueRunTest {
 protected:
  void TearDown() override {
    GameForm::sharePicturePages_ = true;
    ContinueRunTest::TearDown();
  }
  // The frames of kShots (each the screen after the frame before it, with
  // that frame's draws on the screen and on other targets).
  std::vector<Shot> Run(bool share, const std::vector<RecordFile>& store, std::vector<uint64_t>& digests,
                        BarPlaces* bar = nullptr) {
    // What a run leaves behind, put back as a new process would have it.
    java::lang::JThread::abort_.store(false);
    stage::ui::ActionReplay::Reset();
    stage::ui::Offscreen::DisposeAll();
    GameForm::sharePicturePages_ = share;
    WriteReplayFrom(kTaps, kFrames, store);
    std::vector<Shot> shots;
    int64_t drawsAt = 0, layerDrawsAt = 0;
    Play([&](int32_t at, const std::u16string&, platform::SdlHost& host) {
      if (at >= kFirstDigest) digests.push_back(Digest(host.Device()->ReadScreen()));
      if (bar != nullptr && at == kWalkersOut) *bar = TopBarPlaces();
      for (int32_t s : kShots) {
        if (at != s) continue;
        Shot shot;
        shot.pixels = host.Device()->ReadScreen();
        shot.draws = host.Backend()->DrawCalls() - drawsAt;
        shot.layerDraws = host.Backend()->Covered().targetDraws - layerDrawsAt;
        shots.push_back(std::move(shot));
      }
      drawsAt = host.Backend()->DrawCalls();
      layerDrawsAt = host.Backend()->Covered().targetDraws;
    });
    return shots;
  }
};

TEST_F(TownPicturePagesTest, TheTownFrameFromSharedPagesHasTheSamePixelsInFewerDraws) {
  if (ardel::testing::kSanitized) GTEST_SKIP() << "two whole runs of some 480 drawn frames: the plain build plays them";
  const std::vector<RecordFile> store = GoldenStore();
  std::vector<uint64_t> ownDigests, sharedDigests;
  const std::vector<Shot> own = Run(false, store, ownDigests);
  BarPlaces bar;
  const std::vector<Shot> shared = Run(true, store, sharedDigests, &bar);
  ASSERT_EQ(own.size(), kShots.size());
  ASSERT_EQ(shared.size(), kShots.size());
  ASSERT_EQ(sharedDigests.size(), ownDigests.size());
  ASSERT_GT(ownDigests.size(), 200u);
  const std::vector<int32_t> differingFrames = DifferingFrames(ownDigests, sharedDigests, kFirstDigest);
  EXPECT_TRUE(differingFrames.empty()) << "frames whose pixels differ: " << ::testing::PrintToString(differingFrames);
  for (size_t i = 0; i < kShots.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(kShots[i]));
    ASSERT_EQ(shared[i].pixels.width, own[i].pixels.width);
    ASSERT_EQ(shared[i].pixels.height, own[i].pixels.height);
    ASSERT_EQ(shared[i].pixels.data.Length(), own[i].pixels.data.Length());
    EXPECT_EQ(DifferingPixels(own[i].pixels, shared[i].pixels), 0) << "pixels that differ";
    EXPECT_LT(shared[i].layerDraws, own[i].layerDraws);
    // The layer's buildings, ground and walkers: one draw per page and pass
    // (and the few pictures drawn scaled or from no pack); the residents
    // walking in their own tops join the walkers around them, no draw more.
    EXPECT_LE(shared[i].layerDraws, 10);
    // The screen pass's HUD pictures (buttons, bars, gauges, drawn at twice
    // the town's size, some of them scaled) join between their captions.
    EXPECT_LT(shared[i].draws - shared[i].layerDraws, own[i].draws - own[i].layerDraws);
    if (kShots[i] >= kWalkersOut) {
      EXPECT_LE(shared[i].draws, 36);
    }
  }
  // The town's pictures lie in its first page.
  const auto page = stage::ui::ImageAtlasManager::GetInstance().GetAtlas(GameForm::PICTURE_PAGE_FIRST);
  ASSERT_NE(page, nullptr);
  EXPECT_GT(page->Regions().size(), 5u);
  // The top bar draws in every frame, between pictures of the first page:
  // its pictures are taken in as the town opens, before the figures of the
  // walkers and of any screen over the town fill the page.
  EXPECT_GT(bar.pictures, 3);
  EXPECT_EQ(bar.inFirstPage, bar.pictures);
  EXPECT_EQ(bar.afterAFigure, 0);
}

}  // namespace town_picture_pages
