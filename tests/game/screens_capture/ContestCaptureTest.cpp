// Captures of the contest screens in the running program (headless host,
// real packs and fonts): the entry with a resident of the game's own kinds
// against the bundled contest, the performance during the show and at its
// grand prize, the result's win and loss, and the race's window. The
// pictures are written beside the build's data (contest-*.png) to be
// looked at; the tests check what stands where the layout puts it.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/data/OwnerTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/services/Citizen.h"
#include "game/screens/contests/SubFormContestExecuted.h"
#include "game/screens/contests/SubFormContestResult.h"
#include "game/screens/contests/SubFormContestTop.h"
#include "game/screens/contests/SubFormMarathonExecuted.h"
#include "game/screens/residents/SubFormCitizenRankUp.h"
#include "game/state/Records.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;

namespace contest_capture_test {

class ContestCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  ContestCaptureTest() : ProgramFolderTest("contest-capture") {}
  static std::shared_ptr<Contest> TheContest() {
    auto c = std::make_shared<Contest>();
    c->Init(Data::GetInstance().contestData().Slots()[0]);
    return c;
  }
  static std::shared_ptr<Citizen> Resident() {
    auto c = std::make_shared<Citizen>();
    for (const auto& p : Data::GetInstance().citizenData().Slots())
      if (p && !c->data_) c->data_ = p;
    c->age_ = CitizenData::AGE::ADULT;
    c->familyName_ = u"山田";
    c->lastName_ = u"さくら";
    return c;
  }
  void Shoot(const std::function<std::shared_ptr<stage::form::FormBase>()>& open, const char* name, int32_t frames) {
    p = ardel::testing::CapturePixels(ardel::testing::CaptureOverTitle(folder_, open, name, frames));
    const int32_t across = surface::GameView::GetInstance()->GetGameWidth();
    k = p.width > 0 && across > 0 ? p.width / across : 0;
  }
  // Pixels of [x0, x1) x [y0, y1) (game units) whose colour passes `test`.
  int32_t Count(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const std::function<bool(int, int, int)>& test) const {
    int32_t n = 0;
    for (int32_t y = y0 * k; y < y1 * k && y < p.height; ++y)
      for (int32_t x = x0 * k; x < x1 * k && x < p.width; ++x) {
        const auto i = p.Offset(x, y);
        n += test(p.data[i], p.data[i + 1], p.data[i + 2]) ? 1 : 0;
      }
    return n;
  }
  stage::ui::RgbaPixels p;
  int32_t k = 0;
};

// The entry: the backdrop, the resident, the two cells and the cost in
// red digits while the points are short.
TEST_F(ContestCaptureTest, TheEntryShowsTheResidentAgainstTheContest) {
  static std::shared_ptr<SubFormContestTop> top;
  Shoot(
      [] {
        top = SubForm::Create<SubFormContestTop>();
        auto contest = TheContest();
        auto c = Resident();
        using P = CitizenData::IMG_ID_PARTS;
        top->contestName_ = contest->data_->name_;
        top->intro_ = contest->data_->intro_;
        top->citizenName_ = u"山田 さくら";
        top->citizenSebId_ = MotionData::GetData(MotionData::ID::WAIT).GetSebId(c->age_);
        top->citizenHeadImgId_ = c->data_->GetImgId(P::HEAD, c->age_);
        top->citizenArmImgId_ = c->data_->GetImgId(P::ARM, c->age_);
        top->citizenBodyImgId_ = c->data_->GetImgId(P::BODY, c->age_);
        top->fukidashi_ = u"がんばります！";
        top->conditionName_ = u"元気";
        top->paramFrameList_[0] = 1, top->paramFrameList_[1] = 2;
        top->paramValueList_[0] = 42, top->paramValueList_[1] = 18;
        top->paramMarkFrameList_[0] = 1, top->paramMarkFrameList_[1] = 3;
        top->costParamValue_ = contest->data_->costPointValue_;
        top->costImgId_ = Res::RESNUM_IMG::NUM_8X10_R;
        top->viewItemBtn_ = true;
        top->itemNum_ = 2;
        top->maxPage_ = 1;
        top->isDispPageNumber_ = false;
        top->UpdatePage();
        return top;
      },
      "contest-entry.png", 40);
  ASSERT_GE(k, 1) << "nothing was captured";
  const auto& backdrop = top->Elem(8);
  EXPECT_GT(
      ardel::testing::ColoursIn(p, backdrop.x * k, backdrop.y * k, (backdrop.x + 226) * k, (backdrop.y + 120) * k),
      40u);
  // The cost's digits, right of the point icon, are red.
  const auto& cost = top->Elem(22);
  EXPECT_GT(Count(cost.x, cost.y - 6, cost.x + 20, cost.y + 6,
                  [](int r, int g, int b) { return r > 180 && g < 110 && b < 110; }),
            4);
}

// The performance during the show (the row of cells up) and at the grand
// prize (the banner with its trophy and "大賞").
TEST_F(ContestCaptureTest, ThePerformanceStagesTheShow) {
  using E = SubFormContestExecuted::TimeLineEventId;
  for (int32_t event : {E::perform, E::success}) {
    SCOPED_TRACE(event);
    static std::shared_ptr<SubFormContestExecuted> show;
    static int32_t at;
    at = event;
    Shoot(
        [] {
          show = SubForm::Create<SubFormContestExecuted>();
          show->contestName_ = TheContest()->data_->name_;
          show->mcText_ = u"さあ、審査員のみなさん<br>もうよろしいですか？";
          show->paramFrameList_[0] = 1, show->paramFrameList_[1] = 2;
          show->paramGaugeValueList_[0] = 0.7f, show->paramGaugeValueList_[1] = 0.3f;
          show->judgeFukidashi_ = u"いいね";
          show->viewJudgeFukidashiList_[1] = true;
          show->scoreGaugeFrame_ = 12;
          show->GotoTimeLineFrame(at, false);
          return show;
        },
        event == E::perform ? "contest-perform.png" : "contest-prize.png", 30);
    ASSERT_GE(k, 1) << "nothing was captured";
    const auto& stage = show->Elem(4);
    EXPECT_GT(ardel::testing::ColoursIn(p, stage.x * k, stage.y * k, (stage.x + 240) * k, (stage.y + 224) * k), 40u);
    if (event == E::success) {
      // "大賞" in gold over the dark banner.
      const auto& banner = show->Elem(94);
      EXPECT_GT(Count(banner.x, banner.y, banner.x + 80, banner.y + 40,
                      [](int r, int g, int b) { return r > 220 && g > 170 && b < 120; }),
                20);
    }
  }
}

// The result's two scenes: the festive win with its message, the darkened
// loss with the judges' view.
TEST_F(ContestCaptureTest, TheResultAnnouncesTheOutcome) {
  using E = SubFormContestResult::TimeLineEventId;
  for (int32_t scene : {E::win, E::lose}) {
    SCOPED_TRACE(scene);
    static std::shared_ptr<SubFormContestResultSub> result;
    static int32_t which;
    which = scene;
    Shoot(
        [] {
          result = SubForm::Create<SubFormContestResultSub>(which, TheContest(), Resident());
          return result;
        },
        scene == E::win ? "contest-win.png" : "contest-lose.png", 40);
    ASSERT_GE(k, 1) << "nothing was captured";
    const auto& frame = result->Elem(scene == E::win ? 22 : 72);
    EXPECT_TRUE(frame.shownThisFrame);
    EXPECT_GT(ardel::testing::ColoursIn(p, frame.x * k, frame.y * k, (frame.x + 220) * k, (frame.y + 60) * k), 10u);
    {
      SCOPED_TRACE("the contest's name ends before the rank's star on the plate");
      const auto& plate = result->Elem(21);
      int32_t textRight = -1, starLeft = p.width;
      for (int32_t y = plate.y * k; y < (plate.y + plate.drawn.height) * k; ++y)
        for (int32_t x = plate.x * k; x < (plate.x + plate.drawn.width) * k; ++x) {
          const auto i = static_cast<int32_t>(p.Offset(x, y));
          const int32_t r = p.data[i], g = p.data[i + 1], b = p.data[i + 2];
          if (std::max({r, g, b}) < 70) textRight = std::max(textRight, x);
          if (r >= 180 && r <= 205 && g >= 115 && g <= 140 && b >= 50 && b <= 80) starLeft = std::min(starLeft, x);
        }
      ASSERT_GE(textRight, 0) << "the name is drawn";
      ASSERT_LT(starLeft, p.width) << "the star is drawn";
      EXPECT_LT(textRight, starLeft);
    }
    if (scene != E::lose) continue;
    {
      SCOPED_TRACE("the judges' view shows its judge's head whole, below the view's top");
      const auto& view = result->Elem(65);
      const auto skin = [](int32_t r, int32_t g, int32_t b) {
        return r > 240 && g > 200 && g < 235 && b > 170 && b < 215;
      };
      EXPECT_GT(Count(view.x + 1, view.y + 1, view.x + 70, view.y + 45, skin), 80 * k * k);
      EXPECT_EQ(Count(view.x + 1, view.y + 1, view.x + 70, view.y + 2, skin), 0);
    }
  }
}

// The rank-up celebration before its new badge: the old badge turns about
// its upright axis, so that over consecutive frames its drawn width
// changes, and the light over the new badge turns from frame 38 on.
TEST_F(ContestCaptureTest, TheRankUpsOldBadgeSpins) {
  static std::shared_ptr<SubFormCitizenRankUpSub> rankUp;
  std::vector<int32_t> widths;
  for (int32_t frames = 20; frames < 24; ++frames) {
    SCOPED_TRACE(frames);
    Shoot(
        [] {
          rankUp = SubForm::Create<SubFormCitizenRankUpSub>(Resident());
          return rankUp;
        },
        ("citizen-rank-up-" + std::to_string(frames) + ".png").c_str(), frames);
    ASSERT_GE(k, 1) << "nothing was captured";
    ASSERT_LT(rankUp->CurrentTimeLineFrame(), 38);
    const auto& badge = rankUp->Elem(SubFormCitizenRankUp::PREV_BADGE);
    ASSERT_TRUE(badge.shownThisFrame);
    // The columns of the badge's box holding its colours.
    int32_t columns = 0;
    for (int32_t x = (badge.x - 20) * k; x < (badge.x + 20) * k; ++x) {
      bool any = false;
      for (int32_t y = (badge.y - 20) * k; y < (badge.y + 20) * k && !any; ++y) {
        const auto i = static_cast<int32_t>(p.Offset(x, y));
        const int32_t r = p.data[i], g = p.data[i + 1], b = p.data[i + 2];
        any = r > 170 && g > 105 && g < 180 && b > 40 && b < 135 && r - b > 60;
      }
      columns += any ? 1 : 0;
    }
    widths.push_back(columns);
  }
  ASSERT_EQ(widths.size(), 4u);
  const auto [low, high] = std::minmax_element(widths.begin(), widths.end());
  EXPECT_GT(*high, 10 * k) << "the badge is seen";
  EXPECT_GT(*high - *low, 4 * k) << widths[0] << " " << widths[1] << " " << widths[2] << " " << widths[3];
}

// The race's window: its title and the white box.
TEST_F(ContestCaptureTest, TheRaceWindowHoldsItsBox) {
  static std::shared_ptr<SubFormMarathonExecuted> race;
  Shoot(
      [] {
        race = SubForm::Create<SubFormMarathonExecuted>();
        return race;
      },
      "contest-race.png", 30);
  ASSERT_GE(k, 1) << "nothing was captured";
  const auto& box = race->Elem(4);
  EXPECT_GT(Count(box.x + 2, box.y + 2, box.x + 220, box.y + 115,
                  [](int r, int g, int b) { return r > 250 && g > 250 && b > 250; }),
            200 * 100 * k * k / 2);
}

// The race under way: the course comes through its own layer, so the box
// shows the course's picture with the runners on it (no longer the bare
// white box), and the race holds the layer while it runs.
TEST_F(ContestCaptureTest, TheRaceDrawsItsCourseThroughItsLayer) {
  static std::shared_ptr<SubFormMarathonExecutedSub> race;
  static bool layered = false;
  Shoot(
      [] {
        // (a resident fast enough to stay ahead of the sweeper)
        auto runner = Resident();
        for (int32_t i = 0; i < 4; ++i) {
          runner->param_[i] = std::make_shared<CitizenParam>();
          runner->param_[i]->value_ = i == 1 ? 999 : 0;
        }
        race = SubForm::Create<SubFormMarathonExecutedSub>(TheContest(), runner);
        layered = race->courseLayer_ != nullptr;
        return race;
      },
      "contest-race-course.png", 100);
  ASSERT_GE(k, 1) << "nothing was captured";
  EXPECT_TRUE(layered) << "the race made its course's layer";
  ASSERT_GE(race->scene_, SubFormMarathonExecutedSub::SCENE::START) << "the race has started";
  const auto& box = race->Elem(4);
  const auto white = [](int r, int g, int b) { return r > 250 && g > 250 && b > 250; };
  // Below the band and the course bar: the course's picture, not white.
  EXPECT_LT(Count(box.x + 2, box.y + 45, box.x + 220, box.y + 115, white), 220 * 70 * k * k / 4);
  EXPECT_GT(ardel::testing::ColoursIn(p, (box.x + 2) * k, (box.y + 45) * k, (box.x + 220) * k, (box.y + 115) * k), 20u);
}

// The show as its rules play it: the resident performing the hobby's motion
// under the spotlight while the points fly and the gauges drain.
TEST_F(ContestCaptureTest, TheShowPlaysTheResidentsPerformance) {
  static std::shared_ptr<SubFormContestExecutedSub> show;
  Shoot(
      [] {
        const int32_t scores[2] = {90, 80};
        Array<int32_t> ids(2);
        ids[0] = 1, ids[1] = 2;
        show = SubForm::Create<SubFormContestExecutedSub>(SubFormContestExecutedSub::RESULT::SUCCESS, TheContest(),
                                                          Resident(), scores, ids, nullptr);
        return show;
      },
      "contest-show.png", 190);
  ASSERT_GE(k, 1) << "nothing was captured";
  ASSERT_TRUE(show);
  EXPECT_EQ(show->GetCurrentFrameEvent(), SubFormContestExecuted::TimeLineEventId::perform);
  EXPECT_GT(show->pointFrame_, 0);
  // The performer stands where element 19 puts it: many colours there.
  const auto& performer = show->Elem(SubFormContestExecuted::PERFORMER);
  EXPECT_GT(ardel::testing::ColoursIn(p, (performer.x - 20) * k, (performer.y - 45) * k, (performer.x + 20) * k,
                                      (performer.y + 2) * k),
            12u);
}

}  // namespace contest_capture_test
