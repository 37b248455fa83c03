// What the review prompt (framework/app/ReviewManager.h) needs of the form
// framework: pushing the review request screen. The form framework installs
// it once it has the screen; the built-in services have none and push
// nothing.
#pragma once

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {

class ReviewScreenServices {
 public:
  virtual ~ReviewScreenServices() = default;
  // Builds the review screen at the first surface's game size and pushes it
  // on the form manager; `fadeIn` lets it start with its fade-in, else it
  // shows at full strength at once.
  virtual void PushReviewScreen(bool fadeIn) {
    ARDEL_DEFAULT_SERVED();
    (void)fadeIn;
  }
};

}  // namespace ardel::stage::ui
