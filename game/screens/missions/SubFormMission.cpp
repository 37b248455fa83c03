// The mission screen's fields class (its fields, the building's scale)
// and its rules: the shown mission's fields, leafing through the tab's
// missions, and the start: a running mission or a full town hall does
// nothing more than warn, one invitation at a time, the cost checked and
// paid, the fanfare, the start, the opener told, the screen closed.
#include "game/screens/missions/SubFormMission.h"

#include <algorithm>
#include <cmath>

#include "framework/base/NumberText.h"

#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Mission.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"

namespace ardel::game {

namespace {
constexpr int32_t kCostRed = 0xFF0000, kCostBlack = 0x000000;
constexpr int32_t kToastMissionMax = 12;

void Warn() { ScreenHost::PlaySe(AppData::SeWarn); }
}  // namespace

SubFormMission::SubFormMission() : LayoutScreen(layout::kSubFormMission) {
  using Self = SubFormMission;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::title_},
      {MISSION_NAME, &Self::missionName_},
      {MISSION_COST, &Self::missionCost_},
      {MISSION_COST_COLOR, &Self::missionCostColor_},
      {MISSION_INTRO, &Self::missionIntro_},
      {VIEW_CITIZEN, &Self::viewCitizen_},
      {CITIZEN_HEAD, &Self::citizenHeadImgId_},
      {CITIZEN_ARM, &Self::citizenArmImgId_},
      {CITIZEN_BODY, &Self::citizenBodyImgId_},
      {VIEW_CHARACTER, &Self::viewCharacter_},
      {CHARACTER_IMG, &Self::characterImgId_},
      {VIEW_BUILDING, &Self::viewBuilding_},
      {BUILDING_SEB, &Self::buildingSebId_},
      {BUILDING_IMG, &Self::buildingImgId_},
  };
  // clang-format on
  BindFields(*this, kFields);
  subFormName_ = subFormNameFull_ = u"SubFormMission";
}

bool SubFormMission::Init() {
  const bool ok = LayoutScreen::Init();
  RegisterKeyImage(KeyID::_1, layout::PACK::WINDOW, Res::RESWINDOW_IMG::BUTTON_01_A, 122, 29, 30, 10, true, -1, -1,
                   true);
  return ok;
}

void SubFormMission::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  // The scale is a fraction and the element takes a percentage, so 0.75 becomes 75. Rounding keeps
  // a float product just under a whole number from losing one percent. Only the building's element
  // is changed.
  if (e.def->uid == kBuilding) e.drawn.scale = static_cast<int32_t>(std::lround(buildingScale_ * 100.0f));
}

// The list holds plain pointers, so the missions must outlive the screen. A mission that is not in
// the list opens the first page.
SubFormMissionSub::SubFormMissionSub(std::vector<Mission*> missionList, Mission* mission, callback cb)
    : missionList_(std::move(missionList)), callback_(std::move(cb)) {
  const auto at = std::find(missionList_.begin(), missionList_.end(), mission);
  pageNum_ = at == missionList_.end() ? 0 : static_cast<int32_t>(at - missionList_.begin());
  // At least one page, so an empty list still gives the title "1 / 1" while Shown() returns null.
  maxPage_ = std::max<int32_t>(1, static_cast<int32_t>(missionList_.size()));
  InitMission();
}

// Null when the page lies outside the list, as it does for an empty one; InitMission and Execute
// both test for it.
Mission* SubFormMissionSub::Shown() const {
  if (pageNum_ < 0 || pageNum_ >= static_cast<int32_t>(missionList_.size())) return nullptr;
  return missionList_[static_cast<size_t>(pageNum_)];
}

void SubFormMissionSub::InitMission() {
  title_ = LT(u"役場") + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
  // Everything optional is switched off first, since the page left behind may have had a person or
  // a building that this one lacks. Clearing groundModel_ also stops OnDrawBackGround from drawing
  // the old ground.
  viewCitizen_ = viewCharacter_ = viewBuilding_ = false;
  modelData_ = groundModel_ = nullptr;
  const Mission* m = Shown();
  if (!m || !m->data_) {
    missionName_ = missionIntro_ = missionCost_ = String::Empty();
    return;
  }
  const MissionData& d = *m->data_;
  AppData& app = AppData::GetInstance();
  missionName_ = m->GetName();
  missionIntro_ = LT(d.intro_, d.word_);
  missionCost_ = AppData::GetPropertyString(d.costType_, d.cost_);
  // Red only when the player holds less than the cost: with a cost of 500, 499 is red and 500 is
  // black. Execute refuses by the same comparison, so the two must change together.
  missionCostColor_ = app.GetProperty(d.costType_) < d.cost_ ? kCostRed : kCostBlack;
  if (d.humanType_ == MissionData::HUMAN_TYPE::CHARACTER) {
    // An id without a table entry leaves the view flag false, so no person is shown and the rest
    // of the page still fills in.
    if (const CharacterData* c = Data::GetInstance().characterData().TryAt(d.humanDataId_)) {
      viewCharacter_ = true;
      characterImgId_ = c->imgId_;
    }
  } else if (d.humanType_ == MissionData::HUMAN_TYPE::CITIZEN) {
    if (const CitizenData* c = Data::GetInstance().citizenData().TryAt(d.humanDataId_)) {
      viewCitizen_ = true;
      citizenHeadImgId_ = c->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, CitizenData::AGE::ADULT);
      citizenArmImgId_ = c->GetImgId(CitizenData::IMG_ID_PARTS::ARM, CitizenData::AGE::ADULT);
      citizenBodyImgId_ = c->GetImgId(CitizenData::IMG_ID_PARTS::BODY, CitizenData::AGE::ADULT);
    }
  }
  // A negative id means the mission has no building.
  if (d.chipModelId_ >= 0) {
    if (const ChipModelData* model = ChipModelData::FindData(d.chipModelId_)) {
      modelData_ = model;
      viewBuilding_ = true;
      buildingSebId_ = model->GetPrevSebId();
      buildingImgId_ = model->GetImageId();
      buildingScale_ = RuDoviRediro::LibPreview::GetBuildingScale(model->size_, 60, 80);
      groundModel_ = model->GetGroundInPreview();
    }
  }
}

void SubFormMissionSub::UpdatePage() {
  // The fields are refilled before the base class updates the page, so that it works on the
  // mission now shown.
  InitMission();
  LayoutScreen::UpdatePage();
}

bool SubFormMissionSub::Update() {
  TurnPageByLeftRight();
  SubFormMission::Update();
  return true;
}

bool SubFormMissionSub::OnClick(KeyID keyId) {
  if (keyId == KeyID::_1) Execute();
  return SubFormMission::OnClick(keyId);
}

// The two rules of the mission list hold here too: leafing reaches the
// tab's running missions, and a full town hall takes no more.
void SubFormMissionSub::Execute() {
  Mission* m = Shown();
  // started_ stops a second press from paying and starting again once the first has gone through.
  if (!m || !m->data_ || started_) return;
  const MissionData& d = *m->data_;
  if (m->state_ == Mission::STAT::RUNNING) return;
  if (Mission::IsMissionMax()) {
    Warn();
    Toast::Add(kToastMissionMax, this);
    return;
  }
  AppData& app = AppData::GetInstance();
  if (d.IsType(MissionData::TYPE::INVITE)) {
    // The search covers the missions of the whole game, not just this tab's missionList_, so an
    // invitation running under another tab blocks this one too.
    for (const auto& other : app.missionList_) {
      if (other && other->data_ && other->data_->IsType(MissionData::TYPE::INVITE) &&
          other->state_ == Mission::STAT::RUNNING) {
        Warn();
        Toast::Add(TOAST_INVITE_RUNNING, this);
        return;
      }
    }
  }
  // Money has its own notice and warning sound; a shortage of any other property is handed to
  // Point.
  if (app.GetProperty(d.costType_) < d.cost_) {
    if (d.costType_ == AppData::PROPERTY_TYPE::MONEY) {
      Toast::Add(TOAST_NO_MONEY, this);
      Warn();
    } else {
      Point::ExecuteUsePointError(this);
    }
    return;
  }
  // Payment comes after every check, so a refused start costs nothing.
  app.AddProperty(d.costType_, -d.cost_);
  // A deal starts without the jingle, and a missing sound service does not hold up the start.
  if (!d.IsType(MissionData::TYPE::DEAL))
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::JingleMissionStart, 0, 20);
  m->StartMission();
  started_ = true;
  // The opener is told after the payment and the start, so it reads the new state, and before this
  // screen is popped. An empty callback is allowed.
  if (callback_) callback_();
  Pop(false);
}

// The ground under the building: (size + 1) x (size + 1) tiles.
void SubFormMissionSub::OnDrawBackGround(const ModelDrawData& d) {
  if (!d.g || !groundModel_ || !modelData_) return;
  // The clamp keeps the side between 1 and 4 tiles: size 0 gives 1, size 2 gives 3, and anything
  // above 3 gives 4. The ground uses the building's own scale so that the two fit together.
  RuDoviRediro::LibPreview::DrawGroundUnder(*d.g, d.x, d.y, groundModel_, std::clamp(modelData_->size_, 0, 3) + 1,
                                            buildingScale_);
}

}  // namespace ardel::game
