// The town screen: the form that shows the island town and makes it run. It
// is always in one of ten states; in the main state each logic pass runs the
// town's order of logic (the town driver) and the town lives, in the others
// the town stands still while the player places, removes or moves
// buildings. It renders the map into the static and dynamic layers of an
// off-screen picture through the draw list and stretches the picture to the
// zoom.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/forms/MyFormBase.h"
#include "game/map/Pos.h"
#include "game/state/TownDriver.h"
#include "game/town/DrawList.h"

namespace ardel::stage::ui {
class Offscreen;
}  // namespace ardel::stage::ui

namespace ardel::game {

class Map;
class MapChip;
class ChipModel;
class ChipModelData;

class GameForm : public MyFormBase, public TownDriver {
 public:
  static constexpr int32_t FORMID_GAME = 2;

  static constexpr int32_t STATE_MAIN = 0, STATE_BUILD = 1, STATE_DESTROY = 2, STATE_REPLACE = 3,
                           STATE_CHANGE_LAYER = 4, STATE_FOCUS = 5, STATE_USE_AREA_DEED = 6, STATE_INVITE = 7,
                           STATE_RESTORE_HOUSE = 8, STATE_ANALYTICS = 9;
  // The land-height state's mode.
  enum class CHANGE_LAYER_MODE : int32_t { NONE = -1, UP = 0, DOWN = 1, FLAT = 2 };
  struct BUILD_ASSIST_BTN {
    enum : int32_t { NONE = -1, NORMAL = 0, RENDER = 1, HIDE = 2 };
  };
  struct DRAW {
    enum : int32_t { DYNAMIC = 0, STATIC = 1 };
  };

  static constexpr int32_t SCALE_MIN = 50, SCALE_MAX = 200, PINCH_SCALE_HIDE_FRAME = 40, PINCH_SACLE_PADDING = 40,
                           CURSOR_HIDE_WAIT = 60, FOCUS_SPEED_DEF = 20;
  // Sheets of the game pack the renderer names.
  static constexpr int32_t RESGAME_SEB_BG_SEA = 17, RESGAME_SEB_CONSTRUCT_CHARA = 20;
  // Scaffolds of the chips pack by footprint size 0..3.
  static constexpr int32_t RESCHIPS_SEB_CONSTRUCTION_1X1 = 14, RESCHIPS_IMG_CONSTRUCTION_1X1 = 38;
  // The ground shown for a sea cell raised above the sea.
  static constexpr int32_t RAISED_SEA_MODEL = 22;

  // The view size in screen pixels; during the dynamic pass the visible
  // map-space size.
  static inline int32_t VIEW_W = 240, VIEW_H = 240;

  // A cell of the cell walk.
  struct CellLocation {
    int32_t Xi, Yi;
  };

  GameForm();
  ~GameForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  String ToString() override;

  // ---- States and frame loop ----
  bool ChangeState(int32_t state);
  bool isCurrentState(int32_t state) const { return state == state_; }
  void ResetOffscreen() { resetOffscreen_ = true; }
  bool IsProgressTime() const { return !isFocus_ && state_ == STATE_MAIN; }
  int32_t GetBuildAssistBtn() const;
  // Logic passes this frame: 2 in fast mode, else 1 (five times that with
  // the debug speed-up key held).
  static int32_t PassesPerFrame(bool fastMode, bool debugSpeedUp);

  // ---- Rendering ----
  // The size of the off-screen picture: large enough for the widest zoom.
  void GameScreenLayout(int32_t& width, int32_t& height) const;
  bool StaticRender(Graphics& g);
  bool RenderGameScreen(Graphics& g, stage::ui::Offscreen* offscreen);
  // The cells a pass visits: every cell for the static pass, the cells that
  // can appear in the view for the dynamic pass.
  void EnumerateCellLocations(int32_t draw, std::vector<CellLocation>& out) const;
  void InsertMapChip_Main(Graphics& g, int32_t offX, int32_t offY, int32_t draw, const std::vector<bool>* focusChips);
  void InsertPsnger(Graphics& g, int32_t offX, int32_t offY, const std::vector<bool>* focusChips);
  // The composition: the town picture stretched over the view.
  void DrawMain(Graphics& g);

  // The visible map-space size at the current zoom.
  int32_t GetGameWidth() const { return viewW_ * 100 / scale_; }
  int32_t GetGameHeight() const { return viewH_ * 100 / scale_; }
  int32_t GetScaleMin() const { return GetScaleMinSetting(); }
  // The zoom clamped into its limits; answers whether it changed.
  bool ClampScale();

  // ---- Camera and cursor ----
  int32_t GetScaleMinSetting() const;
  void SetScale(int32_t scale, bool save);
  void SetCameraPosition(int32_t x, int32_t y);
  void SetCursor(int32_t x, int32_t y);
  void ResetCursor();
  void InitCameraPosition_Main(int32_t xi, int32_t yi);
  // Selects the cell under the cursor point (cells behind raised land and
  // tall buildings included).
  void InitCursorPos();
  std::vector<POS> GetCurCel(const POS& pos, int32_t px, int32_t py) const;
  // The flick's carry of one frame in the main state without keys; true
  // when the camera moved.
  bool CarryFlick();
  // The map touch's gestures. `nowMs` is the touch's time; a wheel step is
  // always a new pinch gesture.
  void TypeDown();
  void TypeDrag(int32_t dx, int32_t dy, bool moveCursor);
  void TypeOn();
  void TypeClick(int32_t x, int32_t y);
  // Answers whether the finger's travel counted as a tap (it never does after a drag).
  bool TypeUp(int32_t dx, int32_t dy);
  void TypePinch(int32_t step, int64_t nowMs, bool wheel);
  float GetFocusDistance(int32_t x, int32_t y) const;
  void InitFocusSpeed(int32_t x, int32_t y);
  bool Focus(int32_t x, int32_t y, int32_t speed);
  void InitFocusPos(int32_t x, int32_t y);
  void InitFocusChip(int32_t xi, int32_t yi);
  bool OutOfScreen(int32_t x, int32_t y, int32_t w, int32_t h) const {
    return x + w < 0 || y + h < 0 || x > GetGameWidth() || y > GetGameHeight();
  }

  // ---- Placement ----
  static constexpr int32_t SeWarn = 64, SeBuild = 67, SeBuildPlane = 68, SeBuildStart = 69;
  static constexpr int32_t TOAST_BUILDING_MAX = 0, TOAST_CANNOT_BUILD = 1, TOAST_NO_MONEY = 2;
  void InitBuild();
  void StartBuild(std::shared_ptr<ChipModel> chipModel);
  bool IsCancel(const MapChip& chip) const;
  bool IsOut(const MapChip& chip) const;
  // The range from the start cell to the cell under the cursor.
  std::vector<POS> GetBuildPosList() const;
  void TouchEvent_Start();
  void TouchEvent_Build(const POS* cursorPos);
  void _build(const POS& pos, int32_t size, ChipModel& chipModel, int32_t price, int32_t flip, int32_t turn,
              bool isFinalize);
  void _buildNature(const std::vector<POS>& list, ChipModel& chipModel);
  // Asks before building over buildings; answers through the callback with
  // true for yes. Until the confirmation screen is joined, nothing is built.
  std::function<void(std::function<void(bool)>)> confirmBuild_;

  // The town's draw list, shared by both passes.
  static DrawList& GameObjects();

  // ---- Fields ----
  std::shared_ptr<stage::ui::Offscreen> offGameScreen_;
  bool resetOffscreen_ = false;
  int32_t frame_ = 0;
  int32_t frame2_ = 0;
  int32_t state_ = -1;
  int32_t select_ = 0, selected_ = 0, page_ = 0;
  int32_t camX_ = 0, camY_ = 0;
  std::shared_ptr<Map> map_;
  int32_t mapIdx_ = 0;
  int32_t scale_ = 100;
  int32_t pinchScaleValue_ = 120;
  int32_t pinchScaleFrame_ = PINCH_SCALE_HIDE_FRAME;
  bool isPinch_ = false;
  int32_t scaleMin_ = SCALE_MIN, scaleMax_ = SCALE_MAX;
  POS curCelPos_{-1, -1};
  bool outrange_ = true;
  int32_t cursorHideWait_ = 0;
  ChipModelData* buildChipModel_ = nullptr;
  std::shared_ptr<ChipModel> buildModel_;
  int32_t buildFlip_ = 0, buildTurn_ = 0;
  std::shared_ptr<POS> buildStartPos_;
  std::vector<POS> buildPosList_;
  bool isFocus_ = false;
  std::shared_ptr<std::vector<POS>> focusChipList_;
  bool hasFocusBuildingList_ = false;
  std::vector<POS> curCelPosList_;
  std::vector<std::array<int32_t, 2>> touchCameraPoint_;
  float touchCameraSpeedX_ = 0, touchCameraSpeedZ_ = 0;
  float touchCameraDecimalX_ = 0, touchCameraDecimalZ_ = 0;
  bool touchDragCamera_ = false, isCameraDragging_ = false, touchCursorRevision_ = false;
  int64_t lastPinchTime_ = 0;
  std::shared_ptr<POS> focusPos_;
  int32_t focusSpeed_ = FOCUS_SPEED_DEF;
  // The view size in screen pixels (the game view's, refreshed every pass).
  int32_t viewW_ = 240, viewH_ = 240;
  // Whether the screen is the top form; by default asks the form manager.
  std::function<bool()> isTopForm_;
  // Passes counted by the per-pass work (the town's advance ran).
  int32_t townPasses_ = 0;
  // The land-height state's mode (set by the build menu after the state change).
  CHANGE_LAYER_MODE changeLayerMode_ = CHANGE_LAYER_MODE::NONE;

 protected:
  void UpdateTown() override;

 private:
  bool IsTop() const;
  void RefreshViewSize();
  // One logic pass of the screen.
  void LogicPass();
  std::vector<bool> BuildFocusSet() const;
  // The map, the pass's state and the time zone for the draw list.
  void PrepareDrawList();

  std::vector<CellLocation> cells_;
  std::vector<const void*> covering_;
  std::vector<bool> focusSet_;
};

}  // namespace ardel::game
