// What many game screens share around building previews and item effects:
// fitting a building type into a picture box, the block of ground under a
// preview, the count-up labels (Variator) that show how values changed, and
// the held state of a screen key.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {
class Graphics;
}
namespace ardel::stage::surface {
class TouchEvent;
}

namespace ardel::game {
class ChipModelData;
}

namespace ardel::RuDoviRediro {

class LibPreview {
 public:
  using Graphics = stage::ui::Graphics;

  // The scale that fits a building of `typeSize` (clamped to 0..3; 48 x
  // (size + 1) pixels wide at scale 1) into `boxWidth`, in hundredths, at
  // most `maxScaleRatio` when that is above 0.
  static float GetBuildingScale(int32_t typeSize, int32_t boxWidth, int32_t maxScaleRatio = 0);
  // size x size ground tiles as an isometric diamond: frame 0 of the
  // preview animation `previewSeb` of the building-chip pack with the
  // picture `firstImage` on all layers; nothing when either is negative or
  // there is no pack.
  static void DrawGround(Graphics& g, float basex, float basey, int32_t previewSeb, int32_t firstImage, int32_t size,
                         int32_t bright, float scale);
  // The ground under a building shown on a screen: tiles x tiles of the
  // ground type `ground` (its preview animation and first picture) 13 scaled
  // pixels under the building's point (x, y), at full brightness; nothing
  // without the type or its pictures.
  static void DrawGroundUnder(Graphics& g, int32_t x, int32_t y, const game::ChipModelData* ground, int32_t tiles,
                              float scale);
  // A press of the screen key `keyId` sets the state, a lost touch or a
  // cancel clears it; every other event leaves it.
  static void UpdateTouchState(const stage::surface::TouchEvent& e, int32_t keyId,
                               const std::function<void(bool)>& SetState);

  // The count-up animation of changed values with floating plus and minus
  // labels.
  class Variator {
   public:
    enum OptionFlags : int32_t { None = 0, Yellow = 1 };
    static constexpr int32_t IDLE_SPAN = 10, MOVE_SPAN = 20, FADE_SPAN = 5, FIX_SPAN = 40, TOTAL_SPAN = 70;

    // values: per value {start, end}.
    void Start(const Array<Array<int32_t>>& values, int32_t delay, int32_t seNo, int32_t optionFlags);
    void Update();
    void Fix();
    void Stop();
    // The floating label of value `id` (or of `val` when not 0); false when
    // nothing was drawn.
    bool DrawPlus(Graphics& g, int32_t basex, int32_t basey, int32_t id, int32_t imgId, int32_t val);

    int32_t Count() const { return count_; }
    int32_t PosY() const { return posY_; }
    int32_t Alpha() const { return alpha_; }
    void SetAlpha(int32_t alpha) { alpha_ = alpha; }
    const std::vector<int32_t>& CurrentValues() const { return currentValues_; }
    const std::vector<int32_t>& PlusValues() const { return plusValues_; }
    bool IsPlusVisible() const { return visible_; }
    int32_t ValueLength() const { return static_cast<int32_t>(values_.size()); }
    int32_t TotalSpan() const { return TOTAL_SPAN; }

   private:
    static String LabelText(int32_t value);

    int32_t count_ = 0, posY_ = 0, alpha_ = 0;
    int32_t optionFlags_ = None;
    std::vector<std::array<int32_t, 2>> values_;
    std::vector<int32_t> currentValues_, plusValues_;
    // The labels' texts, made when the animation starts.
    std::vector<String> labels_;
    bool visible_ = false;
    int32_t delay_ = 0, seNo_ = -1;
  };
};

}  // namespace ardel::RuDoviRediro
