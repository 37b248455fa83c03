/*
 * Turns the in-memory preference values into checked text and back, and keeps that text on disk.
 * Opening sweeps abandoned temporary files and then loads: Parse must accept the whole text before
 * Replace takes over the values, otherwise the file is renamed aside. Save goes the other way,
 * from Snapshot through Format to a temporary file that is renamed over the real one. Format and
 * Parse share the header, the escapes and the closing count, so a change to one needs the matching
 * change in the other.
 */
#include "platform/prefs/FilePreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "framework/base/Exceptions.h"
#include "framework/base/Utf.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/storage/FileSystem.h"

namespace ardel::platform {
namespace {

// Parse compares the first line with this text exactly, so changing it makes existing files count
// as damaged.
constexpr const char* HEADER = "ardel-prefs 1";

bool IsSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }
bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Copies unescaped stretches as whole runs and breaks them only at a unit that needs an escape.
// For a, tab, b the tab at index 1 flushes "a", adds the escape and sets runStart to 2; the last
// flush adds "b".
void AppendEscaped(std::string& out, const String& text) {
  const std::u16string& s = text.OrEmpty();
  std::size_t runStart = 0;
  auto flush = [&](std::size_t end) {
    if (end > runStart) out += Utf16ToUtf8(std::u16string_view(s).substr(runStart, end - runStart));
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char16_t u = s[i];
    const char* escape = nullptr;
    char lone[8];
    if (u == u'\\') escape = "\\\\";
    if (u == u'\t') escape = "\\t";
    if (u == u'\n') escape = "\\n";
    if (u == u'\r') escape = "\\r";
    if (IsSurrogate(u)) {
      // A high unit needs a low one after it, a low unit a high one before it. In D83D D83D DE00
      // the first unit is lone and escaped, while the other two stay together in a run and are
      // converted as one character.
      const bool paired = IsHigh(u) ? (i + 1 < s.size() && IsLow(s[i + 1])) : (i > 0 && IsHigh(s[i - 1]));
      if (!paired) {
        std::snprintf(lone, sizeof lone, "\\u%04X", static_cast<unsigned>(u));
        escape = lone;
      }
    }
    if (escape) {
      flush(i);
      out += escape;
      runStart = i + 1;
    }
  }
  flush(s.size());
}

// Never returns, so callers can go on as if the condition they tested holds.
[[noreturn]] void Damaged(std::size_t line, const std::string& what) {
  throw FormatException("line " + std::to_string(line) + ": " + what);
}

// Lower case digits are accepted too, although AppendEscaped writes upper case; -1 marks any other
// character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

String Unescape(std::string_view field, std::size_t line) {
  std::u16string out;
  std::size_t runStart = 0;
  auto flush = [&](std::size_t end) {
    if (end <= runStart) return;
    std::string_view run = field.substr(runStart, end - runStart);
    std::u16string units = Utf8ToUtf16(run);
    // Converting back must give the same bytes; a difference means that the conversion had to
    // alter something, and the field is refused rather than loaded changed.
    if (Utf16ToUtf8(units) != run) Damaged(line, "malformed UTF-8");
    out += units;
  };
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') continue;
    flush(i);
    if (i + 1 >= field.size()) Damaged(line, "escape at the end of a field");
    const char c = field[i + 1];
    std::size_t used = 2;
    switch (c) {
      case '\\':
        out += u'\\';
        break;
      case 't':
        out += u'\t';
        break;
      case 'n':
        out += u'\n';
        break;
      case 'r':
        out += u'\r';
        break;
      case 'u': {
        // The escape takes six characters from i, so one ending exactly at the end of the field
        // still fits.
        if (i + 6 > field.size()) Damaged(line, "short \\u escape");
        int v = 0;
        for (std::size_t k = i + 2; k < i + 6; ++k) {
          const int d = HexDigit(field[k]);
          if (d < 0) Damaged(line, "bad \\u escape");
          // For D800 v goes 13, 216, 3456, 55296; four digits cannot exceed 65535, so the cast to
          // one unit loses nothing.
          v = v * 16 + d;
        }
        out += static_cast<char16_t>(v);
        used = 6;
        break;
      }
      default:
        Damaged(line, "unknown escape");
    }
    // The loop adds the last step itself: a two-character escape at 1 moves i to 2, the next run
    // starts at 3 and so does the next pass.
    i += used - 1;
    runStart = i + 1;
  }
  flush(field.size());
  return String(std::move(out));
}

// Reads errno, so call it straight after the failed call, before another one can overwrite the
// value.
std::string ErrnoText(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

// Writes all of `data` to `fd`.
bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      // A signal interrupted the call before any byte was written, so the same part is tried
      // again.
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take fewer bytes than asked: with 60 of 100 taken, the next one starts at byte
    // 60 and asks for 40.
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// file_ is built from the member folder_, not from the parameter, which has been moved from by
// then. This relies on folder_ being declared before file_.
FilePreferenceStore::FilePreferenceStore(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / FILE_NAME) {
  SweepLeftovers();
  Load();
}

bool FilePreferenceStore::IsLeftover(const std::string& name) {
  const std::string prefix = std::string(FILE_NAME) + ".tmp-";
  if (!name.starts_with(prefix)) return false;
  const std::string_view rest = std::string_view(name).substr(prefix.size());
  const auto isTemplateChars = [](std::string_view v) {
    return v.size() == 6 &&
           std::all_of(v.begin(), v.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
  };
  // The earlier form without the writer's number: nothing writes it any more.
  if (isTemplateChars(rest)) return true;
  // "<process>-XXXXXX": left over when that process no longer runs.
  const std::size_t dash = rest.find('-');
  // For "4711-a1B2c3" the dash is at 4 and six template characters follow. At most ten digits are
  // let through, so the number conversion below cannot overflow.
  if (dash == std::string_view::npos || dash == 0 || dash > 10 || !isTemplateChars(rest.substr(dash + 1))) return false;
  const std::string_view digits = rest.substr(0, dash);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  return stage::io::FileSystem::ProcessIsGone(std::stoll(std::string(digits)));
}

void FilePreferenceStore::SweepLeftovers() {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder_, ec);
  // A missing or unreadable folder sets ec and the loop does not run, so sweeping never stops the
  // store from opening. A successful increment clears an error left by the file type check.
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::filesystem::path& path = it->path();
    if (IsLeftover(path.filename().string()) && it->is_regular_file(ec)) {
      std::error_code ignored;  // a file that stays is swept the next time
      std::filesystem::remove(path, ignored);
    }
  }
}

// A single int 5 under key "a" gives three lines: the header, the fields i, a and 5 parted by
// tabs, and "end 1".
std::string FilePreferenceStore::Format(const Values& values) {
  std::string out = HEADER;
  out += '\n';
  for (const auto& [key, value] : values) {
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
      out += "i\t";
      AppendEscaped(out, key);
      out += '\t';
      out += std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&value)) {
      char buf[64];
      // Without a precision this writes the shortest text that reads back as the same float, so
      // 0.1f is stored as 0.1.
      const auto res = std::to_chars(buf, buf + sizeof buf, *f);
      out += "f\t";
      AppendEscaped(out, key);
      out += '\t';
      out.append(buf, res.ptr);
    } else {
      out += "s\t";
      AppendEscaped(out, key);
      out += '\t';
      AppendEscaped(out, std::get<String>(value));
    }
    out += '\n';
  }
  out += "end " + std::to_string(values.size()) + "\n";
  return out;
}

FilePreferenceStore::Values FilePreferenceStore::Parse(const std::string& text) {
  Values values;
  std::size_t pos = 0;
  std::size_t lineNo = 0;
  bool ended = false;
  while (pos < text.size()) {
    const std::size_t lf = text.find('\n', pos);
    // Format ends each line with a line feed, so a last line without one shows that the text was
    // cut off.
    if (lf == std::string::npos) Damaged(lineNo + 1, "the last line has no line feed");
    const std::string_view line(text.data() + pos, lf - pos);
    pos = lf + 1;
    ++lineNo;
    if (ended) Damaged(lineNo, "text after the end line");
    if (lineNo == 1) {
      if (line != HEADER) Damaged(lineNo, "not a preference file");
      continue;
    }
    // No entry can be mistaken for this line, since an entry has a tab straight after its
    // one-letter type.
    if (line.substr(0, 4) == "end ") {
      std::size_t count = 0;
      const std::string_view n = line.substr(4);
      const auto res = std::from_chars(n.data(), n.data() + n.size(), count);
      // The number must fill the rest of the line and equal the entries read so far, which reveals
      // lines that were lost or added.
      if (res.ec != std::errc() || res.ptr != n.data() + n.size() || count != values.size()) {
        Damaged(lineNo, "the entry count does not match");
      }
      ended = true;
      continue;
    }
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    // Exactly two tabs are allowed. Tabs inside keys and strings are escaped, so a raw one is
    // always a separator.
    if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos) {
      Damaged(lineNo, "an entry needs three fields");
    }
    const std::string_view type = line.substr(0, tab1);
    const String key = Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1), lineNo);
    const std::string_view field = line.substr(tab2 + 1);
    Value value;
    if (type == "i") {
      int32_t v = 0;
      const auto res = std::from_chars(field.data(), field.data() + field.size(), v);
      // Checking the end pointer refuses trailing text such as "12x"; a value beyond 32 bits, such
      // as 2147483648, fails through ec.
      if (field.empty() || res.ec != std::errc() || res.ptr != field.data() + field.size()) Damaged(lineNo, "bad int");
      value = v;
    } else if (type == "f") {
      float v = 0;
      const auto res = std::from_chars(field.data(), field.data() + field.size(), v);
      if (field.empty() || res.ec != std::errc() || res.ptr != field.data() + field.size()) {
        Damaged(lineNo, "bad float");
      }
      value = v;
    } else if (type == "s") {
      value = Unescape(field, lineNo);
    } else {
      Damaged(lineNo, "unknown entry type");
    }
    if (!values.emplace(key, std::move(value)).second) Damaged(lineNo, "a key appears twice");
  }
  if (lineNo == 0) Damaged(1, "the file is empty");
  if (!ended) Damaged(lineNo, "the end line is missing");
  return values;
}

void FilePreferenceStore::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) {
    if (ec) throw IOException(ErrnoText("cannot look for", file_));
    return;
  }
  // A folder or a file that cannot be read is as unusable as a damaged one.
  if (std::filesystem::is_directory(file_, ec)) {
    damageReason_ = "it is a folder";
  } else {
    std::ifstream in(file_, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in || in.bad()) {
      damageReason_ = std::string("it cannot be read: ") + std::strerror(errno);
    } else {
      try {
        // Parse throws before Replace is called, so a damaged file never leaves part of its
        // entries in the store.
        Replace(Parse(text));
        return;
      } catch (const FormatException& e) {
        damageReason_ = e.Message().ToUtf8();
      }
    }
  }
  // Keep the damaged file aside under a name that is not taken yet.
  std::filesystem::path aside = file_;
  aside += ".damaged";
  // If .damaged and .damaged.1 exist, the loop stops at .damaged.2, so earlier copies are not
  // overwritten.
  for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
    aside = file_;
    aside += ".damaged." + std::to_string(n);
  }
  std::filesystem::rename(file_, aside, ec);
  // Opening fails here instead of starting empty, because the next Save would replace the only
  // copy of the damaged file.
  if (ec) {
    throw IOException("the preference file " + file_.string() + " is damaged (" + damageReason_ +
                      ") and cannot be moved aside: " + ec.message());
  }
  damagedCopy_ = aside;
  stage::util::Log::Error(String::FromUtf8("The preference file " + file_.string() + " was damaged (" + damageReason_ +
                                           "); it was moved to " + aside.string() +
                                           " and the preferences start empty."));
}

void FilePreferenceStore::Save() {
  // Held from the snapshot to the rename, so a save that waited takes its values after the earlier
  // one has finished and cannot be overtaken by older text.
  std::lock_guard<std::mutex> hold(saveLock_);
  const std::string text = Format(Snapshot());

  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) throw IOException("cannot make the folder " + folder_.string() + ": " + ec.message());

  // The writer's process number lets a later opening tell a killed save's
  // file from one in progress.
  std::string tmpl = (folder_ / (std::string(FILE_NAME) + ".tmp-" + std::to_string(::getpid()) + "-XXXXXX")).string();
  // mkstemp replaces the X characters in tmpl itself, so the real name can be copied to tmp only
  // after this call.
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) throw IOException(ErrnoText("cannot create a temporary file in", folder_));
  const std::filesystem::path tmp = tmpl;
  // The data must reach the disk before the rename; otherwise a crash could leave the final name
  // on an incomplete file.
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  // The message is built before close, which may change errno.
  std::string failure = ok ? std::string() : ErrnoText("cannot write", tmp);
  // The descriptor is closed in either case, but a close error is reported only when no earlier
  // failure would be hidden by it.
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = ErrnoText("cannot close", tmp);
  }
  if (ok && ::rename(tmp.c_str(), file_.c_str()) != 0) {
    ok = false;
    failure = ErrnoText("cannot replace", file_);
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    throw IOException(failure);
  }
  // Make the rename itself durable.
  const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
  // The new file is already in place here, so a folder that cannot be opened does not make the
  // save fail.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace ardel::platform
