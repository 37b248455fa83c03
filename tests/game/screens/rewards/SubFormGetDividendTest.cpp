// The dividend report: the rows of the found owners with their season
// cells and totals, the bar scale, the counted-up amount and the stacked
// bar's segments by season from the season of the payment, the legend's
// order, the empty list, and the two steps of the screen (the notice, a tap
// to the report, a tap to close) with the arrow that blinks once the
// notice's message is whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/graphics/Image.h"
#include "framework/graphics/Texture.h"
#include "game/forms/layout/Res.h"
#include "game/screens/rewards/DividendReport.h"
#include "game/screens/rewards/SubFormGetDividend.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

// A found owner (or not) with dividend entries {season, shares, money}.
std::shared_ptr<Owner> MakeOwner(std::vector<std::array<int32_t, 3>> entries, int32_t held = 10, bool found = true) {
  auto o = std::make_shared<Owner>();
  o->isFind_ = found;
  o->stockPrice_ = std::make_shared<OwnerStockPrice>();
  o->stockPrice_->haveStockNum_ = held;
  for (const auto& e : entries) {
    auto d = std::make_shared<OwnerDividend>();
    d->season_ = e[0], d->haveStockNum_ = e[1], d->money_ = e[2];
    o->stockPrice_->dividendList_.push_back(d);
  }
  return o;
}

TEST(DividendReportTest, FoundOwnersAreRowsWithTheirSeasonsTotalsAndScale) {
  const auto f = DividendReport::Of({MakeOwner({{1, 5, 30}}), MakeOwner({}, 0, false), MakeOwner({{2, 5, 40}}),
                                     MakeOwner({{3, 0, 0}}), MakeOwner({{0, 3, 10}, {0, 4, 20}}, 0)},
                                    1);
  ASSERT_EQ(f.rows.size(), 4u);
  struct Row {
    int32_t total;
    bool hasStock;
    int32_t held;
  } want[] = {{30, true, 10}, {40, true, 10}, {0, false, 10}, {30, true, 0}};
  for (size_t r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(f.rows[r].total, want[r].total);
    EXPECT_EQ(f.rows[r].hasStockPrice, want[r].hasStock);
    EXPECT_EQ(f.rows[r].haveStockNum, want[r].held);
  }
  // A later entry of a season overwrites its cells; the total counts both.
  EXPECT_EQ(f.rows[3].seasonDividends[0], 20);
  EXPECT_EQ(f.rows[3].seasonStockNums[0], 4);
  // Totals of 30 and 40: the scale is at least 100.
  EXPECT_EQ(f.maxDividend, 100);
  EXPECT_EQ(DividendReport::Bar(f, f.rows[0], 12).back().x + DividendReport::Bar(f, f.rows[0], 12).back().width - 1,
            39);
  EXPECT_EQ(DividendReport::Of({}, 0).maxDividend, 0);
}

TEST(DividendReportTest, TheBarStacksTheSeasonsFromThePaymentsSeasonAndGrows) {
  // 60 in season 1, nothing in season 2, 90 in season 3; paid in season 1.
  const auto f = DividendReport::Of({MakeOwner({{1, 5, 60}, {2, 5, 0}, {3, 5, 90}})}, 1);
  ASSERT_EQ(f.maxDividend, 150);
  struct Case {
    int32_t frame, shown;
    std::vector<std::array<int32_t, 3>> segments;  // x, width, season
  } cases[] = {
      {0, 0, {}},
      {6, 75, {{1, 52, 1}, {53, 14, 3}}},
      {12, 150, {{1, 52, 1}, {53, 80, 3}}},
      {40, 150, {{1, 52, 1}, {53, 80, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    EXPECT_EQ(DividendReport::Shown(150, c.frame), c.shown);
    std::vector<std::array<int32_t, 3>> got;
    for (const auto& s : DividendReport::Bar(f, f.rows[0], c.frame)) got.push_back({s.x, s.width, s.season});
    EXPECT_EQ(got, c.segments);
  }
  EXPECT_EQ(DividendReport::SEASON_COLORS[1], 0xFF67C388u);
  EXPECT_EQ(DividendReport::SEASON_COLORS[3], 0xFFA2AEC5u);
}

class DividendScreenTest : public GameScreenTest {};

TEST_F(DividendScreenTest, TheNoticeThenTheReportThenClose) {
  AppData::Create();
  auto s = Open<SubFormGetDividendSub>(DividendReport::Of({MakeOwner({{1, 5, 1500}})}, 1));
  // The legend starts at the payment's season.
  EXPECT_EQ(s->seasonNames_[0], String(u"夏"));
  EXPECT_EQ(s->seasonNames_[3], String(u"春"));
  EXPECT_EQ(s->GetTimeLineEventId(), SubFormGetDividend::P1);
  DrawList(*s);
  EXPECT_TRUE(s->Elem(26).shownThisFrame);
  EXPECT_FALSE(s->Elem(3).shownThisFrame);
  // The first tap shows the message whole, the next moves on to the
  // report, whose amounts count up with thousands separators.
  Frame(*s, Mask(KeyID::_0));
  Frame(*s);
  EXPECT_EQ(s->GetTimeLineEventId(), SubFormGetDividend::P1);
  Frame(*s, Mask(KeyID::_0));
  for (int i = 0; i < 20; ++i) Frame(*s);
  EXPECT_EQ(s->GetTimeLineEventId(), SubFormGetDividend::P2);
  EXPECT_EQ(sound->Count(AppData::SeGetDividend), 1);
  EXPECT_EQ(s->dividendList_[0], 1500);
  EXPECT_EQ(s->dividendTextList_[0], String(u"1,500"));
  EXPECT_FALSE(Closing(*s));
  Frame(*s, Mask(KeyID::_0));
  EXPECT_TRUE(Closing(*s));
}

// The form-editor pictures, counting the arrow's draws.
class ArrowData : public FakeGameData {
 public:
  int arrows = 0;
  std::shared_ptr<stage::ui::Image> arrow = std::make_shared<stage::ui::Image>(
      std::make_shared<stage::ui::Texture2D>(8, 8, stage::ui::TextureFormat::ARGB32));
  std::shared_ptr<stage::ui::Image> GetFormEditorImage(int32_t id) override {
    if (id != Res::RESFORMEDITOR_IMG::LABEL_ARROW) return nullptr;
    ++arrows;
    return arrow;
  }
};

TEST_F(DividendScreenTest, TheArrowBlinksOnceTheMessageIsWhole) {
  AppData::Create();
  auto arrowData = std::make_shared<ArrowData>();
  ScopedService<GameDataServices> scope(arrowData);
  auto s = SubForm::Create<SubFormGetDividendSub>(DividendReport::Of({MakeOwner({{1, 5, 1500}})}, 1));
  host->top = s;
  Frame(*s);
  EXPECT_EQ(arrowData->arrows, 0) << "the message is still being typed";
  for (int i = 0; i < 14; ++i) Frame(*s);  // typed out by now
  // The notice stays up to its 50th frame: 30 frames of it.
  std::vector<bool> shown;
  for (int i = 0; i < 30; ++i) {
    const int before = arrowData->arrows;
    Frame(*s);
    shown.push_back(arrowData->arrows > before);
  }
  EXPECT_EQ(s->GetTimeLineEventId(), SubFormGetDividend::P1);
  // 10 frames on, 10 off: every run but the first and the last is 10 long.
  std::vector<int> runs{1};
  for (size_t i = 1; i < shown.size(); ++i) {
    if (shown[i] == shown[i - 1]) {
      ++runs.back();
    } else {
      runs.push_back(1);
    }
  }
  ASSERT_GE(runs.size(), 3u);
  std::string pattern;
  for (bool b : shown) pattern += b ? "1" : "0";
  for (size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i], 10) << i << " " << pattern;
  EXPECT_GE(std::count(shown.begin(), shown.end(), true), 10);
}

TEST_F(DividendScreenTest, WithoutOwnersTheListSaysSo) {
  AppData::Create();
  auto s = Open<SubFormGetDividendSub>(DividendReport::Of({}, 0));
  EXPECT_TRUE(s->isListEmpty_);
  s->GotoTimeLineFrame(SubFormGetDividend::P2, false);
  for (int i = 0; i < 3; ++i) Frame(*s);
  DrawList(*s);
  EXPECT_TRUE(s->Elem(42).shownThisFrame);
}

}  // namespace
