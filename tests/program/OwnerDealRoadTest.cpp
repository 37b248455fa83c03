// An owner deal as a player meets it: a town of the kept second road,
// continued from the store its game wrote in the last season of its second
// year, plays on by the game's clock into its third year (the town's notices
// and the year's report tapped away as they come), when the café owner's
// deal falls due; the owner's waiting notice closes by
// itself, the first resident is chosen by two Returns, the walk to the
// venue is skipped by a tap once "次へ" shows, the negotiation greets and
// adds its bonus, Escape while the appeal list waits asks to end early and
// its "はい" decides: the roulette, the result and, on success, the
// building-type notice follow, each closed by taps. The decision's draw is
// made from a fixed seed (set when the question shows), one that succeeds
// and one that fails: on success the owner is found and its building type
// is listed in the build menu (メニュー, 建築) and saved as found; on a
// failure the saved owner carries half the satisfaction to the next deal.
// The first owner won over also opens the share list, closed by Escape.
// Player input is SDL events pushed into the host's queue;
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/data/LibRandom.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/widgets/Key.h"
#include "game/main/FormManager.h"
#include "game/map/ChipModel.h"
#include "game/screens/construction/SubFormChipModelList.h"
#include "game/screens/owners/SubFormOwnerDeal.h"
#include "game/screens/owners/SubFormOwnerDealCitizenList.h"
#include "game/screens/owners/SubFormOwnerDealPreResult.h"
#include "game/screens/owners/SubFormOwnerDealReady.h"
#include "game/screens/owners/SubFormOwnerDealResult.h"
#include "game/screens/owners/SubFormOwnerDealStart.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace owner_deal_road {

constexpr int32_t kYes = 0x10000 | static_cast<int32_t>(RuDoviRediro::Key::ID::_0);
// The kept session whose town plays on into its third year, when the café
// owner's deal falls due.
constexpr int32_t kSecondYearEndSession = 18;

// What one deal saw and saved.
struct Dealt {
  std::map<std::string, int32_t> seen;  // screen -> first town frame on top
  stage::ui::RgbaPixels negotiation, roulette, result;
  int32_t town = -1, satisfaction = -1, carriedBefore = -1, model = -1;
  bool success = false, decided = false, listed = false, foundBefore = true;
  std::string last;
  ByteArray record;
};

class OwnerDealRoadTest : public PushedInputTest {
 protected:
  // The deal played from `slot`, its decision drawn from `seed`; back in the
  // town the build menu is opened (after a success) and the game saved.
  Dealt Deal(int64_t seed) {
    LayStore(KeptSessionStore(kSecondYearEndSession));
    Dealt run;
    // Until the deal: the town's notices and the year's end tapped away.
    EventPlayer waiting;
    int32_t since = 0, listAt = -1, yesAt = -1, back = -1;
    Player player;
    KeySave save;
    ContinuedTown opener;
    int32_t frames = 0;
    // The deal is due as soon as the town is loaded: its notice comes on top
    // before the town's own first frame, so the frames are counted from the
    // continue taps on.
    Play([&](int32_t, const std::u16string& name, platform::SdlHost& host) {
      opener.Frame(name, host, player, 1 << 30);
      if (++frames > 9000) host.Quit();
      const std::string top = String(name).ToUtf8();
      if (top == "TitleForm" || top == "BootForm" || top.rfind("SubFormSaveSlot", 0) == 0 || top == "SubFormLoadingSub")
        return;
      run.town = frames;
      if (top != run.last) since = 0, run.last = top;
      ++since;
      if (!run.seen.count(top)) run.seen[top] = run.town;
      if (!run.seen.count("SubFormOwnerDealReadySub")) return waiting.Frame(run.town);
      if (top == "SubFormOwnerDealReadySub" && since == 1) {
        // The kept game knows the café owner's building type already: it is
        // taken back here, so that only the deal can grant it.
        const Owner* owner = Owner::Get(0);
        const auto* model = owner ? owner->GetChipModel() : nullptr;
        if (auto known = model ? ChipModel::GetInstance(model->id_) : nullptr) known->isFind_ = false;
      }
      if (auto choice = Top<SubFormOwnerDealCitizenListSub>()) {
        // SELECT highlights the first resident, a second SELECT chooses it.
        player.Key(20, since, SDLK_RETURN);
        player.Key(40, since, SDLK_RETURN);
      }
      if (auto walk = Top<SubFormOwnerDealStartSub>()) player.Click(40, since, 320, 240);
      if (auto deal = Top<SubFormOwnerDealSub>()) {
        if (listAt < 0 && deal->GetCurrentFrameEvent() == SubFormOwnerDeal::p3 && deal->canButtonExit_) {
          listAt = since;
          run.satisfaction = deal->satisfaction_;
          run.carriedBefore = deal->owner_->dealSatisfaction_;
          const auto* model = deal->owner_->GetChipModel();
          const auto known = model ? ChipModel::GetInstance(model->id_) : nullptr;
          run.foundBefore = known && known->isFind_;
          run.negotiation = host.Device()->ReadScreen();
        }
        // The back key (no back caption shows: the screen takes it).
        if (listAt > 0) player.Key(listAt + 10, since, SDLK_ESCAPE);
      }
      if (top == "SubFormDialogSub" && listAt > 0 && !run.decided) {
        // The decision's draw comes from the game's generator, from here on
        // from the run's seed.
        if (yesAt < 0) yesAt = since + 20, LibRandom::SetRandSeed(seed);
        player.ClickArea(yesAt, since, kYes);
        player.ClickArea(yesAt + 30, since, kYes);
      }
      if (auto r = Top<SubFormOwnerDealPreResultSub>()) {
        run.decided = true;
        if (since == 30) run.roulette = host.Device()->ReadScreen();
        player.Click(200, since, 320, 240);
      }
      if (auto r = Top<SubFormOwnerDealResultSub>()) {
        run.success = r->result_ == SubFormOwnerDealResultSub::SUCCESS;
        if (since == 60) run.result = host.Device()->ReadScreen();
        player.Click(140, since, 320, 240);
      }
      if (top == "SubFormGetChipModelSub") player.Click(80, since, 320, 240);
      // The first owner won over opens the share list in the town; Escape
      // closes it (a second press, as its opening may take the first).
      if (top == "SubFormStockPriceListSub") player.Key(30, since, SDLK_ESCAPE), player.Key(60, since, SDLK_ESCAPE);
      if (!run.decided) return;
      if (back < 0 && top == "GameForm" && since == 30) back = run.town;
      if (back < 0) return;
      const int32_t after = run.town - back;
      // After a success: メニュー, 建築; the build menu's first opening may
      // greet it with a talk, tapped through at the view's left edge.
      if (run.success && !save.Started()) {
        player.Click(10, after, 605, 452);
        player.Click(60, after, 60, 22);
        if (top == "SubFormTalkSub") player.Click(20, since, 10, 240);
        if (auto menu = Top<SubFormChipModelListSub>(); menu && since == 20) {
          const Owner* owner = Owner::Get(0);
          const auto* model = owner ? owner->GetChipModel() : nullptr;
          run.model = model ? model->id_ : -1;
          for (const auto& tab : menu->structChipModelList_)
            for (const auto& entry : tab)
              run.listed |= entry.chipModel_ && entry.chipModel_->data_ && entry.chipModel_->data_->id_ == run.model;
        }
        // "戻る".
        if (Top<SubFormChipModelListSub>()) player.Click(30, since, 605, 452);
      }
      const bool menuDone =
          !run.success || (run.seen.count("SubFormChipModelListSub") && top == "GameForm" && since == 20);
      // Then the menu's save by keys.
      if (save.Frame(menuDone && top == "GameForm")) run.record = SavedRecord();
      if (save.Done()) host.Quit();
    });
    return run;
  }
};

// The checks of the deal's road, whichever its outcome.
void CheckTheRoad(const Dealt& run) {
  ASSERT_GE(run.town, 0) << "the continued game opened";
  for (const char* screen :
       {"SubFormOwnerDealReadySub", "SubFormOwnerDealCitizenListSub", "SubFormOwnerDealStartSub", "SubFormOwnerDealSub",
        "SubFormDialogSub", "SubFormOwnerDealPreResultSub", "SubFormOwnerDealResultSub"})
    EXPECT_TRUE(run.seen.count(screen)) << screen << " came on top";
  ASSERT_TRUE(run.decided) << "the early end was confirmed";
  EXPECT_EQ(run.satisfaction, run.carriedBefore + SubFormOwnerDealSub::OWNER_DEAL_INITIAL_BONUS);
  ASSERT_GT(run.record.Length(), 0) << "the game saved";
  EXPECT_EQ(run.last, "GameForm") << "back in the town";
  ASSERT_GT(run.negotiation.width, 0);
  // The appeal list's rows: light frames over the lower half of the window.
  const auto& negotiation = run.negotiation;
  int32_t light = 0;
  for (int32_t y = negotiation.height / 2; y < negotiation.height * 7 / 8; ++y)
    for (int32_t x = negotiation.width / 4; x < negotiation.width * 3 / 4; ++x) {
      const size_t i = negotiation.Offset(x, y);
      light += negotiation.data[i] > 180 && negotiation.data[i + 1] > 180 && negotiation.data[i + 2] > 180;
    }
  EXPECT_GT(light, 1000) << "the appeal list is drawn";
}

TEST_F(OwnerDealRoadTest, TheCafeOwnersDealPlaysFromItsNoticeToItsOutcomeOnAWinningAndALosingSeed) {
  // Seeds whose decision succeeds and fails. The losing run goes first: in
  // one process, a run after one that opened the build menu finds no touch
  // area on the early end's question (the runs are otherwise apart).
  constexpr int64_t kWinSeed = 5, kLoseSeed = 1;
  {
    SCOPED_TRACE("the losing seed");
    const Dealt run = Deal(kLoseSeed);
    KeepCapture(run.result, "owner-deal-road-failed.png");
    CheckTheRoad(run);
    EXPECT_FALSE(run.success) << "the seed's decision fails";
    EXPECT_FALSE(run.seen.count("SubFormGetChipModelSub"));
    EXPECT_FALSE(run.seen.count("SubFormStockPriceListSub")) << "no owner won over, no share list";
    const stage::util::Property saved = AppData::LoadGameSave(run.record);
    const auto owners = SavedList<Owner>(saved.bins[AppData::SAVEB_OWNER]);
    ASSERT_FALSE(owners.empty());
    EXPECT_FALSE(owners[0]->isFind_);
    EXPECT_FALSE(run.foundBefore);
    const Owner* owner = Owner::Get(0);
    const auto* model = owner ? owner->GetChipModel() : nullptr;
    ASSERT_NE(model, nullptr);
    for (const auto& m : SavedList<ChipModel>(saved.bins[AppData::SAVEB_CHIP_MODEL]))
      if (m->data_ && m->data_->id_ == model->id_) {
        EXPECT_FALSE(m->isFind_) << "no building type granted";
      }
    EXPECT_EQ(owners[0]->dealSatisfaction_, run.satisfaction / 2) << "half carried to the next deal";
  }
  ardel::testing::EndProgramRun(folder_);
  {
    SCOPED_TRACE("the winning seed");
    const Dealt run = Deal(kWinSeed);
    KeepCapture(run.negotiation, "owner-deal-road-negotiation.png");
    KeepCapture(run.roulette, "owner-deal-road-roulette.png");
    KeepCapture(run.result, "owner-deal-road-result.png");
    CheckTheRoad(run);
    EXPECT_TRUE(run.success) << "the seed's decision succeeds";
    EXPECT_TRUE(run.seen.count("SubFormGetChipModelSub")) << "the building-type notice followed";
    EXPECT_TRUE(run.seen.count("SubFormStockPriceListSub")) << "the share list opened for the owner won over";
    ASSERT_GE(run.model, 0) << "the owner has a building type";
    EXPECT_FALSE(run.foundBefore) << "the building type was not found before the deal";
    EXPECT_TRUE(run.listed) << "the building type is in the build menu";
    const stage::util::Property saved = AppData::LoadGameSave(run.record);
    const auto owners = SavedList<Owner>(saved.bins[AppData::SAVEB_OWNER]);
    ASSERT_FALSE(owners.empty());
    EXPECT_TRUE(owners[0]->isFind_) << "the saved owner is found";
    bool found = false;
    for (const auto& m : SavedList<ChipModel>(saved.bins[AppData::SAVEB_CHIP_MODEL]))
      if (m->data_ && m->data_->id_ == run.model) found = m->isFind_;
    EXPECT_TRUE(found) << "the saved building type is found";
  }
}

}  // namespace owner_deal_road
