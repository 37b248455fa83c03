/*
 * Keeps two tables, achievements and leaderboards, read from tab-separated rows, and uses them to
 * turn the game's small ids into the keys the game-service plugin expects. SetData has to run
 * first: until then a lookup gives an empty key, and an unlock or a score with an empty key is
 * dropped. One mutex guards both tables and their entries. It is released before any plugin call,
 * so the plugin is never entered with the lock held.
 */
#include "framework/online/PlatformGame.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/JSystem.h"
#include "framework/base/Service.h"
#include "framework/form/screens/SplashForm.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/online/GameServicePluginServices.h"

namespace ardel::stage::system::social {
namespace {

std::shared_ptr<GameServicePluginServices> Plugin() { return Service<GameServicePluginServices>::Get(); }

// Not recursive: code that holds it must not call GetKey, GetData or GetAllKey, which take it
// themselves.
std::mutex tableLock;
std::shared_ptr<std::vector<Achievement::AchievementData>> achievements;
std::shared_ptr<std::vector<Leaderboard::LeaderboardData>> leaderboards;

String Decimal(int64_t v) { return String::FromUtf8(std::to_string(v)); }

bool Blank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v'; }

// Strips ASCII blanks from the end, then from the front; a text of blanks alone becomes empty.
std::u16string Trimmed(std::u16string s) {
  while (!s.empty() && Blank(s.back())) s.pop_back();
  size_t from = 0;
  while (from < s.size() && Blank(s[from])) ++from;
  return s.substr(from);
}

// A row's tab-separated pieces, each trimmed.
std::vector<std::u16string> Pieces(const String& row) {
  std::vector<std::u16string> out;
  const std::u16string text = row.OrEmpty();
  size_t from = 0;
  // Yields at least one piece, even for a null or empty row, which is why RowPieces may read
  // pieces[0] unchecked. A trailing tab adds an empty piece: "3\tkey\t" gives "3", "key" and "".
  while (true) {
    const size_t tab = text.find(u'\t', from);
    out.push_back(Trimmed(text.substr(from, tab == std::u16string::npos ? std::u16string::npos : tab - from)));
    if (tab == std::u16string::npos) break;
    from = tab + 1;
  }
  return out;
}

// A decimal number (an optional sign, then digits, in 32 bits).
int32_t Number(const std::u16string& text, const String& row) {
  size_t at = text.size() > 0 && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
  // Catches an empty text and a lone sign, so text[0] can be read below.
  if (at >= text.size()) throw FormatException(u"a table row's number is not a number: " + row.OrEmpty());
  int64_t value = 0;
  for (; at < text.size(); ++at) {
    if (text[at] < u'0' || text[at] > u'9')
      throw FormatException(u"a table row's number is not a number: " + row.OrEmpty());
    value = value * 10 + (text[at] - u'0');
    // Tested at each digit, so the 64-bit value cannot overflow however long the text is. The
    // limit is one above the 32-bit maximum to let "-2147483648" through; an unsigned "2147483648"
    // passes here and is refused after the sign is applied.
    if (value > 2147483648LL) throw FormatException(u"a table row's number is too large: " + row.OrEmpty());
  }
  if (text[0] == u'-') value = -value;
  if (value > 2147483647LL) throw FormatException(u"a table row's number is too large: " + row.OrEmpty());
  return static_cast<int32_t>(value);
}

// The number and the key of a row; a missing key is a FormatException.
std::vector<std::u16string> RowPieces(const String& row, int32_t& number) {
  std::vector<std::u16string> pieces = Pieces(row);
  number = Number(pieces[0], row);
  // Only a missing piece is refused. "3\t" has an empty second piece and loads with an empty key,
  // which Unlock and Send then ignore.
  if (pieces.size() < 2) throw FormatException(u"a table row has no key: " + row.OrEmpty());
  return pieces;
}

// Installs a new table in `slot`, then adds one entry a row (the number, the
// key, and what `fill` reads of the rest); a malformed row ends the load
// with the rows before it in place.
template <class Data, class Fill>
void LoadTable(std::shared_ptr<std::vector<Data>>& slot, const Array<String>& rows, Fill fill) {
  // A null array leaves the present table in place, while an empty one replaces it with an empty
  // table.
  if (rows.IsNull()) return;
  auto table = std::make_shared<std::vector<Data>>();
  {
    std::lock_guard<std::mutex> hold(tableLock);
    // The table is visible from here on, so other threads may see it partly filled. Holders of the
    // former table keep it alive through their own pointer.
    slot = table;
  }
  for (int32_t i = 0; i < rows.Length(); ++i) {
    int32_t number = 0;
    const std::vector<std::u16string> pieces = RowPieces(rows[i], number);
    Data entry;
    // The number is stored but lookups go by position in the table, so the two agree only when the
    // rows are numbered 0, 1, 2 and so on in order.
    entry.id_ = number;
    entry.key_ = String(pieces[1]);
    // Runs before the entry is added, so a row whose further pieces are malformed throws and is
    // not left half read in the table.
    fill(entry, pieces, rows[i]);
    std::lock_guard<std::mutex> hold(tableLock);
    // Adds to the table made by this call, not to whatever `slot` holds now; after a Reset in the
    // meantime the remaining rows do not bring the table back.
    table->push_back(entry);
  }
}

// The entry `id` of `table` (held under the table lock), or none, logged
// after `head`, when the table is not set or `id` is outside it.
template <class Data>
const Data* EntryOf(const std::shared_ptr<std::vector<Data>>& table, int32_t id, const String& head) {
  if (!table) {
    if (Config::PRINT) util::Log::Info(head + u" )    [ERROR]Not Set Data");
    return nullptr;
  }
  if (id < 0 || id >= static_cast<int32_t>(table->size())) {
    if (Config::PRINT) {
      util::Log::Info(head + u" )    [ERROR]Array Over(" + Decimal(id) + u"/" +
                      Decimal(static_cast<int64_t>(table->size())) + u")");
    }
    return nullptr;
  }
  // Points into the vector, so it is valid only while the lock is held: a later push_back may move
  // the entries.
  return &(*table)[static_cast<size_t>(id)];
}

}  // namespace

// ---- achievements ----

void Achievement::SetData(const Array<String>& rows) {
  LoadTable(achievements, rows, [](AchievementData&, const std::vector<std::u16string>&, const String&) {});
}

std::shared_ptr<std::vector<Achievement::AchievementData>> Achievement::GetData() {
  std::lock_guard<std::mutex> hold(tableLock);
  // Hands out the live table, not a copy: rows added later show in it, and it outlives Reset while
  // the caller holds it.
  return achievements;
}

bool Achievement::IsLogin() { return Plugin()->IsAuthenticateNativeUser(); }
void Achievement::Show() { Plugin()->AchievementShow(); }
void Achievement::LoadAll() { Plugin()->AchievementLoad(); }

void Achievement::ResetAll() {
  {
    std::lock_guard<std::mutex> hold(tableLock);
    if (achievements) {
      // -1 marks an achievement as not yet obtained, so Unlock with `checkOnetime` will send it
      // again.
      for (AchievementData& a : *achievements) a.getDate_ = -1;
    }
  }
  Plugin()->AchievementResetAll();
}

String Achievement::GetKey(int32_t achievementId) {
  std::lock_guard<std::mutex> hold(tableLock);
  const AchievementData* entry = EntryOf(achievements, achievementId, u"Achievement.GetKey( " + Decimal(achievementId));
  return entry ? entry->key_ : String::Empty();
}

int32_t Achievement::GetUnlockPoint(int32_t achievementId) {
  std::lock_guard<std::mutex> hold(tableLock);
  if (!achievements && Config::PRINT) {
    util::Log::Info(u"Achievement._getUnlockPoint(" + Decimal(achievementId) + u")    [ERROR]Not Set Data");
  }
  return 0;
}

void Achievement::Unlock(int32_t achievementId, int32_t progress, bool checkOnetime) {
  const String key = GetKey(achievementId);
  if (key.IsNullOrEmpty()) return;
  {
    std::lock_guard<std::mutex> hold(tableLock);
    // GetKey released the lock, so the table may have been reset or replaced since and is checked
    // again. A negative id cannot get here, because GetKey answers it with an empty key.
    if (!achievements || achievementId >= static_cast<int32_t>(achievements->size())) return;
    AchievementData& entry = (*achievements)[static_cast<size_t>(achievementId)];
    if (checkOnetime && entry.getDate_ != -1) {
      if (Config::PRINT) util::Log::Info(u"Achievement.Unlock( " + key + u" )    ALREADY");
      return;
    }
    progress = std::clamp(progress, 0, 100);
    // Only the first full progress sets the date. A call with 150 is clamped to 100 and stamps it;
    // 40 is sent but leaves -1, so later progress still passes the `checkOnetime` test. Without
    // that flag an obtained achievement is sent again and keeps its first date.
    if (entry.getDate_ == -1 && progress == 100) entry.getDate_ = java::lang::JSystem::CurrentTimeMillis();
  }
  if (Config::PRINT) util::Log::Info(u"Achievement.Unlock( " + key + u" / " + Decimal(progress) + u" )");
  Plugin()->AchievementSend(key, progress);
  form::SplashForm::iCloudSkip_ = true;
}

void Achievement::Reset() {
  std::lock_guard<std::mutex> hold(tableLock);
  // Forgets the local table only; unlike ResetAll, the plugin is not told.
  achievements.reset();
}

// ---- leaderboards ----

void Leaderboard::SetData(const Array<String>& rows) {
  LoadTable(leaderboards, rows,
            [](LeaderboardData& entry, const std::vector<std::u16string>& pieces, const String& row) {
              // Both columns are optional, and a row without them keeps the entry's defaults. In
              // "0\tkey\t1\tTitle" the 1 enables the board; an empty third column is not the same
              // as a missing one and throws in Number.
              if (pieces.size() > 2) entry.enable_ = Number(pieces[2], row) != 0;
              if (pieces.size() > 3) entry.title_ = String(pieces[3]);
            });
}

std::shared_ptr<std::vector<Leaderboard::LeaderboardData>> Leaderboard::GetData() {
  std::lock_guard<std::mutex> hold(tableLock);
  return leaderboards;
}

bool Leaderboard::IsLogin() { return Plugin()->IsAuthenticateNativeUser(); }
void Leaderboard::Show() { Plugin()->ShowScores(); }

String Leaderboard::GetAllKey() {
  std::u16string keys;
  {
    std::lock_guard<std::mutex> hold(tableLock);
    if (!leaderboards) return String::Empty();
    for (const LeaderboardData& l : *leaderboards) {
      // Boards without a key or switched off are left out: with "a" and "c" enabled and "b"
      // disabled the result is "a|c".
      if (l.key_.IsNullOrEmpty() || !l.enable_) continue;
      if (!keys.empty()) keys += u'|';
      keys += l.key_.OrEmpty();
    }
  }
  if (Config::PRINT) util::Log::Info(u"GetAllKey(" + String(keys) + u")");
  return String(keys);
}

bool Leaderboard::StartRankingLoad() {
  const String keys = GetAllKey();
  util::Log::Info(u"StartRankingLoad(" + keys + u")");
  // False means no board qualified and the plugin was not asked. True says only that the request
  // was passed on, not that scores have arrived.
  if (keys.IsNullOrEmpty()) return false;
  Plugin()->StartRankingLoad(keys);
  return true;
}

int32_t Leaderboard::IsEndRankingLoad() { return Plugin()->IsEndRankingLoad(); }

String Leaderboard::GetResultRankingLoad() {
  const String result = Plugin()->GetResultRankingLoad();
  return result.IsNull() ? String::Empty() : result;
}

String Leaderboard::GetKey(int32_t leaderboardId) {
  std::lock_guard<std::mutex> hold(tableLock);
  const String head = u"Leaderboard.GetKey( " + Decimal(leaderboardId);
  const LeaderboardData* entry = EntryOf(leaderboards, leaderboardId, head);
  if (!entry) return String::Empty();
  // A disabled board answers like an unknown one, with an empty key, which is how Send comes to
  // drop its scores.
  if (!entry->enable_) {
    if (Config::PRINT) util::Log::Info(head + u" )    [ERROR]Flag Disable");
    return String::Empty();
  }
  return entry->key_;
}

void Leaderboard::Send(int32_t leaderboardId, int64_t score) {
  const String key = GetKey(leaderboardId);
  if (key.IsNullOrEmpty()) return;
  if (Config::PRINT) util::Log::Info(u"Leaderboard.SendS( " + key + u" / " + Decimal(score) + u" )");
  Plugin()->SendScore(key, score);
}

void Leaderboard::Reset() {
  std::lock_guard<std::mutex> hold(tableLock);
  leaderboards.reset();
}

}  // namespace ardel::stage::system::social
