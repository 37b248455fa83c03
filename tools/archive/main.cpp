// ardel-archive: writes resource archives from a folder, lists and extracts
// them. The game's bundled data and the tests' fixture archives are built
// with it.
//
//   ardel-archive pack <folder> <archive>      every file under the folder
//   ardel-archive list <archive>               size, flag and name per entry
//   ardel-archive extract <archive> <folder>   every entry as a file
//   ardel-archive checks <table> <file>...     the packaged files' check table
#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "tools/archive/ArchiveTool.h"

int main(int argc, char** argv) {
  CLI::App app{"Writes resource archives from a folder, lists and extracts them."};
  app.require_subcommand(1);
  std::string folder;
  std::string archive;

  CLI::App* pack = app.add_subcommand("pack", "Write an archive of every file under a folder");
  pack->add_option("folder", folder, "Folder to pack")->required()->check(CLI::ExistingDirectory);
  pack->add_option("archive", archive, "Archive file to write")->required();

  CLI::App* list = app.add_subcommand("list", "List the entries of an archive: size, flag, name");
  list->add_option("archive", archive, "Archive file to read")->required()->check(CLI::ExistingFile);

  CLI::App* extract = app.add_subcommand("extract", "Write every entry of an archive under a folder");
  extract->add_option("archive", archive, "Archive file to read")->required()->check(CLI::ExistingFile);
  extract->add_option("folder", folder, "Folder to write into")->required();

  std::string table;
  std::vector<std::string> files;
  CLI::App* checks = app.add_subcommand("checks", "Write the check table of packaged files");
  checks->add_option("table", table, "Check table to write")->required();
  checks->add_option("files", files, "Packaged files")->required()->check(CLI::ExistingFile);

  CLI11_PARSE(app, argc, argv);

  using namespace ardel::tools::archive;
  try {
    if (pack->parsed()) Pack(folder, archive);
    if (list->parsed()) List(archive, std::cout);
    if (extract->parsed()) Extract(archive, folder);
    if (checks->parsed()) WriteCheckTable(std::vector<std::filesystem::path>(files.begin(), files.end()), table);
  } catch (const ardel::Exception& e) {
    std::cerr << "ardel-archive: " << e.KindName() << ": " << e.what() << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "ardel-archive: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
