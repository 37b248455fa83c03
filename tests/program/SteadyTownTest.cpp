// The saved town left on screen from the program's real start: the golden
// save continued from the title, its walkers going about the town. A frame
// that brings nothing new allocates nothing; what is new allocates where the
// game first makes it. Such a frame is told by what the town shows for it: a
// walker arriving or leaving, or taking its next step (its goal, motion,
// pop-up, talk), a fade through a door beginning or ending (the picture's
// layer lives as long as the fade), a payment (its coins, the new sum's
// text), coins flying, a picture decoded, the hour or the time of day turning
// (new texts, a shader's first use). The sky's pictures are read as the
// town opens: the time of day turning decodes none.
//
// A few frames with nothing of these still allocate, each once: a mesh
// outgrowing its most so far (a walker's drawn with more quads than any
// before it) or a picture's mesh made again after it went (coins drawn
// after a long while). They stay a small share of the quiet frames (4 of
// 384); anything made every frame, or every few, would be in most of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/graphics/Image.h"
#include "framework/graphics/layer/Offscreen.h"
#include "game/map/Map.h"
#include "game/map/MapChip.h"
#include "game/map/services/Walker.h"
#include "game/people/WalkerDraw.h"
#include "game/state/AppData.h"
#include "tests/program/ContinueRun.h"
#include "tests/support/CountedNew.h"
#include "tests/support/Sanitized.h"

using namespace ardel::testing::replay;

namespace steady_town {

// Continue slot 1: the title, the slot, "つづきから". The town opens at
// about frame 190; its first frames bring out the first walkers and draw
// every picture of the town's own, then the frames are counted.
const std::vector<Tap> kTaps = {{30, 320, 340}, {100, 313, 198}, {180, 320, 172}};
constexpr int32_t kSettle = 300, kCounted = 600;
constexpr int32_t kFrames = 190 + kSettle + kCounted + 60;

// What the town shows at a frame's start, so that two of them tell what came
// in the frame between.
struct Shown {
  uint64_t news = 0;
  int64_t decodes = 0;
  uintptr_t walkers = 0;  // the walkers' identities, summed
  size_t walkerCount = 0, pictures = 0, layers = 0, coins = 0;
  // What each walker is doing: its step, goal, motion, pop-ups, talk and
  // picture, mixed.
  uint64_t doing = 0;
  int64_t money = 0;
  int32_t zone = -1, clock = -1;
};

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

uint64_t Doing(const Psnger& p) {
  uint64_t h = 14695981039346656037ull;
  h = Mix(h, p.script_.size());
  if (!p.script_.empty()) h = Mix(Mix(h, reinterpret_cast<uintptr_t>(p.script_.front().get())), p.script_.front()->id_);
  h = Mix(h, reinterpret_cast<uintptr_t>(p.goal_.get()));
  h = Mix(h, reinterpret_cast<uintptr_t>(p.motionData_.get()));
  h = Mix(h, reinterpret_cast<uintptr_t>(p.picture_.get()));
  h = Mix(h, p.popUpList_.size());
  h = Mix(h, static_cast<uint64_t>(p.talk_));
  h = Mix(h, p.fukiFrame_ > 0 ? 1 : 0);
  return h;
}

Shown Look(const GameForm& town) {
  Shown s;
  s.news = ardel::testing::NewCount();
  s.decodes = stage::ui::Image::SourceLoads();
  for (const auto& walker : town.map_->psnger_) {
    for (const Psnger* p : {walker.get(), walker ? walker->buddyPsnger_.get() : nullptr}) {
      if (p == nullptr) continue;
      s.walkers += reinterpret_cast<uintptr_t>(p), ++s.walkerCount;
      if (p->picture_ != nullptr) ++s.pictures;
      s.doing = Mix(s.doing, Doing(*p));
    }
  }
  Map& map = *town.map_;
  for (int32_t y = 0; y < map.GetHeightNum(); ++y) {
    for (int32_t x = 0; x < map.GetWidthNum(); ++x) s.coins += map.GetChip(x, y).coinList_.size();
  }
  s.layers = stage::ui::Offscreen::List().size();
  s.clock = AppData::GetInstance().GetHour();
  s.money = AppData::GetInstance().GetMoney();
  s.zone = AppData::GetInstance().GetTimeZone();
  return s;
}

// What came between two looks, as words, or nothing.
std::string Arrivals(const Shown& a, const Shown& b) {
  std::string out;
  if (a.walkers != b.walkers || a.walkerCount != b.walkerCount) out += " walkers";
  if (a.pictures != b.pictures || a.layers != b.layers) out += " a-fade's-picture";
  if (a.doing != b.doing) out += " a-walker's-step";
  if (a.money != b.money) out += " payment";
  if (a.decodes != b.decodes) out += " decode";
  if (a.zone != b.zone) out += " time-of-day";
  if (a.coins != b.coins) out += " coins";
  if (a.clock != b.clock) out += " clock";
  return out;
}

class SteadyTownTest : public ContinueRunTest {
 protected:
  // The replay played as Play plays it, with `look` before each frame but
  // nothing else of the harness's there: a look of its own that allocates
  // would be counted with the frames.
  void PlayCounting(const std::function<void(platform::SdlHost&)>& look) {
    SetUpProgramRun(folder_);
    Main app;
    platform::HostOptions o;
    o.headless = true;
    o.fixedStep = true;
    o.editor = true;
    o.frames = kFrames;
    std::shared_ptr<platform::SdlHost> host;
    o.beforeFrame = [&](int32_t) { look(*host); };
    host = std::make_shared<platform::SdlHost>(o);
    platform::HostStartup startup(host, folder_);
    stage::io::PreferenceStore::Instance()->SetString(ActionReplay::PREF_PLAY, u"road");
    ActionReplay::SetReplayFolder(folder_ / "replay");
    host->Run(app);
  }
};

TEST_F(SteadyTownTest, TheContinuedTownsFramesAllocateOnlyForWhatNewlyComes) {
  // About twelve hundred drawn frames from the program's start (18 CPU
  // seconds): the plain build's, where operator new is counted.
  if (ardel::testing::kSanitized || !ardel::testing::NewCounted()) GTEST_SKIP() << "plain build only";
  WriteReplayFrom(kTaps, kFrames, GoldenStore());
  int32_t townFrames = 0, counted = 0, quiet = 0, busy = 0, allocating = 0, turns = 0;
  int64_t turnDecodes = 0;
  uint64_t busyNews = 0;
  bool left = false;
  Shown last;
  std::ostringstream faults;
  const uint64_t newsBefore = ardel::testing::NewCount();
  PlayCounting([&](platform::SdlHost& host) {
    const GameForm* town = GameForm::current_;
    const auto top = FormManager::GetInstance()->GetTopForm();
    const bool shown = town != nullptr && town->map_ != nullptr && top != nullptr && top.get() == town &&
                       town->state_ == GameForm::STATE_MAIN;
    if (townFrames == 0 && !shown) return;
    if (!shown) {
      left = true;  // something opened over the town: not the frames this counts
      host.Quit();
      return;
    }
    ++townFrames;
    const Shown now = Look(*town);
    if (townFrames > 1 && now.zone != last.zone) {
      ++turns;
      turnDecodes += now.decodes - last.decodes;
    }
    if (townFrames > kSettle) {
      ++counted;
      const uint64_t news = now.news - last.news;
      const std::string came = Arrivals(last, now);
      if (came.empty()) {
        ++quiet;
        if (news != 0) {
          ++allocating;
          faults << "  town frame " << townFrames << ": " << news << " allocations\n";
        }
      } else {
        ++busy, busyNews += news;
      }
    }
    // The look's own allocations (the words of what came) are not the next
    // frame's.
    last = now;
    last.news = ardel::testing::NewCount();
    if (counted == kCounted) host.Quit();
  });
  ASSERT_FALSE(left) << "a screen opened over the town";
  ASSERT_EQ(counted, kCounted) << "the town was shown for the whole count";
  EXPECT_GT(quiet, kCounted / 2) << "most frames bring nothing new";
  EXPECT_GT(busy, 0) << "walkers came and went, and paid";
  // What newly comes is readied with the town now, so its frames may
  // allocate nothing either; the count itself must still see the program's
  // own allocations (its start and the town's opening).
  EXPECT_GT(ardel::testing::NewCount() - newsBefore, 0u)
      << "the count sees the program's allocations (" << busyNews << " in the busy frames)";
  EXPECT_LE(allocating * 80, quiet) << "frames that allocated with nothing new in the town:\n" << faults.str();
  // The sky's light and weather pictures are read with the town: the
  // evening's light decodes nothing in the frame it first shows.
  EXPECT_GT(turns, 0) << "the time of day turned while the town was shown";
  EXPECT_EQ(turnDecodes, 0) << "pictures decoded as the time of day turned";
}

}  // namespace steady_town
