// The revitalization start notice's fields class: its fields bound to
// the layout.
#include "game/screens/reports/SubFormTownRevitalizationExecute.h"
#include <utility>
#include "game/data/OwnerTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/TownRevitalization.h"

namespace ardel::game {

// Tells the player that a town revitalization project has started, and closes after the text has
// been shown in full. This constructor ties the layout's fields to members, which the Sub
// constructor then fills from the project's data. A back press first completes the typing text;
// the next one runs the callback and pops the screen. The jingle begins on the first update and is
// stopped in OnFinish.
SubFormTownRevitalizationExecute::SubFormTownRevitalizationExecute()
    : LayoutScreen(layout::kSubFormTownRevitalizationExecute) {
  using Self = SubFormTownRevitalizationExecute;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NAME, &Self::townRevitalizationName_},
      {TEXT, &Self::townRevitalizationText_},
      {SEB_ID, &Self::townRevitalizationSebId_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The revitalization start notice's rules.
SubFormTownRevitalizationExecuteSub::SubFormTownRevitalizationExecuteSub(const TownRevitalization& townRevitalization,
                                                                         callback cb)
    : callback_(std::move(cb)) {
  // Without data the members keep their starting values, and the notice can still be opened and
  // closed.
  if (const auto& d = townRevitalization.data_) {
    townRevitalizationName_ = d->name_;
    townRevitalizationText_ = d->startText_;
    townRevitalizationSebId_ = d->sebId_;
  }
}

bool SubFormTownRevitalizationExecuteSub::Init() {
  const bool result = SubFormTownRevitalizationExecute::Init();
  // OnTouch below handles the back key itself, as it has to finish the text and run the callback
  // before the screen goes.
  IsCloseBySoftKeyModoru = false;
  return result;
}

bool SubFormTownRevitalizationExecuteSub::Update() {
  if (UpdateCount() == 1) {
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::JingleRevitalStart, 0, 20);
  }
  SubFormTownRevitalizationExecute::Update();
  return true;
}

bool SubFormTownRevitalizationExecuteSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SOFT2 && softId2_ == SOFT::MODORU && !closing_) {
    auto& layout = Elem(kStartText).textLayout;
    // With no text layout there is nothing to wait for, so the first press closes.
    if (!layout || layout->IsEnd()) {
      // Set before the callback runs, so a further press can't call it or pop a second time.
      closing_ = true;
      // An empty std::function throws when called, hence the test.
      if (callback_) callback_();
      ScreenHost::PlaySe(AppData::SeCloseSubForm);
      Pop(false);
    } else {
      layout->Flush();
    }
  }
  SubFormTownRevitalizationExecute::OnTouch(keyId);
  return false;
}

void SubFormTownRevitalizationExecuteSub::OnFinish() {
  if (auto sound = GameSoundServices::Get()) sound->StopJingle();
  SubFormTownRevitalizationExecute::OnFinish();
}

}  // namespace ardel::game
