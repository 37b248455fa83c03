#include "framework/io/archive/AssetReader.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/JLocale.h"
#include "framework/base/StringEx.h"
#include "framework/base/StringUtil.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/io/archive/AssetNames.h"
#include "framework/io/archive/CheckTable.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/codec/CRC64.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/services/DisplayMetricsServices.h"
#include "framework/io/storage/StorageText.h"

namespace ardel::stage::io {

namespace {

using ui::UiThread;
using util::LanguageServices;
using util::StringUtil;

String StoreBase() { return String(u"Data/") + Config::ROOT_FOLDER; }

// The density in dots per inch as the set-up rounds it: the float product
// plus 0.5 in double, truncated; a value outside the int range (an infinite
// density) gives the smallest int.
int32_t DotsPerInch(float density) {
  const double d = static_cast<double>(density * 160.0f) + 0.5;
  if (std::isnan(d) || d >= 2147483648.0 || d <= -2147483649.0) return INT32_MIN;
  return static_cast<int32_t>(d);
}

// Refuses the stored bytes of the top-level data file `file` unless the
// check table names it with their size and check value.
void CheckStoredBytes(const String& file, const ByteArray& data, const CheckTable& table) {
  for (int32_t i = 0; i < table.names.Length(); ++i) {
    if (table.names[i] != file) continue;
    const int64_t size = data.Length();
    if (size < table.sizes[i]) {
      throw EOFException(String(u"the packaged file ") + file + u" is cut short: " +
                         String::FromUtf8(std::to_string(size)) + u" of " +
                         String::FromUtf8(std::to_string(table.sizes[i])) + u" bytes");
    }
    if (size == table.sizes[i] && util::CRC64::GetValue(data) == table.values[i]) return;
    throw util::IllegalFileException(String(u"the packaged file ") + file +
                                     u" does not match its check value (changed or damaged)");
  }
  throw util::IllegalFileException(String(u"the packaged file ") + file + u" has no check value in the check table " +
                                   CheckTable::FILE);
}

}  // namespace

void AssetReader::_init() {
  const int32_t d = DotsPerInch(Service<native::DisplayMetricsServices>::Get()->Density());
  const java::util::JLocale locale = java::util::JLocale::GetDefault();
  String language =
      java::lang::StringEx::ToLowerCase(locale.GetLanguage().IsNull() ? String::Empty() : locale.GetLanguage());
  String country =
      java::lang::StringEx::ToLowerCase(locale.GetCountry().IsNull() ? String::Empty() : locale.GetCountry());

  std::lock_guard<std::mutex> hold(lock_);
  // Values from 180 to 189 and negative ones name no class: dpi_ stays.
  if (d >= 0 && d <= 139) {
    dpi_ = DPI_LDPI;
  } else if (d >= 140 && d <= 179) {
    dpi_ = DPI_MDPI;
  } else if (d >= 190 && d <= 249) {
    dpi_ = DPI_HDPI;
  } else if (d >= 250) {
    dpi_ = DPI_XHDPI;
  }
  language_ = std::move(language);
  country_ = std::move(country);
  ++setups_;
  setupStamp_.store(setups_, std::memory_order_release);
}

namespace {

bool NeedsInit(std::mutex& lock, const String& country) {
  std::lock_guard<std::mutex> hold(lock);
  return country.IsNull();
}

}  // namespace

int32_t AssetReader::Dpi() {
  std::lock_guard<std::mutex> hold(lock_);
  return dpi_;
}

uint64_t AssetReader::SetupStamp() { return setupStamp_.load(std::memory_order_acquire); }

struct AssetReader::CandidateParts {
  // The converted name, when the asked one needed converting.
  String converted;
  std::u16string_view name;
  std::u16string folder;
  int32_t dpi = DPI_LDPI;
  // The language pack folders in use (none when the thread switched them
  // off) and the language's own folder.
  Array<String> packFolders;
  String languageFolder;
};

bool AssetReader::_candidateParts(const String& file, CandidateParts& parts) {
  if (NeedsInit(lock_, country_)) _init();
  parts.dpi = Dpi();
  // The pieces between the "/"s, each trimmed as a split trims them; the
  // last is the name.
  std::u16string_view whole = file.IsNull() ? std::u16string_view() : file.view();
  if (AssetNames::UnitsNeedConversion(whole)) {
    parts.converted = AssetNames::ConvertExtension(file);
    whole = parts.converted.view();
  }
  if (whole.empty()) return false;
  parts.folder.clear();
  for (std::size_t slash = whole.find(u'/'); slash != std::u16string_view::npos; slash = whole.find(u'/')) {
    parts.folder += text::TrimView(whole.substr(0, slash));
    parts.folder += u'/';
    whole.remove_prefix(slash + 1);
  }
  parts.name = text::TrimView(whole);
  const Array<String> packFolders = LanguageServices::langPackFolders_;
  parts.packFolders = !packFolders.IsNull() && LanguageServices::UseResourceLanguage() ? packFolders : Array<String>();
  parts.languageFolder = Service<LanguageServices>::Get()->GetFolder();
  return true;
}

template <class Each>
bool AssetReader::_eachCandidate(const CandidateParts& parts, std::u16string& path, Each&& each) {
  // Each language folder with its "/", the pack folders first, then none.
  const auto eachLanguage = [&](const auto& with) {
    if (!parts.packFolders.IsNull()) {
      for (const String& f : parts.packFolders)
        if (with(f.OrEmpty(), true)) return true;
    }
    return with(parts.languageFolder.OrEmpty(), true) || with(std::u16string_view(), false);
  };
  const auto tryIn = [&](std::u16string_view density) {
    return eachLanguage([&](std::u16string_view language, bool slash) {
      path.assign(parts.folder);
      if (!density.empty()) path.append(density).append(u"/");
      path.append(language);
      if (slash) path += u'/';
      path.append(parts.name);
      return static_cast<bool>(each(std::u16string_view(path)));
    });
  };
  for (int32_t d = parts.dpi; d <= DPI_XHDPI; ++d)
    if (tryIn(DPI_FOLDERS[d])) return true;
  for (int32_t d = parts.dpi - 1; d >= DPI_LDPI; --d)
    if (tryIn(DPI_FOLDERS[d])) return true;
  return tryIn(std::u16string_view());
}

Array<String> AssetReader::GetAccessFilesList(const String& file) {
  CandidateParts parts;
  if (!_candidateParts(file, parts)) return Array<String>(0);
  std::vector<String> paths;
  paths.reserve((parts.packFolders.IsNull() ? 2 : parts.packFolders.Length() + 2) * 5);
  std::u16string path;
  _eachCandidate(parts, path, [&paths](std::u16string_view c) {
    paths.emplace_back(c);
    return false;
  });
  return Array<String>::FromVector(paths);
}

ByteArray AssetReader::_getTextAsset(const String& path) { return _getTextAsset(std::u16string_view(path.OrEmpty())); }

ByteArray AssetReader::_getTextAsset(std::u16string_view path) {
  // A name to convert is converted once (the converted name holds neither
  // extension again; a candidate's name was converted already).
  String converted;
  if (AssetNames::UnitsNeedConversion(path)) {
    converted = AssetNames::ConvertExtension(String(path));
    path = converted.view();
  }
  path = text::TrimView(path);
  thread_local std::u16string stored;
  stored.assign(u"Data/");
  if (!Config::ROOT_FOLDER.IsNull()) stored.append(Config::ROOT_FOLDER.view());
  const std::size_t base = stored.size();
  stored.append(path);
  try {
    ByteArray data = PackagedAssetStore::Load(std::u16string_view(stored));
    if (!data.IsNull()) return data;
    const std::size_t dot = path.rfind(u'.');
    if (dot != std::u16string_view::npos)
      return PackagedAssetStore::Load(std::u16string_view(stored).substr(0, base + dot));
  } catch (const Exception&) {
    // A store that fails to answer counts as a miss.
  }
  return nullptr;
}

ByteArray AssetReader::_getData(const String& path) {
  return UiThread::RunOnUiThread([&path]() { return _getTextAsset(path); }, true);
}

ByteArray AssetReader::GetData(const String& file) {
  // The candidates are made one at a time in a kept buffer, each looked up
  // in place: a picture's first decode makes no text for its twenty.
  thread_local CandidateParts kept;
  CandidateParts& parts = kept;  // this thread's, also where the UI thread reads them
  if (!_candidateParts(file, parts)) return ByteArray();
  ByteArray data = UiThread::RunOnUiThread(
      [&parts]() {
        thread_local std::u16string path;
        ByteArray found;
        _eachCandidate(parts, path, [&found](std::u16string_view c) {
          found = _getTextAsset(c);
          return !found.IsNull();
        });
        return found;
      },
      true);
  if (data.IsNull()) return data;

  bool encrypt;
  std::shared_ptr<const CheckTable> checks;
  {
    std::lock_guard<std::mutex> hold(lock_);
    encrypt = encrypt_;
    checks = checks_;
  }
  const bool topLevelData =
      !text::Contains(file, u'/') && (text::EndsWith(file, u".dat") || text::EndsWith(file, u".bytes"));
  if (topLevelData && checks) CheckStoredBytes(file, data, *checks);
  if (encrypt && topLevelData && !(Config::DEBUG && file == u"save.bytes")) util::Encrypter::Decode(data);
  return data;
}

ByteArray AssetReader::GetCustomResource(const String& customFolder, const String& file) {
  const Array<String> candidates = GetAccessFilesList(file);
  return UiThread::RunOnUiThread(
      [&]() {
        for (const String& c : candidates) {
          ByteArray found = _getTextAsset(text::ReplaceUnit(customFolder + u"/" + c, u'\\', u'/'));
          if (!found.IsNull()) return found;
        }
        return ByteArray();
      },
      true);
}

void AssetReader::SetSecurity(const Array<int64_t>& crcTable, bool encrypt) {
  std::lock_guard<std::mutex> hold(lock_);
  crcTable_ = crcTable;
  checks_.reset();
  encrypt_ = encrypt;
}

void AssetReader::SetSecurity(const CheckTable& checks, bool encrypt) {
  auto kept = std::make_shared<const CheckTable>(checks);
  std::lock_guard<std::mutex> hold(lock_);
  crcTable_ = checks.values;
  checks_ = std::move(kept);
  encrypt_ = encrypt;
}

namespace {

// The shipped file list: one store path per line, each kept without its
// last extension. A failure keeps what was read so far.
std::shared_ptr<const std::unordered_set<String>> ReadFileList() {
  auto list = std::make_shared<std::unordered_set<String>>();
  UiThread::RunOnUiThread(
      [&list]() {
        try {
          const ByteArray bytes = PackagedAssetStore::Load(StoreBase() + u"filelist");
          if (bytes.IsNull()) return;
          const String content =
              String::FromUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.Length()));
          std::u16string_view rest = content.OrEmpty();
          while (!rest.empty()) {
            const std::size_t lf = rest.find(u'\n');
            const String line = text::Trim(String(rest.substr(0, lf)));
            rest = lf == std::u16string_view::npos ? std::u16string_view() : rest.substr(lf + 1);
            if (!line.OrEmpty().empty()) list->insert(text::CutLastExtension(line));
          }
        } catch (const Exception&) {
          // The list stays as far as it got.
        }
      },
      true);
  return list;
}

}  // namespace

bool AssetReader::exist(const String& file) {
  std::shared_ptr<const FileList> list;
  {
    std::lock_guard<std::mutex> hold(lock_);
    list = filelist_;
  }
  if (!list) {
    // Read outside the lock (the UI thread may need it); two first users
    // read the same list.
    list = ReadFileList();
    std::lock_guard<std::mutex> hold(lock_);
    if (filelist_) {
      list = filelist_;
    } else {
      filelist_ = list;
    }
  }
  const String name = text::Trim(AssetNames::ConvertExtension(file));
  if (NeedsInit(lock_, country_)) _init();
  if (list->empty()) return !_getData(name).IsNull();
  return list->count(name) != 0 || list->count(text::CutLastExtension(name)) != 0;
}

bool AssetReader::Exist(const String& file) { return exist(file); }

void AssetReader::ResetFileList() {
  std::lock_guard<std::mutex> hold(lock_);
  filelist_ = std::make_shared<const FileList>();
}

void AssetReader::ResetToDefaults() {
  std::lock_guard<std::mutex> hold(lock_);
  dpi_ = DPI_LDPI;
  language_ = String();
  country_ = String();
  setupStamp_.store(0, std::memory_order_release);
  filelist_.reset();
  encrypt_ = false;
  crcTable_ = nullptr;
  checks_.reset();
}

}  // namespace ardel::stage::io
