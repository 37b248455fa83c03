// The drawing order of a table-driven screen: preparation (the
// portrait flag, the translator's language), the full-screen tap, the
// window (nothing more while it opens or closes) with its title, every
// element in table order below visible parents with its key frame applied,
// then the base drawing. Pictures, sprites and boxes draw at their alpha
// (buttons also with the buttons' opening effect); buttons register their
// touch area and focus rectangle, take the focus when touched and press
// their key while held; texts are laid out again only when their shown
// text or the language changes, and a text still appearing gates input.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "framework/base/ScopeExit.h"
#include "framework/base/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/text/Language.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/MyMath.h"
#include "game/forms/widgets/NumImage.h"
#include "game/forms/widgets/Random.h"
#include "game/forms/widgets/SebImage.h"
#include "game/forms/widgets/Shape.h"

namespace ardel::game {

using layout::KIND;
using layout::PACK;
using layout::PLACE;
using stage::util::Language;
using stage::util::StringUtil;
using surface::GameView;

namespace {
constexpr int32_t kFocusFill = static_cast<int32_t>(0xFF7F7FFFu);
constexpr int32_t kWindowImageForm = 0;
constexpr int32_t kWindowChips = 40;
constexpr int32_t kTitleWidth = 150;
// The title's middle below the window's top, by default.
constexpr int32_t kTitleMiddle = 14;

int32_t WithAlpha(int32_t color, int32_t alpha) {
  return static_cast<int32_t>((static_cast<uint32_t>(alpha & 0xFF) << 24) | (static_cast<uint32_t>(color) & 0xFFFFFFu));
}
bool HasAlpha(int32_t argb) { return (static_cast<uint32_t>(argb) >> 24) != 0; }

// The element's alpha as the render mode for one drawing, put back after it.
class AlphaScope {
 public:
  AlphaScope(stage::ui::Graphics& g, int32_t alpha) : g_(g), on_(alpha < 255) {
    if (on_) g_.SetRenderMode(1, std::max(alpha, 0), 255 - std::max(alpha, 0));
  }
  ~AlphaScope() {
    if (on_) g_.SetRenderMode(0, 255, 0);
  }
  AlphaScope(const AlphaScope&) = delete;
  AlphaScope& operator=(const AlphaScope&) = delete;

 private:
  stage::ui::Graphics& g_;
  bool on_;
};

// Turns what is drawn in its scope by `angle` degrees about (cx, cy) of
// the drawing coordinates. Without a local matrix the turn goes on the
// world matrix, so every drawing of the element (each piece of a sprite)
// turns about the one point; a local matrix applies in each drawing's own
// frame, so under one the turn is about the point taken from (x, y), the
// corner of the element's drawing.
class TurnScope {
 public:
  TurnScope(stage::ui::Graphics& g, float angle, float cx, float cy, float x, float y)
      : g_(g), world_(!g.CheckLocalMatrix()) {
    if (world_) {
      saved_ = g_.GetWorldMatrix();
      stage::ui::Matrix turned = saved_;
      turned.PreRotate(angle, cx, cy);
      g_.SetMatrix(&turned);
    } else {
      const stage::ui::Matrix turn = stage::ui::Matrix::Rotate(angle, cx - x, cy - y);
      g_.PushMatrix(&turn);
    }
  }
  ~TurnScope() {
    if (world_)
      g_.SetMatrix(&saved_);
    else
      g_.PopMatrix();
  }
  TurnScope(const TurnScope&) = delete;
  TurnScope& operator=(const TurnScope&) = delete;

 private:
  stage::ui::Graphics& g_;
  bool world_;
  stage::ui::Matrix saved_;
};

LayoutResourceServices::ImageRef Picture(const layout::Element& d, int32_t id) {
  if (id < 0) return nullptr;
  if (d.pack == PACK::DEFAULT) return CommonScreenServices::Get()->GetWindowImage(id);
  return LayoutResourceServices::Get()->GetImage(d.pack, id);
}

LayoutResourceServices::PackRef Sprites(const layout::Element& d) {
  if (d.pack == PACK::DEFAULT)
    return CommonScreenServices::Get()->GetSpriteSet(static_cast<CommonScreenServices::SPRITE_SET>(d.spriteSet));
  return LayoutResourceServices::Get()->GetPack(d.pack);
}
}  // namespace

void LayoutScreen::Draw(Graphics& g) {
  listDisableTouchKeyIds_.clear();
  listDisableTouchCustomKeyIds_.clear();
  for (auto& s : lists_)
    if (s.list) s.list->IsDrawedThisFrame = false;
  isTouchEnableEx_ = true;
  if (!IsVisibleEx) return;
  keyFocus_->BeginRects();
  RefreshScreenAndLanguage();
  DrawBefore(g);
  ++drawCount_;
  // Particles do not survive a pause of the frame loop or a change of the
  // view's size: the emitters start again from nothing.
  if (IsChangedScreenSize || surface::ScreenHostServices::Get()->IsFormManagerPaused())
    for (auto& e : elements_)
      if (e.def->kind == KIND::PARTICLE) e.particles.clear();
  rootTouch_ = true;
  if (const KeyFrame* k = RootKeyFrame()) rootTouch_ = k->isTouchEnable_;
  // A tap anywhere on the game view acts as the screen's key.
  if (layout_.fullScreenTapKey != layout::NONE && rootTouch_ && isTouchEnableEx_ && IsTopForm() &&
      loopCounterEx_ >= 0) {
    auto view = GameView::GetInstance();
    const int32_t w = view->GetGameWidth(), h = view->GetGameHeight() + 1, half = h / 2;
    const int32_t value = GameView::VALUE_KEY | layout_.fullScreenTapKey;
    GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, w, half, value);
    GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, half, w, h - half, value);
  }
  // Hidden under the top form, the screen draws nothing more, not even the
  // screen base's part.
  const DRAWN drawn = DrawElements(g, 0, static_cast<int32_t>(elements_.size()));
  if (layout_.titleOverContents && drawn == DRAWN::ALL)
    for (auto& e : elements_)
      if (e.def->kind == KIND::WINDOW && e.shownThisFrame) DrawWindowTitle(g, e);
  // An emitter not drawn drops its particles and emits no more.
  for (auto& e : elements_)
    if (e.def->kind == KIND::PARTICLE && !e.shownThisFrame) e.emitting = false, e.particles.clear();
  if (drawn == DRAWN::ALL) HideFocusOnUndrawnButton();
  if (drawn != DRAWN::HIDDEN) SubFormEx::Draw(g);
  isUpdated_ = false;
}

void LayoutScreen::HideFocusOnUndrawnButton() {
  if (!keyFocus_->isVisible_) return;
  const int32_t uid = keyFocus_->GetFocusUId();
  if (uid < 0) return;
  bool hidden = false;
  for (const auto& e : elements_) {
    if (e.def->focusUid != uid || (e.def->key < 0 && e.def->customKey < 0)) continue;
    // A list's rows and tabs are drawn by their list, not here.
    bool inTemplate = false;
    for (int32_t p = e.parentIndex; p >= 0 && !inTemplate; p = elements_[static_cast<size_t>(p)].parentIndex) {
      const KIND kind = elements_[static_cast<size_t>(p)].def->kind;
      inTemplate = kind == KIND::ROW || kind == KIND::TAB;
    }
    if (inTemplate || e.shownThisFrame) return;
    hidden = true;
  }
  if (hidden) keyFocus_->isVisible_ = false;
}

// The view's orientation, and the translator's language: when it changed,
// every text is translated and laid out again.
void LayoutScreen::RefreshScreenAndLanguage() {
  isScreenTate_ = IsScreenTate();
  String code = Language::GetLanguageCode();
  if (code == languageCode_) return;
  languageCode_ = std::move(code);
  ForgetShownTexts();
}

void LayoutScreen::ForgetShownTexts() {
  for (auto& e : elements_) {
    e.hasShown = false;
    e.cache.has = false;
    e.oldTextLayoutText = String();
    for (auto& r : e.rows) r.cache.has = false, r.old = String();
  }
}

void LayoutScreen::Place(ElementState& e) {
  auto view = GameView::GetInstance();
  const auto& d = e.drawn;
  int32_t px = leftX_, py = topY_, pw = view->GetGameWidth(), ph = view->GetGameHeight();
  if (e.parentIndex >= 0) {
    // (Below the root, the root's corner and size: the form's.)
    const auto& p = elements_[static_cast<size_t>(e.parentIndex)];
    px = p.x, py = p.y, pw = p.drawn.width, ph = p.drawn.height;
  }
  if (e.def->placeIn != layout::NONE && HasElem(e.def->placeIn)) {
    const auto& box = Elem(e.def->placeIn);
    px = box.x, py = box.y, pw = box.drawn.width, ph = box.drawn.height;
  }
  const int32_t w = d.width;
  // A sprite stands on its scaled height.
  const int32_t h = e.def->kind == KIND::SPRITE ? d.height * d.scale / 100 : d.height;
  switch (e.def->place) {
    case PLACE::PARENT:
      break;
    case PLACE::TOP_CENTRE:
      px += (pw - w) / 2;
      break;
    case PLACE::TOP_RIGHT:
      px += pw - w;
      break;
    case PLACE::MIDDLE_LEFT:
      py += (ph - h) / 2;
      break;
    case PLACE::CENTRE:
      px += (pw - w) / 2, py += (ph - h) / 2;
      break;
    case PLACE::MIDDLE_RIGHT:
      px += pw - w, py += (ph - h) / 2;
      break;
    case PLACE::BOTTOM_LEFT:
      py += ph - h;
      break;
    case PLACE::BOTTOM_CENTRE:
      px += (pw - w) / 2, py += ph - h;
      break;
    case PLACE::BOTTOM_RIGHT:
      px += pw - w, py += ph - h;
      break;
    case PLACE::SCREEN_CENTRE:
      px = leftX_ + (view->GetGameWidth() - w) / 2, py = topY_ + (view->GetGameHeight() - h) / 2;
      break;
    case PLACE::SCREEN_BOTTOM_LEFT:
      px = 0, py = view->GetGameHeight() - h;
      break;
    case PLACE::SCREEN_BOTTOM_CENTRE:
      px = (view->GetGameWidth() - w) / 2, py = view->GetGameHeight() - h;
      break;
  }
  e.x = px + d.dx, e.y = py + d.dy;
}

// Whether the element's fields (and, in a list, the cell) let it show.
bool LayoutScreen::ShownByFields(const ElementState& e) const {
  const auto& d = *e.def;
  if (d.show.IsSet() && ReadBool(d.show) == d.showNot) return false;
  if (d.show2.IsSet() && !ReadBool(d.show2)) return false;
  if (d.blink && loopCounterEx_ % 40 >= 20) return false;
  if (row_ >= 0) {
    switch (d.rows) {
      case layout::ROWS::ALL:
        break;
      case layout::ROWS::DATA:
        if (rowOutOfRange_) return false;
        break;
      case layout::ROWS::EMPTY:
        if (!rowOutOfRange_) return false;
        break;
      case layout::ROWS::SELECTED:
        if (rowOutOfRange_ || !rowSelected_) return false;
        break;
    }
  }
  return true;
}

// A clipping element (clip area, clipping box) clips its subtree, which
// follows it in the table: its clip is popped where the subtree ends.
LayoutScreen::DRAWN LayoutScreen::DrawElements(Graphics& g, int32_t from, int32_t to) {
  constexpr int kMaxClips = 16;
  int32_t clipEnds[kMaxClips];
  int clips = 0;
  auto popTo = [&](int32_t i) {
    while (clips > 0 && clipEnds[clips - 1] <= i) --clips, g.PopClip();
  };
  DRAWN result = DRAWN::ALL;
  for (int32_t i = from; i < to; ++i) {
    popTo(i);
    auto& e = elements_[static_cast<size_t>(i)];
    const bool parentShown =
        e.parentIndex < 0 || i == from || elements_[static_cast<size_t>(e.parentIndex)].shownThisFrame;
    e.shownThisFrame = false;
    // Templates draw only for their list's cells and tabs.
    if ((e.def->kind == KIND::ROW || e.def->kind == KIND::TAB) && i != from) {
      for (int32_t k = i; k < e.subtreeEnd; ++k) elements_[static_cast<size_t>(k)].shownThisFrame = false;
      i = e.subtreeEnd - 1;
      continue;
    }
    if (!parentShown) continue;
    ApplyKeyFrame(e);
    if (!e.drawn.visible || !ShownByFields(e)) continue;
    // Nothing but the root draws before the screen has started.
    if (loopCounterEx_ < 0 && e.def->kind != KIND::ROOT) {
      result = DRAWN::WINDOW_CLOSED;
      break;
    }
    if (const DRAWN d = DrawElement(g, e); d != DRAWN::ALL) {
      result = d;
      break;
    }
    // An emitter's children are its particles' pictures, drawn by it.
    if (e.def->kind == KIND::PARTICLE) {
      for (int32_t k = i + 1; k < e.subtreeEnd; ++k) elements_[static_cast<size_t>(k)].shownThisFrame = false;
      i = e.subtreeEnd - 1;
      continue;
    }
    const bool clipping = e.def->kind == KIND::CLIP || (e.def->kind == KIND::BOX && e.def->clip);
    if (clipping) {
      if (clips < kMaxClips)
        clipEnds[clips++] = e.subtreeEnd;
      else
        g.PopClip();  // deeper nesting than any screen uses: the clip is dropped
    }
  }
  while (clips > 0) --clips, g.PopClip();
  return result;
}

// The window: the screen base's DrawWindow with the table's picture (by
// pack and id; else the older window frames, none: the form-editor window)
// as nine slices of the (key-framed) size with 40-pixel chips, centred in
// the view and moved by the element's offset, faded and scaled while it
// opens; no cancel button. The title is drawn from the origin the window
// leaves (its centred corner); the contents wait until it is fully open.
LayoutScreen::DRAWN LayoutScreen::DrawWindowElement(Graphics& g, ElementState& e) {
  if (loopCounterEx_ < 0) return DRAWN::WINDOW_CLOSED;
  if (IsHiddenUnderTopForm()) return DRAWN::HIDDEN;
  if (layout_.hideOnceCovered && isHideWhenNotTopForm_ && !IsTopForm()) {
    keyFocus_->SetGetedKeyFocusRects(false);
    return DRAWN::HIDDEN;
  }
  auto view = GameView::GetInstance();
  const auto& d = *e.def;
  const int32_t w = e.drawn.width, h = e.drawn.height;
  const int32_t originX = (view->GetGameWidth() - w) / 2, originY = (view->GetGameHeight() - h) / 2;
  e.x = leftX_ + originX + e.drawn.dx;
  e.y = topY_ + originY + e.drawn.dy;
  OnDrawData(g, e);
  ImageRef picture;
  if (d.pack == PACK::DEFAULT)
    picture = CommonScreenServices::Get()->GetWindowFrame(
        static_cast<CommonScreenServices::WINDOW_FRAME>(d.image < 0 ? kWindowImageForm : d.image));
  else
    picture = LayoutResourceServices::Get()->GetImage(d.pack, d.image);
  const int32_t chips = d.chips < 0 ? kWindowChips : d.chips;
  const int32_t flags = layout_.windowCancel ? WINDOW_FLAG_CANCEL_BUTTON : 0;
  if (!DrawWindow(g, String::Empty(), flags, picture, nullptr, static_cast<float>(leftX_ + e.drawn.dx),
                  static_cast<float>(topY_ + e.drawn.dy), layout_.cancelScale, buttonEffect_, d.ownSize ? -1 : w,
                  d.ownSize ? -1 : h, 0, 0, 15, 15, 5, 15, chips, chips, chips, chips))
    return DRAWN::WINDOW_CLOSED;
  if (!layout_.titleOverContents) DrawWindowTitle(g, e);
  e.shownThisFrame = true;
  return DRAWN::ALL;
}

void LayoutScreen::DrawWindowTitle(Graphics& g, ElementState& e) {
  const String& title = ShownText(e);
  if (title.IsNullOrEmpty()) return;
  const int32_t w = e.drawn.width;
  const int32_t originX = (GameView::GetInstance()->GetGameWidth() - w) / 2;
  const int32_t titleX = layout_.titleX == layout::KEEP ? (w - kTitleWidth) / 2 : layout_.titleX;
  g.PushFont(12);
  g.SetColor(static_cast<int32_t>(0xFFFFFFFFu));
  const int32_t titleMiddle = layout_.titleHeight == layout::KEEP ? kTitleMiddle : layout_.titleHeight / 2;
  g.DrawTextBold(title, static_cast<float>(originX + leftX_ + titleX), static_cast<float>(e.y + titleMiddle),
                 kTitleWidth, static_cast<int32_t>(0xFF000000u), 34);
  g.PopFont();
}

// ALL unless nothing more is drawn this frame: the window is not open, or
// the screen is hidden under the top form.
LayoutScreen::DRAWN LayoutScreen::DrawElement(Graphics& g, ElementState& e) {
  const auto kind = e.def->kind;
  if (kind == KIND::WINDOW) return DrawWindowElement(g, e);
  Place(e);
  OnDrawData(g, e);
  e.shownThisFrame = true;
  // The frame counter runs with every draw (inside lists it is the loop counter).
  if (row_ >= 0)
    e.frameAmplitude = loopCounterEx_;
  else if (e.drawn.amplitude)
    e.frameAmplitude = NextCount(e.frameAmplitude);
  if (e.def->pulseMove > 0)
    e.drawn.alpha = RuDoviRediro::MyMath::GetAutoAlpha(e.frameAmplitude, e.def->pulseMove, e.def->pulseWait,
                                                       e.def->pulseMin, e.drawn.alpha);
  const bool isButton = (e.def->key >= 0 || e.def->customKey >= 0) && e.drawn.touch;
  InputJoystickForValueSet(e.def->uid);
  // A key-framed angle turns the element's own drawing about its centre
  // (a sprite's point is its centre); buttons, lists and clips, whose
  // touch areas and clips stay upright, are not turned.
  const int32_t angle = e.drawn.rotate;
  const bool turnable = kind == KIND::IMAGE || kind == KIND::NINE_SLICE || kind == KIND::SPRITE || kind == KIND::TEXT ||
                        (kind == KIND::BOX && !e.def->clip) || kind == KIND::NUMBER || kind == KIND::GAUGE ||
                        kind == KIND::BALLOON;
  if (angle != -1 && angle % 360 != 0 && turnable && !isButton) {
    const float x = static_cast<float>(e.x), y = static_cast<float>(e.y);
    const float cx = kind == KIND::SPRITE ? x : x + static_cast<float>(e.drawn.width) / 2;
    const float cy = kind == KIND::SPRITE ? y : y + static_cast<float>(e.drawn.height) / 2;
    TurnScope turn(g, static_cast<float>(angle), cx, cy, x, y);
    DrawOwn(g, e, isButton);
  } else {
    DrawOwn(g, e, isButton);
  }
  if (isButton && kind != KIND::NINE_SLICE && kind != KIND::IMAGE) DrawButton(g, e);
  OnDrawElement(g, e);
  return DRAWN::ALL;
}

// The element's own drawing, by its kind.
void LayoutScreen::DrawOwn(Graphics& g, ElementState& e, bool isButton) {
  if (OnDrawOwn(g, e)) return;
  const auto kind = e.def->kind;
  switch (kind) {
    case KIND::NINE_SLICE:
    case KIND::IMAGE:
      if (isButton)
        DrawButton(g, e);
      else
        DrawPicture(g, e, e.drawn.imageId, kind == KIND::NINE_SLICE);
      break;
    case KIND::TEXT_LAYOUT:
      DrawTextLayout(g, e);
      break;
    case KIND::TEXT:
      DrawLabel(g, e);
      break;
    case KIND::SPRITE:
      DrawSprite(g, e);
      break;
    case KIND::BOX: {
      AlphaScope alpha(g, e.drawn.alpha);
      const uint32_t colors[3] = {static_cast<uint32_t>(e.def->boxOuter), static_cast<uint32_t>(e.def->boxInner),
                                  static_cast<uint32_t>(e.drawn.fill)};
      float x = static_cast<float>(e.x), y = static_cast<float>(e.y), w = static_cast<float>(e.drawn.width),
            h = static_cast<float>(e.drawn.height);
      for (int i = 0; i < 2; ++i) {
        if (!HasAlpha(static_cast<int32_t>(colors[i]))) continue;
        g.SetColor(static_cast<int32_t>(colors[i]));
        g.DrawRect(x, y, w - 1, h - 1);
        x += 1, y += 1, w -= 2, h -= 2;
      }
      if (e.def->fillInWindowBody && e.parentIndex >= 0) {
        const auto& window = elements_[static_cast<size_t>(e.parentIndex)];
        const float left = static_cast<float>(window.x + e.def->bodyLeft);
        const float top = static_cast<float>(window.y + e.def->bodyTop);
        const float right = static_cast<float>(window.x + window.drawn.width - e.def->bodyRight);
        const float bottom = static_cast<float>(window.y + window.drawn.height - e.def->bodyBottom);
        const float x1 = std::min(x + w, right), y1 = std::min(y + h, bottom);
        x = std::max(x, left), y = std::max(y, top);
        w = x1 - x, h = y1 - y;
      }
      if ((colors[2] >> 24) > 2 && w > 0 && h > 0) {
        g.SetColor(static_cast<int32_t>(colors[2]));
        g.FillRect(x, y, w, h);
      }
      if (e.def->clip)
        g.PushClip(static_cast<float>(e.x + 1), static_cast<float>(e.y + 1), static_cast<float>(e.drawn.width - 2),
                   static_cast<float>(e.drawn.height - 2));
      break;
    }
    case KIND::CLIP:
      g.PushClip(static_cast<float>(e.x + 1), static_cast<float>(e.y + 1), static_cast<float>(e.drawn.width - 2),
                 static_cast<float>(e.drawn.height - 2));
      break;
    case KIND::NUMBER:
      DrawNumber(g, e);
      break;
    case KIND::BALLOON:
      DrawBalloon(g, e);
      break;
    case KIND::PATTERN:
      DrawPattern(g, e);
      break;
    case KIND::GAUGE:
      DrawGauge(g, e);
      break;
    case KIND::PARTICLE:
      DrawEmitter(g, e);
      break;
    case KIND::HOOK:
      OnDrawHook(g, e, e.def->hook);
      break;
    case KIND::PAGE_ARROWS:
      // With more than one page, their touch areas turn the pages.
      if (maxPage_ > 1)
        DrawArrowLR(g, 16, static_cast<float>(e.drawn.width) / 2, static_cast<float>(e.y), true, nullptr, buttonEffect_,
                    RuDoviRediro::Key::STATE::KEYCLICK, e.def->touchLeft, e.def->touchTop, e.def->touchGrowW,
                    e.def->touchGrowH);
      break;
    case KIND::SCROLL_LIST:
      DrawList(g, e);
      break;
    case KIND::TAB_BAR:
      if (e.tabBar)
        e.tabBar->Draw(g, static_cast<float>(e.x), static_cast<float>(e.y), e.def->touchLeft, e.def->touchTop,
                       e.def->touchGrowW, e.def->touchGrowH);
      break;
    default:
      break;
  }
}

// A picture of its pack scaled into the element's box (its source
// rectangle, -1 sizes the whole picture; mirrored by its flip), or
// stretched as nine slices, at the element's alpha and, for a button, the
// buttons' opening effect.
void LayoutScreen::DrawPicture(Graphics& g, ElementState& e, int32_t id, bool nineSlice) {
  const auto& d = *e.def;
  auto image = Picture(d, id);
  int32_t alpha = e.drawn.alpha;
  float x = static_cast<float>(e.x), y = static_cast<float>(e.y), w = static_cast<float>(e.drawn.width),
        h = static_cast<float>(e.drawn.height);
  if (d.key >= 0 && buttonEffect_) {
    alpha = alpha * buttonEffect_->alpha / 255;
    const float sw = w * static_cast<float>(buttonEffect_->scale) / 100,
                sh = h * static_cast<float>(buttonEffect_->scale) / 100;
    x += (w - sw) / 2, y += (h - sh) / 2, w = sw, h = sh;
  }
  if (!image) return;
  std::optional<AlphaScope> scope;
  if (d.additive) {
    g.PushRenderMode(1, std::max(alpha, 0), 255);
  } else {
    scope.emplace(g, alpha);
  }
  if (nineSlice) {
    RuDoviRediro::Shape::DrawNineSlice(g, image, x, y, w, h, e.drawn.u, e.drawn.v, d.swidth, d.sheight, d.expand,
                                       d.chips, d.chips, d.chips, d.chips);
  } else {
    const float sw = d.swidth < 0 ? static_cast<float>(image->GetWidth()) : d.swidth;
    const float sh = d.sheight < 0 ? static_cast<float>(image->GetHeight()) : d.sheight;
    // A mirrored picture (the row's or its key frame's flip) stays in its
    // own box: the context mirrors a scaled draw about the middle of its
    // source size, so the box is moved by what the two sizes differ.
    const int32_t flip = g.FlipMode(), mirror = e.drawn.flipMode;
    if (mirror == Graphics::FLIP_HORIZONTAL || mirror == Graphics::FLIP_VERTICAL || mirror == Graphics::FLIP_ROTATE) {
      g.SetFlipMode(mirror);
      if (mirror & 1) x += w - sw;
      if (mirror & 2) y += h - sh;
    }
    g.DrawScaledImage(image, x, y, w, h, static_cast<float>(e.drawn.u), static_cast<float>(e.drawn.v), sw, sh);
    g.SetFlipMode(flip);
  }
  if (d.additive) g.PopRenderMode();
}

// A button shows its pressed picture while the view reports a touch on its
// value in an updated frame or while the shown focus is on it. A touch moves
// the focus onto it, and while the pointer is held there its key is pressed
// (OnPress), unless a list is being dragged.
void LayoutScreen::DrawButton(Graphics& g, ElementState& e) {
  const bool custom = e.def->customKey >= 0;
  const auto key = custom ? KeyID::MAX : static_cast<KeyID>(e.def->key);
  const auto customKey = custom ? static_cast<CUSTOM_KEY_ID>(e.def->customKey) : CUSTOM_KEY_ID::MAX;
  const int32_t value =
      custom ? RuDoviRediro::Key::VALUE_KEY_CUSTOM | e.def->customKey : GameView::VALUE_KEY | e.def->key;
  const int32_t uid = e.def->focusUid;
  auto view = GameView::GetInstance();
  const bool focused = keyFocus_->isVisible_ && uid >= 0 && keyFocus_->GetFocusUId() == uid;
  const bool touched = isUpdated_ && view->CheckTouch(GameView::ID_KEYCLICK, value);
  if (e.def->kind == KIND::NINE_SLICE || e.def->kind == KIND::IMAGE) {
    const int32_t index = (focused || touched) && e.def->pressedImage >= 0 ? e.def->pressedImage : e.drawn.imageId;
    DrawPicture(g, e, index, e.def->kind == KIND::NINE_SLICE);
  }
  if (touched && !IsOnScrollDraging) {
    if (uid >= 0 && keyFocus_->firstFocusUid_ != uid) keyFocus_->ResetFocus(uid, true, false, false);
    if (surface::ScreenHostServices::Get()->PrimaryButtonHeld()) {
      if (custom)
        OnPress(customKey);
      else
        OnPress(key);
    }
  }
  UpdateKeyVisuals(e, key, customKey);
  if (!isTouchEnableEx_) return;
  GameView::AddTouch(g, GameView::ID_KEYCLICK, e.x - e.def->touchLeft, e.y - e.def->touchTop,
                     e.drawn.width + e.def->touchGrowW, e.drawn.height + e.def->touchGrowH, value);
  if (uid < 0) return;
  const RuDoviRediro::KeyFocusRect rect(static_cast<float>(e.x + g.GetOriginX()),
                                        static_cast<float>(e.y + g.GetOriginY()), e.drawn.width, e.drawn.height, uid,
                                        key, customKey);
  keyFocus_->Add(rect);
  // The pointer over the button takes the key focus there.
  const int32_t mx = mouseX_ - g.GetOriginX(), my = mouseY_ - g.GetOriginY();
  if (IsTopForm() && mx >= e.x && mx < e.x + e.drawn.width && my >= e.y && my < e.y + e.drawn.height)
    SetMouseOver(rect, IsOnScrollDraging);
}

const String& LayoutScreen::NoText() {
  static const String empty = String::Empty();
  return empty;
}

const String& LayoutScreen::ShownText(ElementState& e) {
  if (row_ >= 0 && static_cast<size_t>(row_) < e.rows.size())
    return ShownText(e, e.rows[static_cast<size_t>(row_)].cache);
  return ShownText(e, e.cache);
}

// The translated text with "<0>", "<1>", "<2>" filled from the element's
// fields; a result that is the bare placeholder
// shows as nothing. Worked out again only when the source or a field changed.
const String& LayoutScreen::ShownText(ElementState& e, TextCache& c) {
  const auto& d = *e.def;
  const String& source = *e.drawn.text;
  bool same = c.has && c.source == source;
  size_t argCount = 0;
  for (size_t i = 0; i < 3; ++i) {
    if (!d.args[i].IsSet()) break;
    argCount = i + 1;
    const Field* f = FieldOf(d.args[i]);
    // A field nobody bound reads as no text.
    const bool text = !f || f->type == FIELD::STRING || f->type == FIELD::STRINGS;
    if (text) {
      same = same && c.args[i] == ReadString(d.args[i]);
    } else {
      same = same && c.numbers[i] == ReadInt(d.args[i]);
    }
  }
  if (same) return c.shown;
  String text;
  if (argCount > 0) {
    std::u16string joined;
    for (size_t i = 0; i < argCount; ++i) {
      const Field* f = FieldOf(d.args[i]);
      const bool isText = !f || f->type == FIELD::STRING || f->type == FIELD::STRINGS;
      if (i > 0) joined += u'\t';
      if (isText) {
        c.args[i] = ReadString(d.args[i]);
        joined += c.args[i].OrEmpty();
      } else {
        c.numbers[i] = ReadInt(d.args[i]);
        joined += d.comma ? MyFormBase::Comma(c.numbers[i]).OrEmpty()
                          : String::FromUtf8(std::to_string(c.numbers[i])).OrEmpty();
      }
    }
    // One empty text fills nothing in (the translation leaves the
    // placeholder of an empty argument list): its placeholder goes.
    text = joined.empty() ? StringUtil::Replace(MyFormBase::LT(source), String(u"<0>"), String::Empty())
                          : MyFormBase::LT(source, String(std::move(joined)));
  } else {
    text = MyFormBase::LT(source);
  }
  static const String placeholder = u"<0>";
  c.shown = text == placeholder ? String::Empty() : std::move(text);
  c.source = source, c.has = true;
  if (&c == &e.cache) e.shown = c.shown, e.shownSource = source, e.hasShown = true;
  return c.shown;
}

void LayoutScreen::DrawLabel(Graphics& g, ElementState& e) {
  const auto& d = *e.def;
  if (keyFocus_->GetFocusUId() == d.uid) {
    g.SetColor(kFocusFill);
    g.FillRect(static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.drawn.width),
               static_cast<float>(e.drawn.height));
  }
  const String& text = ShownText(e);
  g.PushFont(d.fontSize);
  const int32_t color =
      d.colorRef.IsSet() ? static_cast<int32_t>(0xFF000000u | (static_cast<uint32_t>(ReadInt(d.colorRef)) & 0xFFFFFFu))
      : d.keyTextColor   ? e.drawn.fill
                         : d.color;
  g.SetColor(WithAlpha(color, e.drawn.alpha));
  // In its box, the anchor places the text: centred, right or bottom
  // anchors measure from the box's middle, right or bottom edge.
  float x = static_cast<float>(e.x), y = static_cast<float>(e.y);
  if (d.inBox) {
    if (d.anchor & 2)
      x += static_cast<float>(e.drawn.width) / 2;
    else if (d.anchor & 4)
      x += static_cast<float>(e.drawn.width);
    if (d.anchor & 32)
      y += static_cast<float>(e.drawn.height) / 2;
    else if (d.anchor & 64)
      y += static_cast<float>(e.drawn.height);
  }
  if (d.bold)
    g.DrawStringBold(text, x, y, WithAlpha(d.outline, e.drawn.alpha), d.anchor);
  else
    g.DrawString(text, x, y, d.anchor);
  g.PopFont();
  e.isDrawed = true;
}

// A text layout: immediate texts are flushed when they change; typing ones
// type on with every draw and, like a timed reveal still uncovering its
// text, keep input off for this frame. A fully shown timed text blinks its
// arrow ten frames on, ten off.
void LayoutScreen::DrawTextLayout(Graphics& g, ElementState& e) {
  const auto& d = *e.def;
  RuDoviRediro::MyTextLayout* layout = e.textLayout.get();
  String* old = &e.oldTextLayoutText;
  if (row_ >= 0 && static_cast<size_t>(row_) < e.rows.size()) {
    layout = e.rows[static_cast<size_t>(row_)].layout.get();
    old = &e.rows[static_cast<size_t>(row_)].old;
  }
  if (!layout) return;
  if (keyFocus_->GetFocusUId() == d.uid) {
    g.SetColor(kFocusFill);
    g.FillRect(static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.drawn.width),
               static_cast<float>(e.drawn.height));
  }
  const String& text = ShownText(e);
  const bool changed = old->IsNull() || !(text == *old);
  if (changed) {
    *old = text;
    layout->SetAnchor(d.anchor);
    if (d.bold && !text.IsNullOrEmpty()) {
      // An outlined text: the outline markup with the outline colour at the element's alpha.
      const auto c = static_cast<uint32_t>(d.outline);
      const std::string head = "<bo=" + std::to_string((c >> 16) & 0xFF) + ", " + std::to_string((c >> 8) & 0xFF) +
                               ", " + std::to_string(c & 0xFF) + ", " + std::to_string(e.drawn.alpha) + " >";
      layout->SetText(String(String::FromUtf8(head).OrEmpty() + text.OrEmpty() + u"</bo>"));
    } else {
      layout->SetText(text.IsNullOrEmpty() ? String(u" ") : text);
    }
    if (d.reveal != layout::REVEAL::TYPING) layout->Flush();
    if (d.reveal == layout::REVEAL::TIMED) e.labelStartTime = surface::ScreenHostServices::Get()->NowMillis();
  }
  layout->SetColor(WithAlpha(d.color, e.drawn.alpha));
  layout->SetSize(static_cast<float>(e.drawn.width), static_cast<float>(e.drawn.height));
  bool clipped = false;
  bool shown = true;
  if (d.reveal == layout::REVEAL::TIMED) {
    const int64_t now = surface::ScreenHostServices::Get()->NowMillis();
    if (e.labelStartTime == -1) e.labelStartTime = now;
    if (e.labelStartTime != -2) {
      const double progress = static_cast<double>(now - e.labelStartTime) / std::max<double>(d.revealMillis, 1);
      if (progress < 1) {
        shown = false;
        isTouchEnableEx_ = false;
        g.PushClip(static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.drawn.width),
                   static_cast<float>(progress * e.drawn.height));
        clipped = true;
      }
    }
  }
  if (d.reveal != layout::REVEAL::IMMEDIATE) {
    if (!layout->IsEnd()) {
      shown = false;
      if (!d.inputWhileTyping || d.reveal != layout::REVEAL::TYPING) isTouchEnableEx_ = false;
    }
    layout->Frame();
  }
  g.PushFont(d.fontSize);
  layout->Draw(g, static_cast<float>(e.x), static_cast<float>(e.y));
  g.PopFont();
  g.SetLineSpace(0);
  if (clipped) g.PopClip();
  if ((d.reveal == layout::REVEAL::TIMED || d.endArrow) && !d.noEndArrow && shown && (loopCounterEx_ / 10) % 2 == 0) {
    if (auto arrow = GameDataServices::Get()->GetFormEditorImage(Res::RESFORMEDITOR_IMG::LABEL_ARROW))
      g.DrawImage(arrow, static_cast<float>(e.x + e.drawn.width - 12), static_cast<float>(e.y + e.drawn.height));
  }
  e.isDrawed = true;
}

std::vector<std::shared_ptr<stage::ui::Image>> LayoutScreen::SpritePictures() const {
  std::vector<std::shared_ptr<stage::ui::Image>> pictures;
  for (size_t i = 0; i < layout_.elementCount; ++i) {
    const layout::Element& d = layout_.elements[i];
    if (d.kind != KIND::SPRITE || d.sebId < 0) continue;
    const auto pack = Sprites(d);
    if (!pack || d.sebId >= static_cast<int32_t>(pack->seb.size())) continue;
    const auto& seb = pack->seb[static_cast<size_t>(d.sebId)];
    if (!seb) continue;
    for (int32_t frame = 0; frame < std::max(1, seb->GetMaxFrame()); ++frame) {
      for (const int32_t* sprite : seb->GetSpritesLocal(frame)) {
        if (sprite == nullptr) continue;
        auto picture = seb->GetImage(seb->img(), sprite[stage::ui::Seb::SP_TEX_ID]);
        if (picture && std::find(pictures.begin(), pictures.end(), picture) == pictures.end())
          pictures.push_back(std::move(picture));
      }
    }
  }
  return pictures;
}

// A sprite of its pack: its id, picture and frame from its fields where it
// names them, each layer's picture from its layer fields, at its scale,
// flip and alpha; a building model first runs the model hooks.
void LayoutScreen::DrawSprite(Graphics& g, ElementState& e) {
  const auto& d = *e.def;
  auto pack = Sprites(d);
  const int32_t seb = d.sebRef.IsSet() ? static_cast<int32_t>(ReadInt(d.sebRef)) : e.sebId;
  const int32_t image = d.imageRef.IsSet() ? static_cast<int32_t>(ReadInt(d.imageRef)) : e.drawn.imageId;
  const int32_t frame = d.frameRef.IsSet() ? static_cast<int32_t>(ReadInt(d.frameRef)) : e.drawn.frame;
  e.drawn.frame = frame, e.drawn.imageId = image;
  const float scale = static_cast<float>(e.drawn.scale) / 100.0f;
  if (d.modelHooks) {
    OnDrawBackGround(g, e.x, e.y);
    ModelDrawData data{&g,
                       e.x,
                       e.y,
                       static_cast<int32_t>(static_cast<float>(d.width) * scale),
                       static_cast<int32_t>(static_cast<float>(d.height) * scale),
                       CurrentRow(),
                       seb,
                       -1,
                       0,
                       scale,
                       d.uid};
    OnDrawBackGround(data);
  }
  if (!pack || seb < 0) return;
  AlphaScope alpha(g, e.drawn.alpha);
  const int32_t tint = d.tint.IsSet() ? static_cast<int32_t>(ReadInt(d.tint)) : 0;
  const bool tinted = Res::SetHumanTint(g, tint);
  ScopeExit untint{[&g, tinted] {
    if (tinted) g.ClearTintPlane();
  }};
  int32_t x = e.x, y = e.y;
  if (d.clipSprite) {
    g.PushClip(static_cast<float>(x - d.clipLeft), static_cast<float>(y - d.clipTop),
               static_cast<float>(e.drawn.width + d.clipGrowW), static_cast<float>(e.drawn.height + d.clipGrowH));
  }
  ScopeExit unclip{[&] {
    if (d.clipSprite) g.PopClip();
  }};
  // A key frame that moves the layers apart draws them one at a time.
  if (const auto* offsets = e.drawn.layerOffsets) {
    const bool moved = std::any_of(offsets->begin(), offsets->end(),
                                   [](const std::pair<float, float>& o) { return o.first != 0 || o.second != 0; });
    if (moved) {
      DrawLayers(g, e, *pack, seb, frame, scale);
      return;
    }
  }
  if (d.firstLayerOnly) {
    // One picture id: the sprite's first layer alone, with the picture.
    if (e.firstLayer.IsNull()) e.firstLayer = Array<int32_t>(1);
    e.firstLayer[0] = image;
    RuDoviRediro::SebImage::Draw(*pack, g, static_cast<float>(x), static_cast<float>(y), seb, frame, e.firstLayer,
                                 scale, 17, e.drawn.flipMode);
    return;
  }
  if (!e.layerImages.IsNull()) {
    for (int32_t i = 0; i < 6; ++i)
      e.layerImages[i] = d.layers[i].IsSet() ? static_cast<int32_t>(ReadInt(d.layers[i])) : -1;
    RuDoviRediro::SebImage::Draw(*pack, g, static_cast<float>(x), static_cast<float>(y), seb, frame, e.layerImages,
                                 scale, 17, e.drawn.flipMode);
    return;
  }
  RuDoviRediro::SebImage::Draw(*pack, g, static_cast<float>(x), static_cast<float>(y), seb, frame, image, -1, scale, 17,
                               e.drawn.flipMode, RuDoviRediro::SebImage::SEB_ORIGIN_KIND::CENTER);
}

// Each layer of the sprite alone, at the sprite's point plus the key
// frame's offset of that layer (none for a layer past the list), with its
// layer picture or the sprite's one picture.
void LayoutScreen::DrawLayers(Graphics& g, ElementState& e, stage::ui::ResourcePack& pack, int32_t seb, int32_t frame,
                              float scale) {
  constexpr int32_t kLayers = 6;
  const auto& d = *e.def;
  const auto& offsets = *e.drawn.layerOffsets;
  const Array<int32_t>* ids = &e.layerImages;
  if (e.layerImages.IsNull()) {
    if (e.layerIds.IsNull()) e.layerIds = Array<int32_t>(kLayers);
    for (int32_t i = 0; i < kLayers; ++i) e.layerIds[i] = e.drawn.imageId;
    ids = &e.layerIds;
  } else {
    for (int32_t i = 0; i < kLayers; ++i)
      e.layerImages[i] = d.layers[i].IsSet() ? static_cast<int32_t>(ReadInt(d.layers[i])) : -1;
  }
  if (e.layerShown.IsNull()) e.layerShown = Array<bool>(kLayers);
  for (int32_t layer = 0; layer < kLayers; ++layer) {
    for (int32_t i = 0; i < kLayers; ++i) e.layerShown[i] = i == layer;
    const auto [ox, oy] = static_cast<size_t>(layer) < offsets.size() ? offsets[static_cast<size_t>(layer)]
                                                                      : std::pair<float, float>{0.0f, 0.0f};
    RuDoviRediro::SebImage::Draw(pack, g, static_cast<float>(e.x) + ox, static_cast<float>(e.y) + oy, seb, frame, *ids,
                                 scale, 17, e.drawn.flipMode, e.layerShown);
  }
}

// Digits of the number sprite: the prefix, the value and the suffix, made
// into a text again only when the value changes.
void LayoutScreen::DrawNumber(Graphics& g, ElementState& e) {
  const auto& d = *e.def;
  const int64_t value = ReadInt(d.value);
  if (value != e.numberValue || e.numberText.IsNull()) {
    e.numberValue = value;
    std::u16string t = d.prefix ? std::u16string(d.prefix) : std::u16string();
    t += String::FromUtf8(std::to_string(value)).OrEmpty();
    if (d.suffix) t += d.suffix;
    e.numberText = String(std::move(t));
  }
  const PACK packId = d.pack == PACK::DEFAULT ? PACK::NUM : d.pack;
  auto pack = LayoutResourceServices::Get()->GetPack(packId);
  if (!pack) return;
  AlphaScope alpha(g, e.drawn.alpha);
  // The digits' picture: the row's (a red or yellow set, say) or a field's.
  const int32_t image = d.imageRef.IsSet() ? static_cast<int32_t>(ReadInt(d.imageRef)) : d.image;
  RuDoviRediro::NumImage::Draw(g, e.sebId, e.numberText, static_cast<float>(e.x), static_cast<float>(e.y), d.spacing,
                               d.anchor, *pack, static_cast<float>(e.drawn.scale) / 100.0f, -1, -1, -1, image, {}, {},
                               d.commaFrame, d.commaFrame, d.minusFrame);
}

void LayoutScreen::DrawBalloon(Graphics& g, ElementState& e) {
  if (!e.balloon) return;
  const String& text = ShownText(e);
  // A balloon without a text draws nothing (not an empty bubble).
  if (text.IsNullOrEmpty()) return;
  if (!(text == e.balloonText)) {
    e.balloonText = text;
    e.balloon->FontSize = e.def->fontSize;
    e.balloon->LineSpace = e.def->lineSpace;
    e.balloon->SetText(text);
  }
  e.balloon->Update();
  e.balloon->Draw(g, static_cast<float>(e.x), static_cast<float>(e.y), e.def->anchor);
}

// A picture repeated over the box, moved on by its speed every frame.
void LayoutScreen::DrawPattern(Graphics& g, ElementState& e) {
  auto image = Picture(*e.def, e.drawn.imageId);
  if (!image || image->GetWidth() <= 0 || image->GetHeight() <= 0) return;
  // The tile is the picture at the element's scale (a picture drawn at half
  // size is authored at twice the size it shows).
  const int32_t scale = e.def->scale > 0 ? e.def->scale : 100;
  const int32_t pw = image->GetWidth(), ph = image->GetHeight();
  // A picture one pixel wide (or high) looks the same stretched over the
  // box along that side as repeated, and costs one draw instead of one per
  // pixel.
  const bool stretchX = pw == 1, stretchY = ph == 1;
  const int32_t iw = stretchX ? std::max(1, e.drawn.width) : std::max(1, pw * scale / 100);
  const int32_t ih = stretchY ? std::max(1, e.drawn.height) : std::max(1, ph * scale / 100);
  const int64_t t = loopCounterEx_ < 0 ? 0 : loopCounterEx_;
  const int32_t ox = stretchX ? 0 : static_cast<int32_t>(((t * e.def->patternSpeedX) % iw + iw) % iw);
  const int32_t oy = stretchY ? 0 : static_cast<int32_t>(((t * e.def->patternSpeedY) % ih + ih) % ih);
  // The per-draw scroll moves the tiles by fractions of a pixel, kept within
  // one tile so that it never loses its precision.
  float fox = static_cast<float>(ox);
  if (e.def->patternDrawSpeedX != 0 && !stretchX) {
    const float tile = static_cast<float>(iw);
    e.patternShiftX = std::fmod(e.patternShiftX + e.def->patternDrawSpeedX, tile);
    fox = std::fmod(fox + e.patternShiftX, tile);
    if (fox < 0) fox += tile;
  }
  float foy = static_cast<float>(oy);
  if (e.def->patternDrawSpeedY != 0 && !stretchY) {
    const float tile = static_cast<float>(ih);
    e.patternShiftY = std::fmod(e.patternShiftY + e.def->patternDrawSpeedY, tile);
    foy = std::fmod(foy + e.patternShiftY, tile);
    if (foy < 0) foy += tile;
  }
  AlphaScope alpha(g, e.drawn.alpha);
  g.PushClip(static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.drawn.width),
             static_cast<float>(e.drawn.height));
  const float firstX = static_cast<float>(e.x) - (fox > 0 ? static_cast<float>(iw) - fox : 0.0f);
  const float firstY = static_cast<float>(e.y) - (foy > 0 ? static_cast<float>(ih) - foy : 0.0f);
  for (float y = firstY; y < static_cast<float>(e.y + e.drawn.height); y += static_cast<float>(ih))
    for (float x = firstX; x < static_cast<float>(e.x + e.drawn.width); x += static_cast<float>(iw)) {
      if (scale == 100 && !stretchX && !stretchY)
        g.DrawImage(image, x, y);
      else
        g.DrawScaledImage(image, x, y, static_cast<float>(iw), static_cast<float>(ih), 0, 0, static_cast<float>(pw),
                          static_cast<float>(ph));
    }
  g.PopClip();
}

// A bar: the box in the outer colour, filled in the fill colour to the
// value's share of the maximum.
void LayoutScreen::DrawGauge(Graphics& g, ElementState& e) {
  const auto& d = *e.def;
  const int64_t value = std::clamp<int64_t>(ReadInt(d.value), 0, std::max<int16_t>(d.gaugeMax, 1));
  AlphaScope alpha(g, e.drawn.alpha);
  if (auto image = d.image >= 0 ? Picture(d, d.image) : nullptr) {
    const float x = static_cast<float>(e.x), y = static_cast<float>(e.y);
    const float w = static_cast<float>(e.drawn.width), h = static_cast<float>(e.drawn.height);
    const float pw = static_cast<float>(image->GetWidth()), cell = static_cast<float>(image->GetHeight() / 2);
    if (cell <= 0) return;
    g.DrawScaledImage(image, x, y, w, h, 0, 0, pw, cell);
    const int64_t room = std::max<int64_t>(e.drawn.width - 2 * d.gaugeMargin, 0);
    const auto fill = static_cast<float>(room * value / std::max<int16_t>(d.gaugeMax, 1));
    if (fill > 0)
      g.DrawScaledImage(image, x + static_cast<float>(d.gaugeMargin), y, fill, h, static_cast<float>(d.gaugeMargin),
                        cell, std::min(fill, pw - static_cast<float>(d.gaugeMargin)), cell);
    return;
  }
  if (HasAlpha(d.boxOuter)) {
    g.SetColor(d.boxOuter);
    g.FillRect(static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.drawn.width),
               static_cast<float>(e.drawn.height));
  }
  g.SetColor(HasAlpha(d.boxFill) ? d.boxFill : static_cast<int32_t>(0xFF00C000u));
  g.FillRect(static_cast<float>(e.x), static_cast<float>(e.y),
             static_cast<float>(e.drawn.width * value / std::max<int16_t>(d.gaugeMax, 1)),
             static_cast<float>(e.drawn.height));
}

// The emitter's particles: each placed on its first draw at a random point
// of the emitter's width (and height when it spreads in y), drawn with its
// child sprite (the emitter's child element of that number) on a frame
// running with its age, scaled, faded and mirrored as the particle says,
// falling over the emitter's height on falling emitters; a particle older
// than its life is removed after the pass.
void LayoutScreen::DrawEmitter(Graphics& g, ElementState& e) {
  const auto& d = *e.def;
  e.emitting = true;
  const int32_t self = static_cast<int32_t>(&e - elements_.data());
  for (auto& p : e.particles) {
    if (p.StartX() == -1) {
      const int32_t dx = RuDoviRediro::Random::Get(0, std::max(e.drawn.width, 0));
      const int32_t dy = d.spreadY ? RuDoviRediro::Random::Get(0, std::max(e.drawn.height, 0)) : 0;
      p.SetStartPos(e.x + dx, e.y + dy);
    }
    // The child picture of this particle: the emitter's childId-th child element.
    ElementState* child = nullptr;
    int32_t k = 0;
    for (int32_t i = self + 1; i < e.subtreeEnd; ++i) {
      auto& c = elements_[static_cast<size_t>(i)];
      if (c.parentIndex != self) continue;
      if (k++ == p.ChildId()) {
        child = &c;
        break;
      }
    }
    if (!child || !child->isVisible || p.PassageFrame() > d.life - 1) continue;
    const auto& cd = *child->def;
    auto pack = Sprites(cd);
    if (!pack || child->sebId < 0) continue;
    const float y = static_cast<float>(p.StartY()) +
                    (d.falling ? RuDoviRediro::MyMath::GetPosConstSpeed(d.life, p.PassageFrame(), 0.0f,
                                                                        static_cast<float>(e.drawn.height))
                               : 0.0f);
    const int32_t frames =
        cd.pack == PACK::DEFAULT ? 0 : LayoutResourceServices::Get()->SpriteFrameCount(cd.pack, child->sebId);
    const int32_t age = p.PassageFrame() / std::max<int8_t>(cd.frameStep, 1);
    const int32_t frame = frames > 0 ? age % frames : age;
    const int32_t flip = p.IsMoveReverse ? (child->flipMode ^ 1) : child->flipMode;
    const float scale = static_cast<float>(child->scale) / 100.0f * static_cast<float>(p.Scale()) / 100.0f;
    AlphaScope scope(g, ScreenInt(p.GetAlpha(static_cast<float>(child->alpha) / 255.0f) * 255.0f));
    const float angle = static_cast<float>(p.PassageFrame()) * d.swingRate * 3.14159265f;
    const float sway = d.swingX == 0 ? 0.0f : std::trunc(static_cast<float>(d.swingX) * std::sin(angle));
    const float bob = d.swingY == 0 ? 0.0f : std::trunc(static_cast<float>(d.swingY) * std::cos(angle));
    const float px = static_cast<float>(p.StartX() + child->dx) + sway, py = y + bob + static_cast<float>(child->dy);
    // The particle turns about its point as it ages.
    const int32_t turnAngle = p.Rotate();
    std::optional<TurnScope> turn;
    if (turnAngle % 360 != 0) turn.emplace(g, static_cast<float>(turnAngle), px, py, px, py);
    RuDoviRediro::SebImage::Draw(*pack, g, px, py, child->sebId, frame, child->imageId, -1, scale, 17, flip,
                                 RuDoviRediro::SebImage::SEB_ORIGIN_KIND::CENTER);
    child->frameAmplitude = NextCount(child->frameAmplitude);
  }
  std::erase_if(e.particles, [&](const RuDoviRediro::Particle& p) { return p.PassageFrame() > d.life - 1; });
}

}  // namespace ardel::game
