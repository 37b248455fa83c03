// A program module as the application shell sees it: its name and the full
// names of the classes it holds ("RuDoviRediro.Random"). The shell describes
// the game's module this way; the configuration asks it for classes by name.
#pragma once

#include <vector>

#include "framework/base/String.h"

namespace ardel::stage::ui {

struct Assembly {
  String name;
  std::vector<String> typeNames;

  // Whether the module holds a class of that full name.
  bool HasType(const String& fullName) const {
    for (const String& t : typeNames) {
      if (t == fullName) return true;
    }
    return false;
  }
};

}  // namespace ardel::stage::ui
