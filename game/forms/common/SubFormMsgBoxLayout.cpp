// The layout of SubFormMsgBox.
#include "game/forms/common/SubFormMsgBox.h"
#include "game/forms/layout/Res.h"

namespace ardel::game::layout {

namespace {
// The panel, uid 6, must stand before the text, uid 5, that names it as parent, or LayoutScreen's
// constructor throws. "<0>" is filled from the text row's first argument, the field MSG, which
// SubFormMsgBox binds to msg_.
constexpr Element kMsgBoxRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 6,
     .kind = KIND::NINE_SLICE,
     .parent = 2,
     .place = PLACE::SCREEN_CENTRE,
     .width = 191,
     .height = 59,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_18},
    {.uid = 5,
     .kind = KIND::TEXT_LAYOUT,
     .parent = 6,
     .dx = 7,
     .dy = 5,
     .width = 179,
     .height = 50,
     .text = u"<0>",
     .args = {{SubFormMsgBox::MSG}},
     .lineSpace = 1,
     .anchor = 34},
};
}  // namespace

const Layout kSubFormMsgBox{u"SubFormMsgBox", kMsgBoxRows, Count(kMsgBoxRows), nullptr, 0, 1, 0, 0};

}  // namespace ardel::game::layout
