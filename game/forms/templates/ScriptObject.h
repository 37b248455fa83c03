// One character or image of a scripted scene: its position, its line of the
// current step, its sprite animations for moving down and up the screen,
// a still image or a drawing callback, its balloon text and its children
// (drawn after it, inside an optional clip rectangle).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/String.h"
#include "game/forms/templates/ScriptData.h"
#include "game/forms/widgets/Rect.h"
#include "game/forms/widgets/ResourceManagerExtension.h"

namespace ardel::stage::ui {
class Graphics;
class Image;
}  // namespace ardel::stage::ui

namespace ardel::RuDoviRediro {

class ScriptEx;

// What the drawing callback of an object gets.
struct ScriptObjectDrawArg {
  ScriptObjectDrawArg(stage::ui::Graphics* g, int32_t id, float x, float y, int32_t sebId, bool isRight,
                      int32_t animCounter, float scale)
      : G(g), CustomId(id), X(x), Y(y), SebId(sebId), IsRight(isRight), AnimCounter(animCounter), Scale(scale) {}
  stage::ui::Graphics* G;
  int32_t CustomId;
  float X, Y;
  int32_t SebId;
  bool IsRight;
  int32_t AnimCounter;
  float Scale;
};

class ScriptObject {
 public:
  using Graphics = stage::ui::Graphics;
  using HorizontalAlignment = ScriptAlign::HorizontalAlignment;
  using VerticalAlignment = ScriptAlign::VerticalAlignment;
  using SEB_ORIGIN_KIND = ResourceManagerExtension::SEB_ORIGIN_KIND;
  using OnDrawChara = std::function<void(ScriptObjectDrawArg& arg)>;

  ScriptObject(float posX, float posY, ScriptEx* scriptEx);

  void Init(int32_t uid, bool isUseMethodOnDraw, std::shared_ptr<stage::ui::Image> image, int32_t customId,
            std::shared_ptr<Rect> rectClipping, HorizontalAlignment horizontalAlignmentClipping,
            VerticalAlignment verticalAlignmentClipping, OnDrawChara onDrawChara);

  // Takes the line of a step. A type id or an animation id missing from
  // the tables is logged and the line plays as a stand (no type, or no
  // sprite).
  void SetScript(std::shared_ptr<Script> script);
  const std::shared_ptr<Script>& GetScript() const { return script_; }
  // One frame of the step; true when this object has finished its part.
  bool Update(int32_t counter, int32_t canvasWidth, int32_t canvasHeight);
  bool UpdateMove(bool isInit, int32_t counter, int32_t canvasWidth, int32_t canvasHeight);
  bool UpdateMoveスピードを指定(float endPosX, float endPosY, float speed);
  bool UpdateMoveフレームを指定(const ScriptTypeData& typeData, int32_t counter, float endPosX, float endPosY);
  bool UpdateFukidashi(bool isInit, int32_t counter);
  // The animation's frame count; 0 for a number the pack lacks.
  static int32_t GetMaxFrame(const stage::ui::ResourcePack& source, int32_t sebId);
  // The line's target position on a canvas of that size.
  static void GetEndPos(const Script& script, int32_t canvasWidth, int32_t canvasHeight, float& endPosX,
                        float& endPosY);
  void GetPosByAlingment(const stage::ui::Image& image, float& x, float& y) const;

  // The object, then its children inside the clip; nothing when invisible.
  void Draw(Graphics& g, int32_t id, float canvasX, float canvasY, int32_t counter, bool isEnableFukidashi,
            SEB_ORIGIN_KIND sebOriginKind);
  // The object itself; the callback's argument when it draws through one.
  std::optional<ScriptObjectDrawArg> Draw(Graphics& g, float canvasX, float canvasY, int32_t counter,
                                          bool isEnableFukidashi,
                                          SEB_ORIGIN_KIND sebOriginKind = SEB_ORIGIN_KIND::LEFT);

  float PosX() const { return posX_; }
  float PosY() const { return posY_; }
  void SetPosX(float x) { posX_ = x; }
  void SetPosY(float y) { posY_ = y; }
  bool IsRight() const { return isRight_; }
  bool IsFront() const { return isFront_; }
  bool IsVisible() const { return isVisible_; }
  const String& FukidashiText() const { return fukidashiText_; }

  std::vector<std::shared_ptr<ScriptObject>> ListChildren;
  float FirstPosX = 0, FirstPosY = 0;
  std::shared_ptr<stage::ui::ResourcePack> Res;
  int32_t SebId = -1, SebIdU = -1;
  bool IsUseMethodOnDraw = false;
  int32_t Uid = -1;
  int32_t CustomId = 0;
  HorizontalAlignment HorizontalAlignment_ = HorizontalAlignment::NONE;
  VerticalAlignment VerticalAlignment_ = VerticalAlignment::NONE;

 private:
  // The type record of the current line, none for a stand or a missing id.
  std::shared_ptr<ScriptTypeData> TypeRecord() const;

  float posX_ = 0, posY_ = 0;
  std::shared_ptr<Script> script_;
  bool isRight_ = true;
  bool isFront_ = true;
  String fukidashiText_ = String::Empty();
  ScriptEx* scriptEx_ = nullptr;
  std::shared_ptr<stage::ui::Image> image_;
  bool isVisible_ = true;
  std::shared_ptr<Rect> rectClipping_;
  HorizontalAlignment horizontalAlignmentClipping_ = HorizontalAlignment::NONE;
  VerticalAlignment verticalAlignmentClipping_ = VerticalAlignment::NONE;
  OnDrawChara onDrawChara_;
};

}  // namespace ardel::RuDoviRediro
