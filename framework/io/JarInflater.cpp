/*
 * Reads a whole archive into memory and serves its entries by name, without regard to case. Both
 * constructors end in _load, which fills a table of entry records keyed by lower-cased name, a
 * list of those keys in archive order, and the data block the records' offsets refer to. Lookups
 * pass through _search, which brings the name asked for into the form of the keys; GetData and
 * GetInputStream then cut the content out with ReadEntry. Close empties all of this, after which
 * lookups find nothing.
 */
#include "framework/io/JarInflater.h"

#include <utility>

#include "framework/base/Exceptions.h"
#include "framework/base/StringEx.h"
#include "framework/io/Config.h"
#include "framework/io/Log.h"
#include "framework/io/StreamUtil.h"
#include "framework/text/Language.h"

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
String LowerName(const String& s) {
  std::u16string u = s.str();
  for (char16_t& c : u) {
    // The first non-ASCII unit hands over the untouched original, not the partly lowered copy.
    if (c >= 0x80) return java::lang::StringEx::ToLowerCase(s);
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + (u'a' - u'A'));
  }
  return String(std::move(u));
}

// The extension of a name, from its last "." on, lower-cased; empty when the
// last path piece has none.
std::u16string LowerExtension(const std::u16string& name) {
  const std::size_t dot = name.find_last_of(u'.');
  // A slash after the last dot means the dot belongs to a folder: "a.b/c" gives empty, "a/c.INF"
  // gives ".inf".
  if (dot == std::u16string::npos || name.find(u'/', dot) != std::u16string::npos) return std::u16string();
  return java::lang::StringEx::ToLowerCase(String(name.substr(dot))).str();
}

}  // namespace

JarInflater::JarInflater(const ByteArray& bytes) {
  if (bytes.IsNull()) throw NullReferenceException("archive bytes are null");
  _load(bytes);
}

JarInflater::JarInflater(java::io::InputStream& stream) { _load(StreamUtil::Read(stream)); }

void JarInflater::_load(const ByteArray& bytes) {
  // Parsed before the tables are cleared, so an archive that fails to parse leaves them as they
  // were.
  JarArchive archive = JarArchive::Read(bytes);
  files_.clear();
  order_.clear();
  files_.reserve(archive.Entries.size());
  for (FileInfo& info : archive.Entries) {
    String key = LowerName(info.Name);
    // For names equal but for case, the later entry's record wins while the key keeps its first
    // place: "A.txt", "b.txt", "a.TXT" list as a.txt, b.txt, with a.txt served from the third. The
    // key is copied into the map, so it can be moved into order_ afterwards.
    auto [it, added] = files_.insert_or_assign(key, std::move(info));
    if (added) order_.push_back(std::move(key));
  }
  hasTable_ = true;
  data_ = archive.Data;
}

String JarInflater::ConvertExtension(const String& file) const {
  if (file.IsNull()) return file;
  String converted = Config::ConvertExtension(file);
  // The second mapping applies only with a directory set: "MAP.INI" then becomes "MAP.txt", the
  // rest of the name keeping its case.
  if (directory_.IsNull()) return converted;
  const std::u16string& u = converted.str();
  const std::u16string ext = LowerExtension(u);
  if (ext == u".inf" || ext == u".ini") return String(u.substr(0, u.size() - ext.size()) + u".txt");
  return converted;
}

Array<String> JarInflater::CandidatePaths(const String& name) { return Array<String>{name}; }

// The pointer leads into files_ and holds only until the table is reloaded or closed.
const JarInflater::FileInfo* JarInflater::_search(const String& name) const {
  if (name.IsNull() || !hasTable_) return nullptr;
  const String file = LowerName(ConvertExtension(Trim(name)));
  for (const String& candidate : CandidatePaths(file)) {
    auto it = files_.find(LowerName(candidate));
    if (it != files_.end()) return &it->second;
  }
  return nullptr;
}

ByteArray JarInflater::ReadEntry(const FileInfo& info, const String& file) const {
  ByteArray bytes = JarArchive::Content(data_, info.Offset);
  // Entries flagged as deflated are refused rather than returned packed; one of size 0 passes,
  // having nothing to unpack.
  if ((info.Flag & FLAG_DEFLATE) != 0 && info.Size > 0) throw NotSupportedException(String(COMPRESSED_MESSAGE));
  if (useLanguagePack_) bytes = Language::ConvertLanguagePack(file, bytes);
  return bytes;
}

bool JarInflater::Exist(const String& name) const { return _search(name) != nullptr; }

std::unique_ptr<java::io::InputStream> JarInflater::GetInputStream(const String& name) const {
  // Converted here as well as in _search because ReadEntry hands the converted name to the
  // language pack.
  const String file = ConvertExtension(name);
  const FileInfo* info = _search(file);
  if (info == nullptr) return nullptr;
  return std::make_unique<java::io::ByteArrayInputStream>(ReadEntry(*info, file));
}

ByteArray JarInflater::GetData(const String& name) const {
  const String file = ConvertExtension(name);
  const FileInfo* info = _search(file);
  if (info == nullptr) {
    Log::Info(u"JarInflater.getData: [" + file + u"]が見つかりません");
    return ByteArray();
  }
  return ReadEntry(*info, file);
}

int64_t JarInflater::GetSize(const String& name) const {
  // _search converts the name itself (the mapping gives the same name when
  // applied twice).
  const FileInfo* info = _search(name);
  // -1 tells a missing entry from an empty one, which gives 0. This is the size in the archive's
  // table; a language pack may make GetData's result differ.
  return info == nullptr ? -1 : info->Size;
}

Array<String> JarInflater::GetFiles() const {
  if (!hasTable_) return Array<String>();
  // These are the lower-cased keys, not the archive's own spelling.
  return Array<String>::FromVector(order_);
}

void JarInflater::Close() {
  data_ = ByteArray();
  directory_ = String();
  files_.clear();
  order_.clear();
  hasTable_ = false;
}

}  // namespace ardel::stage::util
