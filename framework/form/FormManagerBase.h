// What the lower areas use of the form manager: its screenshot capture. The
// form framework's manager derives from this class and installs itself; until
// then the built-in one has no screen to capture and completes at once with
// no files.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/form/SurfaceManagerBase.h"

namespace ardel::stage::form {

class FormManagerBase {
 public:
  // Called with the file names of the saved images (possibly none).
  using OnCaptureCompleted = std::function<void(const Array<String>& files)>;

  virtual ~FormManagerBase() = default;

  // Asks the user for permission to write to shared storage, then renders
  // `view` once for each capture entry ("<width>:<height>,<name suffix>")
  // into an image (full screen when `fullscreen`), encodes each as PNG,
  // saves it through the Android plugin (to shared storage, or to the
  // plugin's temporary capture folder when `saveToTmpDirectory`) and
  // finally calls `method`, when given, with the names of the saved files.
  virtual void Capture(const std::shared_ptr<surface::SurfaceBase>& view, const Array<String>& captureTables,
                       OnCaptureCompleted method, bool saveToTmpDirectory, bool fullscreen) {
    (void)view, (void)captureTables, (void)saveToTmpDirectory, (void)fullscreen;
    if (method) method(Array<String>(0));
  }

  // The form manager singleton.
  static std::shared_ptr<FormManagerBase> GetInstance() {
    std::shared_ptr<FormManagerBase> m = installed_.load();
    if (m) return m;
    static const std::shared_ptr<FormManagerBase> none = std::make_shared<FormManagerBase>();
    return none;
  }
  // Installs the form framework's manager (absent: back to the built-in one).
  static void Install(std::shared_ptr<FormManagerBase> manager) { installed_.store(std::move(manager)); }

 private:
  static inline std::atomic<std::shared_ptr<FormManagerBase>> installed_;
};

}  // namespace ardel::stage::form
