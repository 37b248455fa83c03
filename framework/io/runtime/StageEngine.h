// The engine entries that StageUtil chooses between by engine version: each
// operation whose entry moved between engine versions is here once per
// entry. This build's engine offers every entry; both entries of a pair do
// the same work over the platform's graphics device and picture codec, which
// the application shell hands over at start-up (a StageEngine made with
// them, installed with Install). Without them the operations that need them
// fail with NotSupportedException. Tests install an engine that records which
// entry was taken.
//
// Main thread only, as the graphics device is.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/services/IGraphicsDevice.h"
#include "framework/io/services/IImageCodec.h"

namespace ardel::stage::util {

class StageEngine {
 public:
  StageEngine() = default;
  StageEngine(std::shared_ptr<ui::IGraphicsDevice> device, std::shared_ptr<ui::IImageCodec> codec)
      : device_(std::move(device)), codec_(std::move(codec)) {}
  virtual ~StageEngine() = default;

  // Writes the screen as a PNG file at `path`; the file appears under its
  // name once complete. By the screen-capture module, or the application object.
  virtual void CaptureScreenshotByScreenCapture(const String& path) { CaptureScreen(path); }
  virtual void CaptureScreenshotByApplication(const String& path) { CaptureScreen(path); }

  // The PNG bytes of the texture. By the image-conversion module, or the
  // texture's own encoder.
  virtual ByteArray EncodeToPNGByImageConversion(const std::shared_ptr<ui::ITexture>& tex) { return Encode(tex); }
  virtual ByteArray EncodeToPNGByTexture(const std::shared_ptr<ui::ITexture>& tex) { return Encode(tex); }

  // Fills the texture (size and pixels) from the bytes of a picture file;
  // false, the texture unchanged, when the bytes are no picture the codec can
  // decode. By the image-conversion module, or the texture's own loader.
  virtual bool LoadImageByImageConversion(const std::shared_ptr<ui::ITexture>& tex, const ByteArray& data) {
    return Load(tex, data);
  }
  virtual bool LoadImageByTexture(const std::shared_ptr<ui::ITexture>& tex, const ByteArray& data) {
    return Load(tex, data);
  }

  // Gives the texture the new size. By the re-initialise-to-size call, or
  // the resize call.
  virtual bool ReinitializeTexture(const std::shared_ptr<ui::ITexture>& tex, int32_t width, int32_t height) {
    return Reshape(tex, width, height);
  }
  virtual bool ResizeTexture(const std::shared_ptr<ui::ITexture>& tex, int32_t width, int32_t height) {
    return Reshape(tex, width, height);
  }

  // The engine in force.
  static std::shared_ptr<StageEngine> Current() {
    std::shared_ptr<StageEngine> e = installed_.load();
    if (e) return e;
    static const std::shared_ptr<StageEngine> none = std::make_shared<StageEngine>();
    return none;
  }
  // Installs an engine (absent: back to the built-in one without device and codec).
  static void Install(std::shared_ptr<StageEngine> engine) { installed_.store(std::move(engine)); }

 protected:
  void CaptureScreen(const String& path);
  ByteArray Encode(const std::shared_ptr<ui::ITexture>& tex);
  bool Load(const std::shared_ptr<ui::ITexture>& tex, const ByteArray& data);
  bool Reshape(const std::shared_ptr<ui::ITexture>& tex, int32_t width, int32_t height);

 private:
  ui::IGraphicsDevice& Device();
  ui::IImageCodec& Codec();

  std::shared_ptr<ui::IGraphicsDevice> device_;
  std::shared_ptr<ui::IImageCodec> codec_;
  static inline std::atomic<std::shared_ptr<StageEngine>> installed_;
};

}  // namespace ardel::stage::util
