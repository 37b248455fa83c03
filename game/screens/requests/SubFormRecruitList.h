// The job recruiting list: the window "面接できるお店" with a page for every
// resident who wants a job (the asking resident's first), listing the
// shops the request names (not yet tried first, then by salary) with the
// chance of passing, the salary and the interview's fee in points, and for
// the highlighted shop which of the resident's parameters meet its work
// conditions. A confirmed shop takes the fee and starts the interview; a
// pass closes the list, a failure leaves the shop marked "面接済".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;
class MapBuilding;

namespace layout {
extern const Layout kSubFormRecruitList;
}

class SubFormRecruitList : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    TITLE,
    BASE_NAMES,
    NAMES,
    GRAY_OUTS,
    RATES,
    SALARIES,
    POINT_ICONS,
    POINTS,
    CITIZEN_SEB,
    CITIZEN_BODY,
    CITIZEN_TOP,
    CITIZEN_ARM,
    CITIZEN_HEAD,
    CITIZEN_NAME,
    VIEW_BOTTOM,
    PARAM_FRAMES,
    POINTS_SHORT
  };
  static constexpr int32_t SHOWN = 5;
  SubFormRecruitList();

  String windowTitle_;
  Array<String> buildingBaseNameList_, buildingNameList_;
  Array<bool> isGrayOutList_, pointShortList_;
  Array<int32_t> successRateList_, salalyList_, pointIconList_, pointList_;
  int32_t citizenSebId_ = -1, citizenBodyImgId_ = -1, citizenTop_ = 0, citizenArmImgId_ = -1, citizenHeadImgId_ = -1;
  String citizenName_;
  bool viewBottom_ = false;
  Array<int32_t> paramResultFrames_ = Array<int32_t>{3, 3, 3, 3};

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormRecruitListSub : public SubFormRecruitList {
 public:
  SubFormRecruitListSub(Citizen& citizen, std::vector<std::shared_ptr<MapBuilding>> buildingList,
                        std::function<void()> callback);

  // The pass chance of a manual interview; 0 for a shop already tried when
  // `zeroWhenInvalid`.
  static int32_t GetSuccessRatio(const MapBuilding& building, const Citizen& citizen, bool zeroWhenInvalid);

  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override;
  void UpdatePage() override;
  void InitRecruitList();
  void InitBottom();

  std::function<void()> callback_;
  std::vector<std::shared_ptr<Citizen>> citizenList_;
  std::vector<std::shared_ptr<MapBuilding>> buildingList_;

 private:
  Citizen* PageCitizen() const;
  void Interview(const std::shared_ptr<MapBuilding>& shop);
};

}  // namespace ardel::game
