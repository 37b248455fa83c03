// The friend manager's persistent side: its save property (the play-time
// minutes, the friend name, the packed friend lists) and the save hooks the
// service layer calls. The lists themselves and their packing belong to the
// friend screens; until they exist the blobs are kept as they were loaded.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/Array.h"
#include "framework/io/serial/Property.h"

namespace ardel::game {

class FriendData {
 public:
  static constexpr int32_t FRISAVE_FLAG_ABOUT_FRIEND = 1;
  static constexpr int32_t FRISAVEI_FLAG = 0, FRISAVEI_MINUTE_MY = 1, FRISAVEI_MINUTE_PREVIOUS = 2,
                           FRISAVEI_MINUTE_DIFF = 3, FRISAVEI_MINUTE_TOTAL = 4, FRISAVEI_SAVE_VERSION = 5,
                           FRISAVEI_END = 6;
  static constexpr int32_t FRISAVES_FRIEND_NAME = 0, FRISAVES_END = 1;
  static constexpr int32_t FRISAVEB_FRIEND_HISTORY = 0, FRISAVEB_NEW_FRIEND = 1, FRISAVEB_END = 2;
  static constexpr int32_t FRISAVEL_END = 0, FRISAVEP_END = 0;

  static std::shared_ptr<FriendData> GetInstance();
  static void SetInstance(std::shared_ptr<FriendData> data);

  // The property of the defaults.
  static stage::util::Property Defaults();

  ByteArray Write();
  // Starts from the defaults, loads `data` over them, then takes the total
  // minutes as the previous ones.
  void Load(const ByteArray& data);
  ByteArray WriteGame() const { return ByteArray(0); }
  void LoadGame(const ByteArray& data);
  void NewGame(int32_t take);
  void Init() {}

  stage::util::Property& Save() { return save_; }
  bool alreadyCheckPlayTimeBonus_ = false;
  bool alreadyCheckNewFriendBonus_ = false;

 private:
  stage::util::Property save_ = Defaults();
};

}  // namespace ardel::game
