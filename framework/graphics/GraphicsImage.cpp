// Pictures on a drawing context: whole at their standard size, a source
// rectangle unscaled or scaled, under the image clip, flip mode, image
// expand and culling. Every draw ends in the bitmap draw, which finds the
// texture (the picture's own, its atlas's, or a grey copy), computes the
// texture coordinates and emits one quad per render pass, immediately on the
// screen outside a GL batch, else into the current mesh builder. The render
// cache lets a run of draws of one texture reuse the passes' materials and,
// for the same source, the texture coordinates, without allocating.
#include <algorithm>
#include <cmath>

#include "framework/base/Arith.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/math/ArdelMath.h"
#include "framework/graphics/BlockPicture.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/atlas/ImageAtlas.h"
#include "framework/graphics/atlas/PicturePages.h"
#include "framework/graphics/backend/IRenderBackend.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/Profiler.h"
#include "framework/io/services/ArdelPluginServices.h"

namespace ardel::stage::ui {

namespace {

const String& DrawImageSample() {
  static const String name(u"DrawImage");
  return name;
}

void LogMissingImage() {
  if (Config::PRINT) util::Log::Print(u"[drawImage] image=null");
}

int32_t Trunc(float v) { return FloatTo<int32_t>(v); }

bool IsOptimized(const Image& image) { return image.GetOptimize() && image.GetOptimize()->Pass() != 0; }
bool IsSpriteOptimized(const Image& image) { return IsOptimized(image) && image.GetOptimize()->SpriteForm(); }
bool IsBlockOptimized(const Image& image) { return IsOptimized(image) && !image.GetOptimize()->SpriteForm(); }

MeshPosition ToMesh(const Graphics::Vertex3& v) { return {v.x, v.y, v.z}; }

}  // namespace

// Image clip and image expand.

void Graphics::SetImageExpand(float expand) { imageExpand_ = Config::STAGE_EDITOR && expand == 0.24f ? 0.2f : expand; }

void Graphics::PushImageExpand(float expand) {
  PushImageExpand();
  imageExpand_ = expand;
}

void Graphics::SetImageClip(float x, float y, float width, float height) {
  imageClip_ = {x, y, width, height};
  imageClipOn_ = true;
}

void Graphics::PushImageClip(float x, float y, float width, float height) {
  PushImageClip();
  SetImageClip(x, y, width, height);
}

void Graphics::ReadyFirstDraws(std::size_t pictures) {
  MaterialManager::GetInstance().ReadySpares(pictures);
  ImageAtlas::ReadySpareRegions(pictures);
  if (auto* backend = backend::RenderBackend::Current()) backend->ReadyTextures(pictures);
}

void Graphics::ImageCheckUse(const std::shared_ptr<Image>& image) {
  if (image) image->CheckUse();
}

// The public draws.

void Graphics::DrawImage(const std::shared_ptr<Image>& image, float x, float y) {
  if (!image) return LogMissingImage();
  image->CheckUse();
  if (IsBlockOptimized(*image)) {
    const BlockPicture& opt = *image->GetOptimize();
    const int32_t bw = opt.BlockWidth(), bh = opt.BlockHeight();
    for (int32_t i = 0; i < opt.HeightNum(); ++i)
      for (int32_t j = 0; j < opt.WidthNum(); ++j)
        _drawImage(image, x + static_cast<float>(j * bw), y + static_cast<float>(i * bh), static_cast<float>(bw),
                   static_cast<float>(bh), j * bw, i * bh, static_cast<float>(bw), static_cast<float>(bh));
    return;
  }
  const auto& region = image->GetAtlasRegion();
  const bool inAtlas = region && region->Valid;
  const float sw = static_cast<float>(inAtlas ? region->Width : image->GetWidth());
  const float sh = static_cast<float>(inAtlas ? region->Height : image->GetHeight());
  const int32_t stdW = image->StandardWidth(), stdH = image->StandardHeight();
  const float dw = stdW >= 1 ? sw / (sw / static_cast<float>(stdW)) : sw;
  const float dh = stdH >= 1 ? sh / (sh / static_cast<float>(stdH)) : sh;
  // The source is the whole picture in standard units: the bitmap draw takes
  // it to pixels, so the image clip and flip mirroring cut the right window.
  const float srcW = stdW >= 1 ? static_cast<float>(stdW) : sw;
  const float srcH = stdH >= 1 ? static_cast<float>(stdH) : sh;
  _drawImage(image, x, y, dw, dh, 0, 0, srcW, srcH);
}

void Graphics::DrawImage(const std::shared_ptr<Image>& image, float dx, float dy, float sx, float sy, float width,
                         float height) {
  if (!image) return LogMissingImage();
  _drawImage(image, dx, dy, width, height, Trunc(sx), Trunc(sy), width, height);
}

void Graphics::DrawScaledImage(const std::shared_ptr<Image>& image, float dx, float dy, float width, float height,
                               float sx, float sy, float swidth, float sheight) {
  if (!image) return LogMissingImage();
  _drawImage(image, dx, dy, width, height, Trunc(sx), Trunc(sy), swidth, sheight);
}

// The core part draw.

void Graphics::_drawImage(const std::shared_ptr<Image>& image, float dx, float dy, float width, float height,
                          int32_t sx, int32_t sy, float swidth, float sheight) {
  if (!image) return;
  if (!(culling_ == nullptr) && !CheckLocalMatrix() &&
      !math::ArdelMath::CheckHitRect(dx, dy, width, height, culling_.X, culling_.Y, culling_.Width, culling_.Height)) {
    return;
  }
  util::Profiler::Controller sample(util::Profiler::BeginSample(DrawImageSample()));
  image->CheckUse();
  const bool xAxis = !std::isnan(imageClip_[0]) && !std::isnan(imageClip_[2]);
  const bool yAxis = !std::isnan(imageClip_[1]) && !std::isnan(imageClip_[3]);
  if ((xAxis || yAxis) && IsSpriteOptimized(*image)) {
    if (Config::PRINT && !imageClipWarning_) {
      imageClipWarning_ = true;
      Service<native::ArdelPluginServices>::Get()->ShowToast(u"sebを使って最適化した画像に ImageClip は使えません。");
    }
  } else {
    // One axis of the clip: the destination cut to the clip, the source window
    // cut in proportion (mirrored inside the given window when flipped).
    auto clipAxis = [](float clipPos, float clipSize, bool mirror, float& d, float& size, int32_t& s, float& ssize) {
      const float l = std::max(d, clipPos), r = std::min(d + size, clipPos + clipSize);
      const float fs = (l - d) / size * ssize + static_cast<float>(s);
      int32_t is = FloatTo<int32_t>(fs);
      const float nsize = (r - d) / size * ssize + static_cast<float>(s) - fs;
      if (mirror) is = FloatTo<int32_t>(2.0f * static_cast<float>(s) + ssize - (nsize + static_cast<float>(is)));
      d = l;
      size = r - l;
      s = is;
      ssize = nsize;
      return size > 0 && nsize > 0;
    };
    if (xAxis && !clipAxis(imageClip_[0], imageClip_[2], (flipmode_ & 1) != 0, dx, width, sx, swidth)) return;
    if (yAxis && !clipAxis(imageClip_[1], imageClip_[3], (flipmode_ & 2) != 0, dy, height, sy, sheight)) return;
  }
  bool flipped = false;
  if (flipmode_ != 0) {
    // The centre in the frame whose origin is the destination's top-left corner.
    const float cx = swidth / 2, cy = sheight / 2;
    const Matrix m = flipmode_ == FLIP_ROTATE_LEFT || flipmode_ == FLIP_ROTATE_RIGHT
                         ? Matrix::Rotate(-90, cx, cy)
                         : Matrix::Scale((flipmode_ & 1) ? -1.0f : 1.0f, (flipmode_ & 2) ? -1.0f : 1.0f, cx, cy);
    PushMatrix(&m);
    flipped = true;
  }
  ScopeExit popFlip{[&] {
    if (flipped) PopMatrix();
  }};
  if (IsOptimized(*image)) {
    const BlockPicture& opt = *image->GetOptimize();
    opt.PlaceParts(image.get(), dx, dy, width, height, static_cast<float>(sx), static_cast<float>(sy), swidth, sheight,
                   image->StandardWidth(), image->StandardHeight(), [&](const BlockPicture::PartDraw& part) {
                     const std::shared_ptr<Image> picture =
                         part.picture ? part.picture->weak_from_this().lock() : nullptr;
                     if (!picture) return;
                     _drawBitmap(picture, part.left, part.top, part.right - part.left, part.bottom - part.top,
                                 part.srcX, part.srcY, part.srcW, part.srcH);
                     // Each part's picture is stamped with the pass, as a
                     // whole picture is: one drawn every pass stays loaded.
                     picture->Touch();
                   });
    // The picture itself was loaded above (CheckUse): stamped too, or it
    // would be dropped and decoded again every few passes while in use.
    image->Touch();
    return;
  }
  const bool tinting = tintActive_ && !drawingTintPlane_;
  const int32_t pictureHeight = image->StandardHeight() >= 1 ? image->StandardHeight() : image->GetHeight();
  // With the third colour alone only a picture of the first plane's sheets
  // with a third grid shows a plane: it alone takes the light the planes
  // were set in (while the blend mode is still theirs), with its planes.
  const bool lightLate = tinting && TintLightLate();
  const bool thirdGrid = lightLate && tintSheetHeight_[0] > 0 && pictureHeight == 3 * tintSheetHeight_[0];
  const bool lateLight = thirdGrid && blendMode_ == tintUnder_[0] && blendRgba_ == tintUnder_[1];
  if (lateLight) PushBlendMode(BLEND_LIGHT, tintLight_);
  ScopeExit endLight{[&] {
    if (lateLight) PopBlendMode();
  }};
  _drawBitmap(image, dx, dy, width, height, static_cast<float>(sx), static_cast<float>(sy), swidth, sheight);
  // The same window of the picture's tint plane over it, in the plane's colour.
  if (!tinting || (lightLate && !thirdGrid)) return;
  const auto plane = [&](int32_t below, int32_t rgba) {
    if (rgba == 0) return;
    drawingTintPlane_ = true;
    PushBlendMode(BLEND_LIGHT, rgba);
    ScopeExit endPlane{[this] {
      PopBlendMode();
      drawingTintPlane_ = false;
    }};
    _drawBitmap(image, dx, dy, width, height, static_cast<float>(sx), static_cast<float>(sy + below), swidth, sheight);
  };
  for (int32_t k = 0; k < 2; ++k) {
    const int32_t sheet = tintSheetHeight_[k];
    if (sheet <= 0 || (pictureHeight != 2 * sheet && pictureHeight != 3 * sheet)) continue;
    plane(sheet, tintPlaneRgba_[k]);
    // The third grid: the first plane's sheets keep the third colour's, the
    // second's the first plane's colour.
    if (pictureHeight == 3 * sheet) plane(2 * sheet, tintPlaneRgba_[k == 0 ? 2 : 0]);
    return;
  }
}

// The render cache's view of the drawing state.

void Graphics::StampRenderCache() {
  const int32_t flags = (clipEnable_ ? 1 : 0) | (useFigureClip_ ? 2 : 0) | (settingShapeClip_ ? 4 : 0) |
                        (shapeClipMaskMode_ ? 8 : 0) | (glRender_ ? 16 : 0) | (isGUI_ ? 32 : 0);
  renderCache_.State = {renderOperator_, renderSrcRatio_, renderDstRatio_, blendMode_,    blendRgba_,
                        flags,           meshId_,         renderQueue_,    glRenderCount_};
  renderCache_.Clip = clipRect_;
  renderCache_.Forced = renderForceMaterial_.get();
}

bool Graphics::ReuseRenderCache(const std::shared_ptr<Image>& texture) {
  RenderCache& c = renderCache_;
  const int32_t flags = (clipEnable_ ? 1 : 0) | (useFigureClip_ ? 2 : 0) | (settingShapeClip_ ? 4 : 0) |
                        (shapeClipMaskMode_ ? 8 : 0) | (glRender_ ? 16 : 0) | (isGUI_ ? 32 : 0);
  const std::array<int32_t, 9> state{renderOperator_, renderSrcRatio_, renderDstRatio_, blendMode_,    blendRgba_,
                                     flags,           meshId_,         renderQueue_,    glRenderCount_};
  const bool hit = !c.Empty && c.Image == texture && c.State == state && c.Clip == clipRect_ &&
                   c.Forced == renderForceMaterial_.get() && renderCacheEnable_;
  const int32_t alphaType = texture->GetAlphaType();
  const bool reusable = hit && c.AlphaType == alphaType;
  if (c.Image != texture) c.Image = texture;
  c.AlphaType = alphaType;
  if (!reusable) c.Empty = true;
  return reusable;
}

// Grey copies for blend mode 3.

std::shared_ptr<Image> Graphics::GrayscaleOf(const std::shared_ptr<Image>& drawn, const std::shared_ptr<Image>& texture,
                                             float sx, float sy, float swidth, float sheight, int32_t ox, int32_t oy) {
  const int32_t x = Trunc(sx + 0.1f), y = Trunc(sy + 0.1f), w = Trunc(swidth + 0.1f), h = Trunc(sheight + 0.1f);
  for (auto it = grayscaleImages_.begin(); it != grayscaleImages_.end();) {
    if (it->Source.expired()) {  // the picture is gone: so is its copy's use
      it = grayscaleImages_.erase(it);
      continue;
    }
    if (it->Source.lock() != drawn || it->X != x || it->Y != y || it->Width != w || it->Height != h) {
      ++it;
      continue;
    }
    if (!it->Image->IsDisposed()) return it->Image;
    grayscaleImages_.erase(it);
    break;
  }
  const auto t = texture->GetTexture2D();
  if (!t || w < 1 || h < 1 || x + ox < 0 || y + oy < 0 || x + ox + w > t->TextureWidth() ||
      y + oy + h > t->TextureHeight()) {
    return nullptr;
  }
  Array<EngineColor> pixels = texture->GetPixels(x + ox, y + oy, w, h, Array<EngineColor>(), 0);
  for (int32_t i = 0; i < pixels.Length(); ++i) {
    EngineColor& c = pixels[i];
    const float grey = (c.r + c.g + c.b) / 3;
    c.r = c.g = c.b = grey;
  }
  std::shared_ptr<Image> copy = Image::CreateImage(w, h, Image::Format::ARGB32, Image::Filter::Default);
  copy->SetPixels(0, 0, w, h, pixels, 0);
  copy->SetExpiration(true, 20);
  const std::u16string& name = drawn->GetName().OrEmpty();
  const std::size_t dot = name.rfind(u'.');
  copy->SetName(String((dot == std::u16string::npos ? name : name.substr(0, dot)) + u"_grayscale"));
  grayscaleImages_.push_back(GrayscaleImage{drawn, copy, x, y, w, h});
  return copy;
}

// The bitmap draw.

bool Graphics::PageServes() const {
  // A sample of the picture then lands on the same texel of the page as of
  // its own texture: the source is cut to the picture's place and drawn
  // inset by a two-hundredth of a texel, so no sample reaches a neighbour
  // there, and the two lattices differ by the place's whole texels. The
  // seam-hiding expansion (a fifth of a pixel) stays within half a pixel.
  // Only a sample within about a ten-thousandth of a texel's edge could
  // round the other way in the page's larger coordinates: the town's frames
  // are compared to the pixel with and without the pages.
  return !CheckLocalMatrix() && scale_ >= 100 && scale_ <= 400 && scale_ == 100 * std::trunc(scale_ / 100) &&
         std::abs(imageExpand_) <= 0.25f;
}

void Graphics::_drawBitmap(const std::shared_ptr<Image>& image, float dx, float dy, float width, float height, float sx,
                           float sy, float swidth, float sheight) {
  if (!image) return;
  image->CheckUse();
  graphics::RectangleF gravity(dx, dy, dx + width, dy + height);
  const graphics::RectangleF* gravityRect = beginFill_ ? &gravity : nullptr;
  if (!IsBlockOptimized(*image)) {
    if (image->StandardWidth() >= 1) {
      const float k = static_cast<float>(image->GetWidth()) / static_cast<float>(image->StandardWidth());
      sx *= k, swidth *= k;
    }
    if (image->StandardHeight() >= 1) {
      const float k = static_cast<float>(image->GetHeight()) / static_cast<float>(image->StandardHeight());
      sy *= k, sheight *= k;
    }
  }
  if (picturePages_) picturePages_->Gather(image);
  std::shared_ptr<Image> texture = image;
  float left = sx, top = sy;
  // The window a source rectangle is cut to: the picture, or its place in
  // its atlas (never the neighbours there).
  float boundX = 0, boundY = 0, boundW = -1, boundH = -1;
  // A picture of a shared page keeps its own texture too: the page serves
  // its draws through a context that gathers pictures, at a whole multiple
  // of the context's size (the screen pass draws its HUD at twice the
  // town's), so that the HUD's buttons and bars join one draw between their
  // captions; turned, through a context at a part of its size, or through
  // another context, it draws from its own texture as before.
  const auto& atlasRegion = image->GetAtlasRegion();
  const bool fromPage = atlasRegion && atlasRegion->Valid && atlasRegion->Atlas && atlasRegion->Atlas->GetImage() &&
                        (!image->GetImage() || (picturePages_ && PageServes()));
  if (const auto& region = atlasRegion; fromPage) {
    texture = region->Atlas->GetImage();
    texture->SetAlphaType(image->GetAlphaType());
    left += static_cast<float>(region->X);
    top += static_cast<float>(region->Y);
    boundX = static_cast<float>(region->X), boundY = static_cast<float>(region->Y);
    boundW = static_cast<float>(region->Width), boundH = static_cast<float>(region->Height);
  }
  if (blendMode_ == BLEND_GRAYSCALE && texture->GetImage() &&
      texture->GetImage()->GetKind() == Texture::Kind::Texture2D) {
    texture = GrayscaleOf(image, texture, sx, sy, swidth, sheight, Trunc(left - sx), Trunc(top - sy));
    left = top = 0;
    if (!texture) return;
  }
  if (!texture->GetImage()) return;
  const bool queue = image->RenderQueue() != 0;
  if (queue) PushRenderQueue(image->RenderQueue() + renderQueue_);
  ScopeExit popQueue{[&] {
    if (queue) PopRenderQueue();
  }};
  BeginRenderMatrix(dx, dy);
  ScopeExit endMatrix{[&] {
    EndRenderMatrix();
    callDrawBitmap_ = false;
  }};

  RenderCache& cache = renderCache_;
  // The passes made for one picture of an atlas are not another's.
  const bool reuse = ReuseRenderCache(texture) && renderCache_.Drawn == image.get();
  renderCache_.Drawn = image.get();
  if (!(reuse && cache.Source == std::array<float, 4>{left, top, swidth, sheight})) {
    cache.Source = {left, top, swidth, sheight};
    const std::shared_ptr<Texture>& tex = texture->GetImage();
    const float tw = static_cast<float>(tex->TextureWidth()), th = static_cast<float>(tex->TextureHeight());
    const float pw = boundW < 0 ? static_cast<float>(texture->GetWidth()) : boundX + boundW;
    const float ph = boundH < 0 ? static_cast<float>(texture->GetHeight()) : boundY + boundH;
    const float t = std::max(top, boundY);
    float h = top < boundY ? sheight - (boundY - top) : sheight;
    if (t + h > ph) h = ph - t;
    const float l = std::max(left, boundX);
    float w = left < boundX ? swidth - (boundX - left) : swidth;
    if (l + w > pw) w = pw - l;
    cache.Valid = h > 0 && w > 0;
    const float il = l + 0.005f, it = t + 0.005f, iw = w - 0.01f, ih = h - 0.01f;
    const float uL = il / tw, uR = uL + iw / tw;
    const float vB = (th - ih - it) / th, vT = vB + ih / th;
    cache.SourceRect = graphics::RectangleF(uL, vB, uR, vT);
  }
  if (!cache.Valid) return;
  const float uL = cache.SourceRect.left, vB = cache.SourceRect.top, uR = cache.SourceRect.right,
              vT = cache.SourceRect.bottom;
  const float e = imageExpand_;
  std::array<Vertex3, 4> corners;
  auto computeCorners = [&] {
    callDrawBitmap_ = true;
    GetTransRectGL(dx - e / 2, dy - e / 2, width + e, height + e, corners, true, gravityRect);
    callDrawBitmap_ = false;
  };
  const bool immediate = IsRenderGUIMode();
  if (reuse && !immediate) {
    computeCorners();
    const MeshPosition p[4] = {ToMesh(corners[0]), ToMesh(corners[1]), ToMesh(corners[2]), ToMesh(corners[3])};
    for (int32_t i = 0; i < cache.Count; ++i) {
      MeshBuilder& b = CurrentMeshManager().GetMeshBuilder(cache.Materials[static_cast<std::size_t>(i)]);
      const EngineColor& c = cache.Colors[static_cast<std::size_t>(i)];
      if (b.HasVertexColor())
        b.AddQuad(p, uL, vB, uR - uL, vT - vB, MeshColor{c.r, c.g, c.b, c.a});
      else
        b.AddQuad(p, uL, vB, uR - uL, vT - vB);
    }
  } else {
    UpdateGLClip();
    computeCorners();
    const MeshPosition p[4] = {ToMesh(corners[0]), ToMesh(corners[1]), ToMesh(corners[2]), ToMesh(corners[3])};
    std::span<RenderPass> passes = GetRenderPass(texture);
    cache.Count = static_cast<int32_t>(std::min<std::size_t>(passes.size(), cache.Materials.size()));
    for (int32_t i = 0; i < cache.Count; ++i) {
      RenderPass& pass = passes[static_cast<std::size_t>(i)];
      ScopeExit endPass{[&] { pass.End(); }};
      const EngineColor c = pass.Begin()[0];
      cache.Colors[static_cast<std::size_t>(i)] = c;
      // A picture in an atlas draws with materials of its own (on the
      // atlas's texture), so that its quads keep the builder, and the place
      // in the drawing order, they had on its own texture (blending and
      // depth ties depend on that order). The mesh manager then draws the
      // neighbouring builders that bind alike, the atlas's pictures one
      // after another, as one draw.
      std::shared_ptr<Material> material =
          pass.PassMaterial  ? MaterialManager::GetInstance().GetMaterial(pass.PassMaterial, texture)
          : texture != image ? MaterialManager::GetInstance().GetMaterialListedUnder(*this, image, texture, c.a,
                                                                                     pass.OpaqueTransOrder())
                             : MaterialManager::GetInstance().GetMaterial(*this, texture, c.a, false,
                                                                          pass.OpaqueTransOrder(), false, false, false);
      cache.Materials[static_cast<std::size_t>(i)] = material;
      if (!material) continue;
      if (immediate) {
        if (!material->SetPass(0)) continue;
        backend::ImmediateMode& im = backend::ImmediateMode::Instance();
        im.Begin(backend::ImmediateMode::Mode::Quads);
        im.Color(c.r, c.g, c.b, c.a);
        const float u[4] = {uL, uR, uR, uL}, v[4] = {vT, vT, vB, vB};
        for (int32_t k = 0; k < 4; ++k) {
          im.TexCoord(u[k], v[k]);
          im.Vertex3(corners[static_cast<std::size_t>(k)].x, corners[static_cast<std::size_t>(k)].y,
                     corners[static_cast<std::size_t>(k)].z);
        }
        im.End();
        if (util::Log::IsLoggingDrawCall) util::Log::AddLogDrawCall(std::shared_ptr<ImageServices>(texture), 1);
      } else {
        MeshBuilder& b = CurrentMeshManager().GetMeshBuilder(material);
        if (b.HasVertexColor())
          b.AddQuad(p, uL, vB, uR - uL, vT - vB, MeshColor{c.r, c.g, c.b, c.a});
        else
          b.AddQuad(p, uL, vB, uR - uL, vT - vB);
      }
    }
    cache.Image = texture;
    cache.Empty = false;
    StampRenderCache();
  }
  // Texts queued on the picture (a layer's), over it on the screen.
  if (isGUI_ && image->TextRenderTasksNum() > 0) {
    DrawTextTasks(*image, dx, dy, dx + width, dy + height, left, top, left + swidth, top + sheight);
  }
  // Balloons queued on it likewise.
  if (isGUI_ && image->IsRenderBalloon() && image->BalloonRenderTasksNum() > 0) {
    DrawBalloonTasks(*image, dx, dy, dx + width, dy + height, left, top, left + swidth, top + sheight);
  }
  if (Config::COUNT_ENABLE) {
    ++Config::drawImageCount_;
    Config::drawImageArea_ += Trunc(swidth * sheight);
    if (image->CheckCount() != Config::checkCount_)
      Config::drawSourceImageArea_ += image->GetWidth() * image->GetHeight();
  }
  image->Touch();
}

}  // namespace ardel::stage::ui
