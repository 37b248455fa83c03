// The event message's layout: a window titled "イベント" over a scene
// picture whose figures show the message's mood (happy: two characters
// jumping under confetti; sad: two downcast characters on a shaded
// picture; the ranking: one character waiting with "めざせ1位！"), and the
// message typed out below it. A tap anywhere presses soft key 2.
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormEventMsg;
}

class SubFormEventMsg : public LayoutScreen {
 public:
  enum FIELD : int16_t { MSG };
  enum TimeLineEventId : int32_t { NONE_ID = -1, happy = 0, sad = 1, RankLose = 2, MAX_ID = 3 };

  SubFormEventMsg();

  String msg_ = MyFormBase::LT(u"0");
};

}  // namespace ardel::game
