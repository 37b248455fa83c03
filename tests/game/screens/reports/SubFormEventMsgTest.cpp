// The event message: the record's own arguments win over the caller's, a
// record without either keeps its placeholders, tab-separated arguments
// fill "<0>", "<1>"; each mood shows its figures (the sad one shaded, the
// happy one with confetti) and starts its jingle; a tap first completes the
// typing message and then closes with SE 7; one SELECT does both; and the
// maker refuses an id outside the table.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/app/Canvas.h"
#include "game/data/EventTables.h"
#include "game/screens/reports/ReportScreens.h"
#include "game/screens/reports/SubFormEventMsg.h"
#include "tests/game/screens/reports/ReportsFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace event_msg_test {

class EventMsgTest : public ReportScreenTest {
 protected:
  // Record `id` of the table made over with these values.
  static void Record(int32_t id, int32_t timeline, const char16_t* text, const char16_t* args) {
    EventMsgData* r = Data::GetInstance().eventMsgData().Find(id);
    ASSERT_NE(r, nullptr);
    r->timeline_ = timeline, r->text_ = text, r->args_ = args;
  }
  static bool Shown(const LayoutScreen& s, int32_t uid) { return s.Elem(uid).shownThisFrame; }
};

TEST_F(EventMsgTest, TheMessagesArguments) {
  struct Case {
    const char16_t *text, *own, *caller;
    std::string shown;
  } cases[] = {
      {u"+<0>", u"-1", u"5", "+5"},
      {u"+<0>", u"", u"5", "+5"},
      {u"+<0>", u"9", u"5", "+9"},
      {u"<1><0>", u"-1", u"a\tb", "ba"},
      {u"<0>が完成", u"-1", u"", "<0>が完成"},
  };
  for (const auto& c : cases) {
    Record(0, 0, c.text, c.own);
    auto s = Open<SubFormEventMsgSub>(0, String(c.caller));
    EXPECT_EQ(s->msg_.ToUtf8(), c.shown) << c.shown;
  }
}

TEST_F(EventMsgTest, EachMoodShowsItsFiguresAndJingle) {
  struct Case {
    int32_t timeline;
    bool jumping, shade, confetti, waiting;
    int32_t jingle;
  } cases[] = {
      {0, true, false, true, false, AppData::JingleEventHappy},
      {1, true, true, false, false, AppData::JingleEventSad},
      {2, false, false, false, true, -1},
      {7, true, false, true, false, AppData::JingleEventHappy},  // no such mood: the happy frame
  };
  for (const auto& c : cases) {
    Record(1, c.timeline, u"町が少し大きくなりました", u"-1");
    reportSound->jingles.clear();
    auto s = SubForm::Create<SubFormEventMsgSub>(1, String());
    host->top = s;
    for (int i = 0; i < 12; ++i) Frame(*s);
    DrawList(*s);
    EXPECT_EQ(Shown(*s, 6) && Shown(*s, 7), c.jumping) << c.timeline;
    EXPECT_EQ(Shown(*s, 8), c.shade) << c.timeline;
    EXPECT_EQ(Shown(*s, 10), c.confetti) << c.timeline;
    EXPECT_EQ(Shown(*s, 13) && Shown(*s, 14), c.waiting) << c.timeline;
    if (c.shade) {
      EXPECT_EQ(s->Elem(8).drawn.alpha, 255) << "a fill black at alpha 103 of its own";
    }
    if (c.jingle < 0) {
      EXPECT_TRUE(reportSound->jingles.empty());
    } else {
      ASSERT_EQ(reportSound->jingles.size(), 1u) << c.timeline;
      EXPECT_EQ(reportSound->jingles[0][0], c.jingle);
    }
  }
}

// A tap on the view presses soft key 2: the first completes the message
// without a sound, the second closes with SE 7.
TEST_F(EventMsgTest, ATapCompletesTheMessageThenCloses) {
  Record(2, 0, u"とても長いお知らせの文です。最後まで読んでください。", u"-1");
  auto s = Open<SubFormEventMsgSub>(2, String());
  reportSound->se.clear();
  auto& layout = s->Elem(SubFormEventMsgSub::kMessage).textLayout;
  ASSERT_FALSE(layout->IsEnd()) << "still typing";
  EXPECT_FALSE(s->OnTouch(SubFormEx::KeyID::SOFT2));
  EXPECT_TRUE(layout->IsEnd());
  EXPECT_FALSE(Closing(*s));
  EXPECT_TRUE(reportSound->se.empty());
  s->OnTouch(SubFormEx::KeyID::SOFT2);
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(reportSound->Count(AppData::SeCloseSubForm), 1);
  // One SELECT during typing arrives as soft key 2 and as SELECT.
  auto t = Open<SubFormEventMsgSub>(2, String());
  reportSound->se.clear();
  Frame(*t, stage::ui::Canvas::KEY_SELECT);
  Frame(*t);
  EXPECT_TRUE(Closing(*t));
  EXPECT_EQ(reportSound->Count(AppData::SeCloseSubForm), 1);
}

TEST_F(EventMsgTest, TheMakerRefusesAnIdOutsideTheTable) {
  RegisterReportScreens();
  auto make = ScreenRegistry::Find(u"SubFormEventMsgSub");
  ASSERT_TRUE(make);
  for (int64_t id : {int64_t{-1}, int64_t{9999}, int64_t{1} << 40})
    EXPECT_EQ(make(ScreenRequest{String(u"SubFormEventMsgSub"), {id}, String()}), nullptr) << id;
  EXPECT_EQ(make(ScreenRequest{String(u"SubFormEventMsgSub"), {}, String()}), nullptr);
  auto made = std::dynamic_pointer_cast<SubFormEventMsgSub>(
      make(ScreenRequest{String(u"SubFormEventMsgSub"), {EventMsgData::ID::COMFORTABLE_LIVING_UP}, String(u"12")}));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->eventMsgDataId_, EventMsgData::ID::COMFORTABLE_LIVING_UP);
}

}  // namespace event_msg_test
