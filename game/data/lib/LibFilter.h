// The helper library's two stand-alone tools: the blocked-word filter that
// masks obscene and offensive Japanese words of an entered text, and the
// frame-skip meter that counts the frames really drawn each second and
// derives a cyclic pattern of skip numbers (1 to 4) from their average.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "framework/base/String.h"

namespace ardel::RuDoviRediro {

class LibFilter {
 public:
  // The text with every listed word replaced by as many "*" as it has
  // characters, in list order, in a Japanese-only build (Config::LANGUAGE 0);
  // otherwise the text as it is. A missing text gives "".
  static String ConvBlockWord(const String& str);
  // The listed words in their fixed order.
  static const std::vector<std::u16string>& BlockWords();

  static void InitFpsBoost();
  // Once per drawn frame: whether frames should be skipped.
  static bool CheckFpsBoost();
  // The skip number of this frame: the next entry of the pattern.
  static int32_t GetFpsSkipNum();
  static int32_t AveFps() { return aveFps_; }
  static const std::vector<int32_t>& FrameSkipList() { return frameSkipList_; }

 private:
  static inline int64_t nextTime_ = 0;
  static inline int32_t fpsCount_ = 0, skipFps_ = 0, fpsAveFocus_ = 0, aveFps_ = 0, skipCount_ = 0;
  static inline int32_t frameSkipCount_ = 0;
  static inline std::array<int32_t, 5> fpsAve_{};
  static inline bool frameSkip_ = false;
  static inline std::vector<int32_t> frameSkipList_{1};
};

}  // namespace ardel::RuDoviRediro
