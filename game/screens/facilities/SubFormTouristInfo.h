// The tourist information: every tourist kind with the first five facility
// types of its list, each bright with "効果UP" once built and darkened with
// "未設置" until then, the facility type just completed sparkling; a kind
// chosen lets the secretary explain it. Opened from the main menu, and made
// with the facility type whose first building was just completed when the
// town asks for it by name. The fields class (SubFormTouristInfo)
// holds the fields the table reads and the sparkle's counters; the rules
// (SubFormTouristInfoSub) gather the rows once.
#pragma once

#include <array>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class ChipModel;

namespace layout {
extern const Layout kSubFormTouristInfo;
}

class SubFormTouristInfo : public LayoutScreen {
 public:
  static constexpr int32_t SLOTS = 5;
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  // Slot k's fields are SLOT_BASE + 5 k + (VIEW_LEVEL .. VIEW_EFFECT).
  enum FIELD : int16_t { NAME_LIST, SPARKLE_FRAME, SLOT_BASE };
  enum SLOT_FIELD : int16_t { VIEW_LEVEL, VIEW_BUILDING, SEB_ID, IMG_ID, VIEW_EFFECT, SLOT_FIELDS };
  static constexpr int16_t SlotField(int32_t k, int32_t f) {
    return static_cast<int16_t>(SLOT_BASE + SLOT_FIELDS * k + f);
  }

  SubFormTouristInfo();
  bool Update() override;

  // ---- the fields the rules fill (entry i: tourist record i, list row i) ----
  Array<String> nameList_;
  // Slot k's arrays (0 leftmost).
  Array<bool> viewLevel_[SLOTS], viewBuilding_[SLOTS], viewEffect_[SLOTS];
  Array<int32_t> sebId_[SLOTS], imgId_[SLOTS];

  // The sparkle of each slot column, shared by the rows: its frame and loops.
  Array<int32_t> sparkleFrame_ = Array<int32_t>(SLOTS);
  std::array<int32_t, SLOTS> sparkleLoop_{};

 protected:
  // The pictures of facilities not built draw darkened.
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnDrawElement(Graphics& g, ElementState& e) override;
};

class SubFormTouristInfoSub : public SubFormTouristInfo {
 public:
  // `newChipModel`: the facility type just completed (none from the menu).
  explicit SubFormTouristInfoSub(std::shared_ptr<ChipModel> newChipModel);

  bool OnTouch(KeyID keyId) override { return SubFormTouristInfo::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormTouristInfo::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override;

  void InitBuilding(const ChipModel& chipModel, int32_t index, int32_t slot);

  std::shared_ptr<ChipModel> newChipModel_;
};

}  // namespace ardel::game
