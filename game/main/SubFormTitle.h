// The title screen: the island scene with its scrolling layers, the logo
// (bobbing, its alpha pulsing) with the game's title in the player's
// language under it, the start button, the sound button, the version and the
// two trophies of the completion goals. Owned by the title form; it never
// closes itself.
#pragma once

#include <cstdint>

#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormTitle;
}

class SubFormTitle : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t { VERSION, VOLUME_BTN_FRAME, COMPLETE_LIVING, COMPLETE_HAPPINESS };

  SubFormTitle();
  bool Update() override;

  int32_t version_ = 0;
  int32_t volumeBtnFrame_ = 0;
  bool isCompleteAllCitizenLiving_ = false;
  bool isCompleteAllCitizenHappinessMax_ = false;

  // The scroll accumulators of the tiled layers 14, 11, 12 and 10.
  float scroll14_ = 0, scroll11_ = 0, scroll12_ = 0, scroll10_ = 0;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
  // The game's title under the logo, in languages other than Japanese and
  // English (US).
  virtual void OnDrawFront9(Graphics& g, ElementState& logo);
};

class SubFormTitleSub : public SubFormTitle {
 public:
  SubFormTitleSub();
  // The sound button's frame from the system save.
  void InitTitle();
  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormEx::OnClick;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
};

}  // namespace ardel::game
