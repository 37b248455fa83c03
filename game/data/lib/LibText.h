// The helper library's texts and times (money, durations, dates, display
// widths, file names, indexed file lists), its dialogs and links, and the
// debug diagnostics (log lines, lap timers, memory readings).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::java::util {
class JCalendar;
}
namespace ardel::stage::ui {
class Graphics;
}
namespace ardel::stage::form {
class FormBase;
}
namespace ardel::java::lang {
class JObject;
}

namespace ardel::game {
class SubForm;
}

namespace ardel::RuDoviRediro {

class LibText {
 public:
  using Graphics = stage::ui::Graphics;

  static constexpr int8_t YES = 0, NO = 1, ERR_NUM = -1;
  // Where the terms, help and payment pages live: settings of the deployment.
  static inline String PORTAL_URL = u"https://portal.example.invalid/";
  static inline String DECLINED_PAYMENTS_URL = u"https://store-help.example.invalid/declined-payments";

  // ---- texts and times ----
  // 1234567 gives "1,234,567G".
  static String CommaMoney(int64_t value);
  static String GetYesNoStr(int32_t flag) { return flag == YES ? u"YES" : u"NO"; }
  // The shared {hours, minutes, seconds} of a count of seconds (a negative
  // count as 0), overwritten by the next call.
  static const std::array<int32_t, 3>& GetTimeSplit(int64_t time);
  // "1時間02分05秒", "01分05秒", "05秒".
  static String GetTimeStr(int64_t time);
  static void setCalendar(java::util::JCalendar& cal, int32_t year, int32_t month, int32_t day, int32_t hour,
                          int32_t min, int32_t sec);
  // "yyyy-MM-dd HH:mm:ss" of the device's local time `timeVal` ms after 1970 UTC.
  static String FormatDateString(int64_t timeVal);
  // The display width in half-width units: 1 for printable ASCII and
  // half-width katakana, 2 for any other character.
  static int32_t GetStringLength(const String& s);
  static bool IsSimpleChara(char32_t c);
  static String GetFileName(const String& path);
  static String GetFileNameWithoutExtension(const String& path);
  static String GetDirectoryName(const String& path);
  // Entries "index<TAB>name" go to their index, plain names fill the free
  // places from the front; entries blank after trimming become absent (in
  // the input too); absent places at the end are cut. An index that is no
  // number is a FormatException, a negative one an ArgumentOutOfRangeException.
  static Array<String> AdjustIndexedFileList(const Array<String>& filelist);

  // ---- dialogs and links ----
  static std::shared_ptr<game::SubForm> CreateTutorial(const String& text);
  static void ShowDialog(const String& str);
  static String GetNotesUrl();
  static void OpenNotesPage(stage::form::FormBase* form);
  static String GetFAQUrl();
  static String GetDeclinedPaymentsUrl();
  static String GetPlatform() { return u"android"; }
  // The store link with the house-ad referrer; every inserted value is
  // percent-encoded.
  static String GooglePlayLink(const String& destPackageName, const String& srcPackageName, const String& referrerName);
  static void OpenGooglePlayBrowser(const String& destPackageName, const String& srcPackageName,
                                    const String& referrerName);
  static void OpenAmazonStoreBrowser(const String& destPackageName, const String& srcPackageName,
                                     const String& referrerName);
  static bool IsInstalledApplication(const String& appID) { return (void)appID, true; }
  static int32_t GetSoundCurrentPosition(int32_t bgm) { return (void)bgm, -1; }

  // ---- diagnostics (silent unless Config::DEBUG, but for the memory and
  // collection calls) ----
  static void Log(const String& text);
  static void Log(const java::lang::JObject* obj);
  static void Log(int64_t value);
  static void Log();
  static void BeginSample(const String& tag) { (void)tag; }
  static void EndSample() {}
  static void LoadCount() {}
  static void LoadEnd() {}
  static void process() {}
  static void StartCalTime();
  static void CheckCalTime(const String& tag);
  static void ShowCalTime(Graphics& g, int32_t x, int32_t y);
  static void Gc();
  static void GC() { Gc(); }
  static void MeasureMemory() { MeasureMemory(0, String()); }
  static void MeasureMemory(const String& log) { MeasureMemory(0, log); }
  static void MeasureMemory(int32_t id) { MeasureMemory(id, String()); }
  static void MeasureMemory(int32_t id, const String& log);

  // One lap: {milliseconds (start while open), 1 open / 0 closed}, its tag.
  using Lap = std::pair<std::array<int64_t, 2>, String>;
  static const std::vector<Lap>& CalTime() { return calTime_; }

 private:
  static void CloseLap(const String& tag);

  static inline std::array<int32_t, 3> getTimeSplit_{};
  static inline std::vector<Lap> calTime_;
  static inline std::array<int64_t, 10> measureMemoryList_{};
};

}  // namespace ardel::RuDoviRediro
