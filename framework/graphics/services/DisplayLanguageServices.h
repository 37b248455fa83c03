// What the drawing layer asks of the translator (framework/text): whether the
// display language is English, which picture list options depend on. The
// translator installs its answer with Service<DisplayLanguageServices>::Install;
// until then the off-device answer is no.
#pragma once

#include "framework/base/Service.h"

namespace ardel::stage::ui {

class DisplayLanguageServices {
 public:
  virtual ~DisplayLanguageServices() = default;
  virtual bool English() { return false; }
};

}  // namespace ardel::stage::ui
