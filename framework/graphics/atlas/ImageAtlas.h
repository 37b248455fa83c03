// One run-time atlas: a large texture into which small pictures are copied so
// that they draw from one texture. Pictures are placed as they arrive on a
// skyline over a per-column height map, with a grid of 32-pixel cells that
// limits the overlap tests and holes left by removed pictures reused first.
// An atlas can give a picture its own texture back, repack itself, and be
// pre-built from a shipped atlas picture with the hint text saying where each
// picture lies (the hint text is read and written in ImageAtlasHint.cpp).
// Coordinates are integer pixels of the atlas picture, origin top-left.
// Texture work runs on the UI thread; the placement search is not re-entrant.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/ArrayUtil.h"
#include "framework/base/KeptSlots.h"
#include "framework/base/String.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Rectangle.h"
#include "framework/graphics/atlas/AtlasRegion.h"

namespace ardel::stage::ui {

class ImageAtlas {
 public:
  enum class Types : int32_t { Create = 0, Load = 1 };
  using AtlasRegion = ui::AtlasRegion;
  struct HeightPoint {
    int32_t X = 0, Y = 0;
    void Set(int32_t x, int32_t y) { X = x, Y = y; }
    void Set(int32_t y) { Y = y; }
  };
  static constexpr int32_t BSP_WIDTH = 32, BSP_HEIGHT = 32;
  static constexpr int32_t MARGIN = 1;

  // The regions of pictures taken in and their lookup entries are made in
  // kept slots: one slot each (a region with its shared count, or an entry).
  // ReadySpareRegions makes room ahead for `pictures` pictures taken in
  // later (at most MAX_SPARE_REGIONS), so that a picture first packed in a
  // steady frame (a walker's pop-up sheet) allocates nothing for them.
  static constexpr std::size_t MAX_SPARE_REGIONS = 64;
  struct RegionTag;
  using RegionSlots = KeptSlots<RegionTag, 128, 2 * MAX_SPARE_REGIONS>;
  static void ReadySpareRegions(std::size_t pictures);

  // A new empty atlas of type Create: sizes raised to powers of two, a
  // cleared texture unless the manager is loading pre-built atlases.
  static std::shared_ptr<ImageAtlas> CreateImageAtlas(int32_t id, int32_t width, int32_t height, Image::Format format,
                                                      Image::Filter filterMode);
  ~ImageAtlas();

  // Makes this a pre-built atlas over `image` with the hint text.
  void Load(const std::shared_ptr<Image>& image, const String& hint, const Array<String>& excludeFiles);
  // Applies a hint text; a damaged text is logged and leaves no hint regions.
  void SetHint(const String& data) { SetHint(data, Array<String>()); }
  void SetHint(const String& data, const Array<String>& excludeFiles);
  // The current packing as a hint text.
  String GetHint();

  // Takes a picture in (placed or not); a picture already here keeps its region.
  std::shared_ptr<AtlasRegion> ImageToAtlas(const std::shared_ptr<Image>& image);
  // Creates the picture's region and places it; 0 means the picture's own size.
  std::shared_ptr<AtlasRegion> Pack(const std::shared_ptr<Image>& image, int32_t width, int32_t height);
  // Gives the picture its own texture back and takes it out.
  void AtlasToImage(const std::shared_ptr<Image>& image);
  void AtlasToImages();
  // Takes the picture out, leaving a hole.
  void RemoveAtlas(Image* image);
  // A picture served from this pre-built atlas, or none.
  std::shared_ptr<Image> LoadImageFromAtlas(const String& file, const ByteArray& data);
  void Compaction();
  void RaiseHeightMap();
  static std::vector<std::shared_ptr<Image>>& SortForAtlas(std::vector<std::shared_ptr<Image>>& images);
  void Reset();
  void Dispose();
  void Apply();

  const std::shared_ptr<Image>& GetImage() const { return imgAtlas_; }
  ByteArray GetPng(bool trim);
  ByteArray GetPng() { return GetPng(false); }
  void GetAtlasInfo(int32_t& totalPixels, int32_t& usedPixels, int32_t& fragmentPixels, int32_t& totalImages,
                    int32_t& atlasImages) const;
  static bool CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2, int32_t w2,
                           int32_t h2);
  void RegistBSP(const std::shared_ptr<AtlasRegion>& region);
  void UnregistBSP(const std::shared_ptr<AtlasRegion>& region);
  // The cell range of a rectangle (one shared rectangle, overwritten by the next call).
  const graphics::Rectangle& GetBspRect(int32_t x, int32_t y, int32_t width, int32_t height);

  int32_t Id() const { return id_; }
  Types Type() const { return type_; }
  bool IsChanged() const { return change_; }
  bool IsReservedApply() const { return reservedApply_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  Image::Format GetFormat() const { return format_; }
  void SetFilter(Image::Filter filter);
  const std::vector<HeightPoint>& HeightMap() const { return heightMap_; }
  int32_t BspRows() const { return bspRows_; }
  int32_t BspColumns() const { return bspColumns_; }
  // The regions listed over a cell, in the order they were listed (a copy).
  std::vector<std::shared_ptr<AtlasRegion>> BspCell(int32_t row, int32_t column) const;
  const std::vector<std::shared_ptr<AtlasRegion>>& Spaces() const { return spaces_; }
  // The regions in the order their pictures were taken in.
  const std::vector<std::shared_ptr<AtlasRegion>>& Regions() const { return order_; }
  std::shared_ptr<AtlasRegion> RegionOf(const Image* image) const;
  std::size_t HintRegionCount() const { return hintRegions_.size(); }
  std::shared_ptr<AtlasRegion> HintRegion(const String& hintName) const;

 private:
  ImageAtlas(int32_t id, int32_t width, int32_t height, Image::Format format);
  void Place(const std::shared_ptr<AtlasRegion>& region, const std::shared_ptr<Image>& image);
  void CommitPixels(AtlasRegion& region, Image& image);
  void GiveOwnTexture(AtlasRegion& region, Image& image);
  void ResetHeightMap();
  void ClearGrid();
  void SortHeightMap();
  void AddRegion(const std::shared_ptr<AtlasRegion>& region, const Image* image);
  void EraseRegion(const Image* image);
  void ClearRect(int32_t x, int32_t y, int32_t w, int32_t h);
  void UploadOrReserve();
  static String HintName(const String& name, int32_t width, int32_t height);

  int32_t id_;
  int32_t width_, height_;
  Image::Format format_;
  static std::shared_ptr<AtlasRegion> NewRegion();
  using RegionEntryAllocator =
      KeptSlotAllocator<std::pair<const Image* const, std::shared_ptr<AtlasRegion>>, RegionSlots>;
  std::unordered_map<const Image*, std::shared_ptr<AtlasRegion>, std::hash<const Image*>, std::equal_to<const Image*>,
                     RegionEntryAllocator>
      regions_;
  std::vector<std::shared_ptr<AtlasRegion>> order_;
  std::vector<std::shared_ptr<AtlasRegion>> spaces_;
  std::shared_ptr<Image> imgAtlas_;
  std::vector<HeightPoint> heightMap_;
  bool change_ = false;
  bool reservedApply_ = false;
  Types type_ = Types::Create;
  // The grid: each cell's regions are a chain through one list of entries
  // the whole page shares, with room from the start for kCellRoom entries
  // a cell, so that a cell listing more pictures than that takes the room
  // of cells listing fewer. Entries let go of wait on a free chain for the
  // next ones listed.
  struct CellEntry {
    std::shared_ptr<AtlasRegion> region;
    int32_t next = -1;
  };
  struct CellChain {
    int32_t first = -1, last = -1;
  };
  std::size_t CellAt(int32_t row, int32_t column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(bspColumns_) + static_cast<std::size_t>(column);
  }
  CellEntry& Entry(int32_t at) { return cellEntries_[static_cast<std::size_t>(at)]; }
  const CellEntry& Entry(int32_t at) const { return cellEntries_[static_cast<std::size_t>(at)]; }
  void ListInCell(CellChain& cell, const std::shared_ptr<AtlasRegion>& region);
  int32_t bspRows_ = 0, bspColumns_ = 0;
  std::vector<CellChain> cells_;
  std::vector<CellEntry> cellEntries_;
  int32_t freeEntries_ = -1;
  std::unordered_map<String, std::shared_ptr<AtlasRegion>> hintRegions_;
  std::vector<HeightPoint> hintHeightMap_;
  graphics::Rectangle GetBspRect_Result;
  // The room the height map is sorted in, readied for its width.
  util::ArrayUtil::KeyedSortRoom sortRoom_;
};

}  // namespace ardel::stage::ui
