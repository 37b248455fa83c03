// The race screen's layout: a window titled "コンテスト開催中" with a white
// box in which the rules draw the race (OnDrawBox), and a list of runners
// (head, name and a coloured text each) over it while viewCitizenList_.
#pragma once

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormMarathonExecuted;
}

class SubFormMarathonExecuted : public LayoutScreen {
 public:
  enum FIELD : int16_t { CITIZEN_NAME, CITIZEN_HEAD_IMG_ID, TEXT_LIST, TEXT_COLOR_LIST, VIEW_CITIZEN_LIST };
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, MAX_ID = 0 };
  };
  static constexpr int32_t BOX = 4, LIST = 5;
  static constexpr int32_t BOX_WIDTH = 225, BOX_HEIGHT = 119;

  SubFormMarathonExecuted();

  // One entry per runner; the names also give the list's length.
  Array<String> citizenName_;
  Array<int32_t> citizenHeadImgId_;
  Array<String> textList_;
  // 0xRRGGBB per runner.
  Array<int32_t> textColorList_;
  bool viewCitizenList_ = false;

 protected:
  // The race's drawing inside the box, clipped to it: its corner, then the
  // same with the box's size.
  virtual void OnDrawBox(Graphics& g, int32_t x, int32_t y) { (void)g, (void)x, (void)y; }
  virtual void OnDrawBox(const ModelDrawData& data) { (void)data; }
  void OnDrawElement(Graphics& g, ElementState& e) override;
};

}  // namespace ardel::game
