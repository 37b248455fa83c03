// The picture decoder (PNG over libpng; GIF and JPEG over stb with the
// project's fixes) on downloaded and packaged files; a decoded picture has the
// shape it says.
#include <vector>

#include "platform/image/StbImageCodec.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/platform/image/ImageBytes.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include "stb_image_write.h"
#pragma GCC diagnostic pop

using ardel::ByteArray;
using ardel::platform::StbImageCodec;
using ardel::stage::ui::RgbaPixels;
using namespace ardel::imagebytes;

namespace {

RgbaPixels Picture(int32_t width, int32_t height) {
  RgbaPixels pixels;
  pixels.width = width;
  pixels.height = height;
  // The product is computed in int32_t, so width and height have to stay small, as they are in the
  // seeds.
  pixels.data = ByteArray(width * height * RgbaPixels::BYTES_PER_PIXEL);
  // The i / 5 term keeps the bytes from repeating every 256: i = 0 gives 0, while i = 256 gives
  // 9472 + 51 = 9523, stored as 51.
  for (int32_t i = 0; i < pixels.data.Length(); ++i) pixels.data[i] = static_cast<uint8_t>(i * 37 + i / 5);
  return pixels;
}

ByteArray Jpeg(int width, int height, int quality) {
  std::vector<uint8_t> rgb(static_cast<std::size_t>(width * height * 3));
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 11);
  std::vector<uint8_t> out;
  // The writer hands over its output in pieces, so each call appends to out, reached through the
  // context pointer. The lambda captures nothing because the library takes a plain function
  // pointer.
  stbi_write_jpg_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &out, width, height, 3, rgb.data(), quality);
  return ByteArray::FromVector(out);
}

ardel::fuzz::Seeds Seeds() {
  const StbImageCodec codec;
  const uint8_t palette[4][3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {12, 34, 56}};
  // JPEG codes blocks of 8 x 8, so 16 x 16 fills its blocks and 9 x 7 leaves partial ones. The
  // progressive JPEG and the GIF come from ImageBytes helpers, since stb_image_write writes
  // neither form.
  return {codec.EncodePng(Picture(1, 1)),
          codec.EncodePng(Picture(5, 3)),
          codec.EncodePng(Picture(17, 9)),
          Jpeg(16, 16, 90),
          Jpeg(9, 7, 20),
          ByteArray::FromVector(ProgressiveJpeg()),
          ByteArray::FromVector(Gif(3, 2, palette, {0, 1, 2, 3, 2, 1}, 3))};
}

void One(const ByteArray& input) {
  const RgbaPixels pixels = StbImageCodec().Decode(input);
  // The length must match exactly, with no spare bytes. The sizes are tested as well, because a 0
  // x 0 picture without data would pass the length test alone.
  ardel::fuzz::Check(pixels.width > 0 && pixels.height > 0 &&
                         pixels.data.Length() == pixels.width * pixels.height * RgbaPixels::BYTES_PER_PIXEL,
                     "a decoded picture has the shape it says");
}

}  // namespace

ARDEL_FUZZ_TARGET(image_decode, Seeds, One);
