// The game form base: digit groups and money texts, the settings touch
// values (volume levels, smoothing, key clicks), frame counters and the
// old-style window layout.
#include <gtest/gtest.h>

#include <limits>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "framework/text/Language.h"
#include "framework/text/rich/TextFormat.h"
#include "framework/text/services/LanguageHostServices.h"
#include "tests/game/forms/ScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using ardel::stage::ui::SoundPlayer;
using ardel::stage::util::Language;
using ardel::surface::GameView;

namespace {

// A plain game form (the base's own touch values).
class PlainForm : public MyFormBase {
 public:
  PlainForm() : MyFormBase(7) {}
};

class MyFormBaseTest : public ScreenTest {
 protected:
  std::shared_ptr<PlainForm> plain = std::make_shared<PlainForm>();
};

TEST_F(MyFormBaseTest, DigitGroups) {
  LanguageScope english(u"en", u"en-US");
  struct Case {
    int64_t value;
    bool cs;
    const char16_t* text;
  };
  // clang-format off
  const Case cases[] = {
      {0, true, u"0"},
      {999, true, u"999"},
      {1000, true, u"1,000"},
      {-1234567, true, u"-1,234,567"},
      {-100000, true, u"-100,000"},
      {-5, false, u"-5"},
      {1234567, false, u"1234567"},
      // The most negative value formats through its unsigned magnitude.
      {std::numeric_limits<int64_t>::min(), true, u"-9,223,372,036,854,775,808"},
      {std::numeric_limits<int64_t>::min(), false, u"-9223372036854775808"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(MyFormBase::Unit(c.value, c.cs), String(c.text)) << c.value;
  EXPECT_EQ(MyFormBase::Comma(1000), String(u"1,000"));
}

TEST_F(MyFormBaseTest, ItalianGroupsWithDots) {
  LanguageScope italian(u"it", u"it-IT");
  EXPECT_EQ(MyFormBase::Comma(1000), String(u"1.000"));
  EXPECT_EQ(MyFormBase::Comma(-1234567), String(u"-1.234.567"));
}

TEST_F(MyFormBaseTest, MoneyTexts) {
  {
    LanguageScope japanese(u"ja", u"ja-JP");
    EXPECT_EQ(MyFormBase::YEN(12345), String(u"12,345万"));
  }
  LanguageScope english(u"en", u"en-US");
  EXPECT_EQ(MyFormBase::YEN(12345), String(u"12,345G"));
  EXPECT_EQ(MyFormBase::YEN(u"pt", 3, false), String(u"3pt"));
  // Written into a kept text, the same sum.
  String kept(u"12,345,678G");
  MyFormBase::YEN(-7, kept);
  EXPECT_EQ(kept, String(u"-7G"));
}

TEST_F(MyFormBaseTest, VolumeLevelsSetTheChannelAndItsMute) {
  auto& player = SoundPlayer::GetInstance();
  struct Case {
    int32_t type, level, channel, volume;
    bool mute;
  };
  // clang-format off
  const Case cases[] = {
      {GameView::VALUE_BGM_VOLUME, 5, SoundPlayer::TYPE_BGM, 255, false},
      {GameView::VALUE_BGM_VOLUME, 0, SoundPlayer::TYPE_BGM, 0, true},
      {GameView::VALUE_SE_VOLUME, 3, SoundPlayer::TYPE_SE, 153, false},
      // A level beyond 5 is held at 5, never a volume beyond the player's 255.
      {GameView::VALUE_SE_VOLUME, 9, SoundPlayer::TYPE_SE, 255, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    plain->SetTouchValue(c.type, c.level);
    EXPECT_EQ(player.GetVolume(c.channel), c.volume) << c.level;
    EXPECT_EQ(player.IsMute(c.channel), c.mute) << c.level;
    EXPECT_EQ(plain->GetTouchValue(c.type, 0), std::min(c.level, 5));
  }
  // Setting the level already stored leaves the player alone.
  player.SetVolume(SoundPlayer::TYPE_BGM, 77);
  plain->SetTouchValue(GameView::VALUE_BGM_VOLUME, 0);
  EXPECT_EQ(player.GetVolume(SoundPlayer::TYPE_BGM), 77);
  player.SetVolume(SoundPlayer::TYPE_BGM, 255);
  player.SetMute(SoundPlayer::TYPE_BGM, false);
  player.SetMute(SoundPlayer::TYPE_SE, false);
}

TEST_F(MyFormBaseTest, KeyAndQualityValues) {
  plain->SetTouchValue(GameView::VALUE_KEY, GameView::KEYID_SELECT);
  EXPECT_EQ(host->Keys(), "click 100000");
  plain->SetTouchValue(GameView::VALUE_QUALITY, 1);
  EXPECT_EQ(data->sysSave[GameDataServices::SYSSAVEI_QUALITY], 1);
  EXPECT_EQ(host->Keys(), "click 100000, redraw");
  EXPECT_EQ(plain->GetTouchValue(GameView::VALUE_KEY, 0), 0);
}

TEST_F(MyFormBaseTest, AnUnknownTouchValueKindGivesZeroOrFailsWithDebugPrinting) {
  EXPECT_EQ(plain->GetTouchValue(GameView::VALUE_RACK, 0), 0);
  stage::Config::PRINT = true;
  try {
    plain->GetTouchValue(GameView::VALUE_RACK, 0);
    FAIL() << "no error";
  } catch (const ArgumentException& e) {
    EXPECT_EQ(e.Message(), String(u"getTouchValue() : not found value type (917504)"));
  }
}

TEST_F(MyFormBaseTest, TheWindowLayoutOnA240View) {
  auto& r = plain->DrawWindow(g, 200, 100, u"Title", 4, 20, 6, MyFormBase::WNDFLAG_BOX);
  EXPECT_EQ(r[MyFormBase::WNDRET_LEFT], 20);
  EXPECT_EQ(r[MyFormBase::WNDRET_RIGHT], 220);
  EXPECT_EQ(r[MyFormBase::WNDRET_TOP], 86);
  EXPECT_EQ(r[MyFormBase::WNDRET_BOTTOM], 170);
  EXPECT_EQ(r[MyFormBase::WNDRET_WIDTH], 201);
  EXPECT_EQ(r[MyFormBase::WNDRET_HEIGHT], 85);
  EXPECT_EQ(r[MyFormBase::WNDRET_BOX_LEFT], 24);
  EXPECT_EQ(r[MyFormBase::WNDRET_BOX_BOTTOM], 164);
  EXPECT_EQ(MyFormBase::WindowTitle(u"Items", 0, 0), String(u"Items"));
  EXPECT_EQ(MyFormBase::WindowTitle(u"Items", 0, 3), String(u"Items 1/3"));
}

TEST_F(MyFormBaseTest, FrameCountersAdvanceAndInitLinksTheSurfaces) {
  plain->Update();
  plain->Update();
  plain->Draw(g);
  EXPECT_EQ(plain->UpdateCount(), 2);
  EXPECT_EQ(plain->DrawCount(), 1);
  EXPECT_TRUE(plain->Init());
  EXPECT_EQ(plain->Result(), -1);
}

TEST_F(MyFormBaseTest, FittingATextShrinksTheFontUntilItFits) {
  LanguageScope english(u"en", u"en-US");
  stage::ui::Graphics rg;
  // Japanese answers none; so does a start size of 1.
  {
    LanguageScope japanese(u"ja", u"ja-JP");
    EXPECT_EQ(MyFormBase::LF(u"12,0,0", rg, u"abc", 100), nullptr);
  }
  // A text that fits at the format's own size gets that format.
  auto* fits = MyFormBase::LF(u"12,5,0", rg, u"ab", 10000);
  ASSERT_NE(fits, nullptr);
  EXPECT_EQ(fits->FontSize(), 12);
  // A format of size 2 that does not fit leaves a start size of 1: nothing can be fitted.
  EXPECT_EQ(MyFormBase::LF(u"2,0,0", rg, u"a long text", -1), nullptr);
  // Shrinking ends at size 2 when nothing fits.
  auto* smallest = MyFormBase::LF(u"12,5,0", rg, u"a long text", -1);
  ASSERT_NE(smallest, nullptr);
  EXPECT_EQ(smallest->FontSize(), 2);
}

}  // namespace
