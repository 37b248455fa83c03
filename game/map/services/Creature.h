// The saved records of everything that moves on the map: Creature (a pixel
// position on a cell, facing, depth, waypoints, fading and a balloon) and
// Human, the Creature that is a person (kind, age, motion, icon and what it
// carries). Their behaviour lives in the people area; here are the fields in
// save order and the plain queries on them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/DefaultsServed.h"
#include "framework/base/String.h"
#include "game/data/MotionTables.h"
#include "game/data/TownData.h"
#include "game/map/DerivedFields.h"
#include "game/map/Pos.h"
#include "game/state/BaseGame.h"

namespace ardel::game {

class Map;

// A waypoint {pixel x, pixel y, cell x, cell y}; cell (-1, -1) is a pure
// pixel target. Saved in the array form of its four ints.
using Waypoint = std::array<int32_t, 4>;

#define ARDEL_CREATURE_SAVED_FIELDS(X)                \
  X(public, int32_t, id_, -1)                         \
  X(public, bool, view_, true)                        \
  X(public, bool, delete_, false)                     \
  X(public, int32_t, crntX_, 0)                       \
  X(public, int32_t, crntY_, 0)                       \
  X(public, int32_t, aftrX_, 0)                       \
  X(public, int32_t, aftrY_, 0)                       \
  X(public, int32_t, dir_, 0)                         \
  X(public, int32_t, depth_, 0)                       \
  X(public, int32_t, frame_, 0)                       \
  X(public, int32_t, wait_, 0)                        \
  X(public, bool, walking_, false)                    \
  X(public, ArenaList<Waypoint>, move_, {})           \
  X(public, std::shared_ptr<POS>, crntPos_, NewPos()) \
  X(public, int32_t, vx_, 0)                          \
  X(public, int32_t, vy_, 0)                          \
  X(public, String, fuki_, String())                  \
  X(public, int32_t, fukiFrame_, 0)                   \
  X(public, int32_t, fukiColor_, Creature::FUKI_BLUE) \
  X(public, int32_t, width_, 0)                       \
  X(public, int32_t, height_, 0)                      \
  X(public, int32_t, render_, 0)                      \
  X(public, int32_t, RENDER_SPEED, 50)

class Creature : public BaseGame {
 public:
  // The balloon blue, ARGB 255, 12, 69, 251.
  static constexpr int32_t FUKI_BLUE = static_cast<int32_t>(0xFF0C45FBu);
  static constexpr int32_t DIR_FRONT_RIGHT = 0, DIR_FRONT_LEFT = 1, DIR_BACK_RIGHT = 2, DIR_BACK_LEFT = 3, DIR_MAX = 4;

  ARDEL_FIELDS(Creature, ARDEL_CREATURE_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Creature)

  // The map it is on (not saved; set again by the map after loading).
  Map* map_ = nullptr;

  bool isBack() const { return dir_ == DIR_BACK_RIGHT || dir_ == DIR_BACK_LEFT; }
  bool isFront() const { return dir_ == DIR_FRONT_RIGHT || dir_ == DIR_FRONT_LEFT; }
  bool isRight() const { return dir_ == DIR_FRONT_RIGHT || dir_ == DIR_BACK_RIGHT; }
  bool isLeft() const { return dir_ == DIR_FRONT_LEFT || dir_ == DIR_BACK_LEFT; }
  bool isView() const { return render_ < 255; }
  bool isSpeaking() const { return fukiFrame_ != 0; }
  POS GetCrntPos() const { return crntPos_ ? POS(crntPos_->X, crntPos_->Y) : POS(); }
  bool isCrntOn(int32_t xi, int32_t yi) const { return xi != -1 && yi != -1 && crntPos_ && crntPos_->Equals(xi, yi); }
  // (crntX - x)^2 + (crntY - y)^2 < 2 distance^2.
  bool CheckLot(int32_t x, int32_t y, int32_t distance) const {
    const int64_t dx = crntX_ - x, dy = crntY_ - y;
    return dx * dx + dy * dy < 2LL * distance * distance;
  }
  void Wait(int32_t frames) { wait_ = frames; }
  void View(bool reset) {
    view_ = true;
    if (reset) render_ = 0;
  }
  void Hide(bool reset) {
    view_ = false;
    if (reset) render_ = 255;
  }
  void SetFukidashi(const String& text, int32_t color) {
    fuki_ = text;
    fukiColor_ = color;
    fukiFrame_ = -1;
  }
  void ResetFukidashi() {
    ClearFukiText();
    fukiFrame_ = 0;
  }
  // Room for a balloon text of `units` units, so that one up to that long
  // is said in place.
  void ReserveFukiText(size_t units) { fuki_.Reserve(units); }
  // No balloon text (absent), keeping the text's storage for the next one.
  void ClearFukiText() {
    static const String kNone;
    fuki_ = kNone;
  }
};

#define ARDEL_HUMAN_SAVED_FIELDS(X)                                        \
  X(public, int32_t, type_, 0)                                             \
  X(public, int32_t, category_, -1)                                        \
  X(public, int32_t, age_, 0)                                              \
  X(public, std::shared_ptr<MotionData>, motionData_, nullptr)             \
  X(public, int32_t, icon_, -1)                                            \
  X(public, ArenaList<std::shared_ptr<ProductData>>, productDataList_, {}) \
  X(public, std::shared_ptr<ProductData>, motionProduct_, nullptr)         \
  X(public, int32_t, salary_, 0)                                           \
  X(public, bool, hasBabyCar_, false)                                      \
  X(public, bool, hasLetter_, false)                                       \
  X(public, bool, isNotFound_, false)                                      \
  X(public, bool, hasUmbrella_, false)

class Human : public Creature {
 public:
  ARDEL_DERIVED_FIELDS(Human, Creature, ARDEL_HUMAN_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Human)

  static constexpr int32_t HEIGHT = 45, WIDTH = 36;
  struct ICON {
    enum : int32_t {
      NONE = -1,
      NO_MONEY = 0,
      BORING = 1,
      NO_JOB = 2,
      BAD_CONDITION = 3,
      PROPOSE = 4,
      TIRED = 5,
      INFORM = 6,
      MAX = 7,
    };
  };

  virtual int32_t GetHeight() const {
    ARDEL_DEFAULT_SERVED();
    return HEIGHT;
  }
  bool IsMotion(int32_t motionId) const { return motionData_ && motionData_->id_ == motionId; }
  bool IsHouseMotion() const { return motionData_ && motionData_->isHouseMotion_; }
  static bool IsBringMotion(const MotionData* m) {
    return m && (m->id_ == MotionData::ID::WALK_BRING || m->id_ == MotionData::ID::WAIT_BRING);
  }
  // Carrying something in the hands, salary, a pram or a letter.
  bool IsBringing() const { return !productDataList_.empty() || salary_ > 0 || hasBabyCar_ || hasLetter_; }
  void Reset() {
    ClearFukiText();
    fukiFrame_ = 0;
    icon_ = ICON::NONE;
  }
  void ResetIcon() { icon_ = ICON::NONE; }
  void SetIcon(int32_t icon) { icon_ = icon; }
};

}  // namespace ardel::game
