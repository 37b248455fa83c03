// Indexed triangle lists with optional texture, vertex colours and pivot:
// drawn unchanged once per render pass, as immediate GL triangles or as one
// addition to the current mesh builder. A picture placed in an atlas draws
// from the atlas texture with its coordinates moved to its region. The
// scratch buffers only grow, so polygons of a steady size allocate nothing.
#include <algorithm>
#include <vector>

#include "framework/base/Arith.h"
#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/atlas/ImageAtlas.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/Profiler.h"

namespace ardel::stage::ui {

namespace {

const String& DrawPolygonsSample() {
  static const String name(u"DrawPolygons");
  return name;
}

// Shared scratch (main thread only), grown to the largest polygon drawn.
struct PolygonBuffers {
  std::vector<Graphics::Vertex3> vertices;
  // Untextured draws leave this alone, so it can still hold an earlier polygon's values.
  std::vector<float> texCoords;  // u, v pairs
  std::vector<EngineColor> colors;
};
PolygonBuffers& Buffers() {
  static PolygonBuffers b;
  return b;
}

// Never shrinks, so v.size() is no vertex count: 30 vertices followed by 12 leave a size of 30
// with old entries at 12..29. Callers bound their reads by their own n.
template <class T>
void Grow(std::vector<T>& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
}

}  // namespace

// Mean vertex alpha, used to choose a material while the vertices keep their own alphas. Alphas 1,
// 1, 1 and 0 give 0.75; a mean of 0.999 or more becomes exactly 1, and an empty span gives 1
// instead of dividing by zero.
float Graphics::PolygonAlpha(std::span<const EngineColor> colors) {
  if (colors.empty()) return 1;
  float sum = 0;
  for (const EngineColor& c : colors) sum += c.a;
  const float alpha = sum / static_cast<float>(colors.size());
  return alpha >= 0.999f ? 1.0f : alpha;
}

// Arguments are checked before the render matrix or the queue is touched, so a rejected call
// leaves neither to undo. The order is then: place the anchor, choose the texture, fill the shared
// buffers, emit the passes, count.
void Graphics::DrawPolygons(const std::shared_ptr<Image>& image, const Array<float>& verticies,
                            const Array<float>& texCoords, const Array<int32_t>& colors, const Array<int32_t>& indicies,
                            const Array<float>& pivot) {
  util::Profiler::Controller sample(util::Profiler::BeginSample(DrawPolygonsSample()));
  if (verticies.IsNull()) throw ArgumentNullException("verticies");
  if (indicies.IsNull()) throw ArgumentNullException("indicies");
  // A trailing partial triple is dropped: 14 floats make 4 vertices.
  const int32_t n = verticies.Length() / 3;
  // An image without coordinates still takes part in choosing the material, but is emitted without
  // them and counted as a shape.
  const bool textured = image && !texCoords.IsNull();
  if (textured && texCoords.Length() < 2 * n) throw ArgumentException("fewer texture coordinates than vertices");
  if (!colors.IsNull() && colors.Length() < n) throw ArgumentException("fewer colours than vertices");
  // The emit loops index the buffers with these values unchecked, so a bad index must stop here.
  // With no vertices, a single index is enough to throw.
  for (int32_t i = 0; i < indicies.Length(); ++i) {
    if (indicies[i] < 0 || indicies[i] >= n) throw IndexOutOfRangeException("a triangle index is outside the vertices");
  }
  if (!pivot.IsNull() && pivot.Length() < 2) throw ArgumentException("a pivot needs two values");

  // The anchor goes through the draw-position step; the vertices follow its change.
  float ax = 0, ay = 0;
  if (!pivot.IsNull()) {
    ax = pivot[0], ay = pivot[1];
  } else if (n > 0) {
    ax = verticies[0], ay = verticies[1];
    // Smallest x and smallest y are taken separately: (10, 20) and (5, 30) give (5, 20), which
    // need not be a vertex.
    for (int32_t k = 1; k < n; ++k) ax = std::min(ax, verticies[3 * k]), ay = std::min(ay, verticies[3 * k + 1]);
    ax += imageExpand_ / 2, ay += imageExpand_ / 2;
  }
  // Copied after the imageExpand_ offset, so that offset cancels out of the shift and just the
  // move made by BeginRenderMatrix is left: an anchor going from 10 to 110 shifts by 100.
  const float ax0 = ax, ay0 = ay;
  BeginRenderMatrix(ax, ay);
  ScopeExit endMatrix{[&] { EndRenderMatrix(); }};
  const float shiftX = ax - ax0, shiftY = ay - ay0;
  if (shiftX != 0 || shiftY != 0) {
    for (int32_t k = 0; k < n; ++k) verticies[3 * k] += shiftX, verticies[3 * k + 1] += shiftY;
  }

  // From here picture is what gets drawn, while image stays the source for the render queue, the
  // source area count and Touch.
  std::shared_ptr<Image> picture = image;
  int32_t rx = 0, ry = 0;
  if (image) {
    image->CheckUse();
    if (const auto& region = image->GetAtlasRegion();
        region && region->Valid && region->Atlas && region->Atlas->GetImage()) {
      picture = region->Atlas->GetImage();
      // Passes and materials are chosen from picture, so the atlas image has to carry the source's
      // alpha type.
      picture->SetAlphaType(image->GetAlphaType());
      rx = region->X, ry = region->Y;
    }
  }

  PolygonBuffers& buf = Buffers();
  Grow(buf.vertices, static_cast<std::size_t>(n));
  Grow(buf.colors, static_cast<std::size_t>(n));
  if (textured) {
    Grow(buf.texCoords, static_cast<std::size_t>(2 * n));
    const std::shared_ptr<Texture>& tex = picture->GetImage();
    const float w = tex ? static_cast<float>(tex->TextureWidth()) : static_cast<float>(picture->GetWidth());
    const float h = tex ? static_cast<float>(tex->TextureHeight()) : static_cast<float>(picture->GetHeight());
    for (int32_t k = 0; k < n; ++k) {
      // Coordinates are pixels counted from the top, while GL counts from the bottom. Region (64,
      // 32) and point (16, 8) in a 256 x 256 texture give u = 80 / 256 = 0.3125 and v = (256 - 40)
      // / 256 = 0.84375.
      const float u = texCoords[2 * k] + static_cast<float>(rx), v = texCoords[2 * k + 1] + static_cast<float>(ry);
      buf.texCoords[static_cast<std::size_t>(2 * k)] = u / w;
      buf.texCoords[static_cast<std::size_t>(2 * k + 1)] = (h - v) / h;
    }
  }
  for (int32_t k = 0; k < n; ++k) {
    const auto p = GetTransPointGL(verticies[3 * k], verticies[3 * k + 1]);
    buf.vertices[static_cast<std::size_t>(k)] = Vertex3{p[0], p[1], verticies[3 * k + 2]};
  }
  const EngineColor fallback = image ? EngineColor{1, 1, 1, 1} : ArgbToColor(color_);
  for (int32_t k = 0; k < n; ++k) {
    EngineColor c = fallback;
    if (!colors.IsNull()) {
      // Unsigned, so the shift for alpha drags in no sign bits: 0x80FF4000 gives alpha 128 / 255,
      // red 1, green 64 / 255, blue 0.
      const uint32_t argb = static_cast<uint32_t>(colors[k]);
      c = EngineColor{static_cast<float>((argb >> 16) & 0xFF) / 255.0f, static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
                      static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>(argb >> 24) / 255.0f};
    }
    buf.colors[static_cast<std::size_t>(k)] = c;
  }

  const bool queue = textured && image->RenderQueue() != 0;
  if (queue) PushRenderQueue(image->RenderQueue() + renderQueue_);
  ScopeExit popQueue{[&] {
    if (queue) PopRenderQueue();
  }};
  UpdateGLClip();
  // Cut to n because the buffer may be longer than this polygon.
  const std::span<const EngineColor> vertexColors(buf.colors.data(), static_cast<std::size_t>(n));
  for (RenderPass& pass : GetRenderPass(picture, vertexColors)) {
    // Set up before Begin, so the continue statements below also end the pass.
    ScopeExit endPass{[&] { pass.End(); }};
    const std::span<const EngineColor> pc = image ? pass.Begin() : pass.BeginShape();
    const float alpha = PolygonAlpha(pc.first(static_cast<std::size_t>(n)));
    std::shared_ptr<Material> material;
    if (pass.PassMaterial) {
      material = picture ? MaterialManager::GetInstance().GetMaterial(pass.PassMaterial, picture) : pass.PassMaterial;
    } else {
      material = MaterialManager::GetInstance().GetMaterial(*this, picture, pc, alpha, false, pass.OpaqueTransOrder(),
                                                            false, false, false);
    }
    if (!material) continue;
    if (IsRenderGUIMode()) {
      if (!material->SetPass(0)) continue;
      backend::ImmediateMode& im = backend::ImmediateMode::Instance();
      im.Begin(backend::ImmediateMode::Mode::Triangles);
      // Immediate mode repeats a shared vertex per index: 0, 1, 2, 0, 2, 3 sends six. Colour and
      // coordinate go first, because the position is what emits the vertex.
      for (int32_t i = 0; i < indicies.Length(); ++i) {
        const auto k = static_cast<std::size_t>(indicies[i]);
        im.Color(pc[k].r, pc[k].g, pc[k].b, pc[k].a);
        if (textured) im.TexCoord(buf.texCoords[2 * k], buf.texCoords[2 * k + 1]);
        im.Vertex3(buf.vertices[k].x, buf.vertices[k].y, buf.vertices[k].z);
      }
      im.End();
      if (util::Log::IsLoggingDrawCall) util::Log::AddLogDrawCall(std::shared_ptr<ImageServices>(picture), 1);
    } else {
      MeshBuilder& b = CurrentMeshManager().GetMeshBuilder(material);
      b.ReadyAddition();
      // The mesh takes the n vertices once; the indices are passed as given, counted from this
      // polygon's first vertex.
      for (int32_t k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const MeshColor c{pc[i].r, pc[i].g, pc[i].b, pc[i].a};
        if (textured)
          b.AddVertex(buf.vertices[i].x, buf.vertices[i].y, buf.vertices[i].z, buf.texCoords[2 * i],
                      buf.texCoords[2 * i + 1], c);
        else
          b.AddVertex(buf.vertices[i].x, buf.vertices[i].y, buf.vertices[i].z, c);
      }
      b.AddIndicies(indicies.data(), indicies.Length());
    }
  }

  if (Config::COUNT_ENABLE) {
    if (textured) {
      ++Config::drawImageCount_;
      const std::shared_ptr<Texture>& tex = picture->GetImage();
      const float w = tex ? static_cast<float>(tex->TextureWidth()) : 0,
                  h = tex ? static_cast<float>(tex->TextureHeight()) : 0;
      for (int32_t t = 0; t + 2 < indicies.Length(); t += 3) {
        const float* c = buf.texCoords.data();
        const auto a = static_cast<std::size_t>(indicies[t]), b = static_cast<std::size_t>(indicies[t + 1]),
                   d = static_cast<std::size_t>(indicies[t + 2]);
        // Half the cross product of two edges, scaled from 0..1 to texture pixels: edges (0.5, 0)
        // and (0, 0.25) at 256 x 256 give 0.125 * 65536 / 2 = 4096. The sign follows the winding
        // and is dropped below.
        const float area = ((c[2 * b] - c[2 * a]) * (c[2 * d + 1] - c[2 * a + 1]) -
                            (c[2 * d] - c[2 * a]) * (c[2 * b + 1] - c[2 * a + 1])) *
                           w * h / 2;
        Config::drawImageArea_ += FloatTo<int32_t>(area < 0 ? -area : area);
      }
      // Adds the size of the source picture, not of the atlas, and skips it when its CheckCount
      // equals the current count.
      if (image->CheckCount() != Config::checkCount_)
        Config::drawSourceImageArea_ += image->GetWidth() * image->GetHeight();
    } else {
      ++Config::drawShapeCount_;
    }
  }
  if (image) image->Touch();
}

}  // namespace ardel::stage::ui
