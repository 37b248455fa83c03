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
#include <vector>

#include "framework/base/String.h"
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
  // Forgets every width and the failed check, as a new object would, but
  // keeps the tables' storage for the next text (a table that grew past
  // MAX_KEPT_WIDTHS entries is let go).
  void Reset();

  // The most width entries a face's table keeps room for between texts.
  static constexpr size_t MAX_KEPT_WIDTHS = 4096;
  // Makes room for measuring a text of up to `units` units in one face:
  // its copy for the font, and the first face's widths of its characters
  // and pairs.
  void KeepRoom(size_t units);

 private:
  // What a font's measurement depends on within one layout.
  struct FaceKey {
    int32_t size, style, guiStyle, fontScale, face;
    float scale;
    bool preset, texture;
    friend bool operator==(const FaceKey&, const FaceKey&) = default;
  };
  // The widths of one face by packed short text: open addressing over a
  // power-of-two table (a packed text is never 0, which marks a free entry).
  class Widths {
   public:
    const float* Find(uint64_t key) const;
    void Add(uint64_t key, float width);
    void Clear();
    // Room for `count` widths without growing.
    void KeepRoom(size_t count);

   private:
    struct Entry {
      uint64_t key = 0;
      float width = 0;
    };
    size_t SlotOf(uint64_t key) const;
    // Made again over `size` entries with the widths it holds.
    void Remake(size_t size);
    std::vector<Entry> entries_;
    size_t used_ = 0;
  };
  struct Face {
    FaceKey key;
    Widths widths;
  };
  static FaceKey KeyOf(const Font& font);
  Widths& FaceOf(const Font& font);
  float Measure(Font& font, std::u16string_view text);

  static inline std::atomic<bool> growByPairs_{true};
  // The faces in use are the first `faceCount_`; the rest keep their
  // tables' storage for later faces. The last face found is remembered by
  // index.
  std::vector<Face> faces_;
  size_t faceCount_ = 0;
  size_t last_ = SIZE_MAX;
  bool additive_ = growByPairs_.load();
  int64_t measured_ = 0;
  // The text being measured, kept with its room for the next measuring.
  String measuredText_ = String::Empty();
  bool measuring_ = false;
};

}  // namespace ardel::stage::ui
