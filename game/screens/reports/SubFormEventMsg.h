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

// The event message's rules: the record's text filled with its own
// arguments (else the caller's), the timeline set on the record's mood,
// the mood's jingle, and a tap or SELECT that first completes the typing
// message and then closes with SE 7. Nothing is reported.
class SubFormEventMsgSub : public SubFormEventMsg {
 public:
  static constexpr int32_t kMessage = 4;

  SubFormEventMsgSub(int32_t eventMsgDataId, const String& args);

  bool Init() override;
  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  int32_t eventMsgDataId_ = -1;

 private:
  bool closing_ = false;
};

}  // namespace ardel::game
