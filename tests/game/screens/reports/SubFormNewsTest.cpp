// The news screen: its pages (the texts up to the first empty one), "<name>"
// as the town's name wherever it stands; the intro's stop, where a tap or
// SELECT shows the first page; the pages turned by taps, the last closing
// with the close sound; one page without arrows or "閉じる"; the arrows and
// left / right turning the pages round, also from the intro; the title's
// page number; the jingle; and the maker refusing a record without pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "game/screens/reports/ReportScreens.h"
#include "game/screens/reports/SubFormNews.h"
#include "tests/game/screens/reports/ReportsFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace news_test {

using N = SubFormNews;

class NewsTest : public ReportScreenTest {
 protected:
  // News records of our own: 0 one page, 1 two texts, an empty one and a
  // fourth, 2 three pages, 3 a first text empty; "<name>" in 1's title and pages.
  void SetUp() override {
    ReportScreenTest::SetUp();
    LoadAndInit(MemoryTables().Set("News.txt",
                                   "0\tone\t\t45\t1\tonly page\n"
                                   "1\t<name>の話題\t\t45\t4\t<name>と<name>\tsecond\t\tnever shown\n"
                                   "2\tthree\t\t45\t3\tp1\tp2\tp3\n"
                                   "3\tempty\t\t45\t2\t\tlater\n"));
    AppData::Create();
    AppData::GetInstance().save_.strs[AppData::SAVES_NAME] = String(u"みなと町");
  }
  std::shared_ptr<SubFormNewsSub> OpenNews(int32_t id) {
    auto s = SubForm::Create<SubFormNewsSub>(id);
    host->top = s;
    return s;
  }
  // Frames until the timeline stands on `frame`, the clock a tenth of a
  // second on each.
  void RunTo(SubFormNewsSub& s, int32_t frame, int32_t keys = 0) {
    for (int32_t n = 0; n < 300 && s.CurrentTimeLineFrame() != frame && !Closing(s); ++n) {
      host->now += 100;
      Frame(s, keys);
      DrawList(s);
    }
  }
  // One press of `key` and a few frames after it.
  void Press(SubFormNewsSub& s, int32_t mask) {
    host->now += 100;
    DrawList(s);
    Frame(s, mask);
    for (int i = 0; i < 3 && !Closing(s); ++i) host->now += 100, Frame(s), DrawList(s);
  }
  static std::string Text(SubFormNewsSub& s, int16_t uid) { return s.Elem(uid).shown.ToUtf8(); }
};

TEST_F(NewsTest, ThePagesAreTheTextsUpToTheFirstEmptyOne) {
  struct Case {
    int32_t id;
    std::vector<std::string> pages;
  } cases[] = {{0, {"only page"}}, {1, {"みなと町とみなと町", "second"}}, {2, {"p1", "p2", "p3"}}, {3, {}}, {9, {}}};
  for (const auto& c : cases) {
    std::vector<std::string> got;
    for (const String& p : SubFormNewsSub::Pages(c.id)) got.push_back(p.ToUtf8());
    EXPECT_EQ(got, c.pages) << c.id;
  }
}

TEST_F(NewsTest, TheMakerOpensOnlyARecordWithAFirstPage) {
  RegisterReportScreens();
  auto make = ScreenRegistry::Find(u"SubFormNewsSub");
  ASSERT_TRUE(make);
  struct Case {
    std::vector<int64_t> args;
    bool opens;
  } cases[] = {{{2}, true}, {{3}, false}, {{9}, false}, {{-1}, false}, {{}, false}, {{int64_t{1} << 40}, false}};
  for (const auto& c : cases) {
    auto s = make(ScreenRequest{String(u"SubFormNewsSub"), c.args, String()});
    EXPECT_EQ(s != nullptr, c.opens) << (c.args.empty() ? -2 : c.args[0]);
  }
}

TEST_F(NewsTest, TheIntroStopsThenATapShowsTheFirstPageWithTheTownsName) {
  auto s = OpenNews(1);
  RunTo(*s, 28);
  ASSERT_EQ(s->GetCurrentFrameEvent(), N::TV);
  EXPECT_TRUE(s->Elem(N::kIntro).shownThisFrame);
  EXPECT_FALSE(s->Elem(N::kWindow).shownThisFrame);
  EXPECT_EQ(Text(*s, N::kIntroLine), "｢みなと町の話題｣\nをお送りします");
  ASSERT_FALSE(reportSound->jingles.empty());
  EXPECT_EQ(reportSound->jingles.front()[0], AppData::JingleNews);
  EXPECT_EQ(reportSound->jingles.size(), 1u);
  Press(*s, Mask(KeyID::SELECT));
  EXPECT_EQ(s->GetCurrentFrameEvent(), N::MAIN);
  EXPECT_TRUE(s->Elem(N::kWindow).shownThisFrame);
  EXPECT_FALSE(s->Elem(N::kIntro).shownThisFrame);
  EXPECT_EQ(Text(*s, N::kHeadline), "みなと町の話題");
  EXPECT_EQ(Text(*s, N::kPage), "みなと町とみなと町");
  EXPECT_EQ(s->windowTitle_.ToUtf8(), "ニュース 1 / 2");
}

TEST_F(NewsTest, TapsDuringTheIntroDoNothing) {
  auto s = OpenNews(2);
  for (int32_t n = 0; n < 200 && s->CurrentTimeLineFrame() < 28; ++n) {
    host->now += 100;
    Frame(*s, n % 3 == 0 ? Mask(KeyID::SELECT) : n % 3 == 1 ? Mask(KeyID::_0) : 0);
    DrawList(*s);
    ASSERT_FALSE(Closing(*s));
    ASSERT_LE(s->CurrentTimeLineFrame(), 28) << "nothing leaves the intro before its stop";
  }
  EXPECT_EQ(s->GetCurrentFrameEvent(), N::TV);
  EXPECT_EQ(s->pageNum_, 0);
}

TEST_F(NewsTest, OnePageHasNoArrowsNorCloseAndTheNextTapCloses) {
  auto s = OpenNews(0);
  RunTo(*s, 28);
  Press(*s, Mask(KeyID::SELECT));
  ASSERT_EQ(s->GetCurrentFrameEvent(), N::MAIN);
  EXPECT_EQ(s->windowTitle_.ToUtf8(), "ニュース 1 / 1");
  EXPECT_FALSE(s->Elem(N::kClose).shownThisFrame);
  int32_t arrows = 0;
  for (const auto& a : KeyAreas()) arrows += (a->value & 0xFFFF) == 8 || (a->value & 0xFFFF) == 9 ? 1 : 0;
  EXPECT_EQ(arrows, 0);
  reportSound->se.clear();
  Press(*s, Mask(KeyID::RIGHT));
  EXPECT_EQ(s->pageNum_, 0) << "the keys change nothing on one page";
  Press(*s, Mask(KeyID::SELECT));
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(reportSound->Count(AppData::SeCloseSubForm), 1);
}

TEST_F(NewsTest, TapsTurnThreePagesAndTheLastCloses) {
  auto s = OpenNews(2);
  RunTo(*s, 28);
  reportSound->se.clear();
  struct Step {
    int32_t page, event;
    bool close;
    const char* title;
  } steps[] = {{0, N::MAIN, false, "ニュース 1 / 3"},
               {1, N::MAIN, false, "ニュース 2 / 3"},
               {2, N::LAST, true, "ニュース 3 / 3"}};
  for (const auto& st : steps) {
    Press(*s, Mask(KeyID::SELECT));
    EXPECT_EQ(s->pageNum_, st.page);
    EXPECT_EQ(s->GetCurrentFrameEvent(), st.event) << st.page;
    EXPECT_EQ(s->Elem(N::kClose).shownThisFrame, st.close) << st.page;
    EXPECT_EQ(s->windowTitle_.ToUtf8(), st.title);
    EXPECT_EQ(Text(*s, N::kPage), "p" + std::to_string(st.page + 1));
    ASSERT_FALSE(Closing(*s));
  }
  EXPECT_TRUE(reportSound->se.empty()) << "turning a page is silent";
  Press(*s, Mask(KeyID::SELECT));
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(reportSound->Count(AppData::SeCloseSubForm), 1);
}

TEST_F(NewsTest, ArrowsAndKeysTurnThePagesRoundAlsoFromTheIntro) {
  struct Case {
    std::vector<KeyID> keys;
    int32_t page, event;
  } cases[] = {
      {{KeyID::RIGHT}, 1, N::MAIN},                         // from the intro
      {{KeyID::LEFT}, 2, N::LAST},                          // from the intro, round to the last
      {{KeyID::SELECT, KeyID::_8}, 2, N::LAST},             // the left arrow on page 1
      {{KeyID::SELECT, KeyID::_8, KeyID::_9}, 0, N::MAIN},  // and the right arrow back round
  };
  for (const auto& c : cases) {
    auto s = OpenNews(2);
    RunTo(*s, 28);
    for (KeyID k : c.keys) {
      if (k == KeyID::RIGHT || k == KeyID::LEFT) {
        host->repeatKeys = Mask(k);
        Press(*s, Mask(k));
      } else {
        Press(*s, Mask(k));
      }
    }
    EXPECT_EQ(s->pageNum_, c.page) << c.keys.size();
    EXPECT_EQ(s->GetCurrentFrameEvent(), c.event) << c.keys.size();
    EXPECT_TRUE(s->Elem(N::kWindow).shownThisFrame);
  }
}

}  // namespace news_test
