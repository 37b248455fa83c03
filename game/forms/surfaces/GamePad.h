// The second touch surface of the game: it lies over the whole screen above
// the game view and carries a button for each soft-key label the screens
// set on the canvas (left, right and the two extra labels), pressing the
// soft key on a click, and with the debug flag on a column of debug
// buttons. In side view (a landscape game area narrower than 380 units)
// the soft keys are drawn scaled down beside the game area.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/form/surface/SurfaceBase.h"
#include "framework/graphics/Font.h"

namespace ardel::stage::ui {
class Image;
}
namespace ardel::stage::util {
class JarInflater;
}

namespace ardel::surface {

using stage::surface::TouchEvent;

class GamePad : public stage::surface::SurfaceBase {
 public:
  using ImageRef = std::shared_ptr<stage::ui::Image>;

  static constexpr int32_t MODE_FULL = 0, MODE_PLAIN = 1, MODE_OVERLAP = 2;
  static constexpr int32_t ID_SOFT1 = 0, ID_SOFT2 = 1, ID_SOFT3 = 2, ID_SOFT4 = 3, ID_SOFTM = 4, ID_WEB = 5,
                           ID_DEBUG = 6, ID_SKIP = 7, ID_DIALOG = 8, ID_HITTEST = 9, ID_SLOW = 10, ID_OPTION = 11,
                           ID_LAYOUT = 12, ID_PAUSE = 13, ID_CAPTCHA = 14, ID_HIDE = 15, ID_TEXTRECT = 16,
                           ID_PAD_ON = 17, ID_PAD_OFF = 18, ID_HIGH_SKIP = 19, ID_COUNT = 20;
  static constexpr int32_t T_IMG = 0, T_X = 1, T_Y = 2, T_U = 3, T_V = 4, T_W = 5, T_H = 6;
  static constexpr int32_t TEX_BG_HIDE1 = 0, TEX_BG_HIDE2_TOP = 1, TEX_BG_HIDE2_BOTTOM = 2, TEX_BUTTON = 3,
                           TEX_BUTTON_L = 4, TEX_BUTTON_H = 5, TEX_SBUTTON = 6, TEX_SBUTTON_L = 7, TEX_SBUTTON_H = 8,
                           TEX_ARDEL1 = 9, TEX_ARDEL2 = 10, TEX_COPYLIGHT = 11, TEX_COPYLIGHT_EN = 12, TEX_PAD_ON = 13,
                           TEX_PAD_OFF = 14, TEX_SOFT1_FRAME = 15, TEX_SOFT2_FRAME = 16, TEX_SOFT3_FRAME = 17,
                           TEX_SOFT4_FRAME = 18;
  static constexpr std::array<const char16_t*, 3> FILENAMES{u"keypad_mini.png", u"keypad01.png", u"keypad02.png"};
  static constexpr std::array<int32_t, 3> IMAGE_WIDTH{291, 480, 320};
  static constexpr std::array<std::array<int32_t, 7>, 19> TEXTURES{{
      {1, 0, 0, 0, 0, 320, 65},   {1, 0, 0, 0, 67, 320, 50},  {1, 0, 0, 0, 118, 320, 90}, {0, 0, 0, 80, 0, 80, 56},
      {0, 0, 0, 160, 0, 80, 56},  {0, 0, 0, 0, 0, 80, 56},    {0, 0, 0, 240, 26, 51, 15}, {0, 0, 0, 240, 26, 51, 15},
      {0, 0, 0, 240, 41, 51, 15}, {0, 0, 0, 243, 1, 21, 19},  {0, 0, 0, 268, 1, 20, 19},  {0, 0, 0, 432, 0, 52, 12},
      {0, 0, 0, 432, 53, 52, 12}, {0, 0, 0, 432, 65, 22, 12}, {0, 0, 0, 453, 65, 22, 12}, {0, 0, 0, 0, 0, 80, 56},
      {0, 0, 0, 0, 0, 80, 56},    {0, 0, 0, 0, 0, 80, 56},    {0, 0, 0, 0, 0, 80, 56},
  }};
  // The names of the TEXTURES rows, in order.
  static constexpr std::array<std::u16string_view, 19> TEXTURE_NAMES{
      u"TEX_BG_HIDE1",    u"TEX_BG_HIDE2_TOP", u"TEX_BG_HIDE2_BOTTOM", u"TEX_BUTTON",     u"TEX_BUTTON_L",
      u"TEX_BUTTON_H",    u"TEX_SBUTTON",      u"TEX_SBUTTON_L",       u"TEX_SBUTTON_H",  u"TEX_ARDEL1",
      u"TEX_ARDEL2",      u"TEX_COPYLIGHT",    u"TEX_COPYLIGHT_EN",    u"TEX_PAD_ON",     u"TEX_PAD_OFF",
      u"TEX_SOFT1_FRAME", u"TEX_SOFT2_FRAME",  u"TEX_SOFT3_FRAME",     u"TEX_SOFT4_FRAME"};
  // A texture row by its name, -1 for a name the pad lacks. Tables that
  // number their textures differently (the form editor's pad) map through
  // the names, never through the indices.
  static int32_t TextureIndex(std::u16string_view name);

  static constexpr int32_t C_L = 0, C_R = 1, C_T = 2, C_B = 3, C_TEX = 4, C_TEX_ON = 5, C_TEX_HIDE = 6;
  static constexpr std::array<std::array<int32_t, 7>, ID_COUNT> COMPONENTS{{
      {10, -7, 5, 10, 3, 4, 5},  {-6, 10, 5, 10, 3, 4, 5}, {10, -7, 10, 10, 3, 4, 5}, {-6, 10, 10, 10, 3, 4, 5},
      {10, 10, 10, 10, 3, 4, 5}, {10, -7, 5, 10, 3, 4, 5}, {1, 1, 0, 0, 6, 7, 8},     {1, 1, 0, 0, 6, 7, 8},
      {1, 1, 0, 0, 6, 7, 8},     {1, 1, 0, 0, 6, 7, 8},    {1, 1, 0, 0, 6, 7, 8},     {1, 1, 0, 0, 6, 7, 8},
      {1, 1, 0, 0, 6, 7, 8},     {1, 1, 0, 0, 6, 7, 8},    {1, 1, 0, 0, 6, 7, 8},     {1, 1, 0, 0, 6, 7, 8},
      {1, 1, 0, 0, 6, 7, 8},     {1, 1, 0, 0, 6, 7, 8},    {1, 1, 0, 0, 6, 7, 8},     {1, 1, 0, 0, 6, 7, 8},
  }};
  static constexpr int32_t SIZE_FULL = 160, SIZE_PLAIN_MIN = 40, SOFT_W = 82;
  static inline int32_t SIZE_PLAIN = 90;
  static constexpr std::array<std::u16string_view, 3> WEB_NAMES{u"ｻｲﾄ", u"site", u"web"};

  static std::shared_ptr<GamePad> GetInstance();
  static std::shared_ptr<GamePad> PeekInstance();
  GamePad();
  static void Load(stage::util::JarInflater& jar);
  static const ImageRef& Image(int32_t index) { return images_.at(static_cast<size_t>(index)); }
  static void SetImage(int32_t index, ImageRef image) { images_.at(static_cast<size_t>(index)) = std::move(image); }

  int32_t GetMode() const { return mode_; }
  void SetMode(int32_t mode) { mode_ = mode; }
  bool IsHide() const { return hide_; }
  bool IsVisibleTouchRange() const { return visibleTouchRange_; }
  int32_t GetLayoutMode() const { return layoutMode_; }
  void SetOptionPage(int32_t page) { optionPage_ = page; }
  int32_t GetOptionPage() const { return optionPage_; }
  int32_t GetOptionPageCount() const { return optionPageMax_; }
  // The menu key's NEW shows: the main menu has entries marked new and the
  // town is the top form in its main state.
  static bool IsMenuNewShown();
  bool IsFullScreen();
  float GetSideViewRatio();
  bool IsSmallSideView();
  int32_t GetSideSize();
  // {left, right, centre} of division `index` of [left, right] (overwritten by the next call).
  const std::array<float, 3>& GetDivisionArea(float left, float right, float padding, int32_t index, int32_t max);
  void DrawImage(Graphics& g, float x, float y, int32_t imgId);
  void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int32_t imgId);
  void DrawSoftLabelImage(Graphics& g, float x, float y, int32_t imgId);
  void AddTouch(Graphics* g, int32_t x, int32_t y, int32_t id, int32_t value = 0, bool enable = true);
  void SetLayoutMode(int32_t mode);

  void OnTouchEvent(TouchEvent& e) override;
  void Draw(Graphics& g) override;
  bool IsGameSurface() override { return false; }
  void RotateClear() override {}
  const char* ClassName() const override { return "GamePad"; }

  // A label split into its text and colours (1: the text's, 2: the fill's; 0 = none).
  struct Label {
    String text;
    int32_t color1 = 0, color2 = 0;
  };
  const Label& ParseLabel(const String& raw);

  // Where the narrow side view's soft key labels stood as last drawn: each
  // label's left and right end, and the window's width, in the pad's game
  // pixels (`shown` false: not drawn in the last draw).
  struct DrawnLabel {
    bool shown = false;
    float left = 0, right = 0, windowWidth = 0;
  };
  const std::array<DrawnLabel, 6>& DrawnSoftLabels() const { return drawnSoftLabels_; }

 private:
  const String& LabelOf(int32_t id);
  void DrawSoftLabel(Graphics& g, int32_t x, int32_t y, int32_t id, int32_t value, bool enable);
  std::array<DrawnLabel, 6> drawnSoftLabels_{};
  bool HeldLong(int64_t& begin, int64_t limit, int32_t id);
  // Mode 1: the soft keys on the bar under the game view and, with the
  // debug flag, the option row of small buttons.
  void DrawBottomBar(Graphics& g, int32_t W, int32_t H, bool web, bool debugRow);
  static int32_t DebugKey(int32_t id);

 public:
  const std::array<int32_t, 20>& DebugButtonsRow() const { return debugButtonsBuffer_; }

 private:
  static inline std::array<ImageRef, 3> images_{};
  std::shared_ptr<stage::ui::Font> font_;
  bool visibleTouchRange_ = false;
  int64_t webTouchBegin_ = 0, exitTouchBegin_ = 0, padTouchBegin_ = 0;
  int32_t holdStartId_ = -1;
  bool hideDebugButton_ = false;
  bool hide_ = false;
  int32_t optionPage_ = 0, optionPageMax_ = 2;
  // The ids of mode 1's option row as last drawn (-1: an empty slot).
  std::array<int32_t, 20> debugButtonsBuffer_{};
  int32_t layoutMode_ = 0;
  int32_t mode_ = MODE_OVERLAP;
  std::array<float, 3> getEvenlyDivisionArea_tmp_{};
  std::map<std::u16string, Label> dicLabels_;
  String optionCacheLabel_;
  int32_t optionCachePage_ = -1;
};

}  // namespace ardel::surface
