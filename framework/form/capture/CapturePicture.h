// One picture of a capture run, on the UI thread: the screenshot file read
// back, fitted to the entry's size and saved through the plugin.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "framework/form/capture/CaptureTable.h"

namespace ardel::stage::ui {
class Image;
}

namespace ardel::stage::form {

// The surface rectangle that an entry without a size crops to.
struct CaptureRect {
  int32_t x = 0, y = 0, width = 0, height = 0;
};

// The picture for `entry` made from `shot` (which it may release): without a
// size the surface's rectangle (an empty one: the whole shot) scaled by
// 100 / scale; with one the shot's
// top rows for the target's aspect, scaled to the target. A shot too low for
// that aspect gets opaque black rows below it first.
std::shared_ptr<ui::Image> FitCapturePicture(const std::shared_ptr<ui::Image>& shot, const CaptureEntry& entry,
                                             const CaptureRect& surface, float scale);

// Reads and deletes the screenshot file, fits it and saves it ("{date}" name
// through the plugin, into the temporary capture folder when `toTmp`),
// appending the saved path. False when the screenshot is missing or smaller
// than 100 × 100 (to be taken again); a failure while fitting or saving is
// logged and answers true.
bool ProcessCapturePicture(const String& temporaryPath, const CaptureEntry& entry, const CaptureRect& surface,
                           bool toTmp, std::vector<String>& saved);

}  // namespace ardel::stage::form
