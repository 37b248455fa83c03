// The speech balloon of the layout screens: a short text in a nine-slice
// frame with a small tail pointing at an anchor point, placed above, below
// or beside that point by the anchor bits (1 left, 2 centre, 4 right; 16
// top, 32 middle, 64 bottom), with a one-character-at-a-time reveal, a
// shadow, optional pictures or custom drawing in extra side spaces, and an
// optional text layout that sizes the box from the laid-out text.
//
// The frame and the tail come from the form-editor pictures 9 and 8 through
// the game data; a measuring animation gives the frame's edge sizes (none:
// no frame, no tail, edges 0). Frame-loop thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "game/forms/widgets/MyTextLayout.h"
#include "game/forms/widgets/Rect.h"

namespace ardel::stage::ui {
class Graphics;
class Matrix;
class Seb;
}  // namespace ardel::stage::ui

namespace ardel::RuDoviRediro {

class MyBalloon {
 public:
  using Graphics = stage::ui::Graphics;
  using Matrix = stage::ui::Matrix;
  using SebRef = std::shared_ptr<stage::ui::Seb>;

  // A float rectangle by its edges.
  struct RectF {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  using Render = std::function<void(Graphics& g, float y, const RectF& left, const RectF& right)>;
  using Render2 = std::function<void(Graphics& g, float y, const RectF& left, const RectF& right, int32_t frame)>;

  static constexpr int32_t COLOR_BLUE = -15972869;   // 0xFF0C45FB
  static constexpr int32_t COLOR_RED = -51144;       // 0xFFFF3838
  static constexpr int32_t COLOR_BLACK = -14803426;  // 0xFF1E1E1E
  static constexpr int32_t COLOR_SHADOW = -5460820;  // 0xFFACACAC
  enum class Colors : int32_t { Blue = COLOR_BLUE, Red = COLOR_RED, Black = COLOR_BLACK, Shadow = COLOR_SHADOW };
  static constexpr int32_t MARGIN_SIZE = 4;
  // Frames per revealed character.
  static constexpr int32_t WAIT_FRAME = 2;
  // The form-editor pictures of the frame and of the tail cells.
  static constexpr int32_t IMG_NINE_SLICE = 8;
  static constexpr int32_t IMG_NINE_SLICE_00 = 9;

  explicit MyBalloon(const String& text = String(u""), int32_t color = COLOR_BLUE);
  explicit MyBalloon(const MyBalloon& from);
  MyBalloon& operator=(const MyBalloon&) = delete;

  void Init(const String& text, int32_t color = COLOR_BLUE);
  void Init(const MyBalloon& from);
  // Sizes the text area with a text layout (and turns the shadow off); the
  // anchor is accepted and has no effect.
  void Init(int32_t width, int32_t height, int32_t size, int32_t lineSpace = 0, int32_t anchor = -1);

  const String& Text() const { return text_; }
  // A different text counts its line breaks, restarts the reveal and is
  // kept translated; the same text again changes nothing.
  void SetText(const String& value);
  int32_t TextColor() const { return textColor_; }
  void SetTextColor(int32_t color);
  float Scale = 1;
  SebRef Seb;
  int32_t FontSize = 9;
  int32_t WidthMax = 0;
  int32_t Frame = 0;
  int32_t SpeedOneByOne = 1000;
  int32_t LineSpace = 0;
  bool IsFinishedOneByOne() const { return isFinishedOneByOne_; }
  void SetIsDispOneByOne(bool show) { isDispOneByOne_ = show; }
  int32_t FrameCounter() const { return frameCounter_; }
  int32_t AddLineNum() const { return addLineNum_; }
  const MyTextLayout* TextLayout() const { return textLayout_.get(); }

  void ResetFrameCounter() { isFinishedOneByOne_ = false, frameCounter_ = 0; }
  // One frame of the reveal.
  void Update();
  // The whole text at once.
  void Flush();

  void Draw(Graphics& g, float x, float y, int32_t anchor = 18, int32_t marginLeft = 0, int32_t marginRight = 0,
            int32_t marginTop = 0, int32_t marginBottom = 0);
  // The matrix maps the clip and mask rectangles.
  void Draw(Graphics& g, float x, float y, const Matrix& matrix, int32_t anchor = 18, int32_t marginLeft = 0,
            int32_t marginRight = 0, int32_t marginTop = 0, int32_t marginBottom = 0);

  void AddMask(int32_t x, int32_t y, int32_t width, int32_t height) { maskList_.push_back(Rect(x, y, width, height)); }
  void SetClip(int32_t x, int32_t y, int32_t width, int32_t height);
  void SetSpace(int32_t left, int32_t right, int32_t top = 0, int32_t bottom = 0, Render render = nullptr);
  void SetSpace(int32_t left, int32_t right, int32_t top, int32_t bottom, Render2 render2);
  void SetSpace(SebRef leftSeb, int32_t leftFrame, SebRef rightSeb, int32_t rightFrame, int32_t top = 0,
                int32_t bottom = 0, Render render = nullptr);
  void SetSpace(SebRef leftSeb, int32_t leftFrame, SebRef rightSeb, int32_t rightFrame, int32_t top, int32_t bottom,
                Render2 render2);
  void SetTail(bool show) { isTail_ = show; }
  void SetShadow(bool show, int32_t color = COLOR_SHADOW) { isShadow_ = show, shadowColor_ = color; }

  // Tiles the sprite of layer 0 of `frame` over the rectangle (-1: the
  // sprite's own size), the last row and column cut to fit.
  static void DrawRepeat(Graphics& g, float x, float y, int32_t width, int32_t height, stage::ui::Seb& seb,
                         int32_t frame);
  static float Clamp(float val, float min, float max) { return ClampMin(ClampMax(val, max), min); }
  static float ClampMin(float val, float min) { return val < min ? min : val; }
  static float ClampMax(float val, float max) { return val > max ? max : val; }

  // What the measuring gave for one draw.
  struct Metrics {
    int32_t l0 = 0, r2 = 0, h0 = 0;  // frame edges of the measuring animation
    int32_t tw = 0;                  // text width
    int32_t u = 0;                   // line height of the font used
    bool hasLayout = false;
    int32_t layoutWidth = 0, layoutHeight = 0;
  };
  // Where one draw puts the frame, the tail and the text.
  struct Placement {
    float boxX = 0, boxY = 0;        // (J, H): the text box
    int32_t boxW = 0, boxH = 0;      // (M, O) without a layout
    float frameX = 0, frameY = 0;    // (w, u)
    int32_t frameW = 0, frameH = 0;  // (M, C)
    int32_t tailCell = 0;
    float tailX = 0, tailY = 0;
    float textX = 0, textY = 0;
    int32_t t = 0;  // the text width rounded down to even, less 3
  };
  Placement Place(const Metrics& m, float x, float y, int32_t anchor, int32_t marginLeft, int32_t marginRight,
                  int32_t marginTop, int32_t marginBottom) const;
  // The measuring animation's edges: frame 0's width and height, frame 2's width.
  Metrics MeasureFrame() const;
  // The part of the text the reveal shows (tags do not count).
  String RevealedText() const;

 private:
  void ClearSpacePictures();
  bool ApplyMasks(const Matrix& matrix, RectF& box, RectF& clip) const;
  void DrawText(Graphics& g, const Placement& p, const String& text);
  void DrawSpaces(Graphics& g, const Placement& p, const Metrics& m);

  std::unique_ptr<MyTextLayout> textLayout_;
  int32_t textColor_ = COLOR_BLUE;
  float scale2_ = 1;
  int32_t addLineNum_ = 0;
  bool isFinishedOneByOne_ = false;
  int32_t frameCounter_ = 0;
  String text_;
  bool isTail_ = true;
  int32_t leftSpace_ = 0, rightSpace_ = 0, topSpace_ = 0, bottomSpace_ = 0;
  bool isClip_ = false;
  int32_t shadowColor_ = COLOR_SHADOW;
  bool isShadow_ = true;
  SebRef leftSpaceSeb_;
  int32_t leftSpaceSebFrame_ = 0;
  SebRef rightSpaceSeb_;
  int32_t rightSpaceSebFrame_ = 0;
  Render render_;
  Render2 render2_;
  std::vector<Rect> maskList_;
  RectF clip_, leftSpaceRect_, rightSpaceRect_;
  bool isDispOneByOne_ = false;
  int32_t textWidth_ = -1;

  // What a draw worked out, kept with what it was worked out from, so that
  // a steady balloon draws without copying or measuring its text again.
  // Every entry is keyed by the text itself: a balloon drawn for several
  // rows in turn works each row's text out anew and stays right.
  struct DrawCache {
    String translatedText, translatedLanguage;  // text_ as last translated, and in which language
    String measuredText;                        // the text, size and limit of the last measuring
    int32_t measuredFontSize = -1, measuredSize = 0, measuredWidth = 0;
    float measuredLimit = -1;
    String revealedText, revealed;  // the reveal's part of revealedText at revealedCount
    int32_t revealedCount = -1;
    String shadowText, shadowPlain;  // the shadow's untagged copy of shadowText
  };
  DrawCache cache_;
  // The reveal's part of the text, kept while the text and the count stand.
  const String& Revealed();
};

}  // namespace ardel::RuDoviRediro
