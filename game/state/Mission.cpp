// Town-hall missions: discovery, the running timer, completion, the reboot
// wait and the new-mission notice.
#include "game/state/Mission.h"

#include <algorithm>
#include <string>

#include "game/state/AppData.h"
#include "game/state/Menu.h"
#include "game/state/PopUp.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScriptScreenServices.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

// Takes each mission from undiscovered through offered and running to completed, one step per
// logic update. Update calls _update on every entry of missionList_, which tests discovery,
// advances time_ while state_ is RUNNING and counts rebootTime_ down. StartMission begins a run;
// at its end most types complete by themselves, while deals and invitations only become ready and
// wait for Complete or ResetMission. IsOffered derives availability from these saved fields, and
// the number of town halls limits how many may run together.
void Mission::Init(std::shared_ptr<MissionData> data) {
  data_ = std::move(data);
  isNew_ = true;
  isFind_ = false;
}

void Mission::Find() {
  isFind_ = true;
  if (data_) apdat_().ExecuteScript(data_->findExecScript_);
}

bool Mission::CheckTerm() const { return data_ && apdat_().CheckTerm(data_->termScript_, false); }

void Mission::StartMission() {
  state_ = STAT::RUNNING;
  time_ = 0;
  if (data_) apdat_().ExecuteScript(data_->execScript_);
}

void Mission::Complete() {
  state_ = STAT::NONE;
  isComplete_ = true;
  if (!data_) return;
  if (data_->isPushCompleteForm_) {
    // Pushed before the completion script runs, so anything the script pushes comes after it.
    ScriptScreenServices::Get()->Push(MissionCompleteScreen(data_->id_));
  }
  apdat_().ExecuteScript(data_->compExecScript_);
}

void Mission::ResetMission() {
  state_ = STAT::NONE;
  isReady_ = false;
  rebootTime_ = GetRebootTimeMax();
  // Marked new only if there is a wait, so that it is announced afresh when it returns.
  if (rebootTime_ > 0) isNew_ = true;
}

String Mission::GetName() const { return data_ ? LT(data_->name_, data_->arg_) : String::Empty(); }

float Mission::GetTimeProgress() const {
  const int32_t max = GetTimeMax();
  // A period of 3 is 600 frames, so time_ 150 gives 0.25. Without a period the progress reads as
  // finished.
  return max > 0 ? static_cast<float>(time_) / static_cast<float>(max) : 1.0f;
}

bool Mission::IsOffered() const {
  if (!data_ || data_->isDummy_ || !isFind_ || rebootTime_ >= 1) return false;
  if (isComplete_ && !data_->isUnlimited_) return false;
  return apdat_().CheckTerm(data_->viewTermScript_, true);
}

void Mission::_update() {
  if (!data_) return;
  if (!isFind_) {
    if (data_->isFind_) {
      Find();
    } else if (frame_ != 0) {
      frame_ = std::max(frame_ - 1, 0);
    } else if (CheckTerm()) {
      Find();
    } else if (!data_->isCheck_) {
      // After a failed test the next ten updates only count down, and the eleventh tests again.
      // Records with isCheck_ set are tested at every update.
      frame_ = CHECK_INTERVAL;
    }
  }
  if (state_ == STAT::RUNNING) {
    const int32_t max = GetTimeMax();
    if (time_ >= max) {
      if (data_->IsType(MissionData::TYPE::DEAL) || data_->IsType(MissionData::TYPE::INVITE)) {
        // The start script runs only once, though this branch is reached at every update while the
        // mission waits. It stays RUNNING and so keeps its town hall occupied.
        if (!isReady_) {
          isReady_ = true;
          apdat_().ExecuteScript(data_->startExecScript_);
        }
      } else {
        Complete();
        state_ = STAT::NONE;
        isReady_ = false;
        rebootTime_ = GetRebootTimeMax();
        if (rebootTime_ > 0) isNew_ = true;
      }
    } else if (apdat_().IsActivityTime()) {
      // Outside activity time the clock stands still.
      time_ = std::min(time_ + 1, max);
    }
  }
  if (isComplete_ && !data_->isUnlimited_) state_ = STAT::NONE;
  // Also runs in the update that set the wait: 200 is already 199 when it ends.
  if (rebootTime_ > 0) --rebootTime_;
}

size_t Mission::OfferedCount() {
  size_t n = 0;
  for (const auto& m : apdat_().missionList_) n += m && m->IsOffered() ? 1 : 0;
  return n;
}

void Mission::Update() {
  const size_t before = OfferedCount();
  // By index: a mission's script may change the list.
  auto& list = apdat_().missionList_;
  for (size_t i = 0; i < list.size(); ++i) {
    // The copied shared_ptr keeps the mission alive even if its own script removes it from the
    // list.
    if (auto m = list[i]) m->_update();
  }
  // Missions advance even while the menu entry is locked; only the notice is withheld.
  if (!Menu::IsUnlock(MENU_FLAG_MISSION)) return;
  const size_t after = OfferedCount();
  // Compares totals: 3 before and 5 after announces 2, but one leaving as another arrives
  // announces nothing.
  if (after > before) {
    const std::string n = std::to_string(after - before);
    PopUp::Add(POPUP_NEW_MISSION, String(std::u16string(n.begin(), n.end())), {}, false, false);
  }
}

std::vector<Mission*> Mission::GetMissionList() {
  std::vector<Mission*> out;
  for (const auto& m : apdat_().missionList_) {
    if (m && m->IsOffered()) out.push_back(m.get());
  }
  return out;
}

std::vector<Mission*> Mission::GetRunningList() {
  std::vector<Mission*> out;
  for (const auto& m : apdat_().missionList_) {
    if (m && m->state_ == STAT::RUNNING) out.push_back(m.get());
  }
  return out;
}

int32_t Mission::GetMissionMax() { return TownServices::Get()->TownHallCount(); }

bool Mission::IsMissionMax() {
  int32_t running = 0;
  for (const auto& m : apdat_().missionList_) running += m && m->state_ == STAT::RUNNING ? 1 : 0;
  return running >= GetMissionMax();
}

// Goes negative if more missions run than there are halls: 2 halls and 3 running give -1.
int32_t Mission::GetMissionRemine() { return GetMissionMax() - static_cast<int32_t>(GetRunningList().size()); }

Mission* Mission::Get(int32_t missionId) {
  for (const auto& m : apdat_().missionList_) {
    if (m && m->data_ && m->data_->id_ == missionId) return m.get();
  }
  return nullptr;
}

}  // namespace ardel::game
