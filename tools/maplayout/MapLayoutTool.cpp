// Reading a map source and writing its layout: "size W H", "ground <char>
// <id>" legend lines, then the sections [ground], [height] and [lock] of H
// rows of W characters each, and [buildings] with "<model id> <x> <y>
// <facing>" lines (facing BR, FR, FL or BL). A line starting with "#" is a
// comment.
#include "tools/maplayout/MapLayoutTool.h"

#include <array>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace ardel::tools::maplayout {

namespace {

// Being noreturn lets ToInt end in a call to it without a return value.
[[noreturn]] void Fail(int line, const std::string& what) {
  throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

// The whole word must be a number: "12x" stops after 2 of 3 characters and fails. An empty word,
// left by a missing field, and an out-of-range number make std::stoi throw kinds of logic_error,
// which are reworded here. Fail's own runtime_error is not one, so it passes through the catch.
int ToInt(const std::string& s, int line) {
  try {
    size_t used = 0;
    const int v = std::stoi(s, &used);
    if (used != s.size()) Fail(line, "not a number: " + s);
    return v;
  } catch (const std::logic_error&) {
    Fail(line, "not a number: " + s);
  }
}

// The member order matters: Convert fills it by position, with the facing's pair last.
struct Building {
  int id, x, y, flip, turn;
};

}  // namespace

std::string Convert(const std::string& source) {
  std::istringstream in(source);
  std::string raw;
  int lineNo = 0;
  // Zero stands for no size line read yet.
  int w = 0, h = 0;
  std::map<char, int> legend;
  std::string section;
  std::vector<std::string> ground, height, lock;
  std::vector<Building> buildings;
  // Facing to its flip/turn pair.
  const std::map<std::string, std::array<int, 2>> facings = {
      {"BR", {1, 0}}, {"FR", {0, 1}}, {"FL", {0, 0}}, {"BL", {1, 1}}};
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (!raw.empty() && raw[0] == '#') continue;
    // Trailing blanks go before the width is checked, so a ground row cannot end in a space used
    // as a legend character.
    std::string line = raw;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    if (line.empty()) continue;
    if (line.front() == '[') {
      section = line.substr(1, line.find(']') - 1);
      if (section != "ground" && section != "height" && section != "lock" && section != "buildings") {
        Fail(lineNo, "unknown section " + line);
      }
      continue;
    }
    std::istringstream words(line);
    // Size and legend lines are read only before the first section header; no header leads back
    // here.
    if (section.empty()) {
      std::string key;
      words >> key;
      if (key == "size") {
        std::string a, b;
        words >> a >> b;
        w = ToInt(a, lineNo);
        h = ToInt(b, lineNo);
        if (w <= 0 || h <= 0 || w > 100 || h > 100) Fail(lineNo, "the size must be 1..100 each way");
      } else if (key == "ground") {
        std::string c, id;
        words >> c >> id;
        if (c.size() != 1) Fail(lineNo, "a legend entry names one character");
        // A repeated character replaces its earlier id.
        legend[c[0]] = ToInt(id, lineNo);
      } else {
        Fail(lineNo, "unknown line " + key);
      }
      continue;
    }
    if (section == "buildings") {
      std::string id, x, y, facing;
      words >> id >> x >> y >> facing;
      const auto f = facings.find(facing);
      if (f == facings.end()) Fail(lineNo, "the facing must be BR, FR, FL or BL");
      buildings.push_back({ToInt(id, lineNo), ToInt(x, lineNo), ToInt(y, lineNo), f->second[0], f->second[1]});
      const Building& b = buildings.back();
      // Before a size line w and h are 0, so any building fails here.
      if (b.x < 0 || b.y < 0 || b.x >= w || b.y >= h) Fail(lineNo, "the building stands outside the grid");
      continue;
    }
    if (static_cast<int>(line.size()) != w) Fail(lineNo, "a row needs " + std::to_string(w) + " characters");
    auto& rows = section == "ground" ? ground : section == "height" ? height : lock;
    for (char c : line) {
      // The output loop looks characters up with operator[], which would add a missing one as id
      // 0; this check rules that out.
      if (section == "ground" && !legend.count(c)) Fail(lineNo, std::string("no ground for '") + c + "'");
      if (section == "height" && (c < '0' || c > '4')) Fail(lineNo, "a height is 0..4");
      if (section == "lock" && c != '.' && (c < '0' || c > '9')) Fail(lineNo, "a lock is '.' or a location digit");
    }
    // A section opened twice goes on adding to the same rows.
    rows.push_back(line);
  }
  if (w == 0) Fail(lineNo, "no size line");
  // The output loop indexes all three grids without checks and relies on this count and the width
  // check. Buildings may be absent.
  for (const auto* rows : {&ground, &height, &lock}) {
    if (static_cast<int>(rows->size()) != h) Fail(lineNo, "each section needs " + std::to_string(h) + " rows");
  }
  // Cells without a building keep "-1" and the pair 0, 0.
  std::vector<std::string> top(static_cast<size_t>(w) * h, "-1");
  std::vector<std::array<int, 2>> facing(static_cast<size_t>(w) * h, {0, 0});
  for (const Building& b : buildings) {
    // Cells are numbered row by row: with w = 10, x = 3, y = 2 is cell 23. Of two buildings on one
    // cell, the later line wins.
    top[static_cast<size_t>(b.y * w + b.x)] = std::to_string(b.id);
    facing[static_cast<size_t>(b.y * w + b.x)] = {b.flip, b.turn};
  }
  std::string out = std::to_string(w) + "\t" + std::to_string(h) + "\n";
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y * w + x);
      const char l = lock[static_cast<size_t>(y)][static_cast<size_t>(x)];
      // One line per cell: ground id 5, building 12 facing BR, lock '.' and height '2' give
      // "5\t12,-1\t1\t0\t-1\t2".
      out += std::to_string(legend[ground[static_cast<size_t>(y)][static_cast<size_t>(x)]]) + "\t" + top[i] + ",-1\t" +
             std::to_string(facing[i][0]) + "\t" + std::to_string(facing[i][1]) + "\t" +
             (l == '.' ? std::string("-1") : std::string(1, l)) + "\t" +
             std::string(1, height[static_cast<size_t>(y)][static_cast<size_t>(x)]) + "\n";
    }
  }
  return out;
}

}  // namespace ardel::tools::maplayout
