// The build menu: lists the found building types by tab with the special
// operations (remove, relocate, land height, road, slope, distribution map)
// at the head of the first tab, fills the info strip of the selected type,
// and on a decision puts the town screen into the matching state and makes
// it the top form (closing every screen above it). The land-height choice
// and the road and slope chooser are pushed above it first.
#pragma once

#include <memory>
#include <vector>

#include "game/screens/construction/SubFormChipModelList.h"

namespace ardel::game {

class ChipModel;

class SubFormChipModelListSub : public SubFormChipModelList {
 public:
  static constexpr int32_t TAB_MAX = 4;
  struct StructChipModel {
    enum class TYPE : int32_t {
      DESTROY = 0,
      REPLACE = 1,
      CHANGE_LAYER = 2,
      ROAD = 3,
      SLOPE = 4,
      ANALYTICS = 5,
      CHIP = 6,
      MAX = 7
    };
    TYPE type_ = TYPE::CHIP;
    std::shared_ptr<ChipModel> chipModel_;
  };
  // The info strip's modes and their toggle labels.
  static constexpr const char16_t* BOTTOM_TEXT[4] = {u"説明", u"ランク", u"地価", u"影響"};

  SubFormChipModelListSub();

  // 0 the lineup, 1 the types whose name holds `name` (no roads or
  // slopes), anything else the found, listed types unsorted.
  static std::vector<std::shared_ptr<ChipModel>> GetChipModelList(int32_t value, const String& name);
  // Whether `name` holds `text`, ignoring case and full- or half-width
  // forms, and hiragana against katakana when `ignoreKana`.
  static bool NameContains(const String& name, const String& text, bool ignoreKana);
  void InitToggle();
  void InitStructChipModelList();
  void InitChipModelList();
  void SwitchTab(int32_t tab);
  void GameFormChangeState(int32_t state);

  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormChipModelList::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override;
  void OnSelectedTab0(int32_t id) override;

  int32_t BOTTOM_MAX = 4;
  std::vector<std::vector<StructChipModel>> structChipModelList_;
  int32_t tab_ = 0;
  std::vector<std::shared_ptr<ChipModel>> chipModelList_;
  Array<int32_t> buildingNumList_;
  int32_t bottomIndex_ = 0;
  // The info mode last chosen in this run of the application (not saved).
  static inline int32_t chipModelListBottomIndex_ = 0;

 private:
  void OnSortResult(int32_t result, const String& text);
  // The selected row's entry of the shown tab, or none.
  const StructChipModel* SelectedEntry();
};

}  // namespace ardel::game
