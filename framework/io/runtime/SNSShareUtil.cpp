/*
 * Turns a text, a link and an optional image path into a call of the share chooser. Share builds a
 * ShareBehaviour, resumes it at once and stores it in routines_ only if it has to wait;
 * OnEndOfFrame resumes the stored ones until they end. ShareScreenshot stays outside this path and
 * only runs its callback, through a worker that returns to the UI thread.
 */
#include "framework/io/runtime/SNSShareUtil.h"

#include <filesystem>
#include <system_error>

#include "framework/base/JThread.h"
#include "framework/base/NumberText.h"
#include "framework/base/StringUtil.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/io/services/CanvasServices.h"
#include "framework/io/services/FormManagerServices.h"

namespace ardel::stage::util {
namespace {

bool FileExists(const String& path) {
  // The error_code overload does not throw, so a path that cannot be examined counts as not there
  // yet and is tried again at the next frame.
  std::error_code error;
  return std::filesystem::exists(path.ToUtf8(), error);
}

}  // namespace

bool SNSShareUtil::ShareBehaviour::Resume() {
  switch (step_) {
    case Step::Start:
      // Only a null path means text alone; an empty one would be waited for like a file. With an
      // image, Share's own call leads to WaitingForImage, the first end of frame that finds the
      // file leads to Ready, and the one after it shows the chooser.
      if (imagePath_.IsNull()) {
        native::ArdelPluginCalls::ShowShareChooser(text_, url_, String());
        step_ = Step::Done;
        return false;
      }
      step_ = Step::WaitingForImage;
      return true;
    case Step::WaitingForImage:
      // Once the file is there, one more frame passes before it is shared.
      if (FileExists(imagePath_)) step_ = Step::Ready;
      return true;
    case Step::Ready:
      native::ArdelPluginCalls::ShowShareChooser(text_, url_, imagePath_);
      step_ = Step::Done;
      return false;
    case Step::Done:
      return false;
  }
  return false;
}

String SNSShareUtil::PrepareText(const String& text) {
  if (text.IsNull()) return String::Empty();
  // Translates first, so a "<br>" that comes from the translation also becomes a line feed.
  return StringUtil::Replace(Service<LanguageServices>::Get()->LT(text, String::Empty()), u"<br>", u"\n");
}

void SNSShareUtil::ShareText(const String& text, const String& url) {
  Share(PrepareText(text), url.IsNull() ? String::Empty() : url, String());
}

std::shared_ptr<java::lang::JThread> SNSShareUtil::ShareScreenshot(const String& text, const String& url,
                                                                   OnCaptureCompleted method) {
  (void)text, (void)url;
  Log::Info(u"ストレージにアクセス出来ないのでこの機能は廃止中");
  auto worker = std::make_shared<java::lang::JThread>([method = std::move(method)]() {
    java::lang::JThread::Sleep(SCREENSHOT_DELAY_MS);
    try {
      // The inner lambda refers to the callback held by the worker's closure, so it has to run
      // before that closure is gone.
      ui::UiThread::RunOnUiThread(
          [&method]() {
            if (method) method();
          },
          true);
    } catch (const std::exception& e) {
      // The callback's failure ends here rather than the whole process.
      Log::Info(u"SNSShareUtil.ShareScreenshot", &e);
    }
  });
  worker->Start();
  return worker;
}

void SNSShareUtil::ShareScreenshot2(const String& text, const String& url, OnCaptureCompleted method) {
  // Prepared up front and copied into the capture callback, which must not depend on this call's
  // arguments still existing.
  const String shareText = PrepareText(text);
  const String shareUrl = url.IsNull() ? String::Empty() : url;
  native::ArdelPluginCalls::DeleteTmpCaptureDirectory();
  Service<form::FormManagerServices>::Get()->CaptureCurrentSurface(
      GetCaptureTables(),
      [shareText, shareUrl, method](const Array<String>& files) {
        // Runs before the files are checked, so the caller hears of the end even when nothing was
        // captured.
        if (method) method();
        if (files.IsNull() || files.Length() == 0) return;
        // The shared folder sits beside the app's "/Android" folder; a data
        // path without one is taken whole.
        const String dataPath =
            ui::ApplicationCalls::GetDataPath().IsNull() ? String::Empty() : ui::ApplicationCalls::GetDataPath();
        const std::size_t cut = dataPath.view().find(u"/Android");
        const String root = cut == std::u16string_view::npos ? dataPath : String(dataPath.view().substr(0, cut));
        // A data path "/storage/emulated/0/Android/data/x" gives the root "/storage/emulated/0",
        // and the image is looked for in "/storage/emulated/0/ardelworks/".
        const String imagePath = root + u"/ardelworks/" + files[0];
        if (Config::PRINT) Log::Println(String(u"[SNSShareUtil.ShareScreenshot] textureUrl = ") + imagePath);
        Share(shareText, shareUrl, imagePath);
      },
      false, true);
}

Array<String> SNSShareUtil::GetCaptureTables() {
  const std::shared_ptr<ui::CanvasServices> canvas = Service<ui::CanvasServices>::Get();
  // A canvas of 480 by 800 gives "480:800,_share_screenshot".
  return {FormatInt(canvas->GetWidth()) + u":" + FormatInt(canvas->GetHeight()) + u",_share_screenshot"};
}

void SNSShareUtil::Share(const String& text, const String& url, const String& imagePath) {
  auto routine = std::make_unique<ShareBehaviour>(text, url, imagePath);
  if (routine->Resume()) routines_.push_back(std::move(routine));
}

void SNSShareUtil::OnEndOfFrame() {
  // A routine that starts another share adds it for the next frame.
  std::vector<std::unique_ptr<ShareBehaviour>> waiting;
  // The swap leaves routines_ empty, so adding to it inside the loop cannot invalidate the
  // iteration. Routines that have ended are destroyed together with waiting.
  waiting.swap(routines_);
  for (auto& routine : waiting) {
    if (routine->Resume()) routines_.push_back(std::move(routine));
  }
}

}  // namespace ardel::stage::util
