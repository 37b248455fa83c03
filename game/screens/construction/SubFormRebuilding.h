// The rebuild screen: a paged window with one rebuild candidate per page,
// the building type it leads to with its marks and figures, the recipe's
// conditions with a check mark each, the four point costs and the rebuild
// or the hint button. The rules (SubFormRebuildingSub) fill the candidate's
// fields; the rebuild is carried out in place, or the new type is handed to
// the town's relocation mode when its size differs.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/map/Pos.h"

namespace ardel::game {

class ChipModel;
class Map;
class MapBuilding;
class Rebuilding;

namespace layout {
extern const Layout kSubFormRebuilding;
}

class SubFormRebuilding : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    WINDOW_TITLE,
    AFTER_MODEL_NAME,
    COND_BUILDING_NAME,
    AFTER_MODEL_IMG_ID,
    AFTER_MODEL_SEB_ID,
    VISIT_PRICE,
    SALARY,
    RANK,
    COST,
    COND_LAND_PRICE,
    COND_COMFORTABLE_LIVING,
    COND_CITIZEN_MONEY,
    COND_LIVING_NUM,
    REBUILDING_NUMBER,
    COND_FRAME_LIST,
    VIEW_REBUILD_BTN,
    VIEW_HINT_BTN,
    VIEW_REBUILDING_COST,
    VIEW_VISIT_PRICE,
    VIEW_SALARY,
    VIEW_RANK,
    VIEW_COST,
    IS_HOUSE,
    IS_AFTER_MODEL_NEW,
    ONCE,
    ONCE_EXECUTED,
    REBUILD_BTN_VALID,
    VIEW_SECOND_COND_BUILDING,
    REBUILD_BTN_DIM,
    HINT_BTN_DIM,
    VIEW_NO_BUTTON,
  };
  // The rebuild and the hint buttons' keys, and the page keys.
  static constexpr KeyID KEY_REBUILD = KeyID::_1, KEY_HINT = KeyID::_2;

  SubFormRebuilding();
  bool Init() override;
  bool Update() override;

  String afterModelName_ = MyFormBase::LT(u"0");
  String condBuildingName_ = MyFormBase::LT(u"0");
  int32_t afterModelImgId_ = 0, afterModelSebId_ = 0, visitPrice_ = 0, salary_ = 0, rank_ = 0, cost_ = 0;
  int32_t condLandPrice_ = 0, condComfortableLIving_ = 0, condCitizenMoney_ = 0, condLivingNum_ = 0;
  int32_t rebuildingNumber_ = 0, rebuildBtnBright_ = 255;
  Array<int32_t> rebuildingCostList_, rebuildingCostImgIdList_, condFrameList_;
  bool viewRebuildBtn_ = false, viewHintBtn_ = false, viewRebuildingCost_ = false, viewVisitPrice_ = false;
  bool viewSalary_ = false, viewRank_ = false, viewCost_ = false, isHouse_ = false, isAfterModelNew_ = false;
  bool once_ = false, onceExecuted_ = false, rebuildBtnValid_ = false, viewSecondCondBuilding_ = false;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;

 private:
  // Worked out from the fields each update: the title with its page, the
  // separated condition numbers, and which copy of a button shows (the
  // keyed one only while it takes input).
  String windowTitle_;
  String condLandPriceText_, condComfortableText_, condCitizenMoneyText_, condLivingNumText_;
  bool rebuildBtnDim_ = false, hintBtnDim_ = false, viewNoButton_ = false;
  void Derive();
};

class SubFormRebuildingSub : public SubFormRebuilding {
 public:
  using callback = std::function<void(bool isChange)>;
  using Candidates = std::vector<std::pair<std::shared_ptr<Rebuilding>, bool>>;

  // The building form: the candidates of a building on the map.
  SubFormRebuildingSub(Map& map, std::shared_ptr<MapBuilding> building, bool includeHint, callback cb);
  // The model form: the given records of a building type.
  SubFormRebuildingSub(Map& map, std::shared_ptr<ChipModel> chipModel, std::vector<std::shared_ptr<Rebuilding>> list,
                       callback cb);

  bool Update() override;
  void UpdatePage() override;
  bool OnClick(KeyID keyId) override;
  using SubFormRebuilding::OnClick;
  // The details soft key (building form) opens the building's own screen
  // as a tap on it would, tells the opener and closes.
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  callback callback_;
  // The building form's candidates, each with whether its rebuild is possible now.
  std::unique_ptr<Candidates> dictionary_;
  std::vector<std::shared_ptr<Rebuilding>> rebuildingList_;
  Map* map_ = nullptr;
  std::shared_ptr<MapBuilding> building_;
  std::shared_ptr<ChipModel> chipModel_;

 private:
  void InitList();
  void InitRebuilding();
  bool IsPossible(const std::shared_ptr<Rebuilding>& r) const;
  void Pay();
};

}  // namespace ardel::game
