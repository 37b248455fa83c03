#include "game/forms/common/SubFormLoading.h"

#include <exception>

#include "framework/base/BackgroundWork.h"
#include "framework/base/JThread.h"
#include "framework/base/ScopeExit.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/services/CommonScreenServices.h"

namespace ardel::game {

namespace {
constexpr int32_t kStatus(SubFormLoadingSub::STATUS s) { return static_cast<int32_t>(s); }
}  // namespace

SubFormLoading::SubFormLoading() : LayoutScreen(layout::kSubFormLoading, SOFT::NONE) {}

// Every 12 loop counts the next frame; past the sprite's last frame back to
// 0, counting a loop. A sprite without frames stays on frame 0.
void SubFormLoading::UpdateAnimation() {
  if (loopCounterEx_ % ANIMATION_STEP != 0) return;
  auto& sprite = Elem(5);
  ++sprite.frame;
  const int32_t frames =
      CommonScreenServices::Get()->SpriteFrameCount(CommonScreenServices::SPRITE_SET::LOADING, SPRITE_ID);
  if (sprite.frame >= frames) {
    sprite.frame = 0;
    ++sprite.loopNum;
  }
}

// The text stands centred on the window's middle right of its dx.
void SubFormLoading::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid != 4) return;
  const auto& window = Elem(3);
  e.x = window.x + e.dx + window.width / 2;
  e.y = window.y + window.height / 2;
}

SubFormLoadingSub::SubFormLoadingSub(int32_t slotNum) : slotNum_(slotNum) {}

SubFormLoadingSub::~SubFormLoadingSub() { JoinWorker(); }

void SubFormLoadingSub::JoinWorker() {
  if (!worker_) return;
  worker_->Join();
  worker_.reset();
}

bool SubFormLoadingSub::Update() {
  auto services = CommonScreenServices::Get();
  services->SetTargetFps(LOADING_FPS);
  const auto status = Status();
  if (status == STATUS::NONE && !IsOpenEffect()) {
    job_->status.store(kStatus(STATUS::START_LOAD), std::memory_order_release);
    LoadGame(slotNum_);
  } else if (status == STATUS::FINISH) {
    services->SetTargetFps(NORMAL_FPS);
    services->ChangeToTownForm();
    return Pop(false);
  } else if (status == STATUS::FAILED) {
    FailedLoad();
    return true;
  }
  LayoutScreen::Update();
  return true;
}

void SubFormLoadingSub::LoadGame(int32_t slot) {
  auto job = job_;
  java::lang::BackgroundWork::Begin();
  worker_ = std::make_unique<java::lang::JThread>([job, slot] {
    ScopeExit counted{[] { java::lang::BackgroundWork::End(); }};
    RunLoad(job, slot);
  });
  try {
    worker_->Start();
  } catch (...) {
    java::lang::BackgroundWork::End();
    throw;
  }
}

// On the worker: the slot's record, else its backup (written over the slot's
// record only once it has loaded completely).
void SubFormLoadingSub::RunLoad(const std::shared_ptr<Job>& job, int32_t slot) {
  auto services = CommonScreenServices::Get();
  auto fail = [&job](const std::exception& e) {
    job->failure = e.what();
    job->status.store(kStatus(STATUS::FAILED), std::memory_order_release);
  };
  try {
    services->LoadGame(slot, ByteArray());
    job->status.store(kStatus(STATUS::FINISH), std::memory_order_release);
    return;
  } catch (const std::exception& first) {
    if (!services->HasBackupSystem()) return fail(first);
    if (stage::Config::PRINT) stage::util::Log::Info(u"[DBG] セーブをバックアップから復元");
    try {
      const ByteArray backup = services->ReadRecord(slot + 4);
      if (backup == nullptr || backup.Length() == 0) return fail(first);
      services->ParseSave(backup);
      services->LoadGame(slot, backup);
      services->WriteRecord(slot + 1, backup);
      job->status.store(kStatus(STATUS::FINISH), std::memory_order_release);
    } catch (const std::exception& second) {
      fail(second);
    }
  }
}

// On the frame loop, once: the game holds no save any more, the OK message
// goes above the loading screen, and the loading screen closes.
void SubFormLoadingSub::FailedLoad() {
  JoinWorker();
  job_->status.store(kStatus(STATUS::FAILED_SHOWN), std::memory_order_relaxed);
  auto services = CommonScreenServices::Get();
  services->ClearSave();
  if (stage::Config::PRINT) stage::util::Log::Info(String::FromUtf8(job_->failure));
  services->PushAbove(*this, SubForm::Create<SubFormDialogOKSub>(LT(u"ロードに失敗しました"), nullptr));
  Pop(false);
}

}  // namespace ardel::game
