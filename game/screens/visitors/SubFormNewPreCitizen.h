// The announcement that a new resident candidate has been found:
// "新しい住民になってくれるかも!?". The normal form is a scene in which a town
// character asks "お願いします!" and the candidate, with its number, answers
// "行ってみようかな"; the event form is a card with the candidate as a
// silhouette and its number. It runs 50 frames, waits five seconds on frame
// 48, where the back label and a tap anywhere close it, and closes itself
// on frame 49. SubFormNewPreCitizenSub fills it from the candidate, plays
// the jingle and closes it on the select key once it may be closed.
#pragma once

#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class PreCitizen;

namespace layout {
extern const Layout kSubFormNewPreCitizen;
}

class SubFormNewPreCitizen : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, MAX_ID = 1 };
  enum FIELD : int16_t { IS_EVENT_FORM, IS_NORMAL_FORM, SEB, HEAD, BODY, ARM, NUMBER };

  SubFormNewPreCitizen();
  // Shows one form's rows: the event form's card or the normal scene.
  void SetEventForm(bool isEventForm);

  bool isEventForm_ = false;
  int32_t citizenSebId_ = 0;
  int32_t citizenHeadImgId_ = 0, citizenBodyImgId_ = 0, citizenArmImgId_ = 0;
  int32_t citizenNumber_ = 0;

 private:
  // The opposite of isEventForm_, for the scene's rows.
  bool isNormalForm_ = true;
};

class SubFormNewPreCitizenSub : public SubFormNewPreCitizen {
 public:
  SubFormNewPreCitizenSub(const PreCitizen& preCitizen, bool isEventForm);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormNewPreCitizen::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormNewPreCitizen::OnSelectedScrollList(id), false; }

  // The candidate's popularity condition (kept, not shown).
  int32_t condPopular_ = 0;
};

// Registers "SubFormNewPreCitizenSub": {the resident type's id, 1 for the
// event form}; nothing opens for a type the town keeps no candidate of.
void RegisterNewPreCitizenScreens();

}  // namespace ardel::game
