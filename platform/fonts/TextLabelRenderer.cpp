// Labels from a glyph atlas and a bounded cache of shaped runs, drawn through the back end.
#include "platform/fonts/TextLabelRenderer.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace ardel::platform::fonts {
namespace {

using namespace stage::ui::backend;

// The atlas pages are white with the glyph's coverage in alpha, so the label's colour comes from
// the vertices alone and the texture only scales its alpha.
const ProgramSource kTextProgram{"platform/text-label", VERTEX_PROGRAM_WITH_COLOUR,
                                 R"(#version 330 core
uniform sampler2D _MainTex;
in vec2 vTexCoord;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb, vColor.a * texture(_MainTex, vTexCoord).a); }
)"};

// One transparent pixel between glyphs keeps filtering from reaching a neighbour.
constexpr int32_t kPad = 1;

// The room the caches' pool takes at once, at the first label: about what
// a few hundred lines and their glyphs take.
constexpr size_t kPoolRoom = 256 * 1024;

// The vertices a page's gathering first makes room for: a line of some twenty glyphs.
constexpr size_t kFirstRoom = 6 * 24;

// Packs what decides a glyph's pixels into 64 bits: index in bits 0 to 27, face in 28 to 31, style
// in 32 and 33, font in 34 to 41, and size in 64ths of a pixel from 42 up. A size of 12.5 is
// stored as 800. The pen position is left out, so a glyph shares one slot wherever it stands in a
// line.
uint64_t GlyphKey(int32_t font, const FreeTypeFontEngine::Glyph& g, float size, int32_t style) {
  const auto size64 = static_cast<uint64_t>(std::lround(size * 64)) & 0x3FFFFFu;
  return (static_cast<uint64_t>(g.index) & 0xFFFFFFFu) | (static_cast<uint64_t>(g.face & 15) << 28) |
         (static_cast<uint64_t>(style & 3) << 32) | (static_cast<uint64_t>(font & 255) << 34) | (size64 << 42);
}

}  // namespace

TextLabelRenderer::TextLabelRenderer(std::shared_ptr<FreeTypeFontEngine> engine, IRenderBackend* backend,
                                     int32_t viewWidth, int32_t viewHeight, size_t runCapacity)
    : engine_(std::move(engine)),
      fixedBackend_(backend),
      viewWidth_(viewWidth),
      viewHeight_(viewHeight),
      capacity_(std::max<size_t>(runCapacity, 1)),
      room_(kPoolRoom),
      pool_(&room_),
      glyphs_(&pool_),
      lru_(&pool_),
      runs_(&pool_) {
  // RunFor inserts before it evicts, so the map holds one entry over the capacity for a moment;
  // room for that one avoids a rehash while drawing.
  runs_.reserve(capacity_ + 1);
  call_.label = "text";
  call_.state.blend = {true, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, BlendFactor::One,
                       BlendFactor::OneMinusSrcAlpha};
  call_.state.depth.test = false;
  call_.state.depth.write = false;
  // The view size is still 0 here; DrawLabel puts in the real matrix once it sees another size.
  call_.matrix = Matrix4::Ortho(0, gatheredWidth_, gatheredHeight_, 0);
}

// Asked again for each label, so DrawLabel notices when the installed back end changes.
IRenderBackend* TextLabelRenderer::Backend() const { return fixedBackend_ ? fixedBackend_ : RenderBackend::Current(); }

// Slots and quads refer to pages by index, so pages, glyphs and runs must go together. References
// got from GlyphFor or RunFor are dead afterwards.
void TextLabelRenderer::Reset() {
  // What was gathered refers to the pages about to go.
  Flush();
  pages_.clear();
  glyphs_.clear();
  runs_.clear();  // before the entries its keys lie in
  lru_.clear();
}

// Packs glyphs left to right on shelves as high as their tallest glyph, trying only the newest
// page. Ink of 20 by 30 takes 21 by 31 with its padding; at shelfX 1010 that would reach 1031,
// past 1024, so a new shelf starts below. If the page has no height left, the first pass adds a
// page and the second places the glyph there. On false the slot is unchanged.
bool TextLabelRenderer::Place(int32_t width, int32_t height, Slot& slot) {
  const int32_t w = width + kPad, h = height + kPad;
  if (w > PAGE_SIZE || h > PAGE_SIZE) return false;
  for (int pass = 0; pass < 2; ++pass) {
    if (!pages_.empty()) {
      Page& p = pages_.back();
      if (p.shelfX + w > PAGE_SIZE) {
        p.shelfY += p.shelfHeight;
        p.shelfX = 0;
        p.shelfHeight = 0;
      }
      if (p.shelfY + h <= PAGE_SIZE) {
        slot.page = static_cast<int32_t>(pages_.size() - 1);
        slot.x = p.shelfX;
        slot.y = p.shelfY;
        p.shelfX += w;
        p.shelfHeight = std::max(p.shelfHeight, h);
        return true;
      }
    }
    if (pages_.size() >= MAX_PAGES) return false;
    Page page;
    page.rgba.assign(static_cast<size_t>(PAGE_SIZE) * PAGE_SIZE * 4, 0);
    for (size_t i = 0; i < page.rgba.size(); i += 4) page.rgba[i] = page.rgba[i + 1] = page.rgba[i + 2] = 255;
    page.texture = backend_->CreateTexture(PAGE_SIZE, PAGE_SIZE);
    page.texture->SetSampling(TextureFilter::Bilinear, TextureWrap::Clamp);
    // A new texture has none of the page's pixels yet, so the first upload has to be the whole
    // page and not just the glyph's box.
    page.dirty = true;
    pages_.push_back(std::move(page));
  }
  return false;
}

// Glyphs without ink or room are remembered too, with page -1, so they are not rasterised again
// until a Reset. The reference survives later insertions, but not a Reset.
const TextLabelRenderer::Slot& TextLabelRenderer::GlyphFor(int32_t font, const FreeTypeFontEngine::Glyph& g, float size,
                                                           int32_t style) {
  const uint64_t key = GlyphKey(font, g, size, style);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  FreeTypeFontEngine::Glyph origin = g;
  origin.x = origin.y = 0;
  // Glyphs taller than a page cannot be placed: they are not rasterised at all.
  FreeTypeFontEngine::GlyphImage& ink = ink_;
  if (size * engine_->Dpi() / 96.0f < static_cast<float>(PAGE_SIZE - kPad)) {
    engine_->RasterizeGlyph(font, origin, size, style, ink);
  } else {
    // The image is shared from glyph to glyph; left as it was, the previous glyph's ink would be
    // stored under this key.
    ink.Clear();
  }
  Slot slot;
  slot.left = ink.left;
  slot.top = ink.top;
  // Width and height are set before placing and stay when it fails: RunFor tells a full atlas from
  // a glyph without ink by them.
  slot.width = ink.width;
  slot.height = ink.rows;
  if (ink.width > 0 && ink.rows > 0 && Place(ink.width, ink.rows, slot)) {
    Page& p = pages_[static_cast<size_t>(slot.page)];
    for (int32_t r = 0; r < ink.rows; ++r) {
      for (int32_t c = 0; c < ink.width; ++c) {
        const size_t at = (static_cast<size_t>(slot.y + r) * PAGE_SIZE + static_cast<size_t>(slot.x + c)) * 4 + 3;
        p.rgba[at] = ink.pixels[static_cast<size_t>(r) * static_cast<size_t>(ink.width) + static_cast<size_t>(c)];
      }
    }
    // A page still marked dirty goes up whole, so only pages already uploaded need to track the
    // changed box.
    if (!p.dirty) p.changed.Add(slot.x, slot.y, ink.width, ink.rows);
  } else {
    slot.page = -1;
  }
  return glyphs_.emplace(key, slot).first->second;
}

// Returns the line's run, shaping it on a miss. The key starts with exactly three units for font,
// size and style, so the text after them cannot be mistaken for them. The reference holds until a
// later call evicts the run or resets the atlas.
const TextLabelRenderer::Run& TextLabelRenderer::RunFor(const stage::ui::GuiLabel& label) {
  key_.clear();
  key_.push_back(static_cast<char16_t>(label.font & 0xFFFF));
  key_.push_back(static_cast<char16_t>(label.size & 0xFFFF));
  key_.push_back(static_cast<char16_t>(label.style & 0xFFFF));
  key_.append(label.text.str());
  if (auto it = runs_.find(std::u16string_view(key_)); it != runs_.end()) {
    // Moving the entry to the front keeps its iterator in the map valid; the back of the list is
    // thus the run unused for longest.
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->second;
  }
  ++shapedRuns_;
  const auto size = static_cast<float>(label.size);
  const float toLogical = 96.0f / engine_->Dpi();
  Run run{std::pmr::vector<Quad>(&pool_)};
  run.ascent = engine_->LineMetrics(label.font, size).ascent;
  // If the atlas fills up, everything is reset and the line is placed once more from the start, as
  // quads of the first attempt point into pages that are gone. The second attempt is final: glyphs
  // that still find no room are left out.
  for (int attempt = 0; attempt < 2; ++attempt) {
    run.quads.clear();
    bool full = false;
    engine_->Shape(label.font, label.text, size, label.style, nullptr, shaped_);
    run.quads.reserve(shaped_.size());
    for (const auto& g : shaped_) {
      const Slot& slot = GlyphFor(label.font, g, size, label.style);
      if (slot.page < 0) {
        // A glyph with ink that found no room: the atlas is full.
        full = full ||
               (slot.width > 0 && slot.height > 0 && slot.width + kPad <= PAGE_SIZE && slot.height + kPad <= PAGE_SIZE);
        continue;
      }
      const float left = static_cast<float>(static_cast<int32_t>(std::floor(g.x)) + slot.left);
      const float top = static_cast<float>(static_cast<int32_t>(std::lround(g.y)) + slot.top);
      Quad q;
      q.page = slot.page;
      q.x0 = left * toLogical;
      // The slot's top counts upwards from the baseline, the quad's y downwards. At 96 dpi a top
      // of 9 and a height of 12 give y0 = -9 and y1 = 3, so 3 pixels hang below the baseline.
      q.y0 = -top * toLogical;
      q.x1 = (left + static_cast<float>(slot.width)) * toLogical;
      q.y1 = (static_cast<float>(slot.height) - top) * toLogical;
      q.u0 = static_cast<float>(slot.x) / PAGE_SIZE;
      q.v0 = static_cast<float>(slot.y) / PAGE_SIZE;
      q.u1 = static_cast<float>(slot.x + slot.width) / PAGE_SIZE;
      q.v1 = static_cast<float>(slot.y + slot.height) / PAGE_SIZE;
      run.quads.push_back(q);
    }
    if (!full || attempt == 1) break;
    // Start the atlas again and place this run's glyphs first.
    Reset();
  }
  lru_.emplace_front(std::piecewise_construct, std::forward_as_tuple(std::u16string_view(key_)),
                     std::forward_as_tuple(std::move(run)));
  // The map's key is a view of the list entry's text, so the entry must exist first, and below it
  // must leave the map before the list. The new run is at the front and the capacity is at least
  // 1, so it is never the one evicted.
  runs_.emplace(std::u16string_view(lru_.front().first), lru_.begin());
  if (runs_.size() > capacity_) {
    runs_.erase(std::u16string_view(lru_.back().first));
    lru_.pop_back();
  }
  return lru_.front().second;
}

void TextLabelRenderer::Flush() {
  if (!backend_) return;
  DrawCall& call = call_;
  for (size_t page = 0; page < gathered_.size() && page < pages_.size(); ++page) {
    Gathering& gathering = gathered_[page];
    if (gathering.used == 0) continue;
    Page& p = pages_[page];
    // Uploads come before the draw, as the quads may use glyphs added since the last one. Pages
    // without quads were skipped above and keep their pending upload.
    if (p.dirty) {
      p.texture->Upload(PAGE_SIZE, PAGE_SIZE, p.rgba.data());
    } else if (!p.changed.Empty()) {
      p.texture->UploadRegion(p.changed, p.rgba.data());
    }
    p.dirty = false;
    p.changed = {};
    call.texture = p.texture.get();
    backend_->Draw(PrimitiveType::Triangles, std::span<const Vertex>(gathering.room.data(), gathering.used), call);
    gathering.used = 0;
  }
  for (Gathering& gathering : gathered_) gathering.used = 0;
}

void TextLabelRenderer::EndBatch() {
  batching_ = false;
  Flush();
}

void TextLabelRenderer::DrawLabel(const stage::ui::GuiLabel& label) {
  IRenderBackend* backend = Backend();
  if (!backend || label.text.IsNullOrEmpty() || label.size <= 0) return;
  // No glyph of a line taller than an atlas page can be placed.
  if (static_cast<float>(label.size) * engine_->Dpi() / 96.0f >= static_cast<float>(PAGE_SIZE - kPad)) return;
  if (backend != backend_ || RenderBackend::Generation() != generation_ || !program_) {
    // Textures and programs belong to the back end that made them: what was
    // gathered for the one before cannot be drawn any more.
    for (Gathering& gathering : gathered_) gathering.used = 0;
    // The gathering is empty by now, so the flush inside Reset draws nothing on the former back
    // end.
    Reset();
    backend_ = backend;
    generation_ = RenderBackend::Generation();
    program_ = backend_->CreateProgram(kTextProgram);
    call_.program = program_.get();
  }
  // This may reset the atlas and change the number of pages, so it has to come before any of this
  // label's quads are gathered.
  const Run& run = RunFor(label);
  if (run.quads.empty()) return;
  float ox = std::floor(label.x), oy = std::floor(label.y + run.ascent);
  float cl = -1e9f, ct = -1e9f, cr = 1e9f, cb = 1e9f;
  if (inGroup_) {
    ox += group_[0];
    oy += group_[1];
    cl = group_[0], ct = group_[1];
    cr = group_[0] + group_[2], cb = group_[1] + group_[3];
  }
  const auto& c = label.color;
  const float vw = static_cast<float>(viewWidth_ > 0 ? viewWidth_ : backend_->ScreenWidth());
  const float vh = static_cast<float>(viewHeight_ > 0 ? viewHeight_ : backend_->ScreenHeight());
  if (vw != gatheredWidth_ || vh != gatheredHeight_) {
    // Quads already gathered were placed for the former view and must be drawn with its matrix.
    Flush();
    gatheredWidth_ = vw;
    gatheredHeight_ = vh;
    call_.matrix = Matrix4::Ortho(0, vw, vh, 0);
  }
  if (gathered_.size() < pages_.size()) gathered_.resize(pages_.size());
  for (const Quad& q : run.quads) {
    float x0 = ox + q.x0, y0 = oy + q.y0, x1 = ox + q.x1, y1 = oy + q.y1;
    float u0 = q.u0, v0 = q.v0, u1 = q.u1, v1 = q.v1;
    // Cut to the group, moving the texture coordinates with the edges.
    if (x1 <= cl || x0 >= cr || y1 <= ct || y0 >= cb) continue;
    // Texture units per logical pixel, taken before an edge moves. With x from 10 to 20, u from 0
    // to 0.01 and a cut at 14, u0 becomes 0.004.
    const float du = (u1 - u0) / (x1 - x0), dv = (v1 - v0) / (y1 - y0);
    if (x0 < cl) u0 += (cl - x0) * du, x0 = cl;
    if (x1 > cr) u1 -= (x1 - cr) * du, x1 = cr;
    if (y0 < ct) v0 += (ct - y0) * dv, y0 = ct;
    if (y1 > cb) v1 -= (y1 - cb) * dv, y1 = cb;
    // Two triangles (top left, top right, bottom right; top left, bottom
    // right, bottom left), written where they are kept.
    Gathering& gathering = gathered_[static_cast<size_t>(q.page)];
    if (gathering.used + 6 > gathering.room.size())
      gathering.room.resize(std::max<size_t>(2 * gathering.room.size(), kFirstRoom));
    // Taken after the resize, which may move the vertices.
    Vertex* out = gathering.room.data() + gathering.used;
    gathering.used += 6;
    out[0] = {x0, y0, 0, u0, v0, c[0], c[1], c[2], c[3]};
    out[1] = {x1, y0, 0, u1, v0, c[0], c[1], c[2], c[3]};
    out[2] = {x1, y1, 0, u1, v1, c[0], c[1], c[2], c[3]};
    out[3] = out[0];
    out[4] = out[2];
    out[5] = {x0, y1, 0, u0, v1, c[0], c[1], c[2], c[3]};
  }
  // Outside a batch the label is drawn at once.
  if (!batching_) Flush();
}

}  // namespace ardel::platform::fonts
