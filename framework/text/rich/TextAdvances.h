// Widths of short texts (one to three UTF-16 units) measured once per font
// face, style and pixel size, for the layout passes of one text: a block
// grows by the width of its last character paired with the new one less the
// width of the last character alone, instead of measuring the whole block
// again for every character. A face whose widths do not add up that way
// (ligatures over three characters, shaping across a whole word) is found
// by the pass's check of every block's width and marked; its passes measure
// whole blocks as before.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "framework/graphics/Font.h"

namespace ardel::stage::ui {

class TextAdvances {
 public:
  // The most faces whose widths are kept at once: a text that changes its
  // size or style more often starts the cache over (widths are measured
  // again, the same).
  static constexpr size_t MAX_FACES = 64;

  // The width of `text` in `font`; texts of one to three units are
  // measured once per face and size.
  float Width(Font& font, std::u16string_view text);
  // What appending `c` adds to a block of `font` whose text is `block`, by
  // pairs (only while Additive()).
  float Advance(Font& font, std::u16string_view block, char16_t c);
  // Whether blocks may grow by pairs (false once a check failed).
  bool Additive() const { return additive_; }
  // Growing by pairs is on unless switched off (tests and benchmarks compare
  // against whole-block measuring).
  static void SetGrowByPairs(bool on) { growByPairs_.store(on); }
  static bool GrowByPairs() { return growByPairs_.load(); }
  void MarkNotAdditive() { additive_ = false; }
  // Measurements taken through the font (for tests and benchmarks).
  int64_t Measured() const { return measured_; }

 private:
  // What a font's measurement depends on within one layout.
  struct FaceKey {
    int32_t size, style, guiStyle, fontScale, face;
    float scale;
    bool preset, texture;
    friend bool operator==(const FaceKey&, const FaceKey&) = default;
  };
  struct FaceKeyHash {
    size_t operator()(const FaceKey& k) const noexcept;
  };
  using Widths = std::unordered_map<uint64_t, float>;
  static FaceKey KeyOf(const Font& font);
  Widths& FaceOf(const Font& font);
  float Measure(Font& font, std::u16string_view text);

  static inline std::atomic<bool> growByPairs_{true};
  // Nodes keep their place: the last face found is remembered by address.
  std::unordered_map<FaceKey, Widths, FaceKeyHash> faces_;
  std::pair<const FaceKey, Widths>* last_ = nullptr;
  bool additive_ = growByPairs_.load();
  int64_t measured_ = 0;
};

}  // namespace ardel::stage::ui
