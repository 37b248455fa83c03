// The achievement hint screen: what is still missing for the buildings or
// the residents category, one row each: a building type not yet found with
// its build-menu tab, its name and its picture as a black silhouette; or a
// resident type that can come and does not live in the town, with its
// number, its look (a silhouette until it is known) and its satisfaction
// or "未発見"; "残り <n>" under the list. A plain list: choosing a row does
// nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormAchivementHInt;
}

class SubFormAchivementHInt : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    VIEW_CHIP,
    VIEW_CITIZEN,
    TAGS,
    NAMES,
    REMAIN,
    CHIP_SEBS,
    CHIP_IMGS,
    HEADS,
    ARMS,
    BODIES,
    VIEW_GAUGE,
    GAUGES,
  };
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  static constexpr int16_t kList = 5, kRemain = 15, kChip = 9, kCitizen = 11, kGauge = 12, kSatisfied = 13,
                           kUnfound = 14;
  // Gauges are in thousandths.
  static constexpr int32_t kGaugeScale = 1000;

  SubFormAchivementHInt();

  bool viewChip_ = false, viewCitizen_ = false;
  int32_t remain_ = 0;
  Array<String> tagList_, nameList_;
  Array<int32_t> chipSebIdList_, chipImgIdList_, citizenHeadImgIdList_, citizenArmImgIdList_, citizenBodyImgIdList_,
      gaugeList_, gaugeImgIdList_;
  Array<bool> viewGaugeList_;
  std::vector<float> chipScaleList_;

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
  // The building pictures are drawn as black silhouettes, each at its scale.
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnDrawElement(Graphics& g, ElementState& e) override;
};

class SubFormAchivementHIntSub : public SubFormAchivementHInt {
 public:
  // The build menu's four tabs, by a building type's tab.
  static constexpr const char16_t* TabNames[4] = {u"建築", u"店舗", u"設備", u"交通"};

  explicit SubFormAchivementHIntSub(int32_t id);

  bool Update() override { return SubFormAchivementHInt::Update(), true; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormAchivementHInt::OnSelectedScrollList(id), false; }
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
};

}  // namespace ardel::game
