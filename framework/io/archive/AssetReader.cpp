#include "framework/io/archive/AssetReader.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "framework/base/JLocale.h"
#include "framework/base/StringEx.h"
#include "framework/base/StringUtil.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/codec/Encrypter.h"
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

}  // namespace

void AssetReader::_init() {
  const int32_t d = DotsPerInch(Service<native::DisplayMetricsServices>::Get()->Density());
  const java::util::JLocale locale = java::util::JLocale::GetDefault();
  String language = java::lang::StringEx::ToLowerCase(locale.GetLanguage().IsNull() ? String::Empty() : locale.GetLanguage());
  String country = java::lang::StringEx::ToLowerCase(locale.GetCountry().IsNull() ? String::Empty() : locale.GetCountry());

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

Array<String> AssetReader::GetAccessFilesList(const String& file) {
  if (NeedsInit(lock_, country_)) _init();
  const int32_t dpi = Dpi();

  const Array<String> pieces = StringUtil::Split(Config::ConvertExtension(file), u"/");
  if (pieces.IsNull() || pieces.Length() == 0) return Array<String>(0);
  const String& name = pieces[pieces.Length() - 1];
  String folder = String::Empty();
  for (int32_t i = 0; i + 1 < pieces.Length(); ++i) folder = folder + pieces[i] + u"/";

  std::vector<String> languages;
  const Array<String> packFolders = LanguageServices::langPackFolders_;
  if (!packFolders.IsNull() && LanguageServices::UseResourceLanguage()) {
    for (const String& f : packFolders) languages.push_back(f + u"/");
  }
  languages.push_back(Service<LanguageServices>::Get()->GetFolder() + u"/");
  languages.push_back(String::Empty());

  std::vector<String> paths;
  paths.reserve(languages.size() * 5);
  auto addDensity = [&](int32_t d) {
    for (const String& lang : languages) paths.push_back(folder + DPI_FOLDERS[d] + u"/" + lang + name);
  };
  for (int32_t d = dpi; d <= DPI_XHDPI; ++d) addDensity(d);
  for (int32_t d = dpi - 1; d >= DPI_LDPI; --d) addDensity(d);
  for (const String& lang : languages) paths.push_back(folder + lang + name);
  return Array<String>::FromVector(paths);
}

ByteArray AssetReader::_getTextAsset(const String& path) {
  const String base = StoreBase();
  const String name = text::Trim(Config::ConvertExtension(path));
  try {
    ByteArray data = PackagedAssetStore::Load(base + name);
    if (!data.IsNull()) return data;
    const String cut = text::CutLastExtension(name);
    if (cut != name) return PackagedAssetStore::Load(base + cut);
  } catch (const Exception&) {
    // A store that fails to answer counts as a miss.
  }
  return nullptr;
}

ByteArray AssetReader::_getData(const String& path) {
  return UiThread::RunOnUiThread([&path]() { return _getTextAsset(path); }, true);
}

ByteArray AssetReader::GetData(const String& file) {
  const Array<String> candidates = GetAccessFilesList(file);
  ByteArray data = UiThread::RunOnUiThread(
      [&candidates]() {
        for (const String& c : candidates) {
          ByteArray found = _getTextAsset(c);
          if (!found.IsNull()) return found;
        }
        return ByteArray();
      },
      true);
  if (data.IsNull()) return data;

  bool encrypt;
  {
    std::lock_guard<std::mutex> hold(lock_);
    encrypt = encrypt_;
  }
  const bool topLevelData =
      !text::Contains(file, u'/') && (text::EndsWith(file, u".dat") || text::EndsWith(file, u".bytes"));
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
  const String name = text::Trim(Config::ConvertExtension(file));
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
  filelist_.reset();
  encrypt_ = false;
  crcTable_ = nullptr;
}

}  // namespace ardel::stage::io
