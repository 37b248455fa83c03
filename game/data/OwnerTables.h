// The town's targets and rivals: owners with their share prices and events,
// partnership levels, town ranks and their conditions, meeting proposals,
// revitalization campaigns, hobby contests, land-price leagues and the yearly
// evaluation with its tiers.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/BaseData.h"
#include "game/data/EnumData.h"

namespace ardel::game {

// "Owner.txt": an owner of a business.
// clang-format off
#define ARDEL_OWNER_FIELDS(X)                                                                                \
  MD_S(X, name_) MD_I(X, chipModelId_) MD_I(X, characterDataId_) MD_I(X, satisfactionMax_)                   \
  MD_G(X, PersonalityGroup, citizenPrsonalityGroup_) MD_G(X, PersonalityGroup, citizenPersonalityGroup_)     \
  MD_I(X, hobbyId_) MD_IA(X, commandCost_) MD_S(X, stockInfoText_) MD_IA2(X, baseStockPrice_)                \
  MD_IA(X, addSrockPriceRate_) MD_I(X, addStockPriceTwiceRate_) MD_IA(X, haveStockMax_)                      \
  MD_I(X, stockPriceChargeRate_) MD_I(X, stockPriceChargeBonusRate_)
// clang-format on
class OwnerData : public RecordOf<OwnerData> {
  ARDEL_RECORD_FIELDS(OwnerData, ARDEL_OWNER_FIELDS)
  static OwnerData& GetData(int32_t id);
  // The starting base price: the middle of level 0's range.
  int32_t GetInitialBaseStockPrice() const;
};

// "OwnerPartnership.txt": partnership levels 0 .. length - 1.
#define ARDEL_OWNER_PARTNERSHIP_FIELDS(X) MD_I(X, period_) MD_I(X, cost_) MD_I(X, cond_)
class OwnerPartnershipData : public RecordOf<OwnerPartnershipData> {
  ARDEL_RECORD_FIELDS(OwnerPartnershipData, ARDEL_OWNER_PARTNERSHIP_FIELDS)
  static OwnerPartnershipData& GetData(int32_t level);
};

// "OwnerEvent.txt": a timed owner event. Once-only events keep their run mark
// in one 32-bit mask, bit id mod 32.
// clang-format off
#define ARDEL_OWNER_EVENT_FIELDS(X)                                                                          \
  MD_I(X, season_) MD_I(X, hour_) MD_I(X, rate_) MD_F(X, once_) MD_I(X, ownerId_) MD_I(X, stockPriceHaveNum_) \
  MD_IA2(X, execScript_)
// clang-format on
class OwnerEventData : public RecordOf<OwnerEventData> {
  ARDEL_RECORD_FIELDS(OwnerEventData, ARDEL_OWNER_EVENT_FIELDS)
  // The bit of the run mask this event uses.
  uint32_t GetExecuteBit() const { return 1u << (static_cast<uint32_t>(id_) % 32u); }
  bool IsExecuted(uint32_t mask) const { return (mask & GetExecuteBit()) != 0; }
};

// "TownRank.txt": a town rank; the index is the rank.
// clang-format off
#define ARDEL_TOWN_RANK_FIELDS(X)                                                                            \
  MD_S(X, name_) MD_IA(X, condList_) MD_I(X, preCitizenRate_) MD_I(X, citizenMax_) MD_I(X, feverMax_)        \
  MD_FA(X, weatherList_)
// clang-format on
class TownRankData : public RecordOf<TownRankData> {
  ARDEL_RECORD_FIELDS(TownRankData, ARDEL_TOWN_RANK_FIELDS)
  static TownRankData& GetData(int32_t rank);
  // Whether a weather may occur at this rank (false beyond the list).
  bool IsWeather(int32_t weatherId) const;
};

// "TownRankCond.txt": a condition for the next rank.
#define ARDEL_TOWN_RANK_COND_FIELDS(X) MD_S(X, name_) MD_I(X, type_) MD_I(X, value_) MD_S(X, intro_)
class TownRankCondData : public RecordOf<TownRankCondData> {
  ARDEL_RECORD_FIELDS(TownRankCondData, ARDEL_TOWN_RANK_COND_FIELDS)
  struct TYPE {
    enum : int32_t {
      CITIZEN_NUM = 0,
      BUILD_COUNT,
      LAND_PRICE,
      POPULAR,
      COMFORTABLE_LIVING,
      TOWN_REVITALIZATION_COUNT,
      PROPOSE_SUCCESS_NUM,
      WEDDING_NUM,
      CONTEST_WIN_COUNT,
      MEDAL_COMPLETE_RATE,
      MONEY,
      STOCK_PRICE_PURCHASE_NUM,
      TOWN_MEETING_SUCCESS_NUM,
      COUNT,
    };
  };
  static TownRankCondData& GetData(int32_t id);
};

// "TownMeeting.txt": a proposal for the town meeting.
// clang-format off
#define ARDEL_TOWN_MEETING_FIELDS(X)                                                                         \
  MD_S(X, name_) MD_S(X, arg_) MD_F(X, isDummy_) MD_I(X, needCitizenNum_) MD_I(X, needAgreeNum_) MD_I(X, cost_) \
  MD_IA(X, paramList_) MD_I(X, carryRate_) MD_I(X, citizenPeriod_) MD_IA2(X, termScript_) MD_I(X, modelId_)  \
  MD_IA2(X, execScript_) MD_S(X, talk_) MD_S(X, word_) MD_S(X, successTalk_) MD_S(X, failedTalk_)
// clang-format on
class TownMeetingData : public RecordOf<TownMeetingData> {
  ARDEL_RECORD_FIELDS(TownMeetingData, ARDEL_TOWN_MEETING_FIELDS)
  // The momentum a failed vote carries: ceil(votes x carryRate_ /
  // needAgreeNum_); 0 when no votes are needed.
  int32_t GetCarryMomentum(int32_t votesInFavour) const;
};

// "TownRevitalization.txt": a revitalization campaign.
// clang-format off
#define ARDEL_TOWN_REVITALIZATION_FIELDS(X)                                                                  \
  MD_S(X, name_) MD_G(X, TownRevitalizationGroup, group_) MD_I(X, value_) MD_I(X, period_) MD_F(X, isFind_)  \
  MD_I(X, cost_) MD_S(X, startText_) MD_S(X, intro_) MD_S(X, startTalk_) MD_S(X, res_) MD_I(X, sebId_)        \
  MD_S(X, res2_) MD_IA(X, headImgIdList_) MD_IA(X, armImgIdList_) MD_IA(X, bodyImgIdList_)                   \
  MD_IA(X, wHeadImgIdList_) MD_IA(X, wArmImgIdList_) MD_IA(X, wBodyImgIdList_)
// clang-format on
class TownRevitalizationData : public RecordOf<TownRevitalizationData> {
  ARDEL_RECORD_FIELDS(TownRevitalizationData, ARDEL_TOWN_REVITALIZATION_FIELDS)
  static TownRevitalizationData& GetData(int32_t id);
  // The campaign's length in game hours (a day is 13 hours).
  int32_t GetPeriodHours() const;
  // The costume picture of a part (CitizenData::IMG_ID_PARTS) for a gender
  // and age; -1 keeps the person's own.
  int32_t GetImgId(int32_t parts, int32_t gender, int32_t age) const;
};

// "Contest.txt": a hobby contest.
// clang-format off
#define ARDEL_CONTEST_FIELDS(X)                                                                              \
  MD_S(X, name_) MD_I(X, hobbyId_) MD_I(X, costPointId_) MD_I(X, costPointValue_) MD_I(X, citizenLevelId_)   \
  MD_IA(X, paramList_) MD_IA2(X, execScript_) MD_IA2(X, execScriptFailed_) MD_IA(X, addParamMaxList_)        \
  MD_I(X, trophyDataId_) MD_S(X, intro_)
// clang-format on
class ContestData : public RecordOf<ContestData> {
  ARDEL_RECORD_FIELDS(ContestData, ARDEL_CONTEST_FIELDS)
  struct TYPE {
    enum : int32_t { RUN = 0, BEAUTY = 1, QUIZ = 2 };
  };
  static ContestData& GetData(int32_t id);
};

// "Ranking.txt": a land-price league; the index is the league.
// clang-format off
#define ARDEL_RANKING_FIELDS(X) \
  MD_S(X, name_) MD_IA(X, landPrice_) MD_IA(X, rewardValue_) MD_I(X, num_) MD_IA2(X, execScript_)
// clang-format on
class RankingData : public RecordOf<RankingData> {
  ARDEL_RECORD_FIELDS(RankingData, ARDEL_RANKING_FIELDS)
  static RankingData& GetData(int32_t league);
  // The land prices of the num_ rival cities: the first at landPrice_[0],
  // the last at landPrice_[1], those between drawn strictly between them.
  std::vector<int32_t> GetRivalLandPrices() const;
  // The money of place p (0 first) in a league table of m entries.
  int32_t GetReward(int32_t place, int32_t entries) const;
};

// "YearlyScore.txt": an item of the yearly evaluation.
#define ARDEL_YEARLY_SCORE_FIELDS(X) MD_S(X, name_) MD_I(X, rate_)
class YearlyScoreData : public RecordOf<YearlyScoreData> {
  ARDEL_RECORD_FIELDS(YearlyScoreData, ARDEL_YEARLY_SCORE_FIELDS)
  struct ID {
    enum : int32_t {
      SALES = 0,
      TORIST_NUM = 1,
      LAND_PRICE = 2,
      CITIZEN_MONEY = 3,
      CITIZEN_NUM = 4,
      TOWN_RANK = 5,
      COUNT = 6
    };
  };
  static YearlyScoreData& GetData(int32_t id);
  // max(value x rate_ / 100 rounded half away from zero, 0).
  int64_t GetPoints(int64_t value) const;
};

// "YearlyScoreRank.txt": tiers of the total yearly score, ascending.
#define ARDEL_YEARLY_SCORE_RANK_FIELDS(X) MD_I(X, sebFrame_) MD_I(X, pts_) MD_I(X, reward_) MD_I(X, charaNum_)
class YearlyScoreRankData : public RecordOf<YearlyScoreRankData> {
  ARDEL_RECORD_FIELDS(YearlyScoreRankData, ARDEL_YEARLY_SCORE_RANK_FIELDS)
  // The last tier, from the top down, whose pts_ the score reaches; the
  // first tier when none does; an empty tier table: error.
  static YearlyScoreRankData& GetRankData(int64_t pts);
};

// A record class without a table (nothing fills or reads it).
// clang-format off
#define ARDEL_RIVAL_FIELDS(X)                                                                                \
  MD_S(X, familyName_) MD_S(X, name_) MD_I(X, nationality_) MD_I(X, gender_) MD_I(X, hobbyId_)              \
  MD_IA(X, hobbyIdList_) MD_I(X, citizenLevelId_) MD_I(X, citizenId_)
// clang-format on
class RivalData : public RecordOf<RivalData> {
  ARDEL_RECORD_FIELDS(RivalData, ARDEL_RIVAL_FIELDS)
  bool CanJoin(int32_t hobbyId) const;
};

}  // namespace ardel::game
