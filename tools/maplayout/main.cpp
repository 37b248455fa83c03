// ardel-maplayout: turns the readable map sources into the map layouts the
// game reads.
//
//   ardel-maplayout build <source folder> <layout folder>
//       each "<name>.layout" source becomes "<name>.txt"
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/maplayout/MapLayoutTool.h"

// Converts each ".layout" file of one folder into a ".txt" of the same stem in another. The bytes
// are read whole, passed through Convert and written as returned, in binary mode so that line ends
// stay as they are. A source that Convert rejects is reported and counted, the rest are still
// converted, and the exit code is 1 if one or more failed.
int main(int argc, char** argv) {
  CLI::App app{"Turns the readable map sources into map layouts."};
  app.require_subcommand(1);
  std::string sources, folder;
  CLI::App* build = app.add_subcommand("build", "Write one layout per source");
  build->add_option("sources", sources, "Folder of the .layout sources")->required()->check(CLI::ExistingDirectory);
  build->add_option("folder", folder, "Folder to write the layouts into")->required();
  CLI11_PARSE(app, argc, argv);
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  int failures = 0;
  for (const auto& entry : fs::directory_iterator(sources)) {
    if (entry.path().extension() != ".layout") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    try {
      const std::string layout = ardel::tools::maplayout::Convert(text.str());
      // Opened only once Convert has returned, so a rejected source leaves an earlier layout of
      // that name untouched.
      std::ofstream out(fs::path(folder) / (entry.path().stem().string() + ".txt"), std::ios::binary);
      out << layout;
    } catch (const std::runtime_error& e) {
      std::cerr << entry.path().string() << " " << e.what() << "\n";
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
