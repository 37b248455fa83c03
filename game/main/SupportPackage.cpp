// Building, cutting and reading the support package.
#include "game/main/SupportPackage.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/JSystem.h"
#include "game/state/AppData.h"

namespace ardel::game {
namespace {

// Turns a package of save records into upload items and back, and prepares the texts sent with it.
// Pack writes a seven-byte header and length-prefixed blocks, Items cuts the result into pieces,
// and Read walks the joined bytes again with bounds checks. Pack and Read must agree on the header
// and on -1 as the length of a missing block. The error log passes through CleanErrorLog, with the
// names UserNames collects, before InfoText can embed it. The functions keep no state between
// calls.
void PutInt(std::vector<uint8_t>& out, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(u >> shift));
}

// Spaces, quotes, brackets, commas and semicolons end a path. A colon does not, so "/a/b.cpp:12"
// is one token and shortens to "b.cpp:12" with its position kept.
bool PathChar(char16_t c) {
  return c != u' ' && c != u'\n' && c != u'\r' && c != u'\t' && c != u'"' && c != u'\'' && c != u'(' && c != u')' &&
         c != u'[' && c != u']' && c != u'<' && c != u'>' && c != u',' && c != u';';
}

// Every absolute path ("/a/b", "C:\a\b") cut to its last part.
std::u16string CutPaths(const std::u16string& s) {
  std::u16string out;
  size_t i = 0;
  while (i < s.size()) {
    // A slash inside a word, as in "and/or", must not start a path. '=' and ':' are path
    // characters themselves, so they are named here to let "file=/a/b" become "file=b".
    const bool wordStart = i == 0 || !PathChar(s[i - 1]) || s[i - 1] == u'=' || s[i - 1] == u':';
    const bool unixPath = s[i] == u'/' && wordStart;
    const bool drivePath = i + 2 < s.size() && wordStart &&
                           ((s[i] >= u'A' && s[i] <= u'Z') || (s[i] >= u'a' && s[i] <= u'z')) && s[i + 1] == u':' &&
                           (s[i + 2] == u'\\' || s[i + 2] == u'/');
    if (unixPath || drivePath) {
      size_t end = i;
      while (end < s.size() && PathChar(s[end])) ++end;
      const std::u16string token = s.substr(i, end - i);
      const size_t last = token.find_last_of(u"/\\");
      // A lone "/" or a path of one part stays as it is.
      if (last != std::u16string::npos && token.find_first_of(u"/\\", unixPath ? 1 : 3) != std::u16string::npos) {
        out += token.substr(last + 1);
        i = end;
        continue;
      }
      out += token;
      // The token holds at least the character at i, so this jump moves forward.
      i = end;
      continue;
    }
    out.push_back(s[i]);
    ++i;
  }
  return out;
}

std::u16string ReplaceAll(std::u16string s, const std::u16string& from, const std::u16string& to) {
  // An empty search text matches at every position, and with a non-empty replacement the loop
  // would never end.
  if (from.empty()) return s;
  size_t at = 0;
  while ((at = s.find(from, at)) != std::u16string::npos) {
    s.replace(at, from.size(), to);
    // Stepping over the inserted text matters when it contains the search text: for the name
    // "user", searching "<user>" again would grow the string without end.
    at += to.size();
  }
  return s;
}

}  // namespace

String SupportPackage::PackageName(int32_t id) {
  // The negative kinds are handled before SlotOf, whose modulo is meant for command ids: 0 gives
  // "save1", 11 gives "auto2".
  if (id == KIND_ALL) return u"system";
  if (id == KIND_SCRATCH) return u"all";
  const bool autoSave = id >= 10 && id <= 19;
  return String(autoSave ? u"auto" : u"save") + String::FromUtf8(std::to_string(SlotOf(id)));
}

int32_t SupportPackage::GameRecordOf(int32_t id) {
  const int32_t slot = SlotOf(id);
  return slot == 2 ? AppData::RSSYS_SAVE2 : AppData::RSSYS_SAVE1;
}

String SupportPackage::InfoText(const String& device, int32_t version, const String& errorLog, const String& name) {
  return String(u"dev=") + device.OrEmpty() + u"\nver=" + String::FromUtf8(std::to_string(version)) + u"\nerr=" +
         errorLog.OrEmpty() + u"\n" + name.OrEmpty();
}

String SupportPackage::CleanErrorLog(const String& log, const std::vector<String>& userNames) {
  // Paths go first because '<' and '>' end a path token. With the name replaced first,
  // "/home/anna/log" would turn into "/home/<user>/log" and no longer be cut to "log".
  std::u16string text = CutPaths(log.OrEmpty());
  for (const String& name : userNames) {
    // Names of one or two letters would hide ordinary words.
    if (name.OrEmpty().size() >= 3) text = ReplaceAll(text, name.OrEmpty(), u"<user>");
  }
  return String(text);
}

std::vector<String> SupportPackage::UserNames() {
  std::vector<String> names;
  // Unset and empty variables are dropped here, so the callers below need no check. The same name
  // may be added more than once.
  auto add = [&names](const char* n) {
    if (n != nullptr && *n != '\0') names.push_back(String::FromUtf8(n));
  };
  add(std::getenv("USER"));
  add(std::getenv("LOGNAME"));
  // getpwuid returns null when the user has no entry in the password database.
  if (const passwd* pw = getpwuid(getuid())) add(pw->pw_name);
  if (const char* home = std::getenv("HOME")) {
    const std::string leaf = std::filesystem::path(home).filename().string();
    add(leaf.c_str());
  }
  return names;
}

ByteArray SupportPackage::Pack(int32_t appliType, int32_t kind, const std::vector<ByteArray>& blocks) {
  // A negative kind is stored as its low byte, -1 as 0xFF, which Read turns back through int8_t.
  std::vector<uint8_t> out{'s', 'a', 'v', 'e', 0x30, static_cast<uint8_t>(appliType), static_cast<uint8_t>(kind)};
  for (const ByteArray& block : blocks) {
    if (block.IsNull()) {
      // A missing block is marked -1 and an empty one 0, so the reader can tell them apart. One
      // block of 3 bytes makes a package of 7 + 4 + 3 = 14 bytes.
      PutInt(out, -1);
      continue;
    }
    PutInt(out, block.Length());
    out.insert(out.end(), block.data(), block.data() + block.Length());
  }
  return ByteArray::FromVector(out);
}

std::vector<SupportItem> SupportPackage::Items(const ByteArray& info, const ByteArray& package, int32_t chunkSize) {
  std::vector<SupportItem> items;
  items.push_back({info, u"info", u"0"});
  const int64_t length = package.IsNull() ? 0 : package.Length();
  // A package of 12000000 bytes gives items "0" and "1" of 5120000 bytes and "2" of 1760000. An
  // empty package adds no item. chunkSize must be positive, since zero would keep this condition
  // true for any non-empty package.
  for (int64_t b = 0; b * chunkSize < length; ++b) {
    const int64_t from = b * chunkSize;
    const int64_t n = std::min<int64_t>(chunkSize, length - from);
    items.push_back({ByteArray::FromRange(package.data() + from, package.data() + from + n), u"save",
                     String::FromUtf8(std::to_string(b))});
  }
  return items;
}

SupportPackage::Contents SupportPackage::Read(const ByteArray& data) {
  Contents c;
  const int64_t size = data.IsNull() ? 0 : data.Length();
  const uint8_t* p = size > 0 ? data.data() : nullptr;
  // The size test comes first, so the null pointer of empty data is not read.
  const bool packaged = size >= HEADER_SIZE && p[0] == 's' && p[1] == 'a' && p[2] == 'v' && p[3] == 'e';
  if (!packaged) {
    c.bare = true;
    // Null data becomes an empty block, so a bare result has blocks[0] in any case.
    c.blocks.push_back(data.IsNull() ? ByteArray(0) : data);
    return c;
  }
  c.kind = static_cast<int8_t>(p[6]);
  int64_t at = HEADER_SIZE;
  while (at < size) {
    if (size - at < 4) throw IOException("The package ends inside a block length.");
    // The bytes are widened to unsigned before the shift, so a top byte of 0x80 or more does not
    // shift into a sign bit.
    const int32_t n =
        static_cast<int32_t>((static_cast<uint32_t>(p[at]) << 24) | (static_cast<uint32_t>(p[at + 1]) << 16) |
                             (static_cast<uint32_t>(p[at + 2]) << 8) | static_cast<uint32_t>(p[at + 3]));
    at += 4;
    if (n == -1) {
      c.blocks.emplace_back();
      continue;
    }
    if (n < 0) throw IOException("A block of the package has a negative length.");
    // Comparing with the bytes that remain keeps the copy below inside the data, whatever length
    // the package claims.
    if (n > size - at) throw IOException("A block of the package is cut short.");
    c.blocks.push_back(ByteArray::FromRange(p + at, p + at + n));
    at += n;
  }
  return c;
}

String SupportPackage::DateStamp() {
  const std::time_t now = static_cast<std::time_t>(java::lang::JSystem::CurrentTimeMillis() / 1000);
  // localtime_r fills this local structure instead of the shared one of localtime, so another
  // thread cannot change it meanwhile.
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
  std::snprintf(buf, sizeof buf, "%d.%02d.%02d_%02d.%02d.%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min, local.tm_sec);
  return String::FromUtf8(buf);
}

}  // namespace ardel::game
