// The helper library's texts, times, file names, links and diagnostics.
#include "game/data/lib/LibText.h"

#include <chrono>
#include <exception>

#include <date/tz.h>

#include "framework/app/Canvas.h"
#include "framework/base/DeviceTimeZone.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JCalendar.h"
#include "framework/base/JInteger.h"
#include "framework/base/JObject.h"
#include "framework/base/JRuntime.h"
#include "framework/base/JSystem.h"
#include "framework/base/JThread.h"
#include "framework/base/StringUtil.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Log.h"
#include "game/data/services/LibServices.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/SubForm.h"

namespace ardel::RuDoviRediro {

using stage::Config;

namespace {

// Turns amounts, times and paths into text, orders indexed file lists, builds web and store links
// and supports debug timing and memory logs. Number formatting rests on small digit helpers that
// take magnitudes, with signs added by the callers. Links pass their variable names through
// percent-encoding, and the page addresses follow the current language. The timing calls share one
// list of laps, where each new check closes the open lap before starting another. Memory
// measurement keeps one reading per slot and reports the change since the last.
std::u16string Digits(uint64_t v) {
  std::u16string s;
  // The test comes after the first digit, so 0 gives "0" and not an empty text.
  do {
    s.insert(s.begin(), static_cast<char16_t>(u'0' + v % 10));
    v /= 10;
  } while (v != 0);
  return s;
}

std::u16string TwoDigits(int32_t v) {
  // v must not be negative, as the cast would turn it into a huge number. Values from 100 up are
  // written in full.
  return v < 10 ? u"0" + Digits(static_cast<uint64_t>(v)) : Digits(static_cast<uint64_t>(v));
}

// Nothing but spaces and control characters.
bool Blank(const String& s) {
  for (char16_t c : s.str()) {
    // An ideographic space (U+3000) lies above this limit and counts as content; an empty text
    // counts as blank.
    if (c > u' ') return false;
  }
  return true;
}

// Percent-encoded UTF-8, the unreserved characters kept.
String Escape(const String& s) {
  if (s.IsNull()) return String(u"");
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::u16string out;
  // Encoding works on UTF-8 bytes, so "あ" becomes %E3%81%82. The bytes must be unsigned, or the
  // shift below would give a negative index into kHex.
  for (unsigned char c : s.ToUtf8()) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char16_t>(c);
    } else {
      out += u'%';
      out += static_cast<char16_t>(kHex[c >> 4]);
      out += static_cast<char16_t>(kHex[c & 15]);
    }
  }
  return String(out);
}

bool Japanese() { return Service<stage::util::LanguageServices>::Get()->Japanese(); }

}  // namespace

String LibText::CommaMoney(int64_t value) {
  const uint64_t m = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::u16string d = Digits(m), out;
  for (size_t i = 0; i < d.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: 1234567 gives
    // 1,234,567G. The test on i keeps 123456 from starting with one.
    if (i > 0 && (d.size() - i) % 3 == 0) out += u',';
    out += d[i];
  }
  return String((value < 0 ? u"-" : u"") + out + u"G");
}

const std::array<int32_t, 3>& LibText::GetTimeSplit(int64_t time) {
  // Negative times count as 0, and hours beyond 32 bits are capped. 3725 seconds split into 1, 2
  // and 5. The answer is a shared array that the next call overwrites.
  const int64_t t = time < 0 ? 0 : time;
  const int64_t hours = t / 3600;
  getTimeSplit_ = {static_cast<int32_t>(std::min<int64_t>(hours, INT32_MAX)), static_cast<int32_t>(t / 60 % 60),
                   static_cast<int32_t>(t % 60)};
  return getTimeSplit_;
}

String LibText::GetTimeStr(int64_t time) {
  // The binding copies the shared array, so a later split cannot change these three values.
  const auto [h, m, s] = GetTimeSplit(time);
  std::u16string out;
  if (h >= 1) out += Digits(static_cast<uint64_t>(h)) + u"時間";
  // Minutes appear once there are hours, even when they are zero: 3605 gives 1時間00分05秒, while 59
  // gives just 59秒.
  if (h != 0 || m != 0) out += TwoDigits(m) + u"分";
  out += TwoDigits(s) + u"秒";
  return String(out);
}

void LibText::setCalendar(java::util::JCalendar& cal, int32_t year, int32_t month, int32_t day, int32_t hour,
                          int32_t min, int32_t sec) {
  // The numbers are the field constants of java.util.Calendar; 11 is the hour of the 24-hour day.
  // The month is passed on as given, and the milliseconds are not set.
  cal.Set(1, year);
  cal.Set(2, month);
  cal.Set(5, day);
  cal.Set(11, hour);
  cal.Set(12, min);
  cal.Set(13, sec);
}

String LibText::FormatDateString(int64_t timeVal) {
  using namespace std::chrono;
  // Rounding down, not towards zero, keeps times before 1970 right: -1 ms falls in the second
  // 23:59:59 of the day before.
  const sys_seconds when{floor<seconds>(milliseconds{timeVal})};
  const date::time_zone* zone = nullptr;
  try {
    // locate_zone throws for a name the time zone database does not know; the time is then written
    // as UTC instead of failing.
    zone = date::locate_zone(java::util::DeviceTimeZone::Name().ToUtf8());
  } catch (const std::exception&) {
    zone = nullptr;
  }
  const date::local_seconds local = zone ? zone->to_local(when) : date::local_seconds{when.time_since_epoch()};
  return String::FromUtf8(date::format("%Y-%m-%d %H:%M:%S", local));
}

// Printable ASCII and the half-width katakana block take one column; other characters take two.
bool LibText::IsSimpleChara(char32_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F); }

int32_t LibText::GetStringLength(const String& s) {
  const std::u16string& u = s.str();
  int32_t width = 0;
  for (size_t i = 0; i < u.size(); ++i) {
    // For a surrogate pair c keeps the high half, which is never a simple character, so the pair
    // adds 2 in total. "Aあｱ" measures 1 + 2 + 1 = 4.
    char32_t c = u[i];
    // A surrogate pair is one character.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) ++i;
    width += IsSimpleChara(c) ? 1 : 2;
  }
  return width;
}

String LibText::GetFileName(const String& path) {
  if (path.IsNull()) return String();
  std::u16string p = path.str();
  // Both separators are cut in turn, so the mixed path "a\b/c.png" gives "c.png". A path ending in
  // a separator gives an empty name.
  size_t k = p.rfind(u'\\');
  if (k != std::u16string::npos) p = p.substr(k + 1);
  k = p.rfind(u'/');
  if (k != std::u16string::npos) p = p.substr(k + 1);
  return String(p);
}

String LibText::GetFileNameWithoutExtension(const String& path) {
  String name = GetFileName(path);
  if (name.IsNull()) return name;
  // The search runs on the bare name, so a dot in a directory is never taken for an extension.
  // Only the last dot counts: "a.tar.gz" gives "a.tar".
  const size_t k = name.str().rfind(u'.');
  return k == std::u16string::npos ? name : String(name.str().substr(0, k));
}

String LibText::GetDirectoryName(const String& path) {
  if (path.IsNull()) return String();
  const size_t k = path.str().rfind(u'\\');
  return k == std::u16string::npos ? String() : String(path.str().substr(0, k));
}

// Entries written as index, tab and name take their own slot; plain names then fill the free slots
// in their order. The list {"2<tab>c", "a", "b"} therefore gives a, b, c. Two passes are needed
// because an index may appear after a plain name.
Array<String> LibText::AdjustIndexedFileList(const Array<String>& filelist) {
  std::vector<String> out(static_cast<size_t>(filelist.Length()));
  std::vector<bool> taken(out.size(), false);
  std::vector<String> plain;
  for (String& entry : filelist) {
    if (entry.IsNull() || Blank(entry)) {
      // The loop variable is a reference, so blank entries are also cleared in the array that was
      // passed in.
      entry = String();
      continue;
    }
    const size_t tab = entry.str().find(u'\t');
    if (tab == std::u16string::npos) {
      plain.push_back(entry);
      continue;
    }
    const int32_t index = java::lang::JInteger::ParseInt(String(entry.str().substr(0, tab)));
    if (index < 0) throw ArgumentOutOfRangeException("a file index below 0");
    // Both vectors must grow together, as they share one index. New slots start as not taken.
    if (static_cast<size_t>(index) >= out.size()) out.resize(static_cast<size_t>(index) + 1), taken.resize(out.size());
    // When an index appears twice, the later entry replaces the earlier one.
    out[static_cast<size_t>(index)] = String(entry.str().substr(tab + 1));
    taken[static_cast<size_t>(index)] = true;
  }
  size_t free = 0;
  for (const String& name : plain) {
    while (free < out.size() && taken[free]) ++free;
    if (free == out.size()) out.resize(out.size() + 10), taken.resize(out.size());
    out[free] = name;
    taken[free] = true;
  }
  // Only the unused tail is cut. Gaps between indexed names stay as empty entries, so each indexed
  // name keeps its position.
  size_t n = out.size();
  while (n > 0 && !taken[n - 1]) --n;
  out.resize(n);
  return Array<String>::FromVector(out);
}

// ---- dialogs and links ----

std::shared_ptr<game::SubForm> LibText::CreateTutorial(const String& text) {
  return game::SubForm::MakeDialog(String(u"※チュートリアル<br>") + text);
}

void LibText::ShowDialog(const String& str) {
  stage::ui::Dialog dialog(stage::ui::Dialog::DIALOG_INFO, game::MyFormBase::LT(u"ｴﾗｰ"));
  dialog.SetText(str);
  dialog.Show();
}

String LibText::GetNotesUrl() {
  return PORTAL_URL + u"android" + (Japanese() ? u"/policy/app_gm" : u"/en/policy/app_gm") +
         String::FromUtf8(std::to_string(Config::PID)) + u"_kiyaku.html";
}

void LibText::OpenNotesPage(stage::form::FormBase* form) {
  // The dialog appears only when the browser could not be opened, and only if there is a form to
  // push it on.
  if (stage::ui::Canvas::OpenBrowser(GetNotesUrl())) return;
  if (form != nullptr) form->Push(game::SubForm::MakeDialog(game::MyFormBase::LT(u"通信に失敗しました")));
}

String LibText::GetFAQUrl() {
  return PORTAL_URL + u"android" + (Japanese() ? u"/faq/faq_gm" : u"/en/faq/faq_gm") +
         String::FromUtf8(std::to_string(Config::PID)) + u".html#billing";
}

String LibText::GetDeclinedPaymentsUrl() { return DECLINED_PAYMENTS_URL + (Japanese() ? u"?hl=ja" : u"?hl=en"); }

String LibText::GooglePlayLink(const String& destPackageName, const String& srcPackageName,
                               const String& referrerName) {
  std::u16string src = srcPackageName.IsNull() ? u"" : srcPackageName.str();
  // Only the last part of the source package goes into the referrer: "a.b.town" with the referrer
  // name "menu" gives "town_menu".
  const size_t dot = src.rfind(u'.');
  if (dot != std::u16string::npos) src = src.substr(dot + 1);
  // The referrer is itself a query string inside one parameter, so its own = and & are written as
  // %3D and %26. Left plain, they would split it into separate parameters of the link.
  return String(u"market://details?id=") + Escape(destPackageName) +
         u"&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D" +
         Escape(String(src) + u"_" + (referrerName.IsNull() ? String(u"") : referrerName)) +
         u"%26utm_campaign%3Dbanner";
}

void LibText::OpenGooglePlayBrowser(const String& destPackageName, const String& srcPackageName,
                                    const String& referrerName) {
  stage::ui::Canvas::OpenBrowser(GooglePlayLink(destPackageName, srcPackageName, referrerName));
}

void LibText::OpenAmazonStoreBrowser(const String& destPackageName, const String& srcPackageName,
                                     const String& referrerName) {
  (void)srcPackageName, (void)referrerName;
  // The shell opens web pages and store links only; this store's own scheme
  // is refused there, as on every device without that store.
  stage::ui::Canvas::OpenBrowser(String(u"amzn://apps/android?p=") + Escape(destPackageName));
}

// ---- diagnostics ----

void LibText::Log(const String& text) {
  // The other overloads end here, so this one test silences them all. Their arguments are still
  // converted to text when debugging is off.
  if (Config::DEBUG) stage::util::Log::HostLog(text.IsNull() ? String(u"null") : text);
}
void LibText::Log(const java::lang::JObject* obj) { Log(obj ? obj->ToString() : String(u"null")); }
void LibText::Log(int64_t value) { Log(String::FromUtf8(std::to_string(value))); }
void LibText::Log() { Log(String(u"")); }

void LibText::CloseLap(const String& tag) {
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  for (Lap& lap : calTime_) {
    // An open lap holds its start time and the flag 1; closing turns them into the elapsed time
    // and 0. A lap begun at 5000 and closed at 5120 becomes {120, 0}. Closed laps are skipped, or
    // their durations would be taken for start times.
    if (lap.first[1] == 1) lap.first = {now - lap.first[0], 0}, lap.second = tag;
  }
}

void LibText::StartCalTime() {
  if (!Config::DEBUG) return;
  calTime_.clear();
  calTime_.push_back({{java::lang::JSystem::CurrentTimeMillis(), 1}, String(u"")});
}

void LibText::CheckCalTime(const String& tag) {
  if (!Config::DEBUG) return;
  // The tag names the stretch that ends here, not the one that follows. Closing must come before
  // the push, or the new lap would be closed at once.
  CloseLap(tag);
  calTime_.push_back({{java::lang::JSystem::CurrentTimeMillis(), 1}, String(u"")});
}

void LibText::ShowCalTime(Graphics& g, int32_t x, int32_t y) {
  if (!Config::DEBUG) return;
  // Ends the last lap as well, so drawing again shows the same figures until another check opens a
  // new lap.
  CloseLap(String(u""));
  int32_t row = 0;
  for (const Lap& lap : calTime_) {
    if (lap.first[1] != 0) continue;
    const int32_t ly = y + row * 12;
    g.SetColor(Graphics::RED);
    g.DrawString(lap.second, static_cast<float>(x), static_cast<float>(ly), 17);
    const int32_t w = g.StringWidth(lap.second);
    LibServices::Get()->DrawNumImage(g, LibServices::NUM13, -1, String::FromUtf8(std::to_string(lap.first[0])),
                                     static_cast<float>(x + w + 4), static_cast<float>(ly + 2), 0, 17);
    ++row;
  }
}

void LibText::Gc() {
  java::lang::JSystem::Gc();
  java::lang::JThread::Yield();
  try {
    // Blocks the calling thread for about 100 ms. An interruption only cuts the wait short and is
    // not passed on.
    java::lang::JThread::Sleep(100);
  } catch (const ThreadInterruptedException&) {
  }
}

void LibText::MeasureMemory(int32_t id, const String& log) {
  if (id < 0 || id >= static_cast<int32_t>(measureMemoryList_.size())) {
    throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  java::lang::JSystem::Gc();
  const int64_t free = java::lang::JRuntime::GetRuntime().FreeMemory();
  int64_t& slot = measureMemoryList_[static_cast<size_t>(id)];
  // A null log only records a baseline; an empty one prints the figure without a label.
  if (!log.IsNull()) {
    // Less free memory than at the last reading gives a positive figure, more gives a negative
    // one.
    const int64_t used = slot - free;
    const uint64_t m = used < 0 ? 0 - static_cast<uint64_t>(used) : static_cast<uint64_t>(used);
    std::u16string kb = (used < 0 ? u"-" : u"") + Digits(m / 1024);
    while (kb.size() < 5) kb.insert(kb.begin(), u' ');
    // The remainder is at most 1023, so this never exceeds 99 and fits two digits. 2560 bytes are
    // 2 whole kilobytes and 512 x 100 / 1024 = 50, printed as 2.50k.
    const int32_t hundredths = static_cast<int32_t>(m % 1024 * 100 / 1024);
    stage::util::Log::Info(log + (log.IsNullOrEmpty() ? u"" : u" : ") + String(kb) + u"." +
                           String(TwoDigits(hundredths)) + u"k");
  }
  // Stored after each call, so the next one with this id measures from here.
  slot = free;
}

}  // namespace ardel::RuDoviRediro
