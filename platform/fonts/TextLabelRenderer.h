// Draws the screen context's GUI labels through the drawing layer's back end
// from a glyph atlas: each glyph (face, index, size, style) is rasterised once
// by the font engine into a page of atlas textures; each distinct line (text,
// font, size, style) is shaped once into a run of glyph quads kept in a
// bounded cache of shaped runs. A label is drawn as its run's quads, tinted by
// its colour, in GUI coordinates (origin top left, y down) from the open GUI
// group's corner and cut to the group on the CPU, one draw per atlas page;
// inside a batch the labels' quads are gathered per page and drawn at its
// end, one draw per page for all of them. Pages that fill up are added up to
// a limit; past it the atlas and the runs start again (a batch draws what it
// gathered first).
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/graphics/backend/IRenderBackend.h"
#include "framework/graphics/services/GuiLabelServices.h"
#include "platform/fonts/FreeTypeFontEngine.h"

namespace ardel::platform::fonts {

class TextLabelRenderer : public stage::ui::GuiLabelServices {
 public:
  static constexpr int32_t PAGE_SIZE = 1024;
  static constexpr size_t MAX_PAGES = 4;

  // Draws through `backend`, or the installed back end when none; over a
  // view of that size, or the back end's screen when 0.
  TextLabelRenderer(std::shared_ptr<FreeTypeFontEngine> engine, stage::ui::backend::IRenderBackend* backend = nullptr,
                    int32_t viewWidth = 0, int32_t viewHeight = 0, size_t runCapacity = 1024);
  void DrawLabel(const stage::ui::GuiLabel& label) override;
  // Labels inside a group are placed from its corner and cut at its edges.
  void BeginGroup(float x, float y, float width, float height) override {
    group_ = {x, y, width, height};
    inGroup_ = true;
  }
  void EndGroup() override { inGroup_ = false; }
  void BeginBatch() override { batching_ = true; }
  void EndBatch() override;

  size_t CacheSize() const { return runs_.size(); }
  size_t GlyphCount() const { return glyphs_.size(); }
  size_t PageCount() const { return pages_.size(); }
  // How many runs were shaped (cache misses) since construction.
  int64_t ShapedRuns() const { return shapedRuns_; }

 private:
  struct Slot {
    int32_t page = -1;  // -1: no ink
    int32_t x = 0, y = 0, width = 0, height = 0;
    int32_t left = 0, top = 0;  // from the pen, device pixels, y up
  };
  struct Quad {
    int32_t page = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // logical pixels from the pen at the baseline, y down
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  };
  struct Run {
    std::pmr::vector<Quad> quads;
    float ascent = 0;  // logical pixels
  };
  struct Page {
    std::vector<uint8_t> rgba;  // rows top down
    std::shared_ptr<stage::ui::backend::IBackendTexture> texture;
    bool dirty = false;                         // the whole page to upload (a new page)
    stage::ui::backend::TextureRegion changed;  // else the glyphs added since the last upload
    int32_t shelfX = 0, shelfY = 0, shelfHeight = 0;
  };
  using RunList = std::pmr::list<std::pair<std::pmr::u16string, Run>>;

  stage::ui::backend::IRenderBackend* Backend() const;
  void Reset();
  const Run& RunFor(const stage::ui::GuiLabel& label);
  const Slot& GlyphFor(int32_t font, const FreeTypeFontEngine::Glyph& g, float size, int32_t style);
  bool Place(int32_t width, int32_t height, Slot& slot);
  // Draws the quads gathered for each page, one draw per page, and empties
  // the gathering.
  void Flush();

  std::shared_ptr<FreeTypeFontEngine> engine_;
  stage::ui::backend::IRenderBackend* fixedBackend_;
  stage::ui::backend::IRenderBackend* backend_ = nullptr;  // what the atlas was made on
  uint64_t generation_ = 0;
  std::shared_ptr<stage::ui::backend::IBackendProgram> program_;
  int32_t viewWidth_, viewHeight_;
  std::array<float, 4> group_{};
  bool inGroup_ = false;
  size_t capacity_;
  std::vector<Page> pages_;
  // The glyphs, the runs and their texts and quads take their room from a
  // pool: a new line or glyph takes what one gone before it left, or room
  // the pool took ahead in one piece, and not the heap of the frame that
  // first draws it.
  std::pmr::monotonic_buffer_resource room_;
  std::pmr::unsynchronized_pool_resource pool_;
  std::pmr::unordered_map<uint64_t, Slot> glyphs_;
  RunList lru_;
  // Keyed by the text of the run's own entry in the list.
  std::pmr::unordered_map<std::u16string_view, RunList::iterator> runs_;
  // The glyph rasterised last (its pixels keep their room).
  FreeTypeFontEngine::GlyphImage ink_;
  std::u16string key_;
  // The glyphs of the line shaped last (kept from line to line).
  std::vector<FreeTypeFontEngine::Glyph> shaped_;
  // The quads gathered per page until the next flush, and the view they are
  // placed in (a label over another view size flushes first).
  bool batching_ = false;
  // A page's gathered vertices: the first `used` of its room (which it keeps).
  struct Gathering {
    std::vector<stage::ui::backend::Vertex> room;
    size_t used = 0;
  };
  std::vector<Gathering> gathered_;
  float gatheredWidth_ = 0, gatheredHeight_ = 0;
  // The draw of a page's quads: its program and matrix follow the back end
  // and the view size, each page puts in its texture.
  stage::ui::backend::DrawCall call_;
  int64_t shapedRuns_ = 0;
};

}  // namespace ardel::platform::fonts
