// The settings screen, opened from the main menu: music and effect volumes,
// screen rotation, drawing or speed priority, game speed (locked until fast
// mode is unlocked) and auto-save, each read from and written to the system
// save in memory (written with the next save).
#pragma once

#include <cstdint>

#include "game/forms/templates/SettingEx.h"

namespace ardel::game {

class SettingSub : public RuDoviRediro::SettingEx {
 public:
  SettingSub();

  void OnChangedValue(ITEM_ID itemId, int32_t value) override;

  static void SetBGMVolume(int32_t value);
  static void SetSEVolume(int32_t value);
  // -1 follows the device, anything else fixes the current orientation.
  static void ChangeRotate(int32_t value);
  static void SwitchSpeed(int32_t value);
  static void SetAutoSave(int32_t value);
  // Drawing first (false) or speed first (true).
  static void SwitchQuality(bool speed);
};

}  // namespace ardel::game
