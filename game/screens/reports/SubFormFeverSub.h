// The fever notice's rules: the start line, the fever jingle when the
// banner shows (stopping the music), the jingle stopped when the notice
// closes, and SELECT closing it once the back label shows.
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "game/screens/reports/SubFormFever.h"

namespace ardel::game {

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
