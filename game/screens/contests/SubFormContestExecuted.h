// The contest performance's layout: the curtain behind the window, the
// stage with its spotlight, the performer and the flying points (drawn by
// the rules through OnDraw19 and OnDrawPoints), the contest's name, rank,
// hobby and trophy, the score gauge, the MC, three judges with their
// balloons, the audience, the MC's line following the timeline, the row of
// two parameter cells (icon and gauge) and the grand-prize banner. A tap
// anywhere is the key _0.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/widgets/Gauge.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormContestExecuted;
}

class SubFormContestExecuted : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    CONTEST_NAME,
    JDG_POINT,
    RANK_FRAME,
    HOBBY_FRAME,
    TROPHY_FRAME,
    JUDGE_FRAME_LIST,
    IS_GALLERY_FAST,
    PARAM_FRAME_LIST,
    SCORE_GAUGE_FRAME,
    JUDGE_FUKIDASHI,
    VIEW_JUDGE_FUKIDASHI_LIST,
    MC_TEXT,
    VIEW_CITIZEN_FUKIDASHI,
    CITIZEN_FUKIDASHI,
    PARAMS,
  };
  struct TimeLineEventId {
    enum : int32_t {
      NONE_ID = -1,
      p1 = 0,
      p2,
      p3,
      p4,
      p5,
      success,
      success_e,
      failed,
      failed_e,
      end_1,
      end_2,
      p6,
      perform,
      perform_e,
      ranking,
      MAX_ID
    };
  };
  static constexpr int32_t JUDGE_NUM = 3, PARAM_LENGTH = 2;
  static constexpr int32_t CURTAIN = 25, STAGE = 4, PERFORMER = 19, POINTS = 40, ROW = 65, BANNER = 91, TROPHY_L = 97;
  static constexpr int32_t MC_LINE = 23;

  SubFormContestExecuted();
  bool Init() override;
  bool Update() override;

  String contestName_;
  int32_t citizenSebId_ = 0;
  int32_t citizenHeadImgId_ = 0, citizenBodyImgId_ = 0, citizenArmImgId_ = 0;
  int32_t jdgPoint_ = 0;
  int32_t rankFrame_ = 0, hobbyFrame_ = 0, trophyFrame_ = 0;
  int32_t scoreFontSize_ = 16;
  Array<int32_t> judgeFrameList_ = Array<int32_t>(JUDGE_NUM);
  bool isGalleryFast_ = false;
  Array<int32_t> paramFrameList_ = Array<int32_t>(PARAM_LENGTH);
  float paramGaugeValueList_[PARAM_LENGTH] = {0, 0};
  int32_t scoreGaugeFrame_ = 0;
  String judgeFukidashi_;
  Array<bool> viewJudgeFukidashiList_ = Array<bool>(JUDGE_NUM);
  String mcText_;
  bool viewCitizenFukidashi_ = false;
  String citizenFukidashi_;
  // The performer's frame counter over its waiting motion, and its passes.
  int32_t frame19_ = 0, loopNum19_ = 0;

 protected:
  // The performer (element 19) and the flying points (element 40), at their
  // point in window coordinates: first the point, then the drawing record.
  virtual void OnDraw19(Graphics& g, int32_t x, int32_t y) { (void)g, (void)x, (void)y; }
  virtual void OnDraw19(const ModelDrawData& data) { (void)data; }
  virtual void OnDrawPoints(Graphics& g, int32_t x, int32_t y) { (void)g, (void)x, (void)y; }
  virtual void OnDrawPoints(const ModelDrawData& data) { (void)data; }
  // The large trophy bobs with its draws.
  void OnDrawData(Graphics& g, ElementState& e) override;
  // The curtain, the two drawing hooks and the parameter gauges.
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;

 private:
  Array<bool> params_ = Array<bool>(PARAM_LENGTH);
  RuDoviRediro::Gauge gauge_{false, 1, false};
};

// The contest performance's rules: the outcome is decided before the show;
// the show stages it. Score points fly out of the resident and land, the
// parameter gauges drain, the score gauge fills (to the top only for a
// win), sometimes the judges add their last points in suspense, then the
// jingle, the contest music again, and the end reported to the entry,
// which opens the result. A held touch or the select key runs it four
// times as fast; a tap cuts the third wait short.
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
