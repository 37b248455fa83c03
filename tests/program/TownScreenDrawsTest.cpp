// The town screen's own drawing (the bars, buttons, counts and texts over
// the town picture), from the program's real start: the golden save
// continues from the title twice, once with the GL back end joining only
// draws in a row that bind alike, and once letting a draw join an earlier
// one over draws between that touch other pixels. The frames are the same
// to the pixel, and the screen pass (the draws on the screen itself, not on
// the town picture's layer) takes fewer GL draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/gl/GlRenderBackend.h"
#include "tests/program/ContinueRun.h"
#include "tests/support/Sanitized.h"

using namespace ardel::testing::replay;

namespace town_screen_draws {

// Continue slot 1: the title, the slot, "つづきから". The town opens at
// about frame 190 with its bars over it.
const std::vector<Tap> kTaps = {{30, 320, 340}, {100, 313, 198}, {180, 320, 172}};
// The frames compared to the pixel, and whose screen draws are counted.
const std::vector<int32_t> kShots = {200, 230, 260, 300};
// Every frame from the town's opening on is compared by a digest of its pixels.
constexpr int32_t kFirstDigest = 190;
constexpr int32_t kFrames = 340;

struct Shot {
  stage::ui::RgbaPixels pixels;
  int64_t screenDraws = -1;
};

uint64_t Digest(const stage::ui::RgbaPixels& pixels) {
  uint64_t h = 1469598103934665603ull;
  for (int32_t i = 0; i < pixels.data.Length(); ++i) h = (h ^ static_cast<uint8_t>(pixels.data[i])) * 1099511628211ull;
  return h;
}

class TownScreenDrawsTest : public ContinueRunTest {
 protected:
  // The frames of kShots (each the screen after the frame before it, with
  // that frame's draws on the screen itself).
  std::vector<Shot> Run(bool joinOver, const std::vector<RecordFile>& store, std::vector<uint64_t>& digests) {
    // What a run leaves behind, put back as a new process would have it.
    java::lang::JThread::abort_.store(false);
    stage::ui::ActionReplay::Reset();
    stage::ui::Offscreen::DisposeAll();
    WriteReplayFrom(kTaps, kFrames, store);
    std::vector<Shot> shots;
    int64_t screenAt = 0;
    bool set = false;
    Play([&](int32_t at, const std::u16string&, platform::SdlHost& host) {
      platform::GlRenderBackend& backend = *host.Backend();
      if (!set) backend.SetJoinOverOtherPixels(joinOver);
      set = true;
      const int64_t screen = backend.Covered().screenDraws;
      if (at >= kFirstDigest) digests.push_back(Digest(host.Device()->ReadScreen()));
      for (int32_t s : kShots) {
        if (at != s) continue;
        Shot shot;
        shot.pixels = host.Device()->ReadScreen();
        shot.screenDraws = screen - screenAt;
        shots.push_back(std::move(shot));
      }
      screenAt = screen;
    });
    return shots;
  }
};

TEST_F(TownScreenDrawsTest, TheTownScreenJoiningDrawsOverOtherPixelsHasTheSamePixelsInFewerDraws) {
  if (ardel::testing::kSanitized) GTEST_SKIP() << "two whole runs of some 340 drawn frames: the plain build plays them";
  const std::vector<RecordFile> store = GoldenStore();
  std::vector<uint64_t> inRowDigests, overDigests;
  const std::vector<Shot> inRow = Run(false, store, inRowDigests);
  const std::vector<Shot> over = Run(true, store, overDigests);
  ASSERT_EQ(inRow.size(), kShots.size());
  ASSERT_EQ(over.size(), kShots.size());
  ASSERT_EQ(overDigests.size(), inRowDigests.size());
  ASSERT_GT(inRowDigests.size(), 100u);
  const std::vector<int32_t> differingFrames = DifferingFrames(inRowDigests, overDigests, kFirstDigest);
  EXPECT_TRUE(differingFrames.empty()) << "frames whose pixels differ: " << ::testing::PrintToString(differingFrames);
  for (size_t i = 0; i < kShots.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(kShots[i]));
    ASSERT_EQ(over[i].pixels.width, inRow[i].pixels.width);
    ASSERT_EQ(over[i].pixels.height, inRow[i].pixels.height);
    ASSERT_EQ(over[i].pixels.data.Length(), inRow[i].pixels.data.Length());
    EXPECT_EQ(DifferingPixels(inRow[i].pixels, over[i].pixels), 0) << "pixels that differ";
    // The top bar's icons from one sheet with their counts from another
    // beside them: a draw for the icons and one for the counts instead of
    // one each, and texts that join over the pictures between.
    EXPECT_LE(over[i].screenDraws, inRow[i].screenDraws - 4);
  }
}

}  // namespace town_screen_draws
