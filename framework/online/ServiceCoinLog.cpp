// The service object's coin log: the player's gains and spendings of the
// in-game currency added up per calendar day in Japan time and reported as
// daily totals, only the changes newer than the last report.
//
// Decisions of this implementation:
// - The coin-log host stands on the common server in every build.
// - A Tokyo day is the UTC time plus nine hours cut at midnight (Japan keeps
//   no summer time).
#include <string>

#include "framework/base/JLocale.h"
#include "framework/online/ServiceClient.h"

namespace ardel::stage::system {
namespace {

constexpr int64_t COIN_PART_MAX = 1000000000;
constexpr int64_t COIN_SUM_MAX = 999999999;
constexpr int64_t TOKYO_OFFSET_MILLIS = 9LL * 60 * 60 * 1000;
constexpr int64_t DAY_MILLIS_COIN = 24LL * 60 * 60 * 1000;

int64_t TokyoDay(int64_t millis) {
  const int64_t t = millis + TOKYO_OFFSET_MILLIS;
  return t >= 0 ? t / DAY_MILLIS_COIN : -((-t + DAY_MILLIS_COIN - 1) / DAY_MILLIS_COIN);
}

void AppendCoinInt(std::string& out, int64_t v) {
  const uint32_t u = static_cast<uint32_t>(static_cast<int32_t>(v));
  for (int i = 0; i < 4; ++i) out += static_cast<char>(u >> (24 - 8 * i));
}

}  // namespace

void ServiceClient::SendCoinLog(const std::vector<std::array<int64_t, 2>>& log, bool async) {
  if (log.empty()) return;
  struct Total {
    int64_t time, gained, spent;
  };
  std::vector<Total> totals;
  const int64_t last = lastCoinTime_.load();
  int64_t newest = last;
  bool seen = false;
  for (const auto& change : log) {
    const int64_t time = change[0];
    if (!seen || time > newest) newest = time, seen = true;
    int64_t amount = change[1];
    if (amount == 0 || time <= last) continue;
    while (amount != 0) {
      const int64_t part = amount > COIN_PART_MAX ? COIN_PART_MAX : amount < -COIN_PART_MAX ? -COIN_PART_MAX : amount;
      amount -= part;
      const int64_t gained = part > 0 ? part : 0;
      const int64_t spent = part < 0 ? -part : 0;
      if (!totals.empty() && TokyoDay(totals.back().time) == TokyoDay(time) &&
          totals.back().gained + gained <= COIN_SUM_MAX && totals.back().spent + spent <= COIN_SUM_MAX) {
        totals.back().gained += gained;
        totals.back().spent += spent;
      } else {
        totals.push_back({time, gained, spent});
      }
    }
  }
  if (totals.empty()) return;
  std::string body;
  for (const Total& t : totals) {
    AppendCoinInt(body, t.time / 1000);
    AppendCoinInt(body, t.gained);
    AppendCoinInt(body, t.spent);
  }
  if (ConnectCoinLog(ByteArray::FromRange(body.begin(), body.end()), async)) lastCoinTime_.store(newest);
}

bool ServiceClient::ConnectCoinLog(const ByteArray& send, bool async) {
  if (OfflineMode()) return true;
  const String user = GetUserId();
  if (user.IsNullOrEmpty()) return false;
  const String cgi = CommonServer() + u"com/cgi/coin.php" + MakeQuery(u"userid", user) +
                     MakeQuery(u"pkg", PackageName()) + MakeQuery(u"c", java::util::JLocale::GetDefault().GetCountry());
  if (async) {
    AddConnectTask(cgi, send, -1, -1);
  } else {
    Request(cgi, send, false, true);
  }
  return true;
}

}  // namespace ardel::stage::system
