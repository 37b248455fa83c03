#include "game/services/FriendData.h"

#include <mutex>

namespace ardel::game {

namespace {
std::mutex friendLock;
std::shared_ptr<FriendData> friendInstance;
}  // namespace

std::shared_ptr<FriendData> FriendData::GetInstance() {
  std::lock_guard<std::mutex> hold(friendLock);
  if (!friendInstance) friendInstance = std::make_shared<FriendData>();
  return friendInstance;
}

void FriendData::SetInstance(std::shared_ptr<FriendData> data) {
  std::lock_guard<std::mutex> hold(friendLock);
  friendInstance = std::move(data);
}

stage::util::Property FriendData::Defaults() {
  Array<int32_t> ints(FRISAVEI_END);
  for (int32_t i = 0; i < FRISAVEI_END; ++i) ints[i] = 0;
  Array<String> strs(FRISAVES_END);
  strs[FRISAVES_FRIEND_NAME] = String::Empty();
  Array<ByteArray> bins(FRISAVEB_END);
  for (int32_t i = 0; i < FRISAVEB_END; ++i) bins[i] = ByteArray(0);
  return stage::util::Property(Array<std::shared_ptr<stage::util::Property>>(0), ints, Array<int64_t>(0), strs, bins);
}

ByteArray FriendData::Write() { return save_.ToByteArray(); }

void FriendData::Load(const ByteArray& data) {
  stage::util::Property fresh = Defaults();
  if (!data.IsNull() && data.Length() > 0) fresh.Load(data);
  save_ = std::move(fresh);
  save_.ints[FRISAVEI_MINUTE_PREVIOUS] = save_.ints[FRISAVEI_MINUTE_TOTAL];
}

void FriendData::LoadGame(const ByteArray& data) {
  (void)data;
  alreadyCheckPlayTimeBonus_ = false;
  alreadyCheckNewFriendBonus_ = false;
}

void FriendData::NewGame(int32_t take) {
  (void)take;
  alreadyCheckPlayTimeBonus_ = false;
  alreadyCheckNewFriendBonus_ = false;
}

}  // namespace ardel::game
