/*
 * Turns one screenshot file into a saved PNG. ProcessCapturePicture reads and deletes the file,
 * decodes it, has FitCapturePicture crop, pad or scale it, then encodes and saves the result
 * through the plugin. Its bool tells whether the shot was usable, not whether the save worked.
 * Fitting may return the same image or a new one, so the release code compares the two.
 */
#include "framework/form/capture/CapturePicture.h"

#include "framework/base/Arith.h"
#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Texture.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/StageUtil.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/io/storage/FileSystem.h"

namespace ardel::stage::form {
namespace {

using ui::Image;
constexpr int32_t OPAQUE_BLACK = static_cast<int32_t>(0xFF000000u);

}  // namespace

std::shared_ptr<Image> FitCapturePicture(const std::shared_ptr<Image>& shot, const CaptureEntry& entry,
                                         const CaptureRect& surface, float scale) {
  if (!shot) throw ArgumentNullException("shot");
  if (!entry.HasSize()) {
    // Without a surface (none is shown) the whole screenshot stands for it.
    const CaptureRect r =
        surface.width > 0 && surface.height > 1 ? surface : CaptureRect{0, 0, shot->Width(), shot->Height()};
    const float s = scale > 0 ? scale : 100.0f;
    // At scale 100 a rectangle of 800 × 600 becomes 800 × 599, taken from 599 source rows, so the
    // pixels are not stretched; at 50 the width doubles to 1600. The 0.1 keeps float error from
    // dropping a pixel.
    const int32_t w = FloatTo<int32_t>(static_cast<float>(r.width) * 100.0f / s + 0.1f);
    const int32_t h = FloatTo<int32_t>(static_cast<float>(r.height) * 100.0f / s - 1.0f + 0.1f);
    shot->Resize(w, h, r.x, r.y, r.width, r.height - 1);
    return shot;
  }
  const int32_t pw = shot->Width(), ph = shot->Height();
  const int32_t rows = CaptureSourceHeight(pw, entry.width, entry.height);
  if (ph >= rows) {
    shot->Resize(entry.width, entry.height, 0, 0, pw, rows);
    return shot;
  }
  std::shared_ptr<Image> padded = Image::CreateImage(pw, rows, Image::Format::ARGB32, Image::Filter::Trilinear);
  padded->Clear(OPAQUE_BLACK);
  padded->SetPixels(0, 0, pw, ph, shot->GetPixels(0, 0, pw, ph, Array<ui::EngineColor>(), 0), 0);
  shot->Dispose();
  padded->Resize(entry.width, entry.height);
  return padded;
}

bool ProcessCapturePicture(const String& temporaryPath, const CaptureEntry& entry, const CaptureRect& surface,
                           bool toTmp, std::vector<String>& saved) {
  std::shared_ptr<io::FileSystem> fs = io::FileSystem::Instance();
  const std::filesystem::path path(temporaryPath.ToUtf8());
  ByteArray bytes = fs->ReadFile(path);
  // Deleted before any check, so an unusable file does not stay behind for the next attempt.
  fs->RemoveFile(path);
  if (bytes.IsNull()) return false;
  const float scale = ui::ApplicationCalls::GetScaleRatio(false);
  std::shared_ptr<Image> shot = Image::Load(bytes, Image::Format::ARGB32, Image::Filter::Trilinear);
  if (!shot) return false;
  std::shared_ptr<Image> picture = shot;
  // If fitting throws, picture is still the shot and is released once.
  ScopeExit release([&] {
    if (picture) picture->Dispose();
    if (shot != picture) shot->Dispose();
  });
  // Both sides must be under 100 to reject the shot: 50 × 200 goes on.
  if (shot->Width() <= 99 && shot->Height() <= 99) return false;
  try {
    picture = FitCapturePicture(shot, entry, surface, scale);
    const String name = CaptureFileName(Config::PID, entry.suffix);
    ByteArray png = util::StageUtil::EncodeToPNG(picture->GetTexture2D());
    const String savedPath = toTmp ? native::ArdelPluginCalls::SaveToTmpCaptureDirectory(png, name)
                                   : native::ArdelPluginCalls::SaveToSd(png, name);
    // A null path adds no entry, yet the answer is still true.
    if (!savedPath.IsNull()) saved.push_back(savedPath);
  } catch (const Exception& e) {
    util::Log::Info(u"FormManagerBase.Capture: the picture is not saved", &e);
  }
  return true;
}

}  // namespace ardel::stage::form
