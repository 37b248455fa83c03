// The invitation banner: while the town waits for the player to choose the
// cell a visitor is invited to, one sentence along the bottom of the town
// view says so (240 x 40 in a portrait view, 240 x 26 in a landscape one).
// The town screen holds it as a panel, never on the form stack; it takes no
// input and reports nothing. VisitorTownHud makes it for the town's
// invitation state and passes every other panel on.
#pragma once

#include <memory>

#include "game/forms/layout/LayoutScreen.h"
#include "game/town/services/TownHudServices.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormUIInvite;
}

class SubFormUIInvite : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t { IS_TATE };
  SubFormUIInvite();
  bool Update() override;
  void Draw(Graphics& g) override;
};

class SubFormUIInviteSub : public SubFormUIInvite {
 public:
  SubFormUIInviteSub() = default;
  bool Update() override { return SubFormUIInvite::Update(), true; }
  bool OnTouch(KeyID keyId) override { return SubFormUIInvite::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormUIInvite::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormUIInvite::OnSelectedScrollList(id), false; }
};

// The banner behind the town's panel interface.
class InvitePanel : public TownHudPanel {
 public:
  InvitePanel();
  void Update() override { sub_->Update(); }
  void Draw(stage::ui::Graphics& g) override { sub_->Draw(g); }
  SubFormUIInviteSub& Sub() { return *sub_; }

 private:
  std::shared_ptr<SubFormUIInviteSub> sub_;
};

// Makes the invitation banner and passes every other panel to `next`.
class VisitorTownHud : public TownHudChain {
 public:
  using TownHudChain::TownHudChain;
  std::shared_ptr<TownHudPanel> MakeInvite(GameForm& form) override;
};

// Installs the visitors' town panels over the installed HUD services.
void RegisterVisitorScreens();

}  // namespace ardel::game
