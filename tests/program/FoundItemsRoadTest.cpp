// The found items as a player meets them, in a continued town (the golden
// store) where two shells have been found at the café: the top bar shows
// its treasure icon, a click on it opens "受け取り画面" with the shells'
// row (its title whole above the list's white box), a tap beside the
// window collects them, and the town is back with
// the shells held and nothing left waiting (the icon gone).
// ARDEL_KEEP_CAPTURE=<folder> keeps the list's frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/hud/SubFormMainTopBar.h"
#include "game/map/ChipModel.h"
#include "game/map/Rebuilding.h"
#include "game/screens/items/SubFormReceive.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace found_items_road {

using FoundItemsRoadTest = PushedInputTest;
constexpr int32_t kShell = 32, kCafe = 3000;

std::shared_ptr<Item> Shell() {
  for (const auto& i : AppData::GetInstance().itemList_)
    if (i && i->data_ && i->data_->id_ == kShell) return i;
  return nullptr;
}

TEST_F(FoundItemsRoadTest, TheTopBarsTreasureIconOpensTheFoundItemsAndATapCollectsThem) {
  LayStore(GoldenStore());
  stage::ui::RgbaPixels shown;
  int32_t town = -1, opened = -1, heldBefore = -1, heldAfter = -1, rows = -1;
  size_t waitingAfter = 99;
  bool back = false;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    const std::string name = String(top).ToUtf8();
    if (town == 1) {
      heldBefore = Shell()->haveNum_;
      auto t = std::make_shared<Treasure>();
      auto cafe = ChipModel::GetInstance(kCafe);
      t->Init(Shell()->data_, 2, cafe ? cafe->data_ : nullptr);
      AppData::GetInstance().treasureList_.push_back(t);
    }
    player.ClickArea(40, town, 0x10000 | SubFormMainTopBar::KEY_RECEIVE);
    if (name == "SubFormReceiveSub" && opened < 0) opened = town;
    if (opened > 0 && town == opened + 30) {
      shown = host.Device()->ReadScreen();
      if (auto* s = dynamic_cast<SubFormReceiveSub*>(TopForm())) rows = s->itemNameList_.Length();
    }
    if (opened > 0) player.Click(opened + 35, town, 600, 300);
    if (opened > 0 && town > opened + 40 && name == "GameForm" && !back) {
      back = true;
      heldAfter = Shell()->haveNum_;
      waitingAfter = AppData::GetInstance().treasureList_.size();
    }
    if (back || town > 400) host.Quit();
  });
  KeepCapture(shown, "found-items.png");
  ASSERT_GT(opened, 0) << "the treasure icon opened the found items";
  EXPECT_EQ(rows, 1);
  EXPECT_TRUE(back) << "the tap collected and closed the screen";
  EXPECT_EQ(heldAfter, std::min(heldBefore + 2, 99));
  EXPECT_EQ(waitingAfter, 0u);
  ASSERT_GT(shown.width, 0);
  // The window, 200 x 224, centred: the first row's name 21 in from the
  // list's left, in the first 22 pixels of the list.
  const int32_t k = shown.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t x0 = (shown.width - 200 * k) / 2, y0 = (shown.height - 224 * k) / 2;
  EXPECT_GT(CountPixels(shown, x0 + 30 * k, y0 + 20 * k, x0 + 130 * k, y0 + 40 * k, Dark), 10 * k * k)
      << "the shell's name";
  // The title stands whole in the band above the white box (18 below the
  // window's top): its outlined letters reach up to 4-7 below the top.
  EXPECT_GT(CountPixels(shown, x0 + 50 * k, y0 + 4 * k, x0 + 150 * k, y0 + 7 * k, Dark), 10 * k * k)
      << "the title's upper half";
}

}  // namespace found_items_road
