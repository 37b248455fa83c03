// The main road replayed: the program's own input player plays a replay of
// taps on the bundled data in a stepped headless run (the clock moves one
// frame per frame and each frame waits for the loads it started), from the
// title through a new game into the town, where the first visitor waits at
// an empty house near the start: the player taps the house, opens its
// applicants and moves the visitor in (announced, and paid its moving-in
// bonus); then the main menu saves the game (both opened by clicks on their
// on-screen soft keys); after the notices that follow, the main menu's "建築" opens the build menu (whose
// first opening greets it with a talk, closed by a tap) and the town places
// a road, its camera and zoom where the player left them, one
// cursor at the view's centre and the ground's colours under the placing
// grid. Three cells of road are laid from a main road, a cafe from the
// build menu's shops is turned until its door faces that road and placed
// beside it, and back in the town its construction finishes: the
// new-building celebration shows, then the first cafe's reward, the two
// tourist guides the cafe opens by itself (one for each tourist kind that
// lists it, the cafe's slot bright with "効果UP"), each closed by "戻る",
// and the reward of its combination; after them the town draws the road's
// grey and the cafe, solid, on their cells. The main menu then saves the
// game again, and that last save is the road's result. The chosen
// frames show the expected screens, so a tap that no longer reaches its
// button shows, and the last save's bytes equal a kept golden save. The new
// game's second page is looked at as drawn (one cancel button, a resident
// with a head), the town shows blurred behind the moving-in notice and with
// its ground's colours after it, the newcomer's pop-up notice hangs at its
// place, and ARDEL_README_SHOT=<file> keeps a frame
// of the town for the README.
//
// The run cannot depend on the machine's speed: the stepped host moves every
// clock one frame per frame, each frame waits until the loads and saves it
// started have finished, the taps are played by frame number, and the game's
// generator is fixed while a replay plays.
//
// ARDEL_REPLAY_TRACE=1 prints the top form of every frame, and
// ARDEL_REPLAY_CAPTURE=<folder> writes a picture at each checked frame and
// every 50th, and ARDEL_REPLAY_TAPS="frame:x:y,..." plays those taps instead
// of the road's for ARDEL_REPLAY_FRAMES frames: together they find the
// places of new taps when the road is extended. A tap's frame counts the
// replay's records, and the checked frames count the frames drawn; some
// frames play more than one record, so the records run ahead (some 60 by
// the cafe's completion): the trace's last column, the records left to
// play, tells which record a frame has reached.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/text/Language.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/people/MoveIn.h"
#include "game/screens/facilities/SubFormTouristInfo.h"
#include "game/screens/visitors/SubFormNewCitizen.h"
#include "game/screens/visitors/SubFormPreCitizenList.h"
#include "game/state/PopUp.h"
#include "game/town/GameForm.h"
#include "tests/program/ProgramReplay.h"
#include "tests/support/Sanitized.h"

using namespace ardel::testing::replay;

namespace {

// The road: each tap, and the top form's type expected at frames after it.
// clang-format off
const std::vector<Tap> kRoad = {
    {30, 320, 340},  // the title's start
    {90, 313, 198},  // slot 1, empty: "はじめから"
    {150, 310, 150},  // the first map
    {310, 320, 432},  // "OK": the new game is built and the town opens
    // The first visitor previews an empty house near the start (at the
    // first view's upper left) and waits at it: a tap on the house chooses
    // it, a second opens its applicants, and a tap on the one row moves the
    // visitor in. "OK" closes the new resident's announcement.
    {510, 195, 115},
    {570, 195, 115},
    {660, 250, 100},
    {780, 415, 418},
    // The newcomer's talk, "受け取る" for its moving-in bonus (60万), the
    // secretary's talk page by page and the trophy it ends with (the last
    // tap falls on the town's open ground, after it).
    {839, 320, 300},
    {899, 320, 300},
    {959, 320, 300},
    {1019, 320, 300},
    {1079, 320, 300},
    {1139, 320, 300},
    // Back in the town: "メニュー" clicked on its on-screen soft key opens the
    // main menu, whose "セーブ" (its left soft key, clicked likewise) saves
    // the game; "OK" closes the notice of the finished save.
    {1246, 605, 452},
    {1326, 40, 452},
    {1396, 320, 360},
    // The build menu as a player opens it: "メニュー", the main menu's
    // "建築" (its top-left button); the next tap closes the talk that greets
    // its first opening; the menu opens with no row chosen, so the list's
    // "道" is tapped twice, chosen and confirmed; then "道" among the kinds
    // of road, chosen and confirmed: the town asks where the road starts.
    {1554, 605, 452},
    {1624, 60, 22},
    {1694, 320, 300},
    {1754, 200, 105},
    {1814, 200, 105},
    {1894, 255, 140},
    {1954, 255, 140},
    // The road: its start cell (13, 15) beside the cursor, "開始", its end
    // cell (13, 12) on the main road, "決定" (three new cells).
    {2054, 250, 330},
    {2134, 245, 340},
    {2204, 464, 168},
    {2274, 320, 340},
    // The cafe: "一覧" opens the build menu again, its "店舗" tab, "喫茶店";
    // cell (12, 14) beside the new road, where its door faces away from
    // it ("道がない"); "回転" three times turns the door to the road, and
    // "決定" places it.
    {2344, 30, 452},
    {2424, 255, 38},
    {2484, 200, 105},
    // Its first choice gives the secretary's advice over the town: a tap
    // closes it.
    {2554, 320, 300},
    {2614, 176, 264},
    {2644, 395, 340},
    {2674, 395, 340},
    {2704, 395, 340},
    {2744, 245, 340},
    // "戻る": back in the town, where the cafe is built; a tap closes its
    // celebration, and "受け取る" takes the first cafe's reward (100万). The
    // first cafe raises the two tourist kinds that list it, and each opens
    // the tourist guide by itself: "戻る" (its right soft key) closes the
    // one in front, then the other; "受け取る" then takes the reward of the
    // cafe beside a flower bed (50万).
    {2794, 605, 452},
    {2954, 320, 300},
    {3024, 318, 313},
    {3094, 605, 452},
    {3164, 605, 452},
    {3234, 318, 313},
    // The cursor, left on the cafe's cell since it was placed, moves to the
    // grass beside it (a cell under the cursor is drawn lit).
    {3294, 150, 190},
    // "メニュー", "セーブ" and the finished save's "OK" again.
    {3344, 605, 452},
    {3414, 40, 452},
    {3484, 320, 360},
};
// clang-format on
// The frame at which the town asks where the new road starts (its
// placing state, whose soft keys are "一覧" and "戻る").
constexpr int32_t kRoadAskedAt = 2012;
// clang-format off
const std::map<int32_t, std::u16string> kExpected = {
    {20, u"TitleForm"},
    {70, u"SubFormSaveSlotSelectSub"},
    {220, u"SubFormGameStartSub"},
    {430, u"GameForm"},
    {600, u"SubFormPreCitizenListSub"},
    {700, u"SubFormNewCitizenSub"},
    {800, u"SubFormTalkSub"},
    {850, u"SubFormGetSub"},
    {950, u"SubFormTalkSub"},
    {1030, u"SubFormGetSub"},
    {1100, u"GameForm"},
    {1273, u"MenuSub"},
    {1333, u"SubFormDialogSaveSub"},
    {1388, u"GameForm"},
    {1562, u"MenuSub"},
    {1652, u"SubFormTalkSub"},
    {1682, u"SubFormChipModelListSub"},
    {1772, u"SubFormChipModelListSub"},
    {1862, u"SubFormBuildingRoadSub"},
    {kRoadAskedAt, u"GameForm"},
    {2362, u"SubFormChipModelListSub"},
    {2572, u"GameForm"},
    {2872, u"SubFormNewBuildingSub"},
    {2952, u"SubFormGetSub"},
    {3012, u"SubFormTouristInfoSub"},
    {3082, u"SubFormTouristInfoSub"},
    {3152, u"SubFormGetSub"},
    {3222, u"GameForm"},
    {3332, u"MenuSub"},
    {3392, u"SubFormDialogSaveSub"},
    {3462, u"GameForm"},
};
// clang-format on
// The replay's length.
constexpr int32_t kFrames = 3572;
// The frames between which each of the menu's saves runs (while the menu
// is open and its notice shows), and the frame at which the record it
// wrote to the slot is read back, back in the town; the last is the road's
// result.
struct MenuSave {
  int32_t from, to, readAt;
};
constexpr MenuSave kMenuSaves[] = {{1263, 1378, 1383}, {3312, 3437, 3447}};

// The frame at which the new game's second page (the town's name, the first
// resident and the pickers) has been looked at, and the frame of the town
// the README shows (ARDEL_README_SHOT=<file> writes it there), the visitor
// at its house and the first hint alone at the lower left.
constexpr int32_t kSetupLookAt = 230;
constexpr int32_t kTownShotAt = 400;
// The town looked at under the moving-in bonus's notice, and again once the
// notices and the talks are closed.
constexpr int32_t kBehindNoticeAt = 850;
constexpr int32_t kTownAgainAt = 1136;
// The town just before the main menu opens, and with the menu open.
constexpr int32_t kBeforeMenuAt = 1502, kMenuOpenAt = 1552;
// The build menu's kinds of road, open over the town just before it places.
constexpr int32_t kBeforePlacingAt = 1862;
// The town placing the cafe (the road laid), and once the cafe is placed.
constexpr int32_t kCafeAskedAt = 2572, kCafePlacedAt = 2732;
// The town back in its main state after the celebration, and after the last
// save (the cafe built, nothing over it).
constexpr int32_t kAfterCelebrationAt = 3222, kTownSavedAt = 3472;
// The town just before the cafe's construction finishes, and the
// celebration over it once it has (the clock stands still under it).
constexpr int32_t kBeforeFinishAt = 2832, kCelebrationAt = 2872;
// The two tourist guides the first cafe opens by itself: both standing, the
// first in front; then the second alone.
constexpr int32_t kGuidesAt = 3012, kSecondGuideAt = 3082;

// The move-in: the applicants screen open on the house the visitor waits
// at, the new resident's announcement over the town, and the moving-in
// bonus's notice made (the bonus paid).
constexpr int32_t kApplicantsAt = 640, kAnnouncedAt = 720, kBonusPaidAt = kBehindNoticeAt;

// The road's grey under the afternoon's warmer, lighter light, in which the
// last save is made (AFA9A2 on the paving's lightest cell).
bool LitRoadGrey(int32_t r, int32_t g, int32_t b) {
  return std::abs(r - g) < 10 && std::abs(g - b) < 14 && r > 100 && r < 195;
}

// The town's camera as the drawn frame has it.
struct TownView {
  int32_t camX = 0, camY = 0, scale = 0;
  POS cell{-1, -1};
  bool seen = false;
};
TownView TownViewNow() {
  const GameForm* town = GameForm::current_;
  if (town == nullptr) return {};
  return {town->camX_, town->camY_, town->scale_, town->curCelPos_, true};
}

// The tourist levels of the four kinds, as the installed services keep them.
std::vector<int32_t> TouristLevels() {
  std::vector<int32_t> levels;
  for (int32_t i = 0; i < 4; ++i) levels.push_back(Service<MapServices>::Get()->GetTouristLevel(i));
  return levels;
}
// The tourist guides on the form stack, topmost first: the type each was
// opened for (-1 for none).
std::vector<int32_t> GuidesOnTheStack() {
  std::vector<int32_t> types;
  const auto forms = FormManager::GetInstance();
  for (int32_t i = forms->GetFormsNum() - 1; i >= 0; --i) {
    auto* g = dynamic_cast<SubFormTouristInfoSub*>(forms->GetForm(i).get());
    if (g == nullptr || !g->CheckUsable()) continue;
    types.push_back(g->newChipModel_ && g->newChipModel_->data_ ? g->newChipModel_->data_->id_ : -1);
  }
  return types;
}

class ReplayRoadTest : public ProgramReplayTest {};

TEST_F(ReplayRoadTest, TheReplayedRoadReachesEachScreenFromTheTitleToTheTown) {
  WriteReplay(kRoad, kFrames);
  std::map<int32_t, std::u16string> seen;
  std::vector<ByteArray> saves;
  ByteArray savedBefore;
  TownFrame roadAsked, roadLaid, cafePlaced, afterCelebration, townSaved, beforeFinish, celebration;
  ActionReplay::Modes guard = ActionReplay::Modes::None;
  stage::ui::RgbaPixels setup;
  stage::ui::RgbaPixels townShot, behindNotice, townAgain, beforeMenu, menuOpen;
  std::u16string roadLeftKey, roadRightKey;
  stage::ui::RgbaPixels placing;
  TownView firstTown, beforePlacing, whilePlacing;
  POS startCell{-1, -1};
  // The move-in chosen by the player.
  std::shared_ptr<MapBuilding> house;
  int32_t applicantRows = -1;
  MoveIn::LivingBonus bonus;
  std::string applicant, announced;
  // The tourist guides: the screen in front and the guides on the stack
  // (each with the type it was opened for), and the tourist levels before
  // the cafe's construction finishes and with the guides open.
  stage::ui::RgbaPixels guide, secondGuide;
  std::vector<int32_t> guidesStanding, guidesLeft;
  std::vector<int32_t> levelsBefore, levelsWithGuides;
  int64_t moneyBeforeMoveIn = -1, moneyAfterMoveIn = -1;
  const char* readmeShot = std::getenv("ARDEL_README_SHOT");
  const char* captures = std::getenv("ARDEL_REPLAY_CAPTURE");
  // The frames whose screen the road reads.
  readFrames_ = std::set<int32_t>{kRoadAskedAt,   kCafeAskedAt,  kCafePlacedAt, kAfterCelebrationAt, kBeforeFinishAt,
                                  kCelebrationAt, kTownSavedAt,  kSetupLookAt,  kTownShotAt,         kBehindNoticeAt,
                                  kTownAgainAt,   kBeforeMenuAt, kMenuOpenAt,   kGuidesAt,           kSecondGuideAt};
  const int32_t played = Play([&](int32_t at, const std::u16string& name, platform::SdlHost& host) {
    if (at >= 0 && kExpected.count(at)) seen[at] = name;
    // A replay keeps the player's files safe: the store writes nothing while
    // it plays. The menu's save is let through (the files it writes are the
    // replay's, which the program removes when it quits).
    for (const MenuSave& save : kMenuSaves) {
      if (at == save.from) {
        if (&save == &kMenuSaves[0]) savedBefore = SavedRecord();
        guard = ActionReplay::Mode();
        ActionReplay::SetMode(ActionReplay::Modes::None);
      }
      if (at == save.to) ActionReplay::SetMode(guard);
      if (at == save.readAt) saves.push_back(SavedRecord());
    }
    if (at == kRoadAskedAt) roadAsked = TownFrameNow(host);
    if (at == kCafeAskedAt) roadLaid = TownFrameNow(host);
    if (at == kCafePlacedAt) cafePlaced = TownFrameNow(host);
    if (at == kAfterCelebrationAt) afterCelebration = TownFrameNow(host);
    if (at == kBeforeFinishAt) beforeFinish = TownFrameNow(host);
    if (at == kCelebrationAt) celebration = TownFrameNow(host);
    if (at == kTownSavedAt) townSaved = TownFrameNow(host);
    if (at == kSetupLookAt) setup = host.Device()->ReadScreen();
    if (at == kTownShotAt) townShot = host.Device()->ReadScreen();
    if (at == kBehindNoticeAt) behindNotice = host.Device()->ReadScreen();
    if (at == kTownAgainAt) townAgain = host.Device()->ReadScreen();
    if (at == kBeforeMenuAt) beforeMenu = host.Device()->ReadScreen();
    if (at == kMenuOpenAt) menuOpen = host.Device()->ReadScreen();
    if (at == kTownShotAt) {
      firstTown = TownViewNow();
      if (const GameForm* town = GameForm::current_; town != nullptr && town->map_ != nullptr &&
                                                     town->map_->mapData_ != nullptr &&
                                                     town->map_->mapData_->pos_.Length() >= 2) {
        startCell = POS{town->map_->mapData_->pos_[0], town->map_->mapData_->pos_[1]};
      }
    }
    if (at == kApplicantsAt) {
      if (auto* list = dynamic_cast<SubFormPreCitizenListSub*>(FormManager::GetInstance()->GetTopForm().get())) {
        house = list->Shown();
        applicantRows = list->citizen1HeadImgIdList_.Length();
        if (!list->livingBonusList_.empty()) bonus = list->livingBonusList_[0];
        if (house && !house->preCitizenList_.empty() && house->preCitizenList_[0].Length() > 0 &&
            house->preCitizenList_[0][0])
          applicant = house->preCitizenList_[0][0]->id_.ToUtf8();
      }
      moneyBeforeMoveIn = AppData::GetInstance().GetMoney();
    }
    if (at == kAnnouncedAt) {
      if (auto* notice = dynamic_cast<SubFormNewCitizenSub*>(FormManager::GetInstance()->GetTopForm().get()))
        announced = notice->NewCitizen() ? notice->NewCitizen()->id_.ToUtf8() : std::string();
    }
    if (at == kBonusPaidAt) moneyAfterMoveIn = AppData::GetInstance().GetMoney();
    if (at == kBeforeFinishAt) levelsBefore = TouristLevels();
    if (at == kGuidesAt) {
      guide = host.Device()->ReadScreen();
      guidesStanding = GuidesOnTheStack();
      levelsWithGuides = TouristLevels();
    }
    if (at == kSecondGuideAt) {
      secondGuide = host.Device()->ReadScreen();
      guidesLeft = GuidesOnTheStack();
    }
    if (at == kBeforePlacingAt) beforePlacing = TownViewNow();
    if (at == kRoadAskedAt) {
      whilePlacing = TownViewNow();
      placing = host.Device()->ReadScreen();
      roadLeftKey = stage::ui::Canvas::GetInstance()->GetSoftLabelL().OrEmpty();
      roadRightKey = stage::ui::Canvas::GetInstance()->GetSoftLabelR().OrEmpty();
    }
    if (at == kTownShotAt && readmeShot)
      platform::StbImageCodec().WritePng(host.Device()->ReadScreen(), String::FromUtf8(readmeShot));
    if (at >= 0 && (kExpected.count(at) || at % 50 == 0) && captures) {
      platform::StbImageCodec().WritePng(
          host.Device()->ReadScreen(),
          String::FromUtf8(std::string(captures) + "/road-" + std::to_string(at) + ".png"));
    }
  });
  const int32_t start = played;
  EXPECT_GE(start, 0) << "the replay played";
  for (const auto& [at, name] : kExpected) {
    EXPECT_EQ(String(seen[at]).ToUtf8(), String(name).ToUtf8()) << "the top form at frame " << at;
  }
  // The move-in the player chose: the house's one applicant moved in (the
  // house took its lived-in model with the applicant as its resident), was
  // announced, and was paid its living bonus, which a kind new to the town
  // takes in money.
  ASSERT_TRUE(house) << "the house's second tap opened its applicants";
  EXPECT_EQ(applicantRows, 1);
  EXPECT_FALSE(applicant.empty());
  EXPECT_EQ(announced, applicant) << "the newcomer's announcement";
  EXPECT_FALSE(house->modelData_->IsModelCategory(ChipModelData::CATEGORY::EMPTY_HOUSE)) << "the house is lived in";
  ASSERT_EQ(house->citizenList_.size(), 1u);
  EXPECT_EQ(house->citizenList_[0]->id_.ToUtf8(), applicant) << "the applicant lives in the house";
  EXPECT_TRUE(house->preCitizenList_.empty());
  EXPECT_EQ(bonus.type_, MoveIn::LIVING_BONUS_TYPE::MONEY);
  EXPECT_GT(bonus.value_, 0);
  EXPECT_EQ(moneyAfterMoveIn - moneyBeforeMoveIn, bonus.value_) << "the living bonus was paid";
  // The new game's second page as the player sees it: the window has no
  // cancel button at its top-right corner (the entry screens' windows show
  // none; "戻る" goes back), and the first resident stands whole, with a
  // head (dark hair over skin) above the body.
  ASSERT_EQ(setup.width, 640);
  EXPECT_EQ(RedColumns(setup, 380, 15, 640, 80), 0) << "no cancel button on the window";
  EXPECT_GT(PixelsNear(setup, 290, 150, 350, 195, 0x3A2818, 12), 40) << "the resident's hair";
  EXPECT_GT(PixelsNear(setup, 290, 150, 350, 195, 0xF2C9A0, 12), 30) << "the resident's face";
  // The town under the moving-in notice, while its first houses are being
  // built: the strip left of the notice's window shows the town's grass,
  // nothing black, and blurred (far fewer sharp edges than the same strip
  // of the town on top).
  ASSERT_EQ(townShot.width, 640);
  ASSERT_EQ(behindNotice.width, 640);
  EXPECT_EQ(PixelsWhere(behindNotice, 0, 110, 85, 420, Black), 0) << "the town behind the notice is drawn";
  EXPECT_GT(PixelsWhere(behindNotice, 0, 110, 85, 420, Grass), 2000) << "the town's grass behind the notice";
  EXPECT_GT(SharpEdges(townShot, 0, 110, 85, 420), 100) << "the town on top is sharp";
  EXPECT_LT(SharpEdges(behindNotice, 0, 110, 85, 420), SharpEdges(townShot, 0, 110, 85, 420) / 4)
      << "the town behind the notice is blurred";
  // The first town shows its hint at the lower left, in its frame (the
  // blue border round the whole box, 2 pixels a unit) with the hint's text
  // laid out on one line inside it, not in a column of tiny glyphs.
  EXPECT_GT(PixelsWhere(townShot, 0, 355, 365, 425, NoticeBlue), 800) << "the hint's frame";
  EXPECT_GT(PixelsWhere(townShot, 50, 380, 300, 412, Black), 150) << "the hint's text on its line";
  EXPECT_EQ(PixelsWhere(townShot, 0, 330, 360, 358, Black), 0) << "nothing of the hint above its frame";
  // Back in the town after the notices and the talk: the ground keeps its
  // colours (grass and sand under the grid, not white), and the town is no
  // longer blurred.
  ASSERT_EQ(townAgain.width, 640);
  const int32_t noticeLeft = 640 - 2 * PopUp::GetWidth();
  EXPECT_GT(PixelsWhere(townAgain, 0, 110, noticeLeft, 430, Grass), 15000) << "the grass after the notices";
  EXPECT_GT(PixelsWhere(townAgain, 0, 110, noticeLeft, 430, RoadGrey), 10000) << "the roads after the notices";
  EXPECT_LT(PixelsWhere(townAgain, 0, 110, noticeLeft, 430, White), 10000)
      << "only the grid and the sea's light are white";
  EXPECT_GT(SharpEdges(townAgain, 0, 110, 85, 420), 100) << "the town on top again is sharp";
  // The newcomer's pop-up notice hangs from the top bar at the screen's
  // right edge: its frame (a blue border, white inside) stands in its width
  // (2 pixels a unit) from the right edge, below the bar, and nothing of it
  // left of there.
  EXPECT_GT(PixelsWhere(townAgain, noticeLeft, 100, 640, 110 + 2 * PopUp::GetHeight(), NoticeBlue), 1000)
      << "the notice's border";
  EXPECT_GT(PixelsWhere(townAgain, noticeLeft, 100, 640, 110 + 2 * PopUp::GetHeight(), White), 10000)
      << "the notice's inside";
  EXPECT_EQ(PixelsWhere(townAgain, 0, 100, noticeLeft, 110 + 2 * PopUp::GetHeight(), NoticeBlue), 0)
      << "nothing of the notice left of its place";
  EXPECT_GT(PixelsWhere(townAgain, 632, 120, 640, 200, NoticeBlue), 40) << "the notice reaches the right edge";
  // The main menu shows its column of buttons at the left (the town there
  // has little of their green), and "建築" in it opened the build menu.
  ASSERT_EQ(beforeMenu.width, 640);
  ASSERT_EQ(menuOpen.width, 640);
  const int32_t greenBefore = PixelsWhere(beforeMenu, 0, 0, 128, 240, MenuGreen);
  const int32_t greenOpen = PixelsWhere(menuOpen, 0, 0, 128, 240, MenuGreen);
  EXPECT_GT(greenOpen, 4000) << "the main menu's buttons";
  EXPECT_GT(greenOpen, 3 * greenBefore) << "the main menu's buttons, not the town's grass";
  // Once "道" is chosen twice, the town is placing a road: its soft keys
  // are the placing state's.
  EXPECT_EQ(String(roadLeftKey).ToUtf8(), "一覧") << "the town places a road";
  EXPECT_EQ(String(roadRightKey).ToUtf8(), "戻る") << "the town places a road";
  // A new game's town opens on its start cell, at the view's centre.
  ASSERT_TRUE(firstTown.seen);
  EXPECT_EQ(firstTown.cell.X, startCell.X) << "the town opens on its start cell";
  EXPECT_EQ(firstTown.cell.Y, startCell.Y) << "the town opens on its start cell";
  // Placing keeps the camera and the zoom the player left the town with.
  ASSERT_TRUE(beforePlacing.seen && whilePlacing.seen);
  EXPECT_EQ(whilePlacing.camX, beforePlacing.camX) << "the camera stays where it was";
  EXPECT_EQ(whilePlacing.camY, beforePlacing.camY) << "the camera stays where it was";
  EXPECT_EQ(whilePlacing.scale, beforePlacing.scale) << "the zoom stays";
  EXPECT_EQ(whilePlacing.scale, firstTown.scale) << "the zoom stays";
  // The town placing a road, as drawn: the ground keeps its colours under
  // the grid (grass, not a white veil), and at the view's centre one
  // refusing cursor (grey, with a red cross) and no other cursor.
  ASSERT_EQ(placing.width, 640);
  EXPECT_GT(PixelsWhere(placing, 0, 110, 520, 390, Grass), 30000) << "the grass under the placing grid";
  EXPECT_LT(PixelsWhere(placing, 0, 110, 520, 390, White), 12000) << "only the grid's lines are white";
  EXPECT_GT(PixelsNear(placing, 312, 236, 376, 300, 0xA8ACB2, 10), 150) << "the refusing cursor";
  EXPECT_GT(PixelsNear(placing, 312, 236, 376, 300, 0xE04848, 20), 40) << "its red cross";
  // (The price beside it is drawn in yellow digits too: a second, yellow
  // cursor would add some 500 pixels to them.)
  EXPECT_LT(PixelsNear(placing, 300, 220, 460, 300, 0xF0C030, 10), 150) << "no second cursor beside it";
  // Before the road, its cells show the ground (grass under the grid); after
  // the celebration they show the road's grey, and the cafe stands built on
  // its cell, drawn solid (its green roof, not the ground behind showing
  // through as while it was built).
  ASSERT_EQ(roadAsked.pixels.width, 640);
  ASSERT_EQ(townSaved.pixels.width, 640);
  for (const POS& p : kNewRoad) {
    SCOPED_TRACE(::testing::Message() << "cell (" << p.X << ", " << p.Y << ")");
    EXPECT_GT(CellPixels(roadAsked, p, Grass), 150) << "grass before the road";
    EXPECT_LT(CellPixels(roadAsked, p, RoadGrey), 100) << "no road before it";
    EXPECT_GT(CellPixels(afterCelebration, p, RoadGrey), 200) << "the road after the celebration";
    EXPECT_GT(CellPixels(townSaved, p, LitRoadGrey), 200) << "the road in the saved town";
  }
  EXPECT_LT(CafeRoofPixels(roadAsked), 200) << "no cafe on its cell before";
  EXPECT_EQ(afterCelebration.cafeTop, kCafeModel) << "the cafe stands on its cell";
  EXPECT_FALSE(afterCelebration.cafeBuilding) << "its construction finished";
  // (Right after the celebration the cafe's pop-ups cover it.)
  // The last save ends in the clock's fourth hour, whose daylight draws the
  // roof lighter than the morning does.
  EXPECT_GT(CafeRoofPixels(townSaved, 0x73B875), 1500) << "the built cafe is drawn solid";
  // The road's three cells cost 15万 and the cafe 150万 (the clock stands
  // still while the town places, so nothing else comes in or goes out).
  EXPECT_EQ(roadAsked.money - roadLaid.money, 15) << "the road's price";
  EXPECT_EQ(roadLaid.money - cafePlaced.money, 150) << "the cafe's price";
  // The first cafe's completion script pays 100万 and the cafe's matching
  // with the flower bed beside it 50万, both credited as their reward
  // screens are made.
  EXPECT_EQ(celebration.money - beforeFinish.money, 100 + 50) << "the cafe's completion and matching rewards";
  // The first cafe raised the levels of the two tourist kinds that list it
  // (and no other), and opened one tourist guide for each, both for the
  // cafe; "戻る" closed the one in front and left the other, and the second
  // "戻る" closed that (the reward after them is on top at its frame).
  ASSERT_EQ(levelsBefore.size(), 4u);
  ASSERT_EQ(levelsWithGuides.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(levelsWithGuides[i] - levelsBefore[i], i < 2 ? 1 : 0) << "tourist level " << i;
  }
  EXPECT_EQ(guidesStanding, (std::vector<int32_t>{kCafeModel, kCafeModel})) << "two guides, for the cafe";
  EXPECT_EQ(guidesLeft, std::vector<int32_t>{kCafeModel}) << "one guide left after the first \"戻る\"";
  // The guide as drawn: the 245 x 236 window centred at two pixels a unit,
  // row i's slot j a 42 x 36 panel at (12 + 45 j, 37 + 52 i). The cafe is
  // the first slot of the first two rows (the kinds that list it): a bright
  // panel with "効果UP" in yellow; every other slot is dark with "未設置" in
  // red. Both guides show it so.
  for (const stage::ui::RgbaPixels* shown : {&guide, &secondGuide}) {
    SCOPED_TRACE(shown == &guide ? "the guide in front" : "the second guide");
    ASSERT_EQ(shown->width, 640);
    const int32_t x0 = (640 - 2 * 245) / 2, y0 = (480 - 2 * 236) / 2;
    for (int32_t row = 0; row < 4; ++row) {
      for (int32_t slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(::testing::Message() << "row " << row << ", slot " << slot);
        const int32_t px = x0 + 2 * (12 + 45 * slot), py = y0 + 2 * (37 + 52 * row);
        const bool built = slot == 0 && row < 2;
        const int32_t bright = PixelsNear(*shown, px, py, px + 84, py + 72, 0xE4A28B, 12);
        const int32_t dark = PixelsNear(*shown, px, py, px + 84, py + 72, 0x59534D, 12);
        const int32_t yellow = PixelsNear(*shown, px, py, px + 84, py + 72, 0xCCCC00, 24);
        const int32_t red = PixelsNear(*shown, px, py, px + 84, py + 72, 0xCC0000, 24);
        if (built) {
          EXPECT_GT(bright, 84 * 72 / 4) << "the built panel";
          EXPECT_GT(yellow, 20) << "効果UP";
          EXPECT_EQ(red, 0) << "no 未設置";
        } else {
          // (a facility's picture, drawn over the panel, may hide most of it)
          EXPECT_GT(dark, 84 * 72 / 10) << "the dark panel";
          EXPECT_GT(red, 20) << "未設置";
          EXPECT_EQ(yellow, 0) << "no 効果UP";
        }
      }
    }
  }
  ASSERT_EQ(saves.size(), std::size(kMenuSaves));
  EXPECT_TRUE(savedBefore.IsNull() || savedBefore.Length() == 0) << "nothing saved the game before the menu";
  for (const ByteArray& saved : saves) {
    ASSERT_FALSE(saved.IsNull()) << "the menu saved the game";
    ASSERT_GT(saved.Length(), 0) << "the save record was written";
  }
  const ByteArray& saved = saves.back();
  EXPECT_FALSE(saved.Length() == saves.front().Length() &&
               std::equal(saved.begin(), saved.end(), saves.front().begin()))
      << "the last save holds the town as it grew";
  const std::vector<uint8_t> bytes(saved.begin(), saved.end());
  const fs::path golden = GoldenSave();
  if (std::getenv("ARDEL_REGENERATE_GOLDEN")) {
    fs::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  ASSERT_TRUE(fs::exists(golden)) << golden << " is missing: run once with ARDEL_REGENERATE_GOLDEN=1";
  const std::vector<uint8_t> kept = ReadFile(golden);
  ASSERT_EQ(bytes.size(), kept.size()) << "the road's save differs in length from the golden save";
  const auto diff = std::mismatch(bytes.begin(), bytes.end(), kept.begin());
  EXPECT_TRUE(diff.first == bytes.end()) << "the road's save differs from the golden save at byte "
                                         << (diff.first - bytes.begin());
}

// Two runs of the program in one process, as two tests of this program run
// whole: the second starts as a fresh program does, whatever the first drew,
// built and kept (its generators, its screens' and the town's statics, its
// caches). Both play the road into the new game's town and through its
// first move-in, and each frame's top form, the new game's first resident
// and the town under the moving-in bonus's notice are the same.
struct FreshRun {
  std::vector<std::u16string> tops;
  stage::ui::RgbaPixels setup, behindNotice;
  int32_t played = -1;
};
constexpr int32_t kFreshFrames = kBehindNoticeAt + 40;
// The road's taps through the move-in, up to its bonus's notice.
constexpr std::ptrdiff_t kTapsToTheBonus = 9;

TEST_F(ReplayRoadTest, ASecondRunInTheSameProcessPlaysAsTheFirst) {
  if (ardel::testing::kSanitized)
    GTEST_SKIP() << "two whole runs compared frame by frame: the plain build checks the same determinism";
  const std::vector<Tap> intoTheTown(kRoad.begin(), kRoad.begin() + kTapsToTheBonus);
  const std::vector<uint8_t> replay = ReplayFile(Records(intoTheTown, kFreshFrames), StartingStore());
  auto run = [&] {
    PutReplay(replay);
    FreshRun r;
    readFrames_ = std::set<int32_t>{kSetupLookAt, kBehindNoticeAt};
    r.played = Play([&](int32_t at, const std::u16string& name, platform::SdlHost& host) {
      if (at < 0) return;
      r.tops.push_back(name);
      if (at == kSetupLookAt) r.setup = host.Device()->ReadScreen();
      if (at == kBehindNoticeAt) r.behindNotice = host.Device()->ReadScreen();
    });
    return r;
  };
  const FreshRun first = run();
  // As between two tests of this program: what the fixture sets up and
  // clears around a run (the scratch folder, the replay tool, the host's
  // layers and the quit flag), and nothing of the game.
  TearDown();
  SetUp();
  const FreshRun second = run();
  ASSERT_GE(first.played, kBehindNoticeAt);
  ASSERT_EQ(first.tops.size(), second.tops.size());
  for (size_t at = 0; at < first.tops.size(); ++at) {
    ASSERT_EQ(String(second.tops[at]).ToUtf8(), String(first.tops[at]).ToUtf8()) << "the top form at frame " << at;
  }
  EXPECT_EQ(String(second.tops[kBehindNoticeAt]).ToUtf8(), "SubFormGetSub") << "the moving-in bonus";
  ASSERT_EQ(first.setup.width, 640);
  ASSERT_EQ(second.setup.width, 640);
  EXPECT_TRUE(std::equal(first.setup.data.begin(), first.setup.data.end(), second.setup.data.begin()))
      << "the same first resident";
  ASSERT_EQ(second.behindNotice.width, 640);
  EXPECT_TRUE(
      std::equal(first.behindNotice.data.begin(), first.behindNotice.data.end(), second.behindNotice.data.begin()))
      << "the same town behind the notice";
}

// The title's "終了" clicked on its on-screen button, as a player clicks it,
// asks "ゲームを終了します"; the answer is clicked at frame 100. The run keeps
// the top form at frames 60 (the question) and 140, and the frames played.
struct QuitRun {
  std::u16string asked, after;
  int32_t played = -1;
  // The question's right soft key and the caption the pad draws for it, and
  // the text its yes button draws.
  std::u16string backLabel, backCaption, yesText;
};
constexpr int32_t kQuitFrames = 240;

TEST_F(ReplayRoadTest, ClickingTheTitlesQuitButtonAndYesEndsTheGame) {
  WriteReplay({{40, 605, 452}, {100, 200, 360}}, kQuitFrames);
  QuitRun run;
  run.played = Play([&](int32_t at, const std::u16string& name, platform::SdlHost&) {
    if (at == 60) run.asked = name;
    if (at == 140) run.after = name;
  });
  EXPECT_EQ(String(run.asked).ToUtf8(), "SubFormDialogSub") << "the click on \"終了\" asks first";
  // Yes removes every form, and the program ends long before the replay.
  EXPECT_GT(run.played, 60);
  EXPECT_LT(run.played, 140) << "the game ended on yes";
}

TEST_F(ReplayRoadTest, ClickingTheTitlesQuitButtonAndNoKeepsTheTitle) {
  WriteReplay({{40, 605, 452}, {100, 440, 360}}, kQuitFrames);
  QuitRun run;
  run.played = Play([&](int32_t at, const std::u16string& name, platform::SdlHost&) {
    if (at == 60) {
      run.asked = name;
      run.backLabel = stage::ui::Canvas::GetInstance()->GetSoftLabelR().OrEmpty();
      run.backCaption = stage::util::Language::TranslateSoftLabel(String(run.backLabel)).OrEmpty();
      run.yesText = stage::util::Language::TranslateText(String(u"はい"), true).OrEmpty();
    }
    if (at == 140) run.after = name;
  });
  // The Japanese game shows its Japanese captions: the soft key and the
  // dialog's button are not turned into English.
  EXPECT_EQ(String(run.backLabel).ToUtf8(), "戻る");
  EXPECT_EQ(String(run.backCaption).ToUtf8(), "戻る") << "the caption the pad draws";
  EXPECT_EQ(String(run.yesText).ToUtf8(), "はい");
  EXPECT_EQ(String(run.asked).ToUtf8(), "SubFormDialogSub") << "the click on \"終了\" asks first";
  EXPECT_EQ(String(run.after).ToUtf8(), "TitleForm") << "no goes back to the title";
  EXPECT_GE(run.played, kQuitFrames - 10) << "the game went on to the replay's end";
}

}  // namespace
