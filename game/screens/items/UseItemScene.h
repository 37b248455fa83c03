// What the two item use screens (on a building type and on a resident)
// share: the item's icon dropping onto the scene, the sparkles flashing
// over it, the value bar's figure counting up from before to after with
// the difference floating above it, and the settling: once the timeline
// reaches its end a tap or the select key closes the screen, and while
// either is held the scene runs four steps a frame.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/base/Array.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class UseItemScene : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, settled = 2, end = 3, MAX_ID = 4 };
  enum HOOK : int16_t { ICON_DROP, SPARKLES, PLUS_VALUE_HOOK };
  // The icon falls for 20 updates; five sparkles of 10 updates each.
  static constexpr int32_t DROP_LIFE = 20, SPARKLE_LIFE = 10, SPARKLE_COUNT = 5;

  // The dropping icon (its age; none before it is emitted or once gone,
  // emitted at most once) and the sparkles (start point and age).
  struct Sparkle {
    int32_t x = 0, y = 0, age = 0;
  };
  std::optional<int32_t> dropAge_;
  bool dropEmitted_ = false;
  std::vector<Sparkle> sparkles_;
  int32_t sparkleCounter_ = 0, sparklesEmitted_ = 0;
  int32_t itemIcon_ = 0;

  // The figures before (column 0) and after (column 1), a row each; the
  // count-up between them once the item has acted.
  Array<Array<int32_t>> values_;
  std::unique_ptr<RuDoviRediro::LibPreview::Variator> variator_;
  bool isTouch_ = false, isFixed_ = false, canExit_ = false, canButtonExit_ = false;
  bool applied_ = false;

  bool OnTouchEvent(stage::surface::TouchEvent& e) override;
  bool OnTouch(KeyID keyId) override;
  using LayoutScreen::OnTouch;

 protected:
  // `dropUid` and `sparklesUid` are the layout's two emitter hooks.
  UseItemScene(const layout::Layout& layout, int32_t dropUid, int32_t sparklesUid);

  // The two emitters age their particles each layout update (nothing moves
  // while the screen fades in or out; an emitter not shown drops them).
  void UpdateAnimation() override;
  // Draws the drop and the sparkles; the value hook goes to OnDrawPlusValue.
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
  virtual void OnDrawPlusValue(Graphics& g, int32_t x, int32_t y);

  // The count-up from the figures before to after, when they differ;
  // false when there is nothing to count.
  bool StartCountUp();
  // One step of the count-up: the figures now, none when it is not running.
  const std::vector<int32_t>* StepCountUp();

  // The scene's steps this frame: 0 once the select key has closed it, 4
  // while the key or a touch is held, 1 otherwise.
  int32_t SettleSteps();

 private:
  void Close(bool isButton);
  int32_t dropUid_, sparklesUid_;
};

}  // namespace ardel::game
