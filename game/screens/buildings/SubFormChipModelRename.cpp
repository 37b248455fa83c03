// The rename of one building: the model's preview and ground, the name
// entered through the text-input panel, and the decide key writing it.
#include "game/screens/buildings/SubFormChipModelRename.h"

#include <algorithm>
#include <cmath>

#include "framework/app/Canvas.h"
#include "framework/app/panel/MainPanel.h"
#include "game/data/ChipModelData.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/layout/Res.h"
#include "game/map/Building.h"

namespace ardel::game {

// Shows one building's model and lets its name be edited on a copy, modelName_, which the layout
// displays. The constructor of the derived class copies the name and the model's picture data from
// the building. The name key opens the text panel, whose answer replaces only the copy. The decide
// key writes the copy into the building, calls the callback and closes the form.
SubFormChipModelRename::SubFormChipModelRename() : LayoutScreen(layout::kSubFormChipModelRename) {
  using Self = SubFormChipModelRename;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {MODEL_SEB_ID, &Self::modelSebId_},
      {MODEL_IMG_ID, &Self::modelImgId_},
      {MODEL_NAME, &Self::modelName_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

bool SubFormChipModelRename::Init() {
  const bool ok = LayoutScreen::Init();
  using R = Res::RESWINDOW_IMG;
  // The size 104 x 24 and the margins 20 and 10 repeat those of the name button in the layout, as
  // the next call does for the decide button, so they change together.
  RegisterKeyImage(KEY_NAME, layout::PACK::WINDOW, R::NINE_SLICE_18, 104, 24, 20, 10, true, -1, -1, true);
  RegisterKeyImage(KEY_DECIDE, layout::PACK::WINDOW, R::BUTTON_01_A, 109, 30, 40, 10, true, -1, -1, true);
  return ok;
}

void SubFormChipModelRename::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  // Element 22 is the model's sprite. Its scale is a whole percentage, so a modelScale_ of 0.75
  // becomes 75.
  if (e.def->uid == 22) e.drawn.scale = static_cast<int32_t>(std::lround(modelScale_ * 100.0f));
}

SubFormChipModelRenameSub::SubFormChipModelRenameSub(std::shared_ptr<MapBuilding> building, callback cb)
    : building_(std::move(building)), callback_(std::move(cb)) {
  if (building_ && building_->modelData_) {
    const ChipModelData& d = *building_->modelData_;
    modelSebId_ = d.GetPrevSebId();
    modelImgId_ = d.GetImageId();
    // Limits the ground to between 1 and 4 cells a side, as drawing adds one: size 2 gives 3 x 3,
    // size 5 is held at 3 and gives 4 x 4.
    modelSize_ = std::clamp(d.size_, 0, 3);
    modelScale_ = RuDoviRediro::LibPreview::GetBuildingScale(d.size_, 90, 100);
    groundModel_ = d.GetGroundInPreview();
  }
  if (building_) modelName_ = building_->name_;
}

bool SubFormChipModelRenameSub::OnClick(KeyID keyId) {
  if (keyId == KEY_DECIDE) {
    // The name is written before the callback runs, so the callback already finds the new name in
    // the building.
    if (building_) building_->name_ = modelName_;
    if (callback_) callback_(isChange_);
    Pop(false);
  } else if (keyId == KEY_NAME) {
    auto panel = std::make_shared<afw::panel::MainPanel>(LT(u"名前"), modelName_, 16, 2, String());
    // The panel's answer comes through a weak pointer, so it does not keep this form alive and is
    // dropped if the form is gone. shared_from_this requires the form to be owned by a shared_ptr.
    std::weak_ptr<SubFormChipModelRenameSub> weak =
        std::static_pointer_cast<SubFormChipModelRenameSub>(shared_from_this());
    panel->Show(stage::ui::Canvas::GetInstance(), [weak, panel](const String& text) {
      if (auto self = weak.lock()) self->OnNameEntered(text);
    });
  }
  return SubFormChipModelRename::OnClick(keyId);
}

void SubFormChipModelRenameSub::OnNameEntered(const String& name) {
  // A null text means the panel was backed out of: the shown name and isChange_ stay as they were.
  // Any other text counts as a change, even one equal to the old name.
  if (name.IsNull()) return;
  isChange_ = true;
  modelName_ = name;
}

// The ground: a block of (size + 1) x (size + 1) cells 12 scaled pixels
// under the model's point.
void SubFormChipModelRenameSub::OnDrawBackGround(const ModelDrawData& d) {
  // The length test protects the read of img_[0] below; a model without a ground picture is drawn
  // with no ground.
  if (!d.g || !groundModel_ || groundModel_->img_.IsNull() || groundModel_->img_.Length() == 0) return;
  RuDoviRediro::LibPreview::DrawGround(*d.g, static_cast<float>(d.x), static_cast<float>(d.y) + 12 * modelScale_,
                                       groundModel_->GetPrevSebId(), groundModel_->img_[0], modelSize_ + 1, 255,
                                       modelScale_);
}

}  // namespace ardel::game
