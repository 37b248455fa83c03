// The screens the game state can open by class name: each screen's folder
// registers a maker under the name the event scripts and the menu use, and
// ScriptScreenServices' default answers make the registered screen and push
// it directly above the form being run. A name with no maker is recorded and
// answers none, as before the screen existed; the names asked for without a
// maker are counted (Missing), so a whole-program test sees each screen the
// program asked for and could not open.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
  // Makes the screen of `request` through its maker; none when no maker is
  // registered or it made nothing.
  static FormRef Make(const ScreenRequest& request);
  // Makes the screen of `request` and pushes it directly above `below`
  // (CommonScreenServices::PushAbove). Answers the screen, or none when it
  // was not made.
  static FormRef PushAbove(stage::form::FormBase& below, const ScreenRequest& request);
  // Makes the screen of `request` through its maker and pushes it directly
  // above the form being run (the top form when none is running). Answers
  // the screen, or none when no maker is registered or it made nothing.
  static FormRef MakeAndPush(const ScreenRequest& request);
  // Removes every maker (tests).
  static void Clear();
  // The names with a maker, in order.
  static std::vector<String> Names();
  // The names asked for (Find, MakeAndPush) while no maker was registered,
  // with the number of requests, since the last ResetMissing.
  static std::map<std::u16string, uint64_t> Missing();
  static void ResetMissing();
};

}  // namespace ardel::game
