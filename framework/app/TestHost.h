// A stand-in application shell for tests and headless tools: the thread that
// makes it becomes the UI thread, it becomes IApplication::instance for its
// lifetime, and its UI-task queue runs only when DrainUiTasks is called (or
// when a test drives the host handlers). Its answers (module, properties,
// scale) are plain fields to set; its update and draw slots call the
// optional functions.
#pragma once

#include <functional>
#include <map>

#include "framework/app/IApplication.h"

namespace ardel::stage::ui {

class TestHost : public IApplication {
 public:
  TestHost() {
    RecordUiThread();
    MarkCreated();
  }

  // Runs the queued UI tasks (see ExecuteUIMethods).
  int32_t DrainUiTasks() { return ExecuteUIMethods(); }

  Assembly entryAssembly;
  // Property values by key; "microedition.platform" reads "Platform".
  std::map<String, String> properties;
  float scaleRatio = 100.0f;
  std::function<void()> onUpdate;
  std::function<void()> onDraw;

  void OnUpdate() override {
    if (onUpdate) onUpdate();
  }
  void OnDraw() override {
    if (onDraw) onDraw();
  }

 protected:
  Assembly EntryAssembly() const override { return entryAssembly; }
  String Property(const String& key) const override {
    const String k = key == u"microedition.platform" ? String(u"Platform") : key;
    auto it = properties.find(k);
    return it == properties.end() ? String() : it->second;
  }
  float ScaleRatio(bool forceAuto) const override {
    (void)forceAuto;
    return scaleRatio;
  }
};

}  // namespace ardel::stage::ui
