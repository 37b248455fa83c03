// A surface's registration window, pointer recording, pinch tracking,
// delivery of a pass's events and the queries screens make.
#include "framework/form/surface/SurfaceBase.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/app/Canvas.h"
#include "framework/app/services/PointerHostServices.h"
#include "framework/base/Arith.h"
#include "framework/base/ScopeExit.h"
#include "framework/form/FormManagerBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/component/UIComponent.h"

namespace ardel::stage::surface {

namespace {

// Distance between the two pinch fingers, or -1 while either slot is empty (its third entry, the
// id, is -1). Fingers at (10, 20) and (40, 60) give 50. The differences are taken in double, so
// far-apart coordinates can't overflow an int.
int32_t PinchLength(const std::array<std::array<int32_t, 3>, 2>& p) {
  if (p[0][2] == -1 || p[1][2] == -1) return -1;
  const double dx = static_cast<double>(p[0][0]) - p[1][0];
  const double dy = static_cast<double>(p[0][1]) - p[1][1];
  return ToInt(std::sqrt(dx * dx + dy * dy));
}

}  // namespace

// Refills the record in place. assign keeps the vectors' capacity, so a record that is used again
// and again, such as receiveTmp_, stops allocating once it has held the largest pointer count.
void SurfaceBase::MotionEventRecord::Copy(const MotionEvent& e, int32_t touchOffset) {
  action = e.GetAction();
  const int32_t n = e.GetPointerCount();
  // Positions missing for some pointers read as 0.
  const int32_t posCount = e.pointerPos == nullptr ? 0 : e.pointerPos.Length() / 2;
  x = posCount > 0 ? e.GetX() : 0;
  y = posCount > 0 ? e.GetY() : 0;
  // Only the primary y gets the offset. pointerPos below keeps the raw positions, and UpdatePinch
  // adds the offset to them itself; adding it here as well would shift a pinch twice.
  if (!e.IsMousePointer()) y += static_cast<float>(touchOffset);
  deltaX = e.GetDeltaX();
  deltaY = e.GetDeltaY();
  deltaTime = e.GetDeltaTime();
  pointerCount = n;
  pointerIds.assign(static_cast<size_t>(n), 0);
  // Positions take two entries per pointer and deltas three (x, y, time): pointer 1 has its
  // position at 2 and 3 and its deltas at 3, 4 and 5.
  pointerPos.assign(static_cast<size_t>(2 * n), 0.0f);
  pointerDelta.assign(static_cast<size_t>(3 * n), 0.0f);
  for (int32_t i = 0; i < n; ++i) {
    pointerIds[static_cast<size_t>(i)] = e.GetPointerId(i);
    if (i < posCount) {
      pointerPos[static_cast<size_t>(2 * i)] = e.GetX(i);
      pointerPos[static_cast<size_t>(2 * i + 1)] = e.GetY(i);
    }
    pointerDelta[static_cast<size_t>(3 * i)] = e.GetDeltaX(i);
    pointerDelta[static_cast<size_t>(3 * i + 1)] = e.GetDeltaY(i);
    pointerDelta[static_cast<size_t>(3 * i + 2)] = e.GetDeltaTime(i);
  }
  isMousePointer = e.IsMousePointer();
  isRightClick = e.isRightClick;
}

SurfaceBase::SurfaceBase() = default;
SurfaceBase::~SurfaceBase() = default;

// ---- registration ----

void SurfaceBase::BeginTouchRegist(Graphics& g) {
  (void)g;
  // Frees the pooled rectangles that nobody counts as held, then locks again those still reachable
  // from the registered list or from a touch point. AddTouchComponent overwrites unlocked ones, so
  // a rectangle missed here would change its id and bounds under a finger that is still pressing
  // it.
  for (const TouchComponentRef& c : componentBuffer_) {
    if (c->hasCount < 1) c->isLock = false;
  }
  componentCursor_ = 0;
  // A touch point may carry no rectangle, hence the null test. The option is locked together with
  // its rectangle.
  auto hold = [](const TouchComponentRef& c) {
    if (!c) return;
    c->isLock = true;
    if (c->option) c->option->Lock = true;
  };
  for (const TouchComponentRef& c : components_) hold(c);
  for (const TouchPointRef& p : startTouchList_) hold(p->component);
  for (const TouchPointRef& p : lastTouchList_) hold(p->component);
  registTouch_ = true;
}

// Registration is allowed inside the window, and also outside it while the current Graphics is
// some other one than the canvas's own. With no current Graphics the answer is no.
bool SurfaceBase::RegistTouch() const {
  if (registTouch_) return true;
  Graphics* current = Graphics::GetCurrent();
  if (!current) return false;
  return current != ui::Canvas::GetInstance()->GetGraphicsInstance().get();
}

TouchComponentRef SurfaceBase::AddTouchComponent(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height,
                                                 int32_t value, const TouchOption::Ref& givenOption) {
  TouchOption::Ref option = givenOption;
  // The scroll background gets its arguments rewritten to {unit, horizontal}, the form OnScrollBg
  // reads. The unit stays in args[0], so an option object that the caller passes again next frame
  // keeps its unit. A rectangle wider than it is high is horizontal.
  if (id == scrollBgComponent_) {
    const int32_t unit = option && option->args != nullptr && option->args.Length() > 0 ? option->args[0] : 1;
    if (!option) option = std::make_shared<TouchOption>();
    option->args = Array<int32_t>{unit, height < width ? 1 : 0};
    // While touch_ is set the caller still gets a filled rectangle, but it comes neither from the
    // pool nor goes into components_, so it can't receive a hit or disturb the registered ones.
    if (touch_) {
      auto loose = std::make_shared<TouchComponent>();
      loose->surface_ = this;
      loose->id = id, loose->x = x, loose->y = y, loose->width = width, loose->height = height;
      loose->value = value, loose->option = option, loose->isLock = true;
      loose->component = TouchComponent::CurrentComponent();
      return loose;
    }
    // Lines the background up with the bar across the scroll direction: a vertical one takes the
    // bar's x and width, a horizontal one its y and height. The bar is found only if it is in
    // components_ already, so it has to be registered before its background.
    if (TouchComponentRef bar = GetScrollBarComponent()) {
      if (width < height) {
        x = bar->x, width = bar->width;
      } else {
        y = bar->y, height = bar->height;
      }
    }
  }
  if (!RegistTouch()) return nullptr;
  // Skips rectangles that are still held. The cursor moves forward only, so one registration
  // window goes through the pool once; BeginTouchRegist sets it back to 0.
  while (componentCursor_ < componentBuffer_.size() && componentBuffer_[componentCursor_]->isLock) {
    ++componentCursor_;
  }
  TouchComponentRef c;
  if (componentCursor_ < componentBuffer_.size()) {
    c = componentBuffer_[componentCursor_];
    c->Init();
  } else {
    c = std::make_shared<TouchComponent>();
    componentBuffer_.push_back(c);
  }
  ++componentCursor_;
  // A stretch area changes the horizontal axis alone. With scale 0.5 and origin 100, x 40 and
  // width 60 become 120 and 30; y and height stay as given.
  if (const auto& sa = Graphics::GetStretchArea()) {
    x = ToInt(sa->scale * static_cast<float>(x) + static_cast<float>(sa->x));
    width = ToInt(sa->scale * static_cast<float>(width));
  }
  c->surface_ = this;
  c->id = id, c->x = x, c->y = y, c->width = width, c->height = height, c->value = value;
  c->option = option;
  c->component = TouchComponent::CurrentComponent();
  // Locked at once, so that no later registration takes the same object, even when
  // CanRegistComponent keeps it out of components_.
  c->isLock = true;
  AddTouchComponent(c);
  return c;
}

TouchComponentRef SurfaceBase::AddTouchComponent(const TouchComponentRef& rectangle) {
  if (!RegistTouch()) return nullptr;
  if (CanRegistComponent()) components_.push_back(rectangle);
  return rectangle;
}

// Compares keys, not objects: another rectangle with the same id and value counts as registered.
bool SurfaceBase::ExistTouchComponent(const TouchComponent& rectangle) const {
  return static_cast<bool>(RegisteredWithKey(rectangle.GetKey()));
}

// Keys may repeat; the rectangle registered first wins. A linear search, as the list is rebuilt in
// drawing order.
TouchComponentRef SurfaceBase::RegisteredWithKey(int64_t key) const {
  for (const TouchComponentRef& c : components_) {
    if (c->GetKey() == key) return c;
  }
  return nullptr;
}

TouchComponentRef SurfaceBase::GetComponent(int32_t id, int32_t value) const {
  return RegisteredWithKey(TouchComponent::GetKey(id, value));
}

// Ignores the value: with several rectangles of one id, the first registered is returned.
TouchComponentRef SurfaceBase::GetComponentId(int32_t id) const {
  for (const TouchComponentRef& c : components_) {
    if (c->id == id) return c;
  }
  return nullptr;
}

// The outer loop runs over the registered rectangles, so with several bars on screen the
// registration order decides, not the order of the ids in scrollBarComponents_.
TouchComponentRef SurfaceBase::GetScrollBarComponent() const {
  if (scrollBarComponents_ == nullptr) return nullptr;
  for (const TouchComponentRef& c : components_) {
    for (int32_t id : scrollBarComponents_) {
      if (c->id == id) return c;
    }
  }
  return nullptr;
}

// ---- drawing ----

void SurfaceBase::OnDraw(Graphics& g) {
  graphics_ = &g;
  windowsScaleBackup_.clear();
  windowsScaleGraphics_.clear();
  // Runs however Draw ends, by an exception too, so graphics_ can't outlive the Graphics it points
  // to and a window that Draw left open doesn't carry over to the next frame.
  ScopeExit done{[this] {
    graphics_ = nullptr;
    windowsScaleBackup_.clear();
    windowsScaleGraphics_.clear();
  }};
  Draw(g);
}

// ---- input ----

void SurfaceBase::OnReceiveTouchEvent(const MotionEvent& e) {
  // Guards receiveTmp_, which is shared by all callers. The overload below takes receiveLock2_
  // while this one is held, so the order is always lock 1, then lock 2.
  std::lock_guard<std::mutex> hold(receiveLock1_);
  receiveTmp_.Copy(e, GetTouchOffset());
  OnReceiveTouchEvent(receiveTmp_);
}

void SurfaceBase::OnReceiveTouchEvent(const MotionEventRecord& r) {
  std::lock_guard<std::mutex> hold(receiveLock2_);
  // During a pass the event is only queued, because start_ and last_ must not change while they
  // are being evaluated; FinishPass replays the queue. delay_ grows but isn't shrunk here, and
  // delayNum_ tells how many of its records count.
  if (lock_) {
    if (static_cast<size_t>(delayNum_) >= delay_.size()) delay_.resize(static_cast<size_t>(delayNum_) + 1);
    delay_[static_cast<size_t>(delayNum_++)].Copy(r);
    return;
  }
  // Between two passes start_ keeps the first event and last_ the newest. Of events A, B and C, B
  // is overwritten, so a pass sees A and C. The pinch tracker runs on each event and doesn't lose
  // the middle ones.
  if (start_.IsEmpty()) start_.Copy(r);
  last_.Copy(r);
  if (multiTouchEnable_) UpdatePinch(r);
}

// Rebuilds both finger slots from this event and compares their distance with the one before it. A
// pinch runs as long as both slots are filled in consecutive events.
void SurfaceBase::UpdatePinch(const MotionEventRecord& r) {
  if (r.action == MotionEvent::ACTION_CANCEL || r.action == MotionEvent::ACTION_OUTSIDE) {
    pinchPointer_[0][2] = pinchPointer_[1][2] = -1;
    pinchDistance_ = 0;
    return;
  }
  // Has to be measured before the slots are emptied on the next line, or there would be no old
  // distance to compare with.
  const int32_t previous = PinchLength(pinchPointer_);
  pinchPointer_[0][2] = pinchPointer_[1][2] = -1;
  const int32_t offset = r.isMousePointer ? 0 : GetTouchOffset();
  for (int32_t i = 0; i < r.pointerCount && i < 2; ++i) {
    const int32_t id = r.pointerIds[static_cast<size_t>(i)];
    if (id > 1 || id < 0) continue;
    // A lifted finger is still listed in its own event, so it is skipped here. Action 6 drops id
    // 0; action 0x106 contains the bits of 6 as well and drops both ids. Either way a slot stays
    // at -1 and the pinch ends.
    if (id == 0 && (r.action & 6) == 6) continue;
    if (id == 1 && (r.action & 0x106) == 0x106) continue;
    if (static_cast<size_t>(2 * i + 1) >= r.pointerPos.size()) continue;
    pinchPointer_[static_cast<size_t>(i)] = {ToInt(r.pointerPos[static_cast<size_t>(2 * i)]),
                                             ToInt(r.pointerPos[static_cast<size_t>(2 * i + 1)]) + offset, id};
  }
  const int32_t now = PinchLength(pinchPointer_);
  // The differences add up to the change since the pinch began: distances of 100, 120 and 90 leave
  // 0, then 20, then -10.
  if (now != -1 && previous != -1) {
    pinchDistance_ += now - previous;
  } else if (now != -1) {
    // Both fingers are down for the first time. The start points are kept in screen coordinates
    // with the touch offset applied, not in surface coordinates.
    for (size_t k = 0; k < 2; ++k) pinchStartPoint_[k] = {pinchPointer_[k][0], pinchPointer_[k][1]};
    pinchStart_ = true;
    pinchDistance_ = 0;
  } else {
    pinchDistance_ = 0;
  }
}

// ---- delivery ----

void SurfaceBase::DeliverEvents() {
  FormRef top = form::FormManagerBase::GetInstance()->GetTopForm();
  OnTouchEventDelegate hook;
  // Walks from the newest hook to the oldest, so erasing one doesn't move those still to be
  // visited, and the latest hook of the top form wins. Hooks of finished forms are dropped here,
  // which also lets go of the form they hold.
  for (size_t i = touchEventHooks_.size(); i-- > 0;) {
    if (!touchEventHooks_[i].form_ || touchEventHooks_[i].form_->GetProcessMode() == form::FormModes::MODE_FINISH) {
      touchEventHooks_.erase(touchEventHooks_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // The delegate is copied, so a hook that unregisters itself while it runs doesn't destroy the
    // function being executed.
    if (!hook && top && touchEventHooks_[i].form_ == top) hook = touchEventHooks_[i].method_;
  }
  deliverNext_ = 0;
  while (deliverNext_ < touchEvents_.size()) {
    // The index moves on before the event is handled. A handler that calls the GetTouchEvent
    // queries therefore finds only the events still to come, not its own.
    TouchEventRef e = touchEvents_[deliverNext_++];
    if (e->component && e->component->option) {
      const TouchOption::Ref& o = e->component->option;
      // The order of precedence: a cancelling option drops the event, a rectangle's own handler
      // consumes it, then the hook may stop it, and only what remains reaches the surface. Events
      // without a rectangle start at the hook.
      if (o->Check(TouchOption::FLAG_CANCEL_TOUCH)) continue;
      if (o->onTouchEvent) {
        // Copied for the same reason as the hook: the handler may replace the option's delegate
        // while it runs.
        TouchOption::OnTouchEventDelegate handler = o->onTouchEvent;
        handler(*e);
        continue;
      }
    }
    if (hook && !hook(*e)) continue;
    // Swallows events until the next DOWN, LEAVE or CANCEL. That one clears the flag and is itself
    // delivered.
    if (touchCancelOnce) {
      if (e->type == TouchEvent::TYPE_DOWN || e->type == TouchEvent::TYPE_LEAVE || e->type == TouchEvent::TYPE_CANCEL) {
        touchCancelOnce = false;
      } else {
        continue;
      }
    }
    if (e->component && e->component->id == scrollBgComponent_) {
      OnScrollBg(*e);
    } else {
      OnTouchEvent(*e);
    }
  }
}

// Closes the pass: clears its events and input, lets new input in again and replays what was
// queued. The caller must not hold receiveLock2_, since each replayed record locks it and the
// mutex isn't recursive.
void SurfaceBase::FinishPass() {
  touchEvents_.clear();
  deliverNext_ = 0;
  // Kept for ProcessTouchDown, which needs a position even when no new input came in.
  if (!last_.IsEmpty()) last2_.Copy(last_);
  start_.Clear();
  last_.Clear();
  lock_ = false;
  clearTouchEvent_ = false;
  const int32_t queued = delayNum_;
  delayNum_ = 0;
  // Only the first `queued` records are current; those behind them are left from earlier passes.
  // The loop reads a copy, so a write to delay_ can't move the records under it. lock_ is already
  // false, so the replay fills start_ and last_ for the next pass.
  std::vector<MotionEventRecord> replay(delay_.begin(), delay_.begin() + queued);
  for (const MotionEventRecord& r : replay) OnReceiveTouchEvent(r);
  // The pressed id outlives the release by one pass: the first pass without a touch or left button
  // sets the flag, the next one resets the id to -1.
  if (delayEraseTouchDownComponentId_) {
    touchDownComponentId_ = -1;
    delayEraseTouchDownComponentId_ = false;
  } else if (touchDownComponentId_ != -1) {
    auto host = Service<ui::PointerHostServices>::Get();
    if (host->TouchCount() == 0 && !host->Mouse().left) delayEraseTouchDownComponentId_ = true;
  }
}

void SurfaceBase::OnScrollBg(TouchEvent& e) {
  // Only the press on the background scrolls. It must carry {unit, horizontal}, and the bar
  // {count, visible, type}; with fewer arguments nothing happens.
  if (e.type != TouchEvent::TYPE_DOWN || !e.component || !e.component->option) return;
  const TouchComponent& bg = *e.component;
  const Array<int32_t>& bgArgs = bg.option->args;
  if (bgArgs == nullptr || bgArgs.Length() < 2) return;
  const int32_t unit = bgArgs[0];
  const bool horizontal = bgArgs[1] != 0;
  TouchComponentRef bar = GetScrollBarComponent();
  if (!bar || !bar->option || bar->option->args == nullptr || bar->option->args.Length() < 3) return;
  const int32_t count = bar->option->args[0], visible = bar->option->args[1], type = bar->option->args[2];
  // The whole list is visible, so there is nothing to scroll. This also keeps the upper bound of
  // the clamp below from going negative.
  if (visible >= count) return;
  // Row under the finger, then the first visible row that centres it. With 40 rows, 10 visible and
  // a press 150 into a height of 300, along is 20 and pos is 20 - 5 = 15, within 0 to 30.
  const int32_t along = horizontal ? Div((e.x - bg.x) * count, bg.width) : Div((e.y - bg.y) * count, bg.height);
  const int32_t pos = std::clamp(along - visible / 2, 0, count - visible);
  FormRef top = form::FormManagerBase::GetInstance()->GetTopForm();
  // The bar's own component gets the value first; the top form gets it if there is no component or
  // the component doesn't take it.
  auto set = [&](int32_t t, int32_t v) {
    if (std::shared_ptr<ui::UIComponent> owner = bar->Component(); owner && owner->DoSetTouchValue(t, v)) return;
    if (top) top->SetTouchValue(t, v);
  };
  if (type != -1) {
    const int32_t t = type & ~0xFFFF;
    int32_t g = 0;
    const std::shared_ptr<ui::UIComponent> owner = bar->Component();
    TouchValue own = owner ? owner->DoGetTouchValue(t, 0) : TouchValue::Empty();
    if (own.Active) {
      g = own.Value;
    } else if (top) {
      g = top->GetTouchValue(t, 0);
    }
    // The value is moved only if it falls outside the rows now shown. With unit 3, pos 15 and 10
    // visible rows, 50 lies in 45 to 74 and stays, while 7 becomes 45 + 7 mod 3 = 46, keeping its
    // column. The limit of total - 1 covers a last row that is cut short.
    if (g < unit * pos || g >= unit * (visible + pos)) {
      const int32_t total = count * unit;
      int32_t h = std::min(unit * pos, total - 1) + Mod(g, unit);
      h = std::min(h, total - 1);
      set(t, h);
    }
  }
  set(bar->value & ~0xFFFF, pos);
  // Hands the press over to the bar, so that the same finger can go on dragging it.
  TouchDown(bar->id);
}

// ---- hooks, presses, clear ----

bool SurfaceBase::CanForceRegistTouch() {
  // Asks about the current form, whereas delivery and hooks go by the top form.
  return CanForceRegistTouch(form::FormManagerBase::GetInstance()->GetCurrentForm());
}

// A form may register several hooks; DeliverEvents uses the newest. The hook shares ownership of
// the form until it is unregistered or the form finishes.
void SurfaceBase::RegistTouchEventHook(const FormRef& form, OnTouchEventDelegate method) {
  touchEventHooks_.push_back(TouchEventHook{form, std::move(method)});
}

void SurfaceBase::UnregistTouchEventHook(const FormRef& form) {
  // Removes every hook of the form, backwards so that the remaining indices stay valid.
  for (size_t i = touchEventHooks_.size(); i-- > 0;) {
    if (touchEventHooks_[i].form_ == form)
      touchEventHooks_.erase(touchEventHooks_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void SurfaceBase::TouchDown(int32_t componentId) {
  // Takes a copy, because the pooled rectangle may be refilled before ProcessTouchDown uses it. An
  // id that isn't registered changes nothing, and a second call replaces a press still waiting.
  if (TouchComponentRef c = GetComponentId(componentId)) touchDownComponent_ = std::make_shared<TouchComponent>(*c);
}

void SurfaceBase::ProcessTouchDown() {
  if (!touchDownComponent_) return;
  std::array<int32_t, 2> at{0, 0};
  // The press is placed where the pointer is now, else where it was last seen, else at the point
  // (0, 0).
  if (!last_.IsEmpty()) {
    at = ToLocal(last_.x, last_.y);
  } else if (!last2_.IsEmpty()) {
    at = ToLocal(last2_.x, last2_.y);
  }
  TouchComponentRef c = std::move(touchDownComponent_);
  touchDownComponent_ = nullptr;
  // ENTER goes before DOWN, and the point joins startTouchList_, so the press then looks like one
  // that a finger began on this rectangle.
  taskBuffer_.push_back(CreateTouchEvent(TouchEvent::TYPE_ENTER, c));
  taskBuffer_.push_back(CreateTouchEvent(TouchEvent::TYPE_DOWN, c));
  touchDownComponentId_ = c->id;
  startTouchList_.push_back(CreateTouchPoint(c->GetKey(), static_cast<float>(at[0]), static_cast<float>(at[1]), c));
}

void SurfaceBase::ClearTouchEvent() {
  // Matches "Pad" anywhere in the name, with that capital. A subclass is exempt only through its
  // ClassName override.
  if (std::strstr(ClassName(), "Pad") != nullptr) return;
  invalidTouchFrames_ = 2;
  clearTouchEvent_ = true;
}

// ---- queries ----

bool SurfaceBase::CheckTouch(int32_t id, int32_t value) const {
  // A press requested by TouchDown counts at once, before ProcessTouchDown has turned it into a
  // touch point.
  if (touchDownComponent_ && touchDownComponent_->id == id && touchDownComponent_->value == value) return true;
  return CheckTouchKey(lastTouchList_, TouchComponent::GetKey(id, value));
}

bool SurfaceBase::CheckTouch(int32_t id) const {
  if (touchDownComponent_ && touchDownComponent_->id == id) return true;
  return CheckTouchId(lastTouchList_, id);
}

bool SurfaceBase::CheckFirstTouch(int32_t id, int32_t value) const {
  if (touchDownComponent_ && touchDownComponent_->id == id && touchDownComponent_->value == value) return true;
  // Looks at the points where presses began, while CheckTouch looks at the latest ones.
  return CheckTouchKey(startTouchList_, TouchComponent::GetKey(id, value));
}

bool SurfaceBase::CheckFirstTouch(int32_t id) const {
  if (touchDownComponent_ && touchDownComponent_->id == id) return true;
  return CheckTouchId(startTouchList_, id);
}

// Goes by the key alone; unlike SearchTouchId it doesn't ask which component owns the rectangle.
int32_t SurfaceBase::SearchTouchKey(const std::vector<TouchPointRef>& list, int64_t key) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->key == key) return static_cast<int32_t>(i);
  }
  return -1;
}

// The owner must be the component now current, so two components can use the same id without
// seeing each other's touches. Outside a component both sides are null, and points of unowned
// rectangles match.
int32_t SurfaceBase::SearchTouchId(const std::vector<TouchPointRef>& list, int32_t id) {
  const ui::UIComponent* current = ui::UIComponent::Current;
  for (size_t i = 0; i < list.size(); ++i) {
    const TouchPoint& p = *list[i];
    const std::shared_ptr<ui::UIComponent> owner = p.component ? p.component->Component() : nullptr;
    if (p.id == id && owner.get() == current) return static_cast<int32_t>(i);
  }
  return -1;
}

namespace {

// Starts at `from` (deliverNext_ for the queries below), so events already delivered aren't found.
// Type -1 accepts every type.
template <class Match>
TouchEventRef FirstEvent(const std::vector<TouchEventRef>& events, size_t from, int32_t type, Match match) {
  for (size_t i = from; i < events.size(); ++i) {
    const TouchEventRef& e = events[i];
    if ((type == -1 || e->type == type) && match(*e)) return e;
  }
  return nullptr;
}

// As FirstEvent, but collects all matches in delivery order; the result is empty if there are
// none.
template <class Match>
std::vector<TouchEventRef> AllEvents(const std::vector<TouchEventRef>& events, size_t from, int32_t type, Match match) {
  std::vector<TouchEventRef> out;
  for (size_t i = from; i < events.size(); ++i) {
    const TouchEventRef& e = events[i];
    if ((type == -1 || e->type == type) && match(*e)) out.push_back(e);
  }
  return out;
}

}  // namespace

// Matches the id with whatever value; the key variant needs both id and value to agree. Events
// without a rectangle, which a pinch may have, don't match.
TouchEventRef SurfaceBase::GetTouchEventId(int32_t id, int32_t type) const {
  return FirstEvent(touchEvents_, deliverNext_, type,
                    [id](const TouchEvent& e) { return e.component && e.component->id == id; });
}
TouchEventRef SurfaceBase::GetTouchEventKey(int64_t key, int32_t type) const {
  return FirstEvent(touchEvents_, deliverNext_, type,
                    [key](const TouchEvent& e) { return e.component && e.component->GetKey() == key; });
}
TouchEventRef SurfaceBase::GetTouchEventFlag(int32_t flag, int32_t type) const {
  return FirstEvent(touchEvents_, deliverNext_, type,
                    [flag](const TouchEvent& e) { return e.component && e.component->Check(flag); });
}
std::vector<TouchEventRef> SurfaceBase::GetTouchEventsId(int32_t id, int32_t type) const {
  return AllEvents(touchEvents_, deliverNext_, type,
                   [id](const TouchEvent& e) { return e.component && e.component->id == id; });
}
std::vector<TouchEventRef> SurfaceBase::GetTouchEventsKey(int64_t key, int32_t type) const {
  return AllEvents(touchEvents_, deliverNext_, type,
                   [key](const TouchEvent& e) { return e.component && e.component->GetKey() == key; });
}
std::vector<TouchEventRef> SurfaceBase::GetTouchEventsFlag(int32_t flag, int32_t type) const {
  return AllEvents(touchEvents_, deliverNext_, type,
                   [flag](const TouchEvent& e) { return e.component && e.component->Check(flag); });
}

// Takes a point from the pool that is in neither touch list. A point counts as free until it is
// put into one of them, so the caller must store it before asking for the next, or both calls
// return the same object.
SurfaceBase::TouchPointRef SurfaceBase::CreateTouchPoint(int64_t key, float x, float y,
                                                         const TouchComponentRef& rectangle) {
  auto inUse = [](const std::vector<TouchPointRef>& list, const TouchPointRef& p) {
    return std::find(list.begin(), list.end(), p) != list.end();
  };
  TouchPointRef point;
  for (const TouchPointRef& p : touchListBuffer_) {
    if (!inUse(startTouchList_, p) && !inUse(lastTouchList_, p)) {
      point = p;
      break;
    }
  }
  if (!point) {
    point = std::make_shared<TouchPoint>();
    touchListBuffer_.push_back(point);
  }
  point->Init(key, x, y, rectangle);
  return point;
}

TouchEventRef SurfaceBase::CreateTouchEvent(int32_t type, const TouchComponentRef& component) {
  // Pinch events have a pool of their own, because they carry two point buffers that are allocated
  // once and then reused with the event.
  const size_t pool = type == TouchEvent::TYPE_PINCH_START || type == TouchEvent::TYPE_PINCH ? 1 : 0;
  std::vector<TouchEventRef>& events = touchEventBuffer_[pool];
  int32_t& used = touchEventBufferNum_[pool];
  if (static_cast<size_t>(used) >= events.size()) {
    auto e = std::make_shared<TouchEvent>();
    if (pool == 1) {
      e->pinchPointBegin_ = std::make_unique<TouchEvent::PinchPoints>();
      e->pinchPointNow_ = std::make_unique<TouchEvent::PinchPoints>();
    }
    events.push_back(std::move(e));
  }
  TouchEventRef e = events[static_cast<size_t>(used++)];
  // The object may hold an earlier event's data, so it is reset before its type and rectangle are
  // set. A caller that keeps the reference for long can see it turn into another event.
  e->Init();
  e->type = type;
  e->component = component;
  return e;
}

}  // namespace ardel::stage::surface
