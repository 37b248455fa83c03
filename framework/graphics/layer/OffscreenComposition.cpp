// The step after an off-screen layer's camera has rendered: repaint what is
// broken, paint the dynamic pass, then draw the dynamic and static meshes
// into the layer's texture merged by render queue, each with its transform.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "framework/base/Arith.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/Service.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/backend/IRenderBackend.h"
#include "framework/graphics/layer/LayerMerge.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/mesh/MeshBuilder.h"
#include "framework/graphics/services/LayerHostServices.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/Profiler.h"

namespace ardel::stage::ui {

using stage::util::Log;
using stage::util::Profiler;

namespace {

// The neighbouring draws that bind alike (the pictures of one atlas) go
// out as one.
MeshRunJoiner& Joiner() {
  thread_local MeshRunJoiner joiner;
  return joiner;
}

// The most vertices and indices the joiner was readied for.
MeshRoom& JoinerRoom() {
  thread_local MeshRoom room;
  return room;
}

void ReadyJoinerMesh(const MeshRoom& room) {
  MeshRoom& readied = JoinerRoom();
  readied.vertices = std::max(readied.vertices, room.vertices);
  readied.indices = std::max(readied.indices, room.indices);
  Joiner().ReserveMesh(readied);
}

backend::Matrix4 Translation(float x, float y, float z) {
  backend::Matrix4 m;
  m.m[12] = x;
  m.m[13] = y;
  m.m[14] = z;
  return m;
}

}  // namespace

void Offscreen::OnPostRender() {
  if (!image_ || dispose_ || postRenderLocK_) return;
  if (Service<LayerHostServices>::Get()->IsFormChanging()) return;
  postRenderLocK_ = true;
  static const String kOffscreenSample(u"Offscreen");  // made once, not every frame
  Profiler::Controller sample(Profiler::BeginSample(kOffscreenSample));
  rendering_ = true;
  ScopeExit end{[] { rendering_ = false; }};
  try {
    Compose();
  } catch (const Exception& e) {
    Log::Info(String(u"Offscreen"), &e);
  } catch (const std::exception& e) {
    Log::Info(String(u"Offscreen"), &e);
  }
}

void Offscreen::Compose() {
  backend::IRenderBackend* be = backend::RenderBackend::Current();
  if (clear_) {
    if (be != nullptr) be->Clear(true, false, false, {0, 0, 0, 0}, 1.0f, 0);
    clear_ = false;
  }
  if (graDynamics_ && graDynamics_->GetMeshManager(0) && graDynamics_->GetMeshManager(0)->CheckBrokenMesh())
    isEmpty_ = true;
  if (graStatics_) {
    for (int32_t i = 0; i < graStatics_->MeshManagerCount(); ++i) {
      MeshManager* m = graStatics_->GetMeshManager(i);
      if (m != nullptr && m->CheckBrokenMesh()) {
        staticRenderd_ = false;
        isEmpty_ = true;
        break;
      }
    }
  }
  if (!staticRenderd_) RenderStatics();
  for (const Entry& e : render_) {
    if (e.mesh != nullptr && e.mesh->AlterStaticMesh) {
      RenderAlterStatics(nullptr);
      break;
    }
  }
  if (!graDynamics_ || dispose_) return;
  LayerHostServices& host = *Service<LayerHostServices>::Get();
  Graphics* g = host.BeginPaint(*graDynamics_, -1);
  if (g == nullptr) return;
  // The picture's queued texts and balloons and the layer's touch areas are
  // queued afresh by the paint; a paint that draws nothing keeps the last ones.
  const int32_t savedTouch = tasks_.touchCount, savedText = image_->TextRenderTasksNum(),
                savedBalloon = image_->BalloonRenderTasksNum();
  if (touchComponentBuffer_.size() < static_cast<size_t>(savedTouch))
    touchComponentBuffer_.resize(static_cast<size_t>(savedTouch));
  for (int32_t i = 0; i < savedTouch && static_cast<size_t>(i) < tasks_.touches.size(); ++i)
    touchComponentBuffer_[static_cast<size_t>(i)] = tasks_.touches[static_cast<size_t>(i)].component;
  tasks_.touchCount = 0;
  image_->ClearTextRenderTasks();
  image_->ClearBalloonRenderTasks();
  bool painted = true;
  {
    ScopeExit endPaint{[this, &host, &dg = *graDynamics_] {
      host.EndPaint(dg, -1);
      isEmpty_ = false;
    }};
    if (useDensity_ > 1) g->Scale(static_cast<float>(useDensity_ * 100));
    if (DynamicRender) {
      const RenderMethod render = DynamicRender;  // the layer may drop its callbacks while it runs
      painted = render(*g, *this);
    }
  }
  if (dispose_) return;
  if (!painted) {
    if (blur_ && BlurEffectOn() && ++blurFrame_ >= blurCount_ + 1) blurObject_->enabled = false;
    tasks_.touchCount = savedTouch;
    image_->SetTextRenderTasksNum(savedText);
    image_->SetBalloonRenderTasksNum(savedBalloon);
    for (int32_t i = 0; i < lastRenderMaterialCount_; ++i) {
      Material* m = lastRenderMaterials_[static_cast<size_t>(i)];
      if (!HeldByManagers(m)) continue;  // its builder is gone, and with it maybe the material
      m->NotAccessFrame = 0;
      if (m->GetImage()) m->GetImage()->Touch();
    }
    return;
  }
  if (blur_) {
    if (!BlurEffectOn()) SetBlurEffect(true);
  } else {
    guiSkip_ = false;
  }
  for (int32_t i = 0; i < savedTouch; ++i)
    if (const auto& c = touchComponentBuffer_[static_cast<size_t>(i)]) --c->hasCount;
  int32_t d = graDynamics_->CameraDepth();
  if (DepthBits <= 16 && useLowDepthScaling_) d = FloatTo<int32_t>(static_cast<float>(d) * GetLowDepthScaling());
  lastDepthOffset_ = d;
  const backend::Matrix4 depth = Translation(0, 0, static_cast<float>(d));

  const int32_t statics = graStatics_ ? graStatics_->MeshManagerCount() : 0;
  const int32_t n = 1 + statics;
  if (render_.size() < static_cast<size_t>(n)) render_.resize(static_cast<size_t>(n));
  render_[0].mesh = graDynamics_->GetMeshManager(0);
  render_[0].matrix = dynamicTransform_ * depth;
  const backend::Matrix4 up = Translation(0, static_cast<float>(image_->GetHeight()), 0);
  for (int32_t i = 1; i < n; ++i) {
    Entry& e = render_[static_cast<size_t>(i)];
    e.mesh = graStatics_->GetMeshManager(i - 1);
    const backend::Matrix4& m = static_cast<size_t>(i - 1) < staticTransform_.size()
                                    ? staticTransform_[static_cast<size_t>(i - 1)]
                                    : staticTransformGen_;
    e.matrix = m * up * depth;
  }
  for (size_t i = static_cast<size_t>(n); i < render_.size(); ++i) render_[i] = Entry{};
  lastRenderMaterialCount_ = 0;
  DrawMerged(n);
  if (!guiSkip_) {
    std::vector<Image::TextRenderTask>& texts = image_->TextRenderTasks();
    for (int32_t i = 0; i < image_->TextRenderTasksNum() && static_cast<size_t>(i) < texts.size(); ++i) {
      Image::TextRenderTask& t = texts[static_cast<size_t>(i)];
      float x = t.X, y = -t.Y, z = 0;
      dynamicTransform_.Map(x, y, z);
      t.X = x, t.Y = -y;
    }
    std::vector<Image::BalloonRenderTask>& balloons = image_->BalloonRenderTasks();
    for (int32_t i = 0; i < image_->BalloonRenderTasksNum() && static_cast<size_t>(i) < balloons.size(); ++i) {
      Image::BalloonRenderTask& t = balloons[static_cast<size_t>(i)];
      float x = t.X, y = -t.Y, z = 0;
      dynamicTransform_.Map(x, y, z);
      t.X = x, t.Y = -y;
    }
  }
}

bool Offscreen::HeldByManagers(const Material* material) const {
  for (const Graphics* g : {graDynamics_.get(), graStatics_.get()}) {
    if (g == nullptr) continue;
    for (int32_t i = 0; i < g->MeshManagerCount(); ++i)
      if (const MeshManager* m = g->GetMeshManager(i); m != nullptr && m->HoldsMaterial(material)) return true;
  }
  return false;
}

void Offscreen::ReadyDrawRoom(size_t layerMeshes, const MeshRoom& meshes) {
  if (lastRenderMaterials_.size() < layerMeshes) lastRenderMaterials_.resize(layerMeshes);
  Joiner().Reserve(layerMeshes);
  ReadyJoinerMesh(meshes);
}

void Offscreen::ReadyDrawLists() {
  size_t room = 0;
  MeshRoom meshes;
  for (const Graphics* g : {graDynamics_.get(), graStatics_.get()}) {
    if (g == nullptr) continue;
    for (int32_t i = 0; i < g->MeshManagerCount(); ++i) {
      if (const MeshManager* m = g->GetMeshManager(i)) room += m->LayerMeshRoom(), meshes += m->BuilderRoom();
    }
  }
  ReadyDrawRoom(room, meshes);
}

void Offscreen::DrawMerged(int32_t entries) {
  backend::IRenderBackend* be = backend::RenderBackend::Current();
  const backend::Matrix4 viewProjection = camera_.ViewProjection();
  thread_local std::vector<int32_t> lengths, indices;
  // One binding filled in place for every draw, so a steady frame's draws
  // do not allocate; it lets go of its program and texture at the end.
  thread_local backend::PassBinding binding;
  MeshRunJoiner& joiner = Joiner();
  // The limit in the target's pixels, from its bottom left (the picture's
  // top row is the target's top row).
  std::array<int32_t, 4> scissor{0, 0, -1, -1};
  if (drawLimit_[2] >= 0 && camera_.Target() && camera_.Target()->Target()) {
    const int32_t k = std::max(1, useDensity_), top = camera_.Target()->Target()->Height();
    const int32_t h = std::max(drawLimit_[3], 0) * k;
    scissor = {drawLimit_[0] * k, top - drawLimit_[1] * k - h, drawLimit_[2] * k, h};
  }
  lengths.assign(static_cast<size_t>(entries), 0);
  indices.assign(static_cast<size_t>(entries), 0);
  // The drawn materials' list and the joiner's run have room for every layer
  // mesh the managers have room for, so that they grow only with the
  // managers' lists, never in a steady frame. The joined mesh has room for
  // the groups drawn: once they hold more than it was readied for (a
  // builder grew), it takes room for all the managers' builders hold, kept
  // ones too, so that a run joining more of them than any before (a kept
  // builder taken up) finds it there.
  size_t room = 0;
  MeshRoom drawn;
  for (int32_t e = 0; e < entries; ++e) {
    const MeshManager* m = render_[static_cast<size_t>(e)].mesh;
    lengths[static_cast<size_t>(e)] = m ? m->LayerMeshCount() : 0;
    if (m == nullptr) continue;
    room += m->LayerMeshRoom();
    for (int32_t i = 0; i < m->LayerMeshCount(); ++i) {
      for (const auto& group : m->GetLayerMesh(i).layer->groups)
        drawn += {group->verticies.size(), group->indicies.size()};
    }
  }
  MeshRoom meshes;
  if (drawn.vertices > JoinerRoom().vertices || drawn.indices > JoinerRoom().indices) {
    for (int32_t e = 0; e < entries; ++e) {
      if (const MeshManager* m = render_[static_cast<size_t>(e)].mesh) meshes += m->BuilderRoom();
    }
  }
  ReadyDrawRoom(room, meshes);
  auto item = [this](int32_t e, int32_t i) {
    const MeshManager::LayerMesh& lm = render_[static_cast<size_t>(e)].mesh->GetLayerMesh(i);
    return LayerMergeItem{lm.Queue, lm.layer->layer, lm.layer->GetIndexCount() >= 1};
  };
  auto draw = [&](int32_t e, int32_t i, bool clearDepth) {
    static const String kDrawMeshSample(u"DrawMesh");  // made once, not every frame
    Profiler::Controller sample(Profiler::BeginSample(kDrawMeshSample));
    const Entry& entry = render_[static_cast<size_t>(e)];
    const MeshManager::LayerMesh& lm = entry.mesh->GetLayerMesh(i);
    if (clearDepth && be != nullptr) {
      joiner.Flush(*be);
      be->Clear(false, true, false, {0, 0, 0, 0}, 1.0f, 0);
    }
    lm.material->NotAccessFrame = 0;
    lm.material->FillBinding(binding);
    const backend::Matrix4 matrix = viewProjection * entry.matrix;
    for (const auto& group : lm.layer->groups) {
      if (group->indexCount < 1) continue;
      if (be != nullptr && group->mesh) joiner.Add(*be, *group, binding, matrix, scissor);
      if (Log::IsLoggingDrawCall) {
        // The entry names its material without owning it.
        Log::AddLogDrawCall(std::shared_ptr<MaterialServices>(std::shared_ptr<MaterialServices>(), lm.material), 1);
      }
      if (Log::IsLoggingMesh) {
        const auto image = std::shared_ptr<ImageServices>(lm.material->GetImage());
        for (int32_t v = 0; v < group->vertexCount; ++v) {
          const MeshPosition& p = group->verticies[static_cast<size_t>(v)];
          Log::AddLogMesh(image, p.x, p.y, p.z);
        }
      }
    }
    if (lm.material->GetImage()) lm.material->GetImage()->Touch();
    if (lastRenderMaterials_.size() <= static_cast<size_t>(lastRenderMaterialCount_))
      lastRenderMaterials_.resize(static_cast<size_t>(lastRenderMaterialCount_) + 1);
    lastRenderMaterials_[static_cast<size_t>(lastRenderMaterialCount_++)] = lm.material;
  };
  joiner.Begin();
  lastDepthClears_ = MergeLayerMeshes(std::span<const int32_t>(lengths), std::span<int32_t>(indices), item, draw);
  if (be != nullptr) joiner.Flush(*be);
  joiner.Release();
  binding.program.reset();
  binding.texture.reset();
}

}  // namespace ardel::stage::ui
