// The building-type notice: its fields class (the fields bound to the
// layout, the curtain over the game view, the model placed from its
// fields) and its rules: the credit in the constructor, the bobbing, the
// ground, the sound after the first update and the close keys; and the
// maker the game state opens it by.
#include "game/screens/rewards/SubFormGetChipModel.h"

#include <algorithm>

#include "framework/app/Canvas.h"
#include "game/data/ChipModelData.h"
#include "game/data/DataErrors.h"
#include "game/data/lib/LibGeometry.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/ChipModel.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

SubFormGetChipModel::SubFormGetChipModel() : LayoutScreen(layout::kSubFormGetChipModel, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormGetChipModel;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CHIP_MODEL_SEB_ID, &Self::chipModelSebId_},
      {CHIP_MODEL_IMG_ID, &Self::chipModelImgId_},
      {CHIP_MODEL_NAME, &Self::chipModelName_},
      {CURTAIN, &Self::isTop_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

bool SubFormGetChipModel::Update() {
  rotRate22_ += 2;
  return LayoutScreen::Update();
}

void SubFormGetChipModel::Draw(Graphics& g) {
  isTop_ = surface::ScreenHostServices::Get()->TopForm().get() == this;
  LayoutScreen::Draw(g);
}

void SubFormGetChipModel::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  const int32_t uid = e.def->uid;
  if (uid == 16) {
    // The curtain covers the whole game view.
    auto view = surface::GameView::GetInstance();
    e.x = 0, e.y = 0;
    e.drawn.width = view->GetGameWidth() + 1, e.drawn.height = view->GetGameHeight();
  } else if (uid == 22) {
    // The light turns about its centre once it shows.
    if (e.drawn.visible) e.drawn.rotate = rotRate22_;
  } else if (uid == 6 && e.parentIndex >= 0) {
    e.y = Elements()[static_cast<size_t>(e.parentIndex)].y + static_cast<int32_t>(chipModelPosition_);
    e.drawn.scale = static_cast<int32_t>(chipModelScale_ * 100.0f + 0.5f);
  }
}

SubFormGetChipModelSub::SubFormGetChipModelSub(std::shared_ptr<ChipModel> chipModel, int32_t num)
    : chipModel_(std::move(chipModel)), num_(num) {
  const ChipModelData* record = chipModel_ ? chipModel_->data_.get() : nullptr;
  if (record) {
    chipModelName_ = record->name_;
    chipModelSebId_ = record->GetPrevSebId();
    chipModelImgId_ = record->GetImageId(AppData::GetInstance().GetMonth());
    sizeIndex_ = std::clamp(record->size_, 0, 3);
  }
  chipModelScale_ = RuDoviRediro::LibPreview::GetBuildingScale(sizeIndex_, 107, sizeIndex_ == 0 ? 100 : 85);
  UpdatePosition();
  // A ground the table lacks shows the model alone.
  try {
    if (record) groundModel_ = record->GetGroundInPreview();
  } catch (const MasterDataException&) {
    groundModel_ = nullptr;
  }
  if (chipModel_) chipModel_->AddHaveNum(num);
}

void SubFormGetChipModelSub::UpdatePosition() {
  ++positionFrame_;
  chipModelPosition_ = static_cast<float>(SizePositions[static_cast<size_t>(sizeIndex_)]) +
                       1.4f * RuDoviRediro::LibGeometry::Sin(positionFrame_ * 11);
  groundPosition_ = chipModelPosition_ + chipModelScale_ * 14.0f;
}

bool SubFormGetChipModelSub::Update() {
  if (UpdateCount() == 1) ScreenHost::PlaySe(AppData::SeGetChip);
  auto host = surface::ScreenHostServices::Get();
  const bool close = host->IsKeyPulse(stage::ui::Canvas::KEY_BACK) || IsPushSoftLabel(SOFT::MODORU) ||
                     host->IsKeyPulse(stage::ui::Canvas::KEY_SELECT);
  if (close) {
    ClickEvent();
    return true;
  }
  UpdatePosition();
  SubFormGetChipModel::Update();
  return true;
}

void SubFormGetChipModelSub::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook != GROUND || !groundModel_ || e.parentIndex < 0) return;
  const auto& clip = Elements()[static_cast<size_t>(e.parentIndex)];
  const float x = static_cast<float>(clip.x + 23 + (clip.drawn.width - 48) / 2);
  const float y = static_cast<float>(clip.y) + groundPosition_;
  const int32_t size = chipModel_ && chipModel_->data_ ? chipModel_->data_->size_ + 1 : 1;
  const int32_t firstImage =
      groundModel_->img_.IsNull() || groundModel_->img_.Length() == 0 ? -1 : groundModel_->img_[0];
  RuDoviRediro::LibPreview::DrawGround(g, x, y, groundModel_->prevSeb_, firstImage, size, e.drawn.alpha,
                                       chipModelScale_);
}

namespace {

// {type id, number}: nothing when the id names no type or the number is not above 0.
ScreenRegistry::FormRef MakeGetChipModel(const ScreenRequest& r) {
  if (r.args.size() < 2 || r.args[1] <= 0 || r.args[0] < INT32_MIN || r.args[0] > INT32_MAX) return nullptr;
  auto model = ChipModel::GetInstance(static_cast<int32_t>(r.args[0]));
  if (!model) return nullptr;
  return SubForm::Create<SubFormGetChipModelSub>(model, static_cast<int32_t>(std::min<int64_t>(r.args[1], INT32_MAX)));
}

}  // namespace

void RegisterChipModelRewardScreen() { ScreenRegistry::Register(String(u"SubFormGetChipModelSub"), MakeGetChipModel); }

}  // namespace ardel::game
