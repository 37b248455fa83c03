// A building renamed as a player renames it, in a continued town (the
// golden store, with two cafés) whose player holds one name tag:
// "メニュー", the pad's keys to "アイテム一覧", a click on the tag's row opens
// the building choice, a click on the café's row the list of the cafés,
// a click on the café at the road's cell its rename; the name button
// opens the name entry, where the name is typed and Return accepts it, and
// "決定" writes it; the tag is gone and the lists close back to the
// inventory, whose back key returns the town. A tap on that café opens its
// information screen, which shows the new name. The rename screen and the
// information are looked at. ARDEL_KEEP_CAPTURE=<folder> keeps the frames.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/app/panel/FepPanel.h"
#include "framework/form/FormManagerBase.h"
#include "game/forms/surfaces/GameView.h"
#include "game/hud/MenuSub.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/screens/buildings/SubFormBuildingDetailList.h"
#include "game/screens/facilities/SubFormBuildingInfo.h"
#include "game/screens/items/SubFormItemBuildingList.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Menu.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace rename_road {

using RenameRoadTest = PushedInputTest;
using B = MenuSub::BUTTON_ID;
constexpr int32_t kNameTag = 26, kCafe = 3000;

std::shared_ptr<Item> NameTag() {
  for (const auto& i : AppData::GetInstance().itemList_)
    if (i && i->data_ && i->data_->id_ == kNameTag) return i;
  return nullptr;
}

void PushText(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
  SDL_PushEvent(&e);
}

TEST_F(RenameRoadTest, ANameTagRenamesTheChosenCafeWhoseInformationShowsTheNewName) {
  LayStore(GoldenStore());
  std::vector<std::string> path;
  stage::ui::RgbaPixels renameShot, infoShot;
  int32_t town = -1, child = -1, next = -1, cafes = -1, typedAt = -1, tagsAfter = -1;
  bool written = false, escaped = false, tapped = false, done = false;
  std::string nameAfter, infoName;
  std::shared_ptr<MapBuilding> target;
  std::pair<int32_t, int32_t> cafeAt{-1, -1};
  Player player;
  ContinuedTown opener;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    town = opener.Frame(top, host, player);
    if (town < 1) return;
    const std::string name = String(top).ToUtf8();
    if (path.empty() || path.back() != name) path.push_back(name);
    if (town == 1) {
      auto tag = NameTag();
      tag->isFind_ = true;
      tag->haveNum_ = 1;
      target = GameForm::current_->map_->FindBuilding(kCafeCell.X, kCafeCell.Y);
    }
    // The menu's rows as they stand when it opens.
    if (town == 40) child = MenuEntriesBefore({B::TOWN_RANK, B::MISSION, B::REQUEST});
    const int32_t at = WalkToInventory(player, town, child);
    if (town < at + 40) return;
    if (next < 0 || town == next + 30) next = town;
    if (name == "SubFormItemListSub" && !escaped) {
      if (written) {
        tagsAfter = NameTag()->haveNum_;
        player.Key(next, town, SDLK_ESCAPE);
        if (town == next) escaped = true;
      } else {
        player.ClickArea(next, town, 0x20000 | 0);
      }
    } else if (name == "SubFormItemBuildingListSub") {
      int32_t row = 0;
      if (auto* s = dynamic_cast<SubFormItemBuildingListSub*>(TopForm()))
        for (size_t i = 0; i < s->chipModelList_.size(); ++i)
          if (s->chipModelList_[i]->data_->id_ == kCafe) row = static_cast<int32_t>(i);
      player.ClickArea(next, town, 0x20000 | row);
    } else if (name == "SubFormBuildingDetailListSub") {
      int32_t row = 0;
      if (auto* s = dynamic_cast<SubFormBuildingDetailListSub*>(TopForm()); s && !s->allBuildingList_.empty()) {
        const auto& page = s->allBuildingList_[0];
        cafes = static_cast<int32_t>(page.size());
        for (size_t i = 0; i < page.size(); ++i)
          if (page[i] == target) row = static_cast<int32_t>(i);
      }
      player.ClickArea(next, town, 0x20000 | row);
    } else if (name == "SubFormChipModelRenameSub") {
      if (typedAt < 0) {
        if (stage::panel::FepPanel::Current()) {
          // The name entry: the name typed, Return accepts it.
          typedAt = town;
        } else {
          player.ClickArea(next, town, surface::GameView::VALUE_KEY | 1);
        }
      }
      if (typedAt >= 0) {
        if (town == typedAt + 5) PushText("ひまわり");
        player.Key(typedAt + 10, town, SDLK_RETURN);
        if (town == typedAt + 40) renameShot = host.Device()->ReadScreen();
        player.ClickArea(typedAt + 45, town, surface::GameView::VALUE_KEY | 3);
        if (town == typedAt + 48) written = true;
      }
    } else if (escaped && (name == "SubFormGetSub" || name == "SubFormTalkSub")) {
      // A reward or a resident's line that came in the meantime, closed by a tap.
      player.Click(next, town, 320, 240);
    } else if (name == "GameForm" && escaped && !tapped) {
      nameAfter = target ? target->name_.ToUtf8() : "";
      // The café, where the town draws it now.
      if (cafeAt.first < 0) {
        const TownFrame f = TownFrameNow(host);
        cafeAt = f.centres.at({kCafeCell.X, kCafeCell.Y});
        next = town + 10;
      }
      player.Click(next, town, cafeAt.first, cafeAt.second);
      if (town == next + 3) tapped = true;
    } else if (name == "SubFormBuildingInfoSub" && tapped && !done) {
      if (auto* s = dynamic_cast<SubFormBuildingInfoSub*>(TopForm()); s && s->LoopCounterEx() > 30) {
        infoName = s->buildingName_.ToUtf8();
        infoShot = host.Device()->ReadScreen();
        done = true;
      }
    }
    if (done || town > 1200) host.Quit();
  });
  if (renameShot.width > 0) KeepCapture(renameShot, "rename-written.png");
  if (infoShot.width > 0) KeepCapture(infoShot, "rename-info.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_NE(target, nullptr) << "a café at the road's cell";
  std::string walked;
  for (const auto& p : path) walked += p + " ";
  EXPECT_EQ(cafes, 2) << "both cafés listed; " << walked;
  EXPECT_GE(typedAt, 0) << "the name entry opened; " << walked;
  EXPECT_EQ(nameAfter.substr(0, std::string("ひまわり").size()), "ひまわり") << walked;
  EXPECT_EQ(tagsAfter, 0) << "the tag used";
  EXPECT_EQ(infoName.substr(0, std::string("ひまわり").size()), "ひまわり") << "the information shows the name";
}

}  // namespace rename_road
