// The wedding road in a continued town, by the player's own inputs pushed
// into the host: the golden town's cafe cell is taken over by a wedding
// hall and two of its residents are engaged with their wedding due; a tap
// on the hall opens its page (the couple button with the cost), the button
// opens the couple list, choosing the couple pays the cost, reserves the
// hall for both and shows the preparation notice, and a tap on the notice
// once it may close takes the player back to the town, where the hall
// opened again shows the couple in preparation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "framework/form/FormManagerBase.h"
#include "game/data/Define.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/Friendship.h"
#include "game/people/Requests.h"
#include "game/screens/weddings/SubFormCoupleList.h"
#include "game/screens/weddings/SubFormWedding.h"
#include "game/screens/weddings/SubFormWeddingInfo.h"
#include "game/town/GameForm.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace wedding_hall {

using WeddingHallTest = PushedInputTest;
constexpr int32_t kHallModel = 3003;

// The top form as the screens know it.
template <class T>
T* TopAs() {
  auto manager = stage::form::FormManagerBase::GetInstance();
  return manager ? dynamic_cast<T*>(manager->GetTopForm().get()) : nullptr;
}

// The town's first man and the next grown-up (the golden town's two
// residents are both men), engaged and due to marry.
std::pair<std::shared_ptr<Citizen>, std::shared_ptr<Citizen>> Engage() {
  std::shared_ptr<Citizen> man, woman;
  for (const auto& c : Map::GetAllCitizenList()) {
    if (!c || !c->IsAge(CitizenData::AGE::ADULT)) continue;
    if (!man && c->GetGender() == CitizenData::GENDER::MAN) {
      man = c;
    } else if (!woman) {
      woman = c;
    }
  }
  if (!man || !woman) return {};
  Friendship::AddFriend(*man, woman->data_, woman->id_);
  Friendship::AddFriend(*woman, man->data_, man->id_);
  Friendship::SetPartner(*man, woman->id_);
  Friendship::SetPartner(*woman, man->id_);
  for (Citizen* c : {man.get(), woman.get()}) {
    for (const auto& f : c->friendList_) {
      if (!f || !f->isPartner_) continue;
      f->isExecuteMarryEvent_ = true;
      f->partnerPeriod_ = Define::CITIZEN_PARTNER_PERIOD_MARRIED;
    }
  }
  return {man, woman};
}

TEST_F(WeddingHallTest, ATapOnTheHallBooksTheCoupleAndShowsTheNotice) {
  LayStore(GoldenStore());
  int32_t title = -1, town = -1, hallAt = -1, listAt = -1, noticeAt = -1, backAt = -1, prepAt = -1;
  int64_t moneyBefore = -1, moneyAfter = -1, cost = -1;
  std::shared_ptr<MapBuilding> hall;
  std::pair<std::shared_ptr<Citizen>, std::shared_ptr<Citizen>> couple;
  std::map<std::string, stage::ui::RgbaPixels> shots;
  std::pair<int32_t, int32_t> hallPoint{-1, -1};
  Player player;
  const char* keep = std::getenv("ARDEL_KEEP_CAPTURE");
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    player.Click(30, title, 320, 340);
    player.Click(100, title, 313, 198);
    player.Click(180, title, 320, 172);
    if (town < 0 && top == u"GameForm") town = 0;
    if (town < 0) {
      if (title == 600) host.Quit();
      return;
    }
    ++town;
    GameForm* form = GameForm::current_;
    if (town == 20 && form && form->map_) {
      hall = form->map_->FindBuilding(kCafeCell.X, kCafeCell.Y);
      auto model = ChipModel::GetInstance(kHallModel);
      if (hall && model && model->data_) hall->modelData_ = model->data_;
      couple = Engage();
      AppData& app = AppData::GetInstance();
      cost = Requests::GetMarriedCost();
      if (app.GetMoney() < cost * 2) app.AddMoney(cost * 2, false);
      moneyBefore = app.GetMoney();
      const TownFrame f = TownFrameNow(host);
      if (const auto at = f.centres.find({kCafeCell.X, kCafeCell.Y}); at != f.centres.end()) hallPoint = at->second;
    }
    if (town >= 30 && hallPoint.first >= 0) player.Click(30, town, hallPoint.first, hallPoint.second);
    if (hallAt < 0 && TopAs<SubFormWeddingInfoSub>()) hallAt = town;
    if (hallAt > 0) player.ClickArea(hallAt + 20, town, surface::GameView::VALUE_KEY | 1);
    if (hallAt > 0 && town == hallAt + 19) shots["hall"] = host.Device()->ReadScreen();
    if (listAt < 0 && TopAs<SubFormCoupleListSub>()) listAt = town;
    if (listAt > 0) player.ClickArea(listAt + 20, town, 0x20000);
    if (listAt > 0 && town == listAt + 19) shots["list"] = host.Device()->ReadScreen();
    if (noticeAt < 0 && TopAs<SubFormWeddingSub>()) noticeAt = town, moneyAfter = AppData::GetInstance().GetMoney();
    if (noticeAt > 0 && town == noticeAt + 40) shots["notice"] = host.Device()->ReadScreen();
    if (noticeAt > 0) player.Click(noticeAt + 45, town, 320, 240);
    if (noticeAt > 0 && backAt < 0 && town > noticeAt + 45 && top == u"GameForm" && !TopAs<SubFormEx>()) backAt = town;
    // Opened again, the hall shows the couple in preparation.
    if (backAt > 0) player.Click(backAt + 10, town, hallPoint.first, hallPoint.second);
    if (backAt > 0 && prepAt < 0)
      if (auto* page = TopAs<SubFormWeddingInfoSub>(); page && page->isWedding_) prepAt = town;
    if (prepAt > 0 && town == prepAt + 19) shots["preparation"] = host.Device()->ReadScreen();
    if (town == 500 || (prepAt > 0 && town == prepAt + 20)) host.Quit();
  });
  if (keep) {
    for (const auto& [name, pixels] : shots)
      platform::StbImageCodec().WritePng(pixels, String::FromUtf8(std::string(keep) + "/wedding-" + name + ".png"));
  }
  ASSERT_TRUE(hall && hall->IsWeddingHall()) << "the cafe's cell holds a wedding hall";
  ASSERT_TRUE(couple.first && couple.second) << "the golden town has two grown-ups";
  ASSERT_GT(hallAt, 0) << "a tap on the hall opens its page";
  ASSERT_GT(listAt, hallAt) << "its button opens the couple list";
  ASSERT_GT(noticeAt, listAt) << "choosing the couple shows the notice";
  EXPECT_EQ(moneyAfter, moneyBefore - cost) << "the wedding cost is paid";
  ASSERT_EQ(hall->reserveQueueList_.size(), 2u);
  EXPECT_EQ(hall->reserveQueueList_[0]->citizenId_, couple.first->id_);
  EXPECT_EQ(hall->reserveQueueList_[1]->citizenId_, couple.second->id_);
  EXPECT_GT(backAt, noticeAt) << "a tap on the notice goes back to the town";
  EXPECT_GT(prepAt, backAt) << "the hall opened again shows the couple in preparation";
}

}  // namespace wedding_hall
