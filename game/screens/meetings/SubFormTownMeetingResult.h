// The town meeting result's layout: a window titled "集計結果" over a clipped
// panel with the hall picture fading in while the tally runs, agree marks
// rising, a meter icon filling from the bottom, the count "<0> / <1>" and
// the gauge; then the success branch (the reward building, or a generic
// picture, fading in under "アイディアが形になりました") or the failure
// branch (a dark panel and the red "ダメでした・・・"). It ends by itself.
#pragma once

#include <functional>
#include <memory>
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/widgets/Gauge.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormTownMeetingResult;
}

class SubFormTownMeetingResult : public LayoutScreen {
 public:
  enum FIELD : int16_t { VIEW_BUILDING, BUILDING_SEB_ID, BUILDING_IMG_ID, AGREE_NUM, NEED_AGREE_NUM };
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, jdg_s = 0, jdg_e, success, failed, MAX_ID };
  };
  static constexpr int32_t BUILDING = 5, GENERIC = 13, GAUGE = 17, CAPTION = 6;

  SubFormTownMeetingResult();
  bool Init() override;

  bool viewBuilding_ = false;
  int32_t buildingSebId_ = 0;
  int32_t buildingImgId_ = 0;
  float buildingScale_ = 1;
  int32_t agreeNum_ = 0;
  int32_t needAgreeNum_ = 0;
  float gaugeValue_ = 0;
  // The panel's width.
  int32_t width4_ = 143;

 protected:
  // The building's scale from buildingScale_.
  void OnDrawData(Graphics& g, ElementState& e) override;
  // The gauge (element 17).
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;

 private:
  RuDoviRediro::Gauge gauge_{false, 1, false};
};

// The town meeting result's rules: the counts and the reward building, the
// gauge easing towards agree / need, the report to the hall at the end of
// the tally, the jingle and the branch, and the ground fading in under the
// building. It changes no game state.
class ChipModel;
class ChipModelData;

class SubFormTownMeetingResultSub : public SubFormTownMeetingResult {
 public:
  enum class RESULT { SUCCESS = 0, FAILED = 1 };
  using callback = std::function<void()>;

  SubFormTownMeetingResultSub(std::shared_ptr<ChipModel> chipModel, RESULT result, int32_t agreeNum,
                              int32_t needAgreeNum, callback callback);

  bool Update() override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  RESULT result_;
  callback callback_;
  std::shared_ptr<ChipModel> chipModel_;
  const ChipModelData* groundModel_ = nullptr;
  int32_t gaugeFrame_ = 0;
  int32_t groundFadeFrame_ = 0;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  void OnDrawBackGround(const ModelDrawData& d) override;
  using SubFormTownMeetingResult::OnDrawBackGround;
};

}  // namespace ardel::game
