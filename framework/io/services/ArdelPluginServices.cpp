// The off-device saves of screenshots: files under the data folder.
#include "framework/io/services/ArdelPluginServices.h"

#include <ctime>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/services/ToastServices.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/FileSystem.h"
#include "framework/io/storage/SafeName.h"

namespace ardel::stage::native {
namespace {

// Prefers the application's data path and falls back to the data folder when that is null or
// empty. A non-empty result ends in "/", which the folder methods below rely on, since they append
// "pictures" by plain concatenation.
String DataBase() {
  String base = ui::ApplicationCalls::GetDataPath();
  if (base.IsNullOrEmpty()) base = String::FromUtf8(io::DataFolder::Path().generic_string());
  // The emptiness test must come first, because back() on an empty string is undefined.
  if (!base.OrEmpty().empty() && base.OrEmpty().back() != u'/') base += u'/';
  return base;
}

String SaveInto(const String& folder, const ByteArray& png, const String& fileName) {
  if (png.IsNull()) throw ArgumentNullException("png");
  const String name = ArdelPluginServices::SavedFileName(fileName, java::lang::JSystem::CurrentTimeMillis());
  // Checks the name after the stamp is in, as that is the name written, and before CreateFolders,
  // so a rejected name creates no folder.
  io::SafeName::CheckName(name);
  std::shared_ptr<io::FileSystem> fs = io::FileSystem::Instance();
  const std::filesystem::path dir(folder.ToUtf8());
  fs->CreateFolders(dir);
  const std::filesystem::path path = dir / name.ToUtf8();
  fs->ReplaceFile(path, png);
  return String::FromUtf8(path.generic_string());
}

}  // namespace

String ArdelPluginServices::DateStamp(int64_t timeMillis) {
  // Whole seconds only: times within the same second give the same stamp.
  const std::time_t at = static_cast<std::time_t>(timeMillis / 1000);
  std::tm local{};
  // localtime_r fills the caller's struct, so threads saving at once share no static buffer.
  localtime_r(&at, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return String::FromUtf8(text);
}

String ArdelPluginServices::SavedFileName(const String& file, int64_t timeMillis) {
  const std::u16string stamp = DateStamp(timeMillis).OrEmpty();
  std::u16string name = file.OrEmpty();
  // With no dot, "png" becomes "20260102-030405.png"; "shot_{date}.png" skips this step and
  // becomes "shot_20260102-030405.png" in the loop.
  if (name.find(u'.') == std::u16string::npos) name = stamp + u"." + name;
  // The search resumes behind the inserted stamp, so replaced text is not scanned again; 6 is the
  // length of "{date}".
  for (size_t at = name.find(u"{date}"); at != std::u16string::npos; at = name.find(u"{date}", at + stamp.size())) {
    name.replace(at, 6, stamp);
  }
  return String(name);
}

String ArdelPluginServices::PicturesFolder() { return DataBase() + u"pictures"; }
String ArdelPluginServices::TmpCaptureFolder() { return DataBase() + u"pictures/capture_tmp"; }

String ArdelPluginServices::SaveToSd(const ByteArray& png, const String& fileName) {
  return SaveInto(PicturesFolder(), png, fileName);
}

String ArdelPluginServices::SaveToTmpCaptureDirectory(const ByteArray& png, const String& fileName) {
  return SaveInto(TmpCaptureFolder(), png, fileName);
}

void ArdelPluginServices::ShowToast(const String& text) { Service<ToastServices>::Get()->Show(text); }

}  // namespace ardel::stage::native
