// Drawing a pack's Sebs by number: plain, anchored by the frame's bounding
// box, and by depth groups, with the pack's pictures and custom pictures.
#include <cmath>

#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/DepthInfo.h"

namespace ardel::stage::ui {

// Looks up a Seb by slot number and hands it to Seb::_draw with the pack's img and CustomImages. A
// number outside the table throws; an empty slot comes back as nullptr, which the drawing calls
// skip and the two anchor position queries turn into a NullReferenceException. The Anchor forms go
// through Anchored, which sets the Seb's offset_ for one draw. The Render forms set a depth on the
// Graphics and then use the Draw forms, once or layer by layer through ByGroups. Anchored and
// ByGroups take INT32_MIN as the current frame.
Seb* ResourcePack::SebAt(int32_t number) const {
  if (number < 0 || number >= static_cast<int32_t>(seb.size())) {
    throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  return seb[static_cast<std::size_t>(number)].get();
}

// Wraps by remainder: with 4 frames, frame 10 becomes 2. A Seb with no frames gets the number back
// unchanged, because a remainder by zero is undefined.
int32_t ResourcePack::WrapFrame(const Seb& s, int32_t frame) const {
  return s.GetMaxFrame() == 0 ? frame : frame % s.GetMaxFrame();
}

void ResourcePack::DrawSeb(Graphics& g, float x, float y, int32_t number) {
  Seb* s = SebAt(number);
  if (s == nullptr) return;
  // Only this DrawSeb form registers the Seb for automatic animation; the forms that name a frame
  // leave the animation alone.
  s->PushThisFrameRender();
  s->_draw(g, x, y, &img, &CustomImages, s->GetCurFrame(), -1);
}

void ResourcePack::DrawSeb(Graphics& g, float x, float y, int32_t number, int32_t frame) {
  DrawSeb(g, x, y, number, frame, -1);
}

void ResourcePack::DrawSeb(Graphics& g, float x, float y, int32_t number, int32_t frame, int32_t layer) {
  Seb* s = SebAt(number);
  if (s == nullptr) return;
  // _draw takes the frame as passed, so it is wrapped here. Layer -1 means every layer.
  s->_draw(g, x, y, &img, &CustomImages, WrapFrame(*s, frame), layer);
}

std::array<float, 2> ResourcePack::GetSebAnchorPositionF(float x, float y, int32_t number, int32_t frame,
                                                         int32_t anchor) const {
  Seb* s = SebAt(number);
  if (s == nullptr) throw NullReferenceException("the Seb slot is empty");
  // The rectangle sits in an array shared by the thread, so this reference must not be kept across
  // another GetBoundingRect call. With r = {-10, -20, 30, 40} and position (0, 0), the anchor
  // function receives corner (10, 20) and size 30 by 40.
  const std::array<int16_t, 4>& r = s->GetBoundingRect(frame);
  return Graphics::GetAnchorPositionF(x - static_cast<float>(r[0]), y - static_cast<float>(r[1]),
                                      static_cast<float>(r[2]), static_cast<float>(r[3]), anchor);
}

std::array<int32_t, 2> ResourcePack::GetSebAnchorPosition(int32_t x, int32_t y, int32_t number, int32_t frame,
                                                          int32_t anchor) const {
  Seb* s = SebAt(number);
  if (s == nullptr) throw NullReferenceException("the Seb slot is empty");
  const std::array<int16_t, 4>& r = s->GetBoundingRect(frame);
  return Graphics::GetAnchorPosition(x - r[0], y - r[1], r[2], r[3], anchor);
}

void ResourcePack::Anchored(Graphics& g, float x, float y, int32_t number, int32_t frame, int32_t layer,
                            int32_t anchor) {
  Seb* s = SebAt(number);
  if (s == nullptr) return;
  // The marker must be tested before wrapping, since the remainder would turn INT32_MIN into an
  // ordinary number.
  if (frame != INT32_MIN) frame = WrapFrame(*s, frame);
  const int32_t drawn = frame == INT32_MIN ? s->GetCurFrame() : frame;
  if (frame == INT32_MIN) s->PushThisFrameRender();
  // Computed for position (0, 0) so that offset_ holds only the shift; _draw adds x and y itself.
  s->offset_ = GetSebAnchorPositionF(0, 0, number, drawn, anchor);
  // offset_ belongs to the Seb and affects its later draws too, so it is reset to zero on leaving,
  // also when _draw throws.
  ScopeExit clear{[&seb = *s] { seb.ClearOffset(); }};
  s->_draw(g, x, y, &img, &CustomImages, drawn, layer);
}

void ResourcePack::DrawSebAnchor(Graphics& g, float x, float y, int32_t number, int32_t anchor) {
  Anchored(g, x, y, number, INT32_MIN, -1, anchor);
}

void ResourcePack::DrawSebAnchor(Graphics& g, float x, float y, int32_t number, int32_t frame, int32_t anchor) {
  Anchored(g, x, y, number, frame, -1, anchor);
}

void ResourcePack::DrawSebAnchor(Graphics& g, float x, float y, int32_t number, int32_t frame, int32_t layer,
                                 int32_t anchor) {
  Anchored(g, x, y, number, frame, layer, anchor);
}

// Each depth group of the frame (INT32_MIN: the current one) at its depth
// plus `depth`; anchored when `anchor` is not INT32_MIN.
void ResourcePack::ByGroups(Graphics& g, float x, float y, float depth, int32_t number, int32_t frame, int32_t anchor) {
  Seb* s = SebAt(number);
  if (s == nullptr) return;
  if (frame == INT32_MIN) {
    s->PushThisFrameRender();
    // From here on the frame is a real number, so the per-layer calls below neither see the marker
    // nor register the Seb again.
    frame = s->GetCurFrame();
  } else {
    frame = WrapFrame(*s, frame);
  }
  const auto* groups = s->GetDepthInfo(frame, 1, 0);
  if (groups == nullptr) return;
  for (const std::shared_ptr<DepthInfo>& group : *groups) {
    g.SetDepth(static_cast<float>(group->depth) + depth);
    // GetLast is inclusive: start 3 and length 2 draw layers 3 and 4, and length 0 draws nothing.
    for (int32_t l = group->start; l <= group->GetLast(); ++l) {
      if (anchor == INT32_MIN) {
        DrawSeb(g, x, y, number, frame, l);
      } else {
        // The anchor shift comes from the whole frame's rectangle, not the layer's, so the layers
        // move together and stay aligned.
        DrawSebAnchor(g, x, y, number, frame, l, anchor);
      }
    }
  }
}

void ResourcePack::RenderSeb(Graphics& g, float x, float y, float depth, int32_t number) {
  ByGroups(g, x, y, depth, number, INT32_MIN, INT32_MIN);
}

void ResourcePack::RenderSeb(Graphics& g, float x, float y, float depth, int32_t number, int32_t frame) {
  ByGroups(g, x, y, depth, number, frame, INT32_MIN);
}

void ResourcePack::RenderSeb(Graphics& g, float x, float y, float depth, int32_t number, int32_t frame, int32_t layer) {
  // The depth is used as given, without adding a group's depth, so layer -1 puts the whole frame
  // at one depth.
  g.SetDepth(depth);
  DrawSeb(g, x, y, number, frame, layer);
}

void ResourcePack::RenderSebAnchor(Graphics& g, float x, float y, float depth, int32_t number, int32_t anchor) {
  ByGroups(g, x, y, depth, number, INT32_MIN, anchor);
}

void ResourcePack::RenderSebAnchor(Graphics& g, float x, float y, float depth, int32_t number, int32_t frame,
                                   int32_t anchor) {
  ByGroups(g, x, y, depth, number, frame, anchor);
}

void ResourcePack::RenderSebAnchor(Graphics& g, float x, float y, float depth, int32_t number, int32_t frame,
                                   int32_t layer, int32_t anchor) {
  g.SetDepth(depth);
  DrawSebAnchor(g, x, y, number, frame, layer, anchor);
}

}  // namespace ardel::stage::ui
