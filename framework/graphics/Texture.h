// Textures of the drawing layer. A Texture2D keeps its pixels on the CPU
// (RGBA8, bottom row first, as the GPU stores them) and uploads them to a GPU
// texture of the installed back end on Apply; a RenderTexture is the colour
// texture of a render target. Every holder of a texture (pictures, atlas
// regions, materials) shares it through a std::shared_ptr, so the GPU
// texture is freed only when the last holder lets it go.
//
// The texture formats of the design are accepted and stored as RGBA8; the
// formats without alpha keep every pixel opaque. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/type/EngineColor.h"
#include "framework/graphics/backend/IRenderBackend.h"
#include "framework/io/services/IGraphicsDevice.h"

namespace ardel::stage::ui {

enum class TextureFormat : int32_t { ARGB32 = 5, ARGB4444 = 2, RGB24 = 3, RGB565 = 7 };

class Texture {
 public:
  enum class Kind : uint8_t { Texture2D, RenderTexture };

  virtual ~Texture() = default;
  virtual Kind GetKind() const = 0;
  virtual int32_t TextureWidth() const = 0;
  virtual int32_t TextureHeight() const = 0;
  // The GPU texture to draw with (pending pixels uploaded first); none
  // without a back end.
  virtual std::shared_ptr<backend::IBackendTexture> Gpu() = 0;

  backend::TextureFilter Filter() const { return filter_; }
  backend::TextureWrap Wrap() const { return wrap_; }
  void SetFilter(backend::TextureFilter filter);
  void SetWrap(backend::TextureWrap wrap);

 protected:
  void ApplySampling(backend::IBackendTexture& gpu) { gpu.SetSampling(filter_, wrap_); }

 private:
  backend::TextureFilter filter_ = backend::TextureFilter::Point;
  backend::TextureWrap wrap_ = backend::TextureWrap::Clamp;
  virtual void SamplingChanged() {}
};

class Texture2D : public Texture, public ITexture {
 public:
  // A texture of that size, transparent black (opaque black without alpha).
  // Sizes below 1 or beyond 16384 are an argument-out-of-range error.
  Texture2D(int32_t width, int32_t height, TextureFormat format = TextureFormat::ARGB32);
  ~Texture2D() override;

  Kind GetKind() const override { return Kind::Texture2D; }
  int32_t TextureWidth() const override { return width_; }
  int32_t TextureHeight() const override { return height_; }
  std::shared_ptr<backend::IBackendTexture> Gpu() override;

  TextureFormat Format() const { return format_; }
  bool HasAlpha() const { return format_ != TextureFormat::RGB24 && format_ != TextureFormat::RGB565; }

  // Pixels at texture coordinates: row 0 is the bottom row. Out-of-range
  // coordinates are clamped to the edge, as the GPU samples them.
  EngineColor GetPixel(int32_t x, int32_t y) const;
  void SetPixel(int32_t x, int32_t y, const EngineColor& color);
  // Bilinear sample at (u, v) in 0..1 (v from the bottom), clamped at the edges.
  EngineColor GetPixelBilinear(float u, float v) const;
  // A w × h block from (x, y), rows from the bottom. The block must lie in the
  // texture (else an argument error and nothing read or written); SetPixels
  // needs w × h colours from `offset` on.
  std::vector<EngineColor> GetPixels(int32_t x, int32_t y, int32_t w, int32_t h) const;
  // The same block into `out` (its storage reused).
  void GetPixels(int32_t x, int32_t y, int32_t w, int32_t h, std::vector<EngineColor>& out) const;
  void SetPixels(int32_t x, int32_t y, int32_t w, int32_t h, const EngineColor* colors, std::size_t count);
  // Copies the w × h block at (sx, sy) of `source` to (x, y), byte for byte
  // (kept opaque without alpha). Both blocks must lie in their textures
  // (else an argument error and nothing written).
  void CopyPixels(const Texture2D& source, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x, int32_t y);
  // Fills every pixel with one colour.
  void Fill(const EngineColor& color);
  // Fills the w × h block from (x, y) with one colour: the bytes SetPixels
  // leaves with w × h of it. The block must lie in the texture (else an
  // argument error and nothing written).
  void Fill(int32_t x, int32_t y, int32_t w, int32_t h, const EngineColor& color);
  // Uploads pending pixel changes to the GPU texture: the whole texture
  // the first time and after a change of every pixel or of the size, else
  // the rectangle around the pixels changed since the last upload.
  void Apply();
  // Frees the GPU copy's storage and keeps the pixels; the next Gpu() or
  // Apply uploads them again.
  void ReleaseGpu();
  // A count that every change of the pixels or the size advances.
  uint64_t Revision() const { return revision_; }
  // Reinitialises to a new size; every pixel becomes transparent black.
  void Reinitialize(int32_t width, int32_t height);
  // The raw store, bottom row first.
  const std::vector<uint8_t>& Bytes() const { return pixels_; }

  // ITexture: the picture's pixels cross top row first.
  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  void Upload(const RgbaPixels& pixels) override;
  RgbaPixels ReadPixels() const override;
  void Resize(int32_t width, int32_t height) override { Reinitialize(width, height); }

  // Textures alive in the process (for tests of sharing and release).
  static int32_t LiveCount();

 private:
  void SamplingChanged() override;
  uint8_t* At(int32_t x, int32_t y) { return pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4; }
  const uint8_t* At(int32_t x, int32_t y) const {
    return pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
  }
  void Store(uint8_t* px, const EngineColor& color) const;
  // Marks a block changed, or every pixel.
  void Changed(int32_t x, int32_t y, int32_t w, int32_t h);
  void ChangedAll();

  int32_t width_;
  int32_t height_;
  TextureFormat format_;
  std::vector<uint8_t> pixels_;
  bool dirty_ = true;               // every pixel to upload
  backend::TextureRegion changed_;  // else the pixels to upload
  uint64_t revision_ = 0;
  std::shared_ptr<backend::IBackendTexture> gpu_;
  uint64_t gpuGeneration_ = 0;
};

class RenderTexture : public Texture {
 public:
  // A render target of that size with a depth buffer of `depthBits`; without a
  // back end the texture has a size and nothing else.
  RenderTexture(int32_t width, int32_t height, int32_t depthBits);

  Kind GetKind() const override { return Kind::RenderTexture; }
  int32_t TextureWidth() const override { return width_; }
  int32_t TextureHeight() const override { return height_; }
  std::shared_ptr<backend::IBackendTexture> Gpu() override { return target_ ? target_->Color() : nullptr; }
  const std::shared_ptr<backend::IRenderTarget>& Target() const { return target_; }
  // Frees the render target at once (the texture keeps its size).
  void Release() { target_.reset(); }
  // Whether the target was made with a depth and stencil buffer (depth bits above 0).
  bool SupportsStencil() const { return depthBits_ > 0; }

 private:
  void SamplingChanged() override;

  int32_t width_;
  int32_t height_;
  int32_t depthBits_;
  std::shared_ptr<backend::IRenderTarget> target_;
};

}  // namespace ardel::stage::ui
