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
#pragma once

#include <array>
#include <memory>

#include "game/screens/owners/SubFormOwnerDeal.h"

namespace ardel::game {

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
