// The friend manager's block of the service record: its property loaded
// over the defaults and the play-time history and new friends unpacked
// from its byte blocks.
#include "game/services/FriendData.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_friend_block {

using ardel::ByteArray;
using ardel::game::FriendData;

ardel::fuzz::Seeds Seeds() {
  ardel::stage::util::Property named = FriendData::Defaults();
  named.strs[FriendData::FRISAVES_FRIEND_NAME] = u"潮見町の友達";
  FriendData filled;
  filled.Load(named.ToByteArray());
  return {FriendData::Defaults().ToByteArray(), named.ToByteArray(), filled.Write()};
}

void One(const ByteArray& input) {
  FriendData data;
  data.Load(input);
  // What loaded writes a block that loads again.
  FriendData again;
  again.Load(data.Write());
}

}  // namespace fuzz_friend_block

ARDEL_FUZZ_TARGET(friend_block, fuzz_friend_block::Seeds, fuzz_friend_block::One);
