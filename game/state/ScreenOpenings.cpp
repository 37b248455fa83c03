// The requests of the screens the areas below the screens open.
#include "game/state/ScreenOpenings.h"

#include <string>
#include <utility>

#include "framework/text/TextOps.h"

namespace ardel::game {

namespace {

// Each opening packs a screen's name, its number arguments in a fixed order and an optional text
// into a ScreenRequest through the one helper here; nothing is opened or looked up yet. The
// request's name is the key ScreenRegistry searches by, so a literal must match the name its maker
// is registered under, and a mismatch shows only when the request is pushed. Resident lists travel
// in the text as tab separated ids, written and read back by the two id functions.
ScreenRequest Request(const char16_t* name, std::vector<int64_t> args = {}, const String& text = String()) {
  return ScreenRequest{String(name), std::move(args), text};
}

}  // namespace

// A null text is read as an empty one. For example "7", tab, tab, "9" gives the three ids "7", ""
// and "9", so positions survive.
std::vector<String> ResidentIds(const String& text) {
  std::vector<String> ids;
  for (std::u16string& piece : stage::util::text::SplitAt(text.OrEmpty(), u'\t')) ids.emplace_back(std::move(piece));
  return ids;
}

// The tab goes before every id but the first, so n ids make n - 1 tabs. An empty list does not
// survive the round trip: it makes no text, which ResidentIds reads back as one empty id.
String ResidentIdText(const std::vector<String>& ids) {
  std::u16string text;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) text += u'\t';
    text += ids[i].OrEmpty();
  }
  // No ids, or only one empty one, make no text at all.
  return text.empty() ? String() : String(std::move(text));
}

ScreenRequest MenuScreen() { return Request(u"MenuSub"); }

ScreenRequest ChipModelListScreen() { return Request(u"SubFormChipModelListSub"); }

// The numbers pass through unchanged and unchecked, so the caller answers for their count and
// order.
ScreenRequest RebuildingScreen(std::vector<int64_t> where) {
  return Request(u"SubFormRebuildingSub", std::move(where));
}

ScreenRequest NewBuildingScreen(int64_t chipModelId) { return Request(u"SubFormNewBuildingSub", {chipModelId}); }

ScreenRequest BuildingTargetCompleteScreen(int64_t chipModelId, int64_t targetId, int64_t resultId) {
  return Request(u"SubFormBuildingTargetCompleteSub", {chipModelId, targetId, resultId});
}

ScreenRequest BuildingTargetAllCompleteScreen(int64_t chipModelId) {
  return Request(u"SubFormBuildingTargetAllCompleteSub", {chipModelId});
}

ScreenRequest SelectBuildingListScreen(std::vector<int64_t> cells) {
  return Request(u"SubFormSelectBuildingListSub", std::move(cells));
}

ScreenRequest AreaBonusScreen(std::vector<int64_t> where) { return Request(u"SubFormAreaBonusSub", std::move(where)); }

ScreenRequest EventMessageScreen(int64_t kind, const String& text) {
  return Request(u"SubFormEventMsgSub", {kind}, text);
}

ScreenRequest ResidentRequestsScreen(const String& citizenIds) {
  return Request(u"SubFormCitizenRequestListSub", {}, citizenIds);
}

ScreenRequest NewFriendListScreen(const String& citizenIds) {
  return Request(u"SubFormNewFriendListSub", {}, citizenIds);
}

ScreenRequest LeavingResidentsScreen(const String& citizenIds) {
  return Request(u"SubFormLeaveCitizenEventSub", {}, citizenIds);
}

// The resident list openings around it send no numbers; this one sends a 1 beside the ids.
ScreenRequest RetiredResidentsScreen(const String& citizenIds) {
  return Request(u"SubFormCitizenRetireListSub", {1}, citizenIds);
}

ScreenRequest NewBabyScreen(const String& citizenIds) { return Request(u"SubFormNewBabySub", {}, citizenIds); }

ScreenRequest NewResidentScreen(const String& citizenId) { return Request(u"SubFormNewCitizenSub", {}, citizenId); }

ScreenRequest PreCitizenListScreen() { return Request(u"SubFormPreCitizenListSub"); }

ScreenRequest PreCitizenSatisfactionMaxScreen(int64_t preCitizenId) {
  return Request(u"SubFormPreCitizenSatisfactionMaxSub", {preCitizenId});
}

ScreenRequest TouristInfoScreen(int64_t chipModelId) { return Request(u"SubFormTouristInfoSub", {chipModelId}); }

ScreenRequest ReceiveScreen() { return Request(u"SubFormReceiveSub"); }

ScreenRequest MissionCompleteScreen(int64_t missionId) { return Request(u"SubFormMissionCompleteSub", {missionId}); }

ScreenRequest DividendScreen(int64_t payout) { return Request(u"SubFormGetDividendSub", {payout}); }

}  // namespace ardel::game
