// Checking the built pack folders against the position list.
#include "tools/art/Positions.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/art/ArtScript.h"

namespace ardel::tools::art {

namespace {

// The numbered lines of a list file: position to file name.
std::map<int32_t, std::string> ReadList(const std::filesystem::path& file) {
  // An unopened list gives an empty map, so the caller reports the pack's entries as missing and
  // the check goes on with the next line.
  std::map<int32_t, std::string> out;
  std::ifstream in(file);
  if (!in) return out;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    // A position listed twice keeps its last name. Text before the tab that doesn't start with a
    // number makes stoi throw, which ends the whole check.
    out[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
  }
  return out;
}

// The frame count of a Seb file (its header's second 16-bit field), -1 when unreadable.
int32_t SebFrames(const std::filesystem::path& file) {
  // The first byte must be 0xFF; bytes 3 and 4 hold the count, high byte first, so 00 0C reads as
  // 12 frames. The cast keeps the sign, so 80 00 and above come out negative and fail like an
  // unreadable file.
  std::ifstream in(file, std::ios::binary);
  unsigned char h[5] = {};
  if (!in.read(reinterpret_cast<char*>(h), 5) || h[0] != 0xFF) return -1;
  return static_cast<int16_t>(h[3] << 8 | h[4]);
}

}  // namespace

// Faults in the list itself (a missing number, an unknown kind) throw, while faults in the packs
// are collected, so one run reports them all.
std::vector<std::string> CheckPositions(const std::filesystem::path& list, const std::filesystem::path& root) {
  std::ifstream in(list);
  if (!in) throw std::runtime_error("cannot read " + list.string());
  std::vector<std::string> failures;
  std::string text;
  int32_t number = 0;
  while (std::getline(in, text)) {
    // Blank and comment lines count too, so the number in a message matches the line in an editor.
    ++number;
    if (const std::size_t hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::istringstream split(text);
    std::vector<std::string> w;
    for (std::string s; split >> s;) w.push_back(s);
    if (w.empty()) continue;
    const std::string where = list.filename().string() + ":" + std::to_string(number) + ": ";
    // Takes digits only: a sign, a missing word or trailing letters throw with the list's name and
    // line.
    auto num = [&](std::size_t i) {
      if (i >= w.size() || w[i].empty() || w[i].find_first_not_of("0123456789") != std::string::npos) {
        throw std::runtime_error(where + "a number is expected");
      }
      return std::stoi(w[i]);
    };
    if (w[0] == "size") {
      if (w.size() != 4) throw std::runtime_error(where + "size <pack> <pictures> <sprite sets>");
      const auto pics = ReadList(root / w[1] / "img.inf"), sebs = ReadList(root / w[1] / "seb.inf");
      const int32_t needPics = num(2), needSebs = num(3);
      // The count alone isn't enough: entries at 0, 1 and 5 make three, but a need of 3 also wants
      // position 2, which fails here.
      if (static_cast<int32_t>(pics.size()) < needPics || (needPics > 0 && !pics.count(needPics - 1))) {
        failures.push_back(where + w[1] + " holds fewer than " + w[2] + " pictures");
      }
      if (static_cast<int32_t>(sebs.size()) < needSebs || (needSebs > 0 && !sebs.count(needSebs - 1))) {
        failures.push_back(where + w[1] + " holds fewer than " + w[3] + " sprite sets");
      }
      continue;
    }
    // Two words make this the count line; "sound snd 3 NAME" has four and goes on to the position
    // check below.
    if (w[0] == "sound" && w.size() == 2) {
      const auto snds = ReadList(root / "sound" / "snd.inf");
      // With positions from 0 up, n entries whose highest is n - 1 leave no gap: 5 sounds must end
      // at 4. The empty test keeps rbegin off an empty map.
      if (static_cast<int32_t>(snds.size()) != num(1) || (!snds.empty() && snds.rbegin()->first != num(1) - 1)) {
        failures.push_back(where + "the sound pack holds " + std::to_string(snds.size()) + " sounds, not " + w[1]);
      }
      continue;
    }
    if (w.size() < 4) throw std::runtime_error(where + "<pack> pic|seb|snd <position> <NAME> [<frames>]");
    const std::string& pack = w[0];
    const std::string& kind = w[1];
    const int32_t pos = num(2);
    const std::string label = pack + " " + kind + " " + w[2] + " " + w[3];
    const char* listName = kind == "pic" ? "img.inf" : kind == "seb" ? "seb.inf" : kind == "snd" ? "snd.inf" : nullptr;
    if (!listName) throw std::runtime_error(where + "the kind is pic, seb or snd");
    const auto entries = ReadList(root / pack / listName);
    auto it = entries.find(pos);
    if (it == entries.end()) {
      failures.push_back(where + label + " is missing");
      continue;
    }
    const std::filesystem::path file = root / pack / it->second;
    // An entry that names one of the blank placeholders counts as unauthored, even if its file
    // exists.
    if (it->second == kBlankPicture || it->second == kBlankSprite || !std::filesystem::exists(file)) {
      failures.push_back(where + label + " holds no authored " + (kind == "seb" ? "sprite set" : "picture"));
      continue;
    }
    if (kind == "pic" && file.extension() != ".png") failures.push_back(where + label + " is no picture");
    if (kind == "snd" && file.extension() != ".ogg") failures.push_back(where + label + " is no sound");
    if (kind == "seb") {
      const int32_t frames = SebFrames(file);
      // Without a fifth word one frame is enough. An unreadable file's -1 is below any need, even
      // 0.
      const int32_t need = w.size() > 4 ? num(4) : 1;
      if (frames < need) {
        failures.push_back(where + label + " has " + std::to_string(frames) + " frames, needs " + std::to_string(need));
      }
    }
  }
  return failures;
}

}  // namespace ardel::tools::art
