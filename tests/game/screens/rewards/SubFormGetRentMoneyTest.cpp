// The rent income report: the rows of the occupied house types in the order
// the types first appear, their rent in single precision, the heads of the
// first five houses and the others' count, the rows as drawn (texts, heads,
// house pictures, five cells at least), and the empty town.
#include <gtest/gtest.h>

#include "framework/app/Canvas.h"
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/screens/rewards/RentIncome.h"
#include "game/screens/rewards/SubFormGetRentMoney.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

RentHouse House(int32_t type, int32_t rate, int32_t bonus, int32_t residents, int32_t head = 0) {
  RentHouse h;
  h.typeId = type;
  h.name = String::FromUtf8("type " + std::to_string(type));
  h.rate = rate;
  h.bonus = bonus;
  h.residents = residents;
  h.headImgId = head;
  h.sebId = 100 + type;
  h.imgId = 200 + type;
  return h;
}

TEST(RentIncomeTest, RentIsWorkedOutInSinglePrecisionAndRoundedDown) {
  struct Case {
    int32_t rate;
    int64_t sum;
    int32_t rent;
  } cases[] = {{13, 900, 116}, {21, 300, 62}, {10, 9, 0}, {10, 10, 1}, {0, 5000, 0}, {100, 777, 777}, {35, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(RentIncome::Rent(c.rate, c.sum), c.rent) << c.rate << " of " << c.sum;
}

TEST(RentIncomeTest, TypesAreRowsInOrderOfFirstAppearanceAcrossMaps) {
  // Map 1 holds types 9 and 5, map 2 types 3 and 5.
  const auto report = RentIncome::Group({{House(9, 13, 400, 1), House(5, 21, 100, 2), House(5, 21, 100, 1)},
                                         {House(3, 10, 50, 1), House(5, 21, 100, 3)}});
  ASSERT_EQ(report.rows.size(), 3u);
  struct Row {
    const char* name;
    int32_t houses, rate, rent, residents;
  } want[] = {{"type 5", 3, 21, 62, 6}, {"type 9", 1, 13, 52, 1}, {"type 3", 1, 10, 5, 1}};
  for (size_t r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(report.rows[r].name, String::FromUtf8(want[r].name));
    EXPECT_EQ(report.rows[r].houses, want[r].houses);
    EXPECT_EQ(report.rows[r].rate, want[r].rate);
    EXPECT_EQ(report.rows[r].rent, want[r].rent);
    EXPECT_EQ(report.rows[r].residents, want[r].residents);
  }
  EXPECT_EQ(report.citizenNum, 8);
  EXPECT_EQ(report.total, 62 + 52 + 5);
  EXPECT_EQ(report.rows[0].sebId, 105);
}

TEST(RentIncomeTest, FiveHeadsAtMostAndTheOthersCounted) {
  struct Case {
    const char* what;
    std::vector<int32_t> residents;
    size_t heads;
    int32_t others;
  } cases[] = {
      {"six houses", {1, 2, 1, 1, 3, 2}, 5, 5},
      {"one house of three", {3}, 1, 2},
      {"one house of one", {1}, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<RentHouse> houses;
    for (size_t i = 0; i < c.residents.size(); ++i) houses.push_back(House(7, 10, 0, c.residents[i], 50 + i));
    const auto report = RentIncome::Group({houses});
    ASSERT_EQ(report.rows.size(), 1u);
    ASSERT_EQ(report.rows[0].heads.size(), c.heads);
    for (size_t k = 0; k < c.heads; ++k) EXPECT_EQ(report.rows[0].heads[k], static_cast<int32_t>(50 + k));
    EXPECT_EQ(report.rows[0].others, c.others);
  }
}

// The report noting which row each head, count and house is drawn in.
class NotedReport : public SubFormGetRentMoneySub {
 public:
  using SubFormGetRentMoneySub::SubFormGetRentMoneySub;
  std::vector<std::string> drawn;  // "uid@row"
  void OnDrawData(Graphics& g, ElementState& e) override {
    SubFormGetRentMoneySub::OnDrawData(g, e);
    const int32_t uid = e.def->uid;
    if ((uid >= 14 && uid <= 19) || uid == 21)
      drawn.push_back(std::to_string(uid) + "@" + std::to_string(CurrentRow()));
  }
};

class RentReportTest : public GameScreenTest {};

TEST_F(RentReportTest, RowsShowTheirFiguresHeadsAndHouse) {
  RentReport report = RentIncome::Group({{House(5, 13, 900, 3, 61), House(5, 13, 0, 1, 62), House(8, 21, 300, 1, 63)}});
  auto s = Open<NotedReport>(report);
  EXPECT_EQ(s->totalRentPrice_, 116 + 62);
  s->drawn.clear();
  DrawList(*s);
  auto& names = s->Elem(9).rows;
  auto& figures = s->Elem(11).rows;
  ASSERT_GE(figures.size(), 2u);
  EXPECT_EQ(names[0].old, String(u"type 5"));
  EXPECT_NE(figures[0].old.str().find(u"2棟 = 116万"), std::u16string::npos) << figures[0].old.ToUtf8();
  EXPECT_NE(figures[1].old.str().find(u"1棟 = 62万"), std::u16string::npos);
  EXPECT_EQ(s->Elem(10).rows[1].old, String(u"地価 21%"));
  // Two heads in the first row (the second the first's neighbour), one in
  // the second; the others' count in both.
  EXPECT_EQ(s->drawn, (std::vector<std::string>{"14@0", "15@0", "19@0", "21@0", "14@1", "19@1", "21@1"}));
  EXPECT_EQ(s->citizenHeadImgId_[1][0], 62);
  EXPECT_EQ(s->houseImgIdList_[1], 208);
  EXPECT_EQ(s->Elem(7).shown, String(u"178万"));
  EXPECT_EQ(s->Elem(6).shown, String(u"5人"));
  EXPECT_EQ(s->Elem(3).def->text, std::u16string_view(u"家賃収入"));
}

TEST_F(RentReportTest, AnEmptyTownShowsFiveBlankCellsAndZeros) {
  auto s = Open<NotedReport>(RentReport{});
  s->drawn.clear();
  DrawList(*s);
  EXPECT_TRUE(s->drawn.empty());
  EXPECT_EQ(s->totalRentPrice_, 0);
  EXPECT_EQ(s->Elem(6).shown, String(u"0人"));
  EXPECT_EQ(s->Elem(7).shown, String(u"0万"));
  EXPECT_FALSE(s->Elem(12).shownThisFrame);
}

TEST_F(RentReportTest, TheBackSoftKeyClosesItWithTheHighClick) {
  auto s = Open<SubFormGetRentMoneySub>(RentReport{});
  host->shownLabels[1] = RuDoviRediro::SoftLabel::Text(RuDoviRediro::SoftLabel::SOFT::MODORU);
  Frame(*s, RuDoviRediro::SoftLabelControll::KEY_SOFT2);
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(sound->Count(7), 1);
}

// The rows are only shown: the keys walk nothing there, and Return closes
// the report as "戻る" does, with a town of more house types than rows.
TEST_F(RentReportTest, ReturnClosesItAsTheBackSoftKeyDoes) {
  RentReport report;
  for (int32_t t = 0; t < 7; ++t) report.rows.push_back(RentRow{});
  auto s = Open<SubFormGetRentMoneySub>(report);
  host->shownLabels[1] = RuDoviRediro::SoftLabel::Text(RuDoviRediro::SoftLabel::SOFT::MODORU);
  Frame(*s);
  Frame(*s, Mask(KeyID::DOWN));
  Frame(*s);
  EXPECT_FALSE(Closing(*s));
  Frame(*s, Mask(KeyID::SELECT));
  for (int32_t i = 0; i < 12 && !Closing(*s); ++i) Frame(*s);
  EXPECT_TRUE(Closing(*s)) << "Return closed the report";
}

}  // namespace
