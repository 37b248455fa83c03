// The service's score requests: a score registered, the player's score read
// back, and a ranking page.
#include "framework/online/ServiceClient.h"

namespace ardel::stage::system {

namespace {
ByteArray FirstPart(const std::vector<ByteArray>& items) { return items.empty() ? ByteArray() : items.front(); }
}  // namespace

ByteArray ServiceClient::ConnectRegistScore(const String& m, const String& s, const String& r, const String& all) {
  if (OfflineMode()) return ByteArray();
  return FirstPart(Request(String(u"regist_score.php") + MakeQuery(u"m", m) + MakeQuery(u"s", s) + MakeQuery(u"r", r) +
                               MakeQuery(u"all", all),
                           ByteArray(), false, true));
}

ByteArray ServiceClient::ConnectGetScore(const String& m) {
  if (OfflineMode()) return ByteArray();
  return FirstPart(Request(String(u"get_score.php") + MakeQuery(u"m", m), ByteArray(), false, true));
}

ByteArray ServiceClient::ConnectRanking(const String& m, const String& r, const String& p) {
  if (OfflineMode()) return ByteArray();
  return FirstPart(Request(String(u"ranking.php") + MakeQuery(u"m", m) + MakeQuery(u"r", r) + MakeQuery(u"p", p),
                           ByteArray(), false, true));
}

}  // namespace ardel::stage::system
