// An item bought and used in one run, as a player does it, in a continued
// town (the golden store) whose shop is unlocked, whose point purses are
// full and whose day's line-up starts with the land-price deed: "メニュー"
// and the pad's keys open the shop, a click on the first row buys the deed;
// back in the town the inventory is opened, the deed's row opens the
// building choice, the café's row the use screen (through the count picker
// if it shows), and once the use screen is settled a tap closes it; back in
// the town a click on the café opens its information, which shows the
// raised land price; back in the town the game saves. The saved game holds
// the deed's count (bought and used: none left), the points spent and the
// café's raised land price. Player input is SDL events pushed into the
// host's queue; ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/data/TownData.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/templates/MenuBase.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/screens/facilities/SubFormBuildingInfo.h"
#include "game/screens/items/SubFormShop.h"
#include "game/screens/items/SubFormUseItemBuilding.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Menu.h"
#include "game/state/Point.h"
#include "game/state/Shop.h"
#include "game/town/GameForm.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace item_buy_use_road {

using ItemBuyUseRoadTest = PushedInputTest;
using B = RuDoviRediro::MENU_BUTTON_ID;
constexpr int32_t kMenuButton = 0x30000;
// The land-price deed (10 to a building type's land price), its listing in
// the shop's table and the café.
constexpr int32_t kDeed = 18, kDeedListing = 13, kCafe = 3000;

std::shared_ptr<Item> Deed() {
  for (const auto& i : AppData::GetInstance().itemList_)
    if (i && i->data_ && i->data_->id_ == kDeed) return i;
  return nullptr;
}

TEST_F(ItemBuyUseRoadTest, ADeedBoughtInTheShopAndUsedOnTheCafeShowsInItsInformationAndInTheSavedGame) {
  LayStore(GoldenStore());
  std::vector<std::string> path;  // each top form as it first comes on top
  stage::ui::RgbaPixels shop, settled, info;
  int32_t town = -1, since = 0, phase = 0, base = -1, pickerShown = -1;
  int32_t kind = -1, price = -1, pointsBefore = -1, pointsAfter = -1, heldBought = -1, heldUsed = -1;
  int32_t landBefore = -1, landAfter = -1, shownLand = -1, buildingLand = -1;
  std::string shownText;
  std::pair<int32_t, int32_t> cafeAt{-1, -1};
  std::shared_ptr<ChipModel> cafe;
  ByteArray record;
  std::string last;
  Player player;
  KeySave save;
  PlayTown(player, town, [&](const std::u16string& top16, platform::SdlHost& host) {
    AppData& app = AppData::GetInstance();
    const std::string top = String(top16).ToUtf8();
    since = top == last ? since + 1 : 0;
    last = top;
    if (path.empty() || path.back() != top) path.push_back(top);
    if (town == 1) {
      // The town has come as far as its shop, with points to spend, and the
      // day's draw has put the deed first; the café is known.
      Menu::Unlock(Menu::FLAG::SHOP);
      if (Shop::GetShopList().empty()) Shop::InitShopList();
      for (const auto& p : app.pointList_)
        if (p) p->value_ = 500;
      const ShopData* listing = Data::GetInstance().shopData().Find(kDeedListing);
      if (listing && !app.shopList_.empty()) {
        auto first = std::make_shared<Shop>();
        first->Init(std::make_shared<ShopData>(*listing));
        app.shopList_.front() = first;
      }
      cafe = ChipModel::GetInstance(kCafe);
      if (cafe) cafe->isFind_ = true, landBefore = cafe->GetBonus(AreaBonusData::TYPE::LAND_PRICE);
      if (auto deed = Deed()) heldBought = deed->haveNum_;
    }
    // Phase 0, the shop: "メニュー"; down two columns, into the group, onto
    // its first entry; the first row bought, then back to the town.
    if (phase == 0) {
      player.Click(40, town, 605, 452);
      player.Key(70, town, SDLK_DOWN);
      player.Key(78, town, SDLK_DOWN);
      player.Key(86, town, SDLK_RIGHT);
      player.Key(94, town, SDLK_RIGHT);
      if (town == 134)
        if (auto* s = dynamic_cast<SubFormShopSub*>(TopForm()); s && !s->costTypeList_.IsNull()) {
          shop = host.Device()->ReadScreen();
          kind = s->costTypeList_[0];
          price = s->costList_[0];
          pointsBefore = app.pointList_[static_cast<size_t>(kind)]->value_;
        }
      player.ClickArea(140, town, 0x20000 | 0);
      if (town == 170) {
        if (auto deed = Deed()) heldBought = deed->haveNum_ - heldBought;
        if (kind >= 0) pointsAfter = app.pointList_[static_cast<size_t>(kind)]->value_;
      }
      if (town > 175 && top != "GameForm") player.Key(town / 20 * 20, town, SDLK_ESCAPE);
      if (town > 175 && top == "GameForm" && since == 20) phase = 1, base = town;
    }
    // Phase 1, the use: the inventory, the deed, the café, the use screen.
    if (phase == 1) {
      const int32_t at = town - base;
      // "メニュー", its first group, "アイテム一覧" (clicked: the menu keeps
      // the place its keys last stood on, the shop's).
      player.Click(40, at, 605, 452);
      player.ClickArea(80, at, kMenuButton | static_cast<int32_t>(B::MAIN_1));
      player.ClickArea(110, at, kMenuButton | static_cast<int32_t>(B::ITEM_LIST));
      if (top == "SubFormItemListSub" && heldUsed < 0) player.ClickArea(30, since, 0x20000 | 0);
      if (top == "SubFormItemBuildingListSub") {
        if (since == 30) KeepCapture(host.Device()->ReadScreen(), "item-buy-use-choice.png");
        player.ClickArea(30, since, 0x20000 | 0);
      }
      if (top == "SubFormPurchaseItemSelectSub") {
        if (pickerShown < 0) pickerShown = town;
        player.ClickArea(30, since, surface::GameView::VALUE_KEY | 2);
      }
      if (auto* s = dynamic_cast<SubFormUseItemBuildingSub*>(TopForm()); s && s->isFixed_) {
        if (settled.width == 0) settled = host.Device()->ReadScreen();
        player.Click(since / 30 * 30, since, 320, 240);
      }
      if (top == "SubFormItemListSub" && settled.width > 0) {
        if (auto deed = Deed(); deed && heldUsed < 0) heldUsed = deed->haveNum_;
        player.Key(since / 30 * 30 + 10, since, SDLK_ESCAPE);
      }
      if (settled.width > 0 && top == "GameForm" && since == 20) phase = 2, base = town;
    }
    // Phase 2, the café's information, then "戻る" and the save.
    if (phase == 2) {
      const int32_t at = town - base;
      if (at == 5) cafeAt = TownFrameNow(host).centres.at({kCafeCell.X, kCafeCell.Y});
      if (top == "GameForm" && info.width == 0) player.Click(10, at, cafeAt.first, cafeAt.second);
      if (auto* s = dynamic_cast<SubFormBuildingInfoSub*>(TopForm()); s && since == 40) {
        info = host.Device()->ReadScreen();
        shownLand = s->buildingLandPrice_;
        shownText = s->landPriceText_.ToUtf8();
        if (cafe) landAfter = cafe->GetBonus(AreaBonusData::TYPE::LAND_PRICE);
        if (GameForm::current_ && GameForm::current_->map_)
          if (auto b = GameForm::current_->map_->FindBuilding(kCafeCell.X, kCafeCell.Y))
            buildingLand = b->GetBonus(AreaBonusData::TYPE::LAND_PRICE);
      }
      if (top == "SubFormBuildingInfoSub") player.Click(50, since, 605, 452);
      if (info.width > 0 && top == "GameForm" && since == 20) phase = 3;
    }
    // Phase 3, the menu's save by keys.
    if (save.Frame(phase == 3)) record = SavedRecord();
    if (save.Done()) host.Quit();
    if (town > 2000) host.Quit();
  });
  if (shop.width > 0) KeepCapture(shop, "item-buy-use-shop.png");
  if (settled.width > 0) KeepCapture(settled, "item-buy-use-settled.png");
  if (info.width > 0) KeepCapture(info, "item-buy-use-info.png");
  std::string walked;
  for (const auto& p : path) walked += p + " ";
  SCOPED_TRACE(walked);
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_NE(cafe, nullptr);
  ASSERT_GE(kind, 0) << "the shop listed the deed";
  EXPECT_EQ(pointsAfter, pointsBefore - price) << "the deed's price paid";
  EXPECT_EQ(heldBought, 1) << "one deed bought";
  ASSERT_GT(settled.width, 0) << "the use screen settled";
  EXPECT_EQ(heldUsed, 0) << "the deed used";
  ASSERT_GT(info.width, 0) << "the café's information opened";
  EXPECT_EQ(landAfter, std::min(landBefore + 10, cafe->GetBonusMax(AreaBonusData::TYPE::LAND_PRICE)))
      << "the deed's 10 on the café's land price";
  EXPECT_EQ(shownLand, buildingLand) << "the information shows the café's land price";
  // The drawn text without its colour tags: "地価 27万" (in ten thousands).
  std::string plain;
  for (size_t i = 0; i < shownText.size(); ++i) {
    if (shownText[i] == '<')
      i = shownText.find('>', i);
    else
      plain += shownText[i];
    if (i == std::string::npos) break;
  }
  EXPECT_EQ(plain, "地価 " + std::to_string(shownLand) + "万") << shownText;
  // The saved game: the deed's count, the points and the café's land price.
  ASSERT_GT(record.Length(), 0) << "the game saved";
  const stage::util::Property saved = AppData::LoadGameSave(record);
  int32_t savedDeeds = -1, savedLand = -1, savedPoints = -1;
  for (const auto& i : SavedList<Item>(saved.bins[AppData::SAVEB_ITEM]))
    if (i->data_ && i->data_->id_ == kDeed) savedDeeds = i->haveNum_;
  for (const auto& m : SavedList<ChipModel>(saved.bins[AppData::SAVEB_CHIP_MODEL]))
    if (m->data_ && m->data_->id_ == kCafe) savedLand = m->GetBonus(AreaBonusData::TYPE::LAND_PRICE);
  const auto points = SavedList<Point>(saved.bins[AppData::SAVEB_POINT]);
  if (kind >= 0 && static_cast<size_t>(kind) < points.size()) savedPoints = points[static_cast<size_t>(kind)]->value_;
  EXPECT_EQ(savedDeeds, 0) << "the saved count: bought and used";
  EXPECT_EQ(savedPoints, pointsAfter) << "the saved points after the purchase";
  EXPECT_EQ(savedLand, landAfter) << "the saved land price raised";
}

}  // namespace item_buy_use_road
