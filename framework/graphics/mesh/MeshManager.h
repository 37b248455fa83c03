// The mesh batches of one draw target: one builder per material, the current
// depth and depth layer that builders stamp into vertices, the layer meshes
// (one per material and layer holding triangles) in drawing order, and the
// mesh records of the current frame. Smaller depths are nearer the viewer: a
// frame starts at 1498976 and every primitive start lowers the depth; an
// explicit depth d places it at 750000 - d. Slots, builders and arrays are
// reused from frame to frame, and a builder collected after its empty frames
// keeps its storage for its material's return. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/graphics/backend/Matrix4.h"
#include "framework/graphics/mesh/MeshBuilder.h"
#include "framework/graphics/mesh/MeshRecord.h"

namespace ardel::stage::ui {

class Graphics;
class Image;

// What a manager, and the drawing context of a layer, need of the off-screen
// layer they draw into.
class MeshOffscreen {
 public:
  virtual ~MeshOffscreen() = default;
  // Renders what the layer has batched so far (a dynamic layer's context
  // calls it around its stencil writes).
  virtual void Flush() {}
  // Whether the layer scales explicit depths on a low-precision depth buffer.
  virtual bool UseLowDepthScaling() const { return true; }
  // The factor of that scaling (shared by every layer).
  static inline float LowDepthScaling = 1.0f;  // Offscreen::SetLowDepthScaling sets it
};

// Draws a sequence of mesh groups, joining neighbours that bind alike (the
// same program, texture, state, uniforms, matrix and scissor: the builders of
// the pictures of one atlas) into one draw of one mesh holding their
// triangles in the same order, which draws the same pixels as the groups one
// by one. Its storage and meshes are reused from frame to frame.
class MeshRunJoiner {
 public:
  // A new sequence (the meshes of the last one may be reused).
  void Begin();
  // Draws what is held first when `group` does not bind like it.
  void Add(backend::IRenderBackend& be, const MeshGroup& group, const backend::PassBinding& binding,
           const backend::Matrix4& matrix, const std::array<int32_t, 4>& scissor);
  // Room for a run of `groups` meshes.
  void Reserve(size_t groups) { run_.reserve(groups); }
  // Room for a run holding `room` vertices and indices in all.
  void ReserveMesh(const MeshRoom& room);
  // Draws what is held.
  void Flush(backend::IRenderBackend& be);
  // Lets go of the held binding's program and texture.
  void Release();
  static bool SameBinding(const backend::PassBinding& a, const backend::PassBinding& b);

 private:
  backend::PassBinding binding_;
  backend::Matrix4 matrix_{};
  std::array<int32_t, 4> scissor_{0, 0, -1, -1};
  std::vector<const MeshGroup*> run_;
  std::vector<backend::Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<std::shared_ptr<backend::IBackendMesh>> meshes_;
  size_t used_ = 0;
  uint64_t generation_ = 0;
};

class MeshManager {
 public:
  static constexpr int32_t DEPTH_MAX = 1500000;
  static constexpr int32_t EmptyFramesLimit = 100;
  // The most spare builders a manager keeps unless it was readied with
  // more (see Spare).
  static constexpr size_t SpareCount = 8;

  struct LayerMesh {
    Material* material = nullptr;
    MeshLayer* layer = nullptr;
    int32_t Queue = 0;
  };

  // `depthBits` of the context's depth buffer (fewer than 17: low depth).
  MeshManager(Graphics* graphics, MeshOffscreen* offscreen, bool dynamic, int32_t depthBits);
  // A manager with the settings of `other` and empty lists.
  explicit MeshManager(const MeshManager& other);
  MeshManager& operator=(const MeshManager&) = delete;
  ~MeshManager();

  MeshBuilder& GetMeshBuilder(const std::shared_ptr<Material>& material);
  // Tops the spare builders up to `count` with builders made ahead, each
  // with its back-end mesh, its list entry and room for `quads` quads, for
  // new materials of either colour kind; the lists of builders and slots
  // take room for them too, and the manager keeps as many spares from then
  // on (SpareCount at least). A layer readied before the frames that should
  // allocate nothing then draws its first pictures without allocating.
  void ReadySpareBuilders(size_t count, int32_t quads);
  // For a target drawn again with the same pictures in other materials (a
  // kept layer redrawn tinted): a spare builder of either colour kind for
  // each builder it holds, each with room for as many quads as the largest
  // of them holds, so that the redraw grows none.
  void ReadyRedrawSpares();
  // Builders made ahead for the first `builders` materials of `picture`
  // (its own texture's or its atlas page's, of any state), each with its
  // back-end mesh, its list entry and room for `quads` quads in each readied
  // depth layer: for a picture first drawn in a steady frame with more
  // quads than a spare has room for (a price shown once per coin). The
  // builders are held for that picture only, and come into the drawing
  // order where a builder made at its first draw would.
  void ReadyPictureBuilders(const Image* picture, size_t builders, int32_t quads);
  // The builders made ahead for `picture` and not taken up yet.
  size_t PictureBuilderCount(const Image* picture) const;
  // Every builder, and each one made or readied from now on, gets room for
  // `quads` quads in each depth layer below `layers` (see
  // MeshBuilder::MakeLayerRoom): for a target that draws in more than one
  // depth layer, whose pictures are drawn now in one and now in another.
  void ReadyDepthLayers(int32_t layers, int32_t quads);
  // Every builder is laid by at once, its material let go, as a spare while
  // there is room and onto the shelf after that: for a layer whose next
  // frames draw other pictures (a walker's picture passed to another
  // walker), which then take up these builders rather than new ones.
  void LayByBuilders();
  void BeginMesh();
  void EndMesh();
  // The used slots drawn: at once through the back end on a layer, as
  // immediate triangles on the screen path.
  void RenderMesh(const backend::Matrix4& matrix);
  void RenderMeshGL(const backend::Matrix4& matrix);
  void EndAlterRender();
  bool CheckBrokenMesh() const;
  // Whether the manager still keeps a builder of that material.
  bool HoldsMaterial(const Material* material) const { return meshList_.count(material) != 0; }

  void SetDepth(float depth, bool back);
  float GetDepthBack() const;
  void SetDepthFront();
  void SetDepthLayer(int32_t layer) { CurrentDepthLayer = layer; }
  int32_t GetDepthLayer() const { return CurrentDepthLayer; }
  static int32_t GetDepthMin() { return -749999; }
  static int32_t GetDepthMax() { return 750000; }
  void Clear();
  bool IsDynamic() const { return dynamic_; }
  Graphics* GetGraphics() const { return graphics_; }
  MeshOffscreen* Offscreen() const { return offscreen_; }
  bool IsLowDepth() const { return isLowDepth_; }
  // Clears `change` on every group (end of a paint or of an in-place update).
  void ClearChanges();

  // Mesh records.
  // A record is disposed at the next frame start; a caller that keeps it
  // then holds a disposed record (Delete returns false).
  std::shared_ptr<MeshRecord> BeginMeshRecord();
  std::shared_ptr<MeshRecord> EndMeshRecord();
  MeshRecord* CurrentRecord() const { return meshRecord_.get(); }
  const std::vector<std::shared_ptr<MeshRecord>>& Records() const { return meshRecordList_; }

  // The used slots, in drawing order.
  int32_t LayerMeshCount() const { return layerMeshesNum_; }
  // The layer meshes the list has room for (it grows only in a frame that
  // makes builders).
  size_t LayerMeshRoom() const { return layerMeshes_.capacity(); }
  const LayerMesh& GetLayerMesh(int32_t i) const { return layerMeshes_[static_cast<size_t>(i)]; }
  int32_t BuilderCount() const { return static_cast<int32_t>(sorted_.size()); }
  // The room of every builder it keeps, in use, shelved, spare or made ahead
  // for a picture: the most vertices and indices its layer meshes hold in
  // a frame that grows no builder (a builder taken up from those it keeps
  // brings its room along).
  MeshRoom BuilderRoom() const;
  size_t SpareBuilderCount() const { return spares_.size(); }
  // The immediate path's z of a batched vertex z.
  static float ImmediateZ(float z) { return z * -99.9f / static_cast<float>(DEPTH_MAX); }

  float CurrentDepth = static_cast<float>(MeshLayer::DEPTH_MAX);
  int32_t CurrentDepthLayer = 0;
  bool AlterStaticMesh = false;

 private:
  struct Pair {
    std::shared_ptr<Material> material;
    std::unique_ptr<MeshBuilder> builder;
  };
  bool LowDepthScalingApplies() const;
  void RebuildSlots(bool alter);
  void Sort(int32_t i, int32_t j);
  int32_t Pivot(int32_t i, int32_t j) const;
  int32_t Partition(int32_t i, int32_t j, int32_t x);
  void DrawSlots(bool immediate, const backend::Matrix4& matrix);
  void DrawSlotsJoined(const backend::Matrix4& matrix);
  void RemoveBuilder(size_t sortedIndex);
  // Collects the builder of an expired material onto the shelf.
  void ShelveBuilder(size_t sortedIndex);

  Graphics* graphics_;
  bool dynamic_;
  std::unordered_map<const Material*, MeshBuilder*> meshList_;
  std::vector<Pair> sorted_;  // ascending render queue of the material
  // Builders collected for staying empty, kept with their storage and their
  // entry of the material list for the material's return: a control that
  // shows now and then draws with the same materials each time, and its
  // builder then comes back without allocating. At most ShelfSize; the
  // oldest is disposed first, and one whose material breaks at a frame start.
  struct Shelved {
    Pair pair;
    std::unordered_map<const Material*, MeshBuilder*>::node_type entry;
  };
  static constexpr size_t ShelfSize = 16;
  std::vector<Shelved> shelf_;
  // Builders that left the full shelf, laid by with their storage (arrays,
  // layers, groups, back-end meshes) and their material-list entry for the
  // next new material of their colour kind: walkers coming into sight draw
  // pictures not drawn before, and their builders then come without
  // allocating. At most spareRoom_; the latest laid by is taken first.
  // One made ahead serves either colour kind (it has room for colours).
  struct Spare {
    std::unique_ptr<MeshBuilder> builder;
    std::unordered_map<const Material*, MeshBuilder*>::node_type entry;
    bool eitherKind = false;
  };
  std::vector<Spare> spares_;
  // Builders made ahead for the materials of one picture (see
  // ReadyPictureBuilders), taken before any spare.
  struct ForPicture {
    const Image* picture = nullptr;
    Spare spare;
  };
  std::vector<ForPicture> forPictures_;
  size_t spareRoom_ = SpareCount;
  // What ReadyDepthLayers asked for (none: 0).
  int32_t readyLayers_ = 0, readyLayerQuads_ = 0;
  MeshOffscreen* offscreen_;
  bool isLowDepth_;
  float frontDepth_ = static_cast<float>(MeshLayer::DEPTH_MAX);
  std::vector<LayerMesh> layerMeshes_;
  int32_t layerMeshesNum_ = 0;
  std::shared_ptr<MeshRecord> meshRecord_;
  backend::PassBinding slotBinding_;
  MeshRunJoiner joiner_;
  std::vector<std::shared_ptr<MeshRecord>> meshRecordList_;
};

}  // namespace ardel::stage::ui
