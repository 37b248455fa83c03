// The wedding road in a continued town, by the player's own inputs pushed
// into the host: the golden town's cafe cell is taken over by a wedding
// hall and two of its residents are engaged with their wedding due; a tap
// on the hall opens its page (the couple button with the cost), the button
// opens the couple list, choosing the couple pays the cost, reserves the
// hall for both and shows the preparation notice, and a tap on the notice
// once it may close takes the player back to the town, where the hall
// opened again shows the couple in preparation. Back in the town (the
// notices that come meanwhile tapped away), the people's rules walk the
// couple to the hall, and the ceremony and the registration follow. The
// saved game is read back at the booking (the money, the reservations) and
// after the registration (the name, the house, the partner entries). A
// married couple's house then brings a child by its morning rule, announced
// and renamed, as the saved records show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "framework/app/panel/FepPanel.h"
#include "framework/form/FormManagerBase.h"
#include "game/data/Define.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/people/Friendship.h"
#include "game/people/Requests.h"
#include "game/people/VisitOutcome.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/screens/reports/SubFormEventMsg.h"
#include "game/screens/residents/SubFormCitizenRename.h"
#include "game/screens/weddings/SubFormCoupleList.h"
#include "game/screens/weddings/SubFormMarry.h"
#include "game/screens/weddings/SubFormMarryEvent.h"
#include "game/screens/weddings/SubFormNewBaby.h"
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

// The player's answers to the wedding step's screens: the celebration closed
// by a tap from its frame 55, then in the registration the bride's family
// name, the groom's house and "決定", and the dialog's yes.
struct WeddingStep {
  int32_t celebrationAt = -1, registrationAt = -1, dialogAt = -1, doneAt = -1;
  std::map<std::string, stage::ui::RgbaPixels>* shots = nullptr;

  void Answer(Player& player, int32_t town, platform::SdlHost& host) {
    using surface::GameView;
    const int32_t soft2 = GameView::VALUE_KEY | static_cast<int32_t>(SubFormEx::KeyID::SOFT2);
    if (celebrationAt < 0 && TopAs<SubFormMarryEventSub>()) celebrationAt = town;
    if (celebrationAt > 0 && town == celebrationAt + 50 && shots) (*shots)["celebration"] = host.Device()->ReadScreen();
    if (celebrationAt > 0) player.Click(celebrationAt + 55, town, 320, 100);
    if (registrationAt < 0 && celebrationAt > 0 && town > celebrationAt + 55 && TopAs<SubFormMarrySub>())
      registrationAt = town;
    if (registrationAt > 0) {
      player.ClickArea(registrationAt + 20, town, GameView::VALUE_KEY | 2);
      player.ClickArea(registrationAt + 30, town, GameView::VALUE_KEY | 3);
      if (town == registrationAt + 38 && shots) (*shots)["registration"] = host.Device()->ReadScreen();
      player.ClickArea(registrationAt + 40, town, soft2);
    }
    if (registrationAt > 0 && dialogAt < 0 && TopAs<SubFormDialogSub>()) dialogAt = town;
    if (dialogAt > 0) player.ClickArea(dialogAt + 20, town, GameView::VALUE_KEY | 0);
    if (dialogAt > 0 && doneAt < 0 && town > dialogAt + 20 && !TopAs<SubFormEx>()) doneAt = town;
  }
  void Expect() const {
    ASSERT_GT(celebrationAt, 0) << "the celebration opens first";
    ASSERT_GT(registrationAt, celebrationAt) << "the registration lies under it";
    ASSERT_GT(dialogAt, registrationAt) << "決定 asks first";
    ASSERT_GT(doneAt, dialogAt) << "yes closes the registration";
  }
};

// An event's message on top closed by the back key 20 frames after it came.
struct MessageCloser {
  int32_t at = -1;
  void Answer(Player& player, int32_t town) {
    if (at < 0 && TopAs<SubFormEventMsgSub>()) at = town;
    if (at < 0) return;
    player.Key(at + 20, town, SDLK_ESCAPE);
    if (town > at + 20 + Player::kHeld) at = -1;
  }
};

TEST_F(WeddingHallTest, ATapOnTheHallBooksTheCoupleWhoWalkThereAndMarryByTheRegistration) {
  LayStore(GoldenStore());
  int32_t town = -1, hallAt = -1, listAt = -1, noticeAt = -1, backAt = -1, bookedAt = -1, prepAt = -1, tapAt = -1;
  KeySave booked, married;
  WeddingStep step;
  String brideFamily;
  std::shared_ptr<MapBuilding> groomHouse;
  std::vector<String> reserved;
  int64_t moneyBefore = -1, moneyAfter = -1, cost = -1;
  std::shared_ptr<MapBuilding> hall;
  std::pair<std::shared_ptr<Citizen>, std::shared_ptr<Citizen>> couple;
  std::map<std::string, stage::ui::RgbaPixels> shots;
  std::pair<int32_t, int32_t> hallPoint{-1, -1};
  ByteArray bookedSave, marriedSave;
  Player player;
  // The digit key 4's speed-up is the development configuration's.
  development_ = true;
  SpeedUp speedUp;
  const char* keep = std::getenv("ARDEL_KEEP_CAPTURE");
  step.shots = &shots;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    GameForm* form = GameForm::current_;
    if (town == 20 && form && form->map_) {
      hall = form->map_->FindBuilding(kCafeCell.X, kCafeCell.Y);
      auto model = ChipModel::GetInstance(kHallModel);
      if (hall && model && model->data_) hall->modelData_ = model->data_;
      couple = Engage();
      if (couple.first) brideFamily = couple.second->familyName_, groomHouse = Map::GetHouse(couple.first->id_);
      AppData& app = AppData::GetInstance();
      cost = Requests::GetMarriedCost();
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
    if (noticeAt < 0 && TopAs<SubFormWeddingSub>()) {
      noticeAt = town, moneyAfter = AppData::GetInstance().GetMoney();
      for (const auto& q : hall->reserveQueueList_) reserved.push_back(q->citizenId_);
    }
    if (noticeAt > 0 && town == noticeAt + 40) shots["notice"] = host.Device()->ReadScreen();
    if (noticeAt > 0) player.Click(noticeAt + 45, town, 320, 240);
    if (noticeAt > 0 && backAt < 0 && town > noticeAt + 45 && top == u"GameForm" && !TopAs<SubFormEx>()) backAt = town;
    // The booking saved by the menu's keys.
    if (booked.Frame(backAt > 0)) bookedSave = SavedRecord();
    if (booked.Done() && bookedAt < 0) bookedAt = town;
    // Opened again, the hall shows the couple in preparation.
    if (bookedAt > 0) player.Click(bookedAt + 10, town, hallPoint.first, hallPoint.second);
    if (bookedAt > 0 && prepAt < 0)
      if (auto* page = TopAs<SubFormWeddingInfoSub>(); page && page->isWedding_) prepAt = town;
    if (prepAt > 0 && town == prepAt + 19) shots["preparation"] = host.Device()->ReadScreen();
    // "戻る"; then the notices that come are tapped away until the couple,
    // walked to the hall by the people's rules, has its ceremony.
    if (prepAt > 0) player.Click(prepAt + 25, town, 605, 452);
    step.Answer(player, town, host);
    // The walk to the hall is waited for with the development build's
    // speed-up held.
    speedUp.Hold(prepAt > 0 && town > prepAt + 40 && step.celebrationAt < 0 && top == u"GameForm");
    if (prepAt > 0 && town > prepAt + 40 && step.celebrationAt < 0) {
      if (tapAt < 0 && top != u"GameForm") tapAt = town + 10;
      if (tapAt > 0) player.Click(tapAt, town, 320, 240);
      if (tapAt > 0 && town > tapAt + 5) tapAt = -1;
    }
    // After the registration, the menu's save by keys.
    if (married.Frame(step.doneAt > 0)) marriedSave = SavedRecord();
    if (town == 2000 || married.Done()) host.Quit();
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
  EXPECT_EQ(reserved, (std::vector<String>{couple.first->id_, couple.second->id_})) << "the hall reserved for both";
  EXPECT_GT(backAt, noticeAt) << "a tap on the notice goes back to the town";
  EXPECT_GT(prepAt, backAt) << "the hall opened again shows the couple in preparation";
  step.Expect();
  if (HasFatalFailure()) return;
  for (const auto& c : {couple.first, couple.second}) {
    EXPECT_EQ(c->familyName_, brideFamily) << "the bride's family name";
    EXPECT_EQ(Map::GetHouse(c->id_), groomHouse) << "in the groom's house";
    EXPECT_TRUE(Friendship::IsMarried(*c));
  }
  // The saved records: at the booking the money down by the cost and the
  // hall reserved for both; after the registration both with the bride's
  // family name, in the groom's house, each naming the other as partner.
  ASSERT_GT(bookedSave.Length(), 0) << "saved at the booking";
  EXPECT_EQ(AppData::LoadGameSave(bookedSave).lngs[AppData::SAVEL_MONEY], moneyBefore - cost);
  std::vector<String> savedReserved;
  for (const auto& m : SavedMaps(bookedSave))
    if (auto h = m ? m->FindBuilding(kCafeCell.X, kCafeCell.Y) : nullptr)
      for (const auto& q : h->reserveQueueList_) savedReserved.push_back(q->citizenId_);
  EXPECT_EQ(savedReserved, reserved) << "the saved hall's reservations";
  ASSERT_GT(marriedSave.Length(), 0) << "saved after the registration";
  int32_t inHouse = 0;
  for (const auto& m : SavedMaps(marriedSave)) {
    auto house = m ? m->FindBuilding(groomHouse->pos_->X, groomHouse->pos_->Y) : nullptr;
    if (!house) continue;
    for (const auto& c : house->citizenList_) {
      if (!c || (c->id_ != couple.first->id_ && c->id_ != couple.second->id_)) continue;
      ++inHouse;
      EXPECT_EQ(c->familyName_, brideFamily) << "the saved family name";
      const String other = c->id_ == couple.first->id_ ? couple.second->id_ : couple.first->id_;
      int32_t partners = 0;
      for (const auto& g : c->generationList_)
        partners += g && g->type_ == CitizenGeneration::TYPE::PARTNER && g->citizenId_ == other;
      EXPECT_EQ(partners, 1) << "the saved partner entry";
      EXPECT_TRUE(Friendship::IsMarried(*c)) << "married in the saved records";
    }
  }
  EXPECT_EQ(inHouse, 2) << "both saved in the groom's house";
}

// The wedding step's screens and a birth, as the people's rules open them in
// the continued town: the celebration is closed by a tap from its frame 24,
// the registration takes the bride's family name and the groom's house and
// "決定" with the dialog's yes, and both spouses then bear that name and
// live in that house, married. A baby born in that house is announced with
// the house's family name and the announcement closes on a tap once its
// back label shows.
TEST_F(WeddingHallTest, TheMarriageTakesTheChosenNameAndHouseAndABirthIsAnnounced) {
  LayStore(GoldenStore());
  int32_t town = -1, babyAt = -1, babyGoneAt = -1;
  WeddingStep step;
  std::pair<std::shared_ptr<Citizen>, std::shared_ptr<Citizen>> couple;
  String brideFamily;
  std::shared_ptr<MapBuilding> groomHouse;
  std::shared_ptr<Citizen> baby;
  int32_t typedAt = -1;
  bool renameOpened = false, saved = false;
  std::string shownName;
  std::map<std::string, stage::ui::RgbaPixels> shots;
  Player player;
  MessageCloser closer;
  KeySave save;
  const char* keep = std::getenv("ARDEL_KEEP_CAPTURE");
  step.shots = &shots;
  PlayTown(player, town, [&](const std::u16string&, platform::SdlHost& host) {
    if (town == 20) {
      couple = Engage();
      if (!couple.first) return;
      brideFamily = couple.second->familyName_;
      groomHouse = Map::GetHouse(couple.first->id_);
      // What the wedding step does once the couple has reached the hall.
      // The step runs inside the town's update, where both screens go
      // directly above the town, the registration under the celebration;
      // asked from outside any form's update, each goes on top, so the
      // registration is asked first here.
      Friendship::Married(*couple.first, *couple.second);
      Friendship::Married(*couple.second, *couple.first);
      auto screens = PeopleScreenServices::Get();
      const String a = couple.first->id_, b = couple.second->id_;
      screens->PushMarry(*couple.first, *couple.second, [a, b](const String& familyName, Citizen& keeper) {
        auto self = Map::GetCitizen(a), spouse = Map::GetCitizen(b);
        if (self && spouse) VisitOutcome::ApplyWedding(*self, *spouse, familyName, keeper);
      });
      screens->PushMarryEvent(*couple.first, *couple.second);
    }
    step.Answer(player, town, host);
    const int32_t doneAt = step.doneAt;
    // A birth in the groom's house.
    if (doneAt > 0 && town == doneAt + 5 && groomHouse && GameForm::current_ && GameForm::current_->map_) {
      auto& services = *Service<MapServices>::Get();
      baby = services.NewBaby(*couple.first, *couple.second, Map::GetNewCitizenId());
      if (baby) {
        GameForm::current_->map_->AddNewCitizen(*groomHouse, baby);
        services.PushNewBaby(groomHouse->citizenList_);
      }
    }
    if (babyAt < 0 && TopAs<SubFormNewBabySub>()) babyAt = town;
    if (babyAt > 0 && town == babyAt + 60) shots["birth"] = host.Device()->ReadScreen();
    // The baby renamed from its announcement: the rename button, the
    // given-name button, the name typed into the entry, Return, "決定".
    if (babyAt > 0) player.ClickArea(babyAt + 65, town, surface::GameView::VALUE_KEY | 1);
    if (babyAt > 0 && town == babyAt + 100 && TopAs<SubFormCitizenRenameSub>()) renameOpened = true;
    if (babyAt > 0) player.ClickArea(babyAt + 110, town, surface::GameView::VALUE_KEY | 2);
    if (babyAt > 0 && typedAt < 0 && town > babyAt + 110 && stage::panel::FepPanel::Current()) typedAt = town;
    if (typedAt > 0) {
      if (town == typedAt + 5) PushTyped("ひまわり");
      player.Key(typedAt + 10, town, SDLK_RETURN);
      player.ClickArea(typedAt + 45, town, surface::GameView::VALUE_KEY | 3);
      if (town == typedAt + 90) {
        shots["birth-renamed"] = host.Device()->ReadScreen();
        if (auto* a = TopAs<SubFormNewBabySub>()) shownName = a->babyName_.ToUtf8();
      }
      player.Click(typedAt + 95, town, 320, 60);
    }
    if (typedAt > 0 && babyGoneAt < 0 && town > typedAt + 95 && !TopAs<SubFormEx>()) babyGoneAt = town;
    // The message the town's events open next, closed by the back key;
    // back in the town, the menu's save by keys.
    if (babyGoneAt > 0) closer.Answer(player, town);
    if (save.Frame(babyGoneAt > 0)) saved = true;
    if (town == 900 || save.Done()) host.Quit();
  });
  if (keep) {
    for (const auto& [name, pixels] : shots)
      platform::StbImageCodec().WritePng(pixels, String::FromUtf8(std::string(keep) + "/wedding-" + name + ".png"));
  }
  ASSERT_TRUE(couple.first && couple.second && groomHouse);
  step.Expect();
  if (HasFatalFailure()) return;
  for (const auto& c : {couple.first, couple.second}) {
    EXPECT_EQ(c->familyName_, brideFamily) << "the bride's family name";
    EXPECT_EQ(Map::GetHouse(c->id_), groomHouse) << "in the groom's house";
    EXPECT_TRUE(Friendship::IsMarried(*c));
  }
  ASSERT_NE(baby, nullptr);
  ASSERT_GT(babyAt, step.doneAt) << "the birth is announced";
  EXPECT_GT(babyGoneAt, babyAt) << "a tap closes the announcement";
  EXPECT_EQ(baby->familyName_, brideFamily);
  // The rename.
  EXPECT_TRUE(renameOpened) << "the rename button opened the renaming";
  ASSERT_GT(typedAt, 0) << "the given-name button opened the name entry";
  const std::string typed = std::string("ひまわり") + '\b';
  EXPECT_EQ(baby->lastName_.ToUtf8(), typed);
  EXPECT_NE(shownName.find("ひまわり"), std::string::npos) << "the announcement shows the new name: " << shownName;
  ASSERT_TRUE(saved);
  // The saved town: the baby under its new name in the groom's house, and
  // each parent's family tree naming it as their child.
  std::string savedName;
  int32_t treesNamingIt = 0;
  for (const auto& m : SavedMaps(SavedRecord())) {
    if (!m) continue;
    auto house = m->FindBuilding(groomHouse->pos_->X, groomHouse->pos_->Y);
    if (!house) continue;
    for (const auto& c : house->citizenList_) {
      if (!c) continue;
      if (c->id_ == baby->id_) savedName = c->lastName_.ToUtf8();
      if (c->id_ == couple.first->id_ || c->id_ == couple.second->id_)
        for (const auto& g : c->generationList_)
          if (g && g->citizenId_ == baby->id_ && g->type_ == CitizenGeneration::TYPE::CHILD &&
              g->name_.ToUtf8() == typed)
            ++treesNamingIt;
    }
  }
  EXPECT_EQ(savedName, typed) << "the saved baby carries its new name";
  EXPECT_EQ(treesNamingIt, 2) << "both parents' saved family trees name the child";
}

// The house's morning rule in the continued town, its clock let run (the
// development build's speed-up held) through the day and the night: its two
// grown-ups married by the registration's outcome as the town opens (the
// bride's family name, the groom's house) and four mornings on since, the
// house's next morning brings their child. The
// birth announcement opens over the town with the house's family name, the
// baby is renamed there, and after a save the baby lives in that house
// under its new name, the birth counted, and both parents' saved family
// trees name it, as the baby's names them.
TEST_F(WeddingHallTest, TheHousesNextMorningBringsTheMarriedCouplesChildWhoIsAnnouncedAndRenamed) {
  const int32_t bornBefore = AppData::LoadGameSave(GoldenRecord()).ints[AppData::SAVEI_BORN_BABY_NUM];
  LayStore(GoldenStore());
  int32_t town = -1, babyAt = -1, typedAt = -1, goneAt = -1, morningAt = -1, hourBefore = -1;
  std::pair<std::shared_ptr<Citizen>, std::shared_ptr<Citizen>> couple;
  String brideFamily;
  std::shared_ptr<MapBuilding> groomHouse;
  std::string announced;
  bool saved = false;
  stage::ui::RgbaPixels shot;
  Player player;
  MessageCloser closer;
  KeySave save;
  // The digit key 4's speed-up is the development configuration's.
  development_ = true;
  SpeedUp speedUp;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    // The day and the night are waited through with the development build's
    // speed-up held.
    speedUp.Hold(town > 2 && babyAt < 0 && top == u"GameForm");
    if (town == 2) {
      couple = Engage();
      if (!couple.first) return;
      brideFamily = couple.second->familyName_;
      groomHouse = Map::GetHouse(couple.first->id_);
      Friendship::Married(*couple.first, *couple.second);
      Friendship::Married(*couple.second, *couple.first);
      VisitOutcome::ApplyWedding(*couple.first, *couple.second, brideFamily, *couple.first);
      // The mornings counted since the wedding: the next one is the birth's.
      if (groomHouse) groomHouse->babyPeriod_ = 4;
    }
    // The next morning: the first hour after a later one.
    const int32_t hour = AppData::GetInstance().GetHour();
    if (morningAt < 0 && town > 2 && hour == 0 && hourBefore > 0) morningAt = town;
    hourBefore = hour;
    if (babyAt < 0 && TopAs<SubFormNewBabySub>()) babyAt = town;
    if (babyAt > 0 && town == babyAt + 60) {
      shot = host.Device()->ReadScreen();
      if (auto* a = TopAs<SubFormNewBabySub>()) announced = a->familyName_.ToUtf8();
    }
    // The rename button, the given-name button, the name typed, Return, "決定".
    if (babyAt > 0) player.ClickArea(babyAt + 65, town, surface::GameView::VALUE_KEY | 1);
    if (babyAt > 0) player.ClickArea(babyAt + 100, town, surface::GameView::VALUE_KEY | 2);
    if (babyAt > 0 && typedAt < 0 && town > babyAt + 104 && stage::panel::FepPanel::Current()) typedAt = town;
    if (typedAt > 0) {
      if (town == typedAt + 5) PushTyped("こはる");
      player.Key(typedAt + 10, town, SDLK_RETURN);
      player.ClickArea(typedAt + 45, town, surface::GameView::VALUE_KEY | 3);
      player.Click(typedAt + 90, town, 320, 60);
    }
    // Closed: the town, or what the town's events open next over it.
    if (typedAt > 0 && goneAt < 0 && town > typedAt + 90 && !TopAs<SubFormNewBabySub>() &&
        !TopAs<SubFormCitizenRenameSub>())
      goneAt = town;
    // Then the message the town's events open, closed by the back key, and
    // the menu's save by keys.
    if (goneAt > 0) closer.Answer(player, town);
    if (save.Frame(goneAt > 0)) saved = true;
    if (town == 3000 || save.Done()) host.Quit();
  });
  if (shot.width > 0) KeepCapture(shot, "wedding-morning-birth.png");
  ASSERT_TRUE(couple.first && couple.second && groomHouse) << "the golden town has two grown-ups";
  ASSERT_GT(morningAt, 0) << "the morning came";
  ASSERT_GE(babyAt, morningAt) << "the house's morning announced the birth";
  EXPECT_EQ(announced, brideFamily.ToUtf8()) << "the house's family name";
  ASSERT_GT(typedAt, babyAt) << "the rename opened the name entry";
  ASSERT_TRUE(saved) << "the announcement closed";
  const std::string typed = std::string("こはる") + '\b';
  const ByteArray record = SavedRecord();
  EXPECT_EQ(AppData::LoadGameSave(record).ints[AppData::SAVEI_BORN_BABY_NUM], bornBefore + 1) << "the birth counted";
  std::shared_ptr<Citizen> baby;
  std::vector<std::shared_ptr<Citizen>> parents;
  for (const auto& m : SavedMaps(record)) {
    auto house = m ? m->FindBuilding(groomHouse->pos_->X, groomHouse->pos_->Y) : nullptr;
    if (!house) continue;
    for (const auto& c : house->citizenList_) {
      if (c && c->IsAge(CitizenData::AGE::BABY)) baby = c;
      if (c && (c->id_ == couple.first->id_ || c->id_ == couple.second->id_)) parents.push_back(c);
    }
  }
  ASSERT_TRUE(baby) << "the saved house holds the baby";
  EXPECT_EQ(baby->lastName_.ToUtf8(), typed) << "under its new name";
  EXPECT_EQ(baby->familyName_, brideFamily);
  ASSERT_EQ(parents.size(), 2u) << "both parents in the house";
  for (const auto& parent : parents) {
    int32_t naming = 0;
    for (const auto& g : parent->generationList_)
      naming +=
          g && g->type_ == CitizenGeneration::TYPE::CHILD && g->citizenId_ == baby->id_ && g->name_.ToUtf8() == typed;
    EXPECT_EQ(naming, 1) << "the parent's tree names the child";
    int32_t named = 0;
    for (const auto& g : baby->generationList_)
      named += g && g->citizenId_ == parent->id_ &&
               (g->type_ == CitizenGeneration::TYPE::FATHER || g->type_ == CitizenGeneration::TYPE::MOTHER);
    EXPECT_EQ(named, 1) << "the child's tree names the parent";
  }
}

}  // namespace wedding_hall
