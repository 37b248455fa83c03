// The town screen's states, its frame loop (logic passes through the town
// driver, fast mode, frame counters) and its composition on the screen.
#include "game/town/GameForm.h"

#include <algorithm>

#include "framework/base/NumberText.h"
#include "framework/form/FormManagerBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/io/runtime/Config.h"
#include "game/data/MotionTables.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/BlurControl.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Action.h"
#include "game/people/BirdFlight.h"
#include "game/people/Home.h"
#include "game/people/HumanDraw.h"
#include "game/people/Resident.h"
#include "game/people/WalkerDraw.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"
#include "game/state/BlockPool.h"
#include "game/state/PopUp.h"
#include "game/state/TownMeeting.h"
#include "game/state/Tutorial.h"

namespace ardel::game {

namespace {
int32_t Wrap(int32_t n) { return n >= 2147483646 ? 0 : n + 1; }
// The canvas's key bit of the digit 4.
constexpr int32_t kKeyDigit4 = 16;
// A walker's day holds some 35 steps at once (its back list and queue) and
// a few goals: the kept ones readied at the town's start cover a dozen
// walkers arriving.
constexpr size_t kReadySteps = 420, kReadyGoals = 48, kReadyLists = 12;
constexpr size_t kReadyGoalsAWalker = 4;
// A payment throws 5 coins (a big one 10), in flight some 16 frames: the
// kept coins and cells' coin lists readied at the start cover several
// payments at once.
constexpr size_t kReadyCoins = 40, kReadyCoinLists = 8;
// The pop-ups the town keeps for walkers with none of their own (as many
// as it keeps at most: a walker holds on to those it showed, so the town's
// are taken by the walkers showing their first), a payment's showing up to
// 8 coins.
constexpr size_t kReadyPopUps = 32, kReadyPopUpOptions = 16;
// A prospective resident arrives with its record, one coming back with its
// partner's: a few of them readied cover the arrivals of an open town's
// first days.
constexpr size_t kReadyCitizens = 8;
}  // namespace

GameForm::GameForm() : MyFormBase(FORMID_GAME) {
  // Building over buildings asks first with dialog 0; only yes builds.
  confirmBuild_ = [this](std::function<void(bool)> answer) {
    using PUSH = SubFormDialogSub::PUSH;
    Push(std::make_shared<SubFormDialogSub>(0, String(), [answer](PUSH push) { answer(push == PUSH::YES); }));
  };
  InstallBuildingHooks();
  confirm_ = [this](int32_t dialogId, std::function<void(bool)> answer) {
    using PUSH = SubFormDialogSub::PUSH;
    Push(std::make_shared<SubFormDialogSub>(dialogId, String(), [answer](PUSH push) { answer(push == PUSH::YES); }));
  };
}

GameForm::~GameForm() {
  if (current_ == this) current_ = nullptr;
}

DrawList& GameForm::GameObjects() {
  static DrawList list;
  return list;
}

bool GameForm::IsTop() const {
  if (isTopForm_) return isTopForm_();
  const auto manager = stage::form::FormManagerBase::GetInstance();
  return manager != nullptr && manager->GetTopForm().get() == this;
}

void GameForm::RefreshViewSize() {
  if (const auto view = surface::GameView::PeekInstance()) {
    const int32_t w = view->GetGameWidth(), h = view->GetGameHeight();
    if (w > 0 && h > 0) viewW_ = w, viewH_ = h;
  }
  VIEW_W = viewW_, VIEW_H = viewH_;
}

bool GameForm::Init() {
  MyFormBase::Init();
  current_ = this;
  // The screens report their start, the end of their opening and their end
  // to the game's events.
  SubFormEx::onEvent_ = [](const String& name, SubFormEx& form, SubFormEx::EVENT_ID id) {
    return AppData::GetInstance().OnSubFormEvent(name, &form, static_cast<int32_t>(id));
  };
  RefreshViewSize();
  if (offGameScreen_ == nullptr) {
    offGameScreen_ = stage::ui::Offscreen::CreateOffscreen(
        [this](Graphics& g, stage::ui::Offscreen& o) { return RenderGameScreen(g, &o); },
        [this](Graphics& g, stage::ui::Offscreen&) { return StaticRender(g); },
        [this](int32_t& w, int32_t& h, stage::ui::Image::Format& f, stage::ui::Image::Filter& m) {
          GameScreenLayout(w, h);
          f = stage::ui::Image::Format::ARGB32;
          m = stage::ui::Image::Filter::Point;
        },
        0, 1);
    // The picture's layout is the town's: over the town alone the shell's
    // wheel and zoom keys pinch it.
    offGameScreen_->LayoutOwner = this;
    ReadySpares();
  }
  // The town picture is what blurs behind the screens opened over the town.
  RuDoviRediro::BlurControl::SetOffscreen(offGameScreen_);
  if (const auto blur = RuDoviRediro::BlurControl::GetInstance()) blur->SetEnableBlur(true);
  ChangeState(AppData::GetInstance().SaveI(AppData::SAVEI_GAME_STATE));
  return true;
}

void GameForm::ReadyNotices() {
  notices_.waitingText.Ready();
  notices_.appliedText.Ready();
  // The texts shown take a text with its count in their own room.
  const size_t room = std::max(notices_.waitingText.Room(), notices_.appliedText.Room());
  for (String& text : notices_.texts) text.Reserve(room);
}

void GameForm::ReadySpares() {
  // The first fade's picture readied, with the first resident's figure.
  int32_t citizen = -1, age = 0;
  Map::ForEachCitizen([&](const std::shared_ptr<Citizen>& c) {
    if (citizen < 0 && c != nullptr && c->data_ != nullptr) citizen = c->data_->id_, age = c->age_;
  });
  WalkerDraw::ReadySparePicture(citizen, age);
  // The pictures of the walkers' pop-ups, read before the first is shown.
  WalkerDraw::ReadyPopUpPictures();
  // Their numbers' texts, with room for any number shown.
  WalkerPopUp::ReadyTexts();
  // The figures of the people who may come out while it is open, read
  // before the first of a kind walks into sight.
  WalkerDraw::ReadyFigurePictures();
  // The gauges of the buildings' marks and the walkers' pop-ups, and the
  // birds flying over, read before the first shows.
  AppDraw::ReadyGaugePictures();
  BirdFlight::ReadyPictures();
  // The plate the notices are written on and the sign over a closed
  // building, read before the first shows.
  const auto game = LayoutResourceServices::Get()->GetPack(LayoutResourceServices::PACK::GAME);
  for (const int32_t sheet : {Res::RESGAME_SEB::TUTORIAL, Res::RESGAME_SEB::SHOP_CLOSE}) {
    AppDraw::ReadySebPictures(AppDraw::SebOf(game, sheet));
  }
  // The notices' and the pay balloon's sources, translated before the first
  // count or pay is shown.
  ReadyNotices();
  Home::ReadyTexts();
  // What walkers carry, and the cells' pictures of the night and the rain.
  HumanDraw::ReadyCarriedPictures();
  for (const auto& map : Map::MapList()) {
    if (map) map->ReadyTimePictures();
  }
  ReadyLogicSpares();
}

void GameForm::ReadyLogicSpares() {
  // Steps, goals and the room of their lists (a route across the largest
  // map as a walker's start reserves it) kept ahead for the walkers coming
  // while it is open.
  size_t route = 0, walkers = 0;
  for (const auto& map : Map::MapList()) {
    if (map) route = std::max(route, map->RouteRoom()), walkers += map->psnger_.size();
  }
  // The goals of the walkers out and of the residents going out on the
  // town's first day as well (each one reached stays in the day's history).
  walkers += static_cast<size_t>(std::max(0, Map::GetAllCitizenCount()));
  Psnger::ReadySpares(kReadySteps, kReadyGoals + kReadyGoalsAWalker * walkers);
  Psnger::ReadyListRoom(kReadyLists, route, FukidashiData::LongestTextLength());
  MapChip::ReadySpareCoins(kReadyCoins, kReadyCoinLists);
  // The walkers' pop-ups and their coins, for walkers with none kept.
  Psnger::ReadySparePopUps(kReadyPopUps, kReadyPopUpOptions);
  // A block of the walkers' records (see BlockPool.h), for the first made.
  ReadySharedBlock<Psnger>();
  // The records of the residents and prospective residents arriving.
  Resident::ReadySpares(kReadyCitizens);
  // The room of the maps' arrivals, walkers, birds and events, and of the
  // walkers' action choice among the buildings.
  size_t buildings = 0;
  for (const auto& map : Map::MapList()) {
    if (!map) continue;
    map->ReadyPeopleRoom();
    buildings = std::max(buildings, map->buildingList_.size());
  }
  Action::ReadyLists(buildings);
  TownMeeting::ReadyHourlyEvent();
  // The room the autosave packs the town into and writes its forms and
  // records through, for the town as it stands.
  AppData::GetInstance().ReadySaveBlobs();
  // The maps' second pass, for all the walkers that can be out by then.
  AppData::GetInstance().ReadySaveBlob(AppData::SAVEB_MAP_FINAL, Map::FinalSaveBytesMost());
}

bool GameForm::Finish() {
  MyFormBase::Finish();
  if (current_ == this) current_ = nullptr;
  if (offGameScreen_ != nullptr) {
    if (RuDoviRediro::BlurControl::GetOffscreen() == offGameScreen_) RuDoviRediro::BlurControl::SetOffscreen(nullptr);
    offGameScreen_->Dispose();
    offGameScreen_ = nullptr;
  }
  return true;
}

String GameForm::ToString() { return u"GameForm:" + FormatInt(state_); }

int32_t GameForm::GetBuildAssistBtn() const {
  if (state_ == STATE_MAIN || state_ == STATE_FOCUS || state_ == STATE_USE_AREA_DEED) return BUILD_ASSIST_BTN::NONE;
  return AppData::GetInstance().SaveI(AppData::SAVEI_BUILD_ASSIST_BTN);
}

bool GameForm::ChangeState(int32_t state) {
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_GAME_STATE, state);
  frame_ = 0;
  dialog_ = nullptr;
  select_ = selected_ = page_ = 0;
  state_ = state;
  touchCameraSpeedX_ = touchCameraSpeedZ_ = 0;
  resetOffscreen_ = true;
  camX_ = app.SaveI(AppData::SAVEI_CAMERA_X);
  camY_ = app.SaveI(AppData::SAVEI_CAMERA_Y);
  map_ = nullptr;
  mapIdx_ = app.SaveI(AppData::SAVEI_MAP_IDX);
  scale_ = app.SaveI(AppData::SAVEI_SCALE);
  if (scale_ <= 0) scale_ = 100;
  // A saved pinch value of 0 means none was kept: start from the value the
  // pinch's own mapping gives the current zoom.
  pinchScaleValue_ = app.SaveI(AppData::SAVEI_PINCH_SCALE_VALUE);
  if (pinchScaleValue_ == 0) pinchScaleValue_ = PinchValueOf(scale_);
  pinchScaleFrame_ = PINCH_SCALE_HIDE_FRAME;
  isPinch_ = false;
  scaleMin_ = SCALE_MIN;
  scaleMax_ = SCALE_MAX;
  cursorHideWait_ = 0;
  uiInviteSub_ = nullptr;
  uiBuildInfoSub_ = nullptr;
  uiReportSub_ = nullptr;
  mainBtmBarSub_ = nullptr;
  outrange_ = true;
  // The town shown and the placement cleared.
  InitBuild();
  if (mapIdx_ >= 0 && static_cast<size_t>(mapIdx_) < app.mapList_.size())
    map_ = app.mapList_[static_cast<size_t>(mapIdx_)];
  // A new game's first entry looks at the town's start cell; every later
  // entry keeps the camera the player left and puts the cursor at its centre.
  InitCameraPosition_Main(-1, -1);
  buildChipModel_ = nullptr;
  buildStartPos_ = nullptr;
  buildPosList_.clear();
  isFocus_ = false;
  focusChipList_ = nullptr;
  hasFocusBuildingList_ = false;
  focusBuildingList_.clear();
  isFocusPsnger_ = false;
  focusPsnger_ = nullptr;
  focusSpeed_ = FOCUS_SPEED_DEF;
  viewConstructer_ = false;
  constructerFrame_ = 0;
  waitFrame_ = 0;
  changeLayerMode_ = CHANGE_LAYER_MODE::NONE;
  keepStateAfterFocus_ = false;
  if (state == STATE_ANALYTICS) app.SetSaveI(AppData::SAVEI_BUILD_ASSIST_BTN, BUILD_ASSIST_BTN::HIDE);
  SetStateSoftLabels();
  InitPanels();
  // The town itself is always looked at the one way round; turning it is a
  // help while placing only.
  if (state == STATE_MAIN && map_ != nullptr) {
    for (int32_t turns = 0; turns < 4 && app.SaveI(AppData::SAVEI_ROTATE_IDX) != 2; ++turns) Rotate();
  }
  InitCursorPos();
  return true;
}

int32_t GameForm::PassesPerFrame(bool fastMode, bool debugSpeedUp) {
  const int32_t passes = fastMode ? 2 : 1;
  return debugSpeedUp ? passes * 5 : passes;
}

bool GameForm::Update() {
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_CAMERA_X, camX_);
  app.SetSaveI(AppData::SAVEI_CAMERA_Y, camY_);
  // Debug builds run five times as fast while the digit key 4 is held.
  const bool speedUp = stage::Config::DEBUG && surface::ScreenHostServices::Get()->IsKeyHeld(kKeyDigit4);
  const int32_t passes = PassesPerFrame(app.SysSaveI(AppData::SYSSAVEI_FAST_MODE) == 1, speedUp);
  for (int32_t i = 0; i < passes; ++i) LogicPass();
  // The rank-up notice counts down once a town update, in every state.
  if (uiTownRankUpReportSub_ != nullptr) {
    uiTownRankUpReportSub_->Update();
    if (uiTownRankUpReportSub_ != nullptr && uiTownRankUpReportSub_->IsEnd()) uiTownRankUpReportSub_ = nullptr;
  }
  frame2_ = Wrap(frame2_);
  TownDriver::Frame();
  UpdateCursorFrame();
  if (!isFocus_) UpdateSoftKeys();
  if ((state_ == STATE_BUILD || state_ == STATE_REPLACE) && map_ != nullptr) {
    CheckSlopeDirect(map_->CheckLot(curCelPos_.X, curCelPos_.Y) ? &curCelPos_ : nullptr);
  }
  // The pop-up notices and the tutorial hints advance once a shown frame.
  PopUp::UpdatePopUp();
  Tutorial::Update();
  return true;
}

void GameForm::LogicPass() {
  MyFormBase::Update();
  frame_ = Wrap(frame_);
  // The town's music keeps playing: the fever's during a fever, else the
  // town rank's.
  GameSoundServices::Get()->UpdateGameBgm();
  // A scripted event that opened a screen ends the pass.
  if (!Pass(IsProgressTime())) return;
  RefreshViewSize();
  UpdatePanels();
}

void GameForm::OnTopFormChangedToSubForm() {
  // A screen covers the town: the camera stops drifting.
  touchCameraSpeedX_ = touchCameraSpeedZ_ = 0;
}

void GameForm::UpdateTown() {
  ++townPasses_;
  TownDriver::UpdateTown();
}

}  // namespace ardel::game
