// The tree nursery and the real-estate office as a player meets them, from a
// store with the road's saved town in slot 1, by SDL events pushed into the
// host's queue.
// The nursery: two set beside the road (the road's town has none), with
// one bag of nuts held. Two clicks on the first open its screen; the nuts'
// row chosen twice plants: the nuts drop by one, the screen closes, and
// two clicks on the nursery again show the crop's page with the crop's
// name. Two clicks on the second nursery open its page: the nuts' row,
// now short of nuts, is refused with the seeds-short toast, and a row
// whose land price the lot does not reach does nothing; nothing is planted
// there and nothing spent. The saved town holds the planted plot, and its
// maps read back and write the same bytes again.
// The office: set beside the road; the town's lived-in house is removed
// with its household as the town's removal removes it (the town keeps the
// household for the office). Two clicks on the office list the kept
// households; the household's row chosen twice hands it to the town's
// house-restoring state; clicks bring the cursor to the cleared lot and
// "決定" places the house: the household lives in it again in the saved
// town.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/io/stream/OutputStream.h"
#include "game/data/Data.h"
#include "game/map/Building.h"
#include "game/map/services/Citizen.h"
#include "game/screens/facilities/SubFormHouse.h"
#include "game/screens/facilities/SubFormPlantZone.h"
#include "game/screens/facilities/SubFormRealState.h"
#include "game/state/Item.h"
#include "game/state/Toast.h"
#include "tests/program/PushedInput.h"
#include "tests/program/TownCells.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace nursery_office_road {

using NurseryOfficeRoadTest = PushedInputTest;

constexpr int32_t kNursery = 4003, kOffice = 3008;
constexpr int32_t kNuts = 0, kTreeSeeds = 29;  // the items the bundled seeds take
constexpr int32_t kNutsCrop = 7000;
constexpr int32_t kToastSeedsShort = 37;

Item* Held(int32_t id) { return SubFormPlantZoneSub::ItemOf(id); }

// Our people's skin (242, 201, 160 and 244, 208, 170), not the rows'
// white or the chosen row's (255, 221, 141).
bool Skin(int32_t r, int32_t g, int32_t b) { return r > 225 && g > 185 && g < 216 && b > 145 && b < 182; }

// The centre of row `row` of the scroll list `uid` of `s`, in the window's
// pixels.
std::pair<int32_t, int32_t> RowCentre(const LayoutScreen& s, int32_t uid, int32_t cellW, int32_t cellH, int32_t row,
                                      int32_t k) {
  const auto& e = s.Elem(uid);
  return {(e.x + cellW / 2) * k, (e.y + cellH * row + cellH / 2) * k};
}

// The centre of the touch area of the component `id` drawn this frame, in
// the window's pixels (none: not drawn).
std::optional<std::pair<int32_t, int32_t>> ComponentCentre(int32_t id) {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  for (const auto& c : view->Components())
    if (c->id == id) return std::make_pair((c->x + c->width / 2) * s, (c->y + c->height / 2) * s);
  return std::nullopt;
}

// The map bytes of a saved record (the count, then each map), as saved and
// as the maps read back from them write themselves again.
std::pair<std::vector<uint8_t>, std::vector<uint8_t>> MapBytesSavedAndRewritten(const ByteArray& record) {
  const stage::util::Property save = AppData::LoadGameSave(record);
  const ByteArray& saved = save.bins[AppData::SAVEB_MAP];
  java::io::ByteArrayOutputStream out;
  const auto maps = SavedMaps(record);
  stage::util::StreamUtil::WriteInt(out, static_cast<int32_t>(maps.size()));
  for (const auto& m : maps) m->Serialize(out);
  const ByteArray again = out.ToByteArray();
  return {std::vector<uint8_t>(saved.begin(), saved.end()), std::vector<uint8_t>(again.begin(), again.end())};
}

TEST_F(NurseryOfficeRoadTest, SeedsHeldPlantTheNurseryAndTheCropSurvivesTheSave) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels seeds, grown, cropPage, refused;
  int32_t town = -1, k = 1;
  std::optional<POS> at, second;
  std::pair<int32_t, int32_t> door{-1, -1}, door2{-1, -1}, nutsRow{-1, -1}, dearRow{-1, -1};
  int32_t nutsBefore = -1, nutsAfter = -1, nutsAfterRefusal = -1, plantedModel = -1, page = -1;
  bool planted = false, cropPageShown = false, secondPlanted = true, shortToast = false, dearToast = true;
  bool saved = false;
  std::string cropName, seedsShortText;
  Player player;
  KeySave save;
  // Whether the seeds-short toast is showing.
  auto seedsShortShown = [&] {
    for (const auto& t : Toast::Messages())
      if (t.Message.ToUtf8() == seedsShortText) return true;
    return false;
  };
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    if (town == 15) {
      k = host.Device()->ReadScreen().width / surface::GameView::GetInstance()->GetGameWidth();
      at = BuildInView(host, kNursery, 1);
      ASSERT_TRUE(at) << "a lot for the nursery beside the road";
      second = BuildInView(host, kNursery, 1);
      ASSERT_TRUE(second) << "a lot for a second nursery";
      ASSERT_NE(Held(kNuts), nullptr);
      Held(kNuts)->haveNum_ = 1;
      Held(kNuts)->isFind_ = true;
      door = LotCentre(host, *at, 1);
      const ToastData* t = Data::GetInstance().toastData().TryAt(kToastSeedsShort);
      ASSERT_NE(t, nullptr);
      seedsShortText = t->text_.ToUtf8();
    }
    // A first click brings the cursor to the nursery, a second opens it.
    player.Click(20, town, door.first, door.second);
    player.Click(35, town, door.first, door.second);
    if (town == 70) {
      if (auto* s = dynamic_cast<SubFormPlantZoneSub*>(TopForm())) {
        seeds = host.Device()->ReadScreen();
        KeepCapture(seeds, "nursery-seeds.png");
        // The seed held comes first; a seed its land is too cheap for after.
        int32_t dearAt = -1;
        for (int32_t i = 0; i < s->isPossiblePlantList_.Length(); ++i)
          if (!s->isPossiblePlantList_[i] && dearAt < 0) dearAt = i;
        EXPECT_EQ(s->itemNameList_.Length() > 0 ? s->itemNameList_[0].ToUtf8() : "",
                  Held(kNuts)->data_->name_.ToUtf8());
        ASSERT_GT(dearAt, 0) << "a seed the land is too cheap for";
        nutsRow = RowCentre(*s, 10, 142, 35, 0, k);
        dearRow = RowCentre(*s, 10, 142, 35, dearAt, k);
        nutsBefore = Held(kNuts)->haveNum_;
      }
    }
    // The nuts: highlighted, then planted.
    player.Click(80, town, nutsRow.first, nutsRow.second);
    player.Click(95, town, nutsRow.first, nutsRow.second);
    if (town == 150) {
      grown = host.Device()->ReadScreen();
      KeepCapture(grown, "nursery-planted.png");
      nutsAfter = Held(kNuts)->haveNum_;
      auto plot = GameForm::current_->map_->FindBuilding(at->X, at->Y);
      planted = plot && plot->IsPlanting();
      plantedModel = planted && plot->plantModelData_ ? plot->plantModelData_->id_ : -1;
    }
    // The nursery once more: the crop's page, closed by "戻る"; then the
    // second nursery, whose seeds the player no longer holds.
    player.Click(160, town, door.first, door.second);
    player.Click(175, town, door.first, door.second);
    if (town == 210)
      if (auto* s = dynamic_cast<SubFormPlantZoneSub*>(TopForm())) {
        cropPage = host.Device()->ReadScreen();
        KeepCapture(cropPage, "nursery-crop.png");
        cropPageShown = s->GetTimeLineEventId() == SubFormPlantZone::p2;
        cropName = s->plantingModelName_.ToUtf8();
      }
    player.Click(215, town, 605, 452);
    if (town == 225) door2 = LotCentre(host, *second, 1);
    player.Click(230, town, door2.first, door2.second);
    player.Click(245, town, door2.first, door2.second);
    if (town == 255)
      if (auto* s = dynamic_cast<SubFormPlantZoneSub*>(TopForm())) page = s->pageNum_;
    // Short of nuts: refused with the toast.
    player.Click(260, town, nutsRow.first, nutsRow.second);
    player.Click(275, town, nutsRow.first, nutsRow.second);
    if (town == 290) {
      refused = host.Device()->ReadScreen();
      KeepCapture(refused, "nursery-refused.png");
      shortToast = seedsShortShown();
      Toast::Clear();
    }
    // Below its land price: the row does nothing.
    player.Click(300, town, dearRow.first, dearRow.second);
    player.Click(315, town, dearRow.first, dearRow.second);
    if (town == 335) {
      dearToast = !Toast::Messages().empty();
      nutsAfterRefusal = Held(kNuts)->haveNum_;
      auto plot = GameForm::current_->map_->FindBuilding(second->X, second->Y);
      secondPlanted = plot && plot->IsPlanting();
    }
    player.Click(340, town, 605, 452);
    // Back in the town, the menu's save by keys.
    if (save.Frame(town == 390 && top == u"GameForm")) saved = true;
    if (save.Done() || town == 590) host.Quit();
  });
  ASSERT_GE(town, 395) << "the continued town ran";
  ASSERT_TRUE(at);
  EXPECT_EQ(String(tops[60]).ToUtf8(), "SubFormPlantZoneSub") << "the nursery's click opens its screen";
  // Planted: one bag spent, the screen closed, the crop growing.
  EXPECT_EQ(nutsBefore, 1);
  EXPECT_EQ(nutsAfter, nutsBefore - 1);
  EXPECT_TRUE(planted);
  EXPECT_EQ(plantedModel, kNutsCrop);
  EXPECT_EQ(String(tops[140]).ToUtf8(), "GameForm") << "planting closes the screen";
  EXPECT_TRUE(cropPageShown) << "the nursery shows its crop";
  EXPECT_FALSE(cropName.empty());
  // The second nursery refuses: seeds short (the toast), land too cheap
  // (nothing); nothing planted, nothing spent.
  EXPECT_EQ(page, 1) << "the second nursery's click opens its page";
  EXPECT_TRUE(shortToast) << "the seeds-short toast";
  EXPECT_FALSE(dearToast) << "a row below its land price does nothing";
  EXPECT_FALSE(secondPlanted);
  EXPECT_EQ(nutsAfterRefusal, 0);
  EXPECT_EQ(String(tops[385]).ToUtf8(), "GameForm") << "戻る closes the screen";
  // Saved: the plot holds its crop, and the maps read back byte for byte.
  ASSERT_TRUE(saved);
  const ByteArray record = SavedRecord();
  bool savedPlanted = false, savedSecond = true;
  int32_t savedCrop = -1;
  for (const auto& m : SavedMaps(record)) {
    if (!m) continue;
    if (auto plot = m->FindBuilding(at->X, at->Y)) {
      savedPlanted = plot->IsPlanting();
      savedCrop = plot->plantModelData_ ? plot->plantModelData_->id_ : -1;
    }
    if (auto plot = m->FindBuilding(second->X, second->Y)) savedSecond = plot->IsPlanting();
  }
  EXPECT_TRUE(savedPlanted) << "the saved nursery is planted";
  EXPECT_EQ(savedCrop, kNutsCrop);
  EXPECT_FALSE(savedSecond);
  const auto [bytes, again] = MapBytesSavedAndRewritten(record);
  EXPECT_FALSE(bytes.empty());
  EXPECT_TRUE(bytes == again) << "the saved maps read back and write the same bytes";
}

TEST_F(NurseryOfficeRoadTest, AHouseholdCalledBackFromTheOfficeLivesInItsPlacedHouseInTheSavedTown) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels listed, placed;
  int32_t town = -1, k = 1, households = -1, stateAfterChoice = -1, called = -1, backups = -1;
  int32_t headSkin = -1, callInk = -1;
  std::optional<POS> office;
  POS lot{-1, -1};
  std::pair<int32_t, int32_t> door{-1, -1}, row{-1, -1}, lotAt{-1, -1};
  std::vector<String> household;
  std::string shownFamily, expectedFamily;
  bool saved = false, keptBackup = false, restored = false, cursorAtLot = false, moving = true;
  std::optional<std::pair<int32_t, int32_t>> decide;
  Player player;
  KeySave save;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    if (town == 5) {
      // The camera brought over the town's lived-in house (as the player's
      // scrolling would), so that it lies in the middle of the view.
      GameForm& t = *GameForm::current_;
      for (const auto& b : SubFormHouseSub::OccupiedHouses())
        if (b->pos_ != nullptr) {
          const MapChip& c = t.map_->GetChip(b->pos_->X, b->pos_->Y);
          t.SetCameraPosition(c.GetCenterX() - t.GetGameWidth() / 2, c.GetCenterY() - t.GetGameHeight() / 2);
          break;
        }
    }
    if (town == 15) {
      k = host.Device()->ReadScreen().width / surface::GameView::GetInstance()->GetGameWidth();
      Map& map = *GameForm::current_->map_;
      office = BuildInView(host, kOffice, 0);
      ASSERT_TRUE(office) << "a lot for the office beside the road";
      door = LotCentre(host, *office, 0);
      // The town's lived-in house, removed with its household as the
      // town's removal removes it.
      std::shared_ptr<MapBuilding> house;
      for (const auto& b : map.buildingList_) {
        auto h = std::dynamic_pointer_cast<MapBuilding>(b);
        if (!house && h && !h->citizenList_.empty() && h->modelData_ && h->modelData_->isHouse() && h->pos_) house = h;
      }
      ASSERT_TRUE(house) << "a lived-in house in view";
      for (const auto& c : house->citizenList_)
        if (c) household.push_back(c->id_);
      expectedFamily = house->citizenList_.front()->familyName_.ToUtf8();
      const size_t before = map.backupHouseList_.size();
      lot = *house->pos_;
      map.Destroy(lot, house->modelData_->size_, true);
      keptBackup = map.backupHouseList_.size() == before + 1 && !map.FindBuilding(lot.X, lot.Y);
      called = static_cast<int32_t>(map.backupHouseList_.size()) - 1;
      lotAt = CellCentre(host, lot);
    }
    // A first click brings the cursor to the office, a second opens it.
    player.Click(20, town, door.first, door.second);
    player.Click(35, town, door.first, door.second);
    if (town == 70)
      if (auto* s = dynamic_cast<SubFormRealStateSub*>(TopForm())) {
        listed = host.Device()->ReadScreen();
        KeepCapture(listed, "office-households.png");
        households = s->familyNameList_.Length();
        backups = static_cast<int32_t>(GameForm::current_->map_->backupHouseList_.size());
        shownFamily = called >= 0 && called < households ? s->familyNameList_[called].ToUtf8() : "";
        row = RowCentre(*s, 5, 209, 38, called, k);
        // The first resident stands 57 into the row on its feet 45 down and
        // reaches 42 above them: its head's skin on the row's top line, and
        // the call's letters right of the third resident.
        const auto& list = s->Elem(5);
        const int32_t top = list.y + 38 * called;
        headSkin = CountPixels(listed, (list.x + 50) * k, (top + 3) * k, (list.x + 64) * k, (top + 19) * k, Skin);
        callInk = CountPixels(listed, (list.x + 124) * k, top * k, (list.x + 209) * k, (top + 19) * k, Dark);
      }
    // The household's row: highlighted, then called back.
    player.Click(80, town, row.first, row.second);
    player.Click(95, town, row.first, row.second);
    if (town == 130) stateAfterChoice = GameForm::current_->state_;
    // The lot: a click brings the cursor to a cell (and the camera brings
    // that cell to the middle); where the lot lies under the placement's
    // "決定" and "回転", a cell two steps below it on the screen is clicked
    // first, which brings the lot above the buttons. Then "決定" places
    // the house.
    for (const int32_t at : {140, 170, 200}) {
      GameForm& g = *GameForm::current_;
      if (town == at - 3) moving = !g.curCelPos_.Equals(lot);
      if (!moving) continue;
      if (town == at - 3) {
        lotAt = CellCentre(host, lot);
        if (lotAt.second > 295 && lotAt.second < 385 && lotAt.first > 170 && lotAt.first < 470)
          lotAt = CellCentre(host, POS(lot.X + 2, lot.Y + 2));
      }
      player.Click(at, town, lotAt.first, lotAt.second);
    }
    if (town == 230) {
      cursorAtLot = GameForm::current_->curCelPos_.Equals(lot);
      decide = ComponentCentre(GameForm::BTN_TOUCH_ID[GameForm::BTN::DECIDE]);
    }
    if (decide) player.Click(235, town, decide->first, decide->second);
    if (town == 275) {
      placed = host.Device()->ReadScreen();
      KeepCapture(placed, "office-house-placed.png");
      restored = static_cast<int32_t>(GameForm::current_->map_->backupHouseList_.size()) == backups - 1;
    }
    // Back in the town, the menu's save by keys.
    if (save.Frame(town == 280 && top == u"GameForm")) saved = true;
    if (save.Done() || town == 480) host.Quit();
  });
  ASSERT_GE(town, 285) << "the continued town ran";
  ASSERT_TRUE(office);
  EXPECT_TRUE(keptBackup) << "the town keeps the cleared house's household";
  EXPECT_EQ(String(tops[60]).ToUtf8(), "SubFormRealStateSub") << "the office's tap opens its list";
  EXPECT_EQ(households, backups) << "every kept household listed";
  EXPECT_GE(called, 0);
  EXPECT_EQ(shownFamily, expectedFamily);
  EXPECT_GT(headSkin, 12 * k * k) << "the resident's head drawn in the household's row";
  EXPECT_GT(callInk, 20 * k * k) << "\"<0>家 を呼ぶ\" beside the residents";
  EXPECT_EQ(stateAfterChoice, GameForm::STATE_RESTORE_HOUSE) << "the town restores the house";
  EXPECT_TRUE(cursorAtLot) << "the click brought the cursor to the lot";
  ASSERT_TRUE(decide) << "the placement's \"決定\" drawn";
  EXPECT_TRUE(restored) << "the house placed";
  ASSERT_TRUE(saved);
  std::vector<String> living;
  for (const auto& m : SavedMaps(SavedRecord()))
    if (m)
      if (auto b = m->FindBuilding(lot.X, lot.Y))
        for (const auto& c : b->citizenList_)
          if (c) living.push_back(c->id_);
  EXPECT_EQ(living, household) << "the household lives in the placed house";
}

}  // namespace nursery_office_road
