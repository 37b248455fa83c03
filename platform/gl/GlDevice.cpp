// The engine entries' GPU face over the GL back end's screen.
#include "platform/gl/GlDevice.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/gl/GlTexture.h"

namespace ardel::platform {

using stage::ui::RgbaPixels;

namespace {

// Runs while backend_ is being initialised, so a bad size throws before a window or context is
// made.
GlContextOptions Checked(const GlContextOptions& options) {
  if (options.width < 1 || options.height < 1 || options.width > GlTexture::MAX_SIDE ||
      options.height > GlTexture::MAX_SIDE) {
    throw ArgumentOutOfRangeException("surface size " + std::to_string(options.width) + " x " +
                                      std::to_string(options.height) + " is outside 1 to " +
                                      std::to_string(GlTexture::MAX_SIDE));
  }
  return options;
}

}  // namespace

GlDevice::GlDevice(const GlContextOptions& options) : backend_(std::make_shared<GlRenderBackend>(Checked(options))) {
  // Sets depth to 1 and stencil to 0 along with the colour, since a new target's are unknown.
  backend_->ClearScreen({0, 0, 0, 1}, true);
}

// The given back end's screen keeps its pixels; nothing is cleared here.
GlDevice::GlDevice(std::shared_ptr<GlRenderBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) throw ArgumentNullException("backend");
}

// Colour only: depth and stencil stay. ClearScreen clamps each component to 0 to 1 and takes NaN
// as 0.
void GlDevice::Clear(float red, float green, float blue, float alpha) {
  backend_->ClearScreen({red, green, blue, alpha}, false);
}

RgbaPixels GlDevice::ReadScreen() {
  const int32_t width = Width(), height = Height();
  // Throws when draws or clears of the screen were left out since its last whole clear; otherwise
  // held work is issued first.
  const std::vector<uint8_t> rows = backend_->ReadScreen();
  const int32_t rowBytes = width * RgbaPixels::BYTES_PER_PIXEL;
  // GL gives the bottom row first; the screen's top comes first here.
  RgbaPixels result;
  result.width = width;
  result.height = height;
  result.data = ByteArray(rowBytes * height);
  // With height 3, y = 0 copies GL's row 2 and y = 2 copies row 0.
  for (int32_t y = 0; y < height; ++y) {
    std::memcpy(result.data.data() + static_cast<std::size_t>(y) * rowBytes,
                rows.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes, static_cast<std::size_t>(rowBytes));
  }
  return result;
}

std::shared_ptr<stage::ui::ITexture> GlDevice::CreateTexture(int32_t width, int32_t height) {
  return std::make_shared<GlTexture>(backend_->Context(), width, height);
}

}  // namespace ardel::platform
