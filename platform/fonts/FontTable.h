// Our table from the data names of fonts ("Fonts/default", "Fonts/default-ja",
// ...) to the font files of the system's Debian font packages. Each name
// lists a fallback chain of faces: a character is drawn with the first face of
// the chain that has it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ardel::platform::fonts {

struct FaceFile {
  std::string regular;  // path of the plain face
  std::string bold;     // path of a bold face (empty: bold is synthesised)
};

// The faces named by `dataName` in fallback order; empty when the name is not
// in the table. Files that are not installed are left out.
std::vector<FaceFile> FacesFor(std::string_view dataName);

}  // namespace ardel::platform::fonts
