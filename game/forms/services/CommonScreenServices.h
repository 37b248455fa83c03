// What the common screens (dialogs, message box, loading screen) and the
// table-driven layouts take from the game data before it exists: the window
// picture set, the sprite sets, the dialog records, the save and load of the
// running game, the target frame rate and the hand-over to the town form.
// Every default answers as if nothing were loaded: no pictures, no records,
// loads that fail. The game data installs its own once it is built.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "framework/base/Array.h"
#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/form/FormBase.h"

namespace ardel::stage::ui {
class Image;
class ResourcePack;
}  // namespace ardel::stage::ui

namespace ardel::game {

class CommonScreenServices {
 public:
  using ImageRef = std::shared_ptr<stage::ui::Image>;
  using PackRef = std::shared_ptr<stage::ui::ResourcePack>;
  using FormRef = std::shared_ptr<stage::form::FormBase>;

  // The sprite sets a layout names.
  enum class SPRITE_SET : int32_t { COMMON = 0, LOADING = 1 };
  // The framed-window pictures a layout names.
  enum class WINDOW_FRAME : int32_t { FORM_EDITOR_WINDOW = 0, LOADING_WINDOW = 1 };

  // One record of the dialog table: its text (with a "<0>" placeholder) and
  // whether the dialog requests the warning sound.
  struct DialogRecord {
    String text;
    bool warnSe = false;
  };
  static constexpr int32_t DIALOG_COUNT = 11;

  virtual ~CommonScreenServices() = default;

  // Picture `index` of the window picture set (none before it is loaded).
  virtual ImageRef GetWindowImage(int32_t index) {
    ARDEL_DEFAULT_SERVED();
    return (void)index, nullptr;
  }
  virtual ImageRef GetWindowFrame(WINDOW_FRAME frame) {
    ARDEL_DEFAULT_SERVED();
    return (void)frame, nullptr;
  }
  virtual PackRef GetSpriteSet(SPRITE_SET set) {
    ARDEL_DEFAULT_SERVED();
    return (void)set, nullptr;
  }
  // Record `id` (0 to 10) of the dialog table.
  virtual DialogRecord GetDialogRecord(int32_t id) {
    ARDEL_DEFAULT_SERVED();
    return (void)id, DialogRecord{String::Empty(), false};
  }

  // ---- the running game (loads run on the loading screen's worker) ----
  // Loads slot `slot` (0-based) from its record, or from `data` when given;
  // throws when the record is missing or does not load.
  virtual void LoadGame(int32_t slot, const ByteArray& data) {
    ARDEL_DEFAULT_SERVED();
    (void)slot, (void)data;
    throw std::runtime_error("no game data");
  }
  virtual bool HasBackupSystem() {
    ARDEL_DEFAULT_SERVED();
    return true;
  }
  // The slot of the running game (0-based).
  virtual int32_t CurrentSaveSlot() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // Frames of sprite `sebId` of the set (0 when the set is not loaded).
  virtual int32_t SpriteFrameCount(SPRITE_SET set, int32_t sebId) {
    ARDEL_DEFAULT_SERVED();
    return (void)set, (void)sebId, 0;
  }
  // Record `recordId` of the game's record store 0 (absent when missing).
  virtual ByteArray ReadRecord(int32_t recordId) {
    ARDEL_DEFAULT_SERVED();
    return (void)recordId, ByteArray();
  }
  virtual void WriteRecord(int32_t recordId, const ByteArray& data) {
    ARDEL_DEFAULT_SERVED();
    (void)recordId, (void)data;
  }
  // Parses a save record into a save container; throws when it does not read.
  virtual void ParseSave(const ByteArray& data) {
    ARDEL_DEFAULT_SERVED();
    (void)data;
    throw std::runtime_error("no save layout");
  }
  // Drops the running game's save (frame-loop thread only).
  virtual void ClearSave() { ARDEL_DEFAULT_SERVED(); }
  // Releases the off-screen renderers of every visitor on every map.
  virtual void FinishVisitors() { ARDEL_DEFAULT_SERVED(); }
  // The town form becomes the current top-level form.
  virtual void ChangeToTownForm() { ARDEL_DEFAULT_SERVED(); }
  // The town form's state from the loaded save.
  virtual void ChangeTownStateFromSave() { ARDEL_DEFAULT_SERVED(); }
  // The form manager's target frame rate.
  virtual void SetTargetFps(int32_t fps) {
    ARDEL_DEFAULT_SERVED();
    (void)fps;
  }
  // Pushes `form` directly above `below`.
  virtual void PushAbove(stage::form::FormBase& below, const FormRef& form) {
    ARDEL_DEFAULT_SERVED();
    below.Push(form);
  }

  static std::shared_ptr<CommonScreenServices> Get() { return Service<CommonScreenServices>::Get(); }
};

}  // namespace ardel::game
