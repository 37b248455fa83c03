// The argument records of screen callbacks: what a layout screen hands
// its hand-written subclass with each object's draw hook (where and how
// large the object is drawn), and two records for callbacks of dialogs and
// lookups that no screen of the program creates.
#pragma once

#include <cstdint>

#include "framework/graphics/Graphics.h"

namespace ardel::game {

class OnDrawData {
 public:
  OnDrawData(stage::ui::Graphics& g, float x, float y, int32_t width, int32_t height, int32_t id, int32_t sebId,
             int32_t refId, int32_t flipMode, float scale)
      : g_(&g),
        x_(x),
        y_(y),
        width_(width),
        height_(height),
        id_(id),
        RefId(refId),
        SebId(sebId),
        FlipMode(flipMode),
        Scale(scale) {}

  stage::ui::Graphics& G() const { return *g_; }
  float X() const { return x_; }
  float Y() const { return y_; }
  void X(float x) { x_ = x; }
  void Y(float y) { y_ = y; }
  // The position truncated toward zero.
  int32_t iX() const { return static_cast<int32_t>(x_); }
  int32_t iY() const { return static_cast<int32_t>(y_); }
  float Width() const { return static_cast<float>(width_); }
  float Height() const { return static_cast<float>(height_); }
  int32_t Id() const { return id_; }

  stage::ui::Graphics* g_;
  float x_, y_;
  int32_t width_, height_;
  int32_t id_ = -1;
  int32_t RefId = -1;
  int32_t refId_ = -1;  // kept; RefId is the one read
  int32_t SebId = -1;
  int32_t FlipMode = 0;
  float Scale = 1;
};

// The answer of a closed dialog to its opener.
class OnClosedDialog {
 public:
  enum class RESULT_ID : int32_t { NONE = -1, YES = 0, NO = 1, MAX = 2 };
  OnClosedDialog(RESULT_ID resultId, int32_t uid) : ResultId(resultId), Uid(uid) {}
  RESULT_ID ResultId;
  int32_t Uid;
};

}  // namespace ardel::game

namespace ardel::RuDoviRediro {

// An object's uid and the record it refers to.
class OnGetArg {
 public:
  OnGetArg(int32_t uid, int32_t refId) : Uid(uid), RefId(refId) {}
  int32_t Uid;
  int32_t RefId;
};

}  // namespace ardel::RuDoviRediro
