// GL error checks: a GL error after an operation becomes a GraphicsDeviceException.
#pragma once

#include <initializer_list>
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

// Compiles and links a program from vertex and fragment source, binding
// `attributes` to locations 0, 1, ... before the link. Fails with
// GraphicsDeviceException naming `name` and carrying GL's log; nothing is
// left behind then.
unsigned int GlBuildProgram(const std::string& name, const char* vertex, const char* fragment,
                            std::initializer_list<const char*> attributes = {});

}  // namespace ardel::platform
