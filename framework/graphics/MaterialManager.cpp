// The material cache: lookups by state, by shader and by variant, and the sweep.
#include "framework/graphics/MaterialManager.h"

#include "framework/base/ScopeExit.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ShaderManager.h"

namespace ardel::stage::ui {

namespace {

// The engine colour's text form: "RGBA(1.000, 0.500, 0.000, 1.000)".
std::string ColorText(const EngineColor& c) {
  char buf[96];
  // Three decimals per channel, so colours that differ only further down give the same text.
  // snprintf cuts off what does not fit and still ends the text with a zero.
  std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(c.r), static_cast<double>(c.g),
                static_cast<double>(c.b), static_cast<double>(c.a));
  return buf;
}

std::string FloatText(float v) {
  char buf[32];
  // %g writes at most six significant digits and drops trailing zeros: 1.0f becomes "1", 0.25f
  // becomes "0.25".
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// Turns a parameter value into the text that goes into a material's key. std::visit needs an
// overload for each type in Arg, so a type added there needs one here too.
String ArgText(const MaterialManager::Arg& arg) {
  struct Visitor {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return FloatText(v); }
    std::string operator()(const EngineColor& c) const { return ColorText(c); }
    std::string operator()(const std::array<float, 4>& v) const {
      return "(" + FloatText(v[0]) + ", " + FloatText(v[1]) + ", " + FloatText(v[2]) + ", " + FloatText(v[3]) + ")";
    }
    std::string operator()(const backend::Matrix4& m) const {
      std::string s;
      for (int i = 0; i < 16; ++i) s += (i ? "\t" : "") + FloatText(m.m[static_cast<std::size_t>(i)]);
      return s;
    }
    // A null image gives empty text, as an unset value does.
    std::string operator()(const std::shared_ptr<Image>& image) const {
      return image ? image->ToString().ToUtf8() : std::string();
    }
  };
  return String::FromUtf8(std::visit(Visitor{}, arg));
}

}  // namespace

MaterialManager& MaterialManager::GetInstance() {
  static MaterialManager instance;
  return instance;
}

// One lasting object, because the cache finds the entry for "no picture" by this image's address
// and the sweep compares against it.
const std::shared_ptr<Image>& MaterialManager::EmptyImage() {
  static const std::shared_ptr<Image> empty = std::make_shared<Image>();
  return empty;
}

// Returns a pointer into `ordered`, good only until that list next changes. Callers copy the
// shared pointer out before they add or remove anything.
const std::shared_ptr<Material>* MaterialManager::Entry::Keyed(const String& key) const {
  for (const std::shared_ptr<Material>& m : ordered) {
    if (m->Key() == key) return &m;
  }
  return nullptr;
}

// Finds the entry of a picture or makes it; null goes to the entry of EmptyImage(). The reference
// stays good while other entries are added, since an unordered_map does not move its elements when
// it rehashes, and ends when the entry is erased.
MaterialManager::Entry& MaterialManager::EntryOf(const std::shared_ptr<Image>& image) {
  const std::shared_ptr<Image>& key = image ? image : EmptyImage();
  auto it = cache_.find(key.get());
  if (it != cache_.end()) return it->second;
  Entry& e = cache_[key.get()];
  // The map's key is a bare address. Holding the image here keeps that address from being reused
  // by another picture while the entry lives.
  e.image = key;
  // Room for the states a picture is drawn in, each with a material of its
  // own (most pictures are drawn in one to three, a few of a walker's
  // sheets in up to eleven), taken with the entry: a kept entry's lists
  // when there are some.
  if (spareLists_.empty()) TopUpSpares();
  // Still empty when ReadySpares was never given a count above zero; the two reserve calls below
  // then allocate the room. For lists taken from the spares they change nothing.
  if (!spareLists_.empty()) {
    e.ordered = std::move(spareLists_.back().ordered);
    e.byState = std::move(spareLists_.back().byState);
    spareLists_.pop_back();
  }
  e.ordered.reserve(Entry::ROOM);
  e.byState.reserve(Entry::ROOM);
  // `order_` holds each key of `cache_` once. The sweep walks it and looks each one up with at(),
  // which throws for a missing key, so both must change together.
  order_.push_back(key.get());
  return e;
}

// Moves the lists out, so the entry must be dropped right afterwards, as both callers do. Lists
// smaller than ROOM are left to die with their entry, since a new entry relies on finding full
// room in a spare.
void MaterialManager::KeepLists(Entry& entry) {
  if (spareLists_.size() >= MAX_SPARE_PICTURES || entry.ordered.capacity() < Entry::ROOM ||
      entry.byState.capacity() < Entry::ROOM) {
    return;
  }
  // Clearing lets go of the materials but leaves the vectors' capacity, which is what is worth
  // keeping.
  entry.ordered.clear();
  entry.byState.clear();
  spareLists_.push_back({std::move(entry.ordered), std::move(entry.byState)});
}

void MaterialManager::ReadySpares(std::size_t pictures) {
  // The count only grows and is capped: a call with 10 and then one with 4 leaves 10, and one with
  // 100 gives 64.
  sparePictures_ = std::max(sparePictures_, std::min(pictures, MAX_SPARE_PICTURES));
  TopUpSpares();
  // At the cap this asks for 4 * 64 = 256 slots, the same number the Slots type is declared with.
  Slots::Ready(4 * sparePictures_);
}

void MaterialManager::TopUpSpares() {
  const std::size_t pictures = sparePictures_;
  // Without a requested count no room is made ahead, and entries allocate as they come.
  if (pictures == 0) return;
  spareLists_.reserve(MAX_SPARE_PICTURES);
  while (spareLists_.size() < pictures) {
    SpareLists lists;
    lists.ordered.reserve(Entry::ROOM);
    lists.byState.reserve(Entry::ROOM);
    spareLists_.push_back(std::move(lists));
  }
  // The entries and the pictures' order take them without growing.
  cache_.reserve(cache_.size() + pictures);
  // Counted on top of the present size, so that this many further pictures fit, not this many in
  // total.
  order_.reserve(order_.size() + pictures);
}

// A translucent colour wins wherever it stands, hence the full first pass before the second.
// Alphas {1, 0, 0.5} give 0.5, {0, 1, 0.005} give 0.005, and {1, 1} or no colours at all give 1.
float MaterialManager::SummariseAlpha(std::span<const EngineColor> colors) {
  for (const EngineColor& c : colors) {
    if (c.a >= 0.01f && c.a < 0.99f) return c.a;
  }
  std::optional<float> last;
  for (const EngineColor& c : colors) {
    if (c.a < 0.01f) last = c.a;
  }
  return last.value_or(1.0f);
}

const String& MaterialManager::BlendKey(const String& key, const EngineColor& color) {
  // The mask keeps the low 32 bits, so a sign carried into the wider type cannot change the lookup
  // number.
  const uint64_t bits = static_cast<uint64_t>(Graphics::ColorToArgb(color)) & 0xFFFFFFFFu;
  auto& byColor = blendNameCache_[key];
  auto it = byColor.find(bits);
  // The text comes from the first colour seen with this ARGB value. Later colours that reduce to
  // the same value get that text, and so the same key, even if their floats differ slightly.
  if (it == byColor.end()) it = byColor.emplace(bits, key + u":" + String::FromUtf8(ColorText(color))).first;
  return it->second;
}

const std::shared_ptr<const MaterialKey>& MaterialManager::SharedKey(const String& key) {
  auto it = sharedKeys_.find(key);
  if (it == sharedKeys_.end()) it = sharedKeys_.emplace(key, MaterialKey::Of(key)).first;
  return it->second;
}

const String& MaterialManager::AtlasKey(const String& key) {
  auto it = atlasNameCache_.find(key);
  if (it == atlasNameCache_.end()) it = atlasNameCache_.emplace(key, key + u",atlas").first;
  return it->second;
}

const String& MaterialManager::QueueKey(const String& key, int32_t queue) {
  auto& byQueue = queueNameCache_[key];
  auto it = byQueue.find(queue);
  if (it == byQueue.end()) {
    // to_string writes the minus itself, so only the plus is added: 5 gives ",q+5" and -3 gives
    // ",q-3".
    it = byQueue.emplace(queue, key + u",q" + (queue > 0 ? u"+" : u"") + String::FromUtf8(std::to_string(queue))).first;
  }
  return it->second;
}

// Adds the suffixes in a fixed order, since the text is the material's identity. A red tint at
// half alpha, queue 2 and an atlas give the shader name followed by ":RGBA(1.000, 0.000, 0.000,
// 0.500),q+2,atlas". The pointer may move from step to step because each helper returns a string
// stored in a map whose elements stay in place and are not erased by the sweep or by Clear().
const String& MaterialManager::KeyOf(const StateKey& state, const EngineColor& blendColor) {
  const String* keyed = &ShaderBuilder::GetName(state.nameBits);
  if (state.blend) keyed = &BlendKey(*keyed, blendColor);
  if (state.queue != 0) keyed = &QueueKey(*keyed, state.queue);
  if (state.listed) keyed = &AtlasKey(*keyed);
  return *keyed;
}

void MaterialManager::ReadyTwinKeys(const StateKey& state, const EngineColor& blendColor) {
  // Clears and clip writes have no colour kind.
  if ((state.nameBits & (ShaderBuilder::NAMEBIT_CLEAR | ShaderBuilder::NAMEBIT_SETCLIP)) != 0) return;
  // Two colour kinds times two listings make four keys, the state's own among them.
  for (const bool uncoloured : {false, true}) {
    for (const bool listed : {false, true}) {
      StateKey twin = state;
      twin.nameBits = uncoloured ? state.nameBits | ShaderBuilder::NAMEBIT_UNTICOLOR
                                 : state.nameBits & ~ShaderBuilder::NAMEBIT_UNTICOLOR;
      twin.listed = listed;
      // The result is not needed here; the call is made to fill the name caches and the shared
      // keys.
      SharedKey(KeyOf(twin, blendColor));
    }
  }
}

// The overload the drawing-state calls end in. It reduces the state to a StateKey and tries the
// entry's `byState` list first; on a miss it builds the text key and tries `ordered`, and only
// then makes a material.
std::shared_ptr<Material> MaterialManager::GetMaterial(const DrawingState& g, const std::shared_ptr<Image>& image,
                                                       std::span<const EngineColor> colors, float alpha,
                                                       bool clipRegion, int32_t opaTransOrder, bool clearDepth,
                                                       bool clearColor, bool clearStencil) {
  const bool clip = clipRegion || g.settingShapeClip;
  std::optional<int32_t> alphaType;
  if (image) alphaType = image->GetAlphaType();
  // `builder_` is one shared member, so Init must come before GetNameId, ToShader and untiColor
  // are read, with no other Init in between.
  builder_.Init(g, alphaType, colors, alpha, clip, opaTransOrder, clearDepth, clearColor, clearStencil);
  StateKey state;
  state.nameBits = builder_.GetNameId();
  // A clip write ignores the tint. The colour fields then stay zero, so states that differ only in
  // an unused tint compare equal.
  state.blend = !clip && g.blendMode == DrawingState::BLEND_COLOR;
  if (state.blend) {
    // Raw bits make the comparison exact and let the defaulted operator== work on integers. Even
    // 0.0f and -0.0f count as different here; the text key may still bring such states together
    // below.
    state.blendColor[0] = std::bit_cast<uint32_t>(g.blendColor.r);
    state.blendColor[1] = std::bit_cast<uint32_t>(g.blendColor.g);
    state.blendColor[2] = std::bit_cast<uint32_t>(g.blendColor.b);
    state.blendColor[3] = std::bit_cast<uint32_t>(g.blendColor.a);
  }
  state.queue = g.renderQueue;
  state.listed = listUnder_ != nullptr;
  // When listing under a picture, the entry is that picture's, while the material made below still
  // gets `image`, the atlas, as its texture.
  Entry& entry = EntryOf(listUnder_ != nullptr ? *listUnder_ : image);
  for (const Entry::Stated& s : entry.byState) {
    if (s.state == state) {
      // The sweep counts this up, so each use has to set it back to zero or a material in daily
      // use would expire.
      s.material->NotAccessFrame = 0;
      return s.material;
    }
  }

  // A miss: the observable key (each form of it made once and kept), then
  // the stored material of that key or a new one.
  const String& base = ShaderBuilder::GetName(state.nameBits);
  const String& key = KeyOf(state, g.blendColor);
  // An unknown key is taken as the sign that its twins are not made either. For clears and clip
  // writes ReadyTwinKeys returns at once, and the key is made where the material is.
  if (!sharedKeys_.contains(key)) ReadyTwinKeys(state, g.blendColor);
  std::shared_ptr<Material> material;
  // A material can exist although this state is new: another tint with the same ARGB value made
  // it, or it came in as a variant, which is not entered in `byState`.
  if (const std::shared_ptr<Material>* found = entry.Keyed(key)) {
    material = *found;
  } else {
    // Looked up by the bare shader name, so materials that differ in tint, queue or atlas share
    // one shader.
    std::shared_ptr<Shader> shader = ShaderManager::GetInstance().Find(base);
    if (!shader) {
      shader = builder_.ToShader();
      ShaderManager::GetInstance().Regist(shader);
    }
    material = std::allocate_shared<Material>(KeptSlotAllocator<Material, Slots>(), shader, image, SharedKey(key));
    material->UntiColor = builder_.untiColor;
    if (state.listed) material->ListedUnder = listUnder_->get();
    material->SetRenderQueueOffset(g.renderQueue);
    if (state.blend) {
      PlatformMaterial& pm = material->GetMaterial();
      // The tint's alpha travels on its own and the colour is sent opaque: (1, 0, 0, 0.5) becomes
      // _BlendAlpha 0.5 and _BlendColor (1, 0, 0, 1).
      pm.SetFloat("_BlendAlpha", g.blendColor.a);
      pm.SetColor("_BlendColor", EngineColor{g.blendColor.r, g.blendColor.g, g.blendColor.b, 1.0f});
    }
    entry.ordered.push_back(material);
  }
  // Done for a found material too, so the next draw in this state hits without building text.
  // Several states may thus point to one material.
  entry.byState.push_back({state, material});
  material->NotAccessFrame = 0;
  return material;
}

std::shared_ptr<Material> MaterialManager::GetMaterial(const Graphics& g, const std::shared_ptr<Image>& image,
                                                       std::span<const EngineColor> colors, float alpha,
                                                       bool clipRegion, int32_t opaTransOrder, bool clearDepth,
                                                       bool clearColor, bool clearStencil) {
  return GetMaterial(g.GetDrawingState(), image, colors, alpha, clipRegion, opaTransOrder, clearDepth, clearColor,
                     clearStencil);
}

std::shared_ptr<Material> MaterialManager::GetMaterialListedUnder(const Graphics& g,
                                                                  const std::shared_ptr<Image>& picture,
                                                                  const std::shared_ptr<Image>& texture, float alpha,
                                                                  int32_t opaTransOrder) {
  // Points at the caller's reference, so it may be set only for the length of this call. The guard
  // resets it on an exception too; otherwise later draws would land in this picture's entry.
  listUnder_ = &picture;
  ScopeExit reset{[this] { listUnder_ = nullptr; }};
  return GetMaterial(g, texture, {}, alpha, false, opaTransOrder, false, false, false);
}

std::shared_ptr<Material> MaterialManager::GetMaterial(const Graphics& g, const std::shared_ptr<Image>& image,
                                                       std::span<const EngineColor> colors, bool clipRegion) {
  return GetMaterial(g, image, colors, SummariseAlpha(colors), clipRegion, -1, false, false, false);
}

std::shared_ptr<Material> MaterialManager::GetMaterial(const Graphics& g, bool clearDepth, bool clearColor,
                                                       bool clearStencil) {
  // With no image, the clear materials gather in the entry of EmptyImage().
  return GetMaterial(g, nullptr, {}, 1.0f, false, -1, clearDepth, clearColor, clearStencil);
}

std::shared_ptr<Material> MaterialManager::GetMaterial(const Graphics& g, const std::shared_ptr<Image>& image,
                                                       float alpha, bool clipRegion, int32_t opaTransOrder,
                                                       bool clearDepth, bool clearColor, bool clearStencil) {
  return GetMaterial(g, image, {}, alpha, clipRegion, opaTransOrder, clearDepth, clearColor, clearStencil);
}

std::shared_ptr<Material> MaterialManager::GetMaterial(const std::shared_ptr<Shader>& shader,
                                                       const std::shared_ptr<Image>& image,
                                                       const std::vector<NamedArg>& args) {
  Entry& entry = EntryOf(image);
  String key = shader->Name();
  // Arguments are joined in the order given, so the same ones in another order make a second
  // material. A shader "S" with _Scale = 2.5f gets the key "S:_Scale:2.5".
  for (const NamedArg& a : args)
    key += String(u":") + (a.name.IsNull() ? String::Empty() : a.name) + u":" + ArgText(a.value);
  if (const std::shared_ptr<Material>* found = entry.Keyed(key)) {
    (*found)->NotAccessFrame = 0;
    return *found;
  }
  if (!ShaderManager::GetInstance().Find(shader->Name())) ShaderManager::GetInstance().Regist(shader);
  auto material = std::allocate_shared<Material>(KeptSlotAllocator<Material, Slots>(), shader, image, key);
  PlatformMaterial& pm = material->GetMaterial();
  for (const NamedArg& a : args) {
    const std::string name = a.name.IsNull() ? std::string() : a.name.ToUtf8();
    // An unset value matches none of these branches: it counts in the key but sets nothing.
    if (const auto* i = std::get_if<int32_t>(&a.value))
      pm.SetInt(name, *i);
    else if (const auto* f = std::get_if<float>(&a.value))
      pm.SetFloat(name, *f);
    else if (const auto* c = std::get_if<EngineColor>(&a.value))
      pm.SetColor(name, *c);
    else if (const auto* v = std::get_if<std::array<float, 4>>(&a.value))
      pm.SetVector(name, *v);
    else if (const auto* m = std::get_if<backend::Matrix4>(&a.value))
      pm.SetMatrix(name, *m);
    else if (const auto* img = std::get_if<std::shared_ptr<Image>>(&a.value)) {
      if (*img && name == "_MainTex") pm.SetMainTexture((*img)->GetImage());
    }
  }
  // Not entered in `byState`, since no drawing state describes it; later calls find it by key
  // alone.
  entry.ordered.push_back(material);
  return material;
}

// The variant carries its source's key, so asking for the picture the source is already cached
// under returns the source itself. `material` must not be null.
std::shared_ptr<Material> MaterialManager::GetMaterial(const std::shared_ptr<Material>& material,
                                                       const std::shared_ptr<Image>& image) {
  Entry& entry = EntryOf(image);
  if (const std::shared_ptr<Material>* found = entry.Keyed(material->Key())) {
    (*found)->NotAccessFrame = 0;
    return *found;
  }
  auto variant = std::allocate_shared<Material>(KeptSlotAllocator<Material, Slots>(), material->GetMaterial(), image,
                                                material->SharedKey());
  // Copied so that the variant gets the same lifetime in the sweep as its source.
  variant->UntiColor = material->UntiColor;
  variant->SetRenderQueueOffset(material->RenderQueueOffset());
  entry.ordered.push_back(variant);
  return variant;
}

// Both lists must let go, or a state lookup would still hand out a disposed material. The argument
// must not refer to an element of `ordered`, because std::remove shifts those while comparing
// against it.
void MaterialManager::Remove(Entry& entry, const std::shared_ptr<Material>& material) {
  std::erase_if(entry.byState, [&](const Entry::Stated& s) { return s.material == material; });
  entry.ordered.erase(std::remove(entry.ordered.begin(), entry.ordered.end(), material), entry.ordered.end());
}

void MaterialManager::RemoveInvalidMaterials() {
  // Disposed pictures are collected first, since erasing from `order_` inside the loop would
  // invalidate it.
  std::vector<const Image*> gone;
  for (const Image* key : order_) {
    Entry& entry = cache_.at(key);
    if (entry.image != EmptyImage() && entry.image->IsDisposed()) {
      for (const auto& m : entry.ordered) m->Dispose();
      gone.push_back(key);
      continue;
    }
    for (const std::shared_ptr<Material>& m : entry.ordered) {
      ++m->NotAccessFrame;
      // Counted in sweeps since the last use: an ordinary material goes at the 51st, an uncoloured
      // one at the 500th.
      const bool expired = m->UntiColor ? m->NotAccessFrame > 499 : m->NotAccessFrame >= 51;
      if (expired) {
        // A copy, because `m` refers into the list that Remove is about to change.
        const std::shared_ptr<Material> keep = m;
        keep->Dispose();
        Remove(entry, keep);
        // The loop could not go on after the removal anyway. Materials further down the list are
        // not counted up in this sweep.
        break;  // at most one material of a picture expires per sweep
      }
    }
  }
  for (const Image* key : gone) {
    auto it = cache_.find(key);
    // Must come before the erase, which destroys the lists. After it the image may be gone as
    // well, so `key` is then only compared as an address.
    KeepLists(it->second);
    cache_.erase(it);
    order_.erase(std::remove(order_.begin(), order_.end(), key), order_.end());
  }
}

// The name caches and shared keys are left in place, so materials made afterwards reuse their
// texts.
void MaterialManager::Clear() {
  for (auto& [key, entry] : cache_) {
    for (const auto& m : entry.ordered) m->Dispose();
    KeepLists(entry);
  }
  cache_.clear();
  order_.clear();
}

// Returns a copy, which a later sweep does not change, and unlike EntryOf makes no entry for an
// unknown picture.
std::vector<std::shared_ptr<Material>> MaterialManager::MaterialsOf(const std::shared_ptr<Image>& image) const {
  auto it = cache_.find((image ? image : EmptyImage()).get());
  return it == cache_.end() ? std::vector<std::shared_ptr<Material>>() : it->second.ordered;
}

}  // namespace ardel::stage::ui
