// The 71 master tables in load order: number, record class, accessor, file
// name. The registry, the loader, the start-up pass and the data tool all
// walk this one list. It is written in four parts so that the table readers
// can be compiled side by side (DataParse0.cpp to DataParse3.cpp).
#pragma once

#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/EventTables.h"
#include "game/data/MotionTables.h"
#include "game/data/OwnerTables.h"
#include "game/data/TownData.h"

// Expands to a row of X(number, class, accessor, file) calls and nothing else, so a user defines a
// four-parameter macro X, passes its name and gets its own declarations, calls or entries in load
// order. ARDEL_MASTER_TABLES chains the four parts into one list numbered 0 to 70 without a gap.
// Nothing separates two entries, so X has to bring its own semicolon or comma. The numbers are
// written out, not counted: a table inserted in the middle shifts the ones after it, also in the
// later parts.
#define ARDEL_MASTER_TABLES_0(X)                                            \
  X(0, SubFormData, subFormData, "SubForm.txt")                             \
  X(1, DialogData, dialogData, "Dialog.txt")                                \
  X(2, TutorialData, tutorialData, "Tutorial.txt")                          \
  X(3, ToastData, toastData, "Toast.txt")                                   \
  X(4, ManualData, manualData, "Manual.txt")                                \
  X(5, PopUpData, popUpData, "PopUp.txt")                                   \
  X(6, NewsData, newsData, "News.txt")                                      \
  X(7, TalkData, talkData, "Talk.txt")                                      \
  X(8, CharacterData, characterData, "Character.txt")                       \
  X(9, EventMsgData, eventMsgData, "EventMsg.txt")                          \
  X(10, EventData, eventData, "Event.txt")                                  \
  X(11, TownMeetingData, townMeetingData, "TownMeeting.txt")                \
  X(12, MissionData, missionData, "Mission.txt")                            \
  X(13, MedalData, medalData, "Medal.txt")                                  \
  X(14, OwnerData, ownerData, "Owner.txt")                                  \
  X(15, OwnerPartnershipData, ownerPartnershipData, "OwnerPartnership.txt") \
  X(16, OwnerEventData, ownerEventData, "OwnerEvent.txt")                   \
  X(17, ShopData, shopData, "Shop.txt")
// Numbering runs on from the part before, 18 to 35, so a number means the same table whether a
// user expands this part alone or the whole list. The names follow one pattern: the accessor is
// the class name with a small first letter, and the file is the class name without Data, as in
// YearlyScoreRankData, yearlyScoreRankData and YearlyScoreRank.txt. Keep comments out of the
// entries: the backslash joins the lines first, so a line comment would swallow the rest of the
// part.
#define ARDEL_MASTER_TABLES_1(X)                                                        \
  X(18, RebuildingData, rebuildingData, "Rebuilding.txt")                               \
  X(19, VacantData, vacantData, "Vacant.txt")                                           \
  X(20, TownRankData, townRankData, "TownRank.txt")                                     \
  X(21, TownRankCondData, townRankCondData, "TownRankCond.txt")                         \
  X(22, RankingData, rankingData, "Ranking.txt")                                        \
  X(23, YearlyScoreData, yearlyScoreData, "YearlyScore.txt")                            \
  X(24, YearlyScoreRankData, yearlyScoreRankData, "YearlyScoreRank.txt")                \
  X(25, TownRevitalizationData, townRevitalizationData, "TownRevitalization.txt")       \
  X(26, FukidashiData, fukidashiData, "Fukidashi.txt")                                  \
  X(27, ChipModelData, chipModelData, "ChipModel.txt")                                  \
  X(28, CombinationData, combinationData, "Combination.txt")                            \
  X(29, BuildingRankData, buildingRankData, "BuildingRank.txt")                         \
  X(30, MatchingData, matchingData, "Matching.txt")                                     \
  X(31, TouristData, touristData, "Tourist.txt")                                        \
  X(32, BuildingLevelData, buildingLevelData, "BuildingLevel.txt")                      \
  X(33, BuildingTargetData, buildingTargetData, "BuildingTarget.txt")                   \
  X(34, BuildingTargetResultData, buildingTargetResultData, "BuildingTargetResult.txt") \
  X(35, BehaviorScriptData, behaviorScriptData, "BehaviorScript.txt")
// Holds tables 36 to 53. The accessor names are also written out by hand elsewhere:
// MotionData::GetData calls motionData() on Data, and the two confession tables are reached the
// same way, so a rename here has to reach those callers. CitizenPersonaliry is spelled alike in
// class, accessor and file name; correcting one of them alone would break the match with the
// record class or with the file.
#define ARDEL_MASTER_TABLES_2(X)                                                  \
  X(36, BehaviorData, behaviorData, "Behavior.txt")                               \
  X(37, CitizenData, citizenData, "Citizen.txt")                                  \
  X(38, CitizenPersonaliryData, citizenPersonaliryData, "CitizenPersonaliry.txt") \
  X(39, CitizenLevelData, citizenLevelData, "CitizenLevel.txt")                   \
  X(40, MotionData, motionData, "Motion.txt")                                     \
  X(41, HobbyData, hobbyData, "Hobby.txt")                                        \
  X(42, ContestData, contestData, "Contest.txt")                                  \
  X(43, CitizenDiaryData, citizenDiaryData, "CitizenDiary.txt")                   \
  X(44, SchoolData, schoolData, "School.txt")                                     \
  X(45, ProposeSceneData, proposeSceneData, "ProposeScene.txt")                   \
  X(46, ProposeMotionData, proposeMotionData, "ProposeMotion.txt")                \
  X(47, CitizenResultData, citizenResultData, "CitizenResult.txt")                \
  X(48, ItemData, itemData, "Item.txt")                                           \
  X(49, SeedsData, seedsData, "Seeds.txt")                                        \
  X(50, ProductData, productData, "Product.txt")                                  \
  X(51, VehicleData, vehicleData, "Vehicle.txt")                                  \
  X(52, PetData, petData, "Pet.txt")                                              \
  X(53, FoodData, foodData, "Food.txt")
// The last part has 17 entries, 54 to 70, where the others have 18. A table added at the end takes
// number 71 and leaves the existing numbers alone, but the present last line then needs a trailing
// backslash, or the new entry falls outside the macro. The class names are plain text until X uses
// them, so a missing record header shows up as an error where the list is expanded, not here.
#define ARDEL_MASTER_TABLES_3(X)                                            \
  X(54, GoodsData, goodsData, "Goods.txt")                                  \
  X(55, MapData, mapData, "Map.txt")                                        \
  X(56, PointData, pointData, "Point.txt")                                  \
  X(57, SeasonData, seasonData, "Season.txt")                               \
  X(58, WeatherData, weatherData, "Weather.txt")                            \
  X(59, FamilyNameData, familyNameData, "FamilyName.txt")                   \
  X(60, LastNameData, lastNameData, "LastName.txt")                         \
  X(61, AchievementData, achievementData, "Achievement.txt")                \
  X(62, MissionTabData, missionTabData, "MissionTab.txt")                   \
  X(63, CitizenParamData, citizenParamData, "CitizenParam.txt")             \
  X(64, RalityData, ralityData, "Rality.txt")                               \
  X(65, TrophyData, trophyData, "Trophy.txt")                               \
  X(66, MedalRankData, medalRankData, "MedalRank.txt")                      \
  X(67, ProductSalesRateData, productSalesRateData, "ProductSalesRate.txt") \
  X(68, AreaData, areaData, "Area.txt")                                     \
  X(69, LocationData, locationData, "Location.txt")                         \
  X(70, AreaBonusData, areaBonusData, "AreaBonus.txt")

// The order of the four parts is the load order, so they must stay in sequence. X is handed on by
// name and expands only inside the parts. With an X that yields + 1 for each entry, the list adds
// up to 18 + 18 + 18 + 17 = 71. The body of X cannot walk the list again through
// ARDEL_MASTER_TABLES, because the preprocessor does not expand a macro within its own expansion.
#define ARDEL_MASTER_TABLES(X) \
  ARDEL_MASTER_TABLES_0(X) ARDEL_MASTER_TABLES_1(X) ARDEL_MASTER_TABLES_2(X) ARDEL_MASTER_TABLES_3(X)
