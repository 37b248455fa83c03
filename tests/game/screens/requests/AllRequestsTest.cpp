// All residents' requests through the screens' fixture: a town without
// requests (every tab empty, no counts, four empty frames), the counts over
// all residents, a town meeting's request in the fourth tab and not the
// third, the top confession candidate of a row, a chosen row asking for its
// answering screen and the rows gathered again when it reports back, the
// cost in red when the money is short, and the makers of the menu and the
// mail box (the details key only on the post page).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/graphics/RecordingGraphics.h"
#include "game/data/CitizenTables.h"
#include "game/data/OwnerTables.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/people/Requests.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/screens/requests/RequestScreens.h"
#include "game/screens/requests/SubFormAllCitizenRequestList.h"
#include "game/state/AppData.h"
#include "game/state/TownMeeting.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/ScriptScreenServices.h"
#include "tests/game/screens/construction/ConstructionFixture.h"
#include "tests/game/screens/requests/RequestScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace all_requests_test {

using All = SubFormAllCitizenRequestListSub;
using GENDER = CitizenData::GENDER;

using AllRequestsTest = request_screens::RequestScreensTest;
using request_screens::NotedScreens;

TEST_F(AllRequestsTest, TheTabsCountTheRequestsOfEveryResidentByKind) {
  struct Case {
    const char* name;
    int32_t proposers;  // single men each with a friend who likes him less
    bool meeting;       // one more resident holds a town meeting
    std::array<int32_t, 4> counts;
  };
  // clang-format off
  const Case cases[] = {
      {"no requests", 0, false, {0, 0, 0, 0}},
      {"two confessions", 2, false, {2, 0, 0, 0}},
      {"a meeting in the fourth tab", 0, true, {0, 0, 0, 1}},
      {"both", 1, true, {1, 0, 0, 1}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    map->dictionaryCitizenList_.clear();
    AppData::GetInstance().townMeetingList_.clear();
    for (int32_t i = 0; i < c.proposers; ++i) {
      auto m = Resident(u"太郎", man), w = Resident(u"花子", woman);
      Befriend(*m, 90, *w, 80);
    }
    if (c.meeting) Meeting(*Resident(u"議長", man), 7, 100);
    auto s = Open<All>(All::PAGE::DEFAULT, std::vector<int64_t>{});
    for (int32_t t = 0; t < All::MAX; ++t) {
      EXPECT_EQ(s->tabNumList_[t], c.counts[static_cast<size_t>(t)]) << "tab " << t;
      EXPECT_EQ(s->viewTabNumList_[t], c.counts[static_cast<size_t>(t)] > 0) << "tab " << t;
    }
    // The first tab is shown; its rows are its requests.
    EXPECT_EQ(s->citizenNameList_.Length(), c.counts[0]);
    EXPECT_EQ(s->isListZero_, c.counts[0] == 0);
    EXPECT_EQ(Has(Texts(*s), "相談は届いていません"), c.counts[0] == 0);
    // Every tab shows its own rows, the meeting's only the fourth.
    for (int32_t t = 0; t < All::MAX; ++t) {
      s->OnSelectedTab0(t);
      EXPECT_EQ(s->citizenNameList_.Length(), c.counts[static_cast<size_t>(t)]) << "tab " << t;
      EXPECT_EQ(s->isListZero_, c.counts[static_cast<size_t>(t)] == 0) << "tab " << t;
      EXPECT_TRUE(s->isSelectTabList_[t]);
    }
    ASSERT_NE(s->List(), nullptr);
    DrawList(*s);
  }
}

TEST_F(AllRequestsTest, AConfessionRowShowsTheFriendLikedMostFirstOfEquals) {
  auto m = Resident(u"太郎", man);
  auto a = Resident(u"花子", woman), b = Resident(u"桜", woman), d = Resident(u"梅", woman);
  Befriend(*m, 60, *a, 50);
  Befriend(*m, 90, *b, 80);
  Befriend(*m, 90, *d, 80);
  auto s = Open<All>(All::PAGE::DEFAULT, std::vector<int64_t>{});
  ASSERT_EQ(s->citizenNameList_.Length(), 1);
  EXPECT_TRUE(s->isProposeList_[0]);
  EXPECT_EQ(s->citizenRequestTextList_[0], String(u"告白したい"));
  EXPECT_EQ(s->friendNameList_[0].ToUtf8(), "町 桜") << "the highest friendship, first of two equals";
  EXPECT_FLOAT_EQ(s->friendGaugeValueList_[0], 0.9f);
  EXPECT_FALSE(s->viewRequestCostList_[0]) << "a confession costs nothing here";
  const auto texts = Texts(*s);
  EXPECT_TRUE(Has(texts, "候補"));
  EXPECT_TRUE(Has(texts, "告白したい"));
}

TEST_F(AllRequestsTest, AChosenRowAsksForItsAnsweringScreenAndGathersAgain) {
  struct Case {
    const char* name;
    int32_t tab;
    const char* screen;
  };
  for (const Case& c : {Case{"confession", All::PROPOSE, "SubFormFriendListSub"},
                        Case{"town meeting", All::TOWN_MEETING, "SubFormTownMeetingInfoSub"}}) {
    SCOPED_TRACE(c.name);
    map->dictionaryCitizenList_.clear();
    AppData::GetInstance().townMeetingList_.clear();
    screens->requested.clear();
    auto m = Resident(u"太郎", man), w = Resident(u"花子", woman);
    Befriend(*m, 90, *w, 80);
    Meeting(*Resident(u"議長", man), 7, 100);
    auto s = Open<All>(All::PAGE::DEFAULT, std::vector<int64_t>{});
    s->OnSelectedTab0(c.tab);
    ASSERT_EQ(s->citizenNameList_.Length(), 1);
    // The request is answered meanwhile: the rows follow at once.
    m->friendList_.clear();
    w->friendList_.clear();
    AppData::GetInstance().townMeetingList_.front()->isExecuted_ = true;
    EXPECT_FALSE(s->OnSelectedScrollList(0)) << "the list stays open";
    ASSERT_FALSE(screens->requested.empty());
    EXPECT_EQ(screens->requested.front().name.ToUtf8(), c.screen);
    EXPECT_EQ(s->tab_, c.tab) << "the same tab";
    EXPECT_EQ(s->citizenNameList_.Length(), 0) << "the answered request is gone";
    EXPECT_FALSE(Closing(*s));
  }
}

TEST_F(AllRequestsTest, AMeetingsCostIsRedWhileTheMoneyIsShort) {
  struct Case {
    int64_t money;
    int32_t color;
  };
  for (const Case& c : {Case{50, 0xFF0000}, Case{100, 0x000000}, Case{5000, 0x000000}}) {
    SCOPED_TRACE(c.money);
    map->dictionaryCitizenList_.clear();
    AppData::GetInstance().townMeetingList_.clear();
    Meeting(*Resident(u"議長", man), 7, 100);
    AppData::GetInstance().SetMoney(c.money);
    auto s = Open<All>(All::PAGE::DEFAULT, std::vector<int64_t>{});
    s->OnSelectedTab0(All::TOWN_MEETING);
    ASSERT_EQ(s->citizenNameList_.Length(), 1);
    EXPECT_TRUE(s->isTownMeetingList_[0]);
    EXPECT_TRUE(s->viewRequestCostList_[0]);
    EXPECT_EQ(s->requestCostList_[0], AppData::GetPropertyString(AppData::PROPERTY_TYPE::MONEY, 100));
    EXPECT_EQ(s->requestCostColorList_[0], c.color);
    EXPECT_TRUE(Has(Texts(*s), "町内会"));
  }
}

TEST_F(AllRequestsTest, TheMenuAndTheMailBoxOpenItTheMailBoxWithItsDetailsKey) {
  RegisterRequestScreens();
  struct Case {
    std::vector<int64_t> args;
    All::PAGE page;
  };
  for (const Case& c :
       {Case{{0}, All::PAGE::DEFAULT}, Case{{}, All::PAGE::DEFAULT}, Case{{3, 4, 0, 1}, All::PAGE::POST}}) {
    SCOPED_TRACE(c.args.size());
    auto made = ScreenRegistry::Find(u"SubFormAllCitizenRequestListSub")(
        ScreenRequest{u"SubFormAllCitizenRequestListSub", c.args, String()});
    auto s = std::dynamic_pointer_cast<All>(made);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->page_, c.page);
    if (c.page == All::PAGE::POST) {
      EXPECT_EQ(s->buildingArgs_, (std::vector<int64_t>{3, 4, 0}));
    }
  }
  // Only the post page's details key leads to the mail box's information.
  std::vector<ScreenRequest> asked;
  ScreenRegistry::Register(u"SubFormBuildingInfoSub", [&](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    asked.push_back(r);
    return nullptr;
  });
  auto menu = Open<All>(All::PAGE::DEFAULT, std::vector<int64_t>{});
  menu->OnTouch(KeyID::SOFT1);
  EXPECT_TRUE(asked.empty());
  auto post = Open<All>(All::PAGE::POST, std::vector<int64_t>{3, 4, 0});
  post->OnTouch(KeyID::SOFT1);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].args, (std::vector<int64_t>{3, 4, 0}));
}

}  // namespace all_requests_test
