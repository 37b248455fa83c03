// The two candidate notices on the bundled tables. The satisfied candidate's
// notice: the candidate walking in from outside the clip to x 181 by frame
// 12, the caption from frame 13, the balloon over frames 17 to 27, the
// message from 24, the back label and the wait on frame 28; without input
// it stays 30 frames and 60 waiting updates, a tap before the wait closes
// nothing, a tap during it closes after the next frame with sound 7; its
// jingle plays once and stops as it finishes. The new candidate's notice:
// the normal scene or the event form's silhouette card, the number in both
// "#<0>" texts, no closing before frame 48, the select key closing only
// from there, and the timeline closing it 100 updates later by itself.
// Both makers by name, and nothing for a type without a candidate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/forms/layout/Res.h"
#include "game/map/services/Walker.h"
#include "game/people/PeopleRecords.h"
#include "game/people/PreCitizenSteps.h"
#include "game/people/Walker.h"
#include "game/screens/visitors/SubFormNewPreCitizen.h"
#include "game/screens/visitors/SubFormPreCitizenSatisfactionMax.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace candidate_notices_test {

using KeyID = SubFormEx::KeyID;

// Records what the notices play as jingles and how often they stop one. The plain sounds are
// counted by the base class.
class NoticeSound : public FakeSound {
 public:
  std::vector<int32_t> jingles;
  int stops = 0;
  void PlayJingle(int32_t j, int32_t, int32_t) override { jingles.push_back(j); }
  void StopJingle() override { ++stops; }
};

// Fixture with one candidate, `pre`, made from the first resident type of the bundled tables, and
// with the makers of both notices registered. `pre` shares its data with the table, so a test that
// changes a field there changes the table entry.
class CandidateNoticesTest : public GameScreenTest {
 protected:
  std::shared_ptr<NoticeSound> notes = std::make_shared<NoticeSound>();
  // Declared after `notes`, since it takes that pointer when it is initialised.
  ScopedService<GameSoundServices> notesScope{notes};
  std::shared_ptr<PreCitizen> pre;

  void SetUp() override {
    GameScreenTest::SetUp();
    // The tables must be loaded first, because the loop below picks the candidate's type from
    // them.
    LoadBundled();
    AppData::Create();
    auto& app = AppData::GetInstance();
    app.preCitizenList_.clear();
    // Slots may be null and are skipped, and the check on `pre` stops at the first match. If no
    // type fits, `pre` stays null, which is why the tests begin by asserting it.
    for (const auto& d : Data::GetInstance().citizenData().Slots())
      if (d && d->type_ == CitizenData::TYPE::CITIZEN && !pre) {
        pre = std::make_shared<PreCitizen>();
        pre->data_ = d;
        app.preCitizenList_.push_back(pre);
      }
    // Cleared first, so that the two makers registered next are the only ones.
    ScreenRegistry::Clear();
    RegisterSatisfactionMaxScreens();
    RegisterNewPreCitizenScreens();
  }
  void TearDown() override {
    // The registry outlives the test, and a maker registered by a test may refer to that test's
    // locals.
    ScreenRegistry::Clear();
    AppData::GetInstance().preCitizenList_.clear();
    GameScreenTest::TearDown();
  }
  // Frames until the screen starts closing (at most `limit`).
  int32_t FramesToClose(SubFormEx& s, int32_t limit) {
    for (int32_t n = 1; n <= limit; ++n) {
      Frame(s);
      if (Closing(s)) return n;
    }
    return -1;
  }
};

TEST_F(CandidateNoticesTest, TheSatisfiedCandidateWalksInAndTheNoticeShowsItsPartsByFrame) {
  ASSERT_TRUE(pre);
  auto s = SubForm::Create<SubFormPreCitizenSatisfactionMaxSub>(*pre);
  host->top = s;
  using P = CitizenData::IMG_ID_PARTS;
  // The notice shows the candidate's own pictures, taken for the adult age.
  EXPECT_EQ(s->citizenHeadImgId_, pre->data_->GetImgId(P::HEAD, CitizenData::AGE::ADULT));
  EXPECT_EQ(s->citizenBodyImgId_, pre->data_->GetImgId(P::BODY, CitizenData::AGE::ADULT));
  while (s->LoopCounterEx() <= 8) Frame(*s);
  // Each part is checked around its edges: the caption is missing on 12 and there on 13, and the
  // balloon is there on 17 and 27 but gone on 28. Frame 6 has no exact position.
  struct Case {
    int32_t frame;
    int32_t walkerX;  // -1: not checked
    bool caption, balloon, message;
  } cases[] = {
      {0, 266, false, false, false}, {6, -1, false, false, false}, {12, 181, false, false, false},
      {13, 181, true, false, false}, {17, 181, true, true, false}, {24, 181, true, true, true},
      {27, 181, true, true, true},   {28, 181, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    // The timeline is set to the frame by hand and then drawn, so the frames between need not be
    // played.
    s->SetCurrentTimeLineFrameId(c.frame);
    DrawList(*s);
    const auto shown = Shown(*s);
    if (c.walkerX >= 0) {
      EXPECT_EQ(s->Elem(SubFormPreCitizenSatisfactionMax::UID_WALKER).drawn.dx, c.walkerX);
    }
    if (c.frame == 6) {
      // Half way through the walk the candidate must be strictly between the start, 266, and the
      // goal, 181.
      const int32_t x = s->Elem(SubFormPreCitizenSatisfactionMax::UID_WALKER).drawn.dx;
      EXPECT_LT(x, 266);
      EXPECT_GT(x, 181);
    }
    EXPECT_EQ(s->Elem(SubFormPreCitizenSatisfactionMax::UID_WALKER).drawn.scale, 200) << "double size";
    EXPECT_EQ(Has(shown, SubFormPreCitizenSatisfactionMax::UID_CAPTION), c.caption) << "\"新しい住民候補\"";
    EXPECT_EQ(Has(shown, SubFormPreCitizenSatisfactionMax::UID_BALLOON), c.balloon) << "\"気に入りました\"";
    EXPECT_EQ(Has(shown, SubFormPreCitizenSatisfactionMax::UID_MESSAGE), c.message) << "the message";
    EXPECT_TRUE(Has(shown, 4)) << "the event picture";
  }
}

TEST_F(CandidateNoticesTest, TheSatisfiedCandidatesNoticeClosesByItselfOrByATapDuringItsWait) {
  ASSERT_TRUE(pre);
  // A tap on frame 10 must change nothing, so that case is checked just like the one without
  // input.
  struct Case {
    const char* name;
    int32_t tapAt;  // timeline frame of the tap, -1 none
    bool closesSoon;
  } cases[] = {{"no input", -1, false}, {"a tap before the wait", 10, false}, {"a tap during the wait", 28, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder serves all three cases, so its lists and its count start again for each.
    notes->jingles.clear();
    notes->stops = 0;
    notes->se.clear();
    auto s = SubForm::Create<SubFormPreCitizenSatisfactionMaxSub>(*pre);
    host->top = s;
    int32_t n = 0, tappedAt = -1, closedAt = -1, on28 = 0;
    // `n` counts the frames played, and the loop ends with the frame on which the closing starts;
    // 400 is a limit for a notice that never closes.
    for (; n < 400 && closedAt < 0; ++n) {
      // The timeline stays on frame 28 for many updates, so `tappedAt` also makes sure that the
      // tap is given just once.
      if (c.tapAt >= 0 && tappedAt < 0 && s->CurrentTimeLineFrame() == c.tapAt) {
        s->OnTouch(KeyID::_0);
        tappedAt = n;
      }
      Frame(*s);
      if (Closing(*s)) closedAt = n;
      if (s->softId2_ == SubFormEx::SOFT::MODORU) {
        EXPECT_GE(s->CurrentTimeLineFrame(), 28) << "no back label before frame 28";
      }
      // The comparison adds 1 or 0, so this becomes the number of updates spent on frame 28.
      on28 += s->CurrentTimeLineFrame() == 28;
    }
    ASSERT_GE(closedAt, 0);
    if (c.closesSoon) {
      // Both values are loop indices: the tap is given before the frame with the same index, so a
      // difference of 0 to 2 means the close follows at once.
      EXPECT_LE(closedAt - tappedAt, 2) << "the tap ends the wait at once";
      EXPECT_EQ(notes->Count(7), 1) << "the tap's sound";
    } else {
      // The wait holds 60 updates on frame 28 before the closing frame.
      EXPECT_GE(on28, 60) << "the 60-update wait on frame 28";
      // Two updates more than the wait itself are allowed.
      EXPECT_LE(on28, 62);
      EXPECT_EQ(notes->Count(7), 0);
    }
    // The loop above stopped when the closing started. The notice has to be played on until it is
    // finished, as the stop of the jingle is counted after that.
    for (int i = 0; i < 40 && !s->IsFinished(); ++i) Frame(*s);
    EXPECT_TRUE(s->IsFinished());
    EXPECT_EQ(notes->jingles, std::vector<int32_t>{16}) << "jingle 16 once";
    EXPECT_EQ(notes->stops, 1) << "stopped as it finishes";
  }
}

TEST_F(CandidateNoticesTest, TheNewCandidateIsAnnouncedWithItsNumberInEitherForm) {
  ASSERT_TRUE(pre);
  // Set before the notices are made, as they copy the number when they are created.
  pre->data_->number_ = 7;
  struct Case {
    bool eventForm, special;
  } cases[] = {{false, false}, {true, false}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.eventForm) + " " + std::to_string(c.special));
    // The flag belongs to the shared table entry. It is changed just while the notice is created
    // and put back at once, so the pictures must be chosen during creation.
    const bool was = pre->data_->isSpecial_;
    pre->data_->isSpecial_ = c.special;
    auto s = SubForm::Create<SubFormNewPreCitizenSub>(*pre, c.eventForm);
    pre->data_->isSpecial_ = was;
    host->top = s;
    using H = Res::RESHUMAN_IMG;
    // The event form hides who is coming: set 01 of the silhouette is for a special candidate and
    // set 00 for the others. The normal form shows the candidate's own head.
    if (c.eventForm) {
      EXPECT_EQ(s->citizenHeadImgId_, c.special ? H::NOTFOUND_FACE_01 : H::NOTFOUND_FACE_00);
      EXPECT_EQ(s->citizenArmImgId_, c.special ? H::NOTFOUND_HAND_01 : H::NOTFOUND_HAND_00);
      EXPECT_EQ(s->citizenBodyImgId_, c.special ? H::NOTFOUND_BODY_01 : H::NOTFOUND_BODY_00);
    } else {
      EXPECT_EQ(s->citizenHeadImgId_, pre->data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, CitizenData::AGE::ADULT));
    }
    EXPECT_EQ(s->citizenNumber_, 7);
    while (s->LoopCounterEx() <= 8) Frame(*s);
    // On frame 30 the parts of either form are checked together; the scene and the card must
    // exclude each other.
    s->SetCurrentTimeLineFrameId(30);
    DrawList(*s);
    const auto shown = Shown(*s);
    EXPECT_EQ(Has(shown, 45), !c.eventForm) << "the scene";
    EXPECT_EQ(Has(shown, 6), !c.eventForm) << "the candidate in the scene";
    EXPECT_EQ(Has(shown, 22), c.eventForm) << "the card";
    EXPECT_EQ(Has(shown, 28), c.eventForm) << "the silhouette";
    EXPECT_TRUE(Has(shown, 14)) << "the bar";
    EXPECT_EQ(String(s->Elem(15).oldTextLayoutText).ToUtf8(), "新しい住民になってくれるかも!?");
    // The card has its number in element 32 and the normal scene in element 17; both must read the
    // 7 set above, without leading zeros.
    EXPECT_EQ(String(s->Elem(c.eventForm ? 32 : 17).shown).ToUtf8(), "#7") << "the number as plain digits";
    if (!c.eventForm) {
      // The town character asks until frame 17, the candidate answers from 18.
      for (const auto& [frame, asking] : {std::pair{5, true}, std::pair{17, true}, std::pair{18, false}}) {
        // The timeline is moved back from 30, which works because the frame is set and not played.
        s->SetCurrentTimeLineFrameId(frame);
        DrawList(*s);
        const auto now = Shown(*s);
        EXPECT_EQ(Has(now, 44), asking) << "\"お願いします!\" at frame " << frame;
        EXPECT_EQ(Has(now, 37), !asking) << "\"行ってみようかな\" at frame " << frame;
      }
    }
  }
}

TEST_F(CandidateNoticesTest, TheNewCandidatesNoticeClosesOnlyFromFrame48) {
  ASSERT_TRUE(pre);
  // A select on frame 20 must be ignored, so that notice has to run its full time like the one
  // without input.
  struct Case {
    const char* name;
    int32_t selectAt;  // timeline frame of the select key, -1 none
  } cases[] = {{"no input", -1}, {"select before frame 48", 20}, {"select on frame 48", 48}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    notes->jingles.clear();
    auto s = SubForm::Create<SubFormNewPreCitizenSub>(*pre, false);
    host->top = s;
    int32_t n = 0, selectedAt = -1, closedAt = -1, tapsBefore48 = 0, on48 = 0;
    for (; n < 400 && closedAt < 0; ++n) {
      // Read before the frame is played, so it is the timeline frame the notice stands on when the
      // key arrives.
      const int32_t at = s->CurrentTimeLineFrame();
      // Reaching frame 48 is not enough for the late case: it also waits for the back label. The
      // other cases need no such wait.
      const bool ready = c.selectAt < 48 || s->softId2_ == SubFormEx::SOFT::MODORU;
      if (c.selectAt >= 0 && selectedAt < 0 && at == c.selectAt && ready) {
        selectedAt = n;
        if (c.selectAt == 48) {
          // One more frame is played before the touch areas are counted.
          Frame(*s);
          EXPECT_EQ(KeyAreas().size(), 2u) << "the two halves of the view";
        }
        // The select key, pushed as the player presses it.
        Frame(*s, Mask(KeyID::SELECT));
        Frame(*s);
        EXPECT_EQ(Closing(*s), c.selectAt == 48) << "the select key closes only from frame 48";
        // The notice is already closing, so the loop is left here. `closedAt` stays -1, and the
        // checks on the length of the wait are skipped for this case.
        if (c.selectAt == 48) break;
      }
      Frame(*s);
      if (s->CurrentTimeLineFrame() < 48) {
        // The value that a touch area for the back key carries: the key flag joined with the key's
        // number.
        const int32_t back = surface::GameView::VALUE_KEY | static_cast<int32_t>(KeyID::SOFT2);
        // Adds up the back areas found on every frame before 48, so a single one at any time makes
        // the sum differ from 0.
        for (const auto& k : KeyAreas()) tapsBefore48 += k->value == back;
        EXPECT_NE(s->softId2_, SubFormEx::SOFT::MODORU);
      }
      on48 += s->CurrentTimeLineFrame() == 48;
      if (Closing(*s)) closedAt = n;
    }
    EXPECT_EQ(tapsBefore48, 0) << "no tap anywhere before frame 48";
    if (c.selectAt != 48) {
      ASSERT_GE(closedAt, 0);
      // Holds for the early select too, which shows that the ignored key did not shorten the wait.
      EXPECT_GE(on48, 100) << "the 100-update wait on frame 48";
      EXPECT_LE(on48, 102);
    }
    // One jingle for each notice, whether the key or the timeline closes it.
    EXPECT_EQ(notes->jingles, std::vector<int32_t>{51});
  }
}

TEST_F(CandidateNoticesTest, TheMakersFindTheCandidateByItsResidentType) {
  ASSERT_TRUE(pre);
  const int64_t id = pre->data_->id_;
  auto satisfied = ScreenRegistry::Find(String(u"SubFormPreCitizenSatisfactionMaxSub"));
  auto found = ScreenRegistry::Find(String(u"SubFormNewPreCitizenSub"));
  // Both makers must be there before they are called below.
  ASSERT_TRUE(satisfied);
  ASSERT_TRUE(found);
  // The first argument is the id of the resident type, and the maker looks up the candidate from
  // it. The cast proves that the form is of the right kind.
  EXPECT_TRUE(std::dynamic_pointer_cast<SubFormPreCitizenSatisfactionMaxSub>(
      satisfied(ScreenRequest{String(u"SubFormPreCitizenSatisfactionMaxSub"), {id}, String()})));
  // The second argument chooses the form, and 0 stands for the normal one.
  auto notice = std::dynamic_pointer_cast<SubFormNewPreCitizenSub>(
      found(ScreenRequest{String(u"SubFormNewPreCitizenSub"), {id, 0}, String()}));
  ASSERT_TRUE(notice);
  EXPECT_FALSE(notice->isEventForm_) << "the event engine's row asks for the normal form";
  // An id that no candidate has and a request without arguments must both give a null form.
  for (const auto& args : {std::vector<int64_t>{99999}, std::vector<int64_t>{}}) {
    EXPECT_EQ(satisfied(ScreenRequest{String(u"SubFormPreCitizenSatisfactionMaxSub"), args, String()}), nullptr);
    EXPECT_EQ(found(ScreenRequest{String(u"SubFormNewPreCitizenSub"), args, String()}), nullptr);
  }
}

// The walker's step that opens the satisfied candidate's notice, on the
// game's screen services: value 1 opens the notice of the walker's
// candidate, made by its maker; any other value opens nothing; both
// report the step done.
TEST_F(CandidateNoticesTest, TheWalkersStepOpensTheSatisfiedCandidatesNotice) {
  ASSERT_TRUE(pre);
  int made = 0;
  // The maker is fetched before the next statement registers another one under the same name,
  // which needs it to build the real notice.
  const auto real = ScreenRegistry::Find(String(u"SubFormPreCitizenSatisfactionMaxSub"));
  ASSERT_TRUE(real);
  ScreenRegistry::Register(u"SubFormPreCitizenSatisfactionMaxSub", [&](const ScreenRequest& r) {
    auto form = real(r);
    // Counts a form just if it is the expected notice; a null form casts to null and adds nothing.
    made += std::dynamic_pointer_cast<SubFormPreCitizenSatisfactionMaxSub>(form) != nullptr;
    return form;
  });
  Psnger walker;
  // The walker carries the id of its resident type, and the candidate is found through it.
  walker.id_ = pre->data_->id_;
  for (const auto& [value, opens] : {std::pair{1, 1}, std::pair{2, 0}, std::pair{0, 0}}) {
    SCOPED_TRACE(value);
    made = 0;
    Psnger::Script step;
    step.id_ = Walker::ID::PUSH_FORM;
    step.value_ = {value};
    // Starts as true, so that the false checked below must have been set by Run.
    bool repeat = true;
    EXPECT_TRUE(PreCitizenSteps::Run(walker, Walker::ID::PUSH_FORM, step, repeat)) << "the step is done";
    EXPECT_FALSE(repeat);
    EXPECT_EQ(made, opens);
  }
  // A walker whose type has no candidate: nothing opens.
  made = 0;
  // The value is 1 again, which would open the notice, so here the unknown id alone keeps it from
  // opening. The step still counts as done.
  walker.id_ = 99999;
  Psnger::Script step;
  step.value_ = {1};
  bool repeat = false;
  EXPECT_TRUE(PreCitizenSteps::Run(walker, Walker::ID::PUSH_FORM, step, repeat));
  EXPECT_EQ(made, 0);
}

}  // namespace candidate_notices_test
