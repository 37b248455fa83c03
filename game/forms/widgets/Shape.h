// Drawing helpers of the screens: nine-slice windows, nested-rectangle
// boxes, rounded boxes, a parallelogram and colour gradations. The layout of
// each figure is worked out by a planner (the pieces, outlines or bands it
// will draw) so that drawing and its tests share one computation.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/type/EngineColor.h"

namespace ardel::stage::ui {
class Graphics;
class Image;
}  // namespace ardel::stage::ui

namespace ardel::RuDoviRediro {

class Shape {
 public:
  using Graphics = stage::ui::Graphics;
  using ImageRef = std::shared_ptr<stage::ui::Image>;

  enum CORNER_ID : int32_t { NONE = 0, UP_LEFT = 1, UP_RIGHT = 2, DOWN_LEFT = 4, DOWN_RIGHT = 8, MAX = 255 };

  // One piece of a nine-slice: a source region and where it goes
  // (scaled when the destination size differs from the source size).
  struct Piece {
    int32_t su, sv, sw, sh;
    float dx, dy, dw, dh;
    bool scaled;
  };
  // One rectangle of a box: an outline or the fill, in a colour.
  struct BoxPart {
    float x, y, w, h;
    int32_t color;
    bool fill;
  };
  // One gradation band: rows (or columns) from `start`, `size` long, in an opaque colour.
  struct Band {
    int32_t start, size, r, g, b;
  };

  // The nine pieces, in drawing order (four corners, left, right, top,
  // bottom edges, centre); none for a zero image size.
  static std::vector<Piece> NineSlicePieces(int32_t imageW, int32_t imageH, float x, float y, float width, float height,
                                            int32_t u = 0, int32_t v = 0, int32_t swidth = -1, int32_t sheight = -1,
                                            int32_t rightChipWidth = -1, int32_t leftChipWidth = -1,
                                            int32_t topChipHeight = -1, int32_t bottomChipHeight = -1);
  static std::array<Piece, 9> NineSlicePieceArray(int32_t imageW, int32_t imageH, float x, float y, float width,
                                                  float height, int32_t u, int32_t v, int32_t swidth, int32_t sheight,
                                                  int32_t rightChipWidth, int32_t leftChipWidth, int32_t topChipHeight,
                                                  int32_t bottomChipHeight);
  static void DrawNineSlice(Graphics& g, const ImageRef& image, float x, float y, float width, float height,
                            int32_t u = 0, int32_t v = 0, int32_t swidth = -1, int32_t sheight = -1, float expand = 0,
                            int32_t rightChipWidth = -1, int32_t leftChipWidth = -1, int32_t topChipHeight = -1,
                            int32_t bottomChipHeight = -1);

  static std::vector<BoxPart> BoxParts(float x, float y, float w, float h, bool isFillRect,
                                       const Array<int32_t>& colors);
  static void DrawBox(Graphics& g, float x, float y, float w, float h, const Array<int32_t>& colors) {
    DrawBox(g, x, y, w, h, true, colors);
  }
  static void DrawBox(Graphics& g, float x, float y, float w, float h, bool isFillRect, const Array<int32_t>& colors);
  static void DrawRect(Graphics& g, float x, float y, float w, float h, const Array<int32_t>& colors);
  static void DrawBoxRoundedCorners(Graphics& g, float x, float y, float width, float height, bool isFillRect,
                                    int32_t radius, const Array<int32_t>& colors) {
    DrawBoxRoundedCorners(g, x, y, width, height, isFillRect, radius, MAX, colors);
  }
  static void DrawBoxRoundedCorners(Graphics& g, float x, float y, float width, float height, bool isFillRect,
                                    int32_t radius, int32_t roundedCornerId, const Array<int32_t>& colors);
  static void DrawParallelogram(Graphics& g, float x, float y, float w, float h, int32_t color);
  static void DrawImageForNineSlice(Graphics& g, const ImageRef& image, float x, float y, int32_t u, int32_t v,
                                    int32_t width, int32_t height);
  static void DrawImageForNineSlice(Graphics& g, const ImageRef& image, float dx, float dy, float width, float height,
                                    int32_t sx, int32_t sy, int32_t swidth, int32_t sheight);

  static std::vector<Band> GradationBands(int32_t length, int32_t startColor, int32_t endColor, int32_t step);
  static void FillGradationRectV(Graphics& g, float x, float y, int32_t w, int32_t h, int32_t startColor,
                                 int32_t endColor, int32_t step);
  static void FillGradationRectH(Graphics& g, float x, float y, int32_t w, int32_t h, int32_t startColor,
                                 int32_t endColor, int32_t step);
  static int32_t ExchangeColor(const stage::ui::EngineColor& color);

  // Kept for the interface; no drawing reads it.
  static float ExpandNineSlice() { return expandNineSlice_; }
  static void SetExpandNineSlice(float v) { expandNineSlice_ = v; }

 private:
  static inline float expandNineSlice_ = 0;
};

// Brackets nine-slice pieces drawn one by one so that they go into one batch.
class StartAndEndDrawNineSlice {
 public:
  static void StartDrawNineSlice(Shape::Graphics& g);
  static void EndDrawNineSlice(Shape::Graphics& g);
};

// A plain record of an image region.
struct Texture {
  int32_t image_, x_, y_, u_, v_, w_, h_;
  Texture(int32_t img, int32_t x, int32_t y, int32_t u, int32_t v, int32_t w, int32_t h)
      : image_(img), x_(x), y_(y), u_(u), v_(v), w_(w), h_(h) {}
};

}  // namespace ardel::RuDoviRediro
