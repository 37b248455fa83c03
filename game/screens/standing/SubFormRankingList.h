// The ranking tier list: every land-price ranking tier, highest first, with
// whether it is reached, its best place, the year it was won and the
// building type entered, the tier contested now tagged "挑戦中". Browsed
// from the town information, or played after a won tier: the won tier is
// crowned and the next one revealed.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Ranking;

namespace layout {
extern const Layout kSubFormRankingList;
}

class SubFormRankingList : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    NAMES,
    IS_FOUND,
    VIEW_ACTIVE,
    VIEW_NORMAL,
    VIEW_WIN,
    VIEW_BEST_RANK,
    BEST_RANKS,
    VIEW_MODEL,
    MODEL_SEB_IDS,
    MODEL_IMG_IDS,
    VIEW_PREV,
    VIEW_NEXT,
  };
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, kiran = 0, next_rank = 1, next_rank_end = 2, browse = 3, MAX_ID = 4 };
  };
  SubFormRankingList();

  Array<String> rankingNameList_;
  Array<bool> isFoundList_, viewActiveList_, viewNormalList_, viewWinList_, viewBestRankList_, viewModelList_,
      viewPrevList_, viewNextList_;
  Array<int32_t> brightList_, bestRankList_, modelSebIdList_, modelImgIdList_;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
  // The tag's bob reads the loop counter of the drawing before.
  int32_t lastLoop_ = 0;
};

class SubFormRankingListSub : public SubFormRankingList {
 public:
  enum class TYPE { Browse = 0, RankUp = 1 };
  // A negative id browses; else the id of the tier just won.
  explicit SubFormRankingListSub(int32_t prevRankingId);
  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  int32_t currentId_ = -1, maxId_ = -1;
  std::vector<std::shared_ptr<Ranking>> rankings_;
  TYPE type_ = TYPE::Browse;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
};

}  // namespace ardel::game
