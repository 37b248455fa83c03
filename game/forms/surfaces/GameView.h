// The game's main touch surface. While the top screen draws it registers
// touch rectangles here through the static AddTouch overloads: each is
// tagged with a component id (the kind of control) and a touch value,
// widened by the kind's margins, clipped to the screen and split against
// overlapping neighbours; some kinds draw their control in the same call.
// At the end of registration the view adds the scroll buttons around scroll
// lists and the marker-clearing component and draws the selection markers.
// On the next frame it turns the touch events of those rectangles into
// canvas keys or touch values of the top screen (GameViewDispatch.cpp), and
// its Draw draws the form stack, the toasts and the debug overlays.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/form/surface/SurfaceBase.h"
#include "framework/graphics/Font.h"

namespace ardel::stage::ui {
class Image;
class Seb;
}  // namespace ardel::stage::ui
namespace ardel::stage::util {
class JarInflater;
}

namespace ardel::surface {

using stage::surface::TouchComponent;
using stage::surface::TouchComponentRef;
using stage::surface::TouchEvent;
using stage::surface::TouchOption;
class TouchEffect;

class GameView : public stage::surface::SurfaceBase {
 public:
  using FormBase = stage::form::FormBase;
  using ImageRef = std::shared_ptr<stage::ui::Image>;
  using OptionRef = TouchOption::Ref;

  // ---- component ids ----
  static constexpr int32_t ID_CUSTOM_1 = 0, ID_DLGPAGE = 1, ID_DLGCMD = 2, ID_DLGSEL = 3, ID_KEYCLICK = 4,
                           ID_KEYPRESS = 5, ID_KEYDOWN = 6, ID_KEYUP = 7, ID_KEYENTER = 8, ID_SUBMENU = 9, ID_LIST = 10,
                           ID_SLIST = 11, ID_VSCROLLBAR = 12, ID_VSCROLLBTN = 13, ID_VSCROLLBAR2 = 14,
                           ID_VSCROLLBAR3 = 15, ID_UNMARKER = 16, ID_CAMERA = 17, ID_ARROW = 18, ID_TRACKBAR = 19,
                           ID_PLUS = 20, ID_MINUS = 21, ID_OVER = 22, ID_ARROWPRESS = 23, ID_ARROWPRESS_L = 24,
                           ID_ARROWPRESS_R = 25, ID_NOTES = 26, ID_NEXT = 27, ID_PREV = 28, ID_DLGSEL2 = 29,
                           ID_PLUS2 = 30, ID_MINUS2 = 31, ID_DLGSEL3 = 32, ID_DEBUG_PAGE_KEY = 33, ID_DEBUG_KEY = 34,
                           ID_DECIDE = 35, ID_ROTATE = 36, ID_START = 37, ID_BUILD_ASSIST_BTN = 38, ID_UP = 39,
                           ID_DOWN = 40, ID_ADD_LAND = 41, ID_REMOVE_LAND = 42, ID_FOCUS_RESET = 43, ID_MAINMENU = 44,
                           ID_COUNT = 45;
  // ---- touch value types (high 16 bits) ----
  static constexpr int32_t VALUE_KEY = 0x10000, VALUE_SELECT = 0x20000, VALUE_SELMENU = 0x30000, VALUE_SCROLL = 0x40000,
                           VALUE_BUILDCATEGORY = 0x50000, VALUE_QUALITY = 0x60000, VALUE_GAMESPEED = 0x70000,
                           VALUE_BGM_VOLUME = 0x80000, VALUE_SE_VOLUME = 0x90000, VALUE_CURRENCY = 0xA0000,
                           VALUE_ORIENTATION = 0xB0000, VALUE_MAIN_MENU_SELECT = 0xC0000,
                           VALUE_SUB_MENU_SELECT = 0xD0000, VALUE_RACK = 0xE0000, VALUE_PLUS = 0xF0000,
                           VALUE_MINUS = 0x100000, VALUE_SELECT2 = 0x110000;
  // ---- key ids (bit numbers of the canvas key mask) ----
  static constexpr int32_t KEYID_0 = 0, KEYID_9 = 9, KEYID_ASTERISK = 10, KEYID_POUND = 11, KEYID_LEFT = 16,
                           KEYID_UP = 17, KEYID_RIGHT = 18, KEYID_DOWN = 19, KEYID_SELECT = 20, KEYID_SOFT1 = 21,
                           KEYID_SOFT4 = 24, KEYID_USER1 = 25, KEYID_USER6 = 30;
  static constexpr int32_t KEY_SELECT = 0x100000, KEY_LEFT = 0x10000, KEY_RIGHT = 0x40000;

  // ---- textures ----
  static constexpr int32_t T_IMG = 0, T_X = 1, T_Y = 2, T_U = 3, T_V = 4, T_W = 5, T_H = 6;
  static constexpr int32_t TEX_LEFT_ARW = 0, TEX_RIGHT_ARW = 1, TEX_LEFT_ARW_L = 2, TEX_RIGHT_ARW_L = 3, TEX_MINUS = 4,
                           TEX_PLUS = 5, TEX_MINUS_L = 6, TEX_PLUS_L = 7, TEX_MARKER_LEFT = 8, TEX_MARKER_CENTER = 9,
                           TEX_MARKER_RIGHT = 10, TEX_TRACK_BAR = 11, TEX_NOTES = 12;
  static constexpr std::array<const char16_t*, 2> FILENAMES{u"buttoneffect.png", u"notes.png"};
  static constexpr std::array<int32_t, 2> IMAGE_WIDTH{128, 63};
  static constexpr std::array<std::array<int32_t, 7>, 13> TEXTURES{{
      {0, -5, -8, 0, 57, 15, 20},
      {0, -4, -8, 15, 57, 15, 20},
      {0, -9, -12, 31, 57, 20, 26},
      {0, -6, -12, 52, 57, 20, 26},
      {0, -11, -11, 1, 85, 22, 21},
      {0, -11, -11, 24, 85, 22, 21},
      {0, -14, -14, 47, 85, 28, 28},
      {0, -14, -14, 76, 85, 28, 28},
      {0, 0, 0, 70, 1, 7, 26},
      {0, 0, 0, 78, 1, 8, 26},
      {0, 0, 0, 87, 1, 7, 26},
      {0, -2, -13, 73, 57, 9, 23},
      {1, 0, 0, 0, 0, 63, 22},
  }};
  // ---- per-id touch parameters: margins left, right, top, bottom; collision; screen clip ----
  static constexpr int32_t TPARAM_LEFT = 0, TPARAM_RIGHT = 1, TPARAM_TOP = 2, TPARAM_BOTTOM = 3, TPARAM_COLLISION = 4,
                           TPARAM_SCREEN = 5;
  static const std::array<std::array<int32_t, 6>, ID_COUNT>& TOUCHPARAMS();

  // ---- instance and set-up ----
  static std::shared_ptr<GameView> GetInstance();
  // The instance when it was made already, else none.
  static std::shared_ptr<GameView> PeekInstance();
  GameView();
  ~GameView() override;
  // Loads the view's pictures from the archive; a missing entry stays none.
  static void Load(stage::util::JarInflater& jar);
  static const ImageRef& Image(int32_t index) { return images_.at(static_cast<size_t>(index)); }
  static void SetImage(int32_t index, ImageRef image) { images_.at(static_cast<size_t>(index)) = std::move(image); }
  // The pad's soft-key column in game units (pad overlapping only).
  int32_t GetSideSoftWidth();

  // ---- registration ----
  static TouchComponentRef AddTouch(int32_t id) { return AddTouch(id, 0, nullptr); }
  static TouchComponentRef AddTouch(int32_t id, int32_t value) { return AddTouch(id, value, nullptr); }
  static TouchComponentRef AddTouch(int32_t id, const OptionRef& opt) { return AddTouch(id, 0, opt); }
  static TouchComponentRef AddTouch(int32_t id, int32_t value, const OptionRef& opt);
  static TouchComponentRef AddTouch(Graphics& g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                                    int32_t value = 0, const OptionRef& opt = nullptr);
  static TouchComponentRef AddTouch(Graphics& g, int32_t id, const ImageRef& img, int32_t x, int32_t y, int32_t u,
                                    int32_t v, int32_t w, int32_t h, int32_t value = 0, const OptionRef& opt = nullptr);
  static TouchComponentRef AddTouch(Graphics& g, int32_t id, int32_t x, int32_t y, const stage::ui::Seb& seb,
                                    int32_t frame, int32_t value = 0, const OptionRef& opt = nullptr);
  // The full form: g none means absolute coordinates and no drawing.
  TouchComponentRef _addTouch(Graphics* g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value,
                              OptionRef opt);

  static bool CheckMarker(int32_t id, int32_t value) { return CheckMarker(TouchComponent::GetKey(id, value)); }
  static bool CheckMarker(int64_t key);
  static void ClearMarker();
  void ResetMarker() { markComponentKey_ = -1, markComponentFrame_ = 0; }
  int64_t MarkedKey() const { return markComponentKey_; }

  // ---- touch values of the top screen ----
  void Set(int32_t value, const TouchComponentRef& c) { Set(value & ~0xFFFF, static_cast<int16_t>(value), c); }
  void Set(int32_t type, int32_t value, const TouchComponentRef& c);
  static void Set(FormBase* va, int32_t value, const TouchComponentRef& c) {
    Set(va, value & ~0xFFFF, static_cast<int16_t>(value), c);
  }
  static void Set(FormBase* va, int32_t type, int32_t value, const TouchComponentRef& c);
  int32_t Get(int32_t type);
  static int32_t Get(FormBase* va, int32_t type);
  static int32_t GetKey(const TouchComponentRef& c, int32_t defaultKey);
  FormBase* GetTouchValueAccessor();

  // ---- effects and pictures ----
  TouchEffect* AddEffect(int32_t id, int32_t x, int32_t y, int32_t imgId, const TouchComponentRef& c);
  void DrawImage(Graphics& g, float x, float y, int32_t imgId);
  void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int32_t imgId);
  // {T_X, T_Y, T_W, T_H} x 0.75 (overwritten by the next call).
  static const std::array<float, 4>& GetImageRect(int32_t imgId);
  // The thumb {top, length} of a vertical bar, none (nullptr) when shorter than 1.
  const std::array<int32_t, 2>* DrawVerticalScroll(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h,
                                                   int32_t value, int32_t maximum, int32_t largeChange, bool touch,
                                                   int32_t type);
  static bool CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2, int32_t w2,
                           int32_t h2);
  static int32_t Join(int32_t type, int32_t v);

  // ---- surface operations ----
  void DoEnd() override { SurfaceBase::DoEnd(); }
  void OnTouchEvent(TouchEvent& e) override;
  void BeginTouchRegist(Graphics& g) override { SurfaceBase::BeginTouchRegist(g); }
  void EndTouchRegist(Graphics& g) override;
  void Draw(Graphics& g) override;
  bool IsGameSurface() override { return true; }
  void RotateClear() override { ResetMarker(); }
  void OnKeyDown(int32_t key) override {
    (void)key;
    ResetMarker();
  }
  using SurfaceBase::OnKeyDown;
  const char* ClassName() const override { return "GameView"; }

  // The split of a new component against the registered ones (registration step).
  void SplitOverlaps(const TouchComponentRef& added);
  int32_t LoopFrame() const { return loopFrame_; }
  int32_t PressCount() const { return pressCount_; }

 private:
  void OnTouchKeyClick(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchKeyPress(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchKeyDown(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchKeyUp(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchKeyRepeat(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchDlgPage(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchDlgCmd(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchDlgSel(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchDlgSel2(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchDlgSel3(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchVScrollBar(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchVScrollButton(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchUnMarker(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchTrackBar(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchOver(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchArrowPress(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchNextPrev(int32_t type, int32_t v, TouchEvent& e);
  void OnTouchKeyClick2(int32_t type, int32_t v, TouchEvent& e);

  void DrawControl(Graphics& g, int32_t id, int32_t& x, int32_t& y, int32_t& w, int32_t& h, int32_t value,
                   OptionRef& opt);
  void DrawDecorations(Graphics& g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t ox, int32_t oy,
                       int32_t value, const OptionRef& opt);
  void DrawMarker(Graphics& g, const std::array<int32_t, 6>& entry);
  void DrawDebugOverlays(Graphics& g);
  bool IsProcessingTopForm();
  static bool HasRequiredArgs(int32_t id, const OptionRef& opt);

  static inline std::array<ImageRef, 2> images_{};
  std::shared_ptr<stage::ui::Font> font_;
  int64_t markComponentKey_ = -1;
  int32_t markComponentFrame_ = 0;
  // Markers buffered during registration: {0, x, y, w, h, scale x 100}.
  std::vector<std::array<int32_t, 6>> delayPaintBuffer_;
  int32_t loopFrame_ = 0;
  int32_t pressCount_ = 0;
  int64_t prevPressTime_ = 0;
  bool addScrollMargin_ = false;
  std::array<int32_t, 2> drawVerticalScroll_tmp{0, 0};
  int32_t notesFrame_ = 0;
};

}  // namespace ardel::surface
