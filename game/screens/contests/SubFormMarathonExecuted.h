// The race screen's layout: a window titled "コンテスト開催中" with a white
// box in which the rules draw the race (OnDrawBox), and a list of runners
// (head, name and a coloured text each) over it while viewCitizenList_.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/graphics/Image.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::stage::ui {
class Offscreen;
}

namespace ardel::game {

namespace layout {
extern const Layout kSubFormMarathonExecuted;
}

class SubFormMarathonExecuted : public LayoutScreen {
 public:
  enum FIELD : int16_t { CITIZEN_NAME, CITIZEN_HEAD_IMG_ID, TEXT_LIST, TEXT_COLOR_LIST, VIEW_CITIZEN_LIST };
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, MAX_ID = 0 };
  };
  static constexpr int32_t BOX = 4, LIST = 5;
  static constexpr int32_t BOX_WIDTH = 225, BOX_HEIGHT = 119;

  SubFormMarathonExecuted();

  // One entry per runner; the names also give the list's length.
  Array<String> citizenName_;
  Array<int32_t> citizenHeadImgId_;
  Array<String> textList_;
  // 0xRRGGBB per runner.
  Array<int32_t> textColorList_;
  bool viewCitizenList_ = false;

 protected:
  // The race's drawing inside the box, clipped to it: its corner, then the
  // same with the box's size.
  virtual void OnDrawBox(Graphics& g, int32_t x, int32_t y) { (void)g, (void)x, (void)y; }
  virtual void OnDrawBox(const ModelDrawData& data) { (void)data; }
  void OnDrawElement(Graphics& g, ElementState& e) override;
};

// The marathon race: the resident and two rivals run a long course that
// scrolls sideways, with stamina, sweating, a one-time comeback aura,
// random collapses and a sweeper line that retires whoever it overtakes;
// then the contest result, a win only for first place. Nothing in the game
// opens it; it applies no reward, takes no fee and reports to no one.
class Citizen;
class Contest;
class MotionData;

class SubFormMarathonExecutedSub : public SubFormMarathonExecuted {
 public:
  enum class SCENE : int32_t { NONE = -1, READY = 0, GO, START, FINISH, RESULT };
  static constexpr int32_t SCENE_WAIT[5] = {30, 30, 0, 30, 0};
  static constexpr int32_t PLAYER_MAX = 3, GAUGE_W = 180, GAUGE_H = 4;
  static constexpr int32_t DISTANCE = 5994, DEFAULT_SPEED = 13, SPEED_MIN = 4;
  static constexpr int32_t RIVAL_DATA_INDEX = 108;

  struct Player {
    enum class TYPE : int32_t { CITIZEN = 0, RIVAL = 1 };
    enum class AURA : int32_t { NONE = -1, KISHI_KAISEI = 0 };
    static constexpr int32_t AURA_RATE[1] = {50};
    TYPE type_ = TYPE::CITIZEN;
    std::shared_ptr<Citizen> citizen_;
    float x_ = 0, y_ = 0;
    const MotionData* motionData_ = nullptr;
    int32_t frame_ = 0, dir_ = 0;
    float speed_ = 0, stamina_ = 0, staminaMax_ = 0;
    bool isSweating_ = false, isGoal_ = false, isRetired_ = false;
    int32_t addGoal_ = 0;
    float progress_ = 0;
    AURA aura_ = AURA::NONE;
    std::vector<AURA> bkAura_;
    int32_t auraTime_ = 0, auraAddSpeed_ = 0;
    int32_t rank_ = -1;

    void InitMotion(int32_t motionId);
    void Retire();
    bool HasAura() const { return aura_ != AURA::NONE; }
    void ResetAura() { aura_ = AURA::NONE, auraAddSpeed_ = 0; }
    float GetSpeed() const { return speed_ + static_cast<float>(auraAddSpeed_); }
    // The aura's one chance this race (50 %); false while active or once tried.
    bool CheckAura(AURA aura);
  };

  SubFormMarathonExecutedSub(const std::shared_ptr<Contest>& contest, const std::shared_ptr<Citizen>& citizen);
  ~SubFormMarathonExecutedSub() override;

  bool Update() override;
  // Lets the course's layer go, then finishes as every screen does.
  bool Finish() override;
  bool OnTouch(KeyID keyId) override { return SubFormMarathonExecuted::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormMarathonExecuted::OnTouch(keyId), false; }
  // The runners' rows are for show: a tap on one never ends the race.
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  std::shared_ptr<Contest> contest_;
  std::shared_ptr<Citizen> citizen_;
  // The layer the course is drawn into, the race box's size; the box shows
  // it whole.
  std::shared_ptr<stage::ui::Offscreen> courseLayer_;
  float camX_ = 0, camY_ = 0;
  bool isCamMove_ = false;
  SCENE scene_ = SCENE::NONE;
  int32_t sceneWait_ = 0;
  bool viewText_ = false;
  int32_t textX_ = 0;
  String text_;
  int32_t startX_ = 60, goalX_ = 6054;
  float deadX_ = -20;
  int32_t bgW_ = 226, bgH_ = 120;
  std::vector<Player> playerList_;
  int32_t staminaInterval_ = 16;
  float progress_ = 0;
  int32_t rank_ = 1;
  int32_t frame_ = 0;
  // The result opened at the end (kept for its opener's sake).
  std::shared_ptr<stage::form::FormBase> resultScreen_;

 protected:
  void OnDrawBox(const ModelDrawData& data) override;
  // Opens `form` directly above this screen.
  virtual void PushAbove(const std::shared_ptr<stage::form::FormBase>& form) { Push(form); }

 private:
  void CreatePlayer(const std::shared_ptr<Citizen>& citizen, Player::TYPE type, float y);
  void ChangeScene(SCENE scene);
  float GetHighSpeed() const;
  // Counts the wait down; true on the update after it reached 0.
  bool Waited();
  // The layer's passes: the course at the camera (cleared first), nothing
  // static, and the race box's size in full colour, unfiltered.
  bool RenderCourseLayer(Graphics& g, stage::ui::Offscreen& offscreen);
  static void CourseLayout(int32_t& width, int32_t& height, stage::ui::Image::Format& format,
                           stage::ui::Image::Filter& filter);
  void RenderCourse(Graphics& g);
};

}  // namespace ardel::game
