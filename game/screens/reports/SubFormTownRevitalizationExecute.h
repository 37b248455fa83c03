// The start notice of a town revitalization project: a small window with
// the project's picture, "<0>を開始!" in a bordered line and its start text
// typed out with a feed arrow. A tap anywhere presses soft key 2.
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormTownRevitalizationExecute;
}

class SubFormTownRevitalizationExecute : public LayoutScreen {
 public:
  enum FIELD : int16_t { NAME, TEXT, SEB_ID };
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };

  SubFormTownRevitalizationExecute();

  String townRevitalizationName_ = MyFormBase::LT(u"0");
  String townRevitalizationText_ = MyFormBase::LT(u"0");
  int32_t townRevitalizationSebId_ = 0;
};

}  // namespace ardel::game
