// What the screen runtime takes from the game data, the save data, the
// menus and the toasts before those parts exist: each member answers as if
// nothing were there (no stored settings, no drawing, no new menu entries).
// The game data installs its own once it is built.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/form/FormBase.h"

namespace ardel::stage::ui {
class Graphics;
class Image;
class ResourcePack;
class Seb;
}  // namespace ardel::stage::ui

namespace ardel::game {

class GameDataServices {
 public:
  using Graphics = stage::ui::Graphics;
  static constexpr int32_t SYSSAVEI_BGM_LEVEL = 3, SYSSAVEI_SE_LEVEL = 4, SYSSAVEI_QUALITY = 12;
  static constexpr int32_t FORMID_TITLE = 1;

  virtual ~GameDataServices() = default;

  // The system save's ints.
  virtual int32_t GetSysSaveInt(int32_t index) {
    ARDEL_DEFAULT_SERVED();
    return (void)index, 0;
  }
  virtual void SetSysSaveInt(int32_t index, int32_t value) {
    ARDEL_DEFAULT_SERVED();
    (void)index, (void)value;
  }
  // The framed window of that size centred in the game view, with its title.
  virtual void DrawWindow(Graphics& g, int32_t width, int32_t height, const String& title) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)width, (void)height, (void)title;
  }
  // The framed inner box between two corners.
  virtual void DrawBox(Graphics& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)x1, (void)y1, (void)x2, (void)y2;
  }
  // The toast messages of the top screen.
  virtual void DrawToasts(Graphics& g) {
    ARDEL_DEFAULT_SERVED();
    (void)g;
  }
  // How many menu entries are marked new.
  virtual int32_t NewMenuEntryCount() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // Pushes the support screen.
  virtual void PushSupportForm() { ARDEL_DEFAULT_SERVED(); }
  // A picture of the form-editor resource pack by its id (none before the pack is loaded).
  virtual std::shared_ptr<stage::ui::Image> GetFormEditorImage(int32_t id) {
    ARDEL_DEFAULT_SERVED();
    return (void)id, nullptr;
  }
  // The form-editor resource pack with its sprites (none before it is loaded).
  virtual stage::ui::ResourcePack* GetFormEditorPack() {
    ARDEL_DEFAULT_SERVED();
    return nullptr;
  }
  // A picture of the game resource pack's image table (none before it is loaded).
  virtual std::shared_ptr<stage::ui::Image> GetGameImage(int32_t id) {
    ARDEL_DEFAULT_SERVED();
    return (void)id, nullptr;
  }
  // A sprite animation of the form-editor pack (none before it is loaded).
  virtual std::shared_ptr<stage::ui::Seb> GetFormEditorSeb(int32_t id) {
    ARDEL_DEFAULT_SERVED();
    return (void)id, nullptr;
  }
  // A sprite animation of the game resource pack (none before it is loaded).
  virtual std::shared_ptr<stage::ui::Seb> GetGameSeb(int32_t id) {
    ARDEL_DEFAULT_SERVED();
    return (void)id, nullptr;
  }

  // Saves the running game (throws when the save fails).
  virtual void SaveGame(bool autoSave, bool immediate) {
    ARDEL_DEFAULT_SERVED();
    (void)autoSave, (void)immediate;
  }
  // A framed box: one outline per colour but the last, then the fill.
  virtual void FillBox(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, const int32_t* colors, int32_t count) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)x, (void)y, (void)w, (void)h, (void)colors, (void)count;
  }

  static std::shared_ptr<GameDataServices> Get() { return Service<GameDataServices>::Get(); }
};

// What the screen runtime takes from the town screen.
class TownScreenServices {
 public:
  using Graphics = stage::ui::Graphics;
  virtual ~TownScreenServices() = default;

  // Whether the form is the town form.
  virtual bool IsTownForm(const stage::form::FormBase* form) {
    ARDEL_DEFAULT_SERVED();
    return (void)form, false;
  }
  // The town form is in that state (0: the normal map state).
  virtual bool IsCurrentState(int32_t state) {
    ARDEL_DEFAULT_SERVED();
    return (void)state, false;
  }
  // Asks the town form to rebuild its off-screen image on its next draw.
  virtual void ResetOffscreen() { ARDEL_DEFAULT_SERVED(); }
  // Whether the town shows its debug view.
  virtual bool IsViewDbg() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // The zoom percentage while pinching (debug builds).
  virtual void DrawPinchScaleForDebug(Graphics& g, int32_t x, int32_t y) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)x, (void)y;
  }

  static std::shared_ptr<TownScreenServices> Get() { return Service<TownScreenServices>::Get(); }
};

// What the layout takes from the online client and the account service: the
// banner height, whether the service finished its start-up, and the banner
// surface (none until the service part adds one).
class OnlineScreenServices {
 public:
  virtual ~OnlineScreenServices() = default;
  virtual int32_t GetAdHeight() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual bool ServiceInitialised() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  static std::shared_ptr<OnlineScreenServices> Get() { return Service<OnlineScreenServices>::Get(); }
};

}  // namespace ardel::game
