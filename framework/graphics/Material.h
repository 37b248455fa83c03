// A material of the drawing layer: a shader with an optional picture, and the
// platform material that is bound when something is drawn with it (the
// program, its render state, the picture's current texture and the shader's
// parameters). The platform material is made on first use and released by
// Dispose; a later use makes it again. Equality is identity.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/String.h"
#include "framework/base/type/EngineColor.h"
#include "framework/graphics/Shader.h"
#include "framework/graphics/backend/ImmediateMode.h"
#include "framework/io/services/MaterialServices.h"

namespace ardel::stage::ui {

class Image;
class Texture;

// The bound form of a material: shader, main texture and parameters.
class PlatformMaterial {
 public:
  explicit PlatformMaterial(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

  const std::shared_ptr<Shader>& GetShader() const { return shader_; }
  void SetMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }
  const std::shared_ptr<Texture>& MainTexture() const { return mainTexture_; }
  void SetFloat(const std::string& name, float value);
  void SetInt(const std::string& name, int32_t value);
  void SetColor(const std::string& name, const EngineColor& color);
  void SetVector(const std::string& name, const std::array<float, 4>& value);
  void SetMatrix(const std::string& name, const backend::Matrix4& value);
  const std::vector<backend::Uniform>& Uniforms() const { return uniforms_; }
  // The parameter of that name, or none.
  const backend::Uniform* Find(const std::string& name) const;

 private:
  backend::Uniform& Slot(const std::string& name, backend::Uniform::Kind kind);

  std::shared_ptr<Shader> shader_;
  std::shared_ptr<Texture> mainTexture_;
  std::vector<backend::Uniform> uniforms_;
};

// A material's key in its two forms (the text, and the label of its draws),
// made once and shared by the materials of that key: a picture drawn anew
// takes up a key already made.
struct MaterialKey {
  String text;
  std::string utf8;
  static std::shared_ptr<const MaterialKey> Of(const String& key);
};

class Material : public MaterialServices {
 public:
  // Keyed by the shader's name, or by `key`.
  Material(std::shared_ptr<Shader> shader, std::shared_ptr<Image> image);
  Material(std::shared_ptr<Shader> shader, std::shared_ptr<Image> image, const String& key);
  Material(std::shared_ptr<Shader> shader, std::shared_ptr<Image> image, std::shared_ptr<const MaterialKey> key);
  // A copy of `material` (its shader and parameters) for `image`, keyed by
  // `key`.
  Material(const PlatformMaterial& material, std::shared_ptr<Image> image, const String& key);
  Material(const PlatformMaterial& material, std::shared_ptr<Image> image, std::shared_ptr<const MaterialKey> key);
  ~Material() override;
  Material(const Material&) = delete;
  Material& operator=(const Material&) = delete;

  int32_t RenderQueueOffset() const { return renderQueueOffset_; }
  void SetRenderQueueOffset(int32_t offset);
  int32_t RenderQueue() const override { return renderQueue_; }
  String ShaderName() const override { return shader_->Name(); }
  std::shared_ptr<ImageServices> MaterialImage() const override;
  bool IsDisposed() const { return isDisposed_; }
  const std::shared_ptr<Shader>& GetShader() const { return shader_; }
  const std::shared_ptr<Image>& GetImage() const { return image_; }
  const String& Key() const { return key_->text; }
  const std::shared_ptr<const MaterialKey>& SharedKey() const { return key_; }
  void SetKey(const String& key) { key_ = MaterialKey::Of(key); }

  // The platform material, made when there is none; the picture's current
  // texture becomes its main texture on every call. Brings a disposed
  // material back.
  PlatformMaterial& GetMaterial();
  // The platform material as it is (none before the first use or after Dispose).
  const PlatformMaterial* CurrentMaterial() const { return material_ ? &*material_ : nullptr; }
  // Binds pass `pass` for the following immediate draws; false when there is
  // no back end to draw with.
  bool SetPass(int32_t pass);
  // The binding that SetPass hands to the immediate-mode layer.
  backend::PassBinding Binding();
  // The same binding written into `b`, reusing its storage.
  void FillBinding(backend::PassBinding& b);
  void Dispose();

  bool Equals(const Material* other) const { return other == this; }
  int32_t GetHashCode() const { return hashCode_; }

  int32_t NotAccessFrame = 0;
  bool UntiColor = false;
  // For a material on an atlas made for one picture in it: that picture (it
  // draws in the place of the picture's own material of the same state).
  const Image* ListedUnder = nullptr;

 private:
  std::shared_ptr<Shader> shader_;
  std::shared_ptr<Image> image_;
  // Held in place: a material drawn for the first time binds without
  // allocating for it.
  std::optional<PlatformMaterial> material_;
  int32_t hashCode_ = 0;
  std::shared_ptr<const MaterialKey> key_;
  int32_t renderQueueOffset_ = 0;
  int32_t renderQueue_ = 0;
  bool isDisposed_ = false;
};

}  // namespace ardel::stage::ui
