// Materials and their platform form.
#include "framework/graphics/Material.h"

#include "framework/graphics/Image.h"
#include "framework/graphics/Texture.h"

namespace ardel::stage::ui {

using backend::Uniform;

backend::Uniform& PlatformMaterial::Slot(const std::string& name, Uniform::Kind kind) {
  for (Uniform& u : uniforms_) {
    if (u.name == name) {
      u.kind = kind;
      return u;
    }
  }
  uniforms_.push_back(Uniform{name, kind, {}, 0});
  return uniforms_.back();
}

void PlatformMaterial::SetFloat(const std::string& name, float value) {
  Slot(name, Uniform::Kind::Float).values[0] = value;
}

void PlatformMaterial::SetInt(const std::string& name, int32_t value) {
  Slot(name, Uniform::Kind::Int).intValue = value;
}

void PlatformMaterial::SetColor(const std::string& name, const EngineColor& c) {
  Uniform& u = Slot(name, Uniform::Kind::Vector4);
  u.values[0] = c.r, u.values[1] = c.g, u.values[2] = c.b, u.values[3] = c.a;
}

void PlatformMaterial::SetVector(const std::string& name, const std::array<float, 4>& v) {
  Uniform& u = Slot(name, Uniform::Kind::Vector4);
  for (int i = 0; i < 4; ++i) u.values[static_cast<std::size_t>(i)] = v[static_cast<std::size_t>(i)];
}

void PlatformMaterial::SetMatrix(const std::string& name, const backend::Matrix4& m) {
  Slot(name, Uniform::Kind::Matrix4).values = m.m;
}

const backend::Uniform* PlatformMaterial::Find(const std::string& name) const {
  for (const Uniform& u : uniforms_) {
    if (u.name == name) return &u;
  }
  return nullptr;
}

namespace {

int32_t HashOn(int32_t h, std::u16string_view text) {
  for (char16_t c : text) h = h * 31 + c;
  return h;
}

// The hash of the shader's name joined with the picture's text form
// ("[name] Image"), taken over the pieces: a material made for a picture
// drawn anew makes no text for it.
int32_t MaterialHash(const Shader& shader, const Image* image) {
  int32_t h = HashOn(0, shader.Name().OrEmpty());
  if (image == nullptr) return h;
  return HashOn(HashOn(HashOn(h, u"["), image->GetName().OrEmpty()), u"] Image");
}

}  // namespace

std::shared_ptr<const MaterialKey> MaterialKey::Of(const String& key) {
  return std::make_shared<const MaterialKey>(MaterialKey{key, key.IsNull() ? std::string() : key.ToUtf8()});
}

Material::Material(std::shared_ptr<Shader> shader, std::shared_ptr<Image> image)
    : Material(shader, std::move(image), shader->Name()) {}

Material::Material(std::shared_ptr<Shader> shader, std::shared_ptr<Image> image, const String& key)
    : Material(std::move(shader), std::move(image), MaterialKey::Of(key)) {}

// The key is set once, in both its forms: a material made for a picture
// drawn anew makes no text for another key first.
Material::Material(std::shared_ptr<Shader> shader, std::shared_ptr<Image> image, std::shared_ptr<const MaterialKey> key)
    : shader_(std::move(shader)), image_(std::move(image)), key_(std::move(key)) {
  renderQueue_ = shader_->RenderQueue();
  hashCode_ = MaterialHash(*shader_, image_.get());
}

Material::Material(const PlatformMaterial& material, std::shared_ptr<Image> image, const String& key)
    : Material(material, std::move(image), MaterialKey::Of(key)) {}

Material::Material(const PlatformMaterial& material, std::shared_ptr<Image> image,
                   std::shared_ptr<const MaterialKey> key)
    : shader_(material.GetShader()), image_(std::move(image)), key_(std::move(key)) {
  material_.emplace(material);
  if (image_) material_->SetMainTexture(image_->GetImage());
  renderQueue_ = shader_->RenderQueue();
  hashCode_ = MaterialHash(*shader_, image_.get());
}

Material::~Material() = default;

void Material::SetRenderQueueOffset(int32_t offset) {
  renderQueueOffset_ = offset;
  renderQueue_ = shader_->RenderQueue() + offset;
}

std::shared_ptr<ImageServices> Material::MaterialImage() const { return image_; }

PlatformMaterial& Material::GetMaterial() {
  if (!material_) material_.emplace(shader_);
  if (image_) {
    // A kept mesh outlives the picture's expiry: a picture released since
    // the mesh was made is loaded again, not bound as no texture.
    image_->CheckUse();
    material_->SetMainTexture(image_->GetImage());
  }
  isDisposed_ = false;
  return *material_;
}

backend::PassBinding Material::Binding() {
  PlatformMaterial& m = GetMaterial();
  backend::PassBinding b;
  b.label = key_->utf8;
  b.program = shader_->Program();
  if (const std::shared_ptr<Texture>& t = m.MainTexture()) b.texture = t->Gpu();
  b.state = shader_->State();
  b.uniforms = m.Uniforms();
  return b;
}

bool Material::SetPass(int32_t pass) {
  (void)pass;  // every shader of the drawing layer has one pass
  // Filled in place, so a repaint's passes allocate nothing once made.
  backend::PassBinding& b = backend::ImmediateMode::Instance().EditPass();
  FillBinding(b);
  return backend::RenderBackend::Current() != nullptr && b.program != nullptr;
}

void Material::FillBinding(backend::PassBinding& b) {
  PlatformMaterial& m = GetMaterial();
  b.label.assign(key_->utf8);
  b.program = shader_->Program();
  if (const std::shared_ptr<Texture>& t = m.MainTexture())
    b.texture = t->Gpu();
  else
    b.texture.reset();
  b.state = shader_->State();
  b.uniforms.assign(m.Uniforms().begin(), m.Uniforms().end());
}

void Material::Dispose() {
  material_.reset();
  isDisposed_ = true;
}

}  // namespace ardel::stage::ui
