// Text on the drawing context: the font state, the automatic-layout stack,
// measuring, the format prelude, and a line of text on each kind of target:
// on the screen a GUI label (queued while a GL batch is open, or the
// plugin's picture of the text when the font uses font textures), on a
// picture or layer a text task queued on the target picture.
#include <algorithm>
#include <string>
#include <utility>

#include "framework/base/Arith.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/FontTextureCache.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/GraphicsTextShared.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ScratchText.h"
#include "framework/graphics/services/CommonFrameService.h"
#include "framework/graphics/services/FontLayoutServices.h"
#include "framework/graphics/services/GraphicsFrameServices.h"
#include "framework/graphics/services/GuiLabelServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/Profiler.h"

namespace ardel::stage::ui {
namespace {

const String& DrawStringName() {
  static const String name(u"DrawString");
  return name;
}

const String& DrawStringLog() {
  static const String name(u"* DrawString");
  return name;
}

// The whole picture scaled into (x, y, width, height) by the context's picture drawing.
void DrawWholePicture(Graphics& g, const std::shared_ptr<Image>& picture, float x, float y, float width, float height) {
  g.DrawScaledImage(picture, x, y, width, height, 0, 0, static_cast<float>(picture->GetWidth()),
                    static_cast<float>(picture->GetHeight()));
}

}  // namespace

// Returns a reference to s itself or to a static, so the caller's string must live as long as the
// result is used. A null string is measured and drawn as the word null.
const String& Graphics::OrNullText(const String& s) {
  static const String null(u"null");
  return s.IsNull() ? null : s;
}

// ---- Automatic layout and the font-texture flag ----

void Graphics::PushAutoTextLayout(bool enable) {
  if (autoTextLayoutCount_ >= static_cast<int32_t>(autoTextLayoutStack_.size())) autoTextLayoutStack_.push_back(false);
  autoTextLayoutStack_[static_cast<size_t>(autoTextLayoutCount_)] = enable;
  ++autoTextLayoutCount_;
}

// Returns the value taken off, not the one in force afterwards: after pushing true and then false,
// the first pop gives false. An empty stack gives autoTextLayout_ and the count stays at 0.
bool Graphics::PopAutoTextLayout() {
  if (autoTextLayoutCount_ <= 0) return autoTextLayout_;
  return autoTextLayoutStack_[static_cast<size_t>(--autoTextLayoutCount_)];
}

bool Graphics::PeekAutoTextLayout() {
  if (autoTextLayoutCount_ <= 0) return autoTextLayout_;
  return autoTextLayoutStack_[static_cast<size_t>(autoTextLayoutCount_ - 1)];
}

// Unlike the layout stack, this one holds the values being replaced: the current flag goes on the
// stack and the new one straight into font_, where DrawStringScreen reads it.
void Graphics::PushFontTexture(bool use) {
  if (useFontTextureCount_ >= static_cast<int32_t>(useFontTextureStack_.size())) useFontTextureStack_.push_back(false);
  useFontTextureStack_[static_cast<size_t>(useFontTextureCount_++)] = font_.useFontTexture_;
  font_.useFontTexture_ = use;
}

void Graphics::PopFontTexture() {
  if (useFontTextureCount_ <= 0) return;
  font_.useFontTexture_ = useFontTextureStack_[static_cast<size_t>(--useFontTextureCount_)];
}

// ---- Font state and measuring ----

Font& Graphics::GetFont(Font& copy) const {
  copy.Copy(font_);
  return copy;
}

void Graphics::PushFont(const Font& f) {
  PushFont();
  SetFont(f);
}

int32_t Graphics::StringWidth(const String& text) { return StringWidth(nullptr, text); }

float Graphics::StringWidthF(const String& text) { return StringWidthF(nullptr, text); }

int32_t Graphics::StringWidth(const TextFormatServices* lf, const String& text) {
  return font_.StringWidth(lf ? lf->FontSize() : -1, OrNullText(text));
}

float Graphics::StringWidthF(const TextFormatServices* lf, const String& text) {
  return font_.StringWidthF(lf ? lf->FontSize() : -1, OrNullText(text));
}

// ---- The format prelude ----

void Graphics::BeginFormat(const TextFormatServices* lf, float& x, float& y, int32_t& anchor, bool moveY,
                           FormatState& st) {
  // x, y and anchor are changed in place and what must be undone is noted in st, so a BeginFormat
  // needs an EndFormat with the same state. The centring below goes by the caller's anchor, hence
  // the copy taken before the format can replace it.
  st = FormatState{};
  const int32_t passed = anchor;
  const int32_t formatSize = lf ? lf->FontSize() : -1;
  if (lf && !TextLanguage()->Japanese()) {
    if (formatSize != -1 && formatSize != font_.GetSize()) {
      st.restoreSize = font_.GetSize();
      font_.SetSize(formatSize, true);
    }
    x = lf->GetX(x);
    y = lf->GetY(y);
    anchor = lf->GetAnchor(anchor);
  }
  // Runs only when no format size was given, so the two size changes exclude each other and one
  // restoreSize serves both.
  if (formatSize == -1 && font_.IsNeedLocalizeScale()) {
    st.restoreSize = font_.GetSize();
    const int32_t oldUsed = font_.GetHeight();
    font_.SetSize(font_.GetLocalizeScale(), true);
    // The smaller text stays centred on the old line.
    if (moveY && (passed & (ANCHOR_MIDDLE | ANCHOR_BOTTOM)) == 0) {
      // From height 20 to 16 the line moves down 2. Middle and bottom anchors are left out because
      // their offset is worked out later from the smaller height.
      y += static_cast<float>(oldUsed - font_.GetHeight()) / 2;
    }
    Font::LockLocalizeSetting();
    st.locked = true;
  }
}

void Graphics::EndFormat(const FormatState& st) {
  if (st.locked) Font::UnlockLocalizeSetting();
  if (st.restoreSize != -1) font_.SetSize(st.restoreSize, true);
}

// ---- String drawing ----

void Graphics::DrawString(const String& text, float x, float y, int32_t anchor) {
  DrawStringCore(nullptr, text, x, y, anchor);
}

void Graphics::DrawString(const TextFormatServices* lf, const String& text, float x, float y, int32_t anchor) {
  // Without a format this is the plain line, which a context may override.
  if (!lf) {
    DrawString(text, x, y, anchor);
    return;
  }
  DrawStringCore(lf, text, x, y, anchor);
}

void Graphics::DrawString(const String& text, float x, float y, int32_t anchor, int32_t color) {
  DrawString(nullptr, text, x, y, anchor, color);
}

void Graphics::DrawString(const TextFormatServices* lf, const String& text, float x, float y, int32_t anchor,
                          int32_t color) {
  const int32_t old = color_;
  SetColor(color);
  DrawString(lf, text, x, y, anchor);
  SetColor(old);
}

void Graphics::DrawString(int64_t v, float x, float y, int32_t anchor) { DrawString(nullptr, v, x, y, anchor); }

void Graphics::DrawString(const TextFormatServices* lf, int64_t v, float x, float y, int32_t anchor) {
  DrawString(lf, String::FromUtf8(std::to_string(v)), x, y, anchor);
}

// Draws len characters from data[off], with (x, y) as the top left corner. A negative len is
// raised to 0 for reserve, as it would turn into a huge size_t; the loop then copies nothing.
void Graphics::DrawChars(const Array<char16_t>& data, float x, float y, int32_t off, int32_t len) {
  std::u16string s;
  s.reserve(static_cast<size_t>(std::max(len, 0)));
  for (int32_t i = 0; i < len; ++i) s.push_back(data[off + i]);
  DrawString(String(s.data(), s.size()), x, y, ANCHOR_TOP | ANCHOR_LEFT);
}

void Graphics::DrawString2(const String& text, float x, float y, int32_t anchor) {
  DrawString2(nullptr, text, x, y, anchor);
}

void Graphics::DrawString2(const String& text, float x, float y, int32_t anchor, int32_t color) {
  DrawString2(nullptr, text, x, y, anchor, color);
}

void Graphics::DrawString2(const TextFormatServices* lf, const String& text, float x, float y, int32_t anchor,
                           int32_t color) {
  const int32_t old = color_;
  SetColor(color);
  DrawString2(lf, text, x, y, anchor);
  SetColor(old);
}

void Graphics::DrawString2(const TextFormatServices* lf, const String& str, float x, float y, int32_t anchor) {
  const String& text = OrNullText(str);
  if (Service<FontLayoutServices>::Get()->Draw(lf, *this, text, x, y, color_, anchor)) return;
  // No layout: one plain line, never routed back here.
  PushAutoTextLayout(false);
  // DrawStringCore calls DrawString2 when automatic layout is on and the text holds '<', or when
  // line spacing is set and it holds a line break. With false pushed and the spacing at 0 both
  // tests fail, so the two methods cannot call each other without end. Both settings are put back
  // on an exception too.
  const int32_t lineSpace = lineSpacing_;
  lineSpacing_ = 0;
  try {
    DrawString(lf, text, x, y, anchor);
  } catch (...) {
    lineSpacing_ = lineSpace;
    PopAutoTextLayout();
    throw;
  }
  lineSpacing_ = lineSpace;
  PopAutoTextLayout();
}

void Graphics::DrawStringCore(const TextFormatServices* lf, const String& str, float x, float y, int32_t anchor) {
  auto lang = TextLanguage();
  const String& given = OrNullText(str);
  // Handed to the translation as its buffer, so it is declared here to live as long as text.
  ScratchText scratch;
  const String& text =
      lang->InternalTranslateEnable() ? OrNullText(lang->TranslatedText(given, true, scratch.Get())) : given;
  // Tested after the translation, which can bring markup or line breaks of its own, and before
  // BeginFormat, so the early return leaves nothing to undo.
  if ((PeekAutoTextLayout() && TextHas(text, u'<')) || (lineSpacing_ != 0 && TextHas(text, u'\n'))) {
    DrawString2(nullptr, text, x, y, anchor);
    return;
  }
  util::Profiler::Controller sample(util::Profiler::BeginSample(DrawStringName()));
  FormatState st;
  BeginFormat(lf, x, y, anchor, true, st);
  // Turns true only if BeginRenderMatrix returned true, so the catch block never ends a matrix
  // that was not begun. Both ways out end the matrix first and the format second, the reverse of
  // the order they were begun in.
  bool matrix = false;
  try {
    matrix = BeginRenderMatrix(x, y);
    if (isGUI_) {
      DrawStringScreen(text, x, y, anchor);
    } else if (render_) {
      DrawStringPicture(text, x, y, anchor);
    }
  } catch (...) {
    if (matrix) EndRenderMatrix();
    EndFormat(st);
    throw;
  }
  if (matrix) EndRenderMatrix();
  EndFormat(st);
}

void Graphics::DrawStringScreen(const String& text, float x, float y, int32_t anchor) {
  const int32_t used = font_.GetHeight();
  const auto u = static_cast<float>(used);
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
    // Centres a scaled font in the height it would have unscaled: a height of 16 at scale 80 gives
    // 16 * 100 / 80 = 20, so y moves down 2.
    const int32_t scale = font_.fontScale_;
    y += static_cast<float>((scale == 0 ? 0 : used * 100 / scale) - used) / 2;
  }
  const float c = font_.GetWidth();
  // A font of no height has nothing to draw (and no scale to measure).
  if (c <= 0 || u <= 0) return;
  // A box of c by u is mapped to find the scale in each direction. The text takes the smaller one,
  // k, so it keeps its proportions under an uneven stretch.
  const graphics::RectangleF mapped = GetTransRectGUI(graphics::RectangleF(0, 0, c, u));
  const float mw = mapped.right - mapped.left, mh = mapped.bottom - mapped.top;
  const float sx = mw / c, sy = mh / u, k = std::min(sx, sy);
  // Font and style are read once and kept while fontKeep_ is set, so a change of font shows here
  // only after the flag is cleared. Size and colour are set for each line.
  if (!fontKeep_) {
    guiStyleFont_ = font_.GetFont();
    guiStyleStyle_ = font_.GetFontStyle();
    fontKeep_ = true;
  }
  const auto size = FloatTo<int32_t>(k * u + 0.001f);
  // Centres the text in its line when the vertical scale is the larger one: u 20, sx 1 and sy 2
  // give k 1 and a move of (20 - 20 / 2) / 2 = 5. It has to come before GetTransPointGUI, which
  // turns y into the label's position.
  if (sy != 0) y += (u - k * u / sy) / 2;
  const auto p = GetTransPointGUI(x, y);
  std::array<float, 4> color{textColor_.r, textColor_.g, textColor_.b, textColor_.a};
  // A ratio below 255 weakens the colour channels under OP_REPL but the alpha under OP_ADD; 51
  // multiplies by 51 / 255 = 0.2.
  if (renderOperator_ == OP_REPL && renderSrcRatio_ <= 254) {
    for (size_t i = 0; i < 3; ++i) color[i] *= static_cast<float>(renderSrcRatio_) / 255.0f;
  } else if (renderOperator_ == OP_ADD && renderSrcRatio_ <= 254) {
    color[3] *= static_cast<float>(renderSrcRatio_) / 255.0f;
  }
  // GetFontTexture and GetFontTextureBold read size and colour from these two fields, so they must
  // be set before a picture is asked for.
  guiStyleSize_ = size;
  guiStyleColor_ = color;
  String store;
  const String& converted = TextLanguage()->ChanakyaText(text, store);
  if (font_.useFontTexture_) {
    // An alpha below 1 becomes a render mode around the picture: 0.2 gives the pair 51 and 204. It
    // is popped even if making the picture throws.
    const auto q = FloatTo<int32_t>(color[3] * 255);
    const bool push = q <= 254;
    if (push) PushRenderMode(OP_ADD, q, 255 - q);
    ScopeExit pop{[this, push] {
      if (push) PopRenderMode();
    }};
    const std::shared_ptr<Image> picture = fontTextureBold_ ? GetFontTextureBold(converted) : GetFontTexture(converted);
    if (picture) {
      // The picture's size is divided by the scale to get drawing units: 300 pixels at scale_ 150
      // are 200 units. An outlined picture starts outlineWidth_ further left and up, which leaves
      // room for the outline around text at (x, y).
      const float s = scale_ / 100.0f;
      const float w = static_cast<float>(picture->GetWidth()) / s, h = static_cast<float>(picture->GetHeight()) / s;
      const float at = fontTextureBold_ ? outlineWidth_ : 0.0f;
      PictureDraw draw = fontTexturePictureDraw_ ? fontTexturePictureDraw_ : &DrawWholePicture;
      draw(*this, picture, x - at, y - at, w, h);
    }
  } else {
    GuiLabel label;
    // The label's text goes into the kept buffer, which comes back after.
    label.text = std::move(labelText_);
    // Declared after label, so it runs before label is destroyed, and the buffer is also kept when
    // drawing throws.
    ScopeExit keep{[this, &label] { labelText_ = std::move(label.text); }};
    label.x = p[0];
    label.y = p[1];
    label.width = 1;
    label.height = 2 * mh;
    label.text = converted;
    label.font = guiStyleFont_;
    label.size = size;
    label.style = guiStyleStyle_;
    label.color = color;
    if (glRender_) {
      QueueGLText(label);  // drawn when the batch is flushed
    } else {
      UpdateGUIGroup();
      Service<GuiLabelServices>::Get()->DrawLabel(label);
      if (util::Log::IsLoggingDrawCall) util::Log::AddLogDrawCall(DrawStringLog(), 1);
    }
  }
  if (Config::COUNT_ENABLE) ++Config::drawStringCount_;
}

void Graphics::DrawStringPicture(const String& text, float x, float y, int32_t anchor) {
  Font f(font_);
  const auto u = static_cast<float>(f.GetHeight());
  const float c = f.GetWidth();
  if (c <= 0 || u <= 0) return;
  const graphics::RectangleF mapped = GetTransRectGUI(graphics::RectangleF(0, 0, c, u));
  const float sx = (mapped.right - mapped.left) / c, sy = (mapped.bottom - mapped.top) / u;
  const float k = std::min(sx, sy);
  f.SetSize(FloatTo<int32_t>(k * u), false);
  const auto u2 = static_cast<float>(f.GetHeight());
  if (sy != 0) y += (u2 - k * u2 / sy) / 2;
  const float e = layerDensity_;
  // The anchor goes along unapplied: DrawTextTasks hands it to DrawString, which measures the text
  // at its final size. Positions are stored times layerDensity_, so x 10 at density 2 is kept as
  // 20. f is moved from here and must not be used afterwards.
  render_->AddTextRenderTask(text, e * x, e * y, anchor, color_, std::move(f));
}

void Graphics::DrawTextTasks(const Image& image, float dl, float dt, float dr, float db, float sl, float st, float sr,
                             float sb) {
  // An empty source part has nothing to show, and its zero width or height would be a divisor in
  // the scale below.
  if (sr <= sl || sb <= st) return;
  ClipRect(dl, dt, dr - dl, db - dt, true);
  const int32_t color = color_;
  PushFont();
  Font::PushLocalizeSetting(false);
  ScopeExit restore{[this, color] {
    SetColor(color);
    PopFont();
    Font::PopLocalizeSetting();
    PopClip();
  }};
  // One scale serves both directions, the smaller: a source of 100 by 50 in a target of 200 by 200
  // gives min(2, 4) = 2.
  const float k = std::min((dr - dl) / (sr - sl), (db - dt) / (sb - st));
  const std::vector<Image::TextRenderTask>& tasks = image.TextRenderTasks();
  const int32_t count = std::min(image.TextRenderTasksNum(), static_cast<int32_t>(tasks.size()));
  for (int32_t i = 0; i < count; ++i) {
    const Image::TextRenderTask& t = tasks[static_cast<size_t>(i)];
    drawBitmapFont_.Copy(t.Font);
    drawBitmapFont_.SetSize(FloatTo<int32_t>(k * static_cast<float>(t.Font.GetHeight()) + 0.01f), false);
    SetFont(drawBitmapFont_);
    SetColor(t.Color);
    // Maps the stored position from source to target: X 30 with sl 10, k 2 and dl 100 lands at 100
    // + 2 * 20 = 140.
    DrawString(t.Text, dl + k * (t.X - sl), dt + k * (t.Y - st), t.Anchor);
  }
}

// ---- Font textures ----

namespace {

int32_t Frames() { return CommonFrameService::TotalFrames(); }

// The after-frame expiry is registered with the frame loop installed when a
// picture is first asked for (and again with a frame loop installed later).
void RegisterExpiry() {
  // The weak pointer remembers the frame loop without keeping it alive. While the same one is
  // installed the function returns early, so repeated requests for pictures do not add the event
  // again.
  static std::weak_ptr<GraphicsFrameServices> registeredWith;
  std::shared_ptr<GraphicsFrameServices> frames = Service<GraphicsFrameServices>::Get();
  if (frames == registeredWith.lock()) return;
  registeredWith = frames;
  frames->AddUpdatedEvent([] { Graphics::RemoveExpiredFontTextures(); });
}

}  // namespace

std::shared_ptr<Image> Graphics::GetFontTexture(const String& text) {
  RegisterExpiry();
  return FontTextureCache::Get(text, false, guiStyleSize_, guiStyleColor_, Frames());
}

std::shared_ptr<Image> Graphics::GetFontTextureBold(const String& text) {
  RegisterExpiry();
  // The outline is turned from drawing units into pixels: a width of 2 at scale_ 150 becomes 3.
  const auto outline = FloatTo<int32_t>(outlineWidth_ * scale_ / 100);
  return FontTextureCache::Get(text, true, guiStyleSize_, guiStyleColor_, Frames(), outline, outlineQuality_);
}

void Graphics::RemoveExpiredFontTextures() { FontTextureCache::RemoveExpired(Frames()); }

}  // namespace ardel::stage::ui
