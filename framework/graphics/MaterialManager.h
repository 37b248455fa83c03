// The process-wide material cache: every draw gets its material here, one per
// picture (or none) and drawing state. The state is reduced to the shader's
// name bits, the blend colour (when the context tints) and the render queue;
// a hit is looked up by those numbers, so it builds no text and allocates
// nothing. The observable key of a material is its shader name, followed by
// ":" and the blend colour, and ",q" with the signed render queue when they
// apply. Materials that are not used for a long time expire in the sweep.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <variant>
#include <vector>

#include "framework/base/KeptSlots.h"
#include "framework/base/String.h"
#include "framework/base/type/EngineColor.h"
#include "framework/graphics/DrawingState.h"
#include "framework/graphics/Material.h"
#include "framework/graphics/ShaderBuilder.h"

namespace ardel::stage::ui {

class Graphics;
class Image;

class MaterialManager {
 public:
  // A parameter value of a material made for a given shader.
  using Arg = std::variant<std::monostate, int32_t, float, EngineColor, std::array<float, 4>, backend::Matrix4,
                           std::shared_ptr<Image>>;
  struct NamedArg {
    String name;
    Arg value;
  };

  static MaterialManager& GetInstance();

  // The material for a drawing state and primitive.
  std::shared_ptr<Material> GetMaterial(const DrawingState& g, const std::shared_ptr<Image>& image,
                                        std::span<const EngineColor> colors, float alpha, bool clipRegion,
                                        int32_t opaTransOrder, bool clearDepth, bool clearColor, bool clearStencil);
  std::shared_ptr<Material> GetMaterial(const Graphics& g, const std::shared_ptr<Image>& image,
                                        std::span<const EngineColor> colors, float alpha, bool clipRegion,
                                        int32_t opaTransOrder, bool clearDepth, bool clearColor, bool clearStencil);
  // The alpha summarised from the colours; no pass order, no clears.
  std::shared_ptr<Material> GetMaterial(const Graphics& g, const std::shared_ptr<Image>& image,
                                        std::span<const EngineColor> colors, bool clipRegion);
  // The clear shaders.
  std::shared_ptr<Material> GetMaterial(const Graphics& g, bool clearDepth, bool clearColor, bool clearStencil);
  // No colours.
  std::shared_ptr<Material> GetMaterial(const Graphics& g, const std::shared_ptr<Image>& image, float alpha,
                                        bool clipRegion, int32_t opaTransOrder, bool clearDepth, bool clearColor,
                                        bool clearStencil);
  // A material for a given shader with parameters.
  std::shared_ptr<Material> GetMaterial(const std::shared_ptr<Shader>& shader, const std::shared_ptr<Image>& image,
                                        const std::vector<NamedArg>& args);
  // The material for `texture` (the atlas a picture lies in) listed under
  // `picture`, so that the picture's draws keep a builder of their own, and
  // with it the place in the drawing order they had on its own texture
  // (translucent halves, whose order the depth buffer does not decide).
  std::shared_ptr<Material> GetMaterialListedUnder(const Graphics& g, const std::shared_ptr<Image>& picture,
                                                   const std::shared_ptr<Image>& texture, float alpha,
                                                   int32_t opaTransOrder);
  // The variant of `material` for another picture.
  std::shared_ptr<Material> GetMaterial(const std::shared_ptr<Material>& material, const std::shared_ptr<Image>& image);

  // The alpha summary of colours: the first alpha in 0.01..0.99 (upper bound
  // excluded), else the last alpha below 0.01, else 1.
  static float SummariseAlpha(std::span<const EngineColor> colors);

  // Room made ahead for `pictures` pictures drawn for the first time, each
  // in a state or two: the storage of their materials and cache entries,
  // taken from what is kept when materials and entries are let go of, so
  // that a picture first drawn in a steady frame makes its materials
  // without allocating (at most MAX_SPARE_PICTURES pictures' room). A
  // picture drawn once the room is used up makes it again, in a frame that
  // allocates anyway.
  void ReadySpares(std::size_t pictures);
  static constexpr std::size_t MAX_SPARE_PICTURES = 64;
  // The slots materials and entries are made in: a material with its shared
  // count, or a cache entry, fits one. Four for each picture's room are
  // kept: its entry, and the materials of the states it is drawn in.
  struct SlotTag;
  using Slots = KeptSlots<SlotTag, 256, 4 * MAX_SPARE_PICTURES>;

  // The sweep, run once per game month.
  void RemoveInvalidMaterials();
  // Disposes every material and empties the cache.
  void Clear();

  // The cached materials of a picture (none: the shapes' picture), in the order made.
  std::vector<std::shared_ptr<Material>> MaterialsOf(const std::shared_ptr<Image>& image) const;
  // The pictures with materials, the shapes' picture included.
  std::size_t ImageCount() const { return cache_.size(); }
  // The picture that stands for "no picture".
  static const std::shared_ptr<Image>& EmptyImage();

 private:
  struct StateKey {
    int32_t nameBits = 0;
    bool blend = false;
    uint32_t blendColor[4] = {0, 0, 0, 0};
    int32_t queue = 0;
    bool listed = false;  // made for an atlas, listed under a picture in it
    friend bool operator==(const StateKey&, const StateKey&) = default;
  };
  struct Entry {
    std::shared_ptr<Image> image;
    // Each with a key of its own; a picture has a few, so a lookup by key
    // (a miss of the state lookup, or a variant's) reads them in turn.
    std::vector<std::shared_ptr<Material>> ordered;
    // By drawing state; a picture is drawn in a few, read in turn.
    struct Stated {
      StateKey state;
      std::shared_ptr<Material> material;
    };
    std::vector<Stated> byState;
    // Each list's room taken with the entry.
    static constexpr std::size_t ROOM = 8;
    // The material of that key, or none.
    const std::shared_ptr<Material>* Keyed(const String& key) const;
  };

  Entry& EntryOf(const std::shared_ptr<Image>& image);
  // The lists of an entry let go of, kept (emptied, with their room) for the
  // next picture.
  void KeepLists(Entry& entry);
  // The kept lists, the entries' and the order's room topped up for
  // `sparePictures_` pictures.
  void TopUpSpares();
  std::size_t sparePictures_ = 0;
  // While set, the picture whose entry the materials are listed under.
  const std::shared_ptr<Image>* listUnder_ = nullptr;
  static void Remove(Entry& entry, const std::shared_ptr<Material>& material);
  const String& BlendKey(const String& key, const EngineColor& color);
  const String& QueueKey(const String& key, int32_t queue);
  // The observable key of a state's materials (its shader's name, then the
  // blend colour, the queue and the atlas mark), each form made once.
  const String& KeyOf(const StateKey& state, const EngineColor& blendColor);
  // The shared keys of a state's twins made with its own: the same state in
  // coloured and in uncoloured vertices, each for a picture and for an atlas.
  // A figure drawn plain, then tinted (or the other way), and a picture of
  // it listed under the town's, then take keys made when its first was.
  void ReadyTwinKeys(const StateKey& state, const EngineColor& blendColor);
  // The key of a material made for an atlas: `key` and ",atlas".
  const String& AtlasKey(const String& key);
  // The key's shared form, made once for the state materials of that key.
  const std::shared_ptr<const MaterialKey>& SharedKey(const String& key);

  ShaderBuilder builder_;
  using CacheAllocator = KeptSlotAllocator<std::pair<const Image* const, Entry>, Slots>;
  std::unordered_map<const Image*, Entry, std::hash<const Image*>, std::equal_to<const Image*>, CacheAllocator> cache_;
  // Lists with their room, kept for new entries (at most MAX_SPARE_PICTURES).
  struct SpareLists {
    std::vector<std::shared_ptr<Material>> ordered;
    std::vector<Entry::Stated> byState;
  };
  std::vector<SpareLists> spareLists_;
  std::vector<const Image*> order_;  // pictures in the order their maps were made
  std::unordered_map<String, std::unordered_map<uint64_t, String>> blendNameCache_;
  std::unordered_map<String, std::unordered_map<int32_t, String>> queueNameCache_;
  std::unordered_map<String, String> atlasNameCache_;
  std::unordered_map<String, std::shared_ptr<const MaterialKey>> sharedKeys_;
};

}  // namespace ardel::stage::ui
