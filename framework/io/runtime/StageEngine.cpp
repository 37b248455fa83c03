/*
 * Does the work shared by the paired engine entries: screen capture, PNG encoding, picture loading
 * and resizing. The helpers check their arguments, then fetch the device or codec through
 * accessors that throw when none is installed. Pixels pass between the two as plain buffers.
 */
#include "framework/io/runtime/StageEngine.h"

#include "framework/base/Exceptions.h"

namespace ardel::stage::util {
namespace {

ui::ITexture& Texture(const std::shared_ptr<ui::ITexture>& tex) {
  if (!tex) throw ArgumentNullException("the texture is absent");
  return *tex;
}

}  // namespace

ui::IGraphicsDevice& StageEngine::Device() {
  if (!device_) throw NotSupportedException("no graphics device is installed");
  return *device_;
}

ui::IImageCodec& StageEngine::Codec() {
  if (!codec_) throw NotSupportedException("no picture codec is installed");
  return *codec_;
}

void StageEngine::CaptureScreen(const String& path) {
  if (path.IsNullOrEmpty()) throw ArgumentException("the screenshot path is empty");
  // Fetched before the screen is read, so a missing codec fails before the device does any work.
  ui::IImageCodec& codec = Codec();
  codec.WritePng(Device().ReadScreen(), path);
}

ByteArray StageEngine::Encode(const std::shared_ptr<ui::ITexture>& tex) {
  ui::ITexture& texture = Texture(tex);
  return Codec().EncodePng(texture.ReadPixels());
}

bool StageEngine::Load(const std::shared_ptr<ui::ITexture>& tex, const ByteArray& data) {
  ui::ITexture& texture = Texture(tex);
  if (data.IsNull()) throw ArgumentNullException("the picture bytes are absent");
  ui::RgbaPixels pixels;
  // Only a format failure becomes false; other exceptions pass through. Upload stands outside the
  // try, so its failures are never taken for a bad picture.
  try {
    pixels = Codec().Decode(data);
  } catch (const ui::ImageFormatException&) {
    return false;
  }
  texture.Upload(pixels);
  return true;
}

bool StageEngine::Reshape(const std::shared_ptr<ui::ITexture>& tex, int32_t width, int32_t height) {
  Texture(tex).Resize(width, height);
  return true;
}

}  // namespace ardel::stage::util
