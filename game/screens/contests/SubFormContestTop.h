// The contest entry's layout: a window titled "コンテスト出場" (with the page
// while several residents ask to enter), the contest's backdrop with its
// name, rank and hobby, the resident standing in it with a balloon and an
// aura, the status panel (rank, name, condition, a row of two parameter
// cells: icon, rating mark, the resident's value), the start button "出発"
// with the entry cost, the use-item button with the usable items' count,
// and the contest's introduction in a balloon.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormContestTop;
}

class SubFormContestTop : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    TITLE,
    CONTEST_NAME,
    INTRO,
    CITIZEN_SEB_ID,
    CITIZEN_BODY_IMG_ID,
    CITIZEN_TOP,
    CITIZEN_ARM_IMG_ID,
    CITIZEN_HEAD_IMG_ID,
    HOBBY_ICON,
    FUKIDASHI,
    COST_PARAM_ID,
    COST_PARAM_VALUE,
    COST_IMG_ID,
    CONDITION_FRAME,
    CONDITION_NAME,
    PARAM_FRAME_LIST,
    PARAM_VALUE_LIST,
    PARAM_MARK_FRAME_LIST,
    CITIZEN_NAME,
    CITIZEN_RANK_FRAME,
    CONTEST_RANK_FRAME,
    DEBUG_TEXT,
    VIEW_DEBUG_TEXT,
    HAS_AURA,
    ITEM_NUM,
    VIEW_ITEM_BTN,
    PARAMS,
  };
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, _1 = 0, _2, _3, _4, MAX_ID };
  };
  static constexpr int32_t PARAM_LENGTH = 2;
  static constexpr int32_t LIST = 30, START_BUTTON = 9, ITEM_BUTTON = 42;

  SubFormContestTop();
  bool Init() override;
  bool OnClick(KeyID keyId) override;
  using LayoutScreen::OnClick;
  // The title with its page; then the base.
  void UpdatePage() override;

  String contestName_;
  String intro_;
  int32_t citizenSebId_ = 0;
  int32_t citizenBodyImgId_ = 0, citizenTop_ = 0, citizenArmImgId_ = 0, citizenHeadImgId_ = 0;
  int32_t hobbyIcon_ = 0;
  String fukidashi_;
  int32_t costParamId_ = 0, costParamValue_ = 0, costImgId_ = 0;
  int32_t conditionFrame_ = 0;
  String conditionName_;
  Array<int32_t> paramFrameList_ = Array<int32_t>(PARAM_LENGTH);
  Array<int32_t> paramValueList_ = Array<int32_t>(PARAM_LENGTH);
  Array<int32_t> paramMarkFrameList_ = Array<int32_t>(PARAM_LENGTH);
  String citizenName_;
  int32_t citizenRankFrame_ = 0, contestRankFrame_ = 0;
  String debugText_;
  bool viewDebugText_ = false;
  bool hasAura_ = false;
  int32_t itemNum_ = 0;
  bool viewItemBtn_ = false;

 protected:
  String title_;
  // The row's two cells (its length).
  Array<bool> params_ = Array<bool>(PARAM_LENGTH);
};

// The contest entry's rules: every resident with a contest request is a
// page; the shown resident against its contest (the judged parameters with
// the resident's values and fit marks, the condition, the aura, the fee and
// a balloon telling how the chance looks); items used on the resident;
// departing pays the fee, counts the entry, decides the outcome at once and
// hands it to the performance, whose end opens the result and applies the
// win (the contest's script, the level raised with its celebration, the
// parameter maxima, the win counter) or the loss (the failure script).
class Citizen;
class Contest;
class Item;

class SubFormContestTopSub : public SubFormContestTop {
 public:
  using callback = std::function<void(bool isWin)>;
  enum class RESULT : int32_t { SUCCESS = 0, FAILED = 1 };
  static constexpr int32_t COST_IMG_ENOUGH = 14, COST_IMG_SHORT = 12;
  static constexpr int32_t COUNT_MAX = 999;

  // Every resident of the town with a contest request, starting on `citizen`'s page.
  SubFormContestTopSub(const std::shared_ptr<Citizen>& citizen, callback cb);
  // One page: the given contest and resident, no callback.
  SubFormContestTopSub(const std::shared_ptr<Contest>& contest, const std::shared_ptr<Citizen>& citizen);

  bool Update() override;
  void UpdatePage() override;
  bool OnClick(KeyID keyId) override;
  using SubFormContestTop::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormContestTop::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormContestTop::OnTouch(keyId), false; }
  // A tap on a parameter cell only shows it: no touch closes the entry.
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  void OnFinish() override;

  // ---- The rules other screens use ----
  // The judged parameters: [3i] the id, [3i + 1] the resident's value,
  // [3i + 2] the fit mark, for the first two judged ones (zeros past them).
  static Array<int32_t> GetParameterInfo(const Contest& contest, const Citizen& citizen);
  // The fit mark of a level (percent of the requirement): 4 unknown (never
  // entered, first playthrough), 0 from 100, 1 from 70, 2 from 35, 3 below.
  static int32_t GetContestMarkFrame(const Contest& contest, int32_t level);
  // The win chance in percent of an average score: 0 below 65, 1 at 65
  // rising to 100 at 100.
  static int32_t GetWinRatio(int32_t score);
  // The judgement of `count` judged parameters (1 or 2) at `levels`: the
  // condition's random bonus on each, the scores clamped to 0..100 into
  // `scores`, and the outcome drawn against the win chance of their average.
  static RESULT GetContestResult(int32_t conditionId, const int32_t levels[2], int32_t scores[2], int32_t count);

  // ---- State ----
  std::vector<std::shared_ptr<Citizen>> citizenList_;
  std::shared_ptr<Contest> contest_;
  std::shared_ptr<Citizen> citizen_;
  std::vector<std::shared_ptr<Item>> itemList_;
  bool isExecuted_ = false;
  int32_t paramLevels_[2] = {0, 0};
  int32_t paramScores_[2] = {0, 0};
  // How many parameters the page's contest judges (at most two).
  int32_t paramNum_ = 0;
  RESULT result_ = RESULT::FAILED;

 protected:
  // Opens `form` directly above `position`.
  virtual void PushAbove(stage::form::FormBase& position, const std::shared_ptr<stage::form::FormBase>& form) {
    position.Push(form);
  }

 private:
  // Shows the page's resident against its contest.
  void InitCitizenInfo(const std::shared_ptr<Citizen>& citizen, const std::shared_ptr<Contest>& contest);
  void Depart();
  void UseItem();
  // The performance has ended: the result, then the outcome applied.
  void AfterPerformance(SubFormEx& show);
  static std::shared_ptr<Contest> RequestedContest(const Citizen& c);

  callback callback_;
};

}  // namespace ardel::game
