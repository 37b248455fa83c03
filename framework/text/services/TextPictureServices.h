// What the pre-rendered text pictures need of the form stack (framework/form):
// whether the editor's text picture generator is the top form, and pushing
// a new one. The form framework's manager installs its answers; until then
// no generator is on top and none can be pushed.
#pragma once

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::util {

class TextPictureServices {
 public:
  virtual ~TextPictureServices() = default;
  virtual bool GeneratorOnTop() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  virtual void PushGenerator() { ARDEL_DEFAULT_SERVED(); }
};

}  // namespace ardel::stage::util
