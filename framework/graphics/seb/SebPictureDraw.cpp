// One textured quad per render pass for a picture part, as an immediate quad
// on the screen outside a batch or into the current mesh builder otherwise;
// block-optimised pictures hand each of their parts to the same quad.
#include "framework/graphics/seb/SebPictureDraw.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/base/math/ArdelMath.h"
#include "framework/graphics/BlockPicture.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/mesh/MeshManager.h"

namespace ardel::stage::ui {

namespace {

// Closes the matrix opened by BeginRenderMatrix on whatever way the scope is left, exceptions
// included.
struct EndRenderMatrix {
  Graphics& g;
  ~EndRenderMatrix() { g.EndRenderMatrix(); }
};

// The quad of one picture part; `flip` mirrors its texture coordinates.
void Bitmap(Graphics& g, const std::shared_ptr<Image>& picture, float dx, float dy, float width, float height,
            float sx, float sy, float swidth, float sheight, int32_t flip) {
  picture->CheckUse();
  if (!picture->HasOptimize() || picture->GetOptimize()->SpriteForm()) {
    // Source units of a picture with a standard size are standard pixels.
    if (picture->StandardWidth() >= 1) {
      // A picture 200 wide with a standard width of 100 gives k = 2, so a source x of 10 becomes
      // texel 20.
      const float k = static_cast<float>(picture->Width()) / static_cast<float>(picture->StandardWidth());
      sx *= k, swidth *= k;
    }
    if (picture->StandardHeight() >= 1) {
      const float k = static_cast<float>(picture->Height()) / static_cast<float>(picture->StandardHeight());
      sy *= k, sheight *= k;
    }
  }
  const std::shared_ptr<Texture>& texture = picture->GetImage();
  if (!texture) return;
  const float tw = static_cast<float>(texture->TextureWidth()), th = static_cast<float>(texture->TextureHeight());
  if (tw <= 0 || th <= 0) return;
  // The source cut to the texture; the destination keeps its size.
  const float left = std::max(sx, 0.0f), top = std::max(sy, 0.0f);
  // A negative start costs width: sx = -4 with a width of 20 leaves 16 texels from 0, cut further
  // if the texture ends sooner.
  const float w = std::min(sx < 0 ? swidth + sx : swidth, tw - left);
  const float h = std::min(sy < 0 ? sheight + sy : sheight, th - top);
  if (w <= 0 || h <= 0) return;
  // The source is drawn in by 0.005 texel on each side, which keeps sampling at the edge off the
  // neighbouring texels.
  const float il = left + 0.005f, it = top + 0.005f, iw = w - 0.01f, ih = h - 0.01f;
  float uL = il / tw, uR = uL + iw / tw;
  // V counts from the bottom of the texture while the source counts from the top: the top 20 rows
  // of 100 run from about 0.8 (vB) to 1 (vT).
  float vB = (th - ih - it) / th, vT = vB + ih / th;
  if ((flip & 1) != 0) std::swap(uL, uR);
  if ((flip & 2) != 0) std::swap(vB, vT);

  const bool queued = picture->RenderQueue() != 0;
  // The picture's queue is an offset on the current one, and the guard below takes it back.
  if (queued) g.PushRenderQueue(g.GetRenderQueue() + picture->RenderQueue());
  struct PopQueue {
    Graphics& g;
    bool on;
    ~PopQueue() {
      if (on) g.PopRenderQueue();
    }
  } popQueue{g, queued};
  // Opened after the queue guard, so on leaving the matrix is closed first and the queue popped
  // after it.
  g.BeginRenderMatrix(dx, dy);
  EndRenderMatrix endMatrix{g};
  g.UpdateGLClip();
  const float e = Graphics::ImageExpand();
  std::array<Graphics::Vertex3, 4> corners;
  // The expansion is shared out, half on each side, so the quad grows around its centre.
  g.GetTransRectGL(dx - e / 2, dy - e / 2, width + e, height + e, corners, true, nullptr);
  const MeshPosition quad[4] = {{corners[0].x, corners[0].y, corners[0].z},
                                {corners[1].x, corners[1].y, corners[1].z},
                                {corners[2].x, corners[2].y, corners[2].z},
                                {corners[3].x, corners[3].y, corners[3].z}};
  for (RenderPass& pass : g.GetRenderPass(picture)) {
    struct EndPass {
      RenderPass& p;
      ~EndPass() { p.End(); }
    } end{pass};
    // The guard already exists here, so the pass is also ended when a `continue` below skips it.
    const EngineColor c = pass.Begin()[0];
    MaterialManager& materials = MaterialManager::GetInstance();
    // A material set on the pass wins; otherwise one is chosen for the picture with the alpha of
    // the pass colour.
    std::shared_ptr<Material> material =
        pass.PassMaterial ? materials.GetMaterial(pass.PassMaterial, picture)
                          : materials.GetMaterial(g, picture, c.a, false, pass.OpaqueTransOrder(), false, false, false);
    if (!material) continue;
    if (g.IsRenderGUIMode()) {
      if (!material->SetPass(0)) continue;
      backend::ImmediateMode& im = backend::ImmediateMode::Instance();
      im.Begin(backend::ImmediateMode::Mode::Quads);
      im.Color(c.r, c.g, c.b, c.a);
      // Listed in the order of the corners: top left, top right, bottom right, bottom left. The
      // two orders have to change together.
      const float uv[4][2] = {{uL, vT}, {uR, vT}, {uR, vB}, {uL, vB}};
      for (int32_t i = 0; i < 4; ++i) {
        im.TexCoord(uv[i][0], uv[i][1]);
        im.Vertex3(corners[static_cast<std::size_t>(i)].x, corners[static_cast<std::size_t>(i)].y,
                   corners[static_cast<std::size_t>(i)].z);
      }
      im.End();
    } else {
      MeshBuilder& b = g.CurrentMeshManager().GetMeshBuilder(material);
      if (b.HasVertexColor()) {
        // The quad takes a texture origin and an extent. After a flip the edges are swapped and
        // the extent is negative, which draws the picture mirrored.
        b.AddQuad(quad, uL, vB, uR - uL, vT - vB, MeshColor{c.r, c.g, c.b, c.a});
      } else {
        b.AddQuad(quad, uL, vB, uR - uL, vT - vB);
      }
    }
  }
  // Reached only when the picture has a texture and some source is left after the cut.
  picture->Touch();
}

// Shared by both public draws: drops what lies outside the culling rectangle, then draws the
// picture whole or in parts.
void Core(Graphics& g, const std::shared_ptr<Image>& image, float dx, float dy, float width, float height, float sx,
          float sy, float swidth, float sheight) {
  if (!image) return;
  const type::RectF& cull = g.Culling();
  // The rectangle is compared in untransformed coordinates, so the test is left out when
  // CheckLocalMatrix() reports true or no culling rectangle is set.
  if (!cull.IsEmpty() && !g.CheckLocalMatrix() &&
      !math::ArdelMath::CheckHitRect(dx, dy, width, height, cull.X, cull.Y, cull.Width, cull.Height)) {
    return;
  }
  image->CheckUse();
  // Flip modes outside 1 to 3 draw unmirrored; within them bit 0 is left-right and bit 1
  // top-bottom.
  const int32_t flip = g.FlipMode() >= 1 && g.FlipMode() <= 3 ? g.FlipMode() : 0;
  if (!image->HasOptimize()) {
    Bitmap(g, image, dx, dy, width, height, sx, sy, swidth, sheight, flip);
    return;
  }
  // Part by part; a mirrored draw mirrors each part's place inside the
  // destination as well as its texture.
  image->GetOptimize()->PlaceParts(
      image.get(), dx, dy, width, height, sx, sy, swidth, sheight, image->StandardWidth(), image->StandardHeight(),
      [&](const BlockPicture::PartDraw& d) {
        // A part arrives as a plain pointer, while Bitmap needs shared ownership; a part that no
        // shared pointer owns is skipped.
        std::shared_ptr<Image> part = d.picture->weak_from_this().lock();
        if (!part) return;
        float l = d.left, t = d.top, r = d.right, b = d.bottom;
        // Reflects the part within the destination: with dx = 100 and width 50, a part from 110 to
        // 120 moves to 130 to 140.
        if ((flip & 1) != 0) l = 2 * dx + width - d.right, r = 2 * dx + width - d.left;
        if ((flip & 2) != 0) t = 2 * dy + height - d.bottom, b = 2 * dy + height - d.top;
        Bitmap(g, part, l, t, r - l, b - t, d.srcX, d.srcY, d.srcW, d.srcH, flip);
      });
}

}  // namespace

void SebPictureDraw::DrawImage(Graphics& g, const std::shared_ptr<Image>& image, float dx, float dy, float sx,
                               float sy, float width, float height) {
  // The destination size doubles as the source size, so nothing is stretched unless a standard
  // size rescales the source.
  Core(g, image, dx, dy, width, height, sx, sy, width, height);
}

void SebPictureDraw::DrawScaledImage(Graphics& g, const std::shared_ptr<Image>& image, float dx, float dy,
                                     float width, float height, float sx, float sy, float swidth, float sheight) {
  Core(g, image, dx, dy, width, height, sx, sy, swidth, sheight);
}

}  // namespace ardel::stage::ui
