// The real-estate office: the households whose house was removed from the
// town (the map's backup households, oldest first), each row the house's
// picture, up to three of its residents and "<0>家 を呼ぶ"; the count out of
// the stock's maximum; the secretary's hint when there is none. A chosen
// household is handed to the town screen, which lets the player place its
// house again. The left soft key opens the office's building information.
// The fields class (SubFormRealState) holds the fields the table reads;
// the rules (SubFormRealStateSub) gather them once.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/ListArena.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class BackupHouse;
class Citizen;
class Map;
class MapBuilding;

namespace layout {
extern const Layout kSubFormRealState;
}

class SubFormRealState : public LayoutScreen {
 public:
  static constexpr int32_t SLOTS = 3;
  // Define.REAL_STATE_STOCK_MAX: the households the map keeps at most.
  static constexpr int32_t REAL_STATE_STOCK_MAX = 50;
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  // Slot k's fields are SLOT_BASE + 6 k + (VIEW .. BODY).
  enum FIELD : int16_t { MODEL_SEB_LIST, MODEL_IMG_LIST, FAMILY_NAME_LIST, IS_LIST_ZERO, REMAIN, STOCK_MAX, SLOT_BASE };
  enum SLOT_FIELD : int16_t { VIEW, BABY, SEB, HEAD, ARM, BODY, SLOT_FIELDS };
  static constexpr int16_t SlotField(int32_t k, int32_t f) {
    return static_cast<int16_t>(SLOT_BASE + SLOT_FIELDS * k + f);
  }

  SubFormRealState();
  bool Update() override;

  // ---- the fields the rules fill (entry i: household i) ----
  Array<int32_t> modelSebIdList_, modelImgIdList_;
  Array<String> familyNameList_;
  // Slot k's arrays (0 the first resident).
  Array<bool> view_[SLOTS], baby_[SLOTS];
  Array<int32_t> seb_[SLOTS], head_[SLOTS], arm_[SLOTS], body_[SLOTS];
  bool isListZero_ = false;
  int32_t remainNum_ = 0, stockMax_ = 0;
};

class SubFormRealStateSub : public SubFormRealState {
 public:
  // The office tapped and the map whose backup households it lists.
  SubFormRealStateSub(std::shared_ptr<MapBuilding> building, std::shared_ptr<Map> map);

  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormRealState::OnTouch(keyId), false; }

  // Fills resident slot `slot` of household `index`.
  void InitCitizen(const Citizen& citizen, int32_t index, int32_t slot);
  const ArenaList<std::shared_ptr<BackupHouse>>& Households() const;

  std::shared_ptr<MapBuilding> building_;
  std::shared_ptr<Map> map_;
};

}  // namespace ardel::game
