// The placement display behind the town's panel interface, and the maker
// installed over the town's HUD services.
#include "game/screens/construction/BuildInfoPanel.h"

#include "game/forms/SubForm.h"
#include "game/map/ChipModel.h"

namespace ardel::game {

BuildInfoPanel::BuildInfoPanel(std::shared_ptr<SubFormUIBuildInfoSub> sub) : sub_(std::move(sub)) {}

std::shared_ptr<BuildInfoPanel> BuildInfoPanel::Make(const TownBuildInfoArgs& args) {
  using PAGE = SubFormUIBuildInfoSub::PAGE;
  const auto page = static_cast<PAGE>(args.page);
  std::shared_ptr<SubFormUIBuildInfoSub> sub;
  if (page == PAGE::ANALYTICS) {
    sub = SubForm::Create<SubFormUIBuildInfoSub>(page);
    sub->analyticsName_ = args.analyticsName;
  } else {
    // The map belongs to the town; the display only reads it while it is made.
    std::shared_ptr<Map> map(std::shared_ptr<Map>(), args.map);
    std::shared_ptr<ChipModel> model =
        args.chipModel != nullptr ? ChipModel::GetInstance(args.chipModel->id_) : nullptr;
    sub = SubForm::Create<SubFormUIBuildInfoSub>(page, map, model, args.pos, args.excludePos, args.preMatchingNum,
                                                 args.calcPostBuildBonuses, args.getOverrideIntro);
    sub->map_ = nullptr;
  }
  return std::make_shared<BuildInfoPanel>(sub);
}

std::shared_ptr<TownBuildInfoPanel> ConstructionTownHud::MakeBuildInfo(GameForm& form, const TownBuildInfoArgs& args) {
  (void)form;
  return BuildInfoPanel::Make(args);
}

}  // namespace ardel::game
