// The game's store: its product table and when a game is being played.
#include "game/services/store/MyBilling.h"

namespace ardel::game::store {

// Supplies the rows from which the base store builds its catalogue, with names in the chosen
// language, and decides whether a game is running, which game-only grants depend on. The last two
// ids share the series "ticket_10_case0", numbered 0 and 1.
BillingManager::Table MyBilling::GetBillingTable(bool japanese) {
  auto row = [japanese](const char* id, const char* flags, const char* product, const char* ja, const char* en) {
    return std::vector<std::string>{id, flags, product, japanese ? ja : en, "", "0", ""};
  };
  return {row("00", "0000", "ad_off_case0", "広告OFF+横回転", "Remove ads"),
          row("10", "1100", "ticket_1_case0", "ﾁｹｯﾄ|枚|枚", "Ticket||Ticket"),
          row("20", "0100", "ticket_10_case0_00", "ﾁｹｯﾄ|枚|枚ｾｯﾄ", "Tickets||Tickets"),
          row("21", "0100", "ticket_10_case0_01", "ﾁｹｯﾄ|枚|枚ｾｯﾄ", "Tickets||Tickets")};
}

bool MyBilling::CheckPlayingGame() const {
  if (prepareGame_) return true;
  if (!bottomForm) return false;
  auto form = bottomForm();
  // A form that is gone, or whose id is 0 or 1, doesn't count as playing.
  return form && form->second && form->first != 0u && form->first != 1u;
}

}  // namespace ardel::game::store
