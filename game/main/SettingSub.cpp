// The settings screen's values from the system save and its changes.
#include "game/main/SettingSub.h"

#include "framework/app/IApplication.h"
#include "framework/form/surface/SurfaceManagerBase.h"
#include "framework/io/runtime/Config.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/main/AppRes.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {
AppData& App() { return AppData::GetInstance(); }
}  // namespace

// Translates the saved values into the screen's. Rotation is 0 when the save holds -1 and 1 for a
// fixed orientation. Auto-save is stored the other way round: a saved 1 shows as 0, anything else
// as 1, and SetAutoSave turns it back.
SettingSub::SettingSub() {
  const AppData& app = App();
  SetValue(ITEM_ID::BGM, app.SysSaveI(AppData::SYSSAVEI_BGM_LEVEL));
  SetValue(ITEM_ID::SE, app.SysSaveI(AppData::SYSSAVEI_SE_LEVEL));
  SetValue(ITEM_ID::ROTATION, app.SysSaveI(AppData::SYSSAVEI_SCREEN_ORIENTATION) != -1 ? 1 : 0);
  SetValue(ITEM_ID::PRIORITY, app.SysSaveI(AppData::SYSSAVEI_QUALITY));
  SetValue(ITEM_ID::SPEED, app.SysSaveI(AppData::SYSSAVEI_FAST_MODE) != 0 ? 1 : 0);
  SetValue(ITEM_ID::AUTOSAVE, app.SysSaveI(AppData::SYSSAVEI_AUTO_SAVE) == 1 ? 0 : 1);
  if (app.SysSaveI(AppData::SYSSAVEI_UNLOCK_FAST_MODE) == 0) SetLock(ITEM_ID::SPEED, true);
}

void SettingSub::OnChangedValue(ITEM_ID itemId, int32_t value) {
  switch (itemId) {
    case ITEM_ID::BGM:
      SetBGMVolume(value);
      break;
    case ITEM_ID::SE:
      SetSEVolume(value);
      // Played after the new volume is set, so the player hears the sample at the level just
      // chosen.
      AppRes::PlaySe(AppRes::SeKiran, -1, 0);
      break;
    case ITEM_ID::ROTATION:
      if (value == 1) {
        auto* app = stage::ui::IApplication::GetCurrentApp();
        // Turning the setting on stores the orientation of this moment, or 0 when no application
        // is running.
        ChangeRotate(app ? app->GetOrientation() : 0);
      } else if (value == 0) {
        ChangeRotate(-1);
      }
      break;
    case ITEM_ID::PRIORITY:
      // Other values are ignored rather than taken as one of the two modes.
      if (value == 0 || value == 1) SwitchQuality(value == 1);
      break;
    case ITEM_ID::SPEED:
      SwitchSpeed(value);
      break;
    case ITEM_ID::AUTOSAVE:
      SetAutoSave(value);
      break;
    default:
      break;
  }
}

void SettingSub::SetBGMVolume(int32_t value) { AppRes::SetBGMVolume(value); }

void SettingSub::SetSEVolume(int32_t value) { AppRes::SetSEVolume(value); }

void SettingSub::ChangeRotate(int32_t value) {
  // With this setting on, the change is dropped before anything is saved or redrawn.
  if (stage::Config::ADMOB_ENABLE) return;
  App().SetSysSaveI(AppData::SYSSAVEI_SCREEN_ORIENTATION, value);
  if (auto* app = stage::ui::IApplication::GetCurrentApp())
    app->SetOrientation(value == -1 ? -1 : app->GetOrientation());
  // The offscreen picture is reset before the forms are redrawn, so the redraw does not reuse one
  // made for the old orientation.
  TownScreenServices::Get()->ResetOffscreen();
  surface::ScreenHostServices::Get()->DrawAllForms();
  if (const auto surfaces = stage::surface::SurfaceManagerBase::GetInstance()) surfaces->CheckScreenRotation(true);
}

void SettingSub::SwitchSpeed(int32_t value) {
  // Checks the unlock again besides the lock on the row, so a direct call cannot store fast mode
  // early either.
  if (App().SysSaveI(AppData::SYSSAVEI_UNLOCK_FAST_MODE) == 0) return;
  App().SetSysSaveI(AppData::SYSSAVEI_FAST_MODE, value != 0 ? 1 : 0);
}

void SettingSub::SetAutoSave(int32_t value) { App().SetSysSaveI(AppData::SYSSAVEI_AUTO_SAVE, value == 0 ? 1 : 0); }

void SettingSub::SwitchQuality(bool speed) {
  App().SetSysSaveI(AppData::SYSSAVEI_QUALITY, speed ? 1 : 0);
  // Speed first smooths the stretched pictures.
  surface::ScreenHostServices::Get()->SetLinearFilterEnable(speed);
  TownScreenServices::Get()->ResetOffscreen();
  surface::ScreenHostServices::Get()->DrawAllForms();
}

}  // namespace ardel::game
