// The run-time atlas: creation, the cell grid, placement by hint, hole and
// height map, taking pictures out and giving their textures back, repacking,
// reset, disposal, statistics and the PNG of the atlas picture.
#include "framework/graphics/atlas/ImageAtlas.h"

#include <algorithm>
#include <climits>
#include <new>

#include "framework/base/ArrayUtil.h"
#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/math/ArdelMath.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/StageUtil.h"
#include "framework/io/runtime/UiThread.h"

namespace ardel::stage::ui {

namespace {

// Packs many pictures into one page texture. Pack gives a picture a region and Place finds its
// spot: a hinted place, a closely fitting hole, a point of the height map, then whatever hole is
// left. The grid cells list occupied rectangles for the overlap test, spaces_ lists the holes
// RemoveAtlas leaves, and Compaction lays everything out again while change_ is set. Region rows
// count from the page's top but texture rows from the bottom, so pixel transfers convert Y. Pixels
// must be read out before their rectangle is cleared or reused.
const EngineColor kClear{0, 0, 0, 0};

// The packing order of regions and pictures: taller first, then wider.
int32_t SizeKey(int32_t width, int32_t height) { return width + height * 100; }

}  // namespace

void AtlasRegion::Dispose() {
  if (auto picture = Image.lock()) {
    // The picture may have been given another region since; that newer link must stay.
    if (picture->GetAtlasRegion().get() == this) picture->SetAtlasRegion(nullptr);
  }
  // Clearing alone would keep the buffer allocated. X, Y, Width, Height and AlphaType keep their
  // values through Dispose.
  Pixels.clear();
  Pixels.shrink_to_fit();
  Valid = false;
  Hint = false;
  Atlas = nullptr;
  Image.reset();
}

namespace {
// The regions a grid cell has room for from the atlas's start, on average
// over the page.
constexpr std::size_t kCellRoom = 4;
// The regions the atlas's lists have room for from its start.
constexpr std::size_t kRegionRoom = 256;
}  // namespace

ImageAtlas::ImageAtlas(int32_t id, int32_t width, int32_t height, Image::Format format)
    : id_(id), width_(width), height_(height), format_(format) {
  ResetHeightMap();
  // Whole cells only. A page smaller than a cell has none, and the loops over GetBspRect's result
  // then do not run.
  bspRows_ = std::max(0, height / BSP_HEIGHT);
  bspColumns_ = std::max(0, width / BSP_WIDTH);
  cells_.assign(static_cast<std::size_t>(bspRows_) * static_cast<std::size_t>(bspColumns_), CellChain{});
  // The grid has room from the start for the pictures listed over its
  // cells, so that one packed while the town is open (a walker's or a new
  // building's first picture) costs it no allocation, however many were
  // packed over the same cell before; it is about a 40th of the page's
  // texture bytes.
  cellEntries_.reserve(cells_.size() * kCellRoom);
  // Room for the first kRegionRoom pictures in the lookup and the order list,
  // so that one more picture does not regrow them while the town is open.
  regions_.reserve(kRegionRoom);
  order_.reserve(kRegionRoom);
  sortRoom_.Ready(heightMap_.size());
}

ImageAtlas::~ImageAtlas() {
  for (const auto& r : order_) r->Dispose();
  for (auto& [image, region] : regions_) {
    (void)image;
    // Regions are shared, so a holder may outlive the atlas and must not keep a pointer to it.
    region->Atlas = nullptr;
  }
}

std::shared_ptr<ImageAtlas> ImageAtlas::CreateImageAtlas(int32_t id, int32_t width, int32_t height,
                                                         Image::Format format, Image::Filter filterMode) {
  if (width < 1 || height < 1) throw ArgumentOutOfRangeException("atlas size must be positive");
  // The grid and the height map are built from these adjusted sizes, not from the sizes asked for.
  width = Image::GetPowerOf2Value(width);
  height = Image::GetPowerOf2Value(height);
  if (format == Image::Format::Default) format = Image::Format::ARGB32;
  if (filterMode == Image::Filter::Default) filterMode = Image::DEFAULT_FILTER;
  std::shared_ptr<ImageAtlas> atlas(new ImageAtlas(id, width, height, format));
  // While atlases are being loaded the page stays empty, and Load hands in the finished picture
  // instead.
  if (!ImageAtlasManager::GetInstance().IsAtlasLoading()) {
    atlas->imgAtlas_ = UiThread::RunOnUiThread(
        [&] {
          std::shared_ptr<Image> picture = Image::CreateImage(width, height, format, filterMode);
          picture->SetWrapMode(false);
          picture->SetName(String(u"ImageAtlas") + String::FromUtf8(std::to_string(id)));
          picture->Clear(0);
          return picture;
        },
        true);
  }
  return atlas;
}

void ImageAtlas::SetFilter(Image::Filter filter) {
  if (imgAtlas_) imgAtlas_->SetFilterMode(filter == Image::Filter::Default ? Image::DEFAULT_FILTER : filter);
}

// The grid.

const graphics::Rectangle& ImageAtlas::GetBspRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  // In 64 bits: rectangles read from a hint text may lie anywhere.
  const int64_t x1 = static_cast<int64_t>(x) - 1, y1 = static_cast<int64_t>(y) - 1;
  // The range reaches past the rectangle on both sides, so that neighbours across a cell border
  // are found. With cells 64 wide, for example, x = 64 and width = 64 give left = 63 / 64 = 0 and
  // right = 192 / 64 = 3, although the pixels lie in cell 1.
  int64_t left = x1 / BSP_WIDTH, top = y1 / BSP_HEIGHT;
  int64_t right = (static_cast<int64_t>(x) + width + BSP_WIDTH) / BSP_WIDTH;
  int64_t bottom = (static_cast<int64_t>(y) + height + BSP_HEIGHT) / BSP_HEIGHT;
  // Division truncates towards zero, so x1 = -1 already gives 0; this handles rectangles that
  // start a full cell or more outside.
  if (x1 <= -BSP_WIDTH) left = 0;
  if (y1 <= -BSP_HEIGHT) top = 0;
  // Left and top are not capped, so a rectangle beyond the page gives left > right or top >
  // bottom, and a loop over it visits nothing.
  right = std::min<int64_t>(right, BspColumns() - 1);
  bottom = std::min<int64_t>(bottom, BspRows() - 1);
  auto narrow = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  // The result lives in a member that the next call overwrites, so callers copy it.
  GetBspRect_Result.Set(narrow(left), narrow(top), narrow(right), narrow(bottom));
  return GetBspRect_Result;
}

// Appends the region to the cell's chain. Links are indexes into one shared list, with -1 as the
// end, so they stay good when that list grows and moves.
void ImageAtlas::ListInCell(CellChain& cell, const std::shared_ptr<AtlasRegion>& region) {
  int32_t at = freeEntries_;
  if (at >= 0) {
    // The free list's next index sits in the entry itself and must be read before the entry is
    // overwritten.
    freeEntries_ = Entry(at).next;
    Entry(at) = CellEntry{region, -1};
  } else {
    at = static_cast<int32_t>(cellEntries_.size());
    cellEntries_.push_back(CellEntry{region, -1});
  }
  if (cell.last >= 0)
    Entry(cell.last).next = at;
  else
    cell.first = at;
  cell.last = at;
}

// Lists the region in the cells its rectangle reaches. The rectangle must not change while listed,
// since UnregistBSP works out the same cells from it.
void ImageAtlas::RegistBSP(const std::shared_ptr<AtlasRegion>& region) {
  const graphics::Rectangle r = GetBspRect(region->X, region->Y, region->Width, region->Height);
  for (int32_t row = std::max(0, r.top); row <= r.bottom; ++row)
    for (int32_t col = std::max(0, r.left); col <= r.right; ++col) ListInCell(cells_[CellAt(row, col)], region);
}

void ImageAtlas::UnregistBSP(const std::shared_ptr<AtlasRegion>& region) {
  const graphics::Rectangle r = GetBspRect(region->X, region->Y, region->Width, region->Height);
  for (int32_t row = std::max(0, r.top); row <= r.bottom; ++row) {
    for (int32_t col = std::max(0, r.left); col <= r.right; ++col) {
      CellChain& cell = cells_[CellAt(row, col)];
      int32_t before = -1;
      for (int32_t at = cell.first; at >= 0;) {
        CellEntry& e = Entry(at);
        // Read first, because freeing the entry reuses its link for the free list.
        const int32_t next = e.next;
        if (e.region == region) {
          if (before >= 0)
            Entry(before).next = next;
          else
            cell.first = next;
          // `before` is -1 when the chain has become empty, which is the empty mark ListInCell
          // tests for.
          if (cell.last == at) cell.last = before;
          // Drops the reference at once; a free entry would otherwise keep the region alive until
          // reused.
          e.region.reset();
          e.next = freeEntries_;
          freeEntries_ = at;
        } else {
          before = at;
        }
        at = next;
      }
    }
  }
}

void ImageAtlas::ClearGrid() {
  std::fill(cells_.begin(), cells_.end(), CellChain{});
  cellEntries_.clear();
  // The free list holds indexes into the entries just cleared, so it has to be emptied with them.
  freeEntries_ = -1;
}

std::vector<std::shared_ptr<AtlasRegion>> ImageAtlas::BspCell(int32_t row, int32_t column) const {
  std::vector<std::shared_ptr<AtlasRegion>> listed;
  // The row and column must lie inside the grid; they are not checked here.
  for (int32_t at = cells_[CellAt(row, column)].first; at >= 0; at = Entry(at).next) listed.push_back(Entry(at).region);
  return listed;
}

bool ImageAtlas::CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2, int32_t w2,
                              int32_t h2) {
  return math::ArdelMath::CheckHitRect(x1, y1, w1, h1, x2, y2, w2, h2);
}

// The height map.

void ImageAtlas::ResetHeightMap() {
  heightMap_.resize(static_cast<std::size_t>(std::max(0, width_)));
  // One point per column, all at row 0. Their keys are 0, 1, 2 and so on, so the map starts out
  // sorted.
  for (std::size_t i = 0; i < heightMap_.size(); ++i) heightMap_[i].Set(static_cast<int32_t>(i), 0);
}

// The height map is ordered by the key 100 × Y + X ascending (the nearest row
// first and, within about a hundred columns, left before right), with the
// framework's quick sort: points of equal key keep the order it leaves them in.
// The map is mostly in order already (a placement raises one run of
// columns), where the quick sort takes a pass for every run of equal keys:
// the keyed form leaves the same order in a few passes. Its key is the
// comparison's exactly while no difference of two points leaves 32 bits (a
// hint text's points may be anything; those take the comparison itself).
void ImageAtlas::SortHeightMap() {
  // Within this bound two coordinates differ by less than 2^25, so the comparison's int32
  // subtractions cannot overflow and both forms agree.
  constexpr int32_t kKeyed = 1 << 24;
  const bool keyed = std::all_of(heightMap_.begin(), heightMap_.end(), [](const HeightPoint& p) {
    return p.X > -kKeyed && p.X < kKeyed && p.Y > -kKeyed && p.Y < kKeyed;
  });
  if (keyed) {
    // For example, (150, 0) has key 150, (30, 2) has 230 and (5, 3) has 305, so they are tried in
    // that order.
    util::ArrayUtil::QuickSortByKey(
        heightMap_, [](const HeightPoint& p) { return static_cast<int64_t>(p.Y) * 100 + p.X; }, sortRoom_);
    return;
  }
  util::ArrayUtil::QuickSort(
      heightMap_,
      [](const HeightPoint& a, const HeightPoint& b) { return static_cast<int64_t>(a.Y - b.Y) * 100 + (a.X - b.X); },
      nullptr);
}

// Lifts all points to the lowest level reached on the page (the largest Y) and orders them from
// left to right. Compaction uses this to offer its leftover pictures a row below the earlier
// height map placements.
void ImageAtlas::RaiseHeightMap() {
  int32_t top = INT32_MIN;
  for (const HeightPoint& p : heightMap_) top = std::max(top, p.Y);
  for (HeightPoint& p : heightMap_) p.Set(top);
  util::ArrayUtil::QuickSortByKey(
      heightMap_, [](const HeightPoint& p) { return static_cast<int64_t>(p.X); }, sortRoom_);
}

// Regions.

std::shared_ptr<AtlasRegion> ImageAtlas::RegionOf(const Image* image) const {
  auto it = regions_.find(image);
  return it == regions_.end() ? nullptr : it->second;
}

std::shared_ptr<AtlasRegion> ImageAtlas::HintRegion(const String& hintName) const {
  auto it = hintRegions_.find(hintName);
  return it == hintRegions_.end() ? nullptr : it->second;
}

// The address is the lookup key, so an entry must go before its picture does: a new picture at the
// same address would otherwise find it. The picture must not be listed yet, as order_ would then
// hold two regions for it.
void ImageAtlas::AddRegion(const std::shared_ptr<AtlasRegion>& region, const Image* image) {
  regions_[image] = region;
  order_.push_back(region);
}

void ImageAtlas::EraseRegion(const Image* image) {
  auto it = regions_.find(image);
  if (it == regions_.end()) return;
  // A reference of its own, since erasing the map entry destroys the one `it` leads to, and order_
  // is searched afterwards.
  const std::shared_ptr<AtlasRegion> region = it->second;
  regions_.erase(it);
  order_.erase(std::remove(order_.begin(), order_.end(), region), order_.end());
}

// The size is part of the key: "hero" at 32 × 48 becomes "hero,32,48", so the same picture at
// another size does not match.
String ImageAtlas::HintName(const String& name, int32_t width, int32_t height) {
  return name.OrEmpty() + u"," + String::FromUtf8(std::to_string(width)) + u"," +
         String::FromUtf8(std::to_string(height));
}

void ImageAtlas::ClearRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  const auto t = imgAtlas_ ? imgAtlas_->GetTexture2D() : nullptr;
  if (!t || w <= 0 || h <= 0) return;
  // Clips to the page: x = -5 with w = 20 clears columns 0 to 14. The sums are 64-bit so that
  // extreme hint coordinates do not overflow.
  const int32_t x0 = std::max(0, x), y0 = std::max(0, y);
  const auto x1 = static_cast<int32_t>(std::min<int64_t>(t->TextureWidth(), static_cast<int64_t>(x) + w));
  const auto y1 = static_cast<int32_t>(std::min<int64_t>(t->TextureHeight(), static_cast<int64_t>(y) + h));
  if (x1 <= x0 || y1 <= y0) return;
  // The page's rows y0 .. y1 - 1 from the top are the texture's from the
  // bottom, in the other order.
  t->Fill(x0, t->TextureHeight() - y1, x1 - x0, y1 - y0, kClear);
}

// While the manager holds uploads back, the wish is only noted in reservedApply_, which Apply
// clears.
void ImageAtlas::UploadOrReserve() {
  if (ImageAtlasManager::GetInstance().LockApply()) {
    reservedApply_ = true;
  } else if (imgAtlas_) {
    imgAtlas_->Apply();
  }
}

void ImageAtlas::Apply() {
  reservedApply_ = false;
  if (imgAtlas_) imgAtlas_->Apply();
}

// Placement.

void ImageAtlas::CommitPixels(AtlasRegion& region, Image& image) {
  const auto atlas = imgAtlas_ ? imgAtlas_->GetTexture2D() : nullptr;
  // A hinted rectangle may lie partly or wholly outside the page; then nothing is copied.
  if (atlas && region.X >= 0 && region.Y >= 0 && region.Width > 0 && region.Height > 0 &&
      static_cast<int64_t>(region.X) + region.Width <= atlas->TextureWidth() &&
      static_cast<int64_t>(region.Y) + region.Height <= atlas->TextureHeight()) {
    // On a page 1024 high, a region with Y = 10 and Height = 20 starts at texture row 994.
    const int32_t y = atlas->TextureHeight() - region.Y - region.Height;
    // Pixels saved during a move take precedence; the picture's own texture is read only when
    // there are none.
    if (!region.Pixels.empty()) {
      atlas->SetPixels(region.X, y, region.Width, region.Height, region.Pixels.data(), region.Pixels.size());
    } else if (const auto own = image.GetImage(); own && own->GetKind() == Texture::Kind::Texture2D) {
      // The picture's own pixels, row by row as they are stored.
      const auto& t = static_cast<const Texture2D&>(*own);
      if (region.Width <= t.TextureWidth() && region.Height <= t.TextureHeight()) {
        // Takes the texture's top left part: a 50-high region in a 64-high texture starts at row
        // 14 from the bottom.
        atlas->CopyPixels(t, 0, t.TextureHeight() - region.Height, region.Width, region.Height, region.X, y);
      }
    }
  }
  region.Pixels.clear();
}

// Builds a separate texture from the region's saved pixels, so that the picture can be drawn
// without the page. Pixels must hold at least Width × Height colours, or SetPixels throws.
void ImageAtlas::GiveOwnTexture(AtlasRegion& region, Image& image) {
  auto texture = std::make_shared<Texture2D>(region.Width, region.Height, TextureFormat::ARGB32);
  texture->SetFilter(backend::TextureFilter::Point);
  texture->SetPixels(0, 0, region.Width, region.Height, region.Pixels.data(), region.Pixels.size());
  texture->Apply();
  image.AdoptTexture(texture, image.GetWidth(), image.GetHeight());
}

void ImageAtlas::ReadySpareRegions(std::size_t pictures) {
  // Two slots a picture, one for the region with its shared count and one for the lookup entry;
  // ten pictures under the cap ask for twenty.
  RegionSlots::Ready(2 * std::min(pictures, MAX_SPARE_REGIONS));
}

// A region with its shared count, and a lookup entry, each fit one slot.
static_assert(sizeof(AtlasRegion) + 4 * sizeof(void*) <= ImageAtlas::RegionSlots::SLOT_BYTES);

std::shared_ptr<AtlasRegion> ImageAtlas::NewRegion() {
  return std::allocate_shared<AtlasRegion>(KeptSlotAllocator<AtlasRegion, RegionSlots>());
}

std::shared_ptr<AtlasRegion> ImageAtlas::Pack(const std::shared_ptr<Image>& image, int32_t width, int32_t height) {
  auto region = NewRegion();
  region->Atlas = this;
  region->Image = image;
  // Zero stands for the picture's own size.
  region->Width = width == 0 ? image->GetWidth() : width;
  region->Height = height == 0 ? image->GetHeight() : height;
  // The answer is discarded. The call has to come before Place, which can release the picture's
  // own texture.
  image->GetAlphaType();
  // Recorded before placing, so a picture that finds no room still has a region: ImageToAtlas
  // answers that one instead of trying again, and Compaction can retry it.
  AddRegion(region, image.get());
  image->SetAtlasRegion(region);
  Place(region, image);
  return region;
}

void ImageAtlas::Place(const std::shared_ptr<AtlasRegion>& regionPtr, const std::shared_ptr<Image>& image) {
  AtlasRegion& region = *regionPtr;
  const int32_t w = region.Width, h = region.Height;
  if (!hintRegions_.empty()) {
    if (auto hint = HintRegion(HintName(image->GetFullName(), w, h))) {
      region.Hint = true;
      region.X = hint->X;
      region.Y = hint->Y;
      // A hint with X = -1 gives the picture no place on the page: the region stays invalid and
      // the picture keeps its own texture.
      if (region.X == -1) {
        region.Valid = false;
        return;
      }
      CommitPixels(region, *image);
      region.Valid = true;
      if (image->GetImage()) image->Release();
      return;
    }
  }
  region.Valid = false;
  std::shared_ptr<AtlasRegion> hole;
  int32_t bestWaste = INT32_MAX;
  for (const auto& s : spaces_) {
    // A hole must hold the picture in both directions; pictures are not turned.
    if (s->Width < w || s->Height < h) continue;
    // Wraps in 32 bits, as packings recorded in hint texts were computed.
    const uint32_t product = static_cast<uint32_t>(s->Width - w) * static_cast<uint32_t>(s->Height - h) * 1001u;
    const int32_t waste = static_cast<int32_t>(product);
    // A tie keeps the earlier hole. A 30 × 20 picture in a 32 × 21 hole scores 2 × 1 × 1001 =
    // 2002, and a hole matching one side exactly scores 0 however long the other side is.
    if (waste < bestWaste) {
      bestWaste = waste;
      hole = s;
    }
  }
  bool atPoint = false;
  // Below 5000 the product of the two spare lengths is at most 4 (4004; 5 gives 5005). Such a hole
  // is taken without trying the height map; a looser one waits as a fallback.
  if (!(hole && bestWaste < 5000)) {
    for (const HeightPoint& p : heightMap_) {
      // Compares the last column and row, so a picture may end flush with the edge: on a page 1024
      // wide, X = 1000 with w = 24 ends at 1023 and fits.
      if (p.X + w - 1 >= width_ || p.Y + h - 1 >= height_) continue;
      // Any region listed in the cells around the candidate that touches it
      // grown by the margin blocks it (a region listed in several cells is
      // simply tested again).
      const graphics::Rectangle r = GetBspRect(p.X, p.Y, w, h);
      bool blocked = false;
      for (int32_t row = std::max(0, r.top); row <= r.bottom && !blocked; ++row) {
        for (int32_t col = std::max(0, r.left); col <= r.right && !blocked; ++col) {
          for (int32_t at = cells_[CellAt(row, col)].first; at >= 0; at = Entry(at).next) {
            const AtlasRegion* o = Entry(at).region.get();
            const int64_t ox = o->X, oy = o->Y;
            // Holes are marked Valid and stay in the grid, so they block points too and are reused
            // through spaces_ instead. Reserved hints block even before their picture arrives.
            if ((o->Valid || o->Hint) && ox + o->Width - 1 >= p.X - MARGIN && oy + o->Height - 1 >= p.Y - MARGIN &&
                static_cast<int64_t>(p.X) + w - 1 + MARGIN >= ox && static_cast<int64_t>(p.Y) + h - 1 + MARGIN >= oy) {
              blocked = true;
              break;
            }
          }
        }
      }
      if (blocked) continue;
      // The first free point wins, so the order of the height map decides the layout.
      region.X = p.X;
      region.Y = p.Y;
      atPoint = true;
      break;
    }
  }
  if (atPoint) {
    CommitPixels(region, *image);
    for (HeightPoint& p : heightMap_) {
      // The covered columns move to one row past the picture: Y = 0 and h = 20 give 21, leaving
      // row 20 empty.
      if (p.X >= region.X && p.X <= region.X + w - 1) p.Set(region.Y + h + 1);
    }
    // The next placement relies on the order, which the raised columns have just broken.
    SortHeightMap();
  } else if (hole) {
    // Reached for a close fit and for the fallback alike. The picture takes the hole's top left
    // corner, and the rest of a larger hole is not listed as a hole again.
    region.X = hole->X;
    region.Y = hole->Y;
    CommitPixels(region, *image);
    UnregistBSP(hole);
    spaces_.erase(std::remove(spaces_.begin(), spaces_.end(), hole), spaces_.end());
  } else {
    // In Compaction the page is already wiped, so these saved pixels may be the picture's last
    // copy. It gets them as its own texture, from which a second attempt can still be committed.
    if (!region.Pixels.empty() && !image->GetImage()) GiveOwnTexture(region, *image);
    region.Pixels.clear();
    // Set even without a place, so that a later Compaction tries this picture again.
    change_ = true;
    return;
  }
  region.Pixels.clear();
  region.Valid = true;
  // Only after CommitPixels, which may read this very texture. From here on the pixels are on the
  // page.
  if (image->GetImage()) image->Release();
  RegistBSP(regionPtr);
  change_ = true;
}

std::shared_ptr<AtlasRegion> ImageAtlas::ImageToAtlas(const std::shared_ptr<Image>& image) {
  if (!image) return nullptr;
  // Also answers a region that found no place; asking again does not start another search.
  if (auto existing = RegionOf(image.get())) return existing;
  std::shared_ptr<AtlasRegion> region = Pack(image, 0, 0);
  if (region->Valid) UploadOrReserve();
  return region;
}

// Taking pictures out.

void ImageAtlas::RemoveAtlas(Image* image) {
  if (!image) return;
  std::shared_ptr<AtlasRegion> region = RegionOf(image);
  if (region) {
    if (region->Valid) {
      // The hole takes over the rectangle with its margins, and Valid makes it keep blocking
      // height map points.
      auto hole = NewRegion();
      hole->Valid = true;
      hole->X = region->X, hole->Y = region->Y, hole->Width = region->Width, hole->Height = region->Height;
      spaces_.push_back(hole);
      const graphics::Rectangle r = GetBspRect(region->X, region->Y, region->Width, region->Height);
      // Swaps the region for the hole inside the existing cell entries, so the chains keep their
      // length and order and no entry is allocated.
      for (int32_t row = std::max(0, r.top); row <= r.bottom; ++row)
        for (int32_t col = std::max(0, r.left); col <= r.right; ++col)
          for (int32_t at = cells_[CellAt(row, col)].first; at >= 0; at = Entry(at).next)
            if (Entry(at).region == region) Entry(at).region = hole;
      // Clears the CPU pixels; the GPU copy follows with the page's next upload.
      ClearRect(region->X, region->Y, region->Width, region->Height);
      change_ = true;
    }
    // Comes after the hole is made, because Dispose resets Valid and cuts the picture's link.
    region->Dispose();
  }
  EraseRegion(image);
  image->ForgetAtlasId();
}

void ImageAtlas::AtlasToImage(const std::shared_ptr<Image>& image) {
  if (!image) return;
  std::shared_ptr<AtlasRegion> region = RegionOf(image.get());
  // Pixels are copied back just for a live picture that has none of its own. One from
  // LoadImageFromAtlas holds the page's texture and skips this.
  if (!image->IsDisposed() && region && region->Valid && !image->GetImage() && imgAtlas_) {
    if (const auto atlas = imgAtlas_->GetTexture2D()) {
      // Must run before RemoveAtlas, which clears this rectangle on the page.
      region->Pixels = atlas->GetPixels(region->X, atlas->TextureHeight() - region->Y - region->Height, region->Width,
                                        region->Height);
      GiveOwnTexture(*region, *image);
    }
  }
  RemoveAtlas(image.get());
}

void ImageAtlas::AtlasToImages() {
  // A copy, because AtlasToImage removes entries from order_ during the loop.
  const std::vector<std::shared_ptr<AtlasRegion>> regions = order_;
  for (const auto& r : regions) {
    if (auto picture = r->Image.lock()) AtlasToImage(picture);
  }
}

// Pre-built atlases.

void ImageAtlas::Load(const std::shared_ptr<Image>& image, const String& hint, const Array<String>& excludeFiles) {
  // Loading the same picture again must not dispose it before it is used.
  if (imgAtlas_ && imgAtlas_ != image) imgAtlas_->Dispose();
  imgAtlas_ = image;
  if (imgAtlas_) imgAtlas_->SetName(String(u"ImageAtlas") + String::FromUtf8(std::to_string(id_)));
  type_ = Types::Load;
  SetHint(hint, excludeFiles);
  // A loaded layout counts as unchanged, so Compaction leaves it alone until a picture is added or
  // removed.
  change_ = false;
  reservedApply_ = false;
}

std::shared_ptr<Image> ImageAtlas::LoadImageFromAtlas(const String& file, const ByteArray& data) {
  if (type_ != Types::Load || !imgAtlas_ || !imgAtlas_->GetImage()) return nullptr;
  const Array<int32_t>& size = Image::GetAreaSize(data);
  // The size comes from the file's data, because the hint key contains it and no texture of the
  // picture's own is made.
  const int32_t w = size[0], h = size[1];
  std::shared_ptr<AtlasRegion> hint = HintRegion(HintName(file, w, h));
  if (!hint || hint->X == -1) return nullptr;
  auto picture = std::make_shared<Image>();
  // The picture shares the page's texture and no pixels are copied; its region tells which part is
  // its own.
  picture->AdoptTexture(imgAtlas_->GetImage(), w, h);
  picture->SetName(file);
  picture->SetAlphaType(hint->AlphaType);
  auto region = NewRegion();
  region->Atlas = this;
  region->Image = picture;
  region->X = hint->X, region->Y = hint->Y, region->Width = hint->Width, region->Height = hint->Height;
  region->Valid = region->Hint = true;
  region->AlphaType = hint->AlphaType;
  AddRegion(region, picture.get());
  picture->SetAtlasRegion(region);
  picture->JoinAtlasId(id_);
  RegistBSP(region);
  return picture;
}

// Repacking, reset, disposal.

void ImageAtlas::Compaction() {
  if (!change_) return;
  try {
    const auto atlas = imgAtlas_ ? imgAtlas_->GetTexture2D() : nullptr;
    // Saves all pixels first, from the page for placed pictures and from their own textures for
    // the others. The page is wiped further down, so nothing may be placed before this loop ends.
    for (const auto& r : order_) {
      auto picture = r->Image.lock();
      if (r->Valid && atlas) {
        r->Pixels = atlas->GetPixels(r->X, atlas->TextureHeight() - r->Y - r->Height, r->Width, r->Height);
      } else if (picture && picture->GetImage() && picture->GetImage()->GetKind() == Texture::Kind::Texture2D) {
        const auto& t = static_cast<const Texture2D&>(*picture->GetImage());
        if (r->Width <= t.TextureWidth() && r->Height <= t.TextureHeight())
          r->Pixels = t.GetPixels(0, t.TextureHeight() - r->Height, r->Width, r->Height);
      }
    }
    std::vector<std::shared_ptr<AtlasRegion>> sorted = order_;
    // Swaps neighbours only when strictly out of order, so equal sizes keep their insertion order.
    // Width can outweigh a small difference in height: 200 × 20 has key 2200 and goes before 50 ×
    // 21 with 2150.
    for (std::size_t n = sorted.size(); n > 1; --n)
      for (std::size_t i = 0; i + 1 < n; ++i)
        if (SizeKey(sorted[i]->Width, sorted[i]->Height) < SizeKey(sorted[i + 1]->Width, sorted[i + 1]->Height))
          std::swap(sorted[i], sorted[i + 1]);
    // The height map, hole list and grid describe one layout and have to be emptied together; a
    // leftover entry would block places that are now free.
    ResetHeightMap();
    spaces_.clear();
    ClearGrid();
    for (const auto& r : sorted) r->Valid = false;
    if (atlas) atlas->Fill(kClear);
    std::vector<std::shared_ptr<AtlasRegion>> unplaced;
    for (const auto& r : sorted) {
      auto picture = r->Image.lock();
      // A region whose picture is gone stays invalid, which gives its place up.
      if (!picture) continue;
      Place(r, picture);
      if (!r->Valid) unplaced.push_back(r);
    }
    if (!unplaced.empty()) {
      // Pictures that found no place get a second search over the levelled map.
      RaiseHeightMap();
      for (const auto& r : unplaced)
        if (auto picture = r->Image.lock()) Place(r, picture);
    }
    // Cleared after the placements, since Place sets it.
    change_ = false;
    UploadOrReserve();
  } catch (const std::bad_alloc&) {
    if (Config::PRINT) util::Log::Print(u"ImageAtlas.Compaction : OutOfMemory");
  }
}

// Returns the atlas to its hinted starting layout. The pictures lose their regions and get no
// pixels back, so a caller that wants them kept runs AtlasToImages first, as Dispose does.
void ImageAtlas::Reset() {
  const std::vector<std::shared_ptr<AtlasRegion>> regions = order_;
  for (const auto& r : regions) r->Dispose();
  regions_.clear();
  order_.clear();
  spaces_.clear();
  ClearGrid();
  ResetHeightMap();
  if (!hintRegions_.empty()) {
    for (const auto& [name, hint] : hintRegions_) {
      (void)name;
      // Hints with X = -1 have no rectangle to reserve.
      if (hint->X != -1) RegistBSP(hint);
    }
    // The hint's map may cover another page width; columns beyond it keep the row 0 just set.
    const std::size_t n = std::min(heightMap_.size(), hintHeightMap_.size());
    for (std::size_t i = 0; i < n; ++i) heightMap_[i].Set(hintHeightMap_[i].X, hintHeightMap_[i].Y);
  }
  change_ = false;
}

void ImageAtlas::Dispose() {
  // Dropped before Reset, which would otherwise list the hint rectangles in the grid again.
  hintRegions_.clear();
  // Must precede Reset and the page's disposal, as both would take the pixels away. Pictures of a
  // loaded atlas share the page's texture and get no copies.
  if (type_ == Types::Create) AtlasToImages();
  Reset();
  if (imgAtlas_) imgAtlas_->Dispose();
  imgAtlas_.reset();
  type_ = Types::Create;
}

// Statistics and the PNG.

void ImageAtlas::GetAtlasInfo(int32_t& totalPixels, int32_t& usedPixels, int32_t& fragmentPixels, int32_t& totalImages,
                              int32_t& atlasImages) const {
  totalPixels = width_ * height_;
  usedPixels = fragmentPixels = atlasImages = 0;
  // Includes pictures that found no place; atlasImages counts the placed ones.
  totalImages = static_cast<int32_t>(order_.size());
  for (const auto& r : order_) {
    if (!r->Valid) continue;
    usedPixels += r->Width * r->Height;
    ++atlasImages;
  }
  // Holes count with their full area. Margins and untouched space appear in neither sum, so used
  // and fragment pixels need not add up to the total.
  for (const auto& s : spaces_) fragmentPixels += s->Width * s->Height;
}

ByteArray ImageAtlas::GetPng(bool trim) {
  const auto atlas = imgAtlas_ ? imgAtlas_->GetTexture2D() : nullptr;
  if (!atlas) return ByteArray();
  if (trim) {
    try {
      int32_t right = 0, bottom = 0;
      for (const auto& r : order_) {
        if (!r->Valid) continue;
        // The lower bound is the largest edge so far, so this is a capped maximum: edges at 40 and
        // then 25 leave 40.
        right = static_cast<int32_t>(
            std::clamp<int64_t>(static_cast<int64_t>(r->X) + r->Width, right, atlas->TextureWidth()));
        bottom = static_cast<int32_t>(
            std::clamp<int64_t>(static_cast<int64_t>(r->Y) + r->Height, bottom, atlas->TextureHeight()));
      }
      const Array<EngineColor> pixels = imgAtlas_->GetPixels(0, 0, right, bottom, Array<EngineColor>(), 0);
      std::shared_ptr<Image> cut = Image::CreateImage(right, bottom, Image::Format::ARGB32, Image::Filter::Point);
      // Runs on leaving the block, so the cut picture is also disposed when encoding throws.
      ScopeExit disposeCut{[&cut] { cut->Dispose(); }};
      cut->SetPixels(0, 0, right, bottom, pixels, 0);
      return util::StageUtil::EncodeToPNG(cut->GetTexture2D());
    } catch (const std::exception& e) {
      // After a failure the untrimmed page is encoded below instead.
      util::Log::Info(String(u"ImageAtlas.GetPng : ") + String::FromUtf8(e.what()));
    }
  }
  return util::StageUtil::EncodeToPNG(atlas);
}

std::vector<std::shared_ptr<Image>>& ImageAtlas::SortForAtlas(std::vector<std::shared_ptr<Image>>& images) {
  std::vector<int32_t> keys(images.size(), 0);
  for (std::size_t i = 0; i < images.size(); ++i) {
    const auto& p = images[i];
    // Empty entries and pictures with atlas id -1 keep key 0 and so sink behind those of positive
    // size.
    if (p && p->ImageAtlasId() != -1) keys[i] = SizeKey(p->GetWidth(), p->GetHeight());
  }
  for (std::size_t n = images.size(); n > 1; --n) {
    for (std::size_t i = 0; i + 1 < n; ++i) {
      // Keys and pictures are swapped together so that they stay paired; equal keys keep their
      // order.
      if (keys[i] < keys[i + 1]) {
        std::swap(keys[i], keys[i + 1]);
        std::swap(images[i], images[i + 1]);
      }
    }
  }
  return images;
}

}  // namespace ardel::stage::ui
