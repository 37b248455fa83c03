// The title left on screen from the program's real start. Its walkers, cars
// and sparkles come and go for the whole run, so a picture of theirs is
// undrawn for more than its validity now and then and gives up its texture;
// drawn again, it takes back the pixels it decoded: over the run, every
// decode is a picture's first. The walkers come one by one, each with one of
// nine pictures picked at random, and every one of those pictures is loaded
// with the title's first frame, not when the first walker wearing it comes;
// the room for its first draw (its materials, its texture) is made then
// too, so the frame in which a later walker first wears it allocates
// nothing. Once the title has settled, its frames allocate nothing at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "framework/base/ScopeExit.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/main/SubFormTitle.h"
#include "game/main/TitleForm.h"
#include "tests/program/ProgramReplay.h"
#include "tests/support/CountedNew.h"
#include "tests/support/Sanitized.h"

using namespace ardel::testing::replay;

namespace steady_title {

// The title's frames before the count (its opening and the first draw of
// every picture it shows), and the frames counted: enough for pictures to
// be let go and drawn again in them.
constexpr int32_t kSettle = 1200, kCounted = 1000;
// The first walker comes with the title's opening, the next a walker's
// interval (60 frames) later: walkers from then on come into a steady scene.
constexpr int32_t kSecondWalker = 60;

class SteadyTitleTest : public ProgramReplayTest {};

TEST_F(SteadyTitleTest, EveryPictureIsDecodedOnceAndTheSettledTitlesFramesAllocateNothing) {
  // Over two thousand drawn frames (35 CPU-seconds): the plain build's (the
  // pictures' own cases in ImageTest and OffscreenPixelTest run under the
  // sanitizers too).
  if (ardel::testing::kSanitized) GTEST_SKIP() << "a long run, plain build only";
  ardel::testing::WriteSeenNoticeStore(folder_);
  stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  RegisterCommonScreens();
  SetUpGameScreens();
  SetUpGameServices();
  Main app;
  platform::HostOptions o;
  o.headless = true;
  o.fixedStep = true;
  o.frames = kSettle + kCounted + 400;  // the limit only ends a run whose title never comes
  std::shared_ptr<platform::SdlHost> host;
  std::set<const stage::ui::Image*> loaded, letGo;
  int64_t decodesAtTitle = -1, decodesAtCount = -1, decodesAfter = -1;
  uint64_t newsAtCount = 0, newsAfter = 0;
  int32_t titleFrames = -1, firstLoads = 0;
  size_t walkerPicturesAfterFirstFrame = 0;
  // The frames' own allocations (the test's work between them left out),
  // and those of each frame that drew a walker's picture for the first
  // time in the steady scene.
  uint64_t newsAtFrameEnd = 0;
  std::set<int16_t> walkerPicturesDrawn;
  std::vector<std::pair<int32_t, uint64_t>> firstWalkerDraws;
  const auto walkerPicture = [](int16_t id) {
    return game::LayoutResourceServices::Get()->GetImage(game::layout::PACK::TITLE, id);
  };
  o.beforeFrame = [&](int32_t) {
    const auto top = FormManager::GetInstance()->GetTopForm();
    if (titleFrames < 0 && (!top || top != game::AppSetup::frmTitle_)) return;
    if (top != game::AppSetup::frmTitle_) {
      titleFrames = -2;  // the title left: the run failed
      host->Quit();
      return;
    }
    ++titleFrames;
    const uint64_t frameNews = ardel::testing::NewCount() - newsAtFrameEnd;
    ScopeExit frameEnd{[&] { newsAtFrameEnd = ardel::testing::NewCount(); }};
    for (const int16_t id : game::SubFormTitle::WALKER_PICTURES) {
      if (walkerPicturesDrawn.count(id) != 0) continue;
      const auto picture = walkerPicture(id);
      if (!picture || stage::ui::MaterialManager::GetInstance().MaterialsOf(picture).empty()) continue;
      walkerPicturesDrawn.insert(id);
      if (titleFrames > kSecondWalker) firstWalkerDraws.emplace_back(titleFrames, frameNews);
    }
    if (titleFrames < kSettle) {
      // The loaded pictures that decode a file (not those made in memory).
      std::vector<stage::ui::Image*> now = stage::ui::Image::SourceImages();
      std::erase_if(now, [](const stage::ui::Image* p) {
        return p->IsCreateImage() || (p->File().IsNull() && p->Source().IsNull());
      });
      if (decodesAtTitle < 0) {
        decodesAtTitle = stage::ui::Image::SourceLoads();
        loaded.insert(now.begin(), now.end());
      }
      // The pictures seen loaded before that have let their texture go.
      for (const stage::ui::Image* p : loaded) {
        if (std::find(now.begin(), now.end(), p) == now.end()) letGo.insert(p);
      }
      for (const stage::ui::Image* p : now) {
        if (loaded.insert(p).second) ++firstLoads;
      }
      if (titleFrames == 1) {
        for (const int16_t id : game::SubFormTitle::WALKER_PICTURES) {
          const auto picture = walkerPicture(id);
          if (picture && std::find(now.begin(), now.end(), picture.get()) != now.end()) ++walkerPicturesAfterFirstFrame;
        }
      }
    } else if (titleFrames == kSettle) {
      decodesAtCount = stage::ui::Image::SourceLoads();
      newsAtCount = ardel::testing::NewCount();
    } else if (titleFrames == kSettle + kCounted) {
      newsAfter = ardel::testing::NewCount();
      decodesAfter = stage::ui::Image::SourceLoads();
      host->Quit();
    }
  };
  host = std::make_shared<platform::SdlHost>(o);
  {
    platform::HostStartup startup(host, folder_);
    host->Run(app);
  }
  ASSERT_EQ(titleFrames, kSettle + kCounted) << "the title stayed on top for the whole run";
  EXPECT_EQ(walkerPicturesAfterFirstFrame, game::SubFormTitle::WALKER_PICTURES.size())
      << "a walker's picture waits for the first walker wearing it";
  EXPECT_EQ(
      walkerPicturesDrawn.size(),
      std::set<int16_t>(game::SubFormTitle::WALKER_PICTURES.begin(), game::SubFormTitle::WALKER_PICTURES.end()).size());
  EXPECT_FALSE(firstWalkerDraws.empty()) << "every walker's picture was first drawn in the opening";
  if (ardel::testing::NewCounted()) {
    for (const auto& [frame, news] : firstWalkerDraws) {
      EXPECT_EQ(news, 0u) << "operator new in title frame " << frame << ", the first draw of a walker's picture";
    }
  }
  EXPECT_GT(letGo.size(), 0u) << "some of the title's pictures went undrawn past their validity";
  EXPECT_EQ(decodesAtCount - decodesAtTitle, firstLoads) << "decodes beyond the pictures' first loads";
  EXPECT_EQ(decodesAfter, decodesAtCount) << "a picture decoded in the settled frames";
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(newsAfter - newsAtCount, 0u) << "operator new in " << kCounted << " settled title frames";
  }
}

}  // namespace steady_title
