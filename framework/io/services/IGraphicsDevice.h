// The host's GPU side as the framework sees it: a drawing surface (the screen)
// that can be cleared and read back, and textures that can be filled, read and
// resized. The framework reaches it only through these interfaces; the
// platform implements them over a real graphics API.
//
// A device and its textures belong to the thread that made the device.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/Exceptions.h"
#include "framework/io/services/RgbaPixels.h"

namespace ardel::stage::ui {

// The graphics device cannot do what was asked: no context of the needed
// kind could be made, or the graphics API refused an operation (out of
// memory, an incomplete render target).
ARDEL_EXCEPTION_KIND(GraphicsDeviceException, NotSupportedException)

// A picture held by the device, RGBA with 8 bits per channel. Row 0 of the
// pixels given to Upload is row 0 of the pixels that ReadPixels answers.
// Once its device is gone, every operation but Width and Height fails with
// InvalidOperationException.
class ITexture {
 public:
  virtual ~ITexture() = default;

  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;

  // Replaces the size and every pixel with those of `pixels`.
  virtual void Upload(const RgbaPixels& pixels) = 0;
  // All pixels, in the order Upload takes them.
  virtual RgbaPixels ReadPixels() const = 0;
  // Gives the texture the new size, its picture scaled to fit.
  virtual void Resize(int32_t width, int32_t height) = 0;
};

class IGraphicsDevice {
 public:
  virtual ~IGraphicsDevice() = default;

  // Size of the drawing surface in pixels.
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;

  // Fills the whole surface with one colour (components 0 to 1).
  virtual void Clear(float red, float green, float blue, float alpha) = 0;
  // The surface's pixels as shown: row 0 is the top of the screen.
  virtual RgbaPixels ReadScreen() = 0;
  // Shows the surface (in a window: the next frame on screen).
  virtual void Present() = 0;

  // A new texture of that size, every pixel transparent black. A size below 1
  // or beyond what the device supports is an argument-out-of-range error.
  virtual std::shared_ptr<ITexture> CreateTexture(int32_t width, int32_t height) = 0;
};

}  // namespace ardel::stage::ui
