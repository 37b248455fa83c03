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
#include <span>
#include <vector>

#include "game/forms/MyFormBase.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/Pos.h"
#include "game/state/AppSounds.h"
#include "game/state/TownDriver.h"
#include "game/town/DrawList.h"
#include "game/town/services/TownHudServices.h"

namespace ardel::stage::ui {
class Offscreen;
}  // namespace ardel::stage::ui

namespace ardel::game {

class Map;
class MapChip;
class ChipModel;
class ChipModelData;
class Psnger;
class MapBuilding;
class BackupHouse;
class RebuildingData;
class PreCitizen;
class Citizen;

// The sounds it plays are the game's named sounds (AppSoundIds).
class GameForm : public MyFormBase, public TownDriver, public AppSoundIds {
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
  // Tops up what the town keeps ahead for the walkers coming while it is
  // open (a fade's picture, steps, goals, coins), as its start does; a town
  // that took in many walkers at once has used them.
  void ReadySpares();
  // The notices' sources translated and room for their texts with a count.
  void ReadyNotices();
  // The most balloons the town's picture can show at once: one for each
  // walker the town has room for (a speaking walker's), and for each
  // building its warning, its combination, its lot's balloon and its
  // staff's bows, with the three of a building being placed.
  size_t BalloonsShownMost() const;
  // The part of it the town's logic takes from: the walkers' steps, goals,
  // lists, coins and pop-ups, the residents' records and the maps' room.
  static void ReadyLogicSpares();
  // Hands `g` the town's shared picture pages (enabled as sharePicturePages_ says).
  static void UsePicturePages(Graphics& g);
  // Takes the top bar's pictures into the town's pages before anything else
  // drawn over the town (the figures of the screens it opens first) fills
  // them: the bar draws in every frame, between pictures of the first page.
  void GatherTopBarPictures();
  bool IsProgressTime() const { return !isFocus_ && state_ == STATE_MAIN; }
  // A screen came on top of the town: the flick's drift stops.
  void OnTopFormChangedToSubForm();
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
  // The distribution map: a level tile on every open land cell, coloured by
  // the value of the shown kind of the building standing there, and the
  // buildings over it unless they are hidden.
  void InsertAnalytics(Graphics& g, int32_t offX, int32_t offY);
  // The level tile of a building on the distribution map, 0..9, for the
  // shown kind: its bonus of that kind by hundreds, or its yearly sales by
  // fifties; 0 without a building.
  int32_t AnalyticsLevel(MapBuilding* building) const;
  // The composition: the town picture stretched over the view, the sky,
  // the controls, the panels, the pop-ups, the notices and the top bar.
  void DrawMain(Graphics& g);
  // Text in a box (AppDraw's), 4 sizes larger for Thai single lines while
  // the town screen is the top form.
  static void DrawTextLayout(Graphics& g, const String& text, float x, float y, float w, float h, int32_t size,
                             int32_t color, int32_t anchor, bool isTextLayout, int32_t linespace);
  // The zoom readout of debug builds while pinching and shortly after.
  void DrawPinchScaleForDebug(Graphics& g, int32_t x, int32_t y);
  // The debug listing's 13 lines (label and value).
  std::vector<String> DebugLines() const;
  // The notices at the bottom left, lowest first (texts; a running tutorial
  // is drawn by itself below them). The texts are kept from frame to frame
  // and made again only when a count they show or the language changes.
  std::span<const String> NoticeTexts() const;
  // The y of the lowest notice line.
  int32_t NoticeBaseY() const;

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
  // The cells under the cursor point (px, py) near `pos`, into `out` (its
  // room kept between frames).
  void GetCurCel(const POS& pos, int32_t px, int32_t py, std::vector<POS>& out) const;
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
  // The pinch's mapping from its value to the zoom: the value itself up to
  // 100, the value less the dead zone above it (100 to 140 all mean 100 %).
  static int32_t PinchZoom(int32_t value);
  // The pinch value a zoom stands for when none was kept: the mapping's
  // inverse (a zoom above 100 % lies the dead zone above it).
  static int32_t PinchValueOf(int32_t zoom);
  float GetFocusDistance(int32_t x, int32_t y) const;
  void InitFocusSpeed(int32_t x, int32_t y);
  bool Focus(int32_t x, int32_t y, int32_t speed);
  void InitFocusPos(int32_t x, int32_t y);
  void InitFocusChip(int32_t xi, int32_t yi);
  bool OutOfScreen(int32_t x, int32_t y, int32_t w, int32_t h) const {
    return x + w < 0 || y + h < 0 || x > GetGameWidth() || y > GetGameHeight();
  }

  // ---- Placement ----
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
  // true for yes (by default the yes/no dialog 0 above the town screen).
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

  // ---- Panels (made by the HUD and the screens, TownHudServices) ----
  std::shared_ptr<TownTopBar> mainTopBarSub_;
  std::shared_ptr<TownSky> backGroundSub_;
  std::shared_ptr<TownBottomBar> mainBtmBarSub_;
  std::shared_ptr<TownBuildInfoPanel> uiBuildInfoSub_;
  std::shared_ptr<TownHudPanel> uiReportSub_;
  std::shared_ptr<TownHudPanel> uiTownRankUpReportSub_;
  std::shared_ptr<TownHudPanel> uiInviteSub_;
  // Makes the top bar and the sky anew (entering a state).
  void InitPanels();
  // One logic pass of every present panel and the panels that follow the
  // selected cell.
  void UpdatePanels();

  // ---- Walker following ----
  bool isFocusPsnger_ = false;
  std::shared_ptr<Psnger> focusPsnger_;
  int32_t focusWait_ = 0;
  // The debug view (off in this build; tests switch it on).
  static inline bool viewDbg_ = false;
  // The town screen that was initialised last (none once it finished).
  static inline GameForm* current_ = nullptr;
  // Whether the town picture's pack pictures share texture pages (one
  // texture for the buildings, the ground and the walkers, so that their
  // quads draw as one GL draw per material); off, each picture draws from
  // its own texture, as tests compare.
  static inline bool sharePicturePages_ = true;
  // The pages' atlas slots and size: two pages of 2048 hold every picture
  // a grown town shows.
  static constexpr int32_t PICTURE_PAGE_FIRST = 48, PICTURE_PAGE_COUNT = 2, PICTURE_PAGE_SIZE = 2048;

  // ---- Touch dispatch and buttons ----
  struct BTN {
    enum : int32_t { ROTATE = 0, DECIDE = 1, START = 2, UP = 3, DOWN = 4, ADD_LAND = 5, REMOVE_LAND = 6 };
  };
  static const std::array<const char16_t*, 7> BTN_TEXT;
  static constexpr std::array<int32_t, 7> BTN_TOUCH_ID = {36, 35, 37, 39, 40, 41, 42};
  // False when the touch was consumed.
  bool OnTouchEvent(stage::surface::TouchEvent& e) override;
  void OnTouchCamera(int32_t type, int32_t value, stage::surface::TouchEvent& e);
  bool OnTouchEventMain(stage::surface::TouchEvent& e);
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  std::vector<int32_t> GetBtnList() const;
  // Whether the placement buttons show (the decide's condition).
  bool IsBtnShown() const;
  // Whether the placing bar is drawn this frame (the town on top).
  bool IsBuildBarDrawn() const;
  void DrawBuildBtn(Graphics& g);
  void DrawCursorMain(Graphics& g);
  // Whether the build-assist buttons (the view turn and the assist mode)
  // are drawn this frame.
  bool IsBuildAssistBtnDrawn() const;
  void DrawBuildAssistBtn(Graphics& g);
  void TouchEvent_BuildAssistBtn(stage::surface::TouchEvent& e);
  // A build-assist button's action: 1 turns the view, 0 switches the mode.
  void ButtonEvent_BuildAssistBtn(int32_t value);
  // A tap at the selected cell (the bottom bar's open button).
  void ExecuteClickEvent();
  void ExecuteClickEvent(const POS& old);
  void ExecuteTouchEventBuilding(const std::shared_ptr<MapBuilding>& building);
  std::vector<std::shared_ptr<MapBuilding>> GetCursorBuildingList() const;
  // How many buildings GetCursorBuildingList would list (drawn each frame,
  // so counted without a list).
  int32_t CursorBuildingCount() const;
  template <class Found>
  void ForEachCursorBuilding(Found&& found) const;
  // The guide arrow's frame from the cursor's screen point towards the town's.
  static int32_t GuideArrowFrame(int32_t cx, int32_t cy, int32_t tx, int32_t ty);
  // Stops following a walker.
  void FocusReset();
  // Opens the building's own screen; answers whether one opened (the map's).
  std::function<bool(MapBuilding&)> openBuilding_;
  // Picks one of several buildings under the cursor, answering through the
  // callback (the building list screen); unset: the front one.
  std::function<void(std::vector<std::shared_ptr<MapBuilding>>, std::function<void(std::shared_ptr<MapBuilding>)>)>
      selectBuilding_;
  bool keepStateAfterFocus_ = false;
  // The land-height state's mode (set by the build menu after the state change).
  CHANGE_LAYER_MODE changeLayerMode_ = CHANGE_LAYER_MODE::NONE;
  // Turns the view a quarter, keeping the selected and the start cell.
  void Rotate();
  // The cursor keys' step for the held keys after `pressCount` frames.
  static std::array<int32_t, 2> KeyStep(int32_t keys, int32_t pressCount);
  // One frame of the cursor keys (canvas key bits) or, in the main state
  // without a key, of the flick; true when the cursor moved.
  bool MoveCursor(int32_t keys);
  // The frame's cursor work: the cell under it, the select key, the glide,
  // the keys and the flick.
  void UpdateCursorFrame();
  // The r key: "回転" of the placing bar, where that button is drawn.
  void RotateByKey();
  // The t and v keys: the build-assist buttons, where they are drawn.
  void BuildAssistByKeys();
  int32_t cursorPressCnt_ = 0;

  // ---- Placement buttons and orientation ----
  // The buttons act on a click only; each answers 0.
  int32_t TouchEvent_Decide(int32_t type);
  int32_t TouchEvent_Start(int32_t type);
  int32_t TouchEvent_Rotate(int32_t type);
  // The selected cell fits the action (inside the grid and IsOut false).
  bool IsSelectedFit() const;
  // Per direction whether a slope fits at the cell ((-1, -1): the selected
  // cell); none outside the build or moving states or without a type, empty
  // for a type that is not a slope or a cell outside the grid.
  std::optional<std::array<bool, 4>> GetSlopeDirect(int32_t xi, int32_t yi) const;
  bool IsSlopeType() const;
  void CheckSlopeDirect(const POS* pos);
  bool CheckDirect(const std::array<bool, 4>& list, int32_t direct);
  void ChangeDirect(int32_t direct, bool playSe);
  POS directPos_{-1, -1};
  // The buildings paired with the first combination of the placed type
  // whose group matches theirs (by base cell), for the preview's marks.
  std::vector<std::pair<std::shared_ptr<MapBuilding>, int32_t>> buildingToCombinations_;
  int32_t matchingNum_ = 0;
  void SetBuildChip(std::shared_ptr<ChipModel> chipModel, const POS* excludePos);

  // ---- Removal, moving, land height, invitations, remembered houses ----
  // How the move state was entered.
  enum class REPLACE_TYPE : int32_t { NORMAL = 0, DIRECT = 1, REBUILD = 2 };
  static constexpr int32_t DIALOG_BUILD_OVER = 0, DIALOG_PICK_UP_APPLICANTS = 7;
  // Money per cell of a land change: raising from layer i (sea at i, land at
  // i + 1), lowering from layer i, and levelling.
  static constexpr std::array<int32_t, 5> CHANGE_LAYER_UP_COSTS = {20, 5, 10, 30, 50};
  static constexpr std::array<int32_t, 5> CHANGE_LAYER_DOWN_COSTS = {10, 2, 2, 2, 2};
  static constexpr int32_t CHANGE_LAYER_FLAT_COST = 20;
  void TouchEvent_Destroy();
  void TouchEvent_Replace(const POS& cursorPos, const MapChip& cursorChip);
  void _replace(const POS& pos, ChipModelData& chipModel, const RebuildingData* rebuildingData, int32_t flip,
                int32_t turn, const POS& oldPos, int32_t oldSize);
  // The rebuilding screen's hand-over after it entered the move state.
  void StartRebuild(const POS& pos, std::shared_ptr<ChipModel> chipModel, std::shared_ptr<RebuildingData> data);
  void TouchEvent_ChangeLayer(const POS& cursorPos, const MapChip& cursorChip);
  int32_t GetChangeLayerCost(CHANGE_LAYER_MODE mode) const;
  int32_t GetChangeLayerCost() const { return GetChangeLayerCost(changeLayerMode_); }
  void TouchEvent_Invite(const POS& cursorPos);
  void TouchEvent_RestoreHouse(const POS& cursorPos);
  void _restoreBkHouse(std::shared_ptr<BackupHouse> bkHouse, const POS& pos);
  REPLACE_TYPE replaceType_ = REPLACE_TYPE::NORMAL;
  std::shared_ptr<RebuildingData> rebuildingData_;
  std::shared_ptr<BackupHouse> bkHouse_;
  std::shared_ptr<PreCitizen> invitePreCitizen_;
  // Asks with the yes/no dialog of the dialog table, answering true for yes
  // (by default the dialog pushed above the town screen).
  std::function<void(int32_t, std::function<void(bool)>)> confirm_;

  // ---- Build and selection preview ----
  static constexpr int32_t COLOR_BLUE = static_cast<int32_t>(0xff0c45fbu),
                           COLOR_WARN_RED = static_cast<int32_t>(0xffff3838u);
  // Part `part` of a frame (wrapped to the sheet) of sheet `sebId` of the
  // game (`chips` false) or chips pack, with the pack's picture `imgId` (-1:
  // the part's own), at (x, y).
  static void DrawPackPart(Graphics& g, bool chips, int32_t sebId, int32_t imgId, int32_t frame, int32_t part, float x,
                           float y);
  // The same from any pack.
  static void DrawPackPart(Graphics& g, LayoutResourceServices::PACK pack, int32_t sebId, int32_t imgId, int32_t frame,
                           int32_t part, float x, float y);
  // What a cell of the current drag shows: the cell and its selection frame.
  struct DragFrame {
    POS pos;
    int32_t frame;
  };
  std::vector<DragFrame> GetBuildPosFrames() const;
  // The price shown at the cursor in the build state and whether it shows in
  // red (more than the money); none for a type that shows no price.
  struct PriceLabel {
    int64_t cost;
    bool red;
  };
  std::optional<PriceLabel> GetBuildPriceLabel() const;
  // The stock left shown at the cursor for a stocked type ("x<n>").
  int32_t GetBuildStockLeft() const;
  int32_t GetPreMatchingNum(const ChipModelData& modelData) const;
  void _renderDrawSelectFrame(Graphics& g, int32_t xi, int32_t yi, int32_t size, int32_t offX, int32_t offY,
                              int32_t frame, bool center, bool checkBuilding, bool checkFloor, bool isRenderMode,
                              bool checkScreen);
  void RenderDrawBuildPosList(Graphics& g, int32_t offX, int32_t offY);
  void RenderDrawSelectBuildChip(Graphics& g, int32_t offX, int32_t offY);
  // The label at the cursor (a price, "無料" or the stock left): the town's
  // render pass finds it and its point; the screen pass draws it over the
  // cursor, the entrance arrows and the footprint, right of the cursor's
  // picture and of the arrows where it would meet them.
  struct PlacingLabel {
    enum class KIND : int8_t { MONEY, FREE, STOCK } kind;
    int64_t value;
    bool red;
    float x, y;                    // in the town's picture
    float drawnX = 0, drawnY = 0;  // where it was drawn last, on the screen
  };
  std::optional<PlacingLabel> placingLabel_;
  std::vector<std::pair<float, float>> placingArrows_;  // the entrance arrows' points, in the town's picture
  std::vector<std::array<float, 4>> placingBoxes_;      // what the price steps past, kept from draw to draw
  void DrawPlacingLabel(Graphics& g);
  void _renderDrawSelectBuild(Graphics& g, const MapChip& chip, const ChipModelData& model, int32_t offX, int32_t offY,
                              int32_t flip, int32_t turn);

  // ---- Map overlays ----
  void RenderDrawMapChip(Graphics& g, int32_t offX, int32_t offY);
  // Where the heads of a head list go: the x of each shown head's frame.
  std::vector<int32_t> HeadListX(int32_t count, int32_t x) const;
  // The top-left corner, in the town's picture, of the applicants' box over
  // the house whose cell centre is at (v, w) there, kept whole in the view
  // below the top bar.
  std::pair<float, float> ApplicantBoxAt(int32_t v, int32_t w) const;
  void _drawHeadList(Graphics& g, const MapBuilding& building, const ArenaList<String>& citizenIdList, int32_t x,
                     int32_t y);
  // A head of a head list: the resident's, or the walker's of that id (none
  // when neither is found), put in headMarks_; DrawHeadMarks draws those.
  struct HeadMark {
    int32_t dataId, age, frame;
    bool resident, sleeping;
    // The head's top and hair (CitizenData::FigureTint), as it walks.
    int32_t tint = 0;
    int32_t condition = 0, conditionMax = 0;
  };
  void AddHeadMark(const String& id);
  void DrawHeadMarks(Graphics& g, const MapBuilding& building, int32_t x, int32_t y);
  // The heads of the list being drawn (kept between frames: no allocation).
  std::vector<HeadMark> headMarks_;
  // Opens the tapped building's screen by class name; the hooks' default.
  bool OpenBuildingScreen(MapBuilding& building);
  // Whether a building shows the no-road balloon: it has no road, or the
  // building being placed would cover every front cell it has.
  bool NoRoadBalloon(const MapBuilding& building, bool hasRoad) const;
  // The signs over a finished facility in the main state: the farm plot's
  // and the school's, the town hall's mission balloon, the closed sign.
  void FacilityMarks(Graphics& g, const MapBuilding& building, int32_t v, int32_t w);
  // Sets openBuilding_ and selectBuilding_ to the screens by class name.
  void InstallBuildingHooks();
  // The status drawers over a building's base cell (x, y).
  void DrawReservationWedding(Graphics& g, int32_t x, int32_t y, const std::vector<std::shared_ptr<Citizen>>& citizens);
  void DrawCoupleList(Graphics& g, int32_t x, int32_t y, int32_t num);
  void DrawParkMeeting(Graphics& g, int32_t x, int32_t y, const std::vector<std::shared_ptr<Citizen>>& citizens);
  void DrawPlantZone(Graphics& g, int32_t x, int32_t y, bool isHarvest);
  void DrawSchool(Graphics& g, int32_t x, int32_t y, bool isComplete);
  void DrawRecruiting(Graphics& g, int32_t x, int32_t y);
  void DrawPTransport(Graphics& g, int32_t x, int32_t y, int32_t num);
  // The couples whose wedding is under way and who may marry now.
  static int32_t GetPossibleMarryCoupleNum(const Map& map);
  // The marks of a finished facility that come before the closed sign: the
  // wedding hall's, the park's, the gauges and signs of farm plots and
  // schools, the town hall's balloon and the mail box.
  void FacilityStatus(Graphics& g, const MapBuilding& building, int32_t v, int32_t w);
  // Staff wanted over a facility without staff.
  void StaffWanted(Graphics& g, const MapBuilding& building, int32_t v, int32_t w, bool hasRoad);
  // A transport building's closed sign and its passengers out.
  void TransportMarks(Graphics& g, const MapBuilding& building, int32_t v, int32_t w);
  // A tree's harvest, ready to take.
  void HarvestMark(Graphics& g, const MapBuilding& building, int32_t v, int32_t w);
  // The followed walker's destinations.
  void TrackingMark(Graphics& g, const MapBuilding& building, int32_t v, int32_t w);
  // The combination icons while placing or moving.
  void MatchingMarks(Graphics& g, const MapBuilding& building, int32_t v, int32_t w);
  // A cell's own: the area-opening builder and the cell effect.
  void CellMarks(Graphics& g, const MapChip& chip, int32_t v, int32_t w);
  // The coins flying off a cell.
  void DrawCoins(Graphics& g, const MapChip& chip, int32_t offX, int32_t offY);
  // The cell's balloon while its time runs.
  void DrawFuki(Graphics& g, const MapChip& chip, int32_t offX, int32_t offY);
  // The level-up and bonus pop-ups floating over a building.
  void DrawEffectPopUPList(Graphics& g, const MapBuilding& building, int32_t x, int32_t y);
  // The rebuilds a building of the type would be offered at the cursor.
  int32_t GetPreviewRebuildNum(const ChipModelData& model) const;
  // The area-opening builder (its animation and the area it opens).
  bool viewConstructer_ = false;
  int32_t constructerFrame_ = 0;
  int32_t destroyAreaId_ = -1;
  // Frames left after the area opened until the screen returns to its main state.
  int32_t waitFrame_ = 0;
  static constexpr int32_t AREA_OPEN_WAIT = 20;
  // The area-deed mode on area `areaIndex` of the town map: the camera
  // glides to the area's position, where the builder opens it.
  void WidenArea(int32_t areaIndex);
  // One frame of the opening once the camera has arrived; true on the frame
  // it ends (the screen is back in its main state).
  bool UpdateAreaOpening();
  // The builder's last frame: it plays its animation twice, less the ends.
  static int32_t AreaOpeningEnd();
  // The buildings of the followed walker's business.
  std::vector<std::shared_ptr<MapBuilding>> focusBuildingList_;
  // The camera focus that other screens start: on a building, the focus
  // state on its base cell (the camera glides there and the screen returns
  // to its main state); on a walker, the main state following it.
  void StartFocusBuilding(const MapBuilding& building);
  void StartFocusPsnger(const std::shared_ptr<Psnger>& psnger);
  // The event rows' camera and invitation: the invite mode for the
  // prospective resident of that record (the town becomes the current form);
  // the focus on the first building of the type on the town map (likewise);
  // the camera on the first walker of kind 0 (a resident with an aura), 1 (a
  // resident baby), 2 (a prospective resident showing its gauge, followed
  // from the main state) or 3 (a resident whose last route search failed),
  // false when none matches.
  void InviteByScript(int32_t citizenId);
  void CameraChip(int32_t chipModelId);
  bool CameraHumanEvent(int32_t kind);
  // Follows the walker: the camera glides to its head point and then
  // follows it every frame until it leaves the town's walkers, the back
  // key or the release button stops it, or the state changes.
  void InitFocusPsnger(const std::shared_ptr<Psnger>& psnger);
  // One frame of following a walker (nothing when none is followed).
  void UpdateFollowing();
  // Stops following a walker once the camera is with it; false otherwise.
  bool ProcessBackKey() override;
  // ---- Soft keys ----
  // The soft-key texts shown per state (left, right; empty for none).
  static std::array<std::array<const char16_t*, 2>, 10> SoftLabelsOf();
  // Shows the state's soft keys while the town is the top form (a state
  // entered under another screen shows them once that screen has closed).
  void SetStateSoftLabels();
  // One frame of the state's soft keys while the town is the top form; true
  // when one acted.
  bool UpdateSoftKeys();
  // The distribution map's value and its names.
  struct ANALYTICS_TYPE {
    enum : int32_t { LAND_PRICE = 0, POPULAR = 1, COMFORTABLE_LIVING = 2, SALES = 3, MAX = 4 };
  };
  static const std::array<const char16_t*, 4> ANALITICS_NAME;
  int32_t analyticsType_ = ANALYTICS_TYPE::LAND_PRICE;
  // The land-height bar's text: the cost of the change of the current mode.
  String ChangeLayerCostText() const;

 protected:
  void UpdateTown() override;
  // A new morning, evening or night redraws the static layer (the afternoon
  // looks as the morning).
  void FinalExecuteTimeZoneEvent() override;
  // The season report's banner, shown in the main state until it ends.
  void ShowReportBanner() override;
  // A newly made rank-up banner replaces the one held.
  void ShowRankUpReport() override;

 private:
  bool IsTop() const;
  void RefreshViewSize();
  // The town picture's builders last made ahead (see RenderGameScreen).
  stage::ui::MeshManager* readiedBuilders_ = nullptr;
  // One logic pass of the screen.
  void LogicPass();
  std::vector<bool> BuildFocusSet() const;
  // The map, the pass's state and the time zone for the draw list.
  void PrepareDrawList();

  // NoticeTexts' texts and the counts and language they were made for; the
  // texts are made again in their own room when a count changes.
  struct Notices {
    int32_t waiting = -1, applied = -1, language = -1;
    NumberedText waitingText{u"空き地が<0>軒足りません"}, appliedText{u"入居希望がある家が<0>軒あります"};
    std::array<String, 2> texts;
    size_t shown = 0;
  };
  mutable Notices notices_;
  std::vector<CellLocation> cells_;
  std::vector<const void*> covering_;
  std::vector<MapBuilding*> holders_;  // the distribution map's first building by cell
  std::vector<int8_t> shoreKinds_;     // the walk's sea and land answers, by cell
  std::vector<bool> focusSet_;
};

}  // namespace ardel::game
