// The interview's result reel: over the dimmed town a small window with the
// interview room and the interviewer, and in its slot a column of thirty
// labels, pass and fail in turn, that runs down and slows until the label
// of the outcome stops in the middle. Then the jingle, a sparkle on a pass,
// the interviewer's second line, and after 30 updates (or a tap) the reel
// closes and tells its opener. It shows the outcome it is given; it draws
// nothing from the generator and changes nothing in the game.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormCitizenRecruitExecute;
}

class SubFormCitizenRecruitExecute : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, end = 1, result = 2, MAX_ID = 3 };
  enum FIELD : int16_t { BALLOON_TEXT };
  static constexpr int16_t HOOK_REEL = 0;

  SubFormCitizenRecruitExecute();

  String balloon_;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormCitizenRecruitExecuteSub : public SubFormCitizenRecruitExecute {
 public:
  using Callback = std::function<void()>;
  struct Result {
    enum TYPE : int32_t { SUCCESS = 0, FAILED = 1 };
    Result(int32_t startY, int32_t goalY, TYPE type) : startY_(startY), goalY_(goalY), type_(type) {}
    int32_t startY_, goalY_;
    TYPE type_;
  };
  static constexpr int32_t LABELS = 30;

  SubFormCitizenRecruitExecuteSub(bool isSuccess, Callback callback);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormCitizenRecruitExecute::OnTouch;
  void OnFinish() override;

  // One update's move of the labels: the speed taken from `count` before
  // any label moves, each label not at its goal moved down but not past
  // it, `count` lowered once per label that arrives.
  static void MoveLabels(std::vector<Result>& labels, int32_t& count);

  bool isSuccess_ = false;
  Callback callback_;
  std::vector<Result> resultList_;
  int32_t count_ = LABELS;
  bool viewEffect_ = false;
  int32_t effectFrame_ = 0;
  // The result was shown (once).
  bool shown_ = false;

 protected:
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
};

}  // namespace ardel::game
