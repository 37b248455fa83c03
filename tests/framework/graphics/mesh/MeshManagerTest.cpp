// Mesh managers: slots in render-queue and layer order with a depth clear
// between layers, explicit depths (deep and 16-bit buffers), the expiry of
// builders that stay empty (only with the main window on top), invalid
// materials dropped at the frame start, immediate z, in-place updates, and the
// builders kept on the shelf, laid by and made ahead for new materials and
// for a redraw in other materials.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "framework/base/ScopeExit.h"
#include "framework/base/Service.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/services/MainWindowServices.h"
#include "tests/framework/graphics/mesh/MeshTestSupport.h"
#include "tests/support/CountedNew.h"

namespace mesh_manager_test {

using namespace ardel::stage::ui;
using ardel::stage::graphics::RectangleF;
using Kind = backend::RecordedCall::Kind;
namespace test = ardel::stage::ui::test;  // not the atlas tests' helpers

namespace {

class MeshManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recording_ = std::make_shared<backend::RecordingBackend>(32, 32);
    backend::RenderBackend::Install(recording_);
  }
  void TearDown() override { backend::RenderBackend::Install(nullptr); }
  static void Quad(MeshManager& m, const std::shared_ptr<Material>& mat) {
    m.GetMeshBuilder(mat).AddQuad(RectangleF(0, 0, 1, 1), 0, 0, 1, 1);
  }
  // The labels of the draws and "clear" for depth clears, in order.
  std::vector<std::string> Drawn() const {
    std::vector<std::string> out;
    for (const auto& c : recording_->CallsOf({Kind::Draw, Kind::DrawMesh, Kind::Clear}))
      out.push_back(c.kind == Kind::Clear ? "clear" : c.label);
    return out;
  }
  // What `manager` renders now: each mesh draw's label and vertices, and
  // "clear" for depth clears, in order.
  std::vector<std::pair<std::string, std::vector<backend::Vertex>>> Rendered(MeshManager& manager) const {
    recording_->ClearCalls();
    manager.RenderMesh(backend::Matrix4::Identity());
    std::vector<std::pair<std::string, std::vector<backend::Vertex>>> out;
    for (const auto& c : recording_->CallsOf({Kind::DrawMesh, Kind::Clear}))
      out.emplace_back(c.kind == Kind::Clear ? "clear" : c.label, c.vertices);
    return out;
  }
  // A frame that draws the materials in `order` (indices into `materials`):
  // `quads[m]` quads of material m along its own row, sixteen to a row's
  // width, each with a vertex colour where its builder has one.
  static void QuadsFrame(MeshManager& manager, const std::vector<std::shared_ptr<Material>>& materials,
                         const std::vector<size_t>& order, const std::vector<int32_t>& quads) {
    manager.BeginMesh();
    for (const size_t m : order)
      for (int32_t q = 0; q < quads[m]; ++q) {
        MeshBuilder& b = manager.GetMeshBuilder(materials[m]);
        const RectangleF at(static_cast<float>(q % 16), static_cast<float>(m), 1, 1);
        if (b.HasVertexColor())
          b.AddQuad(at, 0, 0, 1, 1, MeshColor{0.5f, 0.25f, 1, 0.75f});
        else
          b.AddQuad(at, 0, 0, 1, 1);
      }
    manager.EndMesh();
    manager.ClearChanges();
  }
  // A material of queue 2000 on `image` under `key`, listed under the
  // picture it serves on an atlas page (nullptr: on its own texture).
  static std::shared_ptr<Material> PictureMaterial(const std::shared_ptr<Image>& image, const char* key,
                                                   const Image* listedUnder) {
    auto m = std::make_shared<Material>(test::QueueMaterial(2000)->GetShader(), image);
    m->SetKey(ardel::String::FromUtf8(key));
    m->ListedUnder = listedUnder;
    return m;
  }
  // Checks a frame's allocations against whether it should make builders.
  static void ExpectMade(uint64_t made, bool allocates) {
    if (!ardel::testing::NewCounted()) return;
    if (allocates) {
      EXPECT_GT(made, 0u) << "builders of their own";
    } else {
      EXPECT_EQ(made, 0u);
    }
  }
  // Checks that `manager` has the slots of `fresh` and draws what it draws;
  // returns what it draws.
  std::vector<std::pair<std::string, std::vector<backend::Vertex>>> ExpectDrawnAlike(MeshManager& manager,
                                                                                     MeshManager& fresh) const {
    EXPECT_EQ(manager.LayerMeshCount(), fresh.LayerMeshCount());
    for (int32_t i = 0; i < std::min(manager.LayerMeshCount(), fresh.LayerMeshCount()); ++i)
      EXPECT_EQ(manager.GetLayerMesh(i).Queue, fresh.GetLayerMesh(i).Queue) << "slot " << i;
    const auto a = Rendered(manager), b = Rendered(fresh);
    EXPECT_TRUE(a == b);
    return a;
  }
  std::shared_ptr<backend::RecordingBackend> recording_;
  MeshManager screen_{nullptr, nullptr, true, 24};
};

struct NotOnTop : MainWindowServices {
  bool IsMainWindowOnTop() override { return false; }
};

}  // namespace

TEST_F(MeshManagerTest, SlotsFollowRenderQueueThenLayer) {
  const auto q3000 = test::QueueMaterial(3000, "Q3000"), q2000 = test::QueueMaterial(2000, "Q2000");
  screen_.BeginMesh();
  Quad(screen_, q3000);
  Quad(screen_, q2000);
  screen_.EndMesh();
  ASSERT_EQ(screen_.LayerMeshCount(), 2);
  EXPECT_EQ(screen_.GetLayerMesh(0).Queue, 2000);
  screen_.RenderMesh(backend::Matrix4::Identity());
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Q2000", "Q3000"}));

  recording_->ClearCalls();
  screen_.BeginMesh();
  screen_.SetDepthLayer(1);
  Quad(screen_, q3000);
  screen_.SetDepthLayer(0);
  Quad(screen_, q2000);
  screen_.EndMesh();
  ASSERT_EQ(screen_.LayerMeshCount(), 2);
  EXPECT_EQ(screen_.GetLayerMesh(0).Queue, 2000);
  EXPECT_EQ(screen_.GetLayerMesh(1).Queue, 103000);
  screen_.RenderMesh(backend::Matrix4::Identity());
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Q2000", "clear", "Q3000"}));
  const auto clears = recording_->CallsOf({Kind::Clear});
  EXPECT_EQ(clears[0].rect, (std::array<int32_t, 4>{0, 1, 0, 0}));  // depth only

  screen_.BeginMesh();
  EXPECT_EQ(screen_.CurrentDepthLayer, 0);
  EXPECT_EQ(screen_.CurrentDepth, 1498976.0f);
}

TEST_F(MeshManagerTest, EqualKeysKeepTheirOrderAndLayersSortAcrossMaterials) {
  const auto a = test::QueueMaterial(2000, "A"), b = test::QueueMaterial(2000, "B"), c = test::QueueMaterial(1000, "C");
  screen_.BeginMesh();
  Quad(screen_, a);
  Quad(screen_, b);
  screen_.SetDepthLayer(1);
  Quad(screen_, c);
  screen_.SetDepthLayer(0);
  Quad(screen_, c);
  screen_.EndMesh();
  std::vector<int32_t> keys;
  for (int32_t i = 0; i < screen_.LayerMeshCount(); ++i) keys.push_back(screen_.GetLayerMesh(i).Queue);
  EXPECT_EQ(keys, (std::vector<int32_t>{1000, 2000, 2000, 101000}));
}

TEST_F(MeshManagerTest, ExplicitDepths) {
  screen_.SetDepth(100, false);
  EXPECT_EQ(screen_.CurrentDepth, 749900.0f);
  screen_.SetDepth(100, true);
  EXPECT_EQ(screen_.CurrentDepth, 1499900.0f);
  screen_.SetDepthFront();
  EXPECT_EQ(screen_.CurrentDepth, 749900.0f);  // the front-most depth seen

  MeshManager shallow(nullptr, nullptr, true, 16);
  const float savedScaling = MeshOffscreen::LowDepthScaling;
  ardel::ScopeExit restore{[savedScaling] { MeshOffscreen::LowDepthScaling = savedScaling; }};
  MeshOffscreen::LowDepthScaling = 0.5f;
  shallow.SetDepth(100, false);
  EXPECT_EQ(shallow.CurrentDepth, 749950.0f);
  EXPECT_EQ(shallow.GetDepthBack(), -1500000.0f);
  EXPECT_EQ(MeshManager::GetDepthMin(), -749999);
  EXPECT_EQ(MeshManager::GetDepthMax(), 750000);
}

TEST_F(MeshManagerTest, EmptyBuilderExpiresAtItsHundredthEmptyFrameWithTheMainWindowOnTop) {
  const auto m = test::QueueMaterial(2000);
  screen_.BeginMesh();
  screen_.GetMeshBuilder(m);
  for (int frame = 1; frame <= 99; ++frame) {
    screen_.BeginMesh();
    screen_.EndMesh();
  }
  {
    ardel::ScopedService<MainWindowServices> popup(std::make_shared<NotOnTop>());
    screen_.BeginMesh();
    screen_.EndMesh();  // counts neither grow nor reset
  }
  EXPECT_EQ(screen_.BuilderCount(), 1);
  EXPECT_EQ(screen_.GetMeshBuilder(m).emptyFrames, 99);
  screen_.BeginMesh();
  screen_.EndMesh();
  EXPECT_EQ(screen_.BuilderCount(), 0);

  // One triangle at the 100th frame resets the count.
  MeshBuilder& b = screen_.GetMeshBuilder(m);
  b.emptyFrames = 99;
  screen_.BeginMesh();
  Quad(screen_, m);
  screen_.EndMesh();
  EXPECT_EQ(screen_.BuilderCount(), 1);
  EXPECT_EQ(b.emptyFrames, 0);
}

// A builder collected after its empty frames and asked for again by its
// material draws exactly what a new builder draws: the same meshes, in the
// same order of layers (its first uses after the return, not before), with
// no vertex left from before. Cases: back the frame after it was collected,
// and after seventeen other materials were collected in between (more than
// are kept).
TEST_F(MeshManagerTest, ABuilderCollectedAndAskedForAgainDrawsAsANewOne) {
  struct Use {
    int32_t layer, quads;
  };
  // One frame of the layer path: `m` draws its uses, `steady` one quad.
  auto frame = [](MeshManager& manager, const std::shared_ptr<Material>& m, const std::shared_ptr<Material>& steady,
                  const std::vector<Use>& uses) {
    manager.BeginMesh();
    for (const Use& u : uses) {
      manager.SetDepthLayer(u.layer);
      for (int32_t q = 0; q < u.quads; ++q)
        manager.GetMeshBuilder(m).AddQuad(RectangleF(static_cast<float>(q), static_cast<float>(u.layer), 1, 1), 0, 0, 1,
                                          1);
    }
    manager.SetDepthLayer(0);
    manager.GetMeshBuilder(steady).AddQuad(RectangleF(5, 5, 1, 1), 0, 0, 1, 1);
    manager.EndMesh();
    manager.ClearChanges();
  };
  const std::vector<Use> before = {{0, 3}, {2, 2}, {1, 4}}, after = {{1, 1}, {2, 2}};
  for (const int32_t others : {0, 17}) {
    MeshOffscreen layer;
    MeshManager reviving(nullptr, &layer, false, 24), fresh(nullptr, &layer, false, 24);
    const auto m = test::QueueMaterial(2000, "M"), steady = test::QueueMaterial(2000, "S");
    frame(reviving, m, steady, before);
    for (int32_t i = 0; i < MeshManager::EmptyFramesLimit; ++i) frame(reviving, m, steady, {});
    ASSERT_FALSE(reviving.HoldsMaterial(m.get())) << others;
    std::vector<std::shared_ptr<Material>> gone;
    for (int32_t i = 0; i < others; ++i) {
      gone.push_back(test::QueueMaterial(1000 + i, "O"));
      frame(reviving, gone.back(), steady, {{0, 1}});
    }
    for (int32_t i = 0; i < MeshManager::EmptyFramesLimit && others > 0; ++i) frame(reviving, m, steady, {});
    frame(reviving, m, steady, after);
    frame(fresh, m, steady, after);
    EXPECT_TRUE(reviving.HoldsMaterial(m.get()));
    EXPECT_EQ(reviving.GetMeshBuilder(m).emptyFrames, 0);
    EXPECT_EQ(reviving.GetMeshBuilder(m).GetVertexCount(), 12);
    EXPECT_EQ(reviving.BuilderCount(), fresh.BuilderCount()) << others;
    ASSERT_EQ(reviving.LayerMeshCount(), fresh.LayerMeshCount()) << others;
    for (int32_t i = 0; i < fresh.LayerMeshCount(); ++i)
      EXPECT_EQ(reviving.GetLayerMesh(i).Queue, fresh.GetLayerMesh(i).Queue) << others << " slot " << i;
    const auto a = Rendered(reviving), b = Rendered(fresh);
    EXPECT_EQ(a.size(), 5u) << "S, then M's layers 1 and 2 after a clear each";
    EXPECT_TRUE(a == b) << others;
  }
}

TEST_F(MeshManagerTest, DisposedMaterialsAreDroppedAtTheFrameStart) {
  const auto m = test::QueueMaterial(2000);
  screen_.BeginMesh();
  Quad(screen_, m);
  screen_.EndMesh();
  m->Dispose();
  EXPECT_TRUE(screen_.CheckBrokenMesh());
  screen_.BeginMesh();
  EXPECT_EQ(screen_.BuilderCount(), 0);
  EXPECT_EQ(screen_.LayerMeshCount(), 0);
}

TEST_F(MeshManagerTest, ImmediatePathSendsScaledDepth) {
  EXPECT_FLOAT_EQ(MeshManager::ImmediateZ(1500000), -99.9f);
  EXPECT_EQ(MeshManager::ImmediateZ(0), 0.0f);
  const auto m = test::QueueMaterial(2000, "M");
  screen_.BeginMesh();
  MeshBuilder& b = screen_.GetMeshBuilder(m);
  b.ReadyAddition();
  for (int i = 0; i < 3; ++i) b.AddVertex(static_cast<float>(i), 0, 0, 1, 0, 0, 1);
  b.AddTriangleIndicies();
  screen_.EndMesh();
  screen_.RenderMesh(backend::Matrix4::Identity());
  const auto draws = recording_->CallsOf({Kind::Draw});
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_EQ(draws[0].vertices.size(), 3u);
  EXPECT_FLOAT_EQ(draws[0].vertices[0].z, MeshManager::ImmediateZ(1498976.0f - 107.52f));
  EXPECT_EQ(draws[0].vertices[2].x, 2.0f);
  EXPECT_EQ(draws[0].vertices[0].g, 0.0f);
}

TEST_F(MeshManagerTest, LayerPathDrawsMeshesAndInPlaceUpdateCompactsChangedGroups) {
  MeshOffscreen layer;
  MeshManager m(nullptr, &layer, false, 24);
  const auto mat = test::QueueMaterial(2000, "L");
  m.BeginMesh();
  const std::shared_ptr<MeshRecord> first = m.BeginMeshRecord();
  Quad(m, mat);
  m.EndMeshRecord();
  Quad(m, mat);
  m.EndMesh();
  m.ClearChanges();
  m.RenderMesh(backend::Matrix4::Identity());
  auto meshes = recording_->CallsOf({Kind::DrawMesh});
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_EQ(meshes[0].vertices.size(), 12u);  // six indices per quad, in index order

  EXPECT_TRUE(first->Delete());
  EXPECT_TRUE(m.AlterStaticMesh);
  m.EndAlterRender();
  EXPECT_FALSE(m.AlterStaticMesh);
  recording_->ClearCalls();
  m.RenderMesh(backend::Matrix4::Identity());
  meshes = recording_->CallsOf({Kind::DrawMesh});
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_EQ(meshes[0].vertices.size(), 6u);
}

// A picture that lies in an atlas draws its 1:1 quads with a material on the
// atlas and its others with its own: the second of the two builders goes
// right after the first, where the picture's one builder was, not before the
// other pictures' builders made in between (their order decides how
// translucent edges blend).
TEST_F(MeshManagerTest, APicturesAtlasBuilderDrawsRightAfterItsOwnBuilder) {
  const auto picture = Image::CreateImage(4, 4, Image::Format::ARGB32, Image::Filter::Point);
  const auto page = Image::CreateImage(16, 16, Image::Format::ARGB32, Image::Filter::Point);
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(page, nullptr);
  const auto material = PictureMaterial;
  const auto own = material(picture, "P", nullptr), onPage = material(page, "P,atlas", picture.get());
  // Another state of the picture (another key) has a place of its own.
  const auto otherState = material(page, "P2,atlas", picture.get());
  const auto other = material(nullptr, "Q", nullptr);
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<Material>> made;  // builders in the order first drawn
    std::vector<std::string> drawn;
  };
  const std::vector<Case> cases = {
      {"own first", {own, other, onPage}, {"Q", "P", "P,atlas"}},
      {"atlas first", {onPage, other, own}, {"Q", "P,atlas", "P"}},
      {"another state", {own, other, otherState}, {"P2,atlas", "Q", "P"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshManager manager{nullptr, nullptr, true, 24};
    recording_->ClearCalls();
    manager.BeginMesh();
    for (const auto& m : c.made) Quad(manager, m);
    manager.EndMesh();
    manager.RenderMesh(backend::Matrix4::Identity());
    EXPECT_EQ(Drawn(), c.drawn);
  }
}

// The atlas builder of a picture, collected after staying empty, comes back
// right after the picture's own builder again, and finding that place makes
// no text of the keys (a coin's or a walker's picture comes back so in the
// town's steady frames).
TEST_F(MeshManagerTest, APicturesAtlasBuilderComesBackAfterItsOwnWithoutAllocating) {
  const auto picture = Image::CreateImage(4, 4, Image::Format::ARGB32, Image::Filter::Point);
  const auto page = Image::CreateImage(16, 16, Image::Format::ARGB32, Image::Filter::Point);
  const auto material = PictureMaterial;
  // Keys longer than a text keeps in place.
  const auto own = material(picture, "Ardel/Unc/Texture-Alpha", nullptr);
  const auto onPage = material(page, "Ardel/Unc/Texture-Alpha,atlas", picture.get());
  const auto other = material(nullptr, "Ardel/Unc/Texture-Other", nullptr);
  MeshOffscreen layer;
  MeshManager manager(nullptr, &layer, false, 24);
  const auto frame = [&](const std::vector<std::shared_ptr<Material>>& drawn) {
    manager.BeginMesh();
    for (const auto& m : drawn) Quad(manager, m);
    manager.EndMesh();
    manager.ClearChanges();
  };
  const std::vector<std::shared_ptr<Material>> all = {own, other, onPage}, without = {own, other};
  frame(all);
  for (int32_t i = 0; i < MeshManager::EmptyFramesLimit; ++i) frame(without);
  ASSERT_FALSE(manager.HoldsMaterial(onPage.get()));
  const uint64_t before = ardel::testing::NewCount();
  frame(all);
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  }
  recording_->ClearCalls();
  manager.RenderMesh(backend::Matrix4::Identity());
  std::vector<std::string> drawn;
  for (const auto& c : recording_->CallsOf({Kind::DrawMesh})) drawn.push_back(c.label);
  EXPECT_EQ(drawn, (std::vector<std::string>{"Ardel/Unc/Texture-Other", "Ardel/Unc/Texture-Alpha",
                                             "Ardel/Unc/Texture-Alpha,atlas"}));
}

// Builders readied for one picture serve its first materials (its own
// texture's and its atlas page's) when it is first drawn, in a steady frame,
// with more quads than a spare has room for, in the overlays' depth layer:
// that frame allocates nothing and draws what a fresh manager draws. Another
// picture's new material takes a spare, not them.
TEST_F(MeshManagerTest, BuildersReadiedForAPictureTakeItsFirstManyQuadsWithoutAllocating) {
  const auto picture = Image::CreateImage(4, 4, Image::Format::ARGB32, Image::Filter::Point);
  const auto page = Image::CreateImage(16, 16, Image::Format::ARGB32, Image::Filter::Point);
  const auto elsewhere = Image::CreateImage(4, 4, Image::Format::ARGB32, Image::Filter::Point);
  const auto material = PictureMaterial;
  const auto own = material(picture, "N", nullptr), onPage = material(page, "N,atlas", picture.get());
  const auto steady = material(nullptr, "S", nullptr), arriving = material(elsewhere, "E", nullptr);
  constexpr int32_t kQuads = 42, kSpareQuads = 16;
  const auto frame = [](MeshManager& m, const std::vector<std::pair<std::shared_ptr<Material>, int32_t>>& drawn) {
    m.BeginMesh();
    Quad(m, drawn.front().first);
    m.SetDepthLayer(1);
    for (size_t i = 1; i < drawn.size(); ++i)
      for (int32_t q = 0; q < drawn[i].second; ++q) Quad(m, drawn[i].first);
    m.SetDepthLayer(0);
    m.EndMesh();
    m.ClearChanges();
  };
  const std::vector<std::pair<std::shared_ptr<Material>, int32_t>> first = {{steady, 1}},
                                                                   paying = {
                                                                       {steady, 1}, {own, kQuads}, {onPage, kQuads}};
  for (const bool readied : {true, false}) {
    SCOPED_TRACE(readied);
    MeshOffscreen layer;
    MeshManager manager(nullptr, &layer, false, 24), fresh(nullptr, &layer, false, 24);
    manager.ReadyDepthLayers(2, kSpareQuads);
    manager.ReadySpareBuilders(8, kSpareQuads);
    if (readied) manager.ReadyPictureBuilders(picture.get(), 2, kQuads);
    frame(manager, first);
    frame(manager, {{steady, 1}, {arriving, 1}});
    EXPECT_EQ(manager.PictureBuilderCount(picture.get()), readied ? 2u : 0u) << "kept from other pictures";
    const uint64_t before = ardel::testing::NewCount();
    frame(manager, paying);
    ExpectMade(ardel::testing::NewCount() - before, !readied);
    EXPECT_EQ(manager.PictureBuilderCount(picture.get()), 0u);
    EXPECT_EQ(manager.GetMeshBuilder(own).GetVertexCount(), 4 * kQuads);
    frame(fresh, first);
    frame(fresh, {{steady, 1}, {arriving, 1}});
    frame(fresh, paying);
    EXPECT_FALSE(ExpectDrawnAlike(manager, fresh).empty());
  }
}

// A builder that leaves the full shelf is laid by, its material let go, and
// the next new material of its colour kind takes it up: that first frame
// allocates nothing, and the meshes drawn are those of a new builder (its
// layers and vertices, none left from before). A material of the other
// colour kind gets a builder of its own, drawn alike.
TEST_F(MeshManagerTest, ABuilderLeavingTheFullShelfServesTheNextNewMaterial) {
  struct Use {
    int32_t layer, quads;
  };
  auto frame = [](MeshManager& manager,
                  const std::vector<std::pair<std::shared_ptr<Material>, std::vector<Use>>>& uses) {
    manager.BeginMesh();
    for (const auto& [m, list] : uses)
      for (const Use& u : list) {
        manager.SetDepthLayer(u.layer);
        for (int32_t q = 0; q < u.quads; ++q)
          manager.GetMeshBuilder(m).AddQuad(RectangleF(static_cast<float>(q), static_cast<float>(u.layer), 1, 1), 0, 0,
                                            1, 1);
      }
    manager.SetDepthLayer(0);
    manager.EndMesh();
    manager.ClearChanges();
  };
  const std::vector<Use> before = {{0, 3}, {2, 2}, {1, 4}}, after = {{1, 1}, {2, 2}};
  const struct { bool otherKind; } cases[] = {{false}, {true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.otherKind);
    MeshOffscreen layer;
    MeshManager reused(nullptr, &layer, false, 24), fresh(nullptr, &layer, false, 24);
    const auto steady = test::QueueMaterial(500, "S");
    // Shelved first (the highest queue), so it is the one that leaves.
    auto gone = test::QueueMaterial(3000, "G");
    std::vector<std::pair<std::shared_ptr<Material>, std::vector<Use>>> first = {{steady, {{0, 1}}}, {gone, before}};
    for (int32_t i = 0; i < 16; ++i) first.push_back({test::QueueMaterial(1000 + i, "O"), {{0, 1}}});
    frame(reused, first);
    for (int32_t i = 0; i < MeshManager::EmptyFramesLimit; ++i) frame(reused, {{steady, {{0, 1}}}});
    first.clear();
    ASSERT_FALSE(reused.HoldsMaterial(gone.get()));
    EXPECT_EQ(gone.use_count(), 1) << "the laid-by builder let its material go";

    const auto arriving = test::QueueMaterial(2000, "N");
    arriving->UntiColor = c.otherKind;
    const std::vector<std::pair<std::shared_ptr<Material>, std::vector<Use>>> second = {{steady, {{0, 1}}},
                                                                                        {arriving, after}};
    const uint64_t allocations = ardel::testing::NewCount();
    frame(reused, second);
    const uint64_t made = ardel::testing::NewCount() - allocations;
    if (ardel::testing::NewCounted()) {
      if (c.otherKind) {
        EXPECT_GT(made, 0u) << "a builder of its own";
      } else {
        EXPECT_EQ(made, 0u);
      }
    }
    frame(fresh, second);
    EXPECT_EQ(reused.GetMeshBuilder(arriving).GetVertexCount(), 12);
    EXPECT_EQ(reused.GetMeshBuilder(arriving).GetMaterial(), arriving);
    EXPECT_EQ(reused.BuilderCount(), fresh.BuilderCount());
    ASSERT_EQ(reused.LayerMeshCount(), fresh.LayerMeshCount());
    for (int32_t i = 0; i < fresh.LayerMeshCount(); ++i)
      EXPECT_EQ(reused.GetLayerMesh(i).Queue, fresh.GetLayerMesh(i).Queue) << "slot " << i;
    const auto a = Rendered(reused), b = Rendered(fresh);
    EXPECT_EQ(a.size(), 5u) << "S, then N's layers 1 and 2 after a clear each";
    EXPECT_TRUE(a == b);
  }
}

// Builders made ahead serve the first new materials of either colour kind:
// the frame that draws them allocates nothing, and draws what a manager
// without them draws (the same slots, vertices and colours), however many
// were readied. More new materials than were readied make builders of their
// own.
TEST_F(MeshManagerTest, BuildersMadeAheadServeTheFirstNewMaterialsOfEitherKind) {
  const struct {
    size_t readied;
    std::vector<bool> withoutColours;  // each arriving material's kind
    int32_t quads;
    bool allocates;
  } cases[] = {
      {3, {false, true, false}, 4, false},
      {3, {true, true}, 1, false},
      {2, {true, false, true}, 2, true},
      // A manager readied with more than it keeps by default keeps them.
      {MeshManager::SpareCount + 4, std::vector<bool>(MeshManager::SpareCount + 4, true), 1, false},
      {MeshManager::SpareCount + 2, std::vector<bool>(MeshManager::SpareCount + 4, true), 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.withoutColours.size());
    MeshOffscreen layer;
    MeshManager readied(nullptr, &layer, false, 24), fresh(nullptr, &layer, false, 24);
    readied.ReadySpareBuilders(c.readied, 4);
    std::vector<std::shared_ptr<Material>> arriving;
    for (size_t i = 0; i < c.withoutColours.size(); ++i) {
      arriving.push_back(test::QueueMaterial(2000 + static_cast<int32_t>(i), "N"));
      arriving.back()->UntiColor = c.withoutColours[i];
    }
    std::vector<size_t> order(arriving.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const std::vector<int32_t> quads(arriving.size(), c.quads);
    const uint64_t allocations = ardel::testing::NewCount();
    QuadsFrame(readied, arriving, order, quads);
    ExpectMade(ardel::testing::NewCount() - allocations, c.allocates);
    QuadsFrame(fresh, arriving, order, quads);
    for (const auto& m : arriving) {
      EXPECT_EQ(readied.GetMeshBuilder(m).HasVertexColor(), !m->UntiColor);
      EXPECT_EQ(readied.GetMeshBuilder(m).GetVertexCount(), 4 * c.quads);
      EXPECT_EQ(readied.GetMeshBuilder(m).GetMaterial(), m);
    }
    EXPECT_FALSE(ExpectDrawnAlike(readied, fresh).empty());
  }
}

// A kept layer drawn again with the same pictures in other materials (its
// pictures tinted): the spares readied for such a redraw, one for each of
// its builders with the room of the largest, serve all of them in whatever
// order they come, and the redraw allocates nothing and draws what a fresh
// manager draws. The small spares alone grow.
TEST_F(MeshManagerTest, ARedrawInOtherMaterialsTakesSparesWithTheRoomOfTheBuilders) {
  const std::vector<int32_t> quads{1, 40, 3, 150};
  // The redraw meets its pictures in another order than the first drawing.
  const std::vector<size_t> first{0, 1, 2, 3}, again{3, 0, 2, 1};
  for (const bool redrawSpares : {true, false}) {
    SCOPED_TRACE(redrawSpares);
    MeshOffscreen layer;
    MeshManager kept(nullptr, &layer, false, 24), fresh(nullptr, &layer, false, 24);
    kept.ReadySpareBuilders(8, 4);
    std::vector<std::shared_ptr<Material>> plain, tinted;
    for (size_t i = 0; i < quads.size(); ++i) {
      plain.push_back(test::QueueMaterial(2000 + static_cast<int32_t>(i), "P"));
      plain.back()->UntiColor = true;
      tinted.push_back(test::QueueMaterial(2000 + static_cast<int32_t>(i), "T"));
    }
    QuadsFrame(kept, plain, first, quads);
    if (redrawSpares) kept.ReadyRedrawSpares();
    const uint64_t allocations = ardel::testing::NewCount();
    QuadsFrame(kept, tinted, again, quads);
    ExpectMade(ardel::testing::NewCount() - allocations, !redrawSpares);
    QuadsFrame(fresh, tinted, again, quads);
    for (size_t i = 0; i < quads.size(); ++i) EXPECT_EQ(kept.GetMeshBuilder(tinted[i]).GetVertexCount(), 4 * quads[i]);
    const auto drawn = Rendered(kept);
    EXPECT_TRUE(drawn == Rendered(fresh));
    EXPECT_FALSE(drawn.empty());
  }
}

// A layer's builders laid by at once (its next frames draw someone else's
// pictures) serve that next frame's new materials of their colour kind:
// it allocates nothing and draws what a manager that never drew the first
// pictures draws. Past the spares' room the builders go onto the shelf, and
// their own materials find them there; more new materials than were laid
// by make builders of their own. A builder that drew in another depth layer
// serves as well.
TEST_F(MeshManagerTest, BuildersLaidByAtOnceServeTheNextPicturesNewMaterials) {
  const struct {
    int32_t first, next;
    bool firstComesBack, allocates;
    // The depth layers the first and the next pictures draw in.
    int32_t firstLayer = 0, nextLayer = 0;
  } cases[] = {
      {4, 4, false, false},
      {5, 3, false, false},
      {static_cast<int32_t>(MeshManager::SpareCount) + 3, 2, true, false},
      {2, 4, false, true},
      // Builders that drew in another depth layer than the next pictures,
      // or in the one the next pictures draw in.
      {3, 3, false, false, 2, 0},
      {3, 3, false, false, 2, 2},
      {3, 3, false, false, 0, 1},
  };
  auto frame = [](MeshManager& manager, const std::vector<std::shared_ptr<Material>>& materials, int32_t layer = 0) {
    manager.BeginMesh();
    manager.SetDepthLayer(layer);
    for (size_t m = 0; m < materials.size(); ++m)
      for (int32_t q = 0; q < 2; ++q)
        manager.GetMeshBuilder(materials[m])
            .AddQuad(RectangleF(static_cast<float>(q), static_cast<float>(m), 1, 1), 0, 0, 1, 1);
    manager.SetDepthLayer(0);
    manager.EndMesh();
    manager.ClearChanges();
  };
  const auto materials = [](int32_t n, int32_t queue, const char* name) {
    std::vector<std::shared_ptr<Material>> out;
    for (int32_t i = 0; i < n; ++i) out.push_back(test::QueueMaterial(queue + i, name));
    return out;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " then " << c.next << " in depth layers " << c.firstLayer << ", "
                                    << c.nextLayer);
    MeshOffscreen layer;
    MeshManager passed(nullptr, &layer, false, 24), fresh(nullptr, &layer, false, 24);
    const auto first = materials(c.first, 1000, "A"), next = materials(c.next, 2000, "B");
    frame(passed, first, c.firstLayer);
    passed.LayByBuilders();
    EXPECT_EQ(passed.BuilderCount(), 0);
    EXPECT_TRUE(Rendered(passed).empty()) << "nothing of the first pictures is drawn";
    const uint64_t allocations = ardel::testing::NewCount();
    frame(passed, next, c.nextLayer);
    ExpectMade(ardel::testing::NewCount() - allocations, c.allocates);
    frame(fresh, next, c.nextLayer);
    for (const auto& m : next) {
      EXPECT_EQ(passed.GetMeshBuilder(m).GetMaterial(), m);
      EXPECT_EQ(passed.GetMeshBuilder(m).GetVertexCount(), 8);
    }
    EXPECT_EQ(ExpectDrawnAlike(passed, fresh).size(), next.size());
    if (!c.firstComesBack) continue;
    // The first pictures once more: those past the spares' room come back
    // from the shelf.
    const std::vector<std::shared_ptr<Material>> back(first.begin(), first.begin() + 3);
    passed.LayByBuilders();
    const uint64_t again = ardel::testing::NewCount();
    frame(passed, back);
    if (ardel::testing::NewCounted()) {
      EXPECT_EQ(ardel::testing::NewCount() - again, 0u) << "the shelved builders";
    }
    EXPECT_EQ(Rendered(passed).size(), back.size());
  }
}

// A target that draws in two depth layers (the town, and the overlays over
// it) readies both for its builders: a picture that so far drew in one and
// now first draws in the other (a page shared by a walker's figure and an
// overlay) allocates nothing, whether its builder was there before the
// readying, was made after it, or is a spare made ahead; and it draws what
// a manager never readied draws. Unreadied, the same frame allocates.
TEST_F(MeshManagerTest, ReadiedDepthLayersServeAPicturesFirstDrawInAnotherLayer) {
  enum class Made { BeforeReadying, AfterReadying, AsSpare };
  const struct {
    Made made;
    int32_t firstLayer;
    bool readied;
  } cases[] = {
      {Made::BeforeReadying, 1, true}, {Made::BeforeReadying, 0, true}, {Made::AfterReadying, 1, true},
      {Made::AsSpare, 0, true},        {Made::AsSpare, 1, true},        {Made::BeforeReadying, 1, false},
  };
  // A frame with `quads` quads of each material in each of `layers`.
  auto frame = [](MeshManager& manager, const std::vector<std::shared_ptr<Material>>& materials,
                  const std::vector<int32_t>& layers, int32_t quads) {
    manager.BeginMesh();
    for (const int32_t l : layers) {
      manager.SetDepthLayer(l);
      for (size_t m = 0; m < materials.size(); ++m)
        for (int32_t q = 0; q < quads; ++q)
          manager.GetMeshBuilder(materials[m])
              .AddQuad(RectangleF(static_cast<float>(q), static_cast<float>(m + 4 * l), 1, 1), 0, 0, 1, 1);
    }
    manager.SetDepthLayer(0);
    manager.EndMesh();
    manager.ClearChanges();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.made) << " first in layer " << c.firstLayer
                                    << (c.readied ? "" : ", not readied"));
    MeshOffscreen layer;
    MeshManager town(nullptr, &layer, false, 24), fresh(nullptr, &layer, false, 24);
    const std::vector<std::shared_ptr<Material>> pages = {test::QueueMaterial(3000, "P"),
                                                          test::QueueMaterial(3001, "Q")};
    if (c.made == Made::BeforeReadying) frame(town, pages, {c.firstLayer}, 3);
    if (c.readied) town.ReadyDepthLayers(2, 4);
    if (c.made == Made::AsSpare) town.ReadySpareBuilders(pages.size(), 4);
    if (c.made != Made::BeforeReadying) frame(town, pages, {c.firstLayer}, 3);
    frame(fresh, pages, {c.firstLayer}, 3);
    const std::vector<int32_t> both = {0, 1};
    const uint64_t allocations = ardel::testing::NewCount();
    frame(town, pages, both, 3);
    ExpectMade(ardel::testing::NewCount() - allocations, !c.readied);
    frame(fresh, pages, both, 3);
    EXPECT_EQ(ExpectDrawnAlike(town, fresh).size(), 5u) << "two pages in each layer and a depth clear";
  }
}

}  // namespace mesh_manager_test
