// Reading "config.inf" and answering the settings of a language code.
#include "framework/text/LanguageConfig.h"

#include "framework/base/StringUtil.h"
#include "framework/io/codec/Regex16.h"
#include "framework/io/runtime/Config.h"
#include "framework/text/TextOps.h"

namespace ardel::stage::util {

namespace {

// Turns the text of the settings file into a list of languages and answers what applies to one
// language code. Load replaces the list and the global flag, taking only the sections meant for
// this build's tag. GetLanguageSettings then fills a copy of the matching entry in steps: the
// entry itself, the global flag, the defaults of the build mode, and zero for what is still open.
// Answers go into a cache shared by all instances, which Load leaves as it is, so
// ClearSettingCache has to run before codes already asked for see new settings.
enum class Section { None, Config, Global, Language };

String BuildTag() {
  if (stage::Config::LANGUAGE == 1) return u"en";
  if (stage::Config::LANGUAGE == 0) return u"ja";
  return u"mu";
}

// An installed test wins. Without one, a build whose LANGUAGE is -1 counts as showing Japanese, so
// the multi-language defaults rank "ja" above "en".
bool DisplayJapanese() {
  if (LanguageConfig::japanese_) return LanguageConfig::japanese_();
  return stage::Config::LANGUAGE != 1;
}
bool DisplayEnglish() {
  if (LanguageConfig::english_) return LanguageConfig::english_();
  return stage::Config::LANGUAGE == 1;
}

}  // namespace

// The code is stored trimmed and in lower case because GetLanguageSettings compares it with a
// plain ==.
LanguageConfig::Settings::Settings(const String& code, int32_t priority, int32_t flag)
    : code_(text::Trim(text::Lower(code.OrEmpty()))), priority_(priority), flag_(flag) {}

bool LanguageConfig::TryReadInt(const String& value, int32_t& v) {
  v = -1;
  const std::u16string t = text::Trim(value.OrEmpty());
  if (t.empty()) return true;
  return text::ParseInt(t, v);
}

// Words are joined by "|" in any letter case: "Switch | create" gives 1 | 2 = 3. Blank text
// succeeds with Empty, which leaves the flag open for later defaults. An unknown word returns
// false with the bits read so far still in v, so use v only on success.
bool LanguageConfig::TryReadFlag(const String& value, int32_t& v) {
  const std::u16string t = text::Trim(value.OrEmpty());
  if (t.empty()) {
    v = Empty;
    return true;
  }
  v = 0;
  for (const std::u16string& word : text::SplitAt(t, u'|')) {
    const std::u16string w = text::Lower(text::Trim(word));
    if (w == u"switch")
      v |= Switch;
    else if (w == u"create")
      v |= Create;
    else if (w == u"disable")
      v |= Disable;
    else
      return false;
  }
  return true;
}

void LanguageConfig::Load(const ByteArray& src) {
  if (src == nullptr) return;
  static const Regex16 configHeader(u"\\[\\s*config\\s*\\]", Regex16::IGNORE_CASE | Regex16::UNICODE);
  static const Regex16 globalHeader(u"\\[\\s*global\\s*settings\\s*.?(ja|en|mu)?\\s*\\]",
                                    Regex16::IGNORE_CASE | Regex16::UNICODE);
  static const Regex16 languageHeader(u"\\[\\s*language\\s*settings\\s*.?(ja|en|mu)?\\s*\\]",
                                      Regex16::IGNORE_CASE | Regex16::UNICODE);
  static const Regex16 keyLine(u"([a-zA-Z0-9]+)\\s*=\\s*(.*)", Regex16::UNICODE);

  settings_.clear();
  flag_ = Empty;
  const String tag = BuildTag();
  const String decoded = StringUtil::GetString(src);
  std::vector<std::u16string> lines;
  // Lines without a single character are dropped before numbering, so the number in a load error
  // counts the kept lines.
  for (const std::u16string& raw : text::SplitAt(decoded.OrEmpty(), u'\n'))
    if (!raw.empty()) lines.push_back(raw);

  Section section = Section::None;
  bool globalTaken = false, languageTaken = false;
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::u16string line = text::Trim(lines[n]);
    auto fail = [&]() {
      throw FormatException(String(LOAD_ERROR) + u"\r\n" + String(text::Decimal(static_cast<int64_t>(n + 1))) + u":" +
                            String(text::ReplaceAll(line, u"\t", u" ")));
    };
    if (line.empty() || line[0] == u';') continue;
    if (configHeader.IsMatch(line)) {
      section = Section::Config;
      continue;
    }
    // A header with this build's tag is always taken; one without a tag only while no section of
    // its kind has been taken. In an "en" build a header tagged "ja" closes the current section,
    // and the lines below it are skipped unread. Language sections that are taken add to the same
    // list.
    auto header = [&](const Regex16& re, bool& taken, Section which) -> bool {
      auto m = re.Match(line);
      if (!m) return false;
      const String& t = (*m)[1];
      const bool take = (!t.IsNull() && text::EqualsIgnoreCase(t.str(), tag.str())) || (t.IsNull() && !taken);
      if (take) {
        taken = true;
        section = which;
      } else {
        section = Section::None;
      }
      return true;
    };
    if (header(globalHeader, globalTaken, Section::Global)) continue;
    if (header(languageHeader, languageTaken, Section::Language)) continue;
    // Lines outside a taken section are not even checked for form; inside one, a line that is not
    // key=value raises the error, while an unknown key is ignored.
    if (section == Section::None) continue;
    auto m = keyLine.Match(line);
    if (!m) fail();
    const std::u16string key = text::Lower(text::Trim((*m)[1].str()));
    const String value(text::Trim((*m)[2].OrEmpty()));
    if (section == Section::Config) {
      if (key == u"version") {
        int32_t v;
        if (!TryReadInt(value, v)) fail();
        version_ = v;
      }
    } else if (section == Section::Global) {
      if (key == u"flag") {
        int32_t v;
        if (!TryReadFlag(value, v)) fail();
        flag_ = v;
      }
    } else {
      if (key == u"code") {
        // A "!" anywhere in the code marks the language as disabled and is removed from the stored
        // code.
        const bool disable = text::Contains(value.str(), u"!");
        settings_.emplace_back(String(text::RemoveAll(value.str(), u'!')), -1, disable ? Disable : Empty);
      } else if (key == u"priority") {
        int32_t v = 0;
        // The priority and flag keys belong to the last code read, so one that comes before any
        // code is an error.
        if (settings_.empty() || !TryReadInt(value, v)) fail();
        settings_.back().priority_ = v * 100;
      } else if (key == u"flag") {
        int32_t v = 0;
        if (settings_.empty() || !TryReadFlag(value, v)) fail();
        Settings& s = settings_.back();
        // Empty is 255, with every bit set, so it must be replaced: OR-ing into it would lose the
        // new flag.
        s.flag_ = s.flag_ == Empty ? v : (s.flag_ | v);
      }
    }
  }
  const int32_t count = static_cast<int32_t>(settings_.size());
  // File order breaks ties, earlier entries ranking higher: two languages with priority=1 hold 100
  // each and end at 102 and 101. The factor of 100 keeps this addition from overtaking a higher
  // priority while there are at most 100 entries.
  for (int32_t i = 0; i < count; ++i) settings_[i].priority_ += count - i;
}

void LanguageConfig::ClearSettingCache() {
  std::lock_guard<std::mutex> guard(cacheLock_);
  settingCache_.clear();
}

// The cache key is the code exactly as asked, so "EN" and "en" get separate answers. Callers
// asking with the same text share one Settings object. The lock is not held while an answer is
// built, so two threads may build the same one and the later store stays.
std::shared_ptr<LanguageConfig::Settings> LanguageConfig::GetLanguageSettings(const String& code) {
  {
    std::lock_guard<std::mutex> guard(cacheLock_);
    auto it = settingCache_.find(code);
    if (it != settingCache_.end()) return it->second;
  }
  const std::u16string c = text::Trim(text::Lower(code.OrEmpty()));
  const std::u16string lang = c.substr(0, c.find(u'-'));
  const Settings* found = nullptr;
  for (const Settings& s : settings_)
    if (s.code_.str() == c) found = &s;
  // The full code goes first, then the part before the hyphen: "en-US" looks for "en-us", then
  // "en". Among equal codes the last entry wins, since the loops run on.
  if (found == nullptr)
    for (const Settings& s : settings_)
      if (s.code_.str() == lang) found = &s;
  // Working on a copy keeps the defaults below out of settings_.
  auto result = std::make_shared<Settings>(found ? *found : Settings(String(c), -1, Empty));
  if (result->flag_ == Empty) result->flag_ = flag_;

  // Built-in defaults by build mode: (priority, flag) for ja, en and others.
  struct Default {
    int32_t priority;
    int32_t flag;
  };
  bool haveDefaults = true;
  Default d{0, Empty};
  const int32_t mode = stage::Config::LANGUAGE;
  const bool japaneseBuild = mode == 0 || (mode == -1 && !stage::Config::LANG_EN_ENABLE);
  const bool englishBuild = mode == 1;
  const bool multiBuild = mode == -1 && stage::Config::LANG_EN_ENABLE;
  const int32_t both = Switch | Create;
  if (japaneseBuild) {
    // The Empty flag given to "ja" here ends as 0 in the last step.
    if (lang == u"ja")
      d = enable_ ? Default{200, Empty} : Default{0, 0};
    else
      d = Default{0, Disable};
  } else if (englishBuild) {
    if (!enable_)
      d = lang == u"en" ? Default{0, 0} : Default{0, Disable};
    else if (lang == u"ja")
      d = Default{100, both};
    else if (lang == u"en")
      d = Default{200, both};
    else
      d = Default{0, both};
  } else if (multiBuild) {
    if (lang == u"ja" || lang == u"en") {
      const bool shown = lang == u"ja" ? DisplayJapanese() : DisplayEnglish();
      if (!enable_)
        d = shown ? Default{200, 0} : Default{0, Disable};
      else
        d = Default{shown ? 200 : 100, both};
    } else {
      d = enable_ ? Default{0, both} : Default{0, Disable};
    }
  } else {
    haveDefaults = false;
  }
  if (haveDefaults) {
    if (result->priority_ == -1) result->priority_ = d.priority;
    if (result->flag_ == Empty) result->flag_ = d.flag;
  }
  if (result->priority_ == -1) result->priority_ = 0;
  if (result->flag_ == Empty) result->flag_ = 0;
  std::lock_guard<std::mutex> guard(cacheLock_);
  settingCache_[code] = result;
  return result;
}

}  // namespace ardel::stage::util
