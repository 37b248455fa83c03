// The list of intended defaults (tests/program/intended-defaults.toml) and
// the judgement of a whole-program run against it: what the run served by
// default and which screens it asked for without a maker, against what the
// list allows, and which seams the sources declare.
#pragma once

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ardel::testing::wiring {

// Why a default may serve (or a screen may be missing).
inline const std::set<std::string> kReasons = {"off-device", "online-idle", "editor-only", "default-is-real", "gap"};

// One entry: a seam "T", a member "T::member" or a screen's class name.
struct Entry {
  std::string name;
  std::string reason;  // one of kReasons, or "later"
  int32_t later = 0;   // the subsystem that brings it, for "later"
  std::string mend;    // for "gap": the open issue that mends it
  bool screen = false;
};

struct List {
  int32_t built = 0;  // the highest subsystem built
  std::vector<Entry> entries;
  std::vector<std::string> errors;  // entries that are not well formed

  const Entry* Find(const std::string& name, bool screen) const {
    for (const Entry& e : entries)
      if (e.name == name && e.screen == screen) return &e;
    return nullptr;
  }
};

inline List ParseList(const std::string& text) {
  List list;
  toml::table doc;
  try {
    doc = toml::parse(text);
  } catch (const toml::parse_error& e) {
    list.errors.push_back(std::string("the list does not parse: ") + std::string(e.description()));
    return list;
  }
  list.built = doc["built"].value_or(0);
  if (list.built <= 0) list.errors.push_back("the list names no highest built subsystem (built = N)");
  std::set<std::pair<std::string, bool>> seen;
  for (const char* kind : {"default", "screen"}) {
    const toml::array* items = doc[kind].as_array();
    if (items == nullptr) continue;
    for (const toml::node& node : *items) {
      const toml::table* t = node.as_table();
      if (t == nullptr) continue;
      Entry e;
      e.screen = std::string(kind) == "screen";
      e.name = (*t)["name"].value_or(std::string());
      e.mend = (*t)["mend"].value_or(std::string());
      const std::optional<int64_t> later = (*t)["later"].value<int64_t>();
      const std::optional<std::string> reason = (*t)["reason"].value<std::string>();
      const std::string where = std::string(kind) + " \"" + e.name + "\"";
      if (e.name.empty()) list.errors.push_back(std::string("a ") + kind + " entry without a name");
      if (later.has_value() == reason.has_value()) {
        list.errors.push_back(where + ": give either a reason or later = N");
      } else if (later) {
        e.reason = "later";
        e.later = static_cast<int32_t>(*later);
      } else {
        e.reason = *reason;
        if (kReasons.count(e.reason) == 0) list.errors.push_back(where + ": unknown reason \"" + e.reason + "\"");
      }
      if (e.reason == "gap" && e.mend.empty())
        list.errors.push_back(where + ": a gap names what mends it (mend = ...)");
      if (!seen.insert({e.name, e.screen}).second) list.errors.push_back(where + ": listed twice");
      list.entries.push_back(std::move(e));
    }
  }
  return list;
}

inline List ReadList(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    List list;
    list.errors.push_back("no list at " + file.string());
    return list;
  }
  return ParseList(text.str());
}

// What a run of the program met.
struct Run {
  std::map<std::string, uint64_t> served;   // "T" and "T::member" served by default
  std::map<std::string, uint64_t> missing;  // screens asked for with no maker
  std::set<std::string> installed;          // seams installed during the run
  std::set<std::string> registered;         // screens with a maker
  std::set<std::string> seams;              // every seam the sources declare
};

struct Verdict {
  std::vector<std::string> faults;
  std::vector<std::string> gaps;  // the gap entries the run relied on
};

inline std::string ClassOf(const std::string& key) {
  const size_t at = key.find("::");
  return at == std::string::npos ? key : key.substr(0, at);
}

// The run judged against the list: every served default and missing screen
// listed; no later entry of a subsystem already built; no stale entry (a
// seam or member listed whose service is installed and which never served,
// a member of a class that is no seam which never served, a screen listed
// that has a maker).
inline Verdict Judge(const List& list, const Run& run) {
  Verdict v;
  v.faults = list.errors;
  std::set<std::string> relied;
  auto use = [&](const Entry& e) {
    if (e.reason == "gap" && relied.insert((e.screen ? "screen " : "") + e.name).second)
      v.gaps.push_back((e.screen ? "screen " : "") + e.name + " (" + e.mend + ")");
  };
  for (const auto& [key, count] : run.served) {
    const Entry* e = list.Find(key, false);
    if (e == nullptr && key.find("::") != std::string::npos) e = list.Find(ClassOf(key), false);
    if (e == nullptr) {
      v.faults.push_back("served by default and not on the list: " + key + " (" + std::to_string(count) + " times)");
    } else {
      use(*e);
    }
  }
  for (const auto& [name, count] : run.missing) {
    const Entry* e = list.Find(name, true);
    if (e == nullptr) {
      v.faults.push_back("screen asked for with no maker and not on the list: " + name + " (" + std::to_string(count) +
                         " times)");
    } else {
      use(*e);
    }
  }
  for (const Entry& e : list.entries) {
    const std::string what = (e.screen ? "screen " : "") + e.name;
    if (e.reason == "later" && e.later <= list.built)
      v.faults.push_back(what + " waits for subsystem " + std::to_string(e.later) +
                         ", which is built (built = " + std::to_string(list.built) + ")");
    if (e.screen) {
      if (run.registered.count(e.name) != 0) v.faults.push_back("stale: screen " + e.name + " is registered now");
      continue;
    }
    const std::string owner = ClassOf(e.name);
    const bool seam = run.seams.count(owner) != 0;
    const bool live = seam ? run.installed.count(owner) != 0 : true;
    if (live && run.served.count(e.name) == 0)
      v.faults.push_back("stale: " + e.name +
                         (seam ? " is installed and never served its default" : " never served its default"));
  }
  return v;
}

// Every seam the sources declare: each class of a services/ header that is
// installed through Service<T> (or named by ServiceDefault<T>) somewhere in
// the sources under `root`.
inline std::set<std::string> DeclaredSeams(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::set<std::string> classes, used;
  const std::regex classDecl(R"((?:^|\n)\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^;{]*)?\{)");
  for (const char* area : {"framework", "game", "platform", "program"}) {
    if (!fs::is_directory(root / area)) continue;
    for (const auto& f : fs::recursive_directory_iterator(root / area)) {
      const std::string ext = f.path().extension().string();
      if (!f.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(f.path());
      std::stringstream ss;
      ss << in.rdbuf();
      const std::string text = ss.str();
      const bool inServices = f.path().parent_path().filename() == "services" && ext == ".h";
      if (inServices)
        for (auto it = std::sregex_iterator(text.begin(), text.end(), classDecl); it != std::sregex_iterator(); ++it)
          classes.insert((*it)[1]);
      for (size_t at = text.find("Service"); at != std::string::npos; at = text.find("Service", at + 1)) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
        size_t open = at + 7;
        if (text.compare(open, 7, "Default") == 0) open += 7;
        if (open >= text.size() || text[open] != '<') continue;
        const size_t close = text.find('>', open);
        if (close == std::string::npos) continue;
        std::string name = text.substr(open + 1, close - open - 1);
        name.erase(std::remove_if(name.begin(), name.end(),
                                  [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
                   name.end());
        if (const size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
        if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
              return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
            }))
          used.insert(name);
      }
    }
  }
  std::set<std::string> seams;
  std::set_intersection(classes.begin(), classes.end(), used.begin(), used.end(), std::inserter(seams, seams.end()));
  return seams;
}

// The screens the sources stack: each rules class "...Sub" that a header
// under game/screens declares, by its family (the folder it lives in).
inline std::map<std::string, std::string> StackedScreens(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> screens;
  const std::regex classDecl(R"((?:^|\n)class\s+(\w+Sub)\s*:\s*public\s+\w+)");
  if (!fs::is_directory(root / "game" / "screens")) return screens;
  for (const auto& f : fs::recursive_directory_iterator(root / "game" / "screens")) {
    if (!f.is_regular_file() || f.path().extension() != ".h") continue;
    std::ifstream in(f.path());
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    for (auto it = std::sregex_iterator(text.begin(), text.end(), classDecl); it != std::sregex_iterator(); ++it)
      screens[(*it)[1]] = f.path().parent_path().filename().string();
  }
  return screens;
}

}  // namespace ardel::testing::wiring
