// Mesh managers: builders per material in render-queue order, frame start and
// end with the expiry of invalid and long-empty builders, the layer-mesh slots
// and their sort, rendering on a layer and on the screen's immediate path,
// explicit depths, records and in-place updates.
#include "framework/graphics/mesh/MeshManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>
#include "framework/base/ScopeExit.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/services/MainWindowServices.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/Profiler.h"

namespace ardel::stage::ui {

namespace {

using stage::util::Log;
using stage::util::Profiler;

// Whether `a` and `b` are one picture's materials of one state, one on the
// picture's own texture and one on the atlas it lies in.
bool DrawInOnePlace(const Material& a, const Material& b) {
  const Material* own = a.ListedUnder == nullptr ? &a : &b;
  const Material* listed = own == &a ? &b : &a;
  if (own->ListedUnder != nullptr || listed->ListedUnder == nullptr || own->GetImage().get() != listed->ListedUnder ||
      own->RenderQueue() != listed->RenderQueue()) {
    return false;
  }
  // The atlas material's key is the own one's with ",atlas" after it
  // (compared in place: a builder comes back in steady frames).
  const std::u16string_view key = own->Key().OrEmpty(), listedKey = listed->Key().OrEmpty();
  return listedKey.size() == key.size() + 6 && listedKey.starts_with(key) && listedKey.ends_with(u",atlas");
}

bool MaterialBroken(const Material& m) {
  return m.IsDisposed() || (m.GetImage() != nullptr && m.GetImage()->IsDisposed());
}

void ClearDepth() {
  if (backend::IRenderBackend* be = backend::RenderBackend::Current())
    be->Clear(false, true, false, {0, 0, 0, 1}, 1.0f, 0);
}

}  // namespace

MeshManager::MeshManager(Graphics* graphics, MeshOffscreen* offscreen, bool dynamic, int32_t depthBits)
    : graphics_(graphics), dynamic_(dynamic), offscreen_(offscreen), isLowDepth_(depthBits < 17) {}

MeshManager::MeshManager(const MeshManager& other)
    : graphics_(other.graphics_),
      dynamic_(other.dynamic_),
      offscreen_(other.offscreen_),
      isLowDepth_(other.isLowDepth_) {}

MeshManager::~MeshManager() = default;

MeshBuilder& MeshManager::GetMeshBuilder(const std::shared_ptr<Material>& material) {
  if (auto it = meshList_.find(material.get()); it != meshList_.end()) return *it->second;
  Pair pair;
  std::unordered_map<const Material*, MeshBuilder*>::node_type entry;
  auto shelved = std::find_if(shelf_.begin(), shelf_.end(),
                              [&](const Shelved& s) { return s.pair.material.get() == material.get(); });
  if (shelved != shelf_.end()) {
    pair = std::move(shelved->pair);
    entry = std::move(shelved->entry);
    shelf_.erase(shelved);
    pair.builder->Revive();
  } else {
    const bool vertexColor = !material->UntiColor;
    const Image* picture = material->ListedUnder != nullptr ? material->ListedUnder : material->GetImage().get();
    auto forPicture = std::find_if(forPictures_.begin(), forPictures_.end(),
                                   [&](const ForPicture& f) { return picture != nullptr && f.picture == picture; });
    auto spare = std::find_if(spares_.rbegin(), spares_.rend(), [&](const Spare& s) {
      return s.eitherKind || s.builder->HasVertexColor() == vertexColor;
    });
    if (forPicture != forPictures_.end()) {
      pair = Pair{material, std::move(forPicture->spare.builder)};
      entry = std::move(forPicture->spare.entry);
      entry.key() = material.get();
      entry.mapped() = pair.builder.get();
      forPictures_.erase(forPicture);
      pair.builder->TakeUp(material, vertexColor);
    } else if (spare != spares_.rend()) {
      pair = Pair{material, std::move(spare->builder)};
      entry = std::move(spare->entry);
      if (entry) {
        entry.key() = material.get();
        entry.mapped() = pair.builder.get();
      }
      spares_.erase(std::next(spare).base());
      pair.builder->TakeUp(material, vertexColor);
    } else {
      pair = Pair{material, std::make_unique<MeshBuilder>(this, vertexColor, material)};
      if (readyLayers_ > 0) {
        // With a slot for it in each readied layer.
        pair.builder->MakeLayerRoom(readyLayers_, readyLayerQuads_ * 4, readyLayerQuads_ * 6);
        // grown by doubling, so that a frame making many builders moves the
        // list a few times only.
        const size_t slots = (sorted_.size() + 1) * static_cast<size_t>(readyLayers_);
        if (layerMeshes_.capacity() < slots) layerMeshes_.reserve(std::max(slots, 2 * layerMeshes_.capacity()));
      }
    }
    // The shelf's and the spares' room is taken with the first builder, at
    // a frame that allocates anyway, so that a builder later shelved or laid
    // by in a steady frame moves into storage already there.
    if (shelf_.capacity() < ShelfSize) shelf_.reserve(ShelfSize);
    if (spares_.capacity() < spareRoom_) spares_.reserve(spareRoom_);
  }
  MeshBuilder* b = pair.builder.get();
  const int32_t queue = material->RenderQueue();
  auto at =
      std::find_if(sorted_.begin(), sorted_.end(), [&](const Pair& p) { return p.material->RenderQueue() >= queue; });
  // A picture drawn both from its own texture and from an atlas in one frame
  // (scaled and 1:1) had one builder, at one place in the drawing order,
  // before it lay in an atlas: its second builder goes right after its
  // first, so that the other pictures' quads keep their order around it
  // (translucent edges blend, and depth ties resolve, as they did).
  for (auto it = sorted_.begin(); it != sorted_.end(); ++it) {
    if (DrawInOnePlace(*it->material, *material)) {
      at = it + 1;
      break;
    }
  }
  sorted_.insert(at, std::move(pair));
  if (entry) {
    meshList_.insert(std::move(entry));
  } else {
    meshList_[material.get()] = b;
  }
  return *b;
}

void MeshManager::ReadySpareBuilders(size_t count, int32_t quads) {
  // Builders made without a back end would have no meshes to draw with.
  if (backend::RenderBackend::Current() == nullptr) return;
  spareRoom_ = std::max(spareRoom_, count);
  if (shelf_.capacity() < ShelfSize) shelf_.reserve(ShelfSize);
  if (spares_.capacity() < spareRoom_) spares_.reserve(spareRoom_);
  if (spares_.size() >= count) return;
  const size_t more = count - spares_.size();
  meshList_.reserve(meshList_.size() + shelf_.size() + spares_.size() + more);
  // Shelved builders come back into the lists too.
  sorted_.reserve(sorted_.size() + shelf_.size() + more);
  size_t slots = 0;
  for (const Pair& p : sorted_) slots += p.builder->Layers().size();
  for (const Shelved& s : shelf_) slots += s.pair.builder->Layers().size();
  layerMeshes_.reserve(std::max(layerMeshes_.size(), slots + more * static_cast<size_t>(std::max(readyLayers_, 1))));
  // The list entries are made in a map of their own and moved in with
  // their builders, as a laid-by builder's entry is.
  std::unordered_map<const Material*, MeshBuilder*> made;
  while (spares_.size() < count) {
    auto builder = std::make_unique<MeshBuilder>(this, false, nullptr);
    builder->MakeRoom(quads * 4, quads * 6);
    if (readyLayers_ > 0) builder->MakeLayerRoom(readyLayers_, readyLayerQuads_ * 4, readyLayerQuads_ * 6);
    made.emplace(nullptr, builder.get());
    spares_.push_back(Spare{std::move(builder), made.extract(made.begin()), true});
  }
}

void MeshManager::ReadyPictureBuilders(const Image* picture, size_t builders, int32_t quads) {
  if (backend::RenderBackend::Current() == nullptr || picture == nullptr) return;
  const size_t held = PictureBuilderCount(picture);
  if (held >= builders) return;
  const size_t more = builders - held;
  forPictures_.reserve(forPictures_.size() + more);
  meshList_.reserve(meshList_.size() + shelf_.size() + spares_.size() + forPictures_.size() + more);
  sorted_.reserve(sorted_.size() + shelf_.size() + forPictures_.size() + more);
  const int32_t layers = std::max(readyLayers_, 1);
  layerMeshes_.reserve(layerMeshes_.capacity() + more * static_cast<size_t>(layers));
  std::unordered_map<const Material*, MeshBuilder*> made;
  for (size_t i = 0; i < more; ++i) {
    auto builder = std::make_unique<MeshBuilder>(this, false, nullptr);
    builder->MakeLayerRoom(layers, quads * 4, quads * 6);
    made.emplace(nullptr, builder.get());
    forPictures_.push_back(ForPicture{picture, Spare{std::move(builder), made.extract(made.begin()), true}});
  }
}

size_t MeshManager::PictureBuilderCount(const Image* picture) const {
  return static_cast<size_t>(std::count_if(forPictures_.begin(), forPictures_.end(),
                                           [&](const ForPicture& f) { return f.picture == picture; }));
}

MeshRoom MeshManager::BuilderRoom() const {
  MeshRoom room;
  const auto add = [&room](const std::unique_ptr<MeshBuilder>& b) {
    if (b) room += b->Room();
  };
  for (const Pair& p : sorted_) add(p.builder);
  for (const Shelved& s : shelf_) add(s.pair.builder);
  for (const Spare& s : spares_) add(s.builder);
  for (const ForPicture& f : forPictures_) add(f.spare.builder);
  return room;
}

void MeshManager::ReadyRedrawSpares() {
  int32_t quads = 0;
  for (const Pair& p : sorted_) {
    for (const auto& layer : p.builder->Layers()) {
      for (const auto& g : layer->groups) {
        quads = std::max(
            {quads, static_cast<int32_t>(g->verticies.size() / 4), static_cast<int32_t>(g->indicies.size() / 6)});
      }
    }
  }
  // Made last, they are the first taken.
  if (quads > 0) ReadySpareBuilders(spares_.size() + sorted_.size(), quads);
}

void MeshManager::ReadyDepthLayers(int32_t layers, int32_t quads) {
  if (layers <= readyLayers_ && quads <= readyLayerQuads_) return;
  readyLayers_ = std::max(readyLayers_, layers);
  readyLayerQuads_ = std::max(readyLayerQuads_, quads);
  const auto ready = [this](MeshBuilder& b) {
    b.MakeLayerRoom(readyLayers_, readyLayerQuads_ * 4, readyLayerQuads_ * 6);
  };
  for (const Pair& p : sorted_) ready(*p.builder);
  for (const Shelved& s : shelf_) ready(*s.pair.builder);
  for (const Spare& s : spares_) ready(*s.builder);
  // A slot for each builder in each of those layers.
  const size_t builders = sorted_.size() + shelf_.size() + spares_.size();
  layerMeshes_.reserve(std::max(layerMeshes_.size(), builders * static_cast<size_t>(readyLayers_)));
}

void MeshManager::RemoveBuilder(size_t i) {
  Material* m = sorted_[i].material.get();
  sorted_[i].builder->Dispose();
  meshList_.erase(m);
  sorted_.erase(sorted_.begin() + static_cast<std::ptrdiff_t>(i));
}

void MeshManager::ShelveBuilder(size_t i) {
  if (shelf_.size() == ShelfSize) {
    // The oldest leaves the shelf; its storage is laid by for a builder of
    // a new material while there is room, else it goes.
    Shelved& oldest = shelf_.front();
    if (spares_.size() < spareRoom_) {
      oldest.pair.builder->LayBy();
      spares_.push_back(Spare{std::move(oldest.pair.builder), std::move(oldest.entry)});
    } else {
      oldest.pair.builder->Dispose();
    }
    shelf_.erase(shelf_.begin());
  }
  Material* m = sorted_[i].material.get();
  shelf_.push_back(Shelved{std::move(sorted_[i]), meshList_.extract(m)});
  sorted_.erase(sorted_.begin() + static_cast<std::ptrdiff_t>(i));
}

void MeshManager::LayByBuilders() {
  layerMeshes_.clear();
  layerMeshesNum_ = 0;
  for (size_t i = sorted_.size(); i-- > 0;) {
    if (spares_.size() >= spareRoom_) {
      ShelveBuilder(i);
      continue;
    }
    Pair& p = sorted_[i];
    p.builder->LayBy();
    spares_.push_back(Spare{std::move(p.builder), meshList_.extract(p.material.get())});
    sorted_.erase(sorted_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void MeshManager::BeginMesh() {
  for (size_t i = sorted_.size(); i-- > 0;) {
    Material* m = sorted_[i].material.get();
    if (!MaterialBroken(*m)) continue;
    for (int32_t s = layerMeshesNum_; s-- > 0;) {
      if (layerMeshes_[static_cast<size_t>(s)].material != m) continue;
      layerMeshes_.erase(layerMeshes_.begin() + s);
      --layerMeshesNum_;
    }
    RemoveBuilder(i);
  }
  for (size_t i = shelf_.size(); i-- > 0;) {
    if (!MaterialBroken(*shelf_[i].pair.material)) continue;
    shelf_[i].pair.builder->Dispose();
    shelf_.erase(shelf_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (const Pair& p : sorted_) p.builder->Reset();
  for (const auto& r : meshRecordList_) r->Dispose();
  meshRecordList_.clear();
  meshRecord_ = nullptr;
  CurrentDepthLayer = 0;
  frontDepth_ = CurrentDepth = static_cast<float>(MeshLayer::DEPTH_MAX);
}

void MeshManager::EndMesh() {
  AlterStaticMesh = false;
  if (Service<MainWindowServices>::Get()->IsMainWindowOnTop()) {
    for (size_t i = sorted_.size(); i-- > 0;) {
      MeshBuilder& b = *sorted_[i].builder;
      if (b.GetTriangleCount() > 0) {
        b.emptyFrames = 0;
      } else if (++b.emptyFrames == EmptyFramesLimit) {
        const Material* m = sorted_[i].material.get();
        for (int32_t s = layerMeshesNum_; s-- > 0;)
          if (layerMeshes_[static_cast<size_t>(s)].material == m) {
            layerMeshes_.erase(layerMeshes_.begin() + s);
            --layerMeshesNum_;
          }
        ShelveBuilder(i);
      }
    }
  }
  RebuildSlots(false);
}

void MeshManager::RebuildSlots(bool alter) {
  layerMeshesNum_ = 0;
  int32_t minLayer = std::numeric_limits<int32_t>::max(), maxLayer = std::numeric_limits<int32_t>::min();
  for (const Pair& p : sorted_) {
    for (const auto& layer : p.builder->Layers()) {
      if (alter)
        for (const auto& g : layer->groups)
          if (g->change) g->UpdateRemoveMesh(meshRecordList_);
      if (layer->GetIndexCount() < 1) continue;
      minLayer = std::min(minLayer, layer->layer);
      maxLayer = std::max(maxLayer, layer->layer);
      if (layerMeshesNum_ == static_cast<int32_t>(layerMeshes_.size())) layerMeshes_.emplace_back();
      if (offscreen_ != nullptr)
        for (const auto& g : layer->groups)
          if (g->indexCount >= 1 && (!alter || g->change)) p.builder->ConvertMesh(*g);
      layerMeshes_[static_cast<size_t>(layerMeshesNum_++)] = {p.material.get(), layer.get(),
                                                              p.material->RenderQueue() + layer->layer * 100000};
    }
  }
  if (minLayer != maxLayer && layerMeshesNum_ > 0) Sort(0, layerMeshesNum_ - 1);
}

int32_t MeshManager::Pivot(int32_t i, int32_t j) const {
  const int32_t ki = layerMeshes_[static_cast<size_t>(i)].Queue;
  for (int32_t k = i + 1; k <= j; ++k) {
    const int32_t kk = layerMeshes_[static_cast<size_t>(k)].Queue;
    if (kk != ki) return ki < kk ? k : i;
  }
  return -1;
}

int32_t MeshManager::Partition(int32_t i, int32_t j, int32_t x) {
  int32_t l = i, r = j;
  while (l <= r) {
    while (l <= j && layerMeshes_[static_cast<size_t>(l)].Queue < x) ++l;
    while (r >= i && layerMeshes_[static_cast<size_t>(r)].Queue >= x) --r;
    if (l > r) break;
    std::swap(layerMeshes_[static_cast<size_t>(l)], layerMeshes_[static_cast<size_t>(r)]);
    ++l, --r;
  }
  return l;
}

void MeshManager::Sort(int32_t i, int32_t j) {
  while (i != j) {
    const int32_t p = Pivot(i, j);
    if (p == -1) return;
    const int32_t k = Partition(i, j, layerMeshes_[static_cast<size_t>(p)].Queue);
    Sort(i, k - 1);
    i = k;
  }
}

namespace {

// A joined mesh takes the joiner's room: it is handed arrays of that size
// once (nothing draws them; the next run written into it writes over them),
// so that a back end keeping a copy of the data takes no new room for a
// run that fits.
void TakeRoom(backend::IBackendMesh& mesh, const std::vector<backend::Vertex>& vertices,
              const std::vector<uint32_t>& indices) {
  mesh.SetData(vertices, indices);
}

// Room for `vertexCount` vertices and `indexCount` indices at least in the
// joined arrays, which the meshes take too, in the frame that grows anyway.
void GrowJoined(std::vector<backend::Vertex>& vertices, std::vector<uint32_t>& indices,
                const std::vector<std::shared_ptr<backend::IBackendMesh>>& meshes, size_t vertexCount,
                size_t indexCount) {
  if (vertices.size() >= vertexCount && indices.size() >= indexCount) return;
  if (vertices.size() < vertexCount) vertices.resize(vertexCount);
  if (indices.size() < indexCount) indices.resize(indexCount);
  for (const auto& mesh : meshes) TakeRoom(*mesh, vertices, indices);
}

}  // namespace

bool MeshRunJoiner::SameBinding(const backend::PassBinding& a, const backend::PassBinding& b) {
  if (a.program != b.program || a.texture != b.texture || !(a.state == b.state) ||
      a.uniforms.size() != b.uniforms.size()) {
    return false;
  }
  for (size_t i = 0; i < a.uniforms.size(); ++i) {
    const backend::Uniform& x = a.uniforms[i];
    const backend::Uniform& y = b.uniforms[i];
    if (x.name != y.name || x.kind != y.kind || x.values != y.values || x.intValue != y.intValue) return false;
  }
  return true;
}

void MeshRunJoiner::Begin() {
  // Meshes of a back end that is gone are not drawn with the new one.
  if (generation_ != backend::RenderBackend::Generation()) {
    meshes_.clear();
    generation_ = backend::RenderBackend::Generation();
  }
  used_ = 0;
  run_.clear();
}

void MeshRunJoiner::Add(backend::IRenderBackend& be, const MeshGroup& group, const backend::PassBinding& binding,
                        const backend::Matrix4& matrix, const std::array<int32_t, 4>& scissor) {
  if (!group.mesh) return;
  if (!run_.empty() && (matrix != matrix_ || scissor != scissor_ || !SameBinding(binding, binding_))) Flush(be);
  if (run_.empty()) {
    binding_.label = binding.label;
    binding_.program = binding.program;
    binding_.texture = binding.texture;
    binding_.state = binding.state;
    binding_.uniforms.assign(binding.uniforms.begin(), binding.uniforms.end());
    matrix_ = matrix;
    scissor_ = scissor;
  }
  run_.push_back(&group);
}

void MeshRunJoiner::Flush(backend::IRenderBackend& be) {
  if (run_.empty()) return;
  backend::DrawCall call;
  call.label = binding_.label;
  call.program = binding_.program.get();
  call.texture = binding_.texture.get();
  call.state = binding_.state;
  call.matrix = matrix_;
  call.uniforms = binding_.uniforms;
  call.scissor = scissor_;
  if (run_.size() == 1) {
    be.DrawMesh(*run_[0]->mesh, call);
    run_.clear();
    return;
  }
  // The groups' triangles one after another, as each group would have drawn
  // them. The vertices are copied a group at a time (a vertex's fields one
  // by one cost ten reads and ten writes each where every access is
  // checked), into room kept from run to run and grown as a vector grows.
  size_t vertexCount = 0, indexCount = 0;
  auto counts = [](const MeshGroup& g) {
    return std::pair{std::min<size_t>(static_cast<size_t>(std::max(g.vertexCount, 0)), g.Converted().size()),
                     std::min<size_t>(static_cast<size_t>(std::max(g.indexCount, 0)), g.triangles.size())};
  };
  for (const MeshGroup* g : run_) {
    const auto [n, m] = counts(*g);
    vertexCount += n, indexCount += m;
  }
  if (vertices_.size() < vertexCount || indices_.size() < indexCount) {
    GrowJoined(vertices_, indices_, meshes_,
               std::max(vertexCount, vertices_.size() < vertexCount ? 2 * vertices_.size() : 0),
               std::max(indexCount, indices_.size() < indexCount ? 2 * indices_.size() : 0));
  }
  size_t vertexAt = 0, indexAt = 0;
  for (const MeshGroup* g : run_) {
    const auto [n, m] = counts(*g);
    const auto base = static_cast<uint32_t>(vertexAt);
    if (n > 0) std::memcpy(&vertices_[vertexAt], g->Converted().data(), n * sizeof(backend::Vertex));
    vertexAt += n;
    for (size_t i = 0; i < m; ++i) indices_[indexAt++] = base + g->triangles[i];
  }
  if (used_ == meshes_.size()) {
    meshes_.push_back(be.CreateMesh());
    TakeRoom(*meshes_.back(), vertices_, indices_);
  }
  backend::IBackendMesh& mesh = *meshes_[used_++];
  mesh.SetData(std::span<const backend::Vertex>(vertices_.data(), vertexCount),
               std::span<const uint32_t>(indices_.data(), indexCount));
  be.DrawMesh(mesh, call);
  run_.clear();
}

void MeshRunJoiner::ReserveMesh(const MeshRoom& room) {
  GrowJoined(vertices_, indices_, meshes_, room.vertices, room.indices);
}

void MeshRunJoiner::Release() {
  binding_.program.reset();
  binding_.texture.reset();
}

void MeshManager::DrawSlotsJoined(const backend::Matrix4& matrix) {
  backend::IRenderBackend* be = backend::RenderBackend::Current();
  joiner_.Begin();
  for (int32_t s = 0; s < layerMeshesNum_; ++s) {
    const LayerMesh& slot = layerMeshes_[static_cast<size_t>(s)];
    if (s > 0 && slot.layer->layer != layerMeshes_[static_cast<size_t>(s - 1)].layer->layer) {
      if (be != nullptr) joiner_.Flush(*be);
      ClearDepth();
    }
    bool first = true;
    for (const auto& g : slot.layer->groups) {
      if (g->indexCount < 1) continue;
      if (first) {
        slot.material->NotAccessFrame = 0;
        slot.material->FillBinding(slotBinding_);
        first = false;
      }
      if (be != nullptr) joiner_.Add(*be, *g, slotBinding_, matrix, {0, 0, -1, -1});
      if (Log::IsLoggingDrawCall) {
        Log::AddLogDrawCall(std::shared_ptr<MaterialServices>(std::shared_ptr<MaterialServices>(), slot.material), 1);
      }
    }
  }
  if (be != nullptr) joiner_.Flush(*be);
  joiner_.Release();
}

void MeshManager::DrawSlots(bool immediate, const backend::Matrix4& matrix) {
  // On a layer, the neighbouring slots that bind alike (the builders of the
  // pictures of one atlas) draw as one mesh: the same triangles in the same
  // order, in one GL draw.
  if (!immediate) return DrawSlotsJoined(matrix);
  backend::ImmediateMode& im = backend::ImmediateMode::Instance();
  backend::IRenderBackend* be = backend::RenderBackend::Current();
  for (int32_t s = 0; s < layerMeshesNum_; ++s) {
    const LayerMesh& slot = layerMeshes_[static_cast<size_t>(s)];
    if (s > 0 && slot.layer->layer != layerMeshes_[static_cast<size_t>(s - 1)].layer->layer) ClearDepth();
    bool first = true;
    backend::PassBinding binding;
    for (const auto& g : slot.layer->groups) {
      if (g->indexCount < 1) continue;
      if (first) {
        slot.material->NotAccessFrame = 0;
        if (immediate)
          slot.material->SetPass(0);
        else
          binding = slot.material->Binding();
        first = false;
      }
      if (immediate) {
        im.Begin(backend::ImmediateMode::Mode::Triangles);
        if (!g->vertexColor) im.Color(1, 1, 1, 1);
        for (int32_t p = 0; p < g->indexCount; ++p) {
          const size_t v = static_cast<size_t>(g->indicies[static_cast<size_t>(p)]);
          if (g->vertexColor) im.Color(g->colors[v].r, g->colors[v].g, g->colors[v].b, g->colors[v].a);
          im.TexCoord(g->texcoords[v].u, g->texcoords[v].v);
          im.Vertex3(g->verticies[v].x, g->verticies[v].y, ImmediateZ(g->verticies[v].z));
        }
        im.End();
      } else if (be != nullptr && g->mesh) {
        backend::DrawCall call;
        call.label = binding.label;
        call.program = binding.program.get();
        call.texture = binding.texture.get();
        call.state = binding.state;
        call.matrix = matrix;
        call.uniforms = binding.uniforms;
        be->DrawMesh(*g->mesh, call);
      }
      if (Log::IsLoggingDrawCall) {
        // The slot names its material without owning it.
        Log::AddLogDrawCall(std::shared_ptr<MaterialServices>(std::shared_ptr<MaterialServices>(), slot.material), 1);
      }
    }
  }
}

void MeshManager::RenderMesh(const backend::Matrix4& matrix) {
  if (offscreen_ == nullptr) {
    RenderMeshGL(matrix);
    return;
  }
  static const String name(u"RenderMesh");
  Profiler::Controller sample(Profiler::BeginSample(name));
  DrawSlots(false, matrix);
}

void MeshManager::RenderMeshGL(const backend::Matrix4& matrix) {
  (void)matrix;
  static const String name(u"RenderMeshGL");  // built once: the frame's path allocates nothing
  Profiler::Controller sample(Profiler::BeginSample(name));
  backend::ImmediateMode& im = backend::ImmediateMode::Instance();
  im.PushMatrix();
  ScopeExit pop{[&im] { im.PopMatrix(); }};
  backend::IRenderBackend* be = backend::RenderBackend::Current();
  if (graphics_ != nullptr)
    im.Viewport(0, 0, graphics_->Width(), graphics_->Height());
  else if (be != nullptr)
    im.Viewport(0, 0, be->ScreenWidth(), be->ScreenHeight());
  im.LoadPixelMatrix();
  im.LoadIdentity();
  DrawSlots(true, matrix);
}

void MeshManager::EndAlterRender() {
  AlterStaticMesh = false;
  RebuildSlots(true);
}

bool MeshManager::CheckBrokenMesh() const {
  return std::any_of(sorted_.begin(), sorted_.end(), [](const Pair& p) { return MaterialBroken(*p.material); });
}

bool MeshManager::LowDepthScalingApplies() const {
  return isLowDepth_ && (offscreen_ == nullptr || offscreen_->UseLowDepthScaling());
}

float MeshManager::GetDepthBack() const {
  if (LowDepthScalingApplies()) return std::trunc(-750000.0f / MeshOffscreen::LowDepthScaling);
  return -750000.0f;
}

void MeshManager::SetDepth(float depth, bool back) {
  if (back) depth += GetDepthBack();
  if (LowDepthScalingApplies()) depth = std::trunc(depth * MeshOffscreen::LowDepthScaling);
  frontDepth_ = std::min(frontDepth_, CurrentDepth);
  CurrentDepth = 750000.0f - depth;
}

void MeshManager::SetDepthFront() { CurrentDepth = std::min(CurrentDepth, frontDepth_); }

void MeshManager::Clear() {
  for (const Pair& p : sorted_)
    if (p.builder->GetTriangleCount() > 0) p.builder->Dispose();
  meshList_.clear();
  sorted_.clear();
  shelf_.clear();
  layerMeshesNum_ = 0;
}

void MeshManager::ClearChanges() {
  for (const Pair& p : sorted_)
    for (const auto& l : p.builder->Layers())
      for (const auto& g : l->groups) g->change = false;
}

std::shared_ptr<MeshRecord> MeshManager::BeginMeshRecord() {
  meshRecord_ = std::make_shared<MeshRecord>();
  meshRecordList_.push_back(meshRecord_);
  return meshRecord_;
}

std::shared_ptr<MeshRecord> MeshManager::EndMeshRecord() { return std::exchange(meshRecord_, nullptr); }

}  // namespace ardel::stage::ui
