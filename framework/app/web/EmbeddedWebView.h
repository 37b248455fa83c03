// The embedded web view component that the overlay's third back end drives,
// and the table of such components by type name. No component is registered
// in this build (there is no embedded web engine among the project's
// libraries), so an overlay asking for one gets none; tests register their
// own.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "framework/base/String.h"

namespace ardel::stage::ui {

class EmbeddedWebView {
 public:
  using Callback = std::function<void(const String&)>;
  virtual ~EmbeddedWebView() = default;
  // Page message, load error and page loaded.
  virtual void Init(Callback onMessage, Callback onError, Callback onLoaded) = 0;
  virtual void Load(const String& url) = 0;
  virtual void SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom, bool relative) = 0;
  virtual void SetVisibility(bool visible) = 0;
  virtual bool GetVisibility() = 0;
  virtual bool CanGoBack() = 0;
  virtual void GoBack() = 0;
};

class EmbeddedWebViewTypes {
 public:
  using Factory = std::function<std::shared_ptr<EmbeddedWebView>()>;
  EmbeddedWebViewTypes() = delete;

  // An empty factory removes the type.
  static void Register(const String& typeName, Factory factory) {
    if (factory) {
      types_[typeName] = std::move(factory);
    } else {
      types_.erase(typeName);
    }
  }
  // A new component of the type, none when the type is unknown.
  static std::shared_ptr<EmbeddedWebView> Create(const String& typeName) {
    auto it = types_.find(typeName);
    return it == types_.end() ? nullptr : it->second();
  }

 private:
  static inline std::map<String, Factory> types_;
};

}  // namespace ardel::stage::ui
