/*
 * Turns each control the top form draws into a touch rectangle, and paints some kinds of control
 * in the same pass. The AddTouch overloads all end in _addTouch, which draws first, then decides
 * whether to register, widens and clips the rectangle, rescales it and finally splits it against
 * its neighbours. Drawing may replace the rectangle it was given, so what can be touched often
 * differs from what is seen. Order of calls matters: scroll bars leave a flag that later lists
 * read, and some kinds look at components registered before them.
 */
#include "game/forms/surfaces/GameView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/app/IApplication.h"
#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/surfaces/TouchEffect.h"

namespace ardel::surface {

using stage::ui::Image;

namespace {
std::shared_ptr<GameView>& GameViewSlot() {
  static std::shared_ptr<GameView> instance;
  return instance;
}
// Ids wrap at 32, so ids 32 apart share a bit: 44 gives 44 % 32 = 12, the same bit as id 12. The
// shift is done unsigned so that bit 31 is well defined.
constexpr int32_t Bit(int32_t id) { return static_cast<int32_t>(1u << (static_cast<uint32_t>(id) % 32u)); }
}  // namespace

const std::array<std::array<int32_t, 6>, GameView::ID_COUNT>& GameView::TOUCHPARAMS() {
  static const std::array<std::array<int32_t, 6>, ID_COUNT> table = [] {
    std::array<std::array<int32_t, 6>, ID_COUNT> t{};
    // Kinds without a row of their own get no margin, but still take part in splitting and are
    // clipped to the screen.
    for (auto& row : t) row = {0, 0, 0, 0, 1, 1};
    t[ID_DLGPAGE] = {120, 120, 120, 20, 1, 1};
    t[ID_DLGCMD] = {31, 31, 18, 18, 1, 1};
    t[ID_DLGSEL] = t[ID_DLGSEL2] = t[ID_DLGSEL3] = {16, 16, 8, 8, 1, 1};
    t[ID_KEYCLICK] = {0, 0, 0, 0, 0, 1};
    t[ID_SUBMENU] = t[ID_MAINMENU] = {40, 40, 10, 10, 1, 1};
    t[ID_LIST] = {240, 240, 10, 10, 1, 1};
    // The negative right margin pulls that edge in: a list at x 100 with width 100 is touchable
    // from 20 to 190.
    t[ID_SLIST] = {80, -10, 3, 3, 1, 1};
    t[ID_VSCROLLBAR] = t[ID_VSCROLLBAR2] = t[ID_VSCROLLBAR3] = {20, 40, 0, 0, 0, 1};
    t[ID_VSCROLLBTN] = {0, 0, 0, 0, 0, 0};
    t[ID_UNMARKER] = t[ID_CAMERA] = {0, 0, 0, 0, 0, 1};
    t[ID_TRACKBAR] = {0, 0, 0, 0, 0, 0};
    t[ID_BUILD_ASSIST_BTN] = {10, 10, 10, 10, 1, 1};
    return t;
  }();
  return table;
}

std::shared_ptr<GameView> GameView::GetInstance() {
  auto& slot = GameViewSlot();
  if (!slot) slot = std::make_shared<GameView>();
  return slot;
}

std::shared_ptr<GameView> GameView::PeekInstance() { return GameViewSlot(); }

GameView::GameView() {
  delayPaintBuffer_.reserve(16);
  SetScaleRatio(stage::ui::IApplication::GetScaleRatio(false));
  font_ = std::make_shared<stage::ui::Font>();
}

GameView::~GameView() = default;

void GameView::Load(stage::util::JarInflater& jar) {
  for (size_t i = 0; i < FILENAMES.size(); ++i) {
    // The try block sits inside the loop so that one picture that fails to load does not stop the
    // next from loading.
    try {
      if (jar.GetSize(FILENAMES[i]) == -1) continue;
      const ByteArray data = jar.GetData(FILENAMES[i]);
      if (data == nullptr) continue;
      images_[i] = Image::Load(data, Image::Format::Default, Image::Filter::Default);
    } catch (const Exception&) {
      // A damaged picture leaves its slot empty; the controls then draw nothing.
    }
  }
}

int32_t GameView::GetSideSoftWidth() {
  const auto pad = GamePad::PeekInstance();
  if (!pad || pad->GetMode() != GamePad::MODE_OVERLAP) return 0;
  // Converts 82 units at the pad's scale into this view's units: pad scale 100 and view scale 50
  // give 164. The 0.01 keeps a float result just under a whole number from losing a unit.
  return game::ScreenInt(pad->GetScaleRatio() * 82.0f / GetScaleRatio() + 0.01f);
}

// ---------------------------------------------------------------------------
// Registration

TouchComponentRef GameView::AddTouch(int32_t id, int32_t value, const OptionRef& opt) {
  auto v = GetInstance();
  // With no Graphics nothing is drawn and no origin is added; the rectangle is the whole game
  // area.
  return v->_addTouch(nullptr, id, 0, 0, v->GetGameWidth(), v->GetGameHeight(), value, opt);
}

TouchComponentRef GameView::AddTouch(Graphics& g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value,
                                     const OptionRef& opt) {
  return GetInstance()->_addTouch(&g, id, x, y, w, h, value, opt);
}

TouchComponentRef GameView::AddTouch(Graphics& g, int32_t id, const ImageRef& img, int32_t x, int32_t y, int32_t u,
                                     int32_t v, int32_t w, int32_t h, int32_t value, const OptionRef& opt) {
  if (img)
    g.DrawImage(img, static_cast<float>(x), static_cast<float>(y), static_cast<float>(u), static_cast<float>(v),
                static_cast<float>(w), static_cast<float>(h));
  TouchComponentRef c = GetInstance()->_addTouch(&g, id, x, y, w, h, value, opt);
  // Replaces the paint position set by _addTouch with the picture's own. The origin can be read
  // here because _addTouch has restored it by the time it returns.
  if (c) c->SetPaint(x + g.GetOriginX(), y + g.GetOriginY());
  return c;
}

// Takes the touch rectangle from the frame's bounding rectangle. Arrow kinds use only its centre:
// a texture is drawn there instead, and the touch area follows the texture's size.
TouchComponentRef GameView::AddTouch(Graphics& g, int32_t id, int32_t x, int32_t y, const stage::ui::Seb& seb,
                                     int32_t frame, int32_t value, const OptionRef& opt) {
  auto view = GetInstance();
  const auto& r = seb.GetBoundingRect(frame);
  const int32_t rx = r[0], ry = r[1], rw = r[2], rh = r[3];
  const bool arrow =
      id == ID_DLGPAGE || id == ID_ARROW || id == ID_ARROWPRESS || id == ID_ARROWPRESS_L || id == ID_ARROWPRESS_R;
  TouchComponentRef c;
  if (arrow) {
    const bool left = frame == 0 || frame == 3;
    int32_t image = left ? TEX_LEFT_ARW : TEX_RIGHT_ARW;
    // The enlarged arrows lie two entries after the normal ones, so 0 becomes 2 and 1 becomes 3
    // while the arrow is touched.
    if (view->CheckTouch(id, value)) image += 2;
    const auto ir = GetImageRect(image);
    const float ix = ir[0], iy = ir[1], iw = ir[2], ih = ir[3];
    // Moves the texture's centre onto the frame's centre. With ry 10, rh 20 and a texture of iy
    // -6, ih 15, y moves by 20 - 1.5 = 18.5 before conversion to an integer.
    y += game::ScreenInt(static_cast<float>(ry + rh / 2) - (iy + ih * 0.5f));
    x += game::ScreenInt(static_cast<float>(rx + rw / 2) - (ix + iw * 0.5f));
    int32_t tx = x + game::ScreenInt(ix), ty = y + game::ScreenInt(iy);
    int32_t tw = game::ScreenInt(iw), th = game::ScreenInt(ih);
    if (id == ID_ARROW || id == ID_ARROWPRESS || id == ID_ARROWPRESS_L || id == ID_ARROWPRESS_R) {
      const bool rightArrow = id == ID_ARROWPRESS_R || (!left && id != ID_ARROWPRESS_L);
      // The 40 extra units of width are shared unevenly: 30 go to the side the arrow points to and
      // 10 to the other. Height grows by 10 above and 10 below.
      tw += 40, th += 20, ty -= 10;
      tx -= rightArrow ? 10 : 30;
    }
    view->DrawImage(g, static_cast<float>(x), static_cast<float>(y), image);
    c = view->_addTouch(&g, id, tx, ty, tw, th, value, opt);
  } else {
    c = view->_addTouch(&g, id, x + rx, y + ry, rw, rh, value, opt);
  }
  if (c) c->SetPaint(x + g.GetOriginX(), y + g.GetOriginY(), frame);
  return c;
}

// Scroll bars need their count and visible rows, track bars their drag
// cells: without them a drag has nothing to work on.
bool GameView::HasRequiredArgs(int32_t id, const OptionRef& opt) {
  switch (id) {
    case ID_VSCROLLBAR:
    case ID_VSCROLLBAR2:
    case ID_VSCROLLBAR3:
      return opt && opt->args != nullptr && opt->args.Length() >= 2;
    case ID_TRACKBAR:
      // DrawControl reads dragCell[4] as the number of knob positions, hence at least five
      // entries.
      return opt && opt->dragCell != nullptr && opt->dragCell.Length() >= 5;
    default:
      return true;
  }
}

bool GameView::IsProcessingTopForm() {
  auto host = ScreenHostServices::Get();
  return host->CurrentForm() == host->TopForm();
}

// Returns null whenever nothing was registered, so callers must test the result. The control is
// drawn before the checks on form, flags and value, and therefore still appears when its touch is
// refused.
TouchComponentRef GameView::_addTouch(Graphics* g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                                      int32_t value, OptionRef opt) {
  if (id < 0 || id >= ID_COUNT) throw ArgumentOutOfRangeException(u"id");
  if (id == ID_DLGCMD) {
    if (!opt) opt = TouchOption::Create();
    opt->flag |= TouchOption::FLAG_SAME_ID;
  }
  if (!HasRequiredArgs(id, opt)) {
    stage::util::Log::Info(String::FromUtf8("GameView: a component of id " + std::to_string(id) +
                                            " without its bar or drag arguments was not registered"));
    return nullptr;
  }
  if (g) DrawControl(*g, id, x, y, w, h, value, opt);
  if (!IsProcessingTopForm()) return nullptr;
  if (opt && opt->Check(TouchOption::FLAG_CANCEL_COMPONENT)) return nullptr;
  if (value < 0 && stage::Config::PRINT) {
    ScreenHostServices::Get()->ReportInvalidTouchValue(value);
    return nullptr;
  }

  int32_t ox = 0, oy = 0;
  if (g) {
    ox = g->GetOriginX(), oy = g->GetOriginY();
    // From here on x and y include the origin, so the origin must be zero or the decorations would
    // be shifted twice. The guard below puts it back on every way out.
    g->SetOrigin(0, 0);
    x += ox, y += oy;
  }
  ScopeExit restoreOrigin([&] {
    if (g) g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy));
  });
  if (g && opt) DrawDecorations(*g, id, x, y, w, h, ox, oy, value, opt);
  // Comes after the decorations, so they are drawn even when touches are not being registered.
  if (!RegistTouch()) return nullptr;

  const auto& params = TOUCHPARAMS()[static_cast<size_t>(id)];
  // An option's own margins replace all four of the table's values, not single ones; a shorter
  // array is ignored.
  const bool ownMargin = opt && opt->margin != nullptr && opt->margin.Length() >= 4;
  auto margin = [&](int32_t i) { return ownMargin ? opt->margin[i] : params[static_cast<size_t>(i)]; };
  int32_t left = x - margin(TPARAM_LEFT), right = x + w + margin(TPARAM_RIGHT);
  int32_t top = y - margin(TPARAM_TOP), bottom = y + h + margin(TPARAM_BOTTOM);
  switch (id) {
    case ID_SUBMENU:
      // Drops the left margin when a main menu is present, which works only if the main menu was
      // registered earlier.
      if (GetComponentId(ID_MAINMENU)) left = x;
      break;
    case ID_SLIST:
      // The flag comes from the last scroll bar drawn, so the bar has to be added before its list.
      if (addScrollMargin_) right += 120;
      break;
    case ID_VSCROLLBAR:
    case ID_VSCROLLBAR2:
    case ID_VSCROLLBAR3:
      if (CheckFirstTouch(id, value)) {
        if (!opt) opt = TouchOption::Create();
        opt->flag |= TouchOption::FLAG_TOP_PRIORITY;
      } else {
        top -= 20, bottom += 20;
      }
      break;
    case ID_VSCROLLBTN:
      // Cuts the button back where it meets a dialog control. A button from 100 to 200 meeting a
      // control at 180 ends at 180 if its low value is 1; with low value 0 it starts at the
      // control's bottom edge instead.
      for (const TouchComponentRef& o : Components()) {
        if (o->id != ID_DLGCMD && o->id != ID_DLGSEL && o->id != ID_DLGSEL2) continue;
        if (!CheckHitRect(left, top, right - left, bottom - top, o->x, o->y, o->width, o->height)) continue;
        if ((value & 0xFFFF) == 1)
          bottom = o->y;
        else if ((value & 0xFFFF) == 0)
          top = o->y + o->height;
      }
      break;
    case ID_TRACKBAR:
      if (CheckFirstTouch(id, value)) {
        if (!opt) opt = TouchOption::Create();
        opt->flag |= TouchOption::FLAG_TOP_PRIORITY;
        // DrawControl has narrowed the bar to its knob, so only the knob can be grabbed; once
        // held, the whole screen follows the drag.
        left = 0, top = 0, right = GetGameWidth(), bottom = GetGameHeight();
      }
      break;
    default:
      break;
  }
  const float s = g ? g->GetScale() : GetScaleRatio();
  if (params[TPARAM_SCREEN] == 1 && !(opt && opt->Check(TouchOption::FLAG_CANCEL_SCREEN_LIMIT))) {
    // Scales are percentages, so the screen size is divided back into drawing units: 480 at scale
    // 150 gives 320.
    const int32_t sw = game::ScreenInt(static_cast<float>(GetWidth()) * 100.0f / s + 0.01f);
    const int32_t sh = game::ScreenInt(static_cast<float>(GetHeight()) * 100.0f / s + 0.01f);
    right = std::min(right, sw), left = std::max(left, 0);
    bottom = std::min(bottom, sh), top = std::max(top, 0);
  }
  int32_t width = right - left, height = bottom - top;
  // Converts from the scale used for drawing to the view's own. Only the distance from the origin
  // is scaled: with s 50, view scale 100, ox 20 and left 60, the new left is 20 + 0.5 * 40 = 40.
  if (s != GetScaleRatio()) {
    const float k = s / GetScaleRatio();
    left = ox + game::ScreenInt(k * static_cast<float>(left - ox));
    top = oy + game::ScreenInt(k * static_cast<float>(top - oy));
    width = game::ScreenInt(static_cast<float>(width) * k);
    height = game::ScreenInt(static_cast<float>(height) * k);
  }
  TouchComponentRef c = AddTouchComponent(id, left, top, width, height, value, opt);
  if (!c) return nullptr;
  c->SetPaint(x, y);
  SplitOverlaps(c);
  return c;
}

// Shares out the overlap between the new component and each registered one by changing both
// rectangles in place. Later passes of the loop see the new component as already trimmed.
void GameView::SplitOverlaps(const TouchComponentRef& added) {
  const auto& params = TOUCHPARAMS();
  auto mask = [&](const TouchComponent& c) {
    const bool collide = c.id >= 0 && c.id < ID_COUNT && params[static_cast<size_t>(c.id)][TPARAM_COLLISION] == 1;
    return (collide ? Bit(c.id) : 0) | (c.option ? c.option->collisionBits : 0);
  };
  TouchComponent& n = *added;
  const int32_t nMask = mask(n), nBit = Bit(n.id);
  const int32_t nPriority = n.GetPriority();
  for (const TouchComponentRef& ref : Components()) {
    if (ref.get() == added.get()) continue;
    TouchComponent& o = *ref;
    // It is enough for one of the two to name the other in its mask. Pairs of unequal priority are
    // left overlapping.
    if ((nMask & Bit(o.id)) == 0 && (mask(o) & nBit) == 0) continue;
    if (o.GetPriority() != nPriority) continue;
    if (!CheckHitRect(n.x, n.y, n.width, n.height, o.x, o.y, o.width, o.height)) continue;
    // The far edge of the one that starts first minus the start of the other.
    const int32_t dh = n.x <= o.x ? n.x + n.width - o.x : o.x + o.width - n.x;
    const int32_t dv = n.y <= o.y ? n.y + n.height - o.y : o.y + o.height - n.y;
    // Cuts along the thinner overlap, except that equal columns are not cut sideways by that test
    // and equal rows always are.
    const bool sideBySide = (dh < dv && (n.x != o.x || n.width != o.width)) || (n.y == o.y && n.height == o.height);
    if (sideBySide) {
      TouchComponent& l = n.x <= o.x ? n : o;
      TouchComponent& r = n.x <= o.x ? o : n;
      // The two halves add up to dh, so the edges meet even for odd overlaps. With spans 0 to 50
      // and 39 to 89, dh is 11: the left one loses 5, the right one starts 6 later, and both meet
      // at 45.
      l.width -= dh / 2;
      r.x += dh - dh / 2;
      r.width -= dh - dh / 2;
    } else {
      TouchComponent& u = n.y <= o.y ? n : o;
      TouchComponent& d = n.y <= o.y ? o : n;
      u.height -= dv / 2;
      d.y += dv - dv / 2;
      d.height -= dv - dv / 2;
    }
  }
}

// Runs with the caller's origin still set. The rectangle and option are passed by reference
// because bars rewrite them into the area to be touched.
void GameView::DrawControl(Graphics& g, int32_t id, int32_t& x, int32_t& y, int32_t& w, int32_t& h, int32_t value,
                           OptionRef& opt) {
  switch (id) {
    case ID_TRACKBAR: {
      g.SetColor(stage::ui::Graphics::GetColorOfRGB(30, 30, 30));
      const int32_t y0 = y + (h - 4) / 2;
      g.FillRect(static_cast<float>(x + 1), static_cast<float>(y0), static_cast<float>(w - 2), 4);
      g.FillRect(static_cast<float>(x), static_cast<float>(y0 + 1), static_cast<float>(w), 2);
      const int32_t n = opt->dragCell[4];
      // Avoids dividing by zero for a single position. A width of 202 with 5 positions gives steps
      // of 50, so value 3 puts the knob at x + 150.
      const int32_t step = n <= 1 ? 0 : (w - 2) / (n - 1);
      const int32_t knob = x + Get(value) * step;
      DrawImage(g, static_cast<float>(knob), static_cast<float>(y0 + 2), TEX_TRACK_BAR);
      x = knob - 15, w = 32;
      return;
    }
    case ID_PLUS:
    case ID_PLUS2:
      DrawImage(g, static_cast<float>(x + 15), static_cast<float>(y + h / 2),
                CheckTouch(id, value) ? TEX_PLUS_L : TEX_PLUS);
      return;
    case ID_MINUS:
    case ID_MINUS2:
      DrawImage(g, static_cast<float>(x + w - 15), static_cast<float>(y + h / 2),
                CheckTouch(id, value) ? TEX_MINUS_L : TEX_MINUS);
      return;
    case ID_NEXT:
      DrawImage(g, static_cast<float>(x + w / 2 + 1), static_cast<float>(y + h / 2),
                CheckTouch(id, value) ? TEX_RIGHT_ARW_L : TEX_RIGHT_ARW);
      return;
    case ID_PREV:
      DrawImage(g, static_cast<float>(x + w / 2), static_cast<float>(y + h / 2),
                CheckTouch(id, value) ? TEX_LEFT_ARW_L : TEX_LEFT_ARW);
      return;
    case ID_VSCROLLBAR:
    case ID_VSCROLLBAR2:
    case ID_VSCROLLBAR3: {
      const int32_t count = opt->args[0], visible = opt->args[1];
      // A list that fits entirely cannot be grabbed, which also keeps count - visible above zero
      // in the division below.
      const bool grab = visible < count && CheckFirstTouch(id, value);
      if (grab) ResetMarker();
      addScrollMargin_ = opt->Check(TouchOption::FLAG_SCROLL_BAR_ADD_MARGIN);
      if (id == ID_VSCROLLBAR3) return;
      const auto* thumb = DrawVerticalScroll(&g, x, y, w, h, Get(value), count - 1, visible, grab, id != ID_VSCROLLBAR);
      if (!thumb) return;
      const int32_t top = (*thumb)[0], length = (*thumb)[1];
      if (grab) {
        // Without the cancelled screen limit, the oversized rectangle set below would be clipped
        // back to the screen.
        opt->flag |= TouchOption::FLAG_MAX_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT;
        if (visible == 1) {
          opt->dragCell = Array<int32_t>{x + g.GetOriginX(), y + g.GetOriginY(), w, h, 0, count};
        } else {
          // The drag distance for one row: height 200, thumb 50, 40 rows and 10 visible give 150 /
          // 30 = 5. A result of zero or less becomes 1.
          const float grid = static_cast<float>(h - length) / static_cast<float>(count - visible);
          opt->dragGridH = grid > 0 ? grid : 1;
        }
        x = x - 30, w = 125;
        // The drag goes on wherever the finger moves.
        y = -1000;
        h = 2000;
      } else {
        // While not held, only the thumb is touchable, and _addTouch then widens its 5 units by
        // the margins.
        y = top;
        w = 5, h = length;
      }
      return;
    }
    default:
      return;
  }
}

void GameView::DrawDecorations(Graphics& g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t ox,
                               int32_t oy, int32_t value, const OptionRef& opt) {
  const int32_t saved = g.GetColor();
  ScopeExit restore([&] { g.SetColor(saved); });
  if (opt->Check(TouchOption::FLAG_MARKER) && markComponentKey_ == TouchComponent::GetKey(id, value) && !IsTouch())
    delayPaintBuffer_.push_back({0, x, y, w, h, game::ScreenInt(g.GetScale() * 100.0f)});
  // Four or more args give the highlight its own rectangle, relative to the origin; otherwise the
  // touch rectangle is filled.
  const bool hasArgs = opt->args != nullptr && opt->args.Length() >= 4;
  const float fx = hasArgs ? static_cast<float>(ox + opt->args[0]) : static_cast<float>(x);
  const float fy = hasArgs ? static_cast<float>(oy + opt->args[1]) : static_cast<float>(y);
  const float fw = hasArgs ? static_cast<float>(opt->args[2]) : static_cast<float>(w);
  const float fh = hasArgs ? static_cast<float>(opt->args[3]) : static_cast<float>(h);
  // A nonzero value that is already the current one gets no pulse. The low 16 bits are compared as
  // a signed number.
  if (opt->Check(TouchOption::FLAG_TOUCH_F_RECT) && (value == 0 || Get(value) != static_cast<int16_t>(value))) {
    // Half a sine wave over 45 frames at 4 degrees each: strength runs from 0 up to about 96 at
    // frame 22 and back, then repeats.
    const int32_t s = game::ScreenInt(std::sin((loopFrame_ % 45) * 4.0 * std::numbers::pi / 180.0) * 96.0);
    g.PushRenderMode(1, s, 255 - s);
    ScopeExit pop([&] { g.PopRenderMode(); });
    g.SetColor(stage::ui::Graphics::GetColorOfRGB(239, 154, 22));
    g.FillRect(fx, fy, fw, fh);
  }
  if (opt->Check(TouchOption::FLAG_TOUCH_RECT)) {
    // The frame shrinks by one unit on each side for 12 frames, then returns for the next 12,
    // which makes it blink.
    const int32_t i = (loopFrame_ / 12) % 2;
    g.SetColor(stage::ui::Graphics::GetColorOfRGB(239, 154, 22));
    g.DrawRect2(static_cast<float>(x + i), static_cast<float>(y + i), static_cast<float>(w - 2 * i),
                static_cast<float>(h - 2 * i));
  }
  if (opt->Check(TouchOption::FLAG_TOUCH_LIGHT) && CheckTouch(id, value)) {
    g.PushRenderMode(1, 64, 255);
    ScopeExit pop([&] { g.PopRenderMode(); });
    g.SetColor(stage::ui::Graphics::WHITE);
    g.FillRect(fx, fy, fw, fh);
  }
}

}  // namespace ardel::surface
