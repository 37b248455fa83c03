/*
 * Draws a pad of soft keys and debug buttons over the game screen and turns touches on them into
 * key input or debug actions. Draw reads the canvas's soft-key labels, picks a layout from the
 * current mode and calls AddTouch for the buttons it needs. AddTouch paints a button and registers
 * its touch area with an id and a key value; OnTouchEvent later gets that component back and
 * decides by its id. A button's picture and margins come from constant tables, so ids, table rows
 * and switch cases must stay in step. The pictures are static, filled by Load, and a missing one
 * is skipped in drawing while its touch area still works.
 */
#include "game/forms/surfaces/GamePad.h"

#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/StringEx.h"
#include "framework/form/FormManagerBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/runtime/Config.h"
#include "framework/text/Language.h"
#include "framework/text/rich/TextLayout.h"
#include "game/forms/DebugView.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/surfaces/SurfaceManager.h"
#include "game/forms/surfaces/TouchEffect.h"

namespace ardel::surface {

using stage::ui::Graphics;
using E = TouchEvent;

namespace {
// The one shared pad. It stays null until GetInstance first runs, so a caller of PeekInstance must
// be ready for null.
std::shared_ptr<GamePad>& Slot() {
  static std::shared_ptr<GamePad> instance;
  return instance;
}
bool IsSet(const String& s) { return !s.IsNullOrEmpty(); }
std::shared_ptr<ScreenHostServices> Host() { return ScreenHostServices::Get(); }
// Real picture width over the width the texture table was written for. A 582-pixel picture in slot
// 0 (nominal 291) gives 2.0, so table coordinates are doubled when reading from it. An empty slot
// gives 1.0, which keeps callers free of a null check.
float Ratio(int32_t img) {
  const auto& image = GamePad::Image(img);
  return image ? static_cast<float>(image->GetWidth()) / static_cast<float>(GamePad::IMAGE_WIDTH[img]) : 1.0f;
}
}  // namespace

// The position in TEXTURE_NAMES is the row number in TEXTURES, so a row added to one needs a name
// at the same place in the other.
int32_t GamePad::TextureIndex(std::u16string_view name) {
  for (size_t i = 0; i < TEXTURE_NAMES.size(); ++i) {
    if (TEXTURE_NAMES[i] == name) return static_cast<int32_t>(i);
  }
  return -1;
}

std::shared_ptr<GamePad> GamePad::GetInstance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_shared<GamePad>();
  return slot;
}
std::shared_ptr<GamePad> GamePad::PeekInstance() { return Slot(); }

GamePad::GamePad() {
  // The factors multiply out to 0.75 of the application's ratio: 200 becomes 150. The result is a
  // percentage, as Draw passes it to Scale and DrawBottomBar divides by it with a factor of 100.
  SetScaleRatio(stage::ui::IApplication::GetScaleRatio(true) * 240.0f / 100.0f * 100.0f / 320.0f);
  SIZE_PLAIN = 90;
  font_ = std::make_shared<stage::ui::Font>();
  font_->SetSize(14, true);
}

// Static, because the pictures belong to the class: it can run before a pad exists. The try sits
// inside the loop so that one failing picture does not keep the later ones from loading, and a
// file absent from the archive leaves its slot as it was.
void GamePad::Load(stage::util::JarInflater& jar) {
  for (size_t i = 0; i < FILENAMES.size(); ++i) {
    try {
      if (jar.GetSize(FILENAMES[i]) == -1) continue;
      const ByteArray data = jar.GetData(FILENAMES[i]);
      if (data == nullptr) continue;
      images_[i] = stage::ui::Image::Load(data, stage::ui::Image::Format::Default, stage::ui::Image::Filter::Default);
    } catch (const Exception&) {
      // A damaged picture leaves its slot empty.
    }
  }
}

bool GamePad::IsFullScreen() {
  // The view's own size: its game size divides both sides alike, so the
  // longer side is the same, and the drawing's scale (which a frame being
  // drawn changes while a loading thread may ask this) is not read.
  auto v = GameView::GetInstance();
  // True when the view is wider than high; a square view counts as not full screen.
  return v->GetHeight() < v->GetWidth();
}

// Scale for the soft keys beside a narrow game area, with 0 meaning no side view. A game width of
// 284 gives (284 - 164) / 240 = 0.5, while 380 gives 0.9 and so returns 0. Below 164 the value is
// negative, so callers must test for > 0, not != 0.
float GamePad::GetSideViewRatio() {
  const float r = static_cast<float>(GameView::GetInstance()->GetGameWidth() - 164) / 240.0f;
  return r < 0.9f && mode_ == MODE_OVERLAP ? r : 0.0f;
}

// The ratio looks at the width alone, so a narrow portrait view can have a positive one too; the
// comparison of the sides rules that out. A square view passes.
bool GamePad::IsSmallSideView() {
  auto v = GameView::GetInstance();
  return v->GetGameWidth() >= v->GetGameHeight() && GetSideViewRatio() > 0;
}

// At ratio 0.5 the side is 41 units, and without a side view it is the full 82.
int32_t GamePad::GetSideSize() {
  const float r = GetSideViewRatio();
  return r > 0 ? game::ScreenInt(r * 82.0f) : 82;
}

const std::array<float, 3>& GamePad::GetDivisionArea(float left, float right, float padding, int32_t index,
                                                     int32_t max) {
  // An index past the end is pulled back to the last division. The parts share what is left after
  // max - 1 gaps: for left 10, right 110, padding 4 and max 2 each is (100 - 4) / 2 = 48 wide, and
  // index 1 yields {62, 110, 86}.
  index = std::min(index, max - 1);
  if (max == 1) {
    getEvenlyDivisionArea_tmp_ = {left, right, (left + right) / 2};
    return getEvenlyDivisionArea_tmp_;
  }
  const float w = (right - left - static_cast<float>(max - 1) * padding) / static_cast<float>(max);
  const float a = (w + padding) * static_cast<float>(index);
  // The added 0.1 lifts a product that float error leaves just under a whole number. Both edges
  // are converted before left is added, so the division keeps whole-unit edges whenever left is
  // whole.
  const float l = static_cast<float>(game::ScreenInt(a + 0.1f)) + left;
  const float r = static_cast<float>(game::ScreenInt(w + a + 0.1f)) + left;
  getEvenlyDivisionArea_tmp_ = {l, r, l + (r - l) / 2};
  return getEvenlyDivisionArea_tmp_;
}

void GamePad::DrawImage(Graphics& g, float x, float y, int32_t imgId) {
  const auto& t = TEXTURES.at(static_cast<size_t>(imgId));
  DrawScaledImage(g, x, y, static_cast<float>(t[T_W]), static_cast<float>(t[T_H]), imgId);
}

// Draws the whole table row stretched to w by h, so the size changes the scale and never crops.
// The row's own offset is added here; callers pass the position without it. An id outside the
// table throws from at().
void GamePad::DrawScaledImage(Graphics& g, float x, float y, float w, float h, int32_t imgId) {
  const auto& t = TEXTURES.at(static_cast<size_t>(imgId));
  const ImageRef& image = images_[static_cast<size_t>(t[T_IMG])];
  if (!image) return;
  const float r = Ratio(t[T_IMG]);
  // Table coordinates are turned into pixels of the loaded picture. For TEX_BUTTON in a picture
  // twice the nominal width, u 80 becomes 160 and the 80 by 56 area becomes 160 by 112.
  auto src = [r](int32_t v) { return static_cast<float>(game::ScreenInt(static_cast<float>(v) * r + 0.5f)); };
  g.DrawScaledImage(image, x + static_cast<float>(t[T_X]), y + static_cast<float>(t[T_Y]), w, h, src(t[T_U]),
                    src(t[T_V]), src(t[T_W]), src(t[T_H]));
}

// Needs a positive side-view ratio: at 0 the size collapses to nothing. AddTouch leads here only
// after IsSmallSideView has held.
void GamePad::DrawSoftLabelImage(Graphics& g, float x, float y, int32_t imgId) {
  const auto& t = TEXTURES.at(static_cast<size_t>(imgId));
  const float r = GetSideViewRatio();
  DrawScaledImage(g, x, y, static_cast<float>(game::ScreenInt(r * static_cast<float>(t[T_W]))),
                  static_cast<float>(game::ScreenInt(r * static_cast<float>(t[T_H]))), imgId);
}

// Splits "text|colour1|colour2" once and caches the result under the whole raw string. Entries are
// never removed and a std::map does not move its nodes, so the returned reference stays valid as
// long as the pad does, even after more labels are added.
const GamePad::Label& GamePad::ParseLabel(const String& raw) {
  static const std::u16string kNoLabel;
  const std::u16string& key = raw.IsNull() ? kNoLabel : raw.str();
  auto it = dicLabels_.find(key);
  if (it != dicLabels_.end()) return it->second;
  Label label;
  std::vector<std::u16string> parts;
  size_t start = 0;
  // Runs at least once, so parts[0] exists even for an empty label. "dialog|0,255,0,64" splits
  // into "dialog" and "0,255,0,64".
  for (;;) {
    const size_t bar = key.find(u'|', start);
    parts.push_back(key.substr(start, bar == std::u16string::npos ? std::u16string::npos : bar - start));
    if (bar == std::u16string::npos) break;
    start = bar + 1;
  }
  label.text = String(parts[0]);
  // Reads three or four comma-separated numbers; any other count gives 0, which AddTouch takes as
  // no colour. Characters other than digits and commas are ignored and an empty field counts as 0.
  // The comma appended to the input makes the last number get stored like the others.
  auto colour = [](const std::u16string& s) {
    std::vector<int32_t> n;
    int32_t cur = 0;
    bool any = false;
    for (char16_t ch : s + u",") {
      if (ch >= u'0' && ch <= u'9') {
        // Capped after each digit, so a long run of digits cannot overflow: "999" goes 9, 99, 255.
        cur = std::min(cur * 10 + (ch - u'0'), 255), any = true;
      } else if (ch == u',') {
        n.push_back(any ? cur : 0), cur = 0, any = false;
      }
    }
    if (n.size() == 3) return Graphics::GetColorOfRGB(n[0], n[1], n[2]);
    if (n.size() == 4) return Graphics::GetColorOfRGB(n[0], n[1], n[2], n[3]);
    return 0;
  };
  if (parts.size() > 1) label.color1 = colour(parts[1]);
  if (parts.size() > 2) label.color2 = colour(parts[2]);
  return dicLabels_.emplace(key, std::move(label)).first->second;
}

// Caption of a button in the raw form ParseLabel takes. Ids without a case, such as the pad on/off
// pair, get an empty label, and AddTouch draws an icon for those instead.
const String& GamePad::LabelOf(int32_t id) {
  // The fixed labels are made once (a label is read every frame).
  static const String kDebug(u"debug|200,0,0"), kSkip(u"skip|255,255,255"), kDialog(u"dialog|0,255,0,64"),
      kHitTest(u"hittest"), kSlow(u"slow|255,255,255"), kLayout(u"layout"), kPlay(u"play"), kPause(u"pause"),
      kCaptcha(u"captcha"), kHide(u"hide"), kText(u"text"), kHighSkip(u"high skip|255,255,255"), kNone;
  auto canvas = stage::ui::Canvas::GetInstance();
  switch (id) {
    case ID_SOFT1:
    case ID_WEB:
      return canvas->GetSoftLabelL();
    case ID_SOFT2:
      return canvas->GetSoftLabelR();
    case ID_SOFT3:
      return canvas->GetSoftLabel(2);
    case ID_SOFT4:
      return canvas->GetSoftLabel(3);
    case ID_SOFTM:
      // The middle key stands in when just one of the two extra labels is set, so the one that is
      // set is its caption. The key value passed by the drawing code follows the same choice.
      return IsSet(canvas->GetSoftLabel(2)) ? canvas->GetSoftLabel(2) : canvas->GetSoftLabel(3);
    case ID_DEBUG:
      return kDebug;
    case ID_SKIP:
      return kSkip;
    case ID_DIALOG:
      return kDialog;
    case ID_HITTEST:
      return kHitTest;
    case ID_SLOW:
      return kSlow;
    case ID_LAYOUT:
      return kLayout;
    case ID_PAUSE:
      // The caption names what a press will do, so it reads "play" while the game is paused.
      return Host()->IsFormManagerPaused() ? kPlay : kPause;
    case ID_CAPTCHA:
      return kCaptcha;
    case ID_HIDE:
      return kHide;
    case ID_TEXTRECT:
      return kText;
    case ID_HIGH_SKIP:
      return kHighSkip;
    case ID_OPTION:
      // Rebuilt only when the page changes; the cached page starts at -1, so the first call builds
      // it. Pages count from 0 inside and from 1 on screen: page 0 shows "1 / 2". The page count
      // is not part of this test, so changing it alone would leave the old text.
      if (optionCachePage_ != optionPage_) {
        optionCachePage_ = optionPage_;
        optionCacheLabel_ = String::FromUtf8(std::to_string(optionPage_ + 1) + " / " + std::to_string(optionPageMax_) +
                                             "|255,255,255|200,0,0,128");
      }
      return optionCacheLabel_;
    default:
      return kNone;
  }
}

// Paints one button and registers its touch area at the same place. With a null g nothing is
// painted and just the area is registered; a disabled button that is painted gets no area, so it
// cannot be pressed.
void GamePad::AddTouch(Graphics* g, int32_t x, int32_t y, int32_t id, int32_t value, bool enable) {
  if (id < 0 || id >= ID_COUNT) throw ArgumentOutOfRangeException(u"id");
  const auto& row = COMPONENTS[static_cast<size_t>(id)];
  const auto& t = TEXTURES[static_cast<size_t>(row[C_TEX])];
  int32_t ox = 0, oy = 0;
  if (g) {
    // The origin is folded into x and y because the touch area is registered in coordinates that
    // know nothing of the drawing origin. With an origin of (0, 300), y 4 becomes 304 for picture
    // and area alike.
    ox = g->GetOriginX(), oy = g->GetOriginY();
    g->SetOrigin(0, 0);
    x += ox, y += oy;
  }
  // Runs on each of the returns below and on exceptions, so the caller's origin comes back in all
  // cases.
  ScopeExit restore([&] {
    if (g) g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy));
  });
  const String& label = LabelOf(id);
  // In the narrow side view a labelled soft key is handed to the scaled version, which registers
  // its own touch area. The middle key and keys without a label carry on here.
  if (g && IsSmallSideView() && (id <= ID_SOFT4 || id == ID_WEB) && id != ID_SOFTM && IsSet(label)) {
    DrawSoftLabel(*g, x, y, id, value, enable);
    return;
  }
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (g && enable) {
    auto view = GameView::GetInstance();
    // True from a 3:4 shape upwards: 300 by 400 gives exactly 75, 1080 by 1920 gives 56. The
    // product is taken in 64 bits so that a large width cannot overflow, and the height is tested
    // first to avoid dividing by zero.
    const bool narrow = view->GetHeight() != 0 && int64_t{view->GetWidth()} * 100 / view->GetHeight() >= 75;
    int32_t o = 0;
    const bool pressed = row[C_TEX_ON] != -1 && CheckFirstTouch(id);
    if (narrow) {
      // Flattens the button to three quarters of its height and moves it down. A 56-high key
      // becomes 42 high at offset 7 + 6 = 13, so it ends at 55, still inside its normal box. The
      // touch area below keeps the full height, and the caption moves by half the offset.
      const int32_t h = game::ScreenInt(static_cast<float>(t[T_H]) * 0.75f);
      o = (t[T_H] - h) / 2 + 6;
      DrawScaledImage(*g, fx, fy + static_cast<float>(o), static_cast<float>(t[T_W]), static_cast<float>(h),
                      row[C_TEX]);
      if (pressed)
        DrawScaledImage(*g, fx, fy + static_cast<float>(o), static_cast<float>(t[T_W]), static_cast<float>(h),
                        row[C_TEX_ON]);
    } else {
      DrawImage(*g, fx, fy, row[C_TEX]);
      if (pressed) DrawImage(*g, fx, fy, row[C_TEX_ON]);
    }
    if (id == ID_PAD_ON || id == ID_PAD_OFF) {
      DrawImage(*g, fx + 10, fy + 4, id == ID_PAD_ON ? TEX_PAD_ON : TEX_PAD_OFF);
    } else if (IsSet(label)) {
      const Label& parsed = ParseLabel(label);
      const int32_t textColor = parsed.color1 > 0 ? parsed.color1 : Graphics::BLACK;
      // The fill is left out while pressed, since it would cover the pressed picture. It starts 1
      // unit in from the top left and ends 2 short of the right and bottom, leaving the button's
      // rim visible.
      if (parsed.color2 > 0 && !pressed)
        g->FillRect(fx + static_cast<float>(t[T_X] + 1), fy + static_cast<float>(t[T_Y] + 1),
                    static_cast<float>(t[T_W] - 3), static_cast<float>(t[T_H] - 3), parsed.color2);
      float cx = fx + static_cast<float>(t[T_W] + t[T_X]) * 0.5f - 1;
      const float cy = fy + static_cast<float>(t[T_H] + t[T_Y]) * 0.5f - 1;
      // The two logo pictures alternate every 400 ms, left of the centre, and the caption moves 12
      // units right to make room.
      if (id == ID_WEB) {
        const bool first = Host()->NowMillis() % 800 < 400;
        DrawImage(*g, cx - 22, cy - 10 + static_cast<float>(o / 2), first ? TEX_ARDEL1 : TEX_ARDEL2);
        cx += 12;
      }
      g->PushFont(row[C_TEX] == TEX_SBUTTON ? 8 : 10);
      ScopeExit pop([&] { g->PopFont(); });
      // Centred in the caption's box, 50 wide from cx - 24.
      g->SetColor(textColor);
      g->DrawText(stage::util::Language::TranslateSoftLabel(parsed.text), cx - 24, cy + static_cast<float>(o / 2), 50,
                  34);
      if (id == ID_SOFT2 && IsMenuNewShown()) {
        g->PushFont(10);
        ScopeExit popNew([&] { g->PopFont(); });
        g->DrawString(u"NEW", cx - static_cast<float>(t[T_W]) / 2 + 18, cy - 12, 33,
                      Graphics::GetColorOfRGB(255, 0, 0));
      }
    }
  } else if (g && !enable) {
    // The third, fourth and middle keys show their disabled picture only when they have a label;
    // the other buttons show it regardless.
    const bool labelledExtra = id != ID_SOFT3 && id != ID_SOFT4 && id != ID_SOFTM ? true : IsSet(label);
    if ((id != ID_SOFTM || mode_ != MODE_FULL) && row[C_TEX_HIDE] != -1 && labelledExtra)
      DrawImage(*g, fx, fy, row[C_TEX_HIDE]);
    return;
  }
  if (row[C_TEX_ON] == -1) return;
  auto option = (id == ID_DIALOG || ((id == ID_SKIP || id == ID_HIGH_SKIP) && mode_ == MODE_FULL))
                    ? TouchOption::Create(TouchOption::FLAG_THROUGH)
                    : TouchOption::Create();
  // Added with OR so that a FLAG_THROUGH chosen above is kept.
  if (mode_ != MODE_OVERLAP) option->flag |= TouchOption::FLAG_MIN_PRIORITY;
  const auto& on = TEXTURES[static_cast<size_t>(row[C_TEX_ON])];
  // The picture's box grown by the margins in the component table, where a negative margin shrinks
  // it. ID_SOFT1 drawn at x -8 reacts from -18 to 65: 10 units beyond the picture on the left, and
  // 7 short of its right edge at 72.
  auto c =
      AddTouchComponent(id, x - row[C_L] + on[T_X], y - row[C_T] + on[T_Y], row[C_L] + on[T_W] + row[C_R] - on[T_X],
                        row[C_T] + on[T_H] + row[C_B] - on[T_Y], value, option);
  // Remembers where the picture stands, which differs from the corner of the touch area;
  // OnTouchEvent places the press effect there. AddTouchComponent may return null.
  if (c) c->SetPaint(x, y);
}

bool GamePad::IsMenuNewShown() {
  return game::GameDataServices::Get()->NewMenuEntryCount() > 0 && game::TownScreenServices::Get()->IsCurrentState(0) &&
         game::TownScreenServices::Get()->IsTownForm(Host()->TopForm().get());
}

// The side-view form of AddTouch, with picture, font and touch width shrunk by the ratio. It
// expects x and y with the origin already folded in, as AddTouch passes them.
void GamePad::DrawSoftLabel(Graphics& g, int32_t x, int32_t y, int32_t id, int32_t value, bool enable) {
  const auto& row = COMPONENTS[static_cast<size_t>(id)];
  const auto& t = TEXTURES[static_cast<size_t>(row[C_TEX])];
  const float r = GetSideViewRatio();
  // Keeps the bottom edge where the full-size key would have it: at ratio 0.5 a 56-high key is 28
  // high and starts at y + 28.
  const int32_t d = y + t[T_H] - game::ScreenInt(r * static_cast<float>(t[T_H]));
  // A key starting inside the game width keeps its left edge, and one further right keeps its
  // right edge. At ratio 0.5 the latter moves by 80 - 40 = 40 units.
  const int32_t f =
      x < GameView::GetInstance()->GetGameWidth() ? x : x + t[T_W] - game::ScreenInt(r * static_cast<float>(t[T_W]));
  const float ff = static_cast<float>(f), fd = static_cast<float>(d);
  if (id == ID_SOFT1 || id == ID_WEB) DrawSoftLabelImage(g, ff - 2, fd - 3, TEX_SOFT1_FRAME);
  if (id == ID_SOFT2) DrawSoftLabelImage(g, ff - 6, fd - 3, TEX_SOFT2_FRAME);
  if (!enable) {
    if (row[C_TEX_HIDE] != -1) DrawSoftLabelImage(g, ff, fd, row[C_TEX_HIDE]);
    return;
  }
  DrawSoftLabelImage(g, ff, fd, row[C_TEX]);
  if (CheckFirstTouch(id)) DrawSoftLabelImage(g, ff, fd, row[C_TEX_ON]);
  const float l = r * static_cast<float>(t[T_X] + t[T_W]) / 2;
  const float cy = fd + r * static_cast<float>(t[T_Y] + t[T_H]) / 2 - 1;
  float tx = ff + l - 1;
  if (id == ID_WEB) {
    // The logo is drawn with linear filtering, and the caller's filter setting is then put back.
    // Its position follows the ratio, but its size does not.
    const bool linear = g.IsLinearFilter();
    g.LinearFilter(true);
    DrawImage(g, ff + l - 1 + r * -27 + 3, cy + r * -10, Host()->NowMillis() % 800 < 400 ? TEX_ARDEL1 : TEX_ARDEL2);
    g.LinearFilter(linear);
    tx += r * 12 - 1;
  }
  const Label& parsed = ParseLabel(LabelOf(id));
  // Scales the current font, so 14 becomes 7 at ratio 0.5; the lower bound of 1 keeps a tiny ratio
  // from asking for size 0.
  g.PushFont(std::max(1, game::ScreenInt(r * static_cast<float>(g.GetFont().GetSize()))));
  ScopeExit pop([&] { g.PopFont(); });
  const String label = stage::util::Language::TranslateSoftLabel(parsed.text);
  // Centred on its key, a label stays inside the window: one that would
  // start left of the window's edge starts at it.
  stage::ui::Font font = g.GetFont();
  const float half = font.StringWidthF(label) / 2;
  // A label 60 wide centred at 20 would start at -10, so its centre moves to 30.
  if (tx - half < 0) tx = half;
  // The array has six places, enough for the soft keys and the web key; the check protects it if
  // another id is ever sent here.
  if (id >= 0 && id < static_cast<int32_t>(drawnSoftLabels_.size()))
    drawnSoftLabels_[static_cast<size_t>(id)] = {true, tx - half, tx + half, static_cast<float>(GetGameWidth())};
  g.DrawString(label, tx, cy, 34, Graphics::BLACK);
  // The menu key's NEW, scaled as the label and above it, on the same terms
  // as the full pad's.
  if (id == ID_SOFT2 && IsMenuNewShown()) {
    g.PushFont(std::max(1, game::ScreenInt(r * 10)));
    ScopeExit popNew([&] { g.PopFont(); });
    g.DrawString(u"NEW", ff + r * static_cast<float>(t[T_X]) / 2 - 1 + r * 18, cy - r * 12, 33,
                 Graphics::GetColorOfRGB(255, 0, 0));
  }
  if (row[C_TEX_ON] == -1) return;
  // Makes up for part of the lost height so that a small key stays easy to hit. For ID_SOFT1 at
  // ratio 0.5 this is 14: the area starts 5 + 14 = 19 above the picture and is 56 + 15 + 14 = 85
  // high, although the picture is 28. The width does shrink with the ratio.
  const float s = (1 - r) * static_cast<float>(t[T_H]) / 2;
  auto c =
      AddTouchComponent(id, f - row[C_L] + t[T_X], game::ScreenInt(fd - row[C_T] + t[T_Y] - s),
                        game::ScreenInt(r * static_cast<float>(row[C_L] + t[T_W] + row[C_R] - t[T_X])),
                        game::ScreenInt(static_cast<float>(t[T_H] + row[C_T] + row[C_B] - t[T_Y]) + s), value, nullptr);
  if (c) c->SetPaint(f, d);
}

// The mode is stored even when there is no surface manager or application to pass it to. Any value
// but 1 switches the layout off.
void GamePad::SetLayoutMode(int32_t mode) {
  layoutMode_ = mode;
  auto manager = SurfaceManager::GetInstance();
  if (mode == 1) {
    if (manager) manager->SetLayoutMode(true);
  } else {
    if (manager) manager->SetLayoutMode(false);
    if (auto* app = stage::ui::IApplication::GetCurrentApp()) app->SetScaleRatio(NAN);
  }
}

// Painting and registering touch areas happen in the same pass. The background strips come first,
// in pixels; the buttons follow in pad units once the scale is set, so a drawing call moved across
// that line changes its size.
void GamePad::Draw(Graphics& g) {
  // Batched, without the localised font scale, in the pad's rectangle at
  // pixel scale; all of it put back however the drawing ends.
  g.BeginGLRender(false);
  stage::ui::Font::PushLocalizeSetting(false);
  g.SetRenderRect(GetX(), GetY(), GetWidth(), GetHeight());
  g.Scale(100);
  const stage::ui::Font saved = g.GetFont();
  ScopeExit restore([&] {
    g.Scale(100);
    g.ClearRenderRect();
    stage::ui::Font::PopLocalizeSetting();
    g.SetFont(saved);
    g.EndGLRender(false);
  });
  g.SetFont(*font_);
  // Cleared at each draw so that a key not drawn this time reports shown as false, not its last
  // position.
  drawnSoftLabels_.fill({});
  auto view = GameView::GetInstance();
  const int32_t above = view->GetY() - GetY();
  if (above >= 1) {
    // A gap of 50 pixels or more stretches the strip to fill it. A smaller one keeps the strip 50
    // high and lets it stick out at the top: a gap of 20 draws it from -30 to 20.
    if (above >= 50)
      DrawScaledImage(g, 0, 0, static_cast<float>(GetWidth()), static_cast<float>(above), TEX_BG_HIDE2_TOP);
    else
      DrawScaledImage(g, 0, static_cast<float>(above - 50), static_cast<float>(GetWidth()), 50, TEX_BG_HIDE2_TOP);
  }
  // The space under the game view, in pixels.
  const int32_t below = GetY() + GetHeight() - (view->GetY() + view->GetHeight());
  // Starts one pixel inside the view so that no seam shows, and is never squeezed below 90 pixels
  // plus that one. With 60 pixels free it is 91 high and runs past the bottom edge.
  if (mode_ == MODE_PLAIN && below >= 1)
    DrawScaledImage(g, 0, static_cast<float>(GetHeight() - below - 1), static_cast<float>(GetWidth()),
                    static_cast<float>(std::max(below, 90) + 1), TEX_BG_HIDE2_BOTTOM);
  g.Scale(GetScaleRatio());
  const int32_t W = GetGameWidth(), H = GetGameHeight();
  auto canvas = stage::ui::Canvas::GetInstance();
  const String left = canvas->GetSoftLabelL();
  // A left label matching one of WEB_NAMES, ignoring case, turns the left key into ID_WEB. It
  // sends the same key value as ID_SOFT1 but has the logo and its own long-press action.
  bool web = false;
  for (auto name : WEB_NAMES) {
    if (IsSet(left) && java::lang::StringEx::EqualsIgnoreCase(left, String(name))) web = true;
  }
  const bool debugColumn = game::DebugView::isDbg(true, !hide_) && !hideDebugButton_;
  if (mode_ == MODE_OVERLAP) {
    const bool portrait = view->GetGameHeight() > view->GetGameWidth();
    // In portrait the extra keys share the bottom row with the soft keys. Otherwise they go one
    // key height (56) higher, stacked over the left and right keys.
    const int32_t y1 = H - 56, x3 = portrait ? 80 : -8, y3 = portrait ? H - 56 : H - 112;
    DrawImage(g, -8, static_cast<float>(y1), TEX_SOFT1_FRAME);
    DrawImage(g, static_cast<float>(W - 72), static_cast<float>(y1), TEX_SOFT2_FRAME);
    DrawImage(g, 80, static_cast<float>(y1), TEX_SOFT3_FRAME);
    DrawImage(g, 160, static_cast<float>(y1), TEX_SOFT4_FRAME);
    if (web) {
      AddTouch(&g, -8, y1, ID_WEB, 0x200000, true);
      AddTouch(&g, W - 72, y1, ID_SOFT2, 0x400000, IsSet(canvas->GetSoftLabelR()));
    } else {
      AddTouch(&g, -8, y1, ID_SOFT1, 0x200000, IsSet(left));
      AddTouch(&g, W - 72, y1, ID_SOFT2, 0x400000, IsSet(canvas->GetSoftLabelR()));
      const bool l2 = IsSet(canvas->GetSoftLabel(2)), l3 = IsSet(canvas->GetSoftLabel(3));
      if (l2 && l3) {
        AddTouch(&g, x3, y3, ID_SOFT3, 0x800000, true);
        AddTouch(&g, portrait ? 160 : W - 72, y3, ID_SOFT4, 0x1000000, true);
      } else if (l2 || l3) {
        const int32_t mx = portrait ? W / 2 - 40 : (l2 ? W - 72 : -8);
        AddTouch(&g, mx, y3, ID_SOFTM, l2 ? 0x800000 : 0x1000000, true);
      }
    }
    // While the buttons are hidden, an undrawn ID_HIDE area remains in debug builds, because a
    // click on that id is what shows them again.
    if (hide_) {
      if (stage::Config::DEBUG)
        AddTouchComponent(ID_HIDE, W - 112, 0, GetWidth() - W + 32, 50, 0, TouchOption::Create());
    } else if (debugColumn) {
      AddTouch(&g, -8, 102, ID_DEBUG, 0x100);
      if (!stage::Config::PTW) AddTouch(&g, -8, 134, ID_HITTEST);
      if (!stage::Config::PTW) AddTouch(&g, -8, 166, ID_SLOW, 0x400);
      AddTouch(&g, -8, 198, ID_SKIP, 0x10);
      if (!stage::Config::PTW) AddTouch(&g, W - 112, 2, ID_CAPTCHA);
      if (!stage::Config::PTW) AddTouch(&g, W - 112, 34, ID_HIDE);
    }
  } else if (mode_ == MODE_PLAIN) {
    DrawBottomBar(g, W, H, web, debugColumn);
  }
}

void GamePad::DrawBottomBar(Graphics& g, int32_t W, int32_t H, bool web, bool debugRow) {
  auto canvas = stage::ui::Canvas::GetInstance();
  // The bar starts where the game view ends, in pad units.
  auto view = GameView::GetInstance();
  const float scale = GetScaleRatio();
  // Converts pixels to pad units: 900 pixels at scale 150 gives 600. A view that ends above the
  // pad's top gives 0, not a negative start.
  const int32_t barTop =
      std::max(0, game::ScreenInt(static_cast<float>(view->GetY() + view->GetHeight() - GetY()) * 100 / scale));
  const int32_t y0 = stage::Config::DEBUG ? 4 : 7;
  g.PushOrigin(0, static_cast<float>(barTop), true);
  {
    // The origin is popped at the end of this block, before the debug row, which is placed from
    // the bottom of the pad and not from the bar.
    ScopeExit pop([&] { g.PopOrigin(); });
    if (web) {
      AddTouch(&g, 5, y0, ID_WEB, 0x200000, true);
      AddTouch(&g, 243, y0, ID_SOFT2, 0x400000, IsSet(canvas->GetSoftLabelR()));
      DrawImage(g, 15, 48, stage::util::Language::Japanese() ? TEX_COPYLIGHT : TEX_COPYLIGHT_EN);
    } else {
      AddTouch(&g, 5, y0, ID_SOFT1, 0x200000, IsSet(canvas->GetSoftLabelL()));
      AddTouch(&g, 243, y0, ID_SOFT2, 0x400000, IsSet(canvas->GetSoftLabelR()));
    }
    const bool l2 = IsSet(canvas->GetSoftLabel(2)), l3 = IsSet(canvas->GetSoftLabel(3));
    if (l2 && l3) {
      const float c3 = GetDivisionArea(5, static_cast<float>(W - 5), 0, 0, 4)[2];
      AddTouch(&g, game::ScreenInt(c3) - 40, y0, ID_SOFT3, 0x800000, true);
      const float c4 = GetDivisionArea(5, static_cast<float>(W - 5), 0, 1, 4)[2];
      AddTouch(&g, game::ScreenInt(c4) - 40, y0, ID_SOFT4, 0x1000000, true);
    } else if (l2 || l3) {
      AddTouch(&g, W / 2 - 40, y0, ID_SOFTM, l2 ? 0x800000 : 0x1000000, true);
    }
  }
  if (hide_) {
    // An invisible strip along the bottom brings the row back.
    if (stage::Config::DEBUG && !stage::Config::PTW)
      AddTouchComponent(ID_HIDE, 0, H - 30, GetWidth(), 35, 0, TouchOption::Create());
    return;
  }
  if (!debugRow) return;
  // One row of small buttons 21 units above the bottom, one per division
  // (slots past the seventh share the last).
  static constexpr int32_t kRows[2][8] = {
      {ID_OPTION, ID_HITTEST, ID_LAYOUT, ID_DEBUG, ID_SKIP, ID_SLOW, ID_HIDE, ID_HIGH_SKIP},
      {ID_OPTION, ID_CAPTCHA, ID_PAUSE, -1, ID_SKIP, ID_TEXTRECT, ID_PAD_ON, ID_HIGH_SKIP}};
  const int32_t smallW = TEXTURES[TEX_SBUTTON][T_W];
  const int32_t y = H - 21;
  const auto& row = kRows[optionPage_ == 1 ? 1 : 0];
  // Slots not filled below keep -1, and the loop fills just the first eight.
  debugButtonsBuffer_.fill(-1);
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t id = row[i];
    debugButtonsBuffer_[static_cast<size_t>(i)] = id;
    if (id == -1) continue;
    const auto& d = GetDivisionArea(3, static_cast<float>(W - 3), 0, std::min(i, 6), 7);
    // Buttons are centred in their division, except the first, flush left, and the fourth, flush
    // right. With W 356 a division is 50 wide: slot 0 starts at 3, and slot 3 ends at 203, so it
    // starts at 152.
    int32_t x = game::ScreenInt(d[2]) - smallW / 2;
    if (i == 0) x = game::ScreenInt(d[0]);
    if (i == 3) x = game::ScreenInt(d[1]) - smallW;
    AddTouch(&g, x, y, id, DebugKey(id));
  }
}

// Key values of the debug row, matching those Draw passes for the same buttons in overlap mode. 0
// goes to buttons that OnTouchEvent handles without sending a key.
int32_t GamePad::DebugKey(int32_t id) {
  switch (id) {
    case ID_DEBUG:
      return 0x100;
    case ID_SKIP:
      return 0x10;
    case ID_SLOW:
      return 0x400;
    case ID_HIGH_SKIP:
      return 0x200;
    default:
      return 0;
  }
}

// True once per press, when the hold has lasted longer than limit milliseconds: at 5000 it is
// still false, at 5001 true. Clearing begin stops the timer, so the action does not repeat while
// the finger stays. The timers share holdStartId_, so pressing another timed button disarms an
// earlier hold.
bool GamePad::HeldLong(int64_t& begin, int64_t limit, int32_t id) {
  if (begin == 0 || holdStartId_ != id) return false;
  if (Host()->NowMillis() - begin <= limit) return false;
  begin = 0;
  return true;
}

void GamePad::OnTouchEvent(TouchEvent& e) {
  if (!e.component) return;
  const auto& c = e.component;
  const int32_t id = c->id;
  auto host = Host();
  auto topId = [&] {
    auto top = host->TopForm();
    return top ? top->GetId() : -1;
  };
  bool clicked = e.type == E::TYPE_CLICK;
  switch (id) {
    case ID_SOFT2:
      if (clicked) host->KeyClick(c->value);
      // The hold timer is touched only while the right key carries the translated exit label. A
      // hold of over five seconds on form 1 then clears the key buffer.
      if (stage::ui::Canvas::GetInstance()->GetSoftLabelR() == stage::util::Language::TranslateText(u"終了", true)) {
        if (e.type == E::TYPE_DOWN) exitTouchBegin_ = host->NowMillis(), holdStartId_ = id;
        if (e.type == E::TYPE_LOST || e.type == E::TYPE_CANCEL) exitTouchBegin_ = 0;
        if (e.type == E::TYPE_ON && topId() == 1 && HeldLong(exitTouchBegin_, 5000, id)) host->ClearKeyBuffer();
      }
      break;
    case ID_WEB:
      if (clicked) host->KeyClick(c->value);
      if (e.type == E::TYPE_DOWN) webTouchBegin_ = host->NowMillis(), holdStartId_ = id;
      if (e.type == E::TYPE_LOST || e.type == E::TYPE_CANCEL) webTouchBegin_ = 0;
      if (e.type == E::TYPE_ON && topId() == game::GameDataServices::FORMID_TITLE && HeldLong(webTouchBegin_, 5000, id))
        game::GameDataServices::Get()->PushSupportForm();
      break;
    case ID_SKIP:
    case ID_HIGH_SKIP:
    case ID_DIALOG:
    case ID_SLOW:
      if (e.type == E::TYPE_DOWN) host->KeyDown(c->value, true);
      // These keys act while held, not on a click. If the key has been released elsewhere while
      // the finger is still on the button, it is pressed again; losing or cancelling the touch
      // releases it, without which it would stay down.
      if (e.type == E::TYPE_ON && !host->IsKeyHeld(c->value) && CheckFirstTouch(id)) host->KeyDown(c->value, true);
      if (e.type == E::TYPE_LOST || e.type == E::TYPE_CANCEL) host->KeyUp(c->value);
      break;
    case ID_HITTEST:
      if (clicked) visibleTouchRange_ = !visibleTouchRange_;
      break;
    case ID_OPTION:
      if (clicked) optionPage_ = (optionPage_ + 1) % optionPageMax_;
      break;
    case ID_LAYOUT:
      if (clicked) SetLayoutMode((layoutMode_ + 1) % 2);
      break;
    case ID_PAUSE:
      if (e.type == E::TYPE_DOWN) {
        auto fm = stage::form::FormManagerBase::GetInstance();
        fm->SetPause(!fm->IsPause());
        TouchEffectManager::GetInstance().Clear();
      }
      break;
    case ID_CAPTCHA:
      if (clicked)
        stage::form::FormManagerBase::GetInstance()->Capture(GameView::GetInstance(), Array<String>(), {}, false,
                                                             false);
      break;
    case ID_HIDE:
      if (clicked) hide_ = !hide_;
      break;
    case ID_TEXTRECT:
      if (clicked) stage::ui::TextLayout::SetRenderRectVisible(!stage::ui::TextLayout::IsRenderRectVisible());
      break;
    case ID_PAD_ON:
    case ID_PAD_OFF:
      clicked = false;  // no press effect for these
      if (stage::Config::DEBUG && !stage::Config::PTW) {
        if (e.type == E::TYPE_DOWN) padTouchBegin_ = host->NowMillis(), holdStartId_ = id;
        if (e.type == E::TYPE_LOST) padTouchBegin_ = 0;
        if (e.type == E::TYPE_ON && HeldLong(padTouchBegin_, 1000, id)) {
          // After a hold of over one second the debug buttons are toggled. The registered areas
          // are dropped at once so that buttons no longer drawn stop reacting.
          hideDebugButton_ = !hideDebugButton_;
          ClearTouchComponent();
        }
      }
      // Tests the event type because clicked was set to false above to suppress the press effect.
      if (e.type == E::TYPE_CLICK) mode_ = id == ID_PAD_ON ? MODE_FULL : MODE_PLAIN;
      break;
    default:
      if (clicked) host->KeyClick(c->value);
      break;
  }
  // The press effect needs a click and a recorded picture position; areas without one end here.
  if (!clicked || c->paintX == stage::surface::TouchComponent::PAINT_NONE) return;
  const int32_t pressed = COMPONENTS[static_cast<size_t>(id)][C_TEX_ON];
  if (pressed == -1) return;
  const auto& t = TEXTURES[static_cast<size_t>(pressed)];
  // The effect receives its size in pad units but its source area in pixels of the loaded picture,
  // so only the last four values are multiplied by the ratio.
  const float k = Ratio(t[T_IMG]);
  TouchEffectArg arg{
      images_[static_cast<size_t>(t[T_IMG])],
      {static_cast<float>(t[T_W]), static_cast<float>(t[T_H]), k * t[T_U], k * t[T_V], k * t[T_W], k * t[T_H]}};
  TouchEffectManager::GetInstance().AddEffect(this, 0, static_cast<float>(c->paintX + t[T_X]),
                                              static_cast<float>(c->paintY + t[T_Y]), c, &arg);
}

}  // namespace ardel::surface
