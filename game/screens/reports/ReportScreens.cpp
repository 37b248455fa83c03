// The report screens' makers by class name.
#include "game/screens/reports/ReportScreens.h"

#include <cstdint>

#include "framework/io/runtime/Log.h"
#include "game/data/Data.h"
#include "game/forms/SubForm.h"
#include "game/screens/reports/SubFormEnding.h"
#include "game/screens/reports/SubFormEventMsg.h"
#include "game/screens/reports/SubFormFever.h"
#include "game/screens/reports/SubFormHighScore.h"
#include "game/screens/reports/SubFormNews.h"
#include "game/screens/reports/SubFormTownRevitalizationExecute.h"
#include "game/screens/reports/SubFormYearlyEvent.h"
#include "game/state/AppData.h"
#include "game/state/TownRevitalization.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

void RegisterReportScreens() {
  // The year's evaluation (no arguments); the opener reads its total.
  ScreenRegistry::Register(u"SubFormYearlyEventSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormYearlyEventSub>();
  });
  // The high score (mode, the earlier best, the total; the menu's -1s show
  // the game's best); none without a tier table.
  ScreenRegistry::Register(u"SubFormHighScoreSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    if (Data::GetInstance().yearlyScoreRankData().Empty()) return nullptr;
    const auto arg = [&r](size_t i) { return i < r.args.size() ? r.args[i] : int64_t{-1}; };
    const auto mode = arg(0) == 0 ? SubFormHighScoreSub::Mode::Event : SubFormHighScoreSub::Mode::Menu;
    return SubForm::Create<SubFormHighScoreSub>(mode, arg(1), arg(2));
  });
  // An event message (its record's id; the text holds the caller's
  // arguments); none for an id outside the table.
  ScreenRegistry::Register(u"SubFormEventMsgSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    if (r.args.empty() || r.args[0] < INT32_MIN || r.args[0] > INT32_MAX) return nullptr;
    const auto id = static_cast<int32_t>(r.args[0]);
    if (!Data::GetInstance().eventMsgData().Find(id)) return nullptr;
    return SubForm::Create<SubFormEventMsgSub>(id, r.text);
  });
  // The notice of a fever that has just started (the text: its start line).
  ScreenRegistry::Register(u"SubFormFeverSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormFeverSub>(r.text);
  });
  // The start notice of the project with that record id; none without it.
  ScreenRegistry::Register(u"SubFormTownRevitalizationExecuteSub",
                           [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
                             if (r.args.empty()) return nullptr;
                             for (const auto& t : AppData::GetInstance().townRevitalizationList_) {
                               if (t && t->data_ && t->data_->id_ == r.args[0])
                                 return SubForm::Create<SubFormTownRevitalizationExecuteSub>(*t, nullptr);
                             }
                             return nullptr;
                           });
  // The ending (no arguments), pushed by the ending start once it has marked
  // the save.
  ScreenRegistry::Register(u"SubFormEndingSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormEndingSub>();
  });
  // A news item (its record's id); none, with a logged error, for an id
  // without a record or a record without a first page.
  ScreenRegistry::Register(u"SubFormNewsSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    if (r.args.empty() || r.args[0] < INT32_MIN || r.args[0] > INT32_MAX ||
        SubFormNewsSub::Pages(static_cast<int32_t>(r.args[0])).empty()) {
      stage::util::Log::HostLog(u"News: no record with a first page for this id; nothing is broadcast");
      return nullptr;
    }
    return SubForm::Create<SubFormNewsSub>(static_cast<int32_t>(r.args[0]));
  });
}

}  // namespace ardel::game
