// The game's named sounds: positions in the sound pack of the music, the
// jingles and the effects the game plays (some jingle names name effect
// sounds; they are played as jingles all the same). AppData carries them.
#pragma once

#include <array>
#include <cstdint>

namespace ardel::game {

// Gives names to fixed sound numbers as compile-time constants, with no state. Names may share a
// number, even across groups: 42 is JingleProposeResult, SeBu and SePopUp, so a number cannot be
// turned back into one name, and changing one constant leaves the others alone. The value -1 is no
// position in a pack, so it must be handled before a number is used as an index. BgmTownRank takes
// a rank from 0 to 9: ranks 0 and 1 give 2, 2 to 4 give 4, 5 and 6 give 9, and 7 to 9 give 11.
// These repeat BgmTownRank0 to BgmTownRank3, so change both together.
struct AppSoundIds {
  // ---- Music (BgmNone: none, the music stops) ----
  static constexpr int32_t BgmNone = -1, BgmTitle = 10, BgmTownRank0 = 2, BgmTownRank1 = 4, BgmTownRank2 = 9,
                           BgmTownRank3 = 11, BgmTownFever = 12, BgmCitizenRetire = 0, BgmPropose = 3,
                           BgmTownMeeting = 6, BgmContest = 1, BgmOwnerDeal = 5, BgmRecruit = 14, BgmRanking = 15,
                           BgmTownInfo = 13;
  // The town's music by town rank 0 to 9.
  static constexpr std::array<int32_t, 10> BgmTownRank = {2, 2, 4, 4, 4, 9, 9, 11, 11, 11};
  // ---- Jingles ----
  static constexpr int32_t JingleHighScore = 18, JingleNewCitizen = 18, JingleNewBaby = 26, JinglePreCitizen = 16,
                           JingleMissionStart = 22, JingleMissionComplete = 25, JingleRevitalStart = 57,
                           JingleFeverStart = 19, JingleEnding = 21, JingleTownRankUp = 31, JingleCitizenRankUp = 20,
                           JingleBuildingRankUp = 20, JingleReceive = 60, JingleMarryEvent = 33, JingleWeddingTop = 29,
                           JingleWeddingStart = 26, JingleNewBuilding = 32, JingleTownMeetingSuccess = 23,
                           JingleTownMeetingFailed = 27, JingleTownMeetingTheme = 25, JingleEventHappy = 23,
                           JingleEventSad = 27, JingleContestWin = 34, JingleContestLose = 30, JingleNewRanking = 20,
                           JingleYearlyEvent = 19, JingleYearlyEventFixed = 20, JingleOwnerDealSuccess = 24,
                           JingleOwnerDealFailed = 30, JingleOwnerDealReady = 25, JingleOwnerDealPreResult = 17,
                           JingleOwnerDealCritical = 38, JingleOwnerFriendshipUp = 26, JingleRecruitSuccess = 34,
                           JingleRecruitFailed = 30, JingleNews = 25, JingleProposeSuccess = 18,
                           JingleProposeFailed = 30, JingleProposeResult = 42, JingleInviteResult = 50,
                           JingleInviteSuccess = 34, JingleInviteFailed = 30, JingleBuildingTarget = 24,
                           JingleAchievementComplete = 18, JingleGet = 58, JingleGetPet = 60, JingleGetVehicle = 60,
                           JingleGetHobby = 60, JingleReceiveMail = 51, JingleTalkIntro = 51, JingleGetDividend = 20,
                           JingleInviteHelicopter = 57, JingleResidentDiscovery = 60;
  // ---- Effects (SeClickButton -1: no sound) ----
  static constexpr int32_t SeKiran = 53, SeDrumroll = 48, SeBu = 42, SeClickAndOpen = 8, SeCloseSubForm = 7,
                           SeWarn = 64, SeStart = 54, SeOpenMenu = 8, SePayMoney = 49, SePopUp = 42, SeVariator = 45,
                           SeFukidashi = 53, SeNewRecord = 61, SeClickButton = -1, SeBuild = 67, SeBuildPlane = 68,
                           SeRebuild = 44, SeReplace = 67, SeReplaceTarget = 39, SeDestroy = 70, SeRotate = 40,
                           SeBuildAssistRotate = 66, SeBuildAssistMode = 47, SeBuildStart = 69, SeBuildLayerUp = 68,
                           SeBuildLayerDown = 68, SeBuildLandAdd = 68, SeBuildLandRemove = 70, SeOpenNewArea = 70,
                           SePreOpenNewArea = 35, SePlant = 46, SeHighScoreCheer = 71, SeHighScoreRank = 70,
                           SeContestCheer = 71, SeContestRanking = 50, SeContestRank1st = 52, SeContestRank2nd = 46,
                           SeContestPoint = 62, SeRanking1st = 24, SeRanking2nd = 53, SeRankingCount = 7,
                           SeRankingEntry = 54, SeYearlyEventFixed = 36, SeYearlyEvent = 43, SeOwnerDealResult = 42,
                           SeOwnerDealGauge = 45, SeRecruitSlotStart = 65, SeRecruitSlotWin = 37,
                           SeRecruitSlotLose = 59, SeInvitePoint = 62, SeInviteNoPoint = 55, SeGetChip = 63,
                           SeTownMeetingAgree = 62, SeRankUpReport1 = 53, SeRankUpReportAll = 66, SeReportMoney = 53,
                           SeRankUp = 56, SeGetDividend = 56, SeEffectHappy = 53, SeEffectAura = 45, SeEffectCoin = 43,
                           SeEffectLevelUp = 56, SeFinishConstruct = 44, SeMatching = 66, SeExclamation = 62,
                           SeAddParam = 37, SeAddFriendship = 59, SeBird = 41, SeClickHigh = 7, SeOwnerDealAppeal = 49,
                           SeContestHost = 42, SeContestDepart = 49;
};

}  // namespace ardel::game
