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

#include <array>
#include <memory>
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
    CITIZEN_TOP,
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

  int32_t citizenHeadImgId_ = -1, citizenArmImgId_ = -1, citizenBodyImgId_ = -1, citizenTop_ = 0;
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

// The negotiation's rules. Three appeals (introduce the town, a party
// trick, present the plan) are paid with points or money at a price that
// grows with every appeal made, halved when the resident's personality
// group is the owner's; each raises the satisfaction by a gain that loses a
// fifth of its base with every earlier use of that appeal, grows by half
// for a matching personality (the party trick: a matching hobby), doubles
// on a critical hit (a chance by the resident's personality, divided by the
// criticals so far) and is capped at 50. A full gauge, or the early end
// confirmed by the yes / no dialog, draws the decision (success below the
// satisfaction) and hands over to the roulette, the result and, on success,
// the building-type notice: the owner is found and its type granted and
// the mission completed; a failure keeps half the satisfaction for the next
// negotiation and resets the mission. Holding SELECT or the screen runs
// four steps a frame except while the list waits.
class Citizen;
class Mission;
class Owner;

class SubFormOwnerDealSub : public SubFormOwnerDeal {
 public:
  struct Command {
    String name_;
    int32_t costType_ = 0;
    int32_t cost_ = 0;
    int32_t addSatisfaction_ = 0;
    int32_t count_ = 0;
  };
  static constexpr int32_t COMMAND_INTRODUCE = 0, COMMAND_TRICK = 1, COMMAND_PLAN = 2, COMMAND_NUM = 3;
  static constexpr int32_t MOVE_SPAN = 16, FIX_SPAN = 8, TOTAL_SPAN = 24, FADE_SPAN = 5;
  static constexpr int32_t OWNER_DEAL_INITIAL_BONUS = 5, OWNER_DEAL_SATISFACTION_MAX = 100;
  static constexpr int32_t OWNER_DEAL_COMMAND_VALUE_MAX = 50, OWNER_DEAL_PERSONALITY_MATCH_COST_RATE = 50;
  static constexpr int32_t OWNER_DEAL_PERSONALITY_MATCH_HEART_RATE = 50, OWNER_DEAL_HOBBY_MATCH_HEART_RATE = 50;
  static constexpr int32_t OWNER_DEAL_CRITICAL_HEART_RATE = 100, OWNER_DEAL_CARRY_RATE = 50;
  static constexpr std::array<int32_t, COMMAND_NUM> OWNER_DEAL_COMMAND_VALUE = {20, 20, 20};
  static constexpr std::array<int32_t, COMMAND_NUM> PROPERTY_TYPES = {1, 2, 0};  // PTS1, PTS2, MONEY
  static constexpr int32_t TOAST_NO_HOBBY = 35, TOAST_SPENT = 10, TOAST_SHORT = 3;
  static constexpr int32_t EVENT_PERSONALITY_MATCH = 15, DIALOG_END_EARLY = 1;

  // `mission` may be null.
  SubFormOwnerDealSub(Owner& owner, Mission* mission, std::shared_ptr<Citizen> citizen);

  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormOwnerDeal::OnTouch(keyId), false; }
  bool OnTouchEvent(stage::surface::TouchEvent& e) override;
  // The back key with no back caption shown: the early end's question at
  // any time; taken either way, so that it never asks to quit.
  bool ProcessBackKey() override;

  void InitCommandList();
  void AddSatisfaction(int32_t value, bool viewHeart, int32_t delay);
  void UpdateSatisfaction();
  void ExecuteResult();
  void AcceptResult(bool failed);

  Owner* owner_ = nullptr;
  Mission* mission_ = nullptr;
  std::shared_ptr<Citizen> citizen_;
  int32_t humanFrame_ = 0;
  int32_t satisfaction_ = 0;
  int32_t prevSatisfaction_ = 0, nextSatisfaction_ = 0;
  int32_t satisfactionCount_ = 0;
  bool isTouch_ = false;
  bool cantFastForward_ = false;
  bool canButtonExit_ = false;
  std::array<Command, COMMAND_NUM> commandList_{};
  int32_t selectCommandId_ = 0;
  bool checkCitizenPersonality_ = false;
  bool hasSameHobby_ = false;
  bool isInCriticalEvent_ = false;
  int32_t criticalCount_ = 0;
  bool viewHobbyMotion_ = false, viewGiftMotion_ = false, viewMoneyMotion_ = false;
  // The decision drawn by the last ExecuteResult (-1 before).
  int32_t decisionValue_ = -1;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  void OnDrawData(Graphics& g, ElementState& e) override;

 private:
  // The gain number's element.
  static constexpr int32_t PLUS = 129;
  void Step();
  void CriticalRoll();
  void UpdatePose();
  bool PersonalityMatches() const;
  bool HasHobby() const;
  // The price of command `id` now: its cost times the appeals made + 1.
  int64_t Price(int32_t id) const;
  // Asks whether to end early (SE 64 and the yes / no dialog).
  void AskEarlyEnd();
  // Pushes `form` just above this screen.
  void PushAboveThis(const std::shared_ptr<stage::form::FormBase>& form);
};

}  // namespace ardel::game
