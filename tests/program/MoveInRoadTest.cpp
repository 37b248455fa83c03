// The move-in as a player meets it, from a store with the road's saved town
// in slot 1, by SDL events pushed into the host's queue. In the continued
// town an empty house stands beside the road's new cells with three
// applicant groups waiting at it (the second a pair), as visitors who
// previewed it leave them; a click on the house opens the applicants screen
// above the town, a click on the second row moves that pair in: the house
// takes its lived-in model with the two as its residents, the living bonus
// is paid, the other groups' walkers are gone, and the first newcomer's
// announcement is drawn. A tap anywhere closes it and its newcomer walks
// home as a resident.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "framework/app/GuiOverlay.h"
#include "framework/app/panel/FepPanel.h"
#include "framework/form/screens/DialogFormServices.h"
#include "framework/io/runtime/ScriptedDialogs.h"
#include "game/data/CitizenTables.h"
#include "game/data/LibRandom.h"
#include "game/people/Action.h"
#include "game/people/MoveIn.h"
#include "game/people/PeopleRecords.h"
#include "game/people/Resident.h"
#include "game/people/Walker.h"
#include "game/screens/residents/SubFormCitizenRename.h"
#include "game/screens/visitors/SubFormNewCitizen.h"
#include "game/screens/visitors/SubFormPreCitizenList.h"
#include "game/state/Point.h"
#include "tests/program/Applicants.h"
#include "tests/program/PushedInput.h"
#include "tests/program/TownCells.h"
#include "tests/support/Sanitized.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace move_in_road {

using MoveInRoadTest = PushedInputTest;

// The balloons' blue letters (12, 69, 251).
bool BalloonBlue(int32_t r, int32_t g, int32_t b) { return r < 60 && g > 40 && g < 110 && b > 220; }

TEST_F(MoveInRoadTest, ThePlayerChoosesTheSecondGroupWhichMovesInIsPaidAndIsAnnounced) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels list, announced;
  int32_t town = -1, k = 1, rows = -1;
  int32_t greenOverLabel = -1, greenBesideAmount = -1, labelInk = -1, balloonOnHead = -1, balloonOverHead = -1;
  std::pair<int32_t, int32_t> door{-1, -1}, row{-1, -1};
  std::shared_ptr<MapBuilding> house;
  POS at{-1, -1};
  int64_t moneyBefore = -1, moneyAfter = -1, ptsBefore = -1, ptsAfter = -1;
  MoveIn::LivingBonus bonus;
  bool othersGone = false, pairStays = false, walksHome = false, emptyModel = false, livedInModel = false;
  std::vector<std::string> residents;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    auto form = FormManager::GetInstance()->GetTopForm();
    if (town == 15) {
      k = host.Device()->ReadScreen().width / surface::GameView::GetInstance()->GetGameWidth();
      Map& map = *GameForm::current_->map_;
      house = EmptyHouseBesideTheRoad(map, at);
      ASSERT_TRUE(house) << "an empty house beside the road";
      emptyModel = house->modelData_->IsModelCategory(ChipModelData::CATEGORY::EMPTY_HOUSE);
      Applicant(map, house, u"app-one", false);
      Applicant(map, house, u"app-pair", true);
      Applicant(map, house, u"app-three", false);
      bonus = MoveIn::GetLivingBonus(*house, 1);
      door = CellCentre(host, at);
    }
    // The house.
    if (town == 20) PushMouse(SDL_MOUSEBUTTONDOWN, door.first, door.second);
    if (town == 23) PushMouse(SDL_MOUSEBUTTONUP, door.first, door.second);
    auto* screen = dynamic_cast<SubFormPreCitizenListSub*>(form.get());
    if (town == 70 && screen != nullptr) {
      list = host.Device()->ReadScreen();
      KeepCapture(list, "applicants.png");
      rows = screen->citizen1HeadImgIdList_.Length();
      // The last row's bonus: "入居金" in its own line, the points icon
      // (its green) beside the amount under it.
      auto box = [&](int32_t uid) {
        const auto& b = screen->Elem(uid);
        return std::array<int32_t, 4>{b.x * k, b.y * k, (b.x + b.drawn.width) * k, (b.y + b.drawn.height) * k};
      };
      const auto label = box(26), amount = box(22);
      greenOverLabel = PixelsNear(list, label[0], label[1], label[2], label[3], 0x40B060, 20);
      greenBesideAmount = PixelsNear(list, amount[0], amount[1], amount[2], amount[3], 0x40B060, 20);
      labelInk = PixelsWhere(list, label[0], label[1], label[2], label[3], Black);
      row = ApplicantRow(*screen, SubFormPreCitizenList::UID_LIST, 1, k);
      moneyBefore = AppData::GetInstance().GetMoney();
      ptsBefore = AppData::GetInstance().GetProperty(AppData::PROPERTY_TYPE::PTS4);
    }
    // The second row.
    if (town == 80) PushMouse(SDL_MOUSEBUTTONDOWN, row.first, row.second);
    if (town == 83) PushMouse(SDL_MOUSEBUTTONUP, row.first, row.second);
    if (town == 130) {
      announced = host.Device()->ReadScreen();
      KeepCapture(announced, "new-resident.png");
      // The balloon's blue "<n>人目" over the newcomer's head (42 high on
      // its feet, the newcomer's point), not on it.
      if (auto* a = dynamic_cast<SubFormNewCitizenSub*>(form.get())) {
        const auto& n = a->Elem(5);
        auto blue = [&](int32_t top, int32_t bottom) {
          return CountPixels(announced, (n.x - 12) * k, (n.y - top) * k, (n.x + 12) * k, (n.y - bottom) * k,
                             BalloonBlue);
        };
        balloonOnHead = blue(42, 32);
        balloonOverHead = blue(64, 44);
      }
      moneyAfter = AppData::GetInstance().GetMoney();
      ptsAfter = AppData::GetInstance().GetProperty(AppData::PROPERTY_TYPE::PTS4);
      for (const auto& c : house->citizenList_)
        if (c) residents.push_back(c->id_.ToUtf8());
      livedInModel = !house->modelData_->IsModelCategory(ChipModelData::CATEGORY::EMPTY_HOUSE);
      auto gone = [](const char16_t* id) {
        auto w = Map::GetPsnger(String(id));
        return w == nullptr || w->delete_;
      };
      othersGone = gone(u"app-one") && gone(u"app-three");
      pairStays = Map::GetPsnger(String(u"app-pair")) != nullptr;
    }
    // A tap anywhere closes the announcement.
    if (town == 140) PushMouse(SDL_MOUSEBUTTONDOWN, 320, 240);
    if (town == 143) PushMouse(SDL_MOUSEBUTTONUP, 320, 240);
    if (town == 190) {
      auto w = Map::GetPsnger(String(u"app-pair"));
      walksHome = w && w->type_ == CitizenData::TYPE::CITIZEN;
      host.Quit();
    }
  });
  ASSERT_GE(town, 190) << "the continued town ran";
  EXPECT_TRUE(emptyModel);
  EXPECT_EQ(String(tops[60]).ToUtf8(), "SubFormPreCitizenListSub") << "the house's tap opens the applicants";
  EXPECT_EQ(rows, 3);
  ASSERT_GT(list.width, 0);
  EXPECT_EQ(greenOverLabel, 0) << "the points icon stays off \"入居金\"";
  EXPECT_GT(labelInk, 20) << "\"入居金\" is drawn";
  EXPECT_GT(greenBesideAmount, 20) << "the points icon beside the amount";
  EXPECT_EQ(String(tops[120]).ToUtf8(), "SubFormNewCitizenSub") << "the first newcomer is announced";
  EXPECT_EQ(balloonOnHead, 0) << "the newcomer's head is not under the balloon";
  EXPECT_GT(balloonOverHead, 10 * k * k) << "\"<n>人目\" over the head";
  EXPECT_EQ(residents, (std::vector<std::string>{"app-pair", "app-pair-b"}));
  EXPECT_TRUE(livedInModel) << "the house took its lived-in model";
  EXPECT_EQ(house->preCitizenList_.size(), 0u);
  EXPECT_TRUE(othersGone) << "the other groups' walkers left";
  EXPECT_TRUE(pairStays);
  // The kind has lived in the town before: the bonus is in points.
  EXPECT_EQ(bonus.type_, MoveIn::LIVING_BONUS_TYPE::PTS);
  EXPECT_GT(bonus.value_, 0);
  EXPECT_EQ(ptsAfter, ptsBefore + bonus.value_) << "the living bonus was paid";
  EXPECT_EQ(moneyAfter, moneyBefore);
  EXPECT_TRUE(walksHome) << "closing the announcement sends the newcomer home";
}

// The newcomer renamed from its announcement, in the continued town: one
// applicant waits at a new empty house, the house tapped, the applicant
// chosen, the announcement's rename button opens the renaming, whose
// given-name button opens the name entry; the name is typed by a text event,
// Return, "決定". The announcement then shows the new name, the resident
// carries it, and after a tap closes the announcement and the town is
// saved, the saved map's resident in that house carries it too.

TEST_F(MoveInRoadTest, TheNewcomerRenamedFromItsAnnouncementCarriesTheNameInTheSavedTown) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels renamed;
  int32_t town = -1, typedAt = -1;
  std::pair<int32_t, int32_t> door{-1, -1}, row{-1, -1};
  std::shared_ptr<MapBuilding> house;
  POS at{-1, -1};
  std::string shownName, familyBefore, givenBefore;
  std::shared_ptr<Citizen> newcomer;
  bool saved = false;
  Player player;
  KeySave save;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    if (town == 15) {
      Map& map = *GameForm::current_->map_;
      house = EmptyHouseBesideTheRoad(map, at);
      ASSERT_TRUE(house) << "an empty house beside the road";
      Applicant(map, house, u"app-solo", false);
      door = CellCentre(host, at);
    }
    player.Click(20, town, door.first, door.second);
    if (town == 70) {
      if (auto* screen = dynamic_cast<SubFormPreCitizenListSub*>(TopForm())) {
        const int32_t k = host.Device()->ReadScreen().width / surface::GameView::GetInstance()->GetGameWidth();
        row = ApplicantRow(*screen, SubFormPreCitizenList::UID_LIST, 0, k);
      }
    }
    player.Click(80, town, row.first, row.second);
    if (town == 130)
      if (auto* a = dynamic_cast<SubFormNewCitizenSub*>(TopForm()); a && a->NewCitizen()) {
        newcomer = a->NewCitizen();
        familyBefore = newcomer->familyName_.ToUtf8();
        givenBefore = newcomer->lastName_.ToUtf8();
      }
    // The announcement's rename button, then the given-name button.
    player.ClickArea(135, town, surface::GameView::VALUE_KEY | 1);
    player.ClickArea(180, town, surface::GameView::VALUE_KEY | 2);
    if (typedAt < 0 && town > 180 && stage::panel::FepPanel::Current()) typedAt = town;
    if (typedAt < 0) {
      if (town == 400) host.Quit();
      return;
    }
    if (town == typedAt + 5) PushTyped("ひまわり");
    player.Key(typedAt + 10, town, SDLK_RETURN);
    player.ClickArea(typedAt + 45, town, surface::GameView::VALUE_KEY | 3);
    if (town == typedAt + 90) {
      renamed = host.Device()->ReadScreen();
      if (auto* a = dynamic_cast<SubFormNewCitizenSub*>(TopForm())) shownName = a->newCitizenName_.ToUtf8();
    }
    // A tap closes the announcement; back in the town, the menu's save by
    // keys.
    player.Click(typedAt + 100, town, 320, 240);
    const bool later = town > typedAt + 150;
    if (save.Frame(later && top == u"GameForm")) saved = true;
    // The newcomer's line on the way home, closed by a tap.
    const bool line = later && top != u"GameForm" && top != u"MenuSub" && top != u"SubFormDialogSaveSub";
    if (line && (town - typedAt) % 30 == 0) PushMouse(SDL_MOUSEBUTTONDOWN, 320, 240);
    if (line && (town - typedAt) % 30 == 3) PushMouse(SDL_MOUSEBUTTONUP, 320, 240);
    if (save.Done() || town == 900) host.Quit();
  });
  KeepCapture(renamed, "new-resident-renamed.png");
  ASSERT_GE(town, 0) << "the continued town opened";
  EXPECT_EQ(String(tops[60]).ToUtf8(), "SubFormPreCitizenListSub") << "the house's tap opens the applicants";
  EXPECT_EQ(String(tops[120]).ToUtf8(), "SubFormNewCitizenSub") << "the newcomer is announced";
  ASSERT_TRUE(newcomer);
  EXPECT_EQ(String(tops[170]).ToUtf8(), "SubFormCitizenRenameSub") << "the rename button opened the renaming";
  ASSERT_GE(typedAt, 0) << "the given-name button opened the name entry";
  EXPECT_EQ(String(tops[typedAt + 80]).ToUtf8(), "SubFormNewCitizenSub") << "\"決定\" went back to the announcement";
  const std::string typed = std::string("ひまわり") + '\b';
  EXPECT_EQ(newcomer->lastName_.ToUtf8(), typed) << "was " << givenBefore;
  EXPECT_EQ(newcomer->familyName_.ToUtf8(), familyBefore);
  EXPECT_NE(shownName.find("ひまわり"), std::string::npos) << "the announcement shows the new name: " << shownName;
  ASSERT_TRUE(saved) << "back in the town, saved; the top at +150: " << String(tops[typedAt + 150]).ToUtf8();
  // The saved town: the house holds the newcomer under its new name.
  std::string savedGiven, savedFamily;
  for (const auto& m : SavedMaps(SavedRecord())) {
    if (!m) continue;
    if (auto b = m->FindBuilding(at.X, at.Y))
      for (const auto& c : b->citizenList_)
        if (c && c->id_ == newcomer->id_) {
          savedGiven = c->lastName_.ToUtf8();
          savedFamily = c->familyName_.ToUtf8();
        }
  }
  EXPECT_EQ(savedGiven, typed) << "the saved resident carries the new name";
  EXPECT_EQ(savedFamily, familyBefore);
}

// The newcomer's name left as it was when the entry is refused, in the
// continued town: one applicant waits at a new empty house, is chosen, and
// the announcement's rename opens the name entry for its given name. The
// entry emptied (backspaces) and decided with Return: the entry refuses it
// with its warning "名前を入力して下さい" and stays open. Nine letters typed
// (over its eight width units) and Return: refused with "全角4文字以内に
// して下さい", the entry open still. Escape leaves the entry, "決定" closes
// the renaming: the resident keeps its given name, and the announcement
// shows it still.
// The messages of the dialogs the run's dialog services were shown.
std::vector<std::string> Warnings() {
  std::vector<std::string> out;
  if (auto forms =
          std::dynamic_pointer_cast<stage::form::DialogFormServices>(Service<stage::ui::DialogServices>::Get()))
    if (auto native = std::dynamic_pointer_cast<stage::ui::ScriptedDialogServices>(forms->Native()))
      for (const auto& d : native->ShownDialogs()) out.push_back(d.message.ToUtf8());
  return out;
}

TEST_F(MoveInRoadTest, AnEmptyOrOverLongNameIsRefusedByTheEntryAndTheOldNameKept) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels emptyWarned, longWarned;
  int32_t town = -1, typedAt = -1;
  std::map<int32_t, int32_t> overlay;  // the overlay's mode by frame (1 the entry, 2 a warning)
  std::pair<int32_t, int32_t> door{-1, -1}, row{-1, -1};
  std::shared_ptr<MapBuilding> house;
  POS at{-1, -1};
  std::string givenBefore, familyBefore, shownBefore, shownAfter;
  std::shared_ptr<Citizen> newcomer;
  std::vector<std::string> warned;
  std::map<int32_t, int32_t> warnedBy;  // the warnings shown by frame
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    if (town == 15) {
      Map& map = *GameForm::current_->map_;
      house = EmptyHouseBesideTheRoad(map, at);
      ASSERT_TRUE(house) << "an empty house beside the road";
      Applicant(map, house, u"app-solo", false);
      door = CellCentre(host, at);
    }
    player.Click(20, town, door.first, door.second);
    if (town == 70)
      if (auto* screen = dynamic_cast<SubFormPreCitizenListSub*>(TopForm())) {
        const int32_t k = host.Device()->ReadScreen().width / surface::GameView::GetInstance()->GetGameWidth();
        row = ApplicantRow(*screen, SubFormPreCitizenList::UID_LIST, 0, k);
      }
    player.Click(80, town, row.first, row.second);
    if (town == 130)
      if (auto* a = dynamic_cast<SubFormNewCitizenSub*>(TopForm()); a && a->NewCitizen()) {
        newcomer = a->NewCitizen();
        givenBefore = newcomer->lastName_.ToUtf8();
        familyBefore = newcomer->familyName_.ToUtf8();
        shownBefore = a->newCitizenName_.ToUtf8();
      }
    player.ClickArea(135, town, surface::GameView::VALUE_KEY | 1);
    player.ClickArea(180, town, surface::GameView::VALUE_KEY | 2);
    if (typedAt < 0 && town > 180 && stage::panel::FepPanel::Current()) typedAt = town;
    if (typedAt < 0) {
      if (town == 400) host.Quit();
      return;
    }
    const int32_t t = town - typedAt;
    overlay[t] = stage::ui::GuiOverlay::Instance().Mode();
    // Emptied and decided: refused.
    for (int32_t i = 0; i < 12; ++i) player.Key(5 + 4 * i, t, SDLK_BACKSPACE);
    player.Key(60, t, SDLK_RETURN);
    if (t == 80) emptyWarned = host.Device()->ReadScreen();
    // Nine letters: refused.
    if (t == 110) PushTyped("あいうえおかきくけ");
    player.Key(115, t, SDLK_RETURN);
    if (t == 135) longWarned = host.Device()->ReadScreen();
    // Left without a name; the renaming decided.
    player.Key(165, t, SDLK_ESCAPE);
    player.ClickArea(200, t, surface::GameView::VALUE_KEY | 3);
    if (t == 245)
      if (auto* a = dynamic_cast<SubFormNewCitizenSub*>(TopForm())) shownAfter = a->newCitizenName_.ToUtf8();
    if (t == 55 || t == 80 || t == 135) warnedBy[t] = static_cast<int32_t>(Warnings().size());
    if (t == 250) {
      warned = Warnings();
      host.Quit();
    }
  });
  KeepCapture(emptyWarned, "name-empty-refused.png");
  KeepCapture(longWarned, "name-long-refused.png");
  ASSERT_TRUE(newcomer) << "the newcomer is announced";
  ASSERT_GE(typedAt, 0) << "the given-name button opened the name entry";
  using Overlay = stage::ui::GuiOverlay;
  // The entry's warnings (answered by the headless run's dialog services,
  // which keep what they were shown), and the entry open again after each.
  const std::string emptyWarning = "名前を入力して下さい", longWarning = "全角4文字以内にして下さい";
  ASSERT_FALSE(warned.empty()) << "the entry warned";
  EXPECT_EQ(warned.front(), emptyWarning) << "an empty name is refused with its warning";
  // The nine letters' warning among those after the empty entry's (a slow
  // run's Return can be held long enough for the entry's key repeat to
  // decide once more on the entry opened again, empty, after the warning).
  const auto afterEmpty = warned.begin() + std::clamp<int32_t>(warnedBy[80], 0, static_cast<int32_t>(warned.size()));
  EXPECT_NE(std::find(afterEmpty, warned.end(), longWarning), warned.end())
      << "nine letters are refused with their warning";
  EXPECT_TRUE(std::all_of(warned.begin(), warned.end(),
                          [&](const std::string& w) { return w == emptyWarning || w == longWarning; }));
  EXPECT_EQ(warnedBy[55], 0) << "nothing warned before the entry was decided";
  EXPECT_GT(warnedBy[80], 0) << "warned once the empty entry was decided";
  EXPECT_EQ(warnedBy[135], static_cast<int32_t>(warned.size())) << "and once the nine letters were";
  EXPECT_LT(warnedBy[80], warnedBy[135]);
  EXPECT_EQ(overlay[55], Overlay::GUI_MODE_INPUT) << "the entry, emptied";
  EXPECT_EQ(overlay[80], Overlay::GUI_MODE_INPUT) << "the entry stays after the empty name's warning";
  EXPECT_EQ(overlay[135], Overlay::GUI_MODE_INPUT) << "the entry stays after the long name's warning";
  EXPECT_EQ(overlay[190], Overlay::GUI_MODE_NONE) << "Escape leaves the entry";
  EXPECT_EQ(String(tops[typedAt + 190]).ToUtf8(), "SubFormCitizenRenameSub");
  EXPECT_EQ(String(tops[typedAt + 245]).ToUtf8(), "SubFormNewCitizenSub") << "\"決定\" went back to the announcement";
  EXPECT_EQ(newcomer->lastName_.ToUtf8(), givenBefore) << "the given name is kept";
  EXPECT_EQ(newcomer->familyName_.ToUtf8(), familyBefore);
  EXPECT_EQ(shownAfter, shownBefore) << "the announcement shows the name it had";
}

// Several groups from a real wait, by the player's inputs in the continued
// town: "メニュー", "建築" (its first opening's talk tapped through), "小さな
// 空き家" chosen and decided, a lot beside a road tapped twice (the view
// slides to it, the second tap decides), "はい", "戻る". Then the player
// waits, holding the development build's digit key 4 with the settings'
// fast speed on (ten logic passes a drawn frame; screens the wait opens are
// tapped through): visitors of the
// town's found and satisfied kind come off the bus, preview the empty houses
// and wait at them. Once three groups wait at the new house it is tapped and
// the second row chosen; the announcement is drawn, closed by a tap, the
// newcomer's line tapped through and its bonus taken. The menu's save then
// holds that group in the house (its lived-in model), the living bonus paid,
// no group left waiting and no walker of the other groups. The visitors'
// choices of house come from the game's generator, seeded when the wait
// starts.
constexpr int32_t kSmallEmptyHouse = 1002;
// A seed whose first three visitors all choose the new house (of the three
// empty ones), so that the wait is short.
constexpr int64_t kWaitSeed = 2;
// The town frame the wait starts at (the house placed).
constexpr int32_t kWaitFrom = 360;

// The bare lot of a 1-cell building in the town's view whose front, with the
// placement's facing, reaches a road (what the placement's arrow shows).
std::optional<POS> LotFacingARoad(platform::SdlHost& host, const ChipModelData& model) {
  const GameForm& t = *GameForm::current_;
  const Map& map = *t.map_;
  for (const POS& lot : BareLotsInView(host, 0)) {
    const MapChip& chip = map.GetChip(lot.X, lot.Y);
    for (const auto& f : map.GetFrontPosList(chip, model, MapChipBase::GetDirect(t.buildFlip_, t.buildTurn_), false))
      if (map.CheckLot(f.X, f.Y) && map.CheckFrontPos(chip, f.X, f.Y)) return lot;
  }
  return std::nullopt;
}

// The town's first frames of a placement, by taps: "メニュー", "建築" (its
// first opening's talk tapped through), the small empty house focused and
// decided, then a bare lot beside a road found and tapped at town frame 240
// (the view slides to it).
void ChooseTheSmallHouseAndItsLot(Player& player, int32_t town, std::map<int32_t, std::u16string>& tops,
                                  platform::SdlHost& host, std::optional<POS>& lot, std::pair<int32_t, int32_t>& cell) {
  player.Click(40, town, 605, 452);
  player.Click(75, town, 60, 22);
  for (int32_t at = 105; at <= 155; at += 25)
    if (tops[at - 1] == u"SubFormTalkSub") player.Click(at, town, 320, 300);
  player.Click(180, town, 200, 200);
  player.Click(205, town, 200, 200);
  if (town == 235) {
    lot = LotFacingARoad(host, ChipModelData::GetData(kSmallEmptyHouse));
    if (lot) cell = CellCentre(host, *lot);
  }
  player.Click(240, town, cell.first, cell.second);
}

// The placement decided by its button: "メニュー", "建築" (its first
// opening's talk tapped through), "小さな空き家" chosen and decided, a lot
// beside a road tapped (the view slides to it), then a quick click on "決定"
// under it, pressed and let go between two frames, "はい": the house stands
// on the lot.
TEST_F(MoveInRoadTest, AQuickClickOnTheDecideButtonPlacesTheBuildingOnTheChosenLot) {
  if (ardel::testing::kSanitized)
    GTEST_SKIP() << "about 300 drawn frames (15 s of CPU in the plain build); the host's quick click is checked "
                    "under the sanitizers by the host's pointer test";
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  int32_t town = -1, builtModel = -1;
  std::optional<POS> lot;
  std::pair<int32_t, int32_t> cell{-1, -1};
  std::optional<std::pair<int32_t, int32_t>> decide;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    ChooseTheSmallHouseAndItsLot(player, town, tops, host, lot, cell);
    if (town == 270) {
      KeepCapture(host.Device()->ReadScreen(), "placing.png");
      auto view = surface::GameView::GetInstance();
      const int32_t s = 640 / view->GetGameWidth();
      for (const auto& c : view->Components())
        if (c->id == surface::GameView::ID_DECIDE)
          decide = std::make_pair((c->x + c->width / 2) * s, (c->y + c->height / 2) * s);
      if (decide) {
        PushMouse(SDL_MOUSEBUTTONDOWN, decide->first, decide->second);
        PushMouse(SDL_MOUSEBUTTONUP, decide->first, decide->second);
      }
    }
    // "本当によろしいですか？": "はい".
    player.Click(300, town, 200, 365);
    if (town == 310) {
      if (lot)
        if (auto house = GameForm::current_->map_->FindBuilding(lot->X, lot->Y); house && house->modelData_)
          builtModel = house->modelData_->id_;
      host.Quit();
    }
  });
  ASSERT_TRUE(lot) << "a lot beside a road in the view";
  EXPECT_EQ(String(tops[240]).ToUtf8(), "GameForm") << "the house is being placed";
  ASSERT_TRUE(decide) << "\"決定\" is drawn under the chosen lot";
  // The button under the lot, in the middle of the view's lower part.
  EXPECT_NEAR(decide->first, 320, 8);
  EXPECT_NEAR(decide->second, 340, 12);
  EXPECT_EQ(String(tops[290]).ToUtf8(), "SubFormDialogSub") << "\"決定\" asks to confirm";
  EXPECT_EQ(builtModel, kSmallEmptyHouse) << "the house stands on the lot";
}

TEST_F(MoveInRoadTest, AHouseThePlayerBuiltGathersSeveralGroupsFromAWaitAndTheSecondMovesIn) {
  if (ardel::testing::kSanitized)
    GTEST_SKIP() << "about 1,000 drawn frames (40 s in the plain build); the move-in's checks on groups set in "
                    "memory run under the sanitizers";
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels list, announced;
  int32_t town = -1, k = 1, rows = -1, waited = -1, t = -1, screenSince = -1, tapUp = -1, tapped = 0;
  std::optional<POS> lot;
  std::pair<int32_t, int32_t> cell{-1, -1}, door{-1, -1}, row{-1, -1};
  std::shared_ptr<MapBuilding> house;
  std::vector<std::vector<std::string>> groups;  // the waiting groups' residents, in the house's order
  MoveIn::LivingBonus bonus;
  int64_t ptsBefore = -1;
  int32_t builtModel = -1, livedIn = -1;
  std::string announcedId, announcedName;
  std::u16string answer;
  std::vector<std::string> residents;
  bool othersWalk = false;
  ByteArray saved;
  Player player;
  // The digit key 4's speed-up is the development configuration's.
  development_ = true;
  SpeedUp speedUp;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    ChooseTheSmallHouseAndItsLot(player, town, tops, host, lot, cell);
    // The view slides to the tapped cell; a second tap on it decides.
    if (town == 270) cell = CellCentre(host, *lot);
    player.Click(275, town, cell.first, cell.second);
    // "本当によろしいですか？": "はい"; "戻る" leaves the placement.
    player.Click(300, town, 200, 365);
    player.Click(330, town, 605, 452);
    if (town == kWaitFrom) {
      if (lot) house = GameForm::current_->map_->FindBuilding(lot->X, lot->Y);
      if (house && house->modelData_) builtModel = house->modelData_->id_;
      // The wait: the settings' fast speed and the digit key 4 held.
      AppData::GetInstance().SetSysSaveI(AppData::SYSSAVEI_FAST_MODE, 1);
      LibRandom::SetRandSeed(kWaitSeed);
      speedUp.Hold(true);
    }
    if (town > kWaitFrom && waited < 0 && tapUp < 0 && house && house->preCitizenList_.size() >= 3 &&
        top == u"GameForm") {
      waited = town;
      speedUp.Hold(false);
    }
    // A screen the wait opens (a resident's new hobby, say) is tapped
    // through as a player would, 30 frames after it shows.
    if (town > kWaitFrom && waited < 0) {
      if (top != u"GameForm" && screenSince < 0) screenSince = town;
      if (top == u"GameForm" && tapUp < 0) screenSince = -1;
      if (screenSince >= 0 && town > screenSince && (town - screenSince) % 40 == 30) {
        PushMouse(SDL_MOUSEBUTTONDOWN, 320, 240);
        tapUp = town + 3;
      }
      if (town == tapUp) {
        PushMouse(SDL_MOUSEBUTTONUP, 320, 240);
        tapUp = -1;
        ++tapped;
      }
    }
    if (waited < 0) {
      if (town == kWaitFrom + 900) host.Quit();
      return;
    }
    t = town - waited;
    // The house tapped; the applicants' second row.
    if (t == 3) {
      k = host.Device()->ReadScreen().width / surface::GameView::GetInstance()->GetGameWidth();
      door = CellCentre(host, *lot);
    }
    player.Click(6, t, door.first, door.second);
    if (t == 45)
      if (auto* screen = dynamic_cast<SubFormPreCitizenListSub*>(TopForm())) {
        list = host.Device()->ReadScreen();
        KeepCapture(list, "applicants-waited.png");
        rows = screen->citizen1HeadImgIdList_.Length();
        row = ApplicantRow(*screen, SubFormPreCitizenList::UID_LIST, 1, k);
        for (const auto& g : house->preCitizenList_) {
          groups.emplace_back();
          for (int32_t i = 0; i < g.Length(); ++i)
            if (g[i]) groups.back().push_back(g[i]->id_.ToUtf8());
        }
        bonus = MoveIn::GetLivingBonus(*house, 1);
        ptsBefore = AppData::GetInstance().GetProperty(AppData::PROPERTY_TYPE::PTS4);
      }
    player.Click(50, t, row.first, row.second);
    if (t == 100) {
      announced = host.Device()->ReadScreen();
      KeepCapture(announced, "new-resident-waited.png");
      if (auto* a = dynamic_cast<SubFormNewCitizenSub*>(TopForm()); a && a->NewCitizen()) {
        announcedId = a->NewCitizen()->id_.ToUtf8();
        announcedName = a->newCitizenName_.ToUtf8();
      }
      for (const auto& c : house->citizenList_)
        if (c) residents.push_back(c->id_.ToUtf8());
      livedIn = house->modelData_ ? house->modelData_->id_ : -1;
      for (size_t g = 0; g < groups.size(); ++g)
        if (g != 1 && !groups[g].empty()) {
          auto w = Map::GetPsnger(String::FromUtf8(groups[g][0]));
          othersWalk = othersWalk || (w != nullptr && !w->delete_);
        }
    }
    // A tap closes the announcement; the newcomer's line is tapped through
    // and the bonus taken ("受け取る"); then "メニュー", "セーブ".
    player.Click(106, t, 320, 240);
    for (int32_t at = 140; at <= 210; at += 35) {
      if (t == at) answer = tops[town - 1];
      if (answer == u"SubFormTalkSub") player.Click(at, t, 320, 300);
      if (answer == u"SubFormGetSub") player.Click(at, t, 318, 313);
    }
    player.Click(245, t, 605, 452);
    player.Click(290, t, 40, 452);
    if (t == 330) {
      saved = SavedRecord();
      host.Quit();
    }
  });
  ASSERT_TRUE(lot) << "a lot beside a road in the view";
  EXPECT_EQ(String(tops[240]).ToUtf8(), "GameForm") << "the house is being placed";
  EXPECT_EQ(builtModel, kSmallEmptyHouse) << "the player's house stands on the lot";
  ASSERT_GE(waited, 0) << "three groups came to the house";
  EXPECT_LT(waited - kWaitFrom, 400) << "the wait, in drawn frames; screens tapped through: " << tapped;
  EXPECT_EQ(String(tops[waited + 44]).ToUtf8(), "SubFormPreCitizenListSub") << "the house's tap opens the applicants";
  EXPECT_GE(rows, 3);
  ASSERT_GE(groups.size(), 3u);
  EXPECT_EQ(String(tops[waited + 99]).ToUtf8(), "SubFormNewCitizenSub") << "the second group's first is announced";
  ASSERT_GT(announced.width, 0);
  EXPECT_EQ(announcedId, groups[1].front());
  EXPECT_FALSE(announcedName.empty());
  EXPECT_EQ(residents, groups[1]) << "the second group lives in the house";
  EXPECT_EQ(livedIn, ChipModelData::GetData(kSmallEmptyHouse).rebuildingModelId_)
      << "the house took its lived-in model";
  EXPECT_FALSE(othersWalk) << "the other groups' walkers left";
  EXPECT_GT(bonus.value_, 0);
  // The menu's save.
  ASSERT_GT(saved.Length(), 0) << "the menu's save";
  const stage::util::Property game = AppData::LoadGameSave(saved);
  std::vector<std::string> savedResidents;
  size_t savedWaiting = 99;
  std::set<std::string> savedWalkers;
  for (const auto& m : SavedMaps(saved)) {
    if (!m) continue;
    if (auto b = m->FindBuilding(lot->X, lot->Y)) {
      for (const auto& c : b->citizenList_)
        if (c) savedResidents.push_back(c->id_.ToUtf8());
      savedWaiting = b->preCitizenList_.size();
    }
    for (const auto& w : m->psnger_)
      if (w) savedWalkers.insert(w->citizenId_.ToUtf8());
  }
  EXPECT_EQ(savedResidents, groups[1]) << "the saved house holds the second group";
  EXPECT_EQ(savedWaiting, 0u) << "no group waits at the saved house";
  for (size_t g = 0; g < groups.size(); ++g)
    for (const auto& id : groups[g])
      EXPECT_EQ(savedWalkers.count(id), g == 1 ? savedWalkers.count(id) : 0u) << "a walker of group " << g << " saved";
  // The kind has lived in the town before: the living bonus is in points,
  // taken with "受け取る"; the saved game holds them (the money moves with
  // the town's takings meanwhile).
  EXPECT_EQ(bonus.type_, MoveIn::LIVING_BONUS_TYPE::PTS);
  const auto points = SavedList<Point>(game.bins[AppData::SAVEB_POINT]);
  ASSERT_GT(points.size(), 3u);
  ASSERT_TRUE(points[3]);
  EXPECT_EQ(points[3]->value_, ptsBefore + bonus.value_) << "the living bonus was paid";
}

}  // namespace move_in_road
