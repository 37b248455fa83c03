// The screens a player opens by the keys from the main menu, walked by the
// keyboard alone in a continued town (every other screen the program
// registers is listed below with the reason it is not walked): "M" opens the menu, the arrows walk to the entry and
// Return opens its screen (and, for a screen opened from that one, the keys of its row in the table below); there the
// arrows (never Return) move the focus around in a fixed pattern, and every rectangle the screen registers as choosable
// must be stood on by the focus, without another screen opening; Escape must then close the screen onto what lay under
// it, and where the window draws its ✕, the screen is opened once more and a pushed click on the ✕ must close it too. A
// screen not opened, an element not reached or a screen not left fails by its name. Each test case walks one family of
// screens, from the kept store it needs, so that they run side by side.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frame of each element's first focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/forms/templates/SettingBase.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/hud/MenuSub.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/program/KeptTown.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace menu_screens_key_walk {

using MenuScreensKeyWalkTest = PushedInputTest;
using RuDoviRediro::MenuBase;
using RuDoviRediro::SettingBase;
using B = MenuBase::BUTTON_ID;
constexpr SDL_Keycode D = SDLK_DOWN, U = SDLK_UP, L = SDLK_LEFT, R = SDLK_RIGHT, RET = SDLK_RETURN;
// The settings' own rows stand in the walk as these uids and up.
constexpr int32_t kSettingRow = 100000;

// The uid of what the top screen's shown focus stands on (-1: none), a
// list counted as its own uid.
int32_t FocusedUid(SubFormEx& screen) {
  const auto& focus = screen.KeyFocus_();
  if (!focus.isVisible_ || !focus.RectFocus()) return -1;
  return focus.RectFocus()->uId_;
}

// The keys from the menu's selection to `target` (one of a group's
// entries): up or down the first column to its group, right into the
// group's column, down to the entry and Return. Empty: the entry is not
// shown.
std::vector<SDL_Keycode> PathTo(MenuBase& menu, B target) {
  std::vector<int32_t> shownGroups;
  int32_t group = -1, entry = -1;
  for (const auto& g : menu.listMenuButtons_) {
    if (!g->IsVisible) continue;
    int32_t shownEntries = 0;
    for (const auto& c : g->ListChildren) {
      if (!c->IsVisible) continue;
      if (c->ButtonId() == target) group = static_cast<int32_t>(shownGroups.size()), entry = shownEntries;
      ++shownEntries;
    }
    if (g->ButtonId() == target) group = static_cast<int32_t>(shownGroups.size());
    shownGroups.push_back(static_cast<int32_t>(g->ButtonId()));
  }
  if (group < 0) return {};
  // The first column's selection, counted among its shown buttons.
  const int32_t sel = MenuBase::selectingMenuButtonId_[0];
  int32_t at = 0;
  for (int32_t i = 0; i < sel && i < static_cast<int32_t>(menu.listMenuButtons_.size()); ++i)
    at += menu.listMenuButtons_[static_cast<size_t>(i)]->IsVisible ? 1 : 0;
  std::vector<SDL_Keycode> keys;
  for (; at < group; ++at) keys.push_back(D);
  for (; at > group; --at) keys.push_back(U);
  if (entry < 0) return keys.push_back(RET), keys;  // a button of the first column
  keys.push_back(R);
  for (int32_t i = 0; i < entry; ++i) keys.push_back(D);
  keys.push_back(RET);
  return keys;
}

// The arrows walked on a screen: a step right, then down and up its
// column, five times; then the same leftwards. A screen whose left and
// right change a value (the settings) is walked up and down only.
std::vector<SDL_Keycode> Walk(bool upDownOnly) {
  std::vector<SDL_Keycode> keys;
  if (upDownOnly) {
    for (int32_t i = 0; i < 8; ++i) keys.push_back(D);
    for (int32_t i = 0; i < 8; ++i) keys.push_back(U);
    return keys;
  }
  for (const SDL_Keycode across : {R, L})
    for (int32_t col = 0; col < 5; ++col) {
      for (int32_t i = 0; i < 12; ++i) keys.push_back(D);
      for (int32_t i = 0; i < 12; ++i) keys.push_back(U);
      keys.push_back(across);
    }
  return keys;
}
// The keys walked at least before a screen whose every choosable element
// was stood on is left: two columns each way.
constexpr int32_t kLeastWalk = 25 * 2;

// The window's ✕ as drawn this frame: the back key's touch area nearest
// the window's top (the soft key "戻る" lies at the view's foot).
std::optional<std::pair<int32_t, int32_t>> CrossCentre() {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  constexpr int32_t kBack = surface::GameView::VALUE_KEY | static_cast<int32_t>(RuDoviRediro::Key::ID::BACK);
  std::optional<std::pair<int32_t, int32_t>> best;
  int32_t top = 1 << 30;
  for (const auto& c : view->Components()) {
    if (c->value != kBack || c->y >= top) continue;
    top = c->y;
    best = std::make_pair((c->x + c->width / 2) * s, (c->y + c->height / 2) * s);
  }
  return best;
}

// One screen walked: the main menu's entry that opens it (or the screen it
// is opened from), and the keys pressed on that screen to open it.
struct Target {
  B entry;
  std::vector<SDL_Keycode> then;
  const char* name;                // the screen expected on top
  const char* under = "GameForm";  // what leaving it shows
};

struct Seen {
  std::u16string screen;
  std::set<int32_t> choosable, reached;
  std::set<std::u16string> openedByArrows;
  // The settings' values as the screen opened, and whether the walk changed one.
  std::map<int32_t, int32_t> values;
  bool changed = false;
  bool left = false, cross = false, leftByCross = false;
};

// What the walk cannot reach today, each with its reason; anything else
// unreached fails. (Kept short: each is a screen to mend.)
const std::map<std::u16string, std::set<int32_t>> kUnreached = {};
// The screens without a choosable element, each with its reason.
const std::map<std::string, std::string> kNothingChoosable = {
    {"SubFormHighScoreSub", "the records only: a tap or the back key closes it"},
};

// Every screen the program registers: walked by the case of its family
// ("walk:<family>"), or why the walk does not open it by keys from a kept
// store in this build (one line; where another road test meets it, that
// test).
// clang-format off
const std::map<std::string, std::string> kEveryScreen = {
    {"InstallForm", "not walked: the install bonus, which no screen of this build opens"},
    {"LanguageForm", "not walked: the language chooser of the title (LanguageRoadTest)"},
    {"LoginForm", "not walked: the online login, which needs the online service (AccountStandInTest)"},
    {"MigrationForm", "not walked: the data transfer of the title (TransferRoadTest, TransferButtonRoadTest)"},
    {"RankingForm", "not walked: the online ranking, which needs the online service (AccountStandInTest)"},
    {"TapjoyForm", "not walked: the offer wall's hand-over, which no screen of this build opens (OfferWallTest)"},
    {"MenuSub", "the main menu the walks go through; MenuKeyReachRoadTest reaches each of its buttons by the arrows"},
    {"SettingSub", "walk:system"},
    {"SubFormAchievementSub", "not walked: opened from a resident's row once the first rank is held (AchievementRoadTest)"},
    {"SubFormAllCitizenRequestListSub", "walk:later"},
    {"SubFormAreaBonusSub", "not walked: opened from a tapped building's area bonus (AreaBonusRoadTest)"},
    {"SubFormBuildingInfoSub", "not walked: opened by a tap on a building in the town (FacilityInfoRoadTest)"},
    {"SubFormBuildingRankUpSub", "not walked: a building's rank-up, which no kept store brings at once"},
    {"SubFormBuildingTargetAllCompleteSub", "not walked: every building target reached, which no kept store brings"},
    {"SubFormBuildingTargetCompleteSub", "not walked: a building target reached (the kept road)"},
    {"SubFormBuildingTypeListSub", "walk:buildings"},
    {"SubFormChipModelInfoSub", "not walked: opened by a tap on a lot or decoration in the town"},
    {"SubFormChipModelListSub", "walk:buildings"},
    {"SubFormCitizenDiaryListSub", "not walked: opened by the resident's もっと見る (ResidentInfoRoadTest)"},
    {"SubFormCitizenInfoSub", "walk:residents"},
    {"SubFormCitizenListSub", "walk:residents"},
    {"SubFormCitizenRankUpSub", "not walked: a resident's rank-up after a contest (ContestRoadTest)"},
    {"SubFormCitizenRecruitExecuteSub", "not walked: the interview's reel, played after a decision (JobRoadTest)"},
    {"SubFormCitizenRecruitSub", "not walked: opened from the shops that hire (JobRoadTest)"},
    {"SubFormCitizenRenameSub", "not walked: opened from the resident's name tag (ResidentInfoRoadTest)"},
    {"SubFormCitizenRequestListSub", "not walked: opened from a resident with requests (CitizenRequestRoadTest)"},
    {"SubFormCitizenRetireListSub", "its menu entry shows only once a resident retired, which no kept store holds (ResidentListRoadTest)"},
    {"SubFormContestTopSub", "not walked: opened from a contest request (ContestRoadTest)"},
    {"SubFormCoupleListSub", "not walked: opened from the wedding hall, which no kept store holds"},
    {"SubFormDialogSaveSub", "the save question of the slot screens and the medals' payment (MedalListRoadTest)"},
    {"SubFormDialogSub", "walk:system"},
    {"SubFormEndingSub", "not walked: the ending of the tenth year (EndingRoadTest)"},
    {"SubFormEventMsgSub", "not walked: an event message (CandidateNoticeRoadTest)"},
    {"SubFormFeverSub", "not walked: the fever notice (YearEndRoadTest)"},
    {"SubFormFriendListSub", "not walked: opened from a resident's friends (ConfessionRoadTest)"},
    {"SubFormGetChipModelSub", "not walked: a new building type notice (OwnerDealRoadTest)"},
    {"SubFormGetDividendSub", "not walked: the dividend report (the kept road)"},
    {"SubFormGetHobbySub", "not walked: a resident's new hobby (ResidentInfoRoadTest)"},
    {"SubFormGetPetSub", "not walked: a resident's new pet (ResidentInfoRoadTest)"},
    {"SubFormGetRentMoneySub", "not walked: the rent income report (YearRoadTest)"},
    {"SubFormGetSub", "not walked: a reward notice (MissionCompleteRoadTest)"},
    {"SubFormGetVehicleSub", "not walked: a resident's new vehicle (ResidentInfoRoadTest)"},
    {"SubFormHighScoreSub", "walk:later"},
    {"SubFormHouseSub", "not walked: opened by a tap on a house in the town (HouseRoadTest)"},
    {"SubFormInviteResultSub", "not walked: an invitation's result (TownEventsRoadTest)"},
    {"SubFormItemBuildingListSub", "not walked: opened by using a building item (ItemUseRoadTest)"},
    {"SubFormItemDevelopListSub", "not walked: opened by a tap on a school (ItemDevelopRoadTest)"},
    {"SubFormItemListSub", "walk:items"},
    {"SubFormLeaveCitizenEventSub", "not walked: a departure (ResidentListRoadTest)"},
    {"SubFormManualSub", "walk:system"},
    {"SubFormMarryEventSub", "not walked: a marriage celebration (the kept road)"},
    {"SubFormMarrySub", "not walked: a marriage registration (the kept road)"},
    {"SubFormMatchingListSub", "walk:buildings"},
    {"SubFormMedalListSub", "walk:items"},
    {"SubFormMissionCompleteSub", "not walked: a mission complete (MissionCompleteRoadTest)"},
    {"SubFormMissionTopSub", "walk:later"},
    {"SubFormNewBabySub", "not walked: a birth (the kept road)"},
    {"SubFormNewBuildingSub", "not walked: the new-building celebration (ReplayRoadTest)"},
    {"SubFormNewCitizenSub", "not walked: the move-in announcement (MoveInRoadTest, NoticeKeysRoadTest)"},
    {"SubFormNewFriendListSub", "not walked: the new friends notice, which no kept store brings (see issue 142)"},
    {"SubFormNewPreCitizenSub", "not walked: a candidate found (the kept road)"},
    {"SubFormNewsSub", "not walked: the news (NewsRoadTest)"},
    {"SubFormOwnerDealCitizenListSub", "not walked: opened from an owner's visit (OwnerDealRoadTest)"},
    {"SubFormOwnerDealReadySub", "not walked: opened by an owner's visit (OwnerDealRoadTest)"},
    {"SubFormOwnerDealStartSub", "not walked: played after the negotiator is chosen (OwnerDealRoadTest)"},
    {"SubFormOwnerDealSub", "not walked: played after the negotiator is chosen (OwnerDealRoadTest)"},
    {"SubFormOwnerPartnershipUpSub", "not walked: a notice after a deal or trade (StockTradeRoadTest)"},
    {"SubFormPlantZoneSub", "not walked: opened by a tap on the tree nursery (NurseryOfficeRoadTest)"},
    {"SubFormPreCitizenBookSub", "walk:town"},
    {"SubFormPreCitizenListSub", "not walked: opened by a tap on a house with applicants (MoveInRoadTest)"},
    {"SubFormPreCitizenSatisfactionMaxSub", "not walked: a candidate ready to move in (the kept road)"},
    {"SubFormProposeMotionListSub", "not walked: opened during the confession scene (the kept road)"},
    {"SubFormProposeSub", "not walked: the confession scene, played after a decision (ConfessionRoadTest)"},
    {"SubFormProposeTopSub", "not walked: opened from a confession request (ConfessionRoadTest)"},
    {"SubFormPtsPurchaseSub", "not walked: opened by the trading ship's visit (TownEventsRoadTest)"},
    {"SubFormPurchaseItemListSub", "not walked: opened by the trading ship's visit (TownEventsRoadTest)"},
    {"SubFormPurchaseItemSelectSub", "not walked: opened from the item sale (TownEventsRoadTest)"},
    {"SubFormRankingListSub", "not walked: opened from the ranking (TownInfoRoadTest)"},
    {"SubFormRankingSub", "not walked: the autumn land-price ranking (TownInfoRoadTest)"},
    {"SubFormRealStateSub", "not walked: opened by a tap on the real-estate office (NurseryOfficeRoadTest)"},
    {"SubFormRebuildingListSub", "its menu entry shows only with a building due for rebuilding, which no kept store holds"},
    {"SubFormRebuildingSub", "opened from the rebuild candidates, whose entry no kept store shows"},
    {"SubFormReceiveSub", "not walked: the found items (FoundItemsRoadTest, NoticeKeysRoadTest)"},
    {"SubFormRecruitListSub", "not walked: opened from a job request (JobRoadTest)"},
    {"SubFormReviewSub", "not walked: the review request the kept road meets once"},
    {"SubFormSelectBuildingListSub", "not walked: opened by a tap on overlapping buildings (BuildingChoiceRoadTest)"},
    {"SubFormShopSub", "walk:items"},
    {"SubFormStockPriceListSub", "walk:later"},
    {"SubFormTalkSub", "the talk window: nothing to choose, Return reads it on (done on the way to the build menu)"},
    {"SubFormTouristInfoSub", "walk:items"},
    {"SubFormTownInfoSub", "walk:town"},
    {"SubFormTownMeetingInfoSub", "not walked: opened from a meeting request (MeetingRoadTest)"},
    {"SubFormTownRankSub", "walk:town"},
    {"SubFormTownRevitalizationExecuteSub", "not walked: a revitalization project's start (TownEventsRoadTest)"},
    {"SubFormUseItemBuildingSub", "not walked: opened by using an item on a building (ItemUseRoadTest)"},
    {"SubFormUseItemCitizenSub", "not walked: opened by using an item on residents (ResidentItemRoadTest)"},
    {"SubFormWeddingInfoSub", "not walked: opened by a tap on the wedding hall, which no kept store holds"},
    {"SubFormWeddingSub", "not walked: opened from a wedding consultation, which no kept store holds"},
    {"SubFormWeddingTopSub", "not walked: opened from a wedding consultation, which no kept store holds"},
    {"SubFormYearlyEventSub", "not walked: the yearly report (YearRoadTest)"},
};
// clang-format on

// The last session the kept road recorded (its store the furthest town).
int32_t LatestKeptSession() {
  int32_t last = 0;
  for (int32_t n = 1; n < 200; ++n)
    if (fs::exists(fs::path(ARDEL_GOLDEN_DIR) / ("second-road-year-" + std::to_string(n) + ".bin"))) last = n;
  return last;
}

class KeyWalk : public MenuScreensKeyWalkTest {
 protected:
  // Walks `targets` in the town continued from `store`; answers what each
  // met, by its place in `targets`.
  std::vector<Seen> WalkAll(const std::vector<RecordFile>& store, const std::vector<Target>& targets) {
    LayStore(store);
    MenuBase::selectingMenuButtonId_ = {0, 0, 0};
    std::vector<Seen> seen(targets.size());
    size_t next = 0;
    enum class Phase { TOWN, MENU, OPENING, SCREEN, LEAVING } phase = Phase::TOWN;
    bool crossRound = false;
    int32_t town = -1, since = 0, step = 0;
    std::vector<SDL_Keycode> path, walk;
    std::u16string under;
    SDL_Keycode held = 0;
    int32_t releaseAt = 0, clickUpAt = -1;
    std::pair<int32_t, int32_t> clickAt{};
    Player player;
    const bool keep = std::getenv("ARDEL_KEEP_CAPTURE") != nullptr;
    std::map<int32_t, std::string> shootAt;
    if (!keep) ReadNoScreen();
    auto finish = [&] { ++next, crossRound = false, phase = Phase::TOWN, since = 0; };
    PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
      if (held != 0 && town >= releaseAt) PushKey(held, false), held = 0;
      if (town == clickUpAt) PushMouse(SDL_MOUSEBUTTONUP, clickAt.first, clickAt.second);
      auto press = [&](SDL_Keycode k) { PushKey(k, true), held = k, releaseAt = town + 3; };
      if (town > 16000 || next >= targets.size()) return host.Quit();
      // With ARDEL_KEEP_CAPTURE, the frame of each element's first focus.
      if (const auto shot = shootAt.find(town); shot != shootAt.end())
        KeepCapture(host.Device()->ReadScreen(), shot->second);
      if (registered_.empty())
        for (const String& n : ScreenRegistry::Names()) registered_.insert(n.ToUtf8());
      ++since;
      const Target& target = targets[next];
      Seen& s = seen[next];
      auto* screen = dynamic_cast<SubFormEx*>(TopForm());
      switch (phase) {
        case Phase::TOWN:
          if (top != u"GameForm" && since % 40 == 0) press(SDLK_ESCAPE);  // a notice over the town
          if (top == u"GameForm" && since % 60 == 30) press(SDLK_m);
          if (top == u"MenuSub") phase = Phase::MENU, since = 0, step = 0, path.clear();
          if (since > 240) finish();  // the menu did not open
          break;
        case Phase::MENU: {
          auto* menu = dynamic_cast<MenuBase*>(TopForm());
          if (!menu) {
            if (since > 10) {
              phase = Phase::OPENING, since = 0, step = 0;
              under = String::FromUtf8(target.under).str();
            }
            break;
          }
          if (since == 30) {
            path = PathTo(*menu, target.entry);
            if (path.empty()) press(SDLK_ESCAPE), finish();
          }
          if (since > 30 && (since - 30) % 6 == 0 && step < static_cast<int32_t>(path.size()))
            press(path[static_cast<size_t>(step++)]);
          if (since > 400) press(SDLK_ESCAPE), finish();
          break;
        }
        case Phase::OPENING:
          // The keys on the screen the target is opened from, until it
          // stands on top.
          // stands on top; a talk on the way is read on by Return.
          if (since < 10 || since % 6 != 0) break;
          if (String(top).ToUtf8() == target.name || since > 400) {
            s.screen = top, phase = Phase::SCREEN, since = 0, step = 0;
          } else if (top == u"SubFormTalkSub") {
            if (since % 30 == 0) press(RET);
          } else if (since >= 30 && step < static_cast<int32_t>(target.then.size())) {
            press(target.then[static_cast<size_t>(step++)]);
          } else if (since > 30 + 6 * static_cast<int32_t>(target.then.size()) + 60) {
            s.screen = top, phase = Phase::SCREEN, since = 0, step = 0;
          }
          break;
        case Phase::SCREEN: {
          if (top != s.screen) {
            s.openedByArrows.insert(top);
            press(SDLK_ESCAPE), phase = Phase::LEAVING, since = 0;
            break;
          }
          auto* settings = dynamic_cast<SettingBase*>(TopForm());
          if (since == 1) walk = Walk(settings != nullptr);
          if (screen) {
            for (const auto& r : screen->KeyFocus_().Rects()) s.choosable.insert(r.uId_);
            if (const int32_t f = FocusedUid(*screen); f >= 0 && s.reached.insert(f).second && keep)
              shootAt[town + 2] = String(s.screen).ToUtf8() + "-" + std::to_string(f) + ".png";
            if (screen->CancelButtonShown()) s.cross = true;
          }
          if (settings) {
            for (const auto& item : settings->ListSettingItems)
              s.choosable.insert(kSettingRow + static_cast<int32_t>(item->ItemId));
            s.reached.insert(kSettingRow + static_cast<int32_t>(settings->ItemIdSelect));
            for (const auto& item : settings->ListSettingItems) {
              const auto at = s.values.emplace(static_cast<int32_t>(item->ItemId), item->SelectingValue).first;
              if (at->second != item->SelectingValue) s.changed = true;
            }
          }
          if (since < 30 || (since - 30) % 6 != 0) break;
          if (crossRound) {
            // The second opening: a click on its ✕.
            if (const auto at = CrossCentre()) {
              PushMouse(SDL_MOUSEBUTTONDOWN, at->first, at->second);
              clickAt = *at, clickUpAt = town + 3;
            }
            phase = Phase::LEAVING, since = 0;
          } else if (step < static_cast<int32_t>(walk.size()) &&
                     (step < kLeastWalk ||
                      !std::includes(s.reached.begin(), s.reached.end(), s.choosable.begin(), s.choosable.end()))) {
            press(walk[static_cast<size_t>(step++)]);
          } else {
            press(SDLK_ESCAPE);
            phase = Phase::LEAVING, since = 0;
          }
          break;
        }
        case Phase::LEAVING:
          if (top == under) {
            (crossRound ? s.leftByCross : s.left) = true;
            if (!crossRound && s.cross) {
              // Open it again, to leave by the ✕.
              crossRound = true, since = 0, step = 0;
              phase = target.then.empty() ? Phase::TOWN : Phase::OPENING;
            } else {
              finish();
            }
          } else if (since % 40 == 0 && since <= 120) {
            // A screen opened over another one (the medals due over the
            // medal list) goes back to it: Escape again.
            press(SDLK_ESCAPE);
          } else if (since > 160) {
            finish();
          }
          break;
      }
    });
    EXPECT_GE(town, 0) << "the continued town opened";
    return seen;
  }

  // The walk's verdict on each target, by name.
  void Check(const std::vector<Target>& targets, const std::vector<Seen>& seen, const std::string& family) {
    for (size_t i = 0; i < targets.size(); ++i) {
      const Seen& s = seen[i];
      const std::string name =
          std::string(targets[i].name) + " (menu entry " + std::to_string(static_cast<int32_t>(targets[i].entry)) + ")";
      EXPECT_EQ(String(s.screen).ToUtf8(), targets[i].name) << name << ": the keys did not open it";
      if (s.screen.empty()) continue;
      if (!kNothingChoosable.count(targets[i].name)) {
        EXPECT_FALSE(s.choosable.empty()) << name << ": no choosable element registered";
      }
      const auto known = kUnreached.find(s.screen);
      for (const int32_t uid : s.choosable) {
        if (known != kUnreached.end() && known->second.count(uid)) continue;
        EXPECT_TRUE(s.reached.count(uid)) << name << ": element " << uid << " not reached";
      }
      for (const auto& o : s.openedByArrows) ADD_FAILURE() << name << ": the arrows opened " << String(o).ToUtf8();
      EXPECT_FALSE(s.changed) << name << ": the walk changed a setting";
      EXPECT_TRUE(s.left) << name << ": Escape did not close it";
      if (s.cross) {
        EXPECT_TRUE(s.leftByCross) << name << ": a click on its ✕ did not close it";
      }
      std::cout << name << ": " << s.choosable.size() << " choosable (";
      for (const int32_t uid : s.choosable) std::cout << " " << uid;
      std::cout << " ), " << s.reached.size() << " reached" << (s.cross ? ", a ✕" : "")
                << (s.left ? ", left by Escape" : "") << (s.leftByCross ? ", left by the ✕" : "") << std::endl;
    }
    // Every screen of this family in the table is walked here.
    std::set<std::string> walked;
    for (const Target& t : targets) walked.insert(t.name);
    for (const auto& [screen, how] : kEveryScreen)
      if (how == "walk:" + family) {
        EXPECT_TRUE(walked.count(screen)) << screen << " is listed but not walked";
      }
    // Every registered screen has its row.
    EXPECT_FALSE(registered_.empty()) << "the program registered its screens";
    for (const std::string& r : registered_)
      EXPECT_TRUE(kEveryScreen.count(r)) << r << " is registered but neither walked nor listed with a reason";
    for (const auto& [screen, how] : kEveryScreen)
      EXPECT_TRUE(registered_.count(screen)) << screen << " is listed but the program registers no such screen";
  }

  std::set<std::string> registered_;
};

// clang-format off
TEST_F(KeyWalk, TheItemScreensAreWalkedByTheArrowsAndLeftByEscapeAndTheirCross) {
  const std::vector<Target> targets = {
      {B::ITEM_LIST, {}, "SubFormItemListSub"},
      // The medals due open over the list at once.
      {B::MEDAL, {}, "SubFormMedalGetListSub", "SubFormMedalListSub"},
      {B::MEDAL, {}, "SubFormMedalListSub"},
      {B::TOURIST_INFO, {}, "SubFormTouristInfoSub"},
      {B::SHOP, {}, "SubFormShopSub"}};
  Check(targets, WalkAll(GoldenStore(), targets), "items");
}

TEST_F(KeyWalk, TheTownScreensAreWalkedByTheArrowsAndLeftByEscapeAndTheirCross) {
  const std::vector<Target> targets = {
      {B::TOWN_INFO, {}, "SubFormTownInfoSub"},
      {B::PRECITIZEN_BOOK, {}, "SubFormPreCitizenBookSub"},
      {B::TOWN_RANK, {}, "SubFormTownRankSub"}};
  Check(targets, WalkAll(GoldenStore(), targets), "town");
}

TEST_F(KeyWalk, TheResidentScreensAreWalkedByTheArrowsAndLeftByEscapeAndTheirCross) {
  const std::vector<Target> targets = {
      {B::CITIZEN_LIST, {}, "SubFormCitizenListSub"},
      {B::CITIZEN_LIST, {D, RET}, "SubFormCitizenInfoSub", "SubFormCitizenListSub"}};
  Check(targets, WalkAll(GoldenStore(), targets), "residents");
}

TEST_F(KeyWalk, TheBuildingScreensAreWalkedByTheArrowsAndLeftByEscapeAndTheirCross) {
  const std::vector<Target> targets = {
      {B::BUILDING_LIST, {}, "SubFormBuildingTypeListSub"},
      {B::BUILDING_LIST, {RET}, "SubFormBuildingListSub", "SubFormBuildingTypeListSub"},
      {B::MATCHING_LIST, {}, "SubFormMatchingListSub"},
      {B::BUILD, {}, "SubFormChipModelListSub"},
      // Down chooses the first row, the road, and Return opens its chooser.
      {B::BUILD, {D, RET}, "SubFormBuildingRoadSub", "SubFormChipModelListSub"}};
  Check(targets, WalkAll(GoldenStore(), targets), "buildings");
}

TEST_F(KeyWalk, TheSystemScreensAreWalkedByTheArrowsAndLeftByEscapeAndTheirCross) {
  const std::vector<Target> targets = {
      {B::SETTINGS, {}, "SettingSub"},
      {B::MANUAL, {}, "SubFormManualSub"},
      {B::TERMINATE_GAME, {}, "SubFormDialogSub"}};
  Check(targets, WalkAll(GoldenStore(), targets), "system");
}

TEST_F(KeyWalk, TheScreensOfALaterTownAreWalkedByTheArrowsAndLeftByEscapeAndTheirCross) {
  const std::vector<Target> targets = {
      {B::STOCK_PRICE, {}, "SubFormStockPriceListSub"},
      {B::STOCK_PRICE, {RET}, "SubFormStockPriceSub", "SubFormStockPriceListSub"},
      {B::MISSION, {}, "SubFormMissionTopSub"},
      {B::REQUEST, {}, "SubFormAllCitizenRequestListSub"},
      {B::HIGH_SCORE, {}, "SubFormHighScoreSub"}};
  Check(targets, WalkAll(KeptSessionStore(LatestKeptSession()), targets), "later");
}
// clang-format on

}  // namespace menu_screens_key_walk
