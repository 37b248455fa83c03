// The canvas's keys: exact key values, pulses consumed once per frame, the
// repeat rhythm of a held key, injected keys, input guards, and the key rows
// of the keyboard with the back and menu keys.
#include <gtest/gtest.h>

#include <memory>

#include "framework/app/Canvas.h"
#include "framework/app/KInput.h"
#include "framework/app/ShellClock.h"
#include "framework/base/Service.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/text/services/LanguageHostServices.h"
#include "tests/framework/app/FakeHost.h"

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::ui::AppEvent;
using ardel::stage::ui::Canvas;
using ardel::stage::ui::CanvasController;
using ardel::stage::ui::FormStackServices;
using ardel::stage::ui::HostServices;
using ardel::stage::ui::KInput;
using ardel::stage::ui::ShellClock;

namespace {

// Key values are bit masks, checked at compile time: up is bit 17 and select bit 20.
static_assert(Canvas::KEY_UP == 131072);
static_assert(Canvas::KEY_SELECT == 1048576);
// This is bit 31 of a signed 32-bit value, hence negative. Code that tests keys has to compare
// with zero by inequality, since "greater than zero" would miss it.
static_assert(Canvas::KEY_B_BACK == -2147483648LL);
// This key and the two below combine two bits each: 32768 + 1, 8192 + 4096 and 4096 + 128. A test
// for one bit of such a mask is therefore not a test for the whole key.
static_assert(Canvas::KEY_BACK == 32769);
static_assert(Canvas::KEY_GAMEPAD == 12288);
static_assert(Canvas::KEY_ZR == 4224);

// Notes the argument of each back request that reaches the form stack, so a test can tell an
// escape passed to the forms from one turned into a soft key.
class BackKeyRecorder : public FormStackServices {
 public:
  std::vector<bool> backKeys;
  bool ProcessBackKey(bool terminate) override {
    backKeys.push_back(terminate);
    return false;
  }
};

class KeypadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    ShellClock::Use(clock);
    Canvas::Install(canvas);
  }
  void TearDown() override {
    Canvas::Install(nullptr);
    ShellClock::Use(nullptr);
    // The canvas is a member and is built before the next test's SetUp runs, so the defaults must
    // already be back when this test ends.
    Config::ResetToDefaults();
  }
  // One frame of the shell: the keyboard snapshot, then the decide.
  void Frame() {
    // The snapshot has to come first: the decide works on the keys it took, and in the other order
    // a press would count one frame late.
    KInput::Update();
    canvas->DecideKeyState();
  }
  // The clock counts microseconds, so 499 ms moves it by 499000 ticks.
  void AdvanceMs(int64_t ms) { clock->Advance(ms * 1000); }

  std::shared_ptr<stage::util::ManualTickSource> clock = std::make_shared<stage::util::ManualTickSource>();
  std::shared_ptr<ardel::testing::FakeHost> host = std::make_shared<ardel::testing::FakeHost>();
  // Registered before the canvas below is built, and withdrawn after it is destroyed, because
  // members are destroyed in reverse order.
  ScopedService<HostServices> hostScope{host};
  std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>();
};

// GetKeyPulse only looks, so it may be asked repeatedly; CheckKeyPulse takes the pulse away, and a
// second caller in the same frame gets false. The held state is separate and survives both.
TEST_F(KeypadTest, PulseIsConsumedByTheFirstCheckOfAFrame) {
  canvas->KeyClick(Canvas::KEY_SELECT);
  Frame();
  EXPECT_TRUE(canvas->GetKeyPulse(Canvas::KEY_SELECT));
  EXPECT_TRUE(canvas->GetKeyPulse(Canvas::KEY_SELECT));
  EXPECT_TRUE(canvas->CheckKeyPulse(Canvas::KEY_SELECT));
  EXPECT_FALSE(canvas->CheckKeyPulse(Canvas::KEY_SELECT));
  EXPECT_TRUE(canvas->CheckKeyState(Canvas::KEY_SELECT));
  Frame();
  EXPECT_FALSE(canvas->CheckKeyState(Canvas::KEY_SELECT)) << "a click is held for one decide only";
}

// The press itself counts on frame 1, frames 2 to 10 are silent, and from frame 11 on each frame
// repeats. The clock stands still here, so the rhythm depends on frames and not on time.
TEST_F(KeypadTest, HeldKeyRepeatsOnFramesOneAndElevenOn) {
  host->held.insert('5');
  std::vector<int32_t> repeats;
  for (int32_t frame = 1; frame <= 13; ++frame) {
    Frame();
    if (canvas->CheckKeyRepeat(Canvas::KEY_5)) repeats.push_back(frame);
  }
  EXPECT_EQ(repeats, (std::vector<int32_t>{1, 11, 12, 13}));
}

TEST_F(KeypadTest, InjectedKeysWithAndWithoutPulse) {
  struct Case {
    bool pulse;
    bool expectPulse;
  };
  for (Case c : {Case{false, false}, Case{true, true}}) {
    // Empties what the previous case injected, so its key cannot count in this one.
    canvas->ClearKeyBuffer();
    canvas->KeyDown(Canvas::KEY_5, c.pulse);
    Frame();
    EXPECT_TRUE(canvas->CheckKeyState(Canvas::KEY_5));
    // Without the pulse flag the key is held all the same; code that waits for a pulse simply
    // doesn't see it.
    EXPECT_EQ(canvas->CheckKeyPulse(Canvas::KEY_5), c.expectPulse);
    canvas->KeyUp(Canvas::KEY_5);
    Frame();
  }
  // The typed form forwards like every other typed overload.
  canvas->KeyDown(Canvas::Keys::Num7, true);
  Frame();
  EXPECT_TRUE(canvas->CheckKeyPulse(Canvas::Keys::Num7));
  // A soft key is held for one decide although no release comes.
  canvas->KeyDown(Canvas::KEY_SOFT1, true);
  Frame();
  EXPECT_TRUE(canvas->CheckKeyState(Canvas::KEY_SOFT1));
  Frame();
  EXPECT_FALSE(canvas->CheckKeyState(Canvas::KEY_SOFT1));
}

// A guard hides a key without releasing it. The up key is held throughout and no further frame is
// run, yet the answer changes with the clock alone: still false at 499 ms, true at exactly 500.
TEST_F(KeypadTest, TimeGuardsOfHalfASecondAndTooFarAhead) {
  host->held.insert(Canvas::KEYCODE_UP);
  Frame();
  canvas->SetInputGuard(int64_t{500});
  EXPECT_FALSE(canvas->CheckKeyState(Canvas::KEY_UP));
  AdvanceMs(499);
  EXPECT_FALSE(canvas->CheckKeyState(Canvas::KEY_UP));
  AdvanceMs(1);
  EXPECT_TRUE(canvas->CheckKeyState(Canvas::KEY_UP));
  // More than 10 s ahead: dropped at once.
  canvas->SetInputGuard(int64_t{20000});
  EXPECT_TRUE(canvas->CheckKeyState(Canvas::KEY_UP));
}

TEST_F(KeypadTest, AnyKeyGuardLastsUntilEveryKeyIsUp) {
  host->held.insert('w');
  Frame();
  canvas->SetInputGuardKey();
  EXPECT_FALSE(canvas->CheckKeyState(Canvas::KEY_UP));
  host->held.clear();
  Frame();
  EXPECT_FALSE(canvas->CheckKeyState(Canvas::KEY_UP));
  // The state above is false anyway once w is up, so this is the check that shows the guard itself
  // has ended.
  EXPECT_FALSE(canvas->CheckInputGuard());
}

// Several codes can share one bit: space, return and z held together give a single select.
TEST_F(KeypadTest, KeyRowsSetTheirBits) {
  struct Case {
    std::vector<int32_t> codes;
    int32_t bit;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {{'w'}, Canvas::KEY_UP},
      {{Canvas::KEYCODE_LEFT}, Canvas::KEY_LEFT},
      {{' ', Canvas::KEYCODE_RETURN, 'z'}, Canvas::KEY_SELECT},
      {{Canvas::KEYCODE_BACKSPACE}, Canvas::KEY_B_BACK},
      {{'3'}, Canvas::KEY_3},
  };
  // clang-format on
  for (const Case& c : cases) {
    host->held = std::set<int32_t>(c.codes.begin(), c.codes.end());
    Frame();
    EXPECT_TRUE(canvas->CheckKeyState(c.bit)) << c.codes[0];
    EXPECT_TRUE(canvas->CheckKeyPulse(c.bit)) << c.codes[0];
    host->held.clear();
    // This frame sees the release. The next case then starts from keys that are up and its press
    // makes a new pulse.
    Frame();
    EXPECT_FALSE(canvas->CheckKeyState(c.bit)) << c.codes[0];
  }
}

// With the screen cursor the controller moves and confirms: the enter and
// arrow codes and w, a, s, d press nothing, while space, z and the other
// rows still do.
TEST_F(KeypadTest, ScreenCursorSkipsTheMovingAndConfirmingCodes) {
  canvas->SetControllerType(CanvasController::CONTROLLER_TYPE_SCREENCURSOR);
  ASSERT_TRUE(canvas->IsScreenCursor());
  // The skip works by code and not by bit: return presses nothing while space still sets the same
  // KEY_SELECT.
  struct Case {
    int32_t code;
    int32_t bit;
    bool pressed;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {'w', Canvas::KEY_UP, false},
      {Canvas::KEYCODE_UP, Canvas::KEY_UP, false},
      {'a', Canvas::KEY_LEFT, false},
      {Canvas::KEYCODE_RIGHT, Canvas::KEY_RIGHT, false},
      {Canvas::KEYCODE_RETURN, Canvas::KEY_SELECT, false},
      {Canvas::KEYCODE_KEYPAD_ENTER, Canvas::KEY_SELECT, false},
      {' ', Canvas::KEY_SELECT, true},
      {'z', Canvas::KEY_SELECT, true},
      {'3', Canvas::KEY_3, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    host->held = {c.code};
    Frame();
    EXPECT_EQ(canvas->CheckKeyState(c.bit), c.pressed) << c.code;
    host->held.clear();
    Frame();
  }
}

// The disabled value names the resulting bit, so it also silences w, which is only one of the
// codes leading to KEY_UP.
TEST_F(KeypadTest, DisabledBitsAreNotSetByPhysicalKeys) {
  canvas->SetDisableKeyBits(Canvas::KEY_UP);
  host->held.insert('w');
  Frame();
  EXPECT_FALSE(canvas->CheckKeyState(Canvas::KEY_UP));
}

// Escape has two routes. If a soft label is a back caption, that soft key is pressed and the forms
// hear nothing; otherwise the form stack gets ProcessBackKey(true). KEY_BACK pulses on both
// routes.
TEST_F(KeypadTest, EscapeMatchesTheShownBackCaptionOrGoesToTheForms) {
  auto forms = std::make_shared<BackKeyRecorder>();
  ScopedService<FormStackServices> stack(forms);
  // Label index 1 belongs to KEY_SOFT2 and index 0 to KEY_SOFT1. The capitals here and the "Back"
  // used further down both match, so the caption's case doesn't matter.
  canvas->SetSoftLabel(1, u"BACK");
  host->held.insert(Canvas::KEYCODE_ESCAPE);
  Frame();
  EXPECT_TRUE(canvas->CheckKeyState(Canvas::KEY_SOFT2));
  EXPECT_TRUE(canvas->CheckKeyPulse(Canvas::KEY_BACK));
  EXPECT_FALSE(canvas->CheckKeyPulse(Canvas::KEY_BACK));
  EXPECT_TRUE(forms->backKeys.empty());
  // Escape is still held in this frame; the soft key is nevertheless let go, because it stands for
  // the press and not for the holding.
  Frame();
  EXPECT_FALSE(canvas->CheckKeyState(Canvas::KEY_SOFT2)) << "one frame only";
  host->held.clear();
  // A frame with escape up is needed before the second half, so that the next escape is a new
  // press.
  Frame();

  canvas->SetSoftLabel(1, u"決定");
  host->held.insert(Canvas::KEYCODE_ESCAPE);
  Frame();
  EXPECT_EQ(forms->backKeys, std::vector<bool>{true});
  EXPECT_TRUE(canvas->CheckKeyPulse(Canvas::KEY_BACK));
}

// The m key finds its soft key through the caption, as escape does, but must not raise KEY_BACK,
// or a screen that polls for back would close when the menu is opened.
TEST_F(KeypadTest, MenuKeyGivesTheMenuSoftKeyAndNoBackFlag) {
  canvas->SetSoftLabel(0, u"Menu");
  host->held.insert('m');
  Frame();
  EXPECT_TRUE(canvas->CheckKeyState(Canvas::KEY_SOFT1));
  EXPECT_FALSE(canvas->CheckKeyPulse(Canvas::KEY_BACK));
}

// New labels wait until UpdateSoftLabel, so the old text is still returned before it. The back and
// menu keys then follow from where the captions stand: the first label is KEY_SOFT1, the second
// KEY_SOFT2.
TEST_F(KeypadTest, SoftLabelsShowAfterUpdateAndMatchBackAndMenu) {
  canvas->SetSoftLabel(u"Menu", u"Back", u"C", u"D");
  EXPECT_EQ(canvas->GetSoftLabelL(), u"");
  canvas->UpdateSoftLabel();
  EXPECT_EQ(canvas->GetSoftLabelL(), u"Menu");
  EXPECT_EQ(canvas->GetShowBackSoftKey(), Canvas::KEY_SOFT2);
  EXPECT_EQ(canvas->GetShowMenuSoftKey(), Canvas::KEY_SOFT1);
}

TEST_F(KeypadTest, BrowserOpensOnlyWebPagesWithTheLanguageAdded) {
  // The language goes in before a fragment, joined by "?" or, if there is a query already, by "&".
  // Plain http becomes https, and an upper-case scheme is accepted and kept as written. A market
  // address turns into the store's web page, with its id percent-encoded and a referrer in place
  // of the language. Other schemes, an empty id, a blank or line break inside the address and an
  // empty text are refused.
  struct Case {
    const char16_t* url;
    const char* opened;  // nullptr: refused, nothing opened
  } cases[] = {
      {u"https://example.invalid/a#top", "https://example.invalid/a?_lh=ja#top"},
      {u"https://example.invalid/a?b=1", "https://example.invalid/a?b=1&_lh=ja"},
      {u"http://example.invalid/a", "https://example.invalid/a?_lh=ja"},
      {u"HTTPS://example.invalid/", "HTTPS://example.invalid/?_lh=ja"},
      {u"market://details?id=com.example.town",
       "https://play.google.com/store/apps/details?id=com.example.town"
       "&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_campaign%3Dgm25"},
      {u"market://details?id=a<b>_c",
       "https://play.google.com/store/apps/details?id=a%3Cb%3E_c"
       "&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_campaign%3Dgm25"},
      {u"file:///etc/passwd", nullptr},
      {u"javascript:alert(1)", nullptr},
      {u"market://details?id=", nullptr},
      {u"https://example.invalid/a b", nullptr},
      {u"https://example.invalid/a\n--x", nullptr},
      {u"", nullptr},
  };
  for (const Case& c : cases) {
    host->pages.clear();
    const bool opened = Canvas::OpenBrowser(c.url);
    EXPECT_EQ(opened, c.opened != nullptr) << String(c.url).ToUtf8();
    // A refusal must also leave the host untouched, so the recorded pages are compared as well as
    // the return value.
    EXPECT_EQ(host->pages, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{})
        << String(c.url).ToUtf8();
  }
}

// The replacement needs both the flag and an address equal to URL_SITE. The first call has no flag
// yet, the second meets both conditions, and the third has the flag but another address, so it
// opens as given.
TEST_F(KeypadTest, TheSiteOpensAsTheStorePageWhenAsked) {
  struct Package : stage::util::LanguageHostServices {
    // The store page's id is taken from here, not from the address that was asked for.
    String GetPackageName() override { return u"com.example.town"; }
  };
  ScopedService<stage::util::LanguageHostServices> package{std::make_shared<Package>()};
  Config::STAGE_EDITOR = false;
  Config::URL_SITE = u"https://site.invalid/?pid=25";
  Canvas::OpenBrowser(u"https://site.invalid/?pid=25");
  Config::JUMP_TO_PLAY_STORE = true;
  Canvas::OpenBrowser(u"https://site.invalid/?pid=25");
  Canvas::OpenBrowser(u"https://other.invalid/");
  EXPECT_EQ(host->pages,
            (std::vector<std::string>{"https://site.invalid/?pid=25&_lh=ja",
                                      "https://play.google.com/store/apps/details?id=com.example.town&_lh=ja",
                                      "https://other.invalid/?_lh=ja"}));
}

// The canvas asks the host for a screen context once and keeps it. BeginPaint makes it current and
// returns null while a paint is open; EndPaint clears the current context and allows the next
// paint.
TEST_F(KeypadTest, ScreenPaintOpensOnceAndReusesTheScreenContext) {
  host->graphics = std::make_shared<stage::ui::RecordingGraphics>();
  std::shared_ptr<stage::ui::Graphics> g = canvas->BeginPaint();
  ASSERT_EQ(g, host->graphics);
  EXPECT_EQ(stage::ui::Graphics::GetCurrent(), g.get()) << "the paint's context is the current one";
  EXPECT_EQ(canvas->BeginPaint(), nullptr) << "one screen paint at a time";
  g->SetColor(0x12345678);
  // The colour and this origin are left behind on purpose, with no matching pop, so that the
  // second paint can show that BeginPaint resets them.
  g->PushOrigin(5, 5, false);
  canvas->EndPaint();
  EXPECT_EQ(stage::ui::Graphics::GetCurrent(), nullptr);
  EXPECT_EQ(canvas->GetGraphicsInstance(), nullptr);
  host->graphics = std::make_shared<stage::ui::RecordingGraphics>();  // not asked again: made once
  std::shared_ptr<stage::ui::Graphics> again = canvas->BeginPaint();
  EXPECT_EQ(again, g);
  EXPECT_EQ(again->GetColor(), stage::ui::Graphics::BLACK) << "every paint starts from the reset state";
  EXPECT_EQ(again->GetOriginFX(), 0.0f);
  canvas->EndPaint();
  // Without a screen there is nothing to paint on.
  auto screenless = std::make_shared<Canvas>();
  // A new canvas has no context kept from an earlier paint, so it has to ask the host and gets
  // null.
  host->graphics = nullptr;
  EXPECT_EQ(screenless->BeginPaint(), nullptr);
}

// Left as they are, the "&" and "#" in the value would start another parameter and a fragment.
// Encoded as %26 and %23 they stay part of the language value, while the address's own fragment
// remains at the end.
TEST_F(KeypadTest, InsertedValuesArePercentEncoded) {
  EXPECT_EQ(Canvas::WithLanguageParameter(u"https://e.invalid/#f", u"zh&x=1#"),
            u"https://e.invalid/?_lh=zh%26x%3D1%23#f");
  // A hyphen needs no encoding, so a regional language code passes through unchanged.
  EXPECT_EQ(Canvas::BrowserPage(u"https://e.invalid/", u"pt-BR"), u"https://e.invalid/?_lh=pt-BR");
}

}  // namespace
