// The layout of SubFormLoading.
#include "game/forms/common/SubFormLoading.h"
#include "game/forms/services/CommonScreenServices.h"

namespace ardel::game::layout {

namespace {
// clang-format off
constexpr Element kLoadingRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 180, .height = 80,
     .image = static_cast<int16_t>(CommonScreenServices::WINDOW_FRAME::LOADING_WINDOW), .text = u""},
    {.uid = 4, .kind = KIND::TEXT, .parent = 3, .dx = 18, .width = 60, .height = 12, .text = u"読み込み中",
     .anchor = 34},
    {.uid = 5, .kind = KIND::SPRITE, .parent = 3, .dx = 34, .dy = 69,
     .image = -1, .spriteSet = static_cast<int8_t>(CommonScreenServices::SPRITE_SET::LOADING),
     .sebId = 3},  // the loading sprite set of the framework's own screens, by number
};
// clang-format on
}  // namespace

const Layout kSubFormLoading{u"SubFormLoading", kLoadingRows, Count(kLoadingRows), nullptr, 0, 1, 180, 80};

}  // namespace ardel::game::layout
