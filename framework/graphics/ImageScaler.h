// Rescales a texture with pixel access in place, by point sampling or
// bilinear interpolation, spreading the rows of the new picture over as many
// threads as there are processors; the calling thread takes the last range.
// One run at a time (the run's state is shared); the caller is on the UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/base/type/EngineColor.h"

namespace ardel::stage::ui {

class Texture2D;

class ImageScaler {
 public:
  // A half-open range of result rows.
  struct ThreadData {
    int32_t start = 0, end = 0;
    friend bool operator==(const ThreadData&, const ThreadData&) = default;
  };

  // Scales `texture` to newWidth × newHeight (each 1 to 16384, else an argument error).
  static void ThreadedScale(const std::shared_ptr<Texture2D>& texture, int32_t newWidth, int32_t newHeight,
                            bool useBilinear);
  static void BilinearScale(const ThreadData& data);
  static void PointScale(const ThreadData& data);
  // c1 + (c2 - c1) × value per channel, value not clamped.
  static EngineColor ColorLerpUnclamped(const EngineColor& c1, const EngineColor& c2, float value);

  // The processor count the rows are split by: the platform's, or the one set (0: the platform's).
  static int32_t ProcessorCount();
  static void SetProcessorCount(int32_t count) { processorCount_ = count; }
  // The row ranges of the last run: the threads' first, the caller's last.
  static const std::vector<ThreadData>& LastRanges() { return lastRanges_; }

 private:
  static inline std::vector<EngineColor> texColors;
  static inline std::vector<EngineColor> newColors;
  static inline int32_t w = 0, h = 0, w2 = 0;
  static inline float ratioX = 0, ratioY = 0;
  static inline int32_t finishCount = 0;
  static inline std::mutex mutex;
  static inline int32_t processorCount_ = 0;
  static inline std::vector<ThreadData> lastRanges_;
};

}  // namespace ardel::stage::ui
