// Splitting a Seb's frame into depth groups at its hidden line and hidden
// rectangle markers; the groups of each frame are kept and rescaled in place.
#include <algorithm>
#include <climits>

#include "framework/base/Arith.h"
#include "framework/graphics/seb/DepthInfo.h"
#include "framework/graphics/seb/Seb.h"

namespace ardel::stage::ui {

namespace {

using Groups = std::vector<std::shared_ptr<DepthInfo>>;

// Shape ids are no picture ids, so the grouping has to ask for them by name. A layer passing this
// test counts as drawn content.
bool DrawsShape(int32_t tex) { return tex == Seb::TEXID_FRECT || tex == Seb::TEXID_RECT || tex == Seb::TEXID_LINE; }

// The depth is stored already multiplied, with its scale beside it, so that a later request for
// another scale can divide it back out. The length stays unset until GetDepthInfo closes the
// group.
std::shared_ptr<DepthInfo> DefaultGroup(Seb* seb, int32_t defaultDepth, int32_t scale, int32_t start) {
  auto group = std::make_shared<DepthInfo>(seb);
  group->depth = defaultDepth * scale;
  group->scale = scale;
  group->isDefaultDepth = true;
  group->start = start;
  return group;
}

}  // namespace

const Groups* Seb::GetDepthInfo(int32_t frame, int32_t scale) {
  return GetDepthInfo(frame, scale, defaultDepth_, INT_MAX);
}

const Groups* Seb::GetDepthInfo(int32_t frame, int32_t scale, int32_t defaultDepth) {
  return GetDepthInfo(frame, scale, defaultDepth, INT_MAX);
}

// Groups are built once per frame and kept. The default and ignored depths therefore matter only
// for the call that builds them; later calls at most change the scale, which earlier holders of
// the same groups see too.
const Groups* Seb::GetDepthInfo(int32_t frame, int32_t scale, int32_t defaultDepth, int32_t ignoreDepth) {
  // INT_MAX stands for "use the Seb's own default depth".
  if (defaultDepth == INT_MAX) defaultDepth = defaultDepth_;
  const int32_t f = frame % FLIP_FRAME;
  if (f < 0 || f >= maxFrame_) return nullptr;
  // A changed frame count drops every kept group, and with them the lists that earlier calls
  // returned pointers to.
  if (depthInfoList_.size() != static_cast<std::size_t>(maxFrame_)) {
    depthInfoList_.assign(static_cast<std::size_t>(maxFrame_), Groups{});
    depthInfoMade_.assign(static_cast<std::size_t>(maxFrame_), false);
  }
  Groups& groups = depthInfoList_[static_cast<std::size_t>(f)];
  // The flag is separate from the list because a frame that draws nothing has a finished but empty
  // list. All groups of a frame share one scale, so the first speaks for the rest.
  if (depthInfoMade_[static_cast<std::size_t>(f)]) {
    if (groups.empty() || groups.front()->scale == scale) return &groups;
    for (const std::shared_ptr<DepthInfo>& g : groups) {
      // For example, depth 30 at scale 10 goes back to 3 and becomes 12 at scale 4.
      g->depth = Div(g->depth, g->scale) * scale;
      g->scale = scale;
    }
    return &groups;
  }

  const std::vector<int32_t*>& sprites = GetSprites(f);
  const int32_t layers = static_cast<int32_t>(sprites.size());
  std::shared_ptr<DepthInfo> open = DefaultGroup(this, defaultDepth, scale, 0);
  // The extra step at i == layers closes the last group, which has no marker after it.
  for (int32_t i = 0; i <= layers; ++i) {
    // A layer without a record at this frame draws nothing; so does the end.
    const int32_t* sp = i < layers ? sprites[static_cast<std::size_t>(i)] : nullptr;
    const int32_t tex = sp != nullptr ? sp[SP_TEX_ID] : TEXID_NONE;
    const bool marker = tex == TEXID_HIDELINE || tex == TEXID_HIDERECT;
    // With pictures on layers 0, 1 and 3 and a marker on 2, the groups are 0 to 1 and 3 alone. Two
    // markers in a row leave the first one's group empty, and it is dropped.
    if ((i == layers || marker) && i - open->start >= 1) {
      open->length = i - open->start;
      bool any = false;
      int32_t left = 0, top = 0, right = 0, bottom = 0;
      for (int32_t l = open->start; l < i; ++l) {
        const int32_t* s = sprites[static_cast<std::size_t>(l)];
        if (s == nullptr || !(s[SP_TEX_ID] >= 0 || DrawsShape(s[SP_TEX_ID]))) continue;
        const int32_t x0 = s[SP_TRANS_X], y0 = s[SP_TRANS_Y];
        const int32_t x1 = x0 + s[SP_W], y1 = y0 + s[SP_H];
        if (!any) {
          left = x0, top = y0, right = x1, bottom = y1;
          any = true;
        } else {
          left = std::min(left, x0), top = std::min(top, y0);
          right = std::max(right, x1), bottom = std::max(bottom, y1);
        }
      }
      if (any) open->SetBoundingRect(left, top, right - left + 1, bottom - top + 1);
      groups.push_back(open);
    }
    if (i == layers) break;
    if (tex == TEXID_HIDELINE) {
      open = DefaultGroup(this, defaultDepth, scale, i + 1);
      open->CreateDepthLines(sp, scale);
      // The group's depth follows the lines' smallest y, which is scaled like
      // every other depth; a marker without lines keeps the default depth.
      if (sp[SP_U] != 0 || sp[SP_V] != 0 || sp[SP_W] != 0 || sp[SP_H] != 0) {
        int32_t depth = open->depthLines[DepthInfo::DLINE_Y1];
        // Steps of two visit the y entries only, as x and y alternate in the list.
        for (std::size_t k = DepthInfo::DLINE_Y1; k < open->depthLines.size(); k += 2) {
          depth = std::min(depth, open->depthLines[k]);
        }
        open->depth = depth;
        open->isDefaultDepth = false;
      }
    } else if (tex == TEXID_HIDERECT) {
      // A marker one pixel high gives its y as the depth, a taller one its height: y 40 with
      // height 1 means 40, y 40 with height 12 means 12.
      const int32_t value = sp[SP_H] == 1 ? sp[SP_TRANS_Y] : sp[SP_H];
      open = DefaultGroup(this, defaultDepth, scale, i + 1);
      if (value != ignoreDepth) {
        open->depth = value * scale;
        open->isDefaultDepth = false;
      }
      // The reference point handed to the depth callback is the middle of the marker's bottom row.
      // It is set even when the depth value was ignored.
      open->x = sp[SP_TRANS_X] + sp[SP_W] / 2;
      open->y = sp[SP_TRANS_Y] + sp[SP_H] - 1;
    } else if (tex < 0 && !DrawsShape(tex) && i == open->start) {
      // Undrawn layers are trimmed only at the head of a group; after the first drawn layer they
      // stay inside it.
      open->start = i + 1;
    }
  }
  depthInfoMade_[static_cast<std::size_t>(f)] = true;
  return &groups;
}

}  // namespace ardel::stage::ui
