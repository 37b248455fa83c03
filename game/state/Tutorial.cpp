// Tutorial steps: starting, running and completing by their conditions, and
// the running step's hint.
#include "game/state/Tutorial.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/text/Language.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"

namespace ardel::game {

// Drives the tutorial steps in AppData's list and draws the hint of the one that is running.
// Update visits the steps in list order; each evaluates its start and end scripts through AppData
// and sets its own flags. GetRunningTutorial derives the active step from those flags, which both
// blocks other steps from starting and tells Draw what to show.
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
    // The copied pointer keeps the step alive through its own update even if a script drops it
    // from the list.
    if (auto t = list[i]) t->_update();
  }
}

void Tutorial::_update() {
  if (!data_) return;
  const Tutorial* running = GetRunningTutorial();
  // Once a step completes it no longer counts as running, so a later step in the list can start in
  // the same pass, while an earlier one waits for the next.
  if (running && running != this) return;
  AppData& app = apdat_();
  if (running_ && !comp_) {
    if (app.CheckTerm(data_->endTermScript, false)) comp_ = true;
    return;
  }
  // A step whose end condition already holds is not started, and it stays uncompleted.
  if (!comp_ && app.CheckTerm(data_->startTermScript, true) && !app.CheckTerm(data_->endTermScript, false)) {
    running_ = true;
  }
}

namespace {

// The hint frame's sprite in the game pack, or null.
stage::ui::Seb* HintFrame(const std::shared_ptr<stage::ui::ResourcePack>& pack) {
  return AppDraw::SebOf(pack, Res::RESGAME_SEB::TUTORIAL);
}

stage::ui::Seb* HintFrame() {
  return HintFrame(LayoutResourceServices::Get()->GetPack(LayoutResourceServices::PACK::GAME));
}

}  // namespace

int32_t Tutorial::GetWidth() {
  const auto* seb = HintFrame();
  return seb ? seb->GetBRect(0).Width : 0;
}

int32_t Tutorial::GetHeight() {
  const auto* seb = HintFrame();
  return seb ? seb->GetBRect(0).Height : 0;
}

bool Tutorial::Draw(stage::ui::Graphics& g, int32_t x, int32_t y, int32_t anchor) {
  const Tutorial* running = GetRunningTutorial();
  if (!running || !running->data_) return false;
  const auto pack = LayoutResourceServices::Get()->GetPack(LayoutResourceServices::PACK::GAME);
  if (!HintFrame(pack)) return false;
  const int32_t frameH = GetHeight(), w = GetWidth();
  const int32_t h = stage::util::Language::Japanese() ? frameH : frameH - 2;
  // Moves y from the frame's bottom edge to its top, using the full frame height in every
  // language.
  if (anchor == AppDraw::ANCHOR_BOTTOM) y -= frameH;
  pack->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), Res::RESGAME_SEB::TUTORIAL, 0);
  // For a 200 by 60 frame with its top at y 40, Japanese text is centred vertically on 67 in a box
  // 172 by 48; other languages use 58 as the height, giving 66 and 46.
  AppDraw::DrawTextLayout(g, running->data_->text_, static_cast<float>(x + 25), static_cast<float>(y + h / 2 - 3),
                          static_cast<float>(w - 28), static_cast<float>(h - 12), 8, static_cast<int32_t>(0xFF000000u),
                          AppDraw::ANCHOR_LEFT | AppDraw::ANCHOR_MIDDLE, true, 1);
  return true;
}

}  // namespace ardel::game
