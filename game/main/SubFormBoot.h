// The boot screen: the loading page (a tiled background, a window with a
// framed backdrop and a bobbing sprite, the progress gauge with its balloon
// "現在 <0>" and the status text) and the first-start notice page
// ("ご購入ありがとうございます" with the button "スタート画面へ"); the
// version at the bottom left and the sound button at the bottom right on
// both. Owned by the boot form, which feeds it the loader's progress.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormBoot;
}

class SubFormBoot : public LayoutScreen {
 public:
  // The timeline's events: the loading page and the notice page.
  enum TimeLineEventId : int32_t { NONE_ID = -1, top = 0, attention = 1, MAX_ID = 2 };
  enum FIELD : int16_t { GAUGE, RATE, STAT, VERSION, VOLUME_BTN_FRAME };

  SubFormBoot();
  bool Init() override;
  bool Update() override;

  // The gauge's fill 0 to 1 (drawn in thousandths).
  float gauge_ = 0.0f;
  String rate_ = MyFormBase::LT(u"0");
  String stat_ = MyFormBase::LT(u"0");
  int32_t version_ = 0;
  int32_t volumeBtnFrame_ = 0;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  void UpdateAnimation() override;

 private:
  int32_t gaugePermille_ = 0;
};

class SubFormBootSub : public SubFormBoot {
 public:
  static constexpr int32_t BOOT_STAT_LOAD = 0;
  static const std::array<const char16_t*, 1> BOOT_STAT_NAME;

  SubFormBootSub();
  // The sound button's frame from the system save.
  void InitBoot();
  bool Update() override;
  // One update of the boot form's frame: the first of a frame reads the
  // keys, the paced extra updates of a loading frame only animate.
  bool Step(bool readKeys);
  void Draw(Graphics& g) override;
  bool OnClick(KeyID keyId) override;
  using SubFormEx::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  int32_t bootStat_ = -1;
  int32_t bootCnt_ = 0;
  int32_t bootMax_ = 0;
};

}  // namespace ardel::game
