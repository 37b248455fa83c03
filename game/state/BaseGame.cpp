// The serializer's shared steps: the game state, the translation of game
// texts, the failure and unimplemented-type logs and the count check.
#include "game/state/BaseGame.h"

#include "framework/base/Exceptions.h"
#include "game/forms/MyFormBase.h"
#include "game/state/AppData.h"
#include "game/state/HighScore.h"

namespace ardel::game {

// Holds the parts of the serializer that need no template: access to the single AppData, text
// translation, logging and the checks on saved counts. The templates in the header call the checks
// after reading a count and before making room for its entries, and they log a failed field before
// throwing on. Date's snapshot of the game clock is also made here.
BaseGame::BaseGame() = default;

AppData& BaseGame::apdat_() { return AppData::GetInstance(); }

String BaseGame::LT(const String& text, const String& arg) { return MyFormBase::LT(text, arg); }

namespace save_detail {

void LogUnimplemented(bool writing) {
  stage::util::Log::Print(
      String(writing ? u"[ERR] Write Save Type Unimplemented." : u"[ERR] Read Save Type Unimplemented."));
}

// A failure inside a nested object is logged once at each level as it is thrown on, innermost
// field first.
void LogFieldFailure(const char16_t* name, const std::exception& e) {
  stage::util::Log::Print(String(u"[ERR] ") + String(name));
  stage::util::Log::Print(String(u"[ERR] ") + stage::util::Log::ExceptionText(e));
}

void CheckCount(java::io::InputStream& stream, int32_t n, int64_t minBytes) {
  if (n < 0) throw EOFException("saved count " + std::to_string(n) + " is negative");
  // The count is widened before the multiplication, so a large damaged count cannot overflow and
  // pass as a small one.
  stage::util::StreamUtil::CheckRemaining(stream, static_cast<int64_t>(n) * minBytes);
}

void CheckCount(java::io::InputStream& stream, int32_t n, int64_t minBytes, int64_t entryBytes) {
  CheckCount(stream, n, minBytes);
  const int64_t left = stream.KnownRemaining();
  const int64_t memory = static_cast<int64_t>(n) * entryBytes;
  // With 100,000 bytes left the limit is 16 * 100,000 + 1,048,576 = 2,648,576, so 60,000 entries
  // of 48 bytes (2,880,000) are refused although their presence bytes alone would fit. A negative
  // `left` skips this test.
  if (left >= 0 && memory > MEMORY_PER_BYTE_LEFT * left + MEMORY_ALLOWANCE) {
    throw EOFException("saved count " + std::to_string(n) + " would take " + std::to_string(memory) +
                       " bytes for the " + std::to_string(left) + " bytes left");
  }
}

}  // namespace save_detail

// Each call makes a new Date with the clock's values copied in, so one that is kept does not
// follow the clock.
std::shared_ptr<Date> Date::GetCurrentDate() {
  const AppData& app = AppData::GetInstance();
  auto d = std::make_shared<Date>();
  d->year_ = app.GetYear();
  d->month_ = app.GetMonth();
  d->hour_ = app.GetHour();
  d->time_ = app.GetTime();
  d->isHoliday_ = app.isHoliday();
  return d;
}

}  // namespace ardel::game
