// The rows the three dialog layouts share: they differ only in whether the
// "いいえ" button shows, where the first button sits and what it says.
#pragma once

#include <array>

#include "game/forms/common/SubFormDialog.h"
#include "game/forms/layout/LayoutTable.h"
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"

namespace ardel::game::layout {

// Rows refer to their parent by uid, and each stands after its parent in the returned array. The
// array's size is fixed, so a new row needs the count raised as well.
constexpr std::array<Element, 10> DialogRows(bool oneButton) {
  constexpr auto key0 = static_cast<int16_t>(RuDoviRediro::Key::ID::_0);
  constexpr auto key1 = static_cast<int16_t>(RuDoviRediro::Key::ID::_1);
  Element root{};
  root.uid = 2, root.kind = KIND::ROOT, root.dx = -42, root.dy = -85, root.width = 240, root.height = 300;
  Element window{};
  window.uid = 3, window.kind = KIND::WINDOW, window.parent = 2, window.width = 240, window.height = 166;
  window.text = u"メッセージ";
  Element yes{};
  yes.uid = 10, yes.kind = KIND::NINE_SLICE, yes.parent = 3, yes.place = PLACE::BOTTOM_CENTRE;
  // A lone button sits about the centre. Two stand at -60 and 60, which leaves 40 between buttons
  // 80 wide. Their keys _0 and _1 are what SubFormDialogSub::OnTouch takes as yes and no.
  yes.dx = oneButton ? 1 : -60, yes.dy = -5, yes.width = 80, yes.height = 34, yes.key = key0;
  yes.touchLeft = 20, yes.touchTop = 60, yes.touchGrowW = 30, yes.touchGrowH = 110, yes.focusUid = 10;
  yes.image = Res::RESWINDOW_IMG::BUTTON_01, yes.pressedImage = Res::RESWINDOW_IMG::BUTTON_01_A;
  Element yesText{};
  yesText.uid = 7, yesText.kind = KIND::TEXT_LAYOUT, yesText.parent = 10, yesText.place = PLACE::CENTRE;
  yesText.width = 60, yesText.height = 17, yesText.text = oneButton ? u"OK" : u"はい", yesText.anchor = 34;
  Element yesMark{};
  yesMark.uid = 13, yesMark.kind = KIND::SPRITE, yesMark.parent = 10, yesMark.dx = -3, yesMark.dy = -10;
  // The size of 20 and the scale of 67 are repeated in SubFormDialog.cpp, where OnDrawData centres
  // the mark; change them together.
  yesMark.width = 20, yesMark.height = 20, yesMark.scale = 67;
  yesMark.sebId = 3, yesMark.image = 12;  // the framework's own sprite set, by number
  // A copy, so changes to the first button's height, images or dy carry over to this one unless
  // they are set again below.
  Element no = yes;
  // With one button the row stays in the table and is merely not visible, so both variants keep
  // the same ten rows and uids.
  no.uid = 11, no.dx = 60, no.key = key1, no.focusUid = 11, no.visible = !oneButton;
  no.touchLeft = 15, no.touchGrowW = 35;
  Element noText = yesText;
  noText.uid = 9, noText.parent = 11, noText.height = 18, noText.text = u"いいえ";
  Element noMark = yesMark;
  noMark.uid = 15, noMark.parent = 11, noMark.dx = -2, noMark.frame = 1;
  Element panel{};
  panel.uid = 12, panel.kind = KIND::NINE_SLICE, panel.parent = 3, panel.dx = 8, panel.dy = 29;
  panel.width = 223, panel.height = 96, panel.image = Res::RESWINDOW_IMG::NINE_SLICE_18;
  Element msg{};
  msg.uid = 6, msg.kind = KIND::TEXT_LAYOUT, msg.parent = 12, msg.dx = 9, msg.dy = 5, msg.width = 208;
  // The "<0>" is filled from args[0], the MSG field, which SubFormDialog binds to its msg_.
  msg.height = 82, msg.text = u"<0>", msg.args[0] = {SubFormDialog::MSG}, msg.lineSpace = 1, msg.anchor = 34;
  return {root, window, yes, yesText, yesMark, no, noText, noMark, panel, msg};
}

}  // namespace ardel::game::layout
