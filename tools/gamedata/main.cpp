// ardel-gamedata: builds the game's master tables from their TOML sources and
// checks them.
//
//   ardel-gamedata build <sources> <folder> [--maps <dir>] [--screens <dir>]
//                                   write the 71 tables, then check them
//   ardel-gamedata amounts <folder>           print the amounts of content
//   ardel-gamedata check <folder> [--packs <dir>] [--readme <file>]
//                                   check tab-separated tables (and the
//                                   pictures and sounds they name, and that
//                                   their rows open what the README does
//                                   not list as unopened)
#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <string>

#include "framework/base/Exceptions.h"
#include "tools/gamedata/GameDataTool.h"

int main(int argc, char** argv) {
  CLI::App app{"Builds the game's master tables from their TOML sources and checks them."};
  app.require_subcommand(1);
  std::string sources;
  std::string folder;

  CLI::App* build = app.add_subcommand("build", "Write the 71 tab-separated tables from the sources, then check them");
  build->add_option("sources", sources, "Folder of the TOML sources")->required()->check(CLI::ExistingDirectory);
  build->add_option("folder", folder, "Folder to write the tables into")->required();
  std::string maps;
  build->add_option("--maps", maps, "Folder of the map layouts the maps name")->check(CLI::ExistingDirectory);
  std::string screens;
  build->add_option("--screens", screens, "Folder of the game's sources, whose screen classes event conditions watch")
      ->check(CLI::ExistingDirectory);

  CLI::App* check = app.add_subcommand("check", "Check a folder of tab-separated tables");
  check->add_option("folder", folder, "Folder of the tables")->required()->check(CLI::ExistingDirectory);
  std::string packs;
  check
      ->add_option("--packs", packs,
                   "Folder of the built packs, which must hold every picture and sound a record names")
      ->check(CLI::ExistingDirectory);
  std::string readme;
  check
      ->add_option("--readme", readme,
                   "The data README: every row kind that opens a screen or sets an unlock, and every menu flag an "
                   "entry waits for, must be used by an action row or listed there as unopened")
      ->check(CLI::ExistingFile);

  CLI::App* amounts = app.add_subcommand("amounts", "Print each amount of content: count now / count asked");
  amounts->add_option("folder", folder, "Folder of the tables")->required()->check(CLI::ExistingDirectory);

  CLI11_PARSE(app, argc, argv);

  using namespace ardel::tools::gamedata;
  try {
    if (amounts->parsed()) {
      const Problems problems = Check(folder);
      for (const Amount& a : Amounts()) {
        std::cout << a.table << "\t" << a.what << "\t" << a.count() << " / " << a.asked << " (required " << a.required
                  << ")\n";
      }
      return problems.empty() ? 0 : 1;
    }
    const Problems problems = build->parsed() ? Build(sources, folder, maps, screens) : Check(folder, packs, readme);
    for (const std::string& p : problems) std::cerr << p << "\n";
    if (!problems.empty()) {
      std::cerr << problems.size() << " problem(s) in the game data\n";
      return 1;
    }
  } catch (const ardel::Exception& e) {
    std::cerr << "ardel-gamedata: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "ardel-gamedata: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
