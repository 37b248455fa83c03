// The threaded texture scaler: row ranges per processor, point and bilinear
// rows, and the texture reinitialised with the result.
#include "framework/graphics/ImageScaler.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "framework/base/Arith.h"
#include "framework/base/Exceptions.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Texture.h"

namespace ardel::stage::ui {

// Resamples a texture on the CPU and writes the result back into the same texture object.
// ThreadedScale copies the source pixels into static buffers, sets the sizes and ratios, then runs
// one row function over disjoint row ranges. The row functions receive just a range and read the
// rest from that static state, so it must be set before they start and stay unchanged until the
// joins. Image::Resize enters here with a filter instead of the flag.
int32_t ImageScaler::ProcessorCount() {
  if (processorCount_ > 0) return processorCount_;
  const unsigned n = std::thread::hardware_concurrency();
  // The standard lets hardware_concurrency return 0 when the count is unknown; one processor then
  // puts every row on the calling thread.
  return n == 0 ? 1 : static_cast<int32_t>(n);
}

EngineColor ImageScaler::ColorLerpUnclamped(const EngineColor& c1, const EngineColor& c2, float value) {
  return EngineColor{c1.r + (c2.r - c1.r) * value, c1.g + (c2.g - c1.g) * value, c1.b + (c2.b - c1.b) * value,
                     c1.a + (c2.a - c1.a) * value};
}

void ImageScaler::PointScale(const ThreadData& data) {
  for (int32_t y = data.start; y < data.end; ++y) {
    // Index of the source row's first pixel. Halving a 4 × 4 source gives ratios of 2, so result
    // pixel (1, 1) reads 4 * 2 + 2 = 10, source column 2 of row 2.
    const int32_t base = w * FloatTo<int32_t>(ratioY * static_cast<float>(y));
    for (int32_t x = 0; x < w2; ++x) {
      const int32_t at = FloatTo<int32_t>(static_cast<float>(base) + ratioX * static_cast<float>(x));
      newColors[static_cast<std::size_t>(y) * w2 + x] = texColors[static_cast<std::size_t>(at)];
    }
  }
  std::lock_guard<std::mutex> lock(mutex);
  ++finishCount;
}

void ImageScaler::BilinearScale(const ThreadData& data) {
  for (int32_t y = data.start; y < data.end; ++y) {
    const float fy = std::floor(static_cast<float>(y) * ratioY);
    const int32_t f = FloatTo<int32_t>(fy);
    // The neighbour row and column stay inside the source (a source one pixel
    // high or wide has none of its own).
    const std::size_t row1 = static_cast<std::size_t>(std::min(f, h - 1)) * w;
    const std::size_t row2 = static_cast<std::size_t>(std::min(f + 1, h - 1)) * w;
    // The fraction left after the floor is the weight of the lower row; 0 keeps the upper row
    // alone.
    const float ty = static_cast<float>(y) * ratioY - fy;
    for (int32_t x = 0; x < w2; ++x) {
      const float gx = std::floor(static_cast<float>(x) * ratioX);
      const int32_t g = std::min(FloatTo<int32_t>(gx), w - 1), g1 = std::min(g + 1, w - 1);
      const float tx = static_cast<float>(x) * ratioX - gx;
      const EngineColor top = ColorLerpUnclamped(texColors[row1 + g], texColors[row1 + g1], tx);
      const EngineColor bottom = ColorLerpUnclamped(texColors[row2 + g], texColors[row2 + g1], tx);
      newColors[static_cast<std::size_t>(y) * w2 + x] = ColorLerpUnclamped(top, bottom, ty);
    }
  }
  std::lock_guard<std::mutex> lock(mutex);
  ++finishCount;
}

void ImageScaler::ThreadedScale(const std::shared_ptr<Texture2D>& texture, int32_t newWidth, int32_t newHeight,
                                bool useBilinear) {
  if (!texture) throw ArgumentNullException("texture");
  if (newWidth < 1 || newHeight < 1 || newWidth > 16384 || newHeight > 16384) {
    throw ArgumentOutOfRangeException("new size must be 1 to 16384");
  }
  w = texture->TextureWidth();
  h = texture->TextureHeight();
  texColors = texture->GetPixels(0, 0, w, h);
  // Sized before any thread starts, so the workers write separate elements by index without a lock
  // and the vector never reallocates under them.
  newColors.assign(static_cast<std::size_t>(newWidth) * newHeight, EngineColor{});
  if (useBilinear) {
    // Equals (w - 1) / newWidth: 4 columns to 8 give 0.375, so x = 7 samples 2.625, between
    // columns 2 and 3. With w = 1 the inner division gives infinity and the ratio becomes 0.
    ratioX = 1.0f / (static_cast<float>(newWidth) / static_cast<float>(w - 1));
    ratioY = 1.0f / (static_cast<float>(newHeight) / static_cast<float>(h - 1));
  } else {
    ratioX = static_cast<float>(w) / static_cast<float>(newWidth);
    ratioY = static_cast<float>(h) / static_cast<float>(newHeight);
  }
  w2 = newWidth;
  {
    std::lock_guard<std::mutex> lock(mutex);
    finishCount = 0;
  }
  void (*work)(const ThreadData&) = useBilinear ? &BilinearScale : &PointScale;
  // No more ranges than rows, so slice below is at least 1.
  const int32_t cores = std::min(ProcessorCount(), newHeight);
  lastRanges_.clear();
  if (cores > 1) {
    const int32_t slice = newHeight / cores;
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(cores - 1));
    for (int32_t i = 0; i < cores - 1; ++i) {
      const ThreadData range{i * slice, (i + 1) * slice};
      lastRanges_.push_back(range);
      threads.emplace_back(work, range);
    }
    // The last range also takes the remainder: 10 rows over 4 cores give 0-2, 2-4, 4-6 and 6-10.
    const ThreadData mine{(cores - 1) * slice, newHeight};
    lastRanges_.push_back(mine);
    work(mine);
    // All rows must be written before newColors is uploaded and cleared.
    for (std::thread& t : threads) t.join();
  } else {
    const ThreadData all{0, newHeight};
    lastRanges_.push_back(all);
    work(all);
  }
  texture->Reinitialize(newWidth, newHeight);
  texture->SetPixels(0, 0, newWidth, newHeight, newColors.data(), newColors.size());
  texture->Apply();
  texColors.clear();
  newColors.clear();
}

void Image::Resize(const std::shared_ptr<Texture2D>& texture, int32_t newWidth, int32_t newHeight, Filter filter) {
  ImageScaler::ThreadedScale(texture, newWidth, newHeight, filter != Filter::Point);
}

}  // namespace ardel::stage::ui
