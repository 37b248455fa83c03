// The land-price ranking: a small television broadcast. A presenter
// introduces the tier and the town's entries, the drum of rank numbers
// counts down to each entry (a bar for the lower ones, a pop-up for the
// best), the results are shown, the reward is paid and a win moves the town
// on to the next tier.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class ChipModelData;
class Citizen;
class MapBuilding;
class RankingData;

namespace layout {
extern const Layout kSubFormRanking;
}

class SubFormRanking : public LayoutScreen {
 public:
  static constexpr int32_t ENTRY_MAX = 3;
  enum FIELD : int16_t {
    ENTRY_NUM,
    VIEW_BUILDINGS,
    SEB_IDS,
    IMG_IDS,
    NAMES,
    FULL_NAMES,
    PRICE_TEXTS,
    PLAIN_PRICES,
    RANKS,
    RANKING_NAME,
    TOWN_NAME,
    YEAR,
    SEASON_NAME,
    POPUP_RANK,
    POPUP_SEB,
    POPUP_IMG,
    VIEW_SHORTS,
    KIRAN_FRAMES,
    VIEW_ANNOUNCER,
    VIEW_BEST,
    CELL_NAMES,
  };
  enum TimeLineEventId : int32_t {
    NONE_ID = -1,
    p1 = 0,
    p2 = 1,
    p3 = 2,
    end = 3,
    countdown = 4,
    popup = 5,
    result = 6,
    result_fixed = 7,
    branch = 8,
    popup_end = 9,
    popup_short = 10,
    popup_short_end = 11,
    reward = 12,
    popup_fixed = 13,
    MAX_ID = 14,
  };
  enum HOOK : int16_t { HOOK_COUNTDOWN, HOOK_WALLPAPER, HOOK_CITIZENS };
  // The band the residents walk along at the foot of the introduction's picture.
  static constexpr int32_t CITIZENS_WIDTH = 210, CITIZENS_HEIGHT = 16;

  SubFormRanking();
  bool Update() override;

  int32_t entryNum_ = 0;
  Array<bool> viewBuildingList_;
  Array<int32_t> buildingSebIdList_, buildingImgIdList_, buildingLandPriceList_;
  Array<String> buildingNameList_, buildingFullNameList_, buildingRankList_;
  // The entries' names, one per entry: the list's cells.
  Array<String> cellNameList_;
  // The land prices as drawn: comma-grouped in the list cells, plain digits on the cards.
  Array<String> buildingPriceTextList_, buildingPlainPriceList_;
  String rankingName_ = MyFormBase::LT(u"0");
  String townName_ = MyFormBase::LT(u"0");
  int32_t year_ = 0;
  String seasonName_ = MyFormBase::LT(u"0");
  int32_t popupRank_ = 0, popupSebId_ = -1, popupImgId_ = -1;
  float buildingScale_ = 1.0f;
  int32_t wallPaperY_ = 0;
  Array<int32_t> popupShortPosList_ = Array<int32_t>(ENTRY_MAX);
  Array<bool> viewPopupShortList_ = Array<bool>(ENTRY_MAX);
  Array<int32_t> kiranFrameList_ = Array<int32_t>(ENTRY_MAX);
  bool viewAnnouncer_ = false;
  int32_t announcerY_ = 0;
  bool viewBest_ = false;
  // The light's angle, turning 2 degrees an update.
  int32_t rotRate89_ = 70;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
  // Before a building picture: a list cell's (its cell in `id`) and a
  // countdown bar's (its entry in `id` and `refId`) go to their own hooks;
  // the pop-up's picture is this hook's own.
  void OnDrawBackGround(const ModelDrawData& d) override;
  // The drum and the walking residents (the rules draw them; the walkers'
  // band's top-left corner).
  virtual void OnDrawCountDown(Graphics& g, int32_t x, int32_t y) { (void)g, (void)x, (void)y; }
  virtual void OnDrawCitizens(Graphics& g, int32_t x, int32_t y) { (void)g, (void)x, (void)y; }
  // The ground under a list cell's building and under a countdown bar's
  // (the rules draw them).
  virtual void OnDrawBackTopGround(const ModelDrawData& d) { (void)d; }
  virtual void OnDrawBackCountDownGround(const ModelDrawData& d) { (void)d; }
};

class SubFormRankingSub : public SubFormRanking {
 public:
  enum class RESULT { WIN = 0, LOSE = 1 };
  // One entrant: a town building, or a rival (none).
  struct Ranking {
    std::shared_ptr<MapBuilding> building_;
    int32_t landPrice_ = 0;
  };
  // A resident walking across the introduction's picture.
  struct Chara {
    SubFormRankingSub* parent_ = nullptr;
    int32_t interval_ = 0;  // updates before the walk starts
    int32_t span_ = 0;      // updates the walk takes; 0: none under way
    int32_t count_ = 0;     // updates since the walk began
    int32_t sign_ = 1;      // 1 left to right, -1 right to left
    int32_t sebId_ = -1, bodyImgId_ = -1, armImgId_ = -1, headImgId_ = -1, maxFrame_ = 0, draw_ = 0;
    int32_t posX_ = 0, posY_ = 0;  // from the band's middle, from its top
    std::shared_ptr<Citizen> citizen_;
    Array<int32_t> layerImages_;  // the sheet's layers: the resident's body, arm and head
    void Update();
    bool Walking() const { return span_ >= 1 && count_ >= interval_; }
  };
  static constexpr int32_t WALK_SPAN = 220;
  static constexpr int32_t EVENT_LOSE = 3, EVENT_MSG_NEXT_TIER = 5;

  SubFormRankingSub();
  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  // The back key moves it on as a tap does (it shows no caption to press).
  bool ProcessBackKey() override;
  // Its rows are for show: deciding one closes nothing.
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  void OnFinish() override;
  // Moves to the next entry's countdown; false when none is left.
  bool StartCountDown();
  // The reward for the rank reached.
  int32_t RewardMoney() const;

  std::shared_ptr<RankingData> rankingData_;
  std::vector<Ranking> rankingList_;
  RESULT result_ = RESULT::LOSE;
  int32_t rankList_[ENTRY_MAX] = {0, 0, 0};
  int32_t COUNTDOWN_HEIGHT = 31, COUNTDOWN_UNIT = 100, COUNTDOWN_STANDARD_FRAMES = 100, COUNTDOWN_SPAN = 60,
          COUNTDOWN_SLOW = 16;
  int32_t countDownSpeed_ = 0, countDownPosition_ = 0, countDownLeft_ = 0, myBuildingIndex_ = 0, nextPosition_ = 0,
          countDownCount_ = 0, countDownWait_ = 0;
  int32_t kiranCountList_[ENTRY_MAX] = {0, 0, 0};
  int32_t announcerCount_ = 0;
  bool isBestRank_ = false;
  // A back key taken while on top, given to the screen at its next update.
  bool backKey_ = false;
  std::shared_ptr<ChipModelData> chipModels_[ENTRY_MAX];
  // The ground each entry's building stands on (its type's preview ground).
  const ChipModelData* groundModels_[ENTRY_MAX] = {nullptr, nullptr, nullptr};
  std::vector<Chara> charas_;
  // The residents who may walk (neither babies nor sick), shuffled.
  std::vector<std::shared_ptr<Citizen>> citizens_;
  int32_t citizenIndex_ = 0;
  // The next resident to walk, in turn (none without residents).
  std::shared_ptr<Citizen> GetVacantCitizen();

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  void OnDrawCountDown(Graphics& g, int32_t x, int32_t y) override;
  void OnDrawBackGround(const ModelDrawData& d) override;
  void OnDrawBackTopGround(const ModelDrawData& d) override;
  void OnDrawBackCountDownGround(const ModelDrawData& d) override;
  void OnDrawCitizens(Graphics& g, int32_t x, int32_t y) override;

 private:
  void End();
  // Entry k's ground, (type size + 1) tiles square under its building.
  void DrawGround(const ModelDrawData& d, int32_t k) const;
  // The walkers' chances: a generator of the screen's own, so that how many
  // residents walk, and where, leaves the town's one generator as it is.
  int32_t WalkRand(int32_t below);
  std::mt19937 walkRandom_;
  // The walkers drawn this frame, nearest the band's top first.
  std::vector<Chara*> drawOrder_;
};

}  // namespace ardel::game
