// The review request: the residents' thanks and a button that opens the
// game's review page and remembers in the system save that the player went
// there. Until then the back soft key asks before it closes the request.
#pragma once

#include <cstdint>

#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormReview;
}

class SubFormReview : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t { CLAP_FRAME };

  SubFormReview();
  bool Update() override;

  // The clapping resident's frame: one step every third update.
  int32_t frame17_ = 0;
  int32_t updates_ = 0;
};

class SubFormReviewSub : public SubFormReview {
 public:
  SubFormReviewSub() = default;
  bool Init() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
};

}  // namespace ardel::game
