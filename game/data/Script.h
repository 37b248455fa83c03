// The constants of the condition and action rows that several tables carry
// as two-level int arrays (each row a script row kind followed by its
// arguments): the row kinds and the comparison codes of compared condition
// rows. What the rows do belongs to the event engine.
#pragma once

#include <cstdint>

namespace ardel::game {

// Gives names to the numbers found in the script rows of the tables and turns a row kind back into
// text for the logs. A row arrives as plain ints: its element 0 is matched against Type, and a
// compared condition also carries one of the COMPARA codes. TypeName goes the other way, using the
// kind as an index into a list of names that runs parallel to the enum. The class holds no state,
// so everything here can be used at any time and in any order.
class Script {
 public:
  // The class is only a scope for constants and one static function, so no object of it can be
  // made.
  Script() = delete;

  // How the live value relates to the row's target.
  static constexpr int32_t COMPARA_OVER_UP = 0;    // above
  // The codes differ in how they treat equality. With a live value of 10 and a target of 10, codes
  // 1, 2 and 4 hold while 0, 3 and 5 do not.
  static constexpr int32_t COMPARA_OVER = 1;       // at least
  static constexpr int32_t COMPARA_UNDER = 2;      // at most
  // The exact opposite of COMPARA_OVER, as COMPARA_UNDER is of COMPARA_OVER_UP: for any pair of
  // ints exactly one of the two holds.
  static constexpr int32_t COMPARA_LESS = 3;       // below
  static constexpr int32_t COMPARA_EQUAL = 4;      // equal
  // The last of the codes, which run from 0 to 5. They are stored as numbers in table rows, so
  // changing a value here changes the meaning of rows already written.
  static constexpr int32_t COMPARA_NOT_EQUAL = 5;  // not equal

  // The row kinds (element 0 of a row); each is a condition or an action.
  struct Type {
    // A plain enum inside a struct keeps the names scoped as Type::Money yet converts to int32_t
    // by itself, so a row's element 0 can be compared without a cast. The values are written out
    // because the tables hold the numbers, not the names: inserting a kind in the middle and
    // renumbering the rest would turn existing rows into other kinds. A new kind takes the next
    // number at the end.
    enum : int32_t {
      GameYear = 0, GameMonth = 1, GameHour = 2, GameHoliday = 3, GameTimeZone = 4, Money = 5, Point = 6,
      Weather = 7, SubFormStart = 8, SubFormOpened = 9, SubFormEnd = 10, Delay = 11, Talk = 12, EventMsg = 13,
      News = 14, TutorialExecute = 15, Event = 16, EventExeced = 17, EventNotExeced = 18, UnlockMenu = 19,
      ChipModel = 20, Item = 21, ItemPop = 22, UnlockTourist = 23, TouristNum = 24, AllCitizenNum = 25, ManNum
      = 26, WomanNum = 27, AppearNotFoundPreCitizenNum = 28, PreCitizenNum = 29, FindCitizen = 30,
      NotFoundCitizen = 31, CitizenSatisfactionMax = 32, CitizenLiving = 33, AllSpawnCitizenLiving = 34,
      AllCitizenLiving = 35, LivingCount = 36, CitizenSickNum = 37, FriendNum = 38, LonelyManNum = 39,
      LonelyWomanNum = 40, TotalFriendNum = 41, ProposeSuccessNum = 42, WeddingNum = 43, BornBabyNum = 44,
      AgingNum = 45, RetireNum = 46, HappinessMaxNum = 47, AllSpawnCitizenHappinessMax = 48,
      AllCitizenHappinessMax = 49, BigPurchaseNum = 50, WithPetCount = 51, UseVehicleCount = 52, AuraCount =
      53, EmptyHouseNum = 54, TheBuildingNum = 55, AllBuildingNum = 56, BuildingNum = 57, BuildingVisitNum =
      58, BuildCount = 59, UnlockBuildCost = 60, RebuildingNum = 61, BuildingLv = 62, AllBuildingLvMax = 63,
      RecruitBuildingNum = 64, LandPrice = 65, Popular = 66, ComfortableLiving = 67, Sales = 68, UnlockRanking
      = 69, RankingForm = 70, TownRank = 71, UnlockTownRank = 72, OpenTownRankForm = 73, OpenPtsPurchaseForm =
      74, FindTownRevitalization = 75, OpenYearlyEventForm = 76, OpenStockPrice = 77, StockPriceRate = 78,
      TownMeetingExecuted = 79, TownMeetingNum = 80, TownMeetingSuccessNum = 81, TownMeetingFailedNum = 82,
      UnlockRecruit = 83, UnlockWorkOut = 84, OwnerDeal = 85, FindOwnerNum = 86, OwnerSales = 87,
      OwnerPartnership = 88, AllFindOwner = 89, StockPriceBasePrice = 90, Ending = 91, OpenGetRentPriceForm =
      92, UnlockAchievement = 93, AllAchievementComplete = 94, MissionComplete = 95, FindMission = 96,
      WidenArea = 97, Medal = 98, Invite = 99, UnlockDestroy = 100, UnlockReplace = 101, UnlockChangeLayer =
      102, NotUnlockChangeLayer = 103, MissionCompleteNum = 104, CitizenMoney = 105, CitizenFriendship = 106,
      // Kinds whose names differ only by an ending are unrelated numbers: LandPrice is 65 but
      // LandPriceUP is 110, and Popular is 66 but PopularUP is 111.
      CitizenHappiness = 107, CitizenParam = 108, CitizenAllParam = 109, LandPriceUP = 110, PopularUP = 111,
      ComfortableLivingUP = 112, ShopLevel = 113, ShopReset = 114, ShopLineup = 115, OpenShopForm = 116,
      MedalNum = 117, Map = 118, StartTownRevitalization = 119, GenderGreeting = 120, LeaveChildNum = 121,
      MatchingCompleteNum = 122, ReturnChildNum = 123, BestCitizenGeneration = 124, Fever = 125, ItemPop2 =
      126, CameraChip = 127, CameraHumanEvent = 128, Complete = 129, NotComplete = 130, LoopNum = 131,
      itemPurhcaseFrom = 132, ReviewForm = 133, UnlockAnalytics = 134,
      // One more than the last kind, and not a kind itself. TypeName uses it as its upper bound,
      // so it must rise together with each kind added.
      COUNT = 135,
    };
  };
  // The kind's name as the logs give it; "?" outside the kinds.
  static const char16_t* TypeName(int32_t type) {
    // The position in this list is the kind's number, so the order must follow Type exactly; a
    // name left out or swapped would mislabel the kinds after it. The array takes its length from
    // its entries, so nothing here compares that length with COUNT, and a kind added without its
    // name would let the index run past the end. Being static, the array outlives the call.
    static constexpr const char16_t* kNames[] = {
      u"GameYear", u"GameMonth", u"GameHour", u"GameHoliday", u"GameTimeZone", u"Money", u"Point", u"Weather",
      u"SubFormStart", u"SubFormOpened", u"SubFormEnd", u"Delay", u"Talk", u"EventMsg", u"News",
      u"TutorialExecute", u"Event", u"EventExeced", u"EventNotExeced", u"UnlockMenu", u"ChipModel", u"Item",
      u"ItemPop", u"UnlockTourist", u"TouristNum", u"AllCitizenNum", u"ManNum", u"WomanNum",
      u"AppearNotFoundPreCitizenNum", u"PreCitizenNum", u"FindCitizen", u"NotFoundCitizen",
      u"CitizenSatisfactionMax", u"CitizenLiving", u"AllSpawnCitizenLiving", u"AllCitizenLiving",
      u"LivingCount", u"CitizenSickNum", u"FriendNum", u"LonelyManNum", u"LonelyWomanNum", u"TotalFriendNum",
      u"ProposeSuccessNum", u"WeddingNum", u"BornBabyNum", u"AgingNum", u"RetireNum", u"HappinessMaxNum",
      u"AllSpawnCitizenHappinessMax", u"AllCitizenHappinessMax", u"BigPurchaseNum", u"WithPetCount",
      u"UseVehicleCount", u"AuraCount", u"EmptyHouseNum", u"TheBuildingNum", u"AllBuildingNum",
      u"BuildingNum", u"BuildingVisitNum", u"BuildCount", u"UnlockBuildCost", u"RebuildingNum", u"BuildingLv",
      u"AllBuildingLvMax", u"RecruitBuildingNum", u"LandPrice", u"Popular", u"ComfortableLiving", u"Sales",
      u"UnlockRanking", u"RankingForm", u"TownRank", u"UnlockTownRank", u"OpenTownRankForm",
      u"OpenPtsPurchaseForm", u"FindTownRevitalization", u"OpenYearlyEventForm", u"OpenStockPrice",
      u"StockPriceRate", u"TownMeetingExecuted", u"TownMeetingNum", u"TownMeetingSuccessNum",
      u"TownMeetingFailedNum", u"UnlockRecruit", u"UnlockWorkOut", u"OwnerDeal", u"FindOwnerNum",
      u"OwnerSales", u"OwnerPartnership", u"AllFindOwner", u"StockPriceBasePrice", u"Ending",
      u"OpenGetRentPriceForm", u"UnlockAchievement", u"AllAchievementComplete", u"MissionComplete",
      u"FindMission", u"WidenArea", u"Medal", u"Invite", u"UnlockDestroy", u"UnlockReplace",
      u"UnlockChangeLayer", u"NotUnlockChangeLayer", u"MissionCompleteNum", u"CitizenMoney",
      u"CitizenFriendship", u"CitizenHappiness", u"CitizenParam", u"CitizenAllParam", u"LandPriceUP",
      u"PopularUP", u"ComfortableLivingUP", u"ShopLevel", u"ShopReset", u"ShopLineup", u"OpenShopForm",
      u"MedalNum", u"Map", u"StartTownRevitalization", u"GenderGreeting", u"LeaveChildNum",
      u"MatchingCompleteNum", u"ReturnChildNum", u"BestCitizenGeneration", u"Fever", u"ItemPop2",
      u"CameraChip", u"CameraHumanEvent", u"Complete", u"NotComplete", u"LoopNum", u"itemPurhcaseFrom",
      u"ReviewForm", u"UnlockAnalytics",
    };
    // Both bounds are tested before the index is used, since the number may come straight from a
    // table row. 5 gives "Money" and 134 gives "UnlockAnalytics", while -1 and 135 give "?". The
    // result is never null and points to a literal, so the caller must not free it.
    return type >= 0 && type < Type::COUNT ? kNames[type] : u"?";
  }
};

}  // namespace ardel::game
