// Reading a pack's lists and loading its pictures, Sebs and sounds in slices.
#include "framework/graphics/pack/ResourcePack.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <map>
#include <unordered_set>
#include <utility>

#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/Service.h"
#include "framework/base/StringUtil.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"
#include "framework/graphics/pack/PackText.h"
#include "framework/graphics/pack/PictureEntry.h"
#include "framework/graphics/sound/SoundOGG.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/storage/RecordStore.h"

namespace ardel::stage::ui {

namespace {

using Clock = std::chrono::steady_clock;

// Used by the catch blocks of the per-line loaders and of UseLogged: a bad entry is reported here
// and costs only its own slot, while the rest of the pack goes on loading.
void LogFailure(const char16_t* what, const String& file, const std::exception& e) {
  util::Log::Print(String(what) + file + u" " + util::Log::ExceptionText(e));
}

// Cuts at the last `c`, which is dropped too: with '.', "packs/main.jar" gives "packs/main", and
// "packs/main" comes back unchanged.
String Before(const String& s, char16_t c) {
  std::size_t at = s.view().rfind(c);
  return at == std::u16string_view::npos ? s : String(s.view().substr(0, at));
}

}  // namespace

// The list names go to the base class, and nothing is read yet. The pack joins AllList only in
// LoadStart.
ResourcePack::ResourcePack(const String& imgList, const String& sebList, const String& sndList, const String& figList,
                           const String& actList, const String& texList, const String& grpList)
    : ResourceManager(imgList, sebList, sndList, figList, actList, texList, grpList) {
  Init(false);
}

// Erasing does nothing for a pack that is not in the list, so this also holds for one that never
// started loading or was disposed before. DisposePack is not run here; the entries are released
// through their shared pointers.
ResourcePack::~ResourcePack() { std::erase(AllList(), this); }

// Puts the pack back to "not loaded", which lets LoadReady read lists again. The directory, the
// folder name and the record ids are left as they are; DisposePack calls this last, once the
// entries have been disposed.
void ResourcePack::Init(bool keepFileList) {
  // The pictures go last first: the list of all pictures then loses its
  // last entry each time, and no other picture is moved into a freed place.
  while (!img.empty()) img.pop_back();
  seb.clear(), sound.clear();
  if (!keepFileList) {
    for (auto& l : list_) l.clear();
  }
  for (auto& n : numbers_) n.clear();
  firstSeb_.clear();
  firstSound_.clear();
  soundBytes_ = 0;
  loaded_ = false;
  loadNum_ = 0, loadCnt_ = 0;
  CustomImages.clear();
}

void ResourcePack::LoadBytes(const ByteArray& data) {
  util::JarInflater jar(data);
  try {
    LoadJar(jar);
  } catch (...) {
    jar.Close();
    throw;
  }
  jar.Close();
}

void ResourcePack::LoadDirectory(const String& directory) {
  util::JarInflater jar(Before(directory, u'.'));
  try {
    LoadJar(jar);
  } catch (...) {
    jar.Close();
    throw;
  }
}

void ResourcePack::LoadAssembly(const util::ResourceModule& assembly, const String& name) {
  util::JarInflater jar(assembly, name);
  // Declared after `jar`, so it runs before the archive object is destroyed, on return as well as
  // on an exception.
  ScopeExit close{[&jar] { jar.Close(); }};
  LoadJar(jar);
}

// Opens the archive for the list step alone. What LoadStart needs later is kept in the pack as
// list lines, so the two steps may each open the archive anew.
void ResourcePack::LoadReady(const ByteArray& data) {
  util::JarInflater jar(data);
  ScopeExit close{[&jar] { jar.Close(); }};
  LoadReady(jar);
}

void ResourcePack::LoadStart(const ByteArray& data) {
  util::JarInflater jar(data);
  ScopeExit close{[&jar] { jar.Close(); }};
  LoadStart(jar);
}

// The whole load in its required order. On a pack already loaded LoadReady returns at once, so
// LoadStart makes a second pass over the lines the pack holds, this time for those
// CheckFileEffective holds back on the first.
void ResourcePack::LoadJar(util::JarInflater& jar) {
  LoadReady(jar);
  LoadStart(jar);
}

void ResourcePack::LoadRecord(int32_t rsId, int32_t rcId) {
  ByteArray data = io::RecordStore::ReadRecord(rsId, rcId);
  if (data.IsNull())
    throw FileNotFoundException(String(u"resource record not found: ") + io::RecordStore::GetFileName(rsId, rcId));
  // Set before LoadBytes, because LoadPicture chooses the record constructor of Image by `rsId_ !=
  // -1`. The DisposePack inside LoadReady does not reset them. A missing record throws above and
  // leaves the old ids in place.
  rsId_ = rsId, rcId_ = rcId;
  LoadBytes(data);
}

// The cache is static, so packs asking for the same pair of ids share one open archive. A missing
// record throws before anything is added, so the next call reads the store again.
std::shared_ptr<util::JarInflater> ResourcePack::OpenJarCache(int32_t rsId, int32_t rcId) {
  for (const JarCache& c : jarCache_) {
    if (c.RsId == rsId && c.RcId == rcId) return c.Jar;
  }
  ByteArray data = io::RecordStore::ReadRecord(rsId, rcId);
  if (data.IsNull())
    throw FileNotFoundException(String(u"resource record not found: ") + io::RecordStore::GetFileName(rsId, rcId));
  auto jar = std::make_shared<util::JarInflater>(data);
  jarCache_.push_back({rsId, rcId, jar});
  return jar;
}

// Closes the archives themselves, also for callers that still hold a pointer from OpenJarCache;
// such a pointer must not be used for reading after this.
void ResourcePack::CloseJarCache() {
  for (auto it = jarCache_.rbegin(); it != jarCache_.rend(); ++it) it->Jar->Close();
  jarCache_.clear();
}

// Empties the pack, list lines included, then reads the lists afresh. Lines given through
// SetLoadFileList therefore have to come after this step and before LoadStart, or they are lost.
void ResourcePack::LoadReady(const util::JarInflater& jar) {
  if (loaded_) return;
  DisposePack(false);
  const String& dir = jar.GetDirectory();
  // Only an archive with a directory sets these two. LoadSoundLine puts `directory_` before its
  // file names, and FromPrebuiltAtlas looks pictures up under `folderName_`.
  if (!dir.IsNull()) {
    directory_ = String(u"Data/") + Config::ROOT_FOLDER + dir;
    // The first folder name stays for later loads. It is cut at the last '.', or without one at
    // the last '/': "ui/main.x" and "ui/main/" both give "ui/main", while "main" is kept whole.
    if (folderName_.IsNull()) {
      std::u16string_view v = dir.view();
      std::size_t at = v.rfind(u'.');
      if (at == v.npos) at = v.rfind(u'/');
      folderName_ = at == v.npos ? dir : String(v.substr(0, at));
    }
  }
  loadNum_ = 0;
  // All seven lists are read and counted in the total, but LoadStart makes resources from the
  // first three only (pictures, Sebs, sounds); the others stay available as lines through
  // GetLoadFileList.
  for (int32_t i = 0; i < 7; ++i) {
    const String& name = ListFile(i);
    // An empty name means the pack has no such list; a name whose file is not found fails the
    // whole load.
    if (name.IsNullOrEmpty()) continue;
    Array<String> lines = util::StringUtil::LoadStringArray(jar, name);
    if (lines.IsNull()) throw FileNotFoundException(String(u"list file not found: ") + name);
    auto& l = list_[static_cast<std::size_t>(i)];
    l.clear();
    for (int32_t k = 0; k < lines.Length(); ++k) l.push_back(pack::Trim(lines[k]));
    AddBaseLines(jar, name, l);
    loadNum_ += static_cast<int32_t>(l.size());
  }
}

// The number each non-empty line stands for: a numbered line sets the running
// number, every line takes it and advances it.
static std::vector<int32_t> RunningNumbers(const std::vector<String>& lines) {
  std::vector<int32_t> out;
  int32_t running = 0;
  for (const String& line : lines) {
    if (line.IsNullOrEmpty()) {
      // An empty line gets -1 and does not advance the running number, so it can be told apart
      // from every real one.
      out.push_back(-1);
      continue;
    }
    Array<String> pieces = pack::SplitTrimmed(line, u'\t');
    // With the number and the file split by a tab, the lines "5<tab>a", "b", "" and "c" give 5, 6,
    // -1 and 7.
    if (pieces.Length() >= 2) running = java::lang::JInteger::ParseInt(pieces[0]);
    out.push_back(running++);
  }
  return out;
}

// Compares the two versions of a list by number, not by text: if the language version defines 0
// and 1 and the base version 0, 1 and 2, only the base line for 2 is added, after the language
// version's own lines.
void ResourcePack::AddBaseLines(const util::JarInflater& jar, const String& name, std::vector<String>& lines) {
  if (util::LanguageServices::langPackFolders_.IsNull() || util::LanguageServices::langPackFolders_.Length() == 0) {
    return;
  }
  try {
    // The switch is shared state outside the pack, so it is turned off only around this one read
    // and turned on again on both ways out, before any parsing that could throw.
    util::LanguageServices::SetUseResourceLanguage(false);
    Array<String> base;
    try {
      base = util::StringUtil::LoadStringArray(jar, name);
    } catch (...) {
      util::LanguageServices::SetUseResourceLanguage(true);
      throw;
    }
    util::LanguageServices::SetUseResourceLanguage(true);
    if (base.IsNull()) return;
    std::vector<String> baseLines;
    for (int32_t k = 0; k < base.Length(); ++k) baseLines.push_back(pack::Trim(base[k]));
    const std::vector<int32_t> ownNumbers = RunningNumbers(lines), theirs = RunningNumbers(baseLines);
    const std::unordered_set<int32_t> own(ownNumbers.begin(), ownNumbers.end());
    std::vector<String> added;
    for (std::size_t k = 0; k < baseLines.size(); ++k) {
      // Empty base lines stand for no number and are never added.
      if (theirs[k] < 0 || own.count(theirs[k]) != 0) continue;
      added.push_back(baseLines[k]);
    }
    // The list is changed only in this last step. A failure while reading or numbering either
    // version is logged below and leaves the language version's lines as they were.
    lines.insert(lines.end(), added.begin(), added.end());
  } catch (const std::exception& e) {
    util::Log::Print(String(u"resource list ") + name + u": " + util::Log::ExceptionText(e));
  }
}

// A null list empties the type, and a type outside 0 to 6 throws from at(). The total is corrected
// by the difference: with 10 lines in all, replacing a list of 4 by one of 6 gives 12.
void ResourcePack::SetLoadFileList(int32_t type, const Array<String>& list) {
  auto& l = list_.at(static_cast<std::size_t>(type));
  loadNum_ -= static_cast<int32_t>(l.size());
  l.clear();
  if (!list.IsNull()) {
    for (int32_t k = 0; k < list.Length(); ++k) l.push_back(pack::Trim(list[k]));
  }
  loadNum_ += static_cast<int32_t>(l.size());
}

// Loads the lines in slices, then brings entries and lines into number order, applies option files
// and fills the atlases. The first pass sizes the tables; a later pass keeps them and fills slots
// by line index, which works because GiveNumbers has left line `n` of a list standing for resource
// number `n`.
void ResourcePack::LoadStart(const util::JarInflater& jar) {
  // Entered once, before any loading. If the load throws, the pack stays listed until it is
  // disposed or destroyed.
  if (auto& all = AllList(); std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
  bool wasLoaded = loaded_;
  if (!wasLoaded) {
    loadCnt_ = 0;
    for (int32_t i = 0; i < 3; ++i) {
      auto& l = list_[static_cast<std::size_t>(i)];
      auto& n = numbers_[static_cast<std::size_t>(i)];
      // -1 marks a line that gives no number of its own; GiveNumbers finds one for it after
      // loading.
      n.assign(l.size(), -1);
      for (std::size_t k = 0; k < l.size(); ++k) {
        Array<String> pieces = pack::SplitTrimmed(l[k], u'\t');
        if (pieces.Length() < 2) continue;
        int32_t number = java::lang::JInteger::ParseInt(pieces[0]);
        // Checked before the tables are sized, since GiveNumbers makes them as long as the highest
        // number plus one: 65535 is still accepted and means 65536 slots, 65536 throws.
        if (number < 0 || number > MAX_RESOURCE_NUMBER) {
          throw FormatException(String(u"resource number out of range: ") + pieces[0]);
        }
        n[k] = number;
        // From here on the line holds only the file and its options, as the loaders expect; the
        // number lives on in `numbers_`.
        l[k] = pieces[1];
      }
    }
    img.assign(list_[0].size(), nullptr);
    seb.assign(list_[1].size(), nullptr);
    sound.assign(list_[2].size(), nullptr);
  }
  // firstSeb_ holds line positions of one pass. GiveNumbers moves the entries afterwards, so
  // positions from an earlier pass would point at other Sebs.
  firstSeb_.clear();
  firstSound_.clear();
  soundBytes_ = 0;
  // The positions live outside the slices, so each slice goes on where the last one stopped. They
  // are captured by reference, which needs the call below to wait for its slice.
  std::array<Task, 3> tasks{Task{0}, Task{1}, Task{2}};
  bool more = true;
  while (more) more = UiThread::RunOnUiThread([&] { return RunSlice(jar, tasks); }, true);
  // Must come before the option loop, which pairs `img[n]` with `list_[0][n]` and also runs on
  // later passes, when both are already in number order.
  if (!wasLoaded) GiveNumbers();
  for (std::size_t n = 0; n < img.size() && n < list_[0].size(); ++n) {
    if (!img[n] || list_[0][n].IsNullOrEmpty()) continue;
    String option = Image::GetOptionFile(GetFileName(list_[0][n]));
    if (pack::StaysInsideRoot(option) && jar.Exist(option)) img[n]->LoadOptimize(jar.GetData(option), &img);
  }
  PackIntoAtlases();
  // Set last: CheckFileEffective and LoadPicture must see the old value during the whole pass, and
  // a load that throws leaves the pack marked as not loaded.
  loaded_ = true;
}

// Works through pictures, then Sebs, then sounds, and answers whether lines are left. The slice
// can end only after a successful load, so skipped and failed lines run on without a clock check.
// With 150 ms and pictures of 60 ms each, it ends after the third, at 180 ms.
bool ResourcePack::RunSlice(const util::JarInflater& jar, std::array<Task, 3>& tasks) {
  Clock::time_point start = Clock::now();
  for (Task& t : tasks) {
    const auto& l = list_[static_cast<std::size_t>(t.list)];
    while (t.next < l.size()) {
      std::size_t line = t.next;
      bool loaded = CheckFileEffective(l[line]) && LoadOne(jar, t.list, line);
      // Advanced before the time check, so the next slice does not load the same line again, and
      // counted for skipped and failed lines too, so progress moves on.
      ++t.next, ++loadCnt_;
      if (loaded && Clock::now() - start >= std::chrono::milliseconds(yieldTime_)) {
        return tasks[0].next < list_[0].size() || tasks[1].next < list_[1].size() || tasks[2].next < list_[2].size();
      }
    }
  }
  return false;
}

bool ResourcePack::LoadOne(const util::JarInflater& jar, int32_t list, std::size_t line) {
  switch (list) {
    case RES_IMAGE:
      return LoadPicture(jar, line);
    case RES_SEB:
      return LoadAnimation(jar, line);
    default:
      return LoadSoundLine(line);
  }
}

// Makes the picture for one line and puts it into the slot of the same index. Parsing is inside
// the try as well, so a malformed option number loses this picture only.
bool ResourcePack::LoadPicture(const util::JarInflater& jar, std::size_t line) {
  String file;
  try {
    PictureEntry e = PictureEntry::Parse(list_[0][line], Service<util::LanguageServices>::Get()->English());
    file = e.File;
    if (pack::StartsWithParent(file)) file = GetFileName(file);
    if (e.Unknown && Config::PRINT) {
      util::Log::Print(String(u"ｲﾒｰｼﾞのｵﾌﾟｼｮﾝが[bin][res][pt][bi][tri][24][32][565][4444][*.pal][q][@]"
                              u"のどれにも当てはまりません:") +
                       list_[0][line]);
    }
    // Checked after the file name has been cut down above, so it applies to the name that is
    // really read; the palette file is held to the same rule.
    if (!pack::StaysInsideRoot(file) || !pack::StaysInsideRoot(e.PaletteFile)) {
      throw ArgumentException(String(u"entry leaves the asset root: ") + file);
    }
    std::shared_ptr<Image> picture;
    // The source is chosen in this order: a pack from a record makes pictures by record ids
    // whatever the line's options say, then "res" goes by path, and what is left is read from the
    // archive.
    if (rsId_ != -1) {
      picture = std::make_shared<Image>(rsId_, rcId_, file, e.PaletteFile, e.Format, e.Filter);
    } else if (e.Res) {
      picture = MakeImage(jar.GetDirectory().OrEmpty() + file, e.PaletteFile, e.Format, e.Filter);
    } else if (!loaded_ || jar.Exist(file)) {
      ByteArray data = jar.GetData(file);
      if (data.IsNull()) throw FileNotFoundException(String(u"not in the archive: ") + file);
      // The palette goes into the bytes before the atlas lookup and the decoding, so both get the
      // recoloured data.
      if (!e.PaletteFile.IsNullOrEmpty()) data = Image::OverwritePaletteData(data, jar.GetData(e.PaletteFile));
      if (e.Bin) {
        picture = std::make_shared<Image>(data, e.Format, e.Filter);
      } else {
        picture = FromPrebuiltAtlas(file, data);
        if (!picture) picture = LoadImage(data, e.Format, e.Filter);
      }
    }
    if (!picture) return false;
    picture->SetResource(this);
    picture->SetUseBin(e.Bin);
    picture->SetStandardResolution(e.StandardWidth, e.StandardHeight);
    picture->SetRenderQueue(e.RenderQueue);
    picture->SetResourceFolder(folderName_);
    picture->JoinAtlasId(e.AtlasId);
    // Bit 1 records names for pictures, bit 2 for Sebs and bit 4 for sounds; the default 255 has
    // all three set.
    if (recordNameBits_ & 1) picture->SetName(file);
    img[line] = std::move(picture);
    return true;
  } catch (const std::exception& ex) {
    LogFailure(u"loadImageに失敗:", file, ex);
    return false;
  }
}

// A file named by several lines is read once; the later lines copy the first one's Seb, so that
// each can have its own name, cache size and reversal.
bool ResourcePack::LoadAnimation(const util::JarInflater& jar, std::size_t line) {
  String file;
  try {
    Array<String> parts = pack::SplitTrimmed(list_[1][line], u',');
    file = parts[0];
    if (pack::StartsWithParent(file)) file = GetFileName(file);
    if (!pack::StaysInsideRoot(file)) throw ArgumentException(String(u"entry leaves the asset root: ") + file);
    std::shared_ptr<Seb> s;
    // The earlier entry must still be there and stand before this line; otherwise the file is read
    // from the archive.
    if (auto first = firstSeb_.find(file); first != firstSeb_.end() && first->second < line && seb[first->second])
      s = std::make_shared<Seb>(*seb[first->second]);
    if (!s) {
      ByteArray data = jar.GetData(file);
      if (data.IsNull()) throw FileNotFoundException(String(u"not in the archive: ") + file);
      s = LoadSeb(data);
    }
    if (recordNameBits_ & 2) s->SetName(file);
    s->Resource = this;
    s->Images = this;
    int32_t u = 0, v = 0;
    for (int32_t i = 1; i < parts.Length(); ++i) {
      std::u16string_view o = parts[i].view();
      if (o.empty()) continue;
      // Only the first letter counts for u and v. For example "a,u,c8" calls SetCacheSize(8) and
      // Reverse(1, 0). A count of 0 or less is ignored, while one that is no number throws and
      // leaves the slot unfilled.
      if (o[0] == u'u') u = 1;
      if (o[0] == u'v') v = 1;
      if (o[0] == u'c') {
        int32_t n = java::lang::JInteger::ParseInt(String(o.substr(1)));
        if (n > 0) s->SetCacheSize(n);
      }
    }
    // Called with 0, 0 too, since a copy starts from a Seb on which the first line's Reverse was
    // already called.
    s->Reverse(u, v);
    if (line < seb.size()) {
      seb[line] = std::move(s);
      firstSeb_.try_emplace(file, line);
    }
    return true;
  } catch (const std::exception& ex) {
    LogFailure(u"loadSebに失敗:", file, ex);
    return false;
  }
}

// Sounds do not come from the archive: the lower-cased name is put behind `directory_` and loaded
// as a file.
bool ResourcePack::LoadSoundLine(std::size_t line) {
  String name = Config::ConvertExtension(String(pack::Lower(list_[2][line])));
  if (pack::StartsWithParent(name)) name = GetFileName(name);
  int32_t format = -1;
  // The index in SOUND_EXT is the SOUND_ constant itself, so "mid" at place 3 is SOUND_MIDI; the
  // two must keep the same order. A line with no known ending is skipped without a log line.
  for (std::size_t f = 0; f < SOUND_EXT.size() && format < 0; ++f) {
    if (name.view().ends_with(SOUND_EXT[f])) format = static_cast<int32_t>(f);
  }
  if (format < 0) return false;
  try {
    if (!pack::StaysInsideRoot(name)) throw ArgumentException(String(u"entry leaves the asset root: ") + name);
    const String file = directory_.OrEmpty() + name;
    std::shared_ptr<SoundBase> s;
    const auto first = firstSound_.find(file);
    if (first != firstSound_.end() && std::dynamic_pointer_cast<SoundOGG>(first->second)) {
      // The same file again: a sound of its own (its own loop, type and
      // playing state) over the clip already decoded.
      s = std::make_shared<SoundOGG>(first->second->GetData(), SoundPlayer::TYPE_SE, SoundPlayer::LOOP_NONE);
    } else {
      s = LoadSound(file, format);
      if (s && s->GetData()) {
        const int64_t bytes = static_cast<int64_t>(s->GetData()->samples.size() * sizeof(float));
        // Checked after decoding, when the size is known. At 4 bytes a sample, a clip of
        // 10,000,000 samples takes 40,000,000 bytes, so the default limit of 268,435,456 admits
        // six of them and refuses the seventh. A refused clip is neither counted nor remembered,
        // so a smaller one may still fit later.
        if (soundBytes_ + bytes > maxSoundBytes_) {
          throw IOException(String(u"the pack's sounds would take more than ") +
                            String::FromUtf8(std::to_string(maxSoundBytes_)) + String(u" bytes: ") + name);
        }
        soundBytes_ += bytes;
      }
      if (s) firstSound_.try_emplace(file, s);
    }
    if (!s) {
      // Thrown only to reach the log in the catch below; with bit 4 off the slot stays empty
      // silently. The result is false either way.
      if (recordNameBits_ & 4) throw NotSupportedException(String(u"no player for the format: ") + name);
      return false;
    }
    if (recordNameBits_ & 4) s->SetName(name);
    sound[line] = std::move(s);
    return true;
  } catch (const std::exception& ex) {
    LogFailure(u"loadSoundに失敗:", name, ex);
    return false;
  }
}

// Moves entries and lines from list order to number order. Lines without a number take the lowest
// free ones: the numbers -1, 3, -1 become 0, 3, 1 in tables of 4 slots, with slot 2 left empty.
void ResourcePack::GiveNumbers() {
  for (std::size_t i = 0; i < 3; ++i) {
    auto& l = list_[i];
    auto& n = numbers_[i];
    int32_t length = static_cast<int32_t>(l.size());
    // At least one slot per line and one past the highest number given, so the search for a free
    // slot below always ends inside `taken`.
    for (int32_t num : n) length = std::max(length, num + 1);
    std::vector<bool> taken(static_cast<std::size_t>(length), false);
    for (int32_t num : n) {
      if (num >= 0) taken[static_cast<std::size_t>(num)] = true;
    }
    std::size_t free = 0;
    for (int32_t& num : n) {
      if (num >= 0) continue;
      while (taken[free]) ++free;
      // Empty lines take a slot here as well, so they push later unnumbered lines up by one.
      num = static_cast<int32_t>(free);
      taken[free] = true;
    }
    std::vector<String> lines(static_cast<std::size_t>(length));
    auto move = [&](auto& table) {
      std::remove_reference_t<decltype(table)> moved(static_cast<std::size_t>(length));
      // When two lines give the same number the later one wins, even if its entry failed to load
      // and is null.
      for (std::size_t k = 0; k < n.size(); ++k) moved[static_cast<std::size_t>(n[k])] = std::move(table[k]);
      table = std::move(moved);
    };
    for (std::size_t k = 0; k < n.size(); ++k) lines[static_cast<std::size_t>(n[k])] = l[k];
    if (i == 0) move(img);
    if (i == 1) move(seb);
    if (i == 2) move(sound);
    l = std::move(lines);
  }
}

void ResourcePack::DisposePack(bool keepFileList) {
  // Each list is disposed in steps on the UI thread; the task has finished
  // before the next list starts, so the list is held by reference. The pack
  // lets go of each entry as soon as it is disposed, as of an entry that
  // failed to load (an empty slot draws nothing): the entry is freed while
  // its memory is still at hand, rather than read again from memory by a
  // second pass over a list of many pictures.
  auto disposeAll = [](auto& list) {
    StartAsyncTask(
        200,
        [&list](int32_t i) {
          if (i >= static_cast<int32_t>(list.size())) return false;
          if (auto& entry = list[static_cast<std::size_t>(i)]) {
            entry->Dispose();
            entry.reset();
          }
          return true;
        },
        DISPOSE_STEPS_A_CLOCK_READ);
  };
  // Sebs use this pack as their picture table, so they are disposed while the pictures are still
  // in place.
  disposeAll(sound);
  disposeAll(seb);
  disposeAll(img);
  std::erase(AllList(), this);
  Init(keepFileList);
}

// `index` is kept across slices and `steps` counts anew in each, so a slice runs at least
// `stepsAClockRead` steps before it can end, unless the method answers false first.
// `stepsAClockRead` must not be 0, as it is a divisor.
void ResourcePack::StartAsyncTask(int32_t yieldTime, const std::function<bool(int32_t)>& method,
                                  int32_t stepsAClockRead) {
  int32_t index = 0;
  bool more = true;
  while (more) {
    more = UiThread::RunOnUiThread(
        [&] {
          Clock::time_point start = Clock::now();
          for (int32_t steps = 1; method(index); ++steps) {
            ++index;
            if (steps % stepsAClockRead == 0 && Clock::now() - start >= std::chrono::milliseconds(yieldTime))
              return true;
          }
          return false;
        },
        true);
  }
}

// Loads a picture's texture; a picture that cannot be loaded is logged and
// the others still load.
static void UseLogged(Image& picture) {
  try {
    picture.Use();
  } catch (const Exception& e) {
    LogFailure(u"loadImageに失敗:", picture.File().OrEmpty(), e);
  }
}

void ResourcePack::UseAllImages() {
  StartAsyncTask(200, [this](int32_t i) {
    // The size is read again at every step, and the answer false for the first index past the end
    // is what stops the task.
    if (i >= static_cast<int32_t>(img.size())) return false;
    if (const auto& p = img[static_cast<std::size_t>(i)]) UseLogged(*p);
    return true;
  });
}

void ResourcePack::UnuseAllImages() {
  StartAsyncTask(200, [this](int32_t i) {
    if (i >= static_cast<int32_t>(img.size())) return false;
    if (const auto& p = img[static_cast<std::size_t>(i)]) p->Unuse();
    return true;
  });
}

void ResourcePack::LoadJarImages() {
  StartAsyncTask(200, [this](int32_t i) {
    if (i >= static_cast<int32_t>(img.size())) return false;
    const std::shared_ptr<Image>& p = img[static_cast<std::size_t>(i)];
    if (!p) return true;
    // Only "bin" pictures of a record pack get their bytes here, from the shared archive that
    // stays open until CloseJarCache; all others load their texture through UseLogged.
    if (p->UseBin() && rsId_ != -1) {
      std::shared_ptr<util::JarInflater> jar = OpenJarCache(rsId_, rcId_);
      ByteArray data = jar->GetData(p->File());
      if (!data.IsNull() && !p->PaletteFile().IsNullOrEmpty()) {
        data = Image::OverwritePaletteData(data, jar->GetData(p->PaletteFile()));
      }
      p->SetSource(data);
      const String option = Image::GetOptionFile(p->File());
      if (pack::StaysInsideRoot(option) && jar->Exist(option)) p->SetOptionSource(jar->GetData(option));
    } else {
      UseLogged(*p);
    }
    // Set on both branches; DisposeJarImages takes it back.
    p->SetLockExpiration(true);
    return true;
  });
}

void ResourcePack::DisposeJarImages() {
  StartAsyncTask(200, [this](int32_t i) {
    if (i >= static_cast<int32_t>(img.size())) return false;
    const std::shared_ptr<Image>& p = img[static_cast<std::size_t>(i)];
    if (!p) return true;
    p->Unuse();
    // Clears the sources of every picture of a record pack, also of those for which LoadJarImages
    // set none.
    if (rsId_ != -1) {
      p->SetSource(ByteArray());
      p->SetOptionSource(ByteArray());
    }
    p->SetLockExpiration(false);
    return true;
  });
}

// A replacement is looked up before the range check, so it may have a number beyond `img`. An
// empty slot inside the range gives nullptr, not an exception.
std::shared_ptr<Image> ResourcePack::GetPackImage(int32_t texId) const {
  if (auto it = CustomImages.find(texId); it != CustomImages.end() && it->second && !it->second->IsDisposed()) {
    return it->second;
  }
  if (texId < 0 || texId >= static_cast<int32_t>(img.size())) {
    throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  return img[static_cast<std::size_t>(texId)];
}

std::shared_ptr<Image> ResourcePack::GetImage(int32_t texId) const {
  // Checked before replacements are considered: with 10 pictures and a replacement under 12,
  // GetImage(12) is nullptr while GetPackImage(12) returns the replacement.
  if (texId < 0 || texId >= static_cast<int32_t>(img.size())) return nullptr;
  return GetPackImage(texId);
}

int32_t ResourcePack::GetPixel(int32_t texId, int32_t x, int32_t y) const {
  std::shared_ptr<Image> picture = GetImage(texId);
  // 0 also stands for "no such picture", so Sebs can ask for any number.
  return picture ? picture->GetARGBPixel(x, y) : 0;
}

// nullptr is the normal answer when no atlas holds the file; LoadPicture then decodes the bytes
// itself.
std::shared_ptr<Image> ResourcePack::FromPrebuiltAtlas(const String& file, const ByteArray& data) {
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  if (!atlases.IsLoadAtlas()) return nullptr;
  std::shared_ptr<Image> picture;
  if (!folderName_.IsNullOrEmpty()) picture = atlases.LoadImageFromAtlas(folderName_ + u"/" + file, data);
  if (!picture) picture = atlases.LoadImageFromAtlas(file, data);
  return picture;
}

void ResourcePack::PackIntoAtlases() {
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  if (!atlases.IsEnable()) return;
  std::map<int32_t, std::vector<std::shared_ptr<Image>>> groups;
  for (const auto& picture : img)
    if (picture && picture->ImageAtlasId() != -1 && !picture->GetAtlasRegion())
      groups[picture->ImageAtlasId()].push_back(picture);
  for (auto& group : groups) {
    const int32_t id = group.first;
    std::vector<std::shared_ptr<Image>>& pictures = group.second;
    // The batch is captured by reference and moved out inside the call, so the call has to finish
    // before the loop goes on.
    UiThread::RunOnUiThread([&] { atlases.ImageToAtlas(id, -1, std::move(pictures), String()); }, true);
  }
}

std::shared_ptr<Image> ResourcePack::LoadImage(const ByteArray& data, Image::Format format, Image::Filter filter) {
  return Image::Load(data, format, filter);
}

std::shared_ptr<Image> ResourcePack::MakeImage(const String& file, const String& paletteFile, Image::Format format,
                                               Image::Filter filter) {
  return std::make_shared<Image>(file, paletteFile, format, filter);
}

std::shared_ptr<Image> ResourcePack::LoadImage(java::io::InputStream& stream, Image::Format format,
                                               Image::Filter filter) {
  return Image::Load(stream, format, filter);
}

std::shared_ptr<Seb> ResourcePack::LoadSeb(const ByteArray& data) { return std::make_shared<Seb>(data); }

std::shared_ptr<Seb> ResourcePack::LoadSeb(java::io::InputStream& stream) { return std::make_shared<Seb>(stream); }

// Other formats answer nullptr instead of throwing, which LoadSoundLine treats as "no player"; a
// subclass can add formats by overriding this.
std::shared_ptr<SoundBase> ResourcePack::LoadSound(const String& file, int32_t format) {
  if (format == SOUND_OGG) return SoundOGG::Load(file);
  return nullptr;
}

void ResourcePack::LoadSound(const ByteArray&, int32_t) { throw NotSupportedException(LOAD_SOUND_BYTES); }

void ResourcePack::LoadSound(java::io::InputStream&, int32_t) { throw NotSupportedException(LOAD_SOUND_STREAM); }

// A name that does not start with a parent step keeps its folders and is only trimmed. Otherwise
// both separators are cut in turn: "x\b/c.png" becomes "b/c.png" and then "c.png".
String ResourcePack::GetFileName(const String& file) {
  if (!pack::StartsWithParent(file)) return pack::Trim(file);
  std::u16string_view v = file.view();
  if (std::size_t at = v.rfind(u'\\'); at != v.npos) v = v.substr(at + 1);
  if (std::size_t at = v.rfind(u'/'); at != v.npos) v = v.substr(at + 1);
  return pack::Trim(String(v));
}

// Splits the lines between the passes: the first takes those without a parent step, later ones
// only those with it. Empty lines are never loaded.
bool ResourcePack::CheckFileEffective(const String& file) const {
  if (file.IsNullOrEmpty()) return false;
  return pack::StartsWithParent(file) ? loaded_ : !loaded_;
}

}  // namespace ardel::stage::ui
