// The placement display: its fields bound to the layout, the strip placed
// from the screen's corner, and the rules that work out a page's figures
// once, when the town screen builds it.
#include "game/screens/construction/SubFormUIBuildInfo.h"

#include <algorithm>

#include "game/data/ChipModelData.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/Matching.h"
#include "game/state/AppData.h"

namespace ardel::game {

SubFormUIBuildInfo::SubFormUIBuildInfo() : LayoutScreen(layout::kSubFormUIBuildInfo, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormUIBuildInfo;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CHIP_MODEL_NAME, &Self::chipModelName_},
      {CHIP_MODEL_INTRO, &Self::chipModelntro_},
      {LAND_PRICE, &Self::landPrice_},
      {VIEW_POPULAR, &Self::viewPopular_},
      {POPULAR, &Self::popular_},
      {VIEW_COMFORTABLE_LIVING, &Self::viewComfortableLiving_},
      {COMFORTABLE_LIVING, &Self::comfortableLiving_},
      {MODEL_IMG_ID, &Self::modelImgId_},
      {MATCHING_NUM, &Self::matchingNum_},
      {IS_WALKABLE, &Self::isWalkable_},
      {VIEW_MATCHING_NUM, &Self::viewMatchingNum_},
      {ANALYTICS_NAME, &Self::analyticsName_},
      {VIEW_PRE_MACHING_NUM, &Self::viewPreMachingNum_},
      {PRE_MATCHING_NUM, &Self::preMatchingNum_},
  };
  // clang-format on
  BindFields(*this, kFields);
  isUseBlur_ = false;
  isSubForm_ = false;
}

// The strip lies on the screen's bottom edge (38 above it in portrait), as
// wide as the screen plus one; the window is 240 wide in portrait and 280
// in landscape, its band 6 narrower; the balloon's group is as wide as the
// window, resting on the bottom edge (37 above it in portrait), and the
// balloon rises from its box's bottom-left corner; the town icon stands at
// the screen's corner.
void SubFormUIBuildInfo::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  auto view = surface::GameView::GetInstance();
  const int32_t w = view->GetGameWidth(), h = view->GetGameHeight();
  const bool tate = h >= w;
  const int32_t window = tate ? 240 : 280;
  const auto centreIn = [&](int32_t uid) {
    const ElementState& p = Elem(uid);
    e.x = p.x + (p.drawn.width - e.drawn.width) / 2 + e.drawn.dx;
  };
  switch (e.def->uid) {
    case 4:
      e.drawn.width = w + 1;
      e.x = 0;
      e.y = h - e.drawn.height - (tate ? 38 : 0);
      break;
    case 8:
      e.drawn.width = window;
      centreIn(4);
      break;
    case 1000:
      e.drawn.width = window + 2;
      e.x = Elem(8).x - 1;
      break;
    case 10:
      e.drawn.width = window - 6;
      centreIn(1000);
      break;
    case 87:
      e.drawn.width = window;
      e.x = (w - window) / 2;
      e.y = h - e.drawn.height - (tate ? 37 : 0);
      break;
    case 23:
      // The balloon's point is its box's bottom-left corner.
      e.y += e.drawn.height;
      break;
    case 85:
      // The town icon's picture is centred on its point: 14 below the
      // corner's nominal point (17, -2) it shows whole, its count beside it.
      e.x = 17, e.y = -2 + kTownIconDrop;
      break;
    default:
      break;
  }
}

SubFormUIBuildInfoSub::SubFormUIBuildInfoSub(PAGE page) {
  InitScrollList();
  if (page == PAGE::ANALYTICS) GotoTimeLineFrame(TimeLineEventId::p7, false);
}

SubFormUIBuildInfoSub::SubFormUIBuildInfoSub(PAGE page, std::shared_ptr<Map> map, std::shared_ptr<ChipModel> chipModel,
                                             std::optional<POS> pos, std::optional<POS> excludePos,
                                             int32_t preMatchingNum, bool calcPostBuildBonuses,
                                             OverrideIntro getOverrideIntro)
    : pos_(pos), map_(std::move(map)), page_(page), getOverrideIntro_(std::move(getOverrideIntro)) {
  InitScrollList();
  if (chipModel && chipModel->data_) {
    chipModelName_ = chipModel->data_->name_;
    chipModelntro_ = chipModel->data_->intro_;
  }
  if (getOverrideIntro_) chipModelntro_ = getOverrideIntro_();
  isWalkable_ = false;
  viewMatchingNum_ = false;
  switch (page) {
    case PAGE::ROAD:
      if (chipModel && chipModel->data_) {
        modelImgId_ = chipModel->data_->GetImageId();
        isWalkable_ = chipModel->data_->isWalkable_;
      }
      GotoTimeLineFrame(TimeLineEventId::p2, false);
      break;
    case PAGE::MODEL: {
      if (!chipModel || !chipModel->data_ || !map_ || !pos_) break;
      const ChipModelData& type = *chipModel->data_;
      const POS* exclude = excludePos ? &*excludePos : nullptr;
      using B = ChipModel::BONUS;
      const auto Predict = [&](int32_t k) {
        return chipModel->GetBonus(k) + map_->GetBonus(*pos_, type, k, true, exclude, calcPostBuildBonuses);
      };
      landPrice_ = Predict(B::LAND_PRICE);
      viewPopular_ = chipModel->HasBonus(B::POPULAR);
      if (viewPopular_) popular_ = Predict(B::POPULAR);
      viewComfortableLiving_ = chipModel->HasBonus(B::COMFORTABLE_LIVING);
      if (viewComfortableLiving_) comfortableLiving_ = Predict(B::COMFORTABLE_LIVING);
      isWalkable_ = type.isWalkable_;
      const auto& matchings = AppData::GetInstance().matchingList_;
      viewMatchingNum_ =
          std::any_of(matchings.begin(), matchings.end(), [&](const auto& m) { return m && m->HasModel(type.id_); });
      if (viewMatchingNum_) matchingNum_ = Matching::GetMatchingNum(type);
      viewPreMachingNum_ = preMatchingNum >= 1;
      if (viewPreMachingNum_) preMatchingNum_ = preMatchingNum;
      GotoTimeLineFrame(TimeLineEventId::p1, false);
      break;
    }
    case PAGE::CHANGE_LAYER:
      GotoTimeLineFrame(TimeLineEventId::p4, false);
      break;
    default:
      break;
  }
}

void SubFormUIBuildInfoSub::ChangeTimeLine(int32_t timeLine) {
  if (GetTimeLineEventId() != timeLine) GotoTimeLineFrame(timeLine, false);
}

bool SubFormUIBuildInfoSub::Update() {
  if (getOverrideIntro_) chipModelntro_ = getOverrideIntro_();
  SubFormUIBuildInfo::Update();
  return true;
}

}  // namespace ardel::game
