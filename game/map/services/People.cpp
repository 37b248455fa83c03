// The default answers for the people on the map, and the walkers' second
// save pass.
#include "game/map/services/People.h"

#include "framework/io/serial/StreamUtil.h"
#include "game/map/services/MapServices.h"

namespace ardel::game {

void MapServices::ResetPsnger(Psnger& walker) { walker.goalPos_ = nullptr; }

void MapServices::DeletePsnger(Psnger& walker) {
  walker.delete_ = true;
  walker.goalPos_ = nullptr;
  if (auto buddy = walker.buddyPsnger_.lock()) buddy->delete_ = true;
}

void MapServices::HidePsnger(Psnger& walker) {
  ResetPsnger(walker);
  walker.isHidden_ = true;
}

void Psnger::FinalSerialize(java::io::OutputStream& os) const { stage::util::StreamUtil::WriteInt(os, goalIndex_); }

void Psnger::FinalDeserialize(java::io::InputStream& stream) { goalIndex_ = stage::util::StreamUtil::ReadInt(stream); }

}  // namespace ardel::game
