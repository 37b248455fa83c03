// The game view's handling of the touch events of the rectangles the top
// screen registered: first the top screen's own hook, then, by component
// id, canvas keys, touch values of the top screen, scroll and marker state.
#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/surfaces/TouchEffect.h"

namespace ardel::surface {

namespace {
using E = TouchEvent;
// The high half of a component's value names a touch value of the form; when it is empty, v is a
// plain key id. So 0x00020003 is high and 5 is not, while a negative v counts as high.
bool High(int32_t v) { return (v & ~0xFFFF) != 0; }
// Turns a key id into its bit: 5 gives 1 << 5 = 32. The remainder keeps the shift within 0 to 31,
// so 33 gives the same bit as 1, and the unsigned operand lets bit 31 be set without signed
// overflow.
int32_t Mask(int32_t v) { return static_cast<int32_t>(1u << (static_cast<uint32_t>(v) % 32u)); }
// The kinds whose value 0 stands for the select key.
int32_t SelectDefault(int32_t v) { return v == 0 ? GameView::KEYID_SELECT : v; }
std::shared_ptr<ScreenHostServices> DispatchHost() { return ScreenHostServices::Get(); }
}  // namespace

void GameView::OnTouchEvent(TouchEvent& e) {
  const auto top = ScreenHostServices::Get()->TopForm();
  // With no top form, or one that is not a MyFormBase, the cast gives null and the dispatch goes
  // on without the hook.
  if (auto* form = dynamic_cast<game::MyFormBase*>(top.get())) {
    // False from the hook ends the event here, so neither a key nor a touch value follows from it.
    if (!form->OnTouchEvent(e)) return;
  }
  // Events without a component still reach the hook, which is why this check comes after it.
  if (!e.component) return;
  const int32_t v = e.component->value;
  switch (e.component->id) {
    case ID_CUSTOM_1:
    case ID_KEYCLICK:
    case ID_PLUS:
    case ID_MINUS:
      // The value 0 has to be replaced before the handler sees it, because Mask(0) would otherwise
      // name bit 0.
      return OnTouchKeyClick(e.type, SelectDefault(v), e);
    case ID_KEYPRESS:
      return OnTouchKeyPress(e.type, SelectDefault(v), e);
    case ID_KEYDOWN:
      return OnTouchKeyDown(e.type, SelectDefault(v), e);
    case ID_KEYUP:
      return OnTouchKeyUp(e.type, SelectDefault(v), e);
    case ID_KEYENTER:
      return OnTouchKeyRepeat(e.type, SelectDefault(v), e);
    case ID_DLGCMD:
    case ID_SUBMENU:
      // The dialog kinds pass v on unchanged: it names a touch value here, and a 0 must not turn
      // into a key id.
      return OnTouchDlgCmd(e.type, v, e);
    case ID_DLGSEL:
    case ID_LIST:
    case ID_SLIST:
      return OnTouchDlgSel(e.type, v, e);
    case ID_DLGSEL2:
      return OnTouchDlgSel2(e.type, v, e);
    case ID_DLGSEL3:
      return OnTouchDlgSel3(e.type, v, e);
    case ID_PLUS2:
    case ID_MINUS2:
      return OnTouchKeyClick2(e.type, SelectDefault(v), e);
    case ID_OVER:
      return OnTouchOver(e.type, v, e);
    case ID_TRACKBAR:
      return OnTouchTrackBar(e.type, v, e);
    case ID_NEXT:
    case ID_PREV:
      return OnTouchNextPrev(e.type, SelectDefault(v), e);
    case ID_DLGPAGE:
    case ID_ARROW:
      return OnTouchDlgPage(e.type, v, e);
    case ID_ARROWPRESS:
    case ID_ARROWPRESS_L:
    case ID_ARROWPRESS_R:
      return OnTouchArrowPress(e.type, SelectDefault(v), e);
    case ID_VSCROLLBAR:
    case ID_VSCROLLBAR2:
    case ID_VSCROLLBAR3:
      return OnTouchVScrollBar(e.type, v, e);
    case ID_VSCROLLBTN:
      return OnTouchVScrollButton(e.type, v, e);
    case ID_UNMARKER:
      return OnTouchUnMarker(e.type, v, e);
    default:
      return;
  }
}

void GameView::OnTouchKeyClick(int32_t type, int32_t v, TouchEvent& e) {
  if (type != E::TYPE_CLICK) return;
  // Both branches depend on the same test: a high v changes the form's state, a low one goes out
  // as a key. A key listed in the component's option replaces the bit made from v.
  if (High(v))
    Set(v, e.component);
  else
    DispatchHost()->KeyClick(GetKey(e.component, Mask(v)));
}

// Holds the key from touch-down until the touch is lost or cancelled; TYPE_UP has no effect here,
// unlike in OnTouchKeyDown. A high v is set once at touch-down and has no key to release.
void GameView::OnTouchKeyPress(int32_t type, int32_t v, TouchEvent& e) {
  if (type == E::TYPE_DOWN) {
    if (High(v))
      Set(v, e.component);
    else
      DispatchHost()->KeyDown(GetKey(e.component, Mask(v)), false);
  } else if ((type == E::TYPE_LOST || type == E::TYPE_CANCEL) && !High(v)) {
    DispatchHost()->KeyUp(GetKey(e.component, Mask(v)));
  }
}

// A press at touch-down. The key is released again when the finger lifts,
// leaves or the touch is cancelled, so it never stays held (and repeating).
void GameView::OnTouchKeyDown(int32_t type, int32_t v, TouchEvent& e) {
  if (type == E::TYPE_DOWN) {
    if (High(v))
      Set(v, e.component);
    else
      DispatchHost()->KeyDown(GetKey(e.component, Mask(v)), true);
  } else if ((type == E::TYPE_UP || type == E::TYPE_LOST || type == E::TYPE_CANCEL) && !High(v)) {
    // GetKey gets the same arguments as at touch-down, so the key released is the one that was
    // pressed, even when the component's option supplies it.
    DispatchHost()->KeyUp(GetKey(e.component, Mask(v)));
  }
}

// A press on release: a click (press and release at once), so the key does
// not stay held.
void GameView::OnTouchKeyUp(int32_t type, int32_t v, TouchEvent& e) {
  if (type != E::TYPE_UP) return;
  if (High(v))
    Set(v, e.component);
  else
    DispatchHost()->KeyClick(GetKey(e.component, Mask(v)));
}

// Presses once at touch-down, then repeats while TYPE_ON events keep coming, after a delay counted
// in steps of at least 34 ms. prevPressTime_ and pressCount_ belong to the view, so one repeat
// runs at a time.
void GameView::OnTouchKeyRepeat(int32_t type, int32_t v, TouchEvent& e) {
  auto press = [&] {
    if (High(v))
      Set(v, e.component);
    else
      DispatchHost()->KeyDown(GetKey(e.component, Mask(v)), false);
  };
  if (type == E::TYPE_DOWN) {
    prevPressTime_ = DispatchHost()->NowMillis();
    pressCount_ = 0;
    press();
  } else if (type == E::TYPE_ON) {
    const int64_t now = DispatchHost()->NowMillis();
    // Events that come too early are dropped without moving prevPressTime_. With events 20 ms
    // apart, the one at 20 ms is skipped and the one at 40 ms counts as a step.
    if (now - prevPressTime_ < 34) return;
    prevPressTime_ = now;
    pressCount_ = game::NextCount(pressCount_);
    // The first steps are the delay before repeating. Count 11 passes the limit but is odd, so 12
    // gives the first repeat, 13 none and 14 the next.
    if (pressCount_ >= 11 && pressCount_ % 2 == 0) press();
  } else if ((type == E::TYPE_LOST || type == E::TYPE_CANCEL) && !High(v)) {
    DispatchHost()->KeyUp(GetKey(e.component, Mask(v)));
  }
}

// Entering the component sets the value, and lifting the finger sets it and confirms with a key.
// Set comes first so that the form already holds the new value when the key goes out.
void GameView::OnTouchDlgCmd(int32_t type, int32_t v, TouchEvent& e) {
  if (type != E::TYPE_UP && type != E::TYPE_ENTER) return;
  Set(v, e.component);
  if (type == E::TYPE_UP) DispatchHost()->KeyClick(GetKey(e.component, KEY_SELECT));
}

void GameView::OnTouchDlgSel(int32_t type, int32_t v, TouchEvent& e) {
  if (type != E::TYPE_UP && type != E::TYPE_ENTER) return;
  Set(v, e.component);
  if (type != E::TYPE_UP) return;
  const auto& c = e.component;
  // A component with the marker flag needs two releases. If its key is 7 and another key is
  // marked, the first release stores 7 and returns; the second finds 7 already marked and goes on
  // to the key click. OnTouchUnMarker can clear the mark in between.
  if (c->Check(TouchOption::FLAG_MARKER) && markComponentKey_ != c->GetKey()) {
    markComponentKey_ = c->GetKey();
    return;
  }
  DispatchHost()->KeyClick(GetKey(c, KEY_SELECT));
}

// Changes the selection without sending a key, so confirming it has to come from elsewhere.
void GameView::OnTouchDlgSel2(int32_t type, int32_t v, TouchEvent& e) {
  if (type == E::TYPE_UP || type == E::TYPE_ENTER) Set(v, e.component);
}

void GameView::OnTouchDlgSel3(int32_t type, int32_t v, TouchEvent& e) {
  if (type != E::TYPE_UP) return;
  // The first release selects and a release on the item already selected confirms it. Get ignores
  // the low half of v, so for 0x00020003 the value stored under 0x00020000 is compared with 3. The
  // signed cast lets a low half of 0xFFFF match a stored -1.
  if (Get(v) != static_cast<int16_t>(v))
    Set(v, e.component);
  else
    DispatchHost()->KeyClick(GetKey(e.component, KEY_SELECT));
}

// Stays with the touch value whatever v is; unlike OnTouchKeyClick it has no key branch.
void GameView::OnTouchKeyClick2(int32_t type, int32_t v, TouchEvent& e) {
  if (type == E::TYPE_CLICK) Set(v, e.component);
}

void GameView::OnTouchOver(int32_t type, int32_t v, TouchEvent& e) {
  if (type == E::TYPE_ON) Set(v, e.component);
}

void GameView::OnTouchTrackBar(int32_t type, int32_t v, TouchEvent& e) {
  // e.dx is stored as the new value itself and is not added to the old one.
  if (type == E::TYPE_CELL_DRAG) Set(v, e.dx, e.component);
}

void GameView::OnTouchNextPrev(int32_t type, int32_t v, TouchEvent& e) {
  if (type == E::TYPE_ON) {
    if (High(v))
      Set(v, e.component);
    else
      DispatchHost()->KeyDown(Mask(v), true);
  } else if ((type == E::TYPE_LOST || type == E::TYPE_CANCEL) && !High(v)) {
    DispatchHost()->KeyUp(Mask(v));
  }
}

void GameView::OnTouchDlgPage(int32_t type, int32_t v, TouchEvent& e) {
  const auto& c = e.component;
  if (type == E::TYPE_DOWN) {
    DispatchHost()->KeyDown(GetKey(c, Mask(v)), true);
    // The painted frame picks the arrow picture, while the key id picks the direction it flies in:
    // -10 for left, 10 otherwise.
    TouchEffect* fx = AddEffect(0, c->paintX, c->paintY, c->paintFrame == 3 ? TEX_LEFT_ARW_L : TEX_RIGHT_ARW_L, c);
    fx->vx_ = v == KEYID_LEFT ? -10.0f : 10.0f;
  } else if (type == E::TYPE_LOST || type == E::TYPE_CANCEL) {
    DispatchHost()->KeyUp(GetKey(c, Mask(v)));
  }
}

void GameView::OnTouchArrowPress(int32_t type, int32_t v, TouchEvent& e) {
  const auto& c = e.component;
  const int32_t id = c->id;
  if (type == E::TYPE_DOWN) {
    // A high v sets its touch value, and the _L and _R kinds also hold the left or right key. The
    // release branch below must mirror this choice, or a key would stay held.
    if (High(v)) {
      Set(v, c);
      if (id == ID_ARROWPRESS_L) DispatchHost()->KeyDown(GetKey(c, KEY_LEFT), true);
      if (id == ID_ARROWPRESS_R) DispatchHost()->KeyDown(GetKey(c, KEY_RIGHT), true);
    } else {
      DispatchHost()->KeyDown(GetKey(c, Mask(v)), true);
    }
  } else if (type == E::TYPE_CLICK) {
    // Frames 0 and 3 count as left arrows and the others as right ones.
    const bool right = c->paintFrame != 0 && c->paintFrame != 3;
    TouchEffect* fx = AddEffect(0, c->paintX, c->paintY, right ? TEX_RIGHT_ARW_L : TEX_LEFT_ARW_L, c);
    // The two tests joined by || form the whole condition, so either the left key id or the _L
    // kind sends the effect to the left.
    fx->vx_ = v == KEYID_LEFT || id == ID_ARROWPRESS_L ? -10.0f : 10.0f;
  } else if (type == E::TYPE_LOST || type == E::TYPE_CANCEL) {
    if (High(v)) {
      if (id == ID_ARROWPRESS_L) DispatchHost()->KeyUp(GetKey(c, KEY_LEFT));
      if (id == ID_ARROWPRESS_R) DispatchHost()->KeyUp(GetKey(c, KEY_RIGHT));
    } else {
      DispatchHost()->KeyUp(GetKey(c, Mask(v)));
    }
  }
}

// Scrolls a list whose option args hold the item count, the visible count and, optionally, a
// linked touch value for the selected item. Fewer than two args leave nothing to scroll by.
void GameView::OnTouchVScrollBar(int32_t type, int32_t v, TouchEvent& e) {
  const auto& c = e.component;
  if (!c->option || c->option->args == nullptr || c->option->args.Length() < 2) return;
  if (type != E::TYPE_GRID_DRAG && type != E::TYPE_CELL_DRAG) return;
  const int32_t old = Get(v);
  // A grid drag moves relative to the old position, while a cell drag gives the position itself.
  const int32_t target = type == E::TYPE_GRID_DRAG ? old + e.dy : e.dy;
  if (target == 0x7FFFFFFF) return;
  const Array<int32_t>& args = c->option->args;
  const int32_t count = args[0], visible = args[1];
  // The clamp to 0 comes last, so a list with fewer items than visible rows stays at 0 and does
  // not go negative. With 20 items, 5 visible, position 3 and a drag of 4, the result is 7; the
  // highest possible is 15.
  const int32_t now = std::max(0, std::min(count - visible, target));
  if (now == old) return;
  Set(v, now, c);
  const int32_t linked = args.Length() >= 3 ? args[2] : -1;
  if (linked == -1) return;
  const int32_t d = now - old;
  // The selection moves along with the list. For d = 4 a linked 10 becomes 14, held within 0 to
  // count - 1; for ID_VSCROLLBAR2 it moves two per step, to 18, and is bounded at 0 alone.
  const int32_t x =
      c->id == ID_VSCROLLBAR2 ? std::max(0, Get(linked) + 2 * d) : std::min(std::max(0, Get(linked) + d), count - 1);
  Set(linked, x, c);
}

// Moves the linked selection by one item at each TYPE_ON event and then scrolls just far enough to
// show it. The low half of v gives the direction, 1 for down and 0 for up, as EndTouchRegist
// registers the two buttons.
void GameView::OnTouchVScrollButton(int32_t type, int32_t v, TouchEvent& e) {
  const auto& c = e.component;
  if (type != E::TYPE_ON) return;
  if (!c->option || c->option->args == nullptr || c->option->args.Length() != 3 || c->option->args[2] == -1) return;
  const int32_t count = c->option->args[0], visible = c->option->args[1], linked = c->option->args[2];
  if ((v & 0xFFFF) == 1) {
    if (Get(linked) < count - 1) Set(linked, Get(linked) + 1, c);
  } else if ((v & 0xFFFF) == 0) {
    if (Get(linked) > 0) Set(linked, Get(linked) - 1, c);
  }
  int32_t t = Get(v);
  const int32_t item = Get(linked);
  // With 5 visible, position 3 and the selection moved to 8, the window 3 to 7 misses it, so t
  // becomes 8 - 5 + 1 = 4. The loop below then pulls t back while the window would reach past the
  // last item.
  if (item >= visible + t) t = item - visible + 1;
  if (item < t) t = item;
  while (t > 0 && count < visible + t) --t;
  if (t != Get(v)) Set(v, t, c);
}

// Handles the screen-wide component that EndTouchRegist adds while a marker component is
// registered. It clears the marker when a touch goes somewhere other than the marked component.
void GameView::OnTouchUnMarker(int32_t type, int32_t v, TouchEvent& e) {
  (void)v, (void)e;
  auto barEvent = [this](int32_t t) {
    // Using a scroll bar must not lose the marker, so the release and touch-down cases ask this
    // first.
    return GetTouchEventId(ID_VSCROLLBAR, t) || GetTouchEventId(ID_VSCROLLBAR2, t) ||
           GetTouchEventId(ID_VSCROLLBAR3, t);
  };
  if (type == E::TYPE_DRAG) {
    if (markComponentKey_ != -1 && !GetTouchEventKey(markComponentKey_, E::TYPE_DRAG)) ResetMarker();
  } else if (type == E::TYPE_UP) {
    if (markComponentKey_ == -1 || barEvent(E::TYPE_UP)) return;
    if (!GetTouchEventKey(markComponentKey_, E::TYPE_UP)) ResetMarker();
  } else if (type == E::TYPE_DOWN) {
    // The marker's fading starts again at each touch-down, even one on a scroll bar that leaves
    // the marker in place.
    markComponentFrame_ = 0;
    if (barEvent(E::TYPE_DOWN)) return;
    if (markComponentKey_ == -1 || !GetTouchEventKey(markComponentKey_, E::TYPE_DOWN)) ResetMarker();
  }
}

}  // namespace ardel::surface
