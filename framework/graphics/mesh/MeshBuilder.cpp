// Mesh builders: primitive starts with the depth step and the group size
// test, vertex and index writes with capacity growth, quads, conversion to
// back-end meshes and the removal of marked indices.
#include "framework/graphics/mesh/MeshBuilder.h"

#include <algorithm>

#include "framework/graphics/mesh/MeshManager.h"

namespace ardel::stage::ui {

MeshGroup::MeshGroup(MeshBuilder* b) : builder(b), vertexColor(b->HasVertexColor()) {
  if (backend::IRenderBackend* be = backend::RenderBackend::Current()) mesh = be->CreateMesh();
}

void MeshGroup::GrowVertices(int32_t count) {
  const int32_t capacity = static_cast<int32_t>(verticies.size());
  if (vertexCount + count <= capacity) return;
  const size_t grown = static_cast<size_t>(std::max(count + vertexCount + vertexCount / 2, FirstRoomQuads * 4));
  verticies.resize(grown);
  texcoords.resize(grown);
  if (vertexColor) colors.resize(grown);
}

void MeshGroup::GrowIndices(int32_t count, int32_t k) {
  if (indexCount + count <= static_cast<int32_t>(indicies.size())) return;
  indicies.resize(static_cast<size_t>(std::max(indexCount + indexCount / 2 + k, FirstRoomQuads * 6)));
}

void MeshGroup::RemoveIndex(int32_t position) {
  removeIndicies.push_back(position);
  change = true;
  if (builder && builder->Manager()) builder->Manager()->AlterStaticMesh = true;
}

void MeshGroup::UpdateRemoveMesh(const std::vector<std::shared_ptr<MeshRecord>>& records) {
  if (removeIndicies.empty()) return;
  // Marks outside the indices in use, and repeated marks, name nothing.
  std::sort(removeIndicies.begin(), removeIndicies.end());
  removeIndicies.erase(std::unique(removeIndicies.begin(), removeIndicies.end()), removeIndicies.end());
  while (!removeIndicies.empty() && removeIndicies.back() >= indexCount) removeIndicies.pop_back();
  while (!removeIndicies.empty() && removeIndicies.front() < 0) removeIndicies.erase(removeIndicies.begin());
  if (removeIndicies.empty()) return;

  map_.assign(static_cast<size_t>(vertexCount), 0);
  for (int32_t p : removeIndicies) {
    const int32_t v = indicies[static_cast<size_t>(p)];
    if (v >= 0 && v < vertexCount) map_[static_cast<size_t>(v)] = -1;
  }
  int32_t w = 0;
  for (int32_t r = 0; r < vertexCount; ++r) {
    if (map_[static_cast<size_t>(r)] == -1) continue;
    map_[static_cast<size_t>(r)] = w;
    verticies[static_cast<size_t>(w)] = verticies[static_cast<size_t>(r)];
    if (static_cast<int32_t>(texcoords.size()) > r)
      texcoords[static_cast<size_t>(w)] = texcoords[static_cast<size_t>(r)];
    if (static_cast<int32_t>(colors.size()) > r) colors[static_cast<size_t>(w)] = colors[static_cast<size_t>(r)];
    ++w;
  }
  vertexCount = w;

  // Record ranges that start at a kept position move down by the removed
  // positions before them; each shared range moves once.
  std::vector<std::array<int32_t, 2>*> slots(static_cast<size_t>(indexCount), nullptr);
  for (const auto& record : records) {
    if (!record) continue;
    for (size_t e = 0; e < record->Indicies.size(); ++e) {
      if (record->Groups[e].lock().get() != this) continue;
      auto* range = record->Indicies[e].get();
      const int32_t start = (*range)[0];
      if (start >= 0 && start < indexCount) slots[static_cast<size_t>(start)] = range;
    }
  }
  size_t mark = 0;
  int32_t out = 0;
  for (int32_t p = 0; p < indexCount; ++p) {
    if (mark < removeIndicies.size() && removeIndicies[mark] == p) {
      ++mark;
      continue;
    }
    if (auto* range = slots[static_cast<size_t>(p)]) (*range)[0] = out;
    const int32_t v = indicies[static_cast<size_t>(p)];
    indicies[static_cast<size_t>(out++)] =
        (v >= 0 && v < static_cast<int32_t>(map_.size())) ? map_[static_cast<size_t>(v)] : v;
  }
  indexCount = out;
  removeIndicies.clear();
}

MeshLayer::MeshLayer(int32_t number, MeshBuilder* builder) : layer(number) {
  groups.push_back(std::make_shared<MeshGroup>(builder));
}

int32_t MeshLayer::GetIndexCount() const {
  int32_t n = 0;
  for (const auto& g : groups) n += g->indexCount;
  return n;
}

MeshBuilder::MeshBuilder(MeshManager* manager, bool vertexColor, std::shared_ptr<Material> material)
    : meshMan_(manager), vertexColor_(vertexColor), material_(std::move(material)) {
  layers_.push_back(std::make_unique<MeshLayer>(0, this));
  currentLayer_ = layers_.front().get();
  DEPTH_SCALE = manager && manager->IsLowDepth() ? 1024.0f : 1.5f;
  if (!manager || manager->Offscreen() == nullptr) {
    DEPTH_SCALE = 1024.0f;
    DEPTH_STEP = 107.52f;
  } else {
    DEPTH_STEP = DEPTH_SCALE * 0.105f;
  }
  Reset();
}

MeshBuilder::~MeshBuilder() = default;

MeshLayer* MeshBuilder::FindLayer(int32_t number) {
  for (const auto& l : layers_)
    if (l->layer == number) return l.get();
  return nullptr;
}

namespace {

// A kept layer as a new one starts: no vertex, no index, no mark.
void Empty(MeshLayer& layer) {
  layer.currentGroup = 0;
  for (const auto& g : layer.groups) {
    g->vertexCount = g->indexCount = g->head = 0;
    g->change = false;
    g->removeIndicies.clear();
  }
}

}  // namespace

MeshLayer& MeshBuilder::GetLayer(int32_t number) {
  if (MeshLayer* l = FindLayer(number)) return *l;
  if (spareLayers_.empty()) {
    layers_.push_back(std::make_unique<MeshLayer>(number, this));
    // Both lists take room for every layer with a new one, so that a
    // builder revived or switching its layers in a later frame moves them
    // into room already there.
    spareLayers_.reserve(layers_.size());
  } else {
    // A kept layer, the one that had this number if there is one.
    auto it = std::find_if(spareLayers_.begin(), spareLayers_.end(),
                           [number](const std::unique_ptr<MeshLayer>& l) { return l->layer == number; });
    if (it == spareLayers_.end()) it = spareLayers_.end() - 1;
    layers_.push_back(std::move(*it));
    spareLayers_.erase(it);
    layers_.back()->layer = number;
    Empty(*layers_.back());
  }
  return *layers_.back();
}

void MeshBuilder::Revive() {
  for (size_t i = layers_.size(); i-- > 1;) spareLayers_.push_back(std::move(layers_[i]));
  layers_.resize(1);
  currentLayer_ = layers_.front().get();
  Empty(*currentLayer_);
  emptyFrames = 0;
}

void MeshBuilder::LayBy() {
  material_.reset();
  emptyFrames = 0;
}

void MeshBuilder::TakeUp(std::shared_ptr<Material> material, bool vertexColor) {
  material_ = std::move(material);
  // The layer with the most room is kept, for the new material's first
  // additions in whichever depth layer they come: a builder that drew in one
  // depth layer has its room there.
  if (layers_.size() > 1) {
    const auto room = [](const std::unique_ptr<MeshLayer>& l) { return l->groups.front()->verticies.size(); };
    std::iter_swap(layers_.begin(), std::max_element(layers_.begin(), layers_.end(),
                                                     [&](const auto& a, const auto& b) { return room(a) < room(b); }));
  }
  Revive();
  currentLayer_->layer = 0;
  takenUp_ = true;
  if (vertexColor == vertexColor_) return;
  // The colours are as a new builder of that kind keeps them: as many as
  // the vertices' room, or none.
  vertexColor_ = vertexColor;
  for (auto* list : {&layers_, &spareLayers_})
    for (const auto& l : *list)
      for (const auto& g : l->groups) {
        g->vertexColor = vertexColor;
        if (vertexColor)
          g->colors.resize(g->verticies.size());
        else
          g->colors.clear();
      }
}

void MeshBuilder::GroupRoom(MeshGroup& g, bool vertexColor, int32_t vertices, int32_t indices) {
  const size_t v = static_cast<size_t>(std::max(vertices, 0)), i = static_cast<size_t>(std::max(indices, 0));
  if (g.verticies.size() < v) {
    g.verticies.resize(v);
    g.texcoords.resize(v);
  }
  g.colors.reserve(g.verticies.size());
  if (vertexColor) g.colors.resize(g.verticies.size());
  if (g.indicies.size() < i) g.indicies.resize(i);
  // The back-end mesh takes room for them as well: it is handed arrays of
  // that size once (nothing draws them; the first conversion writes over
  // them).
  g.triangles.resize(g.indicies.size());
  g.upload_.resize(g.verticies.size());
  if (g.mesh) g.mesh->SetData(g.upload_, g.triangles);
  g.triangles.clear();
  g.upload_.clear();
}

void MeshBuilder::MakeRoom(int32_t vertices, int32_t indices) {
  GroupRoom(*layers_.front()->groups.front(), vertexColor_, vertices, indices);
}

void MeshBuilder::MakeLayerRoom(int32_t layers, int32_t vertices, int32_t indices) {
  const auto numbered = [](std::vector<std::unique_ptr<MeshLayer>>& list, int32_t number) -> MeshLayer* {
    for (const auto& l : list)
      if (l->layer == number) return l.get();
    return nullptr;
  };
  for (int32_t number = 0; number < layers; ++number) {
    MeshLayer* layer = numbered(layers_, number);
    if (layer == nullptr) layer = numbered(spareLayers_, number);
    if (layer == nullptr) {
      spareLayers_.push_back(std::make_unique<MeshLayer>(number, this));
      layer = spareLayers_.back().get();
    }
    GroupRoom(*layer->groups.front(), vertexColor_, vertices, indices);
  }
  // Either list can come to hold every layer (see GetLayer).
  const size_t all = layers_.size() + spareLayers_.size();
  layers_.reserve(all);
  spareLayers_.reserve(all);
}

void MeshBuilder::CheckAndExpandGroup(MeshLayer& layer) {
  MeshGroup& g = layer.Current();
  g.change = true;
  if (g.vertexCount > GroupVertexLimit || g.indexCount > GroupIndexLimit) {
    // A later group that is still empty (left from an earlier frame) is reused.
    if (layer.currentGroup + 1 < static_cast<int32_t>(layer.groups.size())) {
      ++layer.currentGroup;
    } else {
      layer.groups.push_back(std::make_shared<MeshGroup>(this));
      layer.currentGroup = static_cast<int32_t>(layer.groups.size()) - 1;
    }
    layer.Current().change = true;
  }
}

void MeshBuilder::ReadyAddition() {
  const int32_t number = meshMan_ ? meshMan_->CurrentDepthLayer : 0;
  if (takenUp_) {
    takenUp_ = false;
    currentLayer_->layer = number;
  }
  // A run of primitives mostly stays in one depth layer: the current one is
  // asked first (the layers' numbers are distinct, so it is the one found).
  MeshLayer& layer = currentLayer_->layer == number ? *currentLayer_ : GetLayer(number);
  CheckAndExpandGroup(layer);
  if (DepthStepEnable && meshMan_) meshMan_->CurrentDepth -= DEPTH_STEP;
  currentLayer_ = &layer;
  layer.Current().head = layer.Current().vertexCount;
}

void MeshBuilder::Write(float x, float y, float z, float u, float v, const MeshColor& color) {
  MeshGroup& g = currentLayer_->Current();
  g.GrowVertices(1);
  Put(g, static_cast<size_t>(g.vertexCount++), x, y, z, u, v, color, meshMan_ ? meshMan_->CurrentDepth : 0.0f);
}

void MeshBuilder::Put(MeshGroup& g, size_t i, float x, float y, float z, float u, float v, const MeshColor& color,
                      float depth) const {
  g.verticies[i] = {x, y, DEPTH_SCALE * z + depth};
  g.texcoords[i] = {u, v};
  if (vertexColor_) g.colors[i] = color;
}

void MeshBuilder::Note(int32_t count) {
  if (!meshMan_ || meshMan_->CurrentRecord() == nullptr) return;
  MeshGroup& g = currentLayer_->Current();
  const auto& groups = currentLayer_->groups;
  meshMan_->CurrentRecord()->Add(groups[static_cast<size_t>(currentLayer_->currentGroup)], g.indexCount, count);
}

void MeshBuilder::AddIndex(int32_t t) {
  Note(1);
  MeshGroup& g = currentLayer_->Current();
  g.GrowIndices(1, 7);
  g.indicies[static_cast<size_t>(g.indexCount++)] = g.head + t;
}

void MeshBuilder::AddIndicies(const int32_t* tris, int32_t count) {
  if (count <= 0) return;
  Note(count);
  MeshGroup& g = currentLayer_->Current();
  if (g.indexCount + count > static_cast<int32_t>(g.indicies.size()))
    g.indicies.resize(static_cast<size_t>(count + g.indexCount + g.indexCount / 2 + 6));
  for (int32_t i = 0; i < count; ++i) g.indicies[static_cast<size_t>(g.indexCount++)] = g.head + tris[i];
}

void MeshBuilder::AddTriangleIndicies() {
  Note(3);
  MeshGroup& g = currentLayer_->Current();
  g.GrowIndices(3, 9);
  for (int32_t i = 0; i < 3; ++i) g.indicies[static_cast<size_t>(g.indexCount++)] = g.head + i;
}

void MeshBuilder::AddQuadIndicies() {
  Note(6);
  MeshGroup& g = currentLayer_->Current();
  g.GrowIndices(6, 12);
  int32_t* out = g.indicies.data() + g.indexCount;
  const int32_t h = g.head;
  out[0] = h, out[1] = h + 1, out[2] = h + 2, out[3] = h, out[4] = h + 2, out[5] = h + 3;
  g.indexCount += 6;
}

// The quad's four vertices, as four Writes would store them (the depth does
// not move between them), into room made once.
void MeshBuilder::QuadBody(const MeshPosition (&p)[4], float tu, float tv, float tw, float th, const MeshColor& c) {
  ReadyAddition();
  MeshGroup& g = currentLayer_->Current();
  g.GrowVertices(4);
  g.head = g.vertexCount;
  const MeshTexCoord uv[4] = {{tu, tv + th}, {tu + tw, tv + th}, {tu + tw, tv}, {tu, tv}};
  const float depth = meshMan_ ? meshMan_->CurrentDepth : 0.0f;
  for (int32_t i = 0; i < 4; ++i) {
    Put(g, static_cast<size_t>(g.vertexCount++), p[i].x, p[i].y, p[i].z, uv[i].u, uv[i].v, c, depth);
  }
  AddQuadIndicies();
}

void MeshBuilder::AddQuad(const MeshPosition (&corners)[4], float tu, float tv, float tw, float th) {
  QuadBody(corners, tu, tv, tw, th, MeshColor{});
}

void MeshBuilder::AddQuad(const MeshPosition (&corners)[4], float tu, float tv, float tw, float th,
                          const MeshColor& color) {
  QuadBody(corners, tu, tv, tw, th, color);
}

void MeshBuilder::AddQuad(const graphics::RectangleF& d, float tu, float tv, float tw, float th) {
  AddQuad(d, tu, tv, tw, th, MeshColor{});
}

void MeshBuilder::AddQuad(const graphics::RectangleF& d, float tu, float tv, float tw, float th,
                          const MeshColor& color) {
  const MeshPosition p[4] = {{d.left, d.top, 0}, {d.right, d.top, 0}, {d.right, d.bottom, 0}, {d.left, d.bottom, 0}};
  QuadBody(p, tu, tv, tw, th, color);
}

void MeshBuilder::Reset() {
  // Every layer fills its groups from the first again; the later ones are
  // reused when the first fills up, so a frame of the same size allocates nothing.
  for (const auto& l : layers_) {
    l->currentGroup = 0;
    for (const auto& g : l->groups) g->vertexCount = g->indexCount = g->head = 0;
  }
}

backend::IBackendMesh* MeshBuilder::ConvertMesh(MeshGroup& g) {
  // The converted arrays take the room of the group's own (which grows by
  // half again), not just the frame's count: a mesh that draws a quad more
  // each frame would otherwise grow them every frame.
  if (g.triangles.capacity() < g.indicies.size()) g.triangles.reserve(g.indicies.size());
  g.triangles.resize(static_cast<size_t>(g.indexCount));
  const int32_t* from = g.indicies.data();
  uint32_t* to = g.triangles.data();
  for (int32_t p = 0; p < g.indexCount; ++p) to[p] = static_cast<uint32_t>(from[p]);
  if (!g.mesh) return nullptr;
  if (g.upload_.capacity() < g.verticies.size()) g.upload_.reserve(g.verticies.size());
  g.upload_.resize(static_cast<size_t>(g.vertexCount));
  backend::Vertex* out = g.upload_.data();
  const MeshPosition* pos = g.verticies.data();
  const MeshTexCoord* tex = g.texcoords.data();
  const MeshColor* col = g.vertexColor ? g.colors.data() : nullptr;
  for (int32_t i = 0; i < g.vertexCount; ++i) {
    backend::Vertex& v = out[i];
    v.x = pos[i].x, v.y = pos[i].y, v.z = pos[i].z;
    v.u = tex[i].u, v.v = tex[i].v;
    const MeshColor c = col ? col[i] : MeshColor{};
    v.r = c.r, v.g = c.g, v.b = c.b, v.a = c.a;
  }
  g.mesh->SetData(g.upload_, g.triangles);
  return g.mesh.get();
}

backend::IBackendMesh* MeshBuilder::GetMesh(int32_t layerNumber) {
  MeshLayer* l = FindLayer(layerNumber);
  return l ? l->Current().mesh.get() : nullptr;
}

int32_t MeshBuilder::GetTriangleCount() const {
  int32_t n = 0;
  for (const auto& l : layers_) n += l->GetIndexCount();
  return n / 3;
}

int32_t MeshBuilder::GetVertexCount() const {
  int32_t n = 0;
  for (const auto& l : layers_)
    for (const auto& g : l->groups) n += g->vertexCount;
  return n;
}

MeshRoom MeshBuilder::Room() const {
  MeshRoom room;
  for (const auto* list : {&layers_, &spareLayers_})
    for (const auto& l : *list)
      for (const auto& g : l->groups) room += {g->verticies.size(), g->indicies.size()};
  return room;
}

void MeshBuilder::Dispose() {
  for (const auto& l : layers_)
    for (const auto& g : l->groups) {
      g->mesh.reset();
      g->verticies = {}, g->texcoords = {}, g->colors = {}, g->indicies = {}, g->triangles = {};
      g->upload_ = {};
      g->vertexCount = g->indexCount = g->head = 0;
    }
  spareLayers_.clear();
  disposed_ = true;
}

}  // namespace ardel::stage::ui
