// A confession as a player brings it about and answers it: a kept town of
// the road, whose game unlocked the request list and whose mission gave the
// town friendship letters, continues; the player opens "アイテム一覧" from the
// menu, the residents' tab, the letter's row (clicked twice: chosen, then
// opened) and the row of the single grown resident who likes a single friend
// of the other sex best while that liking is below a confession's, and the
// letter's use lifts it, so the resident asks to confess. Then "相談一覧"
// from the menu, the resident's row clicked twice, the friend's row of the
// friend list twice, the setup turned to the second place (a message, which
// costs) with its right arrow, "決定" and the scene tapped through. The
// money paid is the place's cost, the rate is half the mean of both likings
// and the place's, the pair are partners after a success and the
// confessor's liking falls after a failure, the request is gone from the
// resident and from the list (which stays open; Escape closes it), and the
// menu's save holds it all. All by SDL events pushed
// into the host's queue; ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked
// at.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/forms/templates/MenuBase.h"
#include "game/hud/SubFormTalk.h"
#include "game/main/FormManager.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/people/Requests.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/items/UseItemScene.h"
#include "game/screens/requests/SubFormAllCitizenRequestList.h"
#include "game/screens/requests/SubFormPropose.h"
#include "game/screens/requests/SubFormProposeTop.h"
#include "game/screens/residents/SubFormCitizenList.h"
#include "game/state/AppData.h"
#include "game/state/Menu.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"
#include "tests/support/Sanitized.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace confession_road {

using ConfessionRoadTest = PushedInputTest;
using B = RuDoviRediro::MENU_BUTTON_ID;
using KeyID = RuDoviRediro::Key::ID;
constexpr int32_t kMenuButton = 0x30000, kKey = 0x10000;
// The seed of the town's draws once it has opened.
constexpr int64_t kSeed = 3;
// A kept session of the second road whose town holds the friendship letters
// of the mission that widens the circle of friends, with the request list
// in its menu and no notice as the town opens.
constexpr int32_t kConfessionSession = 17;
constexpr int32_t kFriendshipLetter = 11;

bool Asks(const Citizen& c) {
  for (const CitizenRequest& r : Requests::GetRequestList(c))
    if (r.type_ == CitizenRequest::TYPE::PROPOSE) return true;
  return false;
}

// The centre of the first row of the top screen's list, in the window's
// pixels: 16 below the top of the list's own touch area.
std::optional<std::pair<int32_t, int32_t>> FirstRowCentre() {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  for (const auto& c : view->Components())
    if (c->value == RuDoviRediro::ScrollList::VALUE_DRAG && c->width > 200)
      return std::make_pair((c->x + c->width / 2) * s, (c->y + 16) * s);
  return std::nullopt;
}

TEST_F(ConfessionRoadTest, AConfessionAnsweredFromTheRequestListPaysItsPlaceAndChangesTheCouple) {
  // Two runs from the same save with the same inputs and seed: the same
  // saved bytes.
  // The second run checks the determinism only: the plain build takes it.
  ByteArray firstRecord;
  const int32_t passes = ardel::testing::kSanitized ? 1 : 2;
  for (int32_t pass = 0; pass < passes; ++pass) {
    SCOPED_TRACE(pass == 0 ? "the first run" : "the second run, from the same save and seed");
    if (pass == 1) ardel::testing::EndProgramRun(folder_);
    LayStore(KeptSessionStore(kConfessionSession));
    std::pair<std::shared_ptr<Citizen>, std::shared_ptr<Citizen>> couple;
    std::shared_ptr<Citizen> confessor;
    std::map<std::u16string, int32_t> firstOnTop;
    std::u16string last;
    int32_t since = 0, town = -1, result = -2, rate = -1, cost = -1, listedAfter = -2;
    // The town frame the letter's use was left at (-1 before), and the
    // confessor's and the friend's likings of each other at the setup.
    int32_t base = -1, his = -1, hers = -1;
    bool letterFirst = false, used = false;
    int64_t moneyBefore = -1, moneyAfter = -1, moneySaved = -1;
    bool asked = false;
    KeySave save;
    stage::ui::RgbaPixels setup, scene, talk;
    int32_t talkHair = -1;
    std::optional<std::pair<int32_t, int32_t>> row;
    Player player;
    PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
      since = top == last ? since + 1 : 0;
      last = top;
      if (!firstOnTop.count(top)) firstOnTop[top] = town;
      if (town == 5) {
        // The town's draws from here on come from a fixed seed.
        LibRandom::SetRandSeed(kSeed);
        confessor = LetterCandidate().first;
      }
      if (base < 0) {
        // The letter: "メニュー", its first group, "アイテム一覧", the
        // residents' tab, the letter's row, the resident's row in the
        // roster, one letter, the use shown to its end; "戻る" out of the
        // roster (shown again while a letter is left) and the inventory.
        player.Click(40, town, 605, 452);
        player.ClickArea(65, town, kMenuButton | static_cast<int32_t>(B::MAIN_1));
        player.ClickArea(90, town, kMenuButton | static_cast<int32_t>(B::ITEM_LIST));
        if (auto* items = dynamic_cast<game::SubFormItemListSub*>(TopForm()); items && !used) {
          player.ClickArea(20, since, 0x20000 | game::SubFormItemListSub::CITIZEN);
          if (since == 40) {
            letterFirst = !items->itemList_.empty() && items->itemList_.front()->data_ &&
                          items->itemList_.front()->data_->id_ == kFriendshipLetter;
            row = TallestAreaFirstRow();
          }
          if (letterFirst && row) {
            player.Click(50, since, row->first, row->second);
            player.Click(70, since, row->first, row->second);
          }
        }
        if (auto* roster = dynamic_cast<game::SubFormCitizenListSub*>(TopForm()); roster && !used && confessor) {
          for (size_t i = 0; i < roster->citizenList_.size(); ++i)
            if (roster->citizenList_[i] && roster->citizenList_[i]->id_ == confessor->id_)
              player.ClickArea(20, since, 0x20000 | static_cast<int32_t>(i));
        }
        if (top == u"SubFormPurchaseItemSelectSub")
          player.ClickArea(20, since, surface::GameView::VALUE_KEY | static_cast<int32_t>(KeyID::_2));
        if (auto* use = dynamic_cast<game::UseItemScene*>(TopForm()); use && use->isFixed_) {
          used = true;
          player.Click(since / 20 * 20 + 10, since, 320, 240);
        }
        if (used && (top == u"SubFormCitizenListSub" || top == u"SubFormItemListSub"))
          player.Click(20, since, 605, 452);
        if (used && top == u"GameForm" && since == 30) {
          base = town;
          asked = confessor && Asks(*confessor);
        }
        if (town == 2000) host.Quit();
        return;
      }
      const int32_t t = town - base;
      player.Click(40, t, 605, 452);
      player.ClickArea(65, t, kMenuButton | static_cast<int32_t>(B::MAIN_1));
      player.ClickArea(90, t, kMenuButton | static_cast<int32_t>(B::REQUEST));
      // On a list: its first row clicked twice (a click selects, the second
      // chooses).
      const bool list = top == u"SubFormAllCitizenRequestListSub" || top == u"SubFormFriendListSub";
      if (list && since == 20) row = FirstRowCentre();
      if (list && row && since >= 20 && since < 60) {
        player.Click(30, since, row->first, row->second);
        player.Click(50, since, row->first, row->second);
      }
      if (top == u"SubFormProposeTopSub") {
        if (since == 20) moneyBefore = AppData::GetInstance().GetMoney();
        if (since < 30) player.ClickArea(20, since, kKey | static_cast<int32_t>(KeyID::_2));
        if (since == 40) {
          setup = host.Device()->ReadScreen();
          if (auto* s = dynamic_cast<game::SubFormProposeTopSub*>(TopForm()); s && s->citizen_ && s->partner_) {
            rate = s->successRate_, cost = s->cost_;
            couple = {s->citizen_, s->partner_};
            if (const CitizenFriend* f = Friendship::GetFriend(*s->citizen_, s->partner_->id_)) his = f->friendship_;
            if (const CitizenFriend* f = Friendship::GetFriend(*s->partner_, s->citizen_->id_)) hers = f->friendship_;
          }
        }
        if (since < 60) player.ClickArea(45, since, kKey | static_cast<int32_t>(game::SubFormProposeTop::KEY_DECIDE));
      }
      if (top == u"SubFormProposeSub") {
        if (auto* s = dynamic_cast<game::SubFormProposeSub*>(TopForm())) result = s->result_;
        if (since == 100) scene = host.Device()->ReadScreen();
        // A tap every twelve frames cuts the scene's waits short.
        player.Click(12 * (since / 12), since, 320, 240);
      }
      if (moneyAfter < 0 && result >= 0 && top != u"SubFormProposeSub" && top != u"SubFormProposeTopSub")
        moneyAfter = AppData::GetInstance().GetMoney();
      // The talk that follows is tapped on; back on the request list, which
      // stays open, Escape returns to the town.
      if (result >= 0 && top == u"SubFormTalkSub") {
        // The speaker stands on its feet at (31, 144) of the talk window:
        // its hair 35 to 41 above them.
        if (since == 6 && talkHair < 0)
          if (auto* t = dynamic_cast<game::SubFormTalkSub*>(TopForm())) {
            talk = host.Device()->ReadScreen();
            const int32_t k = talk.width / surface::GameView::GetInstance()->GetGameWidth();
            const auto& w = t->Elem(3);
            // (hair of any colour: what is not the window's white there)
            talkHair = CountPixels(talk, (w.x + 24) * k, (w.y + 103) * k, (w.x + 39) * k, (w.y + 109) * k,
                                   [](uint8_t r, uint8_t g, uint8_t b) {
                                     return std::min({r, g, b}) < 200;
                                   });
          }
        player.Click(12 * (since / 12), since, 320, 240);
      }
      if (result >= 0 && top == u"SubFormAllCitizenRequestListSub") {
        if (since == 20)
          listedAfter = dynamic_cast<game::SubFormAllCitizenRequestListSub*>(TopForm())
                            ? static_cast<game::SubFormAllCitizenRequestListSub*>(TopForm())->tabNumList_[0]
                            : -1;
        player.Key(30, since, SDLK_ESCAPE);
      }
      // Back in the town, the menu's save by keys.
      if (save.Frame(result >= 0 && top == u"GameForm" && since == 30)) moneySaved = AppData::GetInstance().GetMoney();
      if (save.Done()) host.Quit();
      if (t == 3000) host.Quit();
    });
    if (setup.width > 0) KeepCapture(setup, "confession-setup.png");
    if (scene.width > 0) KeepCapture(scene, "confession-scene.png");
    if (talk.width > 0) KeepCapture(talk, "confession-talk.png");
    ASSERT_GE(town, 0) << "the continued town opened";
    ASSERT_TRUE(confessor) << "the kept town has a single resident whose liking the letter lifts";
    EXPECT_TRUE(letterFirst) << "the letter is the residents' tab's first row";
    ASSERT_TRUE(used) << "the letter was used";
    ASSERT_TRUE(asked) << "the resident asks to confess";
    ASSERT_TRUE(couple.first && couple.second) << "the setup names the pair";
    EXPECT_EQ(couple.first, confessor) << "the setup is the confessor's";
    EXPECT_TRUE(firstOnTop.count(u"SubFormAllCitizenRequestListSub"));
    EXPECT_TRUE(firstOnTop.count(u"SubFormFriendListSub")) << "his row opened the friend list";
    ASSERT_TRUE(firstOnTop.count(u"SubFormProposeTopSub")) << "her row opened the setup";
    ASSERT_TRUE(firstOnTop.count(u"SubFormProposeSub")) << "the decide opened the scene";
    const ProposeSceneData& place = Data::GetInstance().proposeSceneData()[1];
    EXPECT_EQ(cost, place.cost_) << "the second place";
    EXPECT_EQ(rate, std::min((his / 2 + hers / 2) / 2 + place.successRate_, 100))
        << "half the mean of both likings, and the place's";
    ASSERT_GE(result, 0) << "the scene drew its outcome";
    EXPECT_GT(talkHair, 10) << "the speaker's head in the talk that follows";
    EXPECT_EQ(moneyAfter, moneyBefore - place.cost_) << "the cost was paid";
    Citizen& he = *couple.first;
    Citizen& she = *couple.second;
    if (result == 0) {
      EXPECT_TRUE(Friendship::IsPartner(he, she.id_)) << "partners";
      EXPECT_TRUE(Friendship::IsPartner(she, he.id_));
    } else {
      EXPECT_FALSE(Friendship::IsPartner(he, she.id_));
      EXPECT_LT(Friendship::GetFriend(he, she.id_)->friendship_, his) << "the confessor's liking falls";
    }
    // The saved records: the couple (or his lowered liking) and the money
    // (the town has earned on since the cost was paid).
    const ByteArray record = SavedRecord();
    ASSERT_GT(record.Length(), 0) << "the game was saved";
    EXPECT_EQ(AppData::LoadGameSave(record).lngs[AppData::SAVEL_MONEY], moneySaved) << "the money after the cost saved";
    std::shared_ptr<Citizen> savedHe, savedShe;
    for (const auto& m : SavedMaps(record))
      for (const auto& [id, c] : m ? m->dictionaryCitizenList_ : decltype(m->dictionaryCitizenList_){}) {
        if (id == he.id_) savedHe = c;
        if (id == she.id_) savedShe = c;
      }
    ASSERT_TRUE(savedHe && savedShe) << "both residents saved";
    if (result == 0) {
      EXPECT_TRUE(Friendship::IsPartner(*savedHe, she.id_)) << "partners in the saved records";
      EXPECT_TRUE(Friendship::IsPartner(*savedShe, he.id_));
    } else {
      EXPECT_FALSE(Friendship::IsPartner(*savedHe, she.id_));
      ASSERT_TRUE(Friendship::GetFriend(*savedHe, she.id_));
      EXPECT_EQ(Friendship::GetFriend(*savedHe, she.id_)->friendship_, Friendship::GetFriend(he, she.id_)->friendship_)
          << "the lowered liking saved";
    }
    EXPECT_FALSE(Asks(he)) << "the request is gone";
    EXPECT_EQ(listedAfter, 0) << "and gone from the list, which stayed open";
    EXPECT_EQ(firstOnTop.count(u"GameForm") ? 1 : 0, 1);
    EXPECT_EQ(String(last).ToUtf8(), "GameForm") << "back in the town";
    if (pass == 0) {
      firstRecord = record;
    } else {
      EXPECT_TRUE(record.ToVector() == firstRecord.ToVector()) << "the same saved bytes";
    }
  }
}

}  // namespace confession_road
