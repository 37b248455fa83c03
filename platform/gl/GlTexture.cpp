/*
 * Keeps a picture in a GL texture that can be created transparent, filled from pixels, read back
 * and rescaled. The context is held weakly: the operations reach it through Current, which throws
 * once it is gone, while the destructor then has nothing left to do. Creating and resizing go
 * through the context's scratch framebuffer in the order NewTexture, TargetTexture, draw,
 * UntargetTexture, inside a FramebufferScope that also restores the bindings when something
 * throws. Uploading and reading work on the texture directly. Requested sizes pass CheckSize
 * before storage is allocated for them.
 */
#include "platform/gl/GlTexture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "platform/gl/GlCheck.h"
#include "platform/gl/GlContext.h"
#include "platform/gl/GlCopyProgram.h"

namespace ardel::platform {

using stage::ui::GraphicsDeviceException;
using stage::ui::RgbaPixels;

namespace {

// Restores the framebuffer bindings and the viewport on leaving the scope.
class FramebufferScope {
 public:
  // Needs the context current both here and in the destructor. Draw and read bindings are kept
  // apart because binding GL_FRAMEBUFFER replaces both.
  FramebufferScope() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
  }
  ~FramebufferScope() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  }
  FramebufferScope(const FramebufferScope&) = delete;
  FramebufferScope& operator=(const FramebufferScope&) = delete;

 private:
  GLint draw_ = 0;
  GLint read_ = 0;
  GLint viewport_[4] = {0, 0, 0, 0};
};

// A new texture name with the device's sampling parameters and storage of the
// given size (contents undefined until written).
GLuint NewTexture(int32_t width, int32_t height) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, name);
  // GL's default minifying filter expects mipmaps; with only level 0 defined the texture would be
  // incomplete and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  return name;
}

// Binds `texture` as the only colour target of the scratch framebuffer, with
// a viewport over all of it.
void TargetTexture(GlContext& context, GLuint texture, int32_t width, int32_t height) {
  glBindFramebuffer(GL_FRAMEBUFFER, context.ScratchFramebuffer());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Detached before the throw, since the callers go on to delete the texture.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    throw GraphicsDeviceException("texture cannot be drawn into (incomplete framebuffer)");
  }
  glViewport(0, 0, width, height);
}

// Acts on whichever framebuffer is bound, so it must run before FramebufferScope puts the earlier
// one back.
void UntargetTexture() { glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0); }

}  // namespace

void GlTexture::CheckSize(const GlContext& context, int32_t width, int32_t height) {
  const int32_t largest = std::min(MAX_SIDE, context.MaxTextureSize());
  if (width < 1 || height < 1 || width > largest || height > largest) {
    throw ArgumentOutOfRangeException("texture size " + std::to_string(width) + " x " + std::to_string(height) +
                                      " is outside 1 to " + std::to_string(largest));
  }
}

GlTexture::GlTexture(const std::shared_ptr<GlContext>& context, int32_t width, int32_t height)
    : context_(context), width_(width), height_(height) {
  context->MakeCurrent();
  CheckSize(*context, width, height);
  ClearGlErrors();
  FramebufferScope keep;
  name_ = NewTexture(width, height);
  try {
    TargetTexture(*context, name_, width, height);
    // glClear obeys the scissor box and the colour mask; either could leave part of the new
    // storage undefined.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    UntargetTexture();
    CheckGl("creating a texture");
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the name is freed
    // here.
    glDeleteTextures(1, &name_);
    throw;
  }
}

GlTexture::~GlTexture() {
  std::shared_ptr<GlContext> context = context_.lock();
  if (!context) return;  // the context took its textures with it
  // An exception leaving a destructor would end the program.
  try {
    context->MakeCurrent();
    glDeleteTextures(1, &name_);
  } catch (const stage::ui::GraphicsDeviceException&) {
    // The context cannot be made current any more; it frees the name when it goes.
  }
}

// The returned pointer also keeps the context alive for the rest of the caller's work.
std::shared_ptr<GlContext> GlTexture::Current() const {
  std::shared_ptr<GlContext> context = context_.lock();
  if (!context) throw InvalidOperationException("the texture's graphics device has been destroyed");
  context->MakeCurrent();
  return context;
}

void GlTexture::Upload(const RgbaPixels& pixels) {
  pixels.CheckShape();
  std::shared_ptr<GlContext> context = Current();
  CheckSize(*context, pixels.width, pixels.height);
  ClearGlErrors();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, name_);
  // Rows follow each other without padding. With an alignment of 8, a row of 3 pixels (12 bytes)
  // would be read as 16 and the picture would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (pixels.width == width_ && pixels.height == height_) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
  } else {
    // Another size gets new storage under the same name, so a name already handed out stays valid.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data.data());
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  CheckGl("uploading a texture");
  width_ = pixels.width;
  height_ = pixels.height;
}

RgbaPixels GlTexture::ReadPixels() const {
  std::shared_ptr<GlContext> context = Current();
  RgbaPixels result;
  result.width = width_;
  result.height = height_;
  result.data = ByteArray(width_ * height_ * RgbaPixels::BYTES_PER_PIXEL);  // at most 2^30 by CheckSize
  ClearGlErrors();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, result.data.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  CheckGl("reading a texture");
  return result;
}

void GlTexture::Resize(int32_t width, int32_t height) {
  std::shared_ptr<GlContext> context = Current();
  CheckSize(*context, width, height);
  if (width == width_ && height == height_) return;
  ClearGlErrors();
  FramebufferScope keep;
  // A second texture is needed because GL leaves sampling a texture while drawing into it
  // undefined.
  GLuint resized = NewTexture(width, height);
  try {
    TargetTexture(*context, resized, width, height);
    context->Copier().Draw(name_);
    UntargetTexture();
    CheckGl("resizing a texture");
  } catch (...) {
    glDeleteTextures(1, &resized);
    throw;
  }
  // The old picture is given up only here, so a failure above leaves the object as it was. A name
  // obtained from Name() before this point no longer refers to this texture.
  glDeleteTextures(1, &name_);
  name_ = resized;
  width_ = width;
  height_ = height;
}

}  // namespace ardel::platform
