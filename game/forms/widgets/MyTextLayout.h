// The text object of the layout screens and the templates: the
// framework's rich-text layout with a typewriter flag, a shadow flag and one
// drawing operation that picks, per call, between the layout's own blocks
// and a one-shot draw of the whole text through the shared layout cache
// (optionally with a bold-coloured copy half a pixel beneath it).
#pragma once

#include <cstdint>

#include "framework/graphics/Graphics.h"
#include "framework/text/rich/TextLayout.h"

namespace ardel::RuDoviRediro {

class MyTextLayout : public stage::ui::TextLayout {
 public:
  using Graphics = stage::ui::Graphics;

  // Fitting to the box on unless the language is Japanese; localised font
  // scaling on.
  MyTextLayout() = default;
  explicit MyTextLayout(bool autoScale, bool localizeFontEnable = true) : TextLayout(autoScale, localizeFontEnable) {}

  // The text with its box's top-left at (dx, dy); -1 leaves an option out.
  // The first rule that applies is the one carried out:
  //  1. scrollV given: the layout's blocks moved up by scrollV (clipped to
  //     the box, revealed up to the typewriter), whatever else is given;
  //  2. boldColor given and isShadow: the whole text one-shot in boldColor
  //     at dy + 0.5, then in the layout's colour at dy;
  //  3. boldColor given without isShadow: the layout's blocks;
  //  4. no boldColor and isOneCharacterAtATime: the layout's blocks;
  //  5. otherwise the whole text one-shot in the layout's colour.
  // One-shot draws use the box, line spacing and anchor of the layout, the
  // context's current font, no ruby, and the shared layout cache.
  void Draw(Graphics& g, float dx, float dy, int32_t boldColor = -1, int32_t scrollV = -1);

  // Box-high pages the laid-out text needs: height / box height + 1; a box
  // without a height (0 or unbounded) is one page.
  int32_t GetMaxPage() const;

  bool isOneCharacterAtATime() const { return isOneCharacterAtATime_; }
  void SetIsOneCharacterAtATime(bool value) { isOneCharacterAtATime_ = value; }
  bool isShadow() const { return isShadow_; }
  void SetIsShadow(bool value) { isShadow_ = value; }

 private:
  void DrawWhole(Graphics& g, float dx, float dy, int32_t color);

  bool isOneCharacterAtATime_ = false;
  bool isShadow_ = false;
};

}  // namespace ardel::RuDoviRediro
