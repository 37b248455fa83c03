/*
 * Turns OpenGL's error flags and shader logs into GraphicsDeviceException, and builds programs
 * from vertex and fragment source. CheckGl reports what is pending after an operation, while
 * ClearGlErrors drops it silently. GlBuildProgram compiles both stages, links them and puts the
 * driver's log from GlInfoLog into the exception when a step fails. The functions call GL
 * directly, so a context must be current on the calling thread.
 */
#include "platform/gl/GlCheck.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <string>

#include "framework/io/services/IGraphicsDevice.h"

namespace ardel::platform {

namespace {

const char* ErrorName(GLenum error) {
  switch (error) {
    case GL_INVALID_ENUM:
      return "invalid enum";
    case GL_INVALID_VALUE:
      return "invalid value";
    case GL_INVALID_OPERATION:
      return "invalid operation";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
      return "invalid framebuffer operation";
    case GL_OUT_OF_MEMORY:
      return "out of memory";
    default:
      return "unknown error";
  }
}

}  // namespace

// Reports the first flag read and drains the others, so that they are not blamed on a later
// operation. GL_INVALID_VALUE reads "GL invalid value (0x0501) in" and the operation.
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
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The length counts the terminating null, so 1 also means an empty log.
  if (length <= 1) return std::string();
  std::string log(static_cast<std::size_t>(length), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, log.data());
  else
    glGetShaderInfoLog(object, length, nullptr, log.data());
  if (std::size_t end = log.find('\0'); end != std::string::npos) log.resize(end);
  return log;
}

namespace {

// The caller owns the returned shader; on failure it is deleted here, after its log is read.
GLuint CompileStage(GLenum kind, const char* source, const std::string& name) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = GlInfoLog(shader, false);
    glDeleteShader(shader);
    throw stage::ui::GraphicsDeviceException(
        "shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + " does not compile: " + log);
  }
  return shader;
}

}  // namespace

unsigned int GlBuildProgram(const std::string& name, const char* vertex, const char* fragment,
                            std::initializer_list<const char*> attributes) {
  GLuint vertexShader = CompileStage(GL_VERTEX_SHADER, vertex, name);
  GLuint fragmentShader = 0;
  try {
    fragmentShader = CompileStage(GL_FRAGMENT_SHADER, fragment, name);
  } catch (...) {
    // The vertex stage has already compiled and would leak if the fragment stage throws.
    glDeleteShader(vertexShader);
    throw;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertexShader);
  glAttachShader(program, fragmentShader);
  GLuint location = 0;
  // Attributes get locations 0, 1, 2 and so on in list order, which the vertex layout must match.
  // Bindings take effect only at linking, so they come first.
  for (const char* attribute : attributes) glBindAttribLocation(program, location++, attribute);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion and go with the program.
  glDeleteShader(vertexShader);
  glDeleteShader(fragmentShader);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = GlInfoLog(program, true);
    glDeleteProgram(program);
    throw stage::ui::GraphicsDeviceException("shader " + name + " does not link: " + log);
  }
  return program;
}

}  // namespace ardel::platform
