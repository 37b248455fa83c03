// The layout of SubFormMainTopBar: the landscape title plate, the project
// notice, the date panel with the points of each orientation, the portrait
// bottom strip, the mission gauge, the title notice and the found-items
// button. Positions that follow the game view (the right edge, the bottom,
// the column's places) are set as the elements draw.
#include "game/forms/layout/Res.h"
#include "game/hud/SubFormMainTopBar.h"

namespace ardel::game::layout {

namespace {
using TF = SubFormMainTopBar::FIELD;
constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) {
  return static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(r << 16 | g << 8 | b));
}
constexpr int32_t kBarWhite = Rgb(255, 255, 255), kBarBlack = Rgb(0, 0, 0), kBarGrey = Rgb(128, 128, 128);
constexpr int16_t kJp = 11, kOther = 10;

// A label in its box, anchored by `anchor` (34 centred, 33 left, 36 right).
constexpr Element Label(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h, const char16_t* text,
                        int8_t size, int32_t color, int16_t anchor = 34) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  e.text = text, e.fontSize = size, e.color = color, e.anchor = anchor, e.inBox = w > 0;
  return e;
}
constexpr Element WithArg(Element e, int16_t field) {
  e.args[0] = {field};
  return e;
}
constexpr Element Showing(Element e, int16_t field, bool isNot = false, int16_t field2 = NONE) {
  e.show = {field}, e.showNot = isNot, e.show2 = {field2};
  return e;
}
// A date-panel text: its shadow (uid + 2000) and itself at the Japanese
// size, then both again (uid + 3000, + 4000) at the others' size, in the
// others' box (`other`; the Japanese box where it has none): the other
// languages' words are longer than the Japanese marks.
struct DateRows {
  Element rows[4];
};
struct Box {
  int16_t dx = -1, w = 0;
};
constexpr DateRows DateText(int16_t uid, int16_t parent, int16_t dx, int16_t w, const char16_t* text, int32_t color,
                            int32_t shadow, int16_t field, int16_t showField, bool showNot, Box other = {}) {
  DateRows r{};
  for (int i = 0; i < 4; ++i) {
    const bool jp = i < 2, isShadow = i % 2 == 0;
    const int16_t id = static_cast<int16_t>(jp ? (isShadow ? uid + 2000 : uid) : (isShadow ? uid + 3000 : uid + 4000));
    const bool own = jp || other.dx < 0;
    Element e = Label(id, parent, own ? dx : other.dx, static_cast<int16_t>(isShadow ? 2 : 1), own ? w : other.w, 16,
                      text, static_cast<int8_t>(jp ? kJp : kOther), isShadow ? shadow : color);
    if (field != NONE) e.args[0] = {field};
    // Shown in its language; the holiday pair also by the day.
    e.show = {jp ? TF::IS_JP : TF::IS_NOT_JP};
    if (showField != NONE) e.show2 = {showField};
    e.showNot = false;
    (void)showNot;
    r.rows[i] = e;
  }
  return r;
}
// The bar's icons are centred on their sprite's origin, so an icon whose
// box has its top-left corner at a place is drawn half its box further
// right and down.
constexpr int16_t Centred(int16_t place, int16_t size) { return static_cast<int16_t>(place + size / 2); }

// The panel picture's border along its right edge: the points' row stands
// this much further left, so that the last balance, whose digits end at
// its icon's right, keeps clear of the border and the view's edge.
constexpr int16_t kPanelBorder = 9;
// Our point icons are drawn a little larger than their box (a 24-pixel
// cell at the box's scale), so a balance starts this much further right:
// a second digit keeps clear of the icon's foot.
constexpr int16_t kIconOverhang = 3;
// A point currency's icon (a `size` box), in the row under the money
// (`dy` below the panel's top), clear of the date texts and the money.
constexpr Element PtsIcon(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t size, int16_t scale,
                          int16_t frame) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.place = PLACE::TOP_RIGHT;
  e.dx = Centred(static_cast<int16_t>(dx - kPanelBorder), size);
  e.dy = Centred(dy, size);
  e.width = size, e.height = size, e.pack = PACK::GAME, e.sebId = Res::RESGAME_SEB::ICON_PTS, e.frame = frame;
  e.scale = scale;
  return e;
}
// Its balance, the digits' top-right corner at (dx, 10) from the icon's
// box (the icon's origin is that box's centre), moved by the overhang.
constexpr Element PtsNumber(int16_t uid, int16_t parent, int16_t dx, int16_t size, int16_t scale, int8_t entry) {
  Element e{};
  e.uid = uid, e.kind = KIND::NUMBER, e.parent = parent, e.dx = static_cast<int16_t>(dx + kIconOverhang - size / 2);
  e.dy = static_cast<int16_t>(10 - size / 2), e.pack = PACK::NUM;
  e.sebId = Res::RESNUM_SEB::NUM_8X10, e.anchor = 20, e.scale = scale, e.value = {TF::PTS_LIST, entry};
  return e;
}

// In the other languages the year, the season and the day's mark take the
// whole row between the weather icon (whose right edge is at 36) and the
// time gauge (from 146): a three-digit year, the longest season and the
// day's short word each keep to their own box at the others' size.
constexpr Box kOtherYear{36, 32}, kOtherSeason{68, 43}, kOtherDay{111, 35};
constexpr DateRows kHoliday =
    DateText(76, 97, 96, 51, u"休日", Rgb(255, 217, 152), Rgb(221, 107, 63), NONE, TF::IS_HOLIDAY, false, kOtherDay);
constexpr DateRows kSeason =
    DateText(78, 97, 76, 21, u"<0>", Rgb(255, 251, 244), kBarGrey, TF::SEASON_TEXT, NONE, false, kOtherSeason);
constexpr DateRows kWeekday =
    DateText(4, 3, 97, 50, u"平日", Rgb(0, 176, 240), Rgb(55, 55, 55), NONE, TF::IS_WEEKDAY, false, kOtherDay);
constexpr DateRows kYear =
    DateText(74, 3, 43, 33, u"<0>年", Rgb(255, 251, 244), kBarGrey, TF::YEAR, NONE, false, kOtherYear);

// clang-format off
constexpr Element kBarRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 420, .height = 240},
    // The landscape title plate under the date panel.
    Showing(Element{.uid = 158, .kind = KIND::GROUP, .parent = 2}, TF::IS_LANDSCAPE),
    Showing(Element{.uid = 148, .kind = KIND::IMAGE, .parent = 158, .place = PLACE::TOP_RIGHT, .dy = 53, .width = 146,
             .height = 18, .pack = PACK::GAME, .image = Res::RESGAME_IMG::SYOUGOU_BAR0, .sheight = 18},
            TF::VIEW_FAVORITE_MEDAL),
    {.uid = 149, .kind = KIND::SPRITE, .parent = 148, .dx = 13, .dy = 10, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ICON_MEDALLIST, .scale = 50, .frameRef = {TF::FAVORITE_MEDAL_FRAME}},
    WithArg(Label(150, 148, 26, 5, 118, 8, u"<0>", 8, kBarWhite, 33), TF::FAVORITE_MEDAL_NAME),
    // The running project.
    Showing(Element{.uid = 53, .kind = KIND::IMAGE, .parent = 2, .dx = -1, .width = 132, .height = 24, .pack = PACK::COM,
             .image = Res::RESCOM_IMG::FES_FRAME},
            TF::VIEW_TOWN_REVITALIZATION, false, TF::IS_TOP),
    Label(54, 53, 35, 5, 0, 0, u"開催中", 6, kBarWhite),
    WithArg(Label(55, 53, 2, 9, 74, 10, u"<0>", 8, kBarBlack), TF::TOWN_REVITALIZATION_NAME),
    // The date panel.
    {.uid = 99, .kind = KIND::GROUP, .parent = 2, .place = PLACE::TOP_RIGHT, .width = 80, .height = 50},
    {.uid = 3, .kind = KIND::GROUP, .parent = 99, .place = PLACE::TOP_RIGHT, .width = 180, .height = 55},
    {.uid = 97, .kind = KIND::SPRITE, .parent = 3, .place = PLACE::TOP_RIGHT, .width = 180, .height = 55,
     .pack = PACK::WINDOW, .sebId = Res::RESWINDOW_SEB::STATUS_BAR, .frameRef = {TF::SEASON_FRAME}},
    // The weather, left of the year and above the town's rank; the rank
    // under it, left of the money (both icons centred on their origin).
    {.uid = 70, .kind = KIND::SPRITE, .parent = 97, .dx = 26, .dy = 10, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::WEATHER, .scale = 80, .frameRef = {TF::WEATHER}},
    {.uid = 71, .kind = KIND::HOOK, .parent = 97, .dx = 146, .dy = 3, .width = 32, .height = 12, .hook = 71},
    WithArg(Label(2072, 71, 17, 7, 0, 0, u"<0>", 8, kBarGrey), TF::HOUR),
    WithArg(Label(72, 71, 16, 6, 0, 0, u"<0>", 8, kBarWhite), TF::HOUR),
    kHoliday.rows[0], kHoliday.rows[1], kHoliday.rows[2], kHoliday.rows[3],
    kSeason.rows[0], kSeason.rows[1], kSeason.rows[2], kSeason.rows[3],
    kWeekday.rows[0], kWeekday.rows[1], kWeekday.rows[2], kWeekday.rows[3],
    {.uid = 35, .kind = KIND::SPRITE, .parent = 3, .dx = Centred(36, 20), .dy = Centred(16, 20), .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ICON_TOWN_RANK, .frameRef = {TF::TOWN_RANK}},
    kYear.rows[0], kYear.rows[1], kYear.rows[2], kYear.rows[3],
    WithArg(Label(2005, 3, 177, 25, 0, 0, u"<0>", 12, Rgb(192, 160, 108), 36), TF::MONEY),
    WithArg(Label(5, 3, 176, 24, 0, 0, u"<0>", 12, kBarBlack, 36), TF::MONEY),
    // The points, portrait.
    Showing(Element{.uid = 102, .kind = KIND::GROUP, .parent = 99, .place = PLACE::TOP_RIGHT, .width = 100, .height = 69},
            TF::IS_PORTRAIT),
    PtsIcon(43, 102, -14, 33, 20, 100, 3), PtsNumber(50, 43, 34, 20, 90, 3),
    PtsIcon(41, 102, -50, 33, 20, 100, 2), PtsNumber(48, 41, 34, 20, 90, 2),
    PtsIcon(39, 102, -86, 33, 20, 100, 1), PtsNumber(46, 39, 34, 20, 90, 1),
    PtsIcon(37, 102, -122, 33, 20, 100, 0), PtsNumber(44, 37, 34, 20, 90, 0),
    // The points, landscape.
    Showing(Element{.uid = 104, .kind = KIND::GROUP, .parent = 99, .place = PLACE::TOP_RIGHT, .width = 100, .height = 69},
            TF::IS_LANDSCAPE),
    PtsIcon(106, 104, -7, 34, 16, 80, 3), PtsNumber(108, 106, 23, 16, 75, 3),
    PtsIcon(110, 104, -34, 34, 16, 80, 2), PtsNumber(112, 110, 23, 16, 75, 2),
    PtsIcon(114, 104, -62, 34, 16, 80, 1), PtsNumber(116, 114, 23, 16, 75, 1),
    PtsIcon(118, 104, -91, 34, 16, 80, 0), PtsNumber(120, 118, 23, 16, 75, 0),
    // The portrait bottom strip with the title and the town's name.
    Showing(Element{.uid = 52, .kind = KIND::IMAGE, .parent = 2, .place = PLACE::BOTTOM_LEFT, .width = 420, .height = 40,
             .pack = PACK::GAME, .image = Res::RESGAME_IMG::SOFTLABEL_BG},
            TF::IS_PORTRAIT),
    Showing(Element{.uid = 151, .kind = KIND::IMAGE, .parent = 52, .place = PLACE::BOTTOM_CENTRE, .dy = -2, .width = 126,
             .height = 34, .pack = PACK::GAME, .image = Res::RESGAME_IMG::SOFTLABEL_BG2},
            TF::VIEW_FAVORITE_MEDAL),
    WithArg(Label(153, 151, 13, 16, 104, 12, u"<0>", 8, Rgb(255, 205, 152)), TF::TOWN_NAME),
    {.uid = 155, .kind = KIND::SPRITE, .parent = 151, .dx = 9, .dy = 12, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ICON_MEDALLIST, .scale = 50, .frameRef = {TF::FAVORITE_MEDAL_FRAME}},
    WithArg(Label(157, 151, 16, 4, 101, 12, u"<0>", 8, Rgb(255, 255, 0), 33), TF::FAVORITE_MEDAL_NAME),
    // The most advanced mission (its y is the column's place).
    Showing(Element{.uid = 87, .kind = KIND::HOOK, .parent = 2, .dx = -3, .width = 70, .height = 30, .hook = 87},
            TF::VIEW_MISSION),
    Showing(Element{.uid = 140, .kind = KIND::BOX, .parent = 87, .place = PLACE::CENTRE, .width = 66, .height = 26,
             .boxFill = static_cast<int32_t>(0x66000000u)},
            TF::IS_MISSION_CLOSE),
    WithArg(Label(89, 87, 3, 4, 63, 13, u"<0>", 8, kBarBlack), TF::MISSION_NAME),
    Showing(WithArg(Label(91, 87, 43, 17, 27, 12, u"他 <0>件", 7, kBarWhite), TF::MISSION_NUM), TF::IS_MISSION_CLOSE,
            true),
    Showing(Label(130, 87, 38, 21, 0, 0, u"お休み中...", 8, kBarWhite), TF::IS_MISSION_CLOSE),
    // The claimable titles.
    Showing(Element{.uid = 92, .kind = KIND::BOX, .parent = 2, .width = 75, .height = 21, .boxOuter = Rgb(255, 224, 167),
             .boxFill = Rgb(255, 203, 81)},
            TF::VIEW_MEDAL_NUM, false, TF::IS_TOP),
    // The medal's 24-px box, at 80 %, has its top-left corner at (-3, -1).
    {.uid = 96, .kind = KIND::SPRITE, .parent = 92, .dx = Centred(-3, 19), .dy = Centred(-1, 19), .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ICON_MEDALLIST, .frame = 4, .scale = 80},
    Label(93, 92, 20, 0, 54, 13, u"称号獲得", 10, Rgb(168, 99, 65), 36),
    WithArg(Label(95, 92, 74, 16, 0, 0, u"<0>件", 8, Rgb(141, 105, 72), 36), TF::MEDAL_NUM),
    // The interview result card (its y follows the view's height).
    Showing(Element{.uid = 121, .kind = KIND::GROUP, .parent = 2, .dx = -3, .width = 66, .height = 50},
            TF::VIEW_RECRUIT, false, TF::IS_TOP),
    Showing(Element{.uid = 146, .kind = KIND::IMAGE, .parent = 121, .place = PLACE::CENTRE, .width = 62, .height = 46,
             .pack = PACK::GAME, .image = Res::RESGAME_IMG::WORK_FRAME_1},
            TF::IS_RECRUIT_SUCCESS, true),
    Showing(Element{.uid = 145, .kind = KIND::IMAGE, .parent = 121, .place = PLACE::CENTRE, .width = 62, .height = 46,
             .pack = PACK::GAME, .image = Res::RESGAME_IMG::WORK_FRAME_0},
            TF::IS_RECRUIT_SUCCESS),
    WithArg(Element{.uid = 126, .kind = KIND::TEXT, .parent = 121, .place = PLACE::TOP_CENTRE, .dy = 3, .width = 57,
             .height = 10, .text = u"<0>", .fontSize = 7, .anchor = 34, .color = kBarWhite, .inBox = true},
            TF::RECRUIT_CITIZEN_NAME),
    {.uid = 147, .kind = KIND::CLIP, .parent = 121, .dx = 4, .dy = 12, .width = 58, .height = 34},
    {.uid = 131, .kind = KIND::SPRITE, .parent = 147, .dx = 33, .dy = 36, .pack = PACK::CHIPS, .scale = 60,
     .sebRef = {TF::RECRUIT_BUILDING_SEB_ID}, .imageRef = {TF::RECRUIT_BUILDING_IMG_ID}},
    {.uid = 123, .kind = KIND::SPRITE, .parent = 147, .dx = 10, .dy = 39, .pack = PACK::HUMAN,
     .sebRef = {TF::RECRUIT_CITIZEN_SEB_ID},
     .layers = {{}, {TF::RECRUIT_CITIZEN_BODY_IMG_ID}, {TF::RECRUIT_CITIZEN_ARM_IMG_ID},
                {TF::RECRUIT_CITIZEN_HEAD_IMG_ID}}},
    {.uid = 129, .kind = KIND::BOX, .parent = 147, .place = PLACE::CENTRE, .dy = -12, .width = 62, .height = 10,
     .alpha = 103, .boxFill = Rgb(96, 96, 96)},
    WithArg(Element{.uid = 142, .kind = KIND::TEXT, .parent = 129, .place = PLACE::CENTRE, .dx = -1, .width = 57,
             .height = 8, .text = u"<0>", .fontSize = 7, .anchor = 34, .color = kBarWhite, .inBox = true},
            TF::RECRUIT_BUILDING_NAME),
    Showing(Element{.uid = 125, .kind = KIND::TEXT, .parent = 147, .place = PLACE::CENTRE, .dx = 7, .dy = 5,
             .width = 43, .height = 13, .text = u"合格!", .fontSize = 9, .anchor = 34, .color = kBarWhite,
             .bold = true, .inBox = true, .outline = kBarBlack},
            TF::IS_RECRUIT_SUCCESS),
    Showing(Element{.uid = 128, .kind = KIND::TEXT, .parent = 147, .place = PLACE::CENTRE, .dx = 8, .dy = 10,
             .width = 43, .height = 12, .text = u"不合格…", .fontSize = 7, .anchor = 34, .color = Rgb(202, 143, 143),
             .bold = true, .inBox = true, .outline = kBarBlack},
            TF::IS_RECRUIT_SUCCESS, true),
    // The found-items button (its y follows the view's height).
    Showing(Element{.uid = 144, .kind = KIND::IMAGE, .parent = 2, .place = PLACE::TOP_RIGHT, .width = 25, .height = 25,
             .key = SubFormMainTopBar::KEY_RECEIVE, .touchLeft = 8, .touchTop = 5, .touchGrowW = 8, .touchGrowH = 10,
             .focusUid = 144, .pack = PACK::GAME, .image = Res::RESGAME_IMG::FINDING, .swidth = 32, .sheight = 32},
            TF::VIEW_RECEIVE_BTN, false, TF::IS_TOP),
    Label(2080, 144, 24, 3, 0, 0, u"拾得物", 6, kBarGrey, 36),
    Label(80, 144, 23, 2, 0, 0, u"拾得物", 6, kBarWhite, 36),
    WithArg(Label(82, 144, 22, 21, 0, 0, u"<0>", 7, kBarBlack, 36), TF::RECEIVE_NUM),
};
// clang-format on
}  // namespace

const Layout kSubFormMainTopBar{.name = u"SubFormMainTopBar",
                                .elements = kBarRows,
                                .elementCount = CountOf(kBarRows),
                                .maxEventId = SubFormMainTopBar::MAX_ID,
                                .hideWhenCovered = false,
                                .owned = true};

}  // namespace ardel::game::layout
