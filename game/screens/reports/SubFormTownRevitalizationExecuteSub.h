// The revitalization start notice's rules: the project's name, start text
// and picture, jingle 57 once, and a tap that completes the typing text,
// then calls the callback and closes with SE 7. It changes no game state.
#pragma once

#include <cstdint>
#include <functional>

#include "game/screens/reports/SubFormTownRevitalizationExecute.h"

namespace ardel::game {

class TownRevitalization;

class SubFormTownRevitalizationExecuteSub : public SubFormTownRevitalizationExecute {
 public:
  using callback = std::function<void()>;
  static constexpr int32_t kStartText = 4;

  SubFormTownRevitalizationExecuteSub(const TownRevitalization& townRevitalization, callback cb);

  bool Init() override;
  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  void OnFinish() override;
  using SubFormTownRevitalizationExecute::OnFinish;

 private:
  callback callback_;
  bool closing_ = false;
};

}  // namespace ardel::game
