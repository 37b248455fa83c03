// The data of scripted scenes: one object's line for one step (Script), a
// step's event (ScriptEvent), how a type of step is played (ScriptTypeData),
// one sprite animation (SebAnimData), and the tables of types and
// animations that lines and type records name (ScriptData, a singleton).
// The game's configuration holds no types or animations; scenes fill the
// tables before they play.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "framework/base/String.h"

namespace ardel::stage::ui {
class ResourcePack;
}

namespace ardel::RuDoviRediro {

class SebAnimData;
class ScriptTypeData;

struct ScriptAlign {
  enum class HorizontalAlignment : int32_t { NONE = -1, LEFT = 0, CENTER = 1, RIGHT = 2 };
  enum class VerticalAlignment : int32_t { NONE = -1, TOP = 0, MIDDLE = 1, BOTTOM = 2 };
};

class ScriptData {
 public:
  // Ids of type records and animations; a scene's ids are its own values.
  enum class TYPE_ID : int32_t { NONE = -1, MAX = 0 };
  enum class SEB_ID : int32_t { NONE = -1, MAX = 0 };

  static ScriptData& GetInstance();

  // The animations and the type records by id (the SebAnimData and
  // ScriptTypeData tables).
  std::map<SEB_ID, std::shared_ptr<SebAnimData>> sebAnimData_;
  std::map<TYPE_ID, std::shared_ptr<ScriptTypeData>> scriptTypeData_;

  // The record of an id, or none when the table lacks it.
  std::shared_ptr<ScriptTypeData> FindType(TYPE_ID id) const;
  std::shared_ptr<SebAnimData> FindAnim(SEB_ID id) const;
};

// One object's line for one step: where it goes (relative to the alignment
// edges), whether it shows, which way it faces and what it says.
class Script {
 public:
  Script() = default;
  Script(ScriptData::TYPE_ID scriptTypeId, ScriptAlign::HorizontalAlignment horizontalAlignment,
         ScriptAlign::VerticalAlignment verticalAlignment, float posX, float posY, const String& text, bool isVisible,
         bool isFlipX)
      : ScriptTypeId(scriptTypeId),
        PosX(posX),
        PosY(posY),
        Text(text),
        HorizontalAlignment(horizontalAlignment),
        VerticalAlignment(verticalAlignment),
        IsVisible(isVisible),
        IsFlipX(isFlipX) {}

  ScriptData::TYPE_ID ScriptTypeId = ScriptData::TYPE_ID::NONE;
  float PosX = 0, PosY = 0;
  String Text = String::Empty();
  ScriptAlign::HorizontalAlignment HorizontalAlignment = ScriptAlign::HorizontalAlignment::NONE;
  ScriptAlign::VerticalAlignment VerticalAlignment = ScriptAlign::VerticalAlignment::NONE;
  bool IsVisible = true;
  bool IsFlipX = false;
};

// One step's event: its minimum frames, whether it waits for a tap, its
// label, and the label of the step to go to when it ends (-1: the next).
class ScriptEvent {
 public:
  ScriptEvent(int32_t waitFrame, bool isWaitForClick, int32_t eventId, int32_t eventIdEnd)
      : IsWaitForClick(isWaitForClick), WaitFrame(waitFrame), EventId(eventId), EventIdEnd(eventIdEnd) {}
  bool IsWaitForClick = false;
  int32_t WaitFrame = 0;
  int32_t EventId = 0;
  int32_t EventIdEnd = -1;
};

// How a type of step is played.
class ScriptTypeData {
 public:
  enum class MOVE_TYPE : int32_t {
    スピードを指定 = 0,           // move at a speed
    フレームを指定して等速 = 1,   // over maxFrame_ frames at constant speed
    フレームを指定して滑らか = 2  // over maxFrame_ frames, eased
  };

  explicit ScriptTypeData(int32_t uid) : uId_(uid) {}
  ScriptTypeData(ScriptData::SEB_ID sebAnimId, bool isMove, float moveSpeed, bool isShowFukidashi,
                 int32_t frameNumFukidashi, int32_t fukidashiPlusX, int32_t fukidashiPlusY, int32_t spinNum,
                 int32_t spinFrame, int32_t spinRadiusX, int32_t spinRadiusY, MOVE_TYPE moveType, int32_t maxFrame,
                 ScriptData::SEB_ID sebAnimIdU, int32_t maxSebLoopNumForWait)
      : isWaitSebLoop_(maxSebLoopNumForWait != -1),
        maxSebLoopNumForWait_(maxSebLoopNumForWait),
        isMove_(isMove),
        moveSpeed_(moveSpeed),
        spinRadiusX_(spinRadiusX),
        spinRadiusY_(spinRadiusY),
        spinFrameNum_(spinFrame),
        spinNum_(spinNum),
        isShowFukidashi_(isShowFukidashi),
        frameNumFukidashi_(frameNumFukidashi),
        fukidashiPlusX_(fukidashiPlusX),
        fukidashiPlusY_(fukidashiPlusY),
        moveType_(moveType),
        maxFrame_(maxFrame),
        sebAnimId_(sebAnimId),
        sebAnimIdU_(sebAnimIdU) {}

  int32_t uId_ = 0;
  bool isVisible_ = true;
  String name_ = String::Empty(), sebAnimName_ = String::Empty(), sebAnimNameU_ = String::Empty();
  bool isWaitSebLoop_ = false;
  int32_t maxSebLoopNumForWait_ = 1;
  bool isMove_ = false;
  float moveSpeed_ = 0;
  bool isSpin_ = false;
  int32_t spinRadiusX_ = 0, spinRadiusY_ = 0;
  int32_t spinFrameNum_ = 20;
  int32_t spinNum_ = 1;
  bool isShowFukidashi_ = false;
  int32_t frameNumFukidashi_ = 20;
  int32_t fukidashiPlusX_ = 0, fukidashiPlusY_ = 0;
  MOVE_TYPE moveType_ = MOVE_TYPE::スピードを指定;
  int32_t maxFrame_ = 0;
  ScriptData::SEB_ID sebAnimId_ = ScriptData::SEB_ID::NONE;
  ScriptData::SEB_ID sebAnimIdU_ = ScriptData::SEB_ID::NONE;
};

// One sprite animation: its number in a pack.
class SebAnimData {
 public:
  enum class LayerId : int32_t { NONE = -1, HEAD = 0, BODY = 1, FOOT = 2, MAX = 3 };
  static inline const std::map<int32_t, LayerId> DefaultLayerNum{
      {0, LayerId::HEAD}, {1, LayerId::BODY}, {2, LayerId::FOOT}};

  explicit SebAnimData(int32_t uid) : uId_(uid) {}
  SebAnimData(std::shared_ptr<stage::ui::ResourcePack> res, int32_t sebId, bool isFlip)
      : sebId_(sebId), isFlip_(isFlip), Res(std::move(res)) {}

  int32_t UId() const { return uId_; }

  int32_t enumId_ = 0;
  String idName_ = String::Empty(), sebFilePath_ = String::Empty();
  int32_t sebId_ = 0;
  bool isFlip_ = false;
  std::shared_ptr<stage::ui::ResourcePack> Res;

 private:
  int32_t uId_ = 0;
};

}  // namespace ardel::RuDoviRediro
