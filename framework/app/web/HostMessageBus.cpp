/*
 * Keeps one process-wide list of receivers: Register adds an entry under a fresh id, Send reads
 * the list, and destroying the Registration erases the entry by that id.
 */
#include "framework/app/web/HostMessageBus.h"

#include <algorithm>

namespace ardel::stage::ui {

HostMessageBus::Registration::~Registration() {
  auto& e = entries_;
  e.erase(std::remove_if(e.begin(), e.end(), [this](const Entry& x) { return x.id == id_; }), e.end());
}

std::unique_ptr<HostMessageBus::Registration> HostMessageBus::Register(const String& objectName, Receiver receiver) {
  const int64_t id = nextId_++;
  entries_.push_back(Entry{id, objectName, std::make_shared<Receiver>(std::move(receiver))});
  // The caller must keep this object: dropping it removes the receiver at once.
  return std::make_unique<Registration>(id);
}

int32_t HostMessageBus::Send(const String& objectName, const String& method, const String& arg) {
  // A receiver may register or remove receivers while it runs: deliver to a copy.
  std::vector<std::shared_ptr<Receiver>> targets;
  // The shared pointers keep a function alive even if it erases its own entry while it runs.
  for (const Entry& e : entries_) {
    if (e.name == objectName) targets.push_back(e.receiver);
  }
  for (const auto& r : targets) (*r)(method, arg);
  return static_cast<int32_t>(targets.size());
}

bool HostMessageBus::Has(const String& objectName) {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == objectName; });
}

}  // namespace ardel::stage::ui
