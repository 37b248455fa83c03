// The title screen: the island scene with its scrolling layers, the logo
// (bobbing, its alpha pulsing) with the game's title in the player's
// language under it, the start button, the sound button, the version and the
// two trophies of the completion goals. Owned by the title form; it never
// closes itself.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormTitle;
}

class SubFormTitle : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t { VERSION, VOLUME_BTN_FRAME, COMPLETE_LIVING, COMPLETE_HAPPINESS, CAR_FRAME };

  // The scene's emitters: the walkers (26), the passing car (23) and the
  // sparkles on the two trophies (37 on 36, 39 on 35).
  enum EMITTER : int32_t { WALKERS, CAR, SPARKLES_LIVING, SPARKLES_HAPPINESS, EMITTER_MAX };
  struct Particle {
    int32_t dx = 0, dy = 0;  // start point from the emitter's corner
    int32_t age = 0;
    int32_t random = 0;  // picks the walker's picture
  };
  struct Emitter {
    std::vector<Particle> particles;
    int32_t counter = 0;
    bool exists = false;  // drawn since it last disappeared
    bool drawn = false;   // drawn in the last frame
  };

  // The language button's and the transfer button's focus rectangles and
  // the keys they run; the start button's rectangle, which the keys and the
  // pad find first.
  static constexpr int32_t LANGUAGE_UID = 9000, TRANSFER_UID = 9001, START_UID = 4;
  static constexpr KeyID LANGUAGE_KEY = KeyID::_2, TRANSFER_KEY = KeyID::_3;

  SubFormTitle();
  bool Update() override;
  bool OnNextFocus(const std::vector<KeyFocusRect>& list, const KeyFocusRect* current, KeyID keyId,
                   std::optional<KeyFocusRect>& next) override;
  void Draw(Graphics& g) override;

  int32_t version_ = 0;
  int32_t volumeBtnFrame_ = 0;
  bool isCompleteAllCitizenLiving_ = false;
  bool isCompleteAllCitizenHappinessMax_ = false;

  // The scroll accumulators of the tiled layers 14, 11, 12 and 10.
  float scroll14_ = 0, scroll11_ = 0, scroll12_ = 0, scroll10_ = 0;
  // The car's frame (it runs on every third update) and the updates so far.
  int32_t carFrame_ = 0;
  int32_t updates_ = 0;
  std::array<Emitter, EMITTER_MAX> emitters_{};
  // The pictures the emitters that showed in this frame loaded ahead.
  int32_t picturesReadied_ = 0;

  // The walkers' pictures, one per particle by its random number.
  static constexpr std::array<int16_t, 9> WALKER_PICTURES = {13, 14, 15, 16, 14, 14, 15, 13, 13};

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
  // The game's title under the logo, in languages other than Japanese and
  // English (US).
  virtual void OnDrawFront9(Graphics& g, ElementState& logo);

 private:
  void UpdateEmitters();
  void DrawEmitter(Graphics& g, ElementState& e, EMITTER which);
  // A picture of the title pack added over what is drawn, at `alpha`.
  void DrawAdded(Graphics& g, int32_t image, int32_t x, int32_t y, int32_t w, int32_t h, int32_t alpha);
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
