// Pictures: construction, loading on first use, the expiry cache with its
// sweep and capacity eviction, release and disposal.
#include "framework/graphics/Image.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <new>

#include "framework/base/Arith.h"
#include "framework/base/Exceptions.h"
#include "framework/base/IdentityHash.h"
#include "framework/base/JSystem.h"
#include "framework/base/JThread.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageFile.h"
#include "framework/graphics/atlas/ImageAtlas.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/StageUtil.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/storage/Storage.h"

namespace ardel::stage::ui {

namespace {

// Default and ARGB32 both end in the last branch, so callers that want another meaning for Default
// must replace it before they call.
TextureFormat ToTextureFormat(Image::Format f) {
  switch (f) {
    case Image::Format::ARGB4444:
      return TextureFormat::ARGB4444;
    case Image::Format::RGB24:
      return TextureFormat::RGB24;
    case Image::Format::RGB565:
      return TextureFormat::RGB565;
    default:
      return TextureFormat::ARGB32;
  }
}

backend::TextureFilter ToTextureFilter(Image::Filter f) {
  return f == Image::Filter::Point ? backend::TextureFilter::Point : backend::TextureFilter::Bilinear;
}

// The clock of the cache. A picture's age is this counter minus its checkCount_, so ages are
// counted in steps of the counter, not in milliseconds.
int32_t Now() { return Config::checkCount_; }

void LogLine(const String& text) {
  if (Config::PRINT) util::Log::Print(text);
}

}  // namespace

// Construction.

void Image::Register() {
  // allIndex_ is the picture's position in AllList, and SIZE_MAX means that it is not listed,
  // which makes repeated calls harmless.
  if (allIndex_ != SIZE_MAX) return;
  allIndex_ = AllList().size();
  AllList().push_back(this);
}

// Fills the gap with the last entry instead of shifting the list: removing A from A, B, C leaves
// C, B, and C's index becomes 0. The own index is cleared last, because this picture may itself be
// the last entry.
void Image::Unregister() {
  if (allIndex_ == SIZE_MAX) return;
  Image* last = AllList().back();
  AllList()[allIndex_] = last;
  last->allIndex_ = allIndex_;
  AllList().pop_back();
  allIndex_ = SIZE_MAX;
}

Image::Image() { Register(); }

// Wraps a finished texture. The picture has no source to load from and does not enter the cache; a
// null texture leaves it empty.
Image::Image(std::shared_ptr<Texture> texture) : image_(std::move(texture)) {
  if (image_) {
    width_ = image_->TextureWidth();
    height_ = image_->TextureHeight();
    if (Config::COUNT_ENABLE) Config::createImageArea_ += width_ * height_;
  }
  Register();
}

Image::Image(const Array<int32_t>& rgb, int32_t width, int32_t height, Format format, Filter filter) {
  // The checks come before Register: a constructor that throws runs no destructor, so a picture
  // already listed would leave a dangling pointer in AllList.
  if (rgb.IsNull()) throw ArgumentNullException("rgb");
  if (width < 1 || height < 1) throw ArgumentOutOfRangeException("picture size must be positive");
  // Multiplied in 64 bits, since width times height can exceed the int32_t range.
  if (static_cast<int64_t>(rgb.Length()) < static_cast<int64_t>(width) * height) {
    throw ArgumentException("too few colour values for the picture size");
  }
  const Format f = format == Format::Default ? Format::RGB24 : format;
  auto texture = std::make_shared<Texture2D>(width, height, ToTextureFormat(f));
  texture->SetFilter(ToTextureFilter(filter == Filter::Default ? DEFAULT_FILTER : filter));
  image_ = texture;
  width_ = width;
  height_ = height;
  format_ = f;
  // Marks content that cannot be read again from a source: EvictForCapacity passes over such
  // pictures, and the sweep disposes them instead of unloading them. The lock keeps the sweep away
  // until SetExpiration(true).
  isCreateImage_ = true;
  lockExpiration_ = true;
  checkCount_ = Now();
  Register();
  AddToCache();
  SetRGBPixels(0, 0, width, height, rgb, 0);
}

// Reads only the size from the header; the pixels are decoded by the first Use.
Image::Image(const ByteArray& src, Format format, Filter filter) : requestFormat_(format), requestFilter_(filter) {
  src_ = src;
  const Array<int32_t>& size = ImageFile::GetAreaSize(src);
  width_ = size[0];
  height_ = size[1];
  Register();
}

Image::Image(const String& file, Format format, Filter filter) : Image(file, String(), format, filter) {}

// The 240 by 240 size is provisional until Use has decoded the file and stored the real one.
Image::Image(const String& file, const String& paletteFile, Format format, Filter filter)
    : width_(240),
      height_(240),
      requestFormat_(format),
      requestFilter_(filter),
      file_(file),
      paletteFile_(paletteFile) {
  Register();
}

// With an rsId other than -1, ReadSourceBytes takes file and paletteFile as entries of a pack
// archive rather than as paths in storage.
Image::Image(int32_t rsId, int32_t rcId, const String& file, const String& paletteFile, Format format, Filter filter)
    : Image(file, paletteFile, format, filter) {
  rsId_ = rsId;
  rcId_ = rcId;
}

// AllList and the cache list hold plain pointers, so the picture must leave both before its memory
// goes.
Image::~Image() {
  if (atlasRegion_ && atlasRegion_->Atlas) atlasRegion_->Atlas->RemoveAtlas(this);
  RemoveFromCache();
  Unregister();
}

// The texture and its picture are made on the UI thread. The lambda captures the arguments by
// reference, so it has to finish before this method returns.
std::shared_ptr<Image> Image::CreateImage(int32_t width, int32_t height, Format format, Filter filter) {
  return UiThread::RunOnUiThread(
      [&]() -> std::shared_ptr<Image> {
        const Format f = format == Format::Default ? Format::RGB24 : format;
        auto texture = std::make_shared<Texture2D>(width, height, ToTextureFormat(f));
        texture->SetFilter(ToTextureFilter(filter == Filter::Default ? DEFAULT_FILTER : filter));
        auto image = std::make_shared<Image>(texture);
        image->format_ = f;
        image->isCreateImage_ = true;
        image->lockExpiration_ = true;
        image->checkCount_ = Now();
        image->AddToCache();
        return image;
      },
      true);
}

std::shared_ptr<Texture2D> Image::DecodeByteArray(const ByteArray& data, Format format, Filter filter) {
  if (data.IsNull()) return nullptr;
  // Default means DEFAULT_FORMAT for decoded data, whereas created pictures take RGB24.
  const Format f = format == Format::Default ? DEFAULT_FORMAT : format;
  const Filter fl = filter == Filter::Default ? DEFAULT_FILTER : filter;
  // The 1 by 1 size is only a start; Use reads the final size from the texture after decoding.
  auto texture = std::make_shared<Texture2D>(1, 1, ToTextureFormat(f));
  texture->SetFilter(ToTextureFilter(fl));
  texture->SetWrap(backend::TextureWrap::Clamp);
  // A decoder failure leaves no texture: the picture then draws nothing.
  if (!util::StageUtil::LoadImage(texture, data)) return nullptr;
  return texture;
}

// Retries only when memory runs out, calling CopeOutOfMemory between attempts. If DECODE_ATTEMPTS
// were 3, it would be called after the first two failures and the third would reach the caller.
std::shared_ptr<Texture2D> Image::DecodeCopingWithMemory(const ByteArray& data, Format format, Filter filter) {
  for (int32_t tryCount = 0;; ++tryCount) {
    try {
      return DecodeByteArray(data, format, filter);
    } catch (const std::bad_alloc& e) {
      if (tryCount + 1 >= DECODE_ATTEMPTS) throw;
      CopeOutOfMemory(tryCount, &e);
    }
  }
}

std::shared_ptr<Image> Image::Load(const ByteArray& data, Format format, Filter filter) {
  return UiThread::RunOnUiThread(
      [&]() -> std::shared_ptr<Image> {
        auto image = std::make_shared<Image>(DecodeCopingWithMemory(data, format, filter));
        const int32_t alphaType = ImageFile::GetAlphaType(data);
        // -1 means that no alpha type was determined, so the picture's own value stays.
        if (alphaType != -1) image->alphaType_ = alphaType;
        return image;
      },
      true);
}

// Returns an empty picture at once and fills it later through TakeOver. The worker shares
// ownership, so the picture survives even if the caller drops it; if method is empty or returns
// null, it stays empty.
std::shared_ptr<Image> Image::CreateAsyncImage(CreateAsyncMethod method) {
  auto picture = std::make_shared<Image>();
  static std::mutex asyncImageLock;
  auto worker = std::make_shared<java::lang::JThread>([picture, method = std::move(method)] {
    // The wait on asyncImageTime_ comes before the lock, so several workers may pass it together
    // and then take turns. One that adds 12 ms at the end holds back those still waiting until the
    // value is down to 9 or less.
    java::lang::JThread::Sleep(50);
    while (asyncImageTime_.load() > 9) java::lang::JThread::Sleep(10);
    std::lock_guard<std::mutex> hold(asyncImageLock);
    const int64_t start = java::lang::JSystem::CurrentTimeMillis();
    UiThread::RunOnUiThread(
        [&] {
          if (std::shared_ptr<Image> made = method ? method() : nullptr) picture->TakeOver(*made);
        },
        true);
    // Includes the time spent waiting for the UI thread, not just the work of method.
    const int64_t elapsed = java::lang::JSystem::CurrentTimeMillis() - start;
    if (elapsed > 0) asyncImageTime_ += elapsed;
  });
  worker->Start();
  return picture;
}

std::shared_ptr<Image> Image::Load(java::io::InputStream& stream, Format format, Filter filter) {
  return Load(util::StreamUtil::Read(stream), format, filter);
}

std::shared_ptr<Image> Image::Load(const String& path, Format format, Filter filter) {
  return Load(io::Storage::Read(3, false, path), format, filter);
}

// Header readers.

String Image::GetFileFormat(const ByteArray& data) { return ImageFile::GetFileFormat(data); }
const Array<int32_t>& Image::GetAreaSize(const ByteArray& data) { return ImageFile::GetAreaSize(data); }
Array<int32_t> Image::GetPaletteInfo(const ByteArray& data) { return ImageFile::GetPaletteInfo(data); }
ByteArray Image::OverwritePaletteData(const ByteArray& image, const ByteArray& palette) {
  return ImageFile::OverwritePaletteData(image, palette);
}
ByteArray Image::OverwritePaletteData(const ByteArray& image, const ByteArray& palette, int32_t imageOffset,
                                      int32_t paletteOffset, int32_t colors) {
  return ImageFile::OverwritePaletteData(image, palette, imageOffset, paletteOffset, colors);
}
int32_t Image::GetAlphaType(const ByteArray& data) { return ImageFile::GetAlphaType(data); }
String Image::GetOptionFile(const String& file) { return ImageFile::GetOptionFile(file); }
int32_t Image::GetPowerOf2Value(int32_t value) { return ImageFile::GetPowerOf2Value(value); }

// Only the two 16-bit formats are kept; RGB24 and Default become ARGB32.
Image::Format Image::GetRenderTextureFormat(Format format) {
  if (format == Format::ARGB4444 || format == Format::RGB565) return format;
  return Format::ARGB32;
}

// The expiry cache.

void Image::AddToCache() {
  // Entries are appended, so the most recently added picture is last, and EvictForCapacity relies
  // on that to spare it. The size must be set before this call, because it goes into the pixel
  // total.
  if (inCache_) return;
  inCache_ = true;
  SourceList().push_back(this);
  sourceImagePixels_ += static_cast<int64_t>(width_) * height_;
}

void Image::RemoveFromCache() {
  if (!inCache_) return;
  inCache_ = false;
  // Erases in place to keep the order of entries, unlike the swap in Unregister.
  SourceList().erase(std::remove(SourceList().begin(), SourceList().end(), this), SourceList().end());
  sourceImagePixels_ -= static_cast<int64_t>(width_) * height_;
}

// Bytes held in memory win over a file, and a pack entry over storage. A null result means that
// there was nothing to read; a missing palette alone is no failure.
ByteArray Image::ReadSourceBytes() const {
  if (!src_.IsNull()) return src_;
  if (file_.IsNull()) return ByteArray();
  if (rsId_ != -1) {
    // An entry of a pack archive kept in a record, opened once per drawing pass.
    std::shared_ptr<util::JarInflater> jar = ResourcePack::OpenJarCache(rsId_, rcId_);
    ByteArray bytes = jar->GetData(file_);
    if (!bytes.IsNull() && !paletteFile_.IsNullOrEmpty()) {
      ByteArray palette = jar->GetData(paletteFile_);
      if (!palette.IsNull()) ImageFile::OverwritePaletteData(bytes, palette);
    }
    return bytes;
  }
  ByteArray bytes = io::Storage::Read(3, false, file_);
  if (!bytes.IsNull() && !paletteFile_.IsNull()) {
    ByteArray palette = io::Storage::Read(3, false, paletteFile_);
    if (!palette.IsNull()) ImageFile::OverwritePaletteData(bytes, palette);
  }
  return bytes;
}

// Does nothing if a texture is present or there is no source. Otherwise it takes the pixels kept
// by Unuse(true) if they are unchanged, or else reads and decodes the source. A failure leaves
// image_ null, so a later call tries again.
void Image::Use() {
  if (image_ || (src_.IsNull() && file_.IsNull())) return;
  UiThread::RunOnUiThread(
      [this] {
        // Checked again on the UI thread, because another call may have loaded the picture in the
        // meantime.
        if (image_) return;
        std::shared_ptr<Texture2D> texture = std::move(decoded_);
        if (texture && !AsDecoded(*texture)) texture.reset();  // changed since through a holder
        if (!texture) {
          const ByteArray bytes = ReadSourceBytes();
          if (bytes.IsNull()) {
            String line = String(u"Image.use() 失敗 [") + name_ + u"]";
            if (!file_.IsNull()) line += String(u" file=") + file_;
            LogLine(line);
            return;
          }
          texture = DecodeByteArray(bytes, Format::Default, Filter::Default);
          if (!texture) {
            LogLine(String(u"Image.use() 失敗 [") + name_ + u"] undecodable");
            return;
          }
          sourceLoads_.fetch_add(1, std::memory_order_relaxed);
          if (alphaType_ == -1) {
            const int32_t alphaType = ImageFile::GetAlphaType(bytes);
            if (alphaType != -1) alphaType_ = alphaType;
          }
          // Records the texture as the decoder left it, so that AsDecoded can later tell whether
          // anyone changed it.
          decodedMark_ = {texture.get(), texture->Revision(), texture->Filter(), texture->Wrap()};
        }
        image_ = texture;
        // The size is stored before AddToCache, which counts it, and the cache entry is made
        // before EvictForCapacity, which needs the new total.
        width_ = texture->TextureWidth();
        height_ = texture->TextureHeight();
        checkCount_ = Now();
        AddToCache();
        if (Config::COUNT_ENABLE) Config::createImageArea_ += width_ * height_;
        EvictForCapacity();
        ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
        if (imageAtlasId_ != -1 && atlases.IsEnable()) {
          // Empty when no shared_ptr owns the picture; it then stays out of the atlas and draws
          // from its own texture.
          if (std::shared_ptr<Image> self = weak_from_this().lock()) atlases.ImageToAtlas(imageAtlasId_, self);
        }
      },
      true);
}

void Image::Unuse() { Unuse(false); }

// The mark holds a bare address that is compared and not followed, so it may outlive its texture.
bool Image::AsDecoded(const Texture2D& texture) const {
  return &texture == decodedMark_.texture && texture.Revision() == decodedMark_.revision &&
         texture.Filter() == decodedMark_.filter && texture.Wrap() == decodedMark_.wrap;
}

// Drops the texture but keeps the source, so Use can bring the picture back. A wrapped texture
// without a source is left alone; a created picture loses its content.
void Image::Unuse(bool keepDecoded) {
  if (!image_ || !(isCreateImage_ || !src_.IsNull() || !file_.IsNull())) return;
  UiThread::RunOnUiThread(
      [this, keepDecoded] {
        // The decoded pixels stay only as the file gave them (nobody drew
        // into them, resized or resampled them). Their GPU copy goes: a
        // material still holding the texture makes a new one when it binds.
        if (keepDecoded && !isCreateImage_ && image_.get() == decodedMark_.texture) {
          // The cast holds because the mark's texture is one that Use decoded, which is always a
          // Texture2D.
          auto texture = std::static_pointer_cast<Texture2D>(image_);
          if (AsDecoded(*texture)) {
            texture->ReleaseGpu();
            decoded_ = std::move(texture);
          }
        }
        image_.reset();
        RemoveFromCache();
        ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
        if (imageAtlasId_ != -1 && atlases.IsEnable()) atlases.RemoveAtlas(this);
      },
      true);
}

// Loads before drawing. A picture with a valid atlas region needs no texture of its own, and a
// failed load is at most logged, so that drawing can go on.
void Image::CheckUse() {
  if (image_ || (atlasRegion_ && atlasRegion_->Valid)) return;
  try {
    Use();
  } catch (const Exception& e) {
    if (Config::PRINT) util::Log::Info(u"imageCheckUse", &e);
  } catch (const std::exception& e) {
    if (Config::PRINT) util::Log::Info(u"imageCheckUse", &e);
  }
}

// Resets the age to zero, which postpones the sweep and lowers the eviction score.
void Image::Touch() { checkCount_ = Now(); }

void Image::SetExpiration(bool yes, int32_t validateFrames) {
  // A picture with nothing to read it from again (a wrapped texture, one
  // decoded at once) never expires: the expiry would dispose it for good.
  // A created one expires when asked to (its owner makes it again).
  if (src_.IsNull() && file_.IsNull() && !isCreateImage_) {
    if (yes) return;
    RemoveFromCache();
  }
  lockExpiration_ = !yes;
  // For the sweep, -1 means the common sourceImageValidateFrames_; any other value below 1 means
  // no expiry.
  localSourceImageValidateFrames_ = validateFrames;
}

// Unloads one picture per round until both limits hold; a limit below 1 is off. A single remaining
// picture stays, even if it exceeds the pixel limit by itself.
void Image::EvictForCapacity() {
  for (;;) {
    const std::size_t n = SourceList().size();
    if (n < 2) return;
    const bool overCount = sourceImageMaxCount_ >= 1 && n > static_cast<std::size_t>(sourceImageMaxCount_);
    const bool overPixels = sourceImageMaxPixels_ >= 1 && sourceImagePixels_ > sourceImageMaxPixels_;
    if (!overCount && !overPixels) return;
    // Locked pictures go too (they load again on their next draw); created
    // pictures stay, since their content cannot be loaded again.
    Image* chosen = nullptr;
    int64_t best = 0;
    // Stops before the last entry, the one added most recently, so that a picture just loaded is
    // not thrown out at once.
    for (std::size_t i = 0; i + 1 < n; ++i) {
      Image* candidate = SourceList()[i];
      if (candidate->isCreateImage_) continue;
      // Age raises the score and area lowers it. At age 2, a 200 by 100 picture scores 2000 - 200
      // = 1800 and a 400 by 300 one 2000 - 1200 = 800, so the smaller goes first. Scores can be
      // negative, which is why the first candidate is taken without comparing.
      const int64_t score = (static_cast<int64_t>(Now()) - candidate->checkCount_) * 1000 -
                            static_cast<int64_t>(candidate->width_) * candidate->height_ / 100;
      if (!chosen || score > best) {
        chosen = candidate;
        best = score;
      }
    }
    // Only created pictures and the newest entry are left, so the cache stays above its limit.
    if (!chosen) return;
    if (Config::USE_UNUSE_CHECK && static_cast<int64_t>(Now()) - chosen->checkCount_ == 1) {
      LogLine(String(u"[") + chosen->name_ + u"] use-unuse");
    }
    chosen->Unuse();
    chosen->decoded_.reset();  // the bounds are on memory: nothing of it is kept
    // Unuse returns early for an entry that has no texture, for instance after Release. Removing
    // it here makes the list shorter in each round, so the loop ends.
    chosen->RemoveFromCache();
  }
}

void Image::UnuseExpirationImages() {
  // Runs backward because Dispose and Unuse erase from this same list; the check below covers the
  // case that more than one entry has gone.
  for (std::size_t i = SourceList().size(); i-- > 0;) {
    if (i >= SourceList().size()) continue;
    Image* image = SourceList()[i];
    const int32_t v = image->localSourceImageValidateFrames_ == -1 ? sourceImageValidateFrames_
                                                                   : image->localSourceImageValidateFrames_;
    if (v < 1 || image->lockExpiration_) continue;
    // The limit itself still counts as fresh: with v = 30, a picture touched at 100 stays through
    // 130 and goes at 131.
    if (static_cast<int64_t>(Now()) - image->checkCount_ <= v) continue;
    if (image->isCreateImage_)
      image->Dispose();
    else
      image->Unuse(true);
  }
}

// Drops the texture but leaves the source and the cache entry as they are, so a picture with a
// source can load again.
void Image::Release() {
  if (!image_) return;
  UiThread::RunOnUiThread(
      [this] {
        if (!image_) return;
        // The render texture is released explicitly only if this picture is its sole owner;
        // another holder could still be drawing with it.
        if (image_->GetKind() == Texture::Kind::RenderTexture && image_.use_count() == 1) {
          static_cast<RenderTexture&>(*image_).Release();
        }
        image_.reset();
        decodedMark_ = {};
      },
      true);
}

void Image::Dispose() {
  // Must run before the source fields are cleared, because Unuse tests them to decide whether it
  // may drop the texture. What it leaves, a wrapped texture without a source, is dropped by
  // Release.
  Unuse();
  const bool stillHeld = image_ != nullptr;
  Release();
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  if (imageAtlasId_ != -1 && atlases.IsEnable()) atlases.RemoveAtlas(this);
  // Comes before the size is set to zero, since the pixel total is reduced by width_ times
  // height_.
  RemoveFromCache();
  decoded_.reset();
  src_ = ByteArray();
  optSrc_ = ByteArray();
  file_ = String();
  paletteFile_ = String();
  optimize_.reset();
  if (Config::COUNT_ENABLE && stillHeld) Config::createImageArea_ -= width_ * height_;
  width_ = height_ = 0;
  textRenderTasksNum_ = 0;
  balloonRenderTasksNum_ = 0;
  isDisposed_ = true;
  Unregister();
}

// Other operations.

std::shared_ptr<Texture2D> Image::GetTexture2D() const {
  // Does not load: a picture not yet in use gives null, and a render texture raises the exception.
  if (!image_) return nullptr;
  if (image_->GetKind() != Texture::Kind::Texture2D) {
    throw InvalidOperationException(u"Texture2D 以外を引数に呼び出されました");
  }
  return std::static_pointer_cast<Texture2D>(image_);
}

std::shared_ptr<Graphics> Image::GetGraphics() {
  if (!image_) return nullptr;
  // Requires that a shared_ptr owns the picture; otherwise shared_from_this throws
  // std::bad_weak_ptr.
  std::shared_ptr<Image> self = shared_from_this();
  return UiThread::RunOnUiThread([self] { return std::make_shared<Graphics>(self, nullptr); }, true);
}

// A filter that differs from the one in decodedMark_ makes AsDecoded fail, so the sweep no longer
// keeps the pixels and the next Use decodes the source again. The same goes for the wrap mode
// below.
void Image::SetFilterMode(Filter filter) {
  if (!image_) return;
  UiThread::RunOnUiThread([&] { image_->SetFilter(ToTextureFilter(filter)); }, true);
}

void Image::SetWrapMode(bool repeat) {
  if (!image_) return;
  UiThread::RunOnUiThread([&] { image_->SetWrap(repeat ? backend::TextureWrap::Repeat : backend::TextureWrap::Clamp); },
                          true);
}

// Copies content and settings but not the places in AllList and the cache, which belong to each
// object. Both pictures share the texture afterwards, and destroying the other one does not
// release it.
void Image::TakeOver(const Image& other) {
  name_ = other.name_;
  width_ = other.width_;
  height_ = other.height_;
  format_ = other.format_;
  filter_ = other.filter_;
  src_ = other.src_;
  optSrc_ = other.optSrc_;
  rsId_ = other.rsId_;
  rcId_ = other.rcId_;
  resource_ = other.resource_;
  useBin_ = other.useBin_;
  file_ = other.file_;
  paletteFile_ = other.paletteFile_;
  alpha_ = other.alpha_;
  alphaType_ = other.alphaType_;
  renderQueue_ = other.renderQueue_;
  standardWidth_ = other.standardWidth_;
  standardHeight_ = other.standardHeight_;
  checkCount_ = other.checkCount_;
  requestFormat_ = other.requestFormat_;
  requestFilter_ = other.requestFilter_;
  lockExpiration_ = other.lockExpiration_;
  isCreateImage_ = other.isCreateImage_;
  transparentColor_ = other.transparentColor_;
  imageAtlasId_ = other.imageAtlasId_;
  // Pixels kept from the former source must not come back in a later Use.
  decoded_.reset();
  decodedMark_ = {};
  image_ = other.image_;  // the texture last
}

// Atlases.

Image::Result Image::SetImageAtlasId(int32_t id) {
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  if (!atlases.IsEnable()) return Result::Failure;
  CheckUse();
  const std::shared_ptr<Image> self = weak_from_this().lock();
  // Taken out of the present atlas while imageAtlasId_ still names it; only then is the new id
  // stored.
  if (self) atlases.AtlasToImage(self);
  imageAtlasId_ = id;
  if (id == -1) return Result::Success;
  // The id stays stored despite the failure, so a later successful Use puts the picture into that
  // atlas.
  if (!image_ || !self) return Result::Failure;
  return atlases.ImageToAtlas(id, self);
}

String Image::GetFullName() const {
  if (!resourceFolder_.IsNullOrEmpty()) return resourceFolder_ + u"/" + name_;
  return name_;
}

void Image::AdoptTexture(std::shared_ptr<Texture> texture, int32_t width, int32_t height) {
  decoded_.reset();
  // The mark must go along with the old texture: a new texture could be allocated at the same
  // address and be mistaken for the decoded one.
  decodedMark_ = {};
  image_ = std::move(texture);
  width_ = width;
  height_ = height;
}

// Returns the atlas picture to draw from, or null if this picture must use its own texture. dx and
// dy are written only on success, and the pointer carries no ownership.
Image* Image::AtlasSource(int32_t& dx, int32_t& dy) const {
  if (!atlasRegion_ || !atlasRegion_->Valid || !atlasRegion_->Atlas) return nullptr;
  Image* atlas = atlasRegion_->Atlas->GetImage().get();
  if (!atlas || atlas == this) return nullptr;
  dx = atlasRegion_->X;
  dy = atlasRegion_->Y;
  return atlas;
}

String Image::ToString() const { return String(u"[") + name_ + u"] Image"; }

int32_t Image::GetHashCode() const { return IdentityHash(this); }

}  // namespace ardel::stage::ui
