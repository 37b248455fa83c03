// The compiled-in description of a table-driven screen: its numbered
// elements (kind, parent, geometry, role fields), the key frames that move
// them along the timeline, the frame events and the screen's settings. One
// constant table per screen, aggregate-initialised in a file named after the
// screen; the LayoutScreen interprets it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ardel::game::layout {

enum class KIND : uint8_t {
  ROOT,         // the whole screen: its alpha is the screen's alpha
  GROUP,        // an invisible parent that only offsets its children
  WINDOW,       // the framed window, centred in the game view
  TEXT,         // a plain text drawn with DrawString
  TEXT_LAYOUT,  // a MyTextLayout text, laid out again only when its text changes
  IMAGE,        // a picture of the window picture set at its own size
  NINE_SLICE,   // a picture of the window picture set stretched into the box
  PATTERN,      // a picture repeated over the box
  SPRITE,       // a sprite-animation frame of a sprite set
  GAUGE,        // drawn through the screen's OnDrawElement hook
  BALLOON,      // drawn through the screen's OnDrawElement hook
  SCROLL_LIST,  // the area of a scroll list: registers nothing itself
  PARTICLE,     // an emitter position: drawn through the hook
};

// Where an element's corner lies, before its dx / dy.
enum class PLACE : uint8_t {
  PARENT,         // the parent's corner
  BOTTOM_CENTRE,  // centred across the parent, on the parent's bottom
  CENTRE,         // centred in the parent
  SCREEN_CENTRE,  // centred in the game view
};

inline constexpr int16_t NONE = -1;

struct Element {
  int16_t uid = NONE;
  KIND kind = KIND::GROUP;
  int16_t parent = NONE;  // uid of the parent, NONE for the root
  PLACE place = PLACE::PARENT;
  int16_t dx = 0, dy = 0, width = 0, height = 0;
  uint8_t alpha = 255;
  bool visible = true;
  // ---- buttons (any kind with a key) ----
  int16_t key = NONE;  // Key::ID the element presses
  // The touch area: x - left, y - top, width + growW, height + growH.
  int16_t touchLeft = 0, touchTop = 0, touchGrowW = 0, touchGrowH = 0;
  int16_t focusUid = NONE;  // the focus rectangle's uid (NONE: no focus rectangle)
  // ---- pictures ----
  int16_t image = NONE;          // window picture index, or the sprite's image id
  int16_t pressedImage = NONE;   // picture while touched or focused
  // ---- texts ----
  const char16_t* text = nullptr;  // the editor's text ("<0>" for bound texts)
  int16_t binding = NONE;          // the screen's text binding id filling "<0>"
  int8_t fontSize = 12;
  int8_t lineSpace = 0;
  int16_t anchor = 17;
  int32_t color = static_cast<int32_t>(0xFF000000u);
  int16_t focusFillUid = NONE;  // a fill behind the text while the focus is on this uid
  // ---- sprites ----
  int8_t spriteSet = 0;
  int16_t sebId = NONE;
  int16_t frame = 0;
  int16_t scale = 100;  // percent
  int8_t flipMode = 0;
};

// The element's values at a timeline frame; frames between two key frames
// are tweened linearly.
struct KeyFrame {
  int16_t uid = NONE;
  int16_t frame = 0;
  int16_t dx = 0, dy = 0;
  uint8_t alpha = 255;
  bool visible = true;
  bool tween = true;  // false: the values hold until the next key frame
};

// A timeline frame event, as the timeline runner plays it (MyFrameEvent).
struct FrameEvent {
  int16_t frame = 0;
  int16_t eventId = 0;
  int16_t gotoEventId = 0;
  bool isStop = false, isEnd = false;
  int16_t seId = NONE;
  int16_t waitFrames = 0;  // > 0: the timeline waits that many frames
  bool isJingle = false;
};

struct Layout {
  const char16_t* name = u"";
  const Element* elements = nullptr;
  size_t elementCount = 0;
  const KeyFrame* keyFrames = nullptr;
  size_t keyFrameCount = 0;
  const FrameEvent* frameEvents = nullptr;
  size_t frameEventCount = 0;
  int32_t timeLineLength = 1;
  int16_t windowWidth = 0, windowHeight = 0;
};

template <size_t N>
constexpr size_t Count(const Element (&)[N]) {
  return N;
}

}  // namespace ardel::game::layout
