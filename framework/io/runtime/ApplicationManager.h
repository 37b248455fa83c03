// The manager of hosted games (shared by the application shell and the
// configuration, so it lives here): whether the
// application runs as the root (no hosted game module loaded) and, when one is
// loaded, which module it is. The application shell sets the module when it
// boots a hosted game and clears it when it returns to the root.
#pragma once

#include <atomic>
#include <memory>

#include "framework/io/reflect/Assembly.h"

namespace ardel::stage::ui {

class ApplicationManager {
 public:
  ApplicationManager() = delete;

  static bool IsRootApplication() { return currentAssembly_.load() == nullptr; }
  // The hosted game's module, or none while the application runs as the root.
  static std::shared_ptr<const Assembly> CurrentAssembly() { return currentAssembly_.load(); }
  static void SetCurrentAssembly(std::shared_ptr<const Assembly> assembly) { currentAssembly_.store(std::move(assembly)); }

 private:
  static inline std::atomic<std::shared_ptr<const Assembly>> currentAssembly_;
};

}  // namespace ardel::stage::ui
