#include "framework/io/archive/JarInflater.h"

#include <exception>
#include <utility>

#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/StringEx.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/io/archive/AssetNames.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/storage/Storage.h"

namespace ardel::stage::util {

namespace {

// The white space that trimming removes from both ends of a name.
bool IsWhiteSpace(char16_t c) {
  return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

String Trim(const String& s) {
  const std::u16string& u = s.str();
  std::size_t begin = 0;
  std::size_t end = u.size();
  while (begin < end && IsWhiteSpace(u[begin])) ++begin;
  while (end > begin && IsWhiteSpace(u[end - 1])) --end;
  return String(u.substr(begin, end - begin));
}

// Lower-cased as the culture does; names are nearly always ASCII, whose
// letters the culture maps to plain ASCII, so they skip the full mapping.
// `lowered` receives the result only when it differs from `s`; answers the
// text to use.
const String& LowerName(const String& s, String& lowered) {
  const std::u16string& u = s.str();
  std::size_t i = 0;
  for (; i < u.size(); ++i) {
    const char16_t c = u[i];
    if (c >= 0x80 || (c >= u'A' && c <= u'Z')) break;
  }
  if (i == u.size()) return s;
  std::u16string out = u;
  for (; i < out.size(); ++i) {
    char16_t& c = out[i];
    if (c >= 0x80) {
      lowered = java::lang::StringEx::ToLowerCase(s);
      return lowered;
    }
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + (u'a' - u'A'));
  }
  lowered = String(std::move(out));
  return lowered;
}

String LowerName(const String& s) {
  String lowered;
  return LowerName(s, lowered);
}

// The extension of a name, from its last "." on, lower-cased; empty when the
// last path piece has none.
std::u16string LowerExtension(const std::u16string& name) {
  const std::size_t dot = name.find_last_of(u'.');
  if (dot == std::u16string::npos || name.find(u'/', dot) != std::u16string::npos) return std::u16string();
  return java::lang::StringEx::ToLowerCase(String(name.substr(dot))).str();
}

}  // namespace

JarInflater::JarInflater(const ByteArray& bytes) {
  if (bytes.IsNull()) throw NullReferenceException("archive bytes are null");
  _load(bytes);
}

JarInflater::JarInflater(java::io::InputStream& stream) { _load(StreamUtil::Read(stream)); }

JarInflater::JarInflater(const String& directory) {
  directory_ = directory.str().ends_with(u'/') ? directory : directory + u"/";
  const std::u16string& folder = directory_.str();
  const String name = String(folder.substr(0, folder.size() - 1)) + u".dat";
  for (const String& candidate : {name, directory_ + name}) {
    std::unique_ptr<java::io::InputStream> stream = GetResourceAsStream(candidate);
    if (!stream) continue;
    // The archive's stream is closed on every path.
    ScopeExit closer{[&s = *stream] { s.Close(); }};
    _load(StreamUtil::Read(*stream));
    break;
  }
}

JarInflater::JarInflater(const ResourceModule& module, const String& name) {
  const std::u16string dotted = u"." + name.str();
  const std::u16string withBytes = dotted + u".bytes";
  for (const String& resource : module.GetManifestResourceNames()) {
    const std::u16string& r = resource.OrEmpty();
    if (r.find(withBytes) == std::u16string::npos && !r.ends_with(dotted)) continue;
    const std::size_t dot = name.str().find_last_of(u'.');
    customFolder_ = u"lib\\" + (dot == std::u16string::npos ? name : String(name.str().substr(0, dot)));
    _load(module.GetManifestResource(resource));
    return;
  }
  if (io::Storage::Exists(io::Storage::MEDIA_RESOURCE, name)) {
    _load(io::Storage::Read(io::Storage::MEDIA_RESOURCE, false, name));
    return;
  }
  throw FileNotFoundException(String(NO_RESOURCE_MESSAGE) + u"\"" + name + u"\"");
}

void JarInflater::_load(const ByteArray& bytes) {
  if (bytes.IsNull()) throw NullReferenceException("archive bytes are null");
  JarArchive archive = JarArchive::Read(bytes);
  files_.clear();
  order_.clear();
  lookups_.Clear();
  files_.reserve(archive.Entries.size());
  for (FileInfo& info : archive.Entries) {
    String key = LowerName(info.Name);
    auto [it, added] = files_.insert_or_assign(key.str(), std::move(info));
    if (added) order_.push_back(std::move(key));
  }
  hasTable_ = true;
  data_ = archive.Data;
}

String JarInflater::ConvertExtension(const String& file) const {
  if (file.IsNull()) return file;
  String converted = io::AssetNames::ConvertExtension(file);
  if (directory_.IsNull()) return converted;
  const std::u16string& u = converted.str();
  const std::u16string ext = LowerExtension(u);
  if (ext == u".inf" || ext == u".ini") return String(u.substr(0, u.size() - ext.size()) + u".txt");
  return converted;
}

Array<String> JarInflater::CandidatePaths(const String& name) { return io::AssetReader::GetAccessFilesList(name); }

std::unique_ptr<java::io::InputStream> JarInflater::GetResourceAsStream(const String& file) const {
  try {
    const String name = ConvertExtension(file);
    for (const String& candidate : {name, name + u".bytes"}) {
      if (io::AssetReader::Exist(candidate)) {
        const ByteArray data = io::AssetReader::GetData(candidate);
        if (!data.IsNull()) return std::make_unique<java::io::ByteArrayInputStream>(data);
      }
    }
  } catch (const std::exception&) {
    // A failing asset store counts as a miss.
  }
  return nullptr;
}

bool JarInflater::CheckResourceAsStream(const String& file) const {
  try {
    const String name = ConvertExtension(file);
    return io::AssetReader::Exist(name) || io::AssetReader::Exist(name + u".bytes");
  } catch (const std::exception&) {
    return false;
  }
}

ByteArray JarInflater::CustomResource(const FileInfo& info) const {
  if (customFolder_.IsNull()) return ByteArray();
  return io::AssetReader::GetCustomResource(customFolder_, info.Name);
}

namespace {

// What the candidate paths depend on now (see JarLookupCache).
JarLookupContext LookupContext() {
  JarLookupContext c;
  c.setup = io::AssetReader::SetupStamp();
  c.appliType = Config::APPLI_TYPE;
  c.resourceLanguage = LanguageServices::UseResourceLanguage();
  c.folder = Service<LanguageServices>::Get()->GetFolder();
  c.packsArray = LanguageServices::langPackFolders_;
  c.packs = c.packsArray.Clone();
  return c;
}

// Whether the candidate paths still depend on what `c` says, the costliest
// question last.
bool StillHolds(const JarLookupContext& c) {
  if (c.setup == 0 || c.setup != io::AssetReader::SetupStamp()) return false;
  if (c.appliType != Config::APPLI_TYPE || c.resourceLanguage != LanguageServices::UseResourceLanguage()) return false;
  const Array<String>& packs = LanguageServices::langPackFolders_;
  if (!packs.SameAs(c.packsArray)) return false;
  if (!packs.IsNull()) {
    if (c.packs.IsNull() || packs.Length() != c.packs.Length()) return false;
    for (int32_t i = 0; i < packs.Length(); ++i) {
      if (packs.data()[i] != c.packs.data()[i]) return false;
    }
  }
  return Service<LanguageServices>::Get()->GetFolder() == c.folder;
}

}  // namespace

const JarInflater::FileInfo* JarInflater::_search(const String& name) const {
  if (name.IsNull() || !hasTable_) return nullptr;
  // A name asked before under the same conditions has the same answer.
  const FileInfo* found = nullptr;
  if (lookups_.Find(name, StillHolds, found)) return found;
  const JarLookupContext before = LookupContext();
  const String file = LowerName(ConvertExtension(Trim(name)));
  for (const String& candidate : CandidatePaths(file)) {
    String lowered;
    auto it = files_.find(LowerName(candidate, lowered).str());
    if (it != files_.end()) {
      found = &it->second;
      break;
    }
  }
  const JarLookupContext after = LookupContext();
  if (after.setup != 0 && after == before) lookups_.Put(name, after, found);
  return found;
}

ByteArray JarInflater::ReadEntry(const FileInfo& info, const String& file) const {
  ByteArray bytes = JarArchive::Content(data_, info.Offset);
  if ((info.Flag & FLAG_DEFLATE) != 0 && info.Size > 0) throw NotSupportedException(String(COMPRESSED_MESSAGE));
  if (useLanguagePack_) bytes = Service<LanguageServices>::Get()->ConvertLanguagePack(file, bytes);
  return bytes;
}

bool JarInflater::Exist(const String& name) const {
  if (!directory_.IsNull()) return !name.IsNull() && CheckResourceAsStream(directory_ + ConvertExtension(name));
  return _search(name) != nullptr;
}

std::unique_ptr<java::io::InputStream> JarInflater::GetInputStream(const String& name) const {
  const String file = ConvertExtension(name);
  if (file.IsNull()) return nullptr;
  if (!directory_.IsNull()) {
    if (std::unique_ptr<java::io::InputStream> asset = GetResourceAsStream(directory_ + file)) return asset;
  }
  const FileInfo* info = _search(file);
  if (info == nullptr) return nullptr;
  const ByteArray custom = CustomResource(*info);
  if (!custom.IsNull()) return std::make_unique<java::io::ByteArrayInputStream>(custom);
  return std::make_unique<java::io::ByteArrayInputStream>(ReadEntry(*info, file));
}

ByteArray JarInflater::GetData(const String& name) const {
  const String file = ConvertExtension(name);
  if (!directory_.IsNull() && !file.IsNull()) {
    const String path = directory_ + file;
    if (io::Storage::Exists(io::Storage::MEDIA_RESOURCE, path)) return io::Storage::Read(io::Storage::MEDIA_RESOURCE, false, path);
  }
  const FileInfo* info = _search(file);
  if (info == nullptr) {
    Log::Info(u"JarInflater.getData: [" + file + u"]が見つかりません");
    return ByteArray();
  }
  const ByteArray custom = CustomResource(*info);
  if (!custom.IsNull()) return custom;
  return ReadEntry(*info, file);
}

int64_t JarInflater::GetSize(const String& name) const {
  // _search converts the name itself (the mapping gives the same name when
  // applied twice).
  if (!directory_.IsNull() && !name.IsNull()) {
    const std::shared_ptr<io::Storage> assets = io::Storage::Open(io::Storage::MEDIA_RESOURCE, false);
    const int32_t size = assets->GetSize(directory_ + ConvertExtension(name));
    if (size >= 0) return size;
  }
  const FileInfo* info = _search(name);
  if (info == nullptr) return -1;
  const ByteArray custom = CustomResource(*info);
  return custom.IsNull() ? info->Size : custom.Length();
}

Array<String> JarInflater::GetFiles() const {
  if (!hasTable_) return Array<String>();
  return Array<String>::FromVector(order_);
}

void JarInflater::Close() {
  data_ = ByteArray();
  directory_ = String();
  customFolder_ = String();
  files_.clear();
  order_.clear();
  lookups_.Clear();
  hasTable_ = false;
}

}  // namespace ardel::stage::util
