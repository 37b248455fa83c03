// The retired residents list: the window "退去者一覧" with one row per
// resident who left the town at the end of its life (the comment it sends
// back with the trophy its result earned and, on the year's list, a
// blinking "BEST" when the trophy beats its kind's earlier best; its head,
// level, name and happiness as a gauge and a number), the happiest first,
// and the secretary's balloon under the frame. Choosing a row does nothing;
// back closes it.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;

namespace layout {
extern const Layout kSubFormCitizenRetireList;
}

class SubFormCitizenRetireList : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    CITIZEN_NAME_LIST,
    CITIZEN_HEAD_IMG_ID_LIST,
    CITIZEN_TEXT_LIST,
    TROPHY_FRAME_LIST,
    VIEW_TROPHY_LIST,
    CITIZEN_HAPPINESS_LIST,
    HAPPINESS_PERCENT_LIST,
    IS_HAPPINESS_MAX_LIST,
    CITIZEN_LEVEL_LIST,
    IS_HAPPINESS_BEST,
    CITIZEN_TINT_LIST,
  };
  // Rows seen before the list scrolls.
  static constexpr int32_t SHOWN = 4;
  SubFormCitizenRetireList();

  Array<String> citizenNameList_, citizenTextList_;
  // `citizenTintList_`: each one's top and hair (CitizenData::FigureTint).
  Array<int32_t> citizenHeadImgIdList_, citizenTintList_, trophyFrameList_, citizenHappinessList_, citizenLevelList_;
  Array<float> citizenHappinessGaugeList_;
  Array<bool> isHappinessMaxList_, isHappinesBest_, viewTrophyList_;

 protected:
  Array<int32_t> happinessPercentList_;
};

class SubFormCitizenRetireListSub : public SubFormCitizenRetireList {
 public:
  using Citizens = std::vector<std::shared_ptr<Citizen>>;
  // `viewBest` marks the rows whose trophy beats their kind's stored best.
  SubFormCitizenRetireListSub(Citizens citizenList, bool viewBest);
  bool Update() override { return SubFormCitizenRetireList::Update(), true; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  // The residents in display order.
  Citizens citizenList_;
};

}  // namespace ardel::game
