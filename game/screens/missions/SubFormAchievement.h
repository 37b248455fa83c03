// The achievement screen: one row per achievement category with its
// completion rate, a trophy per category lit once it is complete, the
// selected category's description, and the advice balloon. An incomplete
// buildings or residents row opens the hint screen; when every category is
// complete a ribbon "全て達成しました!" grows and rises under falling
// confetti, two characters cheer and the fanfare plays once.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormAchievement;
}

class SubFormAchievement : public LayoutScreen {
 public:
  enum FIELD : int16_t { NAMES, RATES, IS_COMPLETE, TROPHY_FRAMES, IS_ALL_COMPLETE, INTRO };
  enum TimeLineEventId : int32_t { NONE_ID = -1, completed = 0, p1 = 1, p2 = 2, MAX_ID = 3 };
  static constexpr int16_t kWindow = 3, kList = 12, kIntro = 24, kRibbon = 30, kRibbonText = 31, kConfetti = 40,
                           kBalloon = 21;
  static constexpr int16_t kTrophies[7] = {5, 7, 9, 11, 14, 18, 28};

  SubFormAchievement();

  Array<String> achievementNameList_;
  Array<int32_t> achievementRateList_, trophyFrameList_;
  Array<bool> isAchievementCompleteList_;
  bool isAllAchievementComplete_ = false;
  String achievementIntro_;

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormAchievementSub : public SubFormAchievement {
 public:
  SubFormAchievementSub();

  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

 protected:
  // Opens the hint screen above this one.
  virtual void Present(const std::shared_ptr<FormBase>& hint) { Push(hint); }

 private:
  int32_t introRow_ = -2;
};

}  // namespace ardel::game
