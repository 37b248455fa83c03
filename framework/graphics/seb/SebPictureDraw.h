// The picture draws that Seb drawing makes: a part of a picture at a point,
// unscaled or stretched over a rectangle, mirrored by the context's flip mode
// (1 left-right, 2 top-bottom, 3 both), block-optimised pictures part by part.
// A small core of its own (no image clip, no atlas pages, no grayscale copies,
// no render cache): the drawing context's full picture drawing takes its place
// once it exists, with the same arguments.
#pragma once

#include <memory>

namespace ardel::stage::ui {

class Graphics;
class Image;

class SebPictureDraw {
 public:
  SebPictureDraw() = delete;

  // Part (sx, sy, width, height) of the picture at (dx, dy), unscaled.
  static void DrawImage(Graphics& g, const std::shared_ptr<Image>& image, float dx, float dy, float sx, float sy,
                        float width, float height);
  // Part (sx, sy, swidth, sheight) stretched over (dx, dy, width, height).
  static void DrawScaledImage(Graphics& g, const std::shared_ptr<Image>& image, float dx, float dy, float width,
                              float height, float sx, float sy, float swidth, float sheight);
};

}  // namespace ardel::stage::ui
