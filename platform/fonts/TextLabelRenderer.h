// Draws the screen context's GUI labels through the drawing layer's back end:
// each distinct line (text, font, size, style) is rendered once by the font
// engine into a coverage texture kept in a bounded cache, and drawn as one
// blended quad tinted by the label's colour, in GUI coordinates (origin top
// left, y down) over the current viewport.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/graphics/backend/IRenderBackend.h"
#include "framework/graphics/services/GuiLabelServices.h"
#include "platform/fonts/FreeTypeFontEngine.h"

namespace ardel::platform::fonts {

class TextLabelRenderer : public stage::ui::GuiLabelServices {
 public:
  TextLabelRenderer(std::shared_ptr<FreeTypeFontEngine> engine, stage::ui::backend::IRenderBackend* backend,
                    int32_t viewWidth, int32_t viewHeight, size_t cacheCapacity = 256);
  void DrawLabel(const stage::ui::GuiLabel& label) override;
  // Labels inside a group are placed from its corner and cut at its edges.
  void BeginGroup(float x, float y, float width, float height) override {
    group_ = {x, y, width, height};
    inGroup_ = true;
  }
  void EndGroup() override { inGroup_ = false; }
  size_t CacheSize() const { return cache_.size(); }

 private:
  struct Line {
    std::shared_ptr<stage::ui::backend::IBackendTexture> texture;
    int32_t width = 0, height = 0, baselineY = 0;
  };
  using LineList = std::list<std::pair<std::string, Line>>;
  const Line& LineFor(const stage::ui::GuiLabel& label);

  std::shared_ptr<FreeTypeFontEngine> engine_;
  stage::ui::backend::IRenderBackend* backend_;
  std::shared_ptr<stage::ui::backend::IBackendProgram> program_;
  int32_t viewWidth_, viewHeight_;
  std::array<float, 4> group_{};
  bool inGroup_ = false;
  size_t capacity_;
  LineList lru_;
  std::unordered_map<std::string, LineList::iterator> cache_;
};

}  // namespace ardel::platform::fonts
