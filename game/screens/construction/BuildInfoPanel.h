// The placement display as the town screen holds it: the town's panel
// interface around a SubFormUIBuildInfoSub, and the town HUD maker that
// makes it (the other panels are left to the services it was installed
// over).
#pragma once

#include <memory>

#include "game/screens/construction/SubFormUIBuildInfo.h"
#include "game/town/services/TownHudServices.h"

namespace ardel::game {

class BuildInfoPanel : public TownBuildInfoPanel {
 public:
  explicit BuildInfoPanel(std::shared_ptr<SubFormUIBuildInfoSub> sub);
  void Update() override { sub_->Update(); }
  void Draw(stage::ui::Graphics& g) override { sub_->Draw(g); }
  std::optional<POS> GetPos() const override { return sub_->pos_; }
  void ChangeTimeLine(int32_t id) override { sub_->ChangeTimeLine(id); }
  int32_t GetTimeLine() const override { return sub_->GetTimeLineEventId(); }
  void SetAnalyticsName(const String& name) override { sub_->analyticsName_ = name; }
  SubFormUIBuildInfoSub& Sub() { return *sub_; }

  // The display for `args`: the distribution-map page with its name, or a
  // page of the type (its player's record) at the cell.
  static std::shared_ptr<BuildInfoPanel> Make(const TownBuildInfoArgs& args);

 private:
  std::shared_ptr<SubFormUIBuildInfoSub> sub_;
};

// Makes the placement display and passes every other panel to `next`.
class ConstructionTownHud : public TownHudChain {
 public:
  using TownHudChain::TownHudChain;
  std::shared_ptr<TownBuildInfoPanel> MakeBuildInfo(GameForm& form, const TownBuildInfoArgs& args) override;
};

}  // namespace ardel::game
