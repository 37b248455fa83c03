// A prospective resident in the continued town, from the program's real
// start: the golden save continues from the title with the woman's kind
// found (as the game's "find a resident" script finds it), so the next
// newcomer from the station is of a kind not yet satisfied. She walks the
// town with her kind's satisfaction as a pink bar over her head, the bar
// grows with each visit that pleases her, and once her kind is satisfied
// it is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/map/services/Walker.h"
#include "game/people/PeopleRecords.h"
#include "game/state/services/TownServices.h"
#include "tests/program/ContinueRun.h"

using namespace ardel::testing::replay;

namespace prospect_walker_town {

// Continue slot 1 (the title, the slot, "つづきから"); then the newcomer's
// notice talk ("お話のある人が訪れました", from about frame 375) is tapped
// through.
const std::vector<Tap> kTaps = {{30, 320, 340}, {100, 313, 198}, {180, 320, 172}, {420, 320, 300}, {480, 320, 300}};
// The woman pleases her kind at the cafe (about frames 880, 1250 and
// 1450), the last visit satisfying it.
constexpr int32_t kFrames = 1900;
constexpr int32_t kWoman = 1;
// The looks at her by her kind's satisfaction while she shows her gauge,
// and once she no longer does.
constexpr int32_t kFound = -1;

// What the screen showed of the walker on a frame: the screen pixels, the
// walker's point and flying height in game pixels on the screen, and the
// game pixel's size in screen pixels.
struct Look {
  stage::ui::RgbaPixels pixels;
  int32_t x = 0, y = 0, high = 0, k = 0;
  bool seen = false;
};

// The walker's bar would stand clear on the screen: in the town's part of
// it (below the top bar, above the information panel), away from the
// town's cursor at the view's centre, with nothing over it (no balloon,
// no pop-up) and the walker wholly visible.
bool Clear(const Psnger& p, const GameForm& town) {
  if (p.render_ != 0 || p.isSpeaking() || !p.popUpList_.empty()) return false;
  const int32_t k = 640 / town.GetGameWidth();
  const int32_t x = (p.crntX_ - town.camX_) * k, top = (p.crntY_ - p.highY_ - 35 - town.camY_) * k;
  const int32_t x0 = x - 20 * k, x1 = x + 20 * k, y1 = top + 8 * k;
  if (x0 < 8 || x1 > 632 || top < 112 || y1 > 380) return false;
  return x1 < 310 || x0 > 370 || y1 < 226 || top > 310;
}

// The woman's pink fill (E86A8A) and the bar's grey rim (505A64), as the
// afternoon's light shows them in the town (brighter: about FF91A1 and
// 82817B), told from the town's warm walls and red roofs and from its
// grass.
bool Pink(int32_t r, int32_t g, int32_t b) { return r > 200 && r - g > 70 && b >= g; }
bool Rim(int32_t r, int32_t g, int32_t b) {
  return std::max({r, g, b}) < 0xA0 && std::min({r, g, b}) > 0x40 && std::abs(r - g) < 14 && std::abs(g - b) < 14;
}

// The columns of a screen row where `is` holds: the first and the last,
// or {-1, -1}.
template <class Pred>
std::array<int32_t, 2> Columns(const stage::ui::RgbaPixels& p, int32_t row, int32_t x0, int32_t x1, Pred is) {
  std::array<int32_t, 2> out{-1, -1};
  for (int32_t x = std::max(x0, 0); x < std::min(x1, p.width); ++x) {
    if (PixelsWhere(p, x, row, x + 1, row + 1, is) == 0) continue;
    if (out[0] < 0) out[0] = x;
    out[1] = x;
  }
  return out;
}

class ProspectWalkerTownTest : public ContinueRunTest {};

TEST_F(ProspectWalkerTownTest, AProspectiveResidentWalkerCarriesHerKindsSatisfactionOverHerHeadUntilItIsFull) {
  WriteReplayFrom(kTaps, kFrames, GoldenStore());
  bool found = false;
  // The first clear look at her by her kind's satisfaction (3: satisfied).
  std::map<int32_t, Look> looks;
  std::map<int32_t, bool> gaugeAt;
  // The run ends once every look is taken (each look by her kind's
  // satisfaction is taken while she shows the gauge at it).
  bool allSeen = false;
  const int32_t played = Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (allSeen) return;
    if (looks.size() == 5) {
      allSeen = true;
      host.Quit();
      return;
    }
    const GameForm* town = GameForm::current_;
    if (town == nullptr || town->map_ == nullptr || top != u"GameForm") return;
    if (!found) {
      found = true;
      TownServices::Get()->FindPreCitizen(kWoman);
    }
    const auto record = PreCitizen::Get(kWoman);
    if (!record) return;
    for (const auto& p : town->map_->psnger_) {
      if (!p || p->category_ != CitizenData::CATEGORY::PRE_CITIZEN || p->id_ != kWoman) continue;
      const int32_t s = record->satisfaction_;
      gaugeAt[s] = gaugeAt[s] || p->viewSatisfactionGauge_;
      const int32_t key = p->viewSatisfactionGauge_ ? s : kFound;
      if (looks.count(key) != 0 || !Clear(*p, *town)) continue;
      const int32_t k = 640 / town->GetGameWidth();
      looks[key] = {host.Device()->ReadScreen(),
                    (p->crntX_ - town->camX_) * k,
                    (p->crntY_ - town->camY_) * k,
                    p->highY_ * k,
                    k,
                    true};
    }
  });
  ASSERT_TRUE(allSeen || played >= kFrames - 40) << "the replay played (" << played << " frames)";
  ASSERT_TRUE(gaugeAt[0]) << "the newcomer came with her gauge";
  EXPECT_TRUE(gaugeAt[1] && gaugeAt[2]) << "she kept it while her kind was pleased";
  ASSERT_TRUE(looks[kFound].seen) << "her kind was satisfied while she walked in view";

  // The bar: 40 game pixels centred over her, its top 35 above her point;
  // a dark rim at its left end, and her pink fill from 2 in, 36 x the
  // share in whole percent (33 % and 66 % of a maximum of 3, and full for
  // the moment before she learns that her kind is satisfied).
  const std::map<int32_t, int32_t> fill = {{0, 0}, {1, 11}, {2, 23}, {3, 36}};
  for (const auto& [s, length] : fill) {
    SCOPED_TRACE(::testing::Message() << "satisfaction " << s);
    const Look& l = looks[s];
    ASSERT_TRUE(l.seen) << "she walked in view";
    ASSERT_EQ(l.pixels.width, 640);
    const int32_t left = l.x - 20 * l.k, top = l.y - l.high - 35 * l.k;
    const int32_t row = top + 3 * l.k;
    EXPECT_EQ(PixelsWhere(l.pixels, left, row, left + l.k, row + 1, Rim), l.k) << "the rim";
    const auto pink = Columns(l.pixels, row, left - 8 * l.k, left + 48 * l.k, Pink);
    if (length == 0) {
      EXPECT_EQ(pink[0], -1) << "no fill yet";
      continue;
    }
    EXPECT_EQ(pink[0], left + 2 * l.k);
    EXPECT_EQ(pink[1], left + (2 + length) * l.k - 1);
  }
  // Satisfied, she shows her rank, and no bar.
  const Look& l = looks[kFound];
  const int32_t left = l.x - 20 * l.k, top = l.y - l.high - 35 * l.k;
  EXPECT_EQ(PixelsWhere(l.pixels, left - 8 * l.k, top, left + 48 * l.k, top + 8 * l.k, Pink), 0)
      << "no pink fill once satisfied";
  EXPECT_LT(PixelsWhere(l.pixels, left, top + 2 * l.k, left + l.k, top + 6 * l.k, Rim), 4 * l.k) << "no rim";
}

}  // namespace prospect_walker_town
