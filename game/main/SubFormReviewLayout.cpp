// The layout of SubFormReview: the window "レビュー", the celebration scene
// with the residents' thanks uncovered from the top, the review button and
// the request under it.
#include "game/forms/layout/Res.h"
#include "game/main/SubFormReview.h"

namespace ardel::game::layout {
namespace review {
using F = SubFormReview::FIELD;
using W = Res::RESWINDOW_IMG;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 216, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"レビュー"},
    {.uid = 5, .kind = KIND::CLIP, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 29, .width = 226, .height = 135},
    {.uid = 4, .kind = KIND::IMAGE, .parent = 5, .place = PLACE::CENTRE, .dy = -6, .width = 260, .height = 140,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_RANKUP_00},
    {.uid = 11, .kind = KIND::SPRITE, .parent = 4, .dx = 140, .dy = 64, .pack = PACK::EVENT,
     .sebId = Res::RESEVENT_SEB::CONTEST_MC, .anim = ANIM::LOOP},
    {.uid = 15, .kind = KIND::SPRITE, .parent = 4, .dx = 67, .dy = 60, .pack = PACK::EVENT,
     .sebId = Res::RESEVENT_SEB::MINI_EVENT_ICON_07, .anim = ANIM::LOOP},
    {.uid = 16, .kind = KIND::SPRITE, .parent = 4, .dx = 63, .dy = 108, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_HISYO_AUSPICIOUS, .anim = ANIM::LOOP},
    {.uid = 17, .kind = KIND::SPRITE, .parent = 4, .dx = 184, .dy = 107, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_03, .sebId = Res::RESGAME_SEB::CHARA_HAKUSYU, .flipMode = 1, .frameRef = {F::CLAP_FRAME}},
    {.uid = 20, .kind = KIND::TEXT_LAYOUT, .parent = 4, .place = PLACE::CENTRE, .dy = -29, .width = 157,
     .height = 50, .text = u"すばらしい町を作ってくれて\nありがとうと住民たちが\n言っています。", .fontSize = 10,
     .anchor = 34, .reveal = REVEAL::TIMED},
    {.uid = 7, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 55, .dy = 183, .width = 128, .height = 30, .key = 1,
     .focusUid = 7, .pack = PACK::WINDOW, .image = W::NINE_SLICE_07, .chips = 10},
    {.uid = 9, .kind = KIND::SPRITE, .parent = 7, .dx = 5 + 10, .dy = 15, .pack = PACK::FORM_EDITOR,
     .sebId = Res::RESFORMEDITOR_SEB::SITE_BUTTON, .anim = ANIM::LOOP},
    {.uid = 12, .kind = KIND::TEXT, .parent = 7, .place = PLACE::CENTRE, .dx = 14, .width = 98, .height = 18,
     .text = u"レビューする", .fontSize = 12, .anchor = 33, .inBox = true},
    {.uid = 10, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 130, .width = 229,
     .height = 48, .pack = PACK::WINDOW, .image = W::NINE_SLICE_00, .chips = 10},
    {.uid = 18, .kind = KIND::TEXT, .parent = 10, .place = PLACE::CENTRE, .dy = -1, .width = 212, .height = 37,
     .text = u"よかったらストアでレビューしてね", .fontSize = 10, .anchor = 34, .inBox = true},
};
// clang-format on
}  // namespace review

// Lays out the review window as one static tree, with no timeline frames and no lists. Scene image
// 4 is 260 x 140 inside the 226 x 135 clip 5, so its edges are cut off, and the residents and
// their thanks hang from the image and move with it. Resident 17 takes its frame from CLAP_FRAME,
// which Update steps, while the other sprites loop on their own. Button 7 carries key 1, which
// OnTouch answers as KeyID::_1. Request box 10 starts at 130 and so overlaps the clip, which ends
// at 29 + 135 = 164. The window size repeats that of element 3.
const Layout kSubFormReview{.name = u"SubFormReview",
                            .elements = review::kRows,
                            .elementCount = CountOf(review::kRows),
                            .windowWidth = 240,
                            .windowHeight = 216,
                            .maxEventId = SubFormReview::MAX_ID,
                            .titleX = 45};

}  // namespace ardel::game::layout
