// The layout of SubFormRanking: the television set with its frame; the
// introduction (the square with the tier's plate, the entries' cells, the
// presenter's typed talk); the wallpaper and the countdown page (the drum,
// the lower entries' bars with their sparkles, the two announcers); the
// pop-up of the best entry (its building under a turning light, the
// applauding secretaries, the rank and "BEST"); and the results, whose three
// cards slide in before the presenter comes up with the closing line.
#include "game/forms/layout/Res.h"
#include "game/screens/standing/SubFormRanking.h"

namespace ardel::game::layout {

namespace ranking {
using F = SubFormRanking::FIELD;
using R = SubFormRanking;
// The alpha goes in the top byte with the colour below it, so Rgb(0xE4E4E4, 159) gives 0x9FE4E4E4.
// The shift is done unsigned because 0xFF moved up by 24 bits does not fit a signed 32-bit value;
// the cast then turns opaque colours negative, white becoming -1. Keep rgb within 24 bits, since
// anything above them would be or-ed into the alpha.
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }
// The uid of the list's row template. The ROW element, the parents of the cell's pieces and the
// list's rowTemplate must all carry this same value. It lies well above the other uids in kRows,
// which end at 232, so new elements have room without clashing with it.
constexpr int16_t kCell = 1000;
// Window pictures of the set, event pictures of the scenes.
constexpr int16_t kTv = 64, kHideTop = 75, kHideBottom = 76, kSide = 77, kTop = 78, kBottom = 79;
// These two indices only mean something together with PACK::EVENT, as those above do with
// PACK::WINDOW. Both announcers are cut from the one kNews picture, 60 x 60 each at v 20: the
// right one from u 105, the left one from u 14. Replacing that picture therefore changes both.
constexpr int16_t kSquare = 23, kNews = 24;
// All of these are opaque through Rgb's default alpha. Where kBlack serves as a see-through panel,
// the element's own alpha does it: 100 for the bars and bands, 128 for the cover over an unused
// list cell. Gold on a brown outline is the look of the ranks, here and in the pop-up.
constexpr int32_t kWhite = Rgb(0xFFFFFF), kBlack = Rgb(0x000000), kGold = Rgb(0xE4CE57), kBrown = Rgb(0x4D2D07);
// Each has one job: grey outlines the texts on the countdown bars, blue is the speech in the
// balloons, and the dark one is for prices, which stand on the light grey of the result cards and
// would be lost there in white.
constexpr int32_t kGrey = Rgb(0x373737), kBlue = Rgb(0x0C45FB), kDark = Rgb(0x2D2A2A);

// Entry i's countdown bar (its box uid, the building window's, the
// building's, the name's, the town's and the sparkle's).
constexpr Element Bar(int16_t uid, int8_t i) {
  // The builders start from a value-initialised Element, so a field they leave alone keeps its
  // default. Assigning one by one also frees the order: the designated initialisers in kRows must
  // follow the order in which Element declares its fields, while these lines need not.
  Element e{};
  // Element 93 is the countdown page, on show for frames 4 to 6 only, and the bar comes and goes
  // with it. At 207 wide in a page of 211 it leaves 2 pixels on either side. Both bars get this
  // same centred place and no key moves them, so the timeline does not set them apart.
  e.uid = uid, e.kind = KIND::BOX, e.parent = 93, e.place = PLACE::CENTRE, e.width = 207, e.height = 30;
  // The reference is a field and an index: element i of VIEW_SHORTS decides whether this bar is
  // seen. The index is the entry's own, so the bars use 1 and 2 and slot 0 has none, entry 0 being
  // shown in the pop-up instead.
  e.alpha = 100, e.boxFill = kBlack, e.show = {F::VIEW_SHORTS, i};
  return e;
}
// Cuts entry i's building down to a strip of its bar. The window and the picture are separate
// elements because the clip must apply to the building alone; the bar's texts and sparkle hang
// from the bar itself and are not cut by it.
constexpr Element BarWindow(int16_t uid, int16_t bar) {
  Element e{};
  // The strip runs from 59 to 119 across the bar. The name's box, 137 wide against the right edge
  // of 207, starts at 70 and so overlaps it; the text rows come after the building in kRows to be
  // drawn over the picture.
  e.uid = uid, e.kind = KIND::CLIP, e.parent = bar, e.place = PLACE::MIDDLE_LEFT, e.dx = 59, e.width = 60;
  // The same height as the bar, so the building is cut off exactly at the bar's top and bottom
  // edges. Change the two together.
  e.height = 30;
  return e;
}
// The entry's building, seen through its bar's window. The window's uid is passed as the parent,
// not the bar's: hung from the bar directly, the picture would spill over its edges.
constexpr Element BarBuilding(int16_t uid, int16_t window, int8_t i) {
  Element e{};
  // The picture's origin is put at 35 in a window only 30 high, 5 pixels under the lower edge, and
  // the clip takes off what falls outside.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = window, e.dx = 32, e.dy = 35, e.alpha = 200, e.pack = PACK::CHIPS;
  // Sheet and image are looked up with the same index, so SEB_IDS and IMG_IDS must be filled in
  // step: a mismatch would pair one building's animation with another's picture. modelHooks is set
  // on the bars, the list cells and the pop-up, the three kinds of picture that OnDrawBackGround
  // tells apart in order to draw the ground first.
  e.scale = 75, e.sebRef = {F::SEB_IDS, i}, e.imageRef = {F::IMG_IDS, i}, e.modelHooks = true;
  return e;
}
// One line of text on a bar, used twice for each bar: the entry's name, with its index in arg, and
// the town's name, which is one string for the whole form and so has no index.
constexpr Element BarText(int16_t uid, int16_t bar, PLACE place, int16_t dx, int16_t dy, int16_t w, int16_t h, Ref arg,
                          int8_t size, int16_t anchor) {
  Element e{};
  // The two boxes share a height of 30. The name, 14 high and raised by 1 from the middle, covers
  // 7 to 21; the town's line, 12 high at the bottom, covers 18 to 30. They already overlap by 3
  // pixels, so a taller box or larger font in either soon runs into the other.
  e.uid = uid, e.kind = KIND::TEXT, e.parent = bar, e.place = place, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  // The text is nothing but its placeholder: <0> stands for args[0], so what is seen is the
  // field's own string. A second value would need <1> and args[1], as the results' year and season
  // line has.
  e.text = u"<0>", e.args[0] = arg, e.fontSize = size, e.anchor = anchor, e.color = kWhite, e.bold = true;
  // The outline is fixed here, not passed in, because this white text lies partly over the
  // building's picture and cannot count on a dark ground behind it.
  e.outline = kGrey, e.inBox = true;
  return e;
}
// The sparkle on entry i's bar. It hangs from the bar, not from the building's window, which would
// cut it to the strip at 59 to 119. It has no show flag of its own, since it is hidden along with
// its parent.
constexpr Element BarSparkle(int16_t uid, int16_t bar, int8_t i) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = bar, e.place = PLACE::MIDDLE_RIGHT, e.dx = -45, e.dy = 20;
  e.width = 32, e.height = 32, e.pack = PACK::EFFECT, e.sebId = Res::RESEFFECT_SEB::KIRARIN_0;
  // The frame is read from the form, and no anim is set, unlike the characters that run with
  // ANIM::LOOP. The sparkle therefore moves only as the form changes element i of KIRAN_FRAMES.
  e.frameRef = {F::KIRAN_FRAMES, i};
  return e;
}
// A small result card (entries 1 and 2).
constexpr Element Card(int16_t uid, PLACE place, int16_t dx, int16_t dy, int8_t i) {
  // The place and offset passed in are where the card waits, outside the results' clip of 211 x
  // 184. Card 1 starts at x -96 and, being 90 wide, ends at -6. Card 2 starts at 184 - 60 + 64 =
  // 188, below the lower edge. The first key of each repeats these numbers, so change both
  // together.
  Element e{};
  // The keys bring the two cards to rest side by side: card 1 at x 14 to 104, card 2 at 107 to
  // 197, which leaves 14 on either side. Card 2 is placed from the bottom, and its final dy of -25
  // gives 184 - 60 - 25 = 99, the same top as card 1. A new size here must also go into the keys,
  // which repeat 90 x 60.
  e.uid = uid, e.kind = KIND::BOX, e.parent = 4, e.place = place, e.dx = dx, e.dy = dy, e.width = 90, e.height = 60;
  // With fewer entries than cards, the unused card stays away although its slide still runs. The
  // same flags, negated by showNot, lay the dark cover over the list cells without an entry.
  e.boxFill = Rgb(0xC5C5C5), e.show = {F::VIEW_BUILDINGS, i};
  return e;
}
// Keeps the building within its card. The clip is centred, so it matches the card only if it is
// given the card's own size: 180 x 70 for the large one, 90 x 60 for the small ones.
constexpr Element CardClip(int16_t uid, int16_t card, int16_t w, int16_t h) {
  Element e{};
  e.uid = uid, e.kind = KIND::CLIP, e.parent = card, e.place = PLACE::CENTRE, e.width = w, e.height = h;
  return e;
}
// The card's building, with x and y counted inside the clip. The origin lies a little under the
// card, at 78 of 70 for the large one and 65 of 60 for the small ones, and the clip trims what
// hangs out.
constexpr Element CardBuilding(int16_t uid, int16_t clip, int16_t x, int16_t y, int16_t scale, int8_t i) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = clip, e.dx = x, e.dy = y, e.pack = PACK::CHIPS, e.scale = scale;
  // modelHooks stays off here, unlike for the bars, so no ground is asked for and the building
  // stands on the card's plain grey.
  e.sebRef = {F::SEB_IDS, i}, e.imageRef = {F::IMG_IDS, i};
  return e;
}
// The dark band across the top of a card. It is the parent of the name and the rank, so they
// travel with it while the card slides in and need no keys of their own.
constexpr Element CardBand(int16_t uid, int16_t card, int16_t w, int16_t h) {
  Element e{};
  // The band is as wide as its card but differs in height: 18 on the large card, where rank and
  // name share one line, and 22 on the small ones, where the name goes below the rank.
  e.uid = uid, e.kind = KIND::BOX, e.parent = card, e.place = PLACE::TOP_CENTRE, e.width = w, e.height = h;
  // See-through, so the building still shows behind it, yet dark enough for the white name and the
  // gold rank. It hangs from the card and its row follows the building's, which puts it over the
  // picture.
  e.alpha = 100, e.boxFill = kBlack;
  return e;
}
// Serves both the names, hung from a band, and the prices, hung from the card itself. The template
// comes from the caller because the prices add a unit: with a field of "120", "<0>万" reads 120万.
// As kRows is constexpr, the text must be a constant such as a literal.
constexpr Element CardText(int16_t uid, int16_t parent, PLACE place, int16_t dx, int16_t dy, int16_t w, int16_t h,
                           const char16_t* text, Ref arg, int8_t size, int16_t anchor, int32_t color) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.place = place, e.dx = dx, e.dy = dy, e.width = w;
  // There is no bold or outline to lift the text off its ground, so the colour has to suit the
  // parent: kWhite on a dark band, kDark on the grey card.
  e.height = h, e.text = text, e.args[0] = arg, e.fontSize = size, e.anchor = anchor, e.color = color, e.inBox = true;
  return e;
}
// The rank of entry i, on its card's band. There is no dy: the large card centres it on the band's
// height through MIDDLE_LEFT, while the small ones leave it at the top so that the name fits
// underneath.
constexpr Element CardRank(int16_t uid, int16_t parent, PLACE place, int16_t dx, int16_t w, int16_t h, int8_t size,
                           int16_t anchor, int8_t i) {
  Element e{};
  // On the large card the rank takes 2 to 43 and the name 46 to 177 of the band's 180, so widening
  // one means moving the other. On the small ones the rank covers 0 to 13 and the name 10 to 22,
  // which leaves little height to spare.
  e.uid = uid, e.kind = KIND::TEXT_LAYOUT, e.parent = parent, e.place = place, e.dx = dx, e.width = w, e.height = h;
  // Nothing is added to the string from RANKS, so any suffix must already be in it. The pop-up
  // differs: it takes a bare number from POPUP_RANK and adds 位 in its own template.
  e.text = u"<0>", e.args[0] = {F::RANKS, i}, e.fontSize = size, e.anchor = anchor, e.color = kGold, e.bold = true;
  e.outline = kBrown;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -37, .dy = -48, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 216, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::WINDOW_NINE_SLICE_01, .text = u""},
    {.uid = 25, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::CENTRE, .width = 240, .height = 216,
     .pack = PACK::WINDOW, .image = kTv},
    // ---- the introduction (frames 0 to 3) ----
    {.uid = 20, .kind = KIND::GROUP, .parent = 3, .place = PLACE::CENTRE, .width = 240, .height = 216,
     .visible = false},
    {.uid = 53, .kind = KIND::CLIP, .parent = 20, .place = PLACE::TOP_CENTRE, .dy = 16, .width = 210, .height = 120},
    {.uid = 52, .kind = KIND::IMAGE, .parent = 53, .place = PLACE::TOP_CENTRE, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = kSquare},
    {.uid = 223, .kind = KIND::HOOK, .parent = 52, .place = PLACE::BOTTOM_CENTRE, .dy = 10,
     .width = R::CITIZENS_WIDTH, .height = R::CITIZENS_HEIGHT, .hook = R::HOOK_CITIZENS},
    {.uid = 214, .kind = KIND::SCROLL_LIST, .parent = 52, .place = PLACE::TOP_CENTRE, .dy = 61, .width = 180,
     .height = 40, .visible = false, .list = 0},
    {.uid = kCell, .kind = KIND::ROW, .parent = 214},
    {.uid = 215, .kind = KIND::CLIP, .parent = kCell, .dx = 1, .dy = 1, .width = 59, .height = 39, .rows = ROWS::DATA},
    {.uid = 71, .kind = KIND::SPRITE, .parent = 215, .dx = 26, .dy = 44, .rows = ROWS::DATA, .pack = PACK::CHIPS,
     .scale = 70, .sebRef = {F::SEB_IDS}, .imageRef = {F::IMG_IDS}, .modelHooks = true},
    {.uid = 216, .kind = KIND::BOX, .parent = 215, .place = PLACE::TOP_CENTRE, .width = 60, .height = 12, .alpha = 200,
     .rows = ROWS::DATA, .boxFill = Rgb(0x5D68FA)},
    {.uid = 217, .kind = KIND::TEXT, .parent = 216, .place = PLACE::CENTRE, .width = 58, .height = 10,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::CELL_NAMES}}, .fontSize = 8, .anchor = 34, .color = kWhite,
     .inBox = true},
    {.uid = 222, .kind = KIND::TEXT, .parent = kCell, .place = PLACE::BOTTOM_RIGHT, .dx = -3, .width = 40,
     .height = 10, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::PRICE_TEXTS}}, .fontSize = 7, .anchor = 36,
     .color = kWhite, .bold = true, .inBox = true},
    {.uid = 232, .kind = KIND::BOX, .parent = kCell, .width = 60, .height = 40, .alpha = 128,
     .show = {F::VIEW_BUILDINGS}, .showNot = true, .rows = ROWS::DATA, .boxFill = kBlack},
    {.uid = 69, .kind = KIND::NINE_SLICE, .parent = 53, .place = PLACE::TOP_CENTRE, .dx = -1, .dy = 11, .width = 183,
     .height = 32, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_02, .chips = 10},
    {.uid = 21, .kind = KIND::TEXT_LAYOUT, .parent = 69, .place = PLACE::CENTRE, .width = 170, .height = 23,
     .text = u"<0>", .args = {{F::RANKING_NAME}}, .fontSize = 16, .lineSpace = 1, .anchor = 34,
     .color = Rgb(0xFFE174), .bold = true, .outline = kBrown},
    {.uid = 84, .kind = KIND::TEXT_LAYOUT, .parent = 20, .place = PLACE::BOTTOM_LEFT, .dx = 22, .dy = -22,
     .width = 170, .height = 50,
     .text = u"今年もやってきました。\n地価のトップを決める\n大注目のランキングの発表です。",
     .args = {{F::TOWN_NAME}, {F::NAMES, 0}}, .fontSize = 11, .lineSpace = 4, .reveal = REVEAL::TYPING,
     .speed = 1000, .endArrow = true},
    {.uid = 72, .kind = KIND::SPRITE, .parent = 20, .dx = 206, .dy = 196, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .flipMode = 1, .anim = ANIM::LOOP},
    // ---- the wallpaper (frames 4 to 29) ----
    {.uid = 207, .kind = KIND::CLIP, .parent = 3, .place = PLACE::CENTRE, .width = 212, .height = 184,
     .visible = false},
    {.uid = 208, .kind = KIND::HOOK, .parent = 207, .place = PLACE::CENTRE, .width = 212, .height = 184,
     .hook = R::HOOK_WALLPAPER},
    // ---- the countdown (frames 4 to 6) ----
    {.uid = 93, .kind = KIND::CLIP, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 16, .width = 211, .height = 183,
     .visible = false},
    Bar(185, 1),
    BarWindow(204, 185),
    BarBuilding(187, 204, 1),
    BarText(189, 185, PLACE::MIDDLE_RIGHT, 0, -1, 137, 14, {F::NAMES, 1}, 12, 34),
    BarText(191, 185, PLACE::BOTTOM_RIGHT, -1, 0, 82, 12, {F::TOWN_NAME}, 8, 36),
    BarSparkle(193, 185, 1),
    Bar(195, 2),
    BarWindow(206, 195),
    BarBuilding(197, 206, 2),
    BarText(199, 195, PLACE::MIDDLE_RIGHT, 0, -1, 137, 14, {F::NAMES, 2}, 12, 34),
    BarText(201, 195, PLACE::BOTTOM_RIGHT, -1, 0, 82, 12, {F::TOWN_NAME}, 8, 36),
    BarSparkle(203, 195, 2),
    {.uid = 158, .kind = KIND::HOOK, .parent = 93, .place = PLACE::MIDDLE_LEFT, .dx = 30, .width = 10, .height = 10,
     .hook = R::HOOK_COUNTDOWN},
    {.uid = 212, .kind = KIND::IMAGE, .parent = 93, .place = PLACE::BOTTOM_RIGHT, .width = 60, .height = 60,
     .show = {F::VIEW_ANNOUNCER}, .pack = PACK::EVENT, .image = kNews, .u = 105, .v = 20, .swidth = 60,
     .sheight = 60},
    {.uid = 211, .kind = KIND::BALLOON, .parent = 212, .dx = 17, .dy = 38, .text = u"それでは発表です", .fontSize = 9,
     .anchor = 36, .color = kBlue},
    {.uid = 219, .kind = KIND::IMAGE, .parent = 93, .place = PLACE::BOTTOM_LEFT, .width = 60, .height = 60,
     .show = {F::VIEW_ANNOUNCER}, .pack = PACK::EVENT, .image = kNews, .u = 14, .v = 20, .swidth = 60,
     .sheight = 60},
    // ---- the best entry's pop-up (frames 7 to 29) ----
    {.uid = 22, .kind = KIND::GROUP, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 16, .width = 211, .height = 183,
     .visible = false},
    {.uid = 87, .kind = KIND::NINE_SLICE, .parent = 22, .place = PLACE::TOP_CENTRE, .dy = 3, .width = 181,
     .height = 113, .visible = false, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_14, .chips = 10},
    {.uid = 160, .kind = KIND::CLIP, .parent = 87, .dx = 5, .dy = 5, .width = 173, .height = 104},
    {.uid = 88, .kind = KIND::IMAGE, .parent = 160, .dx = -31, .dy = -5, .width = 480, .height = 320,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_0},
    {.uid = 91, .kind = KIND::SPRITE, .parent = 160, .dx = 86, .dy = 95, .pack = PACK::CHIPS,
     .sebRef = {F::POPUP_SEB}, .imageRef = {F::POPUP_IMG}, .modelHooks = true},
    {.uid = 89, .kind = KIND::IMAGE, .parent = 160, .place = PLACE::CENTRE, .dy = 17, .width = 120, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::LIGHT_EFF_0, .additive = true},
    {.uid = 79, .kind = KIND::SPRITE, .parent = 22, .dx = 34, .dy = 175, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_HAKUSYU, .anim = ANIM::LOOP},
    {.uid = 81, .kind = KIND::BALLOON, .parent = 79, .dy = -28, .show = {F::VIEW_BEST}, .text = u"やりました",
     .fontSize = 9, .anchor = 66, .color = kBlue},
    {.uid = 63, .kind = KIND::SPRITE, .parent = 22, .dx = 182, .dy = 176, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_01, .sebId = Res::RESGAME_SEB::CHARA_HAKUSYU, .flipMode = 1,
     .anim = ANIM::LOOP},
    {.uid = 159, .kind = KIND::TEXT_LAYOUT, .parent = 22, .dx = 3, .dy = 10, .width = 54, .height = 30,
     .text = u"<0>位", .args = {{F::POPUP_RANK}}, .fontSize = 20, .anchor = 34, .color = kGold, .bold = true,
     .outline = kBrown},
    {.uid = 230, .kind = KIND::TEXT, .parent = 22, .dx = 41, .dy = 14, .show = {F::VIEW_BEST}, .text = u"BEST",
     .fontSize = 12, .anchor = 34, .color = Rgb(0xFFFF00), .bold = true, .outline = Rgb(0xFF0000)},
    {.uid = 161, .kind = KIND::TEXT_LAYOUT, .parent = 22, .dx = 58, .dy = 21, .width = 150, .height = 22,
     .text = u"<0>", .args = {{F::FULL_NAMES, 0}}, .fontSize = 14, .anchor = 34, .color = kWhite, .bold = true,
     .outline = Rgb(0x4A4444)},
    {.uid = 164, .kind = KIND::TEXT_LAYOUT, .parent = 22, .dx = 60, .dy = 5, .width = 140, .height = 16,
     .text = u"<0>からランクイン", .args = {{F::TOWN_NAME}}, .fontSize = 9, .anchor = 34, .color = Rgb(0xF2F2F2),
     .bold = true, .outline = Rgb(0x4A4444)},
    {.uid = 213, .kind = KIND::BOX, .parent = 22, .place = PLACE::CENTRE, .width = 211, .height = 183,
     .visible = false, .boxFill = kWhite},
    // ---- the results (frames 30 to 60) ----
    {.uid = 4, .kind = KIND::CLIP, .parent = 3, .dx = 15, .dy = 16, .width = 211, .height = 184, .visible = false},
    {.uid = 125, .kind = KIND::TEXT, .parent = 4, .place = PLACE::TOP_RIGHT, .dx = -6, .dy = 3, .width = 50,
     .height = 12, .text = u"<0>年<1>版", .args = {{F::YEAR}, {F::SEASON_NAME}}, .fontSize = 8, .anchor = 36,
     .inBox = true},
    {.uid = 117, .kind = KIND::BOX, .parent = 4, .place = PLACE::TOP_CENTRE, .dy = 16, .width = 200, .height = 1,
     .boxFill = Rgb(0x3E3E3E)},
    {.uid = 50, .kind = KIND::TEXT_LAYOUT, .parent = 4, .place = PLACE::TOP_CENTRE, .dx = -19, .dy = 1,
     .width = 127, .height = 14, .text = u"<0>", .args = {{F::RANKING_NAME}}, .fontSize = 11, .anchor = 34,
     .color = Rgb(0x3E3E3E)},
    {.uid = 116, .kind = KIND::BOX, .parent = 4, .place = PLACE::TOP_CENTRE, .dx = 198, .dy = 22, .width = 180,
     .height = 70, .show = {F::VIEW_BUILDINGS, 0}, .boxFill = Rgb(0xC5C5C5)},
    CardClip(157, 116, 180, 70),
    CardBuilding(124, 157, 106, 78, 100, 0),
    CardBand(123, 116, 180, 18),
    CardText(121, 123, PLACE::MIDDLE_LEFT, 46, 0, 131, 16, u"<0>", {F::FULL_NAMES, 0}, 10, 33, kWhite),
    CardRank(118, 123, PLACE::MIDDLE_LEFT, 2, 41, 16, 14, 34, 0),
    {.uid = 231, .kind = KIND::TEXT, .parent = 123, .dx = 1, .dy = -1, .show = {F::VIEW_BEST}, .text = u"BEST",
     .fontSize = 10, .anchor = 33, .color = Rgb(0xFFFF00), .bold = true, .outline = Rgb(0xFF0000)},
    {.uid = 120, .kind = KIND::TEXT, .parent = 116, .dx = 22, .dy = 41, .text = u"地価", .fontSize = 9,
     .color = Rgb(0x2D2424)},
    CardText(119, 116, PLACE::BOTTOM_LEFT, 5, -3, 60, 14, u"<0>万", {F::PLAIN_PRICES, 0}, 12, 18, kDark),
    Card(127, PLACE::PARENT, -96, 99, 1),
    CardClip(129, 127, 90, 60),
    CardBuilding(131, 129, 39, 65, 70, 1),
    CardBand(133, 127, 90, 22),
    CardText(137, 133, PLACE::BOTTOM_CENTRE, 0, 0, 90, 12, u"<0>", {F::FULL_NAMES, 1}, 10, 34, kWhite),
    CardRank(135, 133, PLACE::PARENT, 1, 33, 13, 9, 33, 1),
    CardText(141, 127, PLACE::BOTTOM_RIGHT, -2, -2, 36, 12, u"<0>万", {F::PLAIN_PRICES, 1}, 10, 36, kDark),
    Card(143, PLACE::BOTTOM_RIGHT, -14, 64, 2),
    CardClip(145, 143, 90, 60),
    CardBuilding(147, 145, 39, 65, 70, 2),
    CardBand(149, 143, 90, 22),
    CardText(151, 149, PLACE::BOTTOM_CENTRE, 0, 0, 90, 12, u"<0>", {F::FULL_NAMES, 2}, 10, 34, kWhite),
    CardRank(153, 149, PLACE::PARENT, 1, 33, 13, 9, 33, 2),
    CardText(155, 143, PLACE::BOTTOM_RIGHT, -2, -2, 36, 12, u"<0>万", {F::PLAIN_PRICES, 2}, 10, 36, kDark),
    {.uid = 17, .kind = KIND::SPRITE, .parent = 4, .place = PLACE::BOTTOM_LEFT, .dx = 17, .dy = 65, .width = 30,
     .height = 30, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_WAIT, .anim = ANIM::LOOP},
    {.uid = 18, .kind = KIND::BALLOON, .parent = 17, .dx = 10, .dy = -19, .text = u"このような結果になりました",
     .fontSize = 9, .anchor = 33, .color = kBlue},
    // ---- the set's frame, over the pages ----
    {.uid = 229, .kind = KIND::PATTERN, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = 199, .width = 690,
     .height = 200, .pack = PACK::WINDOW, .image = kHideBottom},
    {.uid = 228, .kind = KIND::PATTERN, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = -199, .width = 690,
     .height = 200, .pack = PACK::WINDOW, .image = kHideTop},
    {.uid = 227, .kind = KIND::IMAGE, .parent = 3, .dx = -225, .width = 240, .height = 216, .pack = PACK::WINDOW,
     .image = kSide, .flipMode = 1},
    {.uid = 226, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::TOP_RIGHT, .dx = 225, .width = 240, .height = 216,
     .pack = PACK::WINDOW, .image = kSide},
    {.uid = 225, .kind = KIND::IMAGE, .parent = 3, .width = 240, .height = 16, .pack = PACK::WINDOW, .image = kTop},
    {.uid = 224, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::BOTTOM_LEFT, .width = 240, .height = 16,
     .pack = PACK::WINDOW, .image = kBottom},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 20, .start = 0, .length = 4, .x = 0, .y = 0, .width = 240, .height = 216},
    {.uid = 214, .start = 1, .length = 2, .x = 0, .y = 61, .width = 180, .height = 40},
    {.uid = 84, .start = 1, .length = 1, .x = 22, .y = -22, .width = 170, .height = 50,
     .text = u"<0>にも、<br>上位を狙える建物がありますね。<br>町の人も期待しているようです。"},
    {.uid = 84, .start = 2, .length = 1, .x = 22, .y = -22, .width = 170, .height = 50,
     .text = u"いよいよ、発表の時間が<br>近づいてきました。<br>見に行ってみましょう。"},
    {.uid = 84, .start = 3, .length = 1, .visible = false},
    {.uid = 207, .start = 4, .length = 26, .x = 0, .y = 0, .width = 212, .height = 184},
    {.uid = 93, .start = 4, .length = 3, .x = 0, .y = 16, .width = 211, .height = 183},
    {.uid = 22, .start = 7, .length = 22, .x = 0, .y = 16, .width = 211, .height = 183},
    {.uid = 22, .start = 29, .length = 1, .x = 0, .y = 16, .width = 211, .height = 183},
    {.uid = 87, .start = 7, .length = 1, .x = 0, .y = 3, .width = 181, .height = 113},
    {.uid = 87, .start = 8, .length = 21, .tween = true, .x = 0, .y = 44, .width = 181, .height = 113},
    {.uid = 213, .start = 7, .length = 1, .x = 0, .y = 0, .width = 211, .height = 183, .alpha = 255},
    {.uid = 213, .start = 8, .length = 21, .tween = true, .x = 0, .y = 0, .width = 211, .height = 183, .alpha = 0},
    {.uid = 213, .start = 29, .length = 1, .x = 0, .y = 0, .width = 211, .height = 183, .alpha = 0},
    {.uid = 4, .start = 30, .length = 31, .x = 15, .y = 16, .width = 211, .height = 184},
    {.uid = 143, .start = 31, .length = 1, .x = -14, .y = 64, .width = 90, .height = 60},
    {.uid = 143, .start = 32, .length = 9, .tween = true, .x = -14, .y = -25, .width = 90, .height = 60},
    {.uid = 143, .start = 41, .length = 18, .x = -14, .y = -25, .width = 90, .height = 60},
    {.uid = 127, .start = 36, .length = 1, .x = -96, .y = 99, .width = 90, .height = 60},
    {.uid = 127, .start = 37, .length = 9, .tween = true, .x = 14, .y = 99, .width = 90, .height = 60},
    {.uid = 127, .start = 46, .length = 13, .x = 14, .y = 99, .width = 90, .height = 60},
    {.uid = 116, .start = 44, .length = 1, .x = 198, .y = 22, .width = 180, .height = 70},
    {.uid = 116, .start = 45, .length = 9, .tween = true, .x = 0, .y = 22, .width = 180, .height = 70},
    {.uid = 116, .start = 54, .length = 5, .x = 0, .y = 22, .width = 180, .height = 70},
    {.uid = 17, .start = 48, .length = 1, .x = 17, .y = 65, .width = 30, .height = 30},
    {.uid = 17, .start = 49, .length = 10, .tween = true, .x = 17, .y = 35, .width = 30, .height = 30},
    {.uid = 17, .start = 59, .length = 2, .x = 17, .y = 35, .width = 30, .height = 30},
    {.uid = 18, .start = 59, .length = 2, .visible = false},
};
// clang-format on

// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = NONE, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = R::p2, .gotoEventId = NONE, .isStop = true},
    {.frame = 2, .eventId = NONE, .gotoEventId = NONE, .isStop = true},
    {.frame = 3, .eventId = R::branch, .gotoEventId = NONE, .isStop = true},
    {.frame = 4, .eventId = R::countdown, .gotoEventId = NONE, .isStop = true},
    {.frame = 5, .eventId = R::popup_short, .gotoEventId = NONE, .waitFrames = 30},
    {.frame = 6, .eventId = R::popup_short_end, .gotoEventId = NONE, .isStop = true},
    {.frame = 7, .eventId = R::popup, .gotoEventId = NONE},
    {.frame = 28, .eventId = R::popup_fixed, .gotoEventId = NONE, .waitFrames = 80},
    {.frame = 29, .eventId = R::popup_end, .gotoEventId = NONE, .isStop = true},
    {.frame = 30, .eventId = R::result, .gotoEventId = NONE},
    {.frame = 58, .eventId = R::result_fixed, .gotoEventId = NONE, .isStop = true},
    {.frame = 59, .eventId = R::reward, .gotoEventId = NONE},
    {.frame = 60, .eventId = R::end, .gotoEventId = NONE, .isStop = true},
};
// clang-format on

// The entries' cells: three 60 x 40 columns, one row seen, three cells at least.
constexpr List kLists[] = {{.uid = 214,
                            .count = {F::CELL_NAMES},
                            .columns = 3,
                            .visibleColumns = 3,
                            .visibleRows = 1,
                            .cellWidth = 60,
                            .cellHeight = 40,
                            .rowTemplate = kCell,
                            .mouseOver = false,
                            .selectedColor = Rgb(0xE4E4E4, 159),
                            .otherColor = Rgb(0xE4E4E4, 159),
                            .frameColor = Rgb(0x716761),
                            .minCells = 3}};
}  // namespace ranking

// The header's extern declaration gives this constant external linkage; without it a const at
// namespace scope would be private to its source file. The counts follow their tables, but
// timeLineLength does not: 61 means frames 0 to 60, so keys and events added past 60 need it
// raised. MAX_ID must likewise stay one above the highest event id, now 13. No event names a goto,
// so the table only plays forward, waits or stops, and any jump, such as going back to frame 4 for
// another entry, is up to the form.
const Layout kSubFormRanking{.name = u"SubFormRanking",
                             .elements = ranking::kRows,
                             .elementCount = CountOf(ranking::kRows),
                             .frameEvents = ranking::kEvents,
                             .frameEventCount = CountOf(ranking::kEvents),
                             .timeLineLength = 61,
                             .windowWidth = 240,
                             .windowHeight = 216,
                             .keys = ranking::kKeys,
                             .keyCount = CountOf(ranking::kKeys),
                             .lists = ranking::kLists,
                             .listCount = CountOf(ranking::kLists),
                             .maxEventId = ranking::R::MAX_ID,
                             .playTimeLine = true,
                             .fullScreenTapKey = 0};

}  // namespace ardel::game::layout
