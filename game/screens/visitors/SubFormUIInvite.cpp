// The invitation banner's fields class (the view's orientation as the
// field its two sizes read), the panel the town screen holds and the maker
// installed over the town's HUD services.
#include "game/screens/visitors/SubFormUIInvite.h"

#include "game/forms/SubForm.h"

namespace ardel::game {

SubFormUIInvite::SubFormUIInvite() : LayoutScreen(layout::kSubFormUIInvite, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormUIInvite;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {IS_TATE, &Self::isScreenTate_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

bool SubFormUIInvite::Update() { return LayoutScreen::Update(); }

// The orientation is read again at every draw, so turning the view
// switches the banner's size on the next one.
void SubFormUIInvite::Draw(Graphics& g) {
  isScreenTate_ = IsScreenTate();
  LayoutScreen::Draw(g);
}

InvitePanel::InvitePanel() : sub_(SubForm::Create<SubFormUIInviteSub>()) {}

std::shared_ptr<TownHudPanel> VisitorTownHud::MakeInvite(GameForm& form) {
  (void)form;
  return std::make_shared<InvitePanel>();
}

void RegisterVisitorScreens() {
  if (!std::dynamic_pointer_cast<VisitorTownHud>(Service<TownHudServices>::Installed())) {
    Service<TownHudServices>::Install(std::make_shared<VisitorTownHud>(Service<TownHudServices>::Installed()));
  }
}

}  // namespace ardel::game
