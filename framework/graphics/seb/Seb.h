// A sprite animation: frames drawn as stacks of layers, each layer a track of
// keyed sprite records. This holds the file reader, the packed key and
// rectangle tables, the rectangle queries, the sprite lookup (binary search,
// interpolation, mirroring, the per-layer cache) and the depth groups.
// Drawing (SebDraw*.cpp) draws records, frames, anchored, tiled, stretched
// and three- and nine-part frames and depth groups through a Graphics.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/base/type/Point.h"
#include "framework/base/type/Rect.h"
#include "framework/graphics/seb/SebImageTable.h"
#include "framework/graphics/seb/Sprite.h"

namespace ardel::java::io {
class InputStream;
}

namespace ardel::stage::ui {

class DepthInfo;
class Graphics;
class ResourceManager;
class Image;

class Seb {
 public:
  using Rect = type::Rect;

  // Indices of a sprite record (12 ints).
  static constexpr int32_t SP_FRAME_NO = 0;
  static constexpr int32_t SP_TEX_ID = 1;
  static constexpr int32_t SP_U = 2;
  static constexpr int32_t SP_V = 3;
  static constexpr int32_t SP_W = 4;
  static constexpr int32_t SP_H = 5;
  static constexpr int32_t SP_TRANS_X = 6;
  static constexpr int32_t SP_TRANS_Y = 7;
  static constexpr int32_t SP_REVERS_U = 8;
  static constexpr int32_t SP_REVERS_V = 9;
  static constexpr int32_t SP_BLEND = 10;
  static constexpr int32_t SP_COLOR = 11;
  static constexpr int32_t SP_END = 12;

  // Texture id kinds below 0.
  static constexpr int32_t TEXID_NONE = -1;
  static constexpr int32_t TEXID_FRECT = -2;
  static constexpr int32_t TEXID_RECT = -3;
  static constexpr int32_t TEXID_LINE = -4;
  static constexpr int32_t TEXID_HIDELINE = -8;
  static constexpr int32_t TEXID_HIDERECT = -9;

  // Bytes of a packed key.
  static constexpr int32_t SPBUF_TEX = 0;
  static constexpr int32_t SPBUF_X = 1;
  static constexpr int32_t SPBUF_Y = 2;
  static constexpr int32_t SPBUF_U = 3;
  static constexpr int32_t SPBUF_V = 4;
  static constexpr int32_t SPBUF_W = 5;
  static constexpr int32_t SPBUF_H = 6;
  static constexpr int32_t SPBUF_FLAG = 7;
  static constexpr int32_t SPBUF_END = 8;

  // Values of an extended key.
  static constexpr int32_t SPBUFEX_TEX = 0;
  static constexpr int32_t SPBUFEX_X = 1;
  static constexpr int32_t SPBUFEX_Y = 2;
  static constexpr int32_t SPBUFEX_U = 3;
  static constexpr int32_t SPBUFEX_V = 4;
  static constexpr int32_t SPBUFEX_W = 5;
  static constexpr int32_t SPBUFEX_H = 6;
  static constexpr int32_t SPBUFEX_END = 7;

  // The most extended keys one Seb can address (the index is 16 bits wide:
  // byte 1 of the packed key and the unused byte 6).
  static constexpr int32_t MAX_EXTENDED_KEYS = 65536;
  // The most (layer, frame) pairs a file may ask the reader to measure for
  // its frame rectangles; far beyond any real animation.
  static constexpr int64_t MAX_LAYER_FRAMES = int64_t{1} << 22;
  // Frame numbers from this on show the frame mirrored left to right.
  static constexpr int32_t FLIP_FRAME = 10000;

  // Depth of groups without a marker.
  static inline int32_t defaultDepth_ = 0;
  // Automatic animation of drawn Sebs (driven by the drawing layer).
  static inline bool AutoAnimation = false;
  using DepthDelegate = std::function<float(float x, float y)>;
  static inline DepthDelegate DepthMethod;

  Seb();
  explicit Seb(const ByteArray& data);
  explicit Seb(java::io::InputStream& stream);
  // A copy sharing the source's tables; own name, flips, cache, frame, offset.
  Seb(const Seb& seb);
  Seb& operator=(const Seb&) = delete;
  ~Seb();

  // Discards the current tables and reads a Seb file. The byte form closes
  // its stream afterwards, also on failure.
  void _load(const ByteArray& data);
  void _load(java::io::InputStream& stream);
  void Dispose();

  int32_t GetMaxFrame() const { return maxFrame_; }
  int32_t Length() const { return maxFrame_; }
  int32_t GetLayersNum() const;

  // ---- Rectangles ----
  Rect GetBRect(int32_t frame) const;
  Rect GetBRect() const;
  // The frame's rectangle as x, y, width, height in the thread's shared array.
  const std::array<int16_t, 4>& GetBoundingRect(int32_t frame) const;
  const std::array<int32_t, 4>& GetBoundingRect() const;
  Rect GetPixelRect(int32_t frame) const;
  Rect GetPixelRect();
  // The layer's sprite rectangle at the frame (the layer must show a sprite).
  Rect GetBRect(int32_t frame, int32_t layer);

  // ---- Name, pack, images ----
  void SetName(const String& name) { name_ = name; }
  const String& GetName() const { return name_; }
  String ToString() const;
  int32_t GetHashCode() const;
  ResourceManager* Resource = nullptr;
  ResourceManager* GetManager() const { return Resource; }
  // The owning pack's image table (set by the pack with Resource).
  ISebImageTable* Images = nullptr;
  std::shared_ptr<Image> GetImage(int32_t texId) const;
  void SetClip(int32_t, int32_t, int32_t, int32_t) {}
  const Rect* GetClip() const { return nullptr; }
  void ClearClip() {}

  // ---- Sprite lookup ----
  // The layer's record at the frame, or nullptr when it shows nothing. The
  // record is reused: the next lookup of the layer may overwrite it.
  int32_t* GetSprite(int32_t frameNo, int32_t lineNo);
  int32_t* Get(int32_t frameNo, int32_t lineNo) { return GetSprite(frameNo, lineNo); }
  int32_t* operator()(int32_t frameNo, int32_t lineNo) { return GetSprite(frameNo, lineNo); }
  // Every layer's record, in a reused array (entries may be nullptr).
  const std::vector<int32_t*>& GetSprites(int32_t frameNo);
  const std::vector<Sprite>& Get(int32_t frameNo);
  // The same lookups into the calling thread's arrays (drawing, the reader).
  int32_t* GetSpriteLocal(int32_t frameNo, int32_t lineNo) const;
  const std::vector<int32_t*>& GetSpritesLocal(int32_t frameNo) const;

  void Reverse(int32_t u, int32_t v);
  void SetCacheSize(int32_t size);
  // Whether this Seb reads the same key tables as `other` (a copy does).
  bool SharesTablesWith(const Seb& other) const { return tables_ && tables_ == other.tables_; }
  bool IsFlipHorizontal() const { return (flip_ & 2) != 0; }
  bool IsFlipVertical() const { return (flip_ & 1) != 0; }
  bool Flip() const { return flipPictures_; }
  void SetFlip(bool value) { flipPictures_ = value; }

  static int32_t GetRemoveFlipFrame(int32_t frame) { return frame % FLIP_FRAME; }
  static bool IsFlipFrame(int32_t frame) { return frame > FLIP_FRAME - 1; }
  static int32_t GetFlipFrame(int32_t frame, int32_t flip) { return frame % FLIP_FRAME + (flip & 1) * FLIP_FRAME; }

  int32_t GetCurFrame() const { return currentFrame_; }
  void SetCurFrame(int32_t frame) { currentFrame_ = frame; }
  // Advances the current frame once per common frame of the shell, while
  // automatic animation is off.
  void Frame();
  bool CheckEmpty(int32_t frame);
  int32_t GetPixel(int32_t frame, int32_t layer, int32_t x, int32_t y);
  int32_t GetTextureColor(int32_t frame, int32_t layer);

  // The cache slot's record (slot 0 is the most recently used), or nullptr
  // without a cache; for diagnostics.
  const int32_t* CacheSlot(int32_t slot, int32_t layer) const;

  // ---- Depth groups ----
  const std::vector<std::shared_ptr<DepthInfo>>* GetDepthInfo(int32_t frame, int32_t scale, int32_t defaultDepth,
                                                              int32_t ignoreDepth);
  const std::vector<std::shared_ptr<DepthInfo>>* GetDepthInfo(int32_t frame, int32_t scale, int32_t defaultDepth);
  const std::vector<std::shared_ptr<DepthInfo>>* GetDepthInfo(int32_t frame, int32_t scale);
  static void SetDefaultDepth(int32_t depth) { defaultDepth_ = depth; }

  // ---- Drawing ----
  // How a sprite fills an area larger or smaller than itself.
  enum class WrapModes : int32_t { Repeat = 0, Magnify = 1, Scale = 2, Ratio = 3, Clamp = 4 };
  using ImageTable = std::vector<std::shared_ptr<Image>>;
  using CustomImageTable = std::map<int32_t, std::shared_ptr<Image>>;

  // The core: draws one record (nullptr: nothing) at (x, y) plus offset_ and
  // the record's offset; pictures from `customImages` first, then `img`.
  void Draw(Graphics& g, float x, float y, const ImageTable* img, const CustomImageTable* customImages,
            const int32_t* sp);
  void Draw(Graphics& g, float x, float y, const ImageTable* img, const int32_t* sp) {
    Draw(g, x, y, img, nullptr, sp);
  }
  // Layer `lineNo` (-1: every layer, in order) of the frame as passed.
  void _draw(Graphics& g, float x, float y, const ImageTable* img, const CustomImageTable* customImages, int32_t frame,
             int32_t lineNo);
  void _draw(Graphics& g, float x, float y, const ImageTable* img, int32_t frame, int32_t lineNo) {
    _draw(g, x, y, img, nullptr, frame, lineNo);
  }
  void DrawFrame(Graphics& g, float x, float y, const ImageTable* img, int32_t frame, int32_t lineNo) {
    _draw(g, x, y, img, nullptr, frame, lineNo);
  }
  void DrawFrame(Graphics& g, float x, float y, const ImageTable* img, const CustomImageTable* customImages,
                 int32_t frame, int32_t lineNo) {
    _draw(g, x, y, img, customImages, frame, lineNo);
  }
  // The frame wrapped into the frame count (the mirror offset kept), with
  // the pack's pictures.
  void Draw(Graphics& g, float x, float y, int32_t frame, int32_t layer);
  // The current frame; these register the Seb for automatic animation.
  void Draw(Graphics& g, float x, float y);
  void Draw(Graphics& g, float x, float y, const ImageTable* img, int32_t lineNo);
  void Draw(Graphics& g, float x, float y, const ImageTable* img, const CustomImageTable* customImages, int32_t lineNo);
  // Placed by the anchor (Graphics::ANCHOR_*): for the drawing offset_ is
  // GetAnchorPosition(0, 0, frame, anchor); cleared afterwards.
  void DrawAnchor(Graphics& g, float x, float y, int32_t anchor);
  void DrawAnchor(Graphics& g, float x, float y, int32_t frame, int32_t anchor);
  void DrawAnchor(Graphics& g, float x, float y, int32_t frame, int32_t layer, int32_t anchor);
  std::array<int32_t, 2> GetAnchorPosition(int32_t x, int32_t y, int32_t frame, int32_t anchor) const;
  std::array<float, 2> GetAnchorPositionF(float x, float y, int32_t frame, int32_t anchor) const;
  void SetOffset(float x, float y) { offset_ = {x, y}; }
  void ClearOffset() { offset_ = {0, 0}; }
  // The owning pack's image table, or none without a pack.
  const ImageTable* img() const { return PackImages(); }
  // The picture `texId` of a table: the pack's own table goes through the
  // pack (live custom pictures first); an id past the table is logged.
  std::shared_ptr<Image> GetImage(const ImageTable* imgs, int32_t texId) const;

  // Tiling and stretching; -1 as a width or height is the layer's own. The
  // named layers must show a sprite at the frame (NullReferenceException).
  void DrawRepeat(Graphics& g, float x, float y, float width, float height, int32_t frame) {
    DrawRepeatLayer(g, x, y, width, height, frame, 0);
  }
  void DrawRepeatLayer(Graphics& g, float x, float y, float width, float height, int32_t frame, int32_t layer);
  void DrawRatio(Graphics& g, float x, float y, float widthRatio, float heightRatio, int32_t frame);
  void DrawRatioLayer(Graphics& g, float x, float y, float widthRatio, float heightRatio, int32_t frame, int32_t layer);
  void DrawRect(Graphics& g, float x, float y, float width, float height, int32_t frame, WrapModes horizontalWrap,
                WrapModes verticalWrap) {
    DrawRectLayer(g, x, y, width, height, frame, 0, horizontalWrap, verticalWrap);
  }
  void DrawRectLayer(Graphics& g, float x, float y, float width, float height, int32_t frame, int32_t layer,
                     WrapModes horizontalWrap, WrapModes verticalWrap);
  // Three-part frame across a width from layers headLayer .. +2.
  void DrawHorizontalLayer(Graphics& g, float x, float y, float width, int32_t frame, int32_t headLayer);
  // Three-part frame down a height from layers headLayer .. +2.
  void DrawVerticalLayer(Graphics& g, float x, float y, float height, int32_t frame, int32_t headLayer);
  // Nine-part frame from layers headLayer .. +8 (reading order).
  void DrawRectLayer(Graphics& g, float x, float y, float width, float height, int32_t frame, int32_t headLayer);
  // Three-part frames from frames head .. +2 (all layers of each).
  void DrawHorizontal(Graphics& g, float x, float y, float width, int32_t head);
  void DrawVertical(Graphics& g, float x, float y, float height, int32_t head);
  // Three-part frames whose caps are stretched across the other axis (-1:
  // the middle part's size) and whose middle is tiled along it.
  void DrawHorizontalRect(Graphics& g, float x, float y, float width, float height, int32_t head);
  void DrawVerticalRect(Graphics& g, float x, float y, float width, float height, int32_t head);
  void DrawHorizontalRectLayer(Graphics& g, float x, float y, float width, float height, int32_t frame,
                               int32_t headLayer);
  void DrawVerticalRectLayer(Graphics& g, float x, float y, float width, float height, int32_t frame,
                             int32_t headLayer);
  // Nine-part frame from frames head .. +8 (layer 0 of each).
  void DrawRect(Graphics& g, float x, float y, float width, float height, int32_t head);

  // Depth-sorted drawing: a position's height lifts the drawing, depths come
  // from (x, y); a NaN depth means none given.
  void RenderLayer(Graphics& g, const type::PointF& pos, float depth, int32_t frame, int32_t layer);
  void RenderLayer(Graphics& g, float x, float y, int32_t frame, int32_t layer);
  void RenderLayer(Graphics& g, float x, float y, float depth, int32_t frame, int32_t layer);
  void RenderLayer(Graphics& g, const type::PointF& pos, int32_t frame, int32_t layer);
  void Render(Graphics& g, float x, float y, int32_t frame);
  void Render(Graphics& g, float x, float y, float depth, int32_t frame);
  void Render(Graphics& g, const type::PointF& pos, int32_t frame);
  void Render(Graphics& g, const type::PointF& pos, float depth, int32_t frame);
  // One depth group only.
  void Render(Graphics& g, const type::PointF& pos, float depth, int32_t frame, const DepthInfo& di);
  void RenderAnchor(Graphics& g, const type::PointF& pos, float depth, int32_t frame, int32_t layer, int32_t anchor);
  void RenderAnchor(Graphics& g, const type::PointF& pos, float depth, int32_t frame, int32_t anchor) {
    RenderAnchor(g, pos, depth, frame, -1, anchor);
  }
  // The current frame; registers for automatic animation.
  void RenderAnchor(Graphics& g, const type::PointF& pos, float depth, int32_t anchor);

  // Automatic animation (only while AutoAnimation is on): a Seb drawn in a
  // common frame advances once at the next; one not drawn in the common
  // frame before restarts at frame 0.
  bool PushThisFrameRender();
  static void ThisFrameRenderAnimation();
  static void ResetThisFrameRender();
  bool IsThisFrameRender() const { return isThisFrameRedner_; }

  // Extra offset added to every sprite while drawing.
  std::array<float, 2> offset_{0, 0};

 private:
  // The tables a reader builds; shared by copies, read-only once built.
  struct Tables {
    std::vector<int32_t> layerHeads;
    std::vector<int16_t> spriteFrames;
    std::vector<int8_t> spriteBuffer;
    std::vector<int16_t> spritesBufferEx;
    int64_t boundingRect = 0;
    std::vector<int8_t> boundingRects;
    std::vector<int16_t> boundingRectsEx;
    std::vector<Rect> pixelBoundingRects;
    bool hasPixelRects = false;
  };
  using Record = std::array<int32_t, SP_END>;

  void Read(java::io::InputStream& stream);
  void BuildFrameRects(Tables& t) const;
  void ReadChunks(java::io::InputStream& stream, Tables& t) const;
  Rect UnpackFrameRect(int32_t f) const;
  Rect MirrorFrameRect(Rect r, int32_t frame) const;
  // Rebuilds layer lineNo's sprite at frameNo into `out`; false when the
  // layer shows nothing there.
  // The Seb's flips are passed in: the reader builds unmirrored frames.
  bool Build(int32_t frameNo, int32_t lineNo, int32_t* out, uint8_t flip) const;
  void Unpack(int32_t key, bool mirrored, uint8_t flip, int32_t* out) const;
  const Tables& Table() const;
  void CheckLayer(int32_t lineNo) const;
  std::vector<Record>& Works();

  String name_ = String::Empty();
  int32_t currentFrame_ = 0;
  int32_t maxFrame_ = 0;
  std::shared_ptr<const Tables> tables_;
  uint8_t flip_ = 0;
  bool flipPictures_ = false;
  // The cache: a pool of records, the record of each [slot][layer] position
  // (slots move, records stay), and the whole frame number, mirror offset
  // included, that each pool record was built for (CACHE_FREE: free).
  static constexpr int32_t CACHE_FREE = INT32_MIN;
  int32_t cacheSize_ = 0;
  std::vector<Record> cachePool_;
  std::vector<int32_t> cacheSlots_;
  std::vector<int32_t> cacheKeys_;
  Rect pixelBoundingRect_ = Rect::Null;
  std::vector<std::vector<std::shared_ptr<DepthInfo>>> depthInfoList_;
  std::vector<bool> depthInfoMade_;
  // This Seb's reusable result arrays.
  std::vector<Record> works_;
  std::vector<int32_t*> result_;
  std::vector<Sprite> result2_;
  // Automatic animation.
  bool isThisFrameRedner_ = false;
  int32_t lastRenderFrame_ = INT32_MIN;
  static inline std::vector<Seb*> thisFrameRenderSebs_;
  static inline int32_t thisFrameRenderSebCount_ = 0;
  // The pack's tables for the forms that draw with them.
  const ImageTable* PackImages() const;
  const CustomImageTable* PackCustomImages() const;
  int32_t WrapFrame(int32_t frame) const;
  // Draws with offset_ set for the anchor, and clears it, also on failure.
  void Anchored(Graphics& g, float x, float y, int32_t frame, int32_t layer, int32_t anchor);
  // One cell of a tiling: a filled rectangle or a stretched picture part.
  void Cell(Graphics& g, int32_t tex, int32_t color, float px, float py, float width, float height, float su, float sv,
            float sw, float sh);
};

}  // namespace ardel::stage::ui
