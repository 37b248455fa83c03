// Drawing of the menu: the outside touch area, the three columns with their
// captions, icons, badges and marks, the site button, and the choice on the
// release of a press.
#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/seb/Seb.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/templates/MenuBase.h"
#include "game/forms/widgets/MyMath.h"
#include "game/forms/widgets/NumImage.h"
#include "game/forms/widgets/ResourceManagerExtension.h"
#include "game/forms/widgets/Shape.h"

namespace ardel::RuDoviRediro {
namespace {

using stage::surface::TouchOption;
using surface::GameView;

// All areas made with these options share the same collision bits, so the outside area and the
// buttons differ only in their priority flag.
TouchOption::Ref Options(int32_t flag) {
  auto o = TouchOption::Create(flag);
  o->collisionBits = 0xFFFFFFF;
  return o;
}

// May be null; the callers test it before drawing sprites.
stage::ui::ResourcePack* Pack() { return game::GameDataServices::Get()->GetFormEditorPack(); }

}  // namespace

// A square view counts as landscape.
bool MenuBase::IsPortrait() const {
  auto view = GameView::GetInstance();
  return view->GetGameWidth() < view->GetGameHeight();
}

bool MenuBase::OutsideTouched() {
  const bool held = surface::ScreenHostServices::Get()->PrimaryButtonHeld();
  // In touch-down mode the button must be held, in release mode it must be up. The event id chosen
  // next has to agree with the one Draw registers for the outside area.
  if (isTouchDownForBackOnTouchOutside_ != held) return false;
  const int32_t id = isTouchDownForBackOnTouchOutside_ ? GameView::ID_KEYDOWN : GameView::ID_KEYUP;
  auto view = GameView::GetInstance();
  return IsCloseBySwipeOutside ? view->CheckTouch(id, VALUE_OUTSIDE) : view->CheckFirstTouch(id, VALUE_OUTSIDE);
}

void MenuBase::Draw(Graphics& g) {
  auto host = surface::ScreenHostServices::Get();
  auto view = GameView::GetInstance();
  auto data = game::GameDataServices::Get();
  // While the button is held the press counts as being on no button, until TouchCheck replaces MAX
  // with a real id during the column drawing below. A release with MAX still in place chooses
  // nothing.
  if (host->PrimaryButtonHeld()) pressedButtonId_ = BUTTON_ID::MAX;
  // The first draw has no earlier position to compare with, so it never counts as movement.
  mouseMoved_ = mouseSeen_ && (mouseX_ != mouseSeenX_ || mouseY_ != mouseSeenY_);
  mouseSeen_ = true, mouseSeenX_ = mouseX_, mouseSeenY_ = mouseY_;
  g.PushOrigin(0, 0, false);
  if (subFormBg_) subFormBg_->Draw(g);
  // Covers the whole view at the lowest priority, leaving the buttons on top of it. VALUE_OUTSIDE
  // equals 0x30000 plus MENU_BUTTON_ID::MAX (26), so a new button id must move it too, or the last
  // button and the outside would share a value.
  GameView::AddTouch(g, isTouchDownForBackOnTouchOutside_ ? GameView::ID_KEYDOWN : GameView::ID_KEYUP, 0, 0,
                     view->GetGameWidth(), view->GetGameHeight(), VALUE_OUTSIDE,
                     Options(TouchOption::FLAG_MIN_PRIORITY));
  auto image = data->GetFormEditorImage(IMG_TEMPLATE_MENU_BUTTON);
  const int32_t n = static_cast<int32_t>(listMenuButtons_.size());
  const bool portrait = IsPortrait();
  int32_t top = portrait ? topY_ : topYYoko_;
  // The picture holds two button states one above the other, so a row is half its height. With a
  // 60-pixel picture, four buttons and a view 240 high, the column takes 120 and top grows by 60.
  // Hidden buttons are counted as well.
  if ((portrait ? verticalAlignment_ : verticalAlignmentYoko_) == VerticalAlignment::Middle)
    top += (view->GetGameHeight() - (n * (image ? image->GetHeight() : 0)) / 2) / 2;
  const int32_t x = view->GetSensorHousing() == 1 ? 20 : 0;
  columnTop_ = {top, 0, 0};
  if (image) DrawColumn(g, image, x, top, listMenuButtons_, 0);
  DrawSiteButton(g);
  TouchEffects().Draw(g);
  g.PopOrigin();
  // The choice waits until the columns are drawn, because TouchCheck sets the id during that
  // drawing. The origin is already popped, so the early return below leaves the graphics state
  // balanced.
  if (pressedButtonId_ != BUTTON_ID::NONE && !host->PrimaryButtonHeld()) {
    const BUTTON_ID id = pressedButtonId_;
    // Cleared before OnSelected runs, so one press is delivered once.
    pressedButtonId_ = BUTTON_ID::NONE;
    if (id != BUTTON_ID::MAX) {
      const auto& sel = selectingMenuButtonId_;
      MenuButton* b = GetMenuButton(id);
      // The same rule as in Keys: a parent button opens silently while no sub-button is selected.
      // TouchCheck has already moved the selection to the touched button.
      const bool parentFirst = sel[1] == -1 && b && !b->ListChildren.empty();
      if (!parentFirst) PlaySe(KeyID::SELECT);
      if (OnSelected(id)) {
        EndMenu();
        return;
      }
    }
  }
  if (isVisibleFingerForIosOrAndroid_) {
    finger_.Draw(g);
    // Hidden again after each draw; the selected button's Draw turns it back on, so the finger
    // disappears when no selected button is drawn.
    finger_.IsVisible = false;
  }
}

// Draws one column and then calls itself for the sub-column its selected button opened, down to
// level 2.
void MenuBase::DrawColumn(Graphics& g, const std::shared_ptr<stage::ui::Image>& image, int32_t x, int32_t y,
                          ButtonList& list, int32_t level) {
  const int32_t w = image->GetWidth(), h = image->GetHeight() / 2;
  if (h <= 0) return;
  const auto& sel = selectingMenuButtonId_;
  // Sub-columns that run past the bottom margin move up by whole rows, which keeps them in line
  // with their parents' rows. In a view 240 high the limit is 205: a column at y = 150 with four
  // rows of 30 overshoots by 65, moves up 65 / 30 + 1 = 3 rows and starts at 60.
  if (level >= 1) {
    int32_t height = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i]->IsVisible) continue;
      height += h;
      // In auto-slide mode the selected sub-button's children take room inside this column, so
      // they count towards its height.
      if (IsAutoSlideSubMenuButton && static_cast<int32_t>(i) == sel[1])
        for (auto& c : list[i]->ListChildren) height += c->IsVisible ? h : 0;
    }
    const int32_t d = y + height - (GameView::GetInstance()->GetGameHeight() - BOTTOM_MARGIN);
    if (d > 0) y -= (d / h + 1) * h;
  }
  columnTop_[static_cast<size_t>(level)] = y;
  ButtonList* next = nullptr;
  int32_t nextY = y;
  const int32_t last = static_cast<int32_t>(list.size()) - 1;
  for (int32_t i = 0; i <= last; ++i) {
    // The copied pointer also keeps the button alive until this pass of the loop is done.
    auto button = list[static_cast<size_t>(i)];  // a hook may change the list
    ButtonList* sub = button->Draw(g, *this, x, y, i, sel, image, i == 0, i == last, level);
    if (sub) {
      next = sub;
      nextY = y;
      // Opens a gap under the selected sub-button for its children. With three visible children
      // and rows of 30, the following buttons move down by up to 90 over AUTO_SLIDE_MAX_FRAME
      // draws.
      if (level == 1 && IsAutoSlideSubMenuButton) {
        nextY = y + h;
        int32_t visible = 0;
        for (auto& c : *sub) visible += c->IsVisible ? 1 : 0;
        y += MyMath::GetPosByCos(AUTO_SLIDE_MAX_FRAME, subformSlideFrame_, 0, h * visible);
        if (subformSlideFrame_ < AUTO_SLIDE_MAX_FRAME) ++subformSlideFrame_;
      }
    }
    // A hidden button leaves no empty row.
    if (button->IsVisible) y += h;
  }
  if (isBackOnTouchOutside_ && OutsideTouched()) {
    EndMenu();
    return;
  }
  if (!next || level >= 2) return;
  // The children wait until the gap has fully opened, so they are not drawn over buttons still
  // moving.
  if (level == 1 && IsAutoSlideSubMenuButton && subformSlideFrame_ < AUTO_SLIDE_MAX_FRAME) return;
  auto subImage = game::GameDataServices::Get()->GetFormEditorImage(IMG_TEMPLATE_MENU_BUTTON_SUB);
  if (!subImage) return;
  // Placed at the right end of this column; nextY is the parent's row, or one row lower in
  // auto-slide mode.
  DrawColumn(g, subImage, x + w + (level == 0 ? SubMenu1PlusX : SubMenu2PlusX), nextY, *next, level + 1);
}

// Called from the button's own Draw before that call adds its touch area. The value must match the
// one given to AddTouch there: SHOP, id 8, is 0x30008.
void MenuBase::TouchCheck(BUTTON_ID id) {
  auto view = GameView::GetInstance();
  if (!view->CheckTouch(GameView::ID_KEYUP, 0x30000 | static_cast<int32_t>(id))) return;
  MenuButton* b = GetMenuButton(id);
  // Disabled buttons still register an area, but a touch on one stops here and changes neither the
  // selection nor the pending choice.
  if (!b || !b->IsEnable) return;
  SetSelectPath(id);
  pressedButtonId_ = id;
  // SetSelectPath leaves the flag alone when the index did not change, so touching the remembered
  // first-column button would not open its children without this.
  for (auto& first : listMenuButtons_)
    if (first->ButtonId() == id) isSelectedMenu_[0] = true;
}

// Only a pointer that moved selects, so a pointer resting where the menu
// opens leaves the remembered selection, and keys move it freely after.
void MenuBase::MouseOverCheck(Graphics& g, const MenuButton& button, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (!IsChangeSelectByMouseOver || !mouseMoved_ || !button.IsEnable) return;
  if (!IsEnableMouseOverForEditor || IsForceDisableMouseOver) return;
  // A menu lying under another screen must not follow the pointer.
  if (surface::ScreenHostServices::Get()->TopForm().get() != this) return;
  if (surface::ScreenHostServices::Get()->PrimaryButtonHeld()) return;
  // The pointer is brought into the coordinates the button was drawn in. The right and bottom
  // edges are excluded, so neighbouring rows never both match.
  const int32_t mx = mouseX_ - g.GetOriginX(), my = mouseY_ - g.GetOriginY();
  if (mx < x || mx >= x + w || my < y || my >= y + h) return;
  SetSelectPath(button.ButtonId());
}

void MenuBase::DrawSiteButton(Graphics& g) {
  const bool portrait = IsPortrait();
  bool shown = isVisibleSiteButton_;
  // A SITE entry is drawn as a row only in portrait. In landscape its presence calls up this
  // separate button instead, even when isVisibleSiteButton_ is off.
  if (!portrait)
    for (auto& b : listMenuButtons_) shown = shown || b->OptionId == MenuButton::OPTION_ID::SITE;
  stage::ui::ResourcePack* pack = Pack();
  stage::ui::Seb* seb = pack ? ResourceManagerExtension::SebOf(*pack, SEB_SITE_BUTTON) : nullptr;
  if (!shown || !seb || seb->GetMaxFrame() <= 0) return;
  auto view = GameView::GetInstance();
  const auto r = seb->GetBRect(0, 0);
  const int32_t sw = r.Width, sh = r.Height;
  int32_t x = 0, dy = 0;
  if (portrait) {
    x = PlusPosSiteButtonTate.first, dy = PlusPosSiteButtonTate.second;
  } else {
    x = (view->GetGameWidth() - sw) / 2 + PlusPosSiteButton.first, dy = PlusPosSiteButton.second;
  }
  // Measured up from the bottom edge, so a negative offset raises the button.
  const int32_t y = view->GetGameHeight() + dy - sh;
  ResourceManagerExtension::DrawSebImg(*pack, g, static_cast<float>(x), static_cast<float>(y), SEB_SITE_BUTTON,
                                       ResourceManagerExtension::WrapFrame(loopCounterEx_, seb->GetMaxFrame()), -1);
  textLayoutSite_.SetColor(static_cast<int32_t>(0xFF000000));
  // The caption box is 30 high and is centred on the sprite: with a sprite 40 high it starts 5
  // below the top.
  textLayoutSite_.Draw(g, static_cast<float>(x + 22), static_cast<float>(y + (sh - 30) / 2));
  // The area sends a key click, so touching it acts like pressing the configured key.
  GameView::AddTouch(g, GameView::ID_KEYCLICK, x, y, sw, sh, 0x10000 | static_cast<int32_t>(keyIdForSiteButton_));
}

// Draws one button, handles its touch and pointer checks, and registers its area for later ones.
// The result is its child list when the button is selected and its column is flagged open,
// otherwise null. Hidden buttons return before any of this, so they cannot be touched either.
std::vector<std::shared_ptr<MenuButton>>* MenuButton::Draw(Graphics& g, MenuBase& menu, int32_t x, int32_t y,
                                                           int32_t index, const std::array<int32_t, 3>& selection,
                                                           const ImageRef& image, bool isMostTop, bool isMostBottom,
                                                           int32_t level) {
  if (OptionId == OPTION_ID::SITE && !menu.IsPortrait()) return nullptr;
  if (!IsVisible) return nullptr;
  const auto lv = static_cast<size_t>(level);
  const bool selected = selection[lv] == index;
  bool openParent = false;
  if (!IsEnable) {
    g.SetRenderMode(0, 128);
  } else if (level < 2 && selection[lv + 1] != -1) {
    g.SetRenderMode(0, menu.parentMenuBrightness_);
    openParent = true;
  }
  const int32_t w = image->GetWidth(), h = image->GetHeight() / 2;
  const int32_t bx = x + PlusX;
  // The picture's upper half is the normal state and the lower half the selected one, so a
  // selected button reads from row h.
  g.DrawImage(image, static_cast<float>(bx), static_cast<float>(y), 0, static_cast<float>(selected ? h : 0),
              static_cast<float>(w), static_cast<float>(h));
  // Caption.
  g.SetColor(menu.fontColor_);
  const bool first = level == 0;
  // A sub margin of -1 means the first column's value applies.
  const int32_t left = first || menu.TextMarginLeftSub == -1 ? menu.TextMarginLeft : menu.TextMarginLeftSub;
  int32_t right = first || menu.TextMarginRightSub == -1 ? menu.TextMarginRight : menu.TextMarginRightSub;
  // A count badge stands over the button's right end: the caption keeps to
  // the left of it (a longer caption is made smaller rather than covered).
  if (Num >= 0) right = std::max(right, (first ? menu.NumMargin : menu.NumMarginSub) + MenuBase::NUM_BADGE_WIDTH);
  const auto type = first ? MenuBase::MENU_TYPE::MAIN : MenuBase::MENU_TYPE::SUB;
  const int32_t size = menu.MenuFontSize[type] == -1 ? menu.DefaultFontSize : menu.MenuFontSize[type];
  g.PushFont(size);
  // Laid out again when the box changes too: a button picture not yet
  // loaded reports a stand-in size on its first frame.
  if (text_.GetText() != DispText || textBoxW_ != w - left - right || textBoxH_ != h) {
    // The box is recorded together with the text, so the layout is redone only when one of them
    // differs from the last draw.
    textBoxW_ = w - left - right, textBoxH_ = h;
    text_.SetSize(static_cast<float>(textBoxW_), static_cast<float>(textBoxH_));
    text_.SetText(DispText);
    const auto align = menu.MenuTextHorizontalAlignment[type];
    text_.SetAnchor(align == MenuBase::HorizontalAlignment::Left     ? 33
                    : align == MenuBase::HorizontalAlignment::Center ? 34
                    : align == MenuBase::HorizontalAlignment::Right  ? 36
                                                                     : 32);
  }
  // A SITE caption starts 20 further right to make room for the sprite drawn at bx + 4.
  text_.Draw(g, static_cast<float>(bx + left + (OptionId == OPTION_ID::SITE ? 20 : 0)), static_cast<float>(y));
  g.PopFont();
  stage::ui::ResourcePack* pack = game::GameDataServices::Get()->GetFormEditorPack();
  if (OptionId == OPTION_ID::SITE) {
    stage::ui::Seb* seb = pack ? ResourceManagerExtension::SebOf(*pack, MenuBase::SEB_SITE_BUTTON) : nullptr;
    // Layer 1 is the one drawn here, so the sprite must have at least two.
    if (seb && seb->GetMaxFrame() > 0 && seb->GetLayersNum() > 1) {
      const int32_t frame = stage::ui::Seb::GetRemoveFlipFrame(
          ResourceManagerExtension::WrapFrame(menu.FrameCounter(), seb->GetMaxFrame()));
      const auto r = seb->GetBRect(frame, 1);
      ResourceManagerExtension::DrawSebImg(*pack, g, static_cast<float>(bx + 4),
                                           static_cast<float>(y + (h - r.Height) / 2), MenuBase::SEB_SITE_BUTTON, frame,
                                           -1, 1);
    }
  } else if (const ImageRef& icon = selected ? imgIcon_ : imgIconSelect_) {
    g.DrawImage(icon, static_cast<float>(bx + menu.IconMarginRight),
                static_cast<float>(y + (h - icon->GetHeight()) / 2));
  }
  // Zero still shows a badge; a negative number hides it.
  if (Num >= 0) {
    auto badge = game::GameDataServices::Get()->GetFormEditorImage(MenuBase::IMG_TEMPLATE_MENU_NUM);
    if (badge) {
      const int32_t hb = badge->GetHeight();
      // cx is the badge's right edge. With bx = 0, w = 120 and a margin of 4 it is 116, so the
      // badge spans 92 to 116 and the number sits at its middle, 104.
      const int32_t cx = bx + w - (first ? menu.NumMargin : menu.NumMarginSub);
      const int32_t by = y + (h - hb) / 2;
      Shape::DrawNineSlice(g, badge, static_cast<float>(cx - MenuBase::NUM_BADGE_WIDTH), static_cast<float>(by),
                           MenuBase::NUM_BADGE_WIDTH, static_cast<float>(hb));
      if (pack)
        NumImage::Draw(g, MenuBase::SEB_TEMPLATE_MENU_NUMS, Num, static_cast<float>(cx - 12),
                       static_cast<float>(by + hb / 2), 0, 34, *pack);
    }
  }
  // The hook draws over the caption and badge but under the NEW mark.
  menu.OnDrawButton(g, buttonId_, bx, y);
  if (IsShowNew && pack) {
    if (stage::ui::Seb* seb = ResourceManagerExtension::SebOf(*pack, MenuBase::SEB_TEMPLATE_MENU_NEW)) {
      const int32_t nw = seb->GetBRect().Width;
      ResourceManagerExtension::DrawSebImg(
          *pack, g, static_cast<float>(bx + w - nw - (first ? menu.NewMargin : menu.NewMarginSub)),
          static_cast<float>(y), MenuBase::SEB_TEMPLATE_MENU_NEW,
          ResourceManagerExtension::WrapFrame(menu.FrameCounter(), seb->GetMaxFrame()), -1);
    }
  }
  g.SetRenderMode();
  // Both checks may move the selection in the middle of a draw. The selected flag taken above
  // keeps its value, so this button stays consistent for the frame.
  menu.TouchCheck(buttonId_);
  menu.MouseOverCheck(g, *this, bx, y, w, h);
  int32_t ty = y, th = h, tw = w;
  // The top moves up and the height grows by the same amount, so the lower edge stays put: with a
  // margin of 10, a row of 30 at y = 50 covers 40 to 80.
  if (isMostTop) ty -= menu.TouchMarginTop, th += menu.TouchMarginTop;
  if (isMostBottom) th += menu.TouchMarginBottom;
  if (first) tw += menu.TouchMarginRight;
  GameView::AddTouch(g, GameView::ID_KEYUP, bx, ty, tw, th, 0x30000 | static_cast<int32_t>(buttonId_),
                     Options(first ? TouchOption::FLAG_MAX_PRIORITY : TouchOption::FLAG_TOP_PRIORITY));
  // Only the deepest selection gets the finger; a parent with a selection further right is left
  // out.
  if (selected && !openParent) {
    menu.finger_.IsVisible = true;
    // A quarter of the two-state picture is half a row, so the finger points at the row's middle:
    // 15 down for a picture 60 high.
    menu.finger_.X = bx + w, menu.finger_.Y = y + image->GetHeight() / 4;
  }
  // The list may be empty, in which case the next column simply draws no buttons.
  if (selected && menu.isSelectedMenu_[lv]) return &ListChildren;
  return nullptr;
}

}  // namespace ardel::RuDoviRediro
