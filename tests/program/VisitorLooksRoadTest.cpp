// Visitors told apart at a glance, as a player watches them walk: the kept
// second road's town of its first day (session 3) continued from the title
// and zoomed in by the keypad's +, where the first tourists walk from the
// station in their kind's clothes. A tourist's cap goes with its shirt: a
// tourist whose id gives it another top than its kind's wears a cap of that
// top's colour, one in its kind's own top the kind's cap.
// A house or a walker in front may hide a cap: only the caps seen count.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frame looked at.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/map/Map.h"
#include "game/town/GameForm.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::pushed;

namespace visitor_looks_road {

// The first tourist kind's cap, as its head pictures draw it (its trousers'
// blue).
constexpr uint32_t kKindsCap = 0xFF3A8AC0u;
// The cap on a walker standing at its point: game pixels above and beside it.
constexpr int32_t kCapTop = 41, kCapFoot = 35, kCapHalf = 4;

struct CapShown {
  int32_t top = 0;  // the top the walker's id gives it (0: its kind's own)
  int32_t kindsCap = 0, ownCap = 0;
};

bool Near(const uint8_t* p, uint32_t rgb) {
  const auto c = [&](int sh) { return static_cast<int32_t>((rgb >> sh) & 0xFF); };
  return std::abs(p[0] - c(16)) <= 32 && std::abs(p[1] - c(8)) <= 32 && std::abs(p[2] - c(0)) <= 32;
}

// The caps of the tourists of the first kind on screen, each clear of
// other walkers, read from the drawn frame.
std::vector<CapShown> CapsShown(const stage::ui::RgbaPixels& frame) {
  std::vector<CapShown> caps;
  const GameForm* town = GameForm::current_;
  if (town == nullptr || town->map_ == nullptr) return caps;
  const int32_t gameW = town->GetGameWidth(), gameH = town->GetGameHeight();
  const auto& walkers = town->map_->psnger_;
  for (const auto& p : walkers) {
    if (p == nullptr || p->isHide_ || p->isInside_ || p->isNotFound_ || p->highY_ != 0) continue;
    if (p->type_ != CitizenData::TYPE::TOURIST || p->id_ != 1000 || p->age_ != CitizenData::AGE::ADULT) continue;
    const int32_t x = p->crntX_ - town->camX_, y = p->crntY_ - town->camY_;
    // Clear of the bars, and of any other walker that could stand over it.
    if (x * 640 / gameW < 40 || (y - kCapTop) * 480 / gameH < 110 || x * 640 / gameW > 600 || y * 480 / gameH > 400)
      continue;
    // A walker drawn over it (standing lower down) could hide its cap.
    bool clear = true;
    for (const auto& q : walkers) {
      if (q == nullptr || q == p || q->isHide_ || q->isInside_) continue;
      clear = clear && (std::abs(q->crntX_ - p->crntX_) >= 16 || q->crntY_ < p->crntY_ || q->crntY_ > p->crntY_ + 60);
    }
    if (!clear) continue;
    CapShown cap;
    cap.top = CitizenData::TopTint(p->citizenId_, p->age_);
    const uint32_t own = static_cast<uint32_t>(cap.top);
    for (int32_t gy = y - kCapTop; gy < y - kCapFoot; ++gy) {
      for (int32_t gx = x - kCapHalf; gx <= x + kCapHalf; ++gx) {
        const auto* px = frame.data.data() + frame.Offset(gx * 640 / gameW, gy * 480 / gameH);
        cap.kindsCap += Near(px, kKindsCap) ? 1 : 0;
        cap.ownCap += own != 0 && Near(px, own) ? 1 : 0;
      }
    }
    caps.push_back(cap);
  }
  return caps;
}

class VisitorLooksRoadTest : public PushedInputTest {};

// Tourists of one kind in other tops wear other caps: each tourist whose
// top is its own shows its top's colour where its cap is and none of the
// kind's blue; one in the kind's top shows the kind's cap. Before the cap
// followed the top, every tourist of the kind wore the one blue cap.
TEST_F(VisitorLooksRoadTest, ATouristsCapGoesWithItsShirt) {
  LayStore(KeptSessionStore(3));
  int32_t town = -1;
  std::vector<CapShown> caps;
  stage::ui::RgbaPixels kept;
  Player player;
  EventPlayer notices;
  constexpr int32_t kMostCaps = 12;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    notices.Frame(town);
    player.Key(2, town, SDLK_KP_PLUS);
    player.Key(8, town, SDLK_KP_PLUS);
    if (town >= 1400 || static_cast<int32_t>(caps.size()) >= kMostCaps) host.Quit();
    if (town < 40 || town % 25 != 0 || top != u"GameForm") return;
    const stage::ui::RgbaPixels frame = host.Device()->ReadScreen();
    for (const CapShown& c : CapsShown(frame)) {
      caps.push_back(c);
      if (c.top != 0 && kept.data.IsNull()) kept = frame;
    }
  });
  KeepCapture(kept, "visitor-looks-caps.png");
  // A walker behind a house shows no cap at all: each cap seen counts.
  int32_t ownCapsSeen = 0, kindsCapsSeen = 0;
  for (size_t i = 0; i < caps.size(); ++i) {
    const CapShown& c = caps[i];
    if (c.top == 0) {
      EXPECT_EQ(c.ownCap, 0);
      kindsCapsSeen += c.kindsCap >= 12 ? 1 : 0;
    } else {
      EXPECT_LE(c.kindsCap, 2) << "cap " << i << " of a tourist in top " << std::hex << c.top << " is the kind's";
      ownCapsSeen += c.ownCap >= 12 ? 1 : 0;
    }
  }
  EXPECT_GE(ownCapsSeen, 2) << "the town shows tourists of one kind in caps of their own tops";
  EXPECT_GE(kindsCapsSeen, 1) << "the town shows a tourist in its kind's top and cap";
}

}  // namespace visitor_looks_road
