// The rank-up report: a small banner the town screen holds at its top for
// about 70 of its updates when the town has met more of its rank-up
// conditions, saying how many, or that the town can rank up now.
#pragma once

#include <memory>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/town/services/TownHudServices.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormRankUpReport;
}

class SubFormRankUpReport : public LayoutScreen {
 public:
  enum FIELD : int16_t { COND_COMPLETE_NUM, IS_POSSIBLE_RANK_UP };
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, end = 0, MAX_ID = 1 };
  };
  SubFormRankUpReport();

  int32_t condCompleteNum_ = 0;
  bool isPossibleRankUp_ = false;

 protected:
  // The banner stands centred across the game view, 47 below the top.
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormRankUpReportSub : public SubFormRankUpReport {
 public:
  // Reads the town rank's achieved conditions and whether it can rank up.
  SubFormRankUpReportSub();
  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  // The timeline stands on its end event.
  bool IsEnd() const { return GetTimeLineEventId() == TimeLineEventId::end; }
};

// The report as the town screen holds it.
class RankUpReportPanel : public TownHudPanel {
 public:
  explicit RankUpReportPanel(std::shared_ptr<SubFormRankUpReportSub> sub) : sub_(std::move(sub)) {}
  void Update() override { sub_->Update(); }
  void Draw(stage::ui::Graphics& g) override { sub_->Draw(g); }
  bool IsEnd() const override { return sub_->IsEnd(); }
  SubFormRankUpReportSub& Sub() { return *sub_; }

 private:
  std::shared_ptr<SubFormRankUpReportSub> sub_;
};

}  // namespace ardel::game
