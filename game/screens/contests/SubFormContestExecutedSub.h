// The contest performance's rules: the outcome is decided before the show;
// the show stages it. Score points fly out of the resident and land, the
// parameter gauges drain, the score gauge fills (to the top only for a
// win), sometimes the judges add their last points in suspense, then the
// jingle, the contest music again, and the end reported to the entry,
// which opens the result. A held touch or the select key runs it four
// times as fast; a tap cuts the third wait short.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/screens/contests/SubFormContestExecuted.h"

namespace ardel::game {

class Citizen;
class Contest;

class SubFormContestExecutedSub : public SubFormContestExecuted {
 public:
  enum class RESULT : int32_t { SUCCESS = 0, FAILED = 1 };
  using callback = std::function<void()>;

  static constexpr int32_t GAUGE_NUM = 20, TOTAL_SPAN = 100, IDLE_SPAN = 10, FADEOUT_SPAN = 10, FIXED_SPAN = 20;
  static constexpr int32_t EXTEND_RATIO = 15, EXTEND_JUDGE_RATIO = 70, EXTEND_SPAN = 50;
  static constexpr int32_t EXTEND_FUKIDASHI_SPAN = 18, EXTEND_MC_SPAN = 45, SCORE_UNIT = 8;
  static constexpr int32_t JUDGE_OFFSET_FRAMES[3] = {15, 0, 9};
  static constexpr int32_t POINT_VOLUME = 60;

  struct Point {
    int32_t frame_ = 0;     // the parameter id (the icon's frame)
    int32_t delay_ = 0;     // the point phase's frame at which it leaves
    int32_t duration_ = 0;  // frames of flight
    int32_t dstX_ = 0, dstY_ = 0;
    int32_t rotation_ = 0;
    bool fukidashi_ = false;  // the resident speaks while it flies
    int32_t score_ = 0;       // 0: a filler, never shown
    bool IsSuccess() const { return score_ > 0; }
  };

  SubFormContestExecutedSub(RESULT result, const std::shared_ptr<Contest>& contest,
                            const std::shared_ptr<Citizen>& citizen, const int32_t scores[2],
                            const Array<int32_t>& paramIds, callback cb);
  void SetCallback(callback cb) { callback_ = std::move(cb); }

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormContestExecuted::OnTouch(keyId), false; }
  // The parameter row is for show: a tap on it is a tap on the show, and
  // never closes it before the outcome is applied.
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  RESULT result_;
  std::shared_ptr<Contest> contest_;
  std::shared_ptr<Citizen> citizen_;
  int32_t myScore_ = 0;
  int32_t extendSpan_ = 0;
  int32_t judgeExtendCounts_[3] = {0, 0, 0};
  int32_t judgeFukidashiCount_ = 0;
  std::vector<Point> points_;
  int32_t pointFrame_ = 0;
  int32_t humanFrame_ = 0;
  int32_t auraFrame_ = 0;
  bool isTouch_ = false;
  bool cantFastForward_ = false;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  void OnDraw19(const ModelDrawData& data) override;
  void OnDrawPoints(Graphics& g, int32_t x, int32_t y) override;

 private:
  void UpdateOnce();
  void UpdatePerform();
  // The shown score and the gauge's step; -1: the final score.
  void UpdateScore(int32_t score);
  bool IsEvent(int32_t eventId) const;

  callback callback_;
};

}  // namespace ardel::game
