// Text on the drawing context: the automatic-layout stack, measuring, and a
// line of text on the screen context as a GUI label, positioned by its
// anchor, sized by the current transform, coloured by the render mode.
#include <algorithm>
#include <string>

#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/services/FontLayoutServices.h"
#include "framework/graphics/services/GuiLabelServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::ui {

void Graphics::PushAutoTextLayout(bool enable) {
  if (autoTextLayoutCount_ >= static_cast<int32_t>(autoTextLayoutStack_.size())) autoTextLayoutStack_.push_back(false);
  autoTextLayoutStack_[static_cast<size_t>(autoTextLayoutCount_)] = enable;
  ++autoTextLayoutCount_;
}

bool Graphics::PopAutoTextLayout() {
  if (autoTextLayoutCount_ <= 0) return autoTextLayout_;
  return autoTextLayoutStack_[static_cast<size_t>(--autoTextLayoutCount_)];
}

bool Graphics::PeekAutoTextLayout() {
  if (autoTextLayoutCount_ <= 0) return autoTextLayout_;
  return autoTextLayoutStack_[static_cast<size_t>(autoTextLayoutCount_ - 1)];
}

void Graphics::PushFontTexture(bool use) {
  if (useFontTextureCount_ >= static_cast<int32_t>(useFontTextureStack_.size())) useFontTextureStack_.push_back(false);
  useFontTextureStack_[static_cast<size_t>(useFontTextureCount_++)] = font_.useFontTexture_;
  font_.useFontTexture_ = use;
}

void Graphics::PopFontTexture() {
  if (useFontTextureCount_ <= 0) return;
  font_.useFontTexture_ = useFontTextureStack_[static_cast<size_t>(--useFontTextureCount_)];
}

int32_t Graphics::StringWidth(const String& text) { return font_.StringWidth(text.IsNull() ? String(u"null") : text); }

float Graphics::StringWidthF(const String& text) { return font_.StringWidthF(text.IsNull() ? String(u"null") : text); }

void Graphics::DrawString(const String& text, float x, float y, int32_t anchor, int32_t color) {
  const int32_t old = color_;
  SetColor(color);
  DrawString(text, x, y, anchor);
  SetColor(old);
}

void Graphics::DrawString(int64_t v, float x, float y, int32_t anchor) {
  DrawString(String::FromUtf8(std::to_string(v)), x, y, anchor);
}

void Graphics::DrawString2(const String& str, float x, float y, int32_t anchor) {
  const String text = str.IsNull() ? String(u"null") : str;
  if (Service<FontLayoutServices>::Get()->Draw(*this, text, x, y, anchor)) return;
  // No layout: one plain line, never routed back here.
  PushAutoTextLayout(false);
  const int32_t lineSpace = lineSpacing_;
  lineSpacing_ = 0;
  try {
    DrawString(text, x, y, anchor);
  } catch (...) {
    lineSpacing_ = lineSpace;
    PopAutoTextLayout();
    throw;
  }
  lineSpacing_ = lineSpace;
  PopAutoTextLayout();
}

void Graphics::DrawString(const String& str, float x, float y, int32_t anchor) {
  auto lang = Service<util::LanguageServices>::Get();
  String text = str.IsNull() ? String(u"null") : str;
  if (lang->InternalTranslateEnable()) text = lang->TranslateText(text, true);
  if (text.IsNull()) text = u"null";
  const std::u16string& s = text.str();
  if ((PeekAutoTextLayout() && s.find(u'<') != std::u16string::npos) ||
      (lineSpacing_ != 0 && s.find(u'\n') != std::u16string::npos)) {
    DrawString2(text, x, y, anchor);
    return;
  }
  // The localised reduction: a smaller size, kept centred on the old line.
  int32_t restore = -1;
  bool locked = false;
  if (font_.IsNeedLocalizeScale()) {
    restore = font_.GetSize();
    const int32_t oldUsed = font_.GetHeight();
    const bool restorePreset = font_.IsPreset();
    font_.SetSize(font_.GetLocalizeScale(), true);
    if ((anchor & (ANCHOR_MIDDLE | ANCHOR_BOTTOM)) == 0) y += static_cast<float>(oldUsed - font_.GetHeight()) / 2;
    Font::LockLocalizeSetting();
    locked = true;
    (void)restorePreset;
  }
  const bool matrix = BeginRenderMatrix(x, y);
  auto end = [&] {
    if (matrix) EndRenderMatrix();
    if (locked) Font::UnlockLocalizeSetting();
    if (restore != -1) font_.SetSize(restore, true);
  };
  try {
    if (isGUI_ && !render_) DrawStringScreen(text, x, y, anchor);
  } catch (...) {
    end();
    throw;
  }
  end();
}

void Graphics::DrawStringScreen(const String& text, float x, float y, int32_t anchor) {
  const auto u = static_cast<float>(font_.GetHeight());
  if (anchor & ANCHOR_CENTER) {
    x -= font_.StringWidthF(text) / 2;
  } else if (anchor & ANCHOR_RIGHT) {
    x -= font_.StringWidthF(text);
  }
  if (anchor & ANCHOR_MIDDLE) {
    y -= u / 2;
  } else if (anchor & ANCHOR_BOTTOM) {
    y -= u;
  } else if (fontScaleOffsetEnable_) {
    const int32_t ui = font_.GetHeight();
    const int32_t scale = font_.fontScale_;
    y += static_cast<float>((scale == 0 ? 0 : ui * 100 / scale) - ui) / 2;
  }
  const float c = font_.GetWidth();
  if (c <= 0 || u <= 0) return;
  const graphics::RectangleF mapped = GetTransRectGUI(graphics::RectangleF(0, 0, c, u));
  const float mw = mapped.right - mapped.left, mh = mapped.bottom - mapped.top;
  const float sx = mw / c, sy = mh / u, k = std::min(sx, sy);
  GuiLabel label;
  label.font = font_.GetFont();
  label.style = font_.GetFontStyle();
  fontKeep_ = true;
  label.size = static_cast<int32_t>(k * u + 0.001f);
  if (sy != 0) y += (u - k * u / sy) / 2;
  const auto p = GetTransPointGUI(x, y);
  label.x = p[0];
  label.y = p[1];
  label.width = 1;
  label.height = 2 * mh;
  std::array<float, 4> color{textColor_.r, textColor_.g, textColor_.b, textColor_.a};
  if (renderOperator_ == OP_REPL && renderSrcRatio_ <= 254) {
    for (int i = 0; i < 3; ++i) color[static_cast<size_t>(i)] *= static_cast<float>(renderSrcRatio_) / 255.0f;
  } else if (renderOperator_ == OP_ADD && renderSrcRatio_ <= 254) {
    color[3] *= static_cast<float>(renderSrcRatio_) / 255.0f;
  }
  label.color = color;
  label.text = Service<util::LanguageServices>::Get()->UnicodeToChanakya(text);
  if (glRender_) {
    QueueGLText(label);  // drawn when the batch is flushed
  } else {
    UpdateGUIGroup();
    Service<GuiLabelServices>::Get()->DrawLabel(label);
    if (util::Log::IsLoggingDrawCall) util::Log::AddLogDrawCall(String(u"* DrawString"), 1);
  }
  if (Config::COUNT_ENABLE) ++Config::drawStringCount_;
}

}  // namespace ardel::stage::ui
