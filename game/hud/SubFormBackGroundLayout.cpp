// The layout of SubFormBackGround: one layer per state (morning, afternoon,
// evening, night, rain, snow, cloud, fever), each shown by its timeline
// frame's key frame, with its light or weather pictures and its emitter.
// The pictures and emitters are drawing hooks (their render modes are the
// screen's own); the widths that span the view are set as they draw.
#include "game/hud/SubFormBackGround.h"

namespace ardel::game::layout {

namespace back_ground {

// A layer: hidden but for its own frame's key frame.
constexpr Element Layer(int16_t uid, int16_t height) {
  return Element{.uid = uid, .kind = KIND::GROUP, .parent = 2, .width = 241, .height = height, .visible = false};
}
// A picture or an emitter drawn by its hook (the hook id is its uid).
constexpr Element Hook(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h, bool visible = true) {
  return Element{.uid = uid,
                 .kind = KIND::HOOK,
                 .parent = parent,
                 .dx = dx,
                 .dy = dy,
                 .width = w,
                 .height = h,
                 .visible = visible,
                 .hook = uid};
}

constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -64, .dy = -111, .width = 240, .height = 300},
    Layer(3, 300),
    Hook(8, 3, 0, 0, 241, 200),
    Layer(4, 300),
    Hook(9, 4, 0, 0, 241, 242),
    Hook(11, 9, -73, -47, 480, 256),
    Hook(13, 9, -20, -29, 360, 192),
    Hook(15, 9, -83, -32, 384, 204),
    Layer(5, 300),
    Hook(10, 5, 0, 0, 241, 166),
    Layer(6, 300),
    Hook(16, 6, -1, -1, 241, 224),
    Layer(17, 72),
    Hook(46, 17, 0, 0, 241, 72),
    Hook(18, 17, 0, 0, 241, 158, false),
    Layer(25, 72),
    Hook(44, 25, 0, 0, 241, 72),
    Hook(27, 25, 0, 0, 241, 158, false),
    Layer(34, 72),
    Hook(42, 34, 0, 0, 241, 72),
    Layer(36, 100),
    Hook(35, 36, 0, 0, 241, 59),
};

// One key frame a state: its layer (and emitter) shown for that frame.
// clang-format off
constexpr Key kKeys[] = {
    {.uid = 3, .start = 0, .length = 1, .x = 0, .y = 0, .height = 231},
    {.uid = 4, .start = 1, .length = 1, .x = 0, .y = 0, .height = 210},
    {.uid = 5, .start = 2, .length = 1, .x = 0, .y = -1, .height = 190},
    {.uid = 6, .start = 3, .length = 1, .x = 0, .y = 0, .height = 181},
    {.uid = 17, .start = 4, .length = 1, .x = 0, .y = 0, .height = 72},
    {.uid = 18, .start = 4, .length = 1, .x = 0, .y = 0, .height = 158},
    {.uid = 25, .start = 5, .length = 1, .x = 0, .y = 0, .height = 72},
    {.uid = 27, .start = 5, .length = 1, .x = 0, .y = 0, .height = 158},
    {.uid = 34, .start = 6, .length = 1, .x = 0, .y = 0, .height = 72},
    {.uid = 36, .start = 7, .length = 1, .x = 0, .y = 0, .height = 100},
};
// clang-format on

// Every frame's event stops the timeline; frame 5 holds the snow and frame
// 6 the cloud, though their event values run the other way.
using E = SubFormBackGround::TimeLineEventId;
// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = E::morning, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = E::afternoon, .gotoEventId = NONE, .isStop = true},
    {.frame = 2, .eventId = E::evening, .gotoEventId = NONE, .isStop = true},
    {.frame = 3, .eventId = E::night, .gotoEventId = NONE, .isStop = true},
    {.frame = 4, .eventId = E::rain, .gotoEventId = NONE, .isStop = true},
    {.frame = 5, .eventId = E::snow, .gotoEventId = NONE, .isStop = true},
    {.frame = 6, .eventId = E::cloud, .gotoEventId = NONE, .isStop = true},
    {.frame = 7, .eventId = E::Fever, .gotoEventId = NONE, .isStop = true},
};
// clang-format on
}  // namespace back_ground

const Layout kSubFormBackGround{.name = u"SubFormBackGround",
                                .elements = back_ground::kRows,
                                .elementCount = CountOf(back_ground::kRows),
                                .frameEvents = back_ground::kEvents,
                                .frameEventCount = CountOf(back_ground::kEvents),
                                .timeLineLength = 8,
                                .keys = back_ground::kKeys,
                                .keyCount = CountOf(back_ground::kKeys),
                                .maxEventId = SubFormBackGround::TimeLineEventId::MAX_ID,
                                .playTimeLine = true,
                                .hideWhenCovered = false,
                                .owned = true};

}  // namespace ardel::game::layout
