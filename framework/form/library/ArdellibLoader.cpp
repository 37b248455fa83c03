// Loading the framework library pack.
#include "framework/form/library/ArdellibLoader.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "framework/form/library/Ardellib.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/pack/ResourcePack.h"

namespace ardel::R::Library {

void ArdellibLoader::Load(const ByteArray& bytes) {
  auto pack = std::make_shared<stage::ui::ResourcePack>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  pack->LoadBytes(bytes);
  // Pictures read from their source on first draw expire after 40 frames
  // unused and are read again when next drawn; one the pack decoded at once
  // has no source to read it from again and stays loaded (the picture
  // refuses the expiry).
  for (const std::shared_ptr<stage::ui::Image>& picture : pack->img) {
    if (picture) picture->SetExpiration(true, 40);
  }
  Ardellib::SetResource(pack);
}

void ArdellibLoader::LoadPack() {
  for (const std::filesystem::path& file : candidates_) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    std::ifstream in(file, std::ios::binary);
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) continue;
    ByteArray bytes(static_cast<int32_t>(data.size()));
    for (std::size_t i = 0; i < data.size(); ++i) bytes[static_cast<int32_t>(i)] = static_cast<int8_t>(data[i]);
    Load(bytes);
    return;
  }
}

}  // namespace ardel::R::Library
