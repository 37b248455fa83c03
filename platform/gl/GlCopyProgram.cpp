/*
 * Copies a texture by drawing one oversized triangle with objects built once and reused. The
 * caller binds the framebuffer and sets the viewport first. The draw leaves blending, depth,
 * scissor and culling off, so later drawing must set its own state.
 */
#include "platform/gl/GlCopyProgram.h"

#include <epoxy/gl.h>

#include <string>

#include "framework/io/services/IGraphicsDevice.h"
#include "platform/gl/GlCheck.h"

namespace ardel::platform {

namespace {

// One triangle that covers the viewport, made from the vertex number alone;
// the texture coordinate follows the framebuffer's x and y from 0 to 1.
const char* const kVertexShader = R"(#version 330 core
out vec2 uv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(#version 330 core
uniform sampler2D source;
in vec2 uv;
out vec4 colour;
void main() {
  colour = texture(source, uv);
}
)";

}  // namespace

GlCopyProgram::GlCopyProgram() {
  program_ = GlBuildProgram("copy", kVertexShader, kFragmentShader);
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "source"), 0);
  glUseProgram(0);

  // The core profile refuses a draw with no vertex array bound, even one without attributes.
  glGenVertexArrays(1, &vertexArray_);
  glGenSamplers(1, &sampler_);
  glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A constructor that throws gets no destructor call, so the objects are deleted here.
  try {
    CheckGl("building the copy program");
  } catch (...) {
    glDeleteSamplers(1, &sampler_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
    throw;
  }
}

GlCopyProgram::~GlCopyProgram() {
  glDeleteSamplers(1, &sampler_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteProgram(program_);
}

void GlCopyProgram::Draw(uint32_t texture) {
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glUseProgram(program_);
  glBindVertexArray(vertexArray_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindSampler(0, sampler_);
  // Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), so uv runs from 0 to 1 across the
  // visible square.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // A sampler left on unit 0 would override the filter and wrap of textures drawn there later.
  glBindSampler(0, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace ardel::platform
