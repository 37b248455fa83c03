// Captures of the owner deal screens in the running program (headless host,
// real packs and fonts): the owner's waiting notice during its hold, the
// negotiator choice with three residents and the partnership-up notice. The
// pictures are written beside the build's data (owner-deal-ready.png,
// owner-deal-citizen-list.png, owner-partnership-up.png) to be looked at; the tests check that something was drawn
// where they stand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/services/Citizen.h"
#include "game/screens/owners/OwnerScreens.h"
#include "game/screens/owners/SubFormOwnerDeal.h"
#include "game/screens/owners/SubFormOwnerDealCitizenList.h"
#include "game/screens/owners/SubFormOwnerDealPreResult.h"
#include "game/screens/owners/SubFormOwnerDealReady.h"
#include "game/screens/owners/SubFormOwnerDealResult.h"
#include "game/screens/owners/SubFormOwnerPartnershipUp.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "tests/game/screens_capture/TitleCapture.h"
#include "tests/support/PixelCount.h"

using namespace ardel;
using namespace ardel::game;

namespace owner_capture_test {

class OwnerCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  OwnerCaptureTest() : ProgramFolderTest("owner-capture") {}
  // The first owner of the tables, kept for the capture.
  static Owner& FirstOwner() {
    static std::shared_ptr<Owner> owner;
    if (owner) return *owner;
    for (const auto& d : Data::GetInstance().ownerData().Slots()) {
      if (!d) continue;
      owner = std::make_shared<Owner>();
      owner->Init(d);
      break;
    }
    return *owner;
  }
  void Shoot(const std::function<std::shared_ptr<stage::form::FormBase>()>& open, const char* name,
             int32_t showFrames) {
    p = ardel::testing::CapturePixels(
        ardel::testing::CaptureOverTitle(folder_, open, name, showFrames, [] { RegisterOwnerScreens(); }));
    const int32_t across = surface::GameView::GetInstance()->GetGameWidth();
    k = p.width > 0 && across > 0 ? p.width / across : 0;
  }
  // A grown-up resident of the first kind, named.
  static std::shared_ptr<Citizen> Negotiator() {
    auto c = std::make_shared<Citizen>();
    for (const auto& d : Data::GetInstance().citizenData().Slots())
      if (d && !c->data_) c->data_ = d;
    c->age_ = CitizenData::AGE::ADULT;
    c->familyName_ = String(u"山田");
    c->lastName_ = String(u"太郎");
    return c;
  }
  stage::ui::RgbaPixels p;
  int32_t k = 0;
};

TEST_F(OwnerCaptureTest, TheOwnersWaitingNoticeDuringItsHold) {
  Shoot([] { return SubForm::Create<SubFormOwnerDealReadySub>(FirstOwner()); }, "owner-deal-ready.png", 45);
  ASSERT_GE(k, 1) << "nothing was captured";
  EXPECT_GT(ardel::testing::ColoursIn(p, p.width / 4, p.height / 3, p.width * 3 / 4, p.height * 2 / 3), 10u);
}

TEST_F(OwnerCaptureTest, TheNegotiatorChoiceWithThreeResidents) {
  Shoot(
      [] {
        std::vector<std::shared_ptr<Citizen>> list;
        const auto& hobbies = Data::GetInstance().hobbyData().Slots();
        const auto& kinds = Data::GetInstance().citizenPersonaliryData().Slots();
        int i = 0;
        for (const auto& d : Data::GetInstance().citizenData().Slots()) {
          if (!d || i >= 3) continue;
          auto c = std::make_shared<Citizen>();
          c->data_ = d;
          c->age_ = CitizenData::AGE::ADULT;
          c->familyName_ = String(u"山田");
          c->lastName_ = String(i == 0 ? u"太郎" : i == 1 ? u"花子" : u"次郎");
          if (i < 2 && static_cast<size_t>(i + 1) < hobbies.size()) c->hobbyData_ = hobbies[static_cast<size_t>(i + 1)];
          if (static_cast<size_t>(i + 1) < kinds.size()) c->citizenPersonalityData_ = kinds[static_cast<size_t>(i + 1)];
          list.push_back(c);
          ++i;
        }
        FirstOwner().dealCount_ = 1;
        FirstOwner().dealSatisfaction_ = 40;
        return SubForm::Create<SubFormOwnerDealCitizenListSub>(FirstOwner(), list, nullptr);
      },
      "owner-deal-citizen-list.png", 30);
  ASSERT_GE(k, 1) << "nothing was captured";
  EXPECT_GT(ardel::testing::ColoursIn(p, p.width / 4, p.height / 4, p.width * 3 / 4, p.height * 3 / 4), 10u);
}

// The message typed whole, the owner applauding on the celebration picture.
TEST_F(OwnerCaptureTest, ThePartnershipUpNotice) {
  Shoot([] { return SubForm::Create<SubFormOwnerPartnershipUpSub>(FirstOwner()); }, "owner-partnership-up.png", 60);
  ASSERT_GE(k, 1) << "nothing was captured";
  EXPECT_GT(ardel::testing::ColoursIn(p, p.width / 4, p.height / 3, p.width * 3 / 4, p.height * 2 / 3), 10u);
}

// Both outcomes once their balloon has come (the 30th update) and the
// ribbon has unrolled.
TEST_F(OwnerCaptureTest, TheDealResults) {
  struct Case {
    SubFormOwnerDealResultSub::RESULT result;
    const char* name;
  } cases[] = {{SubFormOwnerDealResultSub::SUCCESS, "owner-deal-result-success.png"},
               {SubFormOwnerDealResultSub::FAILED, "owner-deal-result-failed.png"}};
  for (const auto& c : cases) {
    Shoot([&] { return SubForm::Create<SubFormOwnerDealResultSub>(c.result, FirstOwner(), Negotiator()); }, c.name, 50);
    ASSERT_GE(k, 1) << "nothing was captured";
    EXPECT_GT(ardel::testing::ColoursIn(p, p.width / 4, p.height / 3, p.width * 3 / 4, p.height * 2 / 3), 10u);
  }
}

// The pointer swinging over a gauge filled to 65 %.
TEST_F(OwnerCaptureTest, TheDecisionRoulette) {
  Shoot([] { return SubForm::Create<SubFormOwnerDealPreResultSub>(FirstOwner(), Negotiator(), 65, 100, 30); },
        "owner-deal-pre-result.png", 30);
  ASSERT_GE(k, 1) << "nothing was captured";
  EXPECT_GT(ardel::testing::ColoursIn(p, p.width / 4, p.height / 3, p.width * 3 / 4, p.height * 2 / 3), 10u);
}

// The appeal list waiting after the greeting and the initial bonus: the
// success gauge is its picture (the frame's light inside beyond the yellow
// bar) and each row's gain is written in the yellow digits over its heart.
TEST_F(OwnerCaptureTest, TheNegotiationsAppealList) {
  static std::shared_ptr<SubFormOwnerDealSub> deal;
  Shoot(
      [] {
        auto c = Negotiator();
        const auto& kinds = Data::GetInstance().citizenPersonaliryData().Slots();
        for (const auto& p : kinds)
          if (p && !c->citizenPersonalityData_) c->citizenPersonalityData_ = p;
        FirstOwner().dealSatisfaction_ = 20;
        deal = SubForm::Create<SubFormOwnerDealSub>(FirstOwner(), nullptr, c);
        return deal;
      },
      "owner-deal.png", 110);
  ASSERT_GE(k, 1) << "nothing was captured";
  EXPECT_GT(ardel::testing::ColoursIn(p, p.width / 4, p.height / 4, p.width * 3 / 4, p.height * 3 / 4), 10u);
  ASSERT_TRUE(deal);
  const auto yellow = [](int32_t r, int32_t g, int32_t b) { return r > 200 && g > 150 && g < 220 && b < 110; };
  const auto& gauge = deal->Elem(SubFormOwnerDeal::kGauge);
  ASSERT_GT(deal->satisfactionGauge_, 0.1f);
  ASSERT_LT(deal->satisfactionGauge_, 0.9f);
  {
    SCOPED_TRACE("the gauge: its bar, then the frame's light inside");
    const int32_t fill = static_cast<int32_t>(deal->satisfactionGauge_ * static_cast<float>(gauge.drawn.width - 4));
    const int32_t y0 = gauge.y + 5, y1 = gauge.y + gauge.drawn.height - 5;
    EXPECT_GT(ardel::testing::PixelsIn(p, k, gauge.x + 3, y0, gauge.x + fill, y1, yellow), (fill - 4) * 8 * k * k / 2);
    const auto light = [](int32_t r, int32_t g, int32_t b) { return r > 200 && g > 215 && b > 230; };
    EXPECT_GT(ardel::testing::PixelsIn(p, k, gauge.x + fill + 3, y0, gauge.x + gauge.drawn.width - 4, y1, light),
              (gauge.drawn.width - fill - 8) * 8 * k * k / 2);
  }
  {
    SCOPED_TRACE("the first row not greyed out: its gain digits, right of the heart's middle");
    const auto& list = deal->Elem(SubFormOwnerDeal::kList);
    int32_t row = 0;
    while (row < 3 && row < deal->isCommandGrayOut_.Length() && deal->isCommandGrayOut_[row]) ++row;
    ASSERT_LT(row, 3);
    const int32_t y = list.y + 28 * row;
    EXPECT_GT(ardel::testing::PixelsIn(p, k, list.x + 14, y + 8, list.x + 31, y + 20, yellow), 12 * k * k);
  }
}

}  // namespace owner_capture_test
