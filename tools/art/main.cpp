// ardel-art: builds a resource pack folder (PNG pictures, Seb files, list
// files) from an art description, and checks built pack folders against the
// list of positions the game names.
//
//   ardel-art build <description.art> <folder>
//   ardel-art check <positions.txt> <root>    root holds one folder per pack
#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

#include "tools/art/ArtScript.h"
#include "tools/art/Positions.h"

int main(int argc, char** argv) {
  CLI::App app{"Builds the game's pictures and sprite sets from art descriptions"};
  app.require_subcommand(1);
  std::string input, folder;
  CLI::App* build = app.add_subcommand("build", "Build a pack folder from an art description");
  build->add_option("description", input, "the art description")->required();
  build->add_option("folder", folder, "the pack folder to write")->required();
  CLI::App* check = app.add_subcommand("check", "Check built pack folders against the position list");
  check->add_option("positions", input, "the position list")->required();
  check->add_option("root", folder, "the folder holding one folder per pack")->required();
  CLI11_PARSE(app, argc, argv);
  using namespace ardel::tools::art;
  try {
    if (build->parsed()) WriteArtFolder(ReadArt(input), folder);
    if (check->parsed()) {
      const auto failures = CheckPositions(input, folder);
      for (const std::string& f : failures) std::cerr << "ardel-art: " << f << "\n";
      if (!failures.empty()) return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "ardel-art: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
