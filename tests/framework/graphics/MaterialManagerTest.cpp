// The material cache: one material per picture and drawing state, keys with
// blend colour and render-queue suffixes, alpha summaries, expiry in the
// monthly sweep, disposal and return of platform materials, variants.
#include <gtest/gtest.h>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "tests/support/CountedNew.h"

using namespace ardel::stage::ui;
using ardel::String;

namespace {

class MaterialManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend::RenderBackend::Install(std::make_shared<backend::RecordingBackend>());
    MaterialManager::GetInstance().Clear();
  }
  void TearDown() override {
    MaterialManager::GetInstance().Clear();
    backend::RenderBackend::Install(nullptr);
  }

  static std::shared_ptr<Image> Picture() {
    return Image::CreateImage(4, 4, Image::Format::RGB24, Image::Filter::Point);
  }
  static std::shared_ptr<Material> Get(const DrawingState& g, const std::shared_ptr<Image>& image, float alpha = 1) {
    return MaterialManager::GetInstance().GetMaterial(g, image, {}, alpha, false, -1, false, false, false);
  }
  MaterialManager& mm_ = MaterialManager::GetInstance();
};

}  // namespace

TEST_F(MaterialManagerTest, AlphaSummaries) {
  struct Case {
    std::vector<float> alphas;
    float summary;
  } cases[] = {{{1, 0.5f, 0}, 0.5f}, {{1, 0}, 0}, {{1, 1}, 1}, {{}, 1}, {{0.005f, 0.002f, 1}, 0.002f}, {{0.99f}, 1}};
  for (const Case& c : cases) {
    std::vector<EngineColor> colors;
    for (float a : c.alphas) colors.push_back({1, 1, 1, a});
    EXPECT_EQ(MaterialManager::SummariseAlpha(colors), c.summary);
  }
}

TEST_F(MaterialManagerTest, OneMaterialPerPictureAndState) {
  const auto a = Picture(), b = Picture();
  const DrawingState g;
  const auto ma = Get(g, a), mb = Get(g, b);
  EXPECT_NE(ma, mb);
  EXPECT_EQ(ma->Key(), String(u"Ardel/Unc/Texture-Opaque"));
  EXPECT_EQ(mb->Key(), ma->Key());
  EXPECT_EQ(Get(g, a), ma);
  EXPECT_EQ(mm_.MaterialsOf(a).size(), 1u);
  EXPECT_EQ(mm_.MaterialsOf(b).size(), 1u);
  // A shape has no picture; it is kept under the empty picture.
  const auto shape = Get(g, nullptr);
  EXPECT_EQ(shape->Key(), String(u"Ardel/Shape"));
  EXPECT_EQ(mm_.MaterialsOf(nullptr).front(), shape);
  EXPECT_EQ(ma->GetImage(), a);
  EXPECT_EQ(ma->ShaderName(), String(u"Ardel/Unc/Texture-Opaque"));
}

// A material's hash follows its shader's name and its picture's name, and
// is taken without making a text of them: a material made for a picture
// drawn anew allocates for itself and its keys only.
TEST_F(MaterialManagerTest, AMaterialsHashFollowsItsShaderAndPictureNamesAndMakesNoText) {
  const auto named = [](const char16_t* name) {
    auto p = Picture();
    if (name != nullptr) p->SetName(String(name));
    return p;
  };
  const auto a = named(u"a walker's long picture name.png"), same = named(u"a walker's long picture name.png");
  const auto other = named(u"another walker's picture.png"), unnamed = named(nullptr);
  const DrawingState g;
  Get(g, Picture());  // the state's shader made (when this test runs first)
  const uint64_t before = ardel::testing::NewCount();
  const auto ma = Get(g, a);
  const uint64_t made = ardel::testing::NewCount() - before;
  EXPECT_EQ(Get(g, same)->GetHashCode(), ma->GetHashCode());
  EXPECT_NE(Get(g, other)->GetHashCode(), ma->GetHashCode());
  EXPECT_NE(Get(g, unnamed)->GetHashCode(), ma->GetHashCode());
  EXPECT_NE(Get(g, nullptr)->GetHashCode(), Get(g, unnamed)->GetHashCode()) << "a shape has no picture's text";
  // The text form's hash, as 31 * h + unit over "<shader>[<name>] Image".
  const auto textHash = [](std::u16string_view text) {
    int32_t h = 0;
    for (char16_t c : text) h = h * 31 + c;
    return h;
  };
  EXPECT_EQ(ma->GetHashCode(), textHash(u"Ardel/Unc/Texture-Opaque[a walker's long picture name.png] Image"));
  EXPECT_EQ(Get(g, unnamed)->GetHashCode(), textHash(u"Ardel/Unc/Texture-Opaque[] Image"));
  if (ardel::testing::NewCounted()) {
    EXPECT_LE(made, 12u) << "the material, its keys and its places in the cache (43 with the text)";
  }
}

TEST_F(MaterialManagerTest, RenderQueueAndBlendColourExtendTheKey) {
  struct Case {
    int32_t queue;
    const char16_t* key;
    int32_t renderQueue;
  } cases[] = {{10, u"Ardel/Shape,q+10", 2010}, {-10, u"Ardel/Shape,q-10", 1990}, {0, u"Ardel/Shape", 2000}};
  for (const Case& c : cases) {
    DrawingState g;
    g.renderQueue = c.queue;
    const auto m = Get(g, nullptr);
    EXPECT_EQ(m->Key(), String(c.key));
    EXPECT_EQ(m->RenderQueue(), c.renderQueue);
    EXPECT_EQ(m->ShaderName(), String(u"Ardel/Shape"));
  }
  DrawingState tint;
  tint.blendMode = DrawingState::BLEND_COLOR;
  tint.blendColor = {1, 0.5f, 0, 0.25f};
  const auto m = Get(tint, Picture());
  EXPECT_EQ(m->Key(), String(u"Ardel/TextureBlend-Opaque:RGBA(1.000, 0.500, 0.000, 0.250)"));
  const PlatformMaterial* pm = m->CurrentMaterial();
  ASSERT_NE(pm, nullptr);
  EXPECT_EQ(pm->Find("_BlendAlpha")->values[0], 0.25f);
  EXPECT_EQ(pm->Find("_BlendColor")->values[3], 1.0f);
  EXPECT_EQ(pm->Find("_BlendColor")->values[1], 0.5f);
}

TEST_F(MaterialManagerTest, UnusedMaterialsExpireAtTheFiftyFirstSweepColourlessOnesAtTheFiveHundredth) {
  const auto picture = Picture();
  const DrawingState g;
  const auto colourless = Get(g, picture);  // textured, opaque, white: no vertex colours
  ASSERT_TRUE(colourless->UntiColor);
  DrawingState used;
  used.renderQueue = 1;
  const auto kept = Get(used, nullptr);
  const auto shape = Get(g, nullptr);
  // `kept` is used before every sweep; `shape` never again.
  for (int sweep = 1; sweep <= 50; ++sweep) {
    Get(used, nullptr);
    mm_.RemoveInvalidMaterials();
  }
  EXPECT_FALSE(shape->IsDisposed());
  Get(used, nullptr);
  mm_.RemoveInvalidMaterials();  // the 51st
  EXPECT_TRUE(shape->IsDisposed());
  EXPECT_FALSE(kept->IsDisposed());
  for (int sweep = 52; sweep < 500; ++sweep) mm_.RemoveInvalidMaterials();
  EXPECT_FALSE(colourless->IsDisposed());
  mm_.RemoveInvalidMaterials();  // the 500th
  EXPECT_TRUE(colourless->IsDisposed());
  EXPECT_TRUE(mm_.MaterialsOf(picture).empty());
  // A lookup after expiry makes a new material.
  EXPECT_NE(Get(g, picture), colourless);
}

TEST_F(MaterialManagerTest, TwoDueInOneSweepExpireInTwoSweeps) {
  DrawingState a, b;
  b.renderQueue = 5;
  const auto first = Get(a, nullptr), second = Get(b, nullptr);
  for (int sweep = 1; sweep <= 50; ++sweep) mm_.RemoveInvalidMaterials();
  mm_.RemoveInvalidMaterials();
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_FALSE(second->IsDisposed());  // its walk stopped at the first
  mm_.RemoveInvalidMaterials();
  EXPECT_TRUE(second->IsDisposed());
}

TEST_F(MaterialManagerTest, ADisposedPictureLosesItsMaterialsAtTheNextSweep) {
  const auto picture = Picture();
  const auto m = Get(DrawingState{}, picture);
  picture->Dispose();
  mm_.RemoveInvalidMaterials();
  EXPECT_TRUE(m->IsDisposed());
  EXPECT_TRUE(mm_.MaterialsOf(picture).empty());
}

// A material's platform form is held in place: made at its first binding
// without allocating, let go by Dispose and made again by the next binding.
TEST_F(MaterialManagerTest, ADisposedMaterialComesBackWithANewPlatformMaterial) {
  const auto m = Get(DrawingState{}, Picture());
  EXPECT_EQ(m->CurrentMaterial(), nullptr) << "none before the first binding";
  const uint64_t news = ardel::testing::NewCount();
  m->GetMaterial();
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(ardel::testing::NewCount() - news, 0u);
  }
  const PlatformMaterial* before = m->CurrentMaterial();
  m->Dispose();
  EXPECT_TRUE(m->IsDisposed());
  EXPECT_EQ(m->CurrentMaterial(), nullptr);
  EXPECT_TRUE(m->SetPass(0));
  EXPECT_FALSE(m->IsDisposed());
  EXPECT_NE(m->CurrentMaterial(), nullptr);
  (void)before;
}

TEST_F(MaterialManagerTest, VariantsForOtherPicturesAndMaterialsForGivenShaders) {
  const auto a = Picture(), b = Picture();
  DrawingState g;
  g.renderQueue = 3;
  const auto original = Get(g, a);
  const auto variant = mm_.GetMaterial(original, b);
  EXPECT_NE(variant, original);
  EXPECT_EQ(variant->Key(), original->Key());
  EXPECT_EQ(variant->RenderQueue(), original->RenderQueue());
  EXPECT_EQ(variant->GetImage(), b);
  EXPECT_EQ(mm_.GetMaterial(original, b), variant);
  // A state lookup for b finds the variant stored under the same key.
  EXPECT_EQ(Get(g, b), variant);

  const auto shader = ShaderBuilder().ToShader();
  const std::vector<MaterialManager::NamedArg> args{{u"_Level", 2}, {u"_Tint", EngineColor{1, 0, 0, 1}}};
  const auto given = mm_.GetMaterial(shader, nullptr, args);
  EXPECT_EQ(given->Key(), String(u"Ardel/Shape:_Level:2:_Tint:RGBA(1.000, 0.000, 0.000, 1.000)"));
  EXPECT_EQ(given->GetMaterial().Find("_Level")->intValue, 2);
  EXPECT_EQ(mm_.GetMaterial(shader, nullptr, args), given);
}

// A state's first material makes the keys of its twins with its own: the
// same state in coloured vertices (a figure with a tinted top) and in
// uncoloured ones (a plain figure), for a picture and for an atlas. The
// first material of a twin then costs no more than a material of a state
// drawn before.
TEST_F(MaterialManagerTest, AStatesFirstMaterialMakesItsColourTwinsKeys) {
  Graphics g;
  const EngineColor tint[] = {{1, 0.5f, 0.25f, 1}, {1, 0.5f, 0.25f, 1}, {1, 0.5f, 0.25f, 1}, {1, 0.5f, 0.25f, 1}};
  // The cache's lists grown and both kinds' shaders made first, as a town's
  // first frames make them.
  for (int32_t i = 0; i < 32; ++i) mm_.GetMaterial(g, Picture(), {}, 1, false, -1, false, false, false);
  mm_.GetMaterial(g, Picture(), tint, 1, false, -1, false, false, false);
  mm_.Clear();
  // A queue no other case draws in, so that its keys are new here.
  g.SetRenderQueue(41);
  const auto page = Picture();
  const struct {
    const char* name;
    bool tinted;
    bool onAtlas;
    const char16_t* key;
  } cases[] = {
      {"plain", false, false, u"Ardel/GUI/Unc/Texture-Opaque,q+41"},
      {"tinted", true, false, u"Ardel/GUI/Texture-Opaque,q+41"},
      {"plain, on an atlas", false, true, u"Ardel/GUI/Unc/Texture-Opaque,q+41,atlas"},
  };
  const auto get = [&](const auto& c, const std::shared_ptr<Image>& picture) {
    if (c.onAtlas) return mm_.GetMaterialListedUnder(g, picture, page, 1, -1);
    return mm_.GetMaterial(g, picture, c.tinted ? std::span<const EngineColor>(tint) : std::span<const EngineColor>(),
                           1, false, -1, false, false, false);
  };
  get(cases[0], Picture());  // the plain state's first material, with its keys
  const uint64_t before = ardel::testing::NewCount();
  get(cases[0], Picture());
  const uint64_t kept = ardel::testing::NewCount() - before;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const uint64_t at = ardel::testing::NewCount();
    const auto m = get(c, Picture());
    const uint64_t made = ardel::testing::NewCount() - at;
    EXPECT_EQ(m->Key(), String(c.key));
    if (ardel::testing::NewCounted()) {
      EXPECT_LE(made, kept) << "the key made again";
    }
  }
}

// The key of a material made for a picture drawn anew is a kept text, made
// once for its state in both its forms and shared by the state's materials:
// the picture's own material and one on an atlas the picture lies in
// (",atlas" after the key) allocate alike, for the material and its places
// in the cache only (its picture's entry, its list and its state's lookup),
// with the state's render queue in the key or not.
TEST_F(MaterialManagerTest, ANewPicturesMaterialTakesItsStatesKeptKey) {
  Graphics g;
  // The cache's lists of pictures grown first, as a town's first frames
  // grow them, so that each case measures its material alone.
  for (int32_t i = 0; i < 32; ++i) mm_.GetMaterial(g, Picture(), {}, 1, false, -1, false, false, false);
  mm_.Clear();
  const auto page = Picture();
  const struct {
    const char* name;
    bool onAtlas;
    int32_t queue;
    const char16_t* key;
  } cases[] = {
      {"own", false, 0, u"Ardel/GUI/Unc/Texture-Opaque"},
      {"on an atlas", true, 0, u"Ardel/GUI/Unc/Texture-Opaque,atlas"},
      {"own, queued", false, 5, u"Ardel/GUI/Unc/Texture-Opaque,q+5"},
      {"on an atlas, queued", true, 5, u"Ardel/GUI/Unc/Texture-Opaque,q+5,atlas"},
  };
  std::vector<uint64_t> made;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g.SetRenderQueue(c.queue);
    const auto get = [&](const std::shared_ptr<Image>& picture) {
      return c.onAtlas ? mm_.GetMaterialListedUnder(g, picture, page, 1, -1)
                       : mm_.GetMaterial(g, picture, {}, 1, false, -1, false, false, false);
    };
    const auto first = get(Picture());  // the state's key made
    const auto picture = Picture();
    const uint64_t before = ardel::testing::NewCount();
    const auto m = get(picture);
    made.push_back(ardel::testing::NewCount() - before);
    EXPECT_NE(m, first);
    EXPECT_EQ(m->Key(), String(c.key));
    EXPECT_EQ(m->SharedKey(), first->SharedKey()) << "one key for the state's materials";
    EXPECT_EQ(m->GetImage(), c.onAtlas ? page : picture);
    EXPECT_EQ(mm_.MaterialsOf(picture), std::vector<std::shared_ptr<Material>>{m});
  }
  if (ardel::testing::NewCounted()) {
    for (uint64_t n : made) EXPECT_EQ(n, made.front());
    EXPECT_LE(made.front(), 4u) << "5 with a hashed map by state, 7 with the key's forms copied, 10 with a map by "
                                   "key beside the list, 13 when the key was made over";
  }
  // The same picture drawn in another state (its key made before) costs
  // that state's material alone.
  g.SetRenderQueue(0);
  const auto picture = Picture();
  const auto own = mm_.GetMaterial(g, picture, {}, 1, false, -1, false, false, false);
  g.SetRenderQueue(5);
  const uint64_t before = ardel::testing::NewCount();
  const auto queued = mm_.GetMaterial(g, picture, {}, 1, false, -1, false, false, false);
  if (ardel::testing::NewCounted()) {
    EXPECT_LE(ardel::testing::NewCount() - before, 1u);
  }
  EXPECT_NE(queued, own);
  EXPECT_EQ(mm_.GetMaterial(g, picture, {}, 1, false, -1, false, false, false), queued);
  g.SetRenderQueue(0);
  EXPECT_EQ(mm_.GetMaterial(g, picture, {}, 1, false, -1, false, false, false), own);
  // A picture drawn in up to eight states (a walker's sheets, as it fades
  // in and out) costs each state's material alone: its entry took room for
  // them as it was made.
  for (int32_t q = 0; q < 8; ++q) {
    g.SetRenderQueue(q);
    mm_.GetMaterial(g, Picture(), {}, 1, false, -1, false, false, false);  // the states' keys made
  }
  const auto sheet = Picture();
  std::vector<std::shared_ptr<Material>> states;
  states.reserve(8);
  for (int32_t q = 0; q < 8; ++q) {
    g.SetRenderQueue(q);
    const uint64_t at = ardel::testing::NewCount();
    states.push_back(mm_.GetMaterial(g, sheet, {}, 1, false, -1, false, false, false));
    if (ardel::testing::NewCounted()) {
      EXPECT_LE(ardel::testing::NewCount() - at, q == 0 ? 4u : 1u) << q;
    }
  }
  EXPECT_EQ(mm_.MaterialsOf(sheet), states);
  g.SetRenderQueue(0);
}

// Room made ahead for pictures drawn for the first time: their entries and
// materials take it, and a picture let go of gives its lists back.
TEST_F(MaterialManagerTest, PicturesFirstDrawnIntoReadiedRoomMakeTheirMaterialsWithoutAllocating) {
  if (!ardel::testing::NewCounted() || MaterialManager::Slots::FROM_HEAP)
    GTEST_SKIP() << "allocations are not counted here";
  Graphics g;
  for (int32_t q = 0; q < 2; ++q) {
    g.SetRenderQueue(q);
    mm_.GetMaterial(g, Picture(), {}, 1, false, -1, false, false, false);  // the states' keys made
  }
  std::vector<std::shared_ptr<Image>> pictures;
  for (int32_t i = 0; i < 8; ++i) pictures.push_back(Picture());
  std::vector<std::shared_ptr<Material>> made;
  made.reserve(16);
  mm_.ReadySpares(8);
  const uint64_t before = ardel::testing::NewCount();
  for (const auto& picture : pictures) {
    for (int32_t q = 0; q < 2; ++q) {
      g.SetRenderQueue(q);
      made.push_back(mm_.GetMaterial(g, picture, {}, 1, false, -1, false, false, false));
    }
  }
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  g.SetRenderQueue(0);
  for (size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_EQ(mm_.MaterialsOf(pictures[i]), (std::vector<std::shared_ptr<Material>>{made[2 * i], made[2 * i + 1]}));
    EXPECT_EQ(made[2 * i]->GetImage(), pictures[i]);
    EXPECT_EQ(made[2 * i + 1]->Key(), String(u"Ardel/GUI/Unc/Texture-Opaque,q+1"));
  }
}
