// What the title form and the title screen take from the areas above the
// application part: the language button drawn over the title (the account
// link's), the data transfer's button and banner (the online features') and
// the maker's portal site (the menus'). Until those parts install their
// own, there is no language or transfer button and the site opens nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/form/surface/TouchEvent.h"

namespace ardel::stage::ui {
class Graphics;
}
namespace ardel::stage::form {
class FormBase;
}

namespace ardel::game {

class TitleScreenServices {
 public:
  virtual ~TitleScreenServices() = default;

  // Draws the language button with touch id `id`; `onChanged` runs once the
  // player has switched the language there.
  virtual void DrawLanguageButton(stage::ui::Graphics& g, std::function<void()> onChanged, int32_t id) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)onChanged, (void)id;
  }
  // Gives the touch to the language button first; true when it took it.
  virtual bool OnLanguageTouch(stage::surface::TouchEvent& e) {
    ARDEL_DEFAULT_SERVED();
    return (void)e, false;
  }
  // The language button's touch area as last drawn (x, y, width, height on
  // the game view), for the title's keys and pad; none while none is drawn.
  virtual std::optional<std::array<int32_t, 4>> LanguageButtonArea() {
    ARDEL_DEFAULT_SERVED();
    return std::nullopt;
  }
  // Opens the language chooser, as a release on the button does.
  virtual void OpenLanguage() { ARDEL_DEFAULT_SERVED(); }
  // Opens the maker's portal site.
  virtual void OpenPortalSite() { ARDEL_DEFAULT_SERVED(); }
  // The data transfer's hooks on the title: its per-frame step (false while
  // a transfer is pending: the title then does nothing else), its button
  // (or, while a transfer is pending, its banner) and the button's touch
  // (true when it took it). Without the online features: nothing.
  virtual bool UpdateTransfer(stage::form::FormBase& form) {
    ARDEL_DEFAULT_SERVED();
    return (void)form, true;
  }
  virtual void DrawTransfer(stage::ui::Graphics& g) {
    ARDEL_DEFAULT_SERVED();
    (void)g;
  }
  virtual bool OnTransferTouch(stage::surface::TouchEvent& e) {
    ARDEL_DEFAULT_SERVED();
    return (void)e, false;
  }
  // The transfer button's touch area as last drawn (x, y, width, height on
  // the game view), for the title's keys and pad; none while none is drawn
  // (a pending transfer shows its banner instead).
  virtual std::optional<std::array<int32_t, 4>> TransferButtonArea() {
    ARDEL_DEFAULT_SERVED();
    return std::nullopt;
  }
  // Opens the transfer screen, as a release on the button does.
  virtual void OpenTransfer() { ARDEL_DEFAULT_SERVED(); }

  static std::shared_ptr<TitleScreenServices> Get() { return Service<TitleScreenServices>::Get(); }

  // Set before the application starts by the area that owns the language
  // button: it wraps the title's services the application installs.
  static inline std::function<std::shared_ptr<TitleScreenServices>(std::shared_ptr<TitleScreenServices>)> wrap_;
};

}  // namespace ardel::game
