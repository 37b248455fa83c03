// The chart widget: a framed plot with optional grid lines, data series drawn
// as bars or as a line with dots, scale labels at the side, and a selected
// column with a highlight and a bobbing finger that the left and right keys
// move while the graph holds the pad focus.
//
// A series needs a maximum different from its minimum and a scale step other
// than 0 (both divide): the constructor refuses them with an
// ArgumentException. Draw stays safe when the public fields are changed
// later: a series whose maximum equals its minimum draws no columns, a
// scale step of 0 draws no intermediate marks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "game/forms/widgets/Key.h"

namespace ardel::stage::ui {
class Graphics;
class Image;
}  // namespace ardel::stage::ui

namespace ardel::RuDoviRediro {

class KeyFocus;

class MyGraphData {
 public:
  enum class SCALE_TEXT_PLACE : int32_t { なし = 0, 左 = 1, 右 = 2, MAX = 3 };
  enum class DISP_TYPE : int32_t { 棒グラフ = 0, 折れ線グラフ = 1, MAX = 2 };

  MyGraphData(SCALE_TEXT_PLACE scaleTextPlace, DISP_TYPE dispType, int32_t minValue, int32_t maxValue,
              bool isMaxValueTopY, int32_t scaleValue, bool isDispScaleLine, int32_t colorLine, int32_t colorFill,
              int32_t width);

  // The values; a maximum of -1 becomes the largest value (0 when none is above 0).
  void SetValues(Array<int32_t> values);
  void SetValues(Array<float> values) { fValues = std::move(values); }
  // The integer value of a column, else its fractional value, else 0.
  float GetValue(int32_t index) const;

  bool IsVisible = true;
  int32_t MinValue, MaxValue;
  bool IsMaxValueTopY;
  SCALE_TEXT_PLACE ScaleTextPlace;
  DISP_TYPE DispType;
  int32_t ScaleValue;
  bool IsDispScaleLine;
  int32_t ColorLine = -65536, ColorFill = -16744448;
  Array<int32_t> Values;
  Array<float> fValues;
  int32_t Width = 6;
};

class GraphManager {
 public:
  using Graphics = stage::ui::Graphics;

  GraphManager(int32_t uid, int32_t width, int32_t height, int32_t colorScaleLine, int32_t colorScaleText,
               int32_t colorBg, int32_t colorSelect, int32_t graphHorizontalNum, bool isEnableSelect,
               bool isVisibleSplitLine, int32_t splitNum, int32_t colorSplitLine, bool isVisibleFrameLine,
               int32_t colorFrameLine, int32_t splitLineNumYoko, int32_t fontSizeScale, int32_t firstSelectId);
  // Tells the focus it registered with to forget it.
  ~GraphManager();

  void Clear() { listGraphData_.clear(); }
  void AddData(std::shared_ptr<MyGraphData> graphData) { listGraphData_.push_back(std::move(graphData)); }
  const std::vector<std::shared_ptr<MyGraphData>>& ListGraphData() const { return listGraphData_; }
  void SetKeyFocus(KeyFocus* keyFocus) { keyFocus_ = keyFocus; }
  KeyFocus* GetKeyFocus() const { return keyFocus_; }
  // Selects the first column once the graph holds the keys.
  bool Update();
  // LEFT and RIGHT move the selection with wrap and answer it; UP and DOWN
  // give the keys back (-1); other keys and no focus: -1.
  int32_t OnClick(Key::ID keyId);
  // Draws the graph at (x, y); always -1. mouseX and mouseY are unused.
  int32_t Draw(Graphics& g, float x, float y, int32_t frameCounter, float mouseX, float mouseY, KeyFocus* keyFocus);
  void DrawGraphComponentScale(Graphics& g, const MyGraphData& data, int32_t value, float leftX, float lineY);

  // The scale marks of a series as (value, y offset from the plot's top), in drawing order.
  struct Mark {
    int32_t value, offset;
    bool operator==(const Mark&) const = default;
  };
  std::vector<Mark> ScaleMarks(const MyGraphData& data) const;
  // The top of the finger over the selected column: it bobs 4 pixels once every 12 frames.
  static float FingerY(float y, int32_t imageHeight, int32_t frameCounter);

  int32_t Width = 100, Height = 100;
  int32_t ColorScaleLine = -65536, ColorScaleText, ColorBg, ColorSelect;
  int32_t GraphHorizontalNum = 5;
  bool IsEnableSelect;
  int32_t SelectingId = -1;
  int32_t Uid = -1;
  bool IsKeyFocus = false;
  bool IsVisibleSplitLine;
  int32_t SplitLineNum, SplitLineNumYoko;
  int32_t ColorSplitLine;
  bool IsVisibleFrameLine;
  int32_t ColorFrameLine;
  int32_t FontSizeScale = 10;
  int32_t FirstSelectId;
  // The finger over the selected column: the form-editor pack's downward
  // finger, unless a picture is set here (none in the pack: no finger).
  static constexpr int32_t IMG_FINGER_DOWN = 20;
  std::shared_ptr<stage::ui::Image> FingerImage;

 private:
  std::vector<std::shared_ptr<MyGraphData>> listGraphData_;
  KeyFocus* keyFocus_ = nullptr;
  // The focus this graph last registered its rectangle with.
  KeyFocus* registeredWith_ = nullptr;
};

}  // namespace ardel::RuDoviRediro
