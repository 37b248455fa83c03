#include "platform/gl/GlDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gl/GlCheck.h"
#include "platform/gl/GlTexture.h"

namespace ardel::platform {

using stage::ui::GraphicsDeviceException;
using stage::ui::RgbaPixels;

namespace {

void CheckSurfaceSize(int32_t width, int32_t height) {
  if (width < 1 || height < 1 || width > GlTexture::MAX_SIDE || height > GlTexture::MAX_SIDE) {
    throw ArgumentOutOfRangeException("surface size " + std::to_string(width) + " x " + std::to_string(height) +
                                      " is outside 1 to " + std::to_string(GlTexture::MAX_SIDE));
  }
}

// A colour component as GL stores it in an 8-bit target: clamped to 0..1, NaN as 0.
float Component(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

GlDevice::GlDevice(const GlContextOptions& options) {
  CheckSurfaceSize(options.width, options.height);
  context_ = std::make_shared<GlContext>(options);
  GlTexture::CheckSize(*context_, options.width, options.height);
  width_ = options.width;
  height_ = options.height;

  ClearGlErrors();
  glGenTextures(1, &screenTexture_);
  glBindTexture(GL_TEXTURE_2D, screenTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &screenFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screenTexture_, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  try {
    if (!complete) throw GraphicsDeviceException("drawing surface cannot be made (incomplete framebuffer)");
    CheckGl("creating the drawing surface");
    BindScreen();
    Clear(0, 0, 0, 1);
  } catch (...) {
    glDeleteFramebuffers(1, &screenFramebuffer_);
    glDeleteTextures(1, &screenTexture_);
    throw;
  }
}

GlDevice::~GlDevice() {
  try {
    context_->MakeCurrent();
    glDeleteFramebuffers(1, &screenFramebuffer_);
    glDeleteTextures(1, &screenTexture_);
  } catch (const GraphicsDeviceException&) {
    // The context frees them as it goes.
  }
}

void GlDevice::BindScreen() {
  context_->MakeCurrent();
  glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
  glViewport(0, 0, width_, height_);
}

void GlDevice::Clear(float red, float green, float blue, float alpha) {
  context_->MakeCurrent();
  ClearGlErrors();
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screenFramebuffer_);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(Component(red), Component(green), Component(blue), Component(alpha));
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(bound));
  CheckGl("clearing the screen");
}

RgbaPixels GlDevice::ReadScreen() {
  context_->MakeCurrent();
  ClearGlErrors();
  const int32_t rowBytes = width_ * RgbaPixels::BYTES_PER_PIXEL;
  std::vector<uint8_t> rows(static_cast<std::size_t>(rowBytes) * height_);
  GLint bound = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFramebuffer_);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
  CheckGl("reading the screen");

  // GL gives the bottom row first; the screen's top comes first here.
  RgbaPixels result;
  result.width = width_;
  result.height = height_;
  result.data = ByteArray(rowBytes * height_);
  for (int32_t y = 0; y < height_; ++y) {
    std::memcpy(result.data.data() + static_cast<std::size_t>(y) * rowBytes,
                rows.data() + static_cast<std::size_t>(height_ - 1 - y) * rowBytes, static_cast<std::size_t>(rowBytes));
  }
  return result;
}

void GlDevice::Present() {
  context_->MakeCurrent();
  ClearGlErrors();
  int32_t drawableWidth = 0, drawableHeight = 0;
  context_->DrawableSize(drawableWidth, drawableHeight);
  GLint draw = 0, read = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  if (drawableWidth > 0 && drawableHeight > 0) {
    const bool sameSize = drawableWidth == width_ && drawableHeight == height_;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, drawableWidth, drawableHeight, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
  }
  context_->SwapWindow();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  CheckGl("presenting the screen");
}

std::shared_ptr<stage::ui::ITexture> GlDevice::CreateTexture(int32_t width, int32_t height) {
  return std::make_shared<GlTexture>(context_, width, height);
}

}  // namespace ardel::platform
