// Loading the framework library pack for the shell: the pack archive is read
// from the first of the given files that exists and becomes
// Ardellib.resource, every picture of it kept in the expiry cache for 40
// frames. No file found leaves the pack unset.
#pragma once

#include <filesystem>
#include <vector>

#include "framework/app/services/LibraryPackServices.h"
#include "framework/base/Array.h"

namespace ardel::R::Library {

class ArdellibLoader : public stage::ui::LibraryPackServices {
 public:
  explicit ArdellibLoader(std::vector<std::filesystem::path> candidates) : candidates_(std::move(candidates)) {}
  void LoadPack() override;

  // Loads the pack from archive bytes and sets it as Ardellib.resource.
  static void Load(const ByteArray& bytes);

 private:
  std::vector<std::filesystem::path> candidates_;
};

}  // namespace ardel::R::Library
