// ardel-sound: writes the game's sounds as OGG Vorbis files and the sound
// pack's list from a sound description.
//
//   ardel-sound build <sounds.txt> <folder> <count>
// The folder gets sound_NN.ogg for every number below count (numbers the
// description leaves out get a short silence), snd.inf naming them and the
// pack's other list files, empty.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/sound/Synth.h"

int main(int argc, char** argv) {
  CLI::App app{"Writes the game's sounds from a sound description"};
  std::string description, folder;
  int count = 0;
  CLI::App* build = app.add_subcommand("build", "Write the sound files and their list");
  build->add_option("description", description, "the sound description")->required();
  build->add_option("folder", folder, "the folder to write")->required();
  build->add_option("count", count, "the number of sounds of the pack")->required();
  app.require_subcommand(1);
  CLI11_PARSE(app, argc, argv);
  using namespace ardel::tools::sound;
  try {
    std::ifstream in(description);
    if (!in) throw std::runtime_error("cannot read " + description);
    auto sounds = ReadSounds(in, description);
    if (!sounds.empty() && sounds.rbegin()->first >= count) {
      throw std::runtime_error("sound " + std::to_string(sounds.rbegin()->first) + " lies beyond the pack's " +
                               std::to_string(count) + " sounds");
    }
    std::filesystem::create_directories(folder);
    std::string list;
    for (int i = 0; i < count; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "sound_%02d.ogg", i);
      auto it = sounds.find(i);
      const std::vector<float> silence(kRate / 10, 0.0f);
      const std::vector<uint8_t> bytes = EncodeVorbis(it == sounds.end() ? silence : it->second.samples);
      std::ofstream out(std::filesystem::path(folder) / name, std::ios::binary);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!out) throw std::runtime_error(std::string("cannot write ") + name);
      list += (i > 0 ? "\n" : "") + std::to_string(i) + "\t" + name;
    }
    // The sound list, and the pack's other lists, empty: a pack reads all seven.
    for (const char* name : {"snd.inf", "img.inf", "seb.inf", "fig.inf", "act.inf", "tex.inf", "grp.inf"}) {
      std::ofstream out(std::filesystem::path(folder) / name, std::ios::binary);
      if (std::string(name) == "snd.inf") out << list;
      if (!out) throw std::runtime_error(std::string("cannot write ") + name);
    }
  } catch (const std::exception& e) {
    std::cerr << "ardel-sound: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
