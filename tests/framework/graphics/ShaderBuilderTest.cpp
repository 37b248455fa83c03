// Shader naming from drawing states, the render state and programs that the
// names generate, the export tree and the shader file layout.
#include <gtest/gtest.h>

#include <set>

#include "framework/graphics/ShaderBuilder.h"
#include "framework/graphics/backend/RenderQueue.h"
#include "framework/io/runtime/Config.h"

using namespace ardel::stage::ui;
using namespace ardel::stage::ui::backend;
using ardel::String;
using B = ShaderBuilder;

namespace {

// One row of the naming table: the arguments of ShaderBuilder::Init and the name they must give.
// The defaults stand for an ordinary draw, with no clip region, no order and nothing cleared, so a
// row spells out only what differs.
struct NameCase {
  const char* expected;
  DrawingState g;
  std::optional<int32_t> alphaType;  // the picture's; none for a shape
  std::vector<EngineColor> colors;
  float alpha;
  bool clipRegion = false;
  // -1 leaves the name without an order suffix; the rows with 1 and 2 end in OT1 and OT2.
  int32_t order = -1;
  bool clearDepth = false, clearColor = false, clearStencil = false;
};

// A state with a render operator and its two ratios. In the table, ratios that add up to 255, such
// as 128 and 127, give index 0; a source ratio of 0 gives Sub2; 100/255 and 200/0 give index 1.
DrawingState Op(int32_t op, int32_t src, int32_t dst) {
  DrawingState g;
  g.renderOperator = op;
  g.renderSrcRatio = src;
  g.renderDstRatio = dst;
  return g;
}

// Lets a table row build its state inline. The parameter is a plain function pointer, so only
// lambdas without captures fit.
DrawingState With(void (*set)(DrawingState&)) {
  DrawingState g;
  set(g);
  return g;
}

// A fresh builder for each case keeps one row's bits from reaching the next.
std::string Name(const NameCase& c) {
  ShaderBuilder b;
  b.Init(c.g, c.alphaType, c.colors, c.alpha, c.clipRegion, c.order, c.clearDepth, c.clearColor, c.clearStencil);
  return b.GetName().ToUtf8();
}

}  // namespace

TEST(ShaderBuilderTest, NamesOfDrawingStates) {
  // halfRed is opaque but not white, so its row loses the Unc part of the name while staying
  // Opaque. White vertices count as uncoloured, just as an empty colour list does.
  const EngineColor white{1, 1, 1, 1}, halfRed{0.5f, 1, 1, 1};
  // clang-format off
  const NameCase cases[] = {
      {"Ardel/Unc/Texture-Opaque", {}, 0, {white, white}, 1},
      {"Ardel/Texture-Opaque", {}, 0, {halfRed}, 1},
      {"Ardel/Shape", {}, std::nullopt, {}, 1},
      {"Ardel/Shape-Trans", {}, std::nullopt, {}, 0.5f},
      {"Ardel/Shape-Add0-Trans", Op(1, 128, 127), std::nullopt, {}, 1},
      {"Ardel/Shape-Sub2-Trans", Op(2, 0, 100), std::nullopt, {}, 1},
      {"Ardel/Unc/Texture-Opaque", Op(1, 255, 0), 0, {}, 1},  // add at 255/0 is plain replace
      {"Ardel/Texture-Add1-Trans", Op(1, 100, 255), 0, {}, 1},
      {"Ardel/Shape-Sub0-Trans", Op(2, 200, 55), std::nullopt, {}, 1},
      {"Ardel/Shape-Sub1-Trans", Op(2, 200, 0), std::nullopt, {}, 1},
      {"Ardel/Clear/ColorDepth", {}, std::nullopt, {}, 1, false, -1, true, true, false},
      {"Ardel/Clear/ColorDepthStencil", {}, std::nullopt, {}, 1, false, -1, true, true, true},
      {"Ardel/Clear/Depth", {}, std::nullopt, {}, 1, false, -1, true, false, false},
      {"Ardel/Clip/Texture", {}, 0, {}, 1, true},
      {"Ardel/Mask/Shape", With([](DrawingState& g) { g.settingShapeClip = g.shapeClipMaskMode = true; }),
       std::nullopt, {}, 1},
      {"Ardel/GUI/Clip/Texture", With([](DrawingState& g) { g.renderGUIMode = true; }), 1, {}, 1, true},
      {"Ardel/GUI/Unc/Texture-Opaque", With([](DrawingState& g) { g.renderGUIMode = true; }), 0, {}, 1},
      {"Ardel/GUI/Unc/Texture", With([](DrawingState& g) { g.renderGUIMode = true; }), 2, {}, 1},
      {"Ardel/ClippedTexture-Add0-Trans",
       With([](DrawingState& g) { g.clipEnable = true, g.renderOperator = 1, g.renderSrcRatio = 100, g.renderDstRatio = 155; }),
       0, {}, 1},
      {"Ardel/TextureBlend-Alpha", With([](DrawingState& g) { g.blendMode = 1; }), 1, {}, 1},
      {"Ardel/Unc/Texture-TransOT2", {}, 3, {}, 1, false, 2},
      {"Ardel/Unc/Texture-AlphaOT1", {}, 3, {}, 1, false, 1},
      {"Ardel/Texture-Alpha", {}, 0, {}, 0.005f},  // below 0.01 an opaque picture is alpha-tested
  };
  // clang-format on
  for (const NameCase& c : cases) {
    // Names the failing row, since all rows share the one assertion.
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Name(c), c.expected);
  }
}

TEST(ShaderBuilderTest, NameOfBitsIsMemoisedAndMatchesTheBuilder) {
  const String& a = ShaderBuilder::GetName(B::NAMEBIT_TEXTURE | B::NAMEBIT_OPAQUE | B::NAMEBIT_UNTICOLOR);
  const String& b = ShaderBuilder::GetName(B::NAMEBIT_TEXTURE | B::NAMEBIT_OPAQUE | B::NAMEBIT_UNTICOLOR);
  // Compares addresses, not texts: the second call must hand back the very String the first one
  // made. The reference from the first call therefore has to stay valid across later calls.
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(a, String(u"Ardel/Unc/Texture-Opaque"));
  ShaderBuilder builder;
  // The same shader reached from a drawing state instead of bits: an opaque picture, no vertex
  // colours, full alpha. Both routes must agree on the name, or one state would end up with two
  // shaders.
  builder.Init({}, 0, {}, 1, false, -1, false, false, false);
  EXPECT_TRUE(builder.Equals(String(u"Ardel/Unc/Texture-Opaque")));
  EXPECT_TRUE(builder.Equals(*builder.ToShader()));
}

TEST(ShaderBuilderTest, GeneratedStateOfTheNamedShaders) {
  using F = BlendFactor;
  // Ordinary blending by source alpha: at alpha 0.25 the result is a quarter source and three
  // quarters target.
  const BlendState over{true, F::SrcAlpha, F::OneMinusSrcAlpha, F::One, F::OneMinusSrcAlpha};
  // The source colour is multiplied by zero, so the drawing adds none of its own and only dims the
  // target: at alpha 0.25 the target keeps 0.75 of its colour.
  const BlendState keepTarget{true, F::Zero, F::OneMinusSrcAlpha, F::One, F::OneMinusSrcAlpha};
  // What each set of name bits must generate. The rows show that an ADD bit without an index or a
  // transparent bit leaves blending at its default and depth writes on, and that Sub2 queues one
  // place ahead of the other transparent shaders.
  struct Case {
    int32_t bits;
    int32_t queue;
    bool depthWrite;
    BlendState blend;
  } cases[] = {
      {B::NAMEBIT_UNTICOLOR | B::NAMEBIT_TEXTURE | B::NAMEBIT_OPAQUE, RenderQueue::GEOMETRY, true, {}},
      {B::NAMEBIT_ADD | B::NAMEBIT_INDEX0 | B::NAMEBIT_TRANSPARENT, RenderQueue::TRANSPARENT, false, over},
      {B::NAMEBIT_SUB | B::NAMEBIT_INDEX2 | B::NAMEBIT_TRANSPARENT, RenderQueue::TRANSPARENT - 1, false, keepTarget},
      {B::NAMEBIT_ADD | B::NAMEBIT_INDEX1 | B::NAMEBIT_TRANSPARENT,
       RenderQueue::TRANSPARENT,
       false,
       {true, F::SrcAlpha, F::One, F::SrcAlpha, F::One}},
      {B::NAMEBIT_SUB | B::NAMEBIT_INDEX0 | B::NAMEBIT_TRANSPARENT,
       RenderQueue::TRANSPARENT,
       false,
       {true, F::SrcAlpha, F::One, F::One, F::OneMinusSrcAlpha, BlendEquation::ReverseSubtract,
        BlendEquation::ReverseSubtract}},
      {B::NAMEBIT_TEXTURE | B::NAMEBIT_ALPHATEST, RenderQueue::ALPHA_TEST, true, over},
      {B::NAMEBIT_GUI | B::NAMEBIT_TEXTURE | B::NAMEBIT_ADD | B::NAMEBIT_INDEX2, RenderQueue::GEOMETRY, false,
       keepTarget},
      {B::NAMEBIT_ADD, RenderQueue::GEOMETRY, true, {}},
  };
  for (const Case& c : cases) {
    const ShaderSource s = ShaderBuilder::GetSource(c.bits);
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.renderQueue, c.queue);
    EXPECT_EQ(s.state.depth.write, c.depthWrite);
    EXPECT_EQ(s.state.blend, c.blend);
    // No row carries a clip bit, so the stencil has to stay off throughout.
    EXPECT_FALSE(s.state.stencil.enabled);
  }
  const ShaderSource unc = ShaderBuilder::GetSource(B::NAMEBIT_UNTICOLOR | B::NAMEBIT_TEXTURE | B::NAMEBIT_OPAQUE);
  // npos means the text is absent. These searches match the generated source exactly, so even a
  // change of spacing in the generator shows up here.
  EXPECT_EQ(unc.vertex.find("aColor"), std::string::npos);  // no vertex colour channel of its own
  EXPECT_NE(unc.fragment.find("vec4 c = texture(_MainTex, vTexCoord);"), std::string::npos);
  const ShaderSource tinted = ShaderBuilder::GetSource(B::NAMEBIT_TEXTURE | B::NAMEBIT_OPAQUE);
  EXPECT_NE(tinted.fragment.find("texture(_MainTex, vTexCoord) * vColor"), std::string::npos);
}

TEST(ShaderBuilderTest, ClearClipAndClippedShadersUseDepthColourAndStencilAsNamed) {
  const ShaderSource colorDepth = ShaderBuilder::GetSource(B::NAMEBIT_CLEAR_COLOR | B::NAMEBIT_CLEAR_DEPTH);
  EXPECT_TRUE(colorDepth.state.depth.write);
  EXPECT_TRUE(colorDepth.state.colorMask.Any());
  // Always lets the clear reach every pixel it covers, whatever depth is already stored there.
  EXPECT_EQ(colorDepth.state.depth.function, CompareFunction::Always);
  EXPECT_FALSE(colorDepth.state.stencil.enabled);
  const ShaderSource depthOnly = ShaderBuilder::GetSource(B::NAMEBIT_CLEAR_DEPTH);
  // With the colour mask closed, a depth clear leaves the picture on the target untouched.
  EXPECT_FALSE(depthOnly.state.colorMask.Any());
  const ShaderSource stencil = ShaderBuilder::GetSource(B::NAMEBIT_CLEAR_STENCIL);
  EXPECT_FALSE(stencil.state.depth.write);
  // Replace writes the reference, so a stencil clear sets the covered pixels to 0, the value
  // clipped shaders refuse below.
  EXPECT_EQ(stencil.state.stencil.reference, 0);
  EXPECT_EQ(stencil.state.stencil.pass, StencilOperation::Replace);

  // Setting a clip region, plain and in mask mode. The reference is 1 for the plain form and 0 for
  // the mask.
  for (bool mask : {false, true}) {
    const ShaderSource clip =
        ShaderBuilder::GetSource(B::NAMEBIT_SETCLIP | B::NAMEBIT_TEXTURE | (mask ? B::NAMEBIT_MASKMODE : 0));
    EXPECT_EQ(clip.renderQueue, RenderQueue::TRANSPARENT);
    EXPECT_EQ(clip.state.stencil.reference, mask ? 0 : 1);
    EXPECT_EQ(clip.state.stencil.function, CompareFunction::Always);
    // Source times zero plus target times one leaves the colour as it was, so setting a clip draws
    // nothing visible.
    EXPECT_EQ(clip.state.blend.srcColor, BlendFactor::Zero);
    EXPECT_EQ(clip.state.blend.dstColor, BlendFactor::One);
    // A discarded fragment does not update the stencil either, so the transparent parts of a
    // picture stay out of the clip shape.
    EXPECT_NE(clip.fragment.find("if (c.a < 0.01) discard;"), std::string::npos);
  }
  const ShaderSource clipped = ShaderBuilder::GetSource(B::NAMEBIT_USECLIP | B::NAMEBIT_TEXTURE);
  // Drawing passes only where the stencil differs from 0: a value of 1 from a plain clip lets it
  // through, a 0 from a mask or a clear blocks it.
  EXPECT_EQ(clipped.state.stencil.function, CompareFunction::NotEqual);
  EXPECT_EQ(clipped.state.stencil.reference, 0);
}

TEST(ShaderBuilderTest, AlphaTestsBecomeDiscards) {
  // The first two rows split a picture at 0.99 between two passes: alpha 0.995 is kept by the
  // first and dropped by the second, alpha 0.5 the other way round, so no pixel is drawn twice or
  // missed. The last two show that a transparent or GUI bit removes the alpha test.
  struct Case {
    int32_t bits;
    const char* discard;  // none: no alpha test
  } cases[] = {{B::NAMEBIT_TEXTURE | B::NAMEBIT_OPATRANS1, "if (!(c.a > 0.99)) discard;"},
               {B::NAMEBIT_TEXTURE | B::NAMEBIT_OPATRANS2, "if (!(c.a <= 0.99)) discard;"},
               {B::NAMEBIT_TEXTURE | B::NAMEBIT_ALPHATEST, "if (c.a < 0.01) discard;"},
               {B::NAMEBIT_TEXTURE | B::NAMEBIT_ALPHATEST | B::NAMEBIT_TRANSPARENT, nullptr},
               {B::NAMEBIT_GUI | B::NAMEBIT_TEXTURE | B::NAMEBIT_ALPHATEST, nullptr}};
  for (const Case& c : cases) {
    const ShaderSource s = ShaderBuilder::GetSource(c.bits);
    SCOPED_TRACE(s.name);
    // Without an expected test the bare word is searched for, so a discard in any form fails the
    // row.
    if (c.discard)
      EXPECT_NE(s.fragment.find(c.discard), std::string::npos);
    else
      EXPECT_EQ(s.fragment.find("discard"), std::string::npos);
  }
}

TEST(ShaderBuilderTest, ExportTreeCoversClearGuiAndBatchedShaders) {
  // Holds one entry for each callback, repeated names included, because the count below is of
  // walks through the tree: 27 + 100 + 1300 = 1427. The set beside it serves only to look names
  // up.
  std::vector<std::string> names;
  std::set<std::string> unique;
  std::string firstText;
  ShaderBuilder::OutputShaders([&](const String& name, const std::string& text) {
    names.push_back(name.ToUtf8());
    unique.insert(name.ToUtf8());
    // Keeps the text of the first shader exported, which must be the colour clear, so the order of
    // the walk matters here.
    if (firstText.empty()) firstText = text;
  });
  // 27 clear walks, GUI 2 × (2 + 2 × 3 × (6 + 2)), batched 2 × (2 + 2 × 3 × (2 × 3 × 3 × 3 + 2 × 3 × 3 × 3)).
  EXPECT_EQ(names.size(), 27u + 2 * (2 + 6 * 8) + 2 * (2 + 6 * (54 + 54)));
  for (const char* n : {"Ardel/Clear/Color", "Ardel/Clear/ColorDepthStencil", "Ardel/GUI/Mask/Texture",
                        "Ardel/GUI/ClippedTextureBlend-Sub2", "Ardel/Unc/Texture-Opaque",
                        "Ardel/ClippedShape-Add1-AlphaOT2", "Ardel/Texture-TransOT1"}) {
    EXPECT_TRUE(unique.count(n)) << n;
  }
  // rfind with position 0 can match only at the very start, which makes this a test of the prefix.
  EXPECT_EQ(firstText.rfind("Shader \"Ardel/Clear/Color\" {\n\tProperties {", 0), 0u) << firstText;
}

TEST(ShaderBuilderTest, ShaderFileLayout) {
  // The blank line and the final newline go, each line's own indent gives way to one tab for each
  // open brace, and the tab inside "b\t{" becomes four spaces. A closing brace is indented as the
  // line that opened it.
  EXPECT_EQ(ShaderBuilder::FormatShaderFile("a {\n\n  b\t{\n c;\n  }\n}\n"), "a {\n\tb    {\n\t\tc;\n\t}\n}");
}
