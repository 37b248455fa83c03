// ardel-sprites: builds a pack folder (PNG sheets, Seb files, list files)
// from a sprite description.
#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

#include "tools/sprites/SpriteScript.h"

int main(int argc, char** argv) {
  CLI::App app{"Builds picture sheets and sprite sets from a sprite description"};
  std::string description, folder;
  app.add_option("description", description, "the sprite description")->required();
  app.add_option("folder", folder, "the pack folder to write")->required();
  CLI11_PARSE(app, argc, argv);
  try {
    ardel::tools::sprites::WritePackFolder(ardel::tools::sprites::ReadDescription(description), folder);
  } catch (const std::exception& e) {
    std::cerr << "ardel-sprites: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
