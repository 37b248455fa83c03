// Drawing of the save-slot screen: the window with its title and page
// arrows, the slots with their contents, and the slot menu; each part
// registers its touch areas while the slots are being chosen.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/templates/MenuBase.h"
#include "game/forms/templates/SaveSlotBase.h"
#include "game/forms/widgets/Shape.h"

#include <cmath>

namespace ardel::RuDoviRediro {
namespace {

using game::MyFormBase;
using surface::GameView;

// Sets bit 16 over the key id, so id 5 becomes 0x10005; the id itself must fit in the lower 16
// bits.
int32_t KeyValue(game::SubFormEx::KeyID k) { return 0x10000 | static_cast<int32_t>(k); }

// The right and bottom edges are outside, so of two buttons that touch, only one contains a
// pointer on their shared edge.
bool Inside(int32_t px, int32_t py, int32_t x, int32_t y, int32_t w, int32_t h) {
  return px >= x && py >= y && px < x + w && py < y + h;
}

}  // namespace

// Works in one pass from back to front: window, title, arrows, slots, footer, menu, then the frame
// and finger. Those two follow the menu because DrawSlot and DrawMenu decide through Focus where
// they go.
void SaveSlotBase::Draw(Graphics& g) {
  auto host = surface::ScreenHostServices::Get();
  auto top = host->TopForm();
  // A screen covered by another draws nothing and so registers no touch areas either.
  if (top.get() != this || listSaveDataInfo_.empty()) return;
  auto view = GameView::GetInstance();
  auto data = game::GameDataServices::Get();
  const int32_t wx = (view->GetGameWidth() - WindowWidth) / 2, wy = (view->GetGameHeight() - WindowHeight) / 2;
  // The pointer in window coordinates.
  const int32_t px = mouseX_ - wx, py = mouseY_ - wy;
  // The screen's one window of the slots' size, with 40-pixel corner chips.
  if (!DrawWindow(g, String::Empty(), 0, nullptr, nullptr, 0, 0, 100, std::nullopt, WindowWidth, WindowHeight, 0, 0, 0,
                  0, 0, 0, 40, 40, 40, 40))
    return;
  // From here on coordinates start at the window's corner, which is why px and py had the corner
  // subtracted. The return above comes before this push, so it has nothing to pop.
  g.PushOrigin(static_cast<float>(wx), static_cast<float>(wy), true);
  const bool choosing = stateSaveSlot_ == SAVE_SLOT_STATE::SELECT_SAVE_SLOT;
  // The focused slot or menu button of this drawing shows the frame and the finger.
  effectSelect_.SetVisible(false);
  finger_.IsVisible = false;

  // Title with the page number.
  String pages = MyFormBase::Replace(MyFormBase::LT(u" <0>/<1>"), u"<0>", String::FromUtf8(std::to_string(page_ + 1)));
  // The numbers go in after LT has translated the pattern, so the text to translate is the same
  // for every page. Page index 0 of 3 records reads 1/3.
  pages = MyFormBase::Replace(pages, u"<1>", String::FromUtf8(std::to_string(listSaveDataInfo_.size())));
  DrawWindowTitle(g, MyFormBase::LT(u"セーブスロット") + pages, WindowWidth);

  // Page arrows.
  if (auto arrows = data->GetFormEditorImage(IMG_ARW_BASE)) {
    const int32_t aw = arrows->GetWidth() / 2, ah = arrows->GetHeight();
    int32_t bob = loopCounterEx_ / 6 % 2;
    // A zero frame count is excluded because it would feed the cosine an infinite or undefined
    // angle. Otherwise the offset swings between plus and minus PageButtonAutoMoveWidth once per
    // PageButtonAutoMoveFrame counts.
    if (IsWindowPageButtonAutoMove && PageButtonAutoMoveFrame != 0)
      bob = game::ScreenInt(PageButtonAutoMoveWidth * std::cos(2 * M_PI * loopCounterEx_ / PageButtonAutoMoveFrame));
    const int32_t s = PlusButtonBetweenX + bob;
    const int32_t ay = PlusPageButtonY + (28 - ah) / 2;
    // s is subtracted on the left and added on the right, so the arrows move apart and together.
    // With a 224 window, 16-pixel arrows and s at 0, they start at 44 and 172.
    const int32_t lx = WindowWidth / 2 - aw / 2 - 60 - s, rx = WindowWidth / 2 + 60 + s;
    g.DrawImage(arrows, static_cast<float>(lx), static_cast<float>(ay), 0, 0, static_cast<float>(aw),
                static_cast<float>(ah));
    g.DrawImage(arrows, static_cast<float>(rx), static_cast<float>(ay), static_cast<float>(aw), 0,
                static_cast<float>(aw), static_cast<float>(ah));
    if (choosing) {
      // The two margins are summed because the area also starts one margin early: left 5 and right
      // 10 give a start 5 pixels before the arrow and 15 more in width.
      const int32_t mw = MarginTouchLeftPageButton + MarginTouchRightPageButton;
      const int32_t mh = MarginTouchTopPageButton + MarginTouchBottomPageButton;
      GameView::AddTouch(g, GameView::ID_KEYCLICK, lx - MarginTouchLeftPageButton, ay - MarginTouchTopPageButton,
                         aw + mw, ah + mh, KeyValue(KeyID::LEFT));
      GameView::AddTouch(g, GameView::ID_KEYCLICK, rx - MarginTouchLeftPageButton, ay - MarginTouchTopPageButton,
                         aw + mw, ah + mh, KeyValue(KeyID::RIGHT));
    }
  }

  g.PushFont(11);
  textLayoutHeader_.Draw(g, static_cast<float>((WindowWidth - 200) / 2), 28 - 6);
  g.PopFont();

  int32_t y = PlusHeaderHeight + 42;
  const int32_t h = PlusSlotHeight + 50;
  // With the default offsets the automatic slot spans 42 to 92 and the manual one 93 to 143;
  // without the automatic slot the manual one starts at 42.
  if (IsShowAutoSlot) {
    DrawSlot(g, y, SLOT_TYPE::AUTO, px, py);
    y += h + 1;
  }
  DrawSlot(g, y, SLOT_TYPE::MANUAL, px, py);
  y += h + PlusFooterHeight;
  g.PushFont(11);
  textLayoutFooter_.Draw(g, static_cast<float>((WindowWidth - 200) / 2), static_cast<float>(y));
  g.PopFont();
  DrawMenu(g, PlusSubMenuY, px, py);
  if (IsShowKeyFocusFrame) effectSelect_.Draw(g);
  if (IsShowKeyFocusFinger) finger_.Draw(g);
  g.PopOrigin();
  MenuBase::TouchEffects().Draw(g);
  g.PushOrigin(0, 0, false);
  SubFormEx::Draw(g);
  g.PopOrigin();
}

void SaveSlotBase::DrawSlot(Graphics& g, int32_t y, SLOT_TYPE slot, int32_t pointerX, int32_t pointerY) {
  auto data = game::GameDataServices::Get();
  const SaveDataInfo* info = PageInfo();
  const bool automatic = slot == SLOT_TYPE::AUTO;
  const bool empty = !info || (automatic ? info->NameAuto.IsNullOrEmpty() : info->Name.IsNullOrEmpty());
  const int32_t x = 12, w = WindowWidth - 24, h = PlusSlotHeight + 50;
  // Read before the hover test below, so the picture's half follows a hover one draw later than
  // the frame does.
  const bool focused = keyFocusSelectSlotId_ == slot;
  auto bg = data->GetFormEditorImage(automatic && empty ? IMG_TEMPLATE_SAVE_SLOT_DISABLE : IMG_TEMPLATE_SAVE_SLOT);
  if (bg) {
    // Two looks lie side by side: a picture 48 wide gives a source x of 0, or 24 for the focused
    // slot.
    const int32_t half = bg->GetWidth() / 2;
    Shape::DrawNineSlice(g, bg, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                         static_cast<float>(h), focused ? half : 0, 0, half, bg->GetHeight());
  }
  if (stateSaveSlot_ == SAVE_SLOT_STATE::SELECT_SAVE_SLOT) {
    GameView::AddTouch(g, GameView::ID_KEYCLICK, x, y, w, h,
                       KeyValue(automatic ? KEY_ID_SLOT_AUTO : KEY_ID_SLOT_MANUAL));
    // Acts only on entering a different slot, which leaves a later focus change alone while the
    // pointer rests.
    if (!IsForceDisableMouseOver && Inside(pointerX, pointerY, x, y, w, h) && mouseOverSlotId_ != slot) {
      mouseOverSlotId_ = slot;
      keyFocusSelectSlotId_ = slot;
    }
    if (keyFocusSelectSlotId_ == slot) Focus(x, y, w, h);
  }
  if (auto icon = data->GetFormEditorImage(automatic ? IMG_SAVE_SLOT_AUTO : IMG_SAVE_SLOT))
    g.DrawImage(icon, 18, static_cast<float>(y + 2));
  if (automatic) {
    g.PushFont(8);
    g.SetColor(static_cast<int32_t>(0xFFFFE678));
    g.DrawStringBold(u"AUTO", 20, static_cast<float>(y + 14), static_cast<int32_t>(0xFF60432D), 17);
    g.PopFont();
  }
  DrawSlotContent(g, x, y, w, h, automatic);
}

void SaveSlotBase::DrawSlotContent(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, bool automatic) {
  const SaveDataInfo* info = PageInfo();
  if (!info) return;
  const String& name = automatic ? info->NameAuto : info->Name;
  g.SetColor(FontColorContent);
  const float cx = static_cast<float>(x + w / 2 + PlusContentTextX + 12);
  if (name.IsNullOrEmpty()) {
    g.PushFont(12);
    g.DrawString(MyFormBase::LT(automatic ? u"中断データなし" : u"空きスロット"), cx, static_cast<float>(y + h / 2),
                 34);
    g.PopFont();
    return;
  }
  g.PushFont(11);
  g.DrawString(name, cx, static_cast<float>(y + 10), 34);
  g.PopFont();
  if (info->IsRoundPlay) {
    g.PushFont(8);
    textLayoutCleared_.Draw(g, static_cast<float>(x + w - textLayoutCleared_.GetTextWidth() - 6),
                            static_cast<float>(y + 2));
    g.PopFont();
  }
  g.PushFont(10);
  g.DrawString(DateText(automatic), static_cast<float>(x + 6), static_cast<float>(y + h - 20), 17);
  const int64_t money = automatic ? info->MoneyAuto : info->Money;
  if (!(money == 0 && IsHideMoneyByZeroValue)) {
    // The first form translates the number's placeholder and the unit together, so a translation
    // can put the unit in front; the second always puts the unit behind.
    const String amount = IsUseOtherUnitTextFormat
                              ? MyFormBase::Replace(MyFormBase::LT(u"<0>" + MoneyUnitName), MyFormBase::Comma(money))
                              : MyFormBase::Comma(money) + MyFormBase::LT(MoneyUnitName);
    g.DrawString(amount, static_cast<float>(x + w - 6), static_cast<float>(y + h - 20), 16 + 4);
  }
  g.PopFont();
}

void SaveSlotBase::DrawMenu(Graphics& g, int32_t windowY, int32_t pointerX, int32_t pointerY) {
  const SaveDataInfo* info = PageInfo();
  const bool occupied = info && !info->Name.IsNullOrEmpty();
  // With IsAlwaysShowMenu an occupied manual slot is enough in either state; otherwise the state
  // alone decides.
  if (!(IsAlwaysShowMenu ? occupied : stateSaveSlot_ == SAVE_SLOT_STATE::SELECT_MENU)) return;
  auto view = GameView::GetInstance();
  auto data = game::GameDataServices::Get();
  // The area covers the whole screen, hence the reset origin, and is registered before the
  // buttons' own areas.
  if (IsCloseMenuTouchOutside && !IsAlwaysShowMenu) {
    g.PushOrigin(0, 0, false);
    GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, view->GetGameWidth(), view->GetGameHeight(),
                       KeyValue(KEY_ID_CLOSE));
    g.PopOrigin();
  }
  // Comes after the slots and before the buttons, so the slots are dimmed and the buttons stay
  // bright.
  if (IsDarkBgOnShowMenu) {
    g.PushOrigin(0, 0, false);
    g.FillRect(0, 0, static_cast<float>(view->GetGameWidth()), static_cast<float>(view->GetGameHeight()),
               static_cast<int32_t>(0x80000000));
    g.PopOrigin();
  }
  static const char16_t* const kCaptions[] = {u"続きから", u"最初から", u"削除する"};
  // Runs parallel to kCaptions, and the index is also the value of keyFocusSelectMenuId_; reorder
  // both tables together.
  static constexpr KeyID kKeys[] = {KEY_ID_CONTINUE, KEY_ID_NEWGAME, KEY_ID_DELETE};
  const int32_t bx = WindowWidth - MenuButtonWidth - 16;
  // With the defaults the first button starts at 164 - 22 - 18 = 124, and each next one lies 22
  // lower.
  int32_t by = windowY + WindowHeight - MenuButtonHeight - 18;
  g.PushFont(11);
  for (int32_t i = 0; i < maxMenuButtonNum_; ++i, by += MenuButtonHeight) {
    const bool focused = keyFocusSelectMenuId_ == i;
    auto img = data->GetFormEditorImage(focused ? IMG_TEMPLATE_SAVE_SLOT_BUTTON_SELECT : IMG_TEMPLATE_SAVE_SLOT_BUTTON);
    if (img)
      Shape::DrawNineSlice(g, img, static_cast<float>(bx), static_cast<float>(by), static_cast<float>(MenuButtonWidth),
                           static_cast<float>(MenuButtonHeight));
    g.SetColor(FontColorContent);
    g.DrawString(MyFormBase::LT(kCaptions[i]), static_cast<float>(bx + MenuButtonWidth / 2),
                 static_cast<float>(by + MenuButtonHeight / 2), 34);
    int32_t tx = bx - MarginTouchSubMenu.x, ty = by,
            tw = MenuButtonWidth + MarginTouchSubMenu.x + MarginTouchSubMenu.width, th = MenuButtonHeight;
    // Only the outer edges grow, so neighbouring areas do not overlap: by default they span 114 to
    // 146, 146 to 168 and 168 to 200.
    if (i == 0) ty -= MarginTouchSubMenu.y, th += MarginTouchSubMenu.y;
    if (i == 2) th += MarginTouchSubMenu.height;
    GameView::AddTouch(g, GameView::ID_KEYCLICK, tx, ty, tw, th, KeyValue(kKeys[i]));
    if (Inside(pointerX, pointerY, bx, by, MenuButtonWidth, MenuButtonHeight) && mouseOverMenuId_ != i) {
      mouseOverMenuId_ = i;
      keyFocusSelectMenuId_ = i;
    }
    if (keyFocusSelectMenuId_ == i) Focus(bx, by, MenuButtonWidth, MenuButtonHeight);
  }
  g.PopFont();
}

void SaveSlotBase::Focus(int32_t x, int32_t y, int32_t w, int32_t h) {
  effectSelect_.SetVisible(true);
  effectSelect_.SetPos(static_cast<float>(x), static_cast<float>(y), w, h);
  finger_.IsVisible = true;
  // A slot at 12, 93 with height 50 puts the finger at 12, 118.
  finger_.X = x, finger_.Y = y + h / 2;
}

}  // namespace ardel::RuDoviRediro
