// Drawing of the settings window: the outside areas, the window with its
// title, the rows of items with their arrows or radio buttons, and the
// explanation of the selected item.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/templates/SettingBase.h"
#include "game/forms/widgets/Shape.h"

#include <string>

namespace ardel::RuDoviRediro {
namespace {

using surface::GameView;

// The item areas pass ItemId * 10 plus a part number: 0 for the name, 1 and 2 for the left and
// right arrow, 1 to n for the radio buttons. The second button of ROTATION (2) thus reports 22.
// VALUE_OUTSIDE (7) and VALUE_INSIDE (8) fall into the ten of BGM, which uses only 0 to 2 as a
// spin button. An item with more than nine buttons would run into the values of the next one.
void Area(stage::ui::Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value) {
  GameView::AddTouch(g, GameView::ID_KEYDOWN, x, y, w, h, 0x30000 | value);
}

std::shared_ptr<stage::ui::Image> Picture(int32_t id) { return game::GameDataServices::Get()->GetFormEditorImage(id); }

}  // namespace

void SettingBase::Draw(Graphics& g) {
  SubFormEx::Draw(g);
  auto view = GameView::GetInstance();
  // The 64 is the header (28), the explanation (32) and 4 pixels of spacing, and has to agree with
  // WindowHeight(). Six rows of 26 give h = 156 and H = 220.
  const int32_t h = MaxDispItemNum * ItemHeight, H = h + 64;
  g.PushOrigin(0, 0, false);
  if (subFormBg_) subFormBg_->Draw(g);
  const int32_t gw = view->GetGameWidth(), gh = view->GetGameHeight();
  // Centres the window; with H = 220 in a view 400 high, t is 90.
  const int32_t t = (gh - H) / 2, s = (gw - WindowWidth) / 2;
  // Four strips surround the window without covering it: full-width ones above and below, and two
  // of height H at the sides.
  if (IsBackOnTouchOutside) {
    Area(g, 0, 0, gw, t, VALUE_OUTSIDE);
    Area(g, 0, h + t + 64, gw, gh - h - t - 64, VALUE_OUTSIDE);
    Area(g, 0, t, s, H, VALUE_OUTSIDE);
    Area(g, s + WindowWidth, t, gw - s - WindowWidth, H, VALUE_OUTSIDE);
  }
  // The screen's one window of the list's size.
  if (!DrawWindow(g, String::Empty(), 0, nullptr, nullptr, 0, 0, 100, std::nullopt, WindowWidth, H)) {
    // Only the outer origin has been pushed at this point, so a single pop balances it.
    g.PopOrigin();
    return;
  }
  windowX_ = s, windowY_ = t;
  g.PushOrigin(static_cast<float>(s), static_cast<float>(t), true);
  DrawWindowTitle(g, game::MyFormBase::LT(u"設定"), WindowWidth);
  auto bg = Picture(IMG_TEMPLATE_SETTING_BG);
  const Rect items = ItemArea(), explain = ExplainArea();
  if (bg)
    Shape::DrawNineSlice(g, bg, static_cast<float>(items.x), static_cast<float>(items.y),
                         static_cast<float>(items.width), static_cast<float>(items.height));
  g.PushFont(MyFontSize);
  // The pointer in window coordinates.
  const int32_t mx = mouseX_ - s, my = mouseY_ - t;
  // y is the middle line of a row, not its top. With rows of 26 the first lies at 13 + 28 = 41,
  // and the items draw upwards and downwards from it.
  int32_t y = ItemHeight / 2 + WINDOW_HEADER_H;
  const int32_t count = static_cast<int32_t>(ListSettingItems.size());
  for (int32_t i = startDispItemId_; i < count && i < startDispItemId_ + MaxDispItemNum; ++i, y += ItemHeight) {
    auto item = ListSettingItems[static_cast<size_t>(i)];
    item->Draw(g, 12, y, item->ItemId == ItemIdSelect, ItemHeight, WindowWidth, mx, my);
  }
  if (bg)
    Shape::DrawNineSlice(g, bg, static_cast<float>(explain.x), static_cast<float>(explain.y),
                         static_cast<float>(explain.width), static_cast<float>(explain.height));
  // Looked up after the rows, because drawing a row can move the selection to the item under the
  // pointer. The explanation then follows in the same frame, while the highlight, decided before
  // the row was drawn, follows in the next.
  if (SettingItem* selected = Item(ItemIdSelect)) {
    textLayoutExplain_.SetLineSpace(1);
    textLayoutExplain_.SetColor(selected->IsLocked ? FontColorExplainLock : FontColorExplain);
    textLayoutExplain_.SetText(selected->IsLocked ? selected->ExplainLock : selected->Explain);
    textLayoutExplain_.Draw(g, 8, static_cast<float>(explain.y));
  }
  g.PopFont();
  if (scrollBar_) scrollBar_->Draw(g, static_cast<float>(WindowWidth - 16), 32, 8, 8, 8, 8);
  touchEffectManager_.Draw(g);
  // Two pops for the two origins: the window's own and the outer one.
  g.PopOrigin();
  g.PopOrigin();
}

bool SettingItem::Draw(Graphics& g, int32_t x, int32_t y, bool isSelecting, int32_t itemHeight, int32_t windowWidth,
                       int32_t mouseX, int32_t mouseY) {
  const int32_t base = static_cast<int32_t>(ItemId) * 10;
  const int32_t cw = NAME_WIDTH, ch = NAME_HEIGHT;
  if (isSelecting)
    g.FillRect(static_cast<float>(x - 4), static_cast<float>(y - 10), static_cast<float>(cw + 4),
               static_cast<float>(ch), settingBase_->ColorItemNameSelectBg);
  textLayoutName_.Draw(g, static_cast<float>(x), static_cast<float>(y - 10));
  Area(g, x - 2, y - 8, cw + 4, ch, base);
  // The pointer selects an item only when it differs from the last one hovered. Without that test
  // a resting pointer would take the selection back each frame after a key had moved it.
  if (mouseX >= x && mouseY >= y - 10 && mouseX < x + cw + 4 && mouseY < y - 10 + ch &&
      settingBase_->ItemIdMouseOver != ItemId) {
    settingBase_->ItemIdMouseOver = ItemId;
    settingBase_->ItemIdSelect = ItemId;
  }
  if (ItemType == ITEM_TYPE::SPIN_BUTTON) DrawSpinButton(g, x + 50, y, isSelecting, itemHeight, windowWidth);
  if (ItemType == ITEM_TYPE::RADIO_BUTTON) DrawRadioButton(g, x + 50, y, windowWidth);
  return true;
}

// Lays out the left arrow, the number and the right arrow from x rightwards. The arrow picture
// holds both arrows side by side, each aw wide.
void SettingItem::DrawSpinButton(Graphics& g, int32_t x, int32_t y, bool isSelecting, int32_t itemHeight,
                                 int32_t windowWidth) {
  const int32_t base = static_cast<int32_t>(ItemId) * 10;
  auto arrows = Picture(SettingBase::IMG_ARW_BASE);
  // Without the picture the sizes are 0, so the number and the touch areas are still placed.
  const int32_t iw = arrows ? arrows->GetWidth() : 0, ih = arrows ? arrows->GetHeight() : 0, aw = iw / 2;
  // r is the gap between the two arrows; a window without a scroll bar gives them 6 pixels more. A
  // width of 236 without a bar gives 104.
  const int32_t r = settingBase_->IsDispScrollBar() ? windowWidth - 138 : windowWidth - 138 + 6;
  if (arrows) {
    if (SelectingValue == 0) g.SetRenderMode(Graphics::OP_ADD, DISENABLE_ALPHA_RATE);
    g.DrawImage(arrows, static_cast<float>(x), static_cast<float>(y - ih / 2), 0, 0, static_cast<float>(aw),
                static_cast<float>(ih));
    g.SetRenderMode();
  }
  // At 0 the arrow is dimmed and gets no touch area, so a press there reports nothing for this
  // item. The area reaches 30 pixels past the arrow towards the number, for an easier hit.
  if (SelectingValue > 0) Area(g, x, y - itemHeight / 2, aw + 30, itemHeight, base + 1);
  // The middle of the whole span from x to x + r + iw. With r = 104 and iw = 20 the number stands
  // at x + 62, and the right arrow starts at x + 114.
  const int32_t cx = x + (iw + r) / 2;
  const String text = String::FromUtf8(std::to_string(SelectingValue));
  if (isSelecting) {
    const int32_t tw = g.StringWidth(text), th = g.GetFont().GetHeight();
    g.FillRect(static_cast<float>(cx - (tw + 4) / 2), static_cast<float>(y - (th + 4) / 2), static_cast<float>(tw + 4),
               static_cast<float>(th + 4), settingBase_->ColorItemNameSelectBg);
  }
  g.SetColor(settingBase_->FontColorItemValue);
  g.DrawString(text, static_cast<float>(cx), static_cast<float>(y), 34);
  const int32_t px = x + r + iw / 2;
  if (arrows) {
    if (SelectingValue >= MaxValueNum) g.SetRenderMode(Graphics::OP_ADD, DISENABLE_ALPHA_RATE);
    g.DrawImage(arrows, static_cast<float>(px), static_cast<float>(y - ih / 2), static_cast<float>(aw), 0,
                static_cast<float>(aw), static_cast<float>(ih));
    g.SetRenderMode();
  }
  if (SelectingValue < MaxValueNum) Area(g, px - 30, y - itemHeight / 2, aw + 30, itemHeight, base + 2);
}

void SettingItem::DrawRadioButton(Graphics& g, int32_t x, int32_t y, int32_t windowWidth) {
  const int32_t base = static_cast<int32_t>(ItemId) * 10;
  const int32_t n = static_cast<int32_t>(ListRadioButtonTexts.size());
  // Also keeps the division by n below from dividing by zero.
  if (n == 0) return;
  // Two buttons in a window of 236 without a scroll bar get c = 158 / 2 = 79. Each is drawn 78
  // wide and the next starts 80 further on, which leaves a gap of 2.
  const int32_t c = (settingBase_->IsDispScrollBar() ? windowWidth - 84 : windowWidth - 84 + 6) / n;
  int32_t bx = x + 2;
  // A locked item's buttons at alpha 128: half their own colour over half of
  // what lies behind (a replace at that ratio would only darken them).
  if (IsLocked) g.SetRenderMode(Graphics::OP_ADD, DISENABLE_ALPHA_RATE);
  // k counts from 1 because base + 0 belongs to the name's touch area, while SelectingValue counts
  // from 0; hence the k - 1 below.
  for (int32_t k = 1; k <= n; ++k, bx += c + 1) {
    const bool chosen = SelectingValue == k - 1;
    if (auto img = Picture(chosen ? SettingBase::IMG_TEMPLATE_SETTING_BUTTON_SELECT
                                  : SettingBase::IMG_TEMPLATE_SETTING_BUTTON))
      Shape::DrawNineSlice(g, img, static_cast<float>(bx), static_cast<float>(y - 10), static_cast<float>(c - 1), 20);
    g.SetColor(settingBase_->FontColorItemValue);
    g.DrawString(ListRadioButtonTexts[static_cast<size_t>(k - 1)], static_cast<float>(bx + (c - 1) / 2),
                 static_cast<float>(y), 34);
    Area(g, bx, y - 10, c - 1, 20, base + k);
  }
  g.SetRenderMode();
}

}  // namespace ardel::RuDoviRediro
