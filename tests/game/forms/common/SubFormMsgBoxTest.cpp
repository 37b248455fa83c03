// The message box: two half-screen tap areas pressing key 0, closing on a
// tap or select with the callback before the sound, and a back key that only
// sounds.
#include <gtest/gtest.h>

#include "game/forms/common/SubFormMsgBox.h"
#include "tests/game/forms/common/CommonScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

using MsgBoxTest = CommonScreenTest;

// Two draws of one open box check its geometry. An area's value is 0x10000 plus the key id, here
// 0, and in a view 300 high the halves begin at 0 and 150.
TEST_F(MsgBoxTest, RegistersTwoHalfScreenAreasPressingKeyZero) {
  view->SetSize(240, 300);
  auto s = Open<SubFormMsgBoxSub>(String(u"hello"), nullptr);
  BeginFrame();
  s->Draw(g);
  auto areas = KeyAreas();
  ASSERT_EQ(areas.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(areas[i]->value, 0x10000);
    EXPECT_EQ(areas[i]->x, 0);
    EXPECT_EQ(areas[i]->y, static_cast<int32_t>(i) * 150);
    EXPECT_EQ(areas[i]->width, 240);
    EXPECT_EQ(areas[i]->height, 150);
  }
  // The panel stays centred when the view changes size.
  EXPECT_EQ(s->Elem(6).x, (240 - 191) / 2);
  // Integer division puts the panel at (24, 120) in the 240 x 300 view and at (64, 70) after the
  // resize below, which holds only if a draw works out the position again.
  EXPECT_EQ(s->Elem(6).y, (300 - 59) / 2);
  view->SetSize(320, 200);
  BeginFrame();
  s->Draw(g);
  EXPECT_EQ(s->Elem(6).x, (320 - 191) / 2);
  EXPECT_EQ(s->Elem(6).y, (200 - 59) / 2);
  EXPECT_TRUE(s->KeyFocus_().Rects().empty());
}

TEST_F(MsgBoxTest, ClosesOnATapOrSelectAndBackOnlySounds) {
  struct Case {
    const char* name;
    KeyID key;
    bool closes;
  } cases[] = {{"tap", KeyID::_0, true},
               {"select", KeyID::SELECT, true},
               {"direction", KeyID::LEFT, false},
               {"back", KeyID::BACK, false}};
  for (const auto& c : cases) {
    std::vector<std::string> order;
    // Looks at the sound list at the moment of the call: "cb" means nothing had sounded yet. The
    // list has to be empty when a case's key is handled, or a sound left by "tap" would make
    // "select" record "late".
    auto s = Open<SubFormMsgBoxSub>(String(u"hello"), [&] { order.push_back(sound->se.empty() ? "cb" : "late"); });
    Frame(*s, Mask(c.key));
    EXPECT_EQ(Closing(*s), c.closes) << c.name;
    EXPECT_EQ(order.size(), c.closes ? 1u : 0u) << c.name;
    if (c.closes) {
      EXPECT_EQ(order[0], "cb") << "the callback runs before the sound";
    }
    // Back sounds without closing and a direction does neither, so closes alone does not decide
    // the sound.
    const bool sounds = c.closes || c.key == KeyID::BACK;
    EXPECT_EQ(sound->Count(7) > 0, sounds) << c.name;
  }
}

TEST_F(MsgBoxTest, AMessageOfThePlaceholderDrawsEmptyAndANullCallbackCloses) {
  auto s = Open<SubFormMsgBoxSub>(String(u"<0>"), nullptr);
  BeginFrame();
  s->Draw(g);
  // Nothing is supplied for <0>, so the laid-out text is empty instead of showing the mark itself.
  EXPECT_EQ(s->Elem(5).oldTextLayoutText.ToUtf8(), "");
  Frame(*s, Mask(KeyID::_0));
  EXPECT_TRUE(Closing(*s));
}

}  // namespace
