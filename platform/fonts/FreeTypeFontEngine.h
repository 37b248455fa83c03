// The font engine on FreeType and HarfBuzz: a text is split into runs by the
// first face of the font's fallback chain that has each character, each run
// is shaped by HarfBuzz, and glyphs are rasterised by FreeType. Measured
// widths are kept in a bounded cache of shaped runs.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/graphics/services/FontEngineServices.h"

namespace ardel::platform::fonts {

class FreeTypeFontEngine : public stage::ui::FontEngineServices {
 public:
  // `cacheCapacity` bounds the measuring cache (entries).
  explicit FreeTypeFontEngine(size_t cacheCapacity = 4096);
  ~FreeTypeFontEngine() override;
  FreeTypeFontEngine(const FreeTypeFontEngine&) = delete;
  FreeTypeFontEngine& operator=(const FreeTypeFontEngine&) = delete;

  int32_t LoadFont(std::string_view dataName) override;
  std::string FontName(int32_t fontId) override;
  float MeasureWidth(int32_t fontId, const String& text, float size, int32_t style) override;
  void ReadyShaping(size_t units) override;
  stage::ui::FontLineMetrics LineMetrics(int32_t fontId, float size) override;
  stage::ui::FontBitmap Render(int32_t fontId, const String& text, float size, int32_t style) override;
  float Dpi() override;
  void SetDpi(float dpi) override;

  // One shaped glyph: the face of the chain it came from, its glyph index and
  // its pen position in device pixels.
  struct Glyph {
    int32_t face = 0;
    uint32_t index = 0;
    float x = 0, y = 0;
  };
  // The text shaped in device pixels (for the renderer and the tests).
  std::vector<Glyph> Shape(int32_t fontId, const String& text, float size, int32_t style, float* advance);
  // The same into `glyphs`, a list the caller keeps from text to text.
  void Shape(int32_t fontId, const String& text, float size, int32_t style, float* advance, std::vector<Glyph>& glyphs);
  // One glyph rasterised: 8-bit coverage rows top down; (left, top) is the
  // corner of its box from the pen position, in device pixels, y up.
  struct GlyphImage {
    int32_t left = 0, top = 0, width = 0, rows = 0;
    std::vector<uint8_t> pixels;
    // No ink, the pixels' room kept.
    void Clear() {
      left = top = width = rows = 0;
      pixels.clear();
    }
  };
  // A glyph of Shape's answer at `size` logical pixels (empty when it has no ink).
  GlyphImage RasterizeGlyph(int32_t fontId, const Glyph& glyph, float size, int32_t style);
  // The same into `ink`, whose pixels keep their room from glyph to glyph.
  void RasterizeGlyph(int32_t fontId, const Glyph& glyph, float size, int32_t style, GlyphImage& ink);
  // The ascent of the font's first face at `size`, in device pixels (rounded up).
  int32_t DeviceAscent(int32_t fontId, float size);
  // How many glyphs of `text` no face of the chain has.
  int32_t MissingGlyphs(int32_t fontId, const String& text);
  size_t CacheSize();

  // A loaded face and a font's chains of faces (defined with the engine).
  struct Face;
  struct Font;

 private:
  struct CacheKey {
    int32_t font, style, size64;
    std::pmr::u16string text;
  };
  // A lookup refers to the measured text instead of copying it.
  struct CacheProbe {
    int32_t font, style, size64;
    std::u16string_view text;
  };
  struct CacheKeyHash {
    using is_transparent = void;
    static size_t Of(int32_t font, int32_t style, int32_t size64, std::u16string_view text);
    size_t operator()(const CacheKey& k) const { return Of(k.font, k.style, k.size64, k.text); }
    size_t operator()(const CacheProbe& k) const { return Of(k.font, k.style, k.size64, k.text); }
  };
  struct CacheKeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.font == b.font && a.style == b.style && a.size64 == b.size64 &&
             std::u16string_view(a.text) == std::u16string_view(b.text);
    }
  };
  using CacheList = std::pmr::list<std::pair<CacheKey, float>>;

  Font* FontOf(int32_t fontId);
  // The glyphs of `text` written into `glyphs` (emptied first).
  void ShapeLocked(Font& font, const String& text, float px, int32_t style, float* advance, std::vector<Glyph>& glyphs);
  void RasterizeLocked(Font& font, const Glyph& glyph, float px, int32_t style, GlyphImage& ink);

  std::mutex mutex_;
  void* library_ = nullptr;  // FT_Library
  std::vector<std::unique_ptr<Font>> fonts_;
  // Written under the lock, read without it by Dpi (every label asks it).
  std::atomic<float> dpi_{96};
  size_t capacity_;
  // The measured widths' entries and texts take their room from a pool: a
  // text measured anew takes what one gone before it left, or room the pool
  // took ahead in one piece, and not the heap of the frame that measures it.
  std::pmr::monotonic_buffer_resource room_;
  std::pmr::unsynchronized_pool_resource pool_;
  CacheList lru_;
  // Keyed by the text of the entry's own key in the list.
  std::pmr::unordered_map<CacheProbe, CacheList::iterator, CacheKeyHash, CacheKeyEqual> cache_;
  // The shaping's working lists, kept (under the lock) so that a width
  // measured anew or a text looked at for missing glyphs allocates nothing
  // but its cache entry.
  std::vector<uint32_t> shapeCodePoints_, shapeOffsets_;
  std::vector<int32_t> shapeFaces_;
  std::vector<Glyph> shapeGlyphs_;
};

// Installs the process's one engine as the drawing layer's font engine (made
// at the first call; fonts keep their ids across installs) and returns it.
std::shared_ptr<FreeTypeFontEngine> InstallFontEngine();

}  // namespace ardel::platform::fonts
