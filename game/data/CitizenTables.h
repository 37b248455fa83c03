// The people of the town before any game exists: resident and visitor types,
// levels, parameters, personalities, verdicts, diary texts, name pools,
// schools, foods, hobbies, the named characters and the step lists walkers
// follow inside buildings.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/BaseData.h"

namespace ardel::game {

class CitizenLevelData;

// "Citizen.txt": a type of person. Ids are type x 1000 + position; compacted
// at start-up and indexed per type.
// clang-format off
#define ARDEL_CITIZEN_FIELDS(X)                                                                              \
  MD_I(X, type_) MD_I(X, number_) MD_SA(X, name_) MD_I(X, gender_) MD_I(X, babyPeriod_) MD_I(X, childPeriod_) \
  MD_S(X, res_) MD_IA(X, childImgId_) MD_I(X, adultPeriod_) MD_S(X, res2_) MD_IA(X, adultImgId_)             \
  MD_I(X, agedPeriod_) MD_S(X, res3_) MD_IA(X, agedImgId_) MD_IA(X, headAddPos_) MD_I(X, ciizenLevel_)       \
  MD_I(X, mapId_) MD_IA2(X, termScript_) MD_IA2(X, execScript_) MD_IA2(X, execScript2_) MD_I(X, inviteRange_) \
  MD_I(X, jdgModelClassfication_) MD_I(X, satisfactionMax_) MD_IA(X, jdgValue_) MD_I(X, livingBonus_)        \
  MD_F(X, isFind_) MD_F(X, isLoop_) MD_F(X, isUnique_) MD_F(X, isSpecial_) MD_SA(X, newCitizenTalk_)         \
  MD_SA(X, proposeTalk_) MD_S(X, inviteTalk_) MD_SA(X, inviteFinishTalk_)
// clang-format on
class CitizenData : public RecordOf<CitizenData> {
  ARDEL_RECORD_FIELDS(CitizenData, ARDEL_CITIZEN_FIELDS)
  struct TYPE {
    enum : int32_t { CITIZEN = 0, TOURIST = 1, OTHER = 2, MAX = 3 };
  };
  struct CATEGORY {
    enum : int32_t { NONE = -1, PRE_CITIZEN = 0, INVITE = 1, DEBUG = 2 };
  };
  struct GENDER {
    enum : int32_t { MAN = 0, WOMAN = 1 };
  };
  struct IMG_ID_PARTS {
    enum : int32_t { HEAD = 0, BODY = 1, ARM = 2 };
  };
  struct AGE {
    enum : int32_t { BABY = 0, CHILD = 1, ADULT = 2, AGED = 3, MAX = 4 };
  };
  struct LIVING_COND {
    enum : int32_t { LAND_PRICE = 0, COMFORTABLE_LIVING = 1 };
  };
  static constexpr std::array<const char16_t*, 2> GENDER_TEXT = {u"男", u"女"};
  static constexpr std::array<const char16_t*, 4> AGE_TEXT = {u"幼児", u"子供", u"大人", u"老人"};
  // The picture every part of a baby shows.
  static constexpr int32_t BABY_IMG_ID = 671;
  static constexpr int32_t ID_STEP = 1000;

  using TypeLists = std::array<std::vector<std::shared_ptr<CitizenData>>, TYPE::MAX>;
  static const TypeLists& typeDataList_();
  static CitizenData& GetData(int32_t id);
  static CitizenData* FindData(int32_t id);

  void NewGame() override;

  bool HasDefaultName() const;
  bool IsType(int32_t type) const { return type_ == type; }
  bool IsGender(int32_t gender) const { return gender_ == gender; }
  int32_t GetGender() const { return gender_; }
  int32_t GetImgId(int32_t parts, int32_t age) const;
  // The head, body and arm pictures of a person of this kind at the age.
  void GetFigureImgIds(int32_t age, int32_t& head, int32_t& body, int32_t& arm) const;
  // A resident's own colour of top, the same on every screen and in the
  // town: one of a few, chosen by the resident's id (opaque RGB; 0, the
  // kind's own, for some residents, for no id and for babies). The town's
  // walkers and the screens' figures draw their body and arm pictures' tint
  // planes in it (Graphics::SetTintPlane).
  static int32_t TopTint(const String& citizenId, int32_t age);
  // A resident's own hair, chosen by its id with another mix than its top:
  // an entry of Res::HumanTint::HUMAN_HAIRS (0, the kind's own, for some
  // residents, for no id and for babies), a natural colour for children and
  // adults, a grey or white for the aged.
  static int32_t HairTint(const String& citizenId, int32_t age);
  // Its own trousers, chosen by its id with a third mix: an entry of
  // Res::HumanTint::Bottom (0, the kind's own, for some, for no id
  // and for babies). The bodies with a trousers' plane show them (the
  // visitors' in trousers, shorts or a skirt).
  static int32_t BottomTint(const String& citizenId, int32_t age);
  // The top, hair and trousers together as the town's walkers and the
  // screens' figures draw them (Res::HumanTint; 0 the kind's own of all).
  static int32_t FigureTint(const String& citizenId, int32_t age);
  int32_t GetAgePeriod(int32_t age) const;
  static bool IsPossibleWork(int32_t age) { return age == AGE::ADULT || age == AGE::AGED; }
  static bool IsPossibleUseItem(int32_t age) { return age == AGE::CHILD || age == AGE::ADULT || age == AGE::AGED; }
  CitizenLevelData& GetDefalutLevelData() const;
};

// "CitizenLevel.txt": a resident level; the last record is the top level.
// clang-format off
#define ARDEL_CITIZEN_LEVEL_FIELDS(X)                                                                        \
  MD_I(X, expMax_) MD_I(X, livingBonus_) MD_I(X, livingBonusPts_) MD_IA(X, livingCond_) MD_I(X, productMax_) \
  MD_I(X, happinessMax_) MD_I(X, moneyMax_) MD_I(X, disatance_) MD_I(X, addPlantProgress_)                   \
  MD_I(X, addBigPurchaseRate_) MD_I(X, bigPurchasePriceRate_) MD_IA2(X, param_)
// clang-format on
class CitizenLevelData : public RecordOf<CitizenLevelData> {
  ARDEL_RECORD_FIELDS(CitizenLevelData, ARDEL_CITIZEN_LEVEL_FIELDS)
  struct COND_ID {
    enum : int32_t {
      TOTAL_GET_MONEY = 0,
      TOTAL_VISIT_NUM = 1,
      VEHICLE_NUM = 2,
      PET_NUM = 3,
      TOTAL_FRIENDS_NUM = 4,
      JOB_LICENSE_NUM = 5,
    };
  };
  static CitizenLevelData& GetData(int32_t id);
  static CitizenLevelData& GetLevelMaxData();
  bool IsLevelMax() const;
};

// "CitizenParam.txt": the four resident parameters.
#define ARDEL_CITIZEN_PARAM_FIELDS(X) MD_S(X, name_)
class CitizenParamData : public RecordOf<CitizenParamData> {
  ARDEL_RECORD_FIELDS(CitizenParamData, ARDEL_CITIZEN_PARAM_FIELDS)
  struct ID {
    enum : int32_t { _1 = 0, _2 = 1, _3 = 2, _4 = 3, MAX = 4 };
  };
};

// "CitizenPersonaliry.txt" (so spelled): a personality.
// clang-format off
#define ARDEL_CITIZEN_PERSONALIRY_FIELDS(X)                                                                  \
  MD_S(X, name_) MD_G(X, PersonalityGroup, group_) MD_I(X, conditionMax_) MD_IA(X, getParamRateList_)       \
  MD_IA(X, addParamList_) MD_IA(X, recruitAddSuccessRateList_) MD_I(X, friendshipBaseAddValue_)             \
  MD_I(X, tiredStayHomeRate_) MD_I(X, wakeUpTime_) MD_I(X, bedtime_) MD_IA(X, proposeMotionList_)           \
  MD_IA(X, ownerDealBonusRatioList_) MD_S(X, greeting_) MD_S(X, phrase_) MD_S(X, startGameFukidashi_)       \
  MD_S(X, movingFukidashi_) MD_SA(X, houseFukidashiList_)
// clang-format on
class CitizenPersonaliryData : public RecordOf<CitizenPersonaliryData> {
  ARDEL_RECORD_FIELDS(CitizenPersonaliryData, ARDEL_CITIZEN_PERSONALIRY_FIELDS)
  static CitizenPersonaliryData& GetData(int32_t id);
  // The record at a random index of the table (shared generator).
  static CitizenPersonaliryData& GetRandData();
  // A random balloon of the house screen; empty when there is none.
  String GetHouseFukidashi() const;
  // The owner-deal bonus of a command; a missing item counts 0.
  int32_t GetOwnerDealBonusRatio(int32_t command) const;
};

// "CitizenResult.txt": the verdict on a life by happiness tenth (0..10).
#define ARDEL_CITIZEN_RESULT_FIELDS(X) MD_S(X, text_) MD_I(X, trophyId_) MD_I(X, reward_)
class CitizenResultData : public RecordOf<CitizenResultData> {
  ARDEL_RECORD_FIELDS(CitizenResultData, ARDEL_CITIZEN_RESULT_FIELDS)
  // The verdict at floor(happiness / happinessMax x 10) in single precision,
  // held to the table's verdicts (a happiness above the maximum gets the
  // last); a maximum of 0 or less gives verdict 0.
  static CitizenResultData& GetData(int32_t happiness, int32_t happinessMax);
  static int32_t GetIndex(int32_t happiness, int32_t happinessMax);
};

// "CitizenDiary.txt": diary texts by ID.
#define ARDEL_CITIZEN_DIARY_FIELDS(X) MD_S(X, text_)
class CitizenDiaryData : public RecordOf<CitizenDiaryData> {
  ARDEL_RECORD_FIELDS(CitizenDiaryData, ARDEL_CITIZEN_DIARY_FIELDS)
  struct ID {
    enum : int32_t {
      WORK = 0,
      OUT = 1,
      VISIT = 2,
      RECRUIT = 3,
      COMMUNICATION = 4,
      PROPOSE = 5,
      PROPOSED = 6,
      WEDDING = 7,
      NEW_FRIEND = 8,
      NEW_BABY = 9,
      POST_LETTER = 10,
      RCV_LETTER = 11,
      PHONE = 12,
      FIRST_VISIT = 13,
      GET_PET = 14,
    };
  };
  static CitizenDiaryData& GetData(int32_t id);
};

// "FamilyName.txt" and "LastName.txt": name pools by gender (-1 both).
#define ARDEL_NAME_POOL_FIELDS(X) MD_I(X, gender_) MD_S(X, name_)
class FamilyNameData : public RecordOf<FamilyNameData> {
  ARDEL_RECORD_FIELDS(FamilyNameData, ARDEL_NAME_POOL_FIELDS)
  // A family name for the gender, drawn among the matching records; empty
  // when none matches.
  static String GetRandomName(int32_t gender);
  // Gives the list the draws are made from its room for the whole table,
  // on the calling thread, so that the first draw there makes none.
  static void ReadyDraws();
};
class LastNameData : public RecordOf<LastNameData> {
  ARDEL_RECORD_FIELDS(LastNameData, ARDEL_NAME_POOL_FIELDS)
  // A given name for the gender, avoiding the names of `exclude` (absent:
  // none); empty when none is left.
  static String GetRandomName(int32_t gender, const Array<String>& exclude = {});
  // As FamilyNameData::ReadyDraws.
  static void ReadyDraws();
};

// "School.txt": schools a leaving child goes to.
#define ARDEL_SCHOOL_FIELDS(X) MD_S(X, name_) MD_I(X, paramAverage_)
class SchoolData : public RecordOf<SchoolData> {
  ARDEL_RECORD_FIELDS(SchoolData, ARDEL_SCHOOL_FIELDS)
  // The school of a child with that average parameter, scanning from the
  // last record down; nullptr below every school.
  static SchoolData* GetSchool(int32_t paramAverage);
};

// "Food.txt": the effect of a food eaten at home.
#define ARDEL_FOOD_FIELDS(X) MD_I(X, paramId_) MD_I(X, paramValue_) MD_I(X, heavy_) MD_F(X, isCure_)
class FoodData : public RecordOf<FoodData> {
  ARDEL_RECORD_FIELDS(FoodData, ARDEL_FOOD_FIELDS)
  static FoodData& GetData(int32_t id);
};

// "Hobby.txt": a hobby.
// clang-format off
#define ARDEL_HOBBY_FIELDS(X) \
  MD_S(X, name_) MD_I(X, cond_) MD_IA(X, rate_) MD_SA(X, balloonList_) MD_IA(X, expMax_) MD_I(X, motionId_)
// clang-format on
class HobbyData : public RecordOf<HobbyData> {
  ARDEL_RECORD_FIELDS(HobbyData, ARDEL_HOBBY_FIELDS)
  static HobbyData& GetData(int32_t id);
  // A random non-empty balloon; empty when there is none.
  String GetBalloonText() const;
  // The chance in percent of taking up the hobby when n residents have it.
  int32_t GetFindRate(int32_t n) const;
};

// "Character.txt": the named characters who are not residents.
#define ARDEL_CHARACTER_FIELDS(X) MD_S(X, name_) MD_S(X, res_) MD_I(X, imgId_)
class CharacterData : public RecordOf<CharacterData> {
  ARDEL_RECORD_FIELDS(CharacterData, ARDEL_CHARACTER_FIELDS)
  struct ID {
    enum : int32_t { HISYO = 0, PUMPKIN = 1 };
  };
  static CharacterData& GetData(int32_t id);
};

// "Behavior.txt": the vocabulary of behaviour steps (the line is the id).
class BehaviorData : public RecordOf<BehaviorData> {
 public:
  template <class V>
  static void DescribeFields(V&) {}
  struct ID {
    enum : int32_t {
      WAIT = 0,
      ENTER = 1,
      MOVE = 2,
      MOTION = 3,
      BOW = 4,
      DEFAULT_FUKIDASHI = 5,
      PAY = 6,
      DEFAULT_MOTION = 7,
      SET_POS = 8,
      DIRECT = 9,
      VIEW = 10,
      HIDE = 11,
      GO_IN_DOORS = 12,
      GO_OUT_DOORS = 13,
      WALK = 14,
      FUKIDASHI = 15,
      LODGING = 16,
      MAX = 17,
    };
  };
};

// "BehaviorScript.txt": per facing of a building, the steps [id, a, b] a
// visitor follows inside.
#define ARDEL_BEHAVIOR_SCRIPT_FIELDS(X) MD_IA3(X, behaviorDataList_)
class BehaviorScriptData : public RecordOf<BehaviorScriptData> {
  ARDEL_RECORD_FIELDS(BehaviorScriptData, ARDEL_BEHAVIOR_SCRIPT_FIELDS)
  static BehaviorScriptData& GetData(int32_t id);
  // The steps for a facing (0..3) whose step id is within 0..16, in order.
  std::vector<std::array<int32_t, 3>> GetSteps(int32_t dir) const;
};

// A record class without a table (nothing fills or reads it).
#define ARDEL_INVITE_FIELDS(X) MD_S(X, name_) MD_I(X, satisfactionMax_) MD_I(X, citizenDataId_)
class InviteData : public RecordOf<InviteData> {
  ARDEL_RECORD_FIELDS(InviteData, ARDEL_INVITE_FIELDS)
};

}  // namespace ardel::game
