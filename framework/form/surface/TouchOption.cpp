// The option pool and the builders that take from it.
#include "framework/form/surface/TouchOption.h"

namespace ardel::stage::surface {

namespace {

// Options before this index are all in use; nothing frees one before the
// next ReleasePool, which starts the walk again from the first.
size_t& FreeCursor() {
  static size_t cursor = 0;
  return cursor;
}

// A null array stays null, as there is nothing to clone.
Array<int32_t> CopyOf(const Array<int32_t>& a) { return a == nullptr ? Array<int32_t>() : a.Clone(); }

}  // namespace

// keysBuf_ is not listed, so the copy gets its own from the default initializer, and Keys(int) on
// one object cannot change the keys of the other.
TouchOption::TouchOption(const TouchOption& other)
    : flag(other.flag),
      denyFlag(other.denyFlag),
      dragGridW(other.dragGridW),
      dragGridH(other.dragGridH),
      dragTop(other.dragTop),
      dragBottom(other.dragBottom),
      dragLeft(other.dragLeft),
      dragRight(other.dragRight),
      dragCell(CopyOf(other.dragCell)),
      args(CopyOf(other.args)),
      margin(CopyOf(other.margin)),
      collisionBits(other.collisionBits),
      extendValues(CopyOf(other.extendValues)),
      keys(CopyOf(other.keys)),
      button(other.button),
      Lock(true),
      hasCount(0),
      onTouchEvent(other.onTouchEvent) {}

std::vector<TouchOption::Ref>& TouchOption::Buffer() {
  static std::vector<Ref> buffer;
  return buffer;
}

// Lock is left alone here; Create sets it once the option is handed out.
void TouchOption::Reset() {
  flag = denyFlag = 0;
  dragGridW = dragGridH = 0;
  dragTop = dragBottom = dragLeft = dragRight = NAN;
  dragCell = args = margin = extendValues = keys = button = Array<int32_t>();
  onTouchEvent = nullptr;
  collisionBits = 0;
  hasCount = 0;
}

TouchOption::Ref TouchOption::Create() {
  std::vector<Ref>& pool = Buffer();
  // Taken by reference, so the walk below moves the shared cursor. With slot 0 still locked after
  // a release, the cursor goes from 0 to 1, slot 1 is handed out and the cursor ends at 2.
  size_t& cursor = FreeCursor();
  while (cursor < pool.size() && pool[cursor]->Lock) ++cursor;
  Ref option;
  if (cursor < pool.size()) {
    option = pool[cursor];
    // Old values are cleared on reuse, not on release.
    option->Reset();
  } else {
    option = std::make_shared<TouchOption>();
    pool.push_back(option);
  }
  ++cursor;
  option->Lock = true;
  return option;
}

void TouchOption::ReleasePool() {
  for (const Ref& o : Buffer()) {
    // An option with a positive hasCount stays locked, and Create steps over it.
    if (o->hasCount < 1) o->Lock = false;
  }
  // Without the rewind, Create would miss the options just freed and the pool would keep growing.
  FreeCursor() = 0;
}

TouchOption::Ref TouchOption::Drag(float gridX, float gridY, int32_t flag) {
  Ref o = Create();
  o->flag = flag;
  o->dragGridW = gridX;
  o->dragGridH = gridY;
  return o;
}

TouchOption::Ref TouchOption::Drag(int32_t x, int32_t y, int32_t w, int32_t h, int32_t xcells, int32_t ycells,
                                   int32_t flag) {
  Ref o = Create();
  o->dragCell = Array<int32_t>{x, y, w, h, xcells, ycells};
  o->flag = flag;
  return o;
}

TouchOption* TouchOption::Button(int32_t btn, int32_t x, int32_t y, int32_t anchor, int32_t scale) {
  // Button number -1 removes the binding.
  button = btn == -1 ? Array<int32_t>() : Array<int32_t>{btn, x, y, anchor, scale};
  return this;
}

// Drops the handler with whatever it captured, the drag limits and four of the arrays. Flags, keys
// and Lock stay, so a pooled option is not freed by this.
void TouchOption::Dispose() {
  onTouchEvent = nullptr;
  args = margin = dragCell = button = Array<int32_t>();
  dragTop = dragBottom = dragLeft = dragRight = NAN;
}

}  // namespace ardel::stage::surface
