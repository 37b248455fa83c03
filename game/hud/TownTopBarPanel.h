// The top bar as the town screen holds it: updated once a logic pass, drawn
// last. Its layout screen stays readable, so that what the bar drew this
// frame (its texts and their boxes) can be looked at where it was drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/hud/SubFormMainTopBar.h"
#include "game/town/services/TownHudServices.h"

namespace ardel::game {

class TownTopBarPanel : public TownTopBar {
 public:
  TownTopBarPanel() : bar_(std::make_shared<SubFormMainTopBarSub>()) { bar_->Init(); }
  void Update() override { bar_->Update(); }
  void Draw(stage::ui::Graphics& g) override { bar_->Draw(g); }
  int32_t GetHeight3() const override { return bar_->GetHeight(); }
  int32_t DrawnBottom(int32_t left, int32_t right) const override { return bar_->DrawnBottom(left, right); }
  bool IsFavoriteLineShown() const override { return bar_->viewFavoriteMedal_; }
  std::vector<std::shared_ptr<stage::ui::Image>> Pictures() const override { return bar_->SpritePictures(); }
  const SubFormMainTopBarSub& Bar() const { return *bar_; }

 private:
  std::shared_ptr<SubFormMainTopBarSub> bar_;
};

}  // namespace ardel::game
