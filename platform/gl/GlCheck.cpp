#include "platform/gl/GlCheck.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <string>

#include "framework/io/services/IGraphicsDevice.h"

namespace ardel::platform {

namespace {

const char* ErrorName(GLenum error) {
  switch (error) {
    case GL_INVALID_ENUM: return "invalid enum";
    case GL_INVALID_VALUE: return "invalid value";
    case GL_INVALID_OPERATION: return "invalid operation";
    case GL_INVALID_FRAMEBUFFER_OPERATION: return "invalid framebuffer operation";
    case GL_OUT_OF_MEMORY: return "out of memory";
    default: return "unknown error";
  }
}

}  // namespace

void CheckGl(const char* operation) {
  GLenum first = glGetError();
  if (first == GL_NO_ERROR) return;
  // At most a handful of flags can be pending; a lost context keeps answering one.
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", first);
  throw stage::ui::GraphicsDeviceException(std::string("GL ") + ErrorName(first) + " (" + code + ") in " + operation);
}

void ClearGlErrors() {
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

std::string GlInfoLog(unsigned int object, bool isProgram) {
  GLint length = 0;
  if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  if (length <= 1) return std::string();
  std::string log(static_cast<std::size_t>(length), '\0');
  if (isProgram) glGetProgramInfoLog(object, length, nullptr, log.data());
  else glGetShaderInfoLog(object, length, nullptr, log.data());
  if (std::size_t end = log.find('\0'); end != std::string::npos) log.resize(end);
  return log;
}

}  // namespace ardel::platform
