// An owner deal as a player meets it: a kept game continued in its third
// year has the café owner's deal due; the owner's waiting notice closes by
// itself, the first resident is chosen by two Returns, the walk to the
// venue is skipped by a tap once "次へ" shows, the negotiation greets and
// adds its bonus, Escape while the appeal list waits asks to end early and
// its "はい" decides: the roulette, the result and, on success, the
// building-type notice follow, each closed by taps. On success the owner is
// found and its building type is in the stock; on a failure half the
// satisfaction is carried to the next deal. Player input is SDL events
// pushed into the host's queue; ARDEL_KEEP_CAPTURE=<folder> keeps the
// frames looked at.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/forms/common/SubFormDialog.h"
#include "game/forms/widgets/Key.h"
#include "game/main/FormManager.h"
#include "game/map/ChipModel.h"
#include "game/screens/owners/SubFormOwnerDealCitizenListSub.h"
#include "game/screens/owners/SubFormOwnerDealPreResultSub.h"
#include "game/screens/owners/SubFormOwnerDealReadySub.h"
#include "game/screens/owners/SubFormOwnerDealResultSub.h"
#include "game/screens/owners/SubFormOwnerDealStartSub.h"
#include "game/screens/owners/SubFormOwnerDealSub.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace owner_deal_road {

using OwnerDealRoadTest = PushedInputTest;

template <class T>
std::shared_ptr<T> Top() {
  return std::dynamic_pointer_cast<T>(FormManager::GetInstance()->GetTopForm());
}

constexpr int32_t kYes = 0x10000 | static_cast<int32_t>(RuDoviRediro::Key::ID::_0);

TEST_F(OwnerDealRoadTest, TheCafeOwnersDealPlaysFromItsNoticeToItsOutcome) {
  stage::util::Property save = AppData::LoadGameSave(GoldenRecord());
  save.ints[AppData::SAVEI_YEAR] = 3;
  LayStore(GoldenStore(save.ToByteArray()));
  std::map<std::string, int32_t> seen;  // screen -> first town frame on top
  stage::ui::RgbaPixels negotiation, roulette, result;
  int32_t town = -1, since = 0, listAt = -1, yesAt = -1, satisfaction = -1, carriedBefore = -1;
  bool success = false, decided = false;
  std::string last;
  Player player;
  ContinuedTown opener;
  int32_t frames = 0;
  // The deal is due as soon as the town is loaded: its notice comes on top
  // before the town's own first frame, so the frames are counted from the
  // continue taps on.
  Play([&](int32_t, const std::u16string& name, platform::SdlHost& host) {
    opener.Frame(name, host, player, 1 << 30);
    if (++frames > 4000) host.Quit();
    const std::string top = String(name).ToUtf8();
    if (top == "TitleForm" || top == "BootForm" || top.rfind("SubFormSaveSlot", 0) == 0 || top == "SubFormLoadingSub")
      return;
    town = frames;
    if (top != last) since = 0, last = top;
    ++since;
    if (!seen.count(top)) seen[top] = town;
    if (auto choice = Top<SubFormOwnerDealCitizenListSub>()) {
      // SELECT highlights the first resident, a second SELECT chooses it.
      player.Key(20, since, SDLK_RETURN);
      player.Key(40, since, SDLK_RETURN);
    }
    if (auto walk = Top<SubFormOwnerDealStartSub>()) player.Click(40, since, 320, 240);
    if (auto deal = Top<SubFormOwnerDealSub>()) {
      if (listAt < 0 && deal->GetCurrentFrameEvent() == SubFormOwnerDeal::p3 && deal->canButtonExit_) {
        listAt = since;
        satisfaction = deal->satisfaction_;
        carriedBefore = deal->owner_->dealSatisfaction_;
        negotiation = host.Device()->ReadScreen();
      }
      // The back key (no back caption shows: the screen takes it).
      if (listAt > 0) player.Key(listAt + 10, since, SDLK_ESCAPE);
    }
    if (top == "SubFormDialogSub" && listAt > 0 && !decided) {
      if (yesAt < 0) yesAt = since + 20;
      player.ClickArea(yesAt, since, kYes);
      player.ClickArea(yesAt + 30, since, kYes);
    }
    if (auto r = Top<SubFormOwnerDealPreResultSub>()) {
      decided = true;
      if (since == 30) roulette = host.Device()->ReadScreen();
      player.Click(200, since, 320, 240);
    }
    if (auto r = Top<SubFormOwnerDealResultSub>()) {
      success = r->result_ == SubFormOwnerDealResultSub::SUCCESS;
      if (since == 60) result = host.Device()->ReadScreen();
      player.Click(140, since, 320, 240);
    }
    if (top == "SubFormGetChipModelSub") player.Click(80, since, 320, 240);
    if (decided && top == "GameForm" && since == 30) host.Quit();
  });
  KeepCapture(negotiation, "owner-deal-road-negotiation.png");
  KeepCapture(roulette, "owner-deal-road-roulette.png");
  KeepCapture(result, "owner-deal-road-result.png");
  ASSERT_GE(town, 0) << "the continued game opened";
  for (const char* screen : {"SubFormOwnerDealReadySub", "SubFormOwnerDealCitizenListSub", "SubFormOwnerDealStartSub",
                             "SubFormOwnerDealSub", "SubFormDialogSub", "SubFormOwnerDealPreResultSub",
                             "SubFormOwnerDealResultSub"})
    EXPECT_TRUE(seen.count(screen)) << screen << " came on top";
  ASSERT_TRUE(decided) << "the early end was confirmed";
  EXPECT_EQ(satisfaction, carriedBefore + SubFormOwnerDealSub::OWNER_DEAL_INITIAL_BONUS);
  const Owner* owner = Owner::Get(0);
  ASSERT_NE(owner, nullptr);
  if (success) {
    EXPECT_TRUE(seen.count("SubFormGetChipModelSub")) << "the building-type notice followed";
    EXPECT_TRUE(owner->isFind_);
    const auto model = ChipModel::GetInstance(owner->data_->chipModelId_);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->isFind_);
  } else {
    EXPECT_FALSE(owner->isFind_);
    EXPECT_EQ(owner->dealSatisfaction_, satisfaction / 2) << "half carried to the next deal";
  }
  EXPECT_EQ(last, "GameForm") << "back in the town";
  ASSERT_GT(negotiation.width, 0);
  // The appeal list's rows: light frames over the lower half of the window.
  int32_t light = 0;
  for (int32_t y = negotiation.height / 2; y < negotiation.height * 7 / 8; ++y)
    for (int32_t x = negotiation.width / 4; x < negotiation.width * 3 / 4; ++x) {
      const size_t i = negotiation.Offset(x, y);
      light += negotiation.data[i] > 180 && negotiation.data[i + 1] > 180 && negotiation.data[i + 2] > 180;
    }
  EXPECT_GT(light, 1000) << "the appeal list is drawn";
}

}  // namespace owner_deal_road
