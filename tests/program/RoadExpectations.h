// A road's expectations kept as data (a TOML file beside its recordings or
// its steps): the top form at a frame, and the pixels of a named colour in a
// box of a frame. The runners that play the roads read them here; an entry
// that is not well formed is an error naming the file and the entry.
#pragma once

#include <toml++/toml.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/program/ProgramReplay.h"
#include "tests/program/ResidentHair.h"

namespace ardel::testing::road {

namespace fs = std::filesystem;

using Colour = bool (*)(int32_t r, int32_t g, int32_t b);

// The colours the checked screens draw their texts and frames in.
inline bool TextBlue(int32_t r, int32_t, int32_t b) { return b > 150 && r < 120 && b > r + 60; }
inline bool Paper(int32_t r, int32_t g, int32_t b) { return std::min({r, g, b}) > 235; }
// The slot list's sky tiles, and the slot menu's band and frame.
inline bool Sky(int32_t r, int32_t g, int32_t b) { return b > 200 && g > 150 && r < 180; }
inline bool Blue(int32_t r, int32_t g, int32_t b) { return b > 150 && r < 90 && g < 140; }

// The colours by the names the files use.
// clang-format off
inline const std::map<std::string, Colour> kColours = {
    {"dark", replay::Dark}, {"text-blue", TextBlue}, {"paper", Paper}, {"white", replay::White},
    {"menu-green", replay::MenuGreen}, {"sky", Sky}, {"blue", Blue}, {"dark-or-hair", replay::DarkOrHair},
};
// clang-format on

// A file's entry that is not well formed.
struct BadEntry : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The file, parsed (a file that does not parse: BadEntry with its place).
inline toml::table ReadFile(const fs::path& file) {
  try {
    return toml::parse_file(file.string());
  } catch (const toml::parse_error& e) {
    throw BadEntry(file.filename().string() + ":" + std::to_string(e.source().begin.line) + ": " +
                   std::string(e.description()));
  }
}

// Where an entry stands in its file, for a message.
inline std::string Where(const fs::path& file, const toml::node& node) {
  return file.filename().string() + ":" + std::to_string(node.source().begin.line);
}

inline int32_t Int(const fs::path& file, const toml::node& node, const char* what) {
  const std::optional<int64_t> v = node.value<int64_t>();
  if (!v) throw BadEntry(Where(file, node) + ": " + what + " is not a number");
  return static_cast<int32_t>(*v);
}

inline std::string Text(const fs::path& file, const toml::node& node, const char* what) {
  const std::optional<std::string> v = node.value<std::string>();
  if (!v) throw BadEntry(Where(file, node) + ": " + what + " is not a text");
  return *v;
}

inline const toml::array& Array(const fs::path& file, const toml::node_view<const toml::node> node, const char* what,
                                const toml::node& parent) {
  const toml::array* a = node.as_array();
  if (a == nullptr) throw BadEntry(Where(file, parent) + ": " + what + " is not a list");
  return *a;
}

// A list of numbers.
inline std::vector<int32_t> Ints(const fs::path& file, const toml::table& t, const char* key) {
  std::vector<int32_t> out;
  for (const toml::node& n : Array(file, t[key], key, t)) out.push_back(Int(file, n, key));
  return out;
}

// `[frame, "name"]` pairs by frame: the top form at each frame, or the
// name a frame's picture is kept by.
inline std::map<int32_t, std::string> ByFrame(const fs::path& file, const toml::table& t, const char* key) {
  std::map<int32_t, std::string> out;
  for (const toml::node& n : Array(file, t[key], key, t)) {
    const toml::array* pair = n.as_array();
    if (pair == nullptr || pair->size() != 2)
      throw BadEntry(Where(file, n) + ": " + key + " holds [frame, \"name\"] pairs");
    out[Int(file, *pair->get(0), "the frame")] = Text(file, *pair->get(1), "the name");
  }
  return out;
}

// `[from, to]` pairs: the frames between which a menu's save runs.
inline std::vector<std::pair<int32_t, int32_t>> Spans(const fs::path& file, const toml::table& t, const char* key) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (const toml::node& n : Array(file, t[key], key, t)) {
    const toml::array* pair = n.as_array();
    if (pair == nullptr || pair->size() != 2) throw BadEntry(Where(file, n) + ": a save is [from, to]");
    out.emplace_back(Int(file, *pair->get(0), "from"), Int(file, *pair->get(1), "to"));
  }
  return out;
}

// A box of a frame and how many pixels of a colour it holds: at least
// `least`, or at most `most`. It applies at the frame `at`, or to every
// frame at which `form` is on top.
struct PixelLook {
  std::string where;  // its place in its file
  int32_t at = -1;
  std::string form;
  std::string what;
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Colour is = nullptr;
  int32_t least = -1, most = -1;
  // How the look follows what the screen shows (the files' own words:
  // "brides-side", "names-length").
  std::string follows;
};

inline PixelLook Look(const fs::path& file, const toml::node& node) {
  const toml::table* t = node.as_table();
  if (t == nullptr) throw BadEntry(Where(file, node) + ": a look is a table");
  PixelLook l;
  l.where = Where(file, node);
  if (const toml::node* at = t->get("at")) l.at = Int(file, *at, "at");
  if (const toml::node* form = t->get("form")) l.form = Text(file, *form, "form");
  if ((l.at < 0) == l.form.empty()) throw BadEntry(l.where + ": a look gives either at = N or form = \"Form\"");
  const toml::node* what = t->get("what");
  if (what == nullptr) throw BadEntry(l.where + ": a look says what it looks for (what = \"...\")");
  l.what = Text(file, *what, "what");
  const std::vector<int32_t> box = Ints(file, *t, "box");
  if (box.size() != 4) throw BadEntry(l.where + ": box is [x0, y0, x1, y1]");
  l.x0 = box[0], l.y0 = box[1], l.x1 = box[2], l.y1 = box[3];
  const std::string colour = (*t)["colour"].value_or(std::string());
  const auto c = kColours.find(colour);
  if (c == kColours.end()) throw BadEntry(l.where + ": no colour named \"" + colour + "\"");
  l.is = c->second;
  if (const toml::node* least = t->get("least")) l.least = Int(file, *least, "least");
  if (const toml::node* most = t->get("most")) l.most = Int(file, *most, "most");
  if ((l.least < 0) == (l.most < 0)) throw BadEntry(l.where + ": a look gives either least = N or most = N");
  l.follows = (*t)["follows"].value_or(std::string());
  if (!l.follows.empty() && l.follows != "brides-side" && l.follows != "names-length")
    throw BadEntry(l.where + ": a look follows \"brides-side\" or \"names-length\"");
  return l;
}

inline std::vector<PixelLook> Looks(const fs::path& file, const toml::table& t, const char* key) {
  std::vector<PixelLook> out;
  for (const toml::node& n : Array(file, t[key], key, t)) out.push_back(Look(file, n));
  return out;
}

inline const toml::table& Table(const fs::path& file, const toml::table& doc, const char* key) {
  const toml::table* t = doc[key].as_table();
  if (t == nullptr) throw BadEntry(file.filename().string() + ": no [" + key + "]");
  return *t;
}

}  // namespace ardel::testing::road
