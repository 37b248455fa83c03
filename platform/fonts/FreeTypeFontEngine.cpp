// Fonts on FreeType and HarfBuzz: loading the fallback chains, shaping runs,
// the bounded measuring cache and rasterising into coverage bitmaps.
#include "platform/fonts/FreeTypeFontEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/fonts/FontTable.h"

namespace ardel::platform::fonts {

// Turns text into placed glyphs and coverage bitmaps. LoadFont opens a chain of faces and answers
// an index into fonts_ that the other calls take. ShapeLocked splits a text into runs by face and
// has HarfBuzz place the glyphs; measuring, counting missing glyphs and rendering start from it,
// and RasterizeLocked draws one placed glyph. Faces, scales and shaping buffers are shared, so the
// public calls that use them hold mutex_ and the Locked helpers expect it held. A size is in 1/96
// inch and is scaled by the dpi to device pixels.
struct FreeTypeFontEngine::Face {
  FT_Face ft = nullptr;
  hb_face_t* hb = nullptr;
  hb_font_t* hbFont = nullptr;
  bool synthBold = false;  // bold drawn by thickening the plain outlines
  // Released in the reverse order of their making; each is tested because OpenFace may give up
  // halfway.
  ~Face() {
    if (hbFont) hb_font_destroy(hbFont);
    if (hb) hb_face_destroy(hb);
    if (ft) FT_Done_Face(ft);
  }
};

// The two lists run in step: entry i of both comes from the same FaceFile, so a face index means
// the same place in the chain in either style.
struct FreeTypeFontEngine::Font {
  std::string name;
  std::vector<std::unique_ptr<Face>> plain;
  std::vector<std::unique_ptr<Face>> bold;
};

namespace {

// Sideways shift per unit of height in slanted text: a point 10 pixels above the baseline moves 2
// to the right.
constexpr float kItalicShear = 0.2f;

// The room the measured widths' pool takes at once, at the first width:
// about what a few thousand short texts take.
constexpr size_t kWidthRoom = 256 * 1024;

// True for characters that must not start a run of their own: combining marks, format characters
// such as the zero-width joiner, and the variation selectors FE00 to FE0F.
bool IsMark(hb_codepoint_t c) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
      return true;
    default:
      return c >= 0xFE00 && c <= 0xFE0F;
  }
}

// Code points of `text` with the UTF-16 offset each starts at.
void Decode(const String& text, std::vector<hb_codepoint_t>& cps, std::vector<uint32_t>& offsets) {
  const std::u16string& s = text.str();
  for (size_t i = 0; i < s.size();) {
    uint32_t c = s[i];
    size_t n = 1;
    // A high surrogate followed by a low one makes one code point: D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = 0x1F600. A lone surrogate passes through as it is.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      n = 2;
    }
    cps.push_back(c);
    offsets.push_back(static_cast<uint32_t>(i));
    i += n;
  }
}

// Opens the file once for FreeType to draw from and once for HarfBuzz to shape from. When the
// second fails, the Face's destructor closes the first.
std::unique_ptr<FreeTypeFontEngine::Face> OpenFace(FT_Library lib, const std::string& path) {
  auto face = std::make_unique<FreeTypeFontEngine::Face>();
  if (FT_New_Face(lib, path.c_str(), 0, &face->ft) != 0) {
    face->ft = nullptr;
    return nullptr;
  }
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (!blob) return nullptr;
  face->hb = hb_face_create(blob, 0);
  // The HarfBuzz face holds its own reference to the blob, so this one is let go.
  hb_blob_destroy(blob);
  face->hbFont = hb_font_create(face->hb);
  return face;
}

}  // namespace

FreeTypeFontEngine::FreeTypeFontEngine(size_t cacheCapacity)
    : capacity_(std::max<size_t>(cacheCapacity, 1)), room_(kWidthRoom), pool_(&room_), lru_(&pool_), cache_(&pool_) {
  // One more than the capacity, because MeasureWidth inserts before it evicts.
  cache_.reserve(capacity_ + 1);
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) == 0) library_ = lib;
}

FreeTypeFontEngine::~FreeTypeFontEngine() {
  // The faces belong to the library and must be closed before it.
  fonts_.clear();
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

// Font, style and size are spread before the xor, so that one text measured at several sizes gets
// different hashes: sizes 12 and 13 enter as 768 and 832 times 7919.
size_t FreeTypeFontEngine::CacheKeyHash::Of(int32_t font, int32_t style, int32_t size64, std::u16string_view text) {
  size_t h = std::hash<std::u16string_view>()(text);
  h ^= (static_cast<size_t>(font) * 1000003u) ^ (static_cast<size_t>(style) << 20) ^
       (static_cast<size_t>(size64) * 7919u);
  return h;
}

// A name already loaded gets its old id back. A failed load is not remembered, so the next call
// with that name tries the files again.
int32_t FreeTypeFontEngine::LoadFont(std::string_view dataName) {
  std::lock_guard lock(mutex_);
  for (size_t i = 0; i < fonts_.size(); ++i) {
    if (fonts_[i]->name == dataName) return static_cast<int32_t>(i);
  }
  if (!library_) return -1;
  auto lib = static_cast<FT_Library>(library_);
  auto font = std::make_unique<Font>();
  font->name = std::string(dataName);
  for (const FaceFile& file : FacesFor(dataName)) {
    auto plain = OpenFace(lib, file.regular);
    if (!plain) continue;
    std::unique_ptr<Face> bold = file.bold.empty() ? nullptr : OpenFace(lib, file.bold);
    if (!bold) {
      // Bold is drawn from a second handle on the plain file, because synthBold belongs to the
      // Face and must not thicken the plain style.
      bold = OpenFace(lib, file.regular);
      if (!bold) continue;
      bold->synthBold = true;
    }
    font->plain.push_back(std::move(plain));
    font->bold.push_back(std::move(bold));
  }
  // A font without faces is never stored, so the calls below can use plain.front() untested.
  if (font->plain.empty()) return -1;
  fonts_.push_back(std::move(font));
  return static_cast<int32_t>(fonts_.size() - 1);
}

std::string FreeTypeFontEngine::FontName(int32_t fontId) {
  std::lock_guard lock(mutex_);
  Font* f = FontOf(fontId);
  return f ? f->name : std::string();
}

// Expects mutex_ held. Each Font is its own allocation, so the pointer survives a later growth of
// fonts_.
FreeTypeFontEngine::Font* FreeTypeFontEngine::FontOf(int32_t fontId) {
  if (fontId < 0 || static_cast<size_t>(fontId) >= fonts_.size()) return nullptr;
  return fonts_[static_cast<size_t>(fontId)].get();
}

// Reads without the mutex, which is why dpi_ is atomic.
float FreeTypeFontEngine::Dpi() { return dpi_.load(std::memory_order_relaxed); }

// Zero or less means 96. Cached widths are already scaled back to size units, but shaping rounds
// its scale to 1/64 of a device pixel, so they can still shift with the dpi and are dropped when
// it changes.
void FreeTypeFontEngine::SetDpi(float dpi) {
  std::lock_guard lock(mutex_);
  const float d = dpi > 0 ? dpi : 96;
  if (d == dpi_.load(std::memory_order_relaxed)) return;
  dpi_.store(d, std::memory_order_relaxed);
  cache_.clear();  // before the entries its keys lie in
  lru_.clear();
}

size_t FreeTypeFontEngine::CacheSize() {
  std::lock_guard lock(mutex_);
  return cache_.size();
}

// Expects mutex_ held and takes `px` in device pixels; the advance comes back in the same unit. An
// empty text or a `px` of zero or less gives no glyphs and an advance of 0.
void FreeTypeFontEngine::ShapeLocked(Font& font, const String& text, float px, int32_t style, float* advance,
                                     std::vector<Glyph>& glyphs) {
  glyphs.clear();
  float penX = 0;
  if (!text.IsNullOrEmpty() && px > 0) {
    auto& faces = style == 1 ? font.bold : font.plain;
    std::vector<hb_codepoint_t>& cps = shapeCodePoints_;
    std::vector<uint32_t>& offsets = shapeOffsets_;
    cps.clear();
    offsets.clear();
    Decode(text, cps, offsets);
    // Each code point's face: the first of the chain that has it; marks and
    // format characters stay with the run they follow.
    std::vector<int32_t>& faceOf = shapeFaces_;
    // Face 0 stands where no face has the character; it then yields glyph 0, which MissingGlyphs
    // counts.
    faceOf.assign(cps.size(), 0);
    for (size_t i = 0; i < cps.size(); ++i) {
      if (i > 0 && IsMark(cps[i])) {
        faceOf[i] = faceOf[i - 1];
        continue;
      }
      for (size_t f = 0; f < faces.size(); ++f) {
        if (FT_Get_Char_Index(faces[f]->ft, cps[i]) != 0) {
          faceOf[i] = static_cast<int32_t>(f);
          break;
        }
      }
    }
    // HarfBuzz positions are in 1/64 pixel here: 16 px gives a scale of 1024, and an advance of
    // 640 is 10 px.
    const int32_t scale = static_cast<int32_t>(std::lround(px * 64));
    const auto* u16 = reinterpret_cast<const uint16_t*>(text.data());
    const int len = static_cast<int>(text.str().size());
    hb_buffer_t* buf = hb_buffer_create();
    for (size_t start = 0; start < cps.size();) {
      size_t end = start + 1;
      while (end < cps.size() && faceOf[end] == faceOf[start]) ++end;
      // The run ends where the face changes, as one HarfBuzz call shapes with one font.
      Face& face = *faces[static_cast<size_t>(faceOf[start])];
      const uint32_t from = offsets[start];
      const uint32_t to = end < cps.size() ? offsets[end] : static_cast<uint32_t>(len);
      hb_buffer_clear_contents(buf);
      // The whole text goes in with the run's bounds, so that HarfBuzz sees the neighbouring
      // characters as context, which joining scripts need.
      hb_buffer_add_utf16(buf, u16, len, from, static_cast<int>(to - from));
      // Clearing the buffer also dropped its script and direction, so they are guessed anew for
      // each run.
      hb_buffer_guess_segment_properties(buf);
      hb_font_set_scale(face.hbFont, scale, scale);
      hb_shape(face.hbFont, buf, nullptr, 0);
      unsigned n = 0;
      const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
      const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
      // Matches the thickening in RasterizeLocked: at 24 px each advancing glyph takes 1 px more.
      // Marks with no advance stay over their base.
      const float bolden = face.synthBold ? px / 24.0f : 0.0f;
      for (unsigned g = 0; g < n; ++g) {
        glyphs.push_back({faceOf[start], info[g].codepoint, penX + static_cast<float>(pos[g].x_offset) / 64.0f,
                          -static_cast<float>(pos[g].y_offset) / 64.0f});
        penX += static_cast<float>(pos[g].x_advance) / 64.0f + (pos[g].x_advance != 0 ? bolden : 0.0f);
      }
      start = end;
    }
    hb_buffer_destroy(buf);
  }
  if (advance) *advance = penX;
}

std::vector<FreeTypeFontEngine::Glyph> FreeTypeFontEngine::Shape(int32_t fontId, const String& text, float size,
                                                                 int32_t style, float* advance) {
  std::vector<Glyph> glyphs;
  Shape(fontId, text, size, style, advance, glyphs);
  return glyphs;
}

void FreeTypeFontEngine::Shape(int32_t fontId, const String& text, float size, int32_t style, float* advance,
                               std::vector<Glyph>& glyphs) {
  std::lock_guard lock(mutex_);
  Font* font = FontOf(fontId);
  if (!font) {
    // The caller may reuse its list, so an unknown font must not leave the last text's glyphs in
    // it.
    glyphs.clear();
    if (advance) *advance = 0;
    return;
  }
  ShapeLocked(*font, text, size * dpi_.load(std::memory_order_relaxed) / 96.0f, style, advance, glyphs);
}

// The shaping buffers keep their room between calls, so reserving once spares later texts of up to
// `units` UTF-16 units the growth of the code point lists.
void FreeTypeFontEngine::ReadyShaping(size_t units) {
  std::lock_guard lock(mutex_);
  // At most a code point a unit, and about as many glyphs.
  shapeCodePoints_.reserve(units);
  shapeOffsets_.reserve(units);
  shapeFaces_.reserve(units);
  shapeGlyphs_.reserve(units);
}

// Answers from the cache or shapes the text and remembers the result. The width is scaled back to
// the unit of `size`: at 192 dpi a size of 12 is shaped at 24 px, and an advance of 100 px answers
// 50.
float FreeTypeFontEngine::MeasureWidth(int32_t fontId, const String& text, float size, int32_t style) {
  if (text.IsNullOrEmpty() || size <= 0) return 0;
  std::lock_guard lock(mutex_);
  Font* font = FontOf(fontId);
  if (!font) return 0;
  // Slanting does not change the advances, so style 2 shares the entries of style 0. The size is
  // keyed in 1/64, 12.5 as 800. The probe only views the text, so a hit copies nothing.
  const CacheProbe probe{fontId, style == 1 ? 1 : 0, static_cast<int32_t>(std::lround(size * 64)), text.view()};
  if (auto it = cache_.find(probe); it != cache_.end()) {
    // Moves the entry to the front as the most recently used; splicing keeps the iterators held in
    // cache_ valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->second;
  }
  float advance = 0;
  ShapeLocked(*font, text, size * dpi_.load(std::memory_order_relaxed) / 96.0f, probe.style, &advance, shapeGlyphs_);
  const float width = advance * 96.0f / dpi_.load(std::memory_order_relaxed);
  lru_.emplace_front(CacheKey{probe.font, probe.style, probe.size64, std::pmr::u16string(probe.text, &pool_)}, width);
  const CacheKey& kept = lru_.front().first;
  // The map's key views the text kept in the list entry, not the caller's string, so it lasts as
  // long as the entry does.
  cache_.emplace(CacheProbe{kept.font, kept.style, kept.size64, kept.text}, lru_.begin());
  // The least recently used entry is at the back. With a capacity of at least 1 it is never the
  // one just added.
  if (cache_.size() > capacity_) {
    const CacheKey& old = lru_.back().first;
    // The map entry must go first, while the text its key views still exists.
    cache_.erase(CacheProbe{old.font, old.style, old.size64, old.text});
    lru_.pop_back();
  }
  return width;
}

// Taken from the first plain face, whatever fallback faces a text uses, and not scaled by the dpi.
// FreeType's descender is negative below the baseline: -512 of 2048 units at size 16 gives a
// descent of 4.
stage::ui::FontLineMetrics FreeTypeFontEngine::LineMetrics(int32_t fontId, float size) {
  std::lock_guard lock(mutex_);
  Font* font = FontOf(fontId);
  if (!font || size <= 0) return {};
  FT_Face ft = font->plain.front()->ft;
  const float em = static_cast<float>(ft->units_per_EM);
  return {size * static_cast<float>(ft->ascender) / em, size * static_cast<float>(-ft->descender) / em};
}

// Counts glyphs after shaping rather than characters; index 0 is a font's glyph for what it lacks.
// The size of 16 only has to be above zero, and an unknown font answers 0.
int32_t FreeTypeFontEngine::MissingGlyphs(int32_t fontId, const String& text) {
  std::lock_guard lock(mutex_);
  Font* font = FontOf(fontId);
  if (!font) return 0;
  int32_t missing = 0;
  ShapeLocked(*font, text, 16, 0, nullptr, shapeGlyphs_);
  for (const Glyph& g : shapeGlyphs_) missing += g.index == 0 ? 1 : 0;
  return missing;
}

void FreeTypeFontEngine::RasterizeLocked(Font& font, const Glyph& g, float px, int32_t style, GlyphImage& ink) {
  // Emptied first, so that a bad face index or a failed load leaves no ink from an earlier glyph.
  ink.Clear();
  auto& faces = style == 1 ? font.bold : font.plain;
  if (g.face < 0 || static_cast<size_t>(g.face) >= faces.size()) return;
  Face& face = *faces[static_cast<size_t>(g.face)];
  // At 72 dpi a point is a pixel, so `px` goes through unchanged. It is set for each glyph because
  // the face is shared by all sizes.
  FT_Set_Char_Size(face.ft, 0, static_cast<FT_F26Dot6>(std::lround(px * 64)), 72, 72);
  // Without hinting the shapes agree with HarfBuzz's unhinted advances; without embedded bitmaps
  // there is an outline to thicken and slant.
  if (FT_Load_Glyph(face.ft, g.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return;
  FT_GlyphSlot slot = face.ft->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (face.synthBold) FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(px * 64 / 24));
    if (style == 2) {
      // In 16.16 fixed point: x gains 0.2 of y, and y stays.
      FT_Matrix shear{0x10000, static_cast<FT_Fixed>(kItalicShear * 0x10000), 0, 0x10000};
      FT_Outline_Transform(&slot->outline, &shear);
    }
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
  const FT_Bitmap& bm = slot->bitmap;
  // The pen's x is floored to a whole pixel, and bitmap_left leads from there to the ink's left
  // edge.
  ink.left = static_cast<int32_t>(std::floor(g.x)) + slot->bitmap_left;
  ink.top = static_cast<int32_t>(std::lround(g.y)) + slot->bitmap_top;
  ink.width = static_cast<int32_t>(bm.width);
  ink.rows = static_cast<int32_t>(bm.rows);
  ink.pixels.resize(static_cast<size_t>(ink.width) * static_cast<size_t>(ink.rows));
  for (int32_t r = 0; r < ink.rows; ++r) {
    // FreeType's rows lie `pitch` bytes apart, which can be more than the width; the copy packs
    // them tightly.
    const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
    std::copy(row, row + ink.width, ink.pixels.begin() + static_cast<ptrdiff_t>(r) * ink.width);
  }
}

FreeTypeFontEngine::GlyphImage FreeTypeFontEngine::RasterizeGlyph(int32_t fontId, const Glyph& glyph, float size,
                                                                  int32_t style) {
  GlyphImage ink;
  RasterizeGlyph(fontId, glyph, size, style, ink);
  return ink;
}

void FreeTypeFontEngine::RasterizeGlyph(int32_t fontId, const Glyph& glyph, float size, int32_t style,
                                        GlyphImage& ink) {
  std::lock_guard lock(mutex_);
  Font* font = FontOf(fontId);
  if (!font || size <= 0 || size > MAX_SIZE) return ink.Clear();
  RasterizeLocked(*font, glyph, size * dpi_.load(std::memory_order_relaxed) / 96.0f, style, ink);
}

// In device pixels, unlike LineMetrics, and rounded up the same way as the ascent Render starts
// from.
int32_t FreeTypeFontEngine::DeviceAscent(int32_t fontId, float size) {
  std::lock_guard lock(mutex_);
  Font* font = FontOf(fontId);
  if (!font || size <= 0) return 0;
  FT_Face primary = font->plain.front()->ft;
  const float px = size * dpi_.load(std::memory_order_relaxed) / 96.0f;
  return static_cast<int32_t>(
      std::ceil(px * static_cast<float>(primary->ascender) / static_cast<float>(primary->units_per_EM)));
}

// Draws the whole text into one bitmap, which stays empty for an unknown font, an empty text, a
// size out of range or too many pixels.
stage::ui::FontBitmap FreeTypeFontEngine::Render(int32_t fontId, const String& text, float size, int32_t style) {
  stage::ui::FontBitmap out;
  std::lock_guard lock(mutex_);
  Font* font = FontOf(fontId);
  if (!font || text.IsNullOrEmpty() || size <= 0 || size > MAX_SIZE) return out;
  const float px = size * dpi_.load(std::memory_order_relaxed) / 96.0f;
  float advance = 0;
  std::vector<Glyph> glyphs;
  ShapeLocked(*font, text, px, style, &advance, glyphs);
  FT_Face primary = font->plain.front()->ft;
  const float em = static_cast<float>(primary->units_per_EM);
  // Rasterise every glyph first to find the bitmap's extent.
  std::vector<GlyphImage> inks;
  // The extent starts as the first face's line and the advance, then grows for ink that reaches
  // past it, such as tall marks or a slanted last letter.
  int32_t ascent = static_cast<int32_t>(std::ceil(px * static_cast<float>(primary->ascender) / em));
  int32_t descent = static_cast<int32_t>(std::ceil(px * static_cast<float>(-primary->descender) / em));
  int32_t right = static_cast<int32_t>(std::ceil(advance));
  // A text whose advance and line alone pass the pixel budget is refused
  // before any glyph is rasterised.
  if (static_cast<int64_t>(std::max(right, 1)) * std::max(ascent + descent, 1) > MAX_BITMAP_PIXELS) return out;
  for (const Glyph& g : glyphs) {
    GlyphImage ink;
    RasterizeLocked(*font, g, px, style, ink);
    // Spaces and glyphs that could not be drawn have no ink and do not widen the extent.
    if (ink.width <= 0 || ink.rows <= 0) continue;
    ascent = std::max(ascent, ink.top);
    descent = std::max(descent, ink.rows - ink.top);
    right = std::max(right, ink.left + ink.width);
    inks.push_back(std::move(ink));
  }
  // Asked again because the ink may have enlarged the extent.
  if (static_cast<int64_t>(std::max(right, 1)) * std::max(ascent + descent, 1) > MAX_BITMAP_PIXELS) return out;
  out.width = std::max(right, 1);
  out.height = std::max(ascent + descent, 1);
  out.baselineY = ascent;
  out.coverage.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
  for (const GlyphImage& ink : inks) {
    for (int32_t r = 0; r < ink.rows; ++r) {
      // `top` counts up from the baseline: with an ascent of 20 and a top of 15 the ink's first
      // row is row 5.
      const int32_t y = ascent - ink.top + r;
      if (y < 0 || y >= out.height) continue;
      for (int32_t c = 0; c < ink.width; ++c) {
        const int32_t x = ink.left + c;
        // Ink may begin left of the text's origin, where the bitmap does not reach; that part is
        // cut off.
        if (x < 0 || x >= out.width) continue;
        uint8_t& dst = out.coverage[static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)];
        // The larger coverage wins where glyphs overlap, so a sum cannot overflow and the blank
        // corners of one glyph do not erase another.
        dst =
            std::max(dst, ink.pixels[static_cast<size_t>(r) * static_cast<size_t>(ink.width) + static_cast<size_t>(c)]);
      }
    }
  }
  return out;
}

// The engine is made at the first call, and later calls install and answer the same one, so font
// ids already handed out stay valid.
std::shared_ptr<FreeTypeFontEngine> InstallFontEngine() {
  static const std::shared_ptr<FreeTypeFontEngine> engine = std::make_shared<FreeTypeFontEngine>();
  Service<stage::ui::FontEngineServices>::Install(engine);
  return engine;
}

}  // namespace ardel::platform::fonts
