// The rebuild candidate list: one row per building type with a rebuild
// revealed or for sale as a hint, with its buildings in the town, its
// revealed and its locked recipes, and a footer counting the current map's
// buildings that can be rebuilt now. A found type opens the rebuild screen
// with the type's recipes; its reports refresh the rows.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class ChipModel;
class Rebuilding;

namespace layout {
extern const Layout kSubFormRebuildingList;
}

class SubFormRebuildingList : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    CHIP_MODEL_NAMES,
    CHIP_MODEL_SEB_IDS,
    CHIP_MODEL_IMG_IDS,
    BUILT_NUMS,
    IS_FIND_LIST,
    LOCK_NUM_LIST,
    DATA_COUNTS,
    VIEW_LOCK_LIST,
    FOOTER_TEXT,
  };
  SubFormRebuildingList();

  Array<String> chipModelNames_;
  Array<int32_t> chipModelSebIds_, chipModelImgIds_, builtNums_, lockNumList_, dataCounts_;
  Array<bool> isFindList_, viewLockList_;
  String footerText_ = MyFormBase::LT(u"0");

 protected:
  // Scrolling only with more than six rows.
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormRebuildingListSub : public SubFormRebuildingList {
 public:
  SubFormRebuildingListSub();
  void UpdateList();
  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  std::vector<std::shared_ptr<Rebuilding>> rebuidingList_;
  std::vector<std::shared_ptr<ChipModel>> chipModels_;
};

}  // namespace ardel::game
