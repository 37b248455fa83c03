// A stand-in shell for the screen runtime's tests: a host that records the
// canvas keys, answers a chosen top form and a hand-driven clock, a game
// data that keeps the system save in memory, and a game form that keeps its
// touch values in a table.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/MotionEvent.h"
#include "framework/base/Service.h"
#include "framework/graphics/Image.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/time/TickStopwatch.h"
#include "framework/text/Language.h"
#include "framework/text/rich/TextLayout.h"
#include "framework/text/services/LanguageHostServices.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/surfaces/TouchEffect.h"

namespace ardel::game::testing {

class FakeHost : public surface::ScreenHostServices {
 public:
  FormRef top;
  FormRef current;  // none: the top form is being processed
  int64_t now = 1'000'000;
  bool paused = false;
  std::vector<std::string> keys;  // "click 100000", "down 100000 pulse", "up 100000"
  std::vector<int32_t> invalidValues;

  FormRef TopForm() override { return top; }
  FormRef CurrentForm() override { return current ? current : top; }
  int32_t formsAbove = 0, loopCounter = 0;
  int32_t FormManagerLoopCounter() override { return loopCounter; }
  std::array<int32_t, 2> viewport{0, 0};
  std::array<int32_t, 2> ViewportSize() override { return viewport; }
  int32_t FormsAbove(const FormRef& form) override { return form == top ? 0 : formsAbove; }
  bool IsFormManagerPaused() override { return paused; }
  void KeyClick(int32_t mask) override { keys.push_back("click " + Hex(mask)); }
  void KeyDown(int32_t mask, bool pulse) override { keys.push_back("down " + Hex(mask) + (pulse ? " pulse" : "")); }
  void KeyUp(int32_t mask) override { keys.push_back("up " + Hex(mask)); }
  // Keys of this frame: held, newly pressed (pulse) and repeating.
  int32_t heldKeys = 0, pulseKeys = 0, repeatKeys = 0, keyState = 0;
  bool pointerDown = false;
  std::vector<std::string> opened;
  bool IsKeyHeld(int32_t mask) override { return (heldKeys & mask) != 0; }
  bool IsKeyPulse(int32_t mask) override { return (pulseKeys & mask) != 0; }
  bool IsKeyRepeat(int32_t mask) override { return ((pulseKeys | repeatKeys) & mask) != 0; }
  bool PeekKeyPulse(int32_t mask) override { return (pulseKeys & mask) != 0; }
  int32_t KeyState() override { return keyState; }
  // Controller buttons that went down / up this frame; the cancel button's index.
  std::vector<int32_t> joystickDown, joystickUp;
  int32_t joystickCancel = 1;
  bool JoystickDown(int32_t index) override {
    return std::find(joystickDown.begin(), joystickDown.end(), index) != joystickDown.end();
  }
  bool JoystickUp(int32_t index) override {
    return std::find(joystickUp.begin(), joystickUp.end(), index) != joystickUp.end();
  }
  int32_t JoystickKeyCancel() override { return joystickCancel; }
  bool capturing = false;
  bool IsCapturing() override { return capturing; }
  // The picture-smoothing switch as asked, in order ("linear on", "linear off").
  std::vector<std::string> linear;
  void SetLinearFilterEnable(bool enable) override { linear.push_back(enable ? "linear on" : "linear off"); }
  std::array<String, 4> shownLabels{};
  String ShownSoftLabel(int32_t index) override { return shownLabels.at(static_cast<size_t>(index)); }
  bool PrimaryButtonWentDown() override { return pointerDown; }
  // The primary button (or a finger) is held: it stays so until the test lets go.
  bool pointerHeld = false;
  bool PrimaryButtonHeld() override { return pointerHeld; }
  bool pointerUp = false;
  int32_t touchCount = 0;
  bool PrimaryButtonWentUp() override { return pointerUp; }
  int32_t TouchCount() override { return touchCount; }
  bool OpenBrowser(const String& url) override { return opened.push_back(url.ToUtf8()), true; }
  // Clears the frame's keys and touches.
  void NextFrameInput() {
    heldKeys = pulseKeys = repeatKeys = keyState = 0, pointerDown = pointerUp = false;
    joystickDown.clear(), joystickUp.clear();
  }
  void ClearKeyBuffer() override { keys.push_back("clear"); }
  int64_t NowMillis() override { return now; }
  int32_t screenHeight = 240;
  int32_t ScreenHeight() override { return screenHeight; }
  void DrawAllForms() override { keys.push_back("redraw"); }
  void ReportInvalidTouchValue(int32_t value) override { invalidValues.push_back(value); }

  std::string Keys() const {
    std::string s;
    for (const auto& k : keys) s += (s.empty() ? "" : ", ") + k;
    return s;
  }
  static std::string Hex(int32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", static_cast<unsigned>(v));
    return buf;
  }
};

class FakeGameData : public GameDataServices {
 public:
  std::map<int32_t, int32_t> sysSave;
  int32_t supportPushes = 0;
  void PushSupportForm() override { ++supportPushes; }
  int32_t GetSysSaveInt(int32_t index) override { return sysSave[index]; }
  void SetSysSaveInt(int32_t index, int32_t value) override { sysSave[index] = value; }
  std::map<int32_t, std::shared_ptr<stage::ui::Image>> formEditorImages;
  std::shared_ptr<stage::ui::Image> GetFormEditorImage(int32_t id) override {
    auto it = formEditorImages.find(id);
    return it == formEditorImages.end() ? nullptr : it->second;
  }
};

// The device's language and the translator's pack code for one scope; the
// translator's state is reset on the way in and out.
class LanguageScope {
 public:
  LanguageScope(const char16_t* language, const char16_t* code)
      : host_(std::make_shared<LocaleHost>(language)), previous_(stage::util::Language::Pack()) {
    stage::util::Language::ResetState();
    auto pack = std::make_shared<stage::util::Language::PackState>();
    pack->code = code;
    stage::util::Language::SetPack(pack);
  }
  ~LanguageScope() {
    stage::util::Language::ResetState();
    stage::util::Language::SetPack(previous_);
  }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  class LocaleHost : public stage::util::LanguageHostServices {
   public:
    explicit LocaleHost(String language) : language_(std::move(language)) {}
    java::util::JLocale DefaultLocale() override { return java::util::JLocale(language_); }

   private:
    String language_;
  };
  ScopedService<stage::util::LanguageHostServices> host_;
  std::shared_ptr<const stage::util::Language::PackState> previous_;
};

// A game form whose touch values live in a table; it can refuse touches.
class TableForm : public MyFormBase {
 public:
  std::map<int32_t, int32_t> values;
  std::vector<std::string> writes;  // "20000=3"
  bool letTouchesThrough = true;
  TableForm() : MyFormBase(50) {}
  int32_t GetTouchValue(int32_t type, int32_t index) override {
    (void)index;
    return values[type];
  }
  void SetTouchValue(int32_t type, int32_t value) override {
    values[type] = value;
    writes.push_back(FakeHost::Hex(type) + "=" + std::to_string(value));
  }
  bool OnTouchEvent(stage::surface::TouchEvent& e) override { return (void)e, letTouchesThrough; }
  std::string Writes() const {
    std::string s;
    for (const auto& w : writes) s += (s.empty() ? "" : ", ") + w;
    return s;
  }
};

// The typewriter's clock on the host's hand-driven milliseconds, so that
// texts type out as far as a test moves the host's clock and never by how
// long the machine took to run the frames.
class HostTextClock : public stage::util::TickSource {
 public:
  explicit HostTextClock(const FakeHost* host) : host_(host) {}
  int64_t Ticks() override { return host_->now * 1000; }
  int64_t Frequency() override { return 1'000'000; }

 private:
  const FakeHost* host_;
};

// Installs the fakes and a clean game view of 240 x 240 game units at
// scale 100, ready to register.
class ScreenTest : public ::testing::Test {
 protected:
  bool fingerDown_ = false;
  float fingerX_ = 0, fingerY_ = 0;
  std::array<int32_t, 2> lastTouchBefore_{0, 0};
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::shared_ptr<FakeGameData> data = std::make_shared<FakeGameData>();
  ScopedService<surface::ScreenHostServices> hostScope{host};
  ScopedService<GameDataServices> dataScope{data};
  std::shared_ptr<TableForm> form = std::make_shared<TableForm>();
  std::shared_ptr<surface::GameView> view = surface::GameView::GetInstance();
  stage::ui::Graphics g;

  void SetUp() override {
    stage::Config::ResetToDefaults();
    stage::Config::PRINT = false;
    stage::ui::TextLayout::SetClock(std::make_shared<HostTextClock>(host.get()));
    host->top = form;
    view->SetLocation(0, 0);
    view->SetSize(240, 240);
    view->SetScaleRatio(100);
    view->ResetMarker();
    surface::TouchEffectManager::GetInstance().Clear();
    stage::surface::TouchOption::ReleasePool();
    BeginFrame();
  }
  void TearDown() override {
    if (fingerDown_) LiftFinger();
    // Two passes without touches let the view forget a press a test left
    // (the view is shared by every test).
    TouchPass(-1);
    TouchPass(-1);
    view->ClearTouchComponent();
    view->SetRegistTouch(false);
    surface::TouchEffectManager::GetInstance().Clear();
    stage::ui::TextLayout::SetClock(nullptr);
    stage::Config::ResetToDefaults();
  }
  void BeginFrame() {
    view->ClearTouchComponent();
    view->BeginTouchRegist(g);
  }
  // A finger put down at (x, y) of the view (at the origin, scale 100) and
  // the view's touch pass run over the rectangles registered last: from now
  // on the view reports the rectangle under it touched (CheckTouch), and the
  // primary button held, until LiftFinger.
  void PutFinger(float x, float y) {
    if (!fingerDown_) lastTouchBefore_ = {view->lastTouchX, view->lastTouchY};
    fingerDown_ = true, fingerX_ = x, fingerY_ = y;
    host->pointerHeld = true;
    TouchPass(stage::surface::MotionEvent::ACTION_DOWN);
  }
  // The finger lifted where it was; one more pass lets the view forget it,
  // and the last touch point is the one before the finger came.
  void LiftFinger() {
    fingerDown_ = false;
    host->pointerHeld = false;
    TouchPass(stage::surface::MotionEvent::ACTION_UP);
    TouchPass(-1);
    view->lastTouchX = lastTouchBefore_[0], view->lastTouchY = lastTouchBefore_[1];
  }
  // One touch pass of the view as the surface manager runs it, with a
  // pointer record of `action` at the finger (-1: no new record).
  void TouchPass(int32_t action) {
    if (action != -1) {
      stage::surface::SurfaceBase::MotionEventRecord r;
      r.action = action, r.x = fingerX_, r.y = fingerY_, r.pointerCount = 1;
      r.pointerIds = {0}, r.pointerPos = {fingerX_, fingerY_}, r.pointerDelta = {0, 0};
      view->OnReceiveTouchEvent(r);
    }
    view->DoBegin();
    const auto components = view->Components();
    for (size_t i = components.size(); i-- > 0;)
      if (view->DoEvent(components[i])) break;
    view->DoEnd();
  }
  // Hands one event of `type` for component c to the view.
  void Send(int32_t type, const stage::surface::TouchComponentRef& c, int32_t dx = 0, int32_t dy = 0) {
    stage::surface::TouchEvent e(type, c);
    e.dx = dx, e.dy = dy;
    view->OnTouchEvent(e);
  }
};

}  // namespace ardel::game::testing
