// The notices that announce a resident's first hobby, pet or vehicle of a
// kind: a window titled "イベント" with a scene, the resident and a
// balloon, the resident's name and a result line, a sparkle and a jingle.
// They change nothing; the people's rules record the discovery before they
// ask for a notice. ResidentNotice holds the rules the three share: the
// jingle on the second update, the close by a tap anywhere or the select
// key once the back label shows, and the resident's figure.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;
class HobbyData;
class ProductData;

namespace layout {
extern const Layout kSubFormGetHobby;
extern const Layout kSubFormGetPet;
extern const Layout kSubFormGetVehicle;
}  // namespace layout

class ResidentNotice : public LayoutScreen {
 public:
  // `backFrame` is the first timeline frame whose right label is the back
  // label; `stopsJingle` whether closing stops the jingle.
  ResidentNotice(const layout::Layout& layout, int32_t backFrame, bool stopsJingle);

  bool Update() override;
  // The tap anywhere (key 0) closes at any time, the select key once the
  // back label shows; anything else stays.
  bool OnTouch(KeyID keyId) override;
  using LayoutScreen::OnTouch;
  void OnFinish() override;
  using LayoutScreen::OnFinish;

  // The resident as the three notices show it, taken once when made.
  String citizenName_ = MyFormBase::LT(u"0");
  int32_t citizenSebId_ = -1, citizenHeadImgId_ = -1, citizenArmImgId_ = -1, citizenBodyImgId_ = -1;
  // Its own top and hair (CitizenData::FigureTint).
  int32_t citizenTop_ = 0;

 protected:
  void SetCitizen(const Citizen& citizen);
  // Plays the close sound and asks to close.
  bool Touch();

 private:
  int32_t backFrame_;
  bool stopsJingle_;
};

class SubFormGetHobby : public ResidentNotice {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, start = 0, MAX_ID = 1 };
  enum FIELD : int16_t { NAME, HOBBY_NAME, SEB, HEAD, ARM, BODY, BALLOON, KIRARIN, PERFORMING, TOP };
  enum HOOK : int16_t { PERFORMANCE = 1 };
  SubFormGetHobby();
  String hobbyName_ = MyFormBase::LT(u"0");
  String fukidashiText_ = MyFormBase::LT(u"0");
  bool viewKirarin_ = false;
  bool isPerforming_ = false;
};

class SubFormGetHobbySub : public SubFormGetHobby {
 public:
  SubFormGetHobbySub(std::shared_ptr<Citizen> citizen, std::shared_ptr<HobbyData> hobbyData);
  std::shared_ptr<Citizen> citizen_;
  std::shared_ptr<HobbyData> hobbyData_;
  int32_t humanFrame_ = 0;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
};

class SubFormGetPet : public ResidentNotice {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t { NAME, PET_NAME, SEB, HEAD, ARM, BODY, PET_IMG, TOP };
  SubFormGetPet();
  int32_t petImgId_ = -1;
  String petName_ = MyFormBase::LT(u"0");
};

class SubFormGetPetSub : public SubFormGetPet {
 public:
  SubFormGetPetSub(const Citizen& citizen, const ProductData& productData);
};

class SubFormGetVehicle : public ResidentNotice {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t { NAME, VEHICLE_NAME, SEB, HEAD, ARM, BODY, VEHICLE_SEB, VEHICLE_IMG, TOP };
  SubFormGetVehicle();
  String vehicleName_ = MyFormBase::LT(u"0");
  int32_t vehicleSebId_ = -1, vehicleImgId_ = -1;

 protected:
  // From frame 23 a touch-down anywhere closes (the other notices take a
  // completed tap from their stop frame).
  void DrawBefore(Graphics& g) override;
};

class SubFormGetVehicleSub : public SubFormGetVehicle {
 public:
  SubFormGetVehicleSub(const Citizen& citizen, const ProductData& productData);
};

// Registers the three notices under "SubFormGetHobbySub", "SubFormGetPetSub"
// and "SubFormGetVehicleSub": requests {hobby or product id} with the
// resident's id as their text.
void RegisterResidentNoticeScreens();

}  // namespace ardel::game
