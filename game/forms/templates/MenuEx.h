// The game's main menu as laid out in the form editor: five first-column
// buttons, each opening its column of functions, with the game's margins,
// colours and site-button placement. Choosing is left to the main menu
// screen that derives from it. The status panel drawn beneath the menu is
// made by the panel maker, which the HUD installs; until then a blank
// stand-in panel is made.
#pragma once

#include <functional>
#include <memory>

#include "game/forms/templates/MenuBase.h"

namespace ardel::RuDoviRediro {

class MenuEx : public MenuBase {
 public:
  using BUTTON_ID = MENU_BUTTON_ID;
  using PanelMaker = std::function<std::shared_ptr<game::SubFormEx>()>;

  MenuEx();
  using MenuBase::PlaySe;
  void PlaySe(KeyID keyId) override;

  // Replaces the maker of the status panel (none restores the stand-in).
  static void SetStatusPanelMaker(PanelMaker maker);
  static std::shared_ptr<game::SubFormEx> MakeStatusPanel();
};

}  // namespace ardel::RuDoviRediro
