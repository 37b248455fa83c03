// The contest entry's rules: every resident with a contest request is a
// page; the shown resident against its contest (the judged parameters with
// the resident's values and fit marks, the condition, the aura, the fee and
// a balloon telling how the chance looks); items used on the resident;
// departing pays the fee, counts the entry, decides the outcome at once and
// hands it to the performance, whose end opens the result and applies the
// win (the contest's script, the level raised with its celebration, the
// parameter maxima, the win counter) or the loss (the failure script).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/screens/contests/SubFormContestTop.h"

namespace ardel::game {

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
