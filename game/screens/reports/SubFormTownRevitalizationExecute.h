// The start notice of a town revitalization project: a small window with
// the project's picture, "<0>を開始!" in a bordered line and its start text
// typed out with a feed arrow. A tap anywhere presses soft key 2.
#pragma once

#include <cstdint>

#include <functional>
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormTownRevitalizationExecute;
}

class SubFormTownRevitalizationExecute : public LayoutScreen {
 public:
  enum FIELD : int16_t { NAME, TEXT, SEB_ID };
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };

  SubFormTownRevitalizationExecute();

  String townRevitalizationName_ = MyFormBase::LT(u"0");
  String townRevitalizationText_ = MyFormBase::LT(u"0");
  int32_t townRevitalizationSebId_ = 0;
};

// The revitalization start notice's rules: the project's name, start text
// and picture, jingle 57 once, and a tap that completes the typing text,
// then calls the callback and closes with SE 7. It changes no game state.
class TownRevitalization;

class SubFormTownRevitalizationExecuteSub : public SubFormTownRevitalizationExecute {
 public:
  using callback = std::function<void()>;
  static constexpr int32_t kStartText = 4;

  SubFormTownRevitalizationExecuteSub(const TownRevitalization& townRevitalization, callback cb);

  bool Init() override;
  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  void OnFinish() override;
  using SubFormTownRevitalizationExecute::OnFinish;

 private:
  callback callback_;
  bool closing_ = false;
};

}  // namespace ardel::game
