// What the tests of the framework's own screens share: a canvas, a form
// manager, a surface manager with one game surface that is being drawn, the
// configuration's defaults with a recording log, and a dialog maker that
// pushes plain forms and answers what the test sets.
#pragma once

#include <memory>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/screens/LibraryDialogs.h"
#include "framework/form/surface/SurfaceManagerBase.h"
#include "framework/form/surface/TouchOption.h"
#include "framework/graphics/Graphics.h"
#include "tests/framework/form/surface/SurfaceFixture.h"
#include "tests/framework/io/runtime/RecordingLog.h"

namespace ardel::stage::form::testing {

class FakeDialog : public FormBase {
 public:
  explicit FakeDialog(LibraryDialogRequest r) : FormBase(FORMID_DIALOG), request(std::move(r)) {}
  LibraryDialogRequest request;
  int32_t answer = 0;
};

class FakeDialogs : public LibraryDialogServices {
 public:
  std::shared_ptr<FormBase> ShowDialog(FormBase* opener, const LibraryDialogRequest& request) override {
    auto d = std::make_shared<FakeDialog>(request);
    if (opener && opener->GetFormManager()) {
      opener->Push(d);
    } else if (auto m = FormManagerBase::GetInstance()) {
      m->Push(d);
    }
    shown.push_back(d);
    return d;
  }
  int32_t GetResult(const FormBase& dialog) override { return static_cast<const FakeDialog&>(dialog).answer; }
  // Closes the last dialog with `answer`.
  void Answer(int32_t answer) {
    shown.back()->answer = answer;
    shown.back()->SetProcessMode(FormModes::MODE_FINISH);
  }
  std::vector<std::shared_ptr<FakeDialog>> shown;
};

class ScreenRig {
 public:
  ScreenRig() {
    log = ardel::testing::RecordingLog::Install();
    stage::Config::STAGE_EDITOR = false;
    surface::TouchOption::ReleasePool();
    ui::Canvas::Install(canvas);
    FormManagerBase::Install(forms);
    view->name = "IslandGameViewSurface";
    view->SetSize(1000, 1000);
    surfaces->GetSurfaceList().push_back(view);
    surface::SurfaceManagerBase::Install(surfaces);
    Service<LibraryDialogServices>::Install(dialogs);
  }
  ~ScreenRig() {
    Service<LibraryDialogServices>::Install(nullptr);
    surface::SurfaceManagerBase::SetCurrentSurface(nullptr);
    surface::SurfaceManagerBase::Install(nullptr);
    FormManagerBase::Install(nullptr);
    ui::Canvas::Install(nullptr);
    ardel::testing::RecordingLog::Remove();
  }
  // Presses a key for the next update.
  void Press(int32_t key) {
    canvas->KeyClick(key);
    canvas->DecideKeyState();
  }
  // No key for the next update.
  void Release() { canvas->DecideKeyState(); }
  // Draws `form` as the top form of a frame and answers the rectangles it
  // registered.
  std::vector<surface::TouchComponentRef> DrawTouches(FormBase& form) {
    surfaces->ClearTouchComponent();
    surfaces->BeginTouchRegist(g);
    surface::SurfaceManagerBase::SetCurrentSurface(view);
    form.Draw(g);
    surface::SurfaceManagerBase::SetCurrentSurface(nullptr);
    std::vector<surface::TouchComponentRef> out;
    for (int32_t i = 0; i < view->GetComponentLength(); ++i) out.push_back(view->GetComponent(i));
    surfaces->EndTouchRegist(g);
    return out;
  }

  std::shared_ptr<ardel::testing::RecordingLog> log;
  std::shared_ptr<ui::Canvas> canvas = std::make_shared<ui::Canvas>();
  std::shared_ptr<FormManagerBase> forms = std::make_shared<FormManagerBase>();
  std::shared_ptr<surface::testing::TestManager> surfaces = std::make_shared<surface::testing::TestManager>();
  std::shared_ptr<surface::testing::RecordingSurface> view = std::make_shared<surface::testing::RecordingSurface>();
  std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
  ui::Graphics g;
};

}  // namespace ardel::stage::form::testing
