// The compiled-in description of a table-driven screen: its numbered
// elements (kind, parent, geometry, pictures by pack and id, texts and the
// screen fields they read), the key frames that move them along the
// timeline, the frame events, the scroll lists with their row and tab
// templates and the screen's settings. One constant table per screen,
// aggregate-initialised in a file named after the screen; the LayoutScreen
// interprets it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/forms/services/LayoutResourceServices.h"

namespace ardel::game::layout {

using PACK = LayoutResourceServices::PACK;

enum class KIND : uint8_t {
  ROOT,         // the whole screen: its alpha is the screen's alpha
  GROUP,        // an invisible parent that only offsets its children
  WINDOW,       // the framed window, centred in the game view
  TEXT,         // a label: plain, or bold with an outline
  TEXT_LAYOUT,  // a MyTextLayout text, laid out again only when its text changes
  IMAGE,        // a picture scaled into the box (its source rectangle)
  NINE_SLICE,   // a picture stretched into the box as nine slices
  PATTERN,      // a picture repeated over the box, optionally scrolling
  SPRITE,       // a sprite-animation frame, per-layer pictures from fields
  GAUGE,        // a bar filled by a field's value out of its maximum
  BALLOON,      // a speech balloon with its text
  SCROLL_LIST,  // a scroll list's area: rows and tabs from its templates
  PARTICLE,     // a particle emitter
  BOX,          // nested one-pixel frames and a fill (Shape.DrawBox); may clip
  CLIP,         // clips its children to its box less one pixel each side
  NUMBER,       // digits and letters of a number sprite
  HOOK,         // drawn by the screen's named drawing hook
  PAGE_ARROWS,  // the page arrows either side of the view's centre, width / 2 apart from it
  ROW,          // a list's row template: drawn once per cell, never in the walk
  TAB,          // a list's tab template: drawn once per tab, never in the walk
  TAB_BAR,      // a column of numbered tabs (TabScrollBar): `value` tabs, chosen by touch and up / down
};

// Where an element's corner lies, before its dx / dy: the editor's
// alignment inside the parent (a sprite aligns by its scaled height).
enum class PLACE : uint8_t {
  PARENT,         // the parent's top-left corner
  BOTTOM_CENTRE,  // centred across the parent, on the parent's bottom
  CENTRE,         // centred in the parent
  SCREEN_CENTRE,  // centred in the game view
  TOP_CENTRE,     // centred across the parent, on its top
  TOP_RIGHT,
  MIDDLE_LEFT,
  MIDDLE_RIGHT,
  BOTTOM_LEFT,
  BOTTOM_RIGHT,
  SCREEN_BOTTOM_LEFT,    // the game view's bottom-left corner
  SCREEN_BOTTOM_CENTRE,  // centred across the game view, on its bottom
};

// How a text layout shows its text.
enum class REVEAL : uint8_t {
  IMMEDIATE,  // all at once
  TYPING,     // one character at a time at `speed`
  TIMED,      // uncovered downwards in one second
};

// How a sprite's frame runs in the update.
enum class ANIM : uint8_t {
  FIXED,  // the element's frame (or its frame field)
  LOOP,   // advances and wraps, counting its passes
  ONCE,   // advances for one pass, then rests on frame 0
};

// Which cells of a list show a row-template element.
enum class ROWS : uint8_t { ALL, DATA, EMPTY, SELECTED };

inline constexpr int16_t NONE = -1;
// A key-frame value that keeps the element's own.
inline constexpr int16_t KEEP = INT16_MIN;
// An index that follows the list row (or tab) being drawn.
inline constexpr int8_t ROW_INDEX = -1;

// A screen field read by an element: the field's binding id and, for an
// array field, the entry (ROW_INDEX: the row or tab being drawn, entry 0
// outside lists).
struct Ref {
  int16_t id = NONE;
  int8_t index = ROW_INDEX;
  constexpr bool IsSet() const { return id >= 0; }
};

struct Element {
  int16_t uid = NONE;
  KIND kind = KIND::GROUP;
  int16_t parent = NONE;  // uid of the parent, NONE for the root
  PLACE place = PLACE::PARENT;
  // The element whose box `place` aligns in (drawn before it this frame),
  // when not the parent: a text centred in a list's frame, say.
  int16_t placeIn = NONE;
  int16_t dx = 0, dy = 0, width = 0, height = 0;
  uint8_t alpha = 255;
  bool visible = true;
  // ---- shown while fields say so ----
  Ref show{};  // a bool field: shown while true (false with showNot)
  bool showNot = false;
  Ref show2{};            // a second bool field that must also be true
  ROWS rows = ROWS::ALL;  // inside a list: the cells that show it
  bool blink = false;     // shown 20 frames of every 40 (the loop counter)
  // ---- buttons (any kind with a key) ----
  int16_t key = NONE;        // Key::ID the element presses
  int16_t customKey = NONE;  // or the CUSTOM_KEY_ID (touch value 0x30000 + id)
  // The touch area: x - left, y - top, width + growW, height + growH.
  int16_t touchLeft = 0, touchTop = 0, touchGrowW = 0, touchGrowH = 0;
  int16_t focusUid = NONE;     // the focus rectangle's uid (NONE: no focus rectangle)
  bool keyByKeyFrame = false;  // a button only while its key frame enables touch
  // ---- pictures ----
  PACK pack = PACK::DEFAULT;                        // DEFAULT: window pictures, sprite sets by spriteSet
  int16_t image = NONE;                             // picture id, or the sprite's picture variant
  int16_t pressedImage = NONE;                      // picture while touched or focused
  int16_t u = 0, v = 0, swidth = -1, sheight = -1;  // source rectangle (-1: the picture's)
  int16_t chips = -1;                               // nine-slice corner size (-1: a third); windows default 40
  float expand = 0;                                 // nine-slice overlap
  bool ownSize = false;                             // a window at its picture's own size
  int8_t patternSpeedX = 0, patternSpeedY = 0;      // pattern scroll, pixels per frame
  float patternDrawSpeedX = 0;                      // pattern scroll, pixels per draw (any rate of updates)
  bool additive = false;  // a picture added over what is drawn (destination kept, source at the alpha)
  // ---- texts ----
  const char16_t* text = nullptr;  // the editor's text ("<0>" ... filled from args)
  Ref args[3]{};                   // fields filling "<0>", "<1>", "<2>"
  int8_t fontSize = 12;
  int8_t lineSpace = 0;
  int16_t anchor = 17;
  int32_t color = static_cast<int32_t>(0xFF000000u);
  bool bold = false;   // labels: DrawStringBold with `outline`; text layouts: the outline markup
  bool inBox = false;  // labels: the anchor places the text in the box (centre, right, bottom edges)
  int32_t outline = static_cast<int32_t>(0xFF000000u);
  int16_t focusFillUid = NONE;  // a fill behind the text while the focus is on this uid
  REVEAL reveal = REVEAL::IMMEDIATE;
  int16_t speed = 1000;   // typing speed
  bool endArrow = false;  // a typed text: the blinking arrow once it is complete (timed texts always)
  // ---- sprites ----
  int8_t spriteSet = 0;
  int16_t sebId = NONE;
  int16_t frame = 0;
  int16_t scale = 100;  // percent (also the tile of a pattern)
  int8_t flipMode = 0;
  ANIM anim = ANIM::FIXED;
  Ref sebRef{}, imageRef{},
      frameRef{};               // fields giving the sprite id, picture and frame (a number: its digits' picture)
  Ref layers[6]{};              // per-layer pictures (unset: the layer's own)
  Ref tint{};                   // a person's top and hair (Res::HumanTint, 0 none): its sheets' tint planes
  bool modelHooks = false;      // OnDrawBackGround runs just before it draws
  bool firstLayerOnly = false;  // only the sprite's first layer, with the element's picture
  // A sprite clipped to a box around its point: from clipLeft left and
  // clipTop above it, its size plus clipGrowW wide and plus clipGrowH high.
  bool clipSprite = false;
  int16_t clipLeft = 0, clipTop = 0, clipGrowW = 0, clipGrowH = 0;
  // ---- boxes ----
  int32_t boxOuter = 0, boxInner = 0, boxFill = 0;  // ARGB; alpha 0: no such frame
  bool clip = false;                                // a box that also clips its children
  // A box whose fill stays inside its parent window's body: the window's
  // box less these margins (the top one reaching below the title band), so
  // a box as large as its window leaves the window's frame and title seen.
  bool fillInWindowBody = false;
  int8_t bodyLeft = 0, bodyTop = 0, bodyRight = 0, bodyBottom = 0;
  // ---- numbers, gauges ----
  Ref value{};  // the number shown, or the gauge's value
  int16_t gaugeMax = 100;
  // A gauge drawn from its picture (`image` of `pack`): the picture's upper
  // half is the empty frame, stretched over the box, its lower half the bar,
  // cut to the fill, which runs `gaugeMargin` pixels in from either end.
  int8_t gaugeMargin = 0;
  const char16_t* prefix = nullptr;  // drawn before the number ("p")
  const char16_t* suffix = nullptr;  // and after it ("q")
  int8_t spacing = 0;
  int8_t commaFrame = 14, minusFrame = 11;
  // ---- alpha pulse (MyMath.GetAutoAlpha over the element's frame counter) ----
  int8_t pulseMove = 0, pulseWait = 0;
  uint8_t pulseMin = 0;
  // ---- emitters: a particle every `period` updates, living `life`
  // frames, drawn with one of its `children` child sprites (its child
  // elements, picked at random per particle), started at a random point of
  // its width (and height with spreadY), falling over its height ----
  int16_t period = 1, life = 30, children = 1;
  int16_t rotateMax = 0, scaleMax = 100;
  uint8_t alphaMax = 255;
  bool spreadY = false, falling = false;
  // ---- hooks and lists ----
  int16_t hook = NONE;  // the id passed to OnDrawHook
  int16_t list = NONE;  // SCROLL_LIST: its index in the table's lists
  // ---- more of the emitters ----
  // Particles sway across by trunc(swingX x sin(age x 0.1 pi)) pixels.
  int8_t swingX = 0;
  // A particle's picture (a child of an emitter) shows sprite frame
  // age / frameStep.
  int8_t frameStep = 1;
  // ---- tab bars (TAB_BAR): the tab count is the `value` field (gaugeMax
  // while unset); the touch fields are the bar's paddings left, top, right
  // and bottom; colours (RGB) of a tab, of the chosen tab, and their frames ----
  int32_t tabBg = 0xC9B591, tabBgSelected = 0xEA7A00, tabFrame = 0xE2E2E2, tabFrameSelected = 0xEA7A00;
  // ---- later flags ----
  float patternDrawSpeedY = 0;  // pattern scroll downwards, pixels per draw
  bool noEndArrow = false;      // a timed text without the blinking arrow once uncovered
  // A label drawn in its key frame's red, green and blue (the element's own
  // colour, `boxFill`, on frames no key frame covers) instead of `color`.
  bool keyTextColor = false;
  // A label drawn in the RGB of an int field (0xRRGGBB) instead of `color`.
  Ref colorRef{};
  // ---- texts, continued ----
  bool comma = false;             // number fields of `args` with thousands separators ("1,234")
  int16_t revealMillis = 1000;    // a timed text's uncovering time
  bool inputWhileTyping = false;  // a typing text leaves keys and taps on (the screen completes it)
  // ---- emitters, continued ----
  // The sway's angle per frame of age, in units of pi (0.1: a swing every
  // 20 frames), and a bob down by trunc(swingY x cos(the same angle)).
  float swingRate = 0.1f;
  int8_t swingY = 0;
};

// A key frame of an element's timeline: it covers `length`
// frames from `start`, and with `tween` goes there from the key frame
// before it (the element's own values when none). KEEP takes the element's
// own value when the key frames are built.
struct Key {
  int16_t uid = NONE;
  int16_t start = 0;
  int16_t length = 1;
  bool tween = false;
  bool constSpeed = false;  // linear position instead of the smooth step
  int16_t x = KEEP, y = KEEP, width = KEEP, height = KEEP;
  bool visible = true;
  int16_t alpha = KEEP;
  int16_t scale = 100;
  int16_t rotate = -1;
  bool rotateReverse = false;
  bool autoAnimation = true;
  int16_t sebFrame = 0;
  int16_t sebId = NONE;
  int16_t imageId = NONE;
  int16_t imageU = NONE, imageV = NONE;
  int8_t flipMode = 0;
  const char16_t* text = nullptr;
  // Soft labels (left, right, third); MAX (43) leaves one unchosen.
  int8_t softLabels[3] = {43, 43, 43};
  bool touch = false;
  bool variable = false;  // the element's own visibility decides
  bool amplitude = true;  // the element's frame counter runs
  bool closeOnInput = false;
  int16_t red = 255, green = 255, blue = 255;
  int8_t layerOffsets = 0;  // zero offsets, one per sprite layer
};

// A timeline frame event, as the timeline runner plays it (MyFrameEvent).
// `eventId` and `gotoEventId` of NONE mean the table's MAX_ID (no event).
struct FrameEvent {
  int16_t frame = 0;
  int16_t eventId = 0;
  int16_t gotoEventId = 0;
  bool isStop = false, isEnd = false;
  int16_t seId = NONE;
  int16_t waitFrames = 0;  // > 0: the timeline waits that many frames
  bool isJingle = false;
};

// A scroll list: its element, its counts and cells, its templates and its
// looks. The row count is the length of the `count` array field (30 while
// the field is absent).
struct List {
  int16_t uid = NONE;  // the SCROLL_LIST element
  Ref count{};
  int16_t columns = 1, visibleColumns = 1, visibleRows = 1;
  int16_t cellWidth = 0, cellHeight = 0;
  int16_t rowTemplate = NONE, tabTemplate = NONE;  // uids of the ROW and TAB elements
  int16_t tabNum = 0, tabHeight = 22, tabTouchAbove = 30;
  bool twoStep = true;    // a first touch selects, a second decides (else one touch decides)
  bool mouseOver = true;  // the pointer moves the focus onto rows; tabs are chosen by hovering
  // A key that runs off the list's edge moves the screen's focus out of the
  // list, to its neighbouring element (else the list's focus wraps).
  bool focusLeaves = false;
  // Scroll bar colours (RGB) and its offset right of the list; the bar shows
  // and scrolls only while the rows exceed the visible lines, unless
  // `barAlways` (then only scrolling follows the rows).
  int32_t barColor = 0xEA7A00, barBorder = 0xE2E2E2, barBackground = 0xC9B591;
  int16_t barOffset = 2;
  bool barAlways = false;
  // The pattern's cell background (selected / other colours), its one-pixel
  // frame and the frame around the list; screens that draw their own turn them off.
  bool cellBackground = true, cellFrame = true, listFrame = true;
  int32_t selectedColor = static_cast<int32_t>(0xFFFFE9A0u), otherColor = static_cast<int32_t>(0xFFFFFFFFu);
  int32_t frameColor = static_cast<int32_t>(0xFF7F7F7Fu);
  int16_t minCells = 0;  // cells walked at least (rounded up to whole lines)
  int16_t tabSize = 32;  // the list widget's tab size
  // The rows run across in one line (`visibleColumns` of them seen), and
  // the scroll bar lies below the list instead of beside it.
  bool horizontal = false;
  // The list never takes the key focus (no focus rectangle of its own).
  bool noFocus = false;
};

struct Layout {
  const char16_t* name = u"";
  const Element* elements = nullptr;
  size_t elementCount = 0;
  const FrameEvent* frameEvents = nullptr;
  size_t frameEventCount = 0;
  int32_t timeLineLength = 1;
  int16_t windowWidth = 0, windowHeight = 0;
  // ---- the layout screens' settings ----
  const Key* keys = nullptr;
  size_t keyCount = 0;
  const List* lists = nullptr;
  size_t listCount = 0;
  int16_t maxEventId = 0;     // MAX_ID of the screen's TimeLineEventId: no event
  bool playTimeLine = false;  // the timeline plays from the start
  // Per-screen variations (a screen's description wins over the pattern).
  int16_t titleX = KEEP;            // the title box's x from the window's origin (KEEP: centred)
  bool hideWhenCovered = true;      // hidden under a fully open screen on top
  bool rootSoftLabels = false;      // the root's key frames set the soft labels
  bool skipOpening = false;         // no window-opening effect (opened by key frames)
  bool owned = false;               // built and driven by its owner, never pushed
  int16_t fullScreenTapKey = NONE;  // a tap anywhere presses this key
  bool windowCancel = false;        // the window draws its cancel button (the back key)
  int16_t cancelScale = 100;        // the cancel button's scale in per cent
  // Pages: their count and the keys that turn them (left and right turn
  // pages on the key focus too).
  int16_t pageCount = 0, pageKeyLeft = NONE, pageKeyRight = NONE;
  // Hidden as soon as any other form is on top, without waiting for that
  // form's opening effect (with hideWhenCovered).
  bool hideOnceCovered = false;
  // The height of the band at the window's top that the title is centred
  // in (KEEP: 28, its middle 14 below the top). A window whose contents
  // start high gives its title a lower band, so they do not cover it.
  int16_t titleHeight = KEEP;
  // The title is drawn over the window's contents, after them (a picture
  // reaching into the title band leaves it seen).
  bool titleOverContents = false;
};

template <size_t N>
constexpr size_t Count(const Element (&)[N]) {
  return N;
}
template <class T, size_t N>
constexpr size_t CountOf(const T (&)[N]) {
  return N;
}

}  // namespace ardel::game::layout
