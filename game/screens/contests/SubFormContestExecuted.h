// The contest performance's layout: the curtain behind the window, the
// stage with its spotlight, the performer and the flying points (drawn by
// the rules through OnDraw19 and OnDrawPoints), the contest's name, rank,
// hobby and trophy, the score gauge, the MC, three judges with their
// balloons, the audience, the MC's line following the timeline, the row of
// two parameter cells (icon and gauge) and the grand-prize banner. A tap
// anywhere is the key _0.
#pragma once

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

}  // namespace ardel::game
