// The install bonus: the manager's block of the service record (its
// property, the daily state with the install data already rewarded, the
// provider's per-app states) and the bonus record the provider answers, as
// its bytes and as the intent text it comes in.
#include <algorithm>
#include <string>

#include "framework/io/codec/IntentUtil.h"
#include "game/services/InstallManager.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_install_bonus {

using ardel::ByteArray;
using ardel::String;
using ardel::game::BonusItem;
using ardel::game::GameAppliState;
using ardel::game::InstallManager;

BonusItem Bonus() {
  BonusItem item;
  item.gid_ = 25;
  item.bonusValue_ = 30;
  item.receivedTimeMillis_ = 1425719102000;
  item.state_ = InstallManager::STATE_RECEIVE;
  item.installDataGid_ = 12;
  for (int32_t gid : {3, 12}) {
    GameAppliState s;
    s.gid_ = gid;
    s.flag_ = GameAppliState::FLAG_INSTALL_ACP_RECEIVED;
    item.gameAppliStateList_.push_back(s);
  }
  return item;
}

ardel::fuzz::Seeds Seeds() {
  InstallManager filled;
  filled.hasReceivedToday_ = InstallManager::NO;
  filled.lastReceivedTimeMillis_ = 1425719102000;
  filled.state_ = InstallManager::STATE_PROVISION;
  filled.installList_ = {{12, 1425719102000}, {3, 1425000000000}};
  filled.gameAppliStateList_ = Bonus().gameAppliStateList_;
  const ByteArray record = Bonus().ToBytes();
  return {InstallManager().Write(), filled.Write(), record, BonusItem().ToBytes(),
          ardel::fuzz::Bytes(ardel::stage::util::IntentUtil::PackSendData(record).ToUtf8())};
}

void One(const ByteArray& input) {
  try {
    InstallManager manager;
    manager.Load(input);
    // What loaded writes a block that loads again.
    InstallManager again;
    again.Load(manager.Write());
    ardel::fuzz::Check(again.installList_.size() == manager.installList_.size() &&
                           again.gameAppliStateList_.size() == manager.gameAppliStateList_.size(),
                       "a written block reads back whole");
  } catch (const ardel::Exception&) {
    // A damaged block is refused so.
  }
  try {
    const BonusItem item(input);
    const ByteArray written = item.ToBytes();
    const ByteArray again = BonusItem(written).ToBytes();
    ardel::fuzz::Check(std::equal(again.begin(), again.end(), written.begin(), written.end()),
                       "a bonus record reads back whole");
  } catch (const ardel::Exception&) {
  }
  // The provider's answer as it comes: the record packed into an intent
  // text, and the input itself taken as such a text.
  try {
    (void)BonusItem::FromIntentText(ardel::stage::util::IntentUtil::PackSendData(input));
  } catch (const ardel::Exception&) {
  }
  (void)BonusItem::FromIntentText(String::FromUtf8(std::string(input.begin(), input.end())));
}

}  // namespace fuzz_install_bonus

ARDEL_FUZZ_TARGET(install_bonus, fuzz_install_bonus::Seeds, fuzz_install_bonus::One);
