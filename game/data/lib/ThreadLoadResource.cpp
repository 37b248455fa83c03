// The resource list's checks, the pool wait and the atlas hint data.
#include "game/data/lib/ThreadLoadResource.h"

#include <set>

#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/base/JThread.h"
#include "framework/base/StringUtil.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/atlas/ImageAtlas.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/ByteListOutputStream.h"
#include "framework/io/stream/InputStream.h"
#include "game/data/lib/ThreadPool.h"

namespace ardel::RuDoviRediro {

using stage::util::Log;
using stage::util::StreamUtil;

namespace {
// Checks and rounds the resource rows, counts progress while the job pool empties, and carries
// atlas packings from one start to the next as bytes. Save writes the packing text of the atlases
// that exist, plus the rows given to SetLoadList; Load parses these again and compares the rows,
// and SetHint then recreates the atlases from the parsed hints. The two classes keep separate
// static load lists, so Init does not fill the one that Save writes.
String Num(int64_t v) { return String::FromUtf8(std::to_string(v)); }
}  // namespace

void ThreadLoadResource::Init(const Array<Array<int32_t>>& list, GetRes get, SetRes set) {
  loadList_ = list;
  getRes_ = std::move(get);
  setRes_ = std::move(set);
  std::set<int32_t> ids;
  for (const Array<int32_t>& row : list) {
    const int32_t id = row[0], size = row[1];
    if (!ids.insert(id).second) throw ArgumentException(u"リストの中に同じリソースIDがあります");
    // Tested before the minimum, so a row without an atlas keeps its negative size, while 0 to 255
    // is refused below.
    if (size < 0) continue;
    if (size < 256) {
      Log::Print(u"アトラスサイズは256以上に設定してください");
      throw ArgumentException(u"アトラスサイズは256以上に設定してください");
    }
    const int32_t adjusted = AdjustImgSize(size);
    if (adjusted != size) {
      Log::Print(String(u"rsId ") + Num(id) + u" のアトラスサイズ調整 " + Num(size) + u" → " + Num(adjusted));
      // The row shares its storage with the caller's list, which therefore sees the new size too:
      // 300 becomes 512.
      row[1] = adjusted;
    }
  }
}

int32_t ThreadLoadResource::AdjustImgSize(int32_t size) {
  if (size < 1) return 0;
  // 64 bits let the doubling pass 2^30: a larger size ends at 2^31, which the return caps to
  // INT32_MAX.
  int64_t p = 1;
  while (p < size) p <<= 1;
  return p > INT32_MAX ? INT32_MAX : static_cast<int32_t>(p);
}

void ThreadLoadResource::LoadWait(int32_t& count, int32_t max) {
  const int32_t start = count;
  int32_t left = ThreadPool::GetWorkCount();
  while (ThreadPool::IsWork()) {
    const int32_t now = ThreadPool::GetWorkCount();
    // Jobs queued during the wait raise the number left; that moves the baseline but never takes
    // progress back. With `count` 10 and 5 jobs left, two finishing give 12.
    if (now < left) count += left - now;
    left = now;
    java::lang::JThread::Sleep(1);
  }
  // Replaces the running sum, which misses jobs that ended before the first look. Not reached when
  // IsWork throws, so `count` then keeps its partial value.
  count = start + max;
}

int32_t ThreadLoadResource::pow(int32_t x, int32_t y) {
  // Unsigned, because overflow then wraps instead of being undefined. A `y` of 0 or less gives 1.
  uint32_t r = 1;
  for (int32_t i = 0; i < y; ++i) r *= static_cast<uint32_t>(x);
  return static_cast<int32_t>(r);
}

// ---- hints ----

ImageAtlasUtil::Hint ImageAtlasUtil::Hint::Parse(int32_t atlasIndex, const String& text) {
  using java::lang::JInteger;
  // The text holds a point count, that many "a,b" lines, a region count, then "name,x,y,w,h"
  // lines. The number of points is also the atlas size, so "2", "0,2", "2,0", "1", "icon,0,0,2,2"
  // on separate lines describe a 2 by 2 atlas with one region.
  Hint hint;
  hint.atlasIndex = atlasIndex;
  hint.text = text;
  Array<String> lines = stage::util::StringUtil::Split(text, u"\n", true, false, false);
  int32_t at = 0;
  auto line = [&]() -> const String& {
    if (at >= lines.Length()) throw FormatException("atlas hint: the text ends early");
    return lines[at++];
  };
  const int32_t points = JInteger::ParseInt(line());
  // A count beyond the number of lines cannot be met, so it is refused before anything is read for
  // it.
  if (points < 0 || points > lines.Length()) throw FormatException("atlas hint: bad point count");
  for (int32_t i = 0; i < points; ++i) {
    Array<String> xy = stage::util::StringUtil::Split(line(), u",");
    if (xy.Length() < 2) throw FormatException("atlas hint: bad point");
    hint.heightPointList.push_back({JInteger::ParseInt(xy[0]), JInteger::ParseInt(xy[1])});
  }
  const int32_t regions = JInteger::ParseInt(line());
  if (regions < 0 || regions > lines.Length()) throw FormatException("atlas hint: bad region count");
  for (int32_t i = 0; i < regions; ++i) {
    Array<String> f = stage::util::StringUtil::Split(line(), u",");
    if (f.Length() < 5) throw FormatException("atlas hint: bad region");
    hint.imgInfoList.push_back(
        {f[0], JInteger::ParseInt(f[1]), JInteger::ParseInt(f[2]), JInteger::ParseInt(f[3]), JInteger::ParseInt(f[4])});
  }
  return hint;
}

bool ImageAtlasUtil::Hint::Check(int32_t size, const std::vector<std::shared_ptr<stage::ui::Image>>& images) const {
  if (ImgSize() != size) return false;
  for (const auto& image : images) {
    // Only logged: the nameless image fails the check just when a region finds no other match.
    if (image && image->GetName().IsNullOrEmpty()) Log::Print(u"画像読込時に画像名を消さないでください");
  }
  for (const ImageInfo& info : imgInfoList) {
    const stage::ui::Image* found = nullptr;
    for (const auto& image : images) {
      // No break here, so the last image of that name is the one measured.
      if (image && image->GetName() == info.name) found = image.get();
    }
    if (found == nullptr) return false;
    if (found->GetWidth() != info.w || found->GetHeight() != info.h) {
      Log::Print(String(u"org ") + info.name + u" : " + Num(found->GetWidth()) + u"," + Num(found->GetHeight()));
      Log::Print(String(u"atl ") + info.name + u" : " + Num(info.w) + u"," + Num(info.h));
      return false;
    }
  }
  return true;
}

bool ImageAtlasUtil::Load(const ByteArray& dat, const Array<Array<int32_t>>& list) {
  hints_.clear();
  loadList_.clear();
  if (dat.IsNull() || dat.Length() == 0) return false;
  try {
    java::io::ByteArrayInputStream in(dat);
    const int32_t count = StreamUtil::ReadInt(in);
    if (count < 0) throw FormatException("atlas hints: negative count");
    // Multiplied in 64 bits, as a count from 268435456 up would overflow 32.
    StreamUtil::CheckRemaining(in, int64_t{count} * 8);
    for (int32_t i = 0; i < count; ++i) {
      // Read in its own statement: the order in which call arguments are evaluated is unspecified,
      // and the index comes before the text in the data.
      const int32_t index = StreamUtil::ReadInt(in);
      hints_.push_back(Hint::Parse(index, StreamUtil::ReadString(in)));
    }
    const int32_t pairs = StreamUtil::ReadInt(in);
    if (pairs < 0) throw FormatException("atlas hints: negative pair count");
    StreamUtil::CheckRemaining(in, int64_t{pairs} * 8);
    for (int32_t i = 0; i < pairs; ++i) {
      const int32_t id = StreamUtil::ReadInt(in);
      loadList_.push_back({id, StreamUtil::ReadInt(in)});
    }
  } catch (const Exception&) {
    if (stage::Config::DEBUG) Log::Print(u"ImageAtlasのヒントの読込に失敗しました");
    // Drops whatever was parsed before the failure, so no partial set of hints remains.
    hints_.clear();
    loadList_.clear();
    return false;
  }
  // From here on a false answer keeps the hints just read, and SetHint would still apply them; the
  // caller has to heed the result. Rows must agree in order as well, and in rounding: a saved 512
  // does not match a 300 that Init has yet to round.
  if (list.IsNull() || static_cast<size_t>(list.Length()) != loadList_.size()) return false;
  for (int32_t i = 0; i < list.Length(); ++i) {
    if (list[i][0] != loadList_[static_cast<size_t>(i)][0] || list[i][1] != loadList_[static_cast<size_t>(i)][1]) {
      return false;
    }
  }
  return true;
}

void ImageAtlasUtil::SetLoadList(const Array<Array<int32_t>>& list) {
  loadList_.clear();
  // Copies the values, so sizes that Init rounds later are not seen here.
  for (const Array<int32_t>& row : list) loadList_.push_back({row[0], row[1]});
}

ByteArray ImageAtlasUtil::Save() {
  stage::io::ByteListOutputStream out;
  auto& manager = stage::ui::ImageAtlasManager::GetInstance();
  std::vector<std::pair<int32_t, String>> made;
  for (int32_t i = 0; i < manager.GetAtlasCount(); ++i) {
    // Indexes without an atlas are skipped, so the entries are gathered first to know their count,
    // and each keeps its index: atlases at 0 and 2 are written as two entries.
    if (auto atlas = manager.GetAtlas(i)) made.emplace_back(i, atlas->GetHint());
  }
  StreamUtil::WriteInt(out, static_cast<int32_t>(made.size()));
  for (const auto& [index, text] : made) {
    StreamUtil::WriteInt(out, index);
    StreamUtil::WriteString(out, text);
  }
  StreamUtil::WriteInt(out, static_cast<int32_t>(loadList_.size()));
  for (const auto& pair : loadList_) {
    StreamUtil::WriteInt(out, pair[0]);
    StreamUtil::WriteInt(out, pair[1]);
  }
  return out.ToByteArray();
}

bool ImageAtlasUtil::SetHint() {
  auto& manager = stage::ui::ImageAtlasManager::GetInstance();
  for (const Hint& hint : hints_) {
    manager.CreateImageAtlas(hint.atlasIndex, hint.ImgSize(), hint.ImgSize(), stage::ui::Image::Format::ARGB32,
                             stage::ui::Image::Filter::Default);
    // The atlas has to be created at this index first, as the lookup result is used unchecked.
    manager.GetAtlas(hint.atlasIndex)->SetHint(hint.text);
  }
  return !hints_.empty();
}

int32_t ImageAtlasUtil::GetAtlasIndex(const String& name) {
  // Searches only what Load parsed; atlases made since then are not found until their saved data
  // is loaded.
  for (const Hint& hint : hints_) {
    for (const Hint::ImageInfo& info : hint.imgInfoList) {
      if (info.name == name) return hint.atlasIndex;
    }
  }
  return -1;
}

}  // namespace ardel::RuDoviRediro
