// The screenshot capture tool of the form manager: a run on a background
// thread that only waits, polls for the screenshot file and asks the UI
// thread for every step that touches the canvas, the host or pictures.
#include <string>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JThread.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/capture/CapturePicture.h"
#include "framework/form/capture/CaptureTable.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/StageUtil.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/FileSystem.h"

namespace ardel::stage::form {
namespace {

using java::lang::JThread;
using ui::IApplication;

// The least number of frames between two steps that wait on FramesPassed.
constexpr int32_t STEP_FRAMES = 10;

String TemporaryFolder() {
  String base = ui::ApplicationCalls::GetDataPath();
  if (base.IsNullOrEmpty()) base = String::FromUtf8(io::DataFolder::Path().generic_string());
  return base;
}

}  // namespace

// One run's state. The table, the folder and the flags are fixed before the
// thread starts; the rest is touched only in UI steps.
struct CaptureRun {
  // Does not keep the manager alive, so the UI steps look at the alive flag before they use it.
  FormManagerBase* manager = nullptr;
  std::shared_ptr<std::atomic<bool>> alive;
  CaptureRect surface;
  Array<String> table;
  FormManagerServices::OnCaptureCompleted method;
  bool toTmp = false;
  String folder;
  int32_t stopFrame = 0;
  std::vector<String> saved;
  bool isPause = false, bkFullscreen = false, bkAdmob = false;

  bool Alive() const { return alive->load(); }

  // Asks the UI thread until `step` answers true; a manager that went away
  // ends the run.
  template <class F>
  void UiStep(F step) {
    // A false answer means "not yet": the capture thread sleeps a millisecond and asks again, so
    // the waiting is never done on the UI thread.
    for (;;) {
      const bool done = IApplication::RunOnUiThread(
          [this, &step]() -> bool {
            if (!Alive()) throw InvalidOperationException("the form manager is gone");
            return step();
          },
          true);
      if (done) return;
      JThread::Sleep(1);
    }
  }
  // Only a true answer restarts the count. With stopFrame at 100, frames up to 109 answer false;
  // frame 110 answers true and becomes the new start, so a step must act on that answer at once.
  bool FramesPassed() {
    const int32_t now = IApplication::TotalFrames();
    if (now - stopFrame < STEP_FRAMES) return false;
    stopFrame = now;
    return true;
  }

  // Takes the entries in table order. The first exception skips the remaining entries and the
  // completion callback and is shown as a toast; End() is requested after success and after such a
  // failure alike.
  void Run() {
    try {
      for (int32_t i = 0; i < table.Length(); ++i) TakeEntry(table[i]);
      IApplication::RunOnUiThread(
          [this] {
            if (method && Alive()) method(Array<String>::FromVector(saved));
          },
          true);
    } catch (const Exception& e) {
      native::ArdelPluginCalls::ShowToast(e.Message().IsNull() ? String::Empty() : e.Message());
    } catch (const std::exception& e) {
      native::ArdelPluginCalls::ShowToast(String::FromUtf8(e.what()));
    }
    IApplication::RunOnUiThread([this] { End(); }, true);
  }

  // Parses first, so a malformed entry throws before the canvas is touched. Each round then sets
  // the ratio, asks for a screenshot, waits for its file and processes it; a picture that was not
  // processed starts another round, up to CAPTURE_SMALL_TRIES.
  void TakeEntry(const String& text) {
    const CaptureEntry entry = CaptureEntry::Parse(text);
    std::shared_ptr<io::FileSystem> fs = io::FileSystem::Instance();
    for (int32_t small = 0;; ++small) {
      if (small >= FormManagerBase::CAPTURE_SMALL_TRIES) {
        throw IOException("the screenshots stay smaller than 100 x 100");
      }
      // The counter gives each round its own name, so the wait below is not satisfied by the file
      // of an earlier round.
      const String path = folder + u"/" + CaptureTemporaryName(manager->captureCount_.fetch_add(1));
      // FramesPassed() restarts the count here, so the screenshot step comes at least STEP_FRAMES
      // later: a ratio set at frame 110 is photographed at frame 120 at the earliest, which leaves
      // the canvas frames to draw in the new shape.
      UiStep([this, &entry] {
        if (!FramesPassed()) return false;
        if (entry.HasSize()) ui::Canvas::GetInstance()->SetAspectRatio(entry.width, entry.height);
        return true;
      });
      bool appeared = false;
      // A file that does not show up in time is requested again under the same path; only when all
      // tries are used up does the run fail.
      for (int32_t tries = 0; tries < FormManagerBase::CAPTURE_SCREENSHOT_TRIES && !appeared; ++tries) {
        UiStep([this, &path] {
          if (!FramesPassed()) return false;
          util::StageUtil::CaptureScreenshot(path);
          return true;
        });
        // Polls on the capture thread, between UI steps, so the application can go on drawing
        // meanwhile.
        appeared = WaitForFile(*fs, path);
      }
      if (!appeared) throw IOException(u"the screenshot did not appear: " + path);
      bool processed = false;
      UiStep([this, &entry, &path, &processed] {
        processed = ProcessCapturePicture(path, entry, surface, toTmp, saved);
        // Processing may span many frames' time; counting anew from here makes the next round wait
        // its full ten frames.
        stopFrame = IApplication::TotalFrames();
        return true;
      });
      if (processed) return;
    }
  }

  // Looks every 10 ms and once more after the last sleep. A limit of 25 looks at 0, 10 and 20 ms
  // and finally at about 30; a limit of 0 still looks twice.
  static bool WaitForFile(io::FileSystem& fs, const String& path) {
    const std::filesystem::path p(path.ToUtf8());
    const int32_t limit = FormManagerBase::captureFileTimeoutMs_.load();
    for (int32_t waited = 0; waited <= limit; waited += 10) {
      if (fs.IsFile(p)) return true;
      JThread::Sleep(10);
    }
    return fs.IsFile(p);
  }

  // Puts back what the run changed (UI thread).
  void End() {
    if (!Alive()) return;
    // Undoes only the pause Capture2 made: a manager that was already paused stays paused.
    if (!isPause) manager->SetPause(false);
    // Pairs with the acquire load in Capture2; from here on a new run may be accepted.
    manager->capturing_.store(false, std::memory_order_release);
    std::shared_ptr<ui::Canvas> canvas = ui::Canvas::GetInstance();
    canvas->Fullscreen(bkFullscreen);
    canvas->SetAspectRatio();
    if (Config::STAGE_EDITOR) Config::ADMOB_ENABLE = bkAdmob;
  }
};

void FormManagerBase::Capture(const std::shared_ptr<surface::SurfaceBase>& view, const Array<String>& captureTables,
                              OnCaptureCompleted method, bool saveToTmpDirectory, bool fullscreen) {
  IApplication* app = IApplication::GetCurrentApp();
  if (!app) {
    util::Log::Info(u"FormManagerBase.Capture: no application to count frames; nothing is captured");
    return;
  }
  // The arguments are captured by copy, so they outlive this call if the answer comes later. A
  // refusal ends the request without calling `method`.
  app->RequestPermission(static_cast<int32_t>(IApplication::Permissions::WRITE_EXTERNAL_STORAGE), String(), false,
                         [this, view, captureTables, method, saveToTmpDirectory, fullscreen](bool granted) {
                           if (granted) Capture2(view, captureTables, method, saveToTmpDirectory, fullscreen);
                           return true;
                         });
}

void FormManagerBase::Capture2(const std::shared_ptr<surface::SurfaceBase>& view, const Array<String>& captureTables,
                               OnCaptureCompleted method, bool saveToTmpDirectory, bool fullscreen) {
  if (!IApplication::GetCurrentApp()) {
    util::Log::Info(u"FormManagerBase.Capture: no application to count frames; nothing is captured");
    return;
  }
  // A request during a run is dropped, and its callback is not called.
  if (capturing_.load(std::memory_order_acquire)) return;
  auto run = std::make_shared<CaptureRun>();
  run->manager = this;
  run->alive = captureAlive_;
  // Read before SetPause(true); otherwise End() could not tell whose pause it was.
  run->isPause = IsPause();
  if (!run->isPause) SetPause(true);
  std::shared_ptr<ui::Canvas> canvas = ui::Canvas::GetInstance();
  // Only a null table selects the defaults. An empty one is kept: it takes no picture, and the
  // callback receives an empty list.
  run->table = captureTables.IsNull()
                   ? DefaultCaptureTable(canvas->GetWidth(), canvas->GetHeight(), Config::LANDSCAPE_GAME)
                   : captureTables;
  if (view) run->surface = CaptureRect{view->GetX(), view->GetY(), view->GetWidth(), view->GetHeight()};
  run->method = std::move(method);
  run->toTmp = saveToTmpDirectory;
  // The screenshot waits under the data folder: never in the working folder.
  run->folder = TemporaryFolder();
  io::FileSystem::Instance()->CreateFolders(std::filesystem::path(run->folder.ToUtf8()));
  // The old values are stored before they are overwritten below, since End() puts them back from
  // the run.
  run->bkAdmob = Config::ADMOB_ENABLE;
  if (Config::STAGE_EDITOR) Config::ADMOB_ENABLE = false;
  run->bkFullscreen = canvas->IsFullscreen();
  if (fullscreen) canvas->Fullscreen(true);
  // Set before the thread starts, so the clearing in End() cannot come first and leave the flag
  // standing.
  capturing_.store(true, std::memory_order_release);
  run->stopFrame = IApplication::TotalFrames();
  if (captureThread_) {
    std::shared_ptr<JThread> previous = std::move(captureThread_);
    previous->Join();  // the previous run has ended (capturing_ was clear)
  }
  // The thread's closure shares ownership of the run, whose state therefore lives on after this
  // method returns.
  captureThread_ = std::make_shared<JThread>([run] { run->Run(); });
  captureThread_->Start();
}

}  // namespace ardel::stage::form
