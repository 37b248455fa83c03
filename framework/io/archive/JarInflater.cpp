#include "framework/io/archive/JarInflater.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/StringEx.h"
#include "framework/base/Utf.h"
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

// Trimmed; `trimmed` receives the result only when it differs from `s`;
// answers the text to use.
const String& Trim(const String& s, String& trimmed) {
  const std::u16string& u = s.str();
  std::size_t begin = 0;
  std::size_t end = u.size();
  while (begin < end && IsWhiteSpace(u[begin])) ++begin;
  while (end > begin && IsWhiteSpace(u[end - 1])) --end;
  if (begin == 0 && end == u.size()) return s;
  trimmed = String(u.substr(begin, end - begin));
  return trimmed;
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

JarInflater::JarInflater(const ByteArray& bytes, InPlace) {
  if (bytes.IsNull()) throw NullReferenceException("archive bytes are null");
  _load(bytes, true);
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

void JarInflater::_load(const ByteArray& bytes, bool inPlace) {
  if (bytes.IsNull()) throw NullReferenceException("archive bytes are null");
  // The stored form as JarArchive::Read reads it, with the same checks in
  // the same order, straight into the table.
  JarCursor in(bytes);
  in.ReadInt();
  const int32_t dataSize = in.ReadInt();
  const int32_t count = in.ReadInt();
  if (count < 0) JarArchive::Damaged();

  // Where the names end, and how many units they take at most (a byte
  // gives at most one unit), before anything is kept.
  std::size_t nameBytes = 0;
  {
    JarCursor scan = in;
    for (int32_t i = 0; i < count; ++i) {
      const int32_t length = scan.ReadInt();
      if (length < 0) JarArchive::Damaged();
      scan.Take(length);
      nameBytes += static_cast<std::size_t>(length);
    }
  }

  const bool keepNames = !customFolder_.IsNull();
  std::vector<Entry> entries;
  std::vector<char16_t> keys;
  std::vector<char16_t> names;
  JarNameIndex index;
  std::vector<uint32_t> stored(static_cast<std::size_t>(count));
  entries.reserve(static_cast<std::size_t>(count));
  keys.reserve(nameBytes);
  if (keepNames) names.reserve(nameBytes);
  index.Reset(static_cast<std::size_t>(count));
  auto keyOf = [&](uint32_t position) {
    const Entry& e = entries[position];
    return std::u16string_view(keys.data() + e.keyAt, e.keyLength);
  };
  for (int32_t i = 0; i < count; ++i) {
    const int32_t length = in.ReadInt();
    // As JString::New reads a name: UTF-8, a leading byte order mark skipped.
    const uint8_t* name = in.Take(length);
    const int32_t skip = length >= 3 && name[0] == 0xEF && name[1] == 0xBB && name[2] == 0xBF ? 3 : 0;
    const uint8_t* units = name + skip;
    const std::size_t n = static_cast<std::size_t>(length - skip);
    const std::size_t keyAt = keys.size();
    const std::size_t nameAt = names.size();
    // ASCII decodes unit for unit, and lower-cases letter by letter: the
    // name is taken so in one pass, which also finds whether it was ASCII.
    keys.resize(keyAt + n);
    char16_t* out = keys.data() + keyAt;
    uint8_t high = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const uint8_t c = units[k];
      high |= c;
      out[k] = static_cast<char16_t>(c + (static_cast<uint8_t>(c - 'A') < 26 ? 32 : 0));
    }
    if (high < 0x80) {
      if (keepNames) names.insert(names.end(), units, units + n);
    } else {
      keys.resize(keyAt);
      const String storedName(Utf8ToUtf16(units, n));
      String lowered;
      const std::u16string& key = LowerName(storedName, lowered).str();
      keys.insert(keys.end(), key.begin(), key.end());
      if (keepNames) names.insert(names.end(), storedName.str().begin(), storedName.str().end());
    }
    const std::u16string_view key(keys.data() + keyAt, keys.size() - keyAt);
    const uint64_t hash = JarNameHash(key);
    const int64_t found = index.Find(key, hash, keyOf);
    uint32_t position;
    if (found >= 0) {
      // A name met before: one entry, whose stored name is now the later one.
      position = static_cast<uint32_t>(found);
      keys.resize(keyAt);
    } else {
      position = static_cast<uint32_t>(entries.size());
      Entry e;
      e.keyAt = static_cast<uint32_t>(keyAt);
      e.keyLength = static_cast<uint32_t>(key.size());
      entries.push_back(e);
      index.Add(hash, position);
    }
    if (keepNames) {
      entries[position].nameAt = static_cast<uint32_t>(nameAt);
      entries[position].nameLength = static_cast<uint32_t>(names.size() - nameAt);
    }
    stored[static_cast<std::size_t>(i)] = position;
  }
  for (const uint32_t position : stored) entries[position].Offset = in.ReadInt();
  for (const uint32_t position : stored) entries[position].Size = in.ReadInt();
  for (const uint32_t position : stored) entries[position].Flag = in.ReadByte();
  if (dataSize < 0) JarArchive::Damaged();
  // The block copied into an allocation of its own (every byte is copied
  // in, so it starts unset), or kept where the bytes hold it, through a
  // reference to their array; shared entries keep either.
  const uint8_t* const from = in.Take(dataSize);
  std::shared_ptr<uint8_t[]> block;
  if (inPlace) {
    block = std::shared_ptr<uint8_t[]>(std::make_shared<const ByteArray>(bytes), const_cast<uint8_t*>(from));
  } else {
    block = std::make_shared_for_overwrite<uint8_t[]>(std::max<std::size_t>(1, static_cast<std::size_t>(dataSize)));
    if (dataSize > 0) std::memcpy(block.get(), from, static_cast<std::size_t>(dataSize));
  }
  ByteArray data(block, block.get(), dataSize);

  entries_ = std::move(entries);
  keys_ = std::move(keys);
  names_ = std::move(names);
  index_ = std::move(index);
  flatKeys_ = std::find(keys_.begin(), keys_.end(), u'/') == keys_.end();
  lookups_.Clear();
  hasTable_ = true;
  data_ = std::move(data);
  block_ = std::move(block);
}

const JarInflater::Entry* JarInflater::Find(std::u16string_view key) const {
  const int64_t at =
      index_.Find(key, JarNameHash(key), [this](uint32_t position) { return KeyOf(entries_[position]); });
  return at < 0 ? nullptr : &entries_[static_cast<std::size_t>(at)];
}

const String& JarInflater::ConvertedName(const String& file, String& converted) const {
  // A name that neither mapping changes is answered as it is.
  if (file.IsNull() || (!io::AssetNames::NeedsConversion(file) && directory_.IsNull())) return file;
  converted = ConvertExtension(file);
  return converted;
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

ByteArray JarInflater::CustomResource(const Entry& info) const {
  if (customFolder_.IsNull()) return ByteArray();
  return io::AssetReader::GetCustomResource(customFolder_, String(names_.data() + info.nameAt, info.nameLength));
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

// The language services in force, kept by the calling thread between
// lookups while none are installed anew (asking Service::Get on every
// lookup costs more than the lookup).
LanguageServices& CurrentLanguage() {
  thread_local uint64_t installs = ~uint64_t{0};
  thread_local std::shared_ptr<LanguageServices> held;
  const uint64_t now = Service<LanguageServices>::Installs();
  if (now != installs || !held) {
    held = Service<LanguageServices>::Get();
    installs = now;
  }
  return *held;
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
  return CurrentLanguage().IsFolder(c.folder);
}

}  // namespace

const JarInflater::Entry* JarInflater::_search(const String& name) const {
  if (name.IsNull() || !hasTable_) return nullptr;
  String trimmed, converted, lowered;
  if (flatKeys_ && directory_.IsNull()) {
    // The common name, short ASCII without blanks at its ends or a folder,
    // is lower-cased in place; when the mapping keeps it so, it is its own
    // key (what the path below makes of it, without the texts made there).
    const std::u16string_view units = name.view();
    constexpr std::size_t SHORT_NAME = 64;
    char16_t key[SHORT_NAME];
    bool plain =
        !units.empty() && units.size() <= SHORT_NAME && !IsWhiteSpace(units.front()) && !IsWhiteSpace(units.back());
    for (std::size_t i = 0; plain && i < units.size(); ++i) {
      const char16_t c = units[i];
      plain = c < 0x80 && c != u'/';
      key[i] = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
    }
    if (plain) {
      const std::u16string_view lowerKey(key, units.size());
      if (!io::AssetNames::UnitsNeedConversion(units) && !io::AssetNames::UnitsNeedConversion(lowerKey))
        return Find(lowerKey);
    }
  }
  if (flatKeys_) {
    const String& file = LowerName(ConvertedName(Trim(name, trimmed), converted), lowered);
    if (!file.IsNullOrEmpty() && file.view().find(u'/') == std::u16string_view::npos) {
      // Every candidate but the last lies in a density or language folder,
      // and an archive without folders holds none of them: only the name
      // itself can be found. That answer depends on the name and the
      // extension mapping alone, which cost less than asking the kept
      // answers (and what they depend on) would. A name that trimming, the
      // mapping and lower-casing all kept as it is is its own key.
      if (&file == &name) return Find(file.str());
      String reconverted, relowered;
      const String& again =
          io::AssetNames::NeedsConversion(file) ? (reconverted = io::AssetNames::ConvertExtension(file)) : file;
      return Find(LowerName(again, relowered).str());
    }
  }
  // A name asked before under the same conditions has the same answer.
  const Entry* found = nullptr;
  if (lookups_.Find(name, StillHolds, found)) return found;
  const JarLookupContext before = LookupContext();
  const String& file = LowerName(ConvertedName(Trim(name, trimmed), converted), lowered);
  for (const String& candidate : CandidatePaths(file)) {
    String lowered;
    found = Find(LowerName(candidate, lowered).str());
    if (found != nullptr) break;
  }
  const JarLookupContext after = LookupContext();
  if (after.setup != 0 && after == before) lookups_.Put(name, after, found);
  return found;
}

ByteArray JarInflater::ReadEntry(const Entry& info, const String& file, bool shared) const {
  ByteArray bytes;
  if (shared) {
    // The bytes where they lie.
    const int32_t n = JarArchive::ContentLength(data_, info.Offset);
    bytes = ByteArray(block_, block_.get() + info.Offset + 4, n);
  } else {
    bytes = JarArchive::Content(data_, info.Offset);
  }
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
  const Entry* info = _search(file);
  if (info == nullptr) return nullptr;
  const ByteArray custom = CustomResource(*info);
  if (!custom.IsNull()) return std::make_unique<java::io::ByteArrayInputStream>(custom);
  return std::make_unique<java::io::ByteArrayInputStream>(ReadEntry(*info, file));
}

ByteArray JarInflater::GetData(const String& name) const { return EntryData(name, false); }

ByteArray JarInflater::GetShared(const String& name) const { return EntryData(name, true); }

ByteArray JarInflater::EntryData(const String& name, bool shared) const {
  String converted;
  const String& file = ConvertedName(name, converted);
  if (!directory_.IsNull() && !file.IsNull()) {
    const String path = directory_ + file;
    if (io::Storage::Exists(io::Storage::MEDIA_RESOURCE, path))
      return io::Storage::Read(io::Storage::MEDIA_RESOURCE, false, path);
  }
  const Entry* info = _search(file);
  if (info == nullptr) {
    Log::Info(u"JarInflater.getData: [" + file + u"]が見つかりません");
    return ByteArray();
  }
  const ByteArray custom = CustomResource(*info);
  if (!custom.IsNull()) return custom;
  return ReadEntry(*info, file, shared);
}

int64_t JarInflater::GetSize(const String& name) const {
  // _search converts the name itself (the mapping gives the same name when
  // applied twice).
  if (!directory_.IsNull() && !name.IsNull()) {
    const std::shared_ptr<io::Storage> assets = io::Storage::Open(io::Storage::MEDIA_RESOURCE, false);
    const int32_t size = assets->GetSize(directory_ + ConvertExtension(name));
    if (size >= 0) return size;
  }
  const Entry* info = _search(name);
  if (info == nullptr) return -1;
  const ByteArray custom = CustomResource(*info);
  return custom.IsNull() ? info->Size : custom.Length();
}

Array<String> JarInflater::GetFiles() const {
  if (!hasTable_) return Array<String>();
  Array<String> files(static_cast<int32_t>(entries_.size()));
  for (std::size_t i = 0; i < entries_.size(); ++i) files.data()[i] = String(KeyOf(entries_[i]));
  return files;
}

void JarInflater::Close() {
  data_ = ByteArray();
  block_.reset();
  directory_ = String();
  customFolder_ = String();
  entries_.clear();
  keys_.clear();
  names_.clear();
  index_.Clear();
  lookups_.Clear();
  flatKeys_ = false;
  hasTable_ = false;
}

}  // namespace ardel::stage::util
