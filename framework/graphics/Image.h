// The drawing layer's picture: a rectangle of pixels held in a texture with
// pixel access, plus what it takes to get that texture when it is needed and
// to drop it when it is not. A picture that knows where its bytes are (file
// bytes kept in memory, or a file of the packaged assets) loads its texture on
// first use and gives it up again after a number of draw passes without a
// draw (the expiry cache), or when the cache's bounds evict it. A picture
// the expiry let go keeps its decoded pixels (not their GPU copy) until it
// is disposed or given new bytes, so that one drawn again now and then (a
// walker's, a passing effect's) is not read and decoded again each time.
//
// Pictures share textures by reference count: a picture that takes over
// another's texture keeps it alive however the other is disposed.
// Texture work runs on the UI thread; callers on other threads wait for it.
// Pixel coordinates count from the top-left corner; textures keep their rows
// from the bottom.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/base/type/EngineColor.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/atlas/AtlasRegion.h"
#include "framework/graphics/services/BalloonServices.h"
#include "framework/io/services/ImageServices.h"

namespace ardel::java::io {
class InputStream;
}

namespace ardel::stage::ui {

class Graphics;
class BlockPicture;
class Offscreen;
class ResourceManager;

class Image : public ImageServices, public std::enable_shared_from_this<Image> {
 public:
  enum class Format : int32_t { Default = -1, ARGB32 = 5, ARGB4444 = 2, RGB24 = 3, RGB565 = 7 };
  enum class Filter : int32_t { Default = -1, Point = 0, Bilinear = 1, Trilinear = 2 };

  static constexpr int32_t ALPHATYPE_OPAQUE = 0;
  static constexpr int32_t ALPHATYPE_ALPHATEST = 1;
  static constexpr int32_t ALPHATYPE_TRANSPARENT = 2;
  static constexpr int32_t ALPHATYPE_OPATRANS = 3;

  // The picture's place in an atlas picture; while Valid its pixels are there.
  using AtlasRegion = ui::AtlasRegion;
  // The result of joining an atlas.
  enum class Result : int32_t { Success = 0, Failure = 1, Over = 2 };

  static inline Format DEFAULT_FORMAT = Format::ARGB32;
  static inline Filter DEFAULT_FILTER = Filter::Point;
  // Milliseconds spent this frame on asynchronous creations (the frame loop resets it).
  static inline std::atomic<int64_t> asyncImageTime_{0};
  // Makes the picture of an asynchronous creation.
  using CreateAsyncMethod = std::function<std::shared_ptr<Image>()>;

  // An empty picture.
  Image();
  // Wraps an existing texture (not in the expiry cache).
  explicit Image(std::shared_ptr<Texture> texture);
  // A created picture of that size whose pixels are the 0xRRGGBB values, row
  // by row from the top-left, opaque. Fewer than width × height values is an
  // argument error, and no picture is made.
  Image(const Array<int32_t>& rgb, int32_t width, int32_t height, Format format, Filter filter);
  // File bytes kept in memory; the size is read from the header, the texture
  // made on first use.
  Image(const ByteArray& src, Format format, Filter filter);
  // A file of the packaged assets (with a ".pal" file replacing a GIF's
  // colour table), loaded on first use; 240 × 240 until then.
  Image(const String& file, Format format, Filter filter);
  Image(const String& file, const String& paletteFile, Format format, Filter filter);
  // An entry of the resource-pack archive held in record `rcId` of record
  // store `rsId`, loaded on first use through the pack's archive cache.
  Image(int32_t rsId, int32_t rcId, const String& file, const String& paletteFile, Format format, Filter filter);
  ~Image() override;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // A created picture of that size (content transparent black), locked
  // against expiry and in the expiry cache.
  static std::shared_ptr<Image> CreateImage(int32_t width, int32_t height, Format format, Filter filter);
  // A picture decoded from file bytes (not in the expiry cache). Bytes the
  // codec cannot decode give a picture without a texture.
  static std::shared_ptr<Image> Load(const ByteArray& data, Format format, Filter filter);
  // An empty picture at once, filled later: a worker waits 50 ms and then
  // while this frame has spent more than 9 ms on such creations, then runs
  // `method` on the UI thread (one creation at a time) and the picture takes
  // over what it made, sharing its texture.
  static std::shared_ptr<Image> CreateAsyncImage(CreateAsyncMethod method);
  // A picture from the rest of a stream's bytes.
  static std::shared_ptr<Image> Load(java::io::InputStream& stream, Format format, Filter filter);
  // A picture from a file of the packaged assets.
  static std::shared_ptr<Image> Load(const String& path, Format format, Filter filter);
  // A texture decoded from file bytes, or none when the codec cannot decode
  // them. Caller on the UI thread.
  static std::shared_ptr<Texture2D> DecodeByteArray(const ByteArray& data, Format format, Filter filter);

  // Header readers (see ImageFile).
  static String GetFileFormat(const ByteArray& data);
  static const Array<int32_t>& GetAreaSize(const ByteArray& data);
  static Array<int32_t> GetPaletteInfo(const ByteArray& data);
  static ByteArray OverwritePaletteData(const ByteArray& image, const ByteArray& palette);
  static ByteArray OverwritePaletteData(const ByteArray& image, const ByteArray& palette, int32_t imageOffset,
                                        int32_t paletteOffset, int32_t colors);
  static int32_t GetAlphaType(const ByteArray& data);
  static String GetOptionFile(const String& file);
  static int32_t GetPowerOf2Value(int32_t value);
  static bool IsAlphaFormat(Format format) { return format != Format::RGB24 && format != Format::RGB565; }
  static Format GetRenderTextureFormat(Format format);

  // Use and the expiry cache.
  void Use();
  void Unuse();
  // Loads the texture when the picture has none; failures are logged, never raised.
  void CheckUse();
  // Lets the picture expire after `validateFrames` passes unused (-1: the
  // common validity), or locks it. A picture with nothing to read it from
  // again (a wrapped texture, one decoded at once) refuses to expire.
  void SetExpiration(bool yes, int32_t validateFrames);
  bool IsExpiration() const { return !lockExpiration_; }
  // The per-pass expiry sweep.
  static void UnuseExpirationImages();
  static void SetSourceImageMaxCount(int32_t max) { sourceImageMaxCount_ = max; }
  static void SetSourceImageMaxPixels(int32_t max) { sourceImageMaxPixels_ = max; }
  static void SetSourceImageValidateFrames(int32_t frames) { sourceImageValidateFrames_ = frames; }
  // The cache in order of loading, and its summed area.
  static std::vector<Image*> SourceImages() { return SourceList(); }
  static int64_t SourceImagePixels() { return sourceImagePixels_; }
  // The pictures decoded from their bytes on use so far: a picture that
  // gave up its decoded pixels too (an explicit Unuse, capacity eviction)
  // and is used again counts again.
  static int64_t SourceLoads() { return sourceLoads_.load(std::memory_order_relaxed); }
  // Every picture alive and not disposed (in no particular order).
  static const std::vector<Image*>& All() { return AllList(); }
  void Release();
  void Dispose();

  // Pixel access, x and y from the top-left corner.
  EngineColor GetPixel(int32_t x, int32_t y);
  EngineColor GetPixelBilinear(float x, float y);
  int32_t GetRGBPixel(int32_t x, int32_t y) { return ColorToRgb(GetPixel(x, y)); }
  int32_t GetARGBPixel(int32_t x, int32_t y) { return ColorToArgb(GetPixel(x, y)); }
  int32_t GetRGBPixelBilinear(float x, float y) { return ColorToRgb(GetPixelBilinear(x, y)); }
  int32_t GetARGBPixelBilinear(float x, float y) { return ColorToArgb(GetPixelBilinear(x, y)); }
  void SetPixel(int32_t x, int32_t y, const EngineColor& color);
  void SetRGBPixel(int32_t x, int32_t y, int32_t color);
  void SetARGBPixel(int32_t x, int32_t y, int32_t color);
  // A w × h block, rows from the top, into `pixels` from `off` (a new array
  // of off + w × h when absent); `pixels` unchanged without a texture.
  Array<EngineColor> GetPixels(int32_t x, int32_t y, int32_t w, int32_t h, Array<EngineColor> pixels, int32_t off);
  Array<int32_t> GetARGBPixels(int32_t x, int32_t y, int32_t w, int32_t h, Array<int32_t> pixels, int32_t off);
  Array<int32_t> GetRGBPixels(int32_t x, int32_t y, int32_t w, int32_t h, Array<int32_t> pixels, int32_t off);
  // The block in texture row order (bottom row first); absent without texture.
  Array<EngineColor> GetNativePixels(int32_t x, int32_t y, int32_t w, int32_t h);
  // Writes a block taken from `pixels` from `off` on, rows from the top, and
  // uploads. Too few values raise an argument error and write nothing.
  void SetPixels(int32_t x, int32_t y, int32_t w, int32_t h, const Array<EngineColor>& pixels, int32_t off);
  void SetARGBPixels(int32_t x, int32_t y, int32_t w, int32_t h, const Array<int32_t>& pixels, int32_t off);
  void SetRGBPixels(int32_t x, int32_t y, int32_t w, int32_t h, const Array<int32_t>& pixels, int32_t off);
  void SetNativePixels(int32_t x, int32_t y, int32_t w, int32_t h, const Array<EngineColor>& pixels);
  void Apply();
  void Clear(int32_t color);
  void Clear(int32_t x, int32_t y, int32_t w, int32_t h, int32_t color);
  void EraseColor(int32_t color);
  void EraseColor(int32_t r, int32_t g, int32_t b, int32_t a);

  // The texture with pixel access; none without a texture. A render texture
  // raises "Texture2D 以外を引数に呼び出されました".
  std::shared_ptr<Texture2D> GetTexture2D() const;
  const std::shared_ptr<Texture>& GetImage() const { return image_; }

  // Accessors.
  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int32_t GetAlpha() const { return alpha_; }
  int32_t GetTransparentColor() const { return transparentColor_; }
  void SetTransparentColor(int32_t color) { transparentColor_ = color; }
  const String& GetName() const { return name_; }
  void SetName(const String& name) { name_ = name; }
  String ImageName() const override { return name_; }
  bool IsDisposed() const { return isDisposed_; }
  bool IsCreateImage() const { return isCreateImage_; }
  int32_t ImageAtlasId() const { return imageAtlasId_; }
  // Moves the picture out of any atlas and into atlas `id` (-1: none);
  // Failure while atlases are disabled or for a picture without a texture.
  Result SetImageAtlasId(int32_t id);
  // The atlas side of joining and leaving: the id alone.
  void JoinAtlasId(int32_t id) { imageAtlasId_ = id; }
  void ForgetAtlasId() { imageAtlasId_ = -1; }
  // The pack folder name, "/" and the name; the name alone without a folder.
  String GetFullName() const;
  void SetResourceFolder(const String& folder) { resourceFolder_ = folder; }
  // Takes a texture as the picture's own with the picture's size (atlases).
  void AdoptTexture(std::shared_ptr<Texture> texture, int32_t width, int32_t height);
  // Rescales a texture with pixel access in place (ImageScaler).
  static void Resize(const std::shared_ptr<Texture2D>& texture, int32_t newWidth, int32_t newHeight, Filter filter);

  // Block-optimised form (BlockPicture.h): reads the option file `data`
  // (absent: nothing) with the pack's picture list `images`; a read error
  // reaches the caller and keeps the tables read before.
  void LoadOptimize(const ByteArray& data, const std::vector<std::shared_ptr<Image>>* images);
  bool HasOptimize() const;
  // The tables, or nullptr when the picture is not block-optimised.
  const BlockPicture* GetOptimize() const { return optimize_.get(); }
  int32_t CheckCount() const { return checkCount_; }
  // Stamps the picture as drawn in the current pass.
  void Touch();
  void SetAlphaType(int32_t type) { alphaType_ = type; }
  int32_t GetAlphaType();
  void SetAlpha(int32_t alpha);
  void SetStandardResolution(int32_t width, int32_t height) { standardWidth_ = width, standardHeight_ = height; }
  int32_t StandardWidth() const { return standardWidth_; }
  int32_t StandardHeight() const { return standardHeight_; }
  int32_t RenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int32_t queue) { renderQueue_ = queue; }
  const std::shared_ptr<AtlasRegion>& GetAtlasRegion() const { return atlasRegion_; }
  void SetAtlasRegion(std::shared_ptr<AtlasRegion> region) { atlasRegion_ = std::move(region); }
  const String& File() const { return file_; }
  const String& PaletteFile() const { return paletteFile_; }
  const ByteArray& Source() const { return src_; }
  // The raw file bytes and ".opt" bytes kept in memory (absent: none).
  void SetSource(const ByteArray& src) {
    src_ = src;
    decoded_.reset();
  }
  const ByteArray& OptionSource() const { return optSrc_; }
  void SetOptionSource(const ByteArray& data) { optSrc_ = data; }
  // The record of the pack archive that holds the file (-1: a packaged asset).
  int32_t RsId() const { return rsId_; }
  int32_t RcId() const { return rcId_; }
  // The resource pack that made the picture, or none.
  ResourceManager* Resource() const { return resource_; }
  void SetResource(ResourceManager* pack) { resource_ = pack; }
  // Listed with the pack's "bin" option.
  bool UseBin() const { return useBin_; }
  void SetUseBin(bool bin) { useBin_ = bin; }
  void SetLockExpiration(bool lock) { lockExpiration_ = lock; }

  // A context drawing into this picture; none without a texture.
  std::shared_ptr<Graphics> GetGraphics();
  void SetFilterMode(Filter filter);
  void SetWrapMode(bool repeat);
  // Resampling to a new size: percent of the whole picture, a size from the
  // whole picture, or a size from a source rectangle. A picture in an atlas
  // raises "アトラス化されています".
  void Resize(int32_t scaleRatio);
  void Resize(int32_t width, int32_t height);
  void Resize(int32_t width, int32_t height, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight);
  void SetTransparentEnabled(bool enabled);
  // Takes over every field of `other` but its atlas region and its own
  // validity, sharing its texture (set last).
  void TakeOver(const Image& other);

  // "[" + name + "] Image".
  String ToString() const;
  bool Equals(const Image* other) const { return other == this; }
  int32_t GetHashCode() const;

  // A text queued to be drawn over the picture when it is drawn on the
  // screen: the text, its position and anchor in the picture's pixels, its
  // ARGB colour and font.
  struct TextRenderTask {
    String Text;
    float X = 0, Y = 0;
    int32_t Anchor = 17;
    int32_t Color = 0;
    ui::Font Font;
  };
  // Appends a task (the slots are kept and reused after a clear).
  void AddTextRenderTask(TextRenderTask task) {
    if (textRenderTasksNum_ == static_cast<int32_t>(textRenderTasks_.size())) NewTextRenderSlot();
    textRenderTasks_[static_cast<size_t>(textRenderTasksNum_++)] = std::move(task);
  }
  // The same, written field by field into the slot, so that a text queued
  // again in a later paint reuses the slot's storage.
  void AddTextRenderTask(const String& text, float x, float y, int32_t anchor, int32_t color, ui::Font font) {
    if (textRenderTasksNum_ == static_cast<int32_t>(textRenderTasks_.size())) NewTextRenderSlot();
    TextRenderTask& slot = textRenderTasks_[static_cast<size_t>(textRenderTasksNum_++)];
    slot.Text = text;
    slot.X = x, slot.Y = y;
    slot.Anchor = anchor;
    slot.Color = color;
    slot.Font = std::move(font);
  }
  // A slot past the last; the list's room is taken for kTextTaskRoom texts
  // with the first, as a picture's paint queues a few at once.
  void NewTextRenderSlot() {
    if (textRenderTasks_.capacity() < kTextTaskRoom) textRenderTasks_.reserve(kTextTaskRoom);
    textRenderTasks_.emplace_back();
  }
  static constexpr size_t kTextTaskRoom = 16;
  // The first TextRenderTasksNum() entries are the queued tasks.
  const std::vector<TextRenderTask>& TextRenderTasks() const { return textRenderTasks_; }
  std::vector<TextRenderTask>& TextRenderTasks() { return textRenderTasks_; }
  int32_t TextRenderTasksNum() const { return textRenderTasksNum_; }
  // Whoever repaints the picture empties the queue first (a layer puts the
  // count back when its paint drew nothing new).
  void ClearTextRenderTasks() { textRenderTasksNum_ = 0; }
  void SetTextRenderTasksNum(int32_t count) {
    textRenderTasksNum_ = std::clamp(count, 0, static_cast<int32_t>(textRenderTasks_.size()));
  }

  // A speech balloon queued likewise: a copy of the balloon, its tail's
  // position in the picture's pixels and the layer it was drawn into (its
  // transform places the replay), or none.
  struct BalloonRenderTask {
    std::shared_ptr<BalloonServices> Balloon;
    float X = 0, Y = 0;
    std::weak_ptr<ui::Offscreen> Offscreen;
  };
  void AddBalloonRenderTask(BalloonRenderTask task) {
    if (balloonRenderTasksNum_ == static_cast<int32_t>(balloonRenderTasks_.size())) balloonRenderTasks_.emplace_back();
    balloonRenderTasks_[static_cast<size_t>(balloonRenderTasksNum_++)] = std::move(task);
  }
  const std::vector<BalloonRenderTask>& BalloonRenderTasks() const { return balloonRenderTasks_; }
  std::vector<BalloonRenderTask>& BalloonRenderTasks() { return balloonRenderTasks_; }
  int32_t BalloonRenderTasksNum() const { return balloonRenderTasksNum_; }
  void ClearBalloonRenderTasks() { balloonRenderTasksNum_ = 0; }
  void SetBalloonRenderTasksNum(int32_t count) {
    balloonRenderTasksNum_ = std::clamp(count, 0, static_cast<int32_t>(balloonRenderTasks_.size()));
  }
  // False keeps the queued balloons from being painted.
  bool IsRenderBalloon() const { return isRenderBalloon_; }
  void SetRenderBalloon(bool render) { isRenderBalloon_ = render; }

  static void DisposeBrightnessImages() {}
  // Called before each further decode after an out-of-memory failure (frees
  // nothing here); Load decodes DECODE_ATTEMPTS times at most.
  static void CopeOutOfMemory(int32_t tryCount, const std::exception* error) { (void)tryCount, (void)error; }
  static constexpr int32_t DECODE_ATTEMPTS = 3;
  static void SetCopeOutOfMemoryEnable(bool enable) { copeOutOfMemoryEnable_ = enable; }
  static bool IsCopeOutOfMemoryEnable() { return copeOutOfMemoryEnable_; }

 private:
  // Joins and leaves AllList() in constant time (the place in it is kept).
  void Register();
  void Unregister();
  void AddToCache();
  void RemoveFromCache();
  static void EvictForCapacity();
  static int32_t ColorToRgb(const EngineColor& c);
  static int32_t ColorToArgb(const EngineColor& c);
  // Texture row of picture row y.
  int32_t Row(int32_t y) const;
  ByteArray ReadSourceBytes() const;
  // Gives up the texture; with `keepDecoded` (the expiry sweep) a texture
  // still as decoded keeps its pixels in decoded_ for the next Use.
  void Unuse(bool keepDecoded);
  // Whether `texture` is the last decode's, unchanged since.
  bool AsDecoded(const Texture2D& texture) const;

  std::shared_ptr<Texture> image_;
  // The decoded texture that the expiry took away, without its GPU copy.
  std::shared_ptr<Texture2D> decoded_;
  // The texture as the last decode made it: a kept one must still be so.
  struct DecodedMark {
    const Texture* texture = nullptr;
    uint64_t revision = 0;
    backend::TextureFilter filter = backend::TextureFilter::Point;
    backend::TextureWrap wrap = backend::TextureWrap::Clamp;
  } decodedMark_;
  String name_ = String::Empty();
  int32_t width_ = 0, height_ = 0;
  Format format_ = Format::Default, requestFormat_ = Format::Default;
  Filter filter_ = Filter::Default, requestFilter_ = Filter::Default;
  ByteArray src_;
  ByteArray optSrc_;
  String file_;
  String paletteFile_;
  int32_t rsId_ = -1, rcId_ = -1;
  ResourceManager* resource_ = nullptr;
  bool useBin_ = false;
  bool lockExpiration_ = false;
  int32_t localSourceImageValidateFrames_ = -1;
  int32_t standardWidth_ = 0, standardHeight_ = 0;
  int32_t checkCount_ = 0;
  int32_t transparentColor_ = 0;
  bool isDisposed_ = false;
  bool isCreateImage_ = false;
  bool inCache_ = false;
  int32_t alpha_ = 255;
  int32_t alphaType_ = -1;
  int32_t renderQueue_ = 0;
  int32_t imageAtlasId_ = -1;
  std::shared_ptr<const BlockPicture> optimize_;
  static inline bool copeOutOfMemoryEnable_ = true;
  static inline std::atomic<int64_t> sourceLoads_{0};
  static std::shared_ptr<Texture2D> DecodeCopingWithMemory(const ByteArray& data, Format format, Filter filter);
  std::shared_ptr<AtlasRegion> atlasRegion_;
  String resourceFolder_;
  // The atlas picture whose pixels this picture reads while its region is Valid.
  Image* AtlasSource(int32_t& dx, int32_t& dy) const;
  std::vector<TextRenderTask> textRenderTasks_;
  int32_t textRenderTasksNum_ = 0;
  std::vector<BalloonRenderTask> balloonRenderTasks_;
  int32_t balloonRenderTasksNum_ = 0;
  bool isRenderBalloon_ = true;

  std::size_t allIndex_ = SIZE_MAX;
  // The live pictures and the cache's source pictures. Never destroyed:
  // pictures held by other statics are destroyed at exit in no set order, and
  // each one leaves these lists then.
  static std::vector<Image*>& AllList() {
    static auto* const list = new std::vector<Image*>();
    return *list;
  }
  static std::vector<Image*>& SourceList() {
    static auto* const list = new std::vector<Image*>();
    return *list;
  }
  static inline int64_t sourceImagePixels_ = 0;
  static inline int32_t sourceImageMaxCount_ = 0;
  static inline int32_t sourceImageMaxPixels_ = 0;
  static inline int32_t sourceImageValidateFrames_ = 0;
};

}  // namespace ardel::stage::ui
