// Free-standing step bars: a knob that moves over a track of MaxNum steps by
// touch drag or AddScroll and reports the step it rests on (SelectingNum).
// BaseScrollBar keeps the model, the touch handling and the registration of
// the bar's touch rectangle; ScrollBar draws a plain track with a knob and
// TabScrollBar a column of numbered tabs.
//
// A step is Height / MaxNum pixels (Width / MaxNum across a horizontal bar),
// so MaxNum below 1 or a bar shorter than MaxNum pixels is refused with an
// ArgumentException when it is set.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

#include "framework/form/surface/TouchEvent.h"
#include "game/forms/widgets/Rect.h"
#include "game/forms/widgets/ScrollList.h"

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::RuDoviRediro {

class BaseScrollBar {
 public:
  using Graphics = stage::ui::Graphics;
  using TouchEvent = stage::surface::TouchEvent;
  using OrientationId = ScrollList::OrientationId;
  enum class STATE : int32_t { STAY = 0, DRAG = 1 };

  BaseScrollBar(int32_t width, int32_t height);
  virtual ~BaseScrollBar() = default;
  BaseScrollBar(const BaseScrollBar&) = delete;
  BaseScrollBar& operator=(const BaseScrollBar&) = delete;

  virtual int32_t MaxNum() const { return maxNumBase_; }
  virtual void SetMaxNum(int32_t value);
  virtual int32_t SelectingNum() const { return selectingNum_; }
  virtual void SetSelectingNum(int32_t value);
  virtual bool OnTouchDown(TouchEvent& e);
  // One frame: the step nearest the knob; true when the step changed.
  virtual bool Update();
  // Registers the touch area (absolute in touchRectBar_); subclasses draw too.
  virtual void Draw(Graphics& g, float x, float y, int32_t touchPaddingLeft, int32_t touchPaddingTop,
                    int32_t touchPaddingRight, int32_t touchPaddingBottom);

  bool OnTouchEvent(TouchEvent& e);
  void OnTouchDrag(TouchEvent& e);
  void OnTouchLost(TouchEvent& e);
  void DragScrollBar(TouchEvent& e);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  void SetWidth(int32_t width);
  void SetHeight(int32_t height);
  OrientationId Orientation() const { return orientation_; }
  void SetOrientation(OrientationId o);
  STATE GetState() const { return state_; }
  int32_t ScrollValue() const { return scrollValue_; }
  const Rect& TouchRectBar() const { return touchRectBar_; }

 protected:
  // The bar's length across its steps must allow one pixel per step.
  void CheckSteps(int32_t maxNum, int32_t width, int32_t height, OrientationId o) const;
  // Pixels per step along the drag axis (0 before the steps are set).
  int32_t Cell() const;
  bool StepsChange(int32_t addNum);

  Rect touchRectBar_;
  STATE state_ = STATE::STAY;
  int32_t width_, height_;
  int32_t maxNumBase_ = 0;
  OrientationId orientation_ = OrientationId::Vertical;
  int32_t scrollValue_ = 0;
  int32_t touchPaddingLeft_ = 8, touchPaddingTop_ = 8, touchPaddingRight_ = 8, touchPaddingBottom_ = 8;
  int32_t selectingNum_ = -1;
};

class ScrollBar : public BaseScrollBar {
 public:
  ScrollBar(OrientationId orientation, int32_t width, int32_t height, int32_t maxNum, int32_t colorBar, int32_t colorBg,
            int32_t colorBorder);
  int32_t MaxNum() const override { return maxNum_; }
  void SetMaxNum(int32_t value) override;
  void Draw(Graphics& g, float x, float y, int32_t touchPaddingLeft, int32_t touchPaddingTop, int32_t touchPaddingRight,
            int32_t touchPaddingBottom) override;
  bool AddScroll(int32_t addNum) { return StepsChange(addNum); }
  // The track and the knob of the resting step; pos and lineHeight unused.
  void DrawScrollBar(Graphics& g, float x, float y, int32_t width, int32_t height, int32_t maxNum, int32_t numView,
                     int32_t pos, int32_t alpha, int32_t colorBar, int32_t colorBg, int32_t colorBorder,
                     int32_t lineHeight);

  int32_t ColorBar, ColorBg, ColorBorder;

 private:
  int32_t maxNum_ = 0;
};

class TabScrollBar : public BaseScrollBar {
 public:
  TabScrollBar(int32_t width, int32_t height, int32_t maxNum, int32_t colorBg, int32_t colorBgSelect,
               int32_t colorFrame, int32_t colorFrameSelect);
  bool Update() override;
  void Draw(Graphics& g, float x, float y, int32_t touchPaddingLeft, int32_t touchPaddingTop, int32_t touchPaddingRight,
            int32_t touchPaddingBottom) override;
  bool AddScroll(int32_t addNum) { return StepsChange(addNum); }

  int32_t ColorBg, ColorBgSelect, ColorFrame, ColorFrameSelect;

 private:
  std::vector<String> numbers_;
  Array<int32_t> colors_;
};

}  // namespace ardel::RuDoviRediro
