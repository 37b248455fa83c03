// The sub-screen base and its built-in dialogs: buttons from the command
// string, key selection with wrap-around, the wait frames, the yes/no
// dialog's site, and the touch areas of the drawn dialog.
#include <gtest/gtest.h>

#include "framework/graphics/Graphics.h"
#include "framework/text/rich/TextLayout.h"
#include "game/forms/SubForm.h"
#include "tests/game/forms/ScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using ardel::surface::GameView;

namespace {

// Fixture for dialogs driven without a running game: Press feeds one update with chosen keys, and
// the tests then read the selection, the result or the touch areas left by Draw. The site address
// is static, so the teardown empties it for the next test.
class SubFormTest : public ScreenTest {
 protected:
  void TearDown() override {
    SubForm::SITE_URL = String::Empty();
    ScreenTest::TearDown();
  }
  // One update of `f` with these keys newly pressed.
  void Press(SubForm& f, int32_t keys) {
    // Input is advanced on both sides of the update, so no earlier pulse mixes with these keys and
    // the keys are gone before the next update.
    host->NextFrameInput();
    host->pulseKeys = keys;
    f.Update();
    host->NextFrameInput();
  }
};

TEST_F(SubFormTest, EmptyButtonStringGivesOneUnderstoodButtonAndAFullScreenArea) {
  auto d = SubForm::MakeDialog(u"msg", String::Empty(), 0);
  host->top = d;
  ASSERT_EQ(d->selectButtons_.Length(), 1);
  EXPECT_EQ(d->selectButtons_[0], String(u"了解"));
  // Drawing ahead of the first update must register no touch area either; the single area appears
  // after Update.
  d->Draw(g);  // before the first update nothing is drawn
  EXPECT_EQ(view->GetComponentLength(), 0);
  d->Update();
  d->Draw(g);
  ASSERT_EQ(view->GetComponentLength(), 1);
  const auto& c = view->GetComponent(0);
  EXPECT_EQ(c->id, GameView::ID_DLGCMD);
  EXPECT_EQ(c->width, 240);
  EXPECT_EQ(c->height, 240);
  Press(*d, GameView::KEY_SELECT);
  EXPECT_EQ(d->Result(), 0);
}

TEST_F(SubFormTest, SeveralButtonsGetOneAreaEach) {
  auto d = SubForm::MakeDialog(u"msg", u"a\tb\tc", 1);
  host->top = d;
  EXPECT_EQ(d->select_, 1);
  d->Update();
  d->Draw(g);
  ASSERT_EQ(view->GetComponentLength(), 3);
  // The value carries the button's index in the bits beside VALUE_SELECT, so a touch on the third
  // button reads VALUE_SELECT | 2.
  for (int32_t j = 0; j < 3; ++j) EXPECT_EQ(view->GetComponent(j)->value, GameView::VALUE_SELECT | j);
  // Left to right around the centre.
  EXPECT_LT(view->GetComponent(0)->x, view->GetComponent(1)->x);
  EXPECT_LT(view->GetComponent(1)->x, view->GetComponent(2)->x);
}

TEST_F(SubFormTest, TheMessagesAreLaidOutInTheirBoxes) {
  using stage::ui::TextLayout;
  // The cache is searched by text, box, colour and font settings together, so a hit shows that
  // Draw laid the text out with exactly these values.
  const auto laidOut = [&](const String& text, float w, float h, int32_t color) {
    return TextLayout::SearchCache(text, TextLayout::HashCode(text), w, h, color, 6, 34, g.GetFont().GetSize(),
                                   g.GetScale()) != nullptr;
  };
  // Emptied first, or a layout left by an earlier drawing could satisfy the search.
  TextLayout::ClearCache();
  auto d = SubForm::MakeDialog(u"message", u"a", 0);
  host->top = d;
  d->Update();
  d->Draw(g);
  // The colour is packed as alpha, red, green, blue: 37, 35 and 54 at full alpha give 0xFF252336.
  EXPECT_TRUE(laidOut(u"message", 187, 32, static_cast<int32_t>(0xFF000000u | (37u << 16) | (35u << 8) | 54u)));
  // The mini message: white in the outline markup.
  TextLayout::ClearCache();
  auto m = SubForm::MakeMiniDialog(u"note");
  host->top = m;
  m->Update();
  m->Draw(g);
  EXPECT_TRUE(laidOut(u"<bo=81,45,27>note</bo>", 220, 40, static_cast<int32_t>(0xFFFFFFFFu)));
  TextLayout::ClearCache();
}

// The selection moves modulo the three buttons, so left from 0 gives 2 and right from 2 gives 0.
// Result stays at -1 because moving does not answer the dialog.
TEST_F(SubFormTest, LeftAndRightWrapAround) {
  struct Case {
    int32_t from, key, to;
  } cases[] = {{0, GameView::KEY_LEFT, 2}, {2, GameView::KEY_RIGHT, 0}, {1, GameView::KEY_RIGHT, 2}};
  for (const auto& c : cases) {
    auto d = SubForm::MakeDialog(u"m", u"x\ty\tz", c.from);
    Press(*d, c.key);
    EXPECT_EQ(d->select_, c.to) << c.from;
    EXPECT_EQ(d->Result(), -1);
  }
}

TEST_F(SubFormTest, WaitFramesHoldUpdatesAndDrawing) {
  auto d = SubForm::MakeDialog(u"m", u"x\ty\tz", 0);
  host->top = d;
  // A wait of 3 swallows two updates, and the third is handled normally. The swallowed ones are
  // not counted, so frame_ is 1 after the third.
  d->wait_ = 3;
  for (int i = 0; i < 2; ++i) {
    Press(*d, GameView::KEY_RIGHT);
    EXPECT_EQ(d->select_, 0) << i;
    BeginFrame();
    d->Draw(g);
    EXPECT_EQ(view->GetComponentLength(), 0) << i;
  }
  Press(*d, GameView::KEY_RIGHT);
  EXPECT_EQ(d->select_, 1);
  EXPECT_EQ(d->frame_, 1);
}

// Button 0 is yes and button 1 is no. The no dialog runs first and must leave the opened list
// empty, so the single entry at the end comes from the yes dialog.
TEST_F(SubFormTest, YesNoOpensTheSiteOnlyOnYes) {
  SubForm::SITE_URL = u"https://example.org/";
  auto no = SubForm::MakeNoMymenu(u"q");
  ASSERT_EQ(no->selectButtons_.Length(), 2);
  EXPECT_EQ(no->selectButtons_[1], String(u"いいえ"));
  no->select_ = 1;
  Press(*no, GameView::KEY_SELECT);
  EXPECT_EQ(no->Result(), 1);
  EXPECT_TRUE(host->opened.empty());
  auto yes = SubForm::MakeNoMymenu(u"q");
  Press(*yes, GameView::KEY_SELECT);
  EXPECT_EQ(yes->Result(), 0);
  ASSERT_EQ(host->opened.size(), 1u);
  EXPECT_EQ(host->opened[0], "https://example.org/");
}

TEST_F(SubFormTest, TouchValuesAndName) {
  SubForm f(SubForm::TYPE_CONFIG, 3, 4);
  f.SetTouchValue(GameView::VALUE_SCROLL, 7);
  // The index 9 does not take part in the lookup: the value stored under VALUE_SELECT | 9 is read
  // back with plain VALUE_SELECT.
  f.SetTouchValue(GameView::VALUE_SELECT | 9, 2);
  EXPECT_EQ(f.GetTouchValue(GameView::VALUE_SCROLL, 0), 7);
  EXPECT_EQ(f.GetTouchValue(GameView::VALUE_SELECT, 0), 2);
  EXPECT_EQ(f.ToString(), String(u"SubForm:4"));
  // The table holds indexes into SoftLabelTexts: the second entry for TYPE_CONFIG is 2, and text 2
  // is 戻る.
  EXPECT_EQ(SubForm::softLabels_[SubForm::TYPE_CONFIG][1], 2);
  EXPECT_EQ(SubForm::SoftLabelTexts()[2], String(u"戻る"));
}

// The exception from SaveGame must not leave UpdateSave. After two calls it has become state 2 and
// a message for the player.
TEST_F(SubFormTest, SaveSequenceReportsAFailedSave) {
  struct Failing : FakeGameData {
    void SaveGame(bool, bool) override { throw std::runtime_error("disk"); }
  };
  ScopedService<GameDataServices> failing{std::make_shared<Failing>()};
  SubForm f;
  f.UpdateSave();
  f.UpdateSave();
  EXPECT_EQ(f.saveState_, 2);
  EXPECT_EQ(f.text_, String(u"セーブに失敗しました"));
}

}  // namespace
