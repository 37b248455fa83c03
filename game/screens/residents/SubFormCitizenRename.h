// The renaming of a resident: the window "名前を付ける" with the resident (or a
// baby's cradle) and a balloon over a veiled background, the family-name
// and given-name buttons (the family name locked for a resident born in the
// town or married), each typed in the text-entry panel, and "決定", which
// writes both names into the resident and tells the opener whether any
// name was entered. Back leaves the resident as it was and tells nothing.
#pragma once

#include <functional>
#include <memory>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;

namespace layout {
extern const Layout kSubFormCitizenRename;
}

class SubFormCitizenRename : public LayoutScreen {
 public:
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, MAX_ID = 2 };
  };
  enum FIELD : int16_t { FAMILY_NAME, LAST_NAME, SEB, HEAD, BODY, TOP, ARM, IS_LOCK, IS_BABY, BALLOON };
  static constexpr KeyID KEY_FAMILY = KeyID::_1, KEY_GIVEN = KeyID::_2, KEY_DECIDE = KeyID::_3;
  static constexpr int32_t TOAST_LOCKED = 33, NAME_LENGTH = 8;

  SubFormCitizenRename();
  bool Init() override;

  String familyName_ = MyFormBase::LT(u"0"), lastName_ = MyFormBase::LT(u"0");
  int32_t citizenHeadImgId_ = 0, citizenArmImgId_ = 0, citizenBodyImgId_ = 0, citizenTop_ = 0, citizenSebId_ = 0;
  bool isFamilyNameLock_ = false, isBaby_ = false;
  // The balloon's line, one of four chosen at random for show.
  String balloonText_;
};

class SubFormCitizenRenameSub : public SubFormCitizenRename {
 public:
  using callback = std::function<void(bool isChange)>;

  SubFormCitizenRenameSub(std::shared_ptr<Citizen> citizen, callback cb);

  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormCitizenRename::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormCitizenRename::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormCitizenRename::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormCitizenRename::OnSelectedScrollList(id), false; }
  // An entry's result: none (the entry left by its back button) changes
  // nothing; any text becomes the name being edited.
  void OnFamilyNameEntered(const String& name);
  void OnGivenNameEntered(const String& name);

  callback callback_;
  std::shared_ptr<Citizen> citizen_;
  bool isChange_ = false;
};

}  // namespace ardel::game
