// A resident item used as a player uses it, in a continued town (the
// golden store) whose player holds the one drink of the start: "メニュー",
// the pad's keys to "アイテム一覧", a click on the resident tab and on the
// drink's row opens the roster of the residents it could help, a click on
// the first resident opens the resident item use at once (one drink), the
// icon drops, the resident's 筋力 (its second parameter) rises by the drink
// (with the personality's addition, within the level's maximum) and its other
// parameters stay, the drink is gone;
// once the screen is settled a tap closes it, the roster, its item used up,
// has closed itself, back to the inventory, and the back key returns the
// town, whose map's resident holds the new parameters.
// ARDEL_KEEP_CAPTURE=<folder> keeps the settled frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/form/FormManagerBase.h"
#include "game/forms/surfaces/GameView.h"
#include "game/hud/MenuSub.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/items/SubFormPurchaseItemSelect.h"
#include "game/screens/items/SubFormUseItemCitizen.h"
#include "game/screens/residents/SubFormCitizenList.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Menu.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace resident_item_road {

using ResidentItemRoadTest = PushedInputTest;
using B = MenuSub::BUTTON_ID;
constexpr int32_t kDrink = 1;   // raises 筋力 by 5
constexpr int32_t kRaised = 1;  // 筋力's index among the four parameters

// The point of the inventory's first row: 12 below the top of the list's
// touch area (the tallest area shown), across its middle, in window pixels.
std::optional<std::pair<int32_t, int32_t>> ListFirstRow() {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  std::optional<std::pair<int32_t, int32_t>> best;
  int32_t tallest = 0;
  for (const auto& c : view->Components()) {
    if (c->height <= tallest) continue;
    tallest = c->height;
    best = std::make_pair((c->x + c->width / 2) * s, (c->y + 12) * s);
  }
  return best;
}

std::shared_ptr<Item> Drink() {
  for (const auto& i : AppData::GetInstance().itemList_)
    if (i && i->data_ && i->data_->id_ == kDrink) return i;
  return nullptr;
}

// The road both cases share: the drinks the town holds (or `drinks` of
// them, given as the town opens), the menu's walk to the inventory, its
// resident tab and the drink's row; the roster's first resident noted as it
// shows.
class DrinkRoad {
 public:
  DrinkRoad() = default;
  explicit DrinkRoad(int32_t drinks) : drinks_(drinks) {}
  // This town frame's part of the opening; false until the inventory has
  // stood on its resident tab for 30 frames.
  bool Open(Player& player, int32_t town) {
    if (town == 1 && drinks_) {
      auto drink = Drink();
      drink->isFind_ = true;
      drink->haveNum_ = *drinks_;
    }
    if (child_ < 0) child_ = MenuEntriesBefore({B::TOWN_RANK, B::MISSION, B::REQUEST});
    const int32_t at = WalkToInventory(player, town, child_);
    if (town < at + 40) return false;
    if (opened_ < 0) opened_ = town;
    // The resident tab.
    player.ClickArea(opened_ + 5, town, 0x20000 | SubFormItemListSub::CITIZEN);
    return town >= opened_ + 30;
  }
  // On the inventory before the use: the drink's row clicked at `next`
  // (the list takes its touches over its whole area: its first row).
  void ClickTheDrink(Player& player, int32_t next, int32_t town) {
    if (town == next) firstRow_ = ListFirstRow();
    if (firstRow_) player.Click(next, town, firstRow_->first, firstRow_->second);
  }
  // On the roster: its first resident noted once (its 筋力 set to `value`
  // first, when given).
  void NoteTheResident(std::optional<int32_t> value = std::nullopt) {
    auto* s = dynamic_cast<SubFormCitizenListSub*>(TopForm());
    if (!s || !chosen.IsNullOrEmpty() || s->citizenList_.empty()) return;
    const auto& c = s->citizenList_.front();
    chosen = c->id_;
    if (value) c->param_[kRaised]->value_ = *value;
    before = c->param_[kRaised]->value_;
    for (int32_t p = 0; p < 4; ++p) all[p] = c->param_[p]->value_;
    maxValue = Resident::GetParamValueMax(*c, kRaised);
    if (c->citizenPersonalityData_ && !c->citizenPersonalityData_->addParamList_.IsNull() &&
        c->citizenPersonalityData_->addParamList_.Length() > kRaised)
      bonus = c->citizenPersonalityData_->addParamList_[kRaised];
  }
  // The screens that came on top after the menu, up to the town again.
  static std::vector<std::string> Seen(const std::vector<std::string>& path) {
    std::vector<std::string> seen;
    for (const auto& p : path) {
      if (p == "MenuSub" || (p == "GameForm" && seen.empty())) continue;
      if (!seen.empty() && seen.back() == p) continue;
      seen.push_back(p);
      if (p == "GameForm") break;
    }
    return seen;
  }

  String chosen;
  int32_t before = -1, maxValue = -1, bonus = 0;
  int32_t all[4] = {-1, -1, -1, -1};  // the four parameters before the use

 private:
  std::optional<int32_t> drinks_;
  int32_t child_ = -1, opened_ = -1;
  std::optional<std::pair<int32_t, int32_t>> firstRow_;
};

TEST_F(ResidentItemRoadTest, TheDrinkChosenInTheInventoryRaisesTheFirstResidentsParameterThroughTheRoster) {
  LayStore(GoldenStore());
  std::vector<std::string> path;  // each top form as it first comes on top
  stage::ui::RgbaPixels settled;
  int32_t town = -1, next = -1, after = -1, heldAfter = -1, shownAfter = -1;
  int32_t afterAll[4] = {-1, -1, -1, -1};
  DrinkRoad road;
  bool tapped = false, escaped = false, done = false;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    const std::string name = String(top).ToUtf8();
    if (path.empty() || path.back() != name) path.push_back(name);
    if (!road.Open(player, town)) return;
    if (next < 0 || town == next + 30) next = town;
    if (name == "SubFormItemListSub" && !escaped) {
      if (tapped) {
        heldAfter = Drink()->haveNum_;
        player.Key(next, town, SDLK_ESCAPE);
        if (town == next) escaped = true;
      } else {
        road.ClickTheDrink(player, next, town);
      }
    } else if (name == "SubFormCitizenListSub") {
      road.NoteTheResident();
      player.ClickArea(next, town, 0x20000 | 0);
    } else if (name == "SubFormUseItemCitizenSub") {
      auto* s = dynamic_cast<SubFormUseItemCitizenSub*>(TopForm());
      if (s && s->isFixed_ && !tapped) {
        if (settled.width == 0) {
          settled = host.Device()->ReadScreen();
          shownAfter = s->values_[0][1];
          next = town + 5;
        }
        player.Click(next, town, 320, 240);
        if (town == next + 3) tapped = true;
      }
    } else if (name == "GameForm" && escaped) {
      if (auto c = Map::GetCitizen(road.chosen))
        for (int32_t p = 0; p < 4; ++p) afterAll[p] = c->param_[p]->value_;
      after = afterAll[kRaised];
      done = true;
    }
    if (done) host.Quit();
    if (town > 900) host.Quit();
  });
  if (settled.width > 0) KeepCapture(settled, "resident-item-settled.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  std::string walked;
  for (const auto& p : path) walked += p + " ";
  const std::vector<std::string> want{"SubFormItemListSub", "SubFormCitizenListSub", "SubFormUseItemCitizenSub",
                                      "SubFormItemListSub", "GameForm"};
  EXPECT_EQ(DrinkRoad::Seen(path), want) << walked;
  ASSERT_FALSE(road.chosen.IsNullOrEmpty()) << "the roster listed a resident";
  const int32_t before = road.before, maxValue = road.maxValue, bonus = road.bonus;
  ASSERT_GE(before, 0);
  const int32_t expected = std::min(before + 5 + bonus, std::max(maxValue, before));
  EXPECT_LT(before, maxValue) << "the roster lists only residents the drink helps";
  EXPECT_EQ(after, expected) << "the drink and the personality's addition, within the maximum";
  EXPECT_EQ(shownAfter, expected) << "the value bar's figure after the use";
  EXPECT_EQ(heldAfter, 0) << "the drink used";
  for (int32_t p = 0; p < 4; ++p)
    if (p != kRaised) {
      EXPECT_EQ(afterAll[p], road.all[p]) << "parameter " << p << " untouched by the drink";
    }
  ASSERT_GT(settled.width, 0);
  // The window, 240 x 217, centred: the resident's name on the line at 40
  // of it, and the value bar's name and figure 47 below the scene's centre.
  const int32_t k = settled.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t x0 = (settled.width - 240 * k) / 2, y0 = (settled.height - 217 * k) / 2;
  EXPECT_GT(CountPixels(settled, x0 + 40 * k, y0 + 40 * k, x0 + 200 * k, y0 + 54 * k, Dark), 20 * k * k)
      << "the resident's name";
  EXPECT_GT(CountPixels(settled, x0 + 20 * k, y0 + 160 * k, x0 + 220 * k, y0 + 182 * k, Dark), 20 * k * k)
      << "the value bar";
}

// Three drinks held and the resident's 筋力 far from its
// maximum: choosing the resident in the roster asks how many through the
// count picker; one tap on its plus and "決定" use two, the use screen shows
// two, the parameter rises by both (with the personality's addition twice)
// and one drink is left.
// Its own suite, so that it runs in a program of its own: the menu's walk
// to the inventory starts from a fresh menu.
using ResidentItemCountRoadTest = PushedInputTest;

TEST_F(ResidentItemCountRoadTest, SeveralDrinksHeldAskHowManyThroughTheCountPickerAndTwoChosenAreUsed) {
  LayStore(GoldenStore());
  std::vector<std::string> path;
  int32_t town = -1, next = -1, picked = -1;
  int32_t after = -1, heldAfter = -1, usedCount = -1, pickerMax = -1;
  int32_t afterAll[4] = {-1, -1, -1, -1};
  DrinkRoad road(3);
  bool tapped = false, escaped = false, done = false;
  Player player;
  ReadNoScreen();
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    const std::string name = String(top).ToUtf8();
    if (path.empty() || path.back() != name) path.push_back(name);
    if (!road.Open(player, town)) return;
    if (next < 0 || town == next + 30) next = town;
    if (name == "SubFormItemListSub" && !escaped) {
      if (tapped) {
        heldAfter = Drink()->haveNum_;
        player.Key(next, town, SDLK_ESCAPE);
        if (town == next) escaped = true;
      } else {
        road.ClickTheDrink(player, next, town);
      }
    } else if (name == "SubFormCitizenListSub" && tapped) {
      // A drink is left: the roster stays; back to the inventory.
      player.Key(next, town, SDLK_ESCAPE);
    } else if (name == "SubFormCitizenListSub") {
      // Far from the maximum, so that all three drinks could help.
      road.NoteTheResident(0);
      player.ClickArea(next, town, 0x20000 | 0);
    } else if (name == "SubFormPurchaseItemSelectSub") {
      if (picked < 0) picked = town + 40;
      if (auto* s = dynamic_cast<SubFormPurchaseItemSelectSub*>(TopForm())) pickerMax = s->selectMax_;
      // Plus once, then the use button.
      player.ClickArea(picked, town, surface::GameView::VALUE_PLUS);
      player.ClickArea(picked + 30, town, surface::GameView::VALUE_KEY | static_cast<int32_t>(SubFormEx::KeyID::_2));
    } else if (name == "SubFormUseItemCitizenSub") {
      auto* s = dynamic_cast<SubFormUseItemCitizenSub*>(TopForm());
      if (s) usedCount = s->itemNum_;
      if (s && s->isFixed_ && !tapped) {
        if (next < town - 40) next = town + 5;
        player.Click(next, town, 320, 240);
        if (town == next + 3) tapped = true;
      }
    } else if (name == "GameForm" && escaped) {
      if (auto c = Map::GetCitizen(road.chosen))
        for (int32_t p = 0; p < 4; ++p) afterAll[p] = c->param_[p]->value_;
      after = afterAll[kRaised];
      done = true;
    }
    if (done) host.Quit();
    if (town > 1100) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  std::string walked;
  for (const auto& p : path) walked += p + " ";
  const std::vector<std::string> want{"SubFormItemListSub",
                                      "SubFormCitizenListSub",
                                      "SubFormPurchaseItemSelectSub",
                                      "SubFormUseItemCitizenSub",
                                      "SubFormCitizenListSub",
                                      "SubFormItemListSub",
                                      "GameForm"};
  EXPECT_EQ(DrinkRoad::Seen(path), want) << walked;
  ASSERT_FALSE(road.chosen.IsNullOrEmpty()) << "the roster listed a resident";
  const int32_t before = road.before, maxValue = road.maxValue, bonus = road.bonus;
  EXPECT_EQ(before, 0);
  EXPECT_EQ(pickerMax, 3) << "all three could help";
  EXPECT_EQ(usedCount, 2) << "the count chosen";
  EXPECT_EQ(after, std::min(before + 2 * 5 + 2 * bonus, maxValue)) << "two drinks and the addition twice";
  EXPECT_EQ(heldAfter, 1) << "one drink left";
  for (int32_t p = 0; p < 4; ++p)
    if (p != kRaised) {
      EXPECT_EQ(afterAll[p], road.all[p]) << "parameter " << p << " untouched by the drinks";
    }
}

}  // namespace resident_item_road
