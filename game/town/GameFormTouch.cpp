// The town screen's touches: the map area (drag, flick, pinch, tap), the
// placement buttons along the bottom, the build-assist buttons at the right
// edge, the land-height buttons and the mark that stops following a walker;
// what a tap on the map means; the cursor with its guide arrow; opening a
// tapped building; turning the view.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "framework/base/NumberText.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/Map.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"
#include "game/town/GameForm.h"
#include "game/town/services/TownAccountServices.h"

namespace ardel::game {

namespace {

using PACK = LayoutResourceServices::PACK;
using stage::surface::TouchEvent;
using stage::ui::Seb;
using surface::GameView;

constexpr int32_t kTouchBlack = static_cast<int32_t>(0xFF000000u);

void TouchPlaySe(int32_t se) { GameSoundServices::Get()->PlaySe(se, -1, 0); }

// Draws nothing when the pack yields no such seb, so callers pass ids without checking them first.
// The seb's own image is the source of the frame.
void TouchDrawPackSeb(stage::ui::Graphics& g, PACK pack, int32_t sebId, int32_t frame, float x, float y) {
  const auto p = LayoutResourceServices::Get()->GetPack(pack);
  if (Seb* seb = AppDraw::SebOf(p, sebId)) seb->DrawFrame(g, x, y, seb->img(), frame, -1);
}

// No pad yet counts as not full screen, which gives the button row its higher place in
// DrawBuildBtn.
bool TouchFullScreenPad() {
  const auto pad = surface::GamePad::PeekInstance();
  return pad != nullptr && pad->IsFullScreen();
}

}  // namespace

// Indexed by the BTN values, in step with BTN_TOUCH_ID and the frames of BUILD_FRAME: DrawBuildBtn
// uses one number for all three. A button added or moved in one place has to be added or moved in
// the others.
const std::array<const char16_t*, 7> GameForm::BTN_TEXT = {u"回転",   u"決定",   u"開始", u"上げる",
                                                           u"下げる", u"埋立て", u"削る"};

// Returns false once a branch has taken the touch and true when none did. The component is tested
// first because the later steps read its id.
bool GameForm::OnTouchEvent(TouchEvent& e) {
  if (e.component == nullptr) return true;
  // The account link's button sees the touch first.
  if (!TownAccountServices::Get()->OnTouchEvent(e)) return false;
  if (e.component->id == GameView::ID_CAMERA) {
    OnTouchCamera(e.type, e.component->value, e);
    return false;
  }
  return OnTouchEventMain(e);
}

// Ignored as a whole while a focus is running or before a map is there.
void GameForm::OnTouchCamera(int32_t type, int32_t value, TouchEvent& e) {
  (void)value;
  if (isFocus_ || map_ == nullptr) return;
  // A second finger down makes a pinch; its drags do not move the camera.
  if (type == TouchEvent::TYPE_GRID_DRAG && surface::ScreenHostServices::Get()->TouchCount() > 1) return;
  pinchScaleFrame_ = 0;
  // Screen pixels become map units through the zoom in percent: at scale_ 200 a drag of 30 pixels
  // moves 15 units. The division truncates towards zero, and scale_ must not be 0.
  const int32_t dx = e.dx * 100 / scale_, dy = e.dy * 100 / scale_;
  switch (type) {
    case TouchEvent::TYPE_DOWN:
      TypeDown();
      break;
    case TouchEvent::TYPE_UP:
      TypeUp(dx, dy);
      break;
    case TouchEvent::TYPE_CLICK:
      // Only a tap without a drag selects.
      if (touchCameraPoint_.empty()) {
        // The selection before the tap is copied now, because ExecuteClickEvent compares it with
        // the new one to tell a second tap on the same cell from a first tap elsewhere.
        const POS old = curCelPos_;
        // The screen point is turned into a map point: with camX_ 400 and scale_ 200, a tap at x
        // 100 lands on 400 + 50 = 450.
        TypeClick(camX_ + e.x * 100 / scale_, camY_ + e.y * 100 / scale_);
        InitCursorPos();
        ExecuteClickEvent(old);
      }
      break;
    case TouchEvent::TYPE_GRID_DRAG:
      TypeDrag(dx, dy, true);
      break;
    case TouchEvent::TYPE_PINCH:
      TypePinch(e.pinch, surface::ScreenHostServices::Get()->NowMillis(), false);
      break;
    case TouchEvent::TYPE_ON:
      TypeOn();
      break;
    default:
      break;
  }
  // Set again by each touch that passed the guards above, whatever its type; a drag made with a
  // second finger down returned earlier and leaves it alone.
  focusWait_ = 60;
}

// Decide, rotate and start hand the raw touch type on, so their handlers tell presses from clicks
// themselves. The other buttons act on a click, yet still return false for a press or release, so
// that these do not fall through to someone else.
bool GameForm::OnTouchEventMain(TouchEvent& e) {
  const bool click = e.type == TouchEvent::TYPE_CLICK;
  switch (e.component->id) {
    case GameView::ID_DECIDE:
      TouchEvent_Decide(e.type);
      return false;
    case GameView::ID_ROTATE:
      TouchEvent_Rotate(e.type);
      return false;
    case GameView::ID_START:
      TouchEvent_Start(e.type);
      return false;
    case GameView::ID_BUILD_ASSIST_BTN:
      TouchEvent_BuildAssistBtn(e);
      return false;
    case GameView::ID_UP:
      // Leaving NONE is what makes GetBtnList replace the up and down buttons with start and
      // decide.
      if (click) changeLayerMode_ = CHANGE_LAYER_MODE::UP;
      return false;
    case GameView::ID_DOWN:
      if (click) changeLayerMode_ = CHANGE_LAYER_MODE::DOWN;
      return false;
    case GameView::ID_FOCUS_RESET:
      if (click) FocusReset();
      return false;
    default:
      return true;
  }
}

int32_t GameForm::GetTouchValue(int32_t type, int32_t index) {
  if (mainBtmBarSub_ != nullptr) (void)mainBtmBarSub_->GetTouchValue(type, index);
  // The bar above got the full type; the form and its base class work with the upper 16 bits
  // alone. A type of 0x00030002 becomes 0x00030000.
  const int32_t kind = type & ~0xFFFF;
  if (kind == GameView::VALUE_SELECT) return select_;
  return MyFormBase::GetTouchValue(kind, index);
}

void GameForm::SetTouchValue(int32_t type, int32_t value) {
  if (mainBtmBarSub_ != nullptr) mainBtmBarSub_->SetTouchValue(type, value);
  const int32_t kind = type & ~0xFFFF;
  if (kind == GameView::VALUE_SELECT) {
    // The selection is kept here and returned by GetTouchValue, so the base class is not told
    // about it.
    select_ = value;
    return;
  }
  MyFormBase::SetTouchValue(kind, value);
}

// Drops the followed walker and the focused cells and buildings together, so that no flag stays
// set beside a cleared pointer. The static layer is reset last, after the state it may depend on
// is cleared.
void GameForm::FocusReset() {
  isFocusPsnger_ = false;
  focusPsnger_ = nullptr;
  isFocus_ = false;
  focusChipList_ = nullptr;
  hasFocusBuildingList_ = false;
  focusBuildingList_.clear();
  ResetOffscreen();
}

void GameForm::TouchEvent_BuildAssistBtn(TouchEvent& e) {
  if (e.type != TouchEvent::TYPE_CLICK || e.component == nullptr) return;
  ButtonEvent_BuildAssistBtn(e.component->value);
}

// The values come from DrawBuildAssistBtn, which registers its upper button with 1 and its lower
// one with 0.
void GameForm::ButtonEvent_BuildAssistBtn(int32_t value) {
  AppData& app = AppData::GetInstance();
  if (value == 1) {
    TouchPlaySe(SeBuildAssistRotate);
    Rotate();
  } else if (value == 0) {
    TouchPlaySe(SeBuildAssistMode);
    const int32_t mode = app.SaveI(AppData::SAVEI_BUILD_ASSIST_BTN);
    // Steps to the next mode and wraps from HIDE to NORMAL; the >= also brings a saved value above
    // HIDE back to NORMAL.
    app.SetSaveI(AppData::SAVEI_BUILD_ASSIST_BTN, mode >= BUILD_ASSIST_BTN::HIDE ? BUILD_ASSIST_BTN::NORMAL : mode + 1);
  }
  ResetOffscreen();
}

// Cells get new indexes when the map turns, so the selected cell and the start cell are held as
// chip pointers across the turn and their indexes read back afterwards. This relies on Map::Rotate
// keeping the chip objects at their addresses and updating xi_ and yi_.
void GameForm::Rotate() {
  if (map_ == nullptr) return;
  const int32_t w = map_->GetWidthNum(), h = map_->GetHeightNum();
  // A selection off the map is replaced by the nearest edge cell: with a width of 40, X 43 becomes
  // 39.
  MapChip* selected = &map_->GetChip(std::clamp(curCelPos_.X, 0, w - 1), std::clamp(curCelPos_.Y, 0, h - 1));
  MapChip* start = buildStartPos_ != nullptr && map_->CheckLot(buildStartPos_->X, buildStartPos_->Y)
                       ? &map_->GetChip(*buildStartPos_)
                       : nullptr;
  map_->Rotate();
  if (start != nullptr) {
    // A chip with a basePos_ gives that cell as the new start, otherwise its own indexes are used.
    // A new POS is made instead of writing into the old one, which others may share.
    buildStartPos_ = start->basePos_ != nullptr ? std::make_shared<POS>(*start->basePos_)
                                                : std::make_shared<POS>(start->xi_, start->yi_);
  }
  curCelPos_ = POS{selected->xi_, selected->yi_};
  InitCameraPosition_Main(curCelPos_.X, curCelPos_.Y);
  ResetOffscreen();
}

// ---- The tap ----

// The buildings under the tapped point, front first: per cell at the point
// the first building whose footprint holds it (slopes skipped). A large
// building under two of the cells is met once, so the choice never lists
// one building twice.
template <class Found>
void GameForm::ForEachCursorBuilding(Found&& found) const {
  if (map_ == nullptr) return;
  // Room for nine different buildings. When it is full, a further building is still passed to the
  // caller but not remembered.
  const MapBuilding* met[9] = {};
  size_t metCount = 0;
  for (const POS& p : curCelPosList_) {
    for (const auto& b : map_->buildingList_) {
      if (b == nullptr || b->pos_ == nullptr || b->modelData_ == nullptr) continue;
      const int32_t s = b->modelData_->size_;
      // pos_ is the corner with the highest X and Y, and the footprint reaches size_ cells back
      // from it. With pos_ (10, 7) and size_ 1 it covers X 9 to 10 and Y 6 to 7, so cell (8, 7) is
      // outside.
      if (p.X > b->pos_->X || p.X < b->pos_->X - s || p.Y > b->pos_->Y || p.Y < b->pos_->Y - s) continue;
      const bool again = std::find(met, met + metCount, b.get()) != met + metCount;
      if (b->modelData_->type_ != ChipModelData::TYPE::SLOPE && !again) {
        if (metCount < std::size(met)) met[metCount++] = b.get();
        found(b);
      }
      // The first building holding the cell ends the search there, even if it was a slope or
      // already met; buildings later in the list are not considered for this cell.
      break;
    }
  }
}

std::vector<std::shared_ptr<MapBuilding>> GameForm::GetCursorBuildingList() const {
  std::vector<std::shared_ptr<MapBuilding>> out;
  ForEachCursorBuilding([&out](const std::shared_ptr<MapBuilding>& b) { out.push_back(b); });
  return out;
}

// Counts through the same walk as GetCursorBuildingList, without building a vector or copying
// shared pointers, so the two agree.
int32_t GameForm::CursorBuildingCount() const {
  int32_t n = 0;
  ForEachCursorBuilding([&n](const std::shared_ptr<MapBuilding>&) { ++n; });
  return n;
}

// Passes the selected cell as its own predecessor. In a placement state the comparison then finds
// equal cells, and the call decides at once instead of gliding.
void GameForm::ExecuteClickEvent() { ExecuteClickEvent(curCelPos_); }

void GameForm::ExecuteClickEvent(const POS& old) {
  if (map_ == nullptr) return;
  if (state_ == STATE_MAIN) {
    // Done before any test, so even a tap on empty ground shows the cursor state afresh and
    // restarts its wait.
    touchCursorRevision_ = true;
    cursorHideWait_ = CURSOR_HIDE_WAIT;
    if (!map_->IsArea(curCelPos_.X, curCelPos_.Y) || !map_->CheckLot(old.X, old.Y)) return;
    // The building under the formerly selected cell. Without one the tap merely selects; this is
    // why a building opens on the second tap and not on the first.
    std::shared_ptr<MapBuilding> held;
    for (const auto& b : map_->buildingList_) {
      if (b == nullptr || b->pos_ == nullptr || b->modelData_ == nullptr) continue;
      const int32_t s = b->modelData_->size_;
      if (old.X <= b->pos_->X && old.X >= b->pos_->X - s && old.Y <= b->pos_->Y && old.Y >= b->pos_->Y - s) {
        held = b;
        break;
      }
    }
    if (held == nullptr) return;
    const auto under = GetCursorBuildingList();
    if (under.size() > 1) {
      if (selectBuilding_) {
        // The choice may come back later, so the form has to outlive it. A null choice opens
        // nothing.
        selectBuilding_(under, [this](std::shared_ptr<MapBuilding> chosen) {
          if (chosen != nullptr) ExecuteTouchEventBuilding(chosen);
        });
      }
    } else if (under.size() == 1 && under.front() == held) {
      // Opens when the sole building under the tap is the one already selected. Tapping a
      // different building just moves the selection.
      ExecuteTouchEventBuilding(held);
    }
    return;
  }
  // A placement state: the cursor slides to a newly tapped cell, a second
  // tap on the selected cell decides.
  if (map_->CheckLot(curCelPos_.X, curCelPos_.Y) && !curCelPos_.Equals(old)) {
    const int32_t w = map_->GetWidthNum(), h = map_->GetHeightNum();
    const MapChip& from = map_->GetChip(std::clamp(old.X, 0, w - 1), std::clamp(old.Y, 0, h - 1));
    // Puts the click point back on the former cell so the glide starts there. curCelPos_ must
    // still name the tapped cell after this call, because the target below is read from it.
    TypeClick(from.GetCenterX(), from.GetCenterY() + from.GetDrawZ());
    // The glide ends on the tapped cell's ground, where this state picks
    // cells: on its raised top it would pick a cell behind a high one, and
    // a second tap there would only glide again.
    const MapChip& to = map_->GetChip(curCelPos_);
    InitFocusPos(to.GetCenterX(), to.GetCenterY() + to.GetDrawZ());
    keepStateAfterFocus_ = true;
    return;
  }
  // A tap off the map also gets here: it decides if that same cell was already selected, and
  // otherwise does nothing.
  if (old.Equals(curCelPos_)) TouchEvent_Decide(TouchEvent::TYPE_CLICK);
}

void GameForm::ExecuteTouchEventBuilding(const std::shared_ptr<MapBuilding>& building) {
  if (building == nullptr) return;
  // The sound is played when the handler reports that it opened something; an unset handler or a
  // refusal stays silent.
  if (openBuilding_ && openBuilding_(*building)) TouchPlaySe(SeClickAndOpen);
}

// ---- Buttons ----

bool GameForm::IsSelectedFit() const {
  // CheckLot has to come before GetChip, which is given valid cells alone here.
  return map_ != nullptr && map_->CheckLot(curCelPos_.X, curCelPos_.Y) && !IsOut(map_->GetChip(curCelPos_));
}

// The order of the list is the order on screen from left to right. A missing start cell is what
// offers START, so that button goes away once a start is chosen.
std::vector<int32_t> GameForm::GetBtnList() const {
  std::vector<int32_t> out;
  const bool noStart = buildStartPos_ == nullptr;
  const auto rotateOk = [&] {
    if (buildChipModel_ == nullptr) return false;
    if (IsSlopeType()) {
      const auto list = GetSlopeDirect(-1, -1);
      // A slope can be turned if more than one direction is open to it; with a single open
      // direction there is nothing to turn to.
      return list.has_value() && std::count(list->begin(), list->end(), true) > 1;
    }
    return buildChipModel_->isPossibleRotate();
  };
  switch (state_) {
    case STATE_BUILD: {
      if (buildChipModel_ == nullptr) break;
      const bool plane = buildChipModel_->shape_ == ChipModelData::SHAPE::PLANE;
      const bool nature = buildChipModel_->type_ == ChipModelData::TYPE::NATURE ||
                          buildChipModel_->type_ == ChipModelData::TYPE::DECORATION;
      // START is for things laid over a range: planes, and nature or decoration with haveNum_ of 2
      // or more. With haveNum_ 1 a decoration gets DECIDE without START.
      const bool range = plane || (nature && buildModel_ != nullptr && buildModel_->haveNum_ >= 2);
      if (range && noStart) out.push_back(BTN::START);
      out.push_back(BTN::DECIDE);
      if (rotateOk()) out.push_back(BTN::ROTATE);
      break;
    }
    case STATE_DESTROY:
      if (noStart) out.push_back(BTN::START);
      out.push_back(BTN::DECIDE);
      break;
    case STATE_REPLACE:
      out.push_back(BTN::DECIDE);
      // The other way round from building: here turning is offered after the start has been set.
      if (!noStart && buildChipModel_ != nullptr && buildChipModel_->isPossibleRotate()) out.push_back(BTN::ROTATE);
      break;
    case STATE_CHANGE_LAYER:
      if (changeLayerMode_ == CHANGE_LAYER_MODE::NONE) {
        out.push_back(BTN::UP);
        out.push_back(BTN::DOWN);
      } else {
        if (noStart) out.push_back(BTN::START);
        out.push_back(BTN::DECIDE);
      }
      break;
    case STATE_INVITE:
      out.push_back(BTN::DECIDE);
      break;
    case STATE_RESTORE_HOUSE:
      out.push_back(BTN::DECIDE);
      out.push_back(BTN::ROTATE);
      break;
    default:
      break;
  }
  return out;
}

// Until a start is set the buttons appear on fitting cells alone. Afterwards they stay while the
// cursor crosses unfit cells, except in STATE_REPLACE, which tests the cell throughout.
bool GameForm::IsBtnShown() const {
  if (buildStartPos_ == nullptr || state_ == STATE_REPLACE) return IsSelectedFit();
  return true;
}

bool GameForm::IsBuildBarDrawn() const {
  return state_ != STATE_MAIN && state_ != STATE_ANALYTICS && !isFocus_ && IsTop() && IsBtnShown();
}

void GameForm::DrawBuildBtn(Graphics& g) {
  if (!IsBuildBarDrawn()) return;
  const std::vector<int32_t> list = GetBtnList();
  const int32_t n = static_cast<int32_t>(list.size());
  if (n == 0) return;
  // Centres the row: buttons are 62 wide with gaps of 14. Three buttons take 214, so in a view 480
  // wide they start at 133, 209 and 285.
  int32_t x = viewW_ / 2 - (62 * n + 14 * (n - 1)) / 2;
  const int32_t y = viewH_ - 17 - (TouchFullScreenPad() ? 70 : 100);
  for (const int32_t b : list) {
    TouchDrawPackSeb(g, PACK::GAME, Res::RESGAME_SEB::BUILD_FRAME, b, static_cast<float>(x), static_cast<float>(y));
    DrawTextLayout(g, MyFormBase::LT(BTN_TEXT[static_cast<size_t>(b)]), static_cast<float>(x + 2),
                   static_cast<float>(y), 58, 34, 10, kTouchBlack, AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE,
                   true, 0);
    // The touch area starts 8 pixels outside the picture and is 78 wide against a step of 76, so
    // neighbours overlap by 2 pixels and leave no dead gap. It is registered while drawing, so a
    // hidden row registers nothing.
    GameView::AddTouch(g, BTN_TOUCH_ID[static_cast<size_t>(b)], x - 8, y - 8, 78, 50);
    x += 76;
  }
}

// Frame 0 points right and the numbers run clockwise on screen: 2 down, 4 left, 6 up. The 202.5 is
// half a turn plus half a sector, which centres each 45-degree sector on its direction. A target
// straight right gives 180 degrees, 382.5 / 45 = 8.5, sector 8, and the modulo makes it 0.
int32_t GameForm::GuideArrowFrame(int32_t cx, int32_t cy, int32_t tx, int32_t ty) {
  const double a = std::atan2(static_cast<double>(cy - ty), static_cast<double>(cx - tx)) * 180.0 / std::numbers::pi;
  const int32_t sector = static_cast<int32_t>(std::floor((a + 202.5) / 45.0));
  return ((sector % 8) + 8) % 8;
}

void GameForm::DrawCursorMain(Graphics& g) {
  if (isFocus_ || map_ == nullptr || state_ == STATE_USE_AREA_DEED) return;
  const bool inside = map_->CheckLot(curCelPos_.X, curCelPos_.Y);
  const bool fit = IsSelectedFit();
  // In the placement states the cursor mark is left out over a fitting cell and shown as a warning
  // over an unfit one.
  if (state_ != STATE_MAIN && fit) return;
  const AppData& app = AppData::GetInstance();
  // The reverse of the conversion in OnTouchCamera: a saved cursor at 450 with camX_ 400 and
  // scale_ 200 is drawn at 100.
  const int32_t cx = (app.SaveI(AppData::SAVEI_CURSOR_X) - camX_) * scale_ / 100;
  const int32_t cy = (app.SaveI(AppData::SAVEI_CURSOR_Y) - camY_) * scale_ / 100;
  TouchDrawPackSeb(g, PACK::COM, fit ? Res::RESCOM_SEB::CURSOR : Res::RESCOM_SEB::CURSOR_NO, 0, static_cast<float>(cx),
                   static_cast<float>(cy));
  if (inside) return;
  // The guide arrow towards the town's start cell and the notice.
  if (map_->mapData_ != nullptr && !map_->mapData_->pos_.IsNull() && map_->mapData_->pos_.Length() >= 2 &&
      map_->CheckLot(map_->mapData_->pos_[0], map_->mapData_->pos_[1])) {
    const MapChip& t = map_->GetChip(map_->mapData_->pos_[0], map_->mapData_->pos_[1]);
    const int32_t tx = (t.GetCenterX() - camX_) * scale_ / 100, ty = (t.GetCenterY() - camY_) * scale_ / 100;
    const int32_t frame = GuideArrowFrame(cx, cy, tx, ty);
    // The arrow stays within 30 pixels of the cursor on each axis: with cx 200, a target at 900
    // gives 230, while one at 210 is used as it is.
    const int32_t ax = std::clamp(tx, cx - 30, cx + 30), ay = std::clamp(ty, cy - 30, cy + 30);
    TouchDrawPackSeb(g, PACK::GAME, Res::RESGAME_SEB::ARW_GUIDE, frame, static_cast<float>(ax - 15),
                     static_cast<float>(ay - 15));
  }
  g.SetColor(kTouchBlack);
  g.DrawStringBold(MyFormBase::LT(u"町から離れています"), static_cast<float>(viewW_ / 2),
                   static_cast<float>(viewH_ / 2 + 50), static_cast<int32_t>(0xFFFFFFFFu),
                   AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE);
}

bool GameForm::IsBuildAssistBtnDrawn() const { return state_ != STATE_MAIN && !isFocus_ && IsTop(); }

void GameForm::DrawBuildAssistBtn(Graphics& g) {
  if (!IsBuildAssistBtnDrawn()) return;
  const AppData& app = AppData::GetInstance();
  const int32_t x = viewW_ - 32;
  // One seb serves both buttons: frames 0 to 2 are the modes below, and the view directions start
  // at 3, so rotate index 2 draws frame 5.
  TouchDrawPackSeb(g, PACK::GAME, Res::RESGAME_SEB::BUILD_ASSIST_BUTTON, app.SaveI(AppData::SAVEI_ROTATE_IDX) + 3,
                   static_cast<float>(x), 80);
  DrawTextLayout(g, MyFormBase::LT(u"ｶﾒﾗ向き"), static_cast<float>(x), 102, 32, 8, 8, kTouchBlack,
                 AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE, false, 0);
  GameView::AddTouch(g, GameView::ID_BUILD_ASSIST_BTN, x, 80, 32, 32, 1);
  // The clamp keeps a saved value outside 0 to 2 from indexing past kModes.
  const int32_t mode = std::clamp(app.SaveI(AppData::SAVEI_BUILD_ASSIST_BTN), 0, 2);
  static constexpr std::array<const char16_t*, 3> kModes = {u"表示", u"透過", u"非表示"};
  TouchDrawPackSeb(g, PACK::GAME, Res::RESGAME_SEB::BUILD_ASSIST_BUTTON, mode, static_cast<float>(x), 120);
  DrawTextLayout(g, MyFormBase::LT(kModes[static_cast<size_t>(mode)]), static_cast<float>(x), 142, 32, 8, 8,
                 kTouchBlack, AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE, false, 0);
  GameView::AddTouch(g, GameView::ID_BUILD_ASSIST_BTN, x, 120, 32, 32, 0);
}

}  // namespace ardel::game
