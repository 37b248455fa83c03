// The construction screens' default host: the real form stack and the
// screens registered by class name.
#include "game/screens/construction/ConstructionHost.h"

#include "framework/form/FormManagerBase.h"
#include "game/hud/SubFormSort.h"
#include "game/hud/SubFormTalk.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

namespace ardel::game {

std::shared_ptr<GameForm> ConstructionHost::TownForm() {
  const auto manager = stage::form::FormManagerBase::GetInstance();
  if (manager == nullptr) return nullptr;
  for (int32_t i = 0; i < manager->GetFormsNum(); ++i) {
    // The cast also accepts classes derived from GameForm and passes over every other screen, so
    // the town is found however many forms lie above it.
    if (auto town = std::dynamic_pointer_cast<GameForm>(manager->GetForm(i))) return town;
  }
  return nullptr;
}

void ConstructionHost::PushAbove(stage::form::FormBase& below, const FormRef& form) { below.Push(form); }

bool ConstructionHost::ChangeCurrentForm(const FormRef& form) {
  const auto manager = stage::form::FormManagerBase::GetInstance();
  // False also stands for a missing manager or a null form; only past these checks does the
  // manager's own answer come back.
  if (manager == nullptr || form == nullptr || manager->GetCurrentForm() == form) return false;
  return manager->ChangeCurrentForm(form, false);
}

// The talk window is made through the registry by the request's name, so nothing is pushed when no
// maker is registered or the maker returns null. PushAbove is virtual, so a host that overrides it
// receives this window and the sort dialog too.
void ConstructionHost::PushTalk(stage::form::FormBase& below, const String& text) {
  const ScreenRequest request = TalkScreen(text);
  const ScreenRegistry::Maker maker = ScreenRegistry::Find(request.name);
  if (!maker) return;
  if (FormRef talk = maker(request)) PushAbove(below, talk);
}

bool ConstructionHost::PushSortDialog(stage::form::FormBase& below, SortCallback callback) {
  PushAbove(below, SubForm::Create<SubFormSortSub>(std::move(callback)));
  return true;
}

void ConstructionHost::StartRebuild(GameForm& town, const POS& pos, std::shared_ptr<ChipModel> model,
                                    std::shared_ptr<RebuildingData> data) {
  // Set before the call, so the town is already marked as REBUILD when its StartRebuild runs.
  town.replaceType_ = GameForm::REPLACE_TYPE::REBUILD;
  town.StartRebuild(pos, std::move(model), std::move(data));
}

}  // namespace ardel::game
