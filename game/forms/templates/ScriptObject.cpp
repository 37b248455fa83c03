/*
 * Runs one actor of a scripted scene through the steps it is given. SetScript takes a step's line
 * and resolves its type and animations from the ScriptData tables; Update then advances position,
 * spin, balloon and animation wait from the step's counter and answers whether they are finished.
 * The counter has to start at 0 for each step, because that call records the start position and
 * the direction that later frames depend on. The public Draw paints the object through the private
 * state Update left behind, then its children inside the optional clip. A missing table entry is
 * logged instead of stopping the scene.
 */
#include "game/forms/templates/ScriptObject.h"

#include <cmath>
#include <numbers>
#include <string>

#include "framework/base/Arith.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/io/runtime/Log.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/templates/ScriptEx.h"
#include "game/forms/widgets/MyBalloon.h"
#include "game/forms/widgets/MyMath.h"

namespace ardel::RuDoviRediro {

using MOVE_TYPE = ScriptTypeData::MOVE_TYPE;

namespace {
void ReportMissing(const char* what, int32_t id) {
  stage::util::Log::Error(String::FromUtf8(std::string("error: the scene names the missing ") + what + " " +
                                           std::to_string(id) + "; the object only stands"));
}
}  // namespace

ScriptObject::ScriptObject(float posX, float posY, ScriptEx* scriptEx)
    : posX_(posX), posY_(posY), scriptEx_(scriptEx) {}

// The clip rectangle and its alignments affect only the children, not the object itself. With
// isUseMethodOnDraw set, the callback replaces both the image and the sprite.
void ScriptObject::Init(int32_t uid, bool isUseMethodOnDraw, std::shared_ptr<stage::ui::Image> image, int32_t customId,
                        std::shared_ptr<Rect> rectClipping, HorizontalAlignment horizontalAlignmentClipping,
                        VerticalAlignment verticalAlignmentClipping, OnDrawChara onDrawChara) {
  Uid = uid;
  IsUseMethodOnDraw = isUseMethodOnDraw;
  image_ = std::move(image);
  CustomId = customId;
  rectClipping_ = std::move(rectClipping);
  horizontalAlignmentClipping_ = horizontalAlignmentClipping;
  verticalAlignmentClipping_ = verticalAlignmentClipping;
  onDrawChara_ = std::move(onDrawChara);
}

// The record is looked up again on each call, so callers must handle null: no line, a line of type
// NONE, or an id the table lacks.
std::shared_ptr<ScriptTypeData> ScriptObject::TypeRecord() const {
  if (!script_ || script_->ScriptTypeId == ScriptData::TYPE_ID::NONE) return nullptr;
  return ScriptData::GetInstance().FindType(script_->ScriptTypeId);
}

// A null line leaves sprite, alignment and facing as they were, but TypeRecord then finds nothing,
// so Update reports done at once.
void ScriptObject::SetScript(std::shared_ptr<Script> script) {
  script_ = std::move(script);
  if (!script_) return;
  if (script_->ScriptTypeId != ScriptData::TYPE_ID::NONE) {
    const auto type = TypeRecord();
    if (!type) {
      ReportMissing("type", static_cast<int32_t>(script_->ScriptTypeId));
    } else if (type->sebAnimId_ != ScriptData::SEB_ID::NONE) {
      const auto anim = ScriptData::GetInstance().FindAnim(type->sebAnimId_);
      if (!anim) {
        ReportMissing("animation", static_cast<int32_t>(type->sebAnimId_));
      } else {
        SebId = anim->sebId_;
        Res = anim->Res;
        // The upward animation starts as a copy of the main one, so a line without sebAnimIdU_, or
        // with an id the table lacks, still has a usable number.
        SebIdU = SebId;
        if (type->sebAnimIdU_ != ScriptData::SEB_ID::NONE) {
          const auto up = ScriptData::GetInstance().FindAnim(type->sebAnimIdU_);
          if (up)
            SebIdU = up->sebId_;
          else
            ReportMissing("animation", static_cast<int32_t>(type->sebAnimIdU_));
        }
      }
    }
  }
  // NONE means "not given": the alignment of an earlier line stays in force.
  if (script_->HorizontalAlignment != HorizontalAlignment::NONE) HorizontalAlignment_ = script_->HorizontalAlignment;
  if (script_->VerticalAlignment != VerticalAlignment::NONE) VerticalAlignment_ = script_->VerticalAlignment;
  // Only a starting value, since UpdateMove replaces the facing with the direction of travel on
  // the first frame of a moving step.
  isRight_ = !script_->IsFlipX;
}

// The line's offset is measured from the edge its alignment names. On a canvas 240 wide, PosX 30
// gives 210 for RIGHT, 150 for CENTER and 30 otherwise. The halves are integer divisions, so a
// width of 241 also adds 120.
void ScriptObject::GetEndPos(const Script& script, int32_t canvasWidth, int32_t canvasHeight, float& endPosX,
                             float& endPosY) {
  endPosX = script.PosX;
  if (script.HorizontalAlignment == HorizontalAlignment::RIGHT)
    endPosX = static_cast<float>(canvasWidth) - script.PosX;
  else if (script.HorizontalAlignment == HorizontalAlignment::CENTER)
    endPosX = script.PosX + static_cast<float>(canvasWidth / 2);
  endPosY = script.PosY;
  if (script.VerticalAlignment == VerticalAlignment::BOTTOM)
    endPosY = static_cast<float>(canvasHeight) - script.PosY;
  else if (script.VerticalAlignment == VerticalAlignment::MIDDLE)
    endPosY = script.PosY + static_cast<float>(canvasHeight / 2);
}

int32_t ScriptObject::GetMaxFrame(const stage::ui::ResourcePack& source, int32_t sebId) {
  // The range is checked before the slot is read, as -1 is the default SebId and a slot in the
  // pack may be empty.
  if (sebId < 0 || static_cast<size_t>(sebId) >= source.seb.size() || !source.seb[static_cast<size_t>(sebId)]) {
    return 0;
  }
  return source.seb[static_cast<size_t>(sebId)]->GetMaxFrame();
}

// Each part can only turn the result to false, so the step lasts as long as its slowest part. The
// &= operator does not short-circuit, so every enabled part still runs after another one has
// reported unfinished.
bool ScriptObject::Update(int32_t counter, int32_t canvasWidth, int32_t canvasHeight) {
  const auto type = TypeRecord();
  if (!type) return true;
  // Spin and the frame-based moves calculate from this start position, so a step whose counter
  // skips 0 would use the previous step's start.
  if (counter == 0) FirstPosX = posX_, FirstPosY = posY_;
  // Frame 0 never finishes a step that has a type. A hidden object therefore reports done from
  // counter 1 on.
  bool done = counter != 0;
  isVisible_ = type->isVisible_;
  if (!isVisible_) return done;
  if (type->isMove_) done &= UpdateMove(counter == 0, counter, canvasWidth, canvasHeight);
  // The product is widened to 64 bits so that it cannot overflow. A spinFrameNum_ of 0 makes it 0,
  // which keeps a counter of 0 or more away from the division below.
  if (type->spinNum_ >= 1 &&
      static_cast<int64_t>(counter) < static_cast<int64_t>(type->spinNum_) * type->spinFrameNum_) {
    const double a = 2 * std::numbers::pi / type->spinFrameNum_ * counter;
    // Replaces whatever the move set on this axis, measured from the start position. With 40
    // frames a turn, counter 10 gives a cosine of 0 and puts x at FirstPosX; counter 20 gives -1
    // and puts it one radius to the left.
    if (type->spinRadiusX_ >= 1) posX_ = static_cast<float>(FirstPosX + std::cos(a) * type->spinRadiusX_);
    if (type->spinRadiusY_ >= 1) posY_ = static_cast<float>(FirstPosY + std::cos(a) * type->spinRadiusY_);
    done = false;
  }
  if (type->isShowFukidashi_) done &= UpdateFukidashi(counter == 0, counter);
  if (SebId != -1 && Res) {
    const int32_t n = GetMaxFrame(*Res, SebId);
    // Waits for whole loops or, without the flag, for a single pass. With 20 frames and two loops
    // wanted, counter 39 gives 39 / 20 = 1 and waits, while counter 40 gives 2 and finishes.
    if (type->isWaitSebLoop_)
      done &= (n > 0 ? counter / n : 0) >= type->maxSebLoopNumForWait_;
    else
      done &= counter >= n;
  }
  return done;
}

bool ScriptObject::UpdateMove(bool isInit, int32_t counter, int32_t canvasWidth, int32_t canvasHeight) {
  const auto type = TypeRecord();
  if (!type || !type->isMove_) return true;
  float endX = 0, endY = 0;
  GetEndPos(*script_, canvasWidth, canvasHeight, endX, endY);
  // The direction is fixed once, on the first frame, because the speed-based move needs it later
  // to tell arrival from approach. An equal coordinate counts as right or front.
  if (isInit) {
    isRight_ = endX >= posX_;
    isFront_ = posY_ <= endY;
  }
  switch (type->moveType_) {
    case MOVE_TYPE::スピードを指定:
      return UpdateMoveスピードを指定(endX, endY, type->moveSpeed_);
    case MOVE_TYPE::フレームを指定して等速:
    case MOVE_TYPE::フレームを指定して滑らか:
      return UpdateMoveフレームを指定(*type, counter, endX, endY);
  }
  return true;
}

// Aims at the target anew on each call and moves by speed along that angle. From (0, 0) to (30,
// 40) at speed 5, a step is about (3, 4). The axes arrive separately, and the move ends when both
// have.
bool ScriptObject::UpdateMoveスピードを指定(float endPosX, float endPosY, float speed) {
  const double a = std::atan2(static_cast<double>(endPosY - posY_), static_cast<double>(endPosX - posX_));
  const float dx = static_cast<float>(std::cos(a) * speed);
  posX_ += dx;
  // A step against the direction stored at the start means the object has already passed the
  // target, so it counts as arrival too. Without that test it could swing back and forth around
  // the end.
  const bool xArrived = isRight_ ? (posX_ >= endPosX || dx < 0) : (posX_ <= endPosX || dx > 0);
  if (xArrived) posX_ = endPosX;
  const float dy = static_cast<float>(std::sin(a) * speed);
  posY_ += dy;
  const bool yArrived = isFront_ ? (dy < 0 || posY_ >= endPosY) : (dy > 0 || posY_ <= endPosY);
  if (!yArrived) return false;
  posY_ = endPosY;
  return xArrived;
}

// The position comes from the step's start and the counter, not from the previous frame, so
// rounding does not build up. FirstPosX and FirstPosY must already hold the start, which Update
// sees to.
bool ScriptObject::UpdateMoveフレームを指定(const ScriptTypeData& typeData, int32_t counter, float endPosX,
                                            float endPosY) {
  if (typeData.moveType_ == MOVE_TYPE::フレームを指定して等速) {
    posX_ = MyMath::GetPosConstant(typeData.maxFrame_, counter, FirstPosX, endPosX);
    posY_ = MyMath::GetPosConstant(typeData.maxFrame_, counter, FirstPosY, endPosY);
  } else {
    posX_ = MyMath::GetPosByCos(typeData.maxFrame_, counter, FirstPosX, endPosX);
    posY_ = MyMath::GetPosByCos(typeData.maxFrame_, counter, FirstPosY, endPosY);
  }
  return counter >= typeData.maxFrame_;
}

// The text is taken on the first frame and cleared once the counter reaches the frame count. With
// a count of 0 both happen in the same call and no balloon appears.
bool ScriptObject::UpdateFukidashi(bool isInit, int32_t counter) {
  const auto type = TypeRecord();
  const int32_t frames = type ? type->frameNumFukidashi_ : 0;
  if (isInit && script_) fukidashiText_ = script_->Text;
  if (counter >= frames) fukidashiText_ = String::Empty();
  return counter >= frames;
}

// Shifts the anchor point to the image's top left corner. Halves are integer divisions: an image
// 33 high moves up 16 for MIDDLE. NONE leaves the coordinate unchanged.
void ScriptObject::GetPosByAlingment(const stage::ui::Image& image, float& x, float& y) const {
  if (VerticalAlignment_ == VerticalAlignment::BOTTOM)
    y -= static_cast<float>(image.GetHeight());
  else if (VerticalAlignment_ == VerticalAlignment::MIDDLE)
    y -= static_cast<float>(image.GetHeight() / 2);
  if (HorizontalAlignment_ == HorizontalAlignment::RIGHT)
    x -= static_cast<float>(image.GetWidth());
  else if (HorizontalAlignment_ == HorizontalAlignment::CENTER)
    x -= static_cast<float>(image.GetWidth() / 2);
}

void ScriptObject::Draw(Graphics& g, int32_t id, float canvasX, float canvasY, int32_t counter, bool isEnableFukidashi,
                        SEB_ORIGIN_KIND sebOriginKind) {
  // A hidden object hides its children as well.
  if (!isVisible_) return;
  Draw(g, canvasX, canvasY, counter, isEnableFukidashi, sebOriginKind);
  bool clipped = false;
  if (rectClipping_) {
    const auto view = surface::GameView::GetInstance();
    const float W = static_cast<float>(view->GetGameWidth()), H = static_cast<float>(view->GetGameHeight());
    const Rect& r = *rectClipping_;
    float x = static_cast<float>(r.x), y = static_cast<float>(r.y);
    // The rectangle's x counts from the side its alignment names. With W = 240, r.x = 10 and a
    // width of 50, RIGHT gives 180 and CENTER gives 95 + 10 = 105.
    if (horizontalAlignmentClipping_ == HorizontalAlignment::RIGHT)
      x = W - static_cast<float>(r.x + r.width);
    else if (horizontalAlignmentClipping_ == HorizontalAlignment::CENTER)
      x = (W - static_cast<float>(r.width)) * 0.5f + static_cast<float>(r.x);
    if (verticalAlignmentClipping_ == VerticalAlignment::BOTTOM)
      y = H - static_cast<float>(r.y + r.height);
    else if (verticalAlignmentClipping_ == VerticalAlignment::MIDDLE)
      y = (H - static_cast<float>(r.height)) * 0.5f + static_cast<float>(r.y);
    g.PushClip(x, y, static_cast<float>(r.width), static_cast<float>(r.height));
    clipped = true;
  }
  // Runs on every way out, including an exception from a child, so the pushed clip cannot leak
  // into later drawing.
  ScopeExit pop{[&] {
    if (clipped) g.PopClip();
  }};
  // Children get the same canvas offset as their parent, so their positions are not relative to
  // it.
  for (const auto& child : ListChildren) {
    if (child) child->Draw(g, id, canvasX, canvasY, counter, isEnableFukidashi, sebOriginKind);
  }
}

std::optional<ScriptObjectDrawArg> ScriptObject::Draw(Graphics& g, float canvasX, float canvasY, int32_t counter,
                                                      bool isEnableFukidashi, SEB_ORIGIN_KIND sebOriginKind) {
  const auto type = TypeRecord();
  if (!type) return std::nullopt;
  const float x = posX_ + canvasX, y = posY_ + canvasY;
  const bool hasAnimation = type->sebAnimId_ != ScriptData::SEB_ID::NONE;
  if (IsUseMethodOnDraw) {
    if (!hasAnimation) return std::nullopt;
    ScriptObjectDrawArg arg(&g, CustomId, x, y, isFront_ ? SebId : SebIdU, isRight_, counter, 1.0f);
    // The callback gets the argument by reference, so its changes are in the copy that is
    // returned. This path ends before the balloon is drawn.
    if (onDrawChara_) onDrawChara_(arg);
    return arg;
  }
  // A still image takes precedence over the sprite animation.
  if (image_) {
    float ix = x, iy = y;
    GetPosByAlingment(*image_, ix, iy);
    g.DrawImage(image_, ix, iy);
  } else if (hasAnimation && SebId != -1 && Res) {
    // The frame is the step's counter, wrapped into the animation.
    const int32_t n = GetMaxFrame(*Res, SebId);
    // Guards the modulo below against an animation with no frames.
    if (n > 0) {
      ResourceManagerExtension::DrawSebImg(*Res, g, x, y, SebId, counter % n, -1, -1, 1.0f, 17, isRight_ ? 0 : 1,
                                           sebOriginKind);
    }
  }
  if (isEnableFukidashi && !fukidashiText_.IsNull() && fukidashiText_.Length() > 0) {
    MyBalloon balloon(String::Empty(), MyBalloon::COLOR_BLUE);
    balloon.SetText(fukidashiText_);
    balloon.Update();
    balloon.Draw(g, x + static_cast<float>(type->fukidashiPlusX_), y + static_cast<float>(type->fukidashiPlusY_), 66, 0,
                 0);
  }
  return std::nullopt;
}

}  // namespace ardel::RuDoviRediro
