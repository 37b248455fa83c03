// The screens the game state can open by class name: each screen's folder
// registers a maker under the name the event scripts and the menu use, and
// ScriptScreenServices' default answers make the registered screen and push
// it directly above the form being run. A name with no maker is recorded and
// answers none, as before the screen existed.
#pragma once

#include <functional>
#include <memory>

#include "framework/base/String.h"
#include "framework/form/FormBase.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

class ScreenRegistry {
 public:
  using FormRef = std::shared_ptr<stage::form::FormBase>;
  // Makes the screen for a request; answers none when it cannot be made.
  using Maker = std::function<FormRef(const ScreenRequest&)>;

  // Registers (or replaces) the maker of `name`; an empty maker removes it.
  static void Register(const String& name, Maker maker);
  // The maker of `name`, or an empty one.
  static Maker Find(const String& name);
  // Makes the screen of `request` through its maker and pushes it directly
  // above the form being run (the top form when none is running). Answers
  // the screen, or none when no maker is registered or it made nothing.
  static FormRef MakeAndPush(const ScreenRequest& request);
  // Removes every maker (tests).
  static void Clear();
};

}  // namespace ardel::game
