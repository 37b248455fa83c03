// The game's built resource packs, read from the build's data folder, as
// the town draws from them: a pack by name, and the layout resources that
// answer the town's packs (chips, game, numbers, people, effects, gauges).
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/state/AppDraw.h"

namespace ardel::testing {

// The whole file as bytes, empty when it cannot be read.
inline std::string ReadFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The pack `<folder>/<name>.dat`, or none when the file is missing.
inline std::shared_ptr<stage::ui::ResourcePack> LoadBuiltPack(const std::filesystem::path& folder,
                                                              const std::string& name) {
  const std::string bytes = ReadFileText(folder / (name + ".dat"));
  if (bytes.empty()) return nullptr;
  auto pack = std::make_shared<stage::ui::ResourcePack>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  pack->SetRecordNameBits(3);
  pack->LoadBytes(ByteArray::FromRange(bytes.begin(), bytes.end()));
  return pack;
}

class BuiltPacks : public game::LayoutResourceServices {
 public:
  PackRef GetPack(PACK pack) override {
    switch (pack) {
      case PACK::CHIPS:
        return chips;
      case PACK::GAME:
        return game;
      case PACK::NUM:
        return num;
      case PACK::HUMAN:
        return human;
      case PACK::EFFECT:
        return effect;
      case PACK::GAUGE:
        return gauge;
      default:
        return nullptr;
    }
  }
  int32_t SpriteFrameCount(PACK pack, int32_t sebId) override {
    const PackRef p = GetPack(pack);
    const auto* seb = game::AppDraw::SebOf(p, sebId);
    return seb ? seb->GetMaxFrame() : 0;
  }
  PackRef chips, game, num, human, effect, gauge;
};

// The packs the walkers need, as in the game (a resident's spot in its
// house is read from its house's sprite): chips, game and people, or none
// when one is missing.
inline std::shared_ptr<BuiltPacks> LoadWalkerPacks(const std::filesystem::path& folder) {
  auto packs = std::make_shared<BuiltPacks>();
  packs->chips = LoadBuiltPack(folder, "chips");
  packs->game = LoadBuiltPack(folder, "game");
  packs->human = LoadBuiltPack(folder, "human");
  if (!packs->chips || !packs->game || !packs->human) return nullptr;
  return packs;
}

}  // namespace ardel::testing
