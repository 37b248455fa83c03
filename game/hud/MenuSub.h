// The main menu: the menu template's tree of buttons with the game's rules:
// which buttons show (the menu table's unlocks), which show NEW (and pass it
// to their group), the count badges of what waits, what a chosen button
// opens (the table entry's screen, above the menu, then the menu closes),
// the save soft key and the portal site button.
#pragma once

#include <cstdint>

#include "game/forms/templates/MenuEx.h"

namespace ardel::game {

class MenuSub : public RuDoviRediro::MenuEx {
 public:
  using BUTTON_ID = RuDoviRediro::MENU_BUTTON_ID;

  MenuSub();

  // The menu-table type of a button; -1 for the groups and unknown ids.
  static int32_t GetMenuType(BUTTON_ID buttonId);
  // The button of a menu-table type; NONE for the types without one.
  static BUTTON_ID GetButtonId(int32_t menuType);

  bool OnSelected(BUTTON_ID buttonId) override;
  bool OnTouch(KeyID keyId) override;
  using SubFormEx::OnTouch;

  // The count badge of a type's button (0: none).
  static int32_t CountOf(int32_t menuType);
};

}  // namespace ardel::game
