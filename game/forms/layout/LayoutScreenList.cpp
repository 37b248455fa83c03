// The scroll lists of a table-driven screen: the list area and its touch
// rectangle, the scroll bar shown (and scrolling allowed) only while the
// rows exceed the visible lines, the cells walked up to the visible count
// and drawn from the row template only where they meet the list area, the
// tabs from the tab template with their touch areas, the selection effect,
// the list's focus rectangle and the mouse-over of rows and tabs.
#include <algorithm>
#include <cstdint>

#include "framework/graphics/Graphics.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/Rect.h"

namespace ardel::game {

using layout::KIND;
using surface::GameView;

namespace {
int32_t Opaque(int32_t rgb) { return static_cast<int32_t>(0xFF000000u | (static_cast<uint32_t>(rgb) & 0xFFFFFFu)); }
}  // namespace

void LayoutScreen::DrawList(Graphics& g, ElementState& e) {
  ListState* s = ListByUid(e.def->uid);
  if (!s || !s->list) return;
  auto& list = *s->list;
  const auto& d = *s->def;
  const int32_t columns = std::max<int32_t>(1, d.columns);
  const int32_t w = d.cellWidth * list.dispXNum(), h = d.cellHeight * list.dispYNum();
  list.IsDrawedThisFrame = true;
  list.SetStartTouchId(0);
  const int32_t ox = g.GetOriginX(), oy = g.GetOriginY();
  list.SetTouchRect(RuDoviRediro::Rect(e.x + ox, e.y + oy, w, h), keyFocus_->isVisible_);
  // Scrolling (and, unless the bar always shows, the bar) only while the
  // rows exceed the visible lines.
  const bool scrolls = d.horizontal ? s->rows > list.dispXNum() : (s->rows + columns - 1) / columns > list.dispYNum();
  if (d.barAlways) {
    list.SetEnableScrollBar(scrolls);
  } else if (list.IsDrawScrollBar() != scrolls) {
    list.SetDrawsScrollBar(scrolls);
  }
  if (list.IsDrawScrollBar() && (scrolls || d.barAlways)) {
    const float bx = static_cast<float>(d.horizontal ? e.x : e.x + w + d.barOffset);
    const float by = static_cast<float>(d.horizontal ? e.y + h + d.barOffset : e.y);
    list.DrawScrollBar(g, bx, by, Opaque(d.barColor), Opaque(d.barBorder), Opaque(d.barBackground), 4, 4, 4, 4);
  }
  const bool top = IsTopForm();
  if (top) list.AddTouch(g, isExistWindow_);
  if (d.tabTemplate != layout::NONE && d.tabNum > 0) DrawTabs(g, *s, e);
  DrawCells(g, *s, e);
  if (d.listFrame) {
    g.SetColor(d.frameColor);
    g.DrawRect(static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(w - 1), static_cast<float>(h - 1));
  }
  list.Draw(g, true, waitSelectCounter_ == 0, static_cast<float>(e.x), static_cast<float>(e.y), w, h);
  // A list with tabs stands for its tabs too, also while the tab shown is
  // empty: the focus stays on them, and Return there chooses the tab.
  if (keyFocus_ && (s->rows > 0 || d.tabNum > 0) && !d.noFocus) {
    using RuDoviRediro::KeyFocusRect;
    using C = KeyFocusRect::CUSTOM_KEY_ID;
    const KeyID none = KeyID::MAX;
    keyFocus_->Add(KeyFocusRect(static_cast<float>(e.x + ox), static_cast<float>(e.y + oy), d.cellWidth, d.cellHeight,
                                d.uid, &list, none, C::MAX, -1, false, false, KeyFocusRect::OPTION::NONE, false, false,
                                none, C::MAX, none, C::MAX, false, true, true, true, true, false, false,
                                KeyFocusRect::FINGER_POS::AUTO, 100));
  }
  // The pointer moved onto a row moves the list's focus there (and reports
  // the row); moved over a tab, it chooses the tab. Rows that come under a
  // resting pointer (a tab chosen, the list scrolled by the keys) take
  // nothing from the keys. A move counts from where the list last looked,
  // so a pointer that moved while the list scrolled or another screen lay
  // over it still takes the row it came to rest on.
  if (!d.mouseOver || !IsEnableMouseOverForEditor || IsForceDisableMouseOver || !top) return;
  const int32_t mx = mouseX_ - ox, my = mouseY_ - oy;
  const bool inList = mx >= e.x && mx < e.x + w && my >= e.y && my < e.y + h;
  const bool looks = inList && !list.IsScrolling() && !IsOnScrollDraging;
  const bool moved = mx != s->hoverX || my != s->hoverY;
  if (looks || !inList) s->hoverX = mx, s->hoverY = my;
  if (looks && moved) {
    const int32_t col = (mx - e.x - (d.horizontal ? list.GetScroll() : 0)) / std::max<int16_t>(d.cellWidth, 1);
    const int32_t line = d.horizontal ? 0 : (my - e.y - list.GetScroll()) / std::max<int16_t>(d.cellHeight, 1);
    const int32_t id = d.horizontal ? col : line * columns + col;
    if (id >= 0 && id < s->rows && id != s->mouseOverId) {
      s->mouseOverId = id;
      MouseOverUid = d.uid;
      list.SetKeyFocusMode(ScrollList::KEY_FOCUS_MODE::LIST);
      list.SetKeyFocusId(id);
      PreOnChangeSelectScrollList(id);
    }
  } else if (!inList) {
    s->mouseOverId = -1;
  }
  if (d.tabNum > 0 && isChangedMousePos_ && my < e.y && my >= e.y - d.tabHeight && mx >= e.x && mx < e.x + w) {
    const int32_t tab = (mx - e.x) / std::max(1, w / d.tabNum);
    if (tab >= 0 && tab < d.tabNum && tab != list.SelectingTabId() && &*s == lists_.data()) {
      list.SetSelectingTabId(tab);
      OnSelectedTab0(tab);
    }
  }
}

// The cells: the row count raised to the table's least count and rounded up
// to whole lines, each drawn where it meets the list area, inside a clip
// from the screen's left edge to the game width over the list's height.
void LayoutScreen::DrawCells(Graphics& g, ListState& s, ElementState& e) {
  auto& list = *s.list;
  const auto& d = *s.def;
  const int32_t columns =
      d.horizontal ? std::max(1, std::max<int32_t>(s.rows, d.minCells)) : std::max<int32_t>(1, d.columns);
  const int32_t w = d.cellWidth * list.dispXNum(), h = d.cellHeight * list.dispYNum();
  int32_t cells = std::max<int32_t>(s.rows, d.minCells);
  cells = (cells + columns - 1) / columns * columns;
  const int32_t selected = list.GetSelectId(false);
  auto view = GameView::GetInstance();
  g.PushClip(static_cast<float>(-g.GetOriginX()), static_cast<float>(e.y + 1), static_cast<float>(view->GetGameWidth()),
             static_cast<float>(h - 1));
  const int32_t rowIndex = d.rowTemplate == layout::NONE ? -1 : indexByUid_[static_cast<size_t>(d.rowTemplate)];
  for (int32_t id = 0; id < cells; ++id) {
    const int32_t along = d.horizontal ? list.GetScroll() : 0;
    const int32_t cx = e.x + along + d.cellWidth * (id % columns);
    const int32_t cy = e.y + (d.horizontal ? 0 : list.GetScroll()) + d.cellHeight * (id / columns);
    if (cx + d.cellWidth <= e.x) continue;
    if (cy + d.cellHeight <= e.y || cy >= e.y + h || cx >= e.x + w) continue;
    row_ = id;
    rowSelected_ = id == selected;
    rowOutOfRange_ = id >= s.rows;
    if (d.cellBackground) {
      g.SetColor(rowSelected_ ? d.selectedColor : d.otherColor);
      g.FillRect(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(d.cellWidth),
                 static_cast<float>(d.cellHeight));
    }
    if (d.cellFrame) {
      g.SetColor(d.frameColor);
      g.DrawRect(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(d.cellWidth - 1),
                 static_cast<float>(d.cellHeight - 1));
    }
    if (rowIndex >= 0) DrawTemplate(g, rowIndex, cx, cy, d.cellWidth, d.cellHeight);
  }
  row_ = -1, rowSelected_ = rowOutOfRange_ = false;
  g.PopClip();
}

// The tabs above the list, each a share of the list's width drawn from the
// tab template (tab t reads entry t of its fields), with a touch area
// reaching above the tab whose value is the rows plus the tab.
void LayoutScreen::DrawTabs(Graphics& g, ListState& s, ElementState& e) {
  const auto& d = *s.def;
  const int32_t w = d.cellWidth * s.list->dispXNum();
  const int32_t tw = w / d.tabNum;
  const int32_t tabIndex = indexByUid_[static_cast<size_t>(d.tabTemplate)];
  const bool top = IsTopForm() && isTouchEnableEx_;
  for (int32_t t = 0; t < d.tabNum; ++t) {
    const int32_t x = e.x + tw * t, y = e.y - d.tabHeight;
    row_ = t;
    rowSelected_ = t == s.list->SelectingTabId();
    rowOutOfRange_ = false;
    DrawTemplate(g, tabIndex, x, y, tw, d.tabHeight);
    if (top)
      GameView::AddTouch(g, GameView::ID_KEYCLICK, x, y - d.tabTouchAbove, tw, d.tabHeight + d.tabTouchAbove,
                         RuDoviRediro::Key::VALUE_KEY_SCROLL_LIST | (s.rows + t));
  }
  row_ = -1, rowSelected_ = rowOutOfRange_ = false;
}

// One cell or tab: the template element takes the cell's place and size,
// then its subtree draws as the walk draws.
void LayoutScreen::DrawTemplate(Graphics& g, int32_t templateIndex, int32_t x, int32_t y, int32_t w, int32_t h) {
  auto& t = elements_[static_cast<size_t>(templateIndex)];
  t.x = x, t.y = y;
  t.drawn = ElementState::Drawn{};
  t.drawn.width = w, t.drawn.height = h, t.drawn.text = &t.text;
  t.shownThisFrame = true;
  // The template itself is placed: its children draw below it.
  for (int32_t i = templateIndex + 1; i < t.subtreeEnd; ++i) elements_[static_cast<size_t>(i)].shownThisFrame = false;
  DrawElements(g, templateIndex + 1, t.subtreeEnd);
}

}  // namespace ardel::game
