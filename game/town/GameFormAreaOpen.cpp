// The area-deed mode: the camera glides to the area to open, the builder
// plays its animation there, the area's cells open with a puff of dust and
// the screen returns to its main state with the event message.
#include <algorithm>

#include "game/data/TownData.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/map/Map.h"
#include "game/map/MapTownServices.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

void AreaPlaySe(int32_t se) { GameSoundServices::Get()->PlaySe(se, -1, 0); }

// The event command's area deed reaches the town screen initialised last.
void WidenAreaOnTownScreen(int32_t areaIndex) {
  if (GameForm::current_ != nullptr) GameForm::current_->WidenArea(areaIndex);
}
[[maybe_unused]] const bool kWidenAreaLinked = (MapTownServices::widenArea_ = &WidenAreaOnTownScreen, true);

}  // namespace

int32_t GameForm::AreaOpeningEnd() {
  const int32_t count = MapChipConstruct::GetFrameCount();
  // A builder of one frame (or none) still takes a frame to open the area.
  return std::max(1, 2 * count - 2);
}

void GameForm::WidenArea(int32_t areaIndex) {
  ChangeState(STATE_USE_AREA_DEED);
  viewConstructer_ = false;
  constructerFrame_ = 0;
  waitFrame_ = 0;
  destroyAreaId_ = areaIndex;
  if (map_ == nullptr || map_->mapData_ == nullptr) return;
  const auto& areas = map_->mapData_->areaPos_;
  if (areas.IsNull() || areaIndex < 0 || areaIndex >= areas.Length() || areas[areaIndex].IsNull() ||
      areas[areaIndex].Length() < 2) {
    return;
  }
  InitFocusChip(areas[areaIndex][0], areas[areaIndex][1]);
}

bool GameForm::UpdateAreaOpening() {
  const int32_t end = AreaOpeningEnd();
  if (constructerFrame_ == 0) viewConstructer_ = true;
  if (viewConstructer_) {
    if (constructerFrame_ < end) {
      if (constructerFrame_ == 10 || constructerFrame_ == 35) AreaPlaySe(SePreOpenNewArea);
      constructerFrame_ = std::min(constructerFrame_ + 1, end);
    }
    if (constructerFrame_ >= end) {
      viewConstructer_ = false;
      if (map_ != nullptr) {
        const auto& areas = Data::GetInstance().areaData();
        const AreaData* area = nullptr;
        for (const auto& a : areas.Slots()) {
          if (a && a->id_ == destroyAreaId_) area = a.get();
        }
        if (area != nullptr) {
          for (int32_t y = 0; y < map_->GetHeightNum(); ++y) {
            for (int32_t x = 0; x < map_->GetWidthNum(); ++x) {
              MapChip& c = map_->GetChip(x, y);
              if (c.location_ != area->locationId_) continue;
              c.StartEffect(MapChip::EFFECT::B_0);
              c.location_ = -1;
            }
          }
        }
        AreaPlaySe(SeOpenNewArea);
        map_->FindNewBuildingsInOpenArea();
      }
      ResetOffscreen();
      waitFrame_ = AREA_OPEN_WAIT;
    }
    return false;
  }
  waitFrame_ = std::max(waitFrame_ - 1, 0);
  if (waitFrame_ > 0) return false;
  focusPos_ = nullptr;
  isFocus_ = false;
  ScreenRegistry::MakeAndPush(EventMessageScreen(0));
  ChangeState(STATE_MAIN);
  return true;
}

}  // namespace ardel::game
