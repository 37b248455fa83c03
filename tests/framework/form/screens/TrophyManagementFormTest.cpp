// The achievement management screen and the restart notice: rows in columns
// of 15 then 14, wrapping moves over the action rows, the thanks reset and
// its message's life; the notice ignores keys and stays centred.
#include "framework/form/screens/TrophyManagementForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/form/screens/GameoverForm.h"
#include "framework/io/runtime/Trophy.h"
#include "framework/io/services/PreferenceStore.h"
#include "tests/framework/form/screens/ScreenFixture.h"

using namespace ardel;
using namespace ardel::stage;
using ardel::stage::form::GameoverForm;
using ardel::stage::form::TrophyManagementForm;
using ardel::stage::ui::Canvas;
using ardel::stage::util::Trophy;

namespace {

// Starts a test with sixteen known achievements, ACH_0 to ACH_15. With the three actions that
// makes 19 rows, so the last index is 18.
class TrophyManagementFormTest : public form::testing::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Achievement state is static, so it is reset before the ids are set and again in TearDown;
    // otherwise one test's list could change another's row count.
    Trophy::ResetForTest();
    Array<String> ids(16);
    for (int32_t i = 0; i < 16; ++i) ids[i] = String(u"ACH_") + String::FromUtf8(std::to_string(i));
    Trophy::StartAchievementSystem(ids);
  }
  void TearDown() override {
    Trophy::ResetForTest();
    ScreenFixture::TearDown();
  }
  // Where a drawn text starting with `text` was placed ("x,y"), or "".
  std::string PlaceOf(const std::string& text) {
    // Takes the first match in drawing order, so the form must be drawn before asking, and a
    // prefix shared by several rows finds the earliest.
    for (const std::string& call : g.Calls()) {
      const std::string head = "DrawString(" + text;
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      if (call.rfind(head, 0) != 0) continue;
      const size_t close = call.find(')');
      // A call reads DrawString(text,x,y,anchor), so "All Unlock" leaves ",175,180,anchor", and
      // the cut between the first and last comma gives "175,180". The drawn text must hold no
      // closing parenthesis, and no comma after the prefix.
      const std::string args = call.substr(head.size(), close - head.size());
      const size_t comma = args.find(',');
      const size_t last = args.rfind(',');
      return args.substr(comma + 1, last - comma - 1);
    }
    return "";
  }
  ScopedService<io::PreferenceStore> prefs{std::make_shared<io::MemoryPreferenceStore>()};
};

TEST_F(TrophyManagementFormTest, SixteenAchievementsFillAColumnOfFifteenThenANewOne) {
  SetScreen(480, 320);
  auto f = std::make_shared<TrophyManagementForm>();
  Open(f);
  ASSERT_EQ(f->TrophyList().size(), 16u);
  EXPECT_EQ(f->RowCount(), 19);
  DrawTouches(*f);
  EXPECT_EQ(PlaceOf("No.0  ACH_0"), "25,10");
  // Rows are 11 apart, so the fifteenth is at 10 + 14 * 11 = 164.
  EXPECT_EQ(PlaceOf("No.14 ACH_14"), "25,164");
  EXPECT_EQ(PlaceOf("No.15 ACH_15"), "175,10") << "the top of the second column, 150 to the right";
  // The actions sit in the column reached, below the lowest row.
  EXPECT_EQ(PlaceOf("All Unlock"), "175,180");
  // The first action is 16 below the lowest row (164 + 16 = 180), the second 11 further down, and
  // Thanks Reset is set off by another 16.
  EXPECT_EQ(PlaceOf("All Reset"), "175,191");
  EXPECT_EQ(PlaceOf("Thanks Reset"), "175,207");
  int32_t x = 0, y = 0;
  // Index 29 is 15 + 14, the first row of the third column, at x = 25 + 2 * 150.
  TrophyManagementForm::RowPosition(29, x, y);
  EXPECT_EQ(x, 325) << "the second column holds 14 rows";
  EXPECT_EQ(y, 10);
}

TEST_F(TrophyManagementFormTest, UpFromTheFirstRowReachesThanksResetAndDownComesBack) {
  auto f = std::make_shared<TrophyManagementForm>();
  Open(f);
  Press(*f, Canvas::KEY_UP);
  EXPECT_EQ(f->Select(), 18);
  DrawTouches(*f);
  // Swaps the three digits of x for 160 and keeps y, so the marker must share the label's line. An
  // undrawn label would give just "160", which matches no "x,y" pair.
  EXPECT_EQ(PlaceOf("○"), PlaceOf("Thanks Reset").replace(0, 3, "160")) << "the marker is on Thanks Reset";
  Press(*f, Canvas::KEY_DOWN);
  EXPECT_EQ(f->Select(), 0);
}

TEST_F(TrophyManagementFormTest, ThanksResetForgetsTheFlagAndItsMessageFadesAfterTwentyUpdates) {
  io::PreferenceStore::Instance()->SetInt(TrophyManagementForm::PREF_THANKS, 1);
  auto f = std::make_shared<TrophyManagementForm>();
  Open(f);
  Press(*f, Canvas::KEY_UP);
  Press(*f, Canvas::KEY_SELECT);
  EXPECT_FALSE(io::PreferenceStore::Instance()->HasKey(TrophyManagementForm::PREF_THANKS));
  EXPECT_EQ(f->LogText(), u"フラグをリセットしました");
  // Pins the boundary exactly: the message survives eighteen empty presses after the select and is
  // gone after the nineteenth.
  for (int i = 0; i < 18; ++i) Press(*f, 0);
  EXPECT_FALSE(f->LogText().IsNull()) << "shown for 20 updates";
  Press(*f, 0);
  EXPECT_TRUE(f->LogText().IsNull());
}

TEST_F(TrophyManagementFormTest, NoAchievementsLeaveTheThreeActions) {
  Trophy::ResetForTest();
  auto f = std::make_shared<TrophyManagementForm>();
  Open(f);
  EXPECT_EQ(f->RowCount(), 3);
  // With no achievement rows, index 0 is All Unlock, so select runs it without moving first.
  Press(*f, Canvas::KEY_SELECT);
  EXPECT_EQ(f->LogText(), u"全ての実績をアンロックしました");
  PressBack(*f);
  Frame();
  EXPECT_EQ(manager->GetTopForm(), bottom);
}

class GameoverFormTest : public form::testing::ScreenFixture {};

TEST_F(GameoverFormTest, KeysChangeNothingAndTheWindowStaysCentred) {
  auto f = std::make_shared<GameoverForm>();
  Open(f);
  EXPECT_EQ(canvas->GetSoftLabel(1), u"");
  for (int32_t key : {Canvas::KEY_SELECT, Canvas::KEY_SOFT2, Canvas::KEY_UP}) Press(*f, key);
  Frame();
  EXPECT_EQ(manager->GetTopForm(), f);
  struct Case {
    int32_t w, h;
  } sizes[] = {{400, 300}, {640, 480}};
  for (const Case& c : sizes) {
    SetScreen(c.w, c.h);
    // Drops the calls of earlier frames, so a match can only come from drawing at this size.
    g.ClearCalls();
    EXPECT_TRUE(DrawTouches(*f).empty()) << "no touch rectangles";
    const auto& calls = g.Calls();
    // The message is expected 50 above the middle: "200,100" on 400x300 and "320,190" on 640x480.
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "DrawString(メッセージ," + std::to_string(c.w / 2) + "," + std::to_string(c.h / 2 - 55 + 5) +
                            ",2) fffafae1 12px"),
              calls.end())
        << c.w;
  }
}

}  // namespace
