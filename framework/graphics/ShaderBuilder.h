// Reduces a draw's state (render operator and ratios, blend mode, clip state,
// the immediate GUI path), its picture's alpha type and the primitive's
// colours and alpha to a feature set held as name bits; names every feature
// set under "Ardel/" and generates its shader: GLSL 330 core for the program
// and the render state (blending, depth, stencil, colour mask, queue) that
// the name implies. Alpha tests become `discard` in the fragment program.
//
// Main thread only (the name memo is shared).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/base/String.h"
#include "framework/base/type/EngineColor.h"
#include "framework/graphics/DrawingState.h"
#include "framework/graphics/Shader.h"

namespace ardel::stage::ui {

class ShaderBuilder {
 public:
  static constexpr int32_t NAMEBIT_GUI = 1;
  static constexpr int32_t NAMEBIT_SETCLIP = 2;
  static constexpr int32_t NAMEBIT_USECLIP = 4;
  static constexpr int32_t NAMEBIT_MASKMODE = 8;
  static constexpr int32_t NAMEBIT_TEXTURE = 16;
  static constexpr int32_t NAMEBIT_BLEND = 32;
  static constexpr int32_t NAMEBIT_ADD = 64;
  static constexpr int32_t NAMEBIT_SUB = 128;
  static constexpr int32_t NAMEBIT_OPAQUE = 256;
  static constexpr int32_t NAMEBIT_TRANSPARENT = 512;
  static constexpr int32_t NAMEBIT_ALPHATEST = 1024;
  static constexpr int32_t NAMEBIT_OPATRANS1 = 2048;
  static constexpr int32_t NAMEBIT_OPATRANS2 = 4096;
  static constexpr int32_t NAMEBIT_INDEX0 = 8192;
  static constexpr int32_t NAMEBIT_INDEX1 = 16384;
  static constexpr int32_t NAMEBIT_INDEX2 = 32768;
  static constexpr int32_t NAMEBIT_UNTICOLOR = 65536;
  static constexpr int32_t NAMEBIT_CLEAR_COLOR = 131072;
  static constexpr int32_t NAMEBIT_CLEAR_DEPTH = 262144;
  static constexpr int32_t NAMEBIT_CLEAR_STENCIL = 524288;
  static constexpr int32_t NAMEBIT_CLEAR = 917504;

  // The feature set.
  bool setClip = false;
  bool useClip = false;
  bool maskMode = false;
  bool useTexture = false;
  bool useBlendColor = false;
  int32_t renderOperator = 0;
  int32_t renderSrcAlpha = 255;
  int32_t renderDstAlpha = 0;
  bool isGUI = false;
  int32_t alphaType = -1;
  int32_t opaTransOrder = -1;
  bool untiColor = false;
  bool clearDepth = false;
  bool clearColor = false;
  bool clearStencil = false;

  // Sets the feature set from a draw. `imageAlphaType` is the picture's alpha
  // type, or none when no picture is drawn; `colors` may be empty.
  void Init(const DrawingState& g, std::optional<int32_t> imageAlphaType, std::span<const EngineColor> colors,
            float alpha, bool clipRegion, int32_t opaTransOrder, bool clearDepth, bool clearColor, bool clearStencil);

  int32_t GetNameId() const;
  const String& GetName() const { return GetName(GetNameId()); }
  // The name of a name-bit value, memoised.
  static const String& GetName(int32_t nameBits);
  std::string GetCode() const { return GetCode(GetNameId()); }
  // The shader source text of a name-bit value (ShaderSource::ToText).
  static std::string GetCode(int32_t nameId);
  // The source of a name-bit value: state, queue and GLSL.
  static ShaderSource GetSource(int32_t nameId);
  // A new shader from this feature set's source (logged with PRINT).
  std::shared_ptr<Shader> ToShader() const;

  // Makes the shaders of these name-bit values ready to draw: each is
  // registered (made from its source where none is), its program built and
  // the installed back end made ready to draw with it in its state, so that
  // a picture first drawn with one in a steady frame prepares nothing.
  static void ReadyShaders(std::span<const int32_t> nameIds);

  // True for a shader of this builder's name or the same name as text.
  bool Equals(const Shader& shader) const { return shader.Name() == GetName(); }
  bool Equals(const String& name) const { return name == GetName(); }
  int32_t GetHashCode() const;

  // The export tree of alternatives.
  struct Node {
    Node* Parent = nullptr;
    std::vector<int32_t> Flags;
    std::vector<std::unique_ptr<Node>> Nodes;

    // A node holding `flags` (the single value 0 when none are given).
    static std::unique_ptr<Node> New(std::vector<int32_t> flags);
    // A child holding `flags`; answers it.
    Node* Add(std::vector<int32_t> flags);
    // A deep copy of `node` as a child; answers the copy.
    Node* AddCopy(const Node& node);
    // The children replaced by deep copies of `nodes`; answers this node.
    Node* AddAll(const std::vector<const Node*>& nodes);
    std::unique_ptr<Node> Clone() const;
    Node* Top();
  };

  // Every name of the export tree with its file text, in walk order.
  using ShaderWriter = std::function<void(const String& name, const std::string& text)>;
  static void OutputShaders(const ShaderWriter& writer);
  static void OutputShaders(const Node& node, int32_t flag, const ShaderWriter& writer);
  // Writes every shader of the export tree to the application's files as
  // "shader/<name>.shader" (UTF-8).
  static void OutputShaders();
  // The file form of a source text: tabs as four spaces, blank lines dropped,
  // lines trimmed and indented with one tab per open brace.
  static std::string FormatShaderFile(const std::string& text);
  // The root of the export tree.
  static std::unique_ptr<Node> ExportTree();
};

}  // namespace ardel::stage::ui
