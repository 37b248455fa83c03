// The touch pass of one surface: DoBegin cancels rectangles that are gone
// and orders the registered ones, DoEvent turns the frame's first and latest
// pointer records into events of one rectangle, and DoEnd adds the leave,
// lost and still-on events, fixes their order and delivers them.
#include <algorithm>
#include <cmath>

#include "framework/base/Arith.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/StableSort.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/surface/SurfaceBase.h"
#include "framework/graphics/component/UIComponent.h"

namespace ardel::stage::surface {

namespace {

bool HasKey(const std::vector<SurfaceBase::TouchPointRef>& list, int64_t key) {
  return SurfaceBase::SearchTouchKey(list, key) >= 0;
}

// Whole steps of a float limit, an infinite one the smallest int.
int32_t LimitInt(float v) { return std::isinf(v) ? INT32_MIN : ToInt(v); }

}  // namespace

void SurfaceBase::DoBegin() {
  lock_ = true;
  touchEvents_.clear();
  deliverNext_ = 0;
  touchEventBufferNum_ = {0, 0};
  for (std::vector<TouchPointRef>* list : {&startTouchList_, &lastTouchList_}) {
    bool anyRegistered = false;
    for (const TouchComponentRef& c : components_) {
      if (HasKey(*list, c->GetKey())) {
        anyRegistered = true;
        break;
      }
    }
    if (anyRegistered) continue;
    while (!list->empty()) {
      // A pressed rectangle is in both lists: it is told once.
      const int64_t key = list->back()->key;
      const bool told = std::any_of(touchEvents_.begin(), touchEvents_.end(), [key](const TouchEventRef& e) {
        return e->component && e->component->GetKey() == key;
      });
      if (!told) touchEvents_.push_back(CreateTouchEvent(TouchEvent::TYPE_CANCEL, list->back()->component));
      list->pop_back();
    }
  }
  util::detail::StableMergeSort(
      components_.data(), components_.size(), sortScratch_,
      [](const TouchComponentRef& a, const TouchComponentRef& b) { return a->GetPriority() > b->GetPriority(); });
  if (!last_.IsEmpty()) {
    const std::array<int32_t, 2> at = ToLocal(last_.x, last_.y);
    lastTouchX = at[0], lastTouchY = at[1];
  }
  taskBuffer_.clear();
}

void SurfaceBase::Emit(int32_t type, const TouchComponentRef& rect, int32_t dx, int32_t dy) {
  TouchEventRef e = CreateTouchEvent(type, rect);
  e->dx = dx, e->dy = dy;
  taskBuffer_.push_back(std::move(e));
}

void SurfaceBase::RecordPress(const TouchComponentRef& rect, const std::array<int32_t, 2>& L) {
  startTouchList_.push_back(CreateTouchPoint(rect->GetKey(), static_cast<float>(L[0]), static_cast<float>(L[1]), rect));
}

bool SurfaceBase::DoEvent(const TouchComponentRef& rect) {
  if (last_.IsEmpty()) return false;
  const std::array<int32_t, 2> L = ToLocal(last_.x, last_.y);
  if (!rect->Contains(L[0], L[1])) return false;
  const std::array<int32_t, 2> S = ToLocal(start_.x, start_.y);
  const bool sInside = !start_.IsEmpty() && rect->Contains(S[0], S[1]);
  const int64_t key = rect->GetKey();
  const int32_t lastIndex = SearchTouchKey(lastTouchList_, key);
  const int32_t startIndex = SearchTouchKey(startTouchList_, key);
  const size_t b0 = taskBuffer_.size();
  const int32_t action = last_.action;
  if (rect->Check(TouchOption::FLAG_SAME_ID) && action != MotionEvent::ACTION_DOWN && touchDownComponentId_ != -1 &&
      touchDownComponentId_ != rect->id) {
    return false;
  }
  auto press = [&] {
    touchDownComponentId_ = rect->id;
    Emit(TouchEvent::TYPE_DOWN, rect);
  };
  const bool pressedHere = start_.action == MotionEvent::ACTION_DOWN && sInside;
  switch (action) {
    case MotionEvent::ACTION_DOWN:
      if (lastIndex >= 0) break;
      Emit(TouchEvent::TYPE_ENTER, rect);
      if (startIndex < 0) {
        press();
        RecordPress(rect, L);
      }
      break;
    case MotionEvent::ACTION_MOVE:
      if (lastIndex < 0) {
        Emit(TouchEvent::TYPE_ENTER, rect);
        if (pressedHere) {
          press();
          Emit(TouchEvent::TYPE_DRAG, rect, L[0] - S[0], L[1] - S[1]);
          if (startIndex >= 0) startTouchList_.erase(startTouchList_.begin() + startIndex);
          RecordPress(rect, L);
        }
      } else if (startIndex < 0) {
        Emit(TouchEvent::TYPE_MOVE, rect);
      } else {
        DragEvents(rect, *startTouchList_[static_cast<size_t>(startIndex)], L);
      }
      break;
    case MotionEvent::ACTION_UP:
      if (lastIndex < 0) {
        if (pressedHere) {
          press();
          Emit(TouchEvent::TYPE_CLICK, rect);
          Emit(TouchEvent::TYPE_UP, rect);
          Emit(TouchEvent::TYPE_LEAVE, rect);
          Emit(TouchEvent::TYPE_LOST, rect);
        } else {
          Emit(TouchEvent::TYPE_ENTER, rect);
          Emit(TouchEvent::TYPE_UP, rect);
          Emit(TouchEvent::TYPE_LEAVE, rect);
        }
      } else if (startIndex < 0) {
        Emit(TouchEvent::TYPE_UP, rect);
      } else {
        const TouchPoint& p = *startTouchList_[static_cast<size_t>(startIndex)];
        const float ddx = p.x - static_cast<float>(L[0]);
        const float ddy = p.y - static_cast<float>(L[1]);
        if (ddx * ddx + ddy * ddy < 225.0f) {
          Emit(TouchEvent::TYPE_CLICK, rect);
        } else {
          DragEvents(rect, *startTouchList_[static_cast<size_t>(startIndex)], L);
        }
        Emit(TouchEvent::TYPE_UP, rect);
      }
      break;
    default:
      break;
  }
  if (multiTouchEnable_ && pinchDistance_ != 0) {
    const std::array<int32_t, 2> p0 =
        ToLocal(static_cast<float>(pinchStartPoint_[0][0]), static_cast<float>(pinchStartPoint_[0][1]));
    const std::array<int32_t, 2> p1 =
        ToLocal(static_cast<float>(pinchStartPoint_[1][0]), static_cast<float>(pinchStartPoint_[1][1]));
    if (rect->Contains(p0[0], p0[1]) && rect->Contains(p1[0], p1[1])) {
      size_t idx = b0;
      while (idx < taskBuffer_.size() && taskBuffer_[idx]->IsPositive()) ++idx;
      auto fill = [&](TouchEvent& e) {
        for (size_t k = 0; k < 2; ++k) {
          (*e.pinchPointBegin_)[k] = pinchStartPoint_[k];
          (*e.pinchPointNow_)[k] = {pinchPointer_[k][0], pinchPointer_[k][1]};
        }
      };
      if (pinchStart_) {
        TouchEventRef start = CreateTouchEvent(TouchEvent::TYPE_PINCH_START, rect);
        fill(*start);
        taskBuffer_.insert(taskBuffer_.begin() + static_cast<std::ptrdiff_t>(idx++), start);
      }
      TouchEventRef pinch = CreateTouchEvent(TouchEvent::TYPE_PINCH, rect);
      const float s = scaleRatio_ / 100.0f;
      const double q = static_cast<double>(pinchDistance_) / static_cast<double>(s);
      pinch->pinch = std::isfinite(q) ? ToInt(q) : INT32_MIN;
      fill(*pinch);
      taskBuffer_.insert(taskBuffer_.begin() + static_cast<std::ptrdiff_t>(idx), pinch);
      pinchDistance_ = 0;
    }
  }
  return !rect->Check(TouchOption::FLAG_THROUGH);
}

void SurfaceBase::DragEvents(const TouchComponentRef& rect, TouchPoint& p, const std::array<int32_t, 2>& L) {
  const TouchOption::Ref& o = rect->option;
  if (o && (o->dragGridW > 0 || o->dragGridH > 0)) {
    if (std::isnan(o->dragTop) && std::isnan(o->dragLeft) && rect->value != 0 && rect->value != -1) {
      const int32_t t = rect->value & 0x7FFF0000;
      int32_t tv = 0;
      const std::shared_ptr<ui::UIComponent> owner = rect->Component();
      TouchValue own = owner ? owner->DoGetTouchValue(t, 0) : TouchValue::Empty();
      if (own.Active) {
        tv = own.Value;
      } else if (auto top = form::FormManagerBase::GetInstance()->GetTopForm()) {
        tv = top->GetTouchValue(t, 0);
      }
      if (o->args != nullptr && o->args.Length() >= 2) {
        const float count = static_cast<float>(o->args[0]), visible = static_cast<float>(o->args[1]);
        const float ftv = static_cast<float>(tv);
        if (o->dragGridH > 0) {
          o->dragTop = static_cast<float>(LimitInt(p.dragBaseY - o->dragGridH * ftv - 1));
          o->dragBottom = static_cast<float>(LimitInt(p.dragBaseY + o->dragGridH * (count - ftv - visible) + 1));
        } else {
          o->dragLeft = static_cast<float>(LimitInt(p.dragBaseX - o->dragGridW * ftv - 1));
          o->dragRight = static_cast<float>(LimitInt(p.dragBaseX + o->dragGridW * (count - ftv - visible) + 1));
        }
      }
    }
    int32_t y = L[1], x = L[0];
    if (o->dragTop > static_cast<float>(y)) y = LimitInt(o->dragTop);
    if (o->dragLeft > static_cast<float>(x)) x = LimitInt(o->dragLeft);
    if (o->dragBottom < static_cast<float>(y)) y = LimitInt(o->dragBottom);
    int32_t sx = 0, sy = 0;
    if (o->dragGridW > 0) {
      if (o->dragRight < static_cast<float>(x)) x = LimitInt(o->dragRight);
      sx = ToInt((static_cast<float>(x) - p.dragBaseX) / o->dragGridW);
    }
    if (o->dragGridH > 0) sy = ToInt((static_cast<float>(y) - p.dragBaseY) / o->dragGridH);
    if (sx != 0 || sy != 0) {
      Emit(TouchEvent::TYPE_GRID_DRAG, rect, sx, sy);
      p.dragBaseX += o->dragGridW * static_cast<float>(sx);
      p.dragBaseY += o->dragGridH * static_cast<float>(sy);
      return;
    }
  }
  if (o && o->dragCell != nullptr && o->dragCell.Length() >= 6) {
    const Array<int32_t>& c = o->dragCell;
    int32_t dx = 0, dy = 0;
    if (c[4] >= 2) {
      dx = ToInt(static_cast<float>(L[0] - c[0]) / (static_cast<float>(c[2]) / static_cast<float>(c[4])));
    }
    if (c[5] >= 2) {
      dy = ToInt(static_cast<float>(L[1] - c[1]) / (static_cast<float>(c[3]) / static_cast<float>(c[5])));
    }
    if (c.Length() >= 8) {
      const int32_t m0 = c[6], m1 = c[7];
      auto merge = [&](int32_t v) {
        if (m0 < v && v < m0 + m1) return m0;
        if (v >= m0 + m1) return v - m1 + 1;
        return v;
      };
      dx = merge(dx), dy = merge(dy);
    }
    dx = std::max(0, std::min(dx, c[4] - 1));
    dy = std::max(0, std::min(dy, c[5] - 1));
    Emit(TouchEvent::TYPE_CELL_DRAG, rect, dx, dy);
    return;
  }
  Emit(TouchEvent::TYPE_DRAG, rect, L[0] - ToInt(p.x), L[1] - ToInt(p.y));
}

void SurfaceBase::AddLeaveEvents(const TouchPoint& point) {
  size_t idx = taskBuffer_.size();
  for (size_t i = taskBuffer_.size(); i-- > 0;) {
    const TouchEvent& e = *taskBuffer_[i];
    if (e.component && e.component->GetKey() == point.key) {
      if (e.IsPositive()) return;
      idx = i + 1;
      break;
    }
  }
  TouchComponentRef rect = RegisteredWithKey(point.key);
  if (!rect) return;
  taskBuffer_.insert(taskBuffer_.begin() + static_cast<std::ptrdiff_t>(idx),
                     CreateTouchEvent(TouchEvent::TYPE_LEAVE, rect));
  if (HasKey(startTouchList_, rect->GetKey())) {
    taskBuffer_.insert(taskBuffer_.begin() + static_cast<std::ptrdiff_t>(idx + 1),
                       CreateTouchEvent(TouchEvent::TYPE_LOST, rect));
  }
}

void SurfaceBase::DoEnd() {
  // However delivery ends, the pass closes: the lock is released and the
  // queued input becomes the next frame's.
  ScopeExit finish{[this] { FinishPass(); }};
  if (clearTouchEvent_) {
    for (size_t i = lastTouchList_.size(); i-- > 0;) AddLeaveEvents(*lastTouchList_[i]);
    lastTouchList_.clear();
    startTouchList_.clear();
    touchEvents_.clear();
    touchEvents_.insert(touchEvents_.end(), taskBuffer_.begin(), taskBuffer_.end());
  }
  if (invalidTouchFrames_ >= 1) {
    last_.Clear();
    if (!clearTouchEvent_) touchEvents_.clear();
    --invalidTouchFrames_;
  }
  const size_t n = touchEvents_.size();
  if (!last_.IsEmpty() && !clearTouchEvent_) {
    for (size_t i = lastTouchList_.size(); i-- > 0;) AddLeaveEvents(*lastTouchList_[i]);
    lastTouchList_.clear();
    const std::array<int32_t, 2> L = ToLocal(last_.x, last_.y);
    for (const TouchComponentRef& c : components_) {
      const bool touched = std::any_of(taskBuffer_.begin(), taskBuffer_.end(),
                                       [&c](const TouchEventRef& e) { return e->component == c && e->IsPositive(); });
      if (touched) {
        lastTouchList_.push_back(CreateTouchPoint(c->GetKey(), static_cast<float>(L[0]), static_cast<float>(L[1]), c));
      }
    }
    std::erase_if(startTouchList_, [this](const TouchPointRef& p) { return !HasKey(lastTouchList_, p->key); });
    pinchStart_ = false;
    const bool pinched = std::any_of(taskBuffer_.begin(), taskBuffer_.end(), [](const TouchEventRef& e) {
      return e->type == TouchEvent::TYPE_PINCH_START || e->type == TouchEvent::TYPE_PINCH;
    });
    for (const TouchEventRef& e : taskBuffer_) {
      if (pinched && e->type >= 0 && e->type <= 13 && ((9143 >> e->type) & 1) != 0) continue;
      touchEvents_.push_back(e);
    }
    touch_ = last_.action == MotionEvent::ACTION_DOWN || last_.action == MotionEvent::ACTION_MOVE;
    if (!touch_) {
      lastTouchList_.clear();
      startTouchList_.clear();
    }
  }
  for (const TouchPointRef& p : lastTouchList_) {
    size_t idx = touchEvents_.size();
    for (size_t i = n; i < touchEvents_.size(); ++i) {
      if (touchEvents_[i]->IsPositive()) {
        idx = i + 1;
        break;
      }
    }
    TouchComponentRef rect = RegisteredWithKey(p->key);
    touchEvents_.insert(touchEvents_.begin() + static_cast<std::ptrdiff_t>(idx),
                        CreateTouchEvent(TouchEvent::TYPE_ON, rect ? rect : p->component));
  }
  const MotionEventRecord& pos = !last_.IsEmpty() ? last_ : last2_;
  if (!pos.IsEmpty()) {
    const float sx = pos.deltaTime > 0 ? pos.deltaX / pos.deltaTime : 0;
    const float sy = pos.deltaTime > 0 ? pos.deltaY / pos.deltaTime : 0;
    const std::array<int32_t, 2> at = ToLocal(pos.x, pos.y);
    for (const TouchEventRef& e : touchEvents_) {
      if (e->type == TouchEvent::TYPE_CANCEL) continue;
      e->x = at[0], e->y = at[1];
      e->speedX = sx, e->speedY = sy;
    }
  }
  DeliverEvents();
}

}  // namespace ardel::stage::surface
