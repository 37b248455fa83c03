// The helper library's drawing shortcuts over the framework's Graphics:
// colours and render states, rectangles clipped to the clip area, framed,
// rounded, chequered and gradient boxes, sprite-animation pieces (gauges,
// strips, nine-slice boxes, rotations, shines) and outlined or tagged texts.
// Colours are 32-bit ARGB; an "RGB" colour uses bits 0 to 23 and is drawn
// opaque. The operations answering a shared array overwrite it next call.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {
class Font;
class Graphics;
class Image;
class ResourcePack;
class Seb;
}  // namespace ardel::stage::ui

namespace ardel::RuDoviRediro {

class LibDraw {
 public:
  using Graphics = stage::ui::Graphics;
  using Image = stage::ui::Image;
  using ResourcePack = stage::ui::ResourcePack;
  using Seb = stage::ui::Seb;
  using Rect4 = std::array<int32_t, 4>;

  static constexpr int32_t FLIP_HORIZONTAL = 0, FLIP_VERTICAL = 1, FLIP_ROTATE = 2;

  // A cached 5 x 5 rounded-corner picture of three colours; the picture is
  // missing until the frame update after its first request has made it.
  struct CornerImg {
    std::shared_ptr<Image> img_;
    int32_t color1_ = 0, color2_ = 0, color3_ = 0;
  };
  // Columns of each row of the top-left corner, per layer (outer, middle, inner).
  static const std::array<std::array<std::vector<int32_t>, 5>, 3> CornerTable;

  // ---- colour and state ----
  static void SetGraphicsColor(Graphics& g, int32_t rgb);
  static void SetColor(Graphics& g, int32_t rgb) { SetGraphicsColor(g, rgb); }
  static int32_t GetColorOfRGB(int32_t r, int32_t g, int32_t b);
  static void SetAlpha(Graphics& g, int32_t alpha);
  static void SetHalfDarkAlpha(Graphics& g);
  static void ClearAlpha(Graphics& g);
  static void SetBlendColor(Graphics& g, int32_t r, int32_t gr, int32_t b);
  static void ClearBlendColor(Graphics& g);
  static bool IsLowBit(Graphics& g);
  static void SetFontSize(Graphics* g, int32_t size);
  static void SetFontSize(Graphics* g, const stage::ui::Font* f, int32_t size);
  static void SetCenterOrigin(Graphics& g) { SetCenterOrigin(g, 240, 240); }
  static void SetCenterOrigin(Graphics& g, int32_t width, int32_t height);

  // ---- clipped rectangles and boxes ----
  // The part inside the clip rectangle, in the current origin's coordinates;
  // nullopt when less than a pixel wide or high.
  static std::optional<Rect4> ClipArea(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
  static std::optional<Rect4> ClipArea(float clipX, float clipY, float clipW, float clipH, float x, float y, float w,
                                       float h);
  static void FillRect(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
  // The outline of a (w + 1) x (h + 1) box, as Graphics draws it, clipped.
  static void DrawRect(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
  static void DrawBox(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, const Array<int32_t>& colors,
                      int32_t shadow = -1);
  // One outline per colour but the last (each one pixel in), then the last
  // colour fills the inside unless its alpha byte is 0.
  static void FillBox(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, const int32_t* colors, int32_t count);
  static void FillBox(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, const Array<int32_t>& colors) {
    FillBox(g, x, y, w, h, colors.data(), colors.IsNull() ? 0 : colors.Length());
  }
  static void DrawRoundBox(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t color1, int32_t color2,
                           int32_t color3);
  static CornerImg& GetCornerImg(int32_t color1, int32_t color2, int32_t color3);
  static void DrawCorner(Graphics& g, int32_t x, int32_t y, int32_t frame, int32_t color1, int32_t color2,
                         int32_t color3);
  static void DrawBrokenLine(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t step);
  static void DrawLine(Graphics& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  static void FillCheck(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t color1, int32_t color2,
                        int32_t ofx = 0, int32_t ofy = 0, int32_t size = 5);
  static void FillCross(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t lineColor, int32_t startColor,
                        int32_t endColor);
  static void FillGradationRectV(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t startColor,
                                 int32_t endColor, int32_t step, int32_t maxRatio = 100, bool reverse = false);
  static void FillCenterGradationRectV(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t startColor,
                                       int32_t endColor, int32_t step, int32_t maxRatio = 100);
  static void FillGradationRectU(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t startColor,
                                 int32_t endColor, int32_t step);
  static const std::array<int32_t, 3>& GetGradationColor(int32_t startColor, int32_t endColor, int32_t ratio);
  // A full-screen fade to black closing from the top and bottom edges.
  static void FillFade(Graphics& g, int32_t frame, int32_t length);

  // ---- sprite animations ----
  static Array<Array<Array<int32_t>>> GetCopySeb(Seb& seb);
  static void DrawSprite(Graphics& g, ResourcePack& res, const int32_t* sprite, int32_t x, int32_t y, float spScale);
  static void DrawSprite(Graphics& g, const std::shared_ptr<Image>& img, const int32_t* sprite, int32_t x, int32_t y,
                         float spScale);
  static void DrawSebUV(Graphics& g, ResourcePack& res, int32_t seb, int32_t x, int32_t y, int32_t imgU, int32_t imgV,
                        int32_t flip, const std::shared_ptr<Image>& img);
  static void drawClipSeb(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb, int32_t frame);
  static void drawTranslateSeb(Graphics& g, ResourcePack& res, int32_t seb, int32_t frame);
  static const Rect4& DrawAnchorSeb(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb, int32_t anchor);
  static const Rect4& DrawAnchorSeb(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb, int32_t frame,
                                    int32_t anchor);
  static const Rect4& DrawAnchorSeb(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb, int32_t frame,
                                    int32_t layer, int32_t anchor);
  static void DrawCenterSeb(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t w, int32_t h, int32_t seb,
                            int32_t frame);
  static void DrawScaleSeb(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb, int32_t frame,
                           float scale) {
    DrawScaleSeb(g, res, x, y, seb, frame, -1, scale, scale);
  }
  static void DrawScaleSeb(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb, int32_t frame,
                           float scaleW, float scaleH) {
    DrawScaleSeb(g, res, x, y, seb, frame, -1, scaleW, scaleH);
  }
  static void DrawScaleSeb(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb, int32_t frame,
                           int32_t layer, float scaleW, float scaleH);
  static void DrawScaleCenter(Graphics& g, int32_t boxX, int32_t boxY, int32_t boxW, int32_t boxH, int32_t objW,
                              int32_t objH, float mul, const std::function<void(int32_t x, int32_t y)>& render);
  static void DrawRotate(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb, int32_t frame, float scale,
                         int32_t rotateMode, int32_t angle);
  static void DrawRotateImage(Graphics& g, const std::shared_ptr<Image>& img, int32_t x, int32_t y, int32_t u,
                              int32_t v, int32_t w, int32_t h, int32_t rotateMode, int32_t angle, float scale = 1);
  static void DrawSlashShining(Graphics& g, ResourcePack& res, int32_t x, int32_t y, int32_t seb, int32_t frame,
                               int32_t shineW, int32_t moveX);
  static void DrawSlashShiningImg(Graphics& g, const std::shared_ptr<Image>& img, int32_t x, int32_t y, int32_t u,
                                  int32_t v, int32_t w, int32_t h, int32_t shineW, int32_t moveX);
  static void DrawSlashShiningImg(Graphics& g, const std::shared_ptr<Image>& img, int32_t x, int32_t y, int32_t shineW,
                                  int32_t moveX);
  static void DrawMater(Graphics& g, ResourcePack& res, int32_t sebId, int32_t x, int32_t y, int32_t ratio,
                        const Array<int32_t>& blendColor = Array<int32_t>());
  static void DrawMater(Graphics& g, int32_t sebId, int32_t x, int32_t y, int32_t ratio,
                        const Array<int32_t>& blendColor = Array<int32_t>());
  static void DrawMaterReverse(Graphics& g, int32_t sebId, int32_t x, int32_t y, int32_t ratio);
  static void DrawMaterReverse(Graphics& g, ResourcePack& res, int32_t sebId, int32_t x, int32_t y, int32_t ratio);
  static void DrawMaterV(Graphics& g, ResourcePack& res, int32_t sebId, int32_t x, int32_t y, int32_t ratio);
  static void DrawWide(Graphics& g, ResourcePack& res, int32_t seb, int32_t x, int32_t y, int32_t width,
                       int32_t anchor = 1, int32_t height = -1, int32_t layer = -1);
  static void DrawHeight(Graphics& g, ResourcePack& res, int32_t seb, int32_t x, int32_t y, int32_t height);
  static void DrawRepeat(Graphics& g, ResourcePack& res, int32_t seb, int32_t x, int32_t y, int32_t w);
  static void DrawRepeatBox(Graphics& g, ResourcePack& res, int32_t sebId, int32_t x, int32_t y, int32_t w, int32_t h,
                            float scale);
  static void DrawMoveBack(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, ResourcePack& res, int32_t seb,
                           int32_t frame, int32_t sx, int32_t sy);
  static void DrawSilhouette(Graphics& g, int32_t x, int32_t y, Seb& seb, int32_t frame, int32_t color);
  static void DrawTime(Graphics& g, int32_t x, int32_t y, int64_t sec, bool blue) {
    (void)g, (void)x, (void)y, (void)sec, (void)blue;
  }
  static void DrawWave(Graphics& g, int32_t x, int32_t y, const Array<int32_t>& table, int32_t frame, int32_t interval,
                       const std::vector<std::function<int32_t(int32_t x, int32_t y)>>& draw);

  // ---- texts ----
  static void DrawShadowString(Graphics& g, const String& text, int32_t x, int32_t y, int32_t anchor, int32_t mainColor,
                               int32_t shadowColor);
  static void DrawStringShadow(Graphics& g, const String& str, int32_t x, int32_t y, int32_t color,
                               int32_t anchor = 17);
  static void DrawStringBold(Graphics& g, const String& text, int32_t x, int32_t y, int32_t anchor,
                             const Array<int32_t>& colors);
  static const std::array<int32_t, 2>& FillString(Graphics& g, const String& s, int32_t fontColor, int32_t backColor,
                                                  int32_t x, int32_t y, int32_t anchor);
  static const std::array<int32_t, 2>& GetAnchorPos(int32_t x, int32_t y, int32_t objW, int32_t objH, int32_t anchor);
  static void DrawString2(Graphics& g, const String& text, int32_t x, int32_t y, int32_t anchor, int32_t lineSpace);
  // The placeholders filled from the tab-separated `args` (when not empty),
  // then every tag taken out: "<" hides all up to and including the next
  // ">", and a ">" outside a tag is dropped.
  static String GetEraseTagStr(const String& value, const String& args);
  static int32_t TagStringWidth(Graphics& g, const String& value, const String& args);
  static int32_t TagStringWidth(stage::ui::Font& font, const String& value, const String& args);
  // Draws the text character by character: "<co=rrggbb>" switches the
  // colour, "</co>" goes back to `color`, other tags are skipped. Answers
  // `color`.
  static int32_t DrawTagString(Graphics& g, const String& s, int32_t x, int32_t y, int32_t color, int32_t anchor);

  // The pixels DrawCorner plotted (read by nothing but tests).
  static int64_t CallCount() { return callCount_; }

 private:
  static void Fill(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
  static void Outline(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
  static void FillColor(Graphics& g, const std::array<int32_t, 3>& rgb);

  // Never destroyed: its pictures must not outlive the picture cache at exit.
  static std::vector<std::unique_ptr<CornerImg>>& cornerImgList_();
  static inline Rect4 drawAnchorSebTmp_{};
  static inline std::array<int32_t, 2> anchor_tmp{};
  static inline std::array<int32_t, 3> gradationTmp_{};
  static inline int64_t callCount_ = 0;
};

}  // namespace ardel::RuDoviRediro
