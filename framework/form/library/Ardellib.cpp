// The library pack's accessors and drawing routines.
#include "framework/form/library/Ardellib.h"

#include <functional>
#include <string>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/services/ControllerHostServices.h"
#include "framework/app/services/LibraryPackServices.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JSystem.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/Service.h"
#include "framework/base/graph/Graph.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/library/ArdellibPainter.h"
#include "framework/form/surface/SurfaceManagerBase.h"
#include "framework/form/surface/TouchEvent.h"
#include "framework/form/surface/TouchOption.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/io/runtime/Config.h"
#include "framework/text/services/BalloonSpriteServices.h"
#include "framework/text/services/ButtonGlyphServices.h"
#include "framework/text/services/NewMarkServices.h"

namespace ardel::R::Library {

using stage::Config;
using stage::graph::Graph;
using stage::surface::SurfaceBase;
using stage::surface::SurfaceManagerBase;
using stage::surface::TouchEvent;
using stage::surface::TouchOption;
using stage::ui::Canvas;
using stage::ui::Graphics;
using stage::ui::Matrix;
using stage::ui::Seb;

namespace {

std::shared_ptr<ArdellibPainter> Painter() { return Service<ArdellibPainter>::Get(); }
// Whether the current surface's rectangle (id, value) is held.
bool Held(int32_t id, int32_t value) {
  // Without a current surface nothing counts as held, so the buttons show their normal frame.
  std::shared_ptr<SurfaceBase> surface = SurfaceManagerBase::CurrentSurface();
  return surface && surface->CheckTouch(id, value);
}

// Registers a link's rectangle on the current surface; its handler opens
// the page when the finger is lifted.
void AddLink(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value, std::function<void()> open) {
  std::shared_ptr<SurfaceBase> surface = SurfaceManagerBase::CurrentSurface();
  // Without a surface there is no link, though the caller has already drawn the button.
  if (!surface) return;
  TouchOption::Ref option = TouchOption::Create(TouchOption::FLAG_SAME_ID);
  // The handler owns `open`, because the touch arrives after this function has returned. Events
  // other than the lift are ignored.
  option->OnTouchEvent([open = std::move(open)](TouchEvent& e) {
    if (e.type == TouchEvent::TYPE_UP) open();
  });
  surface->AddTouchComponent(id, x, y, w, h, value, option);
}

// An installed Clock replaces the system time, which lets the connecting animation be stepped by
// hand.
int64_t Now() { return Ardellib::Clock ? Ardellib::Clock() : java::lang::JSystem::CurrentTimeMillis(); }

String Decimal(int64_t v) { return String::FromUtf8(std::to_string(v)); }

// The shell's view of the pack's drawing.
class PackDrawing : public stage::ui::LibraryPackServices {
 public:
  // The picture of frame 0 of a sheet, none without the sheet.
  static std::shared_ptr<stage::ui::Image> FirstPicture(int32_t sheet) {
    Seb* seb = Sheet(sheet);
    if (!seb) return nullptr;
    const auto& sprites = seb->Get(0);
    // An empty frame 0 also gives no picture; otherwise the texture of its first sprite decides.
    return sprites.empty() ? nullptr : seb->GetImage(sprites.front().TexId());
  }
  void DrawButtons(Graphics& g, float x, float y, int32_t frame, int32_t layer, bool reverse, bool force) override {
    Ardellib::DrawButtons(g, x, y, frame, layer, reverse, force);
  }
  // The cursor is the set's hand, its fingertip on the point, pressed two
  // pixels lower; the set's window layer is the help card's, not drawn here.
  void DrawScreenCursor(Graphics& g, float x, float y, bool pressed) override {
    // This accessor goes through Set(), so a pack without the cursor set throws here, whereas the
    // methods built on Sheet() quietly do nothing.
    Seb& cursor = Ardellib::ScreenCursor();
    Painter()->DrawSeb(g, cursor, 0, Ardellib::SCREEN_CURSOR_FINGER, x, pressed ? y + 2 : y);
  }
  void DrawTouchEffect(Graphics& g, float x, float y, int32_t frame, int32_t maxFrame) override {
    Ardellib::DrawTouchEffect(g, x, y, frame, maxFrame);
  }
  std::shared_ptr<stage::ui::Image> SplashPicture() override { return FirstPicture(Ardellib::SPLASH); }
  std::shared_ptr<stage::ui::Image> RightClickPicture() override { return FirstPicture(Ardellib::RIGHT_CLICK); }
  std::shared_ptr<stage::ui::ResourceManager> Resource() override { return Ardellib::resource(); }
  // Reports the size and offset of the first sprite in frame 0 only. On false, `out` is left
  // untouched.
  bool SheetFrame(int32_t sheet, stage::ui::SheetBox& out) override {
    Seb* seb = Sheet(sheet);
    if (!seb) return false;
    const auto& sprites = seb->Get(0);
    if (sprites.empty()) return false;
    const stage::ui::Sprite& sp = sprites.front();
    out = stage::ui::SheetBox{sp.W(), sp.H(), sp.TransX(), sp.TransY()};
    return true;
  }
  void DrawSheet(Graphics& g, int32_t sheet, float x, float y, float scale) override;

 private:
  static Seb* Sheet(int32_t index) {
    // The pack is tested first because seb() dereferences it. The pointer handed out is borrowed:
    // the pack still owns the set.
    if (!Ardellib::resource() || index < 0 || static_cast<size_t>(index) >= Ardellib::seb().size()) return nullptr;
    return Ardellib::seb()[static_cast<size_t>(index)].get();
  }
};

// The text layout's button blocks: the glyph drawn forced, with the pad's
// own confirm and cancel, and without reporting it as the form's cancel
// button.
class TextButtonGlyphs : public stage::ui::ButtonGlyphServices {
 public:
  void DrawButton(Graphics& g, int32_t frame, int32_t layer, float x, float y) override {
    // Remembers the flag before it is cleared and restores it on scope exit, even when DrawButtons
    // throws because the pack lacks the pad's sheet.
    ScopeExit restore{[was = Ardellib::AutoCancelJoystick] { Ardellib::AutoCancelJoystick = was; }};
    Ardellib::AutoCancelJoystick = false;
    Ardellib::DrawButtons(g, x, y, frame, layer, true, true);
  }
};

// The translator's view of the pack's NEW label.
class NewMark : public stage::util::NewMarkServices {
 public:
  void DrawNewText(Graphics& g, float x, float y, int32_t frame, float scale) override {
    Ardellib::DrawNewText(g, x, y, frame, scale);
  }
};

// The speech balloons' sprite from the loaded pack (none when it lacks one).
class BalloonSprite : public stage::ui::BalloonSpriteServices {
 public:
  std::shared_ptr<Seb> BalloonSeb() override {
    const auto& pack = Ardellib::resource();
    const auto index = static_cast<std::size_t>(Ardellib::BALLOON);
    // The slot itself may hold null, which also means no balloon.
    return pack && index < pack->seb.size() ? pack->seb[index] : nullptr;
  }
};

// A pushed matrix, popped when the scope ends.
class PushedMatrix {
 public:
  // Push and pop stay paired on every way out of a scope, early returns and exceptions included;
  // nested objects pop in the reverse order of their declaration.
  PushedMatrix(Graphics& g, const Matrix& m) : g_(g) { g_.PushMatrix(&m); }
  ~PushedMatrix() { g_.PopMatrix(); }
  PushedMatrix(const PushedMatrix&) = delete;
  PushedMatrix& operator=(const PushedMatrix&) = delete;

 private:
  Graphics& g_;
};

}  // namespace

// Stores the pack first, because the four installs below depend on it: with a pack each service
// gets a new adapter, with null each is installed as null. The adapters keep no pack of their own
// but read the static one at each call.
void Ardellib::SetResource(std::shared_ptr<stage::ui::ResourcePack> pack) {
  resource_ = std::move(pack);
  Service<stage::ui::LibraryPackServices>::Install(resource_ ? std::make_shared<PackDrawing>() : nullptr);
  Service<stage::ui::ButtonGlyphServices>::Install(resource_ ? std::make_shared<TextButtonGlyphs>() : nullptr);
  Service<stage::util::NewMarkServices>::Install(resource_ ? std::make_shared<NewMark>() : nullptr);
  Service<stage::ui::BalloonSpriteServices>::Install(resource_ ? std::make_shared<BalloonSprite>() : nullptr);
}

// These three need a loaded pack; code that may run without one tests resource() first, as Sheet()
// does.
const std::vector<std::shared_ptr<Seb>>& Ardellib::seb() { return resource_->seb; }
const std::vector<std::shared_ptr<stage::ui::Image>>& Ardellib::img() { return resource_->img; }
const std::vector<std::shared_ptr<stage::ui::SoundBase>>& Ardellib::sound() { return resource_->sound; }

Seb& Ardellib::Set(int32_t index) {
  // A null slot counts as missing, just like an index past the end: with 20 sets, 19 is the last
  // index that can succeed and 21 throws.
  if (!resource_ || index < 0 || static_cast<std::size_t>(index) >= resource_->seb.size() ||
      !resource_->seb[static_cast<std::size_t>(index)]) {
    throw IndexOutOfRangeException("the library pack has no sprite set " + std::to_string(index));
  }
  return *resource_->seb[static_cast<std::size_t>(index)];
}

// ---- connecting animation ----

void Ardellib::DrawConnectingAnim(Graphics& g, bool bg) {
  std::shared_ptr<SurfaceBase> surface = SurfaceManagerBase::CurrentSurface();
  // Without a surface both sizes are 0 and the spinner is drawn around the point 0, 0.
  const int32_t w = surface ? surface->GetGameWidth() : 0, h = surface ? surface->GetGameHeight() : 0;
  DrawConnectingAnim(g, w / 2, h / 2, bg);
}

// The frame follows the clock, not the number of calls, so the spinner turns at the same speed at
// any drawing rate.
void Ardellib::DrawConnectingAnim(Graphics& g, int32_t x, int32_t y, bool bg) {
  const int64_t now = Now();
  // After more than ten seconds without a drawing the animation starts over at frame 0 instead of
  // jumping ahead by the whole gap. With the system clock the very first drawing takes this way
  // too, since the stored time begins at 0.
  if (now - lastConnectingTime_ > 10000) {
    lastConnectingTime_ = now;
    connectingFrame_ = 0;
  } else {
    // Only whole steps of 100 ms are consumed, and the rest carries over: stored time 1000 and now
    // 1250 give 2 steps and a stored time of 1200, so the remaining 50 ms count towards the next
    // step.
    const int64_t steps = (now - lastConnectingTime_) / 100;
    connectingFrame_ += static_cast<int32_t>(steps);
    lastConnectingTime_ += steps * 100;
  }
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  // Drawn before the rotation is pushed, so the background stays still while the spinner turns.
  if (bg) {
    Seb& back = ConnectingBg();
    Painter()->DrawSeb(g, back, back.GetCurFrame(), -1, fx, fy);
  }
  // Twelve frames of 30 degrees make a full turn, 1.2 seconds; frame 13 gives 390, hence 30
  // degrees. The product is taken in 64 bits so that a long run cannot overflow it.
  const float angle = static_cast<float>((static_cast<int64_t>(connectingFrame_) * 30) % 360);
  PushedMatrix turn(g, Matrix::Rotate(angle, 0, 0));
  Painter()->DrawSeb(g, ConnectingAnim(), 0, -1, fx, fy);
}

// ---- policy links ----

void Ardellib::DrawPrivacyPolicy(Graphics& g, int32_t x, int32_t y, int32_t touchId, int32_t anchor) {
  Seb& button = PrivacyPolicy();
  const stage::type::Rect r = button.GetBRect();
  const std::array<int32_t, 2> at = Graphics::GetAnchorPosition(x, y, r.Width, r.Height, anchor);
  // Asks about the rectangle registered by an earlier drawing, as AddLink comes only at the end.
  // The value 310 must be the same in both places, or the pressed frame would not show.
  const int32_t frame = Held(touchId, 310) ? 1 : 0;
  Painter()->DrawSeb(g, button, frame, -1, static_cast<float>(at[0]), static_cast<float>(at[1]));
  // The graphics origin is added because the button is drawn relative to it, while the touch
  // rectangle is registered with it included. The area reaches 10 beyond each edge: a 100 x 30
  // button at 50, 40 with origin 0 reacts from 40, 30 over 120 x 50.
  AddLink(touchId, at[0] + g.GetOriginX() - 10, at[1] + g.GetOriginY() - 10, r.Width + 20, r.Height + 20, 310,
          [] { Canvas::OpenBrowser(PrivacyPolicySite + u"/priv.html?pid=" + Decimal(Config::PID)); });
}

void Ardellib::DrawCurrencyPolicy(Graphics& g, int32_t x, int32_t y, int32_t style, int32_t touchId, int32_t anchor) {
  // Outside the editor and debug mode the notice needs APPLI_TYPE 3 and the Japanese language.
  // When it is not shown, no link is registered either.
  const bool shown = Config::STAGE_EDITOR || Config::DEBUG ||
                     (Config::APPLI_TYPE == 3 && Service<stage::util::LanguageServices>::Get()->Japanese());
  if (!shown) return;
  Seb& button = CurrencyPolicy();
  // Frames come in pairs, normal then pressed: style 1 uses frames 2 and 3. The normal frame is
  // measured in both states, so pressing does not move the button.
  const stage::type::Rect r = button.GetBRect(style * 2);
  const std::array<int32_t, 2> at = Graphics::GetAnchorPosition(x, y, r.Width, r.Height, anchor);
  const int32_t px = at[0], py = at[1];
  const int32_t pressed = Held(touchId, 561) ? 1 : 0;
  Painter()->DrawSeb(g, button, style * 2 + pressed, -1, static_cast<float>(px), static_cast<float>(py));
  g.SetColor(0, 0, 0);
  const int32_t mid = py + r.Height / 2;
  // Style 0 has one line placed at half the width; the other styles split the text into two lines,
  // 8 apart, starting 4 from the left edge.
  if (style != 0) {
    g.PushFont(5);
    g.DrawString(u"資金決済法に", static_cast<float>(px + 4), static_cast<float>(mid - 3), 32);
    g.DrawString(u"基づく表示", static_cast<float>(px + 4), static_cast<float>(mid + 5), 32);
  } else {
    g.PushFont(8);
    g.DrawString(u"資金決済法に基づく表示", static_cast<float>(px + r.Width / 2), static_cast<float>(mid + 1), 34);
  }
  // Matches the single PushFont made by whichever branch ran.
  g.PopFont();
  AddLink(touchId, px + g.GetOriginX() - 10, py + g.GetOriginY() - 10, r.Width + 20, r.Height + 20, 561, [] {
    Canvas::OpenBrowser(PortalSite + u"/iphone/settlement/app_gm" + Decimal(Config::PID) + u"_settlement.html");
  });
}

// A missing sheet draws nothing and raises no exception.
void PackDrawing::DrawSheet(Graphics& g, int32_t sheet, float x, float y, float scale) {
  Seb* seb = Sheet(sheet);
  if (!seb) return;
  PushedMatrix grow(g, Matrix::Scale(scale, scale, x, y));
  Painter()->DrawSeb(g, *seb, 0, -1, x, y);
}

// ---- auto-save animation ----

void Ardellib::DrawAutoSaveAnim(Graphics& g, bool bg, bool scaling) {
  // The ratio is a percentage: 150 gives a factor of 1.5.
  const float s = scaling ? stage::ui::IApplication::GetScaleRatio(false) / 100.0f : 1.0f;
  PushedMatrix outer(g, Matrix::Scale(s, s));
  // Advances once per call, not by the clock as the connecting spinner does, so a full turn takes
  // 12 drawings and its speed follows the drawing rate.
  autosaveFrame_ = (autosaveFrame_ + 1) % 12;
  if (bg) {
    g.SetColor(0, 0, 0, 128);
    // 61 wide from 30 left of the position, so the position is the middle column.
    g.FillRect(s * static_cast<float>(autosaveX_ - 30), s * static_cast<float>(autosaveY_), 61, 61);
  }
  {
    // The inner scope ends before the last sprite is drawn, so the halving and the turning apply
    // to the spinner alone.
    PushedMatrix half(g, Matrix::Scale(0.5f, 0.5f));
    PushedMatrix turn(g, Matrix::Rotate(static_cast<float>((autosaveFrame_ * 30) % 360)));
    Painter()->DrawSeb(g, ConnectingAnim(), 0, -1, s * static_cast<float>(autosaveX_),
                       s * static_cast<float>(autosaveY_ + 37));
  }
  Painter()->DrawSeb(g, AutoSave(), 0, -1, s * static_cast<float>(autosaveX_), s * static_cast<float>(autosaveY_));
}

// ---- pad glyphs ----

void Ardellib::DrawButtons(Graphics& g, float x, float y, int32_t buttonFrame, int32_t layer, bool autoKeyReverse,
                           bool force) {
  // With APPLI_TYPE 4 a glyph needs a connected controller; frame 7 and forced drawings are
  // exempt. This return also skips the report to the form.
  if (Config::APPLI_TYPE == 4 && buttonFrame != 7 && !Service<stage::ui::ControllerHostServices>::Get()->Connected() &&
      !force) {
    return;
  }
  std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
  // Frames 0 and 1 stand for confirm and cancel and are replaced by the canvas's own keys. The
  // else keeps a result from being mapped again: if cancel is key 0, a request for 1 becomes 0 and
  // stays 0.
  if (autoKeyReverse) {
    if (buttonFrame == 1) {
      buttonFrame = canvas->GetJoystickKeyCancel();
    } else if (buttonFrame == 0) {
      buttonFrame = canvas->GetJoystickKeyOK();
    }
  }
  // Layer 1 has its own pictures for these four: 16 to 19 become 32 to 35. Tested after the
  // mapping above, so a mapped key is shifted as well.
  if (layer == 1 && buttonFrame >= 16 && buttonFrame <= 19) buttonFrame += 16;
  // Stays -1 for a pad type without a sheet: no glyph is drawn, yet the report below still
  // happens.
  int32_t sheet = -1;
  switch (canvas->GetJoystickButtonType()) {
    case 1:
      sheet = BUTTONS_SWITCH;
      break;
    case 2:
      sheet = BUTTONS_PS4;
      break;
    case 3:
      sheet = BUTTONS_XBOX;
      break;
    default:
      break;
  }
  if (sheet >= 0) Painter()->DrawSeb(g, Set(sheet), buttonFrame, 0, x, y);
  // The form receives the frame after mapping and shifting, for example 32 for a requested 16.
  // Without a manager or a current form the report is skipped.
  if (AutoCancelJoystick) {
    if (std::shared_ptr<stage::form::FormManagerBase> manager = stage::form::FormManagerBase::GetInstance()) {
      if (auto form = manager->GetCurrentForm()) form->SetAutoCancelJoystick(buttonFrame);
    }
  }
}

// ---- NEW label and ripple ----

void Ardellib::DrawNewText(Graphics& g, float x, float y, int32_t frame, float scale) {
  // The remainder of a negative number is negative in C++, so 16 is added and the remainder taken
  // again: -1 gives 15, 18 gives 2.
  const int32_t f = ((frame % 16) + 16) % 16;
  if (scale != 1.0f) {
    PushedMatrix grow(g, Matrix::Scale(scale, scale));
    Painter()->DrawSeb(g, NewText(), f, -1, x, y);
  } else {
    Painter()->DrawSeb(g, NewText(), f, -1, x, y);
  }
}

void Ardellib::DrawTouchEffect(Graphics& g, float x, float y, int32_t frame, int32_t maxFrame) {
  // Keeps the easing length at 1 or more, also for zero and negative input.
  if (maxFrame < 2) maxFrame = 1;
  // The strength runs from 255 towards 0; once it is used up the ripple is over and nothing is
  // drawn.
  const int32_t ratio = Graph::Easing(255, 0, maxFrame, frame, 0);
  if (ratio <= 0) return;
  const float grow = Graph::Easing(1.0f, 1.5f, static_cast<float>(maxFrame), static_cast<float>(frame), 0.0f);
  // 80 is the basic size: a scale ratio of 100 gives 80 at growth 1.0 and 120 at 1.5.
  const float size = stage::ui::IApplication::GetScaleRatio(false) / 100.0f * grow * 80.0f;
  // at() throws when the pack has fewer than 26 images; an empty slot merely draws nothing.
  std::shared_ptr<stage::ui::Image> picture = img().at(IMG_TOUCH_EFFECT);
  if (!picture) return;
  // The two weights add up to 255, for example 200 and 55. The mode is set after the last early
  // return, so no path leaves it switched on by returning early.
  g.SetRenderMode(Graphics::OP_ADD, ratio, 255 - ratio);
  // Half the size is taken off both coordinates, which keeps the growing picture centred on the
  // touch point.
  Painter()->DrawImage(g, picture, 0, 0, 80, 80, x - size / 2, y - size / 2, size, size);
  // Ends the additive mode, which would otherwise apply to whatever is drawn next.
  g.SetRenderMode(Graphics::OP_REPL, 255, 0);
}

}  // namespace ardel::R::Library
