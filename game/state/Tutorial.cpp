// Tutorial steps: starting, running and completing by their conditions.
#include "game/state/Tutorial.h"

#include "game/state/AppData.h"

namespace ardel::game {

Tutorial* Tutorial::GetRunningTutorial() {
  for (const auto& t : apdat_().tutorialList_) {
    if (t && t->running_ && !t->comp_) return t.get();
  }
  return nullptr;
}

void Tutorial::Update() {
  // By index: a step's script may replace the list.
  auto& list = apdat_().tutorialList_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (auto t = list[i]) t->_update();
  }
}

void Tutorial::_update() {
  if (!data_) return;
  const Tutorial* running = GetRunningTutorial();
  if (running && running != this) return;
  AppData& app = apdat_();
  if (running_ && !comp_) {
    if (app.CheckTerm(data_->endTermScript, false)) comp_ = true;
    return;
  }
  if (!comp_ && app.CheckTerm(data_->startTermScript, true) && !app.CheckTerm(data_->endTermScript, false)) {
    running_ = true;
  }
}

}  // namespace ardel::game
