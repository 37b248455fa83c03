// CPU pixel store, uploads and sampling of the drawing layer's textures.
#include "framework/graphics/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string>

#include "framework/base/Exceptions.h"

namespace ardel::stage::ui {

using namespace backend;

namespace {

// Writes change the CPU pixels first and record what they touched, either as a growing rectangle
// or as the whole texture. Apply later sends that part to the back end's texture, making a new one
// when there is none or the back end's generation has moved on, and Gpu runs Apply so that a draw
// sees pending writes. Block arguments are checked before a byte moves, and stored rows run from
// the bottom while RgbaPixels runs from the top, so Upload and ReadPixels flip them.
std::atomic<int32_t> liveTextures{0};

// The upper bound also keeps the largest store at 16384 × 16384 × 4 = 2^30 bytes, which fits the
// int32 length ReadPixels casts to.
void CheckSize(int32_t width, int32_t height) {
  if (width < 1 || height < 1 || width > 16384 || height > 16384) {
    throw ArgumentOutOfRangeException("texture size " + std::to_string(width) + " x " + std::to_string(height) +
                                      " is outside 1 to 16384");
  }
}

// A channel's byte: the nearest to c × 255, halves away from zero. The sum
// in double is exact for every float in 0 to 255, so its truncation is the
// float's rounding, without a library call for each channel of each pixel.
uint8_t Byte(float c) {
  // Clamping leaves NaN as it is, and converting NaN to an integer is undefined. For ordinary
  // input, 0.5 gives 127.5 + 0.5 = 128.
  if (std::isnan(c)) return 0;
  return static_cast<uint8_t>(static_cast<double>(std::clamp(c, 0.0f, 1.0f) * 255.0f) + 0.5);
}

EngineColor ColorOf(const uint8_t* px) {
  return EngineColor{px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
}

// Writes the pixel `px` over `bytes` bytes (a whole number of pixels) from
// `at`: one memset where its four bytes are alike (a clear), else the pixel
// once and the filled part copied onto the rest, doubling, so that a page
// of millions of pixels takes a few dozen copies rather than a store each.
void FillPixels(uint8_t* at, std::size_t bytes, const uint8_t (&px)[4]) {
  if (bytes == 0) return;
  // Transparent black and opaque white take this path; opaque black does not, as its alpha differs
  // from its colour bytes.
  if (px[0] == px[1] && px[0] == px[2] && px[0] == px[3]) {
    std::memset(at, px[0], bytes);
    return;
  }
  std::memcpy(at, px, 4);
  // The copy is never longer than the filled part, so source and target do not overlap. For 12
  // bytes: 4 are written, then 4 more, then min(8, 4) = 4.
  for (std::size_t filled = 4; filled < bytes; filled *= 2) {
    std::memcpy(at + filled, at, std::min(filled, bytes - filled));
  }
}

// A w × h block from (x, y) must lie in a texture of that size: else an
// argument error, before anything is read or written.
void CheckBlock(int32_t x, int32_t y, int32_t w, int32_t h, int32_t width, int32_t height) {
  // Written as width - w because x + w could overflow; w is already known not to be negative here.
  // An empty block at the far edge (x = width, w = 0) passes.
  if (x < 0 || y < 0 || w < 0 || h < 0 || x > width - w || y > height - h) {
    throw ArgumentException("the pixel block lies outside the texture");
  }
}

}  // namespace

void Texture::SetFilter(TextureFilter filter) {
  filter_ = filter;
  SamplingChanged();
}

void Texture::SetWrap(TextureWrap wrap) {
  wrap_ = wrap;
  SamplingChanged();
}

Texture2D::Texture2D(int32_t width, int32_t height, TextureFormat format)
    : width_(width), height_(height), format_(format) {
  CheckSize(width, height);
  pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
  // The zeroed store has alpha 0, so formats without alpha need this pass to become opaque.
  if (!HasAlpha()) Fill(EngineColor{0, 0, 0, 1});
  // Counted last: if the constructor throws earlier, the destructor does not run and could not
  // take the count back.
  ++liveTextures;
}

Texture2D::~Texture2D() { --liveTextures; }

int32_t Texture2D::LiveCount() { return liveTextures.load(); }

void Texture2D::Store(uint8_t* px, const EngineColor& c) const {
  px[0] = Byte(c.r);
  px[1] = Byte(c.g);
  px[2] = Byte(c.b);
  px[3] = HasAlpha() ? Byte(c.a) : 255;
}

EngineColor Texture2D::GetPixel(int32_t x, int32_t y) const {
  return ColorOf(At(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1)));
}

void Texture2D::SetPixel(int32_t x, int32_t y, const EngineColor& color) {
  // Unlike a read, a write outside the texture is dropped rather than clamped, and the revision
  // stays put.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Store(At(x, y), color);
  Changed(x, y, 1, 1);
}

EngineColor Texture2D::GetPixelBilinear(float u, float v) const {
  if (std::isnan(u) || std::isnan(v)) return GetPixel(0, 0);
  // Pixel centres lie at half steps. With width 4, u = 0.5 gives fx = 1.5, an even mix of columns
  // 1 and 2; u = 0 gives -0.5, where both neighbours clamp to column 0.
  const float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  const float x0f = std::floor(fx), y0f = std::floor(fy);
  const float tx = fx - x0f, ty = fy - y0f;
  // Clamped while still a float, since converting a float beyond the int32 range is undefined.
  const auto clampX = [&](float f) {
    return static_cast<int32_t>(std::clamp(f, 0.0f, static_cast<float>(width_ - 1)));
  };
  const auto clampY = [&](float f) {
    return static_cast<int32_t>(std::clamp(f, 0.0f, static_cast<float>(height_ - 1)));
  };
  const int32_t x0 = clampX(x0f), x1 = clampX(x0f + 1), y0 = clampY(y0f), y1 = clampY(y0f + 1);
  const uint8_t *a = At(x0, y0), *b = At(x1, y0), *c = At(x0, y1), *d = At(x1, y1);
  float out[4];
  for (int i = 0; i < 4; ++i) {
    const float top = a[i] + (b[i] - a[i]) * tx, bottom = c[i] + (d[i] - c[i]) * tx;
    out[i] = (top + (bottom - top) * ty) / 255.0f;
  }
  return EngineColor{out[0], out[1], out[2], out[3]};
}

std::vector<EngineColor> Texture2D::GetPixels(int32_t x, int32_t y, int32_t w, int32_t h) const {
  std::vector<EngineColor> out;
  GetPixels(x, y, w, h, out);
  return out;
}

void Texture2D::GetPixels(int32_t x, int32_t y, int32_t w, int32_t h, std::vector<EngineColor>& out) const {
  // Checked before `out` is cleared, so a rejected block leaves the caller's colours as they were.
  CheckBlock(x, y, w, h, width_, height_);
  out.clear();
  out.reserve(static_cast<std::size_t>(w) * h);
  for (int32_t row = 0; row < h; ++row) {
    for (int32_t col = 0; col < w; ++col) out.push_back(ColorOf(At(x + col, y + row)));
  }
}

void Texture2D::SetPixels(int32_t x, int32_t y, int32_t w, int32_t h, const EngineColor* colors, std::size_t count) {
  CheckBlock(x, y, w, h, width_, height_);
  // Surplus colours are ignored; too few are refused before the first write.
  if (count < static_cast<std::size_t>(w) * h) throw ArgumentException("too few colours for the pixel block");
  for (int32_t row = 0; row < h; ++row) {
    for (int32_t col = 0; col < w; ++col) Store(At(x + col, y + row), colors[static_cast<std::size_t>(row) * w + col]);
  }
  Changed(x, y, w, h);
}

void Texture2D::CopyPixels(const Texture2D& source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x,
                           int32_t y) {
  CheckBlock(x, y, w, h, width_, height_);
  CheckBlock(sx, sy, w, h, source.width_, source.height_);
  if (w == 0 || h == 0) return;
  // memmove: a block copied within one texture may overlap itself.
  const auto rowBytes = static_cast<std::size_t>(w) * 4;
  const bool opaque = !HasAlpha();
  const auto copyRow = [&](int32_t row) {
    uint8_t* to = At(x, y + row);
    std::memmove(to, source.At(sx, sy + row), rowBytes);
    // The source may have transparent pixels, which a format without alpha must not take over.
    if (opaque) {
      for (std::size_t i = 3; i < rowBytes; i += 4) to[i] = 255;
    }
  };
  // Within one texture, a block moving to higher rows is copied from its last row down. With sy =
  // 0, y = 1, h = 3, going upwards would overwrite row 1 before it had been read.
  if (&source == this && sy < y) {
    for (int32_t row = h - 1; row >= 0; --row) copyRow(row);
  } else {
    for (int32_t row = 0; row < h; ++row) copyRow(row);
  }
  Changed(x, y, w, h);
}

void Texture2D::Fill(const EngineColor& color) {
  uint8_t px[4];
  Store(px, color);
  FillPixels(pixels_.data(), pixels_.size(), px);
  ChangedAll();
}

void Texture2D::Fill(int32_t x, int32_t y, int32_t w, int32_t h, const EngineColor& color) {
  CheckBlock(x, y, w, h, width_, height_);
  if (w == 0 || h == 0) return;
  uint8_t px[4];
  Store(px, color);
  const auto rowBytes = static_cast<std::size_t>(w) * 4;
  for (int32_t row = 0; row < h; ++row) FillPixels(At(x, y + row), rowBytes, px);
  Changed(x, y, w, h);
}

void Texture2D::Changed(int32_t x, int32_t y, int32_t w, int32_t h) {
  // While the whole texture is pending, a rectangle would add nothing.
  if (!dirty_) changed_.Add(x, y, w, h);
  ++revision_;
}

void Texture2D::ChangedAll() {
  dirty_ = true;
  changed_ = {};
  ++revision_;
}

std::shared_ptr<IBackendTexture> Texture2D::Gpu() {
  Apply();
  return gpu_;
}

void Texture2D::Apply() {
  IRenderBackend* b = RenderBackend::Current();
  if (!b) {
    // The pending marks survive this return, and a back end installed later gets a new texture
    // with all the pixels.
    gpu_.reset();
    return;
  }
  // A texture made under another generation is replaced. The new one has neither sampling nor
  // pixels yet, hence both steps below.
  if (!gpu_ || gpuGeneration_ != RenderBackend::Generation()) {
    gpu_ = b->CreateTexture(width_, height_);
    gpuGeneration_ = RenderBackend::Generation();
    ApplySampling(*gpu_);
    dirty_ = true;
  }
  if (dirty_) {
    gpu_->Upload(width_, height_, pixels_.data());
  } else if (!changed_.Empty()) {
    // The back end receives the start of the whole store, not of the region.
    gpu_->UploadRegion(changed_, pixels_.data());
  }
  dirty_ = false;
  changed_ = {};
}

void Texture2D::ReleaseGpu() {
  // The GPU texture keeps its name and object, without storage: the next
  // Apply gives it the pixels again, with no new texture to make.
  if (gpu_) gpu_->Discard();
  // The discarded storage needs all the pixels again. The revision does not move, as no pixel
  // changed.
  dirty_ = true;
  changed_ = {};
}

void Texture2D::SamplingChanged() {
  // A texture of an older generation is left alone; Apply sets the sampling on its replacement.
  if (gpu_ && gpuGeneration_ == RenderBackend::Generation()) ApplySampling(*gpu_);
}

void Texture2D::Reinitialize(int32_t width, int32_t height) {
  CheckSize(width, height);
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
  if (!HasAlpha()) Fill(EngineColor{0, 0, 0, 1});
  // Without alpha, Fill has already advanced the revision, so it moves by two here: compare
  // revisions for difference, not for distance.
  ChangedAll();
}

void Texture2D::Upload(const RgbaPixels& pixels) {
  pixels.CheckShape();
  // Both checks come before the first member changes, so a rejected picture leaves the texture
  // intact.
  CheckSize(pixels.width, pixels.height);
  width_ = pixels.width;
  height_ = pixels.height;
  pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
  // Turns the rows over: at height 3, source row 0 (the top) lands in stored row 2.
  for (int32_t y = 0; y < height_; ++y) {
    std::memcpy(&pixels_[static_cast<std::size_t>(height_ - 1 - y) * rowBytes],
                pixels.data.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
  }
  if (!HasAlpha()) {
    for (std::size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
  }
  ChangedAll();
}

RgbaPixels Texture2D::ReadPixels() const {
  RgbaPixels out;
  out.width = width_;
  out.height = height_;
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
  out.data = ByteArray(static_cast<int32_t>(rowBytes * height_));
  for (int32_t y = 0; y < height_; ++y) {
    std::memcpy(out.data.data() + static_cast<std::size_t>(y) * rowBytes,
                &pixels_[static_cast<std::size_t>(height_ - 1 - y) * rowBytes], rowBytes);
  }
  return out;
}

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depthBits)
    : width_(width), height_(height), depthBits_(depthBits) {
  CheckSize(width, height);
  // The target is made here and nowhere later, so a back end installed afterwards does not give
  // this texture one.
  if (IRenderBackend* b = RenderBackend::Current()) {
    target_ = b->CreateRenderTarget(width, height, depthBits);
    ApplySampling(*target_->Color());
  }
}

void RenderTexture::SamplingChanged() {
  if (target_) ApplySampling(*target_->Color());
}

}  // namespace ardel::stage::ui
