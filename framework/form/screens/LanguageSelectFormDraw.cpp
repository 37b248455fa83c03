// Drawing the language picker: the language list, the sheet list and the
// download window.
#include "framework/base/ScopeExit.h"
#include "framework/form/library/Ardellib.h"
#include "framework/form/library/ArdellibPainter.h"
#include "framework/form/screens/DialogFrame.h"
#include "framework/form/screens/LanguageSelectForm.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/text/Language.h"
#include "framework/text/rich/TextLayout.h"

namespace ardel::stage::form {

using R::Library::Ardellib;
using R::Library::ArdellibPainter;

namespace {

// Opaque black for the sheet preview text; the cast is needed because 0xFF000000 does not fit a
// positive int32_t.
constexpr int32_t BLACK = static_cast<int32_t>(0xFF000000u);

}  // namespace

// OpenGameArea fills w and h, which the three windows are centred on, and its result is held in a
// local until Draw returns. In a state without a window of its own, such as STATE_TEST, just the
// base form and the dimmed background appear.
void LanguageSelectForm::Draw(ui::Graphics& g) {
  LibraryFormBase::Draw(g);
  int32_t w = 0, h = 0;
  auto origin = DialogFrame::OpenGameArea(g, w, h);
  DialogFrame::Dim(g, w, h, 128);
  switch (state_) {
    case STATE_SELECT:
      DrawSelect(g, w, h);
      break;
    case STATE_SHEET_SELECT:
      DrawSheets(g, w, h);
      break;
    case STATE_LOADING:
      DrawLoading(g, w, h);
      break;
    default:
      break;
  }
}

// Lays out the list first and draws it second. One column of six names needs 6 * 28 = 168 pixels
// of rows plus 24 for the title, so the window is 192 high. A null list counts as empty and leaves
// just the title.
void LanguageSelectForm::DrawSelect(ui::Graphics& g, int32_t w, int32_t h) {
  const int32_t count = langs_.IsNull() ? 0 : langs_.Length();
  const int32_t cx = w / 2, cy = h / 2;
  int32_t width = 152, d = count * 28, rowH = 28, colW = 150;
  float f = 1.0f;
  if (draw2rows_) {
    // The row count is rounded up so that an odd last name still gets a row: 9 names make 5 rows,
    // 130 pixels.
    d = ((count + 1) / 2) * 26;
    rowH = 26;
    // A low, narrow landscape area keeps the full layout and shrinks it to three quarters.
    // Otherwise a narrow area gets narrower columns instead: w = 300 gives a width of 284 and
    // columns of 141.
    if (w < 400 && h < w) {
      width = 302, colW = 150, f = 0.75f;
    } else if (w - 16 < 302) {
      width = w - 16, colW = (width - 2) / 2;
    } else {
      width = 302, colW = 150;
    }
  }
  float X = static_cast<float>(cx - width / 2), Y = static_cast<float>(cy - (d + 24) / 2);
  const bool scaled = f < 1.0f;
  if (scaled) {
    // Moves the corner toward the middle to make up for the smaller window: with w = 320 the left
    // edge goes from 9 to 49.
    X += static_cast<float>(cx) * (1 - f);
    Y += static_cast<float>(cy) * (1 - f);
    ui::Matrix m;
    m.SetScale(f, f);
    g.PushMatrix(&m);
    g.BeginLocalCoordination(X, Y);
  }
  // Undoes the local coordinates and then the matrix, the reverse of how they were set. Being a
  // scope guard, it also runs when drawing throws, so the scale cannot leak into whatever is drawn
  // next.
  ScopeExit unscale{[&g, scaled] {
    if (!scaled) return;
    g.EndLocalCoordination();
    g.PopMatrix();
  }};
  // Drawing coordinates: local to the corner when scaled.
  const int32_t lx = scaled ? 0 : static_cast<int32_t>(X), ly = scaled ? 0 : static_cast<int32_t>(Y);
  DialogFrame::DrawWindow(g, lx, ly, width, d + 24);
  DialogFrame::DrawTitle(g, String(u"Select Language(") + String::FromUtf8(std::to_string(count)) + u")",
                         lx + width / 2, ly + 5);
  // The Hindi list draws its names in the host's default font.
  const bool defaultFont = util::Language::GetLanguageCode() == u"hi";
  // FONT_CANCEL is shared by all text drawing, so it must be cleared again by the guard below.
  // That guard is declared after the scaling guard and therefore runs before it.
  if (defaultFont) {
    g.PushFont();
    ui::Font::FONT_CANCEL = true;
  }
  ScopeExit fontBack{[&g, defaultFont] {
    if (!defaultFont) return;
    ui::Font::FONT_CANCEL = false;
    g.PopFont();
  }};
  for (int32_t i = 0; i < count; ++i) {
    // Names run left to right and then down: index 5 lands in the right column of row 2.
    const int32_t colX = draw2rows_ && (i % 2) == 1 ? width / 2 : 0;
    const int32_t v = draw2rows_ ? i / 2 : i;
    const int32_t dx = lx + colX, dy = ly + 24 + rowH * v;
    const bool lit = i == select_;
    if (i == index_) {
      DialogFrame::DrawBar(g, dx + 14, dy + 4, colW - 28, 3);
    } else {
      DialogFrame::DrawBar(g, dx + 16, dy + 6, colW - 32, lit ? 2 : 1);
    }
    // When the current language is also the highlighted one, this bar goes over the marked bar,
    // which starts 2 pixels further out on each side.
    if (lit) DialogFrame::DrawBar(g, dx + 16, dy + 6, colW - 32, 2);
    DrawLanguageTitle(g, langs_[i], dx, dy, colW, rowH, lit ? DialogFrame::SELECT_COLOR : DialogFrame::TEXT_COLOR, 0);
    // Touch areas are given in screen coordinates, not in the scaled local ones, so the scale is
    // applied by hand. At 0.75, the right column at 151 starts 113.25 pixels from X, and row 2
    // starts 57 pixels below Y.
    const float tx = X + f * static_cast<float>(colX), ty = Y + f * static_cast<float>(24 + rowH * v);
    AddTouch(ID_DLGCMD, static_cast<int32_t>(tx), static_cast<int32_t>(ty), static_cast<int32_t>(f * colW),
             static_cast<int32_t>(f * rowH), VALUE_SELECT | i, nullptr);
  }
}

// The sheet list is always one unscaled column, titled with the access ID. Three sheets give a
// window 3 * 28 + 24 = 108 pixels high; with no sheets just the title bar area remains.
void LanguageSelectForm::DrawSheets(ui::Graphics& g, int32_t w, int32_t h) {
  const int32_t n = sheets_.IsNull() ? 0 : sheets_.Length();
  const int32_t X = w / 2 - 111, Y = h / 2 - (n * 28 + 24) / 2;
  DialogFrame::DrawWindow(g, X, Y, 222, n * 28 + 24);
  ui::TextLayout::Draw(g, accessID_, static_cast<float>(X), static_cast<float>(Y), 222, 20, DialogFrame::TITLE_COLOR, 0,
                       34, false);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t dy = Y + 24 + 28 * i;
    const bool lit = i == sheetSelect_;
    DialogFrame::DrawBar(g, X + 16, dy + 6, 188, lit ? 2 : 1);
    DrawLanguageTitle(g, sheets_[i], X, dy, 220, 28, lit ? DialogFrame::SELECT_COLOR : DialogFrame::TEXT_COLOR, 0);
    AddTouch(ID_DLGCMD, X, dy, 220, 28, VALUE_SELMENU | i, nullptr);
  }
}

void LanguageSelectForm::DrawLoading(ui::Graphics& g, int32_t w, int32_t h) {
  const int32_t cx = w / 2, cy = h / 2;
  if (!download_) return;
  // The download thread sets done last, so success and blocks may be read only after done has been
  // seen as true.
  if (!download_->done.load()) {
    const int32_t X = cx - 100, Y = cy - 55;
    DialogFrame::DrawWindow(g, X, Y, 200, 110);
    ui::TextLayout::Draw(g, LT(u"メッセージ"), static_cast<float>(X), static_cast<float>(Y), 200, 21,
                         DialogFrame::TITLE_COLOR, 0, 34, false);
    String dots = String::Empty();
    // Shows 0 to 3 dots, one more every 8 frames: frame 20 gives 20 / 8 = 2 dots.
    for (int32_t i = 0; i < (frame_ / 8) % 4; ++i) dots = dots + u".";
    DialogFrame::DrawCentred(g, LT(u"通信中") + dots, X, Y + 21, 200, 89, DialogFrame::TEXT_COLOR);
    return;
  }
  // A failed download leaves no window here; RunDownload reports the error in its own dialog.
  if (!download_->success.load()) return;
  const int32_t X = cx - 112, Y = cy - 100;
  DialogFrame::DrawWindow(g, X, Y, 224, 200);
  ui::TextLayout::Draw(g, LT(u"メッセージ"), static_cast<float>(X), static_cast<float>(Y), 224, 21,
                       DialogFrame::TITLE_COLOR, 0, 34, false);
  // Block 0 exists because RunDownload sets success only for exactly one block. The preview text
  // is built again on each draw.
  ui::TextLayout::Draw(g, Preview(download_->blocks[0]), static_cast<float>(X), static_cast<float>(Y + 25), 224, 147,
                       BLACK, 0, 17, false);
  const int32_t bx = X + 52, by = Y + 172;
  DialogFrame::DrawBar(g, bx, by + 6, 120, 2);
  DialogFrame::DrawCentred(g, u"Load Start", bx, by + 6, 120, 16, DialogFrame::SELECT_COLOR);
  // The button is registered only on this path, so nothing can be tapped while the download is
  // still running.
  AddTouch(ID_DLGCMD, bx, by, 120, 28, 0, nullptr);
}

// Thai and Hindi names are drawn as pictures when the library pack has them, and as text
// otherwise. Hindi is compared in two spellings because they are different character sequences. A
// picture ignores color and fontOffset, so for those names only the bar behind them shows the
// highlight.
void LanguageSelectForm::DrawLanguageTitle(ui::Graphics& g, const String& title, int32_t dx, int32_t dy, int32_t width,
                                           int32_t height, int32_t color, int32_t fontOffset) {
  const bool thai = title == u"ไทย";
  const bool hindi = title == u"हिंदी" || title == u"हिन्दी";
  const std::shared_ptr<ui::ResourcePack>& pack = Ardellib::resource();
  // The size is checked before the index is used, so a shorter pack falls back to text instead of
  // reading past its end.
  const bool pictures =
      pack && pack->img.size() > static_cast<size_t>(IMG_LANGUAGE_NAMES) && pack->img[IMG_LANGUAGE_NAMES];
  if ((thai || hindi) && pictures) {
    // The names as pictures, a third of their size, centred in the row.
    constexpr float scale = 0.333f;
    // The two names are neighbouring strips, each 42 pixels high, in one image. 25.333334 is half
    // of the drawn width, 152 / 3 / 2, which centres the picture in its column.
    Service<ArdellibPainter>::Get()->DrawImage(g, pack->img[IMG_LANGUAGE_NAMES], 104, thai ? 210 : 252, 152, 42,
                                               static_cast<float>(width) / 2 + static_cast<float>(dx) - 25.333334f,
                                               static_cast<float>(dy + 7), 152 * scale, 42 * scale);
    return;
  }
  ui::TextLayout::Draw(g, title, static_cast<float>(dx + 20), static_cast<float>(dy + 4 + fontOffset),
                       static_cast<float>(width - 40), static_cast<float>(height - 8), color, 6, 34, false);
}

}  // namespace ardel::stage::form
