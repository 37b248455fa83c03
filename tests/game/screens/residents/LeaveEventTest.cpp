// The departure event on the bundled tables: the line under the stage by
// the scene clock for one leaver (its name, blank, the count), the
// children's schools by their parameters, the two summaries, the end and
// its close, fast-forward and the skip to the next leaver, and the maker.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/io/runtime/Log.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/screens/residents/ResidentScreens.h"
#include "game/screens/residents/SubFormLeaveCitizenEvent.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace leave_event_test {

using Leave = SubFormLeaveCitizenEventSub;

// The lines of the host's log.
class Lines : public stage::util::DebugLogSink {
 public:
  void Write(const String& entry) override { lines.push_back(entry.ToUtf8()); }
  std::vector<std::string> lines;
};

class LeaveEventTest : public GameScreenTest {
 protected:
  std::shared_ptr<CitizenData> kind;
  int32_t made = 0;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData::Create();
    for (const auto& d : Data::GetInstance().citizenData().Slots())
      if (d && !kind) kind = d;
    ASSERT_TRUE(kind);
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  std::shared_ptr<Citizen> Person(int32_t age, int32_t params = 10) {
    auto c = std::make_shared<Citizen>();
    c->id_ = String::FromUtf8("leaver-" + std::to_string(++made));
    c->data_ = kind;
    c->familyName_ = u"旅";
    c->lastName_ = String::FromUtf8(std::to_string(made));
    c->age_ = age;
    for (int32_t k = 0; k < 4; ++k) {
      c->param_[k] = std::make_shared<CitizenParam>();
      c->param_[k]->value_ = params;
    }
    return c;
  }
  // The scene run to clock `to` one step at a time.
  static void RunTo(Leave& s, int32_t to) {
    while (s.frameCount_ < to) s.Step();
  }
};

TEST_F(LeaveEventTest, TheLineUnderTheStageFollowsTheClockOfOneLeaver) {
  auto aged = Person(CitizenData::AGE::AGED);
  auto s = Open<Leave>(std::vector<std::shared_ptr<Citizen>>{aged}, nullptr);
  EXPECT_EQ(s->fixedFrame_, 105);
  s->frameCount_ = 0;
  struct Case {
    int32_t clock;
    std::string text;
  };
  const std::string name = Resident::GetName(*aged).ToUtf8();
  for (const Case& c : {Case{29, " "}, Case{30, name + "が町を去りました"}, Case{79, name + "が町を去りました"},
                        Case{80, " "}, Case{105, " "}, Case{106, "1人が町を去りました"}}) {
    SCOPED_TRACE(c.clock);
    RunTo(*s, c.clock);
    s->Step();  // the step at this clock sets the line
    EXPECT_EQ(s->text_.ToUtf8(), c.text);
  }
}

TEST_F(LeaveEventTest, ChildrenEnterTheSchoolsTheirParametersReach) {
  const auto& schools = Data::GetInstance().schoolData();
  ASSERT_GT(schools.Length(), 1);
  std::vector<std::shared_ptr<Citizen>> kids;
  for (int32_t params : {0, 50, 999}) kids.push_back(Person(CitizenData::AGE::CHILD, params));
  auto s = Open<Leave>(kids, nullptr);
  for (size_t i = 0; i < kids.size(); ++i) {
    SCOPED_TRACE(i);
    const int32_t average = Resident::GetParamAvarage(*kids[i]);
    String want;
    for (int32_t k = schools.Length() - 1; k >= 0; --k) {
      const SchoolData* school = schools.TryAt(k);
      if (school && school->paramAverage_ <= average) {
        want = school->name_;
        break;
      }
    }
    EXPECT_EQ(s->playerList_[i].schoolName_, want);
    EXPECT_EQ(s->playerList_[i].delay_, static_cast<int32_t>(i) * 50);
  }
  EXPECT_NE(s->playerList_[0].schoolName_, s->playerList_[2].schoolName_) << "the brightest enters another school";
  // The line names the child's school; the summary counts the children.
  s->frameCount_ = 30;
  s->Step();
  EXPECT_NE(s->text_.ToUtf8().find(s->playerList_[0].schoolName_.ToUtf8() + "に入学しました"), std::string::npos);
  RunTo(*s, 206);
  s->Step();
  EXPECT_EQ(s->text_.ToUtf8(), "3人の子供たちが巣立っていきました");
}

TEST_F(LeaveEventTest, TheSceneEndsAndClosesAndSelectFastForwardsAndSkips) {
  std::vector<std::shared_ptr<Citizen>> three;
  for (int32_t i = 0; i < 3; ++i) three.push_back(Person(CitizenData::AGE::AGED));
  auto s = Open<Leave>(three, nullptr);
  EXPECT_FALSE(s->isFixed_);
  EXPECT_FALSE(s->OnTouch(KeyID::_0)) << "a tap does not close a running scene";
  EXPECT_FALSE(Closing(*s));
  // The first SELECT fast-forwards: four steps an update.
  s->OnTouch(KeyID::SELECT);
  EXPECT_TRUE(s->isFastForward_);
  const int32_t before = s->frameCount_;
  Frame(*s);
  EXPECT_EQ(s->frameCount_ - before, 4);
  struct Case {
    int32_t clock, jumped;
    bool closes;
  };
  for (const Case& c : {Case{10, 80, false}, Case{90, 130, false}, Case{130, 130, true}}) {
    SCOPED_TRACE(c.clock);
    s->frameCount_ = c.clock;
    s->OnTouch(KeyID::SELECT);
    if (!c.closes) {
      EXPECT_EQ(s->frameCount_, c.jumped);
    }
    EXPECT_EQ(Closing(*s), c.closes);
  }
  EXPECT_EQ(sound->se.back(), AppData::SeCloseSubForm);
  // Another run to its end: fixed, the back label, a tap closes it.
  auto t = Open<Leave>(three, nullptr);
  RunTo(*t, t->fixedFrame_);
  Frame(*t);
  EXPECT_TRUE(t->isFixed_);
  EXPECT_TRUE(t->OnTouch(KeyID::_0));
  EXPECT_TRUE(Closing(*t));
}

// A balloon set missing from the tables: the scene plays, its leaver
// without a balloon, and the log says which set was missing.
TEST_F(LeaveEventTest, AMissingBalloonSetPlaysTheSceneWithoutABalloon) {
  // The three sets of the leavers answer to other ids while the scene is made.
  using ID = FukidashiData::ID;
  std::vector<FukidashiData*> sets;
  for (int32_t id : {ID::Leave_Happy, ID::Leave_Adult, ID::Leave_Child}) {
    sets.push_back(Data::GetInstance().fukidashiData().Find(id));
    ASSERT_NE(sets.back(), nullptr) << id;
  }
  for (auto* set : sets) set->id_ += 100000;
  auto sink = std::make_shared<Lines>();
  stage::util::Log::SetDebugLogSink(sink);
  std::shared_ptr<Leave> s;
  EXPECT_NO_THROW(s = Open<Leave>(std::vector<std::shared_ptr<Citizen>>{Person(CitizenData::AGE::ADULT)}, nullptr));
  stage::util::Log::SetDebugLogSink(nullptr);
  for (auto* set : sets) set->id_ -= 100000;
  std::vector<std::string> logged;
  for (const auto& line : sink->lines)
    if (line.find("LeaveCitizenEvent") != std::string::npos) logged.push_back(line);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->playerList_.size(), 1u);
  EXPECT_TRUE(s->playerList_[0].fukidashiText_.IsNullOrEmpty());
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("no balloon set"), std::string::npos) << logged[0];
  // It runs to its summary and closes as ever.
  RunTo(*s, s->fixedFrame_ + 1);
  Frame(*s);
  EXPECT_EQ(s->text_.ToUtf8(), "1人が町を去りました");
}

TEST_F(LeaveEventTest, TheMakerTakesTheTownsLeaversAndNobodyOpensNothing) {
  RegisterResidentScreens();
  const auto maker = ScreenRegistry::Find(u"SubFormLeaveCitizenEventSub");
  ASSERT_TRUE(maker);
  EXPECT_EQ(maker(ScreenRequest{u"SubFormLeaveCitizenEventSub", {}, u"nobody"}), nullptr);
  auto retired = Person(CitizenData::AGE::AGED);
  AppData::GetInstance().retireCitizenList_ = {retired};
  auto s = std::dynamic_pointer_cast<Leave>(maker(ScreenRequest{u"SubFormLeaveCitizenEventSub", {}, retired->id_}));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->playerList_.size(), 1u);
  AppData::GetInstance().retireCitizenList_.clear();
}

}  // namespace leave_event_test
