// The bottom panel's fields class (the body's place by orientation, the
// strip across the view) and its rules: the figures of the building under
// the cursor, refreshed every update, the residents' whereabouts and the
// staff's presence, and the details and move buttons.
#include "game/hud/SubFormMainBtmBar.h"

#include <memory>

#include "framework/graphics/Graphics.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/TownData.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Key.h"
#include "game/main/AppSetup.h"
#include "game/main/AppUtil.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/map/services/Walker.h"
#include "game/state/AppData.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {
// The empty place's face in the human pack.
constexpr int32_t EMPTY_FACE = 723;

int32_t HeadOf(const Citizen& c) { return c.data_ ? c.data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, c.age_) : 0; }
}  // namespace

SubFormMainBtmBar::SubFormMainBtmBar() : LayoutScreen(layout::kSubFormMainBtmBar, SOFT::NONE, SOFT::NONE) {
  // A panel of the town screen: it leaves the soft keys to the town.
  isSubForm_ = false;
  using Self = SubFormMainBtmBar;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {MODEL_NAME, &Self::modelName_},
      {MODEL_SEB_ID, &Self::modelSebId_},
      {MODEL_IMG_ID, &Self::modelImgId_},
      {IS_POSSIBLE_REBUILDING, &Self::isPossibleRebuilding_},
      {BUILDING_RANK, &Self::buildingRank_},
      {LAND_PRICE, &Self::landPrice_},
      {POPULAR, &Self::popular_},
      {COMFORTABLE_LIVING, &Self::comfortableLiving_},
      {VISIT_PRICE, &Self::visitPrice_},
      {BUILDING_LV, &Self::buildingLv_},
      {TARGET_REMAIN_NUM, &Self::targetRemainNum_},
      {VIEW_TARGET_REMAIN_NUM, &Self::viewTartgetRemainNum_},
      {VIEW_CITIZEN_LIST, &Self::viewCitizenList_},
      {CITIZEN_HEAD_IMG_ID_LIST, &Self::citizenHeadImgIdList_},
      {CITIZEN_TINT_LIST, &Self::citizenTintList_},
      {CITIZEN_TEXT_LIST, &Self::citizenTextList_},
      {VIEW_DETAIL_BTN, &Self::viewDetailBtn_},
      {VIEW_REPLACE_BTN, &Self::viewReplaceBtn_},
      {IS_PORTRAIT, &Self::isPortrait_},
      {IS_LANDSCAPE, &Self::isLandscape_},
      {IS_JP, &Self::isJp_},
      {IS_NOT_JP, &Self::isNotJp_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

namespace {

// The body's top edge on a view `h` high: on the bottom edge, 1 above it in
// landscape and 38 in portrait.
int32_t BodyTop(int32_t h, int32_t bodyHeight, bool portrait) { return h - bodyHeight - (portrait ? 38 : 1); }

}  // namespace

int32_t SubFormMainBtmBar::DrawnTop() const {
  auto view = surface::GameView::GetInstance();
  const int32_t w = view->GetGameWidth(), h = view->GetGameHeight();
  return BodyTop(h, Elem(3).def->height, h >= w);
}

void SubFormMainBtmBar::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  auto view = surface::GameView::GetInstance();
  const int32_t w = view->GetGameWidth(), h = view->GetGameHeight();
  isPortrait_ = h >= w;
  isLandscape_ = !isPortrait_;
  switch (e.def->uid) {
    case 2:
      e.x = 0, e.y = 0, e.drawn.width = w, e.drawn.height = h;
      break;
    case 54:
      e.drawn.width = w + 1;
      e.x = 0, e.y = h - e.drawn.height;
      break;
    case 3:
      e.x = (w - e.drawn.width) / 2;
      e.y = BodyTop(h, e.drawn.height, isPortrait_);
      break;
    // The figure strips stand on the right part's bottom-right corner:
    // strip 44 a row above strip 46 in portrait, under it in landscape,
    // where strip 46 starts 79 further right and its band (which starts
    // into its picture) leaves strip 44's figure uncovered.
    case 44:
    case 46: {
      const auto& clip = Elem(53);
      const bool upper = e.def->uid == 44 && isPortrait_;
      e.x = clip.x + clip.drawn.width - e.drawn.width + (e.def->uid == 46 ? 79 : isPortrait_ ? 89 : 0);
      e.y = clip.y + clip.drawn.height - e.drawn.height + (upper ? -30 : -20);
      break;
    }
    default:
      break;
  }
}

SubFormMainBtmBarSub::SubFormMainBtmBarSub(GameForm& form, Map& map, const POS& pos)
    : form_(&form), map_(&map), pos_(pos) {
  // A panel the town draws without opening it as a screen: its laid-out
  // name is made here.
  InitScrollList();
  InitMainBtmBar();
}

void SubFormMainBtmBarSub::InitMainBtmBar() {
  MapChip& chip = map_->GetChip(pos_.X, pos_.Y);
  ChipModelData* model = chip.GetTopModel();
  if (model == nullptr) return;
  building_ = nullptr;
  for (const auto& b : map_->buildingList_) {
    if (b && b->pos_ && b->pos_->X == pos_.X && b->pos_->Y == pos_.Y) {
      building_ = b.get();
      break;
    }
  }
  if (building_ != nullptr) modelName_ = building_->GetBaseName();
  modelSebId_ = model->GetPrevSebId();
  modelImgId_ = model->GetImageId();
  // The slots start empty every update; their arrays are made once.
  if (viewCitizenList_.IsNull() || viewCitizenList_.Length() != SLOT_NUM) viewCitizenList_ = Array<bool>(SLOT_NUM);
  if (citizenHeadImgIdList_.IsNull() || citizenHeadImgIdList_.Length() != SLOT_NUM) {
    citizenHeadImgIdList_ = Array<int32_t>(SLOT_NUM);
  }
  if (citizenTextList_.IsNull() || citizenTextList_.Length() != SLOT_NUM) citizenTextList_ = Array<String>(SLOT_NUM);
  for (int32_t i = 0; i < SLOT_NUM; ++i) {
    viewCitizenList_[i] = false;
    citizenHeadImgIdList_[i] = 0;
    citizenTextList_[i] = String(u"");
  }
  viewTartgetRemainNum_ = false;
  if (building_ == nullptr) return;

  MapBuilding& b = *building_;
  landPrice_ = b.GetBonus(AreaBonusData::TYPE::LAND_PRICE);
  visitPrice_ = b.GetVisitPrice();
  popular_ = b.GetBonus(AreaBonusData::TYPE::POPULAR);
  isPossibleRebuilding_ = b.isPossibleRebuilding_;
  buildingRank_ = b.GetRank();
  int32_t kind = TimeLineEventId::other;
  if (b.IsHouse()) {
    comfortableLiving_ = b.GetBonus(AreaBonusData::TYPE::COMFORTABLE_LIVING);
    FillResidents(b);
    kind = TimeLineEventId::house;
  } else if (b.IsBuilding()) {
    const auto type = b.GetChipModel();
    buildingLv_ = type ? type->GetLevel() : 0;
    FillStaff(b);
    targetRemainNum_ = type ? type->GetRemainTargetNum() : 0;
    viewTartgetRemainNum_ = targetRemainNum_ > 0;
    kind = TimeLineEventId::building;
  } else if (b.IsNature()) {
    kind = TimeLineEventId::nature;
  } else if (b.IsPTransport()) {
    kind = TimeLineEventId::pTransport;
  }
  if (GetTimeLineEventId() != kind) GotoTimeLineFrame(kind, false);
  viewDetailBtn_ = true;
  viewReplaceBtn_ = AppData::GetInstance().SaveI(AppData::SAVEI_UNLOCK_REPLACE) == 1;
}

// A resident is at home, at work, off the island, out walking or away (no
// walker, or one without a goal); a free place shows the empty face.
void SubFormMainBtmBarSub::FillResidents(MapBuilding& house) {
  for (int32_t i = 0; i < SLOT_NUM && i < house.GetCitizenMax(); ++i) {
    viewCitizenList_[i] = true;
    citizenTintList_[i] = 0;
    if (i >= static_cast<int32_t>(house.citizenList_.size()) || !house.citizenList_[static_cast<size_t>(i)]) {
      citizenHeadImgIdList_[i] = EMPTY_FACE;
      citizenTextList_[i] = MyFormBase::LT(u"空き");
      continue;
    }
    const Citizen& c = *house.citizenList_[static_cast<size_t>(i)];
    citizenHeadImgIdList_[i] = HeadOf(c);
    citizenTintList_[i] = CitizenData::FigureTint(c.id_, c.age_);
    const char16_t* status = u"不在";
    if (house.IsStaying(c.id_)) {
      status = u"在宅中";
    } else {
      for (const auto& w : map_->psnger_) {
        if (!w || w->citizenId_ != c.id_) continue;
        if (w->goal_) {
          const int32_t action = w->goal_->buildingAction_;
          status = action == ChipModelData::ACTION::WORK  ? u"仕事中"
                   : action == ChipModelData::ACTION::OUT ? u"島の外"
                                                          : u"散策中";
        }
        break;
      }
    }
    citizenTextList_[i] = MyFormBase::LT(status);
  }
}

// A post is open, or held by a resident who is at work while a work-queue
// entry of the building carries their id.
void SubFormMainBtmBarSub::FillStaff(MapBuilding& facility) {
  const int32_t posts = facility.modelData_ ? facility.modelData_->workerMax_ : 0;
  for (int32_t i = 0; i < SLOT_NUM && i < posts; ++i) {
    viewCitizenList_[i] = true;
    citizenTintList_[i] = 0;
    if (i >= static_cast<int32_t>(facility.workerList_.size())) {
      citizenHeadImgIdList_[i] = EMPTY_FACE;
      citizenTextList_[i] = MyFormBase::LT(u"空き");
      continue;
    }
    // A post whose holder is no resident of any map shows the vacant face
    // without a word.
    const String& id = facility.workerList_[static_cast<size_t>(i)];
    citizenHeadImgIdList_[i] = EMPTY_FACE;
    // The first resident of that id, in GetAllCitizenList's order.
    bool found = false;
    Map::ForEachCitizen([&](const std::shared_ptr<Citizen>& c) {
      if (found || !c || c->id_ != id) return;
      found = true;
      citizenHeadImgIdList_[i] = HeadOf(*c);
      citizenTintList_[i] = CitizenData::FigureTint(c->id_, c->age_);
      bool working = false;
      for (const auto& q : facility.workQueueList_) working = working || (q && q->citizenId_ == id);
      citizenTextList_[i] = MyFormBase::LT(working ? u"仕事中" : u"不在");
    });
  }
}

// The panel runs inside the town's update as a module: the buttons' taps
// arrive as their keys' pulses, taken from the eleventh update on.
bool SubFormMainBtmBarSub::Update() {
  InitMainBtmBar();
  ++updates_;
  auto host = surface::ScreenHostServices::Get();
  if (updates_ > 10) {
    using RuDoviRediro::Key;
    if (viewDetailBtn_ && host->IsKeyPulse(Key::CanvasKeyId(static_cast<KeyID>(KEY_DETAIL)))) {
      OnClick(static_cast<KeyID>(KEY_DETAIL));
    } else if (viewReplaceBtn_ && host->IsKeyPulse(Key::CanvasKeyId(static_cast<KeyID>(KEY_REPLACE)))) {
      OnClick(static_cast<KeyID>(KEY_REPLACE));
      return true;  // the town dropped the panel
    }
  }
  SubFormMainBtmBar::Update();
  return true;
}

// Details: what a second tap on the building does. Move: the town's move
// mode on this building, with the camera on its base cell. The town's own
// operations play their sounds; the state change drops this panel.
bool SubFormMainBtmBarSub::OnClick(KeyID keyId) {
  const int32_t key = static_cast<int32_t>(keyId);
  if (key == KEY_DETAIL) {
    form_->ExecuteClickEvent();
  } else if (key == KEY_REPLACE) {
    GameForm* form = form_;
    const POS pos = pos_;
    form->ChangeState(GameForm::STATE_REPLACE);
    if (AppSetup::frmGame_.get() == form) AppUtil::ChangeCurrentForm(AppSetup::frmGame_);
    form->InitCameraPosition_Main(pos.X, pos.Y);
    // The building is picked up at once, and once it is set down the town
    // goes back to its main mode.
    if (form->map_ != nullptr && form->map_->CheckLot(pos.X, pos.Y)) {
      form->TouchEvent_Replace(pos, form->map_->GetChip(pos));
    }
    form->replaceType_ = GameForm::REPLACE_TYPE::DIRECT;
    return false;
  }
  return SubFormMainBtmBar::OnClick(keyId);
}

}  // namespace ardel::game
