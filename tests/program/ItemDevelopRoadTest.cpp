// Item development as a player starts it, in the continued town (the golden
// store) whose cafe is made a school in memory (the kept town has none) and
// whose points are raised to 99 of every kind: a click on the school opens
// the item development, two clicks on its first row choose the item, the
// question's yes key pays the item's four point costs and starts its
// development at the school, and the list closes back to the town. All by
// SDL events pushed into the host's queue.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/Data.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Key.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/screens/items/SubFormItemDevelopList.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace item_develop_road {

using ItemDevelopRoadTest = PushedInputTest;
using KeyID = RuDoviRediro::Key::ID;
constexpr int32_t kKey = 0x10000;

// The list's first row, in the window's pixels: 12 below the top of its
// own touch area.
std::optional<std::pair<int32_t, int32_t>> FirstRowCentre() {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  for (const auto& c : view->Components())
    if (c->value == RuDoviRediro::ScrollList::VALUE_DRAG && c->width > 150)
      return std::make_pair((c->x + c->width / 2) * s, (c->y + 12) * s);
  return std::nullopt;
}

// The cafe's building, made a school.
std::shared_ptr<MapBuilding> CafeMadeSchool() {
  std::shared_ptr<ChipModelData> school;
  for (const auto& d : Data::GetInstance().chipModelData().Slots())
    if (d && d->IsModelCategory(ChipModelData::CATEGORY::SCHOOL)) school = d;
  if (!school) return nullptr;
  for (const auto& m : Map::MapList())
    for (const auto& b : m ? m->buildingList_ : ArenaList<std::shared_ptr<MapBuilding>>{})
      if (b && b->pos_ && b->pos_->X == kCafeCell.X && b->pos_->Y == kCafeCell.Y) {
        b->modelData_ = school;
        return b;
      }
  return nullptr;
}

TEST_F(ItemDevelopRoadTest, ASchoolTappedInTheTownStartsTheChosenItemsDevelopmentForItsPoints) {
  LayStore(GoldenStore());
  int32_t town = -1, since = 0;
  std::u16string last;
  std::shared_ptr<MapBuilding> school;
  std::shared_ptr<Item> chosen;
  std::vector<int32_t> before, after, costs;
  std::pair<int32_t, int32_t> cell{-1, -1};
  std::optional<std::pair<int32_t, int32_t>> row;
  bool opened = false, answered = false;
  int32_t listed = -1, selected = -3;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    since = top == last ? since + 1 : 0;
    last = top;
    auto& points = AppData::GetInstance().pointList_;
    if (town == 5) {
      school = CafeMadeSchool();
      for (auto& p : points)
        if (p) p->value_ = 99;
    }
    if (town == 15) cell = TownFrameNow(host).centres.at({kCafeCell.X, kCafeCell.Y});
    if (town == 20) PushMouse(SDL_MOUSEBUTTONDOWN, cell.first, cell.second);
    if (town == 23) PushMouse(SDL_MOUSEBUTTONUP, cell.first, cell.second);
    if (top == u"SubFormItemDevelopListSub" && !answered) {
      opened = true;
      if (since == 30) row = FirstRowCentre();
      if (row) {
        player.Click(40, since, row->first, row->second);
        player.Click(60, since, row->first, row->second);
      }
      // The row the player has selected, and the points before the answer.
      if (auto* s = dynamic_cast<SubFormItemDevelopListSub*>(TopForm())) {
        listed = static_cast<int32_t>(s->itemList_.size());
        selected = s->List() ? s->List()->GetSelectId(false) : -2;
        if (selected >= 0 && selected < listed) chosen = s->itemList_[static_cast<size_t>(selected)];
        before.clear();
        for (const auto& p : points) before.push_back(p ? p->value_ : 0);
      }
    }
    if (top == u"SubFormDialogSub") {
      player.ClickArea(20, since, kKey | static_cast<int32_t>(KeyID::_0));
      if (since == 20) answered = true;
    }
    if (answered && top == u"GameForm" && since == 30) {
      for (const auto& p : points) after.push_back(p ? p->value_ : 0);
      host.Quit();
    }
    if (town == 1500) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_TRUE(school) << "the cafe stood at its cell";
  ASSERT_TRUE(opened) << "the tap opened the item development";
  ASSERT_TRUE(chosen && chosen->data_) << "a row was chosen: " << listed << " listed, " << selected << " selected, row "
                                       << (row ? row->second : -1);
  ASSERT_TRUE(answered) << "the question was answered";
  EXPECT_EQ(String(last).ToUtf8(), "GameForm") << "the list closed back to the town";
  ASSERT_TRUE(school->itemDevelop_) << "a development runs at the school";
  EXPECT_EQ(school->itemDevelop_->data_, chosen->data_) << "the chosen item's";
  ASSERT_EQ(after.size(), before.size());
  const Array<int32_t>& cost = chosen->data_->developCostList_;
  for (size_t k = 0; k < before.size() && k < 4; ++k) {
    const int32_t c = !cost.IsNull() && static_cast<int32_t>(k) < cost.Length() ? cost[static_cast<int32_t>(k)] : 0;
    EXPECT_EQ(after[k], before[k] - c) << "point kind " << k;
  }
}

}  // namespace item_develop_road
