// Checks for file names that come from data (packaged test data, imported
// records, downloaded packs, server replies) before they reach the file
// system, so that they stay inside the folder of their medium.
//
// A safe name is one path part: not empty, not "." or "..", without "/",
// "\", ":" or a NUL unit. A safe relative path is one or more safe names
// joined by "/"; it may end with one "/" (it then names a folder), but it
// may not begin with "/" or hold an empty part ("a//b").
#pragma once

#include "framework/base/String.h"

namespace ardel::stage::io {

class SafeName {
 public:
  SafeName() = delete;

  static bool IsSafeName(const String& name);
  static bool IsSafeRelativePath(const String& path);

  // The name itself when it is safe; otherwise an ArgumentException naming
  // it (an absent name: ArgumentNullException).
  static const String& CheckName(const String& name);
  static const String& CheckRelativePath(const String& path);
};

}  // namespace ardel::stage::io
