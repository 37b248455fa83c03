// A packaged game-data file that cannot be used: the error names the file
// where it lies under the asset root and says what is wrong with it (missing,
// cut short, damaged), with the reader's own words after it for a developer.
// The boot shows its message as the load's error information and the program
// ends: it is no saved game to send.
#pragma once

#include <exception>
#include <functional>

#include "framework/base/Exceptions.h"
#include "framework/base/String.h"

namespace ardel::game {

ARDEL_EXCEPTION_KIND(DataFileException, IOException)

// The error for the packaged file `file` ("chips.dat"): missing when `cause`
// is null, else cut short (an end of data) or damaged.
DataFileException DataFileError(const String& file, const std::exception* cause);

// Runs `read`, which reads the packaged file `file`; any failure comes out
// as that file's data error (a data error of a file inside stays as it is).
void ReadingDataFile(const String& file, const std::function<void()>& read);

// The text a player is shown for a failure: a data error's own message,
// else the exception's text form.
String ErrorInformation(const std::exception& e);

}  // namespace ardel::game
