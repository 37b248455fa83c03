// The base drawing of a screen: the close-on-input area, the window's
// opening and closing effect (with the OPENED and END events), the screen
// fades, and small drawing helpers of the layout screens.
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "framework/base/graph/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Matrix.h"
#include "framework/io/runtime/Config.h"
#include "game/forms/DebugView.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/ButtonEffect.h"
#include "game/forms/widgets/MyMath.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/forms/widgets/TouchEffectControler.h"

namespace ardel::game {

using stage::graph::Graph;
using surface::GameView;

namespace {

// The one easing shape of the window's and the buttons' effects: alpha and
// scale go from their start to their end values over `frames` frames.
struct EffectCurve {
  // Alphas run from 0 to 255, scales are percentages.
  int32_t alphaFrom, alphaTo, scaleFrom, scaleTo;
};
// Shared by alpha and scale, so that both move in step.
constexpr int32_t kEffectEasingPower = 80;

// The frame is stored along with the values because ScrollListEffectOpen and ImageEffectOpen work
// out their offsets from it.
SubFormEx::EffectData MakeEffect(const EffectCurve& c, int32_t frames, int32_t frame) {
  SubFormEx::EffectData e;
  e.frame = frame;
  e.alpha = Graph::Easing(c.alphaFrom, c.alphaTo, frames, frame, kEffectEasingPower);
  e.scale = Graph::Easing(c.scaleFrom, c.scaleTo, frames, frame, kEffectEasingPower);
  return e;
}

}  // namespace

// Opens from alpha 100 at 80 percent size to fully opaque at full size.
SubFormEx::EffectData SubFormEx::WindowEffectOpen(int32_t frame) {
  return MakeEffect({100, 255, 80, 100}, START_PRODCTION_TIME, frame);
}

// `frame` counts up from the start of the closing, while finishFrame_ counts what is left;
// DrawWindow converts between them.
SubFormEx::EffectData SubFormEx::WindowEffectClose(int32_t frame) {
  return MakeEffect({255, 0, 100, 60}, FINISH_PRODCTION_TIME, frame);
}

SubFormEx::EffectData SubFormEx::ButtonEffectOpen(int32_t frame) {
  // The buttons keep full alpha.
  return MakeEffect({255, 255, 95, 100}, BUTTON_START_FRAME, frame);
}

// The order of the calls is the stacking order: what is drawn later lies on top. The screen size
// is brought up to date first, so everything after it works with the current view.
void SubFormEx::Draw(Graphics& g) {
  UpdateScreenSize();
  auto view = GameView::GetInstance();
  if (IsCloseFormOnInput)
    GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, view->GetGameWidth(), view->GetGameHeight() + 1,
                       GameView::VALUE_KEY | static_cast<int32_t>(KeyID::SOFT2));
  DrawAfter(g);
  SubForm::Draw(g);
  // Once a closing has begun (finishFrame_ is no longer -1) the shared ripples and button effects
  // are no longer drawn; the independent ripples further down still are.
  if (isSubForm_ && finishFrame_ == -1) {
    touchEffectManager_->Draw(g);
    RuDoviRediro::ButtonEffectManager::GetInstance().Draw(g);
  }
  DrawDebugName(g);
  DrawSoftKey3(g);
  keyFocus_->Draw(g);
  // Above the focus: the independent ripples, then the screen's fade.
  if (isSubForm_) {
    touchEffectManagerFor独立_->Draw(g);
    const auto state = subFormState_.Get();
    if (state == STATE::FADE_IN)
      DrawScreenEffectStart(g, subFormState_.counter_, screenEffectTypeOpen_);
    else if (state == STATE::FADE_OUT)
      DrawScreenEffectEnd(g, subFormState_.counter_, screenEffectTypeClose_);
  }
  // Counts the draws in a row with isPressed_ set. OnPress reads it to tell a new press (0) from a
  // held key.
  PressCounter = isPressed_ ? PressCounter + 1 : 0;
  if (miniMessage_) miniMessage_->Draw(g);
  DrawKeyPad(g);
  // Something must report the mouse over it again in each frame; a draw without such a report
  // forgets the uid.
  if (!mouseOverSeen_) MouseOverUid = -1;
  mouseOverSeen_ = false;
}

void SubFormEx::UpdateScreenSize() {
  auto view = GameView::GetInstance();
  const int32_t w = view->GetGameWidth(), h = view->GetGameHeight();
  // OnChangedScreenSize and the focus reset run only when a side has really changed.
  if (w == screenWidth_ && h == screenHeight_) return;
  // Stored before the calls below, so a nested call finds the sizes equal and returns at once.
  screenWidth_ = w, screenHeight_ = h;
  // A shown focus starts again from the rectangle it was on.
  const auto& focused = keyFocus_->RectFocus();
  if (keyFocus_->isVisible_ && focused) keyFocus_->ResetFocus(focused->uId_, false, true, true);
  OnChangedScreenSize();
}

namespace {
// The whole view in black, `alpha` opaque.
void FillScreen(stage::ui::Graphics& g, int32_t alpha) {
  auto view = GameView::GetInstance();
  // The shift is done unsigned because alpha 255 reaches the sign bit: the result is 0xFF000000,
  // black with full alpha.
  g.SetColor(static_cast<int32_t>(static_cast<uint32_t>(alpha) << 24));
  g.FillRect(0, 0, static_cast<float>(view->GetGameWidth()), static_cast<float>(view->GetGameHeight() + 1));
}
}  // namespace

void SubFormEx::DrawScreenEffectStart(Graphics& g, int32_t frameNum, ScreenEffectType screenType) {
  (void)screenType;
  // Runs from opaque black to clear; DrawScreenEffectEnd runs the other way, so the two meet at
  // full black.
  FillScreen(g, RuDoviRediro::MyMath::GetPosByCos(START_SCREEN_EFFECT_FRAME, frameNum, 255, 0));
}

void SubFormEx::DrawScreenEffectEnd(Graphics& g, int32_t frameNum, ScreenEffectType screenType) {
  (void)screenType;
  FillScreen(g, RuDoviRediro::MyMath::GetPosByCos(FINISH_SCREEN_EFFECT_FRAME, frameNum, 0, 255));
}

// The controller is shared with the caller. Draw uses it without a test, so it must not be null.
void SubFormEx::SetTouchEffectControler(std::shared_ptr<RuDoviRediro::TouchEffectControler> controler) {
  touchEffectManager_ = std::move(controler);
  isOriginalTouchEffectControler_ = true;
}

void SubFormEx::DrawTouchEffect(Graphics& g) { touchEffectManagerFor独立_->Draw(g); }

// Besides drawing, this drives the window's life: it raises OPENED and calls OnEndEvent, so a
// screen with a window has to call it in every frame. The result is true only while the window is
// fully open and not closing.
bool SubFormEx::DrawWindow(Graphics& g, const String& title, int32_t flag, const ImageRef& imageWindow,
                           const ImageRef& imageCancel, float addX, float addY, int32_t scaleCancel,
                           const std::optional<EffectData>& buttonEffect, int32_t windowWidth, int32_t windowHeight,
                           int32_t plusXCancelButton, int32_t plusYCancelButton, int32_t cancelButtonMarginTop,
                           int32_t cancelButtonMarginBottom, int32_t cancelButtonMarginLeft,
                           int32_t cancelButtonMarginRight, int32_t rightChipWidth, int32_t leftChipWidth,
                           int32_t topChipHeight, int32_t bottomChipHeight) {
  (void)title;
  const int32_t flags = flag;
  windowEffect_.reset();
  bool open = true;
  if (finishFrame_ < 0 && loopCounterEx_ < START_PRODCTION_TIME + 2) {
    windowEffect_ = WindowEffectOpen(loopCounterEx_);
    // Were the opening time 8, counts 0 to 8 would return false, 9 would return true with the
    // effect still set, and 10 would have no effect and report OPENED.
    open = loopCounterEx_ > START_PRODCTION_TIME;
  }
  if (loopCounterEx_ == START_PRODCTION_TIME + 2 && Report(EVENT_ID::OPENED))
    loopCounterEx_ = NextCount(loopCounterEx_);
  if (finishFrame_ >= 0) {
    // Turns frames left into frames passed: with a closing time of 6, finishFrame_ 6 gives frame 0
    // and 1 gives frame 5.
    windowEffect_ = WindowEffectClose(FINISH_PRODCTION_TIME - finishFrame_);
    open = false;
    if (finishFrame_ == 1) {
      // Set before the hook, so a further draw does not raise the end again. As 0 still counts as
      // closing, the window stays at the last, fully transparent frame.
      finishFrame_ = 0;
      OnEndEvent();
    }
  }
  // Screens underneath read this in IsHiddenUnderTopForm, and so stay visible while this window is
  // still growing or shrinking.
  isNotEffectStartOrEnd_ = open;
  // The button waits for the effect to be gone, one count later than `open`. StateStaySub takes
  // the back key as the cancel button only while this is set.
  cancelButtonShown_ = !windowEffect_ && (flags & WINDOW_FLAG_CANCEL_BUTTON) != 0;
  // Holds pointers to the arguments, so it is valid only during this call. The values are matched
  // by position and must keep the order of WindowPicture's members.
  const WindowPicture picture{&imageWindow,
                              &imageCancel,
                              addX,
                              addY,
                              scaleCancel,
                              &buttonEffect,
                              windowWidth,
                              windowHeight,
                              plusXCancelButton,
                              plusYCancelButton,
                              cancelButtonMarginTop,
                              cancelButtonMarginBottom,
                              cancelButtonMarginLeft,
                              cancelButtonMarginRight,
                              rightChipWidth,
                              leftChipWidth,
                              topChipHeight,
                              bottomChipHeight};
  _DrawWindow(g, flags, picture);
  return open;
}

void SubFormEx::DrawDebugName(Graphics& g) {
  if (!DebugView::isDbg(true)) return;
  auto host = surface::ScreenHostServices::Get();
  // Only the top screen writes its name, otherwise the names of stacked screens would overlap.
  if (host->TopForm().get() != this) return;
  auto view = GameView::GetInstance();
  g.SetColor(static_cast<int32_t>(0xFFFFFFFFu));
  g.DrawStringBold(EventName(), 120, static_cast<float>(view->GetGameHeight() + 1 - SubFormNameYForDebug),
                   static_cast<int32_t>(0xFF000000u), stage::ui::GraphicsServices::ANCHOR_CENTER | 16);
  LastOpenedSubFormNameForDebug = subFormName_;
}

// The answer has a side effect: a hidden screen also has its key focus told that it has no
// rectangles.
bool SubFormEx::IsHiddenUnderTopForm() {
  if (!isHideWhenNotTopForm_ || isModule_) return false;
  auto host = surface::ScreenHostServices::Get();
  const auto top = host->TopForm();
  if (top.get() == this) return false;
  const auto* topScreen = dynamic_cast<const SubFormEx*>(top.get());
  // A top form that is not a SubFormEx gives a null pointer here, so this screen then hides only
  // for speed or under two or more forms.
  const bool hidden = IsSpeedPriority || (topScreen && topScreen->isNotEffectStartOrEnd_) ||
                      host->FormsAbove(weak_from_this().lock()) >= 2;
  if (hidden) keyFocus_->SetGetedKeyFocusRects(false);
  return hidden;
}

// The smaller of the two side ratios in percent, never above 100. A view of 480 x 800 in a
// viewport of 640 x 960 gives 75 and 83, so 75. A viewport side of 0 gives 0 instead of a division
// by zero.
int32_t SubFormEx::GetWindowScale(bool isExistWindow) {
  if (!isExistWindow) return 100;
  const auto vp = surface::ScreenHostServices::Get()->ViewportSize();
  auto view = GameView::GetInstance();
  int32_t a = vp[0] == 0 ? 0 : view->GetGameWidth() * 100 / vp[0];
  if (a > 100) a = 100;
  const int32_t b = vp[1] == 0 ? 0 : view->GetGameHeight() * 100 / vp[1];
  return a < b ? a : b;
}

bool SubFormEx::PushMatrix(Graphics& g, float scaleX, float scaleY) {
  // A scale near zero is refused and nothing is pushed, so PopMatrix may be called only after
  // true. Negative scales such as -1 pass.
  if ((scaleX > -0.1f && scaleX < 0.1f) || (scaleY > -0.1f && scaleY < 0.1f)) return false;
  stage::ui::Matrix m;
  m.PostScale(scaleX, scaleY);
  g.PushMatrix(&m);
  return true;
}

void SubFormEx::PopMatrix(Graphics& g) { g.PopMatrix(); }

// The parts must lie between 0 and 1: a larger one would spill into the neighbouring channel. The
// top byte stays 0.
int32_t SubFormEx::BoxColor(float red, float green, float blue) {
  return (ScreenInt(red * 255) << 16) | (ScreenInt(green * 255) << 8) | ScreenInt(blue * 255);
}

String SubFormEx::ExchangePlusValue(int64_t value) {
  // 5 gives "+5", 0 stays "0", and -3 brings its own sign.
  return String::FromUtf8((value >= 1 ? "+" : "") + std::to_string(value));
}

String SubFormEx::ExchangePlusValue(float value) {
  // The float's shortest text that reads back as the same value.
  std::array<char, 64> buf{};
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  return String::FromUtf8((value > 0 ? "+" : "") + std::string(buf.data(), r.ptr));
}

String SubFormEx::ExchangePlusAndComma(int64_t value) {
  const String comma = Comma(value);
  return value >= 1 ? String(u"+") + comma : comma;
}

int32_t SubFormEx::GetGameWidth() { return GameView::GetInstance()->GetGameWidth(); }

// One more than the view reports, as in FillScreen and the close-on-input area; the width is
// passed on unchanged.
int32_t SubFormEx::GetGameHeight() { return GameView::GetInstance()->GetGameHeight() + 1; }

bool SubFormEx::IsScreenTate() {
  auto view = GameView::GetInstance();
  // A square view counts as upright. The heights compared are the view's own, without the added 1.
  return view->GetGameHeight() >= view->GetGameWidth();
}

void SubFormEx::ScrollListEffectOpen(std::vector<EffectData>& effectData, const RuDoviRediro::ScrollList& scrollList) {
  // Each entry slides in from half an element's width by its own frame, so entries with different
  // frames arrive one after another.
  for (EffectData& e : effectData)
    e.offsetX = RuDoviRediro::MyMath::GetPosByCos(SCROLL_LIST_FRAME, e.frame, scrollList.elementWidth() / 2, 0);
}

void SubFormEx::ImageEffectOpen(EffectData& effect) {
  // Slides by half the effect's own width, which must be set before the call.
  effect.offsetX = RuDoviRediro::MyMath::GetPosByCos(SCROLL_LIST_FRAME, effect.frame, effect.width / 2, 0);
}

SubFormEx::BoxDataByKeyId::BoxDataByKeyId(float red, float green, float blue, int32_t marginX, int32_t marginY,
                                          int32_t width, int32_t height, bool isInWindow)
    : marginX_(marginX), marginY_(marginY), isInWindow_(isInWindow) {
  // image_ then stays null, which UpdateEffect tests before it reads the size.
  if (width < 1 || height < 1) return;  // nothing to show
  Array<int32_t> rgb(width * height);
  const int32_t color = BoxColor(red, green, blue);
  for (int32_t i = 0; i < rgb.Length(); ++i) rgb[i] = color;
  image_ = std::make_shared<stage::ui::Image>(rgb, width, height, stage::ui::Image::Format::ARGB32,
                                              stage::ui::Image::Filter::Default);
}

}  // namespace ardel::game
