// A capture of the inventory in the running program (headless host, real
// packs and fonts) holding every bundled item, on its "全て" tab: the first
// page's rows each show the icon of their own item. The picture is written
// beside the build's data (inventory-all-items.png) to be looked at; the
// test compares the icons' pixels row by row.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/surfaces/GameView.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;

namespace inventory_capture_test {

class InventoryCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  InventoryCaptureTest() : ProgramFolderTest("inventory-capture") {}
};

TEST_F(InventoryCaptureTest, EveryRowOfTheFirstPageShowsItsOwnItemsIcon) {
  static std::shared_ptr<SubFormItemListSub> inventory;
  int32_t items = 0;
  auto open = [&] {
    // Every item of the tables found and held, as a player's long game has them.
    AppData& app = AppData::GetInstance();
    app.itemList_.clear();
    for (const auto& d : Data::GetInstance().itemData()) {
      if (!d) continue;
      auto item = std::make_shared<Item>();
      item->Init(d);
      item->Find();
      item->haveNum_ = 1 + d->id_ % 5;
      app.itemList_.push_back(item);
      ++items;
    }
    inventory = SubForm::Create<SubFormItemListSub>();
    inventory->ChangeTab(SubFormItemListSub::ALL);
    return inventory;
  };
  const auto p =
      ardel::testing::CapturePixels(ardel::testing::CaptureOverTitle(folder_, open, "inventory-all-items.png", 30));
  const int32_t across = surface::GameView::GetInstance()->GetGameWidth();
  const int32_t k = p.width > 0 && across > 0 ? p.width / across : 0;
  ASSERT_GE(k, 1) << "nothing was captured";
  ASSERT_TRUE(inventory);
  EXPECT_GE(items, 40);
  ASSERT_GE(inventory->iconList_.Length(), SubFormItemList::SHOWN);
  // The rows' icons: 16 x 16 centred at (11, 10) of each 24-pixel row of the list.
  const auto& list = inventory->Elem(SubFormItemList::LIST_UID);
  std::set<std::vector<uint8_t>> looks;
  for (int32_t r = 0; r < SubFormItemList::SHOWN; ++r) {
    SCOPED_TRACE(r);
    const int32_t x0 = (list.x + 11 - 8) * k, y0 = (list.y + r * 24 + 10 - 8) * k;
    std::vector<uint8_t> icon;
    for (int32_t y = y0; y < y0 + 16 * k; ++y) {
      for (int32_t x = x0; x < x0 + 16 * k; ++x) {
        const auto i = p.Offset(x, y);
        icon.insert(icon.end(), {p.data[i], p.data[i + 1], p.data[i + 2]});
      }
    }
    EXPECT_GT(ardel::testing::ColoursIn(p, x0, y0, x0 + 16 * k, y0 + 16 * k), 6u) << "an icon is drawn";
    EXPECT_TRUE(looks.insert(icon).second) << "row " << r << " shows another row's icon";
  }
  inventory.reset();
}

}  // namespace inventory_capture_test
