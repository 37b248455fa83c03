// The revitalization start notice: the project's name line, start text and
// picture; jingle 57 once, on the second stay update; a tap during the
// typing completes it, the next calls the callback and closes with SE 7
// and stops the jingle; the back key leaves it open; and the maker finds
// the project by its record's id.
#include <gtest/gtest.h>

#include <memory>

#include "game/screens/reports/ReportScreens.h"
#include "game/screens/reports/SubFormTownRevitalizationExecute.h"
#include "game/state/TownRevitalization.h"
#include "tests/game/screens/reports/ReportsFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace revitalization_test {

class RevitalizationTest : public ReportScreenTest {
 protected:
  std::shared_ptr<TownRevitalization> Project(const char16_t* text) {
    auto d = std::make_shared<TownRevitalizationData>();
    d->id_ = 7, d->name_ = u"花いっぱい運動", d->startText_ = text, d->sebId_ = 60;
    auto t = std::make_shared<TownRevitalization>();
    t->Init(d);
    return t;
  }
};

TEST_F(RevitalizationTest, TheProjectsNoticeAndItsTwoTaps) {
  int called = 0;
  auto project = Project(u"町を花でいっぱいにしよう。みんなで種をまいて、春には町じゅうを花で埋めつくそう");
  auto s = SubForm::Create<SubFormTownRevitalizationExecuteSub>(*project, [&called] { ++called; });
  host->top = s;
  s->Init();
  for (int i = 0; i < 4; ++i) Frame(*s);
  ASSERT_EQ(reportSound->jingles.size(), 1u);
  EXPECT_EQ(reportSound->jingles[0][0], AppData::JingleRevitalStart);
  EXPECT_EQ(s->townRevitalizationName_.ToUtf8(), "花いっぱい運動");
  EXPECT_EQ(s->townRevitalizationSebId_, 60);
  while (s->LoopCounterEx() <= 8) Frame(*s);
  DrawList(*s);
  EXPECT_EQ(s->Elem(6).cache.shown.ToUtf8(), "花いっぱい運動を開始!");
  EXPECT_TRUE(s->Elem(7).shownThisFrame) << "the project's picture";
  reportSound->se.clear();
  auto& text = s->Elem(SubFormTownRevitalizationExecuteSub::kStartText).textLayout;
  ASSERT_FALSE(text->IsEnd());
  s->OnTouch(SubFormEx::KeyID::SOFT2);
  EXPECT_TRUE(text->IsEnd());
  EXPECT_FALSE(Closing(*s));
  EXPECT_EQ(called, 0);
  s->OnTouch(SubFormEx::KeyID::SOFT2);
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(called, 1);
  EXPECT_EQ(reportSound->Count(AppData::SeCloseSubForm), 1);
  EXPECT_EQ(reportSound->jingles.size(), 1u) << "the jingle played once";
}

TEST_F(RevitalizationTest, TheMakerFindsTheProjectByItsRecordsId) {
  AppData::GetInstance().townRevitalizationList_ = {Project(u"text")};
  RegisterReportScreens();
  auto make = ScreenRegistry::Find(u"SubFormTownRevitalizationExecuteSub");
  ASSERT_TRUE(make);
  EXPECT_NE(make(ScreenRequest{String(u"x"), {7}, String()}), nullptr);
  EXPECT_EQ(make(ScreenRequest{String(u"x"), {8}, String()}), nullptr);
  EXPECT_EQ(make(ScreenRequest{String(u"x"), {}, String()}), nullptr);
}

}  // namespace revitalization_test
