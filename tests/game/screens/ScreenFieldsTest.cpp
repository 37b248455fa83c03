// Every field a table of the screens and the town's panels reads is bound
// to a member of its fields class: a field nobody bound would show as
// nothing, silently.
#include <gtest/gtest.h>

#include <vector>

#include "game/hud/SubFormBackGround.h"
#include "game/hud/SubFormCommand.h"
#include "game/hud/SubFormMainBtmBar.h"
#include "game/hud/SubFormMainTopBar.h"
#include "game/hud/SubFormMenu.h"
#include "game/hud/SubFormSort.h"
#include "game/hud/SubFormTalk.h"
#include "game/screens/buildings/SubFormBuildingDetailList.h"
#include "game/screens/buildings/SubFormBuildingList.h"
#include "game/screens/buildings/SubFormBuildingTypeList.h"
#include "game/screens/buildings/SubFormChipModelRename.h"
#include "game/screens/buildings/SubFormSelectBuildingList.h"
#include "game/screens/construction/SubFormBuildingRankUp.h"
#include "game/screens/construction/SubFormBuildingRoad.h"
#include "game/screens/construction/SubFormBuildingTargetAllComplete.h"
#include "game/screens/construction/SubFormBuildingTargetComplete.h"
#include "game/screens/construction/SubFormChangeLayerSelect.h"
#include "game/screens/construction/SubFormChipModelList.h"
#include "game/screens/construction/SubFormNewBuilding.h"
#include "game/screens/construction/SubFormRebuilding.h"
#include "game/screens/construction/SubFormRebuildingList.h"
#include "game/screens/construction/SubFormUIBuildInfo.h"
#include "game/screens/contests/SubFormContestExecuted.h"
#include "game/screens/contests/SubFormContestResult.h"
#include "game/screens/contests/SubFormContestTop.h"
#include "game/screens/contests/SubFormMarathonExecuted.h"
#include "game/screens/facilities/SubFormBuildingInfo.h"
#include "game/screens/facilities/SubFormChipModelInfo.h"
#include "game/screens/facilities/SubFormHouse.h"
#include "game/screens/facilities/SubFormMatchingList.h"
#include "game/screens/facilities/SubFormPlantZone.h"
#include "game/screens/facilities/SubFormRealState.h"
#include "game/screens/facilities/SubFormTouristInfo.h"
#include "game/screens/items/SubFormItemBuildingList.h"
#include "game/screens/items/SubFormItemDevelopList.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/items/SubFormPtsPurchase.h"
#include "game/screens/items/SubFormPurchaseItemList.h"
#include "game/screens/items/SubFormPurchaseItemSelect.h"
#include "game/screens/items/SubFormReceive.h"
#include "game/screens/items/SubFormShop.h"
#include "game/screens/meetings/SubFormTownMeetingCitizenList.h"
#include "game/screens/meetings/SubFormTownMeetingExecute.h"
#include "game/screens/meetings/SubFormTownMeetingInfo.h"
#include "game/screens/meetings/SubFormTownMeetingResult.h"
#include "game/screens/missions/SubFormAchievement.h"
#include "game/screens/missions/SubFormAchivementHInt.h"
#include "game/screens/missions/SubFormMedalGetList.h"
#include "game/screens/missions/SubFormMedalList.h"
#include "game/screens/missions/SubFormMission.h"
#include "game/screens/missions/SubFormMissionComplete.h"
#include "game/screens/missions/SubFormMissionList.h"
#include "game/screens/missions/SubFormMissionTop.h"
#include "game/screens/owners/SubFormOwnerDeal.h"
#include "game/screens/owners/SubFormOwnerDealCitizenList.h"
#include "game/screens/owners/SubFormOwnerDealPreResult.h"
#include "game/screens/owners/SubFormOwnerDealReady.h"
#include "game/screens/owners/SubFormOwnerDealResult.h"
#include "game/screens/owners/SubFormOwnerDealStart.h"
#include "game/screens/owners/SubFormOwnerPartnershipUp.h"
#include "game/screens/owners/SubFormStockPrice.h"
#include "game/screens/owners/SubFormStockPriceHistory.h"
#include "game/screens/owners/SubFormStockPriceList.h"
#include "game/screens/reports/SubFormEnding.h"
#include "game/screens/reports/SubFormEventMsg.h"
#include "game/screens/reports/SubFormFever.h"
#include "game/screens/reports/SubFormHighScore.h"
#include "game/screens/reports/SubFormNews.h"
#include "game/screens/reports/SubFormTownRevitalizationExecute.h"
#include "game/screens/reports/SubFormYearlyEvent.h"
#include "game/screens/requests/SubFormCitizenRecruit.h"
#include "game/screens/requests/SubFormCitizenRecruitExecute.h"
#include "game/screens/requests/SubFormCitizenRequestList.h"
#include "game/screens/requests/SubFormFriendList.h"
#include "game/screens/requests/SubFormNewFriendList.h"
#include "game/screens/requests/SubFormPropose.h"
#include "game/screens/requests/SubFormProposeMotionList.h"
#include "game/screens/requests/SubFormProposeTop.h"
#include "game/screens/requests/SubFormRecruitList.h"
#include "game/screens/residents/SubFormCitizenDiaryList.h"
#include "game/screens/residents/SubFormCitizenInfo.h"
#include "game/screens/residents/SubFormCitizenList.h"
#include "game/screens/residents/SubFormCitizenRankUp.h"
#include "game/screens/residents/SubFormCitizenRename.h"
#include "game/screens/residents/SubFormCitizenRetireList.h"
#include "game/screens/residents/SubFormLeaveCitizenEvent.h"
#include "game/screens/rewards/SubFormGet.h"
#include "game/screens/rewards/SubFormGetChipModel.h"
#include "game/screens/rewards/SubFormGetDividend.h"
#include "game/screens/rewards/SubFormGetRentMoney.h"
#include "game/screens/standing/SubFormAreaBonus.h"
#include "game/screens/standing/SubFormRankUpReport.h"
#include "game/screens/standing/SubFormRanking.h"
#include "game/screens/standing/SubFormRankingList.h"
#include "game/screens/standing/SubFormTownInfo.h"
#include "game/screens/standing/SubFormTownRank.h"
#include "game/screens/standing/SubFormTownRankUp.h"
#include "game/screens/standing/SubFormUIReport.h"
#include "game/screens/visitors/SubFormInviteResult.h"
#include "game/screens/visitors/SubFormNewCitizen.h"
#include "game/screens/visitors/SubFormNewPreCitizen.h"
#include "game/screens/visitors/SubFormPreCitizenBook.h"
#include "game/screens/visitors/SubFormPreCitizenList.h"
#include "game/screens/visitors/SubFormPreCitizenSatisfactionMax.h"
#include "game/screens/visitors/SubFormUIInvite.h"
#include "game/screens/weddings/SubFormCoupleList.h"
#include "game/screens/weddings/SubFormMarry.h"
#include "game/screens/weddings/SubFormMarryEvent.h"
#include "game/screens/weddings/SubFormNewBaby.h"
#include "game/screens/weddings/SubFormWedding.h"
#include "game/screens/weddings/SubFormWeddingInfo.h"
#include "game/screens/weddings/SubFormWeddingTop.h"
#include "tests/game/forms/layout/FieldsCheck.h"
#include "tests/game/screens/ScreenTestFixture.h"

namespace ardel::game::testing {
namespace {

// Keeps one shared list of fields classes and runs two complementary checks over it. The first
// test hands the list to the binding check, which can speak only for the classes it is given. The
// second compares the same list with the source folders of the screens and the panels, so that a
// class left out of the list does not escape the first check unnoticed. Both tests take the list
// from this function and neither changes it, so they can run in either order or alone.
const std::vector<FieldsClass>& Classes() {
  // The table is a function-local static, so it is built once, on the first call, and later calls
  // reuse it. Each entry gives its class twice: as the template argument, which the compiler
  // checks, and as a string, which it does not, so the two must be kept the same by hand, odd
  // spellings such as SubFormAchivementHInt included. The classes named are the fields classes
  // themselves: SubFormBuildingList is here, not the SubFormBuildingListSub that the building
  // lists' tests open. Entries follow the order of the includes above, folder by folder, which
  // makes a missing one easier to spot.
  static const std::vector<FieldsClass> classes = {
      Made<SubFormBackGround>("SubFormBackGround"),
      Made<SubFormCommand>("SubFormCommand"),
      Made<SubFormMainBtmBar>("SubFormMainBtmBar"),
      Made<SubFormMainTopBar>("SubFormMainTopBar"),
      Made<SubFormMenu>("SubFormMenu"),
      Made<SubFormSort>("SubFormSort"),
      Made<SubFormTalk>("SubFormTalk"),
      Made<SubFormBuildingDetailList>("SubFormBuildingDetailList"),
      Made<SubFormBuildingList>("SubFormBuildingList"),
      Made<SubFormBuildingTypeList>("SubFormBuildingTypeList"),
      Made<SubFormChipModelRename>("SubFormChipModelRename"),
      Made<SubFormSelectBuildingList>("SubFormSelectBuildingList"),
      Made<SubFormBuildingRankUp>("SubFormBuildingRankUp"),
      Made<SubFormBuildingRoad>("SubFormBuildingRoad"),
      Made<SubFormBuildingTargetAllComplete>("SubFormBuildingTargetAllComplete"),
      Made<SubFormBuildingTargetComplete>("SubFormBuildingTargetComplete"),
      Made<SubFormChangeLayerSelect>("SubFormChangeLayerSelect"),
      Made<SubFormChipModelList>("SubFormChipModelList"),
      Made<SubFormNewBuilding>("SubFormNewBuilding"),
      Made<SubFormRebuilding>("SubFormRebuilding"),
      Made<SubFormRebuildingList>("SubFormRebuildingList"),
      Made<SubFormUIBuildInfo>("SubFormUIBuildInfo"),
      Made<SubFormContestExecuted>("SubFormContestExecuted"),
      Made<SubFormContestResult>("SubFormContestResult"),
      Made<SubFormContestTop>("SubFormContestTop"),
      Made<SubFormMarathonExecuted>("SubFormMarathonExecuted"),
      Made<SubFormBuildingInfo>("SubFormBuildingInfo"),
      Made<SubFormChipModelInfo>("SubFormChipModelInfo"),
      Made<SubFormHouse>("SubFormHouse"),
      Made<SubFormMatchingList>("SubFormMatchingList"),
      Made<SubFormPlantZone>("SubFormPlantZone"),
      Made<SubFormRealState>("SubFormRealState"),
      Made<SubFormTouristInfo>("SubFormTouristInfo"),
      Made<SubFormItemBuildingList>("SubFormItemBuildingList"),
      Made<SubFormItemDevelopList>("SubFormItemDevelopList"),
      Made<SubFormItemList>("SubFormItemList"),
      Made<SubFormPtsPurchase>("SubFormPtsPurchase"),
      Made<SubFormPurchaseItemList>("SubFormPurchaseItemList"),
      Made<SubFormPurchaseItemSelect>("SubFormPurchaseItemSelect"),
      Made<SubFormReceive>("SubFormReceive"),
      Made<SubFormShop>("SubFormShop"),
      Made<SubFormTownMeetingCitizenList>("SubFormTownMeetingCitizenList"),
      Made<SubFormTownMeetingExecute>("SubFormTownMeetingExecute"),
      Made<SubFormTownMeetingInfo>("SubFormTownMeetingInfo"),
      Made<SubFormTownMeetingResult>("SubFormTownMeetingResult"),
      Made<SubFormAchievement>("SubFormAchievement"),
      Made<SubFormAchivementHInt>("SubFormAchivementHInt"),
      Made<SubFormMedalGetList>("SubFormMedalGetList"),
      Made<SubFormMedalList>("SubFormMedalList"),
      Made<SubFormMission>("SubFormMission"),
      Made<SubFormMissionComplete>("SubFormMissionComplete"),
      Made<SubFormMissionList>("SubFormMissionList"),
      Made<SubFormMissionTop>("SubFormMissionTop"),
      Made<SubFormOwnerDeal>("SubFormOwnerDeal"),
      Made<SubFormOwnerDealCitizenList>("SubFormOwnerDealCitizenList"),
      Made<SubFormOwnerDealPreResult>("SubFormOwnerDealPreResult"),
      Made<SubFormOwnerDealReady>("SubFormOwnerDealReady"),
      Made<SubFormOwnerDealResult>("SubFormOwnerDealResult"),
      Made<SubFormOwnerDealStart>("SubFormOwnerDealStart"),
      Made<SubFormOwnerPartnershipUp>("SubFormOwnerPartnershipUp"),
      Made<SubFormStockPrice>("SubFormStockPrice"),
      Made<SubFormStockPriceHistory>("SubFormStockPriceHistory"),
      Made<SubFormStockPriceList>("SubFormStockPriceList"),
      Made<SubFormEnding>("SubFormEnding"),
      Made<SubFormEventMsg>("SubFormEventMsg"),
      Made<SubFormFever>("SubFormFever"),
      Made<SubFormHighScore>("SubFormHighScore"),
      Made<SubFormNews>("SubFormNews"),
      Made<SubFormTownRevitalizationExecute>("SubFormTownRevitalizationExecute"),
      Made<SubFormYearlyEvent>("SubFormYearlyEvent"),
      Made<SubFormCitizenRecruit>("SubFormCitizenRecruit"),
      Made<SubFormCitizenRecruitExecute>("SubFormCitizenRecruitExecute"),
      Made<SubFormCitizenRequestList>("SubFormCitizenRequestList"),
      Made<SubFormFriendList>("SubFormFriendList"),
      Made<SubFormNewFriendList>("SubFormNewFriendList"),
      Made<SubFormPropose>("SubFormPropose"),
      Made<SubFormProposeMotionList>("SubFormProposeMotionList"),
      Made<SubFormProposeTop>("SubFormProposeTop"),
      Made<SubFormRecruitList>("SubFormRecruitList"),
      Made<SubFormCitizenDiaryList>("SubFormCitizenDiaryList"),
      Made<SubFormCitizenInfo>("SubFormCitizenInfo"),
      Made<SubFormCitizenList>("SubFormCitizenList"),
      Made<SubFormCitizenRankUp>("SubFormCitizenRankUp"),
      Made<SubFormCitizenRename>("SubFormCitizenRename"),
      Made<SubFormCitizenRetireList>("SubFormCitizenRetireList"),
      Made<SubFormLeaveCitizenEvent>("SubFormLeaveCitizenEvent"),
      Made<SubFormGet>("SubFormGet"),
      Made<SubFormGetChipModel>("SubFormGetChipModel"),
      Made<SubFormGetDividend>("SubFormGetDividend"),
      Made<SubFormGetRentMoney>("SubFormGetRentMoney"),
      Made<SubFormAreaBonus>("SubFormAreaBonus"),
      Made<SubFormRankUpReport>("SubFormRankUpReport"),
      Made<SubFormRanking>("SubFormRanking"),
      Made<SubFormRankingList>("SubFormRankingList"),
      Made<SubFormTownInfo>("SubFormTownInfo"),
      Made<SubFormTownRank>("SubFormTownRank"),
      Made<SubFormTownRankUp>("SubFormTownRankUp"),
      Made<SubFormUIReport>("SubFormUIReport"),
      Made<SubFormInviteResult>("SubFormInviteResult"),
      Made<SubFormNewCitizen>("SubFormNewCitizen"),
      Made<SubFormNewPreCitizen>("SubFormNewPreCitizen"),
      Made<SubFormPreCitizenBook>("SubFormPreCitizenBook"),
      Made<SubFormPreCitizenList>("SubFormPreCitizenList"),
      Made<SubFormPreCitizenSatisfactionMax>("SubFormPreCitizenSatisfactionMax"),
      Made<SubFormUIInvite>("SubFormUIInvite"),
      Made<SubFormCoupleList>("SubFormCoupleList"),
      Made<SubFormMarry>("SubFormMarry"),
      Made<SubFormMarryEvent>("SubFormMarryEvent"),
      Made<SubFormNewBaby>("SubFormNewBaby"),
      Made<SubFormWedding>("SubFormWedding"),
      Made<SubFormWeddingInfo>("SubFormWeddingInfo"),
      Made<SubFormWeddingTop>("SubFormWeddingTop"),
  };
  // Returning a reference is sound because the static vector outlives the call; a plain local here
  // would leave both tests reading a destroyed object. The vector is const, so one test cannot
  // alter what the other sees. The first caller pays for building the entries, and that may be
  // either test when they are filtered or shuffled. One of them is a plain TEST with no fixture
  // behind it, so making an entry must not come to depend on the services that GameScreenTest puts
  // in place.
  return classes;
}

class ScreenFieldsTest : public GameScreenTest {};

TEST_F(ScreenFieldsTest, EveryFieldATableReadsIsBound) { ExpectEveryFieldBound(Classes()); }

// Guards the list itself, so that the binding test cannot pass merely because a class was
// forgotten. It needs only the list and two folder names, hence a plain TEST; GoogleTest does not
// allow TEST and TEST_F to share a suite name, which is why this suite is called
// ScreenFieldsListTest. The listed screens sit one level below game/screens, in folders such as
// buildings or weddings, while the panels sit directly in game/hud. A new fields class under
// either folder needs both its include and its Made entry above, and a further root folder would
// have to be added to this call.
TEST(ScreenFieldsListTest, HoldsEveryFieldsClassOfTheScreensAndThePanels) {
  ExpectEveryFieldsClassListed(Classes(), {"game/screens", "game/hud"});
}

}  // namespace
}  // namespace ardel::game::testing
