// What the speech balloons need of the framework's library pack
// (framework/form): the balloon sprite (nine box pieces and a tail). The
// library pack installs it with Service<BalloonSpriteServices>::Install once
// its pack is loaded; until then balloons have no box and draw only their
// text, and no template picture is made.
#pragma once

#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {

class Seb;

class BalloonSpriteServices {
 public:
  virtual ~BalloonSpriteServices() = default;
  virtual std::shared_ptr<Seb> BalloonSeb() {
    ARDEL_DEFAULT_SERVED();
    return nullptr;
  }
};

}  // namespace ardel::stage::ui
