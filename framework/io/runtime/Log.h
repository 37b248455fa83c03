// The diagnostic facade every area writes through:
// - lines to the debug log, only while Config::PRINT is set;
// - error lines to one optional listener, whatever PRINT says;
// - a small persistent log kept as one text in the host preference entry
//   "@PREF_LOG" (its last PREF_LOG_LIMIT bytes);
// - the renderer's capture tables of draw calls and mesh positions.
// Print, Info and Error may be called from any thread. The persistent log is
// read and written on the UI thread (callers on other threads wait for it).
// The capture tables belong to the drawing code on the UI thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <vector>

#include "framework/base/String.h"

namespace ardel::stage::ui {
class ImageServices;
class MaterialServices;
}  // namespace ardel::stage::ui

namespace ardel::stage::util {

// Receives error lines (Log::Error); called on the thread that logs.
class LogListener {
 public:
  virtual ~LogListener() = default;
  virtual void OnRecvLog(const String& text) = 0;
};

// The host's debug log: accepts one entry at a time from any thread.
class DebugLogSink {
 public:
  virtual ~DebugLogSink() = default;
  virtual void Write(const String& entry) = 0;
};

class Log {
 public:
  // One logged mesh draw: the picture's name and the position drawn at.
  struct MeshLog {
    String Image;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
  };

  static constexpr const char16_t* PREF_LOG = u"@PREF_LOG";
  // The persistent log keeps at most this many bytes (UTF-8) of its latest
  // entries, cut at the start of a line where one falls inside that tail.
  static constexpr std::size_t PREF_LOG_LIMIT = 64 * 1024;

  // ---- Debug log ----
  // With PRINT: the text as one entry (an absent text writes nothing).
  static void Print(const String& text);
  static void Println(const String& text) { Print(text); }
  // The host's own debug log: the text as one entry whatever PRINT says (an
  // absent text writes nothing). For the few fixed notices the host logs.
  static void HostLog(const String& text) {
    if (!text.IsNull()) Emit(text);
  }
  // line = GetThrowableLog(text, exception). With PRINT: the line (when
  // there is one) and then the exception's full text as a second entry.
  // Answers the line, or the empty text when there is none.
  static String Info(const String& text, const std::exception* exception = nullptr);
  // With PRINT and an exception: its full text (FullExceptionText).
  // Answers the empty text.
  static String Info(const std::exception* exception);
  // As Info, then the line goes to the listener (also with PRINT off).
  static String Error(const String& text, const std::exception* exception = nullptr);
  // As Info(exception), then the exception's full text goes to the listener.
  static String Error(const std::exception* exception);
  // Replaces the listener; absent removes it.
  static void SetListener(std::shared_ptr<LogListener> newListener) { listener.store(std::move(newListener)); }

  // Installs the host's debug log; absent: standard error, one line per entry.
  static void SetDebugLogSink(std::shared_ptr<DebugLogSink> sink) { sink_.store(std::move(sink)); }

  // The text of an exception: its type, ": " and its message.
  static String ExceptionText(const std::exception& exception);
  // The full log text: ExceptionText, then for a framework exception the
  // stack where it was made, one "   at ..." line per frame after a line
  // feed. Info and Error write this form.
  static String FullExceptionText(const std::exception& exception);
  // A request address fit for the log: without its query and fragment, and
  // with the portal token (Config::PORTAL_TOKEN) of its path as "***".
  static String RedactUrl(const String& url);

  // ---- Persistent log ----
  // Appends the text (plus a line feed unless it ends with one) to
  // "@PREF_LOG" and saves the store; then Info(text). Absent: nothing.
  static void Write(const String& text);
  // The persistent log, the empty text when there is none.
  static String Read();
  // Removes "@PREF_LOG" and saves the store.
  static void Delete();

  // ---- Capture tables ----
  static inline bool IsLoggingDrawCall = false;
  static inline bool IsLoggingMesh = false;

  static void StartLogDrawCall();
  // Adds `count` to the entry `name` (made when missing); absent name: nothing.
  static void AddLogDrawCall(const String& name, int32_t count);
  // The entry is the picture's name, "unknown" without picture or name.
  static void AddLogDrawCall(const std::shared_ptr<ui::ImageServices>& image, int32_t count);
  // The entry is "<render queue> <shader name>", followed by " : <picture
  // name>" when the material has a picture; "null" without a material.
  static void AddLogDrawCall(const std::shared_ptr<ui::MaterialServices>& material, int32_t count);
  // Ends the capture and answers the live table (the next start clears it).
  static std::map<String, int32_t>& EndLogDrawCall();

  static void StartLogMesh();
  static void AddLogMesh(const std::shared_ptr<ui::ImageServices>& image, float x, float y, float z);
  static std::vector<MeshLog>& EndLogMesh();

 protected:
  // The exception's class name without namespace, less a trailing
  // "Exception" and then a trailing "Error"; empty for no exception.
  static String GetThrowableName(const std::exception* exception);
  // The text when there is no exception; else name + ":" + text, or the
  // name alone for an absent text.
  static String GetThrowableLog(const String& text, const std::exception* exception);
  // The tail of `value` that the persistent log keeps.
  static String KeepTail(const String& value, std::size_t limitBytes);

 private:
  Log() = default;
  static void Emit(const String& entry);
  static String ImageName(const std::shared_ptr<ui::ImageServices>& image);

  static inline std::atomic<std::shared_ptr<LogListener>> listener;
  static inline std::atomic<std::shared_ptr<DebugLogSink>> sink_;
  static inline std::map<String, int32_t> drawCallLog;
  static inline std::vector<MeshLog> meshLog;
};

}  // namespace ardel::stage::util
