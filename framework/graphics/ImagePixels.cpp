// Pictures: pixel access (rows from the top, textures from the bottom), the
// alpha type, resampling and the transparent colour.
#include <algorithm>
#include <cmath>

#include "framework/base/Arith.h"
#include "framework/base/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/UiThread.h"

namespace ardel::stage::ui {

namespace {

// Reads and writes a picture's pixels through its Texture2D, turning rows counted from the top
// into texture rows counted from the bottom. Reads go first to the atlas picture when AtlasSource
// names one, with its offset added; writes go to the picture's own texture. The integer colour
// forms convert and pass through the EngineColor block forms, which do their work inside
// UiThread::RunOnUiThread. Resize and SetTransparentEnabled may put a new texture in image_, and
// then bring the size or alpha type into line with it.
const EngineColor kWhitePixel{1, 1, 1, 1};

// Bounds are those of the texture, not width_ and height_. The size is subtracted from the
// texture's side rather than added to x or y, so a huge x cannot overflow the sum; w and h are
// known to be non-negative by then. An empty block at the very edge passes.
void CheckBlock(const Texture2D& t, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (x < 0 || y < 0 || w < 0 || h < 0 || x > t.TextureWidth() - w || y > t.TextureHeight() - h) {
    throw ArgumentException("the pixel block lies outside the picture");
  }
}

// The product is taken in 64 bits so that large blocks cannot wrap. Four values with off 1 leave
// three, too few for a 2 × 2 block, and raise the error.
template <class T>
void CheckSource(const Array<T>& pixels, int32_t off, int32_t w, int32_t h) {
  if (pixels.IsNull()) throw ArgumentNullException("pixels");
  if (off < 0 || static_cast<int64_t>(pixels.Length()) - off < static_cast<int64_t>(w) * h) {
    throw ArgumentException("the pixel array holds fewer values than the block needs");
  }
}

}  // namespace

int32_t Image::ColorToRgb(const EngineColor& c) { return Graphics::ColorToRgb(c); }
int32_t Image::ColorToArgb(const EngineColor& c) { return Graphics::ColorToArgb(c); }

int32_t Image::Row(int32_t y) const {
  const auto t = GetTexture2D();
  return t ? t->TextureHeight() - 1 - y : 0;
}

EngineColor Image::GetPixel(int32_t x, int32_t y) {
  int32_t dx = 0, dy = 0;
  if (Image* atlas = AtlasSource(dx, dy)) return atlas->GetPixel(x + dx, y + dy);
  const auto t = GetTexture2D();
  // Without a texture a read answers opaque white instead of failing.
  if (!t) return kWhitePixel;
  return t->GetPixel(x, t->TextureHeight() - 1 - y);
}

EngineColor Image::GetPixelBilinear(float x, float y) {
  int32_t dx = 0, dy = 0;
  if (Image* atlas = AtlasSource(dx, dy)) {
    return atlas->GetPixelBilinear(x + static_cast<float>(dx), y + static_cast<float>(dy));
  }
  const auto t = GetTexture2D();
  if (!t) return kWhitePixel;
  const float w = static_cast<float>(t->TextureWidth()), h = static_cast<float>(t->TextureHeight());
  // The texture is sampled in fractions of its size: with h = 4, picture row 0 gives v = 0.75 and
  // row 3 gives v = 0.
  return t->GetPixelBilinear(x / w, (h - 1 - y) / h);
}

void Image::SetPixel(int32_t x, int32_t y, const EngineColor& color) {
  const auto t = GetTexture2D();
  if (!t) return;
  t->SetPixel(x, t->TextureHeight() - 1 - y, color);
  // Applied after each single pixel; for many pixels SetPixels needs only one Apply.
  t->Apply();
}

void Image::SetRGBPixel(int32_t x, int32_t y, int32_t color) { SetPixel(x, y, Graphics::RgbToColor(color)); }
void Image::SetARGBPixel(int32_t x, int32_t y, int32_t color) { SetPixel(x, y, Graphics::ArgbToColor(color)); }

Array<EngineColor> Image::GetPixels(int32_t x, int32_t y, int32_t w, int32_t h, Array<EngineColor> pixels,
                                    int32_t off) {
  int32_t dx = 0, dy = 0;
  if (Image* atlas = AtlasSource(dx, dy)) return atlas->GetPixels(x + dx, y + dy, w, h, pixels, off);
  if (!image_) return pixels;
  return UiThread::RunOnUiThread(
      [&]() -> Array<EngineColor> {
        const auto t = GetTexture2D();
        CheckBlock(*t, x, y, w, h);
        // A new array keeps `off` untouched values in front of the block. The block was checked
        // just before, so w and h are not negative here.
        Array<EngineColor> out = pixels.IsNull() ? Array<EngineColor>(off + w * h) : pixels;
        CheckSource(out, off, w, h);
        // The block's lowest texture row: with a texture 100 high, y = 10 and h = 20 start at row
        // 70, and picture row 10 is texture row 89, the last one read.
        const std::vector<EngineColor> block = t->GetPixels(x, t->TextureHeight() - y - h, w, h);
        for (int32_t row = 0; row < h; ++row) {
          for (int32_t col = 0; col < w; ++col) {
            out[off + row * w + col] = block[static_cast<std::size_t>((h - 1 - row) * w + col)];
          }
        }
        return out;
      },
      true);
}

Array<int32_t> Image::GetARGBPixels(int32_t x, int32_t y, int32_t w, int32_t h, Array<int32_t> pixels, int32_t off) {
  int32_t dx = 0, dy = 0;
  // A picture in an atlas can be read even with no texture of its own, so both sources are tried;
  // the offsets are not used here because GetPixels asks for them again.
  if (!image_ && !AtlasSource(dx, dy)) return pixels;
  const Array<EngineColor> colors = GetPixels(x, y, w, h, Array<EngineColor>(), 0);
  Array<int32_t> out = pixels.IsNull() ? Array<int32_t>(off + w * h) : pixels;
  // Checked before the first value is stored, so an array that is too short raises the error
  // unchanged.
  CheckSource(out, off, w, h);
  for (int32_t i = 0; i < w * h; ++i) out[off + i] = Graphics::ColorToArgb(colors[i]);
  return out;
}

Array<int32_t> Image::GetRGBPixels(int32_t x, int32_t y, int32_t w, int32_t h, Array<int32_t> pixels, int32_t off) {
  int32_t dx = 0, dy = 0;
  if (!image_ && !AtlasSource(dx, dy)) return pixels;
  const Array<EngineColor> colors = GetPixels(x, y, w, h, Array<EngineColor>(), 0);
  Array<int32_t> out = pixels.IsNull() ? Array<int32_t>(off + w * h) : pixels;
  CheckSource(out, off, w, h);
  for (int32_t i = 0; i < w * h; ++i) out[off + i] = Graphics::ColorToRgb(colors[i]);
  return out;
}

// y still counts from the top; only the order of the rows in the result is the texture's, so no
// row is swapped here.
Array<EngineColor> Image::GetNativePixels(int32_t x, int32_t y, int32_t w, int32_t h) {
  int32_t dx = 0, dy = 0;
  if (Image* atlas = AtlasSource(dx, dy)) return atlas->GetNativePixels(x + dx, y + dy, w, h);
  if (!image_) return Array<EngineColor>();
  return UiThread::RunOnUiThread(
      [&]() -> Array<EngineColor> {
        const auto t = GetTexture2D();
        CheckBlock(*t, x, y, w, h);
        const std::vector<EngineColor> block = t->GetPixels(x, t->TextureHeight() - y - h, w, h);
        return Array<EngineColor>::FromVector(block);
      },
      true);
}

void Image::SetPixels(int32_t x, int32_t y, int32_t w, int32_t h, const Array<EngineColor>& pixels, int32_t off) {
  if (!image_) return;
  UiThread::RunOnUiThread(
      [&] {
        const auto t = GetTexture2D();
        CheckBlock(*t, x, y, w, h);
        // Both checks come before the first write, so a refused call leaves the texture as it was.
        CheckSource(pixels, off, w, h);
        std::vector<EngineColor> block(static_cast<std::size_t>(w) * h);
        for (int32_t row = 0; row < h; ++row) {
          for (int32_t col = 0; col < w; ++col) {
            // The reverse of the swap in GetPixels: for h = 3, the first source row lands in block
            // row 2.
            block[static_cast<std::size_t>((h - 1 - row) * w + col)] = pixels[off + row * w + col];
          }
        }
        t->SetPixels(x, t->TextureHeight() - y - h, w, h, block.data(), block.size());
        t->Apply();
      },
      true);
}

void Image::SetARGBPixels(int32_t x, int32_t y, int32_t w, int32_t h, const Array<int32_t>& pixels, int32_t off) {
  if (!image_) return;
  // Checked here as well as in SetPixels, because the loop below reads the caller's array first.
  // The converted colours start at 0, hence the offset 0 in the last call.
  CheckSource(pixels, off, w, h);
  Array<EngineColor> colors(w * h);
  for (int32_t i = 0; i < w * h; ++i) colors[i] = Graphics::ArgbToColor(pixels[off + i]);
  SetPixels(x, y, w, h, colors, 0);
}

void Image::SetRGBPixels(int32_t x, int32_t y, int32_t w, int32_t h, const Array<int32_t>& pixels, int32_t off) {
  if (!image_) return;
  CheckSource(pixels, off, w, h);
  Array<EngineColor> colors(w * h);
  for (int32_t i = 0; i < w * h; ++i) colors[i] = Graphics::RgbToColor(pixels[off + i]);
  SetPixels(x, y, w, h, colors, 0);
}

void Image::SetNativePixels(int32_t x, int32_t y, int32_t w, int32_t h, const Array<EngineColor>& pixels) {
  if (!image_) return;
  UiThread::RunOnUiThread(
      [&] {
        const auto t = GetTexture2D();
        CheckBlock(*t, x, y, w, h);
        CheckSource(pixels, 0, w, h);
        // Apply is not called here, unlike in SetPixels; that step is left to the caller.
        t->SetPixels(x, t->TextureHeight() - y - h, w, h, pixels.data(), static_cast<std::size_t>(pixels.Length()));
      },
      true);
}

void Image::Apply() {
  if (!image_) return;
  UiThread::RunOnUiThread(
      [&] {
        if (auto t = GetTexture2D()) t->Apply();
      },
      true);
}

// Runs on the calling thread; EraseColor is the form that moves the same work to the UI thread.
void Image::Clear(int32_t color) {
  const auto t = GetTexture2D();
  if (!t) return;
  t->Fill(Graphics::ArgbToColor(color));
  t->Apply();
}

void Image::Clear(int32_t x, int32_t y, int32_t w, int32_t h, int32_t color) {
  const auto t = GetTexture2D();
  if (!t) return;
  const EngineColor c = Graphics::ArgbToColor(color);
  for (int32_t row = y; row < y + h; ++row) {
    for (int32_t col = x; col < x + w; ++col) t->SetPixel(col, t->TextureHeight() - 1 - row, c);
  }
  // One Apply covers the whole rectangle.
  t->Apply();
}

void Image::EraseColor(int32_t color) {
  if (!image_) return;
  UiThread::RunOnUiThread([&] { Clear(color); }, true);
}

void Image::EraseColor(int32_t r, int32_t g, int32_t b, int32_t a) { EraseColor(Graphics::GetColorOfRGB(r, g, b, a)); }

int32_t Image::GetAlphaType() {
  // The alpha given to SetAlpha decides before the stored type does; pixels are counted only at
  // alpha 255 with the type still -1. The count is then stored, so later pixel writes do not
  // change the answer until alphaType_ is set again.
  if (alpha_ == 0) return ALPHATYPE_ALPHATEST;
  if (alpha_ >= 1 && alpha_ <= 254) return ALPHATYPE_TRANSPARENT;
  if (alphaType_ != -1) return alphaType_;
  alphaType_ = ALPHATYPE_OPAQUE;
  if (!image_) return alphaType_;
  alphaType_ = UiThread::RunOnUiThread(
      [&]() -> int32_t {
        const auto t = GetTexture2D();
        if (!t) return ALPHATYPE_OPAQUE;
        const std::vector<uint8_t>& bytes = t->Bytes();
        int64_t transparent = 0, partial = 0;
        // Every fourth byte is an alpha. Bytes 0 to 2 count as transparent (2 / 255 is about
        // 0.008), 3 to 254 as partial, and 255 as neither.
        for (std::size_t i = 3; i < bytes.size(); i += 4) {
          const float a = static_cast<float>(bytes[i]) / 255.0f;
          if (a < 0.01f)
            ++transparent;
          else if (a <= 0.999f)
            ++partial;
        }
        const int64_t total = static_cast<int64_t>(bytes.size() / 4);
        // Partial pixels with no opaque one give TRANSPARENT, partial beside opaque ones OPATRANS.
        // Of 100 pixels, 10 partial and 90 opaque give OPATRANS; 5 transparent and 95 opaque give
        // ALPHATEST.
        if (partial > 0) return partial + transparent == total ? ALPHATYPE_TRANSPARENT : ALPHATYPE_OPATRANS;
        return transparent > 0 ? ALPHATYPE_ALPHATEST : ALPHATYPE_OPAQUE;
      },
      true);
  return alphaType_;
}

void Image::SetAlpha(int32_t alpha) {
  if (alpha < 0 || alpha > 255 || !image_) return;
  UiThread::RunOnUiThread(
      [&] {
        const auto t = GetTexture2D();
        if (!t) return;
        std::vector<EngineColor> all = t->GetPixels(0, 0, t->TextureWidth(), t->TextureHeight());
        // Every pixel gets the same alpha, so the picture's own alpha values are lost and a later
        // SetAlpha(255) makes it opaque throughout.
        for (EngineColor& c : all) c.a = static_cast<float>(alpha) / 255.0f;
        t->SetPixels(0, 0, t->TextureWidth(), t->TextureHeight(), all.data(), all.size());
        t->Apply();
        alpha_ = alpha;
        // Back at 255 the stored type is dropped, and GetAlphaType counts the pixels anew.
        if (alpha == 255)
          alphaType_ = -1;
        else if (alphaType_ == ALPHATYPE_OPAQUE || alphaType_ == ALPHATYPE_ALPHATEST)
          alphaType_ = ALPHATYPE_TRANSPARENT;
      },
      true);
}

void Image::Resize(int32_t scaleRatio) {
  Resize(FloatTo<int32_t>(static_cast<float>(width_) * static_cast<float>(scaleRatio) / 100.0f),
         FloatTo<int32_t>(static_cast<float>(height_) * static_cast<float>(scaleRatio) / 100.0f));
}

void Image::Resize(int32_t width, int32_t height) { Resize(width, height, 0, 0, width_, height_); }

void Image::Resize(int32_t width, int32_t height, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight) {
  // The test is for a region at all, Valid or not. Reads of a picture in a valid region go to the
  // atlas, so a new texture of its own would not show.
  if (atlasRegion_) throw InvalidOperationException(u"アトラス化されています");
  if (!image_) return;
  UiThread::RunOnUiThread(
      [&] {
        const auto old = GetTexture2D();
        const float tw = static_cast<float>(old->TextureWidth()), th = static_cast<float>(old->TextureHeight());
        auto fresh = std::make_shared<Texture2D>(width, height, old->Format());
        fresh->SetFilter(old->Filter());
        std::vector<EngineColor> colors(static_cast<std::size_t>(width) * height);
        for (int32_t r = 0; r < height; ++r) {
          for (int32_t c = 0; c < width; ++c) {
            // Picks a whole source column before sampling: from 240 to 120 columns, c = 1 reads
            // column 2.
            const float u = static_cast<float>(srcX + Div(c * srcWidth, width)) / tw;
            // r counts from the bottom as the texture does. From 240 to 120 rows, r = 0 gives v =
            // 0 and r = 119 gives 238 / 240.
            const float v =
                (th - static_cast<float>(srcY) - static_cast<float>(Div(srcHeight * (height - r), height))) / th;
            colors[static_cast<std::size_t>(r) * width + c] = old->GetPixelBilinear(u, v);
          }
        }
        fresh->SetPixels(0, 0, width, height, colors.data(), colors.size());
        fresh->Apply();
        // The cache's area sum must follow the new size, or its bounds would be judged on a wrong
        // total. From 240 × 240 to 120 × 120 the change is -43200.
        const int64_t delta =
            static_cast<int64_t>(width) * height - static_cast<int64_t>(old->TextureWidth()) * old->TextureHeight();
        if (inCache_) sourceImagePixels_ += delta;
        if (Config::COUNT_ENABLE) Config::createImageArea_ += static_cast<int32_t>(delta);
        // The old texture itself is not altered, so pictures that share it keep their size and
        // pixels.
        image_ = fresh;
        width_ = width;
        height_ = height;
      },
      true);
}

void Image::SetTransparentEnabled(bool enabled) {
  const auto t = GetTexture2D();
  if (!t) return;
  const int32_t w = t->TextureWidth(), h = t->TextureHeight();
  std::vector<EngineColor> values = t->GetPixels(0, 0, w, h);
  std::shared_ptr<Texture2D> target = t;
  bool forceOpaque = false;
  if (!t->HasAlpha()) {
    if (!enabled) {
      t->SetPixels(0, 0, w, h, values.data(), values.size());
      t->Apply();
      alphaType_ = 0;
      return;
    }
    // A texture without alpha has nowhere to keep transparency, so an ARGB32 one takes its place.
    target = std::make_shared<Texture2D>(w, h, TextureFormat::ARGB32);
    target->SetFilter(t->Filter());
    forceOpaque = true;
  } else if (!enabled) {
    // Switching off drops the alpha channel by copying into an RGB24 texture.
    target = std::make_shared<Texture2D>(w, h, TextureFormat::RGB24);
    target->SetFilter(t->Filter());
    target->SetPixels(0, 0, w, h, values.data(), values.size());
    target->Apply();
    image_ = target;
    alphaType_ = 0;
    return;
  }
  // Both sides are cut to 24 bits, so 0xFFFF00FF and 0x00FF00FF name the same transparent colour.
  const uint32_t key = static_cast<uint32_t>(transparentColor_) & 0xFFFFFF;
  for (EngineColor& c : values) {
    const uint32_t rgb = static_cast<uint32_t>(Graphics::ColorToRgb(c)) & 0xFFFFFF;
    if (rgb == key)
      c.a = 0;
    else if (forceOpaque)
      c.a = 1;
  }
  target->SetPixels(0, 0, w, h, values.data(), values.size());
  target->Apply();
  // When the texture already had alpha, target is that same texture, edited in place, and pictures
  // sharing it see the change.
  image_ = target;
  // Only a type known to be opaque moves to alpha-tested; an undecided -1 stays for GetAlphaType
  // to count.
  if (alphaType_ == 0) alphaType_ = 1;
}

}  // namespace ardel::stage::ui
