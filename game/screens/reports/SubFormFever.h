// The fever notice's layout: a plate with the start line typed out, then a
// window with a bobbing "FEVER", "観光客が多く訪れるかも", two characters and
// sparkles; from the last frame a tap anywhere presses soft key 2.
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormFever;
}

class SubFormFever : public LayoutScreen {
 public:
  enum FIELD : int16_t { START_TEXT };
  enum TimeLineEventId : int32_t { NONE_ID = -1, P1 = 0, P1end = 1, MAX_ID = 2 };

  SubFormFever();

  String startText_ = MyFormBase::LT(u"0");

 protected:
  // "FEVER" bobs 4 pixels over 40 draws.
  void OnDrawData(Graphics& g, ElementState& e) override;
};

// The fever notice's rules: the start line, the fever jingle when the
// banner shows (stopping the music), the jingle stopped when the notice
// closes, and SELECT closing it once the back label shows.
class SubFormFeverSub : public SubFormFever {
 public:
  explicit SubFormFeverSub(const String& startText);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  void OnFinish() override;
  using SubFormFever::OnFinish;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
};

}  // namespace ardel::game
