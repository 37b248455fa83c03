// How people move and speak: motions, confession scenes and motions, scripted
// conversations, balloon text sets and the messages of the yes/no screen.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/BaseData.h"
#include "game/data/EnumData.h"

namespace ardel::game {

class CitizenPersonaliryData;

// "Motion.txt": one motion of a person; compacted at start-up.
// clang-format off
#define ARDEL_MOTION_FIELDS(X)                                                                               \
  MD_S(X, res_) MD_I(X, childSeb_) MD_I(X, adultSeb_) MD_I(X, agedSeb_) MD_IA(X, manImgIdList_)              \
  MD_IA(X, womanImgIdList_) MD_I(X, replaceLayer_) MD_I(X, replaceProductDataId_) MD_I(X, dir_) MD_IA(X, layer_) \
  MD_I(X, refLayer_) MD_I(X, refLayerAura_) MD_F(X, isRoop_) MD_F(X, isHouseMotion_) MD_F(X, isParkMotion_)  \
  MD_I(X, fukidashiId_)
// clang-format on
class MotionData : public RecordOf<MotionData> {
  ARDEL_RECORD_FIELDS(MotionData, ARDEL_MOTION_FIELDS)
  struct ID {
    enum : int32_t {
      NONE = -1,
      WALK = 0,
      WALK_BRING = 1,
      WAIT = 2,
      WAIT_BRING = 3,
      SLEEP = 4,
      BABY = 5,
      TOURIST_WALK = 6,
      TOURIST_WAIT = 7,
      HAPPY = 8,
      GET_MONEY = 9,
      BORN = 10,
      EAT = 11,
      GET_PET = 12,
      SIT_DOWN_2 = 13,
      LOVE = 14,
      NEW_FRIEND = 15,
      FEELING_DOWN = 16,
      FIRST_VISIT = 17,
      DISAPPEAR = 18,
      HANDS_UP = 19,
      SICK = 20,
      PHONE_CALLING = 21,
      RUN = 22,
      SPRAWL = 23,
      READ_LETTER = 24,
      JERSEY_WAIT = 25,
      RESEARCH = 26,
      UMBRELLA_WALK = 27,
    };
  };
  struct DIR {
    enum : int32_t { WAY_2 = 0, WAY_4 = 1 };
  };
  struct MOTION_ID {
    enum : int32_t { SHADOW = 0, BODY = 1, ARM = 2, HEAD = 3 };
  };
  // Where the balloon and the aura sit relative to their anchor parts.
  static constexpr int32_t FUKIDASHI_OFFSET_X = 18, FUKIDASHI_OFFSET_Y = 32;
  static constexpr int32_t AURA_OFFSET_X = 18, AURA_OFFSET_Y = 34;

  // The first record with that id; none: error.
  static MotionData& GetData(int32_t id);
  void NewGame() override;

  int32_t GetSebId(int32_t age) const;
  // The sprite for a walker facing dir (0 up, 1 right, 2 down, 3 left).
  int32_t GetSebId(int32_t age, int32_t dir) const;
  // The frame count of the chosen sprite in the people's resource pack.
  static int32_t GetMaxFrame(int32_t id, int32_t age);
  // The frame a walker's counter f selects in an animation of n frames.
  int32_t GetFrame(int32_t f, int32_t n) const;
  int32_t GetImdId(int32_t layer, int32_t gender) const;
  bool IsDir(int32_t dir) const { return dir_ == dir; }
  static std::vector<int32_t> GetHouseMotion();
  static std::vector<int32_t> GetParkMotion();
  // One id of GetHouseMotion (or GetParkMotion) picked by one draw, counted
  // in place without the list; -1 and no draw when there is none.
  static int32_t RandomHouseMotion() { return RandomMotion(&MotionData::isHouseMotion_); }
  static int32_t RandomParkMotion() { return RandomMotion(&MotionData::isParkMotion_); }
  bool HasFukidashi() const { return fukidashiId_ != -1; }

 private:
  static int32_t RandomMotion(bool MotionData::*kind);
};

// "ProposeScene.txt": a place or way of confessing.
// clang-format off
#define ARDEL_PROPOSE_SCENE_FIELDS(X) \
  MD_S(X, name_) MD_I(X, type_) MD_S(X, res_) MD_I(X, imgId_) MD_I(X, cost_) MD_I(X, successRate_)
// clang-format on
class ProposeSceneData : public RecordOf<ProposeSceneData> {
  ARDEL_RECORD_FIELDS(ProposeSceneData, ARDEL_PROPOSE_SCENE_FIELDS)
  struct TYPE {
    enum : int32_t { DIRECT = 0, SNS = 1 };
  };
  static ProposeSceneData& GetData(int32_t id);
};

// "ProposeMotion.txt": a confession motion.
// clang-format off
#define ARDEL_PROPOSE_MOTION_FIELDS(X)                                                                        \
  MD_I(X, motionDataId_) MD_S(X, name_) MD_S(X, fukidashi_) MD_SA(X, answerFukidashi_) MD_I(X, costPointId_) \
  MD_I(X, costPointValue_) MD_I(X, successRate_) MD_G(X, PersonalityGroup, group_) MD_I(X, groupRate_)
// clang-format on
class ProposeMotionData : public RecordOf<ProposeMotionData> {
  ARDEL_RECORD_FIELDS(ProposeMotionData, ARDEL_PROPOSE_MOTION_FIELDS)
  struct ID {
    enum : int32_t { NONE = -1, DEFAULT = 0 };
  };
  static ProposeMotionData& GetData(int32_t id);
  // groupRate_ for a resident whose personality is in group_; 100 otherwise
  // (also without a personality).
  int32_t GetPersonalityRate(const CitizenPersonaliryData* personality) const;
};

// "Talk.txt": a scripted conversation; compacted at start-up.
// clang-format off
#define ARDEL_TALK_FIELDS(X)                                                                                  \
  MD_I(X, type_) MD_I(X, humanId_) MD_S(X, res2_) MD_I(X, charaSeb_) MD_S(X, res_) MD_I(X, jingleId_)        \
  MD_F(X, viewIntro_) MD_S(X, word_) MD_SA(X, text_)
// clang-format on
class TalkData : public RecordOf<TalkData> {
  ARDEL_RECORD_FIELDS(TalkData, ARDEL_TALK_FIELDS)
  struct TYPE {
    enum : int32_t { CITIZEN = 0, CHARACTER = 1 };
  };
  static constexpr int32_t DEFAULT_CHARA_SEB = 56;
  static constexpr int32_t DEFAULT_INTRO_JINGLE = 51;
  static TalkData& GetData(int32_t id);
  void NewGame() override;
  int32_t GetCharaSeb() const { return charaSeb_ < 0 ? DEFAULT_CHARA_SEB : charaSeb_; }
  bool HasWord() const { return !(word_ == u"-1"); }
};

// "Fukidashi.txt": a set of balloon texts; compacted at start-up.
#define ARDEL_FUKIDASHI_FIELDS(X) MD_SA(X, textList_)
class FukidashiData : public RecordOf<FukidashiData> {
  ARDEL_RECORD_FIELDS(FukidashiData, ARDEL_FUKIDASHI_FIELDS)
  struct ID {
    enum : int32_t {
      NONE = -1,
      SatisfactionMax = 0,
      NoneWay,
      GoToHome,
      AfterMeal,
      StayHome,
      StartWork,
      Aura,
      Recruit_Success,
      Recruit_Failed,
      PrevHouse,
      PrevHouseNG,
      PrevHouseOK,
      Rush,
      TalkA1,
      TalkB1,
      Sick,
      Tired,
      LeaveTown,
      ParkA1,
      ParkB1,
      ParkA2,
      ParkB2,
      PhoneA1,
      PhoneB1,
      PhoneA2,
      PhoneB2,
      GoingOut,
      GoToWork,
      GoRecruit,
      Post,
      Tour_Ret_Bad,
      Tour_Ret_Good,
      Invite,
      Invite_Ret_OK,
      Invite_Ret_NG,
      MatchingFailed,
      Sleep,
      NoMoney,
      NoJob,
      WantPropose,
      Evening,
      Bad_Weather,
      Leave_Happy,
      Leave_Adult,
      Leave_Child,
      Deal_Success,
      Deal_Failed,
      Deal_PreResult,
      Contest_Judge,
      Work_Failed,
      Born_Baby_Failed,
      COUNT,
    };
  };
  static FukidashiData& GetData(int32_t id);
  void NewGame() override;
  // A random non-empty text of the set; empty for -1 (the table is not
  // touched) and for a set without texts.
  static String GetRandText(int32_t id);
  // The same draw, answering the table's own text (none: no text).
  static const String* RandText(int32_t id);
  // The units of the longest text of every set.
  static size_t LongestTextLength();
};

// "Dialog.txt": messages of the common yes/no screen (ids 0..10).
#define ARDEL_DIALOG_FIELDS(X) MD_F(X, warnSe_) MD_S(X, text_)
class DialogData : public RecordOf<DialogData> {
  ARDEL_RECORD_FIELDS(DialogData, ARDEL_DIALOG_FIELDS)
  struct ID {
    enum : int32_t { _0 = 0, _1, _2, _3, _4, _5, _6, _7, _8, _9, _10, COUNT };
  };
  static DialogData& GetData(int32_t id);
};

}  // namespace ardel::game
