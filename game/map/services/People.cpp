// The default answers for the people on the map, and the walkers' two save
// passes.
#include "game/map/services/People.h"

#include "framework/io/serial/StreamUtil.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"

namespace ardel::game {

void MapServices::ResetPsnger(Psnger& walker) { walker.goal_ = nullptr; }

void MapServices::DeletePsnger(Psnger& walker) {
  walker.delete_ = true;
  walker.goal_ = nullptr;
  if (walker.buddyPsnger_) walker.buddyPsnger_->delete_ = true;
}

void MapServices::HidePsnger(Psnger& walker) {
  ResetPsnger(walker);
  walker.Hide(true);
}

void Psnger::Serialize(java::io::OutputStream& os) const { OutputStream(os, *this); }

void Psnger::Deserialize(java::io::InputStream& stream) {
  InputStream(stream, *this);
  if (buddyPsnger_) buddyPsnger_->basePsnger_ = this;
}

void Psnger::FinalSerialize(java::io::OutputStream& os) const {
  using stage::util::StreamUtil;
  StreamUtil::WriteBoolean(os, goal_ != nullptr);
  if (!goal_) return;
  auto building = goal_->GetBuilding();
  StreamUtil::WriteBoolean(os, building != nullptr);
  if (!building) return;
  int32_t index = -1;
  if (map_) {
    const auto& list = map_->buildingList_;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] == building) index = static_cast<int32_t>(i);
    }
  }
  StreamUtil::WriteInt(os, index);
}

void Psnger::FinalDeserialize(java::io::InputStream& stream) {
  using stage::util::StreamUtil;
  const bool hasGoal = StreamUtil::ReadBoolean(stream);
  if (!hasGoal) return;
  const bool hasBuilding = StreamUtil::ReadBoolean(stream);
  if (hasBuilding) {
    const int32_t index = StreamUtil::ReadInt(stream);
    const int32_t count = map_ ? static_cast<int32_t>(map_->buildingList_.size()) : 0;
    if (index < 0 || index >= count) {
      // A building that is gone: the walker goes on with its queue, aimless.
      Service<MapServices>::Get()->ResetPsnger(*this);
    } else if (goal_) {
      goal_->goalBuilding_ = map_->buildingList_[static_cast<size_t>(index)];
    }
  }
  if (type_ == CitizenData::TYPE::CITIZEN && !citizenId_.IsNullOrEmpty()) myHouse_ = Map::GetHouse(citizenId_);
}

}  // namespace ardel::game
