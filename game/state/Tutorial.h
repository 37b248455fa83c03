// Tutorial hints: each step starts when its start condition holds and its
// end condition does not, runs until its end condition holds, and is then
// done for good; one step runs at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "game/data/EventTables.h"
#include "game/state/BaseGame.h"

namespace ardel::stage::ui {
class Graphics;
}  // namespace ardel::stage::ui

namespace ardel::game {

#define ARDEL_TUTORIAL_SAVED_FIELDS(X)                     \
  X(public, std::shared_ptr<TutorialData>, data_, nullptr) \
  X(public, bool, comp_, false)                            \
  X(public, bool, running_, false)

class Tutorial : public BaseGame {
  ARDEL_FIELDS(Tutorial, ARDEL_TUTORIAL_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Tutorial)

  void Init(std::shared_ptr<TutorialData> data) { data_ = std::move(data); }
  // The first step that runs and is not completed, or nullptr.
  static Tutorial* GetRunningTutorial();
  // Once per displayed frame: every step's update, in list order.
  static void Update();
  // The running step's hint in its frame at (x, y), standing on y with
  // anchor 64 (bottom); false, drawing nothing, when no step runs.
  static bool Draw(stage::ui::Graphics& g, int32_t x, int32_t y, int32_t anchor);
  // The frame's size: that of the hint frame sprite of the game pack.
  static int32_t GetWidth();
  static int32_t GetHeight();

 private:
  void _update();
};

}  // namespace ardel::game
