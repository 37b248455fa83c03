// The saved record of a resident (Citizen) and its nested records: a
// parameter, a friend, a product owned, a building type visited, a letter, a
// diary entry, fatigue and sickness, a family entry. The fields are the save
// form, in order; the rules that change them live in the people area.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/OwnerTables.h"
#include "game/data/TownData.h"
#include "game/state/BaseGame.h"
#include "game/state/BlockPool.h"
#include "game/state/Spares.h"

namespace ardel::game {

class MapBuilding;

#define ARDEL_CITIZEN_PARAM_SAVED_FIELDS(X)                    \
  X(public, std::shared_ptr<CitizenParamData>, data_, nullptr) \
  X(public, int32_t, value_, 0)                                \
  X(public, int32_t, valueMax_, 0)

// One parameter of a resident.
class CitizenParam : public BaseGame {
 public:
  ARDEL_FIELDS(CitizenParam, ARDEL_CITIZEN_PARAM_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(CitizenParam)
  static constexpr int32_t VALUE_MAX = 999;
  int32_t GetValue() const { return value_; }
};

#define ARDEL_CITIZEN_FRIEND_SAVED_FIELDS(X)              \
  X(public, std::shared_ptr<CitizenData>, data_, nullptr) \
  X(public, String, citizenId_, String())                 \
  X(public, int32_t, friendship_, 0)                      \
  X(public, int32_t, addFriendship_, 0)                   \
  X(public, bool, isProposeNG_, false)                    \
  X(public, bool, isExecuteProposeEvent_, false)          \
  X(public, bool, isExecuteProposePopup_, false)          \
  X(public, int32_t, proposeWait_, 0)                     \
  X(public, bool, isPartner_, false)                      \
  X(public, int32_t, partnerPeriod_, 0)                   \
  X(public, bool, isExecuteMarryEvent_, false)            \
  X(public, int32_t, letter_, -1)

// A friend, seen from the resident.
class CitizenFriend : public BaseGame {
 public:
  ARDEL_FIELDS(CitizenFriend, ARDEL_CITIZEN_FRIEND_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(CitizenFriend)
  static constexpr int32_t FRIENDSHIP_MAX = 100, PARTNER_PERIOD_MAX = 999;
  struct LETTER {
    enum : int32_t { NONE = -1, POST = 0, POSTED = 1 };
  };
};

#define ARDEL_CITIZEN_PRODUCT_SAVED_FIELDS(X)             \
  X(public, std::shared_ptr<ProductData>, data_, nullptr) \
  X(public, String, dymmy_, String())                     \
  X(public, int32_t, haveNum_, 0)                         \
  X(public, bool, isBusy_, false)

// A product owned.
class CitizenProduct : public BaseGame {
 public:
  ARDEL_FIELDS(CitizenProduct, ARDEL_CITIZEN_PRODUCT_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(CitizenProduct)
  static constexpr int32_t HAVE_NUM_MAX = 9;
  int32_t GetHaveMax() const { return data_ && data_->isLimited_ ? HAVE_NUM_MAX : 1; }
  // Only a limited product is ever reduced.
  void AddHaveNum(int32_t value) {
    if (value < 0 && !(data_ && data_->isLimited_)) return;
    haveNum_ = std::clamp(haveNum_ + value, 0, GetHaveMax());
  }
};

#define ARDEL_CITIZEN_VISIT_HISTORY_SAVED_FIELDS(X)         \
  X(public, std::shared_ptr<ChipModelData>, data_, nullptr) \
  X(public, int32_t, value_, 0)

// A building type visited and how often.
class CitizenVisitHistory : public BaseGame {
 public:
  ARDEL_FIELDS(CitizenVisitHistory, ARDEL_CITIZEN_VISIT_HISTORY_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(CitizenVisitHistory)
  static constexpr int32_t VALUE_MAX = 999;
  void AddValue(int32_t value) {
    (void)value;
    value_ = std::min(value_ + 1, VALUE_MAX);
  }
};

#define ARDEL_CITIZEN_LETTER_SAVED_FIELDS(X)  \
  X(public, String, fromCitizenId_, String()) \
  X(public, String, toCitizenId_, String())

// A letter waiting in a house's letter box.
class CitizenLetter : public BaseGame {
 public:
  ARDEL_FIELDS(CitizenLetter, ARDEL_CITIZEN_LETTER_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(CitizenLetter)
};

#define ARDEL_CITIZEN_DIARY_SAVED_FIELDS(X)                      \
  X(public, std::shared_ptr<CitizenDiaryData>, data_, nullptr)   \
  X(public, std::shared_ptr<ChipModelData>, modelData_, nullptr) \
  X(public, int32_t, value_, 0)                                  \
  X(public, std::shared_ptr<CitizenData>, citizenData_, nullptr) \
  X(public, int32_t, age_, 0)                                    \
  X(public, String, name_, String())                             \
  X(public, int32_t, year_, 0)                                   \
  X(public, int32_t, season_, 0)                                 \
  X(public, bool, isHoliday_, false)                             \
  X(public, int32_t, addHappiness_, 0)

// One diary entry.
class CitizenDiary : public BaseGame {
 public:
  ARDEL_FIELDS(CitizenDiary, ARDEL_CITIZEN_DIARY_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(CitizenDiary)
};

#define ARDEL_CITIZEN_CONDITION_SAVED_FIELDS(X) \
  X(public, int32_t, value_, 0)                 \
  X(public, int32_t, max_, 0)                   \
  X(public, int32_t, sickPeriod_, 0)            \
  X(public, int32_t, tiredPeriod_, 0)

// Fatigue and sickness.
class CitizenCondition : public BaseGame {
 public:
  ARDEL_FIELDS(CitizenCondition, ARDEL_CITIZEN_CONDITION_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(CitizenCondition)
  static constexpr int32_t CONDITION_TIRED_RATE = 50;
  struct ID {
    enum : int32_t { TIRED = 0, NORMAL = 1, FINE = 2, SICK = 3 };
  };
  static constexpr const char16_t* CONDITION_TEXT[4] = {u"疲労", u"普通", u"良好", u"病気"};
};

#define ARDEL_CITIZEN_GENERATION_SAVED_FIELDS(X)          \
  X(public, String, name_, String())                      \
  X(public, std::shared_ptr<CitizenData>, data_, nullptr) \
  X(public, int32_t, type_, 0)                            \
  X(public, String, citizenId_, String())

// One family entry.
class CitizenGeneration : public BaseGame {
 public:
  ARDEL_FIELDS(CitizenGeneration, ARDEL_CITIZEN_GENERATION_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(CitizenGeneration)
  struct TYPE {
    enum : int32_t {
      FATHER_GRAND_FATHER = 0,
      FATHER_GRAND_MOTHER = 1,
      MOTHER_GRAND_FATHER = 2,
      MOTHER_GRAND_MOTHER = 3,
      FATHER = 4,
      MOTHER = 5,
      PARTNER = 6,
      CHILD = 7,
      MAX = 8,
    };
  };
};

class Citizen;

#define ARDEL_CITIZEN_SAVED_FIELDS(X)                                                              \
  X(public, String, id_, String())                                                                 \
  X(public, std::shared_ptr<CitizenData>, data_, nullptr)                                          \
  X(public, std::shared_ptr<CitizenPersonaliryData>, citizenPersonalityData_, nullptr)             \
  X(public, std::shared_ptr<HobbyData>, hobbyData_, nullptr)                                       \
  X(public, int32_t, hobbyExp_, 0)                                                                 \
  X(public, String, familyName_, String())                                                         \
  X(public, String, lastName_, String())                                                           \
  X(public, int32_t, money_, 0)                                                                    \
  X(public, int32_t, yearlyMoney_, 0)                                                              \
  X(public, ArenaList<std::shared_ptr<CitizenFriend>>, friendList_, {})                            \
  X(public, std::shared_ptr<CitizenLevelData>, levelData_, nullptr)                                \
  X(public, Array<std::shared_ptr<CitizenParam>>, param_, Array<std::shared_ptr<CitizenParam>>(4)) \
  X(public, ArenaList<std::shared_ptr<CitizenProduct>>, productList_, {})                          \
  X(public, int32_t, age_, 0)                                                                      \
  X(public, int32_t, life_, 0)                                                                     \
  X(public, bool, isLeave_, false)                                                                 \
  X(public, int32_t, period_, 0)                                                                   \
  X(public, int32_t, PERIOD_MAX, 9999)                                                             \
  X(public, ArenaList<std::shared_ptr<CitizenGeneration>>, generationList_, {})                    \
  X(public, int32_t, generationCount_, 1)                                                          \
  X(public, ArenaList<String>, talkList_, {})                                                      \
  X(public, ArenaList<String>, communicationList_, {})                                             \
  X(public, int32_t, tmpHappiness_, 0)                                                             \
  X(public, int32_t, happiness_, 0)                                                                \
  X(public, bool, isChargeHappiness_, false)                                                       \
  X(public, ArenaList<std::shared_ptr<CitizenDiary>>, diaryList_, {})                              \
  X(public, int32_t, diaryCount_, 0)                                                               \
  X(public, int32_t, eatingNum_, 0)                                                                \
  X(public, int32_t, totalEatingNum_, 0)                                                           \
  X(public, int32_t, goOutNum_, 0)                                                                 \
  X(public, int32_t, totalGoOutNum_, 0)                                                            \
  X(public, int32_t, recruitNum_, 0)                                                               \
  X(public, int32_t, workOutNum_, 0)                                                               \
  X(public, std::shared_ptr<CitizenCondition>, condition_, nullptr)                                \
  X(public, ArenaList<std::shared_ptr<CitizenVisitHistory>>, visitHistoryList_, {})                \
  X(public, int32_t, aura_, -1)                                                                    \
  X(public, std::shared_ptr<TownMeetingData>, townMeetingData_, nullptr)                           \
  X(public, int32_t, houseModelDataIdWhenLeft_, -1)                                                \
  X(public, int32_t, appearCount_, 0)                                                              \
  X(public, std::shared_ptr<Citizen>, tmpPartnerCitizen_, nullptr)                                 \
  X(public, bool, isPossibleReturn_, false)

// A resident (or a prospective one).
class Citizen : public BaseGame {
 public:
  ARDEL_FIELDS(Citizen, ARDEL_CITIZEN_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Citizen)

  using Param = CitizenParam;
  using Friend = CitizenFriend;
  using Product = CitizenProduct;
  using VisitHistory = CitizenVisitHistory;
  using Letter = CitizenLetter;
  using Diary = CitizenDiary;
  using Condition = CitizenCondition;
  using Generation = CitizenGeneration;

  static constexpr int32_t YEARLY_MONEY_MAX = 999999999, GENERATION_COUNT_MAX = 999, DIARY_LIST_MAX = 100,
                           EATING_MAX = 999, GO_OUT_MAX = 999, RECRUIT_MAX = 1, WORK_OUT_MAX = 1,
                           APPEAR_COUNT_MAX = 99999;
  struct AURA {
    enum : int32_t { NONE = -1, _1 = 0 };
  };
  struct RECRUIT_TYPE {
    enum : int32_t { AUTO = 0, MANUAL = 1 };
  };

  // ---- Not saved ----
  // Its work place (set again by the final load pass).
  std::weak_ptr<MapBuilding> workBuilding_;
  bool hasRequest_ = false;
  // Blank diary entries made ahead for the ones its diary has yet to hold
  // (taken by the people's rules as it writes them).
  std::vector<std::shared_ptr<CitizenDiary>> spareDiary_;

  // Room for a full diary, taken as the resident comes to live in the town
  // (a frame that allocates anyway): the list's storage at its longest (one
  // over the most, as a new entry goes in before the oldest goes) and a
  // blank entry for each one it has yet to write, so that writing its diary
  // full makes no new ones. Once full, its oldest entry is written over.
  void ReadyDiary() {
    diaryList_.reserve(static_cast<size_t>(DIARY_LIST_MAX) + 1);
    const size_t held = diaryList_.size() + spareDiary_.size();
    if (held >= static_cast<size_t>(DIARY_LIST_MAX)) return;
    TopUpSpares(spareDiary_, static_cast<size_t>(DIARY_LIST_MAX) - diaryList_.size(), DIARY_LIST_MAX,
                [] { return NewDiaryEntry(); });
  }
  // A blank entry in the diaries' blocks (see BlockPool.h): the hundred a
  // resident readies lie together, not among the records the town's frames
  // walk.
  static std::shared_ptr<CitizenDiary> NewDiaryEntry() {
    return std::allocate_shared<CitizenDiary>(BlockPoolAllocator<CitizenDiary>());
  }
  // A blank entry made ahead that no one else holds, or none.
  std::shared_ptr<CitizenDiary> TakeSpareDiary() { return TakeSpare(spareDiary_); }

  // Its name in `language` (a language id): each part read by its line of
  // the text table, as texts' arguments are, so a name the name tables gave
  // reads in the language shown and one the player typed reads as typed;
  // family name first in Japanese, Chinese and Korean, the given name first
  // in every other language.
  String FullName(int32_t language) const;
  // Its name as the town's notices write it: in Japanese the two parts run
  // together; in any other language as FullName writes it in the language
  // shown.
  String NoticeName() const;

  // ---- Plain queries ----
  bool HasMoney() const { return money_ > 0; }
  int32_t GetMoneyMax() const { return levelData_ ? levelData_->moneyMax_ : 0; }
  bool IsMoneyMax() const { return money_ >= GetMoneyMax(); }
  int32_t GetLevel() const { return levelData_ ? levelData_->id_ : 0; }
  bool HasHobby() const { return hobbyData_ != nullptr; }
  bool HasAura() const { return aura_ != AURA::NONE; }
  bool HasAura(int32_t aura) const { return aura_ == aura; }
  bool IsFirstGeneration() const { return generationCount_ == 1; }
  bool IsAge(int32_t age) const { return age_ == age; }
  // The gender of its type (0 man, 1 woman); -1 without a type.
  int32_t GetGender() const { return data_ ? data_->GetGender() : -1; }
  bool IsPossibleWork() const { return age_ == CitizenData::AGE::ADULT || age_ == CitizenData::AGE::AGED; }
  bool IsPossibleUseVehicle() const { return IsPossibleWork(); }
  CitizenParam* GetParam(int32_t id) const { return id >= 0 && id < param_.Length() ? param_[id].get() : nullptr; }
  // Whether a friend entry holds that resident's id.
  bool HasFriend(const String& citizenId) const {
    for (const auto& f : friendList_) {
      if (f && f->citizenId_ == citizenId) return true;
    }
    return false;
  }
};

}  // namespace ardel::game
