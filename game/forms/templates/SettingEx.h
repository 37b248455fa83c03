// The game's settings window: six items (music and sound volumes, screen
// rotation, drawing priority, game speed, auto-save) in a window of six rows
// that closes on a touch outside. The settings screen derives from it,
// loads the saved values and applies each change.
#pragma once

#include "game/forms/templates/SettingBase.h"

namespace ardel::RuDoviRediro {

class SettingEx : public SettingBase {
 public:
  using ITEM_ID = SETTING_ITEM_ID;
  SettingEx();
  bool Init() override;
  using SettingBase::PlaySe;
  void PlaySe(KeyID keyId) override;
};

}  // namespace ardel::RuDoviRediro
