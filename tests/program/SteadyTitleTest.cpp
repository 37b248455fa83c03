// The title left on screen from the program's real start: its walkers,
// cars and sparkles come and go for the whole run, so a picture of theirs is
// undrawn for more than its validity now and then and gives up its texture;
// drawn again, it takes back the pixels it decoded. Over the run, every
// decode is a picture's first: none is read and decoded again.
#include <gtest/gtest.h>

#include <set>

#include "framework/graphics/Image.h"
#include "tests/program/ProgramReplay.h"
#include "tests/support/Sanitized.h"

using namespace ardel::testing::replay;

namespace steady_title {

// The passes the title stays on screen: several times the pictures'
// validity of 10 passes and the particles' lives.
constexpr int32_t kFrames = 800;

class SteadyTitleTest : public ProgramReplayTest {};

TEST_F(SteadyTitleTest, EveryPictureTheTitleDrawsIsDecodedOnceHoweverOftenItComesBack) {
  // Several hundred drawn frames: the plain build's (the pictures' own
  // cases in ImageTest run under the sanitizers too).
  if (ardel::testing::kSanitized) GTEST_SKIP() << "a long run, plain build only";
  WriteReplay({}, kFrames);
  std::set<const stage::ui::Image*> loaded;
  int64_t decodesAtTitle = -1;
  int32_t titleFrames = 0, firstLoads = 0;
  std::set<const stage::ui::Image*> letGo;
  const int32_t played = Play([&](int32_t, const std::u16string& top, platform::SdlHost&) {
    if (top != u"TitleForm") return;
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
    ++titleFrames;
  });
  ASSERT_GE(played, kFrames - 15) << "the replay played to its end";
  ASSERT_GT(titleFrames, kFrames - 60) << "the title stayed on top";
  EXPECT_GT(letGo.size(), 0u) << "some of the title's pictures went undrawn past their validity";
  EXPECT_EQ(stage::ui::Image::SourceLoads() - decodesAtTitle, firstLoads)
      << "decodes beyond the pictures' first loads";
}

}  // namespace steady_title
