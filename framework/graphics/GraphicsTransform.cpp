// The drawing context's transforms: the local matrix levels, local coordinate
// frames, the draw-position step, mapping to target, GUI and GL coordinates,
// gravity points and stretch areas.
#include <cmath>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::ui {

// screenMatrix_ is a cached product that the mapping methods below read, so a change to an open
// level or to worldMatrix_ must end here. With a level open it joins that level's own matrix, the
// accumulated outer levels and the world matrix; with none open it is the world matrix alone.
void Graphics::UpdateScreenMatrix() {
  if (localMatrixIndex_ >= 0) {
    const auto& level = localMatrixStack_[static_cast<std::size_t>(localMatrixIndex_)];
    screenMatrix_.SetConcat(level[0], level[1]);
    screenMatrix_.PostConcat(worldMatrix_);
  } else {
    screenMatrix_.Set(worldMatrix_);
  }
}

// Slot 0 of a level is its own matrix, slot 1 the product of the levels outside it. Slot 1 is
// built from the level below, so the loop must run upward, and a change to slot 0 of level k
// leaves slot 1 stale from k + 1 on.
void Graphics::RecomputeAccumulated(int32_t from) {
  for (int32_t i = std::max(from, 0); i <= localMatrixIndex_; ++i) {
    auto& level = localMatrixStack_[static_cast<std::size_t>(i)];
    if (i == 0) {
      level[1].Reset();
    } else {
      const auto& outer = localMatrixStack_[static_cast<std::size_t>(i - 1)];
      level[1].SetConcat(outer[0], outer[1]);
    }
  }
}

void Graphics::PushMatrix(const Matrix* matrix) {
  ++localMatrixIndex_;
  if (static_cast<int32_t>(localMatrixStack_.size()) < localMatrixIndex_ + 1) {
    localMatrixStack_.resize(static_cast<std::size_t>(localMatrixIndex_) + 1);
  }
  // PopMatrix lowers the index without shrinking the vector, so a reused level holds old matrices
  // until this call and SetMatrix have rewritten both slots.
  RecomputeAccumulated(localMatrixIndex_);
  SetMatrix(matrix);
}

void Graphics::PopMatrix() {
  --localMatrixIndex_;
  // A pop too many is counted and otherwise ignored: the index stays at -1, which stands for no
  // open level.
  if (localMatrixIndex_ < -1) {
    localMatrixIndex_ = -1;
    ++popMatrixUnderflows_;
    if (Config::PRINT) util::Log::Print(u"PopMatrix の呼び出し回数が PushMatrix を超えています");
  }
  UpdateScreenMatrix();
}

// Writes the innermost level, or the world matrix when no level is open; null resets the target.
// Only the top level can change, so no accumulated slot needs rebuilding.
void Graphics::SetMatrix(const Matrix* m) {
  Matrix& target =
      localMatrixIndex_ >= 0 ? localMatrixStack_[static_cast<std::size_t>(localMatrixIndex_)][0] : worldMatrix_;
  if (m)
    target.Set(*m);
  else
    target.Reset();
  UpdateScreenMatrix();
}

Matrix Graphics::GetMatrix() const {
  return localMatrixIndex_ >= 0 ? localMatrixStack_[static_cast<std::size_t>(localMatrixIndex_)][0] : worldMatrix_;
}

Matrix Graphics::GetLocalMatrix() const {
  Matrix m;
  if (localMatrixIndex_ >= 0) {
    const auto& level = localMatrixStack_[static_cast<std::size_t>(localMatrixIndex_)];
    m.SetConcat(level[0], level[1]);
  }
  return m;
}

void Graphics::ClearLocalMatrix() {
  localMatrixIndex_ = -1;
  UpdateScreenMatrix();
}

// Slips a matrix beneath levels that are already open. With A and B open, inserting T at 0 pushes
// a blank third level, moves B to 2 and A to 1, and leaves T, A, B.
void Graphics::InsertMatrix(int32_t index, const Matrix* matrix) {
  const Matrix inserted = matrix ? *matrix : Matrix();  // may be a temporary that PushMatrix overwrites
  PushMatrix(nullptr);
  // Clamped after the push, when the top index is at least 0; on an empty stack the bounds would
  // be reversed, which std::clamp does not allow.
  index = std::clamp(index, 0, localMatrixIndex_);
  // Runs from the top down so that each matrix is copied before its slot is overwritten.
  for (int32_t i = localMatrixIndex_; i > index; --i) {
    localMatrixStack_[static_cast<std::size_t>(i)][0].Set(localMatrixStack_[static_cast<std::size_t>(i - 1)][0]);
  }
  localMatrixStack_[static_cast<std::size_t>(index)][0].Set(inserted);
  RecomputeAccumulated(index);
  UpdateScreenMatrix();
}

// An index outside the open levels is ignored. If the top level goes, the recompute loop has
// nothing to do, since the levels below it did not change.
void Graphics::RemoveMatrix(int32_t index) {
  if (index < 0 || index > localMatrixIndex_) return;
  for (int32_t i = index; i < localMatrixIndex_; ++i) {
    localMatrixStack_[static_cast<std::size_t>(i)][0].Set(localMatrixStack_[static_cast<std::size_t>(i + 1)][0]);
  }
  --localMatrixIndex_;
  RecomputeAccumulated(index);
  UpdateScreenMatrix();
}

// The translation goes beneath the matrices pushed since the enclosing frame began. With A and B
// open and no frame, T lands at 0, so index_ is 0 and begin_ is 3; after a push of C, a nested
// frame inserts at 3 and gives T, A, B, T2, C.
void Graphics::BeginLocalCoordination(float x, float y) {
  if (localCoordinateCount_ == static_cast<int32_t>(localCoordinates_.size())) localCoordinates_.emplace_back();
  const int32_t level =
      localCoordinateCount_ > 0 ? localCoordinates_[static_cast<std::size_t>(localCoordinateCount_ - 1)].begin_ : 0;
  InsertMatrix(level, &Matrix::TranslateTemporary(x, y));
  LocalCoordinate& entry = localCoordinates_[static_cast<std::size_t>(localCoordinateCount_)];
  entry.begin_ = localMatrixIndex_ + 1;
  entry.index_ = level;
  ++localCoordinateCount_;
}

void Graphics::BeginLocalCoordination(float* x, float* y) {
  if (!CheckLocalMatrix()) return;
  BeginLocalCoordination(x ? *x : 0.0f, y ? *y : 0.0f);
  // The offset now lives in the matrix, so the caller's coordinates become zero, or it would count
  // twice. When CheckLocalMatrix refuses, they keep their values.
  if (x) *x = 0;
  if (y) *y = 0;
}

void Graphics::BeginLocalCoordination(int32_t* x, int32_t* y) {
  UpdateGLClip();
  if (!CheckLocalMatrix()) return;
  BeginLocalCoordination(x ? static_cast<float>(*x) : 0.0f, y ? static_cast<float>(*y) : 0.0f);
  if (x) *x = 0;
  if (y) *y = 0;
}

void Graphics::EndLocalCoordination() {
  if (localCoordinateCount_ <= 0) return;
  // index_ is where the frame's translation was inserted; matrices pushed above it move down one
  // level and stay open.
  RemoveMatrix(localCoordinates_[static_cast<std::size_t>(localCoordinateCount_ - 1)].index_);
  --localCoordinateCount_;
}

// Moves the draw position into a matrix and zeroes x and y. False means that nothing was recorded
// and the caller must go on using its coordinates.
bool Graphics::BeginRenderMatrix(float& x, float& y) {
  if (!CheckLocalMatrix()) return false;
  if (renderMatrixEnableCount_ == static_cast<int32_t>(renderMatrixEnable_.size()))
    renderMatrixEnable_.push_back(false);
  ++renderMatrixEnableCount_;
  if (x == 0 && y == 0) {
    // A zero offset needs no matrix, so the step is only flagged and no world matrix is backed up.
    renderMatrixEnable_[static_cast<std::size_t>(renderMatrixEnableCount_ - 1)] = false;
    return true;
  }
  renderMatrixEnable_[static_cast<std::size_t>(renderMatrixEnableCount_ - 1)] = true;
  if (backupWorldMatrixCount_ == static_cast<int32_t>(backupWorldMatrix_.size())) backupWorldMatrix_.emplace_back();
  backupWorldMatrix_[static_cast<std::size_t>(backupWorldMatrixCount_)].Set(worldMatrix_);
  ++backupWorldMatrixCount_;
  if (CheckLocalCoordinate()) {
    BeginLocalCoordination(x, y);
  } else {
    worldMatrix_.PreTranslate(x, y);
    UpdateScreenMatrix();
  }
  x = y = 0;
  return true;
}

void Graphics::EndRenderMatrix() {
  if (backupWorldMatrixCount_ <= 0) return;
  if (renderMatrixEnableCount_ <= 0) return;
  --renderMatrixEnableCount_;
  // A step flagged false saved no backup, so popping one here would take the backup of an outer
  // step.
  if (!renderMatrixEnable_[static_cast<std::size_t>(renderMatrixEnableCount_)]) return;
  --backupWorldMatrixCount_;
  // Restored before the screen matrix is rebuilt, which EndLocalCoordination does by way of
  // RemoveMatrix and the other branch does directly.
  worldMatrix_.Set(backupWorldMatrix_[static_cast<std::size_t>(backupWorldMatrixCount_)]);
  if (CheckLocalCoordinate())
    EndLocalCoordination();
  else
    UpdateScreenMatrix();
}

std::array<float, 2> Graphics::GetTransPoint(float x, float y) const {
  screenMatrix_.MapPoints(x, y);
  return {x, y};
}

graphics::RectangleF Graphics::GetTransRect(float x, float y, float width, float height) const {
  return GetTransRect(graphics::RectangleF(x, y, x + width, y + height));
}

// Only two opposite corners are mapped, so under a mirroring matrix left can come out greater than
// right.
graphics::RectangleF Graphics::GetTransRect(const graphics::RectangleF& rect) const {
  const auto a = GetTransPoint(rect.left, rect.top), b = GetTransPoint(rect.right, rect.bottom);
  return graphics::RectangleF(a[0], a[1], b[0], b[1]);
}

// GUI coordinates count from the clip's origin: a point mapped to (120, 80) with the clip at (100,
// 50) becomes (20, 30).
std::array<float, 2> Graphics::GetTransPointGUI(float x, float y) const {
  auto p = GetTransPoint(x, y);
  return {p[0] - clipRect_[0], p[1] - clipRect_[1]};
}

graphics::RectangleF Graphics::GetTransRectGUI(const graphics::RectangleF& rect) const {
  graphics::RectangleF r = GetTransRect(rect);
  r.Set(r.left - clipRect_[0], r.top - clipRect_[1], r.right - clipRect_[0], r.bottom - clipRect_[1]);
  return r;
}

graphics::RectangleF& Graphics::GetTransRectGUI(float x, float y, float width, float height,
                                                graphics::RectangleF& dst) const {
  dst = GetTransRectGUI(graphics::RectangleF(x, y, x + width, y + height));
  return dst;
}

// The height that y is subtracted from, since GL counts upward: at height 480, y 100 becomes 380.
// A context that is not dynamic_ yields 0, so y is merely negated. A render target takes
// precedence over the camera, and the camera over the context's own height.
float Graphics::GLFlipHeight() const {
  if (!dynamic_) return 0;
  if (render_) return static_cast<float>(render_->GetHeight());
  if (camera_) return camera_->pixelHeight;
  return static_cast<float>(height_);
}

std::array<float, 2> Graphics::GetTransPointGL(float x, float y) const {
  auto p = GetTransPoint(x, y);
  return {p[0], GLFlipHeight() - p[1]};
}

void Graphics::GetTransPointGL(std::vector<Vertex3>& vertices) const {
  const float h = GLFlipHeight();
  for (Vertex3& v : vertices) {
    screenMatrix_.MapPoints(v.x, v.y);
    v.y = h - v.y;
  }
}

void Graphics::GetTransRectGL(float x, float y, float width, float height, std::array<Vertex3, 4>& output,
                              bool transform, const graphics::RectangleF* gravityRect) {
  const float cx[4] = {x, x + width, x + width, x}, cy[4] = {y, y, y + height, y + height};
  const float h = GLFlipHeight();
  const bool gravity = beginFill_ && callDrawBitmap_;
  for (int i = 0; i < 4; ++i) {
    float px = cx[i], py = cy[i];
    if (transform) screenMatrix_.MapPoints(px, py);
    py = h - py;
    if (gravity) {
      // Corners are looked up by their coordinates before mapping, or by the matching corner of
      // gravityRect. The order is top left, top right, bottom right, bottom left.
      float kx = cx[i], ky = cy[i];
      if (gravityRect) {
        kx = (i == 1 || i == 2) ? gravityRect->right : gravityRect->left;
        ky = (i == 2 || i == 3) ? gravityRect->bottom : gravityRect->top;
      }
      // A corner near a recorded one takes over its exact target, so neighbouring pictures meet
      // without a gap: after a corner at (10, 0), one at (10.4, 0) lands on the same GL point.
      if (const GravityPoint* g = GetGravityPoint(kx, ky)) {
        px = g->To.X;
        py = g->To.Y;
      } else {
        AddGravityPoint(kx, ky, px, py);
      }
    }
    output[static_cast<std::size_t>(i)] = Vertex3{px, py, 0};
  }
}

// The first match within 1 on both axes wins. The pointer leads into the vector and does not
// outlast the next AddGravityPoint.
const Graphics::GravityPoint* Graphics::GetGravityPoint(float x, float y) const {
  for (const GravityPoint& g : gravityPoints_) {
    if (std::fabs(g.Point.X - x) <= 1 && std::fabs(g.Point.Y - y) <= 1) return &g;
  }
  return nullptr;
}

void Graphics::AddGravityPoint(float x, float y, float toX, float toY) {
  if (GetGravityPoint(x, y)) return;
  GravityPoint g;
  g.Point = type::PointF(x, y, 0);
  g.To = type::PointF(toX, toY, 0);
  gravityPoints_.push_back(g);
}

// Lets content laid out for widthMin fit a narrower width: with width 120 and widthMin 240 the
// scale is 0.5 and the caller goes on with 240. A sufficient width opens nothing. stretchArea_
// holds a single area, so areas must not be nested.
void Graphics::BeginStretchArea(int32_t& x, int32_t& width, int32_t widthMin) {
  if (width >= widthMin) return;
  StretchArea area;
  area.x = x;
  area.width = width;
  area.widthMax = widthMin;
  area.scale = static_cast<float>(width) / static_cast<float>(widthMin);
  stretchArea_ = area;
  PushMatrix(&Matrix::ScaleTemporary(area.scale, 1, 0, 0));
  BeginLocalCoordination(&x);  // the int form: the clip is brought up to date first
  width = widthMin;
}

void Graphics::EndStretchArea() {
  if (!stretchArea_) return;
  // The frame's translation lies beneath the scale, so once it is removed the scale is on top for
  // PopMatrix, provided that pushes made in between were undone.
  EndLocalCoordination();
  PopMatrix();
  stretchArea_.reset();
}

}  // namespace ardel::stage::ui
