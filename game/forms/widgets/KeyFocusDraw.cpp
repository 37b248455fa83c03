// Drawing the focus: the pointing finger beside the focused rectangle (a
// graph draws its own), the two scroll arrows of a list in scroll-bar mode,
// and the breathing frame around the rectangle.
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Matrix.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/MyMath.h"
#include "game/forms/widgets/ScrollList.h"

namespace ardel::RuDoviRediro {

namespace {

// A whole list whose focus is not to be shown now: moving, nothing selected,
// or its focused element scrolled out of view.
bool IsListFocusHidden(const KeyFocusRect& r) {
  if (!r.IsWholeList()) return false;
  const ScrollList& L = *r.scrollList_;
  const auto state = L.GetState();
  if (state == ScrollList::STATE::DRAG || state == ScrollList::STATE::AUTO_SCROLL) return true;
  if (L.KeyFocusMode() == ScrollList::KEY_FOCUS_MODE::LIST && L.SelectedId() == -1) return true;
  return L.IsOutsideFocusId();
}

// Whether the screen that owns a focus is the one on top. A screen kept and
// drawn by a form of its own rather than standing on the form stack (the
// title's screen, which the title form keeps and draws) is on top while the
// form drawing it is.
bool IsOwnerOnTop(game::SubFormEx& form) {
  auto host = surface::ScreenHostServices::Get();
  const auto top = host->TopForm();
  if (top.get() == &form) return true;
  if (top == nullptr || host->CurrentForm() != top) return false;
  const auto self = form.weak_from_this().lock();
  return self == nullptr || host->FormsAbove(self) == 0;
}

}  // namespace

void KeyFocus::Draw(stage::ui::Graphics& g) {
  if (!isVisible_ || !rectFocus_ || isEnterOnly_ || rectFocus_->uId_ == -1) return;
  if (IsListFocusHidden(*rectFocus_)) return;
  if (form_ && form_->isSubForm_ && !IsOwnerOnTop(*form_)) return;
  if (form_ && form_->SpecialInputUid != -1) return;
  auto view = surface::GameView::GetInstance();
  if (IsWindowAutoScale) view->BeginWindow(g);
  ScopeExit endWindow{[&] {
    if (IsWindowAutoScale) view->EndWindow();
  }};
  const float scale = g.GetScale();
  const bool yoko = scaleForScreenYoko_ != 100 && view->GetGameWidth() > view->GetGameHeight();
  if (yoko) g.Scale(view->GetScaleRatio() * 50 / 100);
  ScopeExit restoreScale{[&] {
    if (yoko) g.Scale(scale);
  }};
  const KeyFocusRect& r = *rectFocus_;
  if (isSelectingScrollBar_ && r.scrollList_)
    DrawScrollBar(g, 16);
  else if (!r.IsHiddenFingerAlways && !r.graphManager_)
    DrawFinger(g, 16);
  if (!r.graphManager_) DrawRect(g);
  animCounter_ = animCounter_ + 1 >= 16 ? 0 : animCounter_ + 1;
}

void KeyFocus::DrawFinger(stage::ui::Graphics& g, int32_t frameNum) {
  if (!isShowFinger_ || fingerCounter_ > FINGER_HIDE_FRAME - 1) return;
  auto image = game::GameDataServices::Get()->GetFormEditorImage(IMG_FINGER);
  if (!image) return;
  const KeyFocusRect& r = *rectFocus_;
  const int32_t bob = MyMath::GetPosByCos(frameNum, animCounter_, 0, 4);
  // The side taken from the rectangle, unless the screen changed it since.
  const auto placed = Finger::DrawPointing(g, image, FingerPos, r.x_, r.x_ + r.width_,
                                           r.y_ + (r.height_ - image->GetHeight()) / 2, bob);
  lastFingerX_ = placed.x, lastFingerY_ = placed.y, lastFingerMirrored_ = placed.mirrored;
}

// Two arrows from a 2 x 2 sheet (rows: backward, forward; the right column
// when the list can scroll that way) bobbing away from the rectangle.
void KeyFocus::DrawScrollBar(stage::ui::Graphics& g, int32_t frameNum) {
  auto image = game::GameDataServices::Get()->GetFormEditorImage(IMG_ARW_TATE);
  if (!image) return;
  const KeyFocusRect& r = *rectFocus_;
  const ScrollList& L = *r.scrollList_;
  const int32_t iw = image->GetWidth(), ih = image->GetHeight(), cw = iw / 2, ch = ih / 2;
  const int32_t b = MyMath::GetPosByCos(frameNum, animCounter_, 0, 4);
  const int32_t t = L.GetTopContentsNum();
  const bool canBack = t >= 1;
  const auto cell = [&](bool forward, bool active, float x, float y) {
    g.DrawImage(image, x, y, static_cast<float>(active ? cw : 0), static_cast<float>(forward ? ch : 0),
                static_cast<float>(cw), static_cast<float>(ch));
  };
  if (L.Orientation() == ScrollList::OrientationId::Vertical) {
    const bool canForward = int64_t{t} + L.dispYNum() < L.YNum();
    const int32_t x = r.x_ + 16, ay = r.y_ + (r.height_ - ih) / 2;
    const int32_t backY = ay - b - 8, forwardY = ay + ih / 2 + b + 8;
    cell(false, canBack, static_cast<float>(x), static_cast<float>(backY));
    cell(true, canForward, static_cast<float>(x), static_cast<float>(forwardY));
    lastArrows_ = {x, backY, x, forwardY};
    lastArrowsActive_ = {canBack, canForward};
    return;
  }
  const bool canForward = int64_t{t} + L.dispXNum() < L.XNum();
  const int32_t ax = r.x_ + (r.width_ - iw) / 2, y = r.y_ + 10;
  const int32_t backX = ax - b - 8, forwardX = ax + iw / 2 + b + 8;
  // Each arrow turned by 270 degrees about its own cell's centre.
  const auto turned = [&](bool forward, bool active, int32_t x) {
    g.BeginLocalCoordination(static_cast<float>(x), static_cast<float>(y));
    stage::ui::Matrix m;
    m.SetRotate(270, static_cast<float>(iw) / 4, static_cast<float>(ih) / 4);
    g.PushMatrix(&m);
    ScopeExit pop{[&g] {
      g.PopMatrix();
      g.EndLocalCoordination();
    }};
    cell(forward, active, 0, 0);
  };
  turned(false, canBack, backX);
  turned(true, canForward, forwardX);
  lastArrows_ = {backX, y, forwardX, y};
  lastArrowsActive_ = {canBack, canForward};
}

void KeyFocus::DrawRect(stage::ui::Graphics& g) {
  if (rectFocus_->IsHiddenFocusAlways || !isShowRect_) return;
  const KeyFocusRect& r = *rectFocus_;
  if (r.scrollList_ && !game::SubFormEx::IsShowKeyFocusRectInScrollList) return;
  effectSelect_.SetPos(static_cast<float>(r.x_), static_cast<float>(r.y_), r.width_, r.height_);
  if (r.option_ != KeyFocusRect::OPTION::LABEL) effectSelect_.Draw(g);
}

}  // namespace ardel::RuDoviRediro
