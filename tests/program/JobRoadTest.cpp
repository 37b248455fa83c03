// A job request as a player answers it: a kept town of the road, whose game
// unlocked the request list and the interviews itself and left a resident
// asking for a job with the points for the fee, continues. The player opens "相談一覧" from the menu,
// clicks the "仕事" tab, clicks the row twice (it is chosen in two steps), clicks
// the recruiting list's first shop twice and answers the question with its yes
// key. The fee in points is paid, and on a pass the resident works at the shop
// (on a failure it does not, and the shop is marked tried). The interview plays
// between: its scene is tapped through its waits, its reel stops on the
// outcome's label, and the talk after it is tapped away. All by SDL events
// pushed into the host's queue; ARDEL_KEEP_CAPTURE=<folder> keeps the
// recruiting list's, the interview's and the reel's frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "game/data/LibRandom.h"
#include "game/forms/templates/MenuBase.h"
#include "game/main/FormManager.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Requests.h"
#include "game/screens/requests/SubFormAllCitizenRequestList.h"
#include "game/screens/requests/SubFormCitizenRecruit.h"
#include "game/screens/requests/SubFormCitizenRecruitExecute.h"
#include "game/screens/requests/SubFormRecruitList.h"
#include "game/state/AppData.h"
#include "game/state/Menu.h"
#include "game/state/Point.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"
#include "tests/support/Sanitized.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace job_road {

using JobRoadTest = PushedInputTest;
using B = RuDoviRediro::MENU_BUTTON_ID;
using KeyID = RuDoviRediro::Key::ID;
using All = SubFormAllCitizenRequestListSub;
constexpr int32_t kMenuButton = 0x30000, kKey = 0x10000, kRow = 0x20000;
// The seed of the town's draws once it has opened.
constexpr int64_t kSeed = 3;
// The first kept session of the second road whose game had unlocked both
// the request list and the job requests: a resident asks for a job, and the
// town holds the points of any shop's fee.
constexpr int32_t kJobSession = 31;

bool Asks(const Citizen& c) {
  for (const CitizenRequest& r : Requests::GetRequestList(c))
    if (r.type_ == CitizenRequest::TYPE::RECRUIT) return true;
  return false;
}

// The first resident who asks for a job.
std::shared_ptr<Citizen> Asking() {
  for (const auto& c : Map::GetAllCitizenList())
    if (c && Asks(*c)) return c;
  return nullptr;
}

// The centre of the first row of the top screen's list, in the window's
// pixels: 12 below the top of the list's own touch area.
std::optional<std::pair<int32_t, int32_t>> FirstRowCentre() {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  for (const auto& c : view->Components())
    if (c->value == RuDoviRediro::ScrollList::VALUE_DRAG && c->width > 200)
      return std::make_pair((c->x + c->width / 2) * s, (c->y + 12) * s);
  return std::nullopt;
}

TEST_F(JobRoadTest, AJobRequestAnsweredFromTheRequestListPaysTheFeeAndGivesTheJobOnAPass) {
  // Two runs from the same save with the same inputs and seed: the same
  // saved bytes.
  // The second run checks the determinism only: the plain build takes it.
  ByteArray firstRecord;
  const int32_t passes = ardel::testing::kSanitized ? 1 : 2;
  for (int32_t pass = 0; pass < passes; ++pass) {
    SCOPED_TRACE(pass == 0 ? "the first run" : "the second run, from the same save and seed");
    if (pass == 1) ardel::testing::EndProgramRun(folder_);
    LayStore(KeptSessionStore(kJobSession));
    std::shared_ptr<Citizen> asking;
    std::shared_ptr<MapBuilding> shop;
    std::map<std::u16string, int32_t> firstOnTop;
    std::u16string last;
    int32_t since = 0, town = -1, jobTab = -1, feeKind = -1, fee = -1, pointsBefore = -1, pointsAfter = -1;
    bool asked = false, interviewed = false;
    KeySave save;
    stage::ui::RgbaPixels listed, interview, reel;
    int32_t reelLabel = -1, sceneShown = -1;
    std::optional<std::pair<int32_t, int32_t>> row, tab;
    Player player;
    PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
      since = top == last ? since + 1 : 0;
      last = top;
      if (!firstOnTop.count(top)) firstOnTop[top] = town;
      if (town == 5) {
        // The town's draws from here on come from a fixed seed.
        LibRandom::SetRandSeed(kSeed);
        asking = Asking();
        asked = asking != nullptr;
      }
      player.Click(40, town, 605, 452);
      player.ClickArea(65, town, kMenuButton | static_cast<int32_t>(B::MAIN_1));
      player.ClickArea(90, town, kMenuButton | static_cast<int32_t>(B::REQUEST));
      auto& points = AppData::GetInstance().pointList_;
      if (top == u"SubFormAllCitizenRequestListSub" && !interviewed) {
        // The job tab, on its drawn picture, then its row twice.
        if (since == 20)
          if (auto* s = dynamic_cast<All*>(TopForm()))
            tab = AreaCentre(kRow | (s->citizenNameList_.Length() + All::RECRUIT));
        if (tab) player.Click(25, since, tab->first, tab->second + 40);
        if (since == 45)
          if (auto* s = dynamic_cast<All*>(TopForm())) jobTab = s->tab_;
        if (since == 50) row = FirstRowCentre();
        if (row && since > 50 && since < 100) {
          player.Click(60, since, row->first, row->second);
          player.Click(80, since, row->first, row->second);
        }
      }
      if (top == u"SubFormRecruitListSub") {
        if (since == 20 && !interviewed) row = FirstRowCentre();
        // The shop the player has selected (the first click) and its fee.
        if (auto* s = dynamic_cast<game::SubFormRecruitListSub*>(TopForm()); s && !interviewed) {
          const int32_t id = s->List() ? s->List()->GetSelectId(false) : -1;
          if (id >= 0 && id < static_cast<int32_t>(s->buildingList_.size())) {
            shop = s->buildingList_[static_cast<size_t>(id)];
            auto model = shop->GetChipModel();
            if (model && model->rankData_)
              feeKind = model->rankData_->recruitPointId_, fee = model->rankData_->recruitPoint_;
            if (feeKind >= 0 && static_cast<size_t>(feeKind) < points.size())
              pointsBefore = points[static_cast<size_t>(feeKind)]->value_;
          }
        }
        if (since == 40) listed = host.Device()->ReadScreen();
        if (row && since > 40 && since < 90) {
          player.Click(50, since, row->first, row->second);
          player.Click(70, since, row->first, row->second);
        }
      }
      if (top == u"SubFormDialogSub") {
        player.ClickArea(20, since, kKey | static_cast<int32_t>(KeyID::_0));
        interviewed = true;
      }
      // The interview: tapped on through its waits (a tap only counts at them).
      if (top == u"SubFormCitizenRecruitSub") {
        if (since == 90) interview = host.Device()->ReadScreen();
        if (auto* s = dynamic_cast<game::SubFormCitizenRecruitSub*>(TopForm())) sceneShown = s->ret_;
        player.Click(since / 10 * 10 + 5, since, 320, 240);
      }
      // The reel settles by itself; once it shows the result a tap closes it.
      if (top == u"SubFormCitizenRecruitExecuteSub") {
        if (auto* s = dynamic_cast<game::SubFormCitizenRecruitExecuteSub*>(TopForm());
            s && s->IsOnTimeLineFrame(game::SubFormCitizenRecruitExecuteSub::result)) {
          if (reelLabel < 0) reelLabel = s->resultList_[28].type_, reel = host.Device()->ReadScreen();
          player.Click(since / 10 * 10, since, 320, 240);
        }
      }
      // The talk after the interview.
      if (interviewed && top == u"SubFormTalkSub") player.Click(since / 10 * 10 + 5, since, 320, 240);
      if (interviewed && top == u"SubFormAllCitizenRequestListSub" && since == 20 && feeKind >= 0)
        pointsAfter = points[static_cast<size_t>(feeKind)]->value_;
      // Back to the town by the lists' "戻る" keys.
      if (interviewed && (top == u"SubFormAllCitizenRequestListSub" || top == u"SubFormRecruitListSub"))
        player.Click(30, since, 610, 450);
      // Back in the town, the menu's save by keys.
      save.Frame(interviewed && top == u"GameForm" && since == 30);
      if (save.Done()) host.Quit();
      if (town == 2000) host.Quit();
    });
    if (listed.width > 0) KeepCapture(listed, "recruit-list.png");
    if (interview.width > 0) KeepCapture(interview, "recruit-interview.png");
    if (reel.width > 0) KeepCapture(reel, "recruit-reel.png");
    ASSERT_GE(town, 0) << "the continued town opened";
    ASSERT_TRUE(asking) << "the kept town has a resident who can work";
    ASSERT_TRUE(asked) << "it asks for a job";
    EXPECT_EQ(jobTab, All::RECRUIT) << "the job tab shown";
    ASSERT_TRUE(firstOnTop.count(u"SubFormRecruitListSub")) << "the row opened the recruiting list";
    ASSERT_TRUE(shop) << "a shop was selected";
    ASSERT_GE(feeKind, 0) << "the shop's rank names the fee";
    ASSERT_TRUE(interviewed) << "the shop's question was answered";
    ASSERT_TRUE(firstOnTop.count(u"SubFormCitizenRecruitSub")) << "the interview was seen";
    ASSERT_TRUE(firstOnTop.count(u"SubFormCitizenRecruitExecuteSub")) << "its reel was seen";
    const bool passed = asking->workBuilding_.lock() == shop;
    EXPECT_EQ(sceneShown, passed ? 0 : 1) << "the scene played the outcome applied";
    EXPECT_EQ(reelLabel, passed ? 0 : 1) << "the reel stopped on the outcome's label";
    EXPECT_EQ(pointsAfter, pointsBefore - fee) << "the fee was paid";
    EXPECT_TRUE(std::find(shop->recuruitHistory_.begin(), shop->recuruitHistory_.end(), asking->id_) !=
                shop->recuruitHistory_.end())
        << "the shop is marked tried";
    if (passed) {
      EXPECT_TRUE(std::find(shop->workerList_.begin(), shop->workerList_.end(), asking->id_) !=
                  shop->workerList_.end());
      EXPECT_FALSE(Asks(*asking)) << "the request is gone";
    } else {
      EXPECT_EQ(asking->workBuilding_.lock(), nullptr) << "no job on a failure";
    }
    EXPECT_EQ(String(last).ToUtf8(), "GameForm") << "back in the town";
    // The saved records: the shop's workers (the resident on a pass only) and
    // its tried mark.
    const ByteArray record = SavedRecord();
    ASSERT_GT(record.Length(), 0) << "the game was saved";
    std::shared_ptr<MapBuilding> savedShop;
    std::shared_ptr<Citizen> savedResident;
    for (const auto& m : SavedMaps(record)) {
      if (!m) continue;
      if (auto b = m->FindBuilding(shop->pos_->X, shop->pos_->Y); b && !savedShop) savedShop = b;
      for (const auto& [id, c] : m->dictionaryCitizenList_)
        if (id == asking->id_) savedResident = c;
    }
    ASSERT_TRUE(savedShop && savedResident) << "the shop and the resident saved";
    const auto& workers = savedShop->workerList_;
    EXPECT_EQ(std::find(workers.begin(), workers.end(), asking->id_) != workers.end(), passed)
        << "the saved workplace follows the outcome";
    EXPECT_TRUE(std::find(savedShop->recuruitHistory_.begin(), savedShop->recuruitHistory_.end(), asking->id_) !=
                savedShop->recuruitHistory_.end())
        << "the tried mark saved";
    if (pass == 0) {
      firstRecord = record;
    } else {
      EXPECT_TRUE(record.ToVector() == firstRecord.ToVector()) << "the same saved bytes";
    }
  }
}

}  // namespace job_road
