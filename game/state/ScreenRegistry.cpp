// The name-to-maker table of the screens the game state opens.
#include "game/state/services/ScreenRegistry.h"

#include <map>
#include <mutex>
#include <string>

#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/ScreenHostServices.h"

namespace ardel::game {

namespace {

// A single process-wide table maps screen names to makers, and a second map counts the lookups
// that found no maker. One mutex guards both maps, and each function takes it by itself. Making a
// screen goes through Find, which copies the maker out under the lock; the maker then runs with
// the lock released, so it may use the registry itself without deadlock on the non-recursive
// mutex.
struct Table {
  std::mutex lock;
  std::map<std::u16string, ScreenRegistry::Maker> makers;
  std::map<std::u16string, uint64_t> missing;
};

// Built on first use, so a registration made during static initialization already finds a
// constructed table.
Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

void ScreenRegistry::Register(const String& name, Maker maker) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  if (maker) {
    // A second registration under the same name replaces the first; an empty maker takes the name
    // out instead.
    t.makers[name.OrEmpty()] = std::move(maker);
  } else {
    t.makers.erase(name.OrEmpty());
  }
}

ScreenRegistry::Maker ScreenRegistry::Find(const String& name) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  auto it = t.makers.find(name.OrEmpty());
  if (it == t.makers.end()) {
    // Mere probes with Find count here too, not just failed openings.
    ++t.missing[name.OrEmpty()];
    return Maker();
  }
  return it->second;
}

ScreenRegistry::FormRef ScreenRegistry::Make(const ScreenRequest& request) {
  const Maker maker = Find(request.name);
  return maker ? maker(request) : nullptr;
}

ScreenRegistry::FormRef ScreenRegistry::PushAbove(stage::form::FormBase& below, const ScreenRequest& request) {
  FormRef form = Make(request);
  if (form) CommonScreenServices::Get()->PushAbove(below, form);
  return form;
}

// Without a current form the top form takes the push. With neither, the made form is still
// returned, so a non-null result does not prove that it was pushed.
ScreenRegistry::FormRef ScreenRegistry::MakeAndPush(const ScreenRequest& request) {
  FormRef form = Make(request);
  if (!form) return nullptr;
  auto host = surface::ScreenHostServices::Get();
  FormRef below = host->CurrentForm();
  if (!below) below = host->TopForm();
  if (below) below->Push(form);
  return form;
}

// Drops the makers only; the counts of missing names stay until ResetMissing.
void ScreenRegistry::Clear() {
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  t.makers.clear();
}

std::vector<String> ScreenRegistry::Names() {
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  std::vector<String> names;
  for (const auto& entry : t.makers) names.emplace_back(entry.first);
  return names;
}

std::map<std::u16string, uint64_t> ScreenRegistry::Missing() {
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  return t.missing;
}

void ScreenRegistry::ResetMissing() {
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  t.missing.clear();
}

}  // namespace ardel::game
