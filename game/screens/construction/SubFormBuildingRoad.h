// The road and slope chooser: a small window above the build menu with the
// found road (or slope) types as a grid of picture cells, each with its
// name, a NEW mark the first time it is shown, the walkable mark and the
// price of a bought type, and the selected type's introduction below the
// grid. Choosing a cell reports the type to the opener and closes; back
// closes without a report.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class ChipModel;

namespace layout {
extern const Layout kSubFormBuildingRoad;
}

// The fields class: the window, the 4-column grid and the introduction.
class SubFormBuildingRoad : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    CHIP_MODEL_NAME_LIST,
    CHIP_MODEL_SEB_ID_LIST,
    CHIP_MODEL_IMG_ID_LIST,
    IS_NEW_LIST,
    IS_WALKABLE,
    VIEW_COST_LIST,
    COST_LIST,
    CHIP_MODEL_INTRO,
    IS_JP,
  };
  static constexpr int32_t LIST_UID = 5;

  SubFormBuildingRoad();

 protected:
  // The pad's finger points at the focused cell from its right: the cells
  // abut, and on the left it would lie over the neighbour's price, which
  // stands at that cell's right edge at the finger's height; on the right
  // the neighbour shows only its picture there (its NEW mark is above, its
  // name below).
  void OnCreateScrollList(ScrollList& list, int32_t index) override;

 public:
  Array<String> chipModelNameList_;
  Array<int32_t> chipModelSebIdList_, chipModelImgIdList_;
  Array<bool> isNewList_, isWalkable_, viewCostList_;
  Array<int32_t> costList_;
  String chipModelIntro_ = MyFormBase::LT(u"0");
  // A cost is drawn in the number pictures with their "万" in Japanese,
  // and as a text in the other languages' money ("1,500G").
  bool isJp_ = MyFormBase::Jp();
};

class SubFormBuildingRoadSub : public SubFormBuildingRoad {
 public:
  using callback = std::function<void(std::shared_ptr<ChipModel> chipModel)>;
  // `chipModelList` holds at least one type.
  SubFormBuildingRoadSub(std::vector<std::shared_ptr<ChipModel>> chipModelList, callback cb);

  // The introduction follows the selected cell.
  bool Update() override;
  // The choice: reported, then the screen closes.
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  callback callback_;
  std::vector<std::shared_ptr<ChipModel>> chipModelList_;
};

}  // namespace ardel::game
