// The top bar's fields class (its fields bound to the layout, the places
// that follow the game view, the two gauges) and its rules: the figures from
// the game state at every draw and the found-items button.
#include "game/hud/SubFormMainTopBar.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/EventTables.h"
#include "game/data/MotionTables.h"
#include "game/data/OwnerTables.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Key.h"
#include "game/people/PeopleRecords.h"
#include "game/state/AppData.h"
#include "game/state/Medal.h"
#include "game/state/Mission.h"
#include "game/state/Point.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/TownRank.h"
#include "game/state/TownRevitalization.h"
#include "game/state/services/ScriptScreenServices.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

SubFormMainTopBar::SubFormMainTopBar() : LayoutScreen(layout::kSubFormMainTopBar, SOFT::NONE, SOFT::NONE) {
  // A panel of the town screen, updated in every state: it must not take the
  // placing states' "戻る" as its own back key.
  isSubForm_ = false;
  using Self = SubFormMainTopBar;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {YEAR, &Self::year_},
      {SEASON_TEXT, &Self::seasonText_},
      {IS_HOLIDAY, &Self::isHoliday_},
      {HOUR, &Self::hour_},
      {MONEY, &Self::money_},
      {PTS_LIST, &Self::ptsList_},
      {TOWN_RANK, &Self::townRank_},
      {VIEW_TOWN_REVITALIZATION, &Self::viewTownRevitalization_},
      {TOWN_REVITALIZATION_NAME, &Self::townRevitalizationName_},
      {VIEW_MISSION, &Self::viewMission_},
      {MISSION_NAME, &Self::missionName_},
      {WEATHER, &Self::weather_},
      {VIEW_RECEIVE_BTN, &Self::viewReceiveBtn_},
      {RECEIVE_NUM, &Self::receiveNum_},
      {MISSION_NUM, &Self::missionNum_},
      {VIEW_MEDAL_NUM, &Self::viewMedalNum_},
      {MEDAL_NUM, &Self::medalNum_},
      {SEASON_FRAME, &Self::seasonFrame_},
      {IS_MISSION_CLOSE, &Self::isMissionClose_},
      {VIEW_FAVORITE_MEDAL, &Self::viewFavoriteMedal_},
      {FAVORITE_MEDAL_FRAME, &Self::favoriteMedalFrame_},
      {FAVORITE_MEDAL_NAME, &Self::favoriteMedalName_},
      {TOWN_NAME, &Self::townName_},
      {IS_TOP, &Self::isTop_},
      {IS_PORTRAIT, &Self::isPortrait_},
      {IS_LANDSCAPE, &Self::isLandscape_},
      {IS_JP, &Self::isJp_},
      {IS_NOT_JP, &Self::isNotJp_},
      {IS_WEEKDAY, &Self::isWeekday_},
      {VIEW_RECRUIT, &Self::viewRecruit_},
      {RECRUIT_CITIZEN_NAME, &Self::recruitCitizenName_},
      {RECRUIT_CITIZEN_SEB_ID, &Self::recruitCitizenSebId_},
      {RECRUIT_CITIZEN_HEAD_IMG_ID, &Self::recruitCitizenHeadImgId_},
      {RECRUIT_CITIZEN_ARM_IMG_ID, &Self::recruitCitizenArmImgId_},
      {RECRUIT_CITIZEN_BODY_IMG_ID, &Self::recruitCitizenBodyImgId_},
      {RECRUIT_BUILDING_NAME, &Self::recruitBuildingName_},
      {RECRUIT_BUILDING_SEB_ID, &Self::recruitBuildingSebId_},
      {RECRUIT_BUILDING_IMG_ID, &Self::recruitBuildingImgId_},
      {IS_RECRUIT_SUCCESS, &Self::isRecruitSuccess_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

bool SubFormMainTopBar::Init() {
  const bool ok = LayoutScreen::Init();
  RegisterKeyImage(static_cast<KeyID>(KEY_RECEIVE), layout::PACK::GAME, Res::RESGAME_IMG::FINDING, 32, 32, 8, 5, false,
                   32, 32, false);
  return ok;
}

// The root spans the game view; the full-width pieces follow it, the
// mission gauge and the title notice stand at their column places, the
// found-items button at the middle of the right edge.
void SubFormMainTopBar::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  auto view = surface::GameView::GetInstance();
  const int32_t w = view->GetGameWidth(), h = view->GetGameHeight();
  const auto& root = Elem(2);
  switch (e.def->uid) {
    case 2:
      e.x = 0, e.y = 0, e.drawn.width = w, e.drawn.height = h;
      break;
    case 158:
      e.drawn.width = w + 1, e.drawn.height = h;
      break;
    case 52:
      e.drawn.width = w + 1;
      e.y = root.y + h - e.drawn.height;
      break;
    case 87:
      e.y = root.y + missionPos_;
      break;
    case 92:
      e.y = root.y + medalNumPos_;
      break;
    case 121:
      e.y = root.y + (h - 50) / 2 + 44;
      break;
    case 144:
      e.y = root.y + (h - 25) / 2 - 24;
      break;
    default:
      break;
  }
}

// The gauges: the picture's upper half the frame, the lower half the fill,
// cut to the value's share of the width.
void SubFormMainTopBar::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  const int32_t id = hook == 71 ? Res::RESGAUGE_IMG::UI_GAUGE_0 : Res::RESGAUGE_IMG::GAUGE16;
  const float value = std::clamp(hook == 71 ? timeZoneGauge_ : missionGauge_, 0.0f, 1.0f);
  auto image = LayoutResourceServices::Get()->GetImage(layout::PACK::GAUGE, id);
  if (!image) return;
  const float w = static_cast<float>(e.drawn.width), rows = static_cast<float>(e.drawn.height);
  const float sw = static_cast<float>(image->GetWidth()), sh = static_cast<float>(image->GetHeight()) / 2;
  g.DrawScaledImage(image, static_cast<float>(e.x), static_cast<float>(e.y), w, rows, 0, 0, sw, sh);
  const float fill = static_cast<float>(static_cast<int32_t>(w * value));
  if (fill > 0) {
    g.DrawScaledImage(image, static_cast<float>(e.x), static_cast<float>(e.y), fill, rows, 0, sh, sw * value, sh);
  }
}

SubFormMainTopBarSub::SubFormMainTopBarSub() {
  // The bar takes no keys of its own (in the town they move the cursor),
  // so it shows no first focus, which no key could move or press: the town
  // builds the bar again at each change of its state, and a first focus
  // would stand on the found-items button after each.
  KeyFocusStartFrame = NO_FIRST_FOCUS;
  InitMainTopBar();
  fontSize_ = MyFormBase::Jp() ? 11 : 10;
  viewRecruit_ = false;
}

void SubFormMainTopBarSub::UpdateRecruit() {
  AppData& app = AppData::GetInstance();
  const int32_t wait = app.SaveI(AppData::SAVEI_RECRUIT_UI_WAIT);
  if (wait != 0) {
    app.SetSaveI(AppData::SAVEI_RECRUIT_UI_WAIT, std::max(0, wait - 1));
    return;
  }
  auto& list = app.recruitList_;
  if (list.empty() || !list.front()) {
    if (!list.empty()) list.erase(list.begin());
    return;
  }
  Recruit& r = *list.front();
  if (r.frame_ != 0) {
    if (!viewRecruit_) {
      viewRecruit_ = true;
      recruitCitizenName_ = r.citizenName_;
      recruitCitizenSebId_ = MotionData::GetData(MotionData::ID::WAIT).GetSebId(r.citizenAge_);
      using P = CitizenData::IMG_ID_PARTS;
      if (r.citizenData_) {
        recruitCitizenHeadImgId_ = r.citizenData_->GetImgId(P::HEAD, CitizenData::AGE::ADULT);
        recruitCitizenArmImgId_ = r.citizenData_->GetImgId(P::ARM, CitizenData::AGE::ADULT);
        recruitCitizenBodyImgId_ = r.citizenData_->GetImgId(P::BODY, CitizenData::AGE::ADULT);
      }
      recruitBuildingName_ = r.buildingName_;
      if (r.buildingModel_) {
        recruitBuildingSebId_ = r.buildingModel_->GetPrevSebId();
        recruitBuildingImgId_ = r.buildingModel_->GetImageId();
      }
      isRecruitSuccess_ = r.isSuccess_;
    }
    r.frame_ = std::max(0, r.frame_ - 1);
  } else {
    viewRecruit_ = false;
    list.erase(list.begin());
    app.SetSaveI(AppData::SAVEI_RECRUIT_UI_WAIT, 10);
  }
}

int32_t SubFormMainTopBarSub::DrawnBottom(int32_t left, int32_t right) const {
  const int32_t width = surface::GameView::GetInstance()->GetGameWidth();
  int32_t bottom = 0;
  // A part shown from `y` to `y` + `height` over the columns of element
  // `uid`, placed from the view's left or right edge.
  const auto reach = [&](bool shown, int32_t uid, bool fromRight, int32_t y, int32_t height) {
    const layout::Element& e = *Elem(uid).def;
    const int32_t x = fromRight ? width + e.dx - e.width : e.dx;
    if (shown && x < right && x + e.width > left) bottom = std::max(bottom, y + height);
  };
  reach(true, 3, true, 0, Elem(3).def->height);
  reach(isLandscape_ && viewFavoriteMedal_, 148, true, Elem(148).def->dy, Elem(148).def->height);
  reach(isTop_ && viewTownRevitalization_, 53, false, 0, Elem(53).def->height);
  reach(isTop_ && viewMedalNum_, 92, false, medalNumPos_, Elem(92).def->height);
  reach(viewMission_, 87, false, missionPos_, Elem(87).def->height);
  return bottom;
}

std::optional<SubFormMainTopBarSub::Box> SubFormMainTopBarSub::FoundItemsBox() const {
  if (!viewReceiveBtn_ || !isTop_) return std::nullopt;
  auto view = surface::GameView::GetInstance();
  const layout::Element& e = *Elem(144).def;
  // Placed as the bar's drawing places it (OnDrawData).
  const int32_t right = view->GetGameWidth() + e.dx, top = (view->GetGameHeight() - 25) / 2 - 24;
  return Box{right - e.width, top - 2, right, top + e.height};
}

void SubFormMainTopBarSub::InitMainTopBar() {
  AppData& app = AppData::GetInstance();
  const TownRankData* rank = TownRank::GetTownRankData();
  townRank_ = rank ? rank->id_ : 0;
  townName_ = app.save_.strs[AppData::SAVES_NAME];
  year_ = app.GetYear();
  seasonFrame_ = app.GetMonth();
  const auto& seasons = AppData::MONTH_TEXT();
  seasonText_ = seasonFrame_ >= 0 && seasonFrame_ < seasons.Length() ? seasons[seasonFrame_] : String(u"");
  hour_ = app.GetHour();
  const int32_t hourMax = AppData::GetHourMax();
  timeZoneGauge_ = hourMax > 0 ? static_cast<float>(hour_) / static_cast<float>(hourMax) : 0.0f;
  isHoliday_ = app.isHoliday();
  isWeekday_ = !isHoliday_;
  isJp_ = MyFormBase::Jp();
  isNotJp_ = !isJp_;
  weather_ = TownServices::Get()->CurrentWeatherId();
  // The money's text is made again only when the money or the language changed.
  const int64_t money = app.GetMoney();
  const auto language = stage::util::Language::GetLanguage();
  if (!moneyMade_ || money != moneyShown_ || language != moneyLanguage_) {
    MyFormBase::YEN(money, money_);
    moneyShown_ = money, moneyLanguage_ = language, moneyMade_ = true;
  }
  if (ptsList_.IsNull() || ptsList_.Length() != static_cast<int32_t>(app.pointList_.size())) {
    ptsList_ = Array<int32_t>(static_cast<int32_t>(app.pointList_.size()));
  }
  for (size_t i = 0; i < app.pointList_.size(); ++i)
    ptsList_[static_cast<int32_t>(i)] = app.pointList_[i] ? app.pointList_[i]->value_ : 0;

  auto view = surface::GameView::GetInstance();
  isPortrait_ = view->GetGameHeight() >= view->GetGameWidth();
  isLandscape_ = !isPortrait_;
  auto host = surface::ScreenHostServices::Get();
  const auto top = host->TopForm();
  isTop_ = top != nullptr && host->CurrentForm() == top;

  viewTownRevitalization_ = viewMission_ = viewReceiveBtn_ = viewMedalNum_ = viewFavoriteMedal_ = false;
  auto town = TownScreenServices::Get();
  if (!town->IsTownForm(top.get()) || !town->IsCurrentState(0)) return;

  int32_t p = 0;
  for (const auto& r : app.townRevitalizationList_) {
    if (!r || !r->IsWorking()) continue;
    viewTownRevitalization_ = true;
    townRevitalizationName_ = r->data_ ? r->data_->name_ : String(u"");
    p = HEIGHT_TOWN_REVITALIZATION;
    break;
  }
  // The medals of Medal::GetMedalList, read in place.
  const auto listed = [](const std::shared_ptr<Medal>& m) { return m && m->data_ && !m->data_->isDummy_; };
  medalNum_ = 0;
  for (const auto& m : app.medalList_) medalNum_ += listed(m) && m->IsPossibleReceiveReward() && m->CheckTerm();
  if (medalNum_ >= 1) {
    viewMedalNum_ = true;
    medalNumPos_ = p;
    p += HEIGHT_MEDAL_NUM;
  }
  for (const auto& m : app.medalList_) {
    if (!listed(m) || !m->isFavorite_) continue;
    viewFavoriteMedal_ = true;
    favoriteMedalFrame_ = m->data_ ? m->data_->rank_ + 5 : 5;
    favoriteMedalName_ = m->data_ ? m->data_->name_ : String(u"");
    break;
  }
  // The running mission furthest on (the first of those equally far), and
  // how many others run.
  const Mission* lead = nullptr;
  int32_t running = 0;
  for (const auto& m : app.missionList_) {
    if (!m || m->state_ != Mission::STAT::RUNNING) continue;
    ++running;
    if (lead == nullptr || m->GetTimeProgress() > lead->GetTimeProgress()) lead = m.get();
  }
  if (lead != nullptr) {
    viewMission_ = true;
    missionPos_ = p;
    missionName_ = lead->GetName();
    missionGauge_ = lead->GetTimeProgress();
    missionNum_ = std::max(0, running - 1);
    isMissionClose_ = !app.IsActivityTime();
  }
  receiveNum_ = static_cast<int32_t>(app.treasureList_.size());
  viewReceiveBtn_ = receiveNum_ > 0;
}

// The bar runs inside the town's update as a module, which reads no keys of
// its own: the found-items button's tap arrives as its key's pulse.
bool SubFormMainTopBarSub::Update() {
  UpdateRecruit();
  const int32_t mask = RuDoviRediro::Key::CanvasKeyId(static_cast<KeyID>(KEY_RECEIVE));
  if (viewReceiveBtn_ && isTop_ && surface::ScreenHostServices::Get()->IsKeyPulse(mask)) {
    OnClick(static_cast<KeyID>(KEY_RECEIVE));
  }
  SubFormMainTopBar::Update();
  return true;
}

void SubFormMainTopBarSub::Draw(Graphics& g) {
  InitMainTopBar();
  SubFormMainTopBar::Draw(g);
}

bool SubFormMainTopBarSub::OnClick(KeyID key) {
  // The found-items screen, above the town form (the form running the bar).
  if (static_cast<int32_t>(key) == KEY_RECEIVE && viewReceiveBtn_) {
    ScriptScreenServices::Get()->Push(ReceiveScreen());
  }
  return SubFormMainTopBar::OnClick(key);
}

}  // namespace ardel::game
