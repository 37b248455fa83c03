// The layout of SubFormTouristInfo: the 245 x 236 window titled "観光客",
// the list of tourist kinds four rows of 233 x 52 high, and in each row
// the caption "<0>に影響ある施設" over five facility slots of 44 x 38: a
// grey slot round a panel (salmon once built, dark until then), the
// facility's picture at half size (darkened until built), the tourist mark
// and "効果UP" or "未設置", and the sparkle over the facility just
// completed.
#include "game/forms/layout/Res.h"
#include "game/screens/facilities/SubFormTouristInfo.h"

namespace ardel::game::layout {

namespace tourist_info {
using S = SubFormTouristInfo;
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int32_t kWhite = Rgb(0xFFFFFF), kBlack = Rgb(0x000000);
constexpr int16_t kRow = 1000;

constexpr Ref SlotRef(int32_t k, int32_t f) { return Ref{S::SlotField(k, f)}; }
constexpr int16_t U(int32_t k, int32_t n) { return static_cast<int16_t>(100 + 20 * k + n); }

constexpr Element Slot(int32_t k) {
  Element e{};
  e.uid = U(k, 0), e.kind = KIND::BOX, e.parent = kRow, e.dx = static_cast<int16_t>(5 + 45 * k), e.dy = 14;
  e.width = 44, e.height = 38, e.rows = ROWS::DATA, e.boxFill = Rgb(0x818181), e.clip = true;
  return e;
}
constexpr Element Panel(int32_t k, bool built) {
  Element e{};
  e.uid = U(k, built ? 1 : 2), e.kind = KIND::BOX, e.parent = U(k, 0), e.dx = 1, e.dy = 1, e.width = 42, e.height = 36;
  e.show = SlotRef(k, S::VIEW_LEVEL), e.showNot = !built, e.rows = ROWS::DATA;
  e.boxFill = built ? Rgb(0xE4A28B) : Rgb(0x59534D);
  return e;
}
// The picture: bright once built, darkened (the rules' render ratio) until then.
constexpr Element Picture(int32_t k, bool built) {
  Element e{};
  e.uid = U(k, built ? 3 : 4), e.kind = KIND::SPRITE, e.parent = U(k, 0), e.dx = 22, e.dy = 37;
  e.show = SlotRef(k, S::VIEW_BUILDING), e.showNot = !built, e.rows = ROWS::DATA, e.pack = PACK::CHIPS;
  e.scale = 50, e.sebRef = SlotRef(k, S::SEB_ID), e.imageRef = SlotRef(k, S::IMG_ID);
  return e;
}
constexpr Element Mark(int32_t k, bool built) {
  Element e{};
  e.uid = U(k, built ? 5 : 6), e.kind = KIND::SPRITE, e.parent = U(k, 0);
  e.dx = built ? 1 : 14, e.dy = built ? 2 : 11;
  e.show = SlotRef(k, S::VIEW_LEVEL), e.showNot = !built, e.rows = ROWS::DATA, e.pack = PACK::GAME;
  e.sebId = Res::RESGAME_SEB::TOURIST_MARK_0, e.frame = built ? 1 : 0;
  return e;
}
constexpr Element Label(int32_t k, bool built) {
  Element e{};
  e.uid = U(k, built ? 7 : 8), e.kind = KIND::TEXT, e.parent = U(k, 0), e.dx = 2, e.dy = built ? 28 : 25;
  e.width = 41, e.height = built ? 8 : 13;
  e.show = SlotRef(k, S::VIEW_LEVEL), e.showNot = !built, e.rows = ROWS::DATA;
  e.text = built ? u"効果UP" : u"未設置", e.fontSize = 8, e.anchor = built ? 33 : 34;
  e.color = built ? Rgb(0xCCCC00) : Rgb(0xCC0000), e.bold = true, e.inBox = true;
  e.outline = built ? kBlack : kWhite;
  return e;
}
constexpr Element Sparkle(int32_t k) {
  Element e{};
  e.uid = U(k, 9), e.kind = KIND::SPRITE, e.parent = U(k, 0), e.dx = 21, e.dy = 18;
  e.show = SlotRef(k, S::VIEW_EFFECT), e.rows = ROWS::DATA, e.pack = PACK::EFFECT;
  e.sebId = Res::RESEFFECT_SEB::KIRARIN_0, e.frameRef = Ref{S::SPARKLE_FRAME, static_cast<int8_t>(k)};
  return e;
}
#define ARDEL_TOURIST_SLOT(k)                                                                                   \
  Slot(k), Panel(k, true), Panel(k, false), Picture(k, true), Picture(k, false), Mark(k, true), Mark(k, false), \
      Label(k, true), Label(k, false), Sparkle(k)

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 245, .height = 236, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .chips = 40, .text = u"観光客"},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 6, .dy = 22, .width = 233, .height = 208, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    ARDEL_TOURIST_SLOT(0), ARDEL_TOURIST_SLOT(1), ARDEL_TOURIST_SLOT(2), ARDEL_TOURIST_SLOT(3), ARDEL_TOURIST_SLOT(4),
    {.uid = 10, .kind = KIND::TEXT, .parent = kRow, .place = PLACE::TOP_CENTRE, .dy = 3, .width = 200, .height = 11,
     .rows = ROWS::DATA, .text = u"<0>に影響ある施設", .args = {{S::NAME_LIST}}, .fontSize = 9, .anchor = 34,
     .color = kBlack, .inBox = true},
};
// clang-format on
#undef ARDEL_TOURIST_SLOT

// Four kinds seen; one touch chooses a kind; the bar only past four.
constexpr List kLists[] = {
    {.uid = 5,
     .count = {S::NAME_LIST},
     .visibleRows = 4,
     .cellWidth = 233,
     .cellHeight = 52,
     .rowTemplate = kRow,
     .twoStep = false,
     .barOffset = 4,
     .selectedColor = Rgb(0xFFDD8D),
     .otherColor = kWhite,
     .frameColor = Rgb(0xE6E2DA),
     .minCells = 4},
};
}  // namespace tourist_info

const Layout kSubFormTouristInfo{.name = u"SubFormTouristInfo",
                                 .elements = tourist_info::kRows,
                                 .elementCount = CountOf(tourist_info::kRows),
                                 .windowWidth = 245,
                                 .windowHeight = 236,
                                 .lists = tourist_info::kLists,
                                 .listCount = CountOf(tourist_info::kLists),
                                 .maxEventId = SubFormTouristInfo::MAX_ID,
                                 .titleX = 47};

}  // namespace ardel::game::layout
