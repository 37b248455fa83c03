// Medals (titles earned when a town statistic reaches its target, with a
// points reward) and the seven achievement percentages of the whole game.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "game/data/EventTables.h"
#include "game/state/BaseGame.h"

namespace ardel::stage::form {
class FormBase;
}

namespace ardel::game {

#define ARDEL_MEDAL_SAVED_FIELDS(X)                     \
  X(public, std::shared_ptr<MedalData>, data_, nullptr) \
  X(public, bool, isNew_, true)                         \
  X(public, bool, isReceiveReward_, false)              \
  X(public, bool, isNotice_, false)                     \
  X(public, bool, isFavorite_, false)

class Medal : public BaseGame {
  ARDEL_FIELDS(Medal, ARDEL_MEDAL_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Medal)

  void Init(std::shared_ptr<MedalData> data) {
    data_ = std::move(data);
    isNew_ = true;
  }
  // The title's two parts, " / " between them in Russian, " " otherwise.
  String GetName() const;
  // The view condition; an empty one passes.
  bool CheckTerm() const;
  bool IsCondOK() const { return data_ && GetValue(data_->type_) >= data_->cond_; }
  bool IsPossibleReceiveReward() const { return !isReceiveReward_ && IsCondOK(); }
  static int32_t GetValue(int32_t type);
  // The medals that are not dummies, in list order.
  static std::vector<Medal*> GetMedalList();
  static int32_t GetCompleteRate();
  // Collects the rewards of `medalList`: the PTS4 notice above `form` with
  // their sum (0 included).
  static void GetReward(const stage::form::FormBase* form, const std::vector<Medal*>& medalList);
  // The medal of that record id, or nullptr.
  static Medal* Get(int32_t medalId);
};

// The achievement percentages (ids of AchievementData::ID).
class Achievement : public BaseGame {
 public:
  template <class V>
  static void DescribeFields(V&) {}
  ARDEL_SAVED_GAME_OBJECT(Achievement)

  static int32_t GetRate(int32_t id);
  static bool IsComplete(int32_t id) { return GetRate(id) > 99; }
  static bool IsAllComplete();
};

}  // namespace ardel::game
