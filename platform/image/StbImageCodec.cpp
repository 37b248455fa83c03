#include "platform/image/StbImageCodec.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include <zlib.h>

#include "platform/image/DecodeBudget.h"
#include "platform/image/PngDecoder.h"

namespace {

// The PNG writer's deflate and checksums are zlib's: stb's own deflate took
// a second for a 2048 x 2732 screenshot and a fifth of a minute under the
// thread checker. The stream is freed by the writer with free().
unsigned char* ZlibCompress(unsigned char* data, int length, int* outLength, int quality) {
  uLongf bound = compressBound(static_cast<uLong>(length));
  auto* out = static_cast<unsigned char*>(std::malloc(bound));
  if (!out) return nullptr;
  const int level = quality < 0 ? Z_DEFAULT_COMPRESSION : (quality > 9 ? 9 : quality);
  if (compress2(out, &bound, data, static_cast<uLong>(length), level) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  *outLength = static_cast<int>(bound);
  return out;
}

}  // namespace

// stb, compiled here with only the decoders the codec takes from it (GIF and
// JPEG; PNG goes to libpng), without stdio, with our allocation hooks and
// private (static) symbols. stb_image.h is the copy that the build makes with
// fixes for hostile input (StbImageFixes.cmake); stb_image_write.h is the
// system's, with zlib's deflate.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_GIF
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#define STBI_MAX_DIMENSIONS 16384
#define STBI_MALLOC(size) ardel::platform::DecodeBudgetMalloc(size)
#define STBI_REALLOC(p, size) ardel::platform::DecodeBudgetRealloc(p, size)
#define STBI_FREE(p) ardel::platform::DecodeBudgetFree(p)
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#define STBIW_ZLIB_COMPRESS ZlibCompress
#define STBIW_CRC32(buffer, length) static_cast<unsigned int>(crc32(0, buffer, static_cast<uInt>(length)))
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wtype-limits"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include "stb_image.h"
#include "stb_image_write.h"
#pragma GCC diagnostic pop

namespace ardel::platform {

using stage::ui::ImageFormatException;
using stage::ui::RgbaPixels;

static_assert(STBI_MAX_DIMENSIONS == StbImageCodec::MAX_DIMENSION);

namespace {

[[noreturn]] void DecodeFailed() {
  const char* reason = stbi_failure_reason();
  throw ImageFormatException(std::string("image data could not be decoded: ") + (reason ? reason : "unknown error"));
}

struct StbiFree {
  void operator()(unsigned char* p) const { stbi_image_free(p); }
};

struct StbiwFree {
  void operator()(unsigned char* p) const { STBIW_FREE(p); }
};

[[noreturn]] void WriteFailed(const std::string& path, int error) {
  const std::string message = "cannot write " + path + ": " + std::strerror(error);
  if (error == EACCES || error == EPERM || error == EROFS) throw UnauthorizedAccessException(message);
  throw IOException(message);
}

// A name beside `path` that no other writer of this process uses.
std::string TemporaryNameFor(const std::string& path) {
  static std::atomic<uint32_t> counter{0};
  return path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
}

}  // namespace

ByteArray StbImageCodec::EncodePng(const RgbaPixels& pixels) const {
  pixels.CheckShape();
  if (!WithinPictureLimits(pixels.width, pixels.height)) {
    throw ArgumentOutOfRangeException("picture too large to encode as PNG");
  }
  int length = 0;
  unsigned char* png = stbi_write_png_to_mem(pixels.data.data(), pixels.width * RgbaPixels::BYTES_PER_PIXEL,
                                             pixels.width, pixels.height, RgbaPixels::BYTES_PER_PIXEL, &length);
  if (!png) throw std::bad_alloc();
  std::unique_ptr<unsigned char, StbiwFree> guard(png);
  return ByteArray::FromRange(png, png + length);
}

void StbImageCodec::WritePng(const RgbaPixels& pixels, const String& path) const {
  if (path.IsNull()) throw ArgumentNullException("path is null");
  if (path.Length() == 0) throw ArgumentException("path is empty");
  const ByteArray png = EncodePng(pixels);
  const std::string target = path.ToUtf8();
  const std::string temporary = TemporaryNameFor(target);

  std::FILE* file = std::fopen(temporary.c_str(), "wbx");
  if (!file) WriteFailed(target, errno);
  const std::size_t written = std::fwrite(png.data(), 1, static_cast<std::size_t>(png.Length()), file);
  int error = written == static_cast<std::size_t>(png.Length()) ? 0 : (errno ? errno : EIO);
  if (std::fclose(file) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    std::remove(temporary.c_str());
    WriteFailed(target, error);
  }
}

RgbaPixels StbImageCodec::Decode(const ByteArray& bytes) const {
  if (bytes.IsNull()) throw ArgumentNullException("image data is null");
  const int32_t length = bytes.Length();
  if (length == 0) throw ImageFormatException("image data is empty");
  if (HasPngSignature(bytes)) return DecodePng(bytes);

  // The header alone tells the size; the decoder runs only for a size we accept.
  DecodeBudget budget{std::size_t{1} << 20};
  DecodeBudgetScope scope(&budget);
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) DecodeFailed();
  if (!WithinPictureLimits(w, h)) {
    throw ImageFormatException("image size " + std::to_string(w) + " x " + std::to_string(h) +
                               " is beyond the accepted limits");
  }

  budget.left = DecodeBudgetFor(w, h, length);
  std::unique_ptr<unsigned char, StbiFree> decoded(
      stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, RgbaPixels::BYTES_PER_PIXEL));
  if (!decoded) DecodeFailed();
  if (!WithinPictureLimits(w, h)) throw ImageFormatException("image size changed while decoding");

  RgbaPixels result;
  result.width = w;
  result.height = h;
  const int64_t size = static_cast<int64_t>(w) * h * RgbaPixels::BYTES_PER_PIXEL;
  result.data = ByteArray::FromRange(decoded.get(), decoded.get() + size);
  return result;
}

}  // namespace ardel::platform
