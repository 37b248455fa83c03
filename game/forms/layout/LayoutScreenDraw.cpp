// The generated drawing order of a table-driven screen: preparation (the
// portrait flag, the translator's language), the window (nothing more while
// it opens or closes), every element in table order below visible parents,
// then the base drawing. Buttons register their touch area and focus
// rectangle, take the focus when touched and press their key while held;
// texts are laid out again only when their shown text or the language changes.
#include <cstdint>
#include <utility>

#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/SebImage.h"
#include "game/forms/widgets/Shape.h"

namespace ardel::game {

using layout::KIND;
using layout::PLACE;
using stage::util::Language;
using surface::GameView;

namespace {
constexpr int32_t kFocusFill = static_cast<int32_t>(0xFF7F7FFFu);
constexpr int32_t kWindowImageForm = 0;

int32_t WithAlpha(int32_t color, int32_t alpha) {
  return static_cast<int32_t>((static_cast<uint32_t>(alpha & 0xFF) << 24) | (static_cast<uint32_t>(color) & 0xFFFFFFu));
}
}  // namespace

void LayoutScreen::Draw(Graphics& g) {
  listDisableTouchKeyIds_.clear();
  listDisableTouchCustomKeyIds_.clear();
  isTouchEnableEx_ = true;
  if (!IsVisibleEx) return;
  keyFocus_->BeginRects();
  RefreshScreenAndLanguage();
  ++drawCount_;
  // Hidden under the top form, the screen draws nothing more, not even the
  // screen base's part.
  if (DrawElements(g) != DRAWN::HIDDEN) SubFormEx::Draw(g);
  isUpdated_ = false;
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
    e.oldTextLayoutText = String();
  }
}

void LayoutScreen::Place(ElementState& e) {
  auto view = GameView::GetInstance();
  int32_t px = leftX_, py = topY_, pw = view->GetGameWidth(), ph = view->GetGameHeight();
  if (e.parentIndex >= 0) {
    const auto& p = elements_[static_cast<size_t>(e.parentIndex)];
    if (p.def->kind != KIND::ROOT) px = p.x, py = p.y, pw = p.width, ph = p.height;
  }
  switch (e.def->place) {
    case PLACE::PARENT:
      break;
    case PLACE::BOTTOM_CENTRE:
      px += (pw - e.width) / 2, py += ph - e.height;
      break;
    case PLACE::CENTRE:
      px += (pw - e.width) / 2, py += (ph - e.height) / 2;
      break;
    case PLACE::SCREEN_CENTRE:
      px = leftX_ + (view->GetGameWidth() - e.width) / 2, py = topY_ + (view->GetGameHeight() - e.height) / 2;
      break;
  }
  e.x = px + e.dx, e.y = py + e.dy;
}

LayoutScreen::DRAWN LayoutScreen::DrawElements(Graphics& g) {
  for (auto& e : elements_) {
    const bool parentShown = e.parentIndex < 0 || elements_[static_cast<size_t>(e.parentIndex)].shownThisFrame;
    e.shownThisFrame = false;
    if (!parentShown || !e.isVisible) continue;
    // Nothing but the root draws before the screen has started.
    if (loopCounterEx_ < 0 && e.def->kind != KIND::ROOT) return DRAWN::WINDOW_CLOSED;
    if (const DRAWN d = DrawElement(g, e); d != DRAWN::ALL) return d;
  }
  return DRAWN::ALL;
}

// ALL unless nothing more is drawn this frame: the window is not open, or
// the screen is hidden under the top form.
LayoutScreen::DRAWN LayoutScreen::DrawElement(Graphics& g, ElementState& e) {
  const auto kind = e.def->kind;
  if (kind == KIND::WINDOW) {
    if (loopCounterEx_ < 0) return DRAWN::WINDOW_CLOSED;
    if (IsHiddenUnderTopForm()) return DRAWN::HIDDEN;
    auto view = GameView::GetInstance();
    e.x = leftX_ + (view->GetGameWidth() - e.width) / 2 + e.dx;
    e.y = topY_ + (view->GetGameHeight() - e.height) / 2 + e.dy;
    OnDrawData(g, e);
    // The window picture of the table (none: the form-editor window) as
    // nine slices of the element's size with 40-pixel chips, centred in the
    // view and moved by the element's offset, faded and scaled while it
    // opens; no cancel button. The contents wait until it is fully open.
    const auto picture = CommonScreenServices::Get()->GetWindowFrame(
        static_cast<CommonScreenServices::WINDOW_FRAME>(e.def->image < 0 ? kWindowImageForm : e.def->image));
    if (!DrawWindow(g, String::Empty(), 0, picture, nullptr, static_cast<float>(leftX_ + e.dx),
                    static_cast<float>(topY_ + e.dy), 100, buttonEffect_, e.width, e.height, 0, 0, 15, 15, 5, 15, 40,
                    40, 40, 40))
      return DRAWN::WINDOW_CLOSED;
    const String& title = ShownText(e);
    if (!title.IsNullOrEmpty())
      g.DrawTextBold(title, static_cast<float>(leftX_ + (e.width - 150) / 2), static_cast<float>(e.y + 14), 150,
                     static_cast<int32_t>(0xFFFFFFFFu), 34);
    e.shownThisFrame = true;
    return DRAWN::ALL;
  }
  Place(e);
  OnDrawData(g, e);
  e.shownThisFrame = true;
  switch (kind) {
    case KIND::NINE_SLICE:
    case KIND::IMAGE:
      if (e.def->key >= 0) {
        DrawButton(g, e);
      } else {
        auto image = CommonScreenServices::Get()->GetWindowImage(e.imageId);
        if (kind == KIND::IMAGE) {
          if (image) g.DrawImage(image, static_cast<float>(e.x), static_cast<float>(e.y));
        } else {
          RuDoviRediro::Shape::DrawNineSlice(g, image, static_cast<float>(e.x), static_cast<float>(e.y),
                                             static_cast<float>(e.width), static_cast<float>(e.height));
        }
      }
      break;
    case KIND::TEXT_LAYOUT:
      DrawTextLayout(g, e);
      break;
    case KIND::TEXT: {
      if (keyFocus_->GetFocusUId() == e.def->uid) {
        g.SetColor(kFocusFill);
        g.FillRect(static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.width),
                   static_cast<float>(e.height));
      }
      g.PushFont(e.def->fontSize);
      g.SetColor(WithAlpha(e.def->color, e.alpha));
      g.DrawString(ShownText(e), static_cast<float>(e.x), static_cast<float>(e.y), e.def->anchor);
      g.PopFont();
      e.isDrawed = true;
      break;
    }
    case KIND::SPRITE:
      DrawSprite(g, e);
      break;
    default:
      break;
  }
  if (e.def->key >= 0 && kind != KIND::NINE_SLICE && kind != KIND::IMAGE) DrawButton(g, e);
  OnDrawElement(g, e);
  return DRAWN::ALL;
}

// A button shows its pressed picture while the view reports a touch on its
// value in an updated frame or while the shown focus is on it. A touch moves
// the focus onto it, and while the pointer is held there its key is pressed
// (OnPress), unless a list is being dragged.
void LayoutScreen::DrawButton(Graphics& g, ElementState& e) {
  const auto key = static_cast<KeyID>(e.def->key);
  const int32_t value = GameView::VALUE_KEY | e.def->key;
  const int32_t uid = e.def->focusUid;
  auto view = GameView::GetInstance();
  const bool focused = keyFocus_->isVisible_ && uid >= 0 && keyFocus_->GetFocusUId() == uid;
  const bool touched = isUpdated_ && view->CheckTouch(GameView::ID_KEYCLICK, value);
  if (e.def->kind == KIND::NINE_SLICE || e.def->kind == KIND::IMAGE) {
    const int32_t index = (focused || touched) && e.def->pressedImage >= 0 ? e.def->pressedImage : e.imageId;
    auto image = CommonScreenServices::Get()->GetWindowImage(index);
    if (e.def->kind == KIND::IMAGE) {
      if (image) g.DrawImage(image, static_cast<float>(e.x), static_cast<float>(e.y));
    } else {
      RuDoviRediro::Shape::DrawNineSlice(g, image, static_cast<float>(e.x), static_cast<float>(e.y),
                                         static_cast<float>(e.width), static_cast<float>(e.height));
    }
  }
  if (touched && !IsOnScrollDraging) {
    if (uid >= 0) keyFocus_->ResetFocus(uid, true, false, false);
    if (surface::ScreenHostServices::Get()->PrimaryButtonHeld()) OnPress(key);
  }
  auto found = imageByKeyId_.find(key);
  if (found != imageByKeyId_.end()) found->second.w_ = e.width, found->second.h_ = e.height;
  if (!isTouchEnableEx_) return;
  GameView::AddTouch(g, GameView::ID_KEYCLICK, e.x - e.def->touchLeft, e.y - e.def->touchTop,
                     e.width + e.def->touchGrowW, e.height + e.def->touchGrowH, value);
  if (uid >= 0) keyFocus_->Add(RuDoviRediro::KeyFocusRect(static_cast<float>(e.x), static_cast<float>(e.y), e.width,
                                                          e.height, uid, key));
}

const String& LayoutScreen::NoText() {
  static const String empty = String::Empty();
  return empty;
}

// The translated text with "<0>" filled from the binding; the bare
// placeholder shows as nothing.
const String& LayoutScreen::ShownText(ElementState& e) {
  const String& bound = e.def->binding >= 0 ? BindText(e.def->binding) : NoText();
  if (e.hasShown && e.shownSource == e.text && e.shownBound == bound) return e.shown;
  String text = e.def->binding >= 0 ? MyFormBase::LT(e.text, bound) : MyFormBase::LT(e.text);
  static const String placeholder = u"<0>";
  e.shown = text == placeholder ? String::Empty() : std::move(text);
  e.shownSource = e.text, e.shownBound = bound, e.hasShown = true;
  return e.shown;
}

void LayoutScreen::DrawTextLayout(Graphics& g, ElementState& e) {
  if (!e.textLayout) return;
  if (keyFocus_->GetFocusUId() == e.def->uid) {
    g.SetColor(kFocusFill);
    g.FillRect(static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.width),
               static_cast<float>(e.height));
  }
  const String& text = ShownText(e);
  if (e.oldTextLayoutText.IsNull() || !(text == e.oldTextLayoutText)) {
    e.oldTextLayoutText = text;
    e.textLayout->SetAnchor(e.def->anchor);
    e.textLayout->SetText(text.IsNullOrEmpty() ? String(u" ") : text);
    e.textLayout->Flush();
  }
  e.textLayout->SetColor(WithAlpha(e.def->color, e.alpha));
  g.PushFont(e.def->fontSize);
  e.textLayout->Draw(g, static_cast<float>(e.x), static_cast<float>(e.y));
  g.PopFont();
  g.SetLineSpace(0);
  e.isDrawed = true;
}

void LayoutScreen::DrawSprite(Graphics& g, ElementState& e) {
  auto pack = CommonScreenServices::Get()->GetSpriteSet(static_cast<CommonScreenServices::SPRITE_SET>(e.def->spriteSet));
  if (!pack || e.def->sebId < 0) return;
  RuDoviRediro::SebImage::Draw(*pack, g, static_cast<float>(e.x), static_cast<float>(e.y), e.def->sebId, e.frame,
                               e.imageId, -1, static_cast<float>(e.scale) / 100.0f, 17, e.flipMode,
                               RuDoviRediro::SebImage::SEB_ORIGIN_KIND::CENTER);
}

}  // namespace ardel::game
