// The language settings file "config.inf": a version, a global flag and the
// languages with their priorities and flags, per build language tag; and the
// answer for a language code, filled from built-in defaults that depend on
// the build's language mode where the file says nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

class LanguageConfig {
 public:
  // Bit set stored as an int; Empty means not set.
  enum Flag : int32_t { Empty = 255, Switch = 1, Create = 2, Disable = 4 };

  class Settings {
   public:
    Settings(const String& code, int32_t priority, int32_t flag);
    Settings(const Settings& copy) = default;
    bool Check(int32_t flag) const { return (flag_ & flag) != 0; }

    String code_;
    int32_t priority_ = -1;
    int32_t flag_ = Empty;
  };

  // The message that starts every load error.
  static constexpr const char16_t* LOAD_ERROR = u"Failed to load language setting.";

  LanguageConfig() = default;

  // Parses the file; nothing happens for absent bytes. A malformed line
  // raises FormatException LOAD_ERROR + CR LF + line number + ":" + line.
  void Load(const ByteArray& src);
  // The settings for a language code (cached per code as asked).
  std::shared_ptr<Settings> GetLanguageSettings(const String& code);
  // Empties the per-code answers.
  static void ClearSettingCache();

  static bool TryReadInt(const String& value, int32_t& v);
  static bool TryReadFlag(const String& value, int32_t& v);

  // Whether the display language is Japanese, resp. English; the translator
  // installs its own tests (the default reads the build's base language).
  static inline std::function<bool()> japanese_;
  static inline std::function<bool()> english_;

  int32_t version_ = 0;
  int32_t flag_ = Empty;
  std::vector<Settings> settings_;
  bool switchable_ = false;
  bool creatable_ = false;
  bool enable_ = false;

 private:
  static inline std::mutex cacheLock_;
  static inline std::unordered_map<String, std::shared_ptr<Settings>> settingCache_;
};

}  // namespace ardel::stage::util
