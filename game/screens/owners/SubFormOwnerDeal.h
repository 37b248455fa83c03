// The negotiation with an owner: the window "オーナーと交渉" with a small
// stage (the owner with its balloon and heart, the negotiating resident in
// its pose with its name, three onlookers), the satisfaction gauge with the
// success rate and the gain rising at its end, the balloons of both sides,
// the appeal list of three rows (name, price, gain, the bonus arrow, greyed
// out when refused) with the counter of the appeal while the player
// chooses, and the critical show (turning light, hearts rising by the
// owner, the banner with the resident's personality). A 17-frame timeline
// that the rules drive by its events.
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormOwnerDeal;
}

class SubFormOwnerDeal : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    CITIZEN_HEAD_IMG_ID,
    CITIZEN_ARM_IMG_ID,
    CITIZEN_BODY_IMG_ID,
    OWNER_IMG_ID,
    GREETING_FUKIDASHI,
    VIEW_HEART,
    CITIZEN_DRAW_SEB_ID,
    COMMAND_NAME_LIST,
    COMMAND_COST_LIST,
    COMMAND_ADD_SATISFACTION_LIST,
    CURRENT_SATISFACTION,
    SATISFACTION_GAUGE,
    VIEW_SATISFACTION,
    VIEW_COMMAND_UP_ARW,
    IS_COMMAND_GRAY_OUT,
    APPEAL_NUMBER,
    COMMAND_FUKIDASHI,
    OWNER_FUKIDASHI,
    CITIZEN_NAME,
    CITIZEN_PERSONALITY_NAME,
    CHARA_SEB_ID,
    CHARA_FRAME,
    VIEW_PLUS,
    PLUS_VALUE,
    VIEW_ITEM,
    ITEM_IMG_ID,
    VIEW_CITIZEN
  };
  enum TimeLineEventId : int32_t {
    NONE_ID = -1,
    p1 = 0,
    p2 = 1,
    p3 = 2,
    p4 = 3,
    p5 = 4,
    p6 = 5,
    p7 = 6,
    p8 = 7,
    p9 = 8,
    branch = 9,
    command_end = 10,
    normal = 11,
    normal_end = 12,
    critical = 13,
    critical_end = 14,
    MAX_ID = 15
  };
  static constexpr int32_t kList = 102, kGauge = 121, kResident = 48, kLight = 133;

  SubFormOwnerDeal();
  bool Update() override;

  // The key focus is reset before the typed event runs.
  void OnTimeLineEvent(int32_t eventId) override {
    ResetKeyFocus(true);
    LayoutScreen::OnTimeLineEvent(eventId);
  }

  int32_t citizenHeadImgId_ = -1, citizenArmImgId_ = -1, citizenBodyImgId_ = -1;
  int32_t ownerImgId_ = -1;
  String greetingFukidashi_ = MyFormBase::LT(u"0");
  bool viewHeart_ = false;
  // The resident's waiting sprite, and the sprite of the pose shown.
  int32_t citizenSebId_ = -1;
  int32_t citizenDrawSebId_ = -1;
  Array<String> commandNameList_ = Array<String>(0);
  Array<String> commandCostList_ = Array<String>(0);
  // Price colours per row (0xRRGGBB); the prices carry them as markup.
  Array<int32_t> commandCostColorList_ = Array<int32_t>(0);
  Array<int32_t> commandAddSatisfactionList_ = Array<int32_t>(0);
  int32_t currentSatisfaction_ = 0;
  int32_t satisfactionMax_ = 100;
  float satisfactionGauge_ = 0;
  bool viewSatisfaction_ = false;
  Array<bool> viewCommandUpArw_ = Array<bool>(0);
  Array<bool> isCommandGrayOut_ = Array<bool>(0);
  int32_t commandCount_ = 0;
  String commandFukidashi_ = MyFormBase::LT(u"0");
  String ownerFukidashi_ = MyFormBase::LT(u"0");
  String citizenName_ = MyFormBase::LT(u"0");
  String citizenPersonalityName_ = MyFormBase::LT(u"0");
  int32_t charaSebId_ = -1, charaFrame_ = 0;
  // The gain rising at the gauge's end, and the picture the resident
  // carries in its pose (none: not carrying).
  bool viewPlus_ = false;
  int32_t plusValue_ = 0;
  bool viewItem_ = false;
  int32_t itemImgId_ = -1;
  bool viewCitizen_ = true;
  // The critical's light, turning 5 degrees an update.
  int32_t rotRate133_ = 292;

 protected:
  // The gauge in thousandths and the appeal's number, worked out from the
  // fields before they are drawn.
  int32_t gaugePermille_ = 0;
  int32_t appealNumber_ = 1;
  void OnDrawData(Graphics& g, ElementState& e) override;
};

}  // namespace ardel::game
