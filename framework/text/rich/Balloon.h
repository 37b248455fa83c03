// A speech balloon: one line of translated text in a box built from the nine
// pieces of a balloon sprite, with a tail under the box pointing at the
// drawn position, optional pictures beside the text, a text shadow, and,
// when replayed from an off-screen layer, masks, a clip rectangle and screen
// borders. A balloon drawn into an off-screen layer is not painted there: a
// copy is queued on the layer's picture and painted on the screen pass. A
// shared template picture holds ready-made boxes of eleven widths, so that
// common balloons draw as one picture copy instead of nine sprite pieces.
//
// Sprite frames 0 to 8 are the box pieces in reading order (corners, edges,
// centre; edges and centre tiled), frame 9 the tail. Balloons and the
// template live on the UI thread.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "framework/base/type/Rect.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Rectangle.h"
#include "framework/graphics/backend/Matrix4.h"
#include "framework/graphics/services/BalloonServices.h"

namespace ardel::stage::ui {

class Graphics;
class Image;
class Seb;

class Balloon : public BalloonServices {
 public:
  using RectangleF = graphics::RectangleF;
  static constexpr int32_t COLOR_BLUE = -15972869;   // 255, 12, 69, 251
  static constexpr int32_t COLOR_RED = -51144;       // 255, 255, 56, 56
  static constexpr int32_t COLOR_BLACK = -14803426;  // 255, 30, 30, 30
  static constexpr int32_t COLOR_SHADOW = -5460820;  // 255, 172, 172, 172
  enum class Colors : int32_t { Blue = COLOR_BLUE, Red = COLOR_RED, Black = COLOR_BLACK, Shadow = COLOR_SHADOW };

  // Draws into the side spaces: the top of the text line and the rectangles
  // reserved left and right of the text (and the balloon's draw counter).
  using BalloonRender = std::function<void(Graphics& g, float y, const RectangleF& left, const RectangleF& right)>;
  using BalloonRender2 =
      std::function<void(Graphics& g, float y, const RectangleF& left, const RectangleF& right, int32_t frame)>;

  // The widths of the template's boxes (the first, 0, makes no box).
  static constexpr int32_t TEMPLATE_WIDTHS[12] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};

  Balloon(const String& text, int32_t color);
  Balloon(const Balloon& balloon);
  Balloon& operator=(const Balloon&) = delete;

  // Every setting to its default (the text translated, the framework sprite,
  // size 9, shadow and tail on); the width limit and the side pictures'
  // frames stay.
  void Init(const String& text, int32_t color);
  // Every setting of `from` but its width limit (the text translated again).
  void Init(const Balloon& from);

  const String& Text() const { return text_; }
  void SetText(const String& value);
  int32_t TextColor() const { return textColor_; }
  void SetTextColor(int32_t color) { textColor_ = color; }
  float Scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale; }
  const std::shared_ptr<ui::Seb>& Seb() const { return seb_; }
  void SetSeb(std::shared_ptr<ui::Seb> seb) { seb_ = std::move(seb); }
  int32_t FontSize() const { return fontSize_; }
  void SetFontSize(int32_t size) { fontSize_ = size; }
  // 0: no fitting; otherwise the font shrinks (down to 6) until the text fits.
  int32_t WidthMax() const { return widthMax_; }
  void SetWidthMax(int32_t width) { widthMax_ = width; }
  int32_t Frame() const { return frame_; }
  void SetFrame(int32_t frame) { frame_ = frame; }
  float Scale2() const override { return scale2_; }
  void SetScale2(float scale) override { scale2_ = scale; }

  // Appends the mask (x, y, x + width, y + height).
  void AddMask(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void SetClip(int32_t x, int32_t y, int32_t width, int32_t height);
  void SetSpace(int32_t left, int32_t right, int32_t top, int32_t bottom, BalloonRender render);
  void SetSpace(int32_t left, int32_t right, int32_t top, int32_t bottom, BalloonRender2 render);
  // Side pictures (none: no space on that side); a picture's space is its
  // frame's width + 1.
  void SetSpace(std::shared_ptr<ui::Seb> leftSeb, int32_t leftFrame, std::shared_ptr<ui::Seb> rightSeb,
                int32_t rightFrame, int32_t top, int32_t bottom, BalloonRender render);
  void SetSpace(std::shared_ptr<ui::Seb> leftSeb, int32_t leftFrame, std::shared_ptr<ui::Seb> rightSeb,
                int32_t rightFrame, int32_t top, int32_t bottom, BalloonRender2 render);
  void SetTail(bool show) { isTail_ = show; }
  void SetShadow(bool show, int32_t color) { isShadow_ = show, shadowColor_ = color; }

  void Draw(Graphics& g, float x, float y);
  // The balloon whose tail points at (x, y); `matrix` maps the clip, the
  // masks and the borders into the balloon's frame. On a context that draws
  // into a picture the balloon is queued there instead.
  void Draw(Graphics& g, float x, float y, const backend::Matrix4& matrix) override;

  // Screen borders the box is kept inside (NaN: none).
  static void SetBorder(float left, float right, float top, float bottom);

  static void MakeTemplate();
  static bool HasTemplate() { return !balloonTemplateList_.empty() && balloonTemplateImage_ != nullptr; }
  // A template box (nine pieces of the framework sprite, its tail centred).
  static void DrawTemplate(Graphics& g, int32_t x, int32_t y, int32_t width, int32_t height);
  // Whether a sprite has the ten frames of a balloon (one that lacks them is
  // taken as none: the balloon draws only its text, and no template is made).
  static bool IsBalloonSprite(const ui::Seb* seb);
  // Tiles layer 0 of the sprite's frame over the rectangle (-1: the sprite's own size).
  static void DrawRepeat(Graphics& g, float x, float y, int32_t width, int32_t height, ui::Seb& seb, int32_t frame);

  // The maximum first, then the minimum.
  static float Clamp(float val, float min, float max) { return ClampMin(ClampMax(val, max), min); }
  static float ClampMin(float val, float min) { return val < min ? min : val; }
  static float ClampMax(float val, float max) { return val > max ? max : val; }

  // ---- What a draw computes (the drawing and the tests read it) ----
  // The body width under a text of that width: the largest even number not
  // above width - 3, at least 0.
  static int32_t BodyWidth(int32_t textWidth);
  // The size the text is drawn at in `font` (a copy of the context's font).
  int32_t FitFontSize(Font& font) const;
  struct Placement {
    int32_t textW = 0, bodyW = 0, totalW = 0, totalH = 0;
    int32_t lw = 0, rw = 0, th = 0, bh = 0;
    float left = 0, top = 0, right = 0, bottom = 0;
    bool hasBorder = false;
    bool hidden = false;
    // The clip region in the balloon's frame (multiplied by the scale when pushed).
    float cL = 0, cT = 0, cR = 0, cB = 0;
  };
  // Steps from the text width to the box and its clip, for a tail at the
  // local point (x, y) of a draw at (x0, y0) as passed.
  Placement Place(int32_t textW, float x, float y, float x0, float y0, const backend::Matrix4& matrix) const;
  // The template entry a box of that size uses, or -1.
  static int32_t TemplateEntry(int32_t totalW, int32_t totalH);

  int32_t LeftSpace() const { return leftSpace_; }
  int32_t RightSpace() const { return rightSpace_; }
  bool IsTail() const { return isTail_; }
  bool IsShadow() const { return isShadow_; }
  int32_t ShadowColor() const { return shadowColor_; }
  bool IsClip() const { return isClip_; }
  const RectangleF& ClipRect() const { return clip_; }
  const std::vector<graphics::Rectangle>& Masks() const { return maskList_; }
  static const std::vector<type::Rect>& TemplateList() { return balloonTemplateList_; }
  static const std::shared_ptr<Image>& TemplateImage() { return balloonTemplateImage_; }
  static int32_t TemplateHeight() { return balloonTemplateHeight_; }
  // Room made ahead in `target`'s queue for `count` balloons more than it
  // holds now, each slot with a copy that a balloon queued there takes
  // over: a picture that shows balloons queues its first ones without
  // allocating.
  static void ReadyQueue(Image& target, size_t count);
  // Drops the template and the borders (tests).
  static void ResetShared();

 private:
  void DrawScreen(Graphics& g, float x, float y, const backend::Matrix4& matrix);
  void Queue(Graphics& g, float x, float y);
  void DrawText(Graphics& g, const String& text, float x, float y);
  void DrawSides(Graphics& g, const Placement& p, float lineY);
  // The nine pieces of a box at (left, top) and its tail at tx when it
  // keeps 4 pixels inside both edges (NaN: no tail).
  static void DrawBox(Graphics& g, ui::Seb& seb, float left, float top, int32_t totalW, int32_t totalH, float tx);
  // A point of the matrix mapped into the balloon's frame.
  float FrameX(float px, float x0) const;
  float FrameY(float py, float y0) const;
  RectangleF MapRect(float l, float t, float r, float b, float x0, float y0, const backend::Matrix4& m) const;

  int32_t textColor_ = 0;
  float scale_ = 1;
  std::shared_ptr<ui::Seb> seb_;
  int32_t fontSize_ = 9;
  int32_t widthMax_ = 0;
  int32_t frame_ = 0;
  float scale2_ = 1;
  String text_ = String::Empty();
  bool isTail_ = true;
  int32_t leftSpace_ = 0, rightSpace_ = 0, topSpace_ = 0, bottomSpace_ = 0;
  bool isClip_ = false;
  int32_t shadowColor_ = COLOR_SHADOW;
  bool isShadow_ = true;
  std::shared_ptr<ui::Seb> leftSpaceSeb_;
  int32_t leftSpaceSebFrame_ = 0;
  std::shared_ptr<ui::Seb> rightSpaceSeb_;
  int32_t rightSpaceSebFrame_ = 0;
  BalloonRender render_;
  BalloonRender2 render2_;
  std::vector<graphics::Rectangle> maskList_;
  RectangleF clip_;
  RectangleF leftSpaceRect_, rightSpaceRect_;
  std::unique_ptr<Font> fontBuf_;

  static constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
  static inline float borderLeft_ = kNone, borderRight_ = kNone, borderTop_ = kNone, borderBottom_ = kNone;
  static inline std::vector<type::Rect> balloonTemplateList_;
  static inline std::shared_ptr<Image> balloonTemplateImage_;
  static inline int32_t balloonTemplateHeight_ = 0;
  static inline std::shared_ptr<ui::Seb> balloonTemplateSeb_;
};

}  // namespace ardel::stage::ui
