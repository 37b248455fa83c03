// The new-building celebration's rules: fills the layout from the new
// building type and up to six residents picked at random, steps their
// animation, draws the ground under the building, plays the jingle once and
// closes on a tap or SELECT once the message has finished typing. It changes
// no game state: its opener credits the bonus to every resident.
#pragma once

#include <array>
#include <memory>

#include "game/screens/construction/SubFormNewBuilding.h"

namespace ardel::game {

class ChipModel;
class ChipModelData;

class SubFormNewBuildingSub : public SubFormNewBuilding {
 public:
  explicit SubFormNewBuildingSub(const ChipModel& chipModel);

  // Frames of the first slot's human sprite (the cycle of every counter).
  int32_t GetMotionMaxFrame() const;
  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormNewBuilding::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  std::array<int32_t, SLOTS> frameList_{};
  bool canBack_ = false;
  int32_t sizeIndex_ = 0;
  const ChipModelData* chipModelData_ = nullptr;
  const ChipModelData* groundModel_ = nullptr;

 protected:
  void OnDrawBackGround(const ModelDrawData& d) override;
  using SubFormNewBuilding::OnDrawBackGround;

 private:
  bool MessageDone();
};

}  // namespace ardel::game
