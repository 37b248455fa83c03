// The bundled master tables for the game's benchmarks: the built archive's
// bytes, and the registry loaded from them once per benchmark program.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "game/data/Data.h"

namespace ardel::bench {

inline ByteArray BundledArchive() {
  std::ifstream in(ARDEL_GAME_XLS, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string b = s.str();
  return ByteArray::FromRange(b.begin(), b.end());
}

inline void LoadBundledTables() {
  static const bool loaded = [] {
    int32_t progress = 0;
    game::Data::GetInstance().Load(BundledArchive(), progress);
    game::Data::GetInstance().InitAllData();
    return true;
  }();
  (void)loaded;
}

}  // namespace ardel::bench
