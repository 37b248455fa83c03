// The invitation's result on the bundled tables: the gauge empty for five
// updates, easing to the candidate's share of its maximum and held there;
// the judgement after 51 updates whatever the satisfaction, with its
// jingle, played through to the closing scene of a success (hearts,
// sparkle, jumping town people) or a failure (the dark veil); the tap
// anywhere and the back label only there; the select key closing only
// there; the opener's callback run once as it closes; and the maker by
// class name (nothing for an unknown resident type).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/forms/surfaces/GameView.h"
#include "game/screens/visitors/SubFormInviteResult.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace invite_result_test {

using surface::GameView;
using R = SubFormInviteResultSub::RESULT;
using KeyID = SubFormEx::KeyID;

// Stands in for the game's sound: it notes which jingle was asked for and how often the town's
// music was brought back, and plays nothing.
class ResultSound : public FakeSound {
 public:
  std::vector<int32_t> jingles;
  int themes = 0;
  void PlayJingle(int32_t j, int32_t, int32_t) override { jingles.push_back(j); }
  void UpdateGameBgm() override { ++themes; }
};

class InviteResultTest : public GameScreenTest {
 protected:
  std::shared_ptr<ResultSound> notes = std::make_shared<ResultSound>();
  // Must stay below notes: members are initialised in the order they are declared, and this one
  // installs the object made there.
  ScopedService<GameSoundServices> notesScope{notes};
  std::shared_ptr<CitizenData> kind;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData::Create();
    // Takes the first type with a positive maximum, because the expected gauge shares divide by
    // it. Empty slots are skipped. If none fits, kind stays null and the tests stop at their first
    // assertion.
    for (const auto& d : Data::GetInstance().citizenData().Slots())
      if (d && d->satisfactionMax_ > 0 && !kind) kind = d;
    ScreenRegistry::Clear();
    RegisterInviteResultScreens();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  // Counts the areas of the view that send the back key when tapped. Each match adds 1, since the
  // condition is a bool.
  int TapAreas() const {
    int n = 0;
    const int32_t back = GameView::VALUE_KEY | static_cast<int32_t>(KeyID::SOFT2);
    for (const auto& c : view->Components()) n += c->id == GameView::ID_KEYCLICK && c->value == back;
    return n;
  }
};

TEST_F(InviteResultTest, TheGaugeEasesToTheSatisfactionAndTheVerdictFollowsAfter51Updates) {
  ASSERT_TRUE(kind);
  const int32_t max = kind->satisfactionMax_;
  // The result is handed to the screen and not worked out from the satisfaction; the table merely
  // pairs them sensibly. The half case uses whole-number division, so a maximum of 5 would give 2
  // and a target of 0.4.
  struct Case {
    int32_t satisfaction;
    R result;
    float target;
    int32_t jingle, endEvent;
    bool hearts, veil;
  } cases[] = {
      {0, R::FAILED, 0.0f, 30, SubFormInviteResult::failed_e, false, true},
      {max / 2, R::FAILED, static_cast<float>(max / 2) / static_cast<float>(max), 30, SubFormInviteResult::failed_e,
       false, true},
      {max, R::SUCCESS, 1.0f, 34, SubFormInviteResult::success_e, true, false},
      // More than the maximum is drawn full.
      {max * 2, R::SUCCESS, 2.0f, 34, SubFormInviteResult::success_e, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.satisfaction);
    // The recorder lives as long as the fixture, so the jingles of the previous case have to go.
    notes->jingles.clear();
    int calls = 0;
    auto s = SubForm::Create<SubFormInviteResultSub>(c.result, kind, c.satisfaction, [&calls] { ++calls; });
    host->top = s;
    std::vector<float> gauge;  // by the first page's update count
    int32_t leftAt = -1, tapsBefore = 0;
    // The limit of 200 ends the loop for a screen that never reaches its closing scene; the check
    // of the event id then fails instead of the test hanging.
    for (int i = 0; i < 200 && s->GetTimeLineEventId() != c.endEvent; ++i) {
      Frame(*s);
      if (s->GetTimeLineEventId() == SubFormInviteResult::p1 && s->PointFrame() > 0) {
        // Updates that were not seen are filled with -1. If the first one seen were 3, entries 0
        // to 2 would hold -1, which the equality checks below reject.
        gauge.resize(static_cast<size_t>(s->PointFrame()) + 1, -1);
        gauge[static_cast<size_t>(s->PointFrame())] = s->satisfactionGauge_;
        tapsBefore += TapAreas();
      } else if (leftAt < 0 && s->PointFrame() > 0) {
        // Noted once, at the first update seen outside the first page. The expected 51 shows that
        // the count carries on over the change of scene.
        leftAt = s->PointFrame();
      }
    }
    EXPECT_EQ(leftAt, 51) << "the verdict after 51 updates";
    // Updates 1 to 50 need 51 entries, as entry 0 is unused. The test must stop here if there are
    // fewer, because the loops below index up to 50.
    ASSERT_GE(gauge.size(), 51u);
    for (int32_t f = 1; f <= 5; ++f) EXPECT_EQ(gauge[f], 0.0f) << "empty at update " << f;
    // With a target of 0 there is nothing to rise to.
    if (c.target > 0) {
      EXPECT_GT(gauge[15], 0.0f) << "rising";
    }
    for (int32_t f = 30; f <= 50; ++f) EXPECT_FLOAT_EQ(gauge[f], c.target) << "held at update " << f;
    // The small allowance covers float rounding while the gauge eases.
    for (int32_t f = 6; f <= 29; ++f) EXPECT_LE(gauge[f], c.target + 1e-6f) << "never past the target";
    // A sum over all updates of the first page, so 0 means that no tap area was there at any of
    // them.
    EXPECT_EQ(tapsBefore, 0) << "no tap anywhere before the verdict";
    EXPECT_EQ(s->GetTimeLineEventId(), c.endEvent) << "played through to the closing scene";
    // Jingle 50 comes first in every case, followed by the one of the result.
    EXPECT_EQ(notes->jingles, (std::vector<int32_t>{50, c.jingle}));
    // The closing scene as drawn.
    Frame(*s);
    const auto shown = [&] {
      DrawList(*s);
      return Shown(*s);
    }();
    EXPECT_EQ(Has(shown, 25), c.hearts) << "the hearts";
    EXPECT_EQ(Has(shown, 7), c.hearts) << "the sparkle";
    EXPECT_EQ(Has(shown, 12), c.veil) << "the dark veil";
    EXPECT_TRUE(Has(shown, 19)) << "the still helicopter";
    EXPECT_FALSE(Has(shown, 24));
    EXPECT_FALSE(Has(shown, 16));
    EXPECT_EQ(s->Elem(27).drawn.width, 104);
    EXPECT_EQ(String(s->Elem(5).oldTextLayoutText).ToUtf8(),
              c.hearts ? "気に入ってくれたようです<br>大成功です" : "残念・・・<br>失敗に終わりました");
    EXPECT_EQ(TapAreas(), 2) << "the two halves of the view close it";
    EXPECT_EQ(s->softId2_, SubFormEx::SOFT::MODORU) << "the back label";
    // The select key closes, and the callback runs once as it finishes.
    EXPECT_FALSE(s->OnTouch(KeyID::SELECT));
    for (int i = 0; i < 60 && !s->IsFinished(); ++i) Frame(*s);
    EXPECT_TRUE(s->IsFinished());
    EXPECT_EQ(calls, 1);
    // This count is not reset between cases, so only a lower bound is asked for.
    EXPECT_GE(notes->themes, 1) << "the town's music comes back";
  }
}

TEST_F(InviteResultTest, TheQuestionShowsTheFigureAndIgnoresTheSelectKey) {
  ASSERT_TRUE(kind);
  // A success with satisfaction 0 and no callback: neither matters while the question is still
  // showing.
  auto s = SubForm::Create<SubFormInviteResultSub>(R::SUCCESS, kind, 0, nullptr);
  host->top = s;
  using P = CitizenData::IMG_ID_PARTS;
  EXPECT_EQ(s->citizenHeadImgId_, kind->GetImgId(P::HEAD, CitizenData::AGE::ADULT));
  EXPECT_EQ(s->citizenArmImgId_, kind->GetImgId(P::ARM, CitizenData::AGE::ADULT));
  EXPECT_EQ(s->citizenBodyImgId_, kind->GetImgId(P::BODY, CitizenData::AGE::ADULT));
  // These 20 updates and the 5 below stay within the 50 of the first page, so everything checked
  // here comes before the verdict.
  for (int i = 0; i < 20; ++i) Frame(*s);
  ASSERT_EQ(s->GetTimeLineEventId(), SubFormInviteResult::p1);
  s->OnTouch(KeyID::SELECT);
  for (int i = 0; i < 5; ++i) Frame(*s);
  EXPECT_FALSE(Closing(*s)) << "the select key does nothing before the verdict";
  const auto shown = [&] {
    DrawList(*s);
    return Shown(*s);
  }();
  EXPECT_EQ(String(s->Elem(5).oldTextLayoutText).ToUtf8(), "この町を\n気に入ってくれたでしょうか・・・");
  EXPECT_TRUE(Has(shown, 4)) << "the visitor";
  EXPECT_TRUE(Has(shown, 27)) << "the gauge";
  EXPECT_FALSE(Has(shown, 25));
  EXPECT_FALSE(Has(shown, 12));
}

TEST_F(InviteResultTest, TheMakerFindsTheTypeAndRunsTheNoticeAsItCloses) {
  ASSERT_TRUE(kind);
  int notices = 0;
  auto maker = ScreenRegistry::Find(String(u"SubFormInviteResultSub"));
  ASSERT_TRUE(maker);
  // The numbers are the result, the type's id and the satisfaction, in that order; 0 as the result
  // means success.
  auto made = maker(ScreenRequest{
      String(u"SubFormInviteResultSub"), {0, kind->id_, kind->satisfactionMax_}, String(), [&notices](bool) {
        ++notices;
      }});
  auto s = std::dynamic_pointer_cast<SubFormInviteResultSub>(made);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Result(), R::SUCCESS);
  EXPECT_EQ(s->satisfaction_, kind->satisfactionMax_);
  // Called directly, without running any updates, to show that the notice hangs on finishing
  // itself.
  s->OnFinish();
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(maker(ScreenRequest{String(u"SubFormInviteResultSub"), {1, 99999, 3}, String()}), nullptr)
      << "an unknown resident type";
  // With no numbers there is no type to look up, and the maker answers null here too.
  EXPECT_EQ(maker(ScreenRequest{String(u"SubFormInviteResultSub"), {}, String()}), nullptr);
}

}  // namespace invite_result_test
