// The rename of one building: its model standing on its ground, a button
// showing the building's own name that opens the text-input panel, and
// "決定", which writes the shown name into the building, reports whether a
// name was entered and closes. "戻る" closes without writing or reporting.
#pragma once

#include <functional>
#include <memory>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class ChipModelData;
class MapBuilding;

namespace layout {
extern const Layout kSubFormChipModelRename;
}

class SubFormChipModelRename : public LayoutScreen {
 public:
  enum FIELD : int16_t { MODEL_SEB_ID, MODEL_IMG_ID, MODEL_NAME };
  static constexpr KeyID KEY_NAME = KeyID::_1, KEY_DECIDE = KeyID::_3;
  SubFormChipModelRename();
  bool Init() override;

  int32_t modelSebId_ = -1, modelImgId_ = -1;
  String modelName_;
  float modelScale_ = 1;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormChipModelRenameSub : public SubFormChipModelRename {
 public:
  using callback = std::function<void(bool isChange)>;
  SubFormChipModelRenameSub(std::shared_ptr<MapBuilding> building, callback cb);

  bool Update() override { return SubFormChipModelRename::Update(), true; }
  bool OnClick(KeyID keyId) override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  void OnDrawBackGround(const ModelDrawData& d) override;
  // The text-input panel's answer: a text (none when it was backed out of).
  void OnNameEntered(const String& name);

  std::shared_ptr<MapBuilding> building_;
  callback callback_;
  bool isChange_ = false;
  const ChipModelData* groundModel_ = nullptr;
  int32_t modelSize_ = 0;
};

}  // namespace ardel::game
