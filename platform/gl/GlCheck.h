// GL error checks: a GL error after an operation becomes a GraphicsDeviceException.
#pragma once

#include <string>

namespace ardel::platform {

// Fails with GraphicsDeviceException naming `operation` when GL has recorded an
// error since the last check (all pending errors are drained).
void CheckGl(const char* operation);

// Drains pending GL errors without failing (before an operation whose own
// errors are to be told apart).
void ClearGlErrors();

// The info log of a shader (`isProgram` false) or a program object; empty
// when GL wrote none.
std::string GlInfoLog(unsigned int object, bool isProgram);

}  // namespace ardel::platform
