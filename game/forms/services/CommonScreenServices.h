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
  virtual ImageRef GetWindowImage(int32_t index) { return (void)index, nullptr; }
  virtual ImageRef GetWindowFrame(WINDOW_FRAME frame) { return (void)frame, nullptr; }
  virtual PackRef GetSpriteSet(SPRITE_SET set) { return (void)set, nullptr; }
  // Record `id` (0 to 10) of the dialog table.
  virtual DialogRecord GetDialogRecord(int32_t id) { return (void)id, DialogRecord{String::Empty(), false}; }

  // ---- the running game (loads run on the loading screen's worker) ----
  // Loads slot `slot` (0-based) from its record, or from `data` when given;
  // throws when the record is missing or does not load.
  virtual void LoadGame(int32_t slot, const ByteArray& data) {
    (void)slot, (void)data;
    throw std::runtime_error("no game data");
  }
  virtual bool HasBackupSystem() { return true; }
  // The slot of the running game (0-based).
  virtual int32_t CurrentSaveSlot() { return 0; }
  // Frames of sprite `sebId` of the set (0 when the set is not loaded).
  virtual int32_t SpriteFrameCount(SPRITE_SET set, int32_t sebId) { return (void)set, (void)sebId, 0; }
  // Record `recordId` of the game's record store 0 (absent when missing).
  virtual ByteArray ReadRecord(int32_t recordId) { return (void)recordId, ByteArray(); }
  virtual void WriteRecord(int32_t recordId, const ByteArray& data) { (void)recordId, (void)data; }
  // Parses a save record into a save container; throws when it does not read.
  virtual void ParseSave(const ByteArray& data) {
    (void)data;
    throw std::runtime_error("no save layout");
  }
  // Drops the running game's save (frame-loop thread only).
  virtual void ClearSave() {}
  // Releases the off-screen renderers of every visitor on every map.
  virtual void FinishVisitors() {}
  // The town form becomes the current top-level form.
  virtual void ChangeToTownForm() {}
  // The town form's state from the loaded save.
  virtual void ChangeTownStateFromSave() {}
  // The form manager's target frame rate.
  virtual void SetTargetFps(int32_t fps) { (void)fps; }
  // Pushes `form` directly above `below`.
  virtual void PushAbove(stage::form::FormBase& below, const FormRef& form) { below.Push(form); }

  static std::shared_ptr<CommonScreenServices> Get() { return Service<CommonScreenServices>::Get(); }
};

}  // namespace ardel::game
