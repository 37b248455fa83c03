// The town screen's top bar and bottom panel as it holds them. Their layout
// screens stay readable, so that what they drew this frame (their texts and
// their boxes) can be looked at where it was drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/hud/SubFormMainBtmBar.h"
#include "game/hud/SubFormMainTopBar.h"
#include "game/town/services/TownHudServices.h"

namespace ardel::game {

// The top bar: updated once a logic pass, drawn last.
class TownTopBarPanel : public TownTopBar {
 public:
  TownTopBarPanel() : bar_(std::make_shared<SubFormMainTopBarSub>()) { bar_->Init(); }
  void Update() override { bar_->Update(); }
  void Draw(stage::ui::Graphics& g) override { bar_->Draw(g); }
  int32_t GetHeight3() const override { return bar_->GetHeight(); }
  int32_t DrawnBottom(int32_t left, int32_t right) const override { return bar_->DrawnBottom(left, right); }
  bool IsFavoriteLineShown() const override { return bar_->viewFavoriteMedal_; }
  std::optional<Box> FoundItemsBox() const override {
    const auto b = bar_->FoundItemsBox();
    return b ? std::optional<Box>(Box{b->left, b->top, b->right, b->bottom}) : std::nullopt;
  }
  std::vector<std::shared_ptr<stage::ui::Image>> Pictures() const override { return bar_->SpritePictures(); }
  const SubFormMainTopBarSub& Bar() const { return *bar_; }

 private:
  std::shared_ptr<SubFormMainTopBarSub> bar_;
};

// The bottom panel of a building. Its move button changes the town's state,
// which drops the panel inside its own update: the update keeps it alive
// to its end.
class TownBottomBarPanel : public TownBottomBar, public std::enable_shared_from_this<TownBottomBarPanel> {
 public:
  TownBottomBarPanel(GameForm& form, Map& map, const POS& pos)
      : bar_(std::make_shared<SubFormMainBtmBarSub>(form, map, pos)) {}
  void Update() override {
    const auto self = shared_from_this();
    const auto bar = bar_;
    bar->Update();
  }
  void Draw(stage::ui::Graphics& g) override { bar_->Draw(g); }
  POS GetPos() const override { return bar_->GetPos(); }
  int32_t GetBarHeight() const override { return bar_->GetHeight(); }
  int32_t DrawnTop() const override { return bar_->DrawnTop(); }
  const std::shared_ptr<SubFormMainBtmBarSub>& Bar() const { return bar_; }

 private:
  std::shared_ptr<SubFormMainBtmBarSub> bar_;
};

}  // namespace ardel::game
