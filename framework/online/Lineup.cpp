/*
 * Keeps a list of apps to promote and draws some of them at random by weight, each with its
 * picture. Start asks the service for a newer list, falls back to the cached and then the packaged
 * one, parses it with LoadLineupList and draws entries until enough pictures have loaded.
 * SetLinkTemplate must run before the parsing, which fills the template in. The show counts are
 * indexed by app id and raise the weight of entries not shown yet; Load and Write convert them
 * from and to bytes. GetLineups gives the list without a draw.
 */
#include "framework/online/Lineup.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/base/JRandom.h"
#include "framework/base/JSystem.h"
#include "framework/graphics/Image.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/codec/Compressor.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/storage/Storage.h"
#include "framework/online/ServiceClient.h"
#include "framework/text/Language.h"

namespace ardel::stage::system::lineup::ui {
namespace {

// Cuts every character up to and including the space from both ends. That takes the "\r" of a
// "\r\n" line end, but also tabs at the end of a line, and with them its empty last columns.
std::u16string Trimmed(const std::u16string& s) {
  size_t a = 0, b = s.size();
  while (a < b && s[a] <= u' ') ++a;
  while (b > a && s[b - 1] <= u' ') --b;
  return s.substr(a, b - a);
}

// Empty pieces are kept, and even empty text gives one piece: "a,,b" gives "a", "" and "b".
// Callers may therefore read the first piece without a test.
std::vector<std::u16string> Split(const std::u16string& s, char16_t c) {
  std::vector<std::u16string> out;
  size_t from = 0;
  for (;;) {
    const size_t at = s.find(c, from);
    out.push_back(Trimmed(s.substr(from, at == std::u16string::npos ? std::u16string::npos : at - from)));
    if (at == std::u16string::npos) return out;
    from = at + 1;
  }
}

int32_t Number(const std::u16string& s) { return java::lang::JInteger::ParseInt(String(s)); }

// The show counts are kept one an app id, in a block of at most 0xFFFF
// counts: an app of an id outside them could never be counted.
constexpr int32_t kCountedIds = 0xFFFF;

String Text(const ByteArray& b) {
  if (b.IsNull()) return String::Empty();
  std::string_view v(reinterpret_cast<const char*>(b.data()), static_cast<size_t>(b.Length()));
  if (v.starts_with("\xEF\xBB\xBF")) v.remove_prefix(3);
  return String::FromUtf8(v);
}

// A picture that decoded (the codec gave it a size), or none.
std::shared_ptr<stage::ui::Image> Decoded(const ByteArray& bytes) {
  if (bytes.IsNull() || bytes.Length() == 0) return nullptr;
  auto image = stage::ui::Image::Load(bytes, stage::ui::Image::Format::Default, stage::ui::Image::Filter::Default);
  if (image && image->GetWidth() > 0) return image;
  if (image) image->Dispose();
  return nullptr;
}

// The packaged archive, or none.
std::unique_ptr<util::JarInflater> OpenArchive() {
  const ByteArray dat = io::AssetReader::GetData(LineupManager::ARCHIVE);
  if (dat.IsNull()) return nullptr;
  return std::make_unique<util::JarInflater>(dat);
}

std::mutex instanceLock;
std::shared_ptr<LineupManager> instance;

}  // namespace

// ---- LineupData ----

void LineupData::Load(int32_t gameId, const String& src) {
  gameId_ = gameId;
  // Five pieces split by "@" make an entry: "Fun@abc@_a@1@0,10&7,30" gives the text, the address,
  // the picture suffix, priority 1 and the weight pairs (0, 10) and (7, 30). Fewer pieces, or a
  // pair without a comma, throw.
  const std::vector<std::u16string> p = Split(src.OrEmpty(), u'@');
  if (p.size() < 5) throw FormatException(u"a lineup entry has too few pieces");
  explain_ = String(p[0]);
  url_ = String(p[1]);
  file_ = String(p[2]);
  // Needs gameId_ and file_ already set: id 12 with "_a" gives "gm12_a.png". The name later
  // becomes a path under FOLDER, hence the check; LoadLineupList leaves a refused entry out.
  refused_ = !LineupManager::SafeFileName(GetFileName());
  priority_ = Number(p[3]);
  ratio_.clear();
  for (const std::u16string& pair : Split(p[4], u'&')) {
    const std::vector<std::u16string> n = Split(pair, u',');
    if (n.size() < 2) throw FormatException(u"a lineup weight is not a pair");
    ratio_.emplace_back(Number(n[0]), Number(n[1]));
  }
}

String LineupData::GetFileName() const {
  return String(u"gm") + String::FromUtf8(std::to_string(gameId_)) + file_.OrEmpty() + u".png";
}

// Reads only the package and the cache, never the service as LoadPicture does. An exception counts
// as no picture, and catching it here lets the archive still be closed.
bool LineupData::LoadImage() {
  if (image_) return true;
  const std::unique_ptr<util::JarInflater> archive = OpenArchive();
  if (!archive) return false;
  try {
    const String name = GetFileName();
    if (archive->Exist(name)) {
      image_ = Decoded(archive->GetData(name));
    } else if (LineupManager::ExistPreferences(name)) {
      image_ = Decoded(LineupManager::GetPreferences(name));
    }
  } catch (const std::exception& e) {
    if (Config::PRINT) util::Log::Info(u"lineup", &e);
  }
  archive->Close();
  return image_ != nullptr;
}

void LineupData::UnloadImage() {
  if (image_) image_->Dispose();
  image_ = nullptr;
}

int32_t LineupData::GetRatio(ServiceClient& service) const {
  if (explain_.IsNullOrEmpty() || url_.IsNullOrEmpty() || gameId_ == Config::PID) return 0;
  return GetRatio(service.GetAppList(true, true));
}

int32_t LineupData::GetRatio(const std::vector<GameAppli>& apps) const {
  if (explain_.IsNullOrEmpty() || url_.IsNullOrEmpty()) return 0;
  if (gameId_ == Config::PID) return 0;
  bool listed = false;
  for (const GameAppli& a : apps) listed = listed || a.Pid == gameId_;
  if (!listed) return 0;
  // Pairs after the first give weights for particular running apps, and the first covers the rest:
  // with (0, 10) and (7, 30), app 7 gets 30 and another app 10. A weight of -1 falls back to the
  // first pair, where a negative number counts as 0.
  for (size_t i = 1; i < ratio_.size(); ++i) {
    if (ratio_[i].first == Config::PID && ratio_[i].second != -1) return ratio_[i].second;
  }
  if (ratio_.empty()) return 0;
  return std::max(0, ratio_[0].second);
}

// ---- LineupManager ----

LineupManager::LineupManager(std::shared_ptr<ServiceClient> service) : service_(std::move(service)) {}

std::shared_ptr<LineupManager> LineupManager::GetInstance() {
  std::lock_guard<std::mutex> hold(instanceLock);
  return instance;
}

void LineupManager::SetInstance(std::shared_ptr<LineupManager> manager) {
  std::lock_guard<std::mutex> hold(instanceLock);
  instance = std::move(manager);
}

bool LineupManager::SafeFileName(const String& name) {
  const std::u16string n = name.OrEmpty();
  return !n.empty() && n.find(u'/') == std::u16string::npos && n.find(u'\\') == std::u16string::npos &&
         n.find(u"..") == std::u16string::npos;
}

bool LineupManager::ExistPreferences(const String& name) {
  return io::Storage::Exists(io::Storage::MEDIA_DATAFOLDER, String(FOLDER) + name);
}

ByteArray LineupManager::GetPreferences(const String& name) {
  if (!ExistPreferences(name)) return ByteArray();
  return io::Storage::Read(io::Storage::MEDIA_DATAFOLDER, true, String(FOLDER) + name);
}

void LineupManager::PutPreferences(const String& name, const ByteArray& data) {
  io::Storage::Write(io::Storage::MEDIA_DATAFOLDER, true, String(FOLDER) + name, data.IsNull() ? ByteArray(0) : data);
}

// The block is a 16-bit big-endian number of counts and then one byte for each: 00 02 05 01 gives
// app 0 five and app 1 one. A block cut short leaves the present counts alone.
void LineupManager::Load(const ByteArray& data) {
  if (data.IsNull() || data.Length() < 2) return;
  const int32_t n = (data[0] << 8) | data[1];
  if (data.Length() < 2 + n) return;
  std::vector<int32_t> counts(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) counts[static_cast<size_t>(i)] = static_cast<int8_t>(data[2 + i]);
  showCount_ = std::move(counts);
}

ByteArray LineupManager::Write() const {
  const int32_t n = static_cast<int32_t>(std::min<size_t>(showCount_.size(), 0xFFFF));
  ByteArray out(2 + n);
  out[0] = static_cast<uint8_t>(n >> 8);
  out[1] = static_cast<uint8_t>(n);
  for (int32_t i = 0; i < n; ++i) out[2 + i] = static_cast<uint8_t>(showCount_[static_cast<size_t>(i)]);
  return out;
}

void LineupManager::SetLinkTemplate() {
  const std::u16string pkg = service_ ? service_->PackageName().OrEmpty() : std::u16string();
  // The last part of the package name marks the link: "a.b.game" gives "game". The "%3D" and "%26"
  // must stay encoded, or the referrer's inner fields would split off as parameters of the outer
  // address.
  const size_t dot = pkg.rfind(u'.');
  const std::u16string shortName = dot == std::u16string::npos ? pkg : pkg.substr(dot + 1);
  appliLinkUrl_ =
      String(u"market://details?id=<0>&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D" +
             shortName + u"_title%26utm_campaign%3Dbanner");
}

void LineupManager::LoadLineupList(const ByteArray& data) {
  const String text = Text(util::Compressor::Expand(data));
  std::vector<std::vector<std::shared_ptr<LineupData>>> lines;
  for (const std::u16string& line : Split(text.OrEmpty(), u'\n')) {
    const std::vector<std::u16string> fields = Split(line, u'\t');
    const int32_t id = Number(fields[0]);
    if (id < 0 || id >= kCountedIds) {
      util::Log::Info(u"lineup: an app id outside the show counts is left out");
      continue;
    }
    std::vector<std::shared_ptr<LineupData>> slots(fields.size() - 1);
    for (size_t j = 1; j < fields.size(); ++j) {
      auto entry = std::make_shared<LineupData>();
      entry->Load(id, String(fields[j]));
      if (entry->refused_) {
        util::Log::Info(u"lineup: a picture name that leaves its folder is refused");
        continue;
      }
      if (entry->url_.OrEmpty().find(u"http://") == std::u16string::npos) {
        std::u16string link = appliLinkUrl_.OrEmpty();
        const size_t at = link.find(u"<0>");
        if (at != std::u16string::npos) link.replace(at, 3, entry->url_.OrEmpty());
        entry->url_ = String(link);
      }
      if (service_ && entry->GetRatio(*service_) > 0) slots[j - 1] = entry;
    }
    lines.push_back(std::move(slots));
  }
  std::vector<std::shared_ptr<LineupData>> found;
  // Column i holds the entries for language number i. The current language is tried first, then
  // each lower number down to 0, stopping at the first column with an entry: for language 2 with
  // nothing in column 2, column 1 is next. Languages are thus not mixed.
  for (int32_t i = util::Language::Get(); i >= 0 && found.empty(); --i) {
    for (const auto& slots : lines) {
      if (static_cast<size_t>(i) < slots.size() && slots[static_cast<size_t>(i)])
        found.push_back(slots[static_cast<size_t>(i)]);
    }
  }
  // Assigned last, so a malformed entry, which throws out of the whole parse, leaves the earlier
  // list in place.
  lineupList_ = std::move(found);
}

bool LineupManager::LoadPicture(LineupData& entry, const util::JarInflater& archive) {
  const String name = entry.GetFileName();
  try {
    if (archive.Exist(name)) {
      entry.image_ = Decoded(archive.GetData(name));
      return entry.image_ != nullptr;
    }
    if (ExistPreferences(name)) {
      entry.image_ = Decoded(GetPreferences(name));
      if (entry.image_) return true;
      // A damaged cached picture is fetched again.
    }
    if (!service_) return false;
    const std::vector<ByteArray> parts = service_->ConnectLineupImage(name);
    if (parts.empty()) return false;
    PutPreferences(name, parts[0]);
    entry.image_ = Decoded(parts[0]);
  } catch (const std::exception& e) {
    util::Log::Info(u"lineup", &e);
  }
  return entry.image_ != nullptr;
}

void LineupManager::Start(int32_t num) { Start(num, java::lang::JSystem::CurrentTimeMillis()); }

void LineupManager::Start(int32_t num, int64_t seed) {
  SetLinkTemplate();
  const std::unique_ptr<util::JarInflater> archive = OpenArchive();
  if (!archive) return;
  String stamp = ExistPreferences(u"update.txt") ? Text(GetPreferences(u"update.txt")) : String::Empty();
  if (stamp.IsNullOrEmpty() && archive->Exist(u"update.txt")) stamp = Text(archive->GetData(u"update.txt"));
  try {
    if (service_) {
      const std::optional<std::vector<ByteArray>> parts = service_->ConnectLineupList(stamp);
      if (parts) {
        // The list is stored before its stamp. The other way round, a write of the list that
        // throws would leave a new stamp beside the old list.
        PutPreferences(u"list.bin", (*parts)[0]);
        PutPreferences(u"update.txt", parts->size() > 1 ? (*parts)[1] : ByteArray());
      }
    }
  } catch (const std::exception& e) {
    if (Config::PRINT) util::Log::Info(u"lineup", &e);
  }
  ByteArray list = GetPreferences(u"list.bin");
  if ((list.IsNull() || list.Length() == 0) && archive->Exist(u"list.bin")) list = archive->GetData(u"list.bin");
  if (list.IsNull() || list.Length() == 0) {
    archive->Close();
    return;
  }
  try {
    LoadLineupList(list);
  } catch (const std::exception& e) {
    if (Config::PRINT) util::Log::Info(u"lineup", &e);
  }
  // showCount_ is indexed by app id below, so it must reach the highest one: id 12 needs 13
  // counts. Older counts are kept.
  int32_t highest = -1;
  for (const auto& e : lineupList_) highest = std::max(highest, e->gameId_);
  if (highest >= 0 && showCount_.size() < static_cast<size_t>(highest) + 1)
    showCount_.resize(static_cast<size_t>(highest) + 1, 0);
  std::vector<int64_t> weights;
  for (const auto& e : lineupList_) {
    int64_t w = service_ ? e->GetRatio(*service_) : 0;
    // The bonus goes to entries of priority 1 or more not shown yet. The running app's weight is
    // zeroed after it, so the bonus cannot bring that app in.
    if (e->gameId_ >= 0 && showCount_[static_cast<size_t>(e->gameId_)] == 0 && e->priority_ >= 1) w += NEW_BONUS;
    if (e->gameId_ == Config::PID) w = 0;
    weights.push_back(w);
  }
  java::util::JRandom random(seed);
  std::vector<std::shared_ptr<LineupData>> chosen;
  while (static_cast<int32_t>(chosen.size()) < num) {
    int64_t sum = 0;
    for (int64_t w : weights) sum += w;
    if (sum < 1) break;
    // Taking the random number as unsigned keeps r within 0 to sum - 1, so the scan ends inside
    // the list. With weights 10, 30 and 0 the sum is 40, and r = 25 passes 10 and stops at 40, the
    // second entry.
    const int64_t r = static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(random.NextInt())) %
                                           static_cast<uint64_t>(sum));
    size_t at = 0;
    for (int64_t run = 0; at < weights.size(); ++at) {
      run += weights[at];
      if (run > r) break;
    }
    if (LoadPicture(*lineupList_[at], *archive)) chosen.push_back(lineupList_[at]);
    // Zeroed even when the picture failed to load: no entry is drawn twice, and the loop ends once
    // the weights run out.
    weights[at] = 0;
  }
  // All or nothing: unless exactly `num` pictures loaded, no count rises, showLineups_ stays as it
  // was and the loaded pictures are released.
  if (static_cast<int32_t>(chosen.size()) == num) {
    showLineups_ = chosen;
    for (const auto& e : chosen) ++showCount_[static_cast<size_t>(e->gameId_)];
  } else {
    UnloadImage();
  }
  archive->Close();
}

std::vector<std::shared_ptr<LineupData>> LineupManager::GetLineups() {
  if (!lineupList_.empty()) return lineupList_;
  SetLinkTemplate();
  const std::unique_ptr<util::JarInflater> archive = OpenArchive();
  if (!archive) return lineupList_;
  try {
    const ByteArray cached = GetPreferences(u"list.bin");
    // Thrown on purpose: a missing cache takes the same path to the packaged list as one that does
    // not parse.
    if (cached.IsNull() || cached.Length() == 0) throw FileNotFoundException(u"lineup/list.bin");
    LoadLineupList(cached);
  } catch (const std::exception& e) {
    if (Config::PRINT) util::Log::Info(u"lineup", &e);
    try {
      if (archive->Exist(u"list.bin")) LoadLineupList(archive->GetData(u"list.bin"));
    } catch (const std::exception& e2) {
      if (Config::PRINT) util::Log::Info(u"lineup", &e2);
    }
  }
  archive->Close();
  return lineupList_;
}

void LineupManager::UnloadImage() {
  for (const auto& e : lineupList_) e->UnloadImage();
}

}  // namespace ardel::stage::system::lineup::ui
