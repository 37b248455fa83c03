// The command pop-up's rules: the page its target gives, the numbers on the
// rebuild button and the consult badge, and the four commands.
#include "game/hud/SubFormCommand.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppUtil.h"
#include "game/map/Map.h"
#include "game/map/Rebuilding.h"
#include "game/people/Requests.h"
#include "game/state/AppData.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

// Passed to the dimming together with its complement to 255, so 130 goes with 125.
constexpr int32_t kDimAlpha = 130;

void Se(int32_t se) { GameSoundServices::Get()->PlaySe(se, -1, 0); }

// The map that holds the building: the town's when it is there, else the
// first of the game's maps that lists it.
std::shared_ptr<Map> MapOf(const MapBuilding* building) {
  // The building is looked up first, by pointer identity, so a listed one gets its own map even
  // when the town shows another. The town's map is the fallback for a null or unlisted building.
  const auto& maps = AppData::GetInstance().mapList_;
  if (building != nullptr) {
    for (const auto& m : maps) {
      if (m == nullptr) continue;
      for (const auto& b : m->buildingList_)
        if (b.get() == building) return m;
    }
  }
  if (GameForm::current_ != nullptr && GameForm::current_->map_ != nullptr) return GameForm::current_->map_;
  // Null when the game has no maps, so users of map_ check it first.
  return maps.empty() ? nullptr : maps.front();
}

}  // namespace

SubFormCommand::SubFormCommand() : LayoutScreen(layout::kSubFormCommand, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormCommand;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {REBUILDING_NUM, &Self::rebuildingNum_},
      {REQUEST_NUM, &Self::requestNum_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// After the shared set-up: the consult button alone shows a press picture.
bool SubFormCommand::Init() {
  const bool result = LayoutScreen::Init();
  RegisterKeyImage(KEY_CONSULT, layout::PACK::WINDOW, Res::RESWINDOW_IMG::NINE_SLICE_07_A, 108, 32, 0, 0, true, 56, 24,
                   true);
  return result;
}

// The dimmed game area behind the window.
void SubFormCommand::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  (void)e, (void)hook;
  const auto view = surface::GameView::GetInstance();
  if (view == nullptr) return;
  // The blend set here stays on the Graphics, so it is put back after the fill; otherwise whatever
  // draws next would be blended too.
  g.SetRenderMode(1, kDimAlpha, 255 - kDimAlpha);
  g.SetColor(0);
  g.FillRect(0, 0, static_cast<float>(view->GetGameWidth() + 1), static_cast<float>(view->GetGameHeight()));
  g.SetRenderMode(0, 255, 0);
}

SubFormCommandSub::SubFormCommandSub(std::shared_ptr<MapBuilding> building, callback cb)
    : callback_(std::move(cb)), building_(std::move(building)) {
  // Reads the member because the parameter has already been moved from. It has to precede the
  // recipe query below, which goes through map_.
  map_ = MapOf(building_.get());
  int32_t page = p2;
  // The page depends on the model having recipes at all, not on the list built for this building.
  // With no map the page is still p1, the count stays 0 and the rebuild command refuses.
  if (building_ != nullptr && building_->modelData_ != nullptr &&
      !Rebuilding::GetRebuildingList(*building_->modelData_).empty()) {
    if (map_ != nullptr) rebuildingList_ = map_->GetRebuildingList(building_.get(), *building_->modelData_, true);
    // Counts every entry, whatever its flag says.
    rebuildingNum_ = static_cast<int32_t>(rebuildingList_.size());
    page = p1;
  }
  // Each page is a still frame: the jump does not play on.
  GotoTimeLineFrame(page, false);
}

SubFormCommandSub::SubFormCommandSub(std::vector<std::shared_ptr<Citizen>> citizenList,
                                     std::shared_ptr<Citizen> citizen, callback cb)
    : callback_(std::move(cb)), citizenList_(std::move(citizenList)), citizen_(std::move(citizen)) {
  // A null building skips the search, which leaves the town's map, or the first one when there is
  // no town.
  map_ = MapOf(nullptr);
  if (citizen_ != nullptr) requestNum_ = static_cast<int32_t>(Requests::GetRequestList(*citizen_).size());
  GotoTimeLineFrame(p3, false);
}

std::shared_ptr<SubFormCommandSub> SubFormCommandSub::Open(stage::form::FormBase& opener,
                                                           std::shared_ptr<SubFormCommandSub> popUp) {
  if (popUp == nullptr) return nullptr;
  Se(AppData::SeClickAndOpen);
  CommonScreenServices::Get()->PushAbove(opener, popUp);
  return popUp;
}

// X, Y and the map's index in mapList_: a building at (12, 7) on the second map gives {12, 7, 1}.
// The index stays -1 when map_ is not listed; without a building or position the result is empty.
std::vector<int64_t> SubFormCommandSub::BuildingArgs() const {
  std::vector<int64_t> args;
  if (building_ == nullptr || building_->pos_ == nullptr) return args;
  args = {building_->pos_->X, building_->pos_->Y, -1};
  const auto& maps = AppData::GetInstance().mapList_;
  const auto it = std::find(maps.begin(), maps.end(), map_);
  if (it != maps.end()) args[2] = it - maps.begin();
  return args;
}

// The request is taken by value, so the notice goes into this call's own copy. The new screen is
// placed relative to this pop-up, so callers push first and pop afterwards.
bool SubFormCommandSub::PushAboveSelf(ScreenRequest request, std::function<void(bool)> notice) {
  request.notice = std::move(notice);
  return ScreenRegistry::PushAbove(*this, request) != nullptr;
}

// The notices capture a copy of the callback instead of this, because they can run after the
// pop-up is closed and destroyed.
bool SubFormCommandSub::OnClick(KeyID keyId) {
  // The opener's notice, once the pop-up has gone.
  const callback notify = callback_;
  switch (keyId) {
    case KEY_INFLUENCE:
      Se(AppData::SeClickAndOpen);
      PushAboveSelf(AreaBonusScreen(BuildingArgs()), nullptr);
      Pop(false);
      break;
    case KEY_REBUILD:
      // A refusal leaves the pop-up open: this is the one command path without a Pop.
      if (rebuildingList_.empty()) {
        Se(AppData::SeWarn);
        Toast::Add(TOAST_NO_REBUILD, this);
        break;
      }
      Se(AppData::SeClickAndOpen);
      {
        std::vector<int64_t> args = BuildingArgs();
        // Appended as the fourth value, {12, 7, 1, 1} in the example above. Empty arguments stay
        // empty, or the 1 would land in the place of X.
        if (!args.empty()) args.push_back(1);  // with the hints for sale
        PushAboveSelf(RebuildingScreen(std::move(args)), [notify](bool changed) {
          if (changed && notify) notify();
        });
      }
      Pop(false);
      break;
    case KEY_FOLLOW: {
      GameForm* town = GameForm::current_;
      // The page tells the two targets apart: p3 follows a resident, the others a building.
      if (GetTimeLineEventId() == p3) {
        std::shared_ptr<Psnger> walker;
        if (map_ != nullptr && citizen_ != nullptr) {
          for (const auto& p : map_->psnger_) {
            if (p != nullptr && p->citizenId_ == citizen_->id_) {
              walker = p;
              break;
            }
          }
        }
        // A resident with no walker on map_ moves no camera; the pop-up just closes.
        if (walker != nullptr && town != nullptr) {
          town->StartFocusPsnger(walker);
          AppUtil::ChangeCurrentForm(town->shared_from_this());
        }
      } else if (building_ != nullptr && town != nullptr) {
        town->StartFocusBuilding(*building_);
        AppUtil::ChangeCurrentForm(town->shared_from_this());
      }
      Pop(false);
      break;
    }
    case KEY_CONSULT: {
      Se(AppData::SeClickAndOpen);
      // The resident first, then the opener's list, by id.
      std::vector<String> ids = {citizen_ != nullptr ? citizen_->id_ : String()};
      // Nothing is filtered here: resident B with the list A, B, C gives B, A, B, C. Without a
      // resident an empty id holds the first place.
      for (const auto& c : citizenList_)
        if (c != nullptr) ids.push_back(c->id_);
      // Unlike rebuilding, this notifies the opener whatever flag the screen reports.
      PushAboveSelf(ResidentRequestsScreen(ResidentIdText(ids)), [notify](bool) {
        if (notify) notify();
      });
      Pop(false);
      break;
    }
    default:
      break;
  }
  // Handled keys come through here too, after their Pop, and the base class gives the return
  // value.
  return SubFormCommand::OnClick(keyId);
}

}  // namespace ardel::game
