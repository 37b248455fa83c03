// The medal list and the medal award list: the rows' order and fields
// (waiting, in progress, received, received but fallen below the target; a
// statistic past its target, a target of 0), the completion rate, the empty
// state; a waiting row's reward in a notice of its own, every waiting
// reward at once in one notice, the favourite switched and cleared; the
// award list opened once for the medals never presented, its rank banner,
// its button paying once and its back key paying nothing; the maker by the
// name the main menu asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/screens/missions/MissionScreens.h"
#include "game/screens/missions/SubFormMedalGetList.h"
#include "game/screens/missions/SubFormMedalList.h"
#include "game/screens/rewards/SubFormGet.h"
#include "game/state/Medal.h"
#include "game/state/Point.h"
#include "tests/game/screens/reports/ReportsFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace medal_list_test {

using L = SubFormMedalList;
using G = SubFormMedalGetList;

// The medal list, keeping the award list it opens (the fixture has no form
// manager).
class List : public SubFormMedalListSub {
 public:
  std::vector<std::shared_ptr<stage::form::FormBase>> opened;

 protected:
  void Present(const std::shared_ptr<FormBase>& award) override { opened.push_back(award); }
};

struct MedalCase {
  int32_t cond = 1, rank = 0, priority = 0, reward = 0;
  bool received = false, favorite = false, hidden = false, notice = false;
};

class MedalListTest : public ReportScreenTest {
 protected:
  void SetUp() override {
    ReportScreenTest::SetUp();
    app().InitProgress();
    while (app().pointList_.size() < 4) app().pointList_.push_back(std::make_shared<Point>());
    RegisterRewardScreens();
  }
  static AppData& app() { return AppData::GetInstance(); }
  static int32_t Pts4() { return app().pointList_.at(3)->value_; }
  // The game's medals: medal i counts weddings toward its `cond`, named
  // "m<i>", its remaining text "あと<0>回".
  static void Medals(const std::vector<MedalCase>& cases, int32_t weddings) {
    app().medalList_.clear();
    int32_t id = 0;
    for (const auto& s : cases) {
      auto d = std::make_shared<MedalData>();
      d->id_ = id;
      d->word_ = String(u"m");
      d->name_ = String::FromUtf8(std::to_string(id));
      d->type_ = MedalData::TYPE::WEDDING_NUM;
      d->cond_ = s.cond, d->rank_ = s.rank, d->priority_ = s.priority, d->reward_ = s.reward;
      d->condText_ = String(u"あと<0>回");
      d->intro_ = String::FromUtf8("intro " + std::to_string(id));
      // Hidden: seen only with a fortune of money.
      if (s.hidden)
        d->termScript_ = Array<Array<int32_t>>::FromVector({Array<int32_t>::FromVector({5, 1000000000, 1})});
      auto m = std::make_shared<Medal>();
      m->Init(d);
      m->isReceiveReward_ = s.received, m->isFavorite_ = s.favorite, m->isNotice_ = s.notice;
      app().medalList_.push_back(m);
      ++id;
    }
    app().SetSaveI(AppData::SAVEI_WEDDING_NUM, weddings);
  }
  static std::vector<int32_t> Ids(const SubFormMedalListSub& s) {
    std::vector<int32_t> out;
    for (const Medal* m : s.Medals()) out.push_back(m->data_->id_);
    return out;
  }
  // Frames until the window has opened.
  void Settle(SubFormEx& s) {
    while (s.LoopCounterEx() <= 8 && !s.IsFinished()) Frame(s), DrawList(static_cast<LayoutScreen&>(s));
  }
  std::shared_ptr<List> OpenList() {
    auto s = SubForm::Create<List>();
    host->top = s;
    s->Init();
    return s;
  }
};

TEST_F(MedalListTest, RowsAreOrderedWaitingInProgressReceivedAndFallen) {
  Medals({{.cond = 10},                                  // 0 in progress
          {.cond = 3, .priority = 5},                    // 1 waiting, past its target
          {.cond = 5, .priority = 1, .received = true},  // 2 received, reached
          {.cond = 2, .priority = 2},                    // 3 waiting
          {.cond = 0, .priority = 9},                    // 4 waiting, a target of 0
          {.cond = 20, .received = true},                // 5 received, fallen below
          {.cond = 1, .hidden = true}},                  // 6 hidden
         5);
  auto s = OpenList();
  EXPECT_EQ(Ids(*s), (std::vector<int32_t>{3, 1, 4, 0, 2, 5}));
  struct Row {
    int32_t value, max, gauge;
    const char* remain;
    bool condOK, complete;
  } rows[] = {{2, 2, 1000, "あと0回", true, false}, {3, 3, 1000, "あと0回", true, false},
              {0, 0, 1000, "あと0回", true, false}, {5, 10, 500, "あと5回", false, false},
              {5, 5, 1000, "あと0回", false, true}, {5, 20, 250, "あと15回", false, true}};
  for (int32_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s->valueList_[i], rows[i].value) << "clamped to the target";
    EXPECT_EQ(s->maxList_[i], rows[i].max);
    EXPECT_EQ(s->medalGaugeList_[i], rows[i].gauge);
    EXPECT_EQ(s->medalRemainList_[i].ToUtf8(), rows[i].remain);
    EXPECT_EQ(s->isCondOKList_[i], rows[i].condOK);
    EXPECT_EQ(s->isCompleteList_[i], rows[i].complete);
    EXPECT_TRUE(s->isNewList_[i]) << "new at the first build";
  }
  // Reached and seen: 1, 2, 3, 4 of the seven medals.
  EXPECT_EQ(s->rate_, 4 * 100 / 7);
  EXPECT_TRUE(s->viewReceiveBtn_);
  Settle(*s);
  DrawList(*s);
  EXPECT_EQ(s->Elem(3).shown.ToUtf8(), "称号 達成率 57%");
  EXPECT_FALSE(s->Elem(L::kHint).shownThisFrame);
  EXPECT_TRUE(s->Elem(L::kReceiveAll).shownThisFrame);
  // The plate shows the selected row's description.
  EXPECT_EQ(s->intro_.ToUtf8(), "intro 3");
  // The rebuild shows "NEW" no more.
  s->InitMedalList();
  for (int32_t i = 0; i < 6; ++i) EXPECT_FALSE(s->isNewList_[i]);
}

TEST_F(MedalListTest, NoMedalSeenDrawsTheHintAndNoButton) {
  struct Case {
    const char* name;
    std::vector<MedalCase> medals;
  } cases[] = {{"no medal", {}}, {"only hidden ones", {{.cond = 1, .hidden = true}, {.cond = 0, .hidden = true}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Medals(c.medals, 3);
    auto s = OpenList();
    Settle(*s);
    DrawList(*s);
    EXPECT_TRUE(s->Medals().empty());
    EXPECT_EQ(s->rate_, 0);
    EXPECT_EQ(s->intro_.ToUtf8(), " ");
    EXPECT_TRUE(s->Elem(L::kHint).shownThisFrame);
    EXPECT_FALSE(s->Elem(L::kReceiveAll).shownThisFrame);
    EXPECT_TRUE(s->opened.empty());
    const int32_t before = Pts4();
    s->OnClick(SubFormEx::KeyID::_1);
    EXPECT_EQ(Pts4(), before) << "the key without a reward waiting does nothing";
  }
}

TEST_F(MedalListTest, ReceivingOneOrAllAndTheFavourite) {
  const std::vector<MedalCase> medals = {{.cond = 1, .priority = 0, .reward = 5, .notice = true},
                                         {.cond = 2, .priority = 1, .reward = 10, .notice = true},
                                         {.cond = 3, .priority = 2, .reward = 20, .notice = true},
                                         {.cond = 9, .priority = 3, .reward = 40}};
  // Every waiting reward at once: one notice with the sum.
  {
    Medals(medals, 3);
    auto s = OpenList();
    const int32_t before = Pts4();
    s->OnClick(SubFormEx::KeyID::_1);
    EXPECT_EQ(Pts4(), before + 35);
    EXPECT_EQ(Ids(*s), (std::vector<int32_t>{3, 0, 1, 2})) << "the received after the in progress";
    EXPECT_FALSE(s->viewReceiveBtn_);
    s->OnClick(SubFormEx::KeyID::_1);
    EXPECT_EQ(Pts4(), before + 35) << "paid once";
  }
  // One waiting row: only its own reward; it moves to the received; it is
  // not made the favourite by the same choice.
  {
    Medals(medals, 3);
    auto s = OpenList();
    const int32_t before = Pts4();
    s->OnSelectedScrollList(1);
    EXPECT_EQ(Pts4(), before + 10);
    EXPECT_EQ(Ids(*s), (std::vector<int32_t>{0, 2, 3, 1}));
    EXPECT_TRUE(app().medalList_[1]->isReceiveReward_);
    EXPECT_FALSE(app().medalList_[1]->isFavorite_);
    // An in-progress row changes nothing.
    s->OnSelectedScrollList(2);
    EXPECT_EQ(Pts4(), before + 10);
    EXPECT_EQ(Ids(*s), (std::vector<int32_t>{0, 2, 3, 1}));
  }
  // Received rows: the favourite is switched to the chosen one only, and
  // cleared by choosing it again.
  {
    Medals({{.cond = 1, .received = true, .favorite = true}, {.cond = 1, .priority = 1, .received = true}}, 3);
    auto s = OpenList();
    struct Step {
      int32_t row;
      bool first, second;
    } steps[] = {{1, false, true}, {0, true, false}, {0, false, false}};
    for (const auto& st : steps) {
      s->OnSelectedScrollList(st.row);
      EXPECT_EQ(app().medalList_[0]->isFavorite_, st.first);
      EXPECT_EQ(app().medalList_[1]->isFavorite_, st.second);
      EXPECT_EQ(s->isFavoriteList_[0], st.first);
      EXPECT_EQ(s->isFavoriteList_[1], st.second);
    }
  }
}

TEST_F(MedalListTest, TheAwardListPresentsTheNewMedalsOnceAndPaysOnce) {
  Medals({{.cond = 1, .rank = 0, .reward = 5},
          {.cond = 1, .rank = 0, .priority = 1, .reward = 7},
          {.cond = 2, .rank = 3, .priority = 2, .reward = 11},
          {.cond = 9, .rank = 4, .priority = 3, .reward = 40}},
         3);
  auto s = OpenList();
  EXPECT_TRUE(s->opened.empty()) << "nothing at construction";
  Frame(*s);
  ASSERT_EQ(s->opened.size(), 1u);
  auto award = std::dynamic_pointer_cast<SubFormMedalGetListSub>(s->opened[0]);
  ASSERT_TRUE(award);
  ASSERT_EQ(award->Medals().size(), 3u);
  for (const Medal* m : award->Medals()) EXPECT_TRUE(m->isNotice_);
  EXPECT_EQ(award->totalMedalNumList_[0], 2);
  EXPECT_EQ(award->totalMedalNumList_[3], 1);
  const bool shown[] = {true, false, false, true, false};
  for (int32_t r = 0; r < 5; ++r) EXPECT_EQ(award->viewTotalMedalList_[r], shown[r]) << r;
  EXPECT_EQ(award->medalNameList_[2].ToUtf8(), "m 2");
  // Its banner: colour icons of ranks 0 and 3 with their counts, the others grey.
  host->top = award;
  award->Init();
  for (int i = 0; i < 12; ++i) Frame(*award), DrawList(*award);
  const auto up = Shown(*award);
  for (int32_t uid : {20, 26, 33 + 2, 37, 31, 42, 54}) EXPECT_TRUE(Has(up, uid)) << uid;
  for (int32_t uid : {33, 39, 22, 24, 18, 50}) EXPECT_FALSE(Has(up, uid)) << uid;
  EXPECT_EQ(award->Elem(42).shown.ToUtf8(), "+2");
  // The button pays the three once, and the list below rebuilds.
  const int32_t before = Pts4();
  award->OnClick(SubFormEx::KeyID::_1);
  award->OnClick(SubFormEx::KeyID::_1);
  EXPECT_EQ(Pts4(), before + 23);
  EXPECT_TRUE(Closing(*award));
  EXPECT_EQ(Ids(*s), (std::vector<int32_t>{3, 0, 1, 2}));
  // Opened again, the list presents nothing more.
  auto again = OpenList();
  Frame(*again);
  EXPECT_TRUE(again->opened.empty());
}

TEST_F(MedalListTest, TheAwardListsBackKeyPaysNothingAndTheyStayWaiting) {
  Medals({{.cond = 1, .reward = 5}, {.cond = 1, .priority = 1, .reward = 7}}, 3);
  auto s = OpenList();
  Frame(*s);
  ASSERT_EQ(s->opened.size(), 1u);
  auto award = std::static_pointer_cast<SubFormMedalGetListSub>(s->opened[0]);
  host->top = award;
  award->Init();
  const int32_t before = Pts4();
  Settle(*award);
  for (int i = 0; i < 10 && !Closing(*award); ++i) Frame(*award, i == 0 ? Mask(SubFormEx::KeyID::SOFT2) : 0);
  EXPECT_TRUE(Closing(*award));
  EXPECT_EQ(Pts4(), before);
  auto again = OpenList();
  Frame(*again);
  EXPECT_TRUE(again->opened.empty()) << "not presented again";
  EXPECT_TRUE(again->viewReceiveBtn_) << "still waiting";
  // A null callback: the button closes and credits nothing.
  auto bare = SubForm::Create<SubFormMedalGetListSub>(std::vector<Medal*>{app().medalList_[0].get()}, nullptr);
  bare->OnClick(SubFormEx::KeyID::_1);
  EXPECT_EQ(Pts4(), before);
  EXPECT_FALSE(app().medalList_[0]->isReceiveReward_);
}

TEST_F(MedalListTest, TheMenuOpensItByName) {
  Medals({{.cond = 1}}, 0);
  RegisterMissionScreens();
  auto make = ScreenRegistry::Find(u"SubFormMedalListSub");
  ASSERT_TRUE(make);
  auto s =
      std::dynamic_pointer_cast<SubFormMedalListSub>(make(ScreenRequest{String(u"SubFormMedalListSub"), {}, String()}));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Medals().size(), 1u);
}

}  // namespace medal_list_test
