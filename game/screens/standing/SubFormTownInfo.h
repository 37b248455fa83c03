// The town information: three pages (the totals with the town rank, the
// land-price top ten with the ranking standing and the way to the tier
// list, the residents by age and gender with the trophy counts), its
// figures gathered once when it is made. Choosing a building of the top
// list moves the town view to it.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class MapBuilding;

namespace layout {
extern const Layout kSubFormTownInfo;
}

class SubFormTownInfo : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    TITLE,
    TOWN_NAME,
    TOWN_RANK,
    TOWN_RANK_NAME,
    RANKING_TEXT,
    RANKING_NUM,
    IS_RANKING_EMPTY,
    RANKING_RANKS,
    RANKING_PRICES,
    RANKING_BASE_NAMES,
    RANKING_NAMES,
    RANKING_SEB_IDS,
    RANKING_IMG_IDS,
    INFO_NAMES,
    INFO_VALUES,
    IS_MAX_LIST,
    GENERATION_NUMS,
    TROPHY_NUMS,
    RANKING_RANK_TEXTS,
  };
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, top = 0, landPrice = 1, citizen = 2, MAX_ID = 3 };
  };
  // The keys of the page arrows and of the tier-list button.
  static constexpr int32_t KEY_PAGE_LEFT = 9, KEY_PAGE_RIGHT = 8, KEY_RANKING_LIST = 1;

  SubFormTownInfo();
  bool Init() override;
  void UpdatePage() override;
  bool OnClick(KeyID keyId) override;
  using LayoutScreen::OnClick;

  String title_;
  String townName_ = MyFormBase::LT(u"0");
  int32_t townRank_ = 0;
  String townRankName_ = MyFormBase::LT(u"0");
  String rankingText_ = MyFormBase::LT(u"0");
  int32_t rankingNum_ = 0;
  bool isRankingEmpty_ = false;
  Array<int32_t> rankingRankList_, rankingPriceList_, rankingSebIdList_, rankingImgIdList_;
  Array<String> rankingBaseNameList_, rankingNameList_;
  // The rank numbers and the prices as drawn ("<0>万" with the comma-grouped price).
  Array<String> rankingRankTextList_, rankingPriceTextList_;
  std::vector<float> rankingScaleList_;
  Array<String> infoNameList_, infoValueTextList_;
  Array<bool> isMaxList_;
  std::vector<float> generationGaugeList_;
  Array<int32_t> generationNumList_, happinessTrophyNumList_;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormTownInfoSub : public SubFormTownInfo {
 public:
  struct ID {
    enum : int32_t {
      TOTAL_LAND_PRICE = 0,
      BEST_LAND_PRICE = 1,
      BEST_SEASON_SALES = 2,
      ALL_BUILDING_NUM = 3,
      ALL_CITIZEN_NUM = 4,
      FOUND_HOBBY_NUM = 5,
      MAX = 6,
    };
  };
  static const char16_t* const NAME_LIST[ID::MAX];

  SubFormTownInfoSub();
  bool Update() override;
  // The page's frame, then the lists and the title.
  void UpdatePage() override;
  void OnFinish() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  std::vector<std::shared_ptr<MapBuilding>> buildingList_;
};

}  // namespace ardel::game
