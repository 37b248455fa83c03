// What one draw target draws with one material between two frame starts:
// positions, texture coordinates, optional vertex colours and a triangle index
// list, split by depth layer and, within a layer, into groups of bounded size
// (each group becomes one back-end mesh). Every primitive start moves the
// manager's current depth one step toward the viewer, so later primitives
// cover earlier ones. Positions are target pixels; only z is rewritten.
// Arrays grow by half their used size plus the request, and at least to the
// room of FirstRoomQuads quads, and never shrink; a frame start only zeroes
// the counters. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/graphics/Rectangle.h"
#include "framework/graphics/backend/IRenderBackend.h"

namespace ardel::stage::ui {

class Material;
class MeshBuilder;
class MeshManager;
class MeshRecord;

struct MeshPosition {
  float x = 0, y = 0, z = 0;
};
struct MeshTexCoord {
  float u = 0, v = 0;
};
struct MeshColor {
  float r = 1, g = 1, b = 1, a = 1;
};

// The vertices and indices a set of groups has room for.
struct MeshRoom {
  size_t vertices = 0, indices = 0;
  MeshRoom& operator+=(const MeshRoom& other) {
    vertices += other.vertices, indices += other.indices;
    return *this;
  }
};

// One bounded part of a layer, drawn as one back-end mesh.
class MeshGroup {
 public:
  // The least room a group grows to: a builder of one picture holds as many
  // quads as there are figures showing it, and these come and go with the
  // walkers; grown a quad or two at a time, it grew again in one steady
  // frame after another.
  static constexpr int32_t FirstRoomQuads = 16;

  explicit MeshGroup(MeshBuilder* builder);

  // Marks the index at `position` for removal by the next UpdateRemoveMesh.
  void RemoveIndex(int32_t position);
  // Applies the removal marks: drops the marked indices and the vertices they
  // named, renumbers the rest and moves the starts of the records' ranges.
  // Marks at or beyond the index count, and repeated marks, are ignored.
  void UpdateRemoveMesh(const std::vector<std::shared_ptr<MeshRecord>>& records);

  MeshBuilder* builder = nullptr;
  std::shared_ptr<backend::IBackendMesh> mesh;
  int32_t vertexCount = 0;
  std::vector<MeshPosition> verticies;  // size is the capacity
  std::vector<MeshTexCoord> texcoords;
  std::vector<MeshColor> colors;  // empty when the builder stores no colours
  int32_t indexCount = 0;
  std::vector<int32_t> indicies;  // size is the capacity
  std::vector<uint32_t> triangles;
  bool vertexColor = false;
  int32_t head = 0;
  std::vector<int32_t> removeIndicies;
  bool change = false;

  // The vertices as the last conversion handed them to the mesh.
  const std::vector<backend::Vertex>& Converted() const { return upload_; }
  // Room for `count` more vertices / indices (`k` the index growth constant).
  void GrowVertices(int32_t count);
  void GrowIndices(int32_t count, int32_t k);

 private:
  friend class MeshBuilder;
  std::vector<backend::Vertex> upload_;  // reused by ConvertMesh
  std::vector<int32_t> map_;             // reused by UpdateRemoveMesh
};

class MeshLayer {
 public:
  static constexpr int32_t DEPTH_MAX = 1498976;
  MeshLayer(int32_t number, MeshBuilder* builder);
  MeshGroup& Current() { return *groups[currentGroup]; }
  int32_t GetIndexCount() const;

  int32_t layer = 0;
  std::vector<std::shared_ptr<MeshGroup>> groups;
  int32_t currentGroup = 0;
};

class MeshBuilder {
 public:
  using Group = MeshGroup;
  using Layer = MeshLayer;
  // Size limits checked at every primitive start.
  static constexpr int32_t GroupVertexLimit = 59999, GroupIndexLimit = 54999;
  static inline bool DepthStepEnable = true;

  MeshBuilder(MeshManager* manager, bool vertexColor, std::shared_ptr<Material> material);
  ~MeshBuilder();
  MeshBuilder(const MeshBuilder&) = delete;
  MeshBuilder& operator=(const MeshBuilder&) = delete;

  // Starts a primitive built from AddVertex and index calls.
  void ReadyAddition();
  void AddVertex(float x, float y, float z, const MeshColor& color) { Write(x, y, z, 0, 0, color); }
  void AddVertex(const MeshPosition& p, const MeshColor& color) { Write(p.x, p.y, p.z, 0, 0, color); }
  void AddVertex(float x, float y, float z, float u, float v) { Write(x, y, z, u, v, MeshColor{}); }
  void AddVertex(const MeshPosition& p, float u, float v) { Write(p.x, p.y, p.z, u, v, MeshColor{}); }
  void AddVertex(const MeshPosition& p, float u, float v, const MeshColor& c) { Write(p.x, p.y, p.z, u, v, c); }
  void AddVertex(float x, float y, float z, float u, float v, const MeshColor& c) { Write(x, y, z, u, v, c); }
  void AddVertex(float x, float y, float z, float r, float g, float b, float a) {
    Write(x, y, z, 0, 0, MeshColor{r, g, b, a});
  }
  // A whole quad (two triangles 0-1-2, 0-2-3) from four corners or a
  // rectangle; (tu, tv) the source origin, (tw, th) its size in texture units.
  void AddQuad(const MeshPosition (&corners)[4], float tu, float tv, float tw, float th);
  void AddQuad(const MeshPosition (&corners)[4], float tu, float tv, float tw, float th, const MeshColor& color);
  void AddQuad(const graphics::RectangleF& dest, float tu, float tv, float tw, float th);
  void AddQuad(const graphics::RectangleF& dest, float tu, float tv, float tw, float th, const MeshColor& color);
  // Index calls; every value counts from the first vertex of the primitive.
  void AddIndex(int32_t t);
  void AddIndicies(const int32_t* tris, int32_t count);
  void AddIndicies(const std::vector<int32_t>& tris) { AddIndicies(tris.data(), static_cast<int32_t>(tris.size())); }
  void AddTriangleIndicies();
  void AddQuadIndicies();

  void Reset();
  // Takes the builder up again after its manager collected it: empty, with
  // only its first layer in use, as a new builder starts; the storage of its
  // arrays and its other layers is kept for use again.
  void Revive();
  // Lets the builder's material go, its storage kept for TakeUp.
  void LayBy();
  // Takes a laid-by builder up for `material`, whose builder stores vertex
  // colours or not as `vertexColor` says: it starts as a new builder of that
  // material does, with its first layer numbered 0, and its storage is kept
  // for use again (a builder of the other colour kind changes kind, its
  // colours made or dropped).
  void TakeUp(std::shared_ptr<Material> material, bool vertexColor);
  // Room in the first group for `vertices` vertices, with room for their
  // colours whichever colour kind it later takes up, and for `indices`
  // indices, the converted arrays' as well.
  void MakeRoom(int32_t vertices, int32_t indices);
  // The same room in a layer of each depth layer below `layers`, those the
  // builder has not drawn in yet kept aside for their first use: a picture
  // that draws in one depth layer and later first in another (a page of
  // pictures shared by a walker's figure and the overlays above the town)
  // then finds its room there.
  void MakeLayerRoom(int32_t layers, int32_t vertices, int32_t indices);
  // Fills the group's back-end mesh from the group (only the used counts) and returns it.
  backend::IBackendMesh* ConvertMesh(MeshGroup& group);
  backend::IBackendMesh* ConvertMesh(MeshLayer* layer) { return layer ? ConvertMesh(layer->Current()) : nullptr; }
  backend::IBackendMesh* ConvertMeshOfLayer(int32_t layerNumber) { return ConvertMesh(FindLayer(layerNumber)); }
  backend::IBackendMesh* GetMesh(int32_t layerNumber);
  int32_t GetTriangleCount() const;
  int32_t GetVertexCount() const;
  // The vertices and indices its groups have room for, those of the layers
  // it keeps for later first uses too: the most it draws without growing.
  MeshRoom Room() const;
  bool HasVertexColor() const { return vertexColor_; }
  void Dispose();
  bool IsDisposed() const { return disposed_; }

  MeshLayer* FindLayer(int32_t number);
  MeshLayer& GetLayer(int32_t number);
  const std::vector<std::unique_ptr<MeshLayer>>& Layers() const { return layers_; }
  MeshLayer* CurrentLayer() const { return currentLayer_; }
  MeshManager* Manager() const { return meshMan_; }
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  float DepthScale() const { return DEPTH_SCALE; }
  float DepthStep() const { return DEPTH_STEP; }

  int32_t emptyFrames = 0;

 private:
  void Write(float x, float y, float z, float u, float v, const MeshColor& color);
  // Stores vertex `i` of `g` (its room made), its depth moved by `depth`.
  void Put(MeshGroup& g, size_t i, float x, float y, float z, float u, float v, const MeshColor& color,
           float depth) const;
  void CheckAndExpandGroup(MeshLayer& layer);
  // Room in `g` for `vertices` vertices, with room for their colours
  // whichever colour kind the builder later takes, and for `indices`
  // indices, the converted arrays' as well.
  static void GroupRoom(MeshGroup& g, bool vertexColor, int32_t vertices, int32_t indices);
  void Note(int32_t count);  // an entry in the manager's current record
  void QuadBody(const MeshPosition (&p)[4], float tu, float tv, float tw, float th, const MeshColor& c);

  MeshManager* meshMan_;
  std::vector<std::unique_ptr<MeshLayer>> layers_;       // in order of first use
  std::vector<std::unique_ptr<MeshLayer>> spareLayers_;  // kept by Revive for later first uses
  MeshLayer* currentLayer_ = nullptr;
  // Taken up for a new material and nothing added yet: its one layer (the
  // roomiest it had) takes the depth layer of the first addition.
  bool takenUp_ = false;
  bool vertexColor_;
  std::shared_ptr<Material> material_;
  float DEPTH_SCALE = 1.5f;
  float DEPTH_STEP = 0.1575f;
  bool disposed_ = false;
};

}  // namespace ardel::stage::ui
