// The capture tool's table: one text per picture, "<width>:<height>" and an
// optional name suffix split at ","; without a size the picture is the
// surface's own rectangle. Also the default tables by screen size and the
// arithmetic that fits a screenshot to a target size.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::form {

struct CaptureEntry {
  // 0: the surface's own rectangle.
  int32_t width = 0;
  int32_t height = 0;
  // Absent when the entry has none.
  String suffix;

  bool HasSize() const { return width != 0; }

  // Parses one entry (trimmed, parts trimmed). A size part that is not two
  // positive decimal integers split at ":" is a FormatException.
  static CaptureEntry Parse(const String& text);
};

// The table for a screen of that size when the caller gives none.
Array<String> DefaultCaptureTable(int32_t screenWidth, int32_t screenHeight, bool landscapeGame);

// The screenshot rows that make a picture of width × height from a
// screenshot `pictureWidth` wide.
int32_t CaptureSourceHeight(int32_t pictureWidth, int32_t width, int32_t height);

// "{date}_gm" + the product number in at least three digits + the suffix +
// ".png"; the plugin fills in "{date}".
String CaptureFileName(int32_t pid, const String& suffix);

// "temporary_screenshot" + count + ".png".
String CaptureTemporaryName(int32_t count);

}  // namespace ardel::stage::form
