/*
 * Turns texts and exceptions into log entries and sends them to a debug sink, an error listener or
 * a text in the preference store. Debug entries pass through Emit, and its callers here test
 * Config::PRINT first. Error and Write do their own delivery and also go through Info, so one call
 * can reach two destinations. Sink and listener are atomic shared pointers that can be replaced
 * while other threads log. The capture tables are plain statics without a lock, filled between a
 * start and an end call.
 */
#include "framework/io/runtime/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <typeinfo>

#include "framework/base/Exceptions.h"
#include "framework/base/Utf.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/serial/TypeName.h"
#include "framework/io/services/ImageServices.h"
#include "framework/io/services/MaterialServices.h"
#include "framework/io/storage/PreferenceStore.h"

namespace ardel::stage::util {
namespace {

// The default debug log: one line per entry on standard error.
class StandardErrorSink : public DebugLogSink {
 public:
  void Write(const String& entry) override {
    std::string line = entry.ToUtf8();
    line += '\n';
    // The line is complete before the lock is taken and goes out in one write, so entries from
    // several threads do not mix.
    std::lock_guard<std::mutex> hold(lock_);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  }

 private:
  std::mutex lock_;
};

bool EndsWith(std::u16string_view s, std::u16string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// UTF-8 bytes of one UTF-16 unit (a surrogate counts half of its pair's 4).
std::size_t Utf8Bytes(char16_t u) {
  if (u < 0x80) return 1;
  if (u < 0x800) return 2;
  if (u >= 0xD800 && u <= 0xDFFF) return 2;
  return 3;
}

}  // namespace

void Log::Emit(const String& entry) {
  // The local copy keeps the sink alive through Write even if another thread installs a new one
  // meanwhile.
  std::shared_ptr<DebugLogSink> sink = sink_.load();
  if (!sink) {
    // Made on first use and shared from then on, so that its one mutex orders the writes of all
    // threads.
    static const std::shared_ptr<DebugLogSink> standardError = std::make_shared<StandardErrorSink>();
    sink = standardError;
  }
  sink->Write(entry);
}

void Log::Print(const String& text) {
  if (Config::PRINT && !text.IsNull()) Emit(text);
}

String Log::Info(const String& text, const std::exception* exception) {
  String line = GetThrowableLog(text, exception);
  if (Config::PRINT) {
    if (!line.IsNull()) Emit(line);
    if (exception) Emit(ExceptionText(*exception));
  }
  return line.IsNull() ? String::Empty() : line;
}

String Log::Info(const std::exception* exception) {
  if (Config::PRINT && exception) Emit(ExceptionText(*exception));
  return String::Empty();
}

String Log::Error(const String& text, const std::exception* exception) {
  String line = GetThrowableLog(text, exception);
  Info(text, exception);
  // Loaded once into a local, so SetListener on another thread cannot remove the listener between
  // the test and the call.
  if (std::shared_ptr<LogListener> l = listener.load()) l->OnRecvLog(line);
  return line.IsNull() ? String::Empty() : line;
}

String Log::Error(const std::exception* exception) {
  Info(exception);
  std::shared_ptr<LogListener> l = listener.load();
  // With no text to send, the listener gets type and message here, not the shortened name that the
  // other overload puts before its text.
  if (l && exception) l->OnRecvLog(ExceptionText(*exception));
  return String::Empty();
}

String Log::ExceptionText(const std::exception& exception) {
  // typeid on a reference to a polymorphic class names the object's actual class, so a derived
  // exception is not logged as std::exception.
  String type = String::FromUtf8(DemangledTypeName(typeid(exception)));
  String message;
  if (const auto* own = dynamic_cast<const ardel::Exception*>(&exception)) {
    message = own->Message();
  } else {
    message = String::FromUtf8(exception.what());
  }
  return message.IsNullOrEmpty() ? type : type + u": " + message;
}

String Log::GetThrowableName(const std::exception* exception) {
  if (!exception) return String::Empty();
  std::u16string name;
  if (const auto* own = dynamic_cast<const ardel::Exception*>(exception)) {
    name = Utf8ToUtf16(own->KindName());
  } else {
    name = Utf8ToUtf16(DemangledTypeName(typeid(*exception)));
  }
  // The class name without namespace.
  const std::size_t colon = name.rfind(u"::");
  if (colon != std::u16string::npos) name.erase(0, colon + 2);
  const std::size_t dot = name.rfind(u'.');
  if (dot != std::u16string::npos) name.erase(0, dot + 1);
  // The order matters: "ParseErrorException" becomes "ParseError" and then "Parse", while
  // "ParseExceptionError" stops at "ParseException". 9 and 5 are the suffix lengths, and the match
  // is case-sensitive.
  if (EndsWith(name, u"Exception")) name.resize(name.size() - 9);
  if (EndsWith(name, u"Error")) name.resize(name.size() - 5);
  return String(std::move(name));
}

String Log::GetThrowableLog(const String& text, const std::exception* exception) {
  if (!exception) return text;
  String name = GetThrowableName(exception);
  // A FormatException with the text "bad header" gives "Format:bad header".
  return text.IsNull() ? name : name + u":" + text;
}

String Log::RedactUrl(const String& url) {
  if (url.IsNull()) return url;
  std::u16string_view v = url.view();
  // find answers npos, the largest value, for a missing character, so the minimum is the earlier
  // of the two marks or the whole text.
  v = v.substr(0, std::min(v.find(u'?'), v.find(u'#')));
  const String& token = Config::PORTAL_TOKEN;
  std::u16string out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = v.find(u'/', start);
    std::u16string_view segment = v.substr(start, slash == std::u16string_view::npos ? v.npos : slash - start);
    if (!token.IsNullOrEmpty() && segment == token.view()) {
      out += u"***";
    } else {
      out += segment;
    }
    if (slash == std::u16string_view::npos) break;
    out += u'/';
    start = slash + 1;
  }
  return String(std::move(out));
}

String Log::KeepTail(const String& value, std::size_t limitBytes) {
  const std::u16string& s = value.OrEmpty();
  std::size_t bytes = 0;
  std::size_t start = s.size();
  // Counts back from the end, one UTF-16 unit at a time. With a limit of 4, "ab\ncd" stops at "b",
  // and the line search below then moves the start on to "cd".
  while (start > 0 && bytes + Utf8Bytes(s[start - 1]) <= limitBytes) {
    bytes += Utf8Bytes(s[start - 1]);
    --start;
  }
  // The whole text fits; an absent value also ends here and is returned as it came.
  if (start == 0) return value;
  // Never begin inside a surrogate pair.
  if (start < s.size() && s[start] >= 0xDC00 && s[start] <= 0xDFFF) ++start;
  // Begin at the first line start inside the tail, when there is one.
  if (start > 0 && s[start - 1] != u'\n') {
    const std::size_t lf = s.find(u'\n', start);
    // A line feed that ends the text does not count as a line start, since cutting there would
    // leave nothing. One overlong line therefore keeps its tail.
    if (lf != std::u16string::npos && lf + 1 < s.size()) start = lf + 1;
  }
  return String(s.substr(start));
}

void Log::Write(const String& text) {
  if (text.IsNull()) return;
  // Reading, appending and saving run as one step on the UI thread, so writes from different
  // threads do not overwrite each other's text.
  ui::UiThread::RunOnUiThread(
      [text] {
        std::shared_ptr<io::PreferenceStore> prefs = io::PreferenceStore::Instance();
        String value = prefs->GetString(PREF_LOG, String::Empty());
        value += text;
        // The test looks at the new text, so an empty text adds a blank line.
        if (!EndsWith(text.view(), u"\n")) value += u'\n';
        // Trimmed after appending, so the new text counts toward the limit and the oldest part is
        // what goes.
        prefs->SetString(PREF_LOG, KeepTail(value, PREF_LOG_LIMIT));
        prefs->Save();
      },
      true);
  Info(text, nullptr);
}

String Log::Read() {
  return ui::UiThread::RunOnUiThread(
      [] { return io::PreferenceStore::Instance()->GetString(PREF_LOG, String::Empty()); }, true);
}

void Log::Delete() {
  ui::UiThread::RunOnUiThread(
      [] {
        std::shared_ptr<io::PreferenceStore> prefs = io::PreferenceStore::Instance();
        prefs->DeleteKey(PREF_LOG);
        prefs->Save();
      },
      true);
}

void Log::StartLogDrawCall() {
  // Cleared at the start and not at the end, because EndLogDrawCall hands out a reference to this
  // same table. The flag is for the drawing code to test; AddLogDrawCall records whatever its
  // state.
  drawCallLog.clear();
  IsLoggingDrawCall = true;
}

void Log::AddLogDrawCall(const String& name, int32_t count) {
  if (name.IsNull()) return;
  auto [it, made] = drawCallLog.try_emplace(name, count);
  // Added as unsigned so that an overflowing total wraps; signed overflow would be undefined
  // behaviour.
  if (!made) it->second = static_cast<int32_t>(static_cast<uint32_t>(it->second) + static_cast<uint32_t>(count));
}

void Log::AddLogDrawCall(const std::shared_ptr<ui::ImageServices>& image, int32_t count) {
  AddLogDrawCall(ImageName(image), count);
}

void Log::AddLogDrawCall(const std::shared_ptr<ui::MaterialServices>& material, int32_t count) {
  if (!material) {
    AddLogDrawCall(String(u"null"), count);
    return;
  }
  // Queue, shader and picture together form the key, as in "2000 S : hero". Draws that agree in
  // all three add up in one entry, and a difference in one of them makes another.
  String name = String::FromUtf8(std::to_string(material->RenderQueue())) + u" " + material->ShaderName();
  if (std::shared_ptr<ui::ImageServices> image = material->MaterialImage()) name += String(u" : ") + ImageName(image);
  AddLogDrawCall(name, count);
}

std::map<String, int32_t>& Log::EndLogDrawCall() {
  IsLoggingDrawCall = false;
  return drawCallLog;
}

void Log::StartLogMesh() {
  meshLog.clear();
  IsLoggingMesh = true;
}

void Log::AddLogMesh(const std::shared_ptr<ui::ImageServices>& image, float x, float y, float z) {
  // Nothing is merged here: repeated draws of one picture give separate rows, in the order drawn.
  meshLog.push_back(MeshLog{ImageName(image), x, y, z});
}

std::vector<Log::MeshLog>& Log::EndLogMesh() {
  IsLoggingMesh = false;
  return meshLog;
}

String Log::ImageName(const std::shared_ptr<ui::ImageServices>& image) {
  if (!image) return u"unknown";
  String name = image->ImageName();
  // An empty name is treated like a missing picture, so nameless pictures share one entry in the
  // draw-call table.
  return name.IsNullOrEmpty() ? String(u"unknown") : name;
}

}  // namespace ardel::stage::util
