// The confession scene: over a drifting tiled ground, the window with the
// place's picture in which the confessor confesses and the partner answers
// face to face, or, at a place of messages, their exchange on the phone.
// The outcome is drawn from the game's generator as the scene is made; a
// first face-to-face failure offers one retry with a confession motion
// bought on the motion choice, which changes the rate and draws again. At
// its end the scene reports success or failure to its opener and closes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;
class ProposeSceneData;
class ProposeMotionData;

namespace layout {
extern const Layout kSubFormPropose;
}

class SubFormPropose : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t {
    NONE_ID = -1,
    p1 = 0,
    p2 = 1,
    p3 = 2,
    p4 = 3,
    judge_s = 4,
    judge_e = 5,
    success_s = 6,
    success_e = 7,
    failed_s = 8,
    failed_e = 9,
    sns_jdg_s = 10,
    sns_jdg_e = 11,
    sns_failed_s = 12,
    sns_failed_e = 13,
    sns_success_s = 14,
    sns_success_e = 15,
    success_jingle = 16,
    failed_jingle = 17,
    retry = 18,
    sns_retry = 19,
    MAX_ID = 20
  };
  enum FIELD : int16_t {
    HEADS,
    BODIES,
    ARMS,
    SCENE_IMG,
    NAMES,
    FUKIDASHI,
    ANSWER,
    DISMAY,
    REFUSAL,
    ACCEPTANCE,
    SHOWN,
    TINTS
  };
  // What the timeline's frames show, one flag each (SHOWN's entries).
  enum SHOW : int8_t {
    STAND,
    PARTNER,
    PARTNER_ANSWER,
    PARTNER_HAPPY,
    CONFESSOR_FAILED,
    CONFESSOR_HAPPY,
    MOTION,
    LINE,
    DISMAY_LINE,
    ZANNEN,
    PHONE,
    TYPING,
    REFUSED,
    ACCEPTED,
    MESSAGE1,
    MESSAGE2,
    MESSAGE3,
    PAUSE1,
    PAUSE2,
    REFUSAL_LINE,
    ACCEPTANCE_LINE,
    SHOW_MAX
  };
  static constexpr int32_t FRAMES = 25;
  // The person drawn by the rules: the confessor performing the motion.
  static constexpr int16_t HOOK_MOTION = 1;

  SubFormPropose();

  Array<int32_t> citizenHeadImgIdList_ = Array<int32_t>(2), citizenBodyImgIdList_ = Array<int32_t>(2),
                 citizenArmImgIdList_ = Array<int32_t>(2);
  // The two's tops and hair (CitizenData::FigureTint).
  Array<int32_t> citizenTintList_ = Array<int32_t>(2);
  int32_t proposeSceneImgId_ = 0;
  Array<String> citizenName_ = Array<String>(2);
  String fukidashi_, answerFukidashi_;
  // The texts chosen for show when the layout is built.
  String dismay_, refusal_, acceptance_;
  Array<bool> shown_ = Array<bool>(SHOW_MAX);

  // Which elements frame `frame` of the timeline shows.
  static bool ShownAt(int32_t frame, SHOW what);
  // The y of a phone message's sender (uid 16 ... 29) at `frame` (-1: not shown).
  static int32_t MessageY(int32_t frame, int32_t uid);

 protected:
  bool Update() override;
  void OnDrawData(Graphics& g, ElementState& e) override;
  // The flags of the frame now current.
  void ShowFrame();
};

class SubFormProposeSub : public SubFormPropose {
 public:
  // SUCCESS 0 or FAILED 1.
  using Callback = std::function<void(int32_t result)>;
  SubFormProposeSub(int32_t successRate, const ProposeSceneData& scene, std::shared_ptr<Citizen> citizen1,
                    std::shared_ptr<Citizen> citizen2, Callback callback);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormPropose::OnTouch;

  Callback callback_;
  int32_t successRate_ = 0;
  int32_t result_ = 1;
  int32_t motionId_ = 0;
  std::shared_ptr<Citizen> citizens_[2];
  int32_t humanFrame_ = 0;
  bool canNext_ = false;
  int32_t nextFrame_ = -1;
  bool retry_ = false;
  bool isSNS_ = false;
  bool called_ = false;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
  void InitMotion(const ProposeMotionData& motion);
  // The draw against successRate_ (the game's generator).
  void Draw100();
  void Report();

 public:
  // The motion choice's answer: a motion id, or -1 when the player backed out.
  void OnMotionChosen(int32_t id);
};

}  // namespace ardel::game
