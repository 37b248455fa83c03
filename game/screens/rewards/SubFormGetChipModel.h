// The building-type notice: the type granted as a small model bobbing on
// its ground inside a framed scene that grows open, two clapping figures,
// the line "<0>を獲得" and "建築してみましょう！", over a curtain while it
// is the top form. SubFormGetChipModelSub adds the buildings to the type's
// stock when it is made; the notice then only shows them and closes on a
// tap, the back key or the select key.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class ChipModel;
class ChipModelData;

namespace layout {
extern const Layout kSubFormGetChipModel;
}

class SubFormGetChipModel : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t { CHIP_MODEL_SEB_ID, CHIP_MODEL_IMG_ID, CHIP_MODEL_NAME, CURTAIN };
  enum HOOK : int16_t { GROUND = 1 };

  SubFormGetChipModel();

  int32_t chipModelSebId_ = -1;
  int32_t chipModelImgId_ = -1;
  String chipModelName_ = MyFormBase::LT(u"0");
  float chipModelScale_ = 1.0f;
  float chipModelPosition_ = 0;
  float groundPosition_ = 0;
  // The curtain shows while the notice is the top form.
  bool isTop_ = false;
  // The light rays' angle in degrees: 2 more every update, unwrapped.
  int32_t rotRate22_ = 129;

  bool Update() override;
  void Draw(Graphics& g) override;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormGetChipModelSub : public SubFormGetChipModel {
 public:
  // `num` buildings of the type: marked found, its stock (when stocked)
  // within 0..99.
  SubFormGetChipModelSub(std::shared_ptr<ChipModel> chipModel, int32_t num);

  // One step of the model's bobbing.
  void UpdatePosition();
  // Closes the notice.
  void ClickEvent() { Pop(false); }

  bool Update() override;
  bool OnTouch(KeyID keyId) override { return SubFormGetChipModel::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormGetChipModel::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  static constexpr std::array<int32_t, 4> SizePositions = {64, 80, 80, 80};

  std::shared_ptr<ChipModel> chipModel_;
  const ChipModelData* groundModel_ = nullptr;
  int32_t num_ = 0;
  int32_t sizeIndex_ = 0;
  int32_t positionFrame_ = 0;

 protected:
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
};

// Registers the building-type notice's maker under "SubFormGetChipModelSub"
// (the game state's requests {type id, number}).
void RegisterChipModelRewardScreen();

}  // namespace ardel::game
