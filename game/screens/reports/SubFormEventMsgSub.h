// The event message's rules: the record's text filled with its own
// arguments (else the caller's), the timeline set on the record's mood,
// the mood's jingle, and a tap or SELECT that first completes the typing
// message and then closes with SE 7. Nothing is reported.
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "game/screens/reports/SubFormEventMsg.h"

namespace ardel::game {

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
