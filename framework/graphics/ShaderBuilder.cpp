// Feature sets, shader names, the generated GLSL and render state, and the
// export tree.
#include "framework/graphics/ShaderBuilder.h"

#include <mutex>
#include <unordered_map>

#include "framework/base/Array.h"
#include "framework/graphics/ShaderManager.h"
#include "framework/graphics/backend/RenderQueue.h"
#include "framework/graphics/backend/Vertex.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/storage/Storage.h"

namespace ardel::stage::ui {

using namespace backend;
using B = ShaderBuilder;

// Picks the shader for a draw by reducing the drawing state to a set of feature bits. Init derives
// the features, GetNameId packs them into an id, and that id alone determines both the shader's
// name and its generated source, so equal ids mean interchangeable shaders. ReadyShaders uses the
// name to find or register shaders and builds their programs ahead of use. A separate path walks a
// tree of flag alternatives and hands the formatted text of each combination to a writer, so a
// feature added to the ids also needs a place in the naming, the source generators and the tree.
void ShaderBuilder::Init(const DrawingState& g, std::optional<int32_t> imageAlphaType,
                         std::span<const EngineColor> colors, float alpha, bool clipRegion, int32_t order, bool depth,
                         bool color, bool stencil) {
  useTexture = imageAlphaType.has_value();
  renderOperator = g.renderOperator;
  renderSrcAlpha = g.renderSrcRatio;
  renderDstAlpha = g.renderDstRatio;
  isGUI = g.renderGUIMode;
  // Adding at full source weight with nothing of the target kept is a plain replacement, so 255/0
  // moves to OP_REPL and can still use the opaque and uncoloured variants below.
  if (renderOperator == DrawingState::OP_ADD && renderSrcAlpha >= 255 && renderDstAlpha == 0) {
    renderOperator = DrawingState::OP_REPL;
  }
  const bool clip = clipRegion || g.settingShapeClip;
  setClip = clip;
  useClip = g.clipEnable;
  // A clip shape writes only the stencil, so colour features are left off while one is being set.
  useBlendColor = !clip && g.blendMode == DrawingState::BLEND_COLOR;
  maskMode = clip && g.settingShapeClip && g.shapeClipMaskMode;
  // The uncoloured variant ignores vertex colours, so it is chosen only where they would change
  // nothing: a textured, unblended replacement at full weight whose colours are all white. One
  // channel below 1 is enough to rule it out; an empty colour list does not.
  untiColor = !clip && useTexture && alpha >= 0.99f && renderOperator == DrawingState::OP_REPL &&
              renderSrcAlpha >= 255 && g.blendMode == DrawingState::BLEND_NONE;
  if (untiColor) {
    for (const EngineColor& c : colors) {
      if (c.r < 1 || c.g < 1 || c.b < 1) {
        untiColor = false;
        break;
      }
    }
  }
  clearDepth = depth;
  clearColor = color;
  clearStencil = stencil;
  // Without an image the type is -1, which matches none of the values 0, 1 and 2, so an untextured
  // draw gets no alpha bit unless a rule below assigns one.
  alphaType = imageAlphaType.value_or(-1);
  opaTransOrder = order;
  // The halves of a split picture replace the image's own type, but the operator and alpha rules
  // that follow still take precedence over them.
  if (order == 1 || order == 2) alphaType = order;
  // An operator other than replacement needs the target's colour, so it counts as translucent.
  // Otherwise alpha decides: an image of type 0 becomes 2 at alpha 0.5, becomes 1 at alpha 0, and
  // stays 0 at alpha 1.
  if (renderOperator != DrawingState::OP_REPL) {
    alphaType = 2;
  } else if (alpha < 0.01f) {
    if (alphaType == 0) alphaType = 1;
  } else if (alpha <= 0.99f) {
    alphaType = 2;
  }
}

// Packs the features so that bits without influence on the shader are left out, which keeps the
// number of different shaders down. Clear bits exclude everything else, and a clip shape keeps
// only the GUI, texture and mask bits.
int32_t ShaderBuilder::GetNameId() const {
  int32_t clear = 0;
  if (clearColor) clear |= NAMEBIT_CLEAR_COLOR;
  if (clearDepth) clear |= NAMEBIT_CLEAR_DEPTH;
  if (clearStencil) clear |= NAMEBIT_CLEAR_STENCIL;
  if (clear != 0) return clear;
  int32_t bits = 0;
  if (isGUI) bits |= NAMEBIT_GUI;
  if (useTexture) bits |= NAMEBIT_TEXTURE;
  if (setClip) {
    bits |= NAMEBIT_SETCLIP;
    if (maskMode) bits |= NAMEBIT_MASKMODE;
    return bits;
  }
  if (useClip) bits |= NAMEBIT_USECLIP;
  if (useBlendColor) bits |= NAMEBIT_BLEND;
  if (untiColor) bits |= NAMEBIT_UNTICOLOR;
  if (renderOperator == DrawingState::OP_ADD) {
    bits |= NAMEBIT_ADD;
    // The order of the tests matters: weights 128/127 and also 0/255 add up to 255 and take
    // INDEX0, 255/255 takes INDEX1, and 0/100 falls through to INDEX2.
    if (renderSrcAlpha + renderDstAlpha == 255)
      bits |= NAMEBIT_INDEX0;
    else if (renderDstAlpha == 255)
      bits |= NAMEBIT_INDEX1;
    else
      bits |= NAMEBIT_INDEX2;
  } else if (renderOperator == DrawingState::OP_SUB) {
    bits |= NAMEBIT_SUB;
    // INDEX1 and INDEX2 are told apart by the source weight here, not by the destination weight as
    // for adding: 255/255 gives INDEX1 and 0/100 gives INDEX2.
    if (renderSrcAlpha + renderDstAlpha == 255)
      bits |= NAMEBIT_INDEX0;
    else if (renderSrcAlpha < 1)
      bits |= NAMEBIT_INDEX2;
    else
      bits |= NAMEBIT_INDEX1;
  } else if (alphaType == 0) {
    bits |= NAMEBIT_OPAQUE;
  }
  // GUI shaders never carry the alpha type or the split half. GeneralSource gives them one queue
  // and no discard, and the GUI branch of the export tree has no such levels either.
  if (isGUI) return bits;
  if (alphaType == 2)
    bits |= NAMEBIT_TRANSPARENT;
  else if (alphaType == 1)
    bits |= NAMEBIT_ALPHATEST;
  if (opaTransOrder == 1)
    bits |= NAMEBIT_OPATRANS1;
  else if (opaTransOrder == 2)
    bits |= NAMEBIT_OPATRANS2;
  return bits;
}

namespace {

// The text serves as lookup key in ShaderManager and as export path, so each bit that changes the
// source must show in it. GUI, texture, use-clip, blend, add and INDEX0 together give
// "Ardel/GUI/ClippedTextureBlend-Add0".
std::string NameText(int32_t n) {
  std::string s = "Ardel/";
  if (n & B::NAMEBIT_CLEAR) {
    s += "Clear/";
    if (n & B::NAMEBIT_CLEAR_COLOR) s += "Color";
    if (n & B::NAMEBIT_CLEAR_DEPTH) s += "Depth";
    if (n & B::NAMEBIT_CLEAR_STENCIL) s += "Stencil";
    return s;
  }
  if (n & B::NAMEBIT_GUI) s += "GUI/";
  if (n & B::NAMEBIT_SETCLIP) s += (n & B::NAMEBIT_MASKMODE) ? "Mask/" : "Clip/";
  if (n & B::NAMEBIT_UNTICOLOR) s += "Unc/";
  if (n & B::NAMEBIT_USECLIP) s += "Clipped";
  s += (n & B::NAMEBIT_TEXTURE) ? "Texture" : "Shape";
  if (n & B::NAMEBIT_BLEND) s += "Blend";
  if (n & B::NAMEBIT_ADD) s += "-Add";
  if (n & B::NAMEBIT_SUB) s += "-Sub";
  if (n & B::NAMEBIT_INDEX0) s += "0";
  if (n & B::NAMEBIT_INDEX1) s += "1";
  if (n & B::NAMEBIT_INDEX2) s += "2";
  if (n & B::NAMEBIT_OPAQUE) s += "-Opaque";
  if (n & B::NAMEBIT_TRANSPARENT) s += "-Trans";
  if (n & B::NAMEBIT_ALPHATEST) s += "-Alpha";
  if (n & B::NAMEBIT_OPATRANS1) s += "OT1";
  if (n & B::NAMEBIT_OPATRANS2) s += "OT2";
  return s;
}

const char* const kVertexWithColour = backend::VERTEX_PROGRAM_WITH_COLOUR;

// Without vertex channels of its own: every vertex is white.
const char* const kVertexWithoutColour = R"(#version 330 core
in vec3 aPosition;
in vec2 aTexCoord;
uniform mat4 uMatrix;
out vec2 vTexCoord;
out vec4 vColor;
void main() {
    gl_Position = uMatrix * vec4(aPosition, 1.0);
    vTexCoord = aTexCoord;
    vColor = vec4(1.0);
}
)";

// The body must assign fragColor and end with a line break, because the closing brace is appended
// directly to it.
std::string Fragment(const std::string& uniforms, const std::string& body) {
  return "#version 330 core\nuniform sampler2D _MainTex;\n" + uniforms +
         "in vec2 vTexCoord;\nin vec4 vColor;\nout vec4 fragColor;\nvoid main() {\n" + body + "}\n";
}

BlendState Blend(BlendFactor sc, BlendFactor dc, BlendFactor sa, BlendFactor da,
                 BlendEquation eq = BlendEquation::Add) {
  return BlendState{true, sc, dc, sa, da, eq, eq};
}

// INDEX0 mixes by source alpha, INDEX1 adds on top of the target, and INDEX2 takes nothing from
// the drawn colour and only fades the target: a drawn alpha of 0.25 leaves 75% of it.
BlendState GeneralBlend(int32_t n) {
  using F = BlendFactor;
  const bool i0 = n & B::NAMEBIT_INDEX0, i1 = n & B::NAMEBIT_INDEX1, i2 = n & B::NAMEBIT_INDEX2;
  if (n & B::NAMEBIT_ADD) {
    if (i0) return Blend(F::SrcAlpha, F::OneMinusSrcAlpha, F::One, F::OneMinusSrcAlpha);
    if (i1) return Blend(F::SrcAlpha, F::One, F::SrcAlpha, F::One);
    if (i2) return Blend(F::Zero, F::OneMinusSrcAlpha, F::One, F::OneMinusSrcAlpha);
    return BlendState{};
  }
  if (n & B::NAMEBIT_SUB) {
    // Reverse subtraction: target × dst factor − drawn × src factor.
    if (i0) return Blend(F::SrcAlpha, F::One, F::One, F::OneMinusSrcAlpha, BlendEquation::ReverseSubtract);
    if (i1) return Blend(F::SrcAlpha, F::One, F::SrcAlpha, F::One, BlendEquation::ReverseSubtract);
    if (i2) return Blend(F::Zero, F::OneMinusSrcAlpha, F::One, F::OneMinusSrcAlpha);
    return BlendState{};
  }
  if (n & B::NAMEBIT_OPAQUE) return BlendState{};
  return Blend(F::SrcAlpha, F::OneMinusSrcAlpha, F::One, F::OneMinusSrcAlpha);
}

ShaderSource ClearSource(int32_t n) {
  ShaderSource s;
  s.renderQueue = RenderQueue::GEOMETRY;
  // The depth test stays enabled with Always because OpenGL writes no depth while the test is
  // disabled, even when depth writes are on.
  s.state.depth = DepthState{true, CompareFunction::Always, (n & B::NAMEBIT_CLEAR_DEPTH) != 0};
  // A clear of depth or stencil alone must not touch the picture, so all colour channels are
  // masked off.
  if (!(n & B::NAMEBIT_CLEAR_COLOR)) s.state.colorMask = ColorMask{false, false, false, false};
  if (n & B::NAMEBIT_CLEAR_STENCIL) {
    s.state.stencil = StencilState{
        true, CompareFunction::Always, 0, 0xFF, 0xFF, StencilOperation::Replace, StencilOperation::Replace};
  }
  s.vertex = kVertexWithColour;
  s.fragment = Fragment("", "    fragColor = vColor;\n");
  return s;
}

ShaderSource ClipSource(int32_t n) {
  ShaderSource s;
  s.renderQueue = RenderQueue::TRANSPARENT;
  s.state.depth.write = false;
  // Zero and One keep the target's colour and alpha exactly as they are; the shape leaves its
  // trace in the stencil only.
  s.state.blend = Blend(BlendFactor::Zero, BlendFactor::One, BlendFactor::Zero, BlendFactor::One);
  // A clip shape stores 1 and a mask shape stores 0. Shaders with the use-clip bit draw where the
  // stencil is not 0, so the first opens an area and the second closes it.
  s.state.stencil = StencilState{true,
                                 CompareFunction::Always,
                                 (n & B::NAMEBIT_MASKMODE) ? 0 : 1,
                                 0xFF,
                                 0xFF,
                                 StencilOperation::Replace,
                                 StencilOperation::Keep};
  s.vertex = kVertexWithColour;
  const std::string colour =
      (n & B::NAMEBIT_TEXTURE) ? "    vec4 c = texture(_MainTex, vTexCoord);\n" : "    vec4 c = vColor;\n";
  // A discarded fragment does not update the stencil, so the see-through parts of a texture stay
  // out of the clip shape.
  s.fragment = Fragment("", colour + "    if (c.a < 0.01) discard;\n    fragColor = c;\n");
  return s;
}

ShaderSource GeneralSource(int32_t n) {
  ShaderSource s;
  const bool gui = n & B::NAMEBIT_GUI;
  // Transparent is tested before alpha test, so an id that holds both bits is queued as
  // transparent; the discard rule further down follows the same precedence.
  if (gui)
    s.renderQueue = RenderQueue::GEOMETRY;
  else if (n & B::NAMEBIT_TRANSPARENT)
    s.renderQueue = RenderQueue::TRANSPARENT;
  else if (n & B::NAMEBIT_ALPHATEST)
    s.renderQueue = RenderQueue::ALPHA_TEST;
  else
    s.renderQueue = RenderQueue::GEOMETRY;
  // INDEX2 only fades the target, so outside the GUI it gets a queue of its own, derived from the
  // one chosen above.
  if (!gui && (n & B::NAMEBIT_INDEX2)) s.renderQueue = RenderQueue::StepBefore(s.renderQueue);
  // Translucent pixels must not hide what is drawn behind them later, and GUI shaders leave depth
  // alone altogether.
  s.state.depth.write = !(gui || (n & B::NAMEBIT_TRANSPARENT));
  s.state.blend = GeneralBlend(n);
  if (n & B::NAMEBIT_USECLIP) {
    s.state.stencil =
        StencilState{true, CompareFunction::NotEqual, 0, 0xFF, 0xFF, StencilOperation::Keep, StencilOperation::Keep};
  }
  const bool texture = n & B::NAMEBIT_TEXTURE, blend = n & B::NAMEBIT_BLEND, unc = n & B::NAMEBIT_UNTICOLOR;
  // Only the textured shader mixes the blend colour itself. An untextured one takes vColor as it
  // comes, so its blend colour must already be in the vertex colours.
  s.blendProperties = texture && blend;
  s.vertex = unc ? kVertexWithoutColour : kVertexWithColour;
  std::string uniforms, body;
  if (!texture) {
    body = "    vec4 c = vColor;\n";
  } else if (blend) {
    // The tint is scaled by the texel's alpha, so fully transparent texels gain no colour. With
    // tint red 1, _BlendAlpha 0.25 and an opaque texel of red 0.2, the result is 1 × 0.25 + 0.2 ×
    // 0.75 = 0.4 before the vertex colour.
    uniforms = "uniform vec4 _BlendColor;\nuniform float _BlendAlpha;\n";
    body =
        "    vec4 t = texture(_MainTex, vTexCoord);\n"
        "    vec4 tinted = _BlendColor * t.a;\n"
        "    vec4 mixed = tinted * _BlendAlpha + t * (1.0 - _BlendAlpha);\n"
        "    vec4 c = mixed * vColor;\n";
  } else if (unc) {
    body = "    vec4 c = texture(_MainTex, vTexCoord);\n";
  } else {
    body = "    vec4 c = texture(_MainTex, vTexCoord) * vColor;\n";
  }
  if (!gui) {
    // The two split tests are exact complements, so a pixel is drawn by just one half: alpha 0.995
    // by the first, 0.99 by the second. They replace the alpha test when both bits are set.
    if (n & B::NAMEBIT_OPATRANS1)
      body += "    if (!(c.a > 0.99)) discard;\n";
    else if (n & B::NAMEBIT_OPATRANS2)
      body += "    if (!(c.a <= 0.99)) discard;\n";
    else if ((n & B::NAMEBIT_ALPHATEST) && !(n & B::NAMEBIT_TRANSPARENT))
      body += "    if (c.a < 0.01) discard;\n";
  }
  body += "    fragColor = c;\n";
  s.fragment = Fragment(uniforms, body);
  return s;
}

}  // namespace

// The reference stays usable after the lock is released: entries are never removed, and an
// unordered_map keeps its elements in place when it rehashes.
const String& ShaderBuilder::GetName(int32_t nameBits) {
  static std::mutex lock;
  static std::unordered_map<int32_t, String> nameCache;
  std::lock_guard<std::mutex> hold(lock);
  auto it = nameCache.find(nameBits);
  if (it == nameCache.end()) it = nameCache.emplace(nameBits, String::FromUtf8(NameText(nameBits))).first;
  return it->second;
}

// Clear bits win over the clip bit, and both win over the general features. The name comes from
// the same id, so it equals what GetName returns.
ShaderSource ShaderBuilder::GetSource(int32_t nameId) {
  ShaderSource s = (nameId & NAMEBIT_CLEAR)     ? ClearSource(nameId)
                   : (nameId & NAMEBIT_SETCLIP) ? ClipSource(nameId)
                                                : GeneralSource(nameId);
  s.name = NameText(nameId);
  return s;
}

std::string ShaderBuilder::GetCode(int32_t nameId) { return GetSource(nameId).ToText(); }

// Makes a new, unregistered object on each call; its program is built only when Program is first
// asked for.
std::shared_ptr<Shader> ShaderBuilder::ToShader() const {
  const int32_t id = GetNameId();
  if (Config::PRINT) util::Log::Print(String(u"ｼｪｰﾀﾞｰのﾗﾝﾀｲﾑ生成:") + GetName(id));
  return std::make_shared<Shader>(GetSource(id));
}

void ShaderBuilder::ReadyShaders(std::span<const int32_t> nameIds) {
  IRenderBackend* backend = RenderBackend::Current();
  // Nothing is registered without a back end, as there would be no program to build.
  if (backend == nullptr) return;
  ShaderManager& shaders = ShaderManager::GetInstance();
  for (const int32_t id : nameIds) {
    std::shared_ptr<Shader> shader = shaders.Find(GetName(id));
    if (!shader) {
      shader = std::make_shared<Shader>(GetSource(id));
      // Registered before its program is built, so later lookups share this object. If the build
      // throws, the shader stays registered and the remaining ids are not processed.
      shaders.Regist(shader);
    }
    if (const std::shared_ptr<IBackendProgram>& program = shader->Program()) {
      backend->ReadyProgram(*program, shader->State());
    }
  }
}

int32_t ShaderBuilder::GetHashCode() const {
  const String& name = GetName();
  int32_t h = 0;
  for (char16_t c : name.view()) h = h * 31 + c;
  return h;
}

std::unique_ptr<ShaderBuilder::Node> ShaderBuilder::Node::New(std::vector<int32_t> flags) {
  auto n = std::make_unique<Node>();
  // An empty list becomes a single 0, which adds no bit. With no flags at all, OutputShaders would
  // skip the node and everything below it.
  n->Flags = flags.empty() ? std::vector<int32_t>{0} : std::move(flags);
  return n;
}

// Returns the new child, not this node, so chained calls go one level deeper each time. The
// pointer survives further additions because the vector holds owning pointers, not the nodes
// themselves.
ShaderBuilder::Node* ShaderBuilder::Node::Add(std::vector<int32_t> flags) {
  std::unique_ptr<Node> child = New(std::move(flags));
  child->Parent = this;
  Nodes.push_back(std::move(child));
  return Nodes.back().get();
}

// The copy keeps the original's Parent, although that parent does not list it; AddCopy and AddAll
// set the new one.
std::unique_ptr<ShaderBuilder::Node> ShaderBuilder::Node::Clone() const {
  auto copy = std::make_unique<Node>();
  copy->Parent = Parent;
  copy->Flags = Flags;
  for (const auto& child : Nodes) {
    std::unique_ptr<Node> c = child->Clone();
    // The recursive call left the child pointing to the original node, so it is redirected to the
    // copy.
    c->Parent = copy.get();
    copy->Nodes.push_back(std::move(c));
  }
  return copy;
}

ShaderBuilder::Node* ShaderBuilder::Node::AddCopy(const Node& node) {
  std::unique_ptr<Node> copy = node.Clone();
  copy->Parent = this;
  Nodes.push_back(std::move(copy));
  return Nodes.back().get();
}

// Replaces the present children instead of appending, and returns this node, unlike Add. All
// clones are made before Nodes is overwritten, so the list may refer to this node's own children.
ShaderBuilder::Node* ShaderBuilder::Node::AddAll(const std::vector<const Node*>& nodes) {
  std::vector<std::unique_ptr<Node>> copies;
  for (const Node* n : nodes) {
    std::unique_ptr<Node> copy = n->Clone();
    copy->Parent = this;
    copies.push_back(std::move(copy));
  }
  Nodes = std::move(copies);
  return this;
}

ShaderBuilder::Node* ShaderBuilder::Node::Top() {
  Node* n = this;
  while (n->Parent) n = n->Parent;
  return n;
}

// Each level offers alternatives, and a path from root to leaf takes one flag per level; the flags
// combined with OR form the shader id.
std::unique_ptr<ShaderBuilder::Node> ShaderBuilder::ExportTree() {
  std::unique_ptr<Node> root = Node::New({0});
  const std::vector<int32_t> clears{NAMEBIT_CLEAR_COLOR, NAMEBIT_CLEAR_DEPTH, NAMEBIT_CLEAR_STENCIL};
  // Repeating a level yields combinations: three levels of three flags make 27 paths but only 7
  // different ids, since choosing a flag twice changes nothing. Repeated ids are simply written
  // again.
  root->Add(clears)->Add(clears)->Add(clears);

  // The clip-shape alternatives, shared by both branches.
  std::unique_ptr<Node> clip = Node::New({NAMEBIT_SETCLIP});
  // Kept as a separate tree and copied into each branch, because a node has a single owner and a
  // single parent.
  clip->Add({0, NAMEBIT_MASKMODE});

  Node* gui = root->Add({NAMEBIT_GUI})->Add({0, NAMEBIT_TEXTURE});
  gui->AddCopy(*clip);
  // For each texture choice this gives 2 × 3 × (6 + 2) = 48 paths; with the 2 clip shapes and both
  // texture choices, the GUI branch has 100.
  Node* guiColour = gui->Add({0, NAMEBIT_USECLIP})->Add({0, NAMEBIT_BLEND, NAMEBIT_UNTICOLOR});
  guiColour->Add({NAMEBIT_ADD, NAMEBIT_SUB})->Add({NAMEBIT_INDEX0, NAMEBIT_INDEX1, NAMEBIT_INDEX2});
  guiColour->Add({NAMEBIT_OPAQUE, 0});

  Node* batched = root->Add({0})->Add({0, NAMEBIT_TEXTURE});
  batched->AddCopy(*clip);
  Node* colour = batched->Add({0, NAMEBIT_USECLIP})->Add({0, NAMEBIT_BLEND, NAMEBIT_UNTICOLOR});
  colour->Add({NAMEBIT_ADD, NAMEBIT_SUB})
      ->Add({NAMEBIT_INDEX0, NAMEBIT_INDEX1, NAMEBIT_INDEX2})
      ->Add({0, NAMEBIT_TRANSPARENT, NAMEBIT_ALPHATEST})
      ->Add({0, NAMEBIT_OPATRANS1, NAMEBIT_OPATRANS2});
  // The alpha level appears twice so that both bits can also be combined: 9 paths give none,
  // either one, or both.
  colour->Add({NAMEBIT_OPAQUE, 0})
      ->Add({0, NAMEBIT_TRANSPARENT, NAMEBIT_ALPHATEST})
      ->Add({0, NAMEBIT_TRANSPARENT, NAMEBIT_ALPHATEST})
      ->Add({0, NAMEBIT_OPATRANS1, NAMEBIT_OPATRANS2});
  return root;
}

// The flag argument carries the bits gathered from the ancestors, and only leaves are written. The
// path GUI, texture, set-clip, mask mode ends in "Ardel/GUI/Mask/Texture".
void ShaderBuilder::OutputShaders(const Node& node, int32_t flag, const ShaderWriter& writer) {
  for (int32_t f : node.Flags) {
    const int32_t bits = flag | f;
    if (!node.Nodes.empty()) {
      for (const auto& child : node.Nodes) OutputShaders(*child, bits, writer);
    } else {
      writer(GetName(bits), FormatShaderFile(GetCode(bits)));
    }
  }
}

void ShaderBuilder::OutputShaders(const ShaderWriter& writer) { OutputShaders(*ExportTree(), 0, writer); }

void ShaderBuilder::OutputShaders() {
  OutputShaders([](const String& name, const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // The slashes in the name become folders, as in "shader/Ardel/Clear/Color.shader".
    io::Storage::Write(1, false, String(u"shader/") + name + u".shader", ByteArray::FromVector(bytes));
  });
}

// Lays the text out afresh: old indentation and blank lines go, and each line is indented with one
// tab per open brace. Braces are counted wherever they stand, quoted text included.
std::string ShaderBuilder::FormatShaderFile(const std::string& text) {
  std::string expanded;
  for (char c : text) {
    if (c == '\t')
      expanded += "    ";
    else
      expanded += c;
  }
  std::vector<std::string> lines;
  int depth = 0;
  std::size_t start = 0;
  // The bound is inclusive so that an empty rest after a final line break ends the loop normally;
  // it yields a blank line, which is skipped. A last line without a break is still taken.
  while (start <= expanded.size()) {
    std::size_t end = expanded.find('\n', start);
    if (end == std::string::npos) end = expanded.size();
    std::string line = expanded.substr(start, end - start);
    start = end + 1;
    const std::size_t first = line.find_first_not_of(" \r\v\f");
    if (first == std::string::npos) continue;
    line = line.substr(first, line.find_last_not_of(" \r\v\f") - first + 1);
    // A line starting with a closing brace sits one level further out, in line with the line that
    // opened the block. Its own braces are counted only afterwards, so an opening brace affects
    // the following lines.
    const int indent = line[0] == '}' ? std::max(depth - 1, 0) : depth;
    lines.push_back(std::string(static_cast<std::size_t>(indent), '\t') + line);
    for (char c : line) {
      if (c == '{')
        ++depth;
      else if (c == '}')
        depth = std::max(depth - 1, 0);
    }
  }
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Breaks go between lines only, so the result has none at its end.
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

}  // namespace ardel::stage::ui
